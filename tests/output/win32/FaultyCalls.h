#pragma once

#include "output/win32/Win32FileSystem.h"
#include "tests/output/FaultKnobs.h"

// The file system the shared output tests run on, here Windows', and the
// errors they make it fail with.
using TSystemFileSystem = TWin32FileSystem;
constexpr int ErrDiskFull = ERROR_DISK_FULL;
constexpr int ErrMediumFailed = ERROR_WRITE_FAULT; // "Erreur E/S 29" on both systems

// Win32 calls that fail on demand, with the same knobs as the POSIX ones. A
// "torn" failure first writes half of the bytes for real, as a disk that
// fills up mid-write would. Windows has one flush for data and metadata: a
// flush after a write is a block's (DataSyncErrno), one with no write since
// the last flush is the closing's (SyncErrno).
class TFaultyCalls : public TWin32Calls, public TFaultKnobs {
public:
    BOOL WriteFile(HANDLE file, const void *data, DWORD size, DWORD *written, OVERLAPPED *overlapped) override
    {
        WroteSinceFlush = true;
        switch (WriteFault) {
        case TWriteFault::None: return TWin32Calls::WriteFile(file, data, size, written, overlapped);
        case TWriteFault::Short: return TWin32Calls::WriteFile(file, data, size / 2, written, overlapped);
        case TWriteFault::Zero:
            // Done at once, with nothing written: what GetOverlappedResult reads.
            overlapped->Internal = 0;
            overlapped->InternalHigh = 0;
            return TRUE;
        case TWriteFault::Fail: return Failed(WriteErrno);
        case TWriteFault::TornFail: {
            DWORD half = 0;
            if (!TWin32Calls::WriteFile(file, data, size / 2, nullptr, overlapped))
                TWin32Calls::GetOverlappedResult(file, overlapped, &half, TRUE);
            return Failed(WriteErrno);
        }
        }
        return Failed(ERROR_INVALID_FUNCTION);
    }
    BOOL SetEndOfFile(HANDLE file) override
    {
        return TruncateFails ? Failed(ERROR_WRITE_FAULT) : TWin32Calls::SetEndOfFile(file);
    }
    BOOL FlushFileBuffers(HANDLE file) override
    {
        const int err = WroteSinceFlush ? DataSyncErrno : SyncErrno;
        WroteSinceFlush = false;
        return err != 0 ? Failed(err) : TWin32Calls::FlushFileBuffers(file);
    }
    BOOL CloseHandle(HANDLE object) override
    {
        const BOOL closed = TWin32Calls::CloseHandle(object); // gone whatever the answer, as on Windows
        return CloseErrno != 0 ? Failed(CloseErrno) : closed;
    }

private:
    bool WroteSinceFlush = false;

    static BOOL Failed(int err)
    {
        SetLastError(static_cast<DWORD>(err));
        return FALSE;
    }
};
