#pragma once

#include <stdexcept>
#include <string>

// An input/output error on the output file. Code follows the classic DOS
// numbering the messages are known by (2, 3, 4, 5, 101); any other code is
// shown as "Erreur E/S <code>".
class TFileError : public std::runtime_error {
public:
    explicit TFileError(int code, std::string extra = {});

    // Windows-1252 text for the error box, without its closing full stop.
    std::string Text() const { return what(); }
};

constexpr int CodeFileNotFound = 2;
constexpr int CodeBadFileName = 3;
constexpr int CodeTooManyOpenFiles = 4;
constexpr int CodeAccessDenied = 5;
constexpr int CodeWriteFault = 29;
constexpr int CodeDiskFull = 101;

std::string ErrorText(int code);

// Maps an errno from open/write/fsync/close to its error code. ENOENT names a
// missing file when its folder exists, a bad name otherwise.
int CodeForErrno(int err, bool folderExists = true);
