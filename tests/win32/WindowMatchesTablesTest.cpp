// Both Win32 windows against their tables, control by control: what each control is,
// where it stands, what it says, its colour on screen, its font, the tab
// order and the accelerators. Runs under Wine on a virtual X display.
#include "WindowFixture.h"

#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/MainWindowLayout.h"
#include "ui/win32/TextCodec.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each table row joins a window's layout data to a way of reaching the live window built from it.
// The parameterised tests take a row by its index, build fresh windows without the start-up
// sequence, and walk the row's controls, finding each real control by name and comparing what the
// system reports with the table. Colours are read back from the painted window, so the windows
// have to be shown and repainted before any pixel is sampled. The tests after them cover the main
// window alone: its accelerators, its scaling at other DPI values and the order in which labels
// and fields are created.
struct TTable {
    const TWindow &Window;
    std::span<const TControl> Controls;
    // A function rather than a pointer, because the table is static while the windows are built
    // anew for each test.
    std::function<const TTableWindow &(const TWindows &)> Of;
};

// A row's position is the test parameter: 0 is the main window, 1 the About box. A new row is
// tested only if its index is also added to the suite's instantiation.
const TTable Tables[] = {
    {Layout::Form1Window, Layout::Form1Controls, [](const TWindows &w) -> const TTableWindow & { return *w.Main; }},
    {Layout::AboutBoxWindow, Layout::AboutBoxControls,
     [](const TWindows &w) -> const TTableWindow & { return *w.About; }},
};

std::wstring ClassOf(HWND window)
{
    // Zeroed, so a failed call yields an empty name, which matches no expected class.
    wchar_t name[64]{};
    GetClassNameW(window, name, 64);
    return name;
}

// The control's rectangle in its parent's client area.
RECT PlaceInParent(HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    // A RECT is laid out as two POINTs, so a count of 2 maps both corners at once. With the
    // parent's client area at (100, 50) on the screen, a control at (110, 70) comes out at (10,
    // 20).
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT *>(&r), 2);
    return r;
}

// The colour on screen at (x, y) of `control`'s own client area.
COLORREF PixelOf(HWND control, int x, int y)
{
    // The pixel is read through the top-level window's DC, whose origin is that window's client
    // area, so the point must be mapped there first. For a control standing at (20, 30) in that
    // area, its pixel (1, 1) is read at (21, 31).
    const HWND top = GetAncestor(control, GA_ROOT);
    POINT point{x, y};
    MapWindowPoints(control, top, &point, 1);
    const HDC dc = GetDC(top);
    const COLORREF colour = GetPixel(dc, point.x, point.y);
    ReleaseDC(top, dc);
    return colour;
}

// Captionless buttons like those of the window, each painted alone in a
// window of its own at the screen's top-left corner, where no window of the
// tests stands: one per size and style.
class TReferenceButtons {
public:
    TReferenceButtons() = default;
    // The destructor destroys the windows, so a copy would destroy the same ones a second time.
    TReferenceButtons(const TReferenceButtons &) = delete;
    TReferenceButtons &operator=(const TReferenceButtons &) = delete;
    ~TReferenceButtons()
    {
        // Only the button is remembered; destroying its parent window takes the button with it.
        for (const TReference &reference : Made)
            DestroyWindow(GetParent(reference.Button));
    }
    // Returns the reference already made for this size and style, or builds one and paints it
    // before returning, so that its pixels can be read at once. The button stays owned by this
    // object and is gone when it is.
    HWND For(HWND control)
    {
        RECT r;
        GetWindowRect(control, &r);
        const SIZE size{r.right - r.left, r.bottom - r.top};
        // The style is both part of the lookup key and the style the reference is created with, so
        // a default button and a plain one of equal size get separate references.
        const auto style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
        for (const TReference &reference : Made)
            if (reference.Size.cx == size.cx && reference.Size.cy == size.cy && reference.Style == style)
                return reference.Button;
        for (const TReference &reference : Made)
            ShowWindow(GetParent(reference.Button), SW_HIDE);
        // The eight extra pixels leave a margin of four on each side of the button, placed at (4,
        // 4): a 75 by 25 button stands in an 83 by 33 window.
        const HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0,
                                            size.cx + 8, size.cy + 8, nullptr, nullptr, nullptr, nullptr);
        const HWND button =
            CreateWindowExW(0, L"Button", L"", style, 4, 4, size.cx, size.cy, window, nullptr, nullptr, nullptr);
        // The font is borrowed from the tested control, not copied, so that control's window must
        // outlive the use of the reference. No redraw is asked for here because the next call
        // paints everything.
        SendMessageW(button, WM_SETFONT, SendMessageW(control, WM_GETFONT, 0, 0), FALSE);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpMessages();
        Made.push_back({size, style, button});
        return button;
    }

private:
    struct TReference {
        SIZE Size;
        DWORD Style;
        HWND Button;
    };
    std::vector<TReference> Made;
};

// Resolves a control's colour through its parent. When the parent is not among the controls it is
// the window itself, whose colour is used. Only one level is looked up, so a panel holding
// controls that take their parent's colour needs a colour of its own.
TColourRole BackgroundOf(const TTable &table, const TControl &control)
{
    if (control.Colour != TColourRole::OfParent)
        return control.Colour;
    const TControl *parent = FindControl(table.Controls, control.Parent);
    return parent != nullptr ? parent->Colour : table.Window.Colour;
}

// Colours are compared as text so that a failure prints readable components. Red is the lowest
// byte of a COLORREF: 0x0000FF gives "255,0,0".
std::string Describe(COLORREF c)
{
    return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," + std::to_string(GetBValue(c));
}

class WindowMatchesTables : public testing::TestWithParam<int> {
protected:
    const TTable &Table() const { return Tables[GetParam()]; }
    const TTableWindow &Built() const { return Table().Of(Windows); }
    // The fixture's constructor shows only the main window. The About box must be shown too, or
    // the visibility and pixel checks would fail; SW_SHOWNA does so without activating it.
    void SetUp() override
    {
        if (&Built() == Windows.About) {
            ShowWindow(Windows.About->Handle(), SW_SHOWNA);
            Windows.Settle();
        }
    }
    TWindows Windows{false};
};

TEST_P(WindowMatchesTables, EveryControlIsBuiltAsItsTableSays)
{
    for (const TControl &control : Table().Controls) {
        SCOPED_TRACE(std::string(control.Name));
        const HWND handle = Built().ControlNamed(control.Name);
        // A dialog component has a row in the table but no window, so the lookup must find
        // nothing.
        if (control.Kind == TControlKind::OpenDialog) {
            EXPECT_EQ(handle, nullptr);
            continue;
        }
        // Stops the test here, since every check below needs a real handle.
        ASSERT_NE(handle, nullptr);
        const RECT r = PlaceInParent(handle);
        EXPECT_EQ(r.left, control.Rect.Left);
        EXPECT_EQ(r.top, control.Rect.Top);
        EXPECT_EQ(r.right - r.left, control.Rect.Width);
        EXPECT_EQ(r.bottom - r.top, control.Rect.Height);
        // The table gives parents by name: the window's own name means the top-level handle, any
        // other name a control inside it.
        const HWND parent =
            control.Parent == Table().Window.Name ? Built().Handle() : Built().ControlNamed(control.Parent);
        EXPECT_EQ(GetParent(handle), parent);
        const std::wstring cls = ClassOf(handle);
        switch (control.Kind) {
        case TControlKind::Panel: EXPECT_EQ(cls, L"StrumoPanel"); break;
        case TControlKind::Label:
        case TControlKind::Image: EXPECT_EQ(cls, L"Static"); break;
        case TControlKind::Button:
            EXPECT_EQ(cls, L"Button");
            // The mask keeps only the bits that tell the kind of button, so the general window
            // style bits do not disturb the comparison.
            EXPECT_EQ(GetWindowLongW(handle, GWL_STYLE) & BS_TYPEMASK,
                      control.Extra == TExtra::DefaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            break;
        case TControlKind::CheckBox:
            EXPECT_EQ(cls, L"Button");
            EXPECT_EQ(SendMessageW(handle, BM_GETCHECK, 0, 0), control.Ticked ? BST_CHECKED : BST_UNCHECKED);
            break;
        case TControlKind::Edit:
            EXPECT_EQ(cls, L"Edit");
            EXPECT_FALSE(GetWindowLongW(handle, GWL_STYLE) & ES_MULTILINE);
            break;
        case TControlKind::OpenDialog: break;
        }
        EXPECT_EQ(WindowText(handle), FromWindows1252(TextOf(control)));
        EXPECT_TRUE(IsWindowVisible(handle));
        EXPECT_TRUE(IsWindowEnabled(handle));
    }
}

TEST_P(WindowMatchesTables, WindowHasItsCaptionAndClientSize)
{
    EXPECT_EQ(WindowText(Built().Handle()), FromWindows1252(TextOf(Table().Window)));
    RECT client;
    GetClientRect(Built().Handle(), &client);
    // A client rectangle starts at (0, 0), so its right and bottom are the width and height.
    EXPECT_EQ(client.right, Table().Window.ClientWidth);
    EXPECT_EQ(client.bottom, Table().Window.ClientHeight);
    const LONG_PTR style = GetWindowLongPtrW(Built().Handle(), GWL_STYLE);
    EXPECT_FALSE(style & WS_THICKFRAME) << "fixed size";
    // A dialog border must come with no minimise or maximise box and with the modal frame style;
    // any other border must show the exact opposite.
    const bool dialog = Table().Window.Border == TBorder::Dialog;
    EXPECT_EQ((style & WS_MINIMIZEBOX) != 0, !dialog);
    EXPECT_EQ((style & WS_MAXIMIZEBOX) != 0, !dialog);
    EXPECT_EQ((GetWindowLongPtrW(Built().Handle(), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME) != 0, dialog) << "no icon";
    // Only a fixed placement promises a position that can be checked against the table.
    if (Table().Window.Placement == TPlacement::Fixed) {
        RECT outer;
        GetWindowRect(Built().Handle(), &outer);
        EXPECT_EQ(outer.left, Table().Window.Left);
        EXPECT_EQ(outer.top, Table().Window.Top);
    }
}

TEST_P(WindowMatchesTables, FontsAreTheTablesFaceAndHeight)
{
    for (const TControl &control : Table().Controls) {
        if (!TakesFocus(control.Kind) && control.Kind != TControlKind::Label)
            continue;
        SCOPED_TRACE(std::string(control.Name));
        const HWND handle = Built().ControlNamed(control.Name);
        const auto font = reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0));
        // A control answers null while it uses the system font, so this also proves that a font
        // was set.
        ASSERT_NE(font, nullptr);
        LOGFONTW logFont{};
        GetObjectW(font, sizeof logFont, &logFont);
        const TFontFace face = FontOf(control.Font);
        // A negative height asks for the height of the characters, a positive one for that of the
        // whole cell: a face of 13 pixels is stored as -13.
        EXPECT_EQ(logFont.lfHeight, -face.PixelHeight);
        // The face the system really draws with, not only the one asked for:
        // "MS Sans Serif" must be there, or captions are cut.
        const HDC dc = GetDC(handle);
        // The face name and text extent both describe the font selected in the DC. The old font is
        // put back before the DC is released.
        const HGDIOBJ old = SelectObject(dc, font);
        wchar_t drawn[LF_FACESIZE]{};
        GetTextFaceW(dc, LF_FACESIZE, drawn);
        if (control.Font == TFontRole::Window) {
            EXPECT_EQ(std::wstring(drawn), FromWindows1252(face.Family));
        }
        // A label that wraps may hold text longer than one line of its width, so only the others
        // are measured.
        if (control.Kind == TControlKind::Label && control.Extra != TExtra::WordWrap) {
            const std::wstring text = FromWindows1252(TextOf(control));
            SIZE extent{};
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
            EXPECT_LE(extent.cx, control.Rect.Width) << "the caption is cut";
        }
        SelectObject(dc, old);
        ReleaseDC(handle, dc);
    }
}

TEST_P(WindowMatchesTables, ColoursOnScreenAreTheTables)
{
    TReferenceButtons references;
    for (const TControl &control : Table().Controls) {
        if (control.Kind == TControlKind::OpenDialog)
            continue;
        SCOPED_TRACE(std::string(control.Name));
        const HWND handle = Built().ControlNamed(control.Name);
        const int w = control.Rect.Width;
        const int h = control.Rect.Height;
        const COLORREF background = ColourOf(BackgroundOf(Table(), control));
        switch (control.Kind) {
        case TControlKind::Panel:
            // The bevel is two rings, with light and shadow swapped between them. On a 100 by 40
            // panel the shadow is expected at (0, 0) and (98, 38), the highlight at (1, 1) and
            // (99, 39); (3, 3) lies inside both rings.
            EXPECT_EQ(Describe(PixelOf(handle, 0, 0)), Describe(ColourOf(TColourRole::BevelShadow)));
            EXPECT_EQ(Describe(PixelOf(handle, 1, 1)), Describe(ColourOf(TColourRole::BevelHighlight)));
            EXPECT_EQ(Describe(PixelOf(handle, w - 2, h - 2)), Describe(ColourOf(TColourRole::BevelShadow)));
            EXPECT_EQ(Describe(PixelOf(handle, w - 1, h - 1)), Describe(ColourOf(TColourRole::BevelHighlight)));
            EXPECT_EQ(Describe(PixelOf(handle, 3, 3)), Describe(background));
            break;
        case TControlKind::Label:
        case TControlKind::CheckBox:
            EXPECT_EQ(Describe(PixelOf(handle, w - 1, h - 1)), Describe(background));
            break;
        case TControlKind::Edit: {
            RECT client;
            // PixelOf counts from the client area, while the table's size covers the whole control
            // with any border, so the far corner is taken from the client rectangle.
            GetClientRect(handle, &client);
            EXPECT_EQ(Describe(PixelOf(handle, client.right - 2, client.bottom - 2)), Describe(background));
            break;
        }
        case TControlKind::Image:
            EXPECT_EQ(Describe(PixelOf(handle, w - 1, h - 1)), Describe(background));
            EXPECT_NE(Describe(PixelOf(handle, w / 2, h / 2)), Describe(background)) << "the emblem is drawn";
            break;
        case TControlKind::Button: {
            // The system's standard look: the pixels of a plain button of the
            // same size and style, alone in a window of its own.
            const HWND reference = references.For(handle);
            // Both points lie on the middle column, near the top and bottom edges: (37, 2) and
            // (37, 22) for a 75 by 25 button.
            for (const POINT at : {POINT{w / 2, 2}, POINT{w / 2, h - 3}})
                EXPECT_EQ(Describe(PixelOf(handle, at.x, at.y)), Describe(PixelOf(reference, at.x, at.y)));
            break;
        }
        case TControlKind::OpenDialog: break;
        }
    }
    // The window's own black shows in the margins.
    EXPECT_EQ(Describe(PixelOf(Built().Handle(), 2, 2)), Describe(ColourOf(Table().Window.Colour)));
}

TEST_P(WindowMatchesTables, TabVisitsTheFocusOrderAndWraps)
{
    const std::vector<const TControl *> order = FocusOrder(Table().Controls, Table().Window.Name);
    // With no starting control, this returns the first tab stop.
    HWND focus = GetNextDlgTabItem(Built().Handle(), nullptr, FALSE);
    for (const TControl *expected : order) {
        const TControl *control = Built().ControlOf(focus);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Name, expected->Name);
        // Runs once per expected control, so after the last one the focus has moved one step
        // further and must be back on the first, which the checks after the loop rely on.
        focus = GetNextDlgTabItem(Built().Handle(), focus, FALSE);
    }
    EXPECT_EQ(Built().ControlOf(focus), order.front()) << "Tab wraps to the first control";
    EXPECT_EQ(Built().ControlOf(GetNextDlgTabItem(Built().Handle(), focus, TRUE)), order.back())
        << "Shift+Tab goes back";
}

INSTANTIATE_TEST_SUITE_P(BothWindows, WindowMatchesTables, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int> &table) {
                             // Uses the window's name as the test suffix instead of a bare index;
                             // GoogleTest accepts only letters, digits and underscores there.
                             return std::string(Tables[table.param].Window.Name);
                         });

// Records the clicks instead of running them.
class TRecordingMain : public TMainWindow {
public:
    using TMainWindow::TMainWindow;
    std::vector<const TControl *> Clicks;

protected:
    // The base class is not called, so no command runs and no keystroke changes the window for the
    // next letter.
    void Clicked(const TControl &control) override { Clicks.push_back(&control); }
};

TEST(WindowAccelerators, AltWithEachLetterClicksOnlyItsButtonFromATextField)
{
    TAnsweringDialogs dialogs;
    TRefusingFiles files;
    TTableWindow::RegisterClasses(GetModuleHandleW(nullptr));
    TRecordingMain main(dialogs, files);
    ShowWindow(main.Handle(), SW_SHOW);
    PumpMessages();
    const HWND field = main.ControlNamed("Edit8");
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // Stays null for a letter that no caption claims; such a key must then click nothing.
        const TControl *expected = nullptr;
        for (const TControl &control : Layout::Form1Controls)
            if (AcceleratorOf(control.Caption) == letter)
                expected = &control;
        // Alt+letter, then Alt+Shift+letter.
        for (const char typed : {static_cast<char>(letter - 'A' + 'a'), letter}) {
            SCOPED_TRACE(std::string("Alt+") + typed);
            // Focus and record are reset for every key, so that each one starts from the text
            // field and counts only its own clicks.
            SetFocus(field);
            main.Clicks.clear();
            // Bit 29 of lParam says that Alt is held down, as in a real WM_SYSCHAR.
            MSG message{field, WM_SYSCHAR, static_cast<WPARAM>(typed), static_cast<LPARAM>(1u << 29), 0, {}};
            IsDialogMessageW(main.Handle(), &message);
            PumpMessages();
            if (expected == nullptr) {
                EXPECT_TRUE(main.Clicks.empty());
            } else {
                ASSERT_EQ(main.Clicks.size(), 1u);
                EXPECT_EQ(main.Clicks.front()->Name, expected->Name);
            }
        }
    }
}

TEST(WindowAtHigherDpi, EveryRectangleAndFontScalesWithTheMonitor)
{
    TWindows windows;
    // These are one and a half times and twice the usual 96. The second pass starts from a window
    // already scaled to 144, so scaling the current sizes instead of the table's would compound
    // and fail.
    for (const UINT dpi : {144u, 192u}) {
        SCOPED_TRACE(dpi);
        windows.Main->ApplyDpi(dpi);
        RECT client;
        GetClientRect(windows.Main->Handle(), &client);
        EXPECT_EQ(client.right, Scaled(700, dpi));
        EXPECT_EQ(client.bottom, Scaled(500, dpi));
        for (const TControl &control : Layout::Form1Controls) {
            if (control.Kind == TControlKind::OpenDialog)
                continue;
            SCOPED_TRACE(std::string(control.Name));
            const HWND handle = windows.ControlNamed(control.Name);
            const RECT r = PlaceInParent(handle);
            const RECT expected = Scaled(control.Rect, dpi);
            EXPECT_EQ(r.left, expected.left);
            EXPECT_EQ(r.top, expected.top);
            EXPECT_EQ(r.right, expected.right);
            EXPECT_EQ(r.bottom, expected.bottom);
            if (control.Kind == TControlKind::Panel || control.Kind == TControlKind::Image)
                continue; // no text, no font
            LOGFONTW font{};
            GetObjectW(reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0)), sizeof font, &font);
            // Negative for the same reason as at normal size: the height is that of the
            // characters.
            EXPECT_EQ(font.lfHeight, -Scaled(FontOf(control.Font).PixelHeight, dpi));
        }
    }
}

TEST(WindowCreationOrder, EachLabelComesJustBeforeTheFieldItNames)
{
    // Screen readers name a field after the label created just before it.
    TWindows windows;
    // Row 0 pairs Label3 with the first field of the zone, row 1 pairs Label4 with the second, and
    // so on.
    for (std::size_t row = 0; row < Layout::EditZoneFields.size(); ++row) {
        const std::string label = "Label" + std::to_string(3 + row);
        const std::string_view field = Layout::EditZoneFields[row];
        // Sibling controls keep their creation order in the z-order, so the previous sibling is
        // the one created just before. Label and field must share a parent for this to hold.
        EXPECT_EQ(GetWindow(windows.ControlNamed(field), GW_HWNDPREV), windows.ControlNamed(label)) << field;
    }
}

} // namespace
