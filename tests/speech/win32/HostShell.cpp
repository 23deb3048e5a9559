#include "tests/speech/HostShell.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace {

// Wine's own: the Linux path of a Windows one.
using TUnixFileName = char *(CDECL *)(LPCWSTR);

std::wstring UnixPath(TUnixFileName unixFileName, const std::filesystem::path &path)
{
    char *name = unixFileName(path.wstring().c_str());
    if (name == nullptr)
        throw std::runtime_error("no Linux path for " + path.string());
    const std::string narrow(name);
    HeapFree(GetProcessHeap(), 0, name);
    return std::wstring(narrow.begin(), narrow.end()); // the temporary folder's path is ASCII
}

} // namespace

void RunOnHost(const std::filesystem::path &script, const std::filesystem::path &in,
               const std::filesystem::path &out)
{
    // Only Wine runs a Linux program: Windows itself has no espeak-ng to run.
    const auto unixFileName = reinterpret_cast<TUnixFileName>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (unixFileName == nullptr)
        throw std::runtime_error("the French voice runs on the Linux host of Wine, and this is not Wine");
    std::wstring command = L"/bin/sh \"" + UnixPath(unixFileName, script) + L"\" \"" + UnixPath(unixFileName, in) +
                           L"\" \"" + UnixPath(unixFileName, out) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        throw std::runtime_error("cannot start /bin/sh under Wine");
    // Wine 8.0 gives no handle of a Linux process to wait on: the script names
    // its output only once it is whole, and that is what is waited for.
    if (process.hProcess != nullptr)
        CloseHandle(process.hProcess);
    if (process.hThread != nullptr)
        CloseHandle(process.hThread);
    for (int tries = 0; tries < 6000; ++tries) { // ten minutes at most, far beyond any machine's need
        if (std::filesystem::exists(out))
            return;
        Sleep(100);
    }
    throw std::runtime_error("the speech script never finished");
}
