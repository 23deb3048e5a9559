#include "output/OutputFile.h"

#include "output/TablatureFormat.h"
#include "output/TornBlock.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

using THandle = TFileSystem::THandle;
using TError = TFileSystem::TError;

// How much of a file's end an opening reads to find a torn block: the
// largest block (seven rows of 32,768 characters, a field's limit and the
// blank "Blancs Auto" adds) takes 229 KiB, and a torn one must be seen with
// the whole block before it. Opening a file of gigabytes reads no more.
constexpr std::int64_t TornBlockWindow = 512 * 1024;

} // namespace

TOutputFile::TOutputFile(TFileSystem &system)
    : System(system)
{
}

TOutputFile::~TOutputFile()
{
    // Every byte is already with the system; closing releases the lock.
    if (IsOpen())
        System.Close(File);
}

void TOutputFile::Open(const std::string &path)
{
    if (IsOpen())
        throw std::logic_error("TOutputFile::Open with a file already open");

    BoundPath = path;
    Piece = {};
    TornBlockCut = 0;
    TFileSystem::TOpened opened = System.OpenForAppend(path);
    TornBlockCut = CutTornBlock(path, opened);
    LineEndFirst = MissingLineEnd(path, opened);
    File = opened.Handle;
    Regular = opened.Regular;
    CreatedPath = opened.CreatedPath;
}

std::int64_t TOutputFile::CutTornBlock(const std::string &path, TFileSystem::TOpened &opened)
{
    if (!opened.Regular || opened.Size == 0)
        return 0;
    const std::int64_t length = std::min(opened.Size, TornBlockWindow);
    std::size_t start = std::string::npos;
    try {
        const std::optional<std::string> tail =
            System.ReadTail(path, opened.Handle, opened.Size, static_cast<std::size_t>(length));
        if (tail && tail->size() == static_cast<std::size_t>(length))
            start = TornBlockStart(*tail, length == opened.Size);
    } catch (const std::bad_alloc &) {
        // Without the memory to read the tail nothing can be told, and the
        // opening must not lose the handle it holds: the file stays as it is.
    }
    if (start == std::string::npos)
        return 0;
    // Only while the file is as it was read: never what another program has
    // appended since.
    const std::int64_t end = opened.Size - length + static_cast<std::int64_t>(start);
    if (System.Size(opened.Handle) != opened.Size)
        return 0;
    System.CutBack(opened.Handle, end);
    // The file says what the cut did: a file that may only grow (chattr +a)
    // keeps its torn block, whose line is then ended as any other's.
    const std::int64_t now = System.Size(opened.Handle);
    if (now != end) {
        if (now >= 0)
            opened.Size = now;
        return 0;
    }
    const std::int64_t cut = opened.Size - end;
    opened.Size = end;
    return cut;
}

std::string TOutputFile::MissingLineEnd(const std::string &path, const TFileSystem::TOpened &opened)
{
    if (!opened.Regular || opened.Size == 0)
        return {};
    const std::size_t length = opened.Size < 2 ? 1 : 2;
    const std::optional<std::string> tail = System.ReadTail(path, opened.Handle, opened.Size, length);
    // Cannot tell: add nothing to what may be a whole file.
    if (!tail || tail->size() != length || *tail == "\r\n")
        return {};
    return tail->back() == '\r' ? "\n" : "\r\n";
}

void TOutputFile::Append(const std::string &bytes)
{
    // Editors save by renaming a new file over the old one, and whatever was
    // opened (a file, a pipe, a device) the path may name another thing by
    // now: a block written to the old one would be in no file the user can
    // find, or in /dev/null.
    if (!System.PathNamesFile(BoundPath, File)) {
        AppendToReopened(bytes);
        return;
    }
    if (Regular && !Piece.Bytes.empty()) {
        const TPiece piece = std::exchange(Piece, {});
        const std::string again = LineEndFirst + bytes;
        if (again.starts_with(piece.Bytes) && System.Size(File) == piece.End) {
            // The start of this very block stayed from a failed try: finish it.
            AppendToFile(File, again, piece);
            LineEndFirst.clear();
            CreatedPath.clear();
            return;
        }
        // A piece of another block ends the file: this one starts on a line
        // of its own.
        LineEndFirst = MissingLineEndNow();
    }
    // A torn block left by a kill gets its line end before the next banner.
    const std::string text = LineEndFirst + bytes;
    if (Regular)
        AppendToFile(File, text);
    else
        AppendToStream(File, text);
    LineEndFirst.clear();
    CreatedPath.clear(); // the file holds what was reported written: it stays
}

std::string TOutputFile::MissingLineEndNow()
{
    TFileSystem::TOpened now;
    now.Handle = File;
    now.Regular = true;
    now.Size = System.Size(File);
    return now.Size < 0 ? std::string() : MissingLineEnd(BoundPath, now);
}

void TOutputFile::AppendToReopened(const std::string &bytes)
{
    Piece = {}; // it is in the old file, which is left as it is
    const TFileSystem::TOpened fresh = System.OpenForAppend(BoundPath);
    // A file with nothing in it begins with the banner, as every file written
    // here does. One with text goes on without it: it is the user's
    // tablature, saved by another program, and a banner would cut it in two.
    const std::string text =
        MissingLineEnd(BoundPath, fresh) + (fresh.Regular && fresh.Size == 0 ? BannerLine() : "") + bytes;
    try {
        if (fresh.Regular)
            AppendToFile(fresh.Handle, text);
        else
            AppendToStream(fresh.Handle, text);
    } catch (const TFileError &) {
        Discard(fresh); // the old file stays the output file, for another try
        Piece = {};     // whatever stayed is in the file just closed
        throw;
    }
    // Every block in the old file was synced when it was written.
    System.Close(File);
    File = fresh.Handle;
    Regular = fresh.Regular;
    LineEndFirst.clear();
    CreatedPath.clear();
}

// Where one Append's bytes landed in a regular file, as long as they make one
// run: only then can they be cut back out without touching anything else.
struct TOutputFile::TOwnBytes {
    std::int64_t Start = -1;
    std::int64_t End = -1; // -1 while none landed
    bool OneRun = true;

    void Landed(std::int64_t from, std::int64_t to)
    {
        OneRun = OneRun && from >= 0 && (End < 0 || from == End);
        if (Start < 0)
            Start = from;
        End = to;
    }
};

std::optional<std::string> TOutputFile::ReadBack(THandle file, std::int64_t start, std::size_t length)
{
    if (start < 0)
        return std::nullopt;
    return System.ReadTail(BoundPath, file, start + static_cast<std::int64_t>(length), length);
}

void TOutputFile::AppendToFile(THandle file, std::string_view bytes, const TPiece &already)
{
    // Each write goes to the end of that moment, and where it ended says
    // where it went.
    const std::int64_t sizeBefore = System.Size(file);
    TOwnBytes own;
    if (!already.Bytes.empty())
        own.Landed(already.End - static_cast<std::int64_t>(already.Bytes.size()), already.End);
    std::size_t written = already.Bytes.size();
    TError writeErr = 0;
    while (written < bytes.size()) {
        const std::size_t rest = bytes.size() - written;
        const TFileSystem::TWritten n = System.Append(file, bytes.substr(written));
        if (n.Written > 0) {
            // A short write is no failure yet: the next one says why it stopped
            // (a full disk, a size limit), or finishes the block.
            written += n.Written;
            const std::int64_t after = System.WriteEnd(file);
            const auto count = static_cast<std::int64_t>(n.Written);
            own.Landed(after < 0 ? -1 : after - count, after);
            continue;
        }
        writeErr = n.Error;
        // A file system may fail a write that put part of its bytes in the
        // file, and leave the file offset where it was: the file's size says
        // how far it got, and the bytes there say whether they are ours.
        const std::int64_t from = own.End >= 0 ? own.End : sizeBefore;
        const std::int64_t size = System.Size(file);
        if (from >= 0 && size > from && size - from <= static_cast<std::int64_t>(rest)) {
            const auto count = static_cast<std::size_t>(size - from);
            if (ReadBack(file, from, count) == bytes.substr(written, count))
                own.Landed(from, size);
        }
        break;
    }
    TError syncErr = 0;
    if (written == bytes.size()) {
        syncErr = System.Sync(file, false);
        if (syncErr == 0)
            return;
    }

    const std::optional<TCoreText> left = TakeBack(file, bytes, own);
    if (syncErr != 0)
        Fail(TSystemCall::Syncing, syncErr, left);
    FailWrite(writeErr, written, bytes.size(), left);
}

std::optional<TCoreText> TOutputFile::TakeBack(THandle file, std::string_view bytes, const TOwnBytes &own)
{
    if (own.End < 0)
        return std::nullopt; // nothing of the block reached the file
    // Our own bytes come back out, but only while they are the file's end and
    // read back as ours: never what another program wrote after them.
    const auto length = static_cast<std::size_t>(own.End - own.Start);
    if (own.OneRun && System.Size(file) == own.End && ReadBack(file, own.Start, length) == bytes.substr(0, length))
        System.CutBack(file, own.Start);

    // Whatever the cut said, the file says what stayed: a failed sync may
    // have dropped the bytes, a file system may have kept half of them.
    const std::int64_t size = System.Size(file);
    if (size >= 0 && size <= own.Start)
        return std::nullopt;
    const std::size_t there =
        size < 0 ? bytes.size() : std::min(bytes.size(), static_cast<std::size_t>(size - own.Start));
    const std::optional<std::string> read = ReadBack(file, own.Start, there);
    if (!read)
        return TCoreText::MaybeLeftInFile;
    std::size_t same = 0;
    while (same < read->size() && (*read)[same] == bytes[same])
        ++same;
    if (same == 0)
        return TCoreText::MaybeLeftInFile; // something is where the block went: cannot say what
    Piece = {std::string(bytes.substr(0, same)), own.Start + static_cast<std::int64_t>(same)};
    return same == bytes.size() ? TCoreText::BlockLeftInFile : TCoreText::PartLeftInFile;
}

// Nothing here is ever cut back: bytes that reached a pipe are its reader's.
// The caller keeps its line pending on failure, so a retry sends the whole
// block again, after whatever start of it already went.
void TOutputFile::AppendToStream(THandle file, std::string_view bytes)
{
    const TFileSystem::TDeadline deadline = std::chrono::steady_clock::now() + StreamTimeout;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const TFileSystem::TWritten n = System.WriteToStream(file, bytes.substr(written), deadline);
        if (n.Written == 0)
            FailWrite(n.Error, written, bytes.size(),
                      written > 0 ? std::optional(TCoreText::PartLeftInFile) : std::nullopt);
        written += n.Written;
    }
}

void TOutputFile::Close()
{
    if (const TError err = System.Sync(File, true); err != 0)
        Fail(TSystemCall::Syncing, err);

    const THandle file = File;
    File = TFileSystem::NoHandle; // gone whatever the closing says: never closed twice
    if (const TError err = System.Close(file); err != 0)
        Fail(TSystemCall::Closing, err);
}

void TOutputFile::Abandon()
{
    if (!IsOpen())
        return;
    TFileSystem::TOpened mine;
    mine.Handle = File;
    mine.CreatedPath = CreatedPath;
    File = TFileSystem::NoHandle;
    Discard(mine);
}

void TOutputFile::Discard(const TFileSystem::TOpened &opened)
{
    System.Close(opened.Handle);
    if (!opened.CreatedPath.empty())
        System.Remove(opened.CreatedPath);
}

void TOutputFile::Fail(TSystemCall operation, TError err, std::optional<TCoreText> left) const
{
    throw System.ErrorOf(operation, BoundPath, err, left, TFileStep::Writing);
}

void TOutputFile::FailWrite(TError err, std::size_t written, std::size_t size, std::optional<TCoreText> left) const
{
    if (err != 0)
        Fail(TSystemCall::Writing, err, left);
    // The write took nothing and gave no reason: nothing more would go in.
    const auto taken = static_cast<std::int64_t>(written), asked = static_cast<std::int64_t>(size);
    const TCoreMessage detail{TCoreText::ShortWrite, {}, taken, asked};
    throw TFileError(CodeDiskFull, TFailedCall{TSystemCall::Writing, BoundPath, 0, detail}, left);
}
