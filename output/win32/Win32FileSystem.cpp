#include "output/win32/Win32FileSystem.h"

#include "output/win32/WidePaths.h"
#include "output/win32/WindowsErrorCodes.h"
#include "output/win32/WindowsNames.h"

#include <algorithm>
#include <utility>

TFileSystem &RealFileSystem()
{
    static TWin32FileSystem system;
    return system;
}

// Windows has no signal for a pipe whose reader left: the write fails with
// ERROR_NO_DATA, which is reported as any other error.
void IgnoreWriteSignals() {}

namespace {

using THandle = TFileSystem::THandle;

HANDLE Win32Handle(THandle handle) { return reinterpret_cast<HANDLE>(handle); }
THandle CoreHandle(HANDLE handle) { return reinterpret_cast<THandle>(handle); }

int LastError() { return static_cast<int>(GetLastError()); }

// The same file: the same volume, the same index on it.
bool SameFile(const BY_HANDLE_FILE_INFORMATION &one, const BY_HANDLE_FILE_INFORMATION &other)
{
    return one.dwVolumeSerialNumber == other.dwVolumeSerialNumber && one.nFileIndexHigh == other.nFileIndexHigh &&
           one.nFileIndexLow == other.nFileIndexLow;
}

// One WriteFile takes a DWORD count; a block is never near that.
constexpr std::size_t MaxWrite = 1u << 30;

bool StartsWith(std::wstring_view text, std::wstring_view start) { return text.substr(0, start.size()) == start; }

// An event for one overlapped call, closed with it.
class TEvent {
public:
    explicit TEvent(TWin32Calls &calls) : Calls(calls), Handle(calls.CreateEventW()) {}
    ~TEvent()
    {
        if (Handle != nullptr)
            Calls.CloseHandle(Handle);
    }
    TEvent(const TEvent &) = delete;
    TEvent &operator=(const TEvent &) = delete;

    TWin32Calls &Calls;
    HANDLE Handle;
};

} // namespace

TWin32FileSystem::TWin32FileSystem(TWin32Calls &calls)
    : Calls(calls)
{
}

std::optional<std::wstring> TWin32FileSystem::SystemPath(const std::string &path)
{
    std::optional<std::wstring> wide = WideFromUtf8(path);
    if (!wide || wide->empty() || StartsWith(*wide, L"\\\\?\\") || StartsWith(*wide, L"\\\\.\\"))
        return wide;
    // The \\?\ prefix turns off every rewriting of the path, so it must be
    // full first: a folder of its own, '/' made '\', "." and ".." resolved.
    std::wstring full(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 3; ++attempt) {
        const DWORD length = Calls.GetFullPathNameW(wide->c_str(), static_cast<DWORD>(full.size()), full.data());
        if (length == 0)
            return std::nullopt;
        if (length < full.size()) {
            full.resize(length);
            if (StartsWith(full, L"\\\\"))
                return L"\\\\?\\UNC\\" + full.substr(2);
            return L"\\\\?\\" + full;
        }
        full.assign(length, L'\0'); // the answer is the size needed, with its end
    }
    return std::nullopt;
}

TFileSystem::TOpened TWin32FileSystem::OpenForAppend(const std::string &path)
{
    // Before anything is created: Windows would create "tab" for "tab.",
    // write into the stream "secret" of tab.txt, or open the console.
    if (BadName(path))
        throw TFileError(CodeBadFileName,
                         TFailedCall{TSystemCall::Opening, path, 0, TCoreMessage{TCoreText::NameWindowsRefuses}});
    const std::optional<std::wstring> wide = SystemPath(path);
    if (!wide)
        throw ErrorOf(TSystemCall::Opening, path, ERROR_NO_UNICODE_TRANSLATION, {}, TFileStep::Opening);

    // A pipe or a device is there or not: only a file is created.
    const bool device = IsDevicePath(path);
    const HANDLE file = Calls.CreateFileW(wide->c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ,
                                          device ? OPEN_EXISTING : OPEN_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED);
    const int err = LastError();
    // OPEN_ALWAYS creates a missing file: what is not found is its folder or
    // its drive, a bad name as ERROR_PATH_NOT_FOUND is (Wine says "file not
    // found" of a missing drive).
    if (file == INVALID_HANDLE_VALUE && !device && err == ERROR_FILE_NOT_FOUND)
        throw TFileError(CodeBadFileName, TFailedCall{TSystemCall::Opening, path, err, {}});
    if (file == INVALID_HANDLE_VALUE)
        throw ErrorOf(TSystemCall::Opening, path, err, {}, TFileStep::Opening);

    TOpened opened;
    opened.Handle = CoreHandle(file);
    // OPEN_ALWAYS says by ERROR_ALREADY_EXISTS that the file was there.
    if (!device && err != ERROR_ALREADY_EXISTS)
        opened.CreatedPath = path;
    opened.Regular = Calls.GetFileType(file) == FILE_TYPE_DISK;
    if (opened.Regular) {
        LARGE_INTEGER size{};
        if (!Calls.GetFileSizeEx(file, &size)) {
            const int sizeErr = LastError();
            Calls.CloseHandle(file);
            if (!opened.CreatedPath.empty())
                Remove(opened.CreatedPath);
            throw ErrorOf(TSystemCall::Opening, path, sizeErr, {}, TFileStep::Opening);
        }
        opened.Size = size.QuadPart;
    }
    return opened;
}

HANDLE TWin32FileSystem::OpenToRead(const std::string &path, DWORD access)
{
    const std::optional<std::wstring> wide = SystemPath(path);
    if (!wide) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return INVALID_HANDLE_VALUE;
    }
    // Our own handle writes: a second one must share writing to be let in.
    return Calls.CreateFileW(wide->c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
}

std::optional<std::string> TWin32FileSystem::ReadTail(const std::string &path, THandle handle, std::int64_t size,
                                                      std::size_t count)
{
    // The output handle only writes: a second one, on the very same file,
    // reads the tail, which our share mode allows.
    const HANDLE reader = OpenToRead(path, GENERIC_READ);
    if (reader == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string tail(count, '\0');
    OVERLAPPED at{};
    const ULONGLONG offset = static_cast<ULONGLONG>(size) - count;
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    BY_HANDLE_FILE_INFORMATION open{};
    BY_HANDLE_FILE_INFORMATION read{};
    const bool ok = Calls.GetFileInformationByHandle(Win32Handle(handle), &open) &&
                    Calls.GetFileInformationByHandle(reader, &read) && SameFile(open, read) &&
                    Calls.ReadFile(reader, tail.data(), static_cast<DWORD>(count), &got, &at) && got == count;
    Calls.CloseHandle(reader);
    if (!ok)
        return std::nullopt;
    return tail;
}

bool TWin32FileSystem::PathNamesFile(const std::string &path, THandle handle)
{
    // Only a path in the device namespace opens a pipe or a device, and it
    // names that device for good; opening a pipe's path to look would connect
    // to it as one more client.
    if (Calls.GetFileType(Win32Handle(handle)) != FILE_TYPE_DISK)
        return true;
    // Our share mode keeps others from deleting or renaming the file; a file
    // system that ignores it (a network share, Wine) shows here.
    const HANDLE named = OpenToRead(path, FILE_READ_ATTRIBUTES);
    if (named == INVALID_HANDLE_VALUE) {
        const int err = LastError();
        return err != ERROR_FILE_NOT_FOUND && err != ERROR_PATH_NOT_FOUND; // else nothing is there any more
    }
    BY_HANDLE_FILE_INFORMATION open{};
    BY_HANDLE_FILE_INFORMATION there{};
    const bool known = Calls.GetFileInformationByHandle(Win32Handle(handle), &open) &&
                       Calls.GetFileInformationByHandle(named, &there);
    Calls.CloseHandle(named);
    return !known || SameFile(open, there); // cannot tell: the write says what is wrong
}

std::int64_t TWin32FileSystem::Size(THandle handle)
{
    LARGE_INTEGER size{};
    return Calls.GetFileSizeEx(Win32Handle(handle), &size) ? size.QuadPart : -1;
}

std::int64_t TWin32FileSystem::WriteEnd(THandle handle) { return Size(handle); }

TFileSystem::TWritten TWin32FileSystem::WriteAt(HANDLE file, std::string_view bytes, std::int64_t offset,
                                                DWORD milliseconds)
{
    const TEvent done(Calls);
    if (done.Handle == nullptr)
        return {0, LastError()};
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(static_cast<ULONGLONG>(offset));
    at.OffsetHigh = static_cast<DWORD>(static_cast<ULONGLONG>(offset) >> 32);
    at.hEvent = done.Handle;
    const auto size = static_cast<DWORD>(std::min(bytes.size(), MaxWrite));
    if (!Calls.WriteFile(file, bytes.data(), size, nullptr, &at)) {
        const int err = LastError();
        if (err != ERROR_IO_PENDING)
            return {0, err};
        if (milliseconds != INFINITE && Calls.WaitForSingleObject(done.Handle, milliseconds) == WAIT_TIMEOUT) {
            // The reader stalled: take the write back, and keep what went.
            Calls.CancelIoEx(file, &at);
            DWORD went = 0;
            Calls.GetOverlappedResult(file, &at, &went, TRUE);
            if (went > 0)
                return {went, 0};
            return {0, StalledReaderError};
        }
    }
    DWORD written = 0;
    if (!Calls.GetOverlappedResult(file, &at, &written, TRUE))
        return {0, LastError()};
    return {written, 0};
}

TFileSystem::TWritten TWin32FileSystem::Append(THandle handle, std::string_view bytes)
{
    // At the end of that moment, which no other handle can move.
    const std::int64_t end = Size(handle);
    if (end < 0)
        return {0, LastError()};
    return WriteAt(Win32Handle(handle), bytes, end, INFINITE);
}

TFileSystem::TWritten TWin32FileSystem::WriteToStream(THandle handle, std::string_view bytes, TDeadline deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    const auto milliseconds = static_cast<DWORD>(std::clamp<std::int64_t>(left.count(), 0, INFINITE - 1));
    // A pipe or a device ignores the offset.
    return WriteAt(Win32Handle(handle), bytes, 0, milliseconds);
}

TFileSystem::TError TWin32FileSystem::Sync(THandle handle, bool all)
{
    // FlushFileBuffers puts data and metadata on the disk alike.
    static_cast<void>(all);
    if (Calls.GetFileType(Win32Handle(handle)) != FILE_TYPE_DISK)
        return 0;
    return Calls.FlushFileBuffers(Win32Handle(handle)) ? 0 : LastError();
}

TFileSystem::TError TWin32FileSystem::CutBack(THandle handle, std::int64_t size)
{
    LARGE_INTEGER to{};
    to.QuadPart = size;
    const HANDLE file = Win32Handle(handle);
    // SetEndOfFile needs GENERIC_WRITE, which an append-only handle lacks.
    return Calls.SetFilePointerEx(file, to, nullptr, FILE_BEGIN) && Calls.SetEndOfFile(file) ? 0 : LastError();
}

TFileSystem::TError TWin32FileSystem::Close(THandle handle)
{
    return Calls.CloseHandle(Win32Handle(handle)) ? 0 : LastError();
}

void TWin32FileSystem::Remove(const std::string &path)
{
    if (const std::optional<std::wstring> wide = SystemPath(path))
        Calls.DeleteFileW(wide->c_str());
}

TFileError TWin32FileSystem::ErrorOf(TSystemCall operation, const std::string &path, TError error,
                                     std::optional<TCoreText> left, TFileStep step)
{
    return TFileError(CodeForWindowsError(error, step), TFailedCall{operation, path, error, {}}, left);
}

bool TWin32FileSystem::BadName(const std::string &path) { return IsBadWindowsPath(path); }
