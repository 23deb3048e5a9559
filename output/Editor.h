#pragma once

#include "output/FileCommands.h"

// The editing and file state of one main window, wired together: the line
// editor flushes into the file commands, which empty the line it holds.
struct TEditor {
    explicit TEditor(TMainWindowView &view, TFileSystem &system = RealFileSystem())
        : Output(view, Editing, system), Editing(view, Output)
    {
    }
    TEditor(const TEditor &) = delete;
    TEditor &operator=(const TEditor &) = delete;

    TFileCommands Output; // first: Editing keeps a reference to it as its flusher
    TLineEditor Editing;
};
