#pragma once

#include "editing/CoreTexts.h"

#include <optional>
#include <stdexcept>
#include <string>

// The system call behind an error, for the line that explains it to a person
// asking for help; the window gives it its words (ui/layout/ErrorLogLine.h).
struct TFailedCall {
    std::optional<TSystemCall> Operation;    // none: no system call behind the error
    std::string Path = {};                   // as handed to the system
    int Errno = 0;                           // the system's error number; 0 when the call failed without one
    std::optional<TCoreMessage> Detail = {}; // what happened, when Errno is 0
};

// An input/output error on the output file. Code follows the classic DOS
// numbering the messages are known by (2, 3, 4, 5, 101, and 29 for a medium
// that failed); any other code is shown as "Erreur E/S <code>". The window
// gives it its words (ui/layout/Texts.h): what() is only the code.
class TFileError : public std::runtime_error {
public:
    // `left`: what the failed write left in the file (one of the
    // ...LeftInFile texts), said after the error's own text.
    explicit TFileError(int code, TFailedCall call = {}, std::optional<TCoreText> left = std::nullopt);

    int Code() const { return ErrorCode; }
    const std::optional<TCoreText> &Left() const { return LeftInFile; }
    const TFailedCall &Call() const { return FailedCall; }

private:
    int ErrorCode;
    std::optional<TCoreText> LeftInFile;
    TFailedCall FailedCall;
};

constexpr int CodeFileNotFound = 2;
constexpr int CodeBadFileName = 3;
constexpr int CodeTooManyOpenFiles = 4;
constexpr int CodeAccessDenied = 5;
constexpr int CodeWriteFault = 29;
constexpr int CodeDiskFull = 101;

// Where a system error came from: opening names a file, the rest write to it.
enum class TFileStep {
    Opening,
    Writing,
};
