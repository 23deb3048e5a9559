#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/types.h>

// Every system call the POSIX file system makes, behind one seam so that
// tests can make any of them fail. Each returns what the system call returns
// and, on failure, leaves errno as the call set it; an override that fails
// must set errno too, since the caller reads it to choose the error text.
class TSystemCalls {
public:
    virtual ~TSystemCalls() = default;
    virtual int Open(const char *path, int flags, mode_t mode);
    virtual int Stat(const char *path, struct stat *info);
    virtual int Lstat(const char *path, struct stat *info);
    virtual ssize_t Readlink(const char *path, char *target, size_t size);
    virtual int Fstat(int fd, struct stat *info);
    virtual int Flock(int fd, int operation);
    // fcntl() with a struct flock: F_OFD_SETLK and the like.
    virtual int LockRecords(int fd, int command, struct flock *lock);
    virtual ssize_t Pread(int fd, void *data, size_t size, off_t offset);
    virtual ssize_t Write(int fd, const void *data, size_t size);
    virtual int Poll(struct pollfd *fds, nfds_t count, int timeoutMs);
    virtual off_t Seek(int fd, off_t offset, int whence);
    virtual int Truncate(int fd, off_t length);
    virtual int Sync(int fd);
    virtual int DataSync(int fd);
    virtual int Close(int fd);
    virtual int Unlink(const char *path);
    virtual long PathConf(const char *path, int name);
};

TSystemCalls &RealSystemCalls();
