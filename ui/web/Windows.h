#pragma once

#include "ui/layout/AboutBoxBehaviour.h"
#include "ui/layout/MainWindowBehaviour.h"
#include "ui/web/TableWindow.h"

#include <string_view>

// The About box, AboutBox: a dialog of the page, framed as a window of its
// own, under its behaviour (TAboutBoxBehaviour); its controls' ids begin
// with "AboutBox-".
class TAboutWindow final : private TAboutBoxAccess {
public:
    TAboutWindow();
    // Shows the one box in front, centred the first time.
    void ShowInFront() { Behaviour.Show(); }
    // Handles a click on the element `id`; false when it is none of the box's.
    bool Clicked(std::string_view id);

private:
    // TAboutBoxAccess
    void CentreOnScreen() override;
    void ShowWhereItStands() override;
    void Hide() override;
    std::string FocusedControl() const override;
    void GiveFocus(std::string_view control, bool selectAll) override;

    TTableWindow Window;
    std::string FocusedWhenHidden;
    TAboutBoxBehaviour Behaviour{*this};
};

// The main window, Form1: the page's elements, written from the table, under
// the window's behaviour (TMainWindowBehaviour), which reaches them by name
// through TControlAccess, all text crossing in Windows-1252. Each box and
// the file picker await the browser's answer: the behaviour waits for them
// as on the desktop.
class TMainWindow final : public TControlAccess {
public:
    explicit TMainWindow(TFileSystem &files);

    // The editing state fresh, then the prompt for the output file.
    void FormCreate() { Behaviour.FormCreate(); }
    // The About box its button shows; none until set.
    void SetAboutBox(TAboutWindow *box) { AboutBox = box; }
    // Handles a click on the element `id`; false when it is none of Form1's.
    bool Clicked(std::string_view id);
    // A person's edit of a field, which the page hands over: it keeps what
    // the field rule keeps, or the error box says why it refused it.
    void FieldEdited();
    // Gives the focus to its first control.
    void Show();
    // True once a command has closed the window.
    bool Closed() const { return IsClosed; }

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

private:
    TTableWindow Window;
    TAboutWindow *AboutBox = nullptr;
    bool IsClosed = false;
    TMainWindowBehaviour Behaviour; // last: its state goes first
};
