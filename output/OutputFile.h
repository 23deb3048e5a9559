#pragma once

#include <string>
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
    virtual int Fstat(int fd, struct stat *info);
    virtual int Flock(int fd, int operation);
    virtual int Fcntl(int fd, int command, int argument);
    virtual ssize_t Write(int fd, const void *data, size_t size);
    virtual int Truncate(int fd, off_t length);
    virtual int Sync(int fd);
    virtual int DataSync(int fd);
    virtual int Close(int fd);
    virtual int Unlink(const char *path);
};

TSystemCalls &RealSystemCalls();

// The output file: opened for appending (created when missing), locked against
// a second copy of the program, written without any user-space buffer, synced
// on close. Every failure throws TFileError.
class TOutputFile {
public:
    explicit TOutputFile(TSystemCalls &system = RealSystemCalls());
    ~TOutputFile();
    TOutputFile(const TOutputFile &) = delete;
    TOutputFile &operator=(const TOutputFile &) = delete;

    bool IsOpen() const { return Fd >= 0; }

    // Needs no file open: Close or Abandon the previous one first.
    void Open(const std::string &path);
    // All of `bytes` lands at the end of the file, or none of it does.
    void Append(const std::string &bytes);
    // Syncs, then closes. A failed sync keeps the file open; after a failed
    // close() the descriptor is gone all the same.
    void Close();
    // Gives up a file whose first write failed; removes it if Open created it.
    void Abandon();

private:
    // The size of a regular file, or -1 for anything that cannot be cut back.
    off_t RegularFileSize() const;
    int CodeFor(int err) const;

    TSystemCalls &System;
    int Fd = -1;
    bool CreatedByOpen = false;
    std::string BoundPath;
};
