// Opens, over the main window as the program shows it, "Confirmation" or
// the About box the given number of times, one after the other; each About
// box is made afresh, so that each showing is a first one. Every box waits
// for its answer from outside: centring-test.sh answers it through X.
// Usage: win32_centring_probe confirmation|about SHOWINGS
#include "ui/win32/Windows.h"
#include "tests/oracle/TextsOracle.h"

#include <cwchar>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int)
{
    TTableWindow::RegisterClasses(instance);
    const wchar_t *space = std::wcschr(arguments, L' ');
    const bool about = std::wcsncmp(arguments, L"about ", 6) == 0;
    const long showings = space != nullptr ? std::wcstol(space, nullptr, 10) : 0;

    TMainWindow form1(SystemDialogs(), RealFileSystem());
    ShowWindow(form1.Handle(), SW_SHOW);
    for (long i = 0; i < showings && !about; ++i)
        form1.AskOkCancel(std::string(TextsOracle::ConfirmCaption), std::string(TextsOracle::ConfirmClose));
    for (long i = 0; i < showings && about; ++i) {
        TAboutWindow box(form1.Handle());
        box.ShowInFront();
        MSG message;
        while (IsWindowVisible(box.Handle()) && GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (box.TakeKeyboardMessage(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
