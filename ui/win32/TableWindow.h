#pragma once

#include "ui/layout/Control.h"
#include "ui/win32/Win32Api.h"
#include "ui/win32/Win32Look.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

// A top-level window built from its table in one loop: every control of the
// table becomes a native one (panels of the program's own class, STATIC
// labels and pictures, BUTTON buttons and check boxes, EDIT fields) at its
// rectangle scaled to the window's DPI. The dialog manager gives the keyboard:
// the window is of a dialog class (DefDlgProcW), the panels are control
// parents, and the message loop hands it every message through
// IsDialogMessageW. Colours come through WM_CTLCOLOR*, fonts by WM_SETFONT.
class TTableWindow {
public:
    // Hidden until shown; `owner` stays below it.
    TTableWindow(const TWindow &window, std::span<const TControl> controls, HWND owner);
    virtual ~TTableWindow();
    TTableWindow(const TTableWindow &) = delete;
    TTableWindow &operator=(const TTableWindow &) = delete;

    HWND Handle() const { return Window; }
    // The native control of the table's control `name`; nullptr for the one
    // that has none (the dialog). A name the table lacks is a programming
    // error (std::logic_error).
    HWND ControlNamed(std::string_view name) const;
    // The table's control `handle` was built from; nullptr for a window the
    // table does not hold.
    const TControl *ControlOf(HWND handle) const;
    std::span<const TControl> Controls() const { return Table; }
    UINT Dpi() const { return Look->Dpi(); }
    // Lays the window out again at `dpi`: every rectangle and font scaled.
    void ApplyDpi(UINT dpi);

    // Hands a message of the loop to the window's keyboard: the arrow keys
    // round a panel's controls, Enter and the letters to the buttons their
    // rules name, then the dialog manager (Tab, Escape). True when it was
    // taken and must not be dispatched.
    bool TakeKeyboardMessage(MSG &message);

    // Registers the window classes; once, before the first window.
    static void RegisterClasses(HINSTANCE instance);

protected:
    // A click on a button of the table (mouse, Space, Enter, Alt+letter).
    virtual void Clicked(const TControl &control) = 0;
    // The title-bar close button, Alt+F4, the system menu.
    virtual void CloseRequested() = 0;
    // A person's paste or key would take a field past its limit; refused.
    virtual void FieldFull() {}

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
    // What the window and its panels share: colours, pictures, commands.
    bool SharedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result);
    // Clicks the button a key clicks, if any; the focus stays as `target` says.
    void ClickFromKeyboard(const TKeyTarget &target);
    void PlaceWindow();

    const TWindow &Description;
    std::span<const TControl> Table;
    HWND Window = nullptr;
    std::vector<HWND> Handles; // in the table's order; nullptr for the dialog
    std::unique_ptr<TWin32Look> Look;
    HICON Emblem = nullptr;
    SIZE OuterSize{}; // the window's size around the table's client area
};

// Control identifiers are the controls' places in their table, after this.
constexpr int FirstControlId = 100;
