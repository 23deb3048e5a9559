#pragma once

#include <stdexcept>
#include <string>

// The system call behind an error, for the line that explains it to a person
// asking for help.
struct TFailedCall {
    std::string Operation; // a French noun, Windows-1252: "ouverture", "\xE9criture"...
    std::string Path;      // as handed to the system
    int Errno = 0;         // 0 when the call failed without one
    std::string Detail;    // Windows-1252; what happened, when Errno is 0
};

// An input/output error on the output file. Code follows the classic DOS
// numbering the messages are known by (2, 3, 4, 5, 101, and 29 for a medium
// that failed); any other code is shown as "Erreur E/S <code>".
class TFileError : public std::runtime_error {
public:
    explicit TFileError(int code, TFailedCall call = {}, std::string extra = {});

    // Windows-1252 text for the error box, without its closing full stop.
    std::string Text() const { return what(); }
    const TFailedCall &Call() const { return FailedCall; }

private:
    TFailedCall FailedCall;
};

constexpr int CodeFileNotFound = 2;
constexpr int CodeBadFileName = 3;
constexpr int CodeTooManyOpenFiles = 4;
constexpr int CodeAccessDenied = 5;
constexpr int CodeNoReader = 6;       // ENXIO's number
constexpr int CodeStreamStalled = 11; // EAGAIN's number
constexpr int CodeWriteFault = 29;
constexpr int CodeBrokenPipe = 32;    // EPIPE's number
constexpr int CodeDiskFull = 101;
// Added to an errno with no code of its own whose number is one of the codes.
constexpr int ErrnoOffset = 1000;

std::string ErrorText(int code);

// Where the errno came from: opening names a file, the rest write to it.
enum class TFileStep { Opening, Writing };

// Maps an errno to its error code; every errno gets one, and only the errnos
// listed for a code ever get that code. At an opening, ENOENT names a missing
// file when its folder exists, a bad name otherwise.
int CodeForErrno(int err, TFileStep step = TFileStep::Writing, bool folderExists = true);
