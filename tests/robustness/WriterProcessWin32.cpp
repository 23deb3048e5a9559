#include "tests/robustness/WriterProcess.h"

#include "output/win32/WidePaths.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// The exit code TerminateProcess gives the killed writer; the writer never
// ends with it on its own.
constexpr UINT KilledCode = 137;

// crash_writer.exe, built next to the test program.
std::wstring WriterProgram()
{
    std::wstring self(MAX_PATH, L'\0');
    DWORD length = 0;
    // A result equal to the buffer's size means that the path was cut short, so the buffer
    // doubles, 260 to 520 and on, until the path fits.
    while ((length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()))) == self.size())
        self.resize(self.size() * 2);
    self.resize(length);
    return self.substr(0, self.find_last_of(L'\\') + 1) + L"crash_writer.exe";
}

// Starts the writer on `path` with `arguments` after it; `out`, when given,
// becomes its standard output.
HANDLE StartWriter(const std::string &path, const std::wstring &arguments, HANDLE out)
{
    const std::wstring program = WriterProgram();
    std::wstring line = L"\"" + program + L"\" \"" + WideFromUtf8(path).value_or(L"") + L"\"" + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (out != nullptr) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = out;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    }
    PROCESS_INFORMATION process{};
    // Handles are inherited only when a pipe end is passed on. CreateProcessW may write into the
    // command line, which is why line is not const.
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, out != nullptr, 0, nullptr, nullptr, &startup,
                        &process))
        return nullptr;
    CloseHandle(process.hThread);
    return process.hProcess;
}

DWORD WaitForEnd(HANDLE process)
{
    WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    return code;
}

} // namespace

TWriterProcess StartWriterUntilKilled(const std::string &path, unsigned seed)
{
    SECURITY_ATTRIBUTES inherited{};
    inherited.nLength = sizeof inherited;
    inherited.bInheritHandle = TRUE;
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherited, 0))
        return NoWriter;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0); // else the writer would hold its own pipe open
    const HANDLE writer = StartWriter(path, L" " + std::to_wstring(seed), writeEnd);
    const DWORD startError = GetLastError();
    CloseHandle(writeEnd);
    char said[5] = {};
    DWORD got = 0;
    for (DWORD read = 0; writer != nullptr && got < sizeof said; got += read)
        if (!ReadFile(readEnd, said + got, sizeof said - got, &read, nullptr) || read == 0)
            break;
    CloseHandle(readEnd);
    // A writer that never says "open" fails the test; why is said here, for
    // a failure seen once under Wine on a busy machine with no word of it.
    if (writer == nullptr) {
        std::fprintf(stderr, "crash_writer did not start: error %lu\n", startError);
        return NoWriter;
    }
    if (got != sizeof said) {
        DWORD code = 0;
        GetExitCodeProcess(writer, &code);
        std::fprintf(stderr, "crash_writer said %lu of %u bytes, then %s %lu\n", got, unsigned{sizeof said},
                     code == STILL_ACTIVE ? "went on running:" : "ended with", code);
        TerminateProcess(writer, KilledCode);
        WaitForEnd(writer);
        return NoWriter;
    }
    return reinterpret_cast<TWriterProcess>(writer);
}

bool KillWriter(TWriterProcess writer)
{
    const auto process = reinterpret_cast<HANDLE>(writer);
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    if (running)
        TerminateProcess(process, KilledCode);
    // Both halves count: a writer that ends by itself between the check and the kill was running,
    // but its exit code is not KilledCode.
    return WaitForEnd(process) == KilledCode && running;
}

int RunWriterOnce(const std::string &path)
{
    const HANDLE writer = StartWriter(path, L"", nullptr);
    return writer == nullptr ? -1 : static_cast<int>(WaitForEnd(writer));
}

void SleepMicroseconds(unsigned microseconds) { std::this_thread::sleep_for(std::chrono::microseconds(microseconds)); }
