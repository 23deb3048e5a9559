// Strumo for Windows: the program's entry. It reads no argument.
#include "ui/layout/MainWindowLayout.h"
#include "ui/layout/SpokenNames.h"
#include "ui/win32/Accessibility.h"
#include "ui/win32/TextCodec.h"
#include "ui/win32/Windows.h"

#include <commctrl.h>
#include <objbase.h>

namespace {

// The system's boxes, the prompt for the output file asked before the main
// window is built: the prompt needs nothing of the window, whose ninety
// controls would otherwise keep it from the screen for as long as Wine takes
// to make them. Its answer waits for FormCreate, which asks for it; the user
// still sees the prompt, then its error box if any, then the window.
class TPromptFirst : public TDialogs {
public:
    explicit TPromptFirst(TDialogs &system) : System(system) {}

    void AskForOutputFile()
    {
        const TControl &dialog = *FindControl(Layout::Form1Controls, "OpenDialog1");
        // No owner: the main window is not shown yet.
        Answer = System.OpenFile(nullptr, FromWindows1252(TextOf(dialog)));
        Answered = true;
    }

    std::optional<std::wstring> OpenFile(HWND owner, const std::wstring &title) override
    {
        if (!Answered)
            return System.OpenFile(owner, title);
        Answered = false;
        return std::move(Answer);
    }
    bool AskOkCancel(HWND owner, const std::wstring &caption, const std::wstring &text) override
    {
        return System.AskOkCancel(owner, caption, text);
    }
    void ShowError(HWND owner, const std::wstring &text) override { System.ShowError(owner, text); }

private:
    TDialogs &System;
    std::optional<std::wstring> Answer;
    bool Answered = false;
};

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

    TPromptFirst dialogs(SystemDialogs());
    dialogs.AskForOutputFile();
    TMainWindow form1(dialogs, RealFileSystem());
    DescribeForScreenReaders(form1, Layout::Form1SpokenNames);
    // The prompt's outcome, before the window is shown.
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
