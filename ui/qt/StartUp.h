#pragma once

#include "output/FileSystem.h"
#include "ui/layout/StartUp.h"
#include "ui/qt/Dialogs.h"

#include <string>

// The Qt steps of the program's start-up (ui/layout/StartUp.h), split from
// main() so that the tests run the very same sequence.

// The command line QApplication is given: the program's name alone. The
// program reads no argument, so Qt's own options (-reverse, -style, -platform
// ...) are not obeyed either; Qt's environment variables still are.
// QApplication keeps references to Count and Values: this must outlive it.
class TQtArguments {
public:
    TQtArguments(int argc, char *argv[]);
    TQtArguments(const TQtArguments &) = delete;
    TQtArguments &operator=(const TQtArguments &) = delete;

    int Count;
    char *Values[2];

private:
    std::string ProgramName;
};

// Keeps Qt from making a folder runtime-<user> in the temporary folder, as
// it does when XDG_RUNTIME_DIR is unset or unfit. Before the application.
void KeepNoRuntimeFolder();

// Names the application by its title, sets its icon, loads Qt's French texts,
// tells Qt how screen readers see the program's widgets, keeps SIGPIPE and
// SIGXFSZ from killing the program and Qt from keeping any settings file.
// Once per process (PrepareOnce): a second call does nothing.
void PrepareApplication();

class TPromptFirst;

// The start-up's steps over Form1 and AboutBox, with the boxes of `dialogs`
// and the files of `files`: the prompt for the output file first, then Form1
// is made and its FormCreate takes the prompt's outcome, then the About box.
class TQtStartUp final : public TStartUpSteps {
public:
    TQtStartUp(TDialogs &dialogs, TFileSystem &files) : Dialogs(dialogs), Files(files) {}

    void PrepareApplication() override;
    void AskForOutputFile() override;
    void CreateMainWindow() override;
    void CreateAboutBox() override;
    void ShowMainWindow() override;
    int RunEventLoop() override;

private:
    TDialogs &Dialogs;
    TFileSystem &Files;
    TPromptFirst *Prompt = nullptr; // Form1's once it exists
};

// The start-up up to the event loop (OpenWindows): Form1 shown, the About box
// made hidden. The program and the tests that drive its windows start them here.
void CreateWindows(TDialogs &dialogs = SystemDialogs(), TFileSystem &files = RealFileSystem());

// The whole start-up, then the event loop until Form1 is closed. Returns the
// event loop's exit code.
int RunMainWindow(TDialogs &dialogs = SystemDialogs());
