// Crashes on purpose, to show that a crashed test program ends with the
// crash code of CrashExit.cpp under Wine, never with 0.
#include <windows.h>

int main()
{
    RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr);
    return 0;
}
