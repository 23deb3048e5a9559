#include "ui/web/WindowMarkup.h"

#include "ui/layout/LookRoles.h"

#include <algorithm>
#include <climits>
#include <map>

namespace {

// The shades of the system's own parts, which the tables leave to the
// toolkit: the desktop's style draws them, the page's style sheet draws them
// in these (--toolkit-*), as the desktop shows them.
struct TToolkitShade {
    const char *Name;
    TRgb Rgb;
};
constexpr TToolkitShade ToolkitShades[] = {
    {"--toolkit-window-text", {0, 0, 0}},
    // A text field's thin frame, and the shade under its top edge.
    {"--toolkit-field-frame", {91, 91, 91}},
    {"--toolkit-field-shade", {178, 178, 178}},
    // A check box: its frame, its face, the shade under its top edge, its tick.
    {"--toolkit-box-frame", {101, 101, 101}},
    {"--toolkit-box-face", {255, 255, 255}},
    {"--toolkit-box-shade", {240, 240, 240}},
    {"--toolkit-tick", {0, 0, 0}},
    // A window's caption bar, and the message boxes' signs.
    {"--toolkit-caption-bar", {0, 0, 128}},
    {"--toolkit-caption-text", {255, 255, 255}},
    {"--toolkit-error-sign", {192, 0, 0}},
};
constexpr const char *WindowText = "var(--toolkit-window-text)";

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

// The control's rectangle in its parent; what every control shares besides
// (SharedLookRules) goes once for all.
void AtRect(TStyleRule &rule, const TRect &rect)
{
    rule.Declare("left", Pixels(rect.Left))
        .Declare("top", Pixels(rect.Top))
        .Declare("width", Pixels(rect.Width))
        .Declare("height", Pixels(rect.Height));
}

void Wear(TStyleRule &rule, TColourRole colour, TFontRole font)
{
    if (HasRgb(colour))
        rule.Declare("background-color", Css(RgbOf(colour)));
    rule.Declare("font-family", FamilyOf(font)).Declare("font-size", Pixels(FontOf(font).PixelHeight));
}

// A caption's text with the letter after '&' underlined, as the desktop
// shows it; the '&' itself is not shown.
void ShowCaption(TMarkup &element, const std::string &caption)
{
    const std::size_t amp = caption.find('&');
    if (amp == std::string::npos || amp + 1 == caption.size()) {
        element.AppendText(caption);
        return;
    }
    element.AppendText(caption.substr(0, amp));
    element.Append(TMarkup::Element("u").AppendText(caption.substr(amp + 1, 1)));
    element.AppendText(caption.substr(amp + 2));
}

// A panel's two bevels, one pixel each, drawn inside its rectangle (a
// border would move the panel's controls by its width): the outer one
// lowered, dark at the top and left, the inner one raised. Of two shadows,
// the first listed lies on top: the bottom and right edges go first, so that
// the corners they share with the top and left are theirs, as where the
// desktop paints them last.
std::string Bevel()
{
    const std::string light = Css(RgbOf(TColourRole::BevelHighlight));
    const std::string dark = Css(RgbOf(TColourRole::BevelShadow));
    return "inset -1px -1px 0 " + light + ", inset 1px 1px 0 " + dark + ", inset -2px -2px 0 " + dark +
           ", inset 2px 2px 0 " + light;
}

// A caption in its own span: the style sheet narrows the window font's
// stand-in to the width the captions were laid out for.
TMarkup CaptionSpan()
{
    return TMarkup::Element("span").Set("data-caption", "true");
}

class TWriter {
public:
    TWriter(const TPageWindow &window, std::vector<TStyleRule> &rules) : Window(window), Rules(rules)
    {
        for (Layout::TScreenReaderText &spoken : Layout::ScreenReaderTexts(window.Controls, window.Names))
            Spoken.emplace(spoken.Control, std::move(spoken));
    }

    TMarkup Write();

private:
    std::string IdOf(std::string_view name) const { return std::string(Window.IdPrefix) + std::string(name); }
    // Writes on `element` what Enter and the letters click from `focused`
    // (nullptr: the window itself), as the rules say (EnterTarget,
    // AcceleratorTarget).
    void WriteKeyTargets(TMarkup &element, const TControl *focused) const;
    // The controls of `parent`, in tab order, into `into`.
    void WriteChildren(std::string_view parent, TMarkup &into);
    TMarkup Write(const TControl &row);
    // What screen readers say beyond the control's own text.
    void WriteSpoken(TMarkup &element, const TControl &row) const;

    const TPageWindow &Window;
    std::vector<TStyleRule> &Rules;
    std::map<std::string_view, Layout::TScreenReaderText> Spoken;
};

TMarkup TWriter::Write()
{
    const TWindow &window = Window.Window;
    TMarkup root = TMarkup::Element(Window.Tag, std::string(window.Name));
    root.Set("aria-label", TextOf(window));
    TStyleRule &rule = Rules.emplace_back(TStyleRule{"#" + std::string(window.Name), {}});
    rule.Declare("position", "relative")
        .Declare("box-sizing", "content-box")
        .Declare("width", Pixels(window.ClientWidth))
        .Declare("height", Pixels(window.ClientHeight))
        // The controls' rectangles are from the window's own corner: no
        // frame of the page's (a dialog element has one) may move them.
        .Declare("padding", "0")
        .Declare("border", "0")
        .Declare("color", WindowText);
    Wear(rule, window.Colour, window.Font);
    // The style sheet draws the controls of a window of the tables as the
    // desktop does, the window font's stand-in narrowed as there.
    rule.Declare("--stand-in-stretch", "calc(" + std::to_string(StandInStretchPercent) + " / 100)");
    root.Set("data-table-window", "true");
    // What Enter and the letters click when no control has the focus.
    WriteKeyTargets(root, nullptr);
    WriteChildren(window.Name, root);
    return root;
}

void TWriter::WriteKeyTargets(TMarkup &element, const TControl *focused) const
{
    if (const TControl *button = EnterTarget(Window.Controls, focused).Clicked)
        element.Set(std::string(PageNames::EnterAttribute), IdOf(button->Name));
    for (const bool alt : {false, true}) {
        std::string letters;
        for (const TControl &row : Window.Controls) {
            const char letter = AcceleratorOf(row.Caption);
            const TControl *button =
                letter != 0 ? AcceleratorTarget(Window.Controls, letter, focused, alt).Clicked : nullptr;
            if (button != nullptr)
                letters += (letters.empty() ? "" : " ") + std::string(1, letter) + "=" + IdOf(button->Name);
        }
        if (!letters.empty())
            element.Set(std::string(alt ? PageNames::AltLettersAttribute : PageNames::LettersAttribute), letters);
    }
}

void TWriter::WriteChildren(std::string_view parent, TMarkup &into)
{
    std::vector<const TControl *> children;
    for (const TControl &row : Window.Controls)
        if (row.Parent == parent && row.Kind != TControlKind::OpenDialog)
            children.push_back(&row);
    // Tab order is the order of the elements; the rest after them, in the
    // table's order.
    const auto order = [](const TControl *row) { return row->TabOrder == NoTab ? INT_MAX : row->TabOrder; };
    std::stable_sort(children.begin(), children.end(),
                     [&order](const TControl *a, const TControl *b) { return order(a) < order(b); });
    for (const TControl *row : children) {
        TMarkup element = Write(*row);
        if (row->Kind == TControlKind::Panel)
            WriteChildren(row->Name, element);
        into.Append(std::move(element));
    }
}

TMarkup TWriter::Write(const TControl &row)
{
    const std::string id = IdOf(row.Name);
    const std::string text = TextOf(row);
    TStyleRule rule{"#" + id, {}};
    AtRect(rule, row.Rect);
    Wear(rule, row.Colour, row.Font);
    TMarkup element;
    switch (row.Kind) {
    case TControlKind::Panel: {
        element = TMarkup::Element("div", id).Set("role", "group");
        rule.Declare("box-shadow", Bevel());
        break;
    }
    case TControlKind::Label:
        element = TMarkup::Element("span", id);
        element.Append(CaptionSpan().AppendText(text));
        rule.Declare("white-space", row.Extra == TExtra::WordWrap ? "normal" : "nowrap");
        if (row.Extra == TExtra::WordWrap)
            element.Set("data-wraps", "true");
        break;
    case TControlKind::Button: {
        element = TMarkup::Element("button", id).Set("type", "button");
        TMarkup caption = CaptionSpan();
        ShowCaption(caption, text);
        element.Append(std::move(caption));
        rule.Declare("padding", "0").Declare("white-space", "nowrap");
        // The style sheet gives it the help pointer, and the busy one over it.
        if (row.Extra == TExtra::HelpPointer)
            element.Set("data-help-pointer", "true");
        if (row.Command != TCommand::None)
            element.Set(std::string(PageNames::CommandAttribute), std::string(Window.Window.Name));
        break;
    }
    case TControlKind::Edit:
        element = TMarkup::Element("input", id)
                      .Set("type", "text")
                      .Set("value", text)
                      .Set("spellcheck", "false")
                      .Set("autocomplete", "off");
        // The frame is the style sheet's; a field in the window font gets
        // its stand-in narrowed there.
        if (!FontOf(row.Font).FixedPitch)
            element.Set("data-window-font", "true");
        break;
    case TControlKind::CheckBox: {
        // The label carries the id and the rectangle; a click anywhere on it
        // ticks the box, as on the desktop.
        element = TMarkup::Element("label", id);
        TMarkup box = TMarkup::Element("input").Set("type", "checkbox");
        if (row.Ticked)
            box.Set("checked");
        element.Append(std::move(box));
        element.Append(CaptionSpan().AppendText(text));
        break;
    }
    case TControlKind::Image:
        element = TMarkup::Element("img", id)
                      .Set("src", "emblem.png")
                      // Twice as fine where a CSS pixel is two or more of the screen's.
                      .Set("srcset", "emblem-96.png 2x")
                      .Set("alt", "")
                      .Set("draggable", "false");
        break;
    case TControlKind::OpenDialog: return element;
    }
    Rules.push_back(std::move(rule));
    if (const char letter = AcceleratorOf(row.Caption); letter != 0 && TakesFocus(row.Kind))
        element.Set("aria-keyshortcuts", "Alt+" + std::string(1, letter));
    WriteSpoken(element, row);
    // Each panel is heard as the group of the controls in it.
    for (const Layout::TSpokenName &panel : Window.PanelNames)
        if (panel.Control == row.Name)
            element.Set("aria-label", std::string(panel.Name));
    if (TakesFocus(row.Kind))
        WriteKeyTargets(element, &row);
    // The arrows cycle a panel's buttons and boxes, as on the desktop.
    if (row.Arrows == TArrowKeys::CyclePanel) {
        element.Set(std::string(PageNames::NextAttribute), IdOf(ArrowNeighbour(Window.Controls, row, true).Name));
        element.Set(std::string(PageNames::PreviousAttribute),
                    IdOf(ArrowNeighbour(Window.Controls, row, false).Name));
    }
    return element;
}

void TWriter::WriteSpoken(TMarkup &element, const TControl &row) const
{
    const auto found = Spoken.find(row.Name);
    if (found == Spoken.end())
        return;
    const Layout::TScreenReaderText &spoken = found->second;
    // A check box's name is its box's, in its label.
    TMarkup &named = element.Tag == "label" ? element.Children.front() : element;
    // A picture's name is its text alternative: an empty one says it is
    // decoration, and a name beside it would say the opposite.
    if (!spoken.Name.empty())
        named.Set(element.Tag == "img" ? "alt" : "aria-label", spoken.Name);
    if (!spoken.Description.empty())
        named.Set("aria-description", spoken.Description);
}

} // namespace

TMarkup WindowMarkup(const TPageWindow &window, std::vector<TStyleRule> &rules)
{
    return TWriter(window, rules).Write();
}

std::vector<TStyleRule> SharedLookRules()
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
    TStyleRule root{":root", {}};
    for (const TNamedColour &colour : colours)
        root.Declare(colour.Name, Css(RgbOf(colour.Role)));
    for (const TToolkitShade &shade : ToolkitShades)
        root.Declare(shade.Name, Css(shade.Rgb));
    root.Declare("--look-window-font-size", Pixels(FontOf(TFontRole::Window).PixelHeight));
    root.Declare("--look-tablature-font-size", Pixels(FontOf(TFontRole::Tablature).PixelHeight));
    // The page's own texts (the status's live region, the window's heading)
    // in the window font's size.
    TStyleRule page{"body", {}};
    page.Declare("font-size", Pixels(FontOf(TFontRole::Window).PixelHeight));
    // Every control stands at its rectangle in its parent, in the system's
    // window-text colour.
    TStyleRule controls{"[data-table-window] [id]", {}};
    controls.Declare("position", "absolute")
        .Declare("box-sizing", "border-box")
        .Declare("margin", "0")
        .Declare("color", WindowText);
    return {root, page, controls};
}
