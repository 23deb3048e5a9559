#include "ui/win32/StartUp.h"

#include "ui/layout/MainWindowLayout.h"
#include "ui/layout/SpokenNames.h"
#include "ui/win32/Accessibility.h"
#include "ui/win32/TextCodec.h"

#include <commctrl.h>
#include <objbase.h>
#include <utility>

void TPromptFirst::AskForOutputFile()
{
    Asked = true;
    try {
        Answer = System.OpenFile(nullptr, FromWindows1252(TextOf(*FindControl(Layout::Form1Controls,
                                                                              Layout::FileDialog))));
    } catch (...) {
        Failure = std::current_exception();
    }
}

std::optional<std::wstring> TPromptFirst::OpenFile(HWND owner, const std::wstring &title)
{
    if (!Asked)
        return System.OpenFile(owner, title);
    Asked = false;
    if (Failure)
        std::rethrow_exception(std::exchange(Failure, nullptr));
    return std::move(Answer);
}

void TProgramWindows::PrepareApplication()
{
    // COM, for what screen readers ask of the controls, stays set up until the
    // process ends; the window classes are registered once.
    static const bool prepared = [] {
        static_cast<void>(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        TTableWindow::RegisterClasses(GetModuleHandleW(nullptr));
        return true;
    }();
    static_cast<void>(prepared);
}

void TProgramWindows::CreateMainWindow()
{
    // The prompt needs nothing of the window, whose ninety controls would
    // otherwise keep it from the screen for as long again under Wine.
    Dialogs.AskForOutputFile();
    Main = std::make_unique<TMainWindow>(Dialogs, Files);
    DescribeForScreenReaders(*Main, Layout::Form1SpokenNames);
    // The prompt's outcome, before the window is shown.
    Main->FormCreate();
}

void TProgramWindows::CreateAboutBox()
{
    About = std::make_unique<TAboutWindow>(Main->Handle());
    DescribeForScreenReaders(*About, Layout::AboutBoxSpokenNames);
    Main->SetAboutBox(About.get());
}

void TProgramWindows::ShowMainWindow()
{
    ShowWindow(Main->Handle(), SW_SHOW);
}

int TProgramWindows::RunEventLoop()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (TakeKeyboardMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    About.reset();
    Main.reset();
    return static_cast<int>(message.wParam);
}

bool TProgramWindows::TakeKeyboardMessage(MSG &message) const
{
    // The windows' keyboard: arrows in a panel, Tab, Alt+letter, Enter.
    return Main->TakeKeyboardMessage(message) || About->TakeKeyboardMessage(message);
}
