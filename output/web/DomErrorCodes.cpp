#include "output/web/DomErrorCodes.h"

#include <array>

namespace {

constexpr int NoCode = 0;

struct TDomError {
    std::string_view Name;
    int Code; // the code it shows as; NoCode: its own number
};

// Every name the browser's file calls can fail with, and the code it is shown
// as; a name's number is DomErrorBase plus its place here, so names are only
// ever added at the end.
constexpr auto DomErrors = std::to_array<TDomError>({
    {"UnknownError", NoCode},
    // The file, or the folder it was in, is gone.
    {"NotFoundError", CodeFileNotFound},
    // A folder where the file was.
    {"TypeMismatchError", CodeAccessDenied},
    // The user or the browser refused the write: a permission denied or
    // withdrawn, a file the system will not let the browser write (read-only,
    // locked by another writer), a place the browser keeps pages out of.
    {"NotAllowedError", CodeAccessDenied},
    {"NoModificationAllowedError", CodeAccessDenied},
    {"SecurityError", CodeAccessDenied},
    {PermissionWithdrawn, CodeAccessDenied},
    // The disk, or what the browser may take of it, is full.
    {"QuotaExceededError", CodeDiskFull},
    // The write did not reach the disk: the file changed under the stream,
    // the medium failed or went away, the stream was aborted.
    {"InvalidStateError", CodeWriteFault},
    {"NotReadableError", CodeWriteFault},
    {"AbortError", CodeWriteFault},
    {"InvalidModificationError", CodeWriteFault},
    // A failure the browser gives no cause for: its number says which.
    {"OperationError", NoCode},
});

} // namespace

int DomErrorNumber(std::string_view name)
{
    if (name.empty())
        return 0;
    for (std::size_t i = 0; i < DomErrors.size(); ++i)
        if (DomErrors[i].Name == name)
            return DomErrorBase + static_cast<int>(i);
    return UnknownDomError();
}

int UnknownDomError()
{
    return DomErrorBase;
}

std::string_view DomErrorName(int number)
{
    const int place = number - DomErrorBase;
    if (place < 0 || place >= static_cast<int>(DomErrors.size()))
        return DomErrors.front().Name;
    return DomErrors[static_cast<std::size_t>(place)].Name;
}

int CodeForDomError(int number)
{
    const int place = number - DomErrorBase;
    if (place < 0 || place >= static_cast<int>(DomErrors.size()))
        return UnknownDomError();
    const TDomError &error = DomErrors[static_cast<std::size_t>(place)];
    return error.Code != NoCode ? error.Code : number;
}
