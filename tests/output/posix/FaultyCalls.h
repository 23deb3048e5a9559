#pragma once

#include "output/posix/PosixFileSystem.h"
#include "tests/output/FaultKnobs.h"

#include <cerrno>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// The file system the shared output tests run on, here POSIX's, and the
// errors they make it fail with.
using TSystemFileSystem = TPosixFileSystem;
constexpr int ErrDiskFull = ENOSPC;
constexpr int ErrMediumFailed = EIO; // "Erreur E/S 29" on both systems

// System calls that fail on demand. A "torn" failure first writes half of the
// bytes for real, as a disk that fills up mid-write would.
class TFaultyCalls : public TSystemCalls, public TFaultKnobs {
public:
    // The calls a signal can interrupt. Each call of the kind Interrupted
    // fails once with EINTR before it goes through; close() is interrupted
    // after closing, as on Linux.
    enum class TCall {
        None,
        Open,
        Flock,
        LockRecords,
        Fstat,
        Stat,
        Pread,
        Write,
        Truncate,
        DataSync,
        Sync,
        Close,
    };
    TCall Interrupted = TCall::None;
    bool InterruptedForever = false; // every call of that kind, not every other one
    int Interruptions = 0;
    int Closes = 0;
    // Run just before every write() and fdatasync(): another program at work.
    std::function<void()> BeforeWrite;
    std::function<void()> BeforeDataSync;

    int DataSyncs = 0;

    int Open(const char *path, int flags, mode_t mode) override
    {
        return Interrupt(TCall::Open) ? -1 : TSystemCalls::Open(path, flags, mode);
    }
    int Flock(int fd, int operation) override
    {
        return Interrupt(TCall::Flock) ? -1 : TSystemCalls::Flock(fd, operation);
    }
    int LockRecords(int fd, int command, struct flock *lock) override
    {
        return Interrupt(TCall::LockRecords) ? -1 : TSystemCalls::LockRecords(fd, command, lock);
    }
    int Fstat(int fd, struct stat *info) override
    {
        return Interrupt(TCall::Fstat) ? -1 : TSystemCalls::Fstat(fd, info);
    }
    int Stat(const char *path, struct stat *info) override
    {
        return Interrupt(TCall::Stat) ? -1 : TSystemCalls::Stat(path, info);
    }
    ssize_t Pread(int fd, void *data, size_t size, off_t offset) override
    {
        return Interrupt(TCall::Pread) ? -1 : TSystemCalls::Pread(fd, data, size, offset);
    }
    ssize_t Write(int fd, const void *data, size_t size) override
    {
        if (BeforeWrite)
            BeforeWrite();
        if (Interrupt(TCall::Write))
            return -1;
        switch (WriteFault) {
        case TWriteFault::None: return TSystemCalls::Write(fd, data, size);
        case TWriteFault::Short: return TSystemCalls::Write(fd, data, size / 2);
        case TWriteFault::Zero: return 0;
        case TWriteFault::Fail: errno = WriteErrno; return -1;
        case TWriteFault::TornFail:
            TSystemCalls::Write(fd, data, size / 2);
            errno = WriteErrno;
            return -1;
        case TWriteFault::TornFailOffsetKept: {
            const off_t offset = ::lseek(fd, 0, SEEK_CUR);
            TSystemCalls::Write(fd, data, size / 2);
            ::lseek(fd, offset, SEEK_SET);
            errno = WriteErrno;
            return -1;
        }
        }
        return -1;
    }
    int Truncate(int fd, off_t length) override
    {
        if (Interrupt(TCall::Truncate))
            return -1;
        if (TruncateFails) {
            errno = EIO;
            return -1;
        }
        return TSystemCalls::Truncate(fd, length);
    }
    int Sync(int fd) override
    {
        if (Interrupt(TCall::Sync))
            return -1;
        if (SyncErrno) {
            errno = SyncErrno;
            return -1;
        }
        return TSystemCalls::Sync(fd);
    }
    int DataSync(int fd) override
    {
        if (BeforeDataSync)
            BeforeDataSync();
        if (Interrupt(TCall::DataSync))
            return -1;
        ++DataSyncs;
        if (DataSyncErrno) {
            LoseUnsynced(fd);
            errno = DataSyncErrno;
            return -1;
        }
        const int result = TSystemCalls::DataSync(fd);
        struct stat info {};
        if (result == 0 && ::fstat(fd, &info) == 0)
            SyncedSize = info.st_size;
        return result;
    }
    int Close(int fd) override
    {
        ++Closes;
        if (Interrupted == TCall::Close) {
            TSystemCalls::Close(fd);
            errno = EINTR;
            return -1;
        }
        if (CloseErrno) {
            TSystemCalls::Close(fd); // Linux releases the descriptor anyway
            errno = CloseErrno;
            return -1;
        }
        return TSystemCalls::Close(fd);
    }

private:
    void LoseUnsynced(int fd)
    {
        struct stat info {};
        if (DataSyncLoss == TSyncLoss::None || SyncedSize < 0 || ::fstat(fd, &info) != 0 || info.st_size <= SyncedSize)
            return;
        if (DataSyncLoss == TSyncLoss::Dropped) {
            ::ftruncate(fd, SyncedSize);
            return;
        }
        const std::string zeros(static_cast<std::size_t>(info.st_size - SyncedSize), '\0');
        ::ftruncate(fd, SyncedSize);
        TSystemCalls::Write(fd, zeros.data(), zeros.size()); // O_APPEND: at the end again
    }

    bool JustInterrupted = false;
    off_t SyncedSize = -1; // the file's size at the last block's sync that went through

    // True, with errno EINTR, on every other call of the interrupted kind.
    bool Interrupt(TCall call)
    {
        if (call != Interrupted)
            return false;
        ++Interruptions;
        JustInterrupted = InterruptedForever || !JustInterrupted;
        if (JustInterrupted)
            errno = EINTR;
        return JustInterrupted;
    }
};
