#include "ui/web/StartUp.h"

#include "ui/layout/ControlAccess.h"
#include "ui/layout/InputOrder.h"
#include "ui/layout/Texts.h"

using Dom::val;

namespace {

// The page's inputs besides a click (ProgramInput in ui/web/protocol.d.ts),
// named once for the program and the page (PageNames).
using PageNames::FieldEditInput;
using PageNames::HeldInput;

// The page's inputs: what it handed over since the program last waited, or
// the next one.
class TPageInputs final : public TInputSource {
public:
    std::vector<std::string> Arrived() override
    {
        return emscripten::vecFromJSArray<std::string>(Dom::Page().call<val>("nextInput").await());
    }
};

} // namespace

void TPageWindows::PrepareApplication()
{
    // The page's own words come from the program's one table of texts.
    val words = val::object();
    words.set("confirmation", Dom::Text(WordsOf({TCoreText::ConfirmCaption})));
    words.set("ok", Dom::Text(WordsOf(TWindowText::Ok)));
    words.set("cancel", Dom::Text(WordsOf(TWindowText::Cancel)));
    words.set("openFile", Dom::Text(WordsOf(TWindowText::OpenFile)));
    words.set("newFile", Dom::Text(WordsOf(TWindowText::NewFile)));
    words.set("closed", Dom::Text(WordsOf(TWindowText::PageClosed)));
    Dom::Page().call<void>("prepare", Dom::Text(ApplicationTitle), words);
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
    TPageInputs inputs;
    RunInArrivalOrder(
        inputs,
        [this](const std::string &input) {
            // Form1's commands catch their own errors; this is for the About box.
            RunGuarded(*Main, [this, &input] { Handle(input); });
        },
        [this] { return Main->Closed(); });
    About.reset();
    Main.reset();
    return 0;
}

void TPageWindows::Handle(const std::string &input)
{
    if (!input.empty() && input.front() == HeldInput) {
        // The page does now what the input does in the page (a letter typed,
        // a box ticked, the focus moved), and says what it hands the program.
        const std::string handed = Dom::Page().call<std::string>("replay", std::stoi(input.substr(1)));
        if (!handed.empty())
            Handle(handed);
        return;
    }
    if (input == FieldEditInput)
        Main->FieldEdited();
    else if (!Main->Clicked(input))
        About->Clicked(input);
}
