#include "ui/web/StartUp.h"

#include "ui/layout/ControlAccess.h"

using Dom::val;

namespace {

// What the page's code hands over besides a click: a paste or key that
// would take a field past FieldLimit.
constexpr std::string_view FieldFullInput = "!FieldFull";

} // namespace

void TPageWindows::PrepareApplication()
{
    static const bool prepared = [] {
        Dom::Page().call<void>("prepare", Dom::Text(ApplicationTitle), FieldLimit);
        return true;
    }();
    static_cast<void>(prepared);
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
    if (input == FieldFullInput)
        Main->FieldFull();
    else if (!Main->Clicked(input))
        About->Clicked(input);
}
