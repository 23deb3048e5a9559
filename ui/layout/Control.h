#pragma once

#include "ui/layout/LookRoles.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// One control of a window, as plain data: where it stands, what it shows,
// how the keyboard reaches it and what a click on it does. Each window is one
// table of these (MainWindowLayout.h, AboutBoxLayout.h); a front-end builds
// its widgets from the table and nothing else.

// Pixels at 96 dpi, in the client area of the parent.
struct TRect {
    int Left, Top, Width, Height;
    friend constexpr bool operator==(const TRect &, const TRect &) = default;
};

enum class TControlKind : unsigned char {
    Panel, // bevelled, no caption, holds other controls
    Label,
    Button,
    Edit,       // single-line, editable, no length limit of its own
    CheckBox,   // the box left of its caption
    Image,      // the emblem, at the standard icon size from the top-left corner
    OpenDialog, // not drawn in the window: no rectangle
};

// What the run-time text adds after the caption written in the table.
enum class TTextTail : unsigned char {
    None,
    Version,   // the version the program is built with
    HomePage,  // the home page it is built with
    ChordName, // the name of the palette chord the control places
};

enum class TArrowKeys : unsigned char {
    Untouched,  // takes no focus, or the program gives the arrows no meaning here
    MoveCaret,  // a text field: the arrows move its caret
    CyclePanel, // Right/Down and Left/Up move the focus round the focusable controls of its parent, in tab order
};

// What a click runs: an operation of the editor, or one the window carries out itself.
enum class TCommand : unsigned char {
    None,
    ShowLine,
    AcceptManualEdit,
    Backspace,
    AddEntryColumn,
    AddBlankColumn,
    AddBarColumn,
    PlaceChord, // the argument is the index into ChordPalette
    ChooseOutputFile,
    CloseOutputFile,
    QuitProgram,
    NewLine,
    ShowAboutBox,  // the window's own: shows the one About box in front
    CloseAboutBox, // the window's own: hides the About box
};

// The few details only one or two controls have.
enum class TExtra : unsigned char {
    None,
    DefaultButton, // Enter clicks it from anywhere in its window; its dialog result is OK
    HelpPointer,   // the mouse pointer over it is the help pointer
    WordWrap,      // a label whose text wraps at word boundaries
};

constexpr int NoTab = -1;

struct TControl {
    std::string_view Name; // also the object's name in every front-end
    TControlKind Kind;
    std::string_view Parent; // a panel of the same table, or the window
    TRect Rect;
    std::string_view Caption; // or initial text; Windows-1252, '&' before the accelerator letter
    TTextTail Tail;
    TColourRole Colour; // background
    TFontRole Font;
    int TabOrder; // place among the parent's controls, from 0; NoTab when it has none
    TArrowKeys Arrows;
    bool Ticked; // a check box's state at start
    TCommand Command;
    int Argument; // the palette index of PlaceChord, else 0
    TExtra Extra;
};

enum class TBorder : unsigned char {
    Single, // fixed size; system menu, minimize and maximize buttons; the program's icon
    Dialog, // fixed size; a close button only and no icon
};

enum class TPlacement : unsigned char {
    Fixed,             // opens at Left, Top on the screen
    CentredFirstShown, // centred on the screen the first time it is shown, then left where it was
};

struct TWindow {
    std::string_view Name;
    std::string_view ClassName;
    std::string_view Caption;
    TTextTail Tail;
    int ClientWidth, ClientHeight;
    TPlacement Placement;
    int Left, Top;
    TBorder Border;
    TColourRole Colour;
    TFontRole Font;
};

// The accelerator letter of a caption, upper case; 0 when it has none.
constexpr char AcceleratorOf(std::string_view caption)
{
    const std::size_t amp = caption.find('&');
    if (amp == std::string_view::npos || amp + 1 == caption.size())
        return 0;
    const char letter = caption[amp + 1];
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

constexpr bool TakesFocus(TControlKind kind)
{
    return kind == TControlKind::Button || kind == TControlKind::Edit || kind == TControlKind::CheckBox;
}

// The text a control shows at start, tail included (Windows-1252).
std::string TextOf(const TControl &control);
std::string TextOf(const TWindow &window);

// The place of the control named `name` in `controls`; controls.size() when
// the table has none. The compile-time checks use it: GCC 12 with UBSan does
// not take a pointer's comparison with nullptr as a constant expression.
constexpr std::size_t IndexOf(std::span<const TControl> controls, std::string_view name)
{
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].Name == name)
            return i;
    return controls.size();
}

// The control named `name`; nullptr when the table has none.
constexpr const TControl *FindControl(std::span<const TControl> controls, std::string_view name)
{
    for (const TControl &control : controls)
        if (control.Name == name)
            return &control;
    return nullptr;
}

// The controls Tab visits, first to last: the window's own controls and
// panels in tab order, each panel's controls in its own order where the panel
// stands. Panels themselves take no focus.
std::vector<const TControl *> FocusOrder(std::span<const TControl> controls, std::string_view window);

// Where the arrow keys take the focus from `from`, a control whose arrows
// cycle its panel: Right and Down (`forward`) to the next focusable control
// of the same parent in tab order, Left and Up to the previous one, round and
// round.
const TControl &ArrowNeighbour(std::span<const TControl> controls, const TControl &from, bool forward);

// What a key that clicks does: the button it clicks, and the control that
// keeps the focus. A click from the keyboard moves no focus, so that the keys
// typed next go where they went before.
struct TKeyTarget {
    const TControl *Clicked; // nullptr: the key clicks nothing
    const TControl *Focus;   // the control that had the focus; nullptr for none
};

// Enter, with the focus on `focused` (nullptr when no control has it): the
// focused button, else the window's default button, else nothing.
TKeyTarget EnterTarget(std::span<const TControl> controls, const TControl *focused);

// A letter key, in either case, with Alt held when `alt`: the button whose
// caption marks that letter, from anywhere in its window with Alt, and from
// anywhere but a text field without it; in a text field the letter alone is
// typed, and clicks nothing.
TKeyTarget AcceleratorTarget(std::span<const TControl> controls, char letter, const TControl *focused, bool alt);
