#pragma once

#include "ui/layout/StartUp.h"
#include "ui/web/Windows.h"

#include <memory>

// The page's steps of the program's start-up (ui/layout/StartUp.h). The
// browser opens a file picker only after a person's click, so Form1 is in
// the page before its FormCreate asks for the output file: the prompt for
// it stands over the window, its button OpenDialog1 opening the picker. The
// event loop hands each click to its window, one at a time: what comes
// while a command runs is held and handed on after it, in order
// (ui/layout/InputOrder.h).
class TPageWindows final : public TStartUpSteps {
public:
    explicit TPageWindows(TFileSystem &files) : Files(files) {}

    void PrepareApplication() override;
    void AskForOutputFile() override;
    void CreateMainWindow() override;
    void CreateAboutBox() override;
    void ShowMainWindow() override;
    int RunEventLoop() override;

private:
    // Hands one input of the page to the window it belongs to.
    void Handle(const std::string &input);

    TFileSystem &Files;
    std::unique_ptr<TMainWindow> Main;
    std::unique_ptr<TAboutWindow> About;
};
