#pragma once

#include <string>
#include <sys/types.h>

// The system calls the output file goes through, so tests can make them fail.
class TSystemCalls {
public:
    virtual ~TSystemCalls() = default;
    virtual int Open(const char *path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void *data, size_t size);
    virtual int Truncate(int fd, off_t length);
    virtual int Sync(int fd);
    virtual int Close(int fd);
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

    void Open(const std::string &path);
    // All of `bytes` lands at the end of the file, or none of it does.
    void Append(const std::string &bytes);
    void Close();
    // Gives up a file whose first write failed; removes it if Open created it.
    void Abandon();

private:
    TSystemCalls &System;
    int Fd = -1;
    bool CreatedByOpen = false;
    std::string BoundPath;
};
