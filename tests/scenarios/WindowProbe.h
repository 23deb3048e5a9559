#pragma once

#include "ui/layout/CodePage.h"
#include "ui/layout/Control.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// What the behaviour scenarios see of a front-end: its two windows, reached
// through the object names their tables give ("Form1", "AboutBox", "Button12",
// "console", "OKButton"...). Each front-end implements it once; the scenarios
// (tests/scenarios/*.cpp) are written once against it and hold for every
// front-end. Texts are Windows-1252 bytes, as in the tables and the core.
//
// A control is named by its window and its own name, since both windows have
// an "Edit1", a "Panel1" and an "Image1". A name no table gives is a test bug:
// the probe fails the test at once rather than answer for a missing control.
// Every call returns once the front-end has handled it to the end, as after a
// person's input: the scenarios never wait or poll.

inline constexpr std::string_view MainWindow = "Form1";
inline constexpr std::string_view AboutWindow = "AboutBox";

// The keys a scenario presses, besides letters.
enum class TKey : unsigned char {
    Tab,
    ShiftTab,
    Enter,
    Space,
    Escape,
    Left,
    Right,
    Up,
    Down,
};

// How a failed comparison of rectangles shows them.
inline void PrintTo(const TRect &rect, std::ostream *out)
{
    *out << '{' << rect.Left << ", " << rect.Top << ", " << rect.Width << ", " << rect.Height << '}';
}

// A modal message box the window showed, as the person saw it.
struct TShownBox {
    enum class TKind : unsigned char {
        Confirmation, // the question with "OK" and "Annuler"
        Error,        // the error box, with its one "OK"
    };
    TKind Kind;
    std::string Caption; // Windows-1252
    std::string Text;    // Windows-1252
    friend bool operator==(const TShownBox &, const TShownBox &) = default;
};

// How a failed comparison of boxes shows one.
inline void PrintTo(const TShownBox &box, std::ostream *out)
{
    *out << (box.Kind == TShownBox::TKind::Confirmation ? "confirmation" : "error") << " \"" << box.Caption
         << "\": \"" << box.Text << '"';
}

class TWindowProbe {
public:
    // Closes both windows; the output file they held is released.
    virtual ~TWindowProbe() = default;

    // Starts the program's main window and its hidden About box as the program
    // does, its start-up file dialog answered with `outputPath` (UTF-8), or
    // cancelled when empty; then shows the main window and makes it active.
    // Called once, first.
    virtual void Start(const std::string &outputPath) = 0;

    // Whether the window is on screen (the About box is hidden, not destroyed).
    virtual bool IsShown(std::string_view window) const = 0;
    // The name of the active window; empty when neither is.
    virtual std::string ActiveWindow() const = 0;

    // The control's rectangle in its parent's client area, in pixels at 96 dpi.
    virtual TRect GeometryOf(std::string_view window, std::string_view control) const = 0;
    // The window's outer rectangle, frame and title bar included, and the
    // screen it stands on, in the screen's pixels. In a browser the page's
    // boxes stand over its main window, as the desktop's stand over the
    // window on the screen it fits in: Form1's rectangle is their screen.
    virtual TRect PlaceOf(std::string_view window) const = 0;
    virtual TRect ScreenArea() const = 0;
    // Moves the window's outer corner to (left, top) of the screen, as a
    // person dragging it by its title bar.
    virtual void MoveWindow(std::string_view window, int left, int top) = 0;
    // A field's text, or a button's, check box's or label's caption with its
    // '&' as the table writes it; Windows-1252.
    virtual std::string TextOf(std::string_view window, std::string_view control) const = 0;
    // A field's text as it shows, UTF-16, before any crossing into the code page.
    virtual std::u16string ShownText(std::string_view window, std::string_view control) const = 0;
    // Whether the check box is ticked.
    virtual bool IsTicked(std::string_view window, std::string_view control) const = 0;

    // Replaces the whole text of a field as a person does by selecting it all
    // and pasting `text` (UTF-16) through the system's clipboard: the field's
    // rules for what comes in apply (a line break ends what it keeps; past the
    // length limit nothing enters and an error box says why). The keyboard
    // focus stays where it was.
    virtual void PasteUnicode(std::string_view window, std::string_view control, std::u16string_view text) = 0;
    // The same with Windows-1252 text.
    void Paste(std::string_view window, std::string_view control, std::string_view text)
    {
        PasteUnicode(window, control, CodePageText(text));
    }
    // Types `text` (UTF-16) where the keyboard focus is, one character (code
    // point) at a time, as a keyboard layout or an input method hands each over.
    virtual void TypeUnicode(std::u16string_view text) = 0;
    // A mouse click on a button or check box, with everything it runs.
    virtual void Click(std::string_view window, std::string_view control) = 0;
    // Closes the window as the close button of its title bar does.
    virtual void CloseFromTitleBar(std::string_view window) = 0;

    // Makes the control's window active, then gives the control the keyboard
    // focus as a mouse click into a field does: nothing gets selected, and a
    // button is not clicked by it.
    virtual void Focus(std::string_view window, std::string_view control) = 0;
    // The name of the control with the keyboard focus in the active window;
    // empty when none has it.
    virtual std::string FocusedControl() const = 0;
    // Presses and releases a key where the keyboard focus is.
    virtual void Press(TKey key) = 0;
    // Presses a letter key where the keyboard focus is, with Shift held for an
    // upper-case letter and Alt held when `alt`: a field types the letter, a
    // button or check box takes it as an accelerator.
    virtual void PressLetter(char letter, bool alt) = 0;
    // The selected part of a field's text; empty when nothing is selected.
    virtual std::string SelectedText(std::string_view window, std::string_view control) const = 0;

    // The next open-file dialog is answered with `path` (UTF-8), without
    // waiting for a person; an empty path cancels it. A dialog nobody answered
    // in advance fails the scenario and is cancelled.
    virtual void AnswerNextFileDialog(const std::string &path) = 0;
    // The name the last open-file dialog offered as it opened, so that Enter
    // takes it (UTF-8, as the dialog is answered); empty when it offered none.
    virtual std::string OfferedNameOfLastFileDialog() const = 0;
    // The next write of a block to the output file takes half a second, as
    // on a slow medium, and while it runs the probe clicks `control` as a
    // person does who goes on meanwhile: the input is really sent while the
    // call is in progress, the window handles it once it can. Each call adds
    // one input to the next write's, sent in the order of the calls.
    virtual void ClickDuringNextWrite(std::string_view window, std::string_view control) = 0;
    // Likewise a letter key pressed, where the keyboard focus is when the
    // window takes it, with Shift for an upper-case letter and Alt when `alt`.
    virtual void PressLetterDuringNextWrite(char letter, bool alt) = 0;
    // The next confirmation box is answered "OK" when `ok`, else "Annuler",
    // without waiting for a person; a confirmation nobody answered in advance
    // fails the scenario and is answered "Annuler". An error box is always
    // answered "OK".
    virtual void AnswerNextConfirmation(bool ok) = 0;
    // The message boxes shown since the last call, first to last; it forgets them.
    virtual std::vector<TShownBox> TakeShownBoxes() = 0;

    // What a person reads of a field without scrolling it: the characters
    // between its left and right edges as it is drawn now (a character cut by
    // an edge counts); Windows-1252.
    virtual std::string VisibleText(std::string_view window, std::string_view control) const = 0;
    // What a screen reader says of the control: the name the system's
    // accessibility interface gives it, then its description; Windows-1252.
    virtual std::string SpokenName(std::string_view window, std::string_view control) const = 0;
    virtual std::string SpokenDescription(std::string_view window, std::string_view control) const = 0;
    // Whether the mouse pointer showed busy at each call on the output file
    // (opening, writing, syncing, closing) since the last call, first to
    // last, as the file system saw it; it forgets them.
    virtual std::vector<bool> TakeBusyAtFileCalls() = 0;
    // Whether the mouse pointer over the main window shows busy now.
    virtual bool PointerBusy() const = 0;

    // Where the scenario's files are: `disk`, a fresh folder of the disk, unless
    // the front-end keeps its files elsewhere (the browser's own file system).
    virtual std::filesystem::path FileFolder(const std::filesystem::path &disk) const { return disk; }
    // The whole file at `path`, byte for byte; empty when it does not exist.
    virtual std::string FileBytes(const std::filesystem::path &path) const
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Why the scenario named `scenario` ("Suite.Name") cannot hold on this
    // front-end, for a reason its platform imposes; empty when it holds.
    virtual std::string CannotHold(std::string_view /*scenario*/) const { return {}; }
};

// The probe of the front-end under test; each front-end's scenario runner
// defines it, with whatever its toolkit needs set up before.
std::unique_ptr<TWindowProbe> MakeWindowProbe();
