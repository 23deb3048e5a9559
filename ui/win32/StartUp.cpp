#include "ui/win32/StartUp.h"

#include "ui/layout/MainWindowLayout.h"
#include "ui/layout/SpokenNames.h"
#include "ui/win32/Accessibility.h"
#include "ui/win32/TextCodec.h"

#include <commctrl.h>
#include <objbase.h>

void TPromptFirst::AskForOutputFile()
{
    // The first dialog of the run: no name chosen yet to offer.
    Prompt.Ask([this] { return System.OpenFile(nullptr, FromWindows1252(OutputFilePromptTitle()), {}); });
}

void TProgramWindows::PrepareApplication()
{
    // COM, for what screen readers ask of the controls, stays set up until the
    // process ends.
    static_cast<void>(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    TTableWindow::RegisterClasses(GetModuleHandleW(nullptr));
}

void TProgramWindows::AskForOutputFile()
{
    Dialogs.AskForOutputFile();
}

void TProgramWindows::CreateMainWindow()
{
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
