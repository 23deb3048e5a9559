#include "ui/web/Windows.h"

#include "ui/layout/CodePage.h"
#include "ui/layout/FieldRule.h"
#include "output/FileError.h"
#include "output/web/DomErrorCodes.h"
#include "output/web/WebFileSystem.h"
#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/ErrorLogLine.h"
#include "ui/layout/MainWindowLayout.h"
#include "ui/layout/Placement.h"

using Dom::val;

namespace {

// Centres the message box `id`, which the page has just opened, over Form1
// (boxOverWindow's WindowAndBox, ui/web/protocol.d.ts):
// the desktop centres its boxes on the screen the window stands on, and
// Form1's rectangle is the page's screen for them, as for the About box.
// Before Form1 stands the box stays where the page put it.
val PlacedOverWindow(val opened, std::string_view id)
{
    const val area = Dom::Page().call<val>("boxOverWindow", std::string(id));
    if (!area.isNull()) {
        const std::vector<int> at = emscripten::vecFromJSArray<int>(area);
        const TCorner corner = CentredCorner(at.at(2), at.at(3), at.at(4), at.at(5));
        Dom::Page().call<void>("placeBox", std::string(id), at.at(0) + corner.Left, at.at(1) + corner.Top);
    }
    return opened;
}

} // namespace

// ---- The About box

TAboutWindow::TAboutWindow()
    : Window(AboutPageWindow)
{
    Dom::Page().call<void>("addCaption", Window.Root(), Dom::Text(TextOf(Layout::AboutBoxWindow)));
}

bool TAboutWindow::Clicked(std::string_view id)
{
    const TControl *control = Window.ControlOf(id);
    if (control == nullptr)
        return false;
    Behaviour.Clicked(*control);
    return true;
}

void TAboutWindow::CentreOnScreen()
{
    // The desktop centres the box on the screen Form1 stands on, so that it
    // stands over the window: the page's screen for it is Form1's rectangle.
    // Its outer size counts the frame the page draws round it (WindowFrame in
    // ui/web/protocol.d.ts).
    const std::vector<int> area = emscripten::vecFromJSArray<int>(Dom::Page().call<val>("windowFrame"));
    const TCorner corner = CentredCorner(area.at(2), area.at(3),
                                         Layout::AboutBoxWindow.ClientWidth + area.at(4) + area.at(6),
                                         Layout::AboutBoxWindow.ClientHeight + area.at(5) + area.at(7));
    Dom::Page().call<void>("placeWindow", Window.Root(), area.at(0) + corner.Left, area.at(1) + corner.Top);
}

void TAboutWindow::ShowWhereItStands()
{
    Dom::Page().call<void>("showWindowInFront", Window.Root());
}

void TAboutWindow::Hide()
{
    FocusedWhenHidden = FocusedControl();
    Window.Root().call<void>("close");
}

std::string TAboutWindow::FocusedControl() const
{
    // Just shown, the box has the focus the browser gives a dialog, on its
    // first control: the box's own is the one it had when hidden.
    if (!FocusedWhenHidden.empty())
        return FocusedWhenHidden;
    const TControl *control = Window.ControlOf(Dom::Page().call<std::string>("focusedIn", Window.Root()));
    return control != nullptr ? std::string(control->Name) : std::string();
}

void TAboutWindow::GiveFocus(std::string_view control, bool selectAll)
{
    FocusedWhenHidden.clear();
    Dom::Page().call<void>("giveFocus", Window.ControlNamed(control), selectAll);
}

// ---- The main window

TMainWindow::TMainWindow(TFileSystem &files)
    // The page's one window is its main part, titled as the window.
    : Window(MainPageWindow), Behaviour(*this, files)
{
    // The build painted it; from now on it is the program's.
    Dom::Page().call<void>("adopt", Window.Root());
    Dom::Document().set("title", Dom::Text(TextOf(Layout::Form1Window)));
    Dom::Page().call<void>("addTitle", Window.Root(), Dom::Text(TextOf(Layout::Form1Window)));
    // The status field's changes are told by the page's live region.
    Dom::Page().call<void>("watchStatus", Window.ControlNamed(Layout::StatusField));
}

void TMainWindow::Show()
{
    Dom::Page().call<void>("showWindow", Window.Root());
}

bool TMainWindow::Clicked(std::string_view id)
{
    const TControl *control = Window.ControlOf(id);
    if (control == nullptr)
        return false;
    Behaviour.Clicked(*control);
    return true;
}

std::string TMainWindow::Text(std::string_view control) const
{
    return Dom::Bytes(Window.ControlNamed(control)["value"]);
}

void TMainWindow::SetText(std::string_view control, const std::string &text, TShownPart shown)
{
    // The program's own texts are only cut at a line end (ui/layout/FieldRule.h).
    const std::u16string characters = CodePageText(text);
    Dom::Page().call<void>("setFieldText", Window.ControlNamed(control), val(std::u16string(FirstLine(characters))),
                           shown == TShownPart::End);
}

// The edit is a FieldEdit (ui/web/protocol.d.ts).
void TMainWindow::FieldEdited()
{
    const val edit = Dom::Page().call<val>("takeFieldEdit");
    if (edit.isNull())
        return;
    const TFieldOutcome outcome = FieldRule(edit["shown"].as<std::u16string>(), edit["before"].as<std::u16string>(),
                                            edit["after"].as<std::u16string>());
    const bool refused = outcome.Verdict == TFieldVerdict::Refuse;
    Dom::Page().call<void>("keepFieldEdit", edit, refused, static_cast<double>(outcome.Front),
                           static_cast<double>(outcome.Behind), val(outcome.Inserted));
    if (refused)
        Behaviour.FieldFull();
}

bool TMainWindow::Ticked(std::string_view control) const
{
    return Window.ControlNamed(control).call<val>("querySelector", std::string("input"))["checked"].as<bool>();
}

void TMainWindow::AnnounceStatus()
{
    Dom::Page().call<void>("announce", Window.ControlNamed(Layout::StatusField)["value"]);
}

bool TMainWindow::AskOkCancel(const std::string &caption, const std::string &text)
{
    const val opened = Dom::Page().call<val>("askOkCancel", Dom::Text(caption), Dom::Text(text));
    return PlacedOverWindow(opened, PageNames::ConfirmationBox).await().as<bool>();
}

void TMainWindow::ShowError(const TErrorReport &error)
{
    // The line for whoever helps, in the browser's console: the browser's
    // words for a failed file call are its DOMException's name.
    const TLogWords words{[](const std::string &text) { return text; },
                          [](int number) { return std::string(DomErrorName(number)); }};
    Dom::Page().call<void>("logError", Dom::Text(ErrorLogLine(error, words)));
    PlacedOverWindow(Dom::Page().call<val>("showError", Dom::Text(error.BoxText)), PageNames::ErrorBox).await();
}

void TMainWindow::ShowAboutBox()
{
    if (AboutBox != nullptr)
        AboutBox->ShowInFront();
}

// The answer is a PickedFile or null (ui/web/protocol.d.ts).
std::optional<TChosenFile> TMainWindow::RunFileDialog(const std::string &title, const TChosenFile &offered)
{
    const val opened = Dom::Page().call<val>("pickFile", Dom::Text(title), PickedFileKey(offered.Path));
    const val answer = PlacedOverWindow(opened, PageNames::FilePromptBox).await();
    if (answer.isNull())
        return std::nullopt;
    if (const std::string error = answer["error"].as<std::string>(); !error.empty()) {
        const int number = DomErrorNumber(error);
        throw TFileError(CodeForDomError(number), TFailedCall{TSystemCall::Opening, {}, number, {}});
    }
    return TChosenFile{PickedFilePath(answer["key"].as<int>()), Dom::Bytes(answer["name"])};
}

void TMainWindow::ShowBusyPointer(bool busy)
{
    Dom::Page().call<void>("showBusyPointer", busy);
}

void TMainWindow::CloseWindow()
{
    // A page cannot close the tab a person opened: the window goes, and the
    // page says the tab may be closed.
    IsClosed = true;
    Dom::Page().call<void>("closeWindow", Window.Root());
}
