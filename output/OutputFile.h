#pragma once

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
// failure throws TFileError.
//
// What holds for a regular file:
// - Append puts all of its bytes at the end of the file, or, when a write or
//   the sync fails, cuts the file back to where it was (should that cut fail
//   too, the error says a part of the block stayed).
// - Append returns only once fdatasync has put the block on the disk, so a
//   block reported written survives a power cut (on a disk that honours
//   flushes); Close syncs once more.
// - A process killed inside a write (SIGKILL, the out-of-memory killer, a
//   crash) can leave a torn block: Linux copies a large write page by page,
//   and a kill stops it at a page boundary. Nothing before that block is ever
//   touched. When the file Open found was not empty and did not end with
//   CR LF, the first Append ends that last line before its bytes (LF after a
//   lone CR, CR LF otherwise; all or nothing with them), so the banner starts
//   on a line of its own. Bytes already in a file
//   are never changed or removed; only a failed Append takes back its own,
//   and only Abandon removes a file, and only one that Open created.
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
    // Gives up a file whose first write failed; removes it if Open created it.
    void Abandon();

private:
    // Creates a missing file, or the missing target of a symbolic link.
    int Create(const std::string &path);
    // Where the chain of symbolic links starting at `path` ends.
    std::string FinalTarget(const std::string &path);
    // What the file's tail lacks to end a line: nothing, LF after a lone CR,
    // or CR LF; nothing when the tail cannot be read.
    std::string MissingLineEnd(const struct stat &opened);
    void AppendToFile(std::string_view bytes);
    void AppendToStream(std::string_view bytes);
    // The size of the open regular file, or -1 when fstat fails.
    off_t FileSize() const;
    [[noreturn]] void Fail(const char *operation, const std::string &path, int err,
                           std::string extra = {}) const;
    [[noreturn]] void FailWrite(int err, std::size_t written, std::size_t size, bool partLeft) const;

    TSystemCalls &System;
    int Fd = -1;
    bool Regular = false;
    std::string LineEndFirst; // goes before the next bytes appended, once
    std::string BoundPath;
    std::string CreatedPath; // the file Open created, empty when it opened one
};
