#pragma once

#include "output/FileSystem.h"
#include "output/posix/SystemCalls.h"

// The output file's calls on a POSIX system, made through `calls` so that
// tests can make any of them fail. A descriptor is opened non-blocking and
// write-only, with O_APPEND, and locked twice, with flock and with an
// open-file-description lock; the folder of a file it creates is synced
// before the file is handed over. A call interrupted by a
// signal (EINTR) is made again, a hundred times at most, except close(),
// which Linux has done all the same. Errors map to the program's codes by
// CodeForErrno.
class TPosixFileSystem : public TFileSystem {
public:
    explicit TPosixFileSystem(TSystemCalls &calls = RealSystemCalls());

    TOpened OpenForAppend(const std::string &path) override;
    std::optional<std::string> ReadTail(const std::string &path, THandle handle, std::int64_t size,
                                        std::size_t count) override;
    bool PathNamesFile(const std::string &path, THandle handle) override;
    std::int64_t Size(THandle handle) override;
    std::int64_t WriteEnd(THandle handle) override;
    TWritten Append(THandle handle, std::string_view bytes) override;
    TWritten WriteToStream(THandle handle, std::string_view bytes, TDeadline deadline) override;
    // EINVAL, a file that cannot be synced, counts as synced.
    TError Sync(THandle handle, bool all) override;
    TError CutBack(THandle handle, std::int64_t size) override;
    // EINTR counts as closed: Linux has released the descriptor by then.
    TError Close(THandle handle) override;
    void Remove(const std::string &path) override;
    TFileError ErrorOf(TSystemCall operation, const std::string &path, TError error, std::optional<TCoreText> left,
                       TFileStep step) override;
    // A name longer than its folder allows, in bytes.
    bool BadName(const std::string &path) override;

private:
    // The errno of a lock another process holds on the file open as `fd`; 0
    // once both of ours are taken, or where the file system has no locks.
    int LockConflict(int fd);
    // Syncs the folder that holds the file `created`; 0 when done or not to be done.
    TError SyncFolderOf(const std::string &created);
    // Where the chain of symbolic links starting at `path` ends.
    std::string FinalTarget(const std::string &path);

    TSystemCalls &Calls;
};
