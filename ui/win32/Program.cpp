// Strumo for Windows: the program's entry. It reads no argument.
#include "ui/win32/StartUp.h"

#include <commctrl.h>
#include <objbase.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // COM, for what screen readers ask of the controls.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    int result = 0;
    {
        const TProgramWindows windows(SystemDialogs(), RealFileSystem());
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (windows.TakeKeyboardMessage(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        result = static_cast<int>(message.wParam);
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    return result;
}
