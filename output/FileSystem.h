#pragma once

#include "output/FileError.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The operating system's files, in its own words, at the level the output
// file needs them. The output file's rules (whole blocks, own bytes cut back,
// the torn tail, the replaced file) are TOutputFile's; each system implements
// only these calls, in its own folder beneath output/. Every call that a
// signal or the like can interrupt is made again inside, a bounded number of
// times; none throws but OpenForAppend.
class TFileSystem {
public:
    // A descriptor, a handle: whatever the system names an open file by.
    using THandle = std::intptr_t;
    static constexpr THandle NoHandle = -1;
    // The system's own error number (errno, GetLastError()); 0 for none.
    using TError = int;
    using TDeadline = std::chrono::steady_clock::time_point;

    struct TOpened {
        THandle Handle = NoHandle;
        bool Regular = false;    // a disk file; anything else is written as a stream
        std::int64_t Size = 0;   // a regular file's size when it was opened
        std::string CreatedPath; // the file this opening created; empty when it was there
    };
    // What one write did: Written bytes went in, or none did and Error says
    // why (0: the system took none and gave no reason).
    struct TWritten {
        std::size_t Written = 0;
        TError Error = 0;
    };

    virtual ~TFileSystem() = default;

    // Opens `path` for appending at its end, following symbolic links and
    // creating the file (or the missing target of a link) when missing, locked
    // so that no second copy of the program writes it. Throws TFileError.
    virtual TOpened OpenForAppend(const std::string &path) = 0;
    // The last `count` bytes of the regular file open as `handle`, read
    // through `path`, which named it when it was `size` bytes long; nullopt
    // when they cannot be read.
    virtual std::optional<std::string> ReadTail(const std::string &path, THandle handle, std::int64_t size,
                                                std::size_t count) = 0;
    // False once `path` names another file or none, or the file open as
    // `handle` has no name left; true when that cannot be told.
    virtual bool PathNamesFile(const std::string &path, THandle handle) = 0;
    // The size of the regular file open as `handle`; -1 when unknown.
    virtual std::int64_t Size(THandle handle) = 0;
    // Where the last write through `handle` ended in its file; -1 when unknown.
    virtual std::int64_t WriteEnd(THandle handle) = 0;
    // Writes the start of `bytes` at the end of the regular file.
    virtual TWritten Append(THandle handle, std::string_view bytes) = 0;
    // Writes the start of `bytes` to a stream, waiting for its reader until
    // `deadline` at most, then failing with the error of a stalled reader.
    virtual TWritten WriteToStream(THandle handle, std::string_view bytes, TDeadline deadline) = 0;
    // Puts the file's data on the disk (`all`: its metadata too). 0 also for a
    // file that cannot be synced by its nature (a pipe, a terminal).
    virtual TError Sync(THandle handle, bool all) = 0;
    // Cuts the file back to `size` bytes.
    virtual TError CutBack(THandle handle, std::int64_t size) = 0;
    // Closes the handle, which is gone whatever the answer.
    virtual TError Close(THandle handle) = 0;
    // Removes the file at `path`, which this program created.
    virtual void Remove(const std::string &path) = 0;
    // The TFileError of the system call `operation` on `path` failing with
    // `error`, with the program's code for it and what it `left` in the file.
    virtual TFileError ErrorOf(TSystemCall operation, const std::string &path, TError error,
                               std::optional<TCoreText> left, TFileStep step) = 0;
    // True when the system cannot hold the last part of `path` as a file
    // name; opening it then fails with CodeBadFileName.
    virtual bool BadName(const std::string &path) = 0;
};

// The file system of the system this program is built for.
TFileSystem &RealFileSystem();

// Makes a write to a pipe whose reader has gone, or past the file-size limit,
// fail instead of ending the process. Once, at start-up.
void IgnoreWriteSignals();
