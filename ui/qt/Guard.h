#pragma once

#include <functional>

class QString;
class TFileError;

// The policy at the event loop: runs one handler to its end. A file error, or
// any other exception, becomes the error box here, with its line on standard
// error (ui/qt/ErrorLog.h), so nothing ever crosses the event loop and the window
// stays usable.
void RunGuarded(const std::function<void()> &handler);

// The error box of a file error, with its line on standard error: what
// RunGuarded shows, for a command that goes on after the error.
void ShowFileError(const TFileError &error);
// An error box for the person at the window, with its line on standard error.
void ShowError(const QString &boxText);
// "Mémoire insuffisante.": what RunGuarded shows when memory runs out.
void ShowOutOfMemory();
