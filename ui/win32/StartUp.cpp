#include "ui/win32/StartUp.h"

#include "ui/layout/MainWindowLayout.h"
#include "ui/layout/SpokenNames.h"
#include "ui/win32/Accessibility.h"
#include "ui/win32/TextCodec.h"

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

TProgramWindows::TProgramWindows(TDialogs &dialogs, TFileSystem &files) : Dialogs(dialogs)
{
    static const bool registered = (TTableWindow::RegisterClasses(GetModuleHandleW(nullptr)), true);
    static_cast<void>(registered);
    Dialogs.AskForOutputFile();
    Main = std::make_unique<TMainWindow>(Dialogs, files);
    DescribeForScreenReaders(*Main, Layout::Form1SpokenNames);
    // The prompt's outcome, before the window is shown.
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
