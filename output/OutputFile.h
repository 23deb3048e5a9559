#pragma once

#include "output/FileError.h"

#include <chrono>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

// Every system call the output file makes, behind one seam so that tests can
// make any of them fail. Each returns what the system call returns and, on
// failure, leaves errno as the call set it; an override that fails must set
// errno too, since the caller reads it to choose the error text.
class TSystemCalls {
public:
    virtual ~TSystemCalls() = default;
    virtual int Open(const char *path, int flags, mode_t mode);
    virtual int Stat(const char *path, struct stat *info);
    virtual int Lstat(const char *path, struct stat *info);
    virtual ssize_t Readlink(const char *path, char *target, size_t size);
    virtual int Fstat(int fd, struct stat *info);
    virtual int Flock(int fd, int operation);
    virtual ssize_t Pread(int fd, void *data, size_t size, off_t offset);
    virtual ssize_t Write(int fd, const void *data, size_t size);
    virtual int Poll(struct pollfd *fds, nfds_t count, int timeoutMs);
    virtual off_t Seek(int fd, off_t offset, int whence);
    virtual int Truncate(int fd, off_t length);
    virtual int Sync(int fd);
    virtual int DataSync(int fd);
    virtual int Close(int fd);
    virtual int Unlink(const char *path);
};

TSystemCalls &RealSystemCalls();

// Makes a write to a pipe whose reader has gone, or past the file-size limit,
// fail with EPIPE or EFBIG instead of killing the process. Once, at start-up.
void IgnoreWriteSignals();

// The output file: opened for appending (created when missing), locked against
// a second copy of the program, written without any user-space buffer. Every
// failure throws TFileError. A system call interrupted by a signal (EINTR) is
// made again, except close(), which Linux has done all the same.
//
// What holds for a regular file:
// - Each Append first checks that the chosen path still names the open file.
//   When it does not (the file was deleted, its folder removed, another file
//   renamed over it as editors save, or it was moved away), the path is
//   opened afresh as Open does, and the bytes go there: what is reported
//   written is in the file at the path. A reopened file that holds nothing
//   gets the banner line first, as every file Strumo writes begins with one;
//   one that holds text is continued without it. Should the reopening or its
//   write fail, nothing changes and the old file stays open.
// - Append puts all of its bytes at the end of the file, or, when a write or
//   the sync fails, cuts its own bytes back out, but only while they are
//   still the file's end: when another program wrote after them, nothing is
//   cut and the error says what stayed.
// - Append returns only once fdatasync has put the block on the disk, so a
//   block reported written survives a power cut (on a disk that honours
//   flushes); Close syncs once more. Only a file that cannot be synced by its
//   nature (EINVAL) skips the sync; any other failure of it is a failed write.
// - A process killed inside a write (SIGKILL, the out-of-memory killer, a
//   crash) can leave a torn block: Linux copies a large write page by page,
//   and a kill stops it at a page boundary. Nothing before that block is ever
//   touched. When the file Open found was not empty and did not end with
//   CR LF, the first Append ends that last line before its bytes (LF after a
//   lone CR, CR LF otherwise; all or nothing with them), so the banner starts
//   on a line of its own. Bytes already in a file
//   are never changed or removed; only a failed Append takes back its own,
//   and only Abandon removes a file, and only one that Open created and
//   nothing was written to yet.
// What holds for a pipe, a terminal or any other stream: Append waits at most
// StreamTimeout for the reader, then fails. Bytes already in a pipe belong to
// its reader and cannot be taken back, so a failure part-way leaves the start
// of the block with the reader (the error says so), and nothing is synced.
class TOutputFile {
public:
    // The longest a write to a stream may wait for its reader.
    static constexpr std::chrono::milliseconds StreamTimeout{2000};

    explicit TOutputFile(TSystemCalls &system = RealSystemCalls());
    ~TOutputFile();
    TOutputFile(const TOutputFile &) = delete;
    TOutputFile &operator=(const TOutputFile &) = delete;

    bool IsOpen() const { return Fd >= 0; }

    // Needs no file open: Close or Abandon the previous one first.
    void Open(const std::string &path);
    // Adds `bytes` at the end; what a failure leaves is said above.
    void Append(const std::string &bytes);
    // Syncs, then closes. A failed sync keeps the file open; after a failed
    // close() the descriptor is gone all the same.
    void Close();
    // Closes without a sync, ignoring close()'s answer; removes the file only
    // if Open created it and nothing was written to it yet.
    void Abandon();

private:
    // A descriptor opened on the chosen path, not yet the output file's.
    struct TOpened {
        int Fd = -1;
        bool Regular = false;
        off_t Size = 0;
        std::string LineEndFirst;
        std::string CreatedPath; // empty when an existing file was opened
    };

    // Opens and locks the file at `path`, creating it (or the missing target
    // of a symbolic link) when missing; throws on failure.
    TOpened OpenPath(const std::string &path);
    // Where the chain of symbolic links starting at `path` ends.
    std::string FinalTarget(const std::string &path);
    // What the file's tail lacks to end a line: nothing, LF after a lone CR,
    // or CR LF; nothing when the tail cannot be read.
    std::string MissingLineEnd(const std::string &path, const struct stat &opened);
    // False once the path names another file, or none, or the open file has
    // no name left; true when that cannot be told.
    bool PathNamesOpenFile() const;
    // Writes `bytes` to the file now at the path, which becomes the output
    // file once they are in.
    void AppendToReopened(const std::string &bytes);
    void AppendToFile(int fd, std::string_view bytes);
    void AppendToStream(int fd, std::string_view bytes);
    // The size of a regular file, or -1 when fstat fails.
    off_t FileSize(int fd) const;
    // Closes a descriptor that never became the output file, removing the
    // file it created.
    void Discard(const TOpened &opened);
    [[noreturn]] void Fail(const char *operation, const std::string &path, int err,
                           std::string extra = {}, TFileStep step = TFileStep::Writing) const;
    [[noreturn]] void FailWrite(int err, std::size_t written, std::size_t size, const char *left) const;

    TSystemCalls &System;
    int Fd = -1;
    bool Regular = false;
    std::string LineEndFirst; // goes before the next bytes appended, once
    std::string BoundPath;
    std::string CreatedPath; // the file Open created, until something is written to it
};
