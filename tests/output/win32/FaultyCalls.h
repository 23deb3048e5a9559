#pragma once

#include "output/win32/Win32FileSystem.h"
#include "tests/output/FaultKnobs.h"

#include <string>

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
        case TWriteFault::TornFail:
        case TWriteFault::TornFailOffsetKept: { // a write at an offset moves no file offset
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
        const bool block = WroteSinceFlush;
        const int err = block ? DataSyncErrno : SyncErrno;
        WroteSinceFlush = false;
        if (err != 0) {
            if (block)
                LoseUnflushed(file);
            return Failed(err);
        }
        const BOOL flushed = TWin32Calls::FlushFileBuffers(file);
        LARGE_INTEGER size{};
        if (flushed && TWin32Calls::GetFileSizeEx(file, &size))
            FlushedSize = size.QuadPart;
        return flushed;
    }
    BOOL CloseHandle(HANDLE object) override
    {
        const BOOL closed = TWin32Calls::CloseHandle(object); // gone whatever the answer, as on Windows
        return CloseErrno != 0 ? Failed(CloseErrno) : closed;
    }

private:
    bool WroteSinceFlush = false;
    LONGLONG FlushedSize = -1; // the file's size at the last flush that went through

    void LoseUnflushed(HANDLE file)
    {
        LARGE_INTEGER size{};
        if (DataSyncLoss == TSyncLoss::None || FlushedSize < 0 || !TWin32Calls::GetFileSizeEx(file, &size) ||
            size.QuadPart <= FlushedSize)
            return;
        LARGE_INTEGER to{};
        to.QuadPart = FlushedSize;
        TWin32Calls::SetFilePointerEx(file, to, nullptr, FILE_BEGIN);
        TWin32Calls::SetEndOfFile(file);
        if (DataSyncLoss == TSyncLoss::Zeroed) {
            const std::string zeros(static_cast<std::size_t>(size.QuadPart - FlushedSize), '\0');
            OVERLAPPED at{};
            at.Offset = static_cast<DWORD>(FlushedSize);
            at.OffsetHigh = static_cast<DWORD>(static_cast<ULONGLONG>(FlushedSize) >> 32);
            DWORD went = 0;
            if (!TWin32Calls::WriteFile(file, zeros.data(), static_cast<DWORD>(zeros.size()), nullptr, &at))
                TWin32Calls::GetOverlappedResult(file, &at, &went, TRUE);
        }
    }

    static BOOL Failed(int err)
    {
        SetLastError(static_cast<DWORD>(err));
        return FALSE;
    }
};
