#pragma once

#include "ui/win32/Win32Api.h"

#include <optional>
#include <string>

// The modal boxes the program shows, behind one interface so that a test
// answers them in advance and no test waits for a person.
class TDialogs {
public:
    virtual ~TDialogs() = default;
    // The system's open-file dialog with `title`, no filter, its name field
    // holding `offered`, asking before it returns the name of a file that
    // does not exist; nullopt when cancelled.
    virtual std::optional<std::wstring> OpenFile(HWND owner, const std::wstring &title,
                                                 const std::wstring &offered) = 0;
    // "OK" / "Annuler", whatever the system's language; true only for "OK".
    virtual bool AskOkCancel(HWND owner, const std::wstring &caption, const std::wstring &text) = 0;
    // The error box: captioned with the application's title, the system's error icon, "OK".
    virtual void ShowError(HWND owner, const std::wstring &text) = 0;
};

// The system's own boxes.
TDialogs &SystemDialogs();

// Moves a top-level window to the centre of the screen by its outer size,
// frame included; a coordinate that would be negative becomes 0.
void CentreOnScreen(HWND window);
