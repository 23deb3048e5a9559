/*
 * Drives a browser page for the tests by sending named commands with string arguments to one
 * shared browser driver, and turns the strings it answers into rectangles, flags, colours and
 * boxes. Window and control names are checked against the layout tables and become element ids on
 * the way, so a misspelt name throws before its command is sent. A probe remembers the driver's
 * generation and its page's number when it opens the page. Later commands go through Driver(),
 * which refuses to go on once that driver has been replaced. Answers to dialogs are given ahead of
 * the step that shows them, and the destructor reports those left unused.
 */
#include "tests/web/WebProbe.h"

#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/MainWindowLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <stdexcept>

namespace {

std::span<const TControl> TableOf(std::string_view window)
{
    if (window == MainWindow)
        return Layout::Form1Controls;
    if (window == AboutWindow)
        return Layout::AboutBoxControls;
    // An unknown name is a mistake in the test, so it is a logic_error here and in ControlOf; a
    // lost driver is a runtime_error.
    throw std::logic_error("no window " + std::string(window));
}

// The reference is to the entry in the layout table itself: the span passed to FindControl is a
// temporary, but it owns no controls.
const TControl &ControlOf(std::string_view window, std::string_view control)
{
    const TControl *found = FindControl(TableOf(window), control);
    if (found == nullptr)
        throw std::logic_error("no control " + std::string(control) + " in " + std::string(window));
    return *found;
}

// The scenarios that cannot hold in a browser, and what the browser imposes.
const std::map<std::string, std::string, std::less<>> BrowserLimits = {
    {"AboutBoxScenario.ShowsAgainWhereItWasLeft",
     "a window of the page has no title bar of the system's to be dragged by: it stays where the page put it"},
    {"TScenario.FileErrorShowsTheErrorBoxAndGoesOn",
     "a browser's file picker hands the page only a file it can reach: no name can be bad, no folder missing"},
    {"TScenario.TitleBarCloseAsksNothingAndWritesNothing",
     "the page's window has no title bar of its own: it goes with the browser's tab"},
};

// The driver takes the page's own texts as UTF-8; a lone surrogate, which
// UTF-8 cannot carry, as U+FFFD.
std::string Utf8(std::u16string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A high surrogate and the low one after it make one character: D834 DD1E gives 0x10000 +
        // (0x34 << 10) + 0x11E = 0x1D11E, and ++i steps over the second unit. The length is tested
        // before text[i + 1] is read, so a high surrogate at the end of the text falls to the
        // U+FFFD branch.
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // The sharp sign U+266F comes here: 0x2, 0x19 and 0x2F give the bytes E2 99 AF.
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // U+1D11E has 0 above bit 18, then 0x1D, 0x04 and 0x1E, which give F0 9D 84 9E.
            bytes += static_cast<char>(0xF0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

} // namespace

TWebProbe::TWebProbe(TBrowser browser)
{
    // Indexed by the value of TBrowser, so the words must keep the order of its enumerators:
    // WithWorker is 1 and sends "worker".
    static constexpr const char *Modes[] = {"page", "worker", "nofileapi"};
    TBrowserDriver &driver = TBrowserDriver::Get();
    Generation = driver.Generation();
    // If this throws, the probe was never built and its destructor does not run, so no close is
    // sent for a page without a number.
    Number = driver.RunForOne("open", {Modes[static_cast<int>(browser)]});
}

TBrowserDriver &TWebProbe::Driver() const
{
    TBrowserDriver &driver = TBrowserDriver::Get();
    // Number means something only to the driver that gave it. After a replacement it could name no
    // page or another probe's, so the call stops here.
    if (driver.Generation() != Generation)
        throw std::runtime_error("the page is gone with the browser's driver that stopped answering");
    return driver;
}

TWebProbe::~TWebProbe()
{
    // An exception leaving a destructor would end the whole test program, so a driver that is gone
    // or an answer too short becomes a failure of this test alone.
    try {
        // This command and "close" carry the page's number, because another probe may have opened
        // a page since.
        const std::vector<std::string> left = Driver().Run("unanswered", {Number});
        if (left.at(0) != "0")
            ADD_FAILURE() << "a confirmation was answered in advance but never asked";
        if (left.at(1) != "0")
            ADD_FAILURE() << "a file dialog was answered in advance but never shown";
        // ADD_FAILURE records and goes on, so the page is closed even when an answer was left
        // over.
        Driver().Run("close", {Number});
    } catch (const std::exception &error) {
        ADD_FAILURE() << "closing the page: " << error.what();
    }
}

std::string TWebProbe::ElementOf(std::string_view window, std::string_view control)
{
    // Called for its check alone: it throws on an unknown window, as ControlOf does below on an
    // unknown control.
    TableOf(window);
    if (control.empty() || control == window)
        return std::string(window);
    ControlOf(window, control);
    // Both windows live in one document, where an id must be unique, so the About box's button
    // becomes "AboutBox-OKButton" while a main window's control keeps its bare name.
    return window == AboutWindow ? std::string(AboutWindow) + "-" + std::string(control) : std::string(control);
}

void TWebProbe::Start(const std::string &outputPath)
{
    // The page shows its window under a prompt: a picker opens only on a
    // person's gesture. The prompt stands for the start-up dialog, answered
    // as any file dialog.
    AnswerNextFileDialog(outputPath);
    Driver().Run("settle");
}

bool TWebProbe::IsShown(std::string_view window) const
{
    return Driver().RunForOne("shown", {ElementOf(window)}) == "1";
}

std::string TWebProbe::ActiveWindow() const
{
    return Driver().RunForOne("active");
}

TRect TWebProbe::GeometryOf(std::string_view window, std::string_view control) const
{
    const TControl &found = ControlOf(window, control);
    // The tables give a control's place within its parent, so the parent's element goes along; the
    // last argument tells whether that parent is the window itself.
    const std::vector<std::string> r = Driver().Run(
        "rect", {ElementOf(window, control), ElementOf(window, found.Parent), found.Parent == window ? "1" : "0"});
    // A missing value throws from at() and one that is no number throws from stoi, so a failed
    // measure never passes for a zero. A fraction would be cut off: "12.5" reads as 12.
    return {std::stoi(r.at(0)), std::stoi(r.at(1)), std::stoi(r.at(2)), std::stoi(r.at(3))};
}

TRect TWebProbe::PlaceOf(std::string_view window) const
{
    const std::vector<std::string> r = Driver().Run("place", {ElementOf(window)});
    return {std::stoi(r.at(0)), std::stoi(r.at(1)), std::stoi(r.at(2)), std::stoi(r.at(3))};
}

TRect TWebProbe::ScreenArea() const
{
    const std::vector<std::string> r = Driver().Run("screen");
    return {std::stoi(r.at(0)), std::stoi(r.at(1)), std::stoi(r.at(2)), std::stoi(r.at(3))};
}

void TWebProbe::MoveWindow(std::string_view, int, int)
{
    throw std::logic_error("a person cannot move a window of the page (see BrowserLimits)");
}

std::string TWebProbe::TextOf(std::string_view window, std::string_view control) const
{
    return Driver().RunForOne("text", {ElementOf(window, control)});
}

std::u16string TWebProbe::ShownText(std::string_view window, std::string_view control) const
{
    // Raw code units keep a lone surrogate as it is, which UTF-8 could not. The bytes 6F 26 give
    // 0x266F. The casts to unsigned char matter: where char is signed, a low byte of 0x80 or more
    // would otherwise set all the high bits. An odd last byte is ignored.
    const std::string bytes = Driver().RunForOne("fieldtext", {ElementOf(window, control)}); // UTF-16LE
    std::u16string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return text;
}

bool TWebProbe::IsTicked(std::string_view window, std::string_view control) const
{
    return Driver().RunForOne("ticked", {ElementOf(window, control)}) == "1";
}

void TWebProbe::PasteUnicode(std::string_view window, std::string_view control, std::u16string_view text)
{
    Driver().Run("paste", {ElementOf(window, control), Utf8(text), "utf-8"});
}

void TWebProbe::TypeUnicode(std::u16string_view text)
{
    Driver().Run("type", {Utf8(text)});
}

void TWebProbe::Click(std::string_view window, std::string_view control)
{
    Driver().Run("click", {ElementOf(window, control)});
}

void TWebProbe::CloseFromTitleBar(std::string_view)
{
    throw std::logic_error("the page's window has no title bar");
}

void TWebProbe::Focus(std::string_view window, std::string_view control)
{
    Driver().Run("focus", {ElementOf(window, control)});
}

// Undoes ElementOf: "AboutBox-OKButton" gives "OKButton". A focus on a window itself gives an
// empty string, as no control has it. The name does not tell the window; ActiveWindow does.
std::string TWebProbe::FocusedControl() const
{
    const std::string id = Driver().RunForOne("focused");
    const std::string about = std::string(AboutWindow) + "-";
    if (id.starts_with(about))
        return id.substr(about.size());
    return id == MainWindow || id == AboutWindow ? std::string() : id;
}

void TWebProbe::Press(TKey key)
{
    // Indexed by the value of TKey with no bounds check, so a key added there needs its word here
    // at the same place.
    static constexpr const char *Keys[] = {"tab", "shifttab", "enter", "space", "escape",
                                           "left", "right", "up", "down"};
    Driver().Run("press", {Keys[static_cast<int>(key)]});
}

void TWebProbe::PressLetter(char letter, bool alt)
{
    Driver().Run("letter", {std::string(1, letter), alt ? "1" : "0"});
}

std::string TWebProbe::SelectedText(std::string_view window, std::string_view control) const
{
    return Driver().RunForOne("selected", {ElementOf(window, control)});
}

void TWebProbe::ClickDuringNextWrite(std::string_view window, std::string_view control)
{
    // The command takes a kind, a target and an Alt flag; a click has no Alt, so "0" fills the
    // place.
    Driver().Run("during", {"click", ElementOf(window, control), "0"});
}

void TWebProbe::PressLetterDuringNextWrite(char letter, bool alt)
{
    Driver().Run("during", {"letter", std::string(1, letter), alt ? "1" : "0"});
}

void TWebProbe::AnswerNextFileDialog(const std::string &path)
{
    Driver().Run("pick", {path});
}

std::string TWebProbe::OfferedNameOfLastFileDialog() const
{
    return Driver().RunForOne("offered");
}

// Must come before the click that raises the confirmation, as in PageTest::CloseFile; an answer no
// box takes fails the test in the destructor.
void TWebProbe::AnswerNextConfirmation(bool ok)
{
    Driver().Run("answer", {ok ? "1" : "0"});
}

std::vector<TShownBox> TWebProbe::TakeShownBoxes()
{
    const std::vector<std::string> values = Driver().Run("boxes");
    std::vector<TShownBox> boxes;
    // Three strings make a box, the kind first. The bound leaves out an incomplete one at the end:
    // seven strings give two boxes. A kind other than "error" counts as a confirmation.
    for (std::size_t i = 0; i + 2 < values.size(); i += 3) {
        const auto kind = values[i] == "error" ? TShownBox::TKind::Error : TShownBox::TKind::Confirmation;
        boxes.push_back({kind, values[i + 1], values[i + 2]});
    }
    return boxes;
}

std::string TWebProbe::VisibleText(std::string_view window, std::string_view control) const
{
    return Driver().RunForOne("visible", {ElementOf(window, control)});
}

std::string TWebProbe::SpokenName(std::string_view window, std::string_view control) const
{
    // One command answers both the name and the description, in that order; SpokenDescription
    // takes the second.
    return Driver().Run("spoken", {ElementOf(window, control)}).at(0);
}

std::string TWebProbe::SpokenDescription(std::string_view window, std::string_view control) const
{
    return Driver().Run("spoken", {ElementOf(window, control)}).at(1);
}

std::vector<bool> TWebProbe::TakeBusyAtFileCalls()
{
    std::vector<bool> busy;
    for (const std::string &value : Driver().Run("busycalls"))
        busy.push_back(value == "1");
    return busy;
}

bool TWebProbe::PointerBusy() const
{
    return Driver().RunForOne("pointerbusy") == "1";
}

std::filesystem::path TWebProbe::FileFolder(const std::filesystem::path &) const
{
    // An empty folder joined with a file name leaves the bare name, which is how the page's files
    // are asked for.
    return {}; // the top of the page's origin-private file system
}

std::string TWebProbe::FileBytes(const std::filesystem::path &path) const
{
    // u8string gives UTF-8 whatever the system's own encoding; its char8_t units are then copied
    // one by one, since the driver takes plain strings.
    const std::u8string name = path.u8string();
    return Driver().RunForOne("file", {std::string(name.begin(), name.end())});
}

std::string TWebProbe::CannotHold(std::string_view scenario) const
{
    // The map's std::less<> lets it be searched by string_view without building a string. An empty
    // result means the scenario can run here.
    const auto limit = BrowserLimits.find(scenario);
    return limit == BrowserLimits.end() ? std::string() : "In a browser: " + limit->second;
}

std::vector<int> TWebProbe::BackgroundOf(std::string_view window, std::string_view control) const
{
    std::vector<int> colour;
    for (const std::string &value : Driver().Run("colour", {ElementOf(window, control)}))
        colour.push_back(std::stoi(value));
    return colour;
}

std::string TWebProbe::PointerOf(std::string_view window, std::string_view control) const
{
    return Driver().RunForOne("pointer", {ElementOf(window, control)});
}

TWebProbe::TFontSeen TWebProbe::FontOf(std::string_view window, std::string_view control) const
{
    const std::vector<std::string> font = Driver().Run("font", {ElementOf(window, control)});
    return {font.at(0), font.at(1) == "1", font.at(2) == "1"};
}

void TWebProbe::WriteFile(const std::string &name, const std::string &bytes)
{
    Driver().Run("setfile", {name, bytes});
}

void TWebProbe::MakeFileFail(const std::string &name, std::string_view step, std::string_view error)
{
    Driver().Run("fail", {name, std::string(step), std::string(error)});
}

std::vector<std::string> TWebProbe::TakeRequests()
{
    return Driver().Run("requests");
}

std::vector<std::string> TWebProbe::TakeConsoleErrors()
{
    return Driver().Run("consoleerrors");
}

void TWebProbe::ComposeDuringNextWrite(std::u16string_view text)
{
    // The text passes through Utf8, so a lone surrogate would reach the input method as U+FFFD.
    Driver().Run("during", {"compose", Utf8(text), "0"});
}

void TWebProbe::Fetch(const std::string &path)
{
    Driver().Run("fetch", {path});
}

std::vector<std::string> TWebProbe::StatusTold() const
{
    return Driver().Run("status");
}

TWebProbe::TDocument TWebProbe::Document() const
{
    const std::vector<std::string> shown = Driver().Run("document");
    return {shown.at(0), shown.at(1), shown.at(2)};
}

std::string TWebProbe::ElementText(const std::string &id) const
{
    return Driver().RunForOne("elementtext", {id});
}

std::vector<std::string> TWebProbe::Stored() const
{
    return Driver().Run("stored");
}

std::vector<std::string> TWebProbe::Audit() const
{
    return Driver().Run("audit");
}

void TWebProbe::AuditEachBox()
{
    Driver().Run("auditboxes");
}

std::vector<std::string> TWebProbe::TakeBoxAudits()
{
    return Driver().Run("boxaudits");
}

// The shared scenarios know only TWindowProbe, and this definition makes them run on the page.
// They get the default TBrowser::Plain; a test that needs the service worker or a browser without
// file pickers builds its own TWebProbe.
std::unique_ptr<TWindowProbe> MakeWindowProbe()
{
    return std::make_unique<TWebProbe>();
}
