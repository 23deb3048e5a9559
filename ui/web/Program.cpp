// Strumo in the browser: the program's entry, run once the page has loaded.
#include "ui/layout/Texts.h"
#include "ui/web/Dom.h"
#include "ui/web/StartUp.h"

#include <emscripten/val.h>

int main()
{
    TPageWindows windows(RealFileSystem());
    // Every input's handling catches its own errors; this is for a fault of
    // the page itself (an element missing), which no exception may carry out
    // into the browser's code.
    try {
        return RunProgram(windows);
    } catch (...) {
        emscripten::val::global("console").call<void>("error", Dom::Text(WordsOf(TWindowText::PageFailed)));
        return 1;
    }
}
