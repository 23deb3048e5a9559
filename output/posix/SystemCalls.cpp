/*
 * Forwards each virtual call to the system function behind it and runs nothing afterwards, so that
 * both the result and errno reach the caller as the system left them; a retry after EINTR is the
 * caller's work.
 */
#include "output/posix/SystemCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

int TSystemCalls::Open(const char *path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int TSystemCalls::Stat(const char *path, struct stat *info) { return ::stat(path, info); }
int TSystemCalls::Lstat(const char *path, struct stat *info) { return ::lstat(path, info); }
// readlink() adds no terminating zero and cuts a longer target without an error: a result equal to
// `size` may be a cut one.
ssize_t TSystemCalls::Readlink(const char *path, char *target, size_t size) { return ::readlink(path, target, size); }
int TSystemCalls::Fstat(int fd, struct stat *info) { return ::fstat(fd, info); }
int TSystemCalls::Flock(int fd, int operation) { return ::flock(fd, operation); }
int TSystemCalls::LockRecords(int fd, int command, struct flock *lock) { return ::fcntl(fd, command, lock); }
ssize_t TSystemCalls::Pread(int fd, void *data, size_t size, off_t offset) { return ::pread(fd, data, size, offset); }
ssize_t TSystemCalls::Write(int fd, const void *data, size_t size) { return ::write(fd, data, size); }
int TSystemCalls::Poll(struct pollfd *fds, nfds_t count, int timeoutMs) { return ::poll(fds, count, timeoutMs); }
off_t TSystemCalls::Seek(int fd, off_t offset, int whence) { return ::lseek(fd, offset, whence); }
int TSystemCalls::Truncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int TSystemCalls::Sync(int fd) { return ::fsync(fd); }
int TSystemCalls::DataSync(int fd) { return ::fdatasync(fd); }
int TSystemCalls::Close(int fd) { return ::close(fd); }
int TSystemCalls::Unlink(const char *path) { return ::unlink(path); }
// -1 means a failure or no limit; only an errno set to 0 beforehand tells the two apart.
long TSystemCalls::PathConf(const char *path, int name) { return ::pathconf(path, name); }

TSystemCalls &RealSystemCalls()
{
    // Built at the first call; it has no fields, so callers can share it.
    static TSystemCalls calls;
    return calls;
}
