// Run by the build (node, -sENVIRONMENT=node): writes the page's windows
// into its document, so that the browser paints the main window as soon as
// the document and its fonts are in, before the program has run. Reads the
// document's frame (static/index.html) and writes, into the page's folder,
// the document with the windows' elements where the frame marks them, the
// style sheet of their places, colours and fonts, and the names the page's
// script shares with the program (PageNames).
// Usage: strumo_page_markup FRAME DOCUMENT STYLE_SHEET SCRIPT_NAMES
#include "ui/layout/Texts.h"
#include "ui/web/WindowMarkup.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The lines of the frame the windows and the load failure's words take the
// place of.
constexpr std::string_view WindowsMark = "<!-- the windows -->";
constexpr std::string_view LoadFailureMark = "<!-- the load failure -->";

std::string Read(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in)
        throw std::runtime_error(std::string("cannot read ") + path);
    return text.str();
}

void Write(const char *path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out)
        throw std::runtime_error(std::string("cannot write ") + path);
}

// `frame` with the line `mark` replaced by `markup`.
std::string Replaced(const std::string &frame, std::string_view mark, const std::string &markup)
{
    const std::size_t at = frame.find(mark);
    if (at == std::string::npos)
        throw std::runtime_error("the page's frame has no " + std::string(mark));
    return frame.substr(0, at) + markup + frame.substr(at + mark.size());
}

// The words of a start that failed, which start.js shows (and the style
// sheet, when start.js itself never ran): the document's own, so that they
// need nothing more to load.
std::string LoadFailureWords()
{
    return Html(TMarkup::Element("p").AppendText(WordsOf(TWindowText::LoadFailed))) + "\n" +
           Html(TMarkup::Element("p").AppendText(WordsOf(TWindowText::LoadAdvice)));
}

std::string Quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// The names for Page.js, as the first part of the program's script.
std::string ScriptNames()
{
    std::string names = "// Written by the build (ui/web/PageMarkup.cpp) from the program's own names.\n"
                        "Module['strumoNames'] = {\n";
    const auto name = [&names](const char *key, std::string_view value) {
        names += "    '" + std::string(key) + "': " + Quoted(value) + ",\n";
    };
    name("mainWindow", MainPageWindow.Window.Name);
    name("aboutBox", AboutPageWindow.Window.Name);
    // The prompt's first button stands for the start-up file dialog.
    name("fileDialog", Layout::FileDialog);
    name("enter", PageNames::EnterAttribute);
    name("letters", PageNames::LettersAttribute);
    name("altLetters", PageNames::AltLettersAttribute);
    name("next", PageNames::NextAttribute);
    name("previous", PageNames::PreviousAttribute);
    name("command", PageNames::CommandAttribute);
    name("fieldEdit", PageNames::FieldEditInput);
    name("held", std::string_view(&PageNames::HeldInput, 1));
    name("confirmationBox", PageNames::ConfirmationBox);
    name("errorBox", PageNames::ErrorBox);
    name("filePromptBox", PageNames::FilePromptBox);
    names += "};\n";
    return names;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::cerr << "usage: strumo_page_markup FRAME DOCUMENT STYLE_SHEET SCRIPT_NAMES\n";
        return 2;
    }
    try {
        const std::string frame = Read(argv[1]);
        std::vector<TStyleRule> rules = SharedLookRules();
        // The main window stands painted, inert and busy until the program
        // takes it over (Page.js, adopt): it takes no input the program
        // would lose, and a screen reader hears it is not ready yet. The
        // About box is a closed dialog.
        TMarkup main = WindowMarkup(MainPageWindow, rules);
        main.Set("inert").Set("aria-busy", "true");
        const TMarkup about = WindowMarkup(AboutPageWindow, rules);
        const std::string document = Replaced(Replaced(frame, WindowsMark, Html(main) + "\n" + Html(about)),
                                              LoadFailureMark, LoadFailureWords());
        Write(argv[2], document);
        Write(argv[3], "/* Written by the build (ui/web/PageMarkup.cpp) from the window tables. */\n" + Css(rules));
        Write(argv[4], ScriptNames());
        return 0;
    } catch (const std::exception &error) {
        std::cerr << "strumo_page_markup: " << error.what() << "\n";
        return 1;
    }
}
