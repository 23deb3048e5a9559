#pragma once

#include "ui/layout/StartUp.h"
#include "ui/win32/Windows.h"

#include <memory>

// The Win32 steps of the program's start-up (ui/layout/StartUp.h), shared by
// the program and the tests that drive its windows: Form1 is made, its
// FormCreate asks for the output file before anything is shown, the About
// box is made hidden, then Form1 is shown and the windows are told to
// screen readers.
class TProgramWindows final : public TStartUpSteps {
public:
    TProgramWindows(TDialogs &dialogs, TFileSystem &files) : Dialogs(dialogs), Files(files) {}

    void PrepareApplication() override;
    void CreateMainWindow() override;
    void CreateAboutBox() override;
    void ShowMainWindow() override;
    int RunEventLoop() override;

    TMainWindow &Form1() const { return *Main; }
    TAboutWindow &AboutBox() const { return *About; }
    // Hands a message of the loop to the windows' keyboard; true when taken.
    bool TakeKeyboardMessage(MSG &message) const;

private:
    TDialogs &Dialogs;
    TFileSystem &Files;
    std::unique_ptr<TMainWindow> Main;
    std::unique_ptr<TAboutWindow> About;
};
