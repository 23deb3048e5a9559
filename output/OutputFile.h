#pragma once

#include "output/FileSystem.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The output file: opened for appending (created when missing), locked against
// a second copy of the program, written without any user-space buffer. Every
// failure throws TFileError. The system's own calls are TFileSystem's.
//
// Before every Append, whatever was opened (a file, a pipe, a device), it
// checks that the chosen path still names the open file. When it does not
// (the file was deleted, its folder removed, another file renamed over it as
// editors save, it was moved away, or a link now points elsewhere), the path
// is opened afresh as Open does, and the bytes go there: what is reported
// written is in the file at the path. A reopened file that holds nothing gets
// the banner line first, as every file Strumo writes begins with one; one
// that holds text is continued without it. Should the reopening or its write
// fail, nothing changes and the old file stays open.
//
// What holds for a regular file:
// - Append puts all of its bytes at the end of the file, or, when a write or
//   the sync fails, cuts its own bytes back out, but only while they are
//   still the file's end and read back as its own. What went in is told by
//   the file's size, never by the file offset alone (a file system may fail
//   a write that put half of it in). The error then says what the file, read
//   back, still holds of the block: the whole block, a piece of it, or
//   perhaps a part when it cannot be read; nothing when it holds none.
// - A piece of a block that stayed at the end of the file is finished by the
//   next Append of the same block, never followed by a whole one; another
//   block after it starts on a line of its own.
// - Append returns only once the block is synced to the disk, so a block
//   reported written survives a power cut (on a disk that honours flushes);
//   Close syncs once more. Only a file that cannot be synced by its nature
//   skips the sync; any other failure of it is a failed write.
// - A process killed inside a write (SIGKILL, the out-of-memory killer, a
//   crash) can leave a torn block: a system copies a large write page by
//   page, and a kill stops it at a page boundary; a power cut before the
//   sync can cut it anywhere. Nothing before that block is ever touched.
//   Open cuts such a block off the end of the file when its shape proves it
//   this program's own (TornBlock.h), so that every block in the file is
//   whole; it was never reported written. When the file Open found ends
//   otherwise without CR LF, the first Append ends that last line before its
//   bytes (LF after a lone CR, CR LF otherwise; all or nothing with them), so
//   the banner starts on a line of its own. Whatever else is in a file is
//   never changed or removed; only a failed Append takes back its own, and
//   only Abandon removes a file, and only one that Open created and nothing
//   was written to yet.
// What holds for a pipe, a terminal or any other stream: Append waits at most
// StreamTimeout for the reader, then fails. Bytes already in a pipe belong to
// its reader and cannot be taken back, so a failure part-way leaves the start
// of the block with the reader (the error says so), and nothing is synced.
class TOutputFile {
public:
    // The longest a write to a stream may wait for its reader.
    static constexpr std::chrono::milliseconds StreamTimeout{2000};

    explicit TOutputFile(TFileSystem &system = RealFileSystem());
    ~TOutputFile();
    TOutputFile(const TOutputFile &) = delete;
    TOutputFile &operator=(const TOutputFile &) = delete;

    bool IsOpen() const { return File != TFileSystem::NoHandle; }

    // Needs no file open: Close or Abandon the previous one first.
    void Open(const std::string &path);
    // How many bytes of a torn block the last Open cut off the file's end; 0
    // when it found none.
    std::int64_t TornBlockRemoved() const { return TornBlockCut; }
    // Adds `bytes` at the end; what a failure leaves is said above.
    void Append(const std::string &bytes);
    // Syncs, then closes. A failed sync keeps the file open; after a failed
    // closing the handle is gone all the same.
    void Close();
    // Closes without a sync, ignoring close()'s answer; removes the file only
    // if Open created it and nothing was written to it yet.
    void Abandon();

private:
    // Cuts a torn block of this program's off the end of the file just
    // opened, bringing `opened.Size` to what the file holds after it; the
    // bytes cut, or 0.
    std::int64_t CutTornBlock(const std::string &path, TFileSystem::TOpened &opened);
    // What the file's tail lacks to end a line: nothing, LF after a lone CR,
    // or CR LF; nothing when the tail cannot be read.
    std::string MissingLineEnd(const std::string &path, const TFileSystem::TOpened &opened);
    // Writes `bytes` to the file now at the path, which becomes the output
    // file once they are in.
    void AppendToReopened(const std::string &bytes);
    // The start of a block that stayed at the end of the file after a failed
    // Append, read back there; End is the file's size after it.
    struct TPiece {
        std::string Bytes;
        std::int64_t End; // meaningless while Bytes is empty
    };
    struct TOwnBytes;
    // What the file's tail lacks now to end a line.
    std::string MissingLineEndNow();
    // Writes `bytes` to the regular file, whose end holds `already` of them.
    void AppendToFile(TFileSystem::THandle file, std::string_view bytes, const TPiece &already = {});
    // After a failed write or sync: cuts `bytes`, landed as `own`, back out
    // of the file while they end it, and says what of them the file still
    // holds, read back (one of the ...LeftInFile texts); nullopt for nothing.
    std::optional<TCoreText> TakeBack(TFileSystem::THandle file, std::string_view bytes, const TOwnBytes &own);
    // `length` bytes of the file from `start`, read through the path.
    std::optional<std::string> ReadBack(TFileSystem::THandle file, std::int64_t start, std::size_t length);
    void AppendToStream(TFileSystem::THandle file, std::string_view bytes);
    // Closes a handle that never became the output file, removing the file
    // it created.
    void Discard(const TFileSystem::TOpened &opened);
    [[noreturn]] void Fail(TSystemCall operation, TFileSystem::TError err,
                           std::optional<TCoreText> left = std::nullopt) const;
    [[noreturn]] void FailWrite(TFileSystem::TError err, std::size_t written, std::size_t size,
                                std::optional<TCoreText> left) const;

    TFileSystem &System;
    TFileSystem::THandle File = TFileSystem::NoHandle;
    bool Regular = false;
    std::string LineEndFirst; // goes before the next bytes appended, once
    std::string BoundPath;
    std::string CreatedPath; // the file Open created, until something is written to it
    TPiece Piece;            // left by the last Append, which failed
    std::int64_t TornBlockCut = 0;
};
