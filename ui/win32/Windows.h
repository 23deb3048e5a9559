#pragma once

#include "ui/layout/AboutBoxBehaviour.h"
#include "ui/layout/MainWindowBehaviour.h"
#include "ui/win32/TableWindow.h"
#include "ui/win32/Win32Dialogs.h"

// The About box, AboutBox: hidden until shown, hidden again when closed,
// under its behaviour (TAboutBoxBehaviour).
class TAboutWindow : public TTableWindow, private TAboutBoxAccess {
public:
    explicit TAboutWindow(HWND owner);
    // Shows the one box in front; centred on the screen the first time.
    void ShowInFront() { Behaviour.Show(); }

protected:
    void Clicked(const TControl &control) override { Behaviour.Clicked(control); }
    void CloseRequested() override { Behaviour.CloseRequested(); }

private:
    // TAboutBoxAccess
    void CentreOnScreen() override;
    void ShowWhereItStands() override;
    void Hide() override;
    std::string FocusedControl() const override;
    void GiveFocus(std::string_view control, bool selectAll) override;

    TAboutBoxBehaviour Behaviour{*this};
};

// The main window, Form1: its native controls, built from the table, under
// the window's behaviour (TMainWindowBehaviour), which reaches them by name
// through TControlAccess, all text crossing in Windows-1252.
class TMainWindow : public TTableWindow, public TControlAccess {
public:
    TMainWindow(TDialogs &dialogs, TFileSystem &files);
    ~TMainWindow() override;

    // The editing state fresh, then the prompt for the output file; before
    // the window is shown.
    void FormCreate() { Behaviour.FormCreate(); }
    // The About box its button shows; none until set.
    void SetAboutBox(TAboutWindow *box) { AboutBox = box; }

    // TControlAccess
    std::string Text(std::string_view control) const override;
    void SetText(std::string_view control, const std::string &text, TShownPart shown) override;
    bool Ticked(std::string_view control) const override;
    void AnnounceStatus() override;
    bool AskOkCancel(const std::string &caption, const std::string &text) override;
    void ShowError(const TErrorReport &error) override;
    void ShowAboutBox() override;
    std::optional<TChosenFile> RunFileDialog(const std::string &title, const TChosenFile &offered) override;
    void ShowBusyPointer(bool busy) override;
    void CloseWindow() override;

protected:
    void Clicked(const TControl &control) override { Behaviour.Clicked(control); }
    void CloseRequested() override;
    void FieldFull() override { Behaviour.FieldFull(); }

private:
    HWND Owner() const;

    TDialogs &Dialogs;
    TAboutWindow *AboutBox = nullptr;
    HCURSOR CursorBeforeBusy = nullptr;
    TMainWindowBehaviour Behaviour; // last: its state goes first, while the controls are still there
};

// The text of a control.
std::wstring WindowText(HWND window);
