#include "ui/win32/StartUp.h"

#include "ui/layout/SpokenNames.h"
#include "ui/win32/Accessibility.h"

TProgramWindows::TProgramWindows(TDialogs &dialogs, TFileSystem &files)
{
    static const bool registered = (TTableWindow::RegisterClasses(GetModuleHandleW(nullptr)), true);
    static_cast<void>(registered);
    Main = std::make_unique<TMainWindow>(dialogs, files);
    DescribeForScreenReaders(*Main, Layout::Form1SpokenNames);
    // The prompt for the output file comes before the window is shown.
    Main->FormCreate();
    About = std::make_unique<TAboutWindow>(Main->Handle());
    DescribeForScreenReaders(*About, Layout::AboutBoxSpokenNames);
    Main->SetAboutBox(About.get());
    ShowWindow(Main->Handle(), SW_SHOW);
}

bool TProgramWindows::TakeKeyboardMessage(MSG &message) const
{
    // The windows' keyboard: arrows in a panel, Tab, Alt+letter, Enter.
    return Main->TakeKeyboardMessage(message) || About->TakeKeyboardMessage(message);
}
