// Strumo in the browser: the program's entry, run once the page has loaded.
#include "ui/web/StartUp.h"

int main()
{
    TPageWindows windows(RealFileSystem());
    // Every command catches its own errors; this is for a fault of the page
    // itself, which must not leave the program half run with no word.
    try {
        return RunProgram(windows);
    } catch (...) {
        return 1;
    }
}
