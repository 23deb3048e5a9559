#include "ui/win32/Windows.h"

#include "output/FileError.h"
#include "output/win32/WidePaths.h"
#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/MainWindowLayout.h"
#include "ui/win32/TextCodec.h"

#include <algorithm>
#include <stdexcept>

std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// ---- The About box

TAboutWindow::TAboutWindow(HWND owner) : TTableWindow(Layout::AboutBoxWindow, Layout::AboutBoxControls, owner) {}

void TAboutWindow::CentreOnScreen()
{
    ::CentreOnScreen(Handle());
}

void TAboutWindow::ShowWhereItStands()
{
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());
    BringWindowToTop(Handle());
}

void TAboutWindow::Hide()
{
    ShowWindow(Handle(), SW_HIDE);
}

std::string TAboutWindow::FocusedControl() const
{
    // Active, the box has the focus back where the dialog manager kept it.
    const TControl *control = ControlOf(GetFocus());
    return control != nullptr ? std::string(control->Name) : std::string();
}

void TAboutWindow::GiveFocus(std::string_view control, bool selectAll)
{
    const HWND target = ControlNamed(control);
    if (GetFocus() != target)
        SetFocus(target);
    if (selectAll)
        SendMessageW(target, EM_SETSEL, 0, -1);
}

// ---- The main window

TMainWindow::TMainWindow(TDialogs &dialogs, TFileSystem &files)
    : TTableWindow(Layout::Form1Window, Layout::Form1Controls, nullptr), Dialogs(dialogs), Behaviour(*this, files)
{
}

TMainWindow::~TMainWindow() = default;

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

std::string TMainWindow::Text(std::string_view control) const
{
    return ToWindows1252(WindowText(ControlNamed(control)));
}

void TMainWindow::SetText(std::string_view control, const std::string &text, TShownPart shown)
{
    const HWND field = ControlNamed(control);
    SetWindowTextW(field, FromWindows1252(text).c_str());
    // The caret at the part to show, and the field scrolled to it.
    const WPARAM at = shown == TShownPart::End ? static_cast<WPARAM>(GetWindowTextLengthW(field)) : 0;
    SendMessageW(field, EM_SETSEL, at, static_cast<LPARAM>(at));
    SendMessageW(field, EM_SCROLLCARET, 0, 0);
}

bool TMainWindow::Ticked(std::string_view control) const
{
    return SendMessageW(ControlNamed(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TMainWindow::AnnounceStatus()
{
    // The field's own change of value is what screen readers hear on Windows.
}

bool TMainWindow::AskOkCancel(const std::string &caption, const std::string &text)
{
    return Dialogs.AskOkCancel(Owner(), FromWindows1252(caption), FromWindows1252(text));
}

void TMainWindow::ShowError(const TErrorReport &error)
{
    Dialogs.ShowError(Owner(), FromWindows1252(error.BoxText));
}

void TMainWindow::ShowAboutBox()
{
    if (AboutBox != nullptr)
        AboutBox->ShowInFront();
}

std::optional<TChosenFile> TMainWindow::RunFileDialog(const std::string &title, const TChosenFile &offered)
{
    // The path comes back as this dialog gave it: its UTF-8 always has a UTF-16.
    const std::wstring name = WideFromUtf8(offered.Path).value_or(std::wstring());
    const std::optional<std::wstring> path = Dialogs.OpenFile(Owner(), FromWindows1252(title), name);
    if (!path)
        return std::nullopt;
    // A name with a lone surrogate has no UTF-8: no file the core can open has it.
    const std::optional<std::string> utf8 = Utf8FromWide(*path);
    if (!utf8)
        throw TFileError(CodeBadFileName, {TSystemCall::Opening, {}, 0, TCoreMessage{TCoreText::NameOutsideUnicode}});
    return TChosenFile{*utf8, ToWindows1252(*path)};
}

void TMainWindow::ShowBusyPointer(bool busy)
{
    // No message is handled while a call on the file runs, so nothing sets
    // the pointer back until it has returned.
    if (busy)
        CursorBeforeBusy = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    else
        SetCursor(CursorBeforeBusy != nullptr ? CursorBeforeBusy : LoadCursorW(nullptr, IDC_ARROW));
}

void TMainWindow::CloseWindow()
{
    // Posted: the command that asks it is still running in this window.
    PostMessageW(Handle(), WM_CLOSE, 0, 0);
}
