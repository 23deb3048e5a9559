// Strumo for Windows: the program's entry. It reads no argument.
#include "ui/win32/Windows.h"

#include <commctrl.h>

namespace {

int RunMessageLoop(HWND mainWindow, HWND aboutBox)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The dialog manager gives the keyboard: Tab, arrows, Alt+letter, Enter.
        if (IsDialogMessageW(mainWindow, &message) || IsDialogMessageW(aboutBox, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    TTableWindow::RegisterClasses(instance);

    TMainWindow form1(SystemDialogs(), RealFileSystem());
    // The prompt for the output file comes before the window is shown.
    form1.FormCreate();
    TAboutWindow aboutBox(form1.Handle());
    form1.SetAboutBox(&aboutBox);
    ShowWindow(form1.Handle(), SW_SHOW);
    return RunMessageLoop(form1.Handle(), aboutBox.Handle());
}
