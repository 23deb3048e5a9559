#pragma once

#include "output/FileSystem.h"
#include "ui/qt/Dialogs.h"

#include <string>

// The program's start-up, in its fixed order, split from main() so that the
// tests run the very same sequence.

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

// Names the application by its title, sets its icon, loads Qt's French texts,
// tells Qt how screen readers see the program's widgets, keeps SIGPIPE and
// SIGXFSZ from killing the program and Qt from keeping any settings file.
void PrepareApplication();

// Creates Form1 (whose FormCreate asks for the output file before anything is
// shown), then the hidden About box, and shows Form1. The program and the
// tests that drive its windows start them here alike.
void CreateWindows(TDialogs &dialogs = SystemDialogs(), TFileSystem &files = RealFileSystem());

// CreateWindows, then the event loop until Form1 is closed. Returns the event
// loop's exit code.
int RunMainWindow(TDialogs &dialogs = SystemDialogs());
