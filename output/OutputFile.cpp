#include "output/OutputFile.h"

#include "output/FileError.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

int TSystemCalls::Open(const char *path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int TSystemCalls::Stat(const char *path, struct stat *info) { return ::stat(path, info); }
int TSystemCalls::Fstat(int fd, struct stat *info) { return ::fstat(fd, info); }
int TSystemCalls::Flock(int fd, int operation) { return ::flock(fd, operation); }
int TSystemCalls::Fcntl(int fd, int command, int argument) { return ::fcntl(fd, command, argument); }
ssize_t TSystemCalls::Write(int fd, const void *data, size_t size) { return ::write(fd, data, size); }
int TSystemCalls::Truncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int TSystemCalls::Sync(int fd) { return ::fsync(fd); }
int TSystemCalls::DataSync(int fd) { return ::fdatasync(fd); }
int TSystemCalls::Close(int fd) { return ::close(fd); }
int TSystemCalls::Unlink(const char *path) { return ::unlink(path); }

TSystemCalls &RealSystemCalls()
{
    static TSystemCalls calls;
    return calls;
}

namespace {

// O_NONBLOCK so that a FIFO nobody reads fails at once instead of hanging.
constexpr int OpenFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

std::string ParentFolder(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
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
    if (IsOpen())
        throw std::logic_error("TOutputFile::Open with a file already open");

    BoundPath = path;
    CreatedByOpen = false;
    int fd = System.Open(path.c_str(), OpenFlags, 0);
    if (fd < 0 && errno == ENOENT) {
        fd = System.Open(path.c_str(), OpenFlags | O_CREAT | O_EXCL, 0666);
        CreatedByOpen = fd >= 0;
    }
    if (fd < 0)
        throw TFileError(CodeFor(errno));

    // Another copy of the program writing the same file would interleave its
    // blocks with ours. Any other flock failure (a file system without locks)
    // is no reason to refuse the file.
    if (System.Flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        System.Close(fd);
        throw TFileError(CodeAccessDenied);
    }
    // Writes may block from now on; should clearing the flag fail, a write to
    // a full pipe fails with EAGAIN instead, which is reported like any other.
    const int flags = System.Fcntl(fd, F_GETFL, 0);
    if (flags >= 0)
        System.Fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    Fd = fd;
}

void TOutputFile::Append(const std::string &bytes)
{
    const off_t sizeBefore = RegularFileSize();
    ssize_t written;
    do {
        written = System.Write(Fd, bytes.data(), bytes.size());
    } while (written < 0 && errno == EINTR);
    if (written == static_cast<ssize_t>(bytes.size()))
        return;

    // A short write means the disk filled up (or the file hit its size limit).
    const int code = written < 0 ? CodeFor(errno) : CodeDiskFull;

    // Never leave part of a block behind: cut the file back to where it was.
    bool partLeft = written > 0;
    if (sizeBefore >= 0 && RegularFileSize() != sizeBefore)
        partLeft = System.Truncate(Fd, sizeBefore) != 0;
    if (partLeft)
        throw TFileError(code, "un morceau du bloc est rest\xE9 dans le fichier");
    throw TFileError(code);
}

void TOutputFile::Close()
{
    // Pipes and devices cannot be synced; that is no failure of theirs.
    if (System.Sync(Fd) != 0 && errno != EINVAL && errno != EROFS)
        throw TFileError(CodeFor(errno));

    const int fd = Fd;
    Fd = -1; // gone whatever close() says: Linux never lets a descriptor be closed twice
    if (System.Close(fd) != 0 && errno != EINTR)
        throw TFileError(CodeFor(errno));
}

void TOutputFile::Abandon()
{
    if (!IsOpen())
        return;
    System.Close(Fd);
    Fd = -1;
    if (CreatedByOpen)
        System.Unlink(BoundPath.c_str());
}

off_t TOutputFile::RegularFileSize() const
{
    struct stat info {};
    if (System.Fstat(Fd, &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    return info.st_size;
}

int TOutputFile::CodeFor(int err) const
{
    // ENOENT names a missing file only when its folder is there.
    struct stat folder {};
    const bool folderExists = err != ENOENT || (System.Stat(ParentFolder(BoundPath).c_str(), &folder) == 0 &&
                                                S_ISDIR(folder.st_mode));
    return CodeForErrno(err, folderExists);
}
