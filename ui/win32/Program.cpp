// Strumo for Windows: the program's entry. It reads no argument.
#include "ui/layout/SpokenNames.h"
#include "ui/win32/Accessibility.h"
#include "ui/win32/Windows.h"

#include <commctrl.h>
#include <objbase.h>

namespace {

int RunMessageLoop(TTableWindow &mainWindow, TTableWindow &aboutBox)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The windows' keyboard: arrows in a panel, Tab, Alt+letter, Enter.
        if (mainWindow.TakeKeyboardMessage(message) || aboutBox.TakeKeyboardMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    // COM, for the screen readers' annotation service.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    TTableWindow::RegisterClasses(instance);

    TMainWindow form1(SystemDialogs(), RealFileSystem());
    DescribeForScreenReaders(form1, Layout::Form1SpokenNames);
    // The prompt for the output file comes before the window is shown.
    form1.FormCreate();
    TAboutWindow aboutBox(form1.Handle());
    DescribeForScreenReaders(aboutBox, Layout::AboutBoxSpokenNames);
    form1.SetAboutBox(&aboutBox);
    ShowWindow(form1.Handle(), SW_SHOW);
    const int result = RunMessageLoop(form1, aboutBox);
    if (SUCCEEDED(com))
        CoUninitialize();
    return result;
}
