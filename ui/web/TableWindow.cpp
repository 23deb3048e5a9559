#include "ui/web/TableWindow.h"

#include "ui/layout/LookRoles.h"

#include <algorithm>
#include <climits>
#include <vector>

using Dom::val;

namespace {

std::string Pixels(int pixels)
{
    return std::to_string(pixels) + "px";
}

std::string Css(TRgb rgb)
{
    return "rgb(" + std::to_string(rgb.Red) + ", " + std::to_string(rgb.Green) + ", " + std::to_string(rgb.Blue) + ")";
}

// The faces that ship with the page stand for the table's (Liberation Sans
// and Mono, metric for metric), so that the window looks the same on every
// machine.
std::string FamilyOf(TFontRole role)
{
    return FontOf(role).FixedPitch ? "\"Liberation Mono\", monospace" : "\"Liberation Sans\", sans-serif";
}

void Place(val &element, const TRect &rect)
{
    val style = element["style"];
    style.set("position", "absolute");
    style.set("boxSizing", "border-box");
    style.set("left", Pixels(rect.Left));
    style.set("top", Pixels(rect.Top));
    style.set("width", Pixels(rect.Width));
    style.set("height", Pixels(rect.Height));
    style.set("margin", "0");
}

void Wear(val &element, TColourRole colour, TFontRole font)
{
    val style = element["style"];
    if (HasRgb(colour))
        style.set("backgroundColor", Css(RgbOf(colour)));
    const TFontFace face = FontOf(font);
    style.set("fontFamily", FamilyOf(font));
    style.set("fontSize", Pixels(face.PixelHeight));
    style.set("color", "rgb(0, 0, 0)");
}

// A caption's text with the letter after '&' underlined, as the desktop
// shows it; the '&' itself is not shown.
void ShowCaption(val &element, const std::string &caption)
{
    const std::size_t amp = caption.find('&');
    if (amp == std::string::npos || amp + 1 == caption.size()) {
        element.set("textContent", Dom::Text(caption));
        return;
    }
    element.call<void>("append", Dom::Text(caption.substr(0, amp)));
    val letter = Dom::Make("u");
    letter.set("textContent", Dom::Text(caption.substr(amp + 1, 1)));
    element.call<void>("append", letter);
    element.call<void>("append", Dom::Text(caption.substr(amp + 2)));
}

// A panel's two bevels, one pixel each, drawn inside its rectangle (a
// border would move the panel's controls by its width): the outer one
// lowered, dark at the top and left, the inner one raised. Of two shadows,
// the first listed lies on top: the bottom and right edges go first, so that
// the corners they share with the top and left are theirs, as where the
// desktop paints them last.
void Bevel(val &element)
{
    const std::string light = Css(RgbOf(TColourRole::BevelHighlight));
    const std::string dark = Css(RgbOf(TColourRole::BevelShadow));
    element["style"].set("boxShadow", "inset -1px -1px 0 " + light + ", inset 1px 1px 0 " + dark +
                                          ", inset -2px -2px 0 " + dark + ", inset 2px 2px 0 " + light);
}

// A caption in the element, in its own span: the style sheet narrows the
// window font's stand-in to the width the captions were laid out for.
val CaptionSpan(val &element)
{
    val caption = Dom::Make("span");
    caption.call<void>("setAttribute", std::string("data-caption"), std::string("true"));
    element.call<void>("append", caption);
    return caption;
}

// The look roles the style sheet shares with the tables, as custom
// properties of the page's root (--look-silver, --look-window-font-size...),
// so that the sheet's boxes wear the tables' colours and font sizes.
void PublishLook()
{
    struct TNamedColour {
        TColourRole Role;
        const char *Name;
    };
    static constexpr TNamedColour colours[] = {
        {TColourRole::Black, "--look-black"},
        {TColourRole::Silver, "--look-silver"},
        {TColourRole::BevelHighlight, "--look-bevel-highlight"},
        {TColourRole::BevelShadow, "--look-bevel-shadow"},
    };
    val style = Dom::Document()["documentElement"]["style"];
    for (const TNamedColour &colour : colours)
        style.call<void>("setProperty", std::string(colour.Name), Css(RgbOf(colour.Role)));
    style.call<void>("setProperty", std::string("--look-window-font-size"),
                     Pixels(FontOf(TFontRole::Window).PixelHeight));
    style.call<void>("setProperty", std::string("--look-tablature-font-size"),
                     Pixels(FontOf(TFontRole::Tablature).PixelHeight));
}

} // namespace

TTableWindow::TTableWindow(const TWindow &window, std::span<const TControl> controls,
                           std::span<const Layout::TSpokenName> names,
                           std::span<const Layout::TSpokenName> panelNames, val root, std::string prefix)
    : Controls(controls), Names(names), Prefix(std::move(prefix)), WindowName(window.Name), Window(std::move(root))
{
    PublishLook();
    Window.set("id", std::string(window.Name));
    Window.call<void>("setAttribute", std::string("aria-label"), Dom::Text(TextOf(window)));
    val style = Window["style"];
    style.set("position", "relative");
    style.set("boxSizing", "content-box");
    style.set("width", Pixels(window.ClientWidth));
    style.set("height", Pixels(window.ClientHeight));
    // The controls' rectangles are from the window's own corner: no frame
    // of the page's (a dialog element has one) may move them.
    style.set("padding", "0");
    style.set("border", "0");
    Wear(Window, window.Colour, window.Font);
    // The style sheet draws the controls of a window of the tables as the
    // desktop does, the window font's stand-in narrowed as there.
    Window.call<void>("setAttribute", std::string("data-table-window"), std::string("true"));
    style.call<void>("setProperty", std::string("--stand-in-stretch"),
                     "calc(" + std::to_string(StandInStretchPercent) + " / 100)");
    BuildChildren(window.Name, Window);

    // What screen readers say beyond each control's own text.
    for (const Layout::TScreenReaderText &spoken : Layout::ScreenReaderTexts(controls, names)) {
        val element = Element(spoken.Control);
        const std::string tag = element["tagName"].as<std::string>();
        if (tag == "LABEL")
            element = element.call<val>("querySelector", std::string("input"));
        // A picture's name is its text alternative: an empty one says it is
        // decoration, and a name beside it would say the opposite.
        if (!spoken.Name.empty())
            element.call<void>("setAttribute", std::string(tag == "IMG" ? "alt" : "aria-label"),
                               Dom::Text(spoken.Name));
        if (!spoken.Description.empty())
            element.call<void>("setAttribute", std::string("aria-description"), Dom::Text(spoken.Description));
    }
    // Each panel is heard as the group of the controls in it.
    for (const Layout::TSpokenName &panel : panelNames)
        Element(panel.Control).call<void>("setAttribute", std::string("aria-label"), Dom::Text(panel.Name));
    // What Enter and the letters click, from each control and from the
    // window itself when no control has the focus.
    WriteKeyTargets(Window, nullptr);
    for (const TControl &row : controls)
        if (TakesFocus(row.Kind)) {
            val element = Element(row.Name);
            WriteKeyTargets(element, &row);
        }
    // The arrows cycle a panel's buttons and boxes, as on the desktop.
    for (const TControl &row : controls) {
        if (row.Arrows != TArrowKeys::CyclePanel)
            continue;
        val element = Element(row.Name);
        element.call<void>("setAttribute", std::string("data-next"),
                           IdOf(ArrowNeighbour(controls, row, true).Name));
        element.call<void>("setAttribute", std::string("data-previous"),
                           IdOf(ArrowNeighbour(controls, row, false).Name));
    }
}

void TTableWindow::WriteKeyTargets(val &element, const TControl *focused) const
{
    if (const TControl *button = EnterTarget(Controls, focused).Clicked)
        element.call<void>("setAttribute", std::string("data-enter"), IdOf(button->Name));
    for (const bool alt : {false, true}) {
        std::string letters;
        for (const TControl &row : Controls) {
            const char letter = AcceleratorOf(row.Caption);
            const TControl *button = letter != 0 ? AcceleratorTarget(Controls, letter, focused, alt).Clicked : nullptr;
            if (button != nullptr)
                letters += (letters.empty() ? "" : " ") + std::string(1, letter) + "=" + IdOf(button->Name);
        }
        if (!letters.empty())
            element.call<void>("setAttribute", std::string(alt ? "data-alt-letters" : "data-letters"), letters);
    }
}

void TTableWindow::BuildChildren(std::string_view parent, val &into)
{
    std::vector<const TControl *> children;
    for (const TControl &row : Controls)
        if (row.Parent == parent && row.Kind != TControlKind::OpenDialog)
            children.push_back(&row);
    // Tab order is the order of the elements; the rest after them, in the
    // table's order.
    const auto order = [](const TControl *row) { return row->TabOrder == NoTab ? INT_MAX : row->TabOrder; };
    std::stable_sort(children.begin(), children.end(),
                     [&order](const TControl *a, const TControl *b) { return order(a) < order(b); });
    for (const TControl *row : children) {
        val element = Build(*row);
        into.call<void>("append", element);
        if (row->Kind == TControlKind::Panel)
            BuildChildren(row->Name, element);
    }
}

val TTableWindow::Build(const TControl &row)
{
    const std::string id = IdOf(row.Name);
    const std::string text = TextOf(row);
    val element = val::undefined();
    switch (row.Kind) {
    case TControlKind::Panel:
        element = Dom::Make("div", id);
        element.call<void>("setAttribute", std::string("role"), std::string("group"));
        Bevel(element);
        break;
    case TControlKind::Label: {
        element = Dom::Make("span", id);
        val caption = CaptionSpan(element);
        caption.set("textContent", Dom::Text(text));
        element["style"].set("whiteSpace", row.Extra == TExtra::WordWrap ? "normal" : "nowrap");
        if (row.Extra == TExtra::WordWrap)
            element.call<void>("setAttribute", std::string("data-wraps"), std::string("true"));
        break;
    }
    case TControlKind::Button: {
        element = Dom::Make("button", id);
        element.set("type", "button");
        val caption = CaptionSpan(element);
        ShowCaption(caption, text);
        element["style"].set("padding", "0");
        element["style"].set("whiteSpace", "nowrap");
        // The style sheet gives it the help pointer, and the busy one over it.
        if (row.Extra == TExtra::HelpPointer)
            element.call<void>("setAttribute", std::string("data-help-pointer"), std::string("true"));
        if (row.Command != TCommand::None)
            element.call<void>("setAttribute", std::string("data-command"), WindowName);
        break;
    }
    case TControlKind::Edit:
        element = Dom::Make("input", id);
        element.set("type", "text");
        element.set("value", Dom::Text(text));
        element.set("spellcheck", false);
        element.call<void>("setAttribute", std::string("autocomplete"), std::string("off"));
        // The frame is the style sheet's; a field in the window font gets
        // its stand-in narrowed there.
        if (!FontOf(row.Font).FixedPitch)
            element.call<void>("setAttribute", std::string("data-window-font"), std::string("true"));
        break;
    case TControlKind::CheckBox: {
        // The label carries the id and the rectangle; a click anywhere on it
        // ticks the box, as on the desktop.
        element = Dom::Make("label", id);
        val box = Dom::Make("input");
        box.set("type", "checkbox");
        box.set("checked", row.Ticked);
        element.call<void>("append", box);
        CaptionSpan(element).set("textContent", Dom::Text(text));
        break;
    }
    case TControlKind::Image:
        element = Dom::Make("img", id);
        element.set("src", "emblem.png");
        // Twice as fine where a CSS pixel is two or more of the screen's.
        element.set("srcset", "emblem-96.png 2x");
        element.set("alt", "");
        element.set("draggable", false);
        break;
    case TControlKind::OpenDialog: return val::undefined();
    }
    Place(element, row.Rect);
    Wear(element, row.Colour, row.Font);
    if (const char letter = AcceleratorOf(row.Caption); letter != 0 && TakesFocus(row.Kind))
        element.call<void>("setAttribute", std::string("aria-keyshortcuts"), "Alt+" + std::string(1, letter));
    return element;
}

val TTableWindow::Element(std::string_view name) const
{
    return Dom::Element(IdOf(name));
}

const TControl *TTableWindow::RowOf(std::string_view id) const
{
    if (!id.starts_with(Prefix))
        return nullptr;
    return FindControl(Controls, id.substr(Prefix.size()));
}
