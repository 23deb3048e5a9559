#include "ui/web/StartUp.h"

#include "ui/layout/ControlAccess.h"

using Dom::val;

namespace {

// What the page's code hands over besides a click: a person's edit of a
// field, for the field rule.
constexpr std::string_view FieldEditInput = "!FieldEdit";

} // namespace

void TPageWindows::PrepareApplication()
{
    Dom::Page().call<void>("prepare", Dom::Text(ApplicationTitle));
}

void TPageWindows::AskForOutputFile()
{
    // The browser opens its picker only after a person's click: the prompt
    // stands over Form1, from its FormCreate.
}

void TPageWindows::CreateMainWindow()
{
    Main = std::make_unique<TMainWindow>(Files);
    Main->FormCreate();
}

void TPageWindows::CreateAboutBox()
{
    About = std::make_unique<TAboutWindow>();
    Main->SetAboutBox(About.get());
}

void TPageWindows::ShowMainWindow()
{
    // In the page from its creation on, for the prompt for the file: now it
    // takes the focus.
    Main->Show();
}

int TPageWindows::RunEventLoop()
{
    while (!Main->Closed()) {
        const std::string input = Dom::Page().call<val>("nextInput").await().as<std::string>();
        // Form1's commands catch their own errors; this is for the About box.
        RunGuarded(*Main, [this, &input] { Handle(input); });
    }
    About.reset();
    Main.reset();
    return 0;
}

void TPageWindows::Handle(const std::string &input)
{
    if (input == FieldEditInput)
        Main->FieldEdited();
    else if (!Main->Clicked(input))
        About->Clicked(input);
}
