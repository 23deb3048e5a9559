#include "output/OutputFile.h"

#include "output/TablatureFormat.h"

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
off_t TSystemCalls::Seek(int fd, off_t offset, int whence) { return ::lseek(fd, offset, whence); }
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

// Makes `call` again for as long as a signal interrupts it. Never for close():
// Linux has released the descriptor by then, and another thread may own it.
template <typename Call>
auto Retried(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

constexpr const char *PartLeftText = "un morceau du bloc est rest\xE9 dans le fichier";
constexpr const char *BlockLeftText = "le bloc est rest\xE9 dans le fichier";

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
    TOpened opened = OpenPath(path);
    Fd = opened.Fd;
    Regular = opened.Regular;
    LineEndFirst = std::move(opened.LineEndFirst);
    CreatedPath = std::move(opened.CreatedPath);
}

TOutputFile::TOpened TOutputFile::OpenPath(const std::string &path)
{
    TOpened opened;
    int fd = -1;
    int err = 0;
    const char *failedCall = "ouverture";
    std::string failedPath = path;
    // Another program may create the file between our open and our create:
    // then the second round opens what it made.
    for (int round = 0; round < 2; ++round) {
        fd = Retried([&] { return System.Open(path.c_str(), OpenFlags, 0); });
        err = errno;
        if (fd >= 0 || err != ENOENT)
            break;
        // O_EXCL never follows a symbolic link, so a dangling link would read
        // as "exists"; an ordinary create makes the link's target, and so do we.
        const std::string target = FinalTarget(path);
        fd = Retried([&] { return System.Open(target.c_str(), OpenFlags | O_CREAT | O_EXCL, 0666); });
        err = errno;
        if (fd >= 0) {
            opened.CreatedPath = target;
            break;
        }
        failedCall = "cr\xE9" "ation";
        failedPath = target;
        if (err != EEXIST)
            break;
    }
    if (fd < 0)
        Fail(failedCall, failedPath, err, {}, TFileStep::Opening);
    opened.Fd = fd;

    // Another copy of the program writing the same file would interleave its
    // blocks with ours. Any other flock failure (a file system without locks)
    // is no reason to refuse the file.
    if (Retried([&] { return System.Flock(fd, LOCK_EX | LOCK_NB); }) != 0 && errno == EWOULDBLOCK) {
        Discard(opened);
        throw TFileError(CodeAccessDenied, TFailedCall{"verrouillage", path, EWOULDBLOCK, {}});
    }

    struct stat info {};
    opened.Regular = Retried([&] { return System.Fstat(fd, &info); }) == 0 && S_ISREG(info.st_mode);
    if (opened.Regular) {
        opened.Size = info.st_size;
        opened.LineEndFirst = MissingLineEnd(path, info);
    }
    return opened;
}

std::string TOutputFile::FinalTarget(const std::string &path)
{
    std::string current = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat info {};
        if (Retried([&] { return System.Lstat(current.c_str(), &info); }) != 0 || !S_ISLNK(info.st_mode))
            return current; // not a link: the create reports whatever is wrong
        char target[PATH_MAX];
        const ssize_t length = Retried([&] { return System.Readlink(current.c_str(), target, sizeof target); });
        if (length <= 0)
            return current;
        if (static_cast<std::size_t>(length) == sizeof target)
            Fail("ouverture", path, ENAMETOOLONG, {}, TFileStep::Opening);
        const std::string next(target, static_cast<std::size_t>(length));
        current = next.front() == '/' ? next : ParentFolder(current) + "/" + next;
    }
    Fail("ouverture", path, ELOOP, {}, TFileStep::Opening);
}

std::string TOutputFile::MissingLineEnd(const std::string &path, const struct stat &opened)
{
    if (opened.st_size == 0)
        return {};
    // The output descriptor is write-only: a second one, on the very same
    // file, reads the tail. Closing it leaves our flock alone.
    const int reader = Retried([&] { return System.Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0); });
    if (reader < 0)
        return {}; // cannot tell: add nothing to what may be a whole file
    struct stat info {};
    char tail[2] = {};
    const off_t length = opened.st_size < 2 ? opened.st_size : 2;
    const bool sameFile = Retried([&] { return System.Fstat(reader, &info); }) == 0 &&
                          info.st_dev == opened.st_dev && info.st_ino == opened.st_ino;
    const bool read = sameFile && Retried([&] {
                          return System.Pread(reader, tail, static_cast<size_t>(length), opened.st_size - length);
                      }) == static_cast<ssize_t>(length);
    System.Close(reader);
    if (!read || (length == 2 && tail[0] == '\r' && tail[1] == '\n'))
        return {};
    return tail[length - 1] == '\r' ? "\n" : "\r\n";
}

void TOutputFile::Append(const std::string &bytes)
{
    // Editors save by renaming a new file over the old one; a block written to
    // the old one would be in no file the user can find.
    if (Regular && !PathNamesOpenFile()) {
        AppendToReopened(bytes);
        return;
    }
    // A torn block left by a kill gets its line end before the next banner.
    const std::string withLineEnd = LineEndFirst.empty() ? std::string() : LineEndFirst + bytes;
    const std::string_view text = LineEndFirst.empty() ? std::string_view(bytes) : std::string_view(withLineEnd);
    if (Regular)
        AppendToFile(Fd, text);
    else
        AppendToStream(Fd, text);
    LineEndFirst.clear();
    CreatedPath.clear(); // the file holds what was reported written: it stays
}

bool TOutputFile::PathNamesOpenFile() const
{
    struct stat open {};
    if (Retried([&] { return System.Fstat(Fd, &open); }) != 0)
        return true; // cannot tell: the write says what is wrong
    if (open.st_nlink == 0)
        return false; // deleted, or another file renamed over it
    struct stat named {};
    if (Retried([&] { return System.Stat(BoundPath.c_str(), &named); }) != 0)
        return errno != ENOENT && errno != ENOTDIR && errno != ELOOP; // else nothing is there any more
    return named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

void TOutputFile::AppendToReopened(const std::string &bytes)
{
    TOpened fresh = OpenPath(BoundPath);
    // A file with nothing in it begins with the banner, as every file written
    // here does. One with text goes on without it: it is the user's
    // tablature, saved by another program, and a banner would cut it in two.
    const std::string text = fresh.LineEndFirst + (fresh.Regular && fresh.Size == 0 ? BannerLine() : "") + bytes;
    try {
        if (fresh.Regular)
            AppendToFile(fresh.Fd, text);
        else
            AppendToStream(fresh.Fd, text);
    } catch (const TFileError &) {
        Discard(fresh); // the old file stays the output file, for another try
        throw;
    }
    // Every block in the old file was synced when it was written.
    System.Close(Fd);
    Fd = fresh.Fd;
    Regular = fresh.Regular;
    LineEndFirst.clear();
    CreatedPath.clear();
}

namespace {

// Where one Append's bytes landed in a regular file, as long as they make one
// run: only then can they be cut back out without touching anything else.
struct TOwnBytes {
    off_t Start = -1;
    off_t End = -1; // -1 while none landed
    bool OneRun = true;

    void Landed(off_t from, off_t to)
    {
        OneRun = OneRun && from >= 0 && (End < 0 || from == End);
        if (Start < 0)
            Start = from;
        End = to;
    }
};

} // namespace

void TOutputFile::AppendToFile(int fd, std::string_view bytes)
{
    // O_APPEND puts each write at the end of that moment, and our offset
    // after it says where it ended.
    const off_t sizeBefore = FileSize(fd);
    const off_t offsetBefore = System.Seek(fd, 0, SEEK_CUR);
    TOwnBytes own;
    std::size_t written = 0;
    int writeErr = 0;
    while (written < bytes.size()) {
        const std::size_t rest = bytes.size() - written;
        const ssize_t n = System.Write(fd, bytes.data() + written, rest);
        if (n > 0) {
            // A short write is no failure yet: the next one says why it stopped
            // (ENOSPC, EFBIG), or finishes the block.
            written += static_cast<std::size_t>(n);
            const off_t after = System.Seek(fd, 0, SEEK_CUR);
            own.Landed(after < 0 ? -1 : after - n, after);
        } else if (n == 0 || errno != EINTR) {
            writeErr = n < 0 ? errno : 0;
            // A file system may fail a write that put part of its bytes in
            // the file: then our offset moved, from the end the write found.
            const off_t after = System.Seek(fd, 0, SEEK_CUR);
            const off_t from = own.End >= 0 ? own.End : sizeBefore;
            const off_t offset = own.End >= 0 ? own.End : offsetBefore;
            if (n < 0 && after > from && after != offset && from >= 0 &&
                after - from <= static_cast<off_t>(rest))
                own.Landed(from, after);
            break;
        }
    }
    int syncErr = 0;
    if (written == bytes.size()) {
        // Only a file that cannot be synced by its nature may skip the sync;
        // EROFS here is a file system gone read-only, the block not on disk.
        if (Retried([&] { return System.DataSync(fd); }) == 0 || errno == EINVAL)
            return;
        syncErr = errno;
    }

    // Take back our own bytes, and nothing another program wrote after them.
    const char *left = nullptr;
    if (own.End >= 0) {
        const bool cutBack = own.OneRun && FileSize(fd) == own.End &&
                             Retried([&] { return System.Truncate(fd, own.Start); }) == 0;
        if (!cutBack)
            left = written == bytes.size() ? BlockLeftText : PartLeftText;
    }
    if (syncErr != 0)
        Fail("synchronisation", BoundPath, syncErr, left ? left : "");
    FailWrite(writeErr, written, bytes.size(), left);
}

// Nothing here is ever cut back: bytes that reached a pipe are its reader's.
// The caller keeps its line pending on failure, so a retry sends the whole
// block again, after whatever start of it already went.
void TOutputFile::AppendToStream(int fd, std::string_view bytes)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + StreamTimeout;
    std::size_t written = 0;
    const auto left = [&] { return written > 0 ? PartLeftText : nullptr; };
    while (written < bytes.size()) {
        const ssize_t n = System.Write(fd, bytes.data() + written, bytes.size() - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
            continue;
        }
        const int err = n < 0 ? errno : 0;
        if (err == EINTR)
            continue;
        const auto time = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (err != EAGAIN || time.count() <= 0)
            FailWrite(err, written, bytes.size(), left());
        // Wakes when the reader makes room, leaves or the time runs out; the
        // next write tells which.
        pollfd ready{fd, POLLOUT, 0};
        if (System.Poll(&ready, 1, static_cast<int>(time.count())) < 0 && errno != EINTR)
            FailWrite(errno, written, bytes.size(), left());
    }
}

void TOutputFile::Close()
{
    // As at each block, only a file that cannot be synced (a pipe, a
    // terminal) may skip the sync.
    if (Retried([&] { return System.Sync(Fd); }) != 0 && errno != EINVAL)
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
    TOpened mine;
    mine.Fd = Fd;
    mine.CreatedPath = CreatedPath;
    Fd = -1;
    Discard(mine);
}

void TOutputFile::Discard(const TOpened &opened)
{
    System.Close(opened.Fd);
    if (!opened.CreatedPath.empty())
        System.Unlink(opened.CreatedPath.c_str());
}

off_t TOutputFile::FileSize(int fd) const
{
    struct stat info {};
    return Retried([&] { return System.Fstat(fd, &info); }) == 0 ? info.st_size : -1;
}

void TOutputFile::Fail(const char *operation, const std::string &path, int err, std::string extra,
                       TFileStep step) const
{
    // ENOENT names a missing file only when its folder is there.
    struct stat folder {};
    const bool folderExists =
        err != ENOENT ||
        (Retried([&] { return System.Stat(ParentFolder(path).c_str(), &folder); }) == 0 && S_ISDIR(folder.st_mode));
    throw TFileError(CodeForErrno(err, step, folderExists), TFailedCall{operation, path, err, {}}, std::move(extra));
}

void TOutputFile::FailWrite(int err, std::size_t written, std::size_t size, const char *left) const
{
    std::string extra = left ? left : "";
    if (err != 0)
        Fail("\xE9" "criture", BoundPath, err, std::move(extra));
    // write() returned 0 without an errno: nothing more would go in.
    const std::string detail = std::to_string(written) + " octets \xE9" "crits sur " + std::to_string(size);
    throw TFileError(CodeDiskFull, TFailedCall{"\xE9" "criture", BoundPath, 0, detail}, std::move(extra));
}
