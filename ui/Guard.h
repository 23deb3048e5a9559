#pragma once

#include <functional>

// The policy at the event loop: runs one handler to its end. A file error, or
// any other exception, becomes the error box here, with its line on standard
// error (ui/ErrorLog.h), so nothing ever crosses the event loop and the window
// stays usable.
void RunGuarded(const std::function<void()> &handler);
