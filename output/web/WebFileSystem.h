#pragma once

#include "output/FileSystem.h"

// The output file's calls in the browser, over the file the user picked
// (a FileSystemFileHandle of the File System Access API), through the page's
// file calls (WebFiles.js), awaited with Asyncify so that each call returns
// only once the browser has answered, as a system call does.
//
// A block is written by a writable stream opened with the file's data kept,
// moved to the file's end, given the block and closed: the browser writes
// the stream to a copy and puts it in the file's place only at the closing,
// so a block is in the file whole or not at all, and a failed write leaves
// nothing to cut back. Before each block the file is compared with what it
// was after the last one (its size and time of change): a file another
// program changed meanwhile counts as a file replaced at its path, which the
// output file opens afresh. Errors are the DOMException names, numbered and
// mapped to the program's codes by DomErrorCodes.h. Nothing locks the file:
// the browser offers no lock another program or tab would see.
class TWebFileSystem : public TFileSystem {
public:
    // `path` is a PickedFilePath.
    TOpened OpenForAppend(const std::string &path) override;
    std::optional<std::string> ReadTail(const std::string &path, THandle handle, std::int64_t size,
                                        std::size_t count) override;
    // False once the file's size or time of change is no longer what this
    // program's own last write left.
    bool PathNamesFile(const std::string &path, THandle handle) override;
    std::int64_t Size(THandle handle) override;
    std::int64_t WriteEnd(THandle handle) override;
    // All of `bytes` or none.
    TWritten Append(THandle handle, std::string_view bytes) override;
    // The browser gives no stream to write to: never called.
    TWritten WriteToStream(THandle handle, std::string_view bytes, TDeadline deadline) override;
    // Each block is on the disk once its stream has closed: nothing to do.
    TError Sync(THandle handle, bool all) override;
    TError CutBack(THandle handle, std::int64_t size) override;
    TError Close(THandle handle) override;
    // The page never creates a file itself (the picker does): nothing to do.
    void Remove(const std::string &path) override;
    TFileError ErrorOf(TSystemCall operation, const std::string &path, TError error, std::optional<TCoreText> left,
                       TFileStep step) override;
    // The picker has taken the name already.
    bool BadName(const std::string &path) override;
};

// The path that names the file the user picked, kept by the page as `key`.
std::string PickedFilePath(int key);
// The key of a PickedFilePath; 0 for any other path.
int PickedFileKey(const std::string &path);
