#pragma once

#include "ui/win32/Windows.h"

#include <memory>

// The program's start-up, in its fixed order, shared by the program and the
// tests that drive its windows: Form1 is made and told to screen readers,
// its FormCreate asks for the output file before anything is shown, the
// About box is made hidden, then Form1 is shown.
class TProgramWindows {
public:
    TProgramWindows(TDialogs &dialogs, TFileSystem &files);

    TMainWindow &Form1() const { return *Main; }
    TAboutWindow &AboutBox() const { return *About; }
    // Hands a message of the loop to the windows' keyboard; true when taken.
    bool TakeKeyboardMessage(MSG &message) const;

private:
    std::unique_ptr<TMainWindow> Main;
    std::unique_ptr<TAboutWindow> About;
};
