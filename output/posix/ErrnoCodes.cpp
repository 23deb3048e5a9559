#include "output/posix/ErrnoCodes.h"

#include <cerrno>

namespace {

struct TErrnoCode {
    int Err;
    int Code;
};

// Every errno the output file can meet, with the code it is shown as. The
// codes follow the DOS numbering the messages are known by; 6, 11 and 32 keep
// their errno numbers, which a person can look up in errno(3).
constexpr TErrnoCode ErrnoCodes[] = {
    {ENOENT, CodeFileNotFound}, // CodeBadFileName when the folder is missing too
    {ENOTDIR, CodeBadFileName},
    {ENAMETOOLONG, CodeBadFileName},
    {ELOOP, CodeBadFileName},
    {EMFILE, CodeTooManyOpenFiles},
    {ENFILE, CodeTooManyOpenFiles},
    {EACCES, CodeAccessDenied},
    {EPERM, CodeAccessDenied},
    {EROFS, CodeAccessDenied}, // at a sync too: the file system went read-only
    {EISDIR, CodeAccessDenied},
    {ETXTBSY, CodeAccessDenied},
    {ENOSPC, CodeDiskFull},
    {EDQUOT, CodeDiskFull},
    {EFBIG, CodeDiskFull},
    // The medium failed or went away: a disk error, a USB stick pulled, a
    // network share lost.
    {EIO, CodeWriteFault},
    {ENODEV, CodeWriteFault},
    {ENOMEDIUM, CodeWriteFault},
    {ENOTCONN, CodeWriteFault},
    {ESTALE, CodeWriteFault},
    {EREMOTEIO, CodeWriteFault},
    {EUCLEAN, CodeWriteFault},
    {ENETDOWN, CodeWriteFault},
    {ENETUNREACH, CodeWriteFault},
    {ENETRESET, CodeWriteFault},
    {ECONNABORTED, CodeWriteFault},
    {ECONNRESET, CodeWriteFault},
    {EHOSTDOWN, CodeWriteFault},
    {EHOSTUNREACH, CodeWriteFault},
    {ETIMEDOUT, CodeWriteFault},
    {ENOLINK, CodeWriteFault},
    {ECOMM, CodeWriteFault},
    // Streams: a named pipe nobody reads (or a device that is not there), a
    // reader that stalls, a reader that left.
    {ENXIO, CodeNoReader},
    {EAGAIN, CodeStreamStalled},
    {EPIPE, CodeBrokenPipe},
};

bool IsTableCode(int code)
{
    for (const TErrnoCode &entry : ErrnoCodes)
        if (entry.Code == code)
            return true;
    return code == CodeBadFileName;
}

} // namespace

int CodeForErrno(int err, TFileStep step, bool folderExists)
{
    // A name the file system does not take (a ':' on FAT, bytes that are not
    // UTF-8 where names must be) is refused by open() with EINVAL or EILSEQ.
    if (step == TFileStep::Opening && (err == EINVAL || err == EILSEQ))
        return CodeBadFileName;
    if (err == ENOENT && !folderExists)
        return CodeBadFileName;
    for (const TErrnoCode &entry : ErrnoCodes)
        if (entry.Err == err)
            return entry.Code;
    // Any other errno shows as its own number, unless that number already
    // means something above (EINTR is 4, ESRCH 3, ESPIPE 29): then 1000 more,
    // which neither an errno nor a code ever reaches.
    return IsTableCode(err) ? ErrnoOffset + err : err;
}
