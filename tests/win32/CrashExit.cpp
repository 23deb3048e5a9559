// Linked into every Windows test program: a crash that escapes GoogleTest
// ends the program with a non-zero code. Without this, Wine sometimes ends a
// crashed program with code 0, which ctest would count as a pass.
#include <windows.h>

#include <cstdio>

namespace {

LONG WINAPI EndWithCrashCode(EXCEPTION_POINTERS *exception)
{
    std::fprintf(stderr, "unhandled exception 0x%08lx: the test program ends with code %d\n",
                 exception->ExceptionRecord->ExceptionCode, CRASH_EXIT_CODE);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), CRASH_EXIT_CODE);
    return EXCEPTION_EXECUTE_HANDLER;
}

// Installed before main, so that a crash in a static constructor or in test
// discovery is caught too.
[[maybe_unused]] const LPTOP_LEVEL_EXCEPTION_FILTER Installed = SetUnhandledExceptionFilter(EndWithCrashCode);

} // namespace
