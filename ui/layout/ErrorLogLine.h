#pragma once

#include "ui/layout/ControlAccess.h"

#include <functional>
#include <string>
#include <string_view>

// Beside every error box, one line for a person asking for help or a
// packager reading the journal (standard error on the desktop, the console
// in a browser), written once for every front-end: what failed, on which
// path, and why in the system's own words:
// "strumo: ouverture de /tmp/tab.txt: No such device or address (errno 6)".
// An error that carries no system call gives its box text, full stop
// dropped, and the library's own words after " : " when it has some.
inline constexpr std::string_view ErrorLogPrefix = "strumo: ";

// How the line is spelt where it goes.
struct TLogWords {
    // The program's own text (Windows-1252) in the log's encoding.
    std::function<std::string(const std::string &)> OwnText;
    // Why a system call failed with the error `number`, in the system's own
    // words, as a person would search for them.
    std::function<std::string(int)> SystemWords;
};

// The line of `error`; the path goes byte for byte, as the system knows it.
std::string ErrorLogLine(const TErrorReport &error, const TLogWords &words);
