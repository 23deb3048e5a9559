#include "OutputFile.h"

#include "FileError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

int TSystemCalls::Open(const char *path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t TSystemCalls::Write(int fd, const void *data, size_t size) { return ::write(fd, data, size); }
int TSystemCalls::Truncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int TSystemCalls::Sync(int fd) { return ::fsync(fd); }
int TSystemCalls::Close(int fd) { return ::close(fd); }

TSystemCalls &RealSystemCalls()
{
    static TSystemCalls calls;
    return calls;
}

namespace {

// O_NONBLOCK so that a FIFO nobody reads fails at once instead of hanging.
constexpr int OpenFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// The size of a regular file, or -1 for anything that cannot be cut back.
off_t RegularFileSize(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    return info.st_size;
}

} // namespace

TOutputFile::TOutputFile(TSystemCalls &system)
    : System(system)
{
}

TOutputFile::~TOutputFile()
{
    // Every byte is already with the kernel; closing releases the lock.
    if (IsOpen())
        System.Close(Fd);
}

void TOutputFile::Open(const std::string &path)
{
    BoundPath = path;
    CreatedByOpen = false;
    int fd = System.Open(path.c_str(), OpenFlags, 0);
    if (fd < 0 && errno == ENOENT) {
        fd = System.Open(path.c_str(), OpenFlags | O_CREAT | O_EXCL, 0666);
        CreatedByOpen = fd >= 0;
    }
    if (fd < 0)
        throw TFileError(CodeForErrno(errno, path));

    // Another copy of the program writing the same file would interleave its
    // blocks with ours.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        System.Close(fd);
        throw TFileError(CodeAccessDenied);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Fd = fd;
}

void TOutputFile::Append(const std::string &bytes)
{
    const off_t sizeBefore = RegularFileSize(Fd);
    ssize_t written;
    do {
        written = System.Write(Fd, bytes.data(), bytes.size());
    } while (written < 0 && errno == EINTR);
    if (written == static_cast<ssize_t>(bytes.size()))
        return;

    // A short write means the disk filled up (or the file hit its size limit).
    const int code = written < 0 ? CodeForErrno(errno, BoundPath) : CodeDiskFull;

    // Never leave part of a block behind: cut the file back to where it was.
    bool partLeft = written > 0;
    if (sizeBefore >= 0 && RegularFileSize(Fd) != sizeBefore)
        partLeft = System.Truncate(Fd, sizeBefore) != 0;
    if (partLeft)
        throw TFileError(code, "un morceau du bloc est rest\xE9 dans le fichier");
    throw TFileError(code);
}

void TOutputFile::Close()
{
    // Pipes and devices cannot be synced; that is no failure of theirs.
    if (System.Sync(Fd) != 0 && errno != EINVAL && errno != EROFS)
        throw TFileError(CodeForErrno(errno, BoundPath));

    const int fd = Fd;
    Fd = -1; // gone whatever close() says: Linux never lets a descriptor be closed twice
    if (System.Close(fd) != 0 && errno != EINTR)
        throw TFileError(CodeForErrno(errno, BoundPath));
}

void TOutputFile::Abandon()
{
    if (!IsOpen())
        return;
    System.Close(Fd);
    Fd = -1;
    if (CreatedByOpen)
        ::unlink(BoundPath.c_str());
}
