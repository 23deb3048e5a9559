#include "output/OutputFile.h"

#include "output/FileError.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

int TSystemCalls::Open(const char *path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int TSystemCalls::Stat(const char *path, struct stat *info) { return ::stat(path, info); }
int TSystemCalls::Lstat(const char *path, struct stat *info) { return ::lstat(path, info); }
ssize_t TSystemCalls::Readlink(const char *path, char *target, size_t size) { return ::readlink(path, target, size); }
int TSystemCalls::Fstat(int fd, struct stat *info) { return ::fstat(fd, info); }
int TSystemCalls::Flock(int fd, int operation) { return ::flock(fd, operation); }
ssize_t TSystemCalls::Pread(int fd, void *data, size_t size, off_t offset) { return ::pread(fd, data, size, offset); }
ssize_t TSystemCalls::Write(int fd, const void *data, size_t size) { return ::write(fd, data, size); }
int TSystemCalls::Poll(struct pollfd *fds, nfds_t count, int timeoutMs) { return ::poll(fds, count, timeoutMs); }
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

std::string ParentFolder(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Syncing a pipe, a device or a read-only medium is no failure of theirs.
bool SyncRefused(int err) { return err == EINVAL || err == EROFS; }

constexpr const char *PartLeftText = "un morceau du bloc est rest\xE9 dans le fichier";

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
    CreatedPath.clear();
    int fd = System.Open(path.c_str(), OpenFlags, 0);
    if (fd < 0 && errno == ENOENT)
        fd = Create(path);
    else if (fd < 0)
        Fail("ouverture", path, errno);

    // Another copy of the program writing the same file would interleave its
    // blocks with ours. Any other flock failure (a file system without locks)
    // is no reason to refuse the file.
    if (System.Flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        System.Close(fd);
        throw TFileError(CodeAccessDenied, TFailedCall{"verrouillage", path, EWOULDBLOCK, {}});
    }

    struct stat opened {};
    Regular = System.Fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    Fd = fd;
    LineEndFirst = Regular ? MissingLineEnd(opened) : std::string();
}

int TOutputFile::Create(const std::string &path)
{
    // O_EXCL never follows a symbolic link, so a dangling link would read as
    // "exists"; an ordinary create makes the link's target, and so do we.
    const std::string target = FinalTarget(path);
    const int fd = System.Open(target.c_str(), OpenFlags | O_CREAT | O_EXCL, 0666);
    if (fd < 0)
        Fail("cr\xE9" "ation", target, errno);
    CreatedPath = target;
    return fd;
}

std::string TOutputFile::FinalTarget(const std::string &path)
{
    std::string current = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat info {};
        if (System.Lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current; // not a link: the create reports whatever is wrong
        char target[PATH_MAX];
        const ssize_t length = System.Readlink(current.c_str(), target, sizeof target);
        if (length <= 0)
            return current;
        if (static_cast<std::size_t>(length) == sizeof target)
            Fail("ouverture", path, ENAMETOOLONG);
        const std::string next(target, static_cast<std::size_t>(length));
        current = next.front() == '/' ? next : ParentFolder(current) + "/" + next;
    }
    Fail("ouverture", path, ELOOP);
}

std::string TOutputFile::MissingLineEnd(const struct stat &opened)
{
    if (opened.st_size == 0)
        return {};
    // The output descriptor is write-only: a second one, on the very same
    // file, reads the tail. Closing it leaves our flock alone.
    const int reader = System.Open(BoundPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
    if (reader < 0)
        return {}; // cannot tell: add nothing to what may be a whole file
    struct stat info {};
    char tail[2] = {};
    const off_t length = opened.st_size < 2 ? opened.st_size : 2;
    const bool sameFile =
        System.Fstat(reader, &info) == 0 && info.st_dev == opened.st_dev && info.st_ino == opened.st_ino;
    const bool read = sameFile && System.Pread(reader, tail, static_cast<size_t>(length),
                                               opened.st_size - length) == static_cast<ssize_t>(length);
    System.Close(reader);
    if (!read || (length == 2 && tail[0] == '\r' && tail[1] == '\n'))
        return {};
    return tail[length - 1] == '\r' ? "\n" : "\r\n";
}

void TOutputFile::Append(const std::string &bytes)
{
    // A torn block left by a kill gets its line end before the next banner.
    const std::string withLineEnd = LineEndFirst.empty() ? std::string() : LineEndFirst + bytes;
    const std::string_view text = LineEndFirst.empty() ? std::string_view(bytes) : std::string_view(withLineEnd);
    if (Regular)
        AppendToFile(text);
    else
        AppendToStream(text);
    LineEndFirst.clear();
}

void TOutputFile::AppendToFile(std::string_view bytes)
{
    const off_t sizeBefore = FileSize();
    std::size_t written = 0;
    int writeErr = 0;
    while (written < bytes.size()) {
        const ssize_t n = System.Write(Fd, bytes.data() + written, bytes.size() - written);
        if (n > 0) {
            // A short write is no failure yet: the next one says why it stopped
            // (ENOSPC, EFBIG), or finishes the block.
            written += static_cast<std::size_t>(n);
        } else if (n == 0 || errno != EINTR) {
            writeErr = n < 0 ? errno : 0;
            break;
        }
    }
    int syncErr = 0;
    if (written == bytes.size()) {
        if (System.DataSync(Fd) == 0 || SyncRefused(errno))
            return;
        syncErr = errno;
    }

    // Never leave part of a block behind: cut the file back to where it was.
    bool partLeft = written > 0;
    if (sizeBefore >= 0 && FileSize() != sizeBefore)
        partLeft = System.Truncate(Fd, sizeBefore) != 0;
    if (syncErr != 0)
        Fail("synchronisation", BoundPath, syncErr, partLeft ? PartLeftText : "");
    FailWrite(writeErr, written, bytes.size(), partLeft);
}

// Nothing here is ever cut back: bytes that reached a pipe are its reader's.
// The caller keeps its line pending on failure, so a retry sends the whole
// block again, after whatever start of it already went.
void TOutputFile::AppendToStream(std::string_view bytes)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + StreamTimeout;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = System.Write(Fd, bytes.data() + written, bytes.size() - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
            continue;
        }
        const int err = n < 0 ? errno : 0;
        if (err == EINTR)
            continue;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (err != EAGAIN || left.count() <= 0)
            FailWrite(err, written, bytes.size(), written > 0);
        // Wakes when the reader makes room, leaves or the time runs out; the
        // next write tells which.
        pollfd ready{Fd, POLLOUT, 0};
        if (System.Poll(&ready, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
            FailWrite(errno, written, bytes.size(), written > 0);
    }
}

void TOutputFile::Close()
{
    if (System.Sync(Fd) != 0 && !SyncRefused(errno))
        Fail("synchronisation", BoundPath, errno);

    const int fd = Fd;
    Fd = -1; // gone whatever close() says: Linux never lets a descriptor be closed twice
    if (System.Close(fd) != 0 && errno != EINTR)
        Fail("fermeture", BoundPath, errno);
}

void TOutputFile::Abandon()
{
    if (!IsOpen())
        return;
    System.Close(Fd);
    Fd = -1;
    if (!CreatedPath.empty())
        System.Unlink(CreatedPath.c_str());
}

off_t TOutputFile::FileSize() const
{
    struct stat info {};
    return System.Fstat(Fd, &info) == 0 ? info.st_size : -1;
}

void TOutputFile::Fail(const char *operation, const std::string &path, int err, std::string extra) const
{
    // ENOENT names a missing file only when its folder is there.
    struct stat folder {};
    const bool folderExists = err != ENOENT || (System.Stat(ParentFolder(path).c_str(), &folder) == 0 &&
                                                S_ISDIR(folder.st_mode));
    throw TFileError(CodeForErrno(err, folderExists), TFailedCall{operation, path, err, {}}, std::move(extra));
}

void TOutputFile::FailWrite(int err, std::size_t written, std::size_t size, bool partLeft) const
{
    std::string extra = partLeft ? PartLeftText : "";
    if (err != 0)
        Fail("\xE9" "criture", BoundPath, err, std::move(extra));
    // write() returned 0 without an errno: nothing more would go in.
    const std::string detail = std::to_string(written) + " octets \xE9" "crits sur " + std::to_string(size);
    throw TFileError(CodeDiskFull, TFailedCall{"\xE9" "criture", BoundPath, 0, detail}, std::move(extra));
}
