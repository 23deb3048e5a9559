#include "output/OutputFile.h"

#include "output/TablatureFormat.h"

#include <stdexcept>

namespace {

using THandle = TFileSystem::THandle;
using TError = TFileSystem::TError;

constexpr const char *PartLeftText = "un morceau du bloc est rest\xE9 dans le fichier";
constexpr const char *BlockLeftText = "le bloc est rest\xE9 dans le fichier";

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
    const TFileSystem::TOpened opened = System.OpenForAppend(path);
    LineEndFirst = MissingLineEnd(path, opened);
    File = opened.Handle;
    Regular = opened.Regular;
    CreatedPath = opened.CreatedPath;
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
    // Editors save by renaming a new file over the old one; a block written to
    // the old one would be in no file the user can find.
    if (Regular && !System.PathNamesFile(BoundPath, File)) {
        AppendToReopened(bytes);
        return;
    }
    // A torn block left by a kill gets its line end before the next banner.
    const std::string withLineEnd = LineEndFirst.empty() ? std::string() : LineEndFirst + bytes;
    const std::string_view text = LineEndFirst.empty() ? std::string_view(bytes) : std::string_view(withLineEnd);
    if (Regular)
        AppendToFile(File, text);
    else
        AppendToStream(File, text);
    LineEndFirst.clear();
    CreatedPath.clear(); // the file holds what was reported written: it stays
}

void TOutputFile::AppendToReopened(const std::string &bytes)
{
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
        throw;
    }
    // Every block in the old file was synced when it was written.
    System.Close(File);
    File = fresh.Handle;
    Regular = fresh.Regular;
    LineEndFirst.clear();
    CreatedPath.clear();
}

namespace {

// Where one Append's bytes landed in a regular file, as long as they make one
// run: only then can they be cut back out without touching anything else.
struct TOwnBytes {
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

} // namespace

void TOutputFile::AppendToFile(THandle file, std::string_view bytes)
{
    // Each write goes to the end of that moment, and where it ended says
    // where it went.
    const std::int64_t sizeBefore = System.Size(file);
    const std::int64_t endBefore = System.WriteEnd(file);
    TOwnBytes own;
    std::size_t written = 0;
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
        // file: then where our writes end moved, from the end the write found.
        const std::int64_t after = System.WriteEnd(file);
        const std::int64_t from = own.End >= 0 ? own.End : sizeBefore;
        const std::int64_t end = own.End >= 0 ? own.End : endBefore;
        if (n.Error != 0 && after > from && after != end && from >= 0 &&
            after - from <= static_cast<std::int64_t>(rest))
            own.Landed(from, after);
        break;
    }
    TError syncErr = 0;
    if (written == bytes.size()) {
        syncErr = System.Sync(file, false);
        if (syncErr == 0)
            return;
    }

    // Take back our own bytes, and nothing another program wrote after them.
    const char *left = nullptr;
    if (own.End >= 0) {
        const bool cutBack = own.OneRun && System.Size(file) == own.End && System.CutBack(file, own.Start) == 0;
        if (!cutBack)
            left = written == bytes.size() ? BlockLeftText : PartLeftText;
    }
    if (syncErr != 0)
        Fail("synchronisation", syncErr, left ? left : "");
    FailWrite(writeErr, written, bytes.size(), left);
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
            FailWrite(n.Error, written, bytes.size(), written > 0 ? PartLeftText : nullptr);
        written += n.Written;
    }
}

void TOutputFile::Close()
{
    if (const TError err = System.Sync(File, true); err != 0)
        Fail("synchronisation", err);

    const THandle file = File;
    File = TFileSystem::NoHandle; // gone whatever the closing says: never closed twice
    if (const TError err = System.Close(file); err != 0)
        Fail("fermeture", err);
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

void TOutputFile::Fail(const char *operation, TError err, std::string extra) const
{
    throw System.ErrorOf(operation, BoundPath, err, std::move(extra), TFileStep::Writing);
}

void TOutputFile::FailWrite(TError err, std::size_t written, std::size_t size, const char *left) const
{
    std::string extra = left ? left : "";
    if (err != 0)
        Fail("\351criture", err, std::move(extra));
    // The write took nothing and gave no reason: nothing more would go in.
    const std::string detail = std::to_string(written) + " octets \351crits sur " + std::to_string(size);
    throw TFileError(CodeDiskFull, TFailedCall{"\351criture", BoundPath, 0, detail}, std::move(extra));
}
