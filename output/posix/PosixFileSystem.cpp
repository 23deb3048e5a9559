#include "output/posix/PosixFileSystem.h"

#include "output/posix/ErrnoCodes.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TFileSystem &RealFileSystem()
{
    static TPosixFileSystem system;
    return system;
}

void IgnoreWriteSignals()
{
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

namespace {

// O_NONBLOCK so that a FIFO nobody reads fails at once instead of hanging, and
// so that a stream whose reader stalls makes write() return rather than block
// the window; regular files ignore it.
constexpr int OpenFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// As many links as Linux itself follows in one path.
constexpr int MaxLinkHops = 40;

int Fd(TFileSystem::THandle handle) { return static_cast<int>(handle); }

std::string ParentFolder(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// How often a call interrupted by a signal is made again. A signal comes now
// and then; a file system that answers EINTR every time (a FUSE daemon gone
// wrong) would otherwise hold the window at full processor until it stops.
constexpr int MaxInterruptions = 100;

// Makes `call` again while a signal interrupts it, up to MaxInterruptions
// times; then its EINTR fails the operation as any other error. Never for
// close(): Linux has released the descriptor by then, and another thread may
// own it.
template <typename Call>
auto Retried(Call call)
{
    for (int attempt = 0;; ++attempt) {
        const auto result = call();
        if (result >= 0 || errno != EINTR || attempt == MaxInterruptions)
            return result;
    }
}

} // namespace

TPosixFileSystem::TPosixFileSystem(TSystemCalls &calls)
    : Calls(calls)
{
}

TFileSystem::TOpened TPosixFileSystem::OpenForAppend(const std::string &path)
{
    TOpened opened;
    int fd = -1;
    int err = 0;
    TSystemCall failedCall = TSystemCall::Opening;
    std::string failedPath = path;
    // Another program may create the file between our open and our create:
    // then the second round opens what it made.
    for (int round = 0; round < 2; ++round) {
        fd = Retried([&] { return Calls.Open(path.c_str(), OpenFlags, 0); });
        err = errno;
        if (fd >= 0 || err != ENOENT)
            break;
        // O_EXCL never follows a symbolic link, so a dangling link would read
        // as "exists"; an ordinary create makes the link's target, and so do we.
        const std::string target = FinalTarget(path);
        fd = Retried([&] { return Calls.Open(target.c_str(), OpenFlags | O_CREAT | O_EXCL, 0666); });
        err = errno;
        if (fd >= 0) {
            opened.CreatedPath = target;
            break;
        }
        failedCall = TSystemCall::Creating;
        failedPath = target;
        if (err != EEXIST)
            break;
    }
    if (fd < 0)
        throw ErrorOf(failedCall, failedPath, err, {}, TFileStep::Opening);
    opened.Handle = fd;

    if (const int held = LockConflict(fd); held != 0) {
        Close(fd);
        if (!opened.CreatedPath.empty())
            Remove(opened.CreatedPath);
        throw TFileError(CodeAccessDenied, TFailedCall{TSystemCall::Locking, path, held, {}});
    }
    if (!opened.CreatedPath.empty()) {
        if (const int unsynced = SyncFolderOf(opened.CreatedPath); unsynced != 0) {
            Close(fd);
            Remove(opened.CreatedPath);
            throw ErrorOf(TSystemCall::SyncingFolder, ParentFolder(opened.CreatedPath), unsynced, {},
                          TFileStep::Writing);
        }
    }

    struct stat info {};
    opened.Regular = Retried([&] { return Calls.Fstat(fd, &info); }) == 0 && S_ISREG(info.st_mode);
    if (opened.Regular)
        opened.Size = info.st_size;
    return opened;
}

int TPosixFileSystem::LockConflict(int fd)
{
    // Another copy of the program writing the same file would interleave its
    // blocks with ours, and so would another program that locks the file
    // before it writes. Programs lock in one of two ways that never see each
    // other: flock, and fcntl's record locks (lockf, F_SETLK, F_OFD_SETLK). An
    // open-file-description lock over the whole file, however far it grows,
    // is seen by every fcntl locker, and unlike a process's F_SETLK lock it is
    // not dropped when ReadTail closes its own descriptor on the file. Any
    // other failure (a file system without locks) is no reason to refuse it.
    if (Retried([&] { return Calls.Flock(fd, LOCK_EX | LOCK_NB); }) != 0 && errno == EWOULDBLOCK)
        return EWOULDBLOCK;
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET; // from byte 0, and a length of 0: to the end
    if (Retried([&] { return Calls.LockRecords(fd, F_OFD_SETLK, &whole); }) != 0 &&
        (errno == EAGAIN || errno == EACCES))
        return errno;
    return 0;
}

TFileSystem::TError TPosixFileSystem::SyncFolderOf(const std::string &created)
{
    // The name of a new file is written in its folder, which is a file of its
    // own: until the folder is synced, a power cut may lose the name, and with
    // it every block synced under it. A folder one may only drop files into
    // cannot be opened to be synced: the file is not refused for that; nor
    // when the folder cannot be synced by its nature (EINVAL).
    const std::string folder = ParentFolder(created);
    const int dir = Retried([&] { return Calls.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    if (dir < 0)
        return errno == EACCES || errno == EPERM ? 0 : errno;
    const int result = Retried([&] { return Calls.Sync(dir); });
    const int err = result == 0 || errno == EINVAL ? 0 : errno;
    Calls.Close(dir);
    return err;
}

std::string TPosixFileSystem::FinalTarget(const std::string &path)
{
    std::string current = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat info {};
        if (Retried([&] { return Calls.Lstat(current.c_str(), &info); }) != 0 || !S_ISLNK(info.st_mode))
            return current; // not a link: the create reports whatever is wrong
        char target[PATH_MAX];
        const ssize_t length = Retried([&] { return Calls.Readlink(current.c_str(), target, sizeof target); });
        if (length <= 0)
            return current;
        if (static_cast<std::size_t>(length) == sizeof target)
            throw ErrorOf(TSystemCall::Opening, path, ENAMETOOLONG, {}, TFileStep::Opening);
        const std::string next(target, static_cast<std::size_t>(length));
        current = next.front() == '/' ? next : ParentFolder(current) + "/" + next;
    }
    throw ErrorOf(TSystemCall::Opening, path, ELOOP, {}, TFileStep::Opening);
}

std::optional<std::string> TPosixFileSystem::ReadTail(const std::string &path, THandle handle, std::int64_t size,
                                                      std::size_t count)
{
    // The output descriptor is write-only: a second one, on the very same
    // file, reads the tail. Closing it leaves our flock alone.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const int reader = Retried([&] { return Calls.Open(path.c_str(), flags, 0); });
    if (reader < 0)
        return std::nullopt;
    struct stat opened {};
    struct stat info {};
    std::string tail(count, '\0');
    const bool sameFile = Retried([&] { return Calls.Fstat(Fd(handle), &opened); }) == 0 &&
                          Retried([&] { return Calls.Fstat(reader, &info); }) == 0 &&
                          info.st_dev == opened.st_dev && info.st_ino == opened.st_ino;
    const auto offset = static_cast<off_t>(size) - static_cast<off_t>(count);
    const bool read = sameFile && Retried([&] { return Calls.Pread(reader, tail.data(), count, offset); }) ==
                                      static_cast<ssize_t>(count);
    Calls.Close(reader);
    if (!read)
        return std::nullopt;
    return tail;
}

bool TPosixFileSystem::PathNamesFile(const std::string &path, THandle handle)
{
    struct stat open {};
    if (Retried([&] { return Calls.Fstat(Fd(handle), &open); }) != 0)
        return true; // cannot tell: the write says what is wrong
    if (open.st_nlink == 0)
        return false; // deleted, or another file renamed over it
    struct stat named {};
    if (Retried([&] { return Calls.Stat(path.c_str(), &named); }) != 0)
        return errno != ENOENT && errno != ENOTDIR && errno != ELOOP; // else nothing is there any more
    return named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

std::int64_t TPosixFileSystem::Size(THandle handle)
{
    struct stat info {};
    return Retried([&] { return Calls.Fstat(Fd(handle), &info); }) == 0 ? info.st_size : -1;
}

std::int64_t TPosixFileSystem::WriteEnd(THandle handle)
{
    // O_APPEND puts each write at the end of that moment, and the offset
    // after it says where it ended.
    return Calls.Seek(Fd(handle), 0, SEEK_CUR);
}

TFileSystem::TWritten TPosixFileSystem::Append(THandle handle, std::string_view bytes)
{
    const ssize_t n = Retried([&] { return Calls.Write(Fd(handle), bytes.data(), bytes.size()); });
    if (n > 0)
        return {static_cast<std::size_t>(n), 0};
    return {0, n < 0 ? errno : 0};
}

TFileSystem::TWritten TPosixFileSystem::WriteToStream(THandle handle, std::string_view bytes, TDeadline deadline)
{
    for (int interruptions = 0;;) {
        const ssize_t n = Calls.Write(Fd(handle), bytes.data(), bytes.size());
        if (n > 0)
            return {static_cast<std::size_t>(n), 0};
        const int err = n < 0 ? errno : 0;
        if (err == EINTR && ++interruptions <= MaxInterruptions)
            continue;
        const auto time = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (err != EAGAIN || time.count() <= 0)
            return {0, err};
        // Wakes when the reader makes room, leaves or the time runs out; the
        // next write tells which.
        pollfd ready{Fd(handle), POLLOUT, 0};
        if (Calls.Poll(&ready, 1, static_cast<int>(time.count())) < 0 && errno != EINTR)
            return {0, errno};
    }
}

TFileSystem::TError TPosixFileSystem::Sync(THandle handle, bool all)
{
    // Only a file that cannot be synced by its nature (a pipe, a terminal)
    // may skip the sync; EROFS here is a file system gone read-only, the
    // block not on disk.
    const int result = Retried([&] { return all ? Calls.Sync(Fd(handle)) : Calls.DataSync(Fd(handle)); });
    return result == 0 || errno == EINVAL ? 0 : errno;
}

TFileSystem::TError TPosixFileSystem::CutBack(THandle handle, std::int64_t size)
{
    return Retried([&] { return Calls.Truncate(Fd(handle), static_cast<off_t>(size)); }) == 0 ? 0 : errno;
}

TFileSystem::TError TPosixFileSystem::Close(THandle handle)
{
    return Calls.Close(Fd(handle)) == 0 || errno == EINTR ? 0 : errno;
}

void TPosixFileSystem::Remove(const std::string &path)
{
    Calls.Unlink(path.c_str());
}

TFileError TPosixFileSystem::ErrorOf(TSystemCall operation, const std::string &path, TError error,
                                     std::optional<TCoreText> left, TFileStep step)
{
    // ENOENT names a missing file only when its folder is there.
    struct stat folder {};
    const bool folderExists =
        error != ENOENT ||
        (Retried([&] { return Calls.Stat(ParentFolder(path).c_str(), &folder); }) == 0 && S_ISDIR(folder.st_mode));
    return TFileError(CodeForErrno(error, step, folderExists), TFailedCall{operation, path, error, {}}, left);
}

bool TPosixFileSystem::BadName(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameLength = slash == std::string::npos ? path.size() : path.size() - slash - 1;
    long limit = Calls.PathConf(ParentFolder(path).c_str(), _PC_NAME_MAX);
    if (limit < 0)
        limit = NAME_MAX;
    return nameLength > static_cast<std::size_t>(limit);
}
