/*
 * Carries out the output file's calls by asking a JavaScript object of the page and turning its
 * answers into C++ values. Opening finds the picked file by the key in its path and yields a
 * handle number, which later calls pass back instead of the path. A failure comes as a
 * DOMException name, which ErrorIn turns into a number and ErrorOf into a program code. Calls with
 * await() suspend the program until the page's promise settles; WriteEnd and Close do not wait.
 */
#include "output/web/WebFileSystem.h"

#include "output/web/DomErrorCodes.h"

#include <emscripten/val.h>

#include <charconv>

using emscripten::val;

TFileSystem &RealFileSystem()
{
    static TWebFileSystem system;
    return system;
}

void IgnoreWriteSignals()
{
    // No signal reaches a page.
}

namespace {

constexpr std::string_view PickedPrefix = "picked-file:";

// The page's file calls (WebFiles.js), typed in ui/web/protocol.d.ts
// (StrumoFiles).
val Files()
{
    return val::module_property("strumoFiles");
}

int Handle(TFileSystem::THandle handle)
{
    // Loses nothing: OpenForAppend took the handle from the page as an int.
    return static_cast<int>(handle);
}

// The number of the error a call answered with; 0 for none.
TFileSystem::TError ErrorIn(const val &answer)
{
    return DomErrorNumber(answer.as<std::string>());
}

std::int64_t Count(const val &number)
{
    // A JavaScript number is a double, exact for whole numbers up to 2^53.
    return static_cast<std::int64_t>(number.as<double>());
}

} // namespace

std::string PickedFilePath(int key)
{
    return std::string(PickedPrefix) + std::to_string(key);
}

int PickedFileKey(const std::string &path)
{
    // Stays 0 when the prefix is missing, or when no digits or a number too large for an int
    // follow it; "picked-file:12" gives 12.
    int key = 0;
    if (path.starts_with(PickedPrefix))
        std::from_chars(path.data() + PickedPrefix.size(), path.data() + path.size(), key);
    return key;
}

TFileSystem::TOpened TWebFileSystem::OpenForAppend(const std::string &path)
{
    const val answer = Files().call<val>("open", PickedFileKey(path)).await();
    // Checked before the handle and the size are read: a failed opening ends here.
    if (const TError error = ErrorIn(answer["error"]); error != 0)
        throw ErrorOf(TSystemCall::Opening, path, error, {}, TFileStep::Opening);
    TOpened opened;
    opened.Handle = answer["handle"].as<int>();
    opened.Regular = true;
    opened.Size = Count(answer["size"]);
    return opened;
}

std::optional<std::string> TWebFileSystem::ReadTail(const std::string &, THandle handle, std::int64_t size,
                                                    std::size_t count)
{
    const val bytes =
        Files().call<val>("readTail", Handle(handle), static_cast<double>(size), static_cast<double>(count)).await();
    if (bytes.isNull())
        return std::nullopt;
    return bytes.as<std::string>();
}

bool TWebFileSystem::PathNamesFile(const std::string &, THandle handle)
{
    return !Files().call<val>("changed", Handle(handle)).await().as<bool>();
}

std::int64_t TWebFileSystem::Size(THandle handle)
{
    return Count(Files().call<val>("size", Handle(handle)).await());
}

std::int64_t TWebFileSystem::WriteEnd(THandle handle)
{
    // No await(): the page answers with the number itself, not with a promise.
    return Count(Files().call<val>("writeEnd", Handle(handle)));
}

TFileSystem::TWritten TWebFileSystem::Append(THandle handle, std::string_view bytes)
{
    // The page copies the bytes out of the program's memory before it awaits
    // anything: the memory may grow, and move, while the write runs.
    const val view(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char *>(bytes.data())));
    const TError error = ErrorIn(Files().call<val>("append", Handle(handle), view).await());
    if (error != 0)
        return {0, error};
    return {bytes.size(), 0};
}

TFileSystem::TWritten TWebFileSystem::WriteToStream(THandle, std::string_view, TDeadline)
{
    // An error, not 0 bytes without one, which would look like a write that made no progress.
    return {0, UnknownDomError()};
}

TFileSystem::TError TWebFileSystem::Sync(THandle, bool)
{
    return 0;
}

TFileSystem::TError TWebFileSystem::CutBack(THandle handle, std::int64_t size)
{
    return ErrorIn(Files().call<val>("cutBack", Handle(handle), static_cast<double>(size)).await());
}

TFileSystem::TError TWebFileSystem::Close(THandle handle)
{
    Files().call<void>("close", Handle(handle));
    return 0;
}

void TWebFileSystem::Remove(const std::string &) {}

TFileError TWebFileSystem::ErrorOf(TSystemCall operation, const std::string &path, TError error,
                                   std::optional<TCoreText> left, TFileStep)
{
    // The step is ignored, as a name has the same code at any step: "QuotaExceededError" is number
    // 1007 and gives CodeDiskFull, while "OperationError", 1012, has no code and stays 1012.
    return TFileError(CodeForDomError(error), TFailedCall{operation, path, error, {}},
                      left);
}

bool TWebFileSystem::BadName(const std::string &)
{
    return false;
}
