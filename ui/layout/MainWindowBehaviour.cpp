#include "ui/layout/MainWindowBehaviour.h"

#include "output/FileError.h"
#include "ui/layout/Commands.h"
#include "ui/layout/MainWindowLayout.h"

#include <exception>
#include <new>

namespace {

std::string_view FieldOfRow(const std::array<std::string_view, RowCount> &fields, int row)
{
    return fields.at(static_cast<std::size_t>(row));
}

} // namespace

TErrorReport ReportOf(const TFileError &error)
{
    return {WordsOf(error) + '.', &error, {}};
}

TErrorReport ReportOf(TWindowText text)
{
    return {WordsOf(text), nullptr, {}};
}

TMainWindowBehaviour::TMainWindowBehaviour(TControlAccess &access, TFileSystem &files)
    : Access(access), State(*this, files)
{
}

void RunGuarded(TControlAccess &access, const std::function<void()> &command)
{
    try {
        command();
    } catch (const TFileError &error) {
        access.ShowError(ReportOf(error));
    } catch (const std::bad_alloc &) {
        // Every operation leaves its state as it was when an allocation
        // fails, so the line is still there once memory is back.
        access.ShowError(ReportOf(TWindowText::OutOfMemory));
    } catch (const std::exception &error) {
        // The library's own words are English: a log may keep them, for
        // whoever helps; the person at the window reads French.
        access.ShowError({WordsOf(TWindowText::Unexpected), nullptr, error.what()});
    } catch (...) {
        access.ShowError(ReportOf(TWindowText::Unexpected));
    }
}

void TMainWindowBehaviour::FormCreate()
{
    // The editor starts fresh: LineLimit 80, LineWidth 0, no file open.
    State.Editing.ClearLine();
    RunGuarded(Access, [this] { State.Output.ChooseOutputFile(); });
}

void TMainWindowBehaviour::Clicked(const TControl &control)
{
    RunGuarded(Access, [this, &control] {
        if (!RunCommand(control, State) && control.Command == TCommand::ShowAboutBox)
            Access.ShowAboutBox();
    });
}

void TMainWindowBehaviour::FieldFull()
{
    Access.ShowError(ReportOf(TWindowText::FieldFull));
}

std::string TMainWindowBehaviour::LineViewText(int row) const
{
    return Access.Text(FieldOfRow(Layout::LineViewFields, row));
}

void TMainWindowBehaviour::SetLineViewText(int row, const std::string &text)
{
    Access.SetText(FieldOfRow(Layout::LineViewFields, row), text, TShownPart::Start);
}

std::string TMainWindowBehaviour::EditZoneText(int row) const
{
    return Access.Text(FieldOfRow(Layout::EditZoneFields, row));
}

void TMainWindowBehaviour::SetEditZoneText(int row, const std::string &text)
{
    Access.SetText(FieldOfRow(Layout::EditZoneFields, row), text, TShownPart::Start);
}

bool TMainWindowBehaviour::OptionTicked(TOption option) const
{
    return Access.Ticked(Layout::OptionBoxes[static_cast<std::size_t>(option)].Box);
}

void TMainWindowBehaviour::SetConsoleText(const TCoreMessage &message)
{
    const std::string text = WordsOf(message);
    // A long path fills the field: its end, the file's name and " ouvert",
    // matters more than the folders.
    Access.SetText(Layout::StatusField, text, TShownPart::End);
    Access.AnnounceStatus();
}

std::optional<TChosenFile> TMainWindowBehaviour::RunOpenDialog()
{
    std::optional<TChosenFile> chosen =
        Access.RunFileDialog(TextOf(*FindControl(Layout::Form1Controls, Layout::FileDialog)), LastChosen);
    if (chosen)
        LastChosen = *chosen;
    return chosen;
}

bool TMainWindowBehaviour::AskOkCancel(TCoreText caption, TCoreText text)
{
    return Access.AskOkCancel(WordsOf({caption}), WordsOf({text}));
}

void TMainWindowBehaviour::CloseMainWindow()
{
    Access.CloseWindow();
}

void TMainWindowBehaviour::ShowFileError(const TFileError &error)
{
    Access.ShowError(ReportOf(error));
}

void TMainWindowBehaviour::ShowNotice(const TCoreMessage &notice)
{
    Access.ShowError({WordsOf(notice), nullptr, {}});
}

void TMainWindowBehaviour::ShowBusy(bool busy)
{
    Access.ShowBusyPointer(busy);
}
