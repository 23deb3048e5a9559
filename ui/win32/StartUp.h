#pragma once

#include "ui/layout/StartUp.h"
#include "ui/win32/Windows.h"

#include <memory>

// The boxes of `system`, with the prompt for the output file asked before
// the main window is built (TStartUpSteps::AskForOutputFile): the first file
// dialog the window then asks for gets that prompt's outcome.
class TPromptFirst final : public TDialogs {
public:
    explicit TPromptFirst(TDialogs &system) : System(system) {}
    // Shows the start-up prompt now, with no owner: no window is shown yet.
    void AskForOutputFile();

    std::optional<std::wstring> OpenFile(HWND owner, const std::wstring &title, const std::wstring &offered) override
    {
        return Prompt.Take([&] { return System.OpenFile(owner, title, offered); });
    }
    bool AskOkCancel(HWND owner, const std::wstring &caption, const std::wstring &text) override
    {
        return System.AskOkCancel(owner, caption, text);
    }
    void ShowError(HWND owner, const std::wstring &text) override { System.ShowError(owner, text); }

private:
    TDialogs &System;
    TAskedFirst<std::optional<std::wstring>> Prompt;
};

// The Win32 steps of the program's start-up (ui/layout/StartUp.h), shared by
// the program and the tests that drive its windows: the prompt for the
// output file first, then Form1 is made and told to screen readers, its
// FormCreate takes the prompt's outcome before anything is shown, the About
// box is made hidden, then Form1 is shown. The user sees the prompt, its
// error box if any, then Form1.
class TProgramWindows final : public TStartUpSteps {
public:
    TProgramWindows(TDialogs &dialogs, TFileSystem &files) : Dialogs(dialogs), Files(files) {}

    void PrepareApplication() override;
    void AskForOutputFile() override;
    void CreateMainWindow() override;
    void CreateAboutBox() override;
    void ShowMainWindow() override;
    int RunEventLoop() override;

    TMainWindow &Form1() const { return *Main; }
    TAboutWindow &AboutBox() const { return *About; }
    // Hands a message of the loop to the windows' keyboard; true when taken.
    bool TakeKeyboardMessage(MSG &message) const;

private:
    TPromptFirst Dialogs; // before the windows, which keep it
    TFileSystem &Files;
    std::unique_ptr<TMainWindow> Main;
    std::unique_ptr<TAboutWindow> About;
};
