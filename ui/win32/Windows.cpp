#include "ui/win32/Windows.h"

#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/Commands.h"
#include "ui/layout/MainWindowLayout.h"
#include "output/win32/WidePaths.h"
#include "ui/win32/TextCodec.h"

#include <algorithm>
#include <new>
#include <stdexcept>

std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// ---- The About box

TAboutWindow::TAboutWindow(HWND owner) : TTableWindow(Layout::AboutBoxWindow, Layout::AboutBoxControls, owner) {}

void TAboutWindow::ShowInFront()
{
    if (!ShownBefore) {
        CentreOnScreen(Handle());
        ShownBefore = true;
    }
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());
    BringWindowToTop(Handle());
}

void TAboutWindow::Clicked(const TControl &row)
{
    if (row.Command == TCommand::CloseAboutBox)
        ShowWindow(Handle(), SW_HIDE);
}

void TAboutWindow::CloseRequested()
{
    ShowWindow(Handle(), SW_HIDE);
}

// ---- The main window

namespace {

HWND FindRow(const TTableWindow &window, std::string_view name)
{
    const HWND control = window.Control(name);
    if (control == nullptr)
        throw std::logic_error("no control " + std::string(name));
    return control;
}

} // namespace

TMainWindow::TMainWindow(TDialogs &dialogs, TFileSystem &files)
    : TTableWindow(Layout::Form1Window, Layout::Form1Controls, nullptr), Dialogs(dialogs), EditorState(*this, files)
{
    for (std::size_t row = 0; row < LineView.size(); ++row) {
        LineView[row] = FindRow(*this, "Edit" + std::to_string(1 + row));
        EditZone[row] = FindRow(*this, "Edit" + std::to_string(8 + row));
    }
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::FormCreate()
{
    EditorState.Editing.ClearLine();
    RunGuarded([](TMainWindow &window, const TControl *) { window.EditorState.Output.ChooseOutputFile(); }, nullptr);
}

void TMainWindow::Clicked(const TControl &row)
{
    RunGuarded(
        [](TMainWindow &window, const TControl *clicked) {
            if (!RunCommand(*clicked, window.EditorState) && clicked->Command == TCommand::ShowAboutBox &&
                window.AboutBox != nullptr)
                window.AboutBox->ShowInFront();
        },
        &row);
}

void TMainWindow::RunGuarded(void (*command)(TMainWindow &, const TControl *), const TControl *row)
{
    // Nothing crosses the message loop: every error ends here, in its box.
    try {
        command(*this, row);
    } catch (const TFileError &error) {
        ShowFileError(error);
    } catch (const std::bad_alloc &) {
        Dialogs.ShowError(Owner(), L"M\u00E9moire insuffisante.");
    } catch (...) {
        Dialogs.ShowError(Owner(), L"Erreur inattendue.");
    }
}

void TMainWindow::FieldFull()
{
    Dialogs.ShowError(Owner(), L"Texte refus\u00E9 : un champ prend au plus 32\u00A0767 caract\u00E8res.");
}

void TMainWindow::CloseRequested()
{
    // No question and nothing written: the program ends at once.
    DestroyWindow(Handle());
    PostQuitMessage(0);
}

HWND TMainWindow::Owner() const
{
    // At start-up the window is not shown yet: the boxes then stand alone.
    return IsWindowVisible(Handle()) ? Handle() : nullptr;
}

std::string TMainWindow::LineViewText(int row) const
{
    return ToWindows1252(WindowText(LineView.at(static_cast<std::size_t>(row))));
}

void TMainWindow::SetLineViewText(int row, const std::string &text)
{
    SetWindowTextW(LineView.at(static_cast<std::size_t>(row)), FromWindows1252(text).c_str());
}

std::string TMainWindow::EditZoneText(int row) const
{
    return ToWindows1252(WindowText(EditZone.at(static_cast<std::size_t>(row))));
}

void TMainWindow::SetEditZoneText(int row, const std::string &text)
{
    SetWindowTextW(EditZone.at(static_cast<std::size_t>(row)), FromWindows1252(text).c_str());
}

bool TMainWindow::OptionTicked(TOption option) const
{
    const HWND box = Control(Layout::OptionBoxes[static_cast<std::size_t>(option)].Box);
    return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TMainWindow::SetConsoleText(const std::string &text)
{
    SetWindowTextW(Control("console"), FromWindows1252(text).c_str());
}

std::optional<TChosenFile> TMainWindow::RunOpenDialog()
{
    const std::optional<std::wstring> path =
        Dialogs.OpenFile(Owner(), FromWindows1252(TextOf(*FindControl(Rows(), "OpenDialog1"))));
    if (!path)
        return std::nullopt;
    // A name with a lone surrogate has no UTF-8: no file the core can open has it.
    const std::optional<std::string> utf8 = Utf8FromWide(*path);
    if (!utf8)
        throw TFileError(CodeBadFileName, {"ouverture", {}, 0, "nom hors Unicode"});
    return TChosenFile{*utf8, ToWindows1252(*path)};
}

bool TMainWindow::AskOkCancel(const std::string &caption, const std::string &text)
{
    return Dialogs.AskOkCancel(Owner(), FromWindows1252(caption), FromWindows1252(text));
}

void TMainWindow::CloseMainWindow()
{
    // Posted: the command that asks it is still running in this window.
    PostMessageW(Handle(), WM_CLOSE, 0, 0);
}

void TMainWindow::ShowFileError(const TFileError &error)
{
    Dialogs.ShowError(Owner(), FromWindows1252(error.Text()) + L".");
}
