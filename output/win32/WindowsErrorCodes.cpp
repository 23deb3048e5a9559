#include "output/win32/WindowsErrorCodes.h"

#include <windows.h>

namespace {

struct TWindowsCode {
    DWORD Error;
    int Code;
};

constexpr TWindowsCode WindowsCodes[] = {
    {ERROR_FILE_NOT_FOUND, CodeFileNotFound},
    {ERROR_PATH_NOT_FOUND, CodeBadFileName},
    {ERROR_TOO_MANY_OPEN_FILES, CodeTooManyOpenFiles},
    {ERROR_ACCESS_DENIED, CodeAccessDenied},
    {ERROR_DISK_FULL, CodeDiskFull},
    {ERROR_HANDLE_DISK_FULL, CodeDiskFull},
    // Another program holds the file (an editor, a second copy of Strumo)
    // or a lock on part of it.
    {ERROR_SHARING_VIOLATION, CodeAccessDenied},
    {ERROR_LOCK_VIOLATION, CodeAccessDenied},
};

// What CreateFileW says of a name it cannot take; checked names never get
// there, but a file system may refuse more than Windows itself does.
constexpr DWORD NameErrors[] = {
    ERROR_INVALID_NAME,
    ERROR_BAD_PATHNAME,
    ERROR_FILENAME_EXCED_RANGE,
    ERROR_NO_UNICODE_TRANSLATION,
};

bool IsCodeOfAnotherMeaning(int error) { return error == CodeDiskFull; }

} // namespace

int CodeForWindowsError(int error, TFileStep step)
{
    for (const TWindowsCode &entry : WindowsCodes)
        if (static_cast<int>(entry.Error) == error)
            return entry.Code;
    if (step == TFileStep::Opening)
        for (const DWORD nameError : NameErrors)
            if (static_cast<int>(nameError) == error)
                return CodeBadFileName;
    return IsCodeOfAnotherMeaning(error) ? WindowsErrorOffset + error : error;
}
