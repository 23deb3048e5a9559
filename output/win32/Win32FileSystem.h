#pragma once

#include "output/FileSystem.h"
#include "output/win32/Win32Calls.h"

#include <optional>
#include <string>

// The output file's calls on Windows, made through `calls` so that tests can
// make any of them fail. Paths are the UTF-8 of their UTF-16 form
// (WidePaths.h) and reach CreateFileW with the \\?\ prefix, so long paths
// work. The file is opened with GENERIC_WRITE and the share mode
// FILE_SHARE_READ alone: other programs may read it while it is open, none
// may write, rename or delete it, and a second copy of the program gets a
// sharing violation. Handles are overlapped, so that a write to a pipe or a
// device waits for its reader only as long as the caller allows; a disk
// file's blocks go at its end by their offset. Errors map to the program's
// codes by CodeForWindowsError.
class TWin32FileSystem : public TFileSystem {
public:
    // The error of a stream write that waited past its deadline: Windows'
    // own ERROR_TIMEOUT.
    static constexpr TError StalledReaderError = 1460;

    explicit TWin32FileSystem(TWin32Calls &calls = RealWin32Calls());

    // Refuses a bad name (BadName) before anything is created.
    TOpened OpenForAppend(const std::string &path) override;
    std::optional<std::string> ReadTail(const std::string &path, THandle handle, std::int64_t size,
                                        std::size_t count) override;
    bool PathNamesFile(const std::string &path, THandle handle) override;
    std::int64_t Size(THandle handle) override;
    // The file's end: no other handle may write it (the share mode), so
    // that is where our last write ended.
    std::int64_t WriteEnd(THandle handle) override;
    TWritten Append(THandle handle, std::string_view bytes) override;
    TWritten WriteToStream(THandle handle, std::string_view bytes, TDeadline deadline) override;
    // FlushFileBuffers, for a disk file only: on a pipe it would wait until
    // the reader has read everything.
    TError Sync(THandle handle, bool all) override;
    TError CutBack(THandle handle, std::int64_t size) override;
    TError Close(THandle handle) override;
    void Remove(const std::string &path) override;
    TFileError ErrorOf(TSystemCall operation, const std::string &path, TError error, std::optional<TCoreText> left,
                       TFileStep step) override;
    // IsBadWindowsPath: a name Windows refuses or would turn into another.
    bool BadName(const std::string &path) override;

private:
    // `path` as CreateFileW takes it: full, with the long-path prefix (its
    // UNC form for a share), a device path as it is; nullopt when it is not
    // UTF-8.
    std::optional<std::wstring> SystemPath(const std::string &path);
    // Opens `path` to look at it or read it, sharing everything with others.
    HANDLE OpenToRead(const std::string &path, DWORD access);
    // One WriteFile of the start of `bytes` at `offset`, waiting for it at
    // most `milliseconds` (INFINITE for a disk file).
    TWritten WriteAt(HANDLE file, std::string_view bytes, std::int64_t offset, DWORD milliseconds);

    TWin32Calls &Calls;
};
