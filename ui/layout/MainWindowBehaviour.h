#pragma once

#include "output/Editor.h"
#include "ui/layout/Control.h"
#include "ui/layout/ControlAccess.h"
#include "ui/layout/Texts.h"

#include <functional>

// What the main window does, written once for every front-end: the editor's
// view over the controls of Form1 (MainWindowLayout.h), each click running its
// control's command, every error of a command caught here and shown in the error
// box, the status field showing its end, the busy pointer around each call on
// the file, and the start-up prompt. A front-end gives it its controls through
// TControlAccess and hands it the clicks.
class TMainWindowBehaviour final : public TMainWindowView {
public:
    explicit TMainWindowBehaviour(TControlAccess &access, TFileSystem &files = RealFileSystem());

    // The creation handler: the editing state fresh, then the prompt for the
    // output file, before the window is shown. An error ends up in its box.
    void FormCreate();
    // A click on the button of `control`, with everything its command runs; any
    // error ends up in its box and the window goes on.
    void Clicked(const TControl &control);
    // A person's paste or key would take a field past FieldLimit: refused, and
    // the error box says why.
    void FieldFull();

    // TMainWindowView
    std::string LineViewText(int row) const override;
    void SetLineViewText(int row, const std::string &text) override;
    std::string EditZoneText(int row) const override;
    void SetEditZoneText(int row, const std::string &text) override;
    bool OptionTicked(TOption option) const override;
    void SetConsoleText(const TCoreMessage &message) override;
    std::optional<TChosenFile> RunOpenDialog() override;
    bool AskOkCancel(TCoreText caption, TCoreText text) override;
    void CloseMainWindow() override;
    void ShowFileError(const TFileError &error) override;
    // In the error box, as FieldFull: the window has no other box that says
    // something and goes on.
    void ShowNotice(const TCoreMessage &notice) override;
    void ShowBusy(bool busy) override;

private:
    TControlAccess &Access;
    TEditor State;
    // What the file dialog offers: nothing the first time, then the path
    // chosen last; a cancelled dialog chooses nothing and forgets nothing.
    TChosenFile LastChosen;
};

// The most characters a person may put into a text field: the classic limit
// of a single-line field on Windows. With all seven rows this full, "Accepter
// la modification manuelle" stays below a second and a hundred megabytes
// (docs/RELIABILITY.md). The program's own texts may go one character past it:
// a column of FieldLimit characters with "Blancs Auto" ticked.
constexpr int FieldLimit = 32767;

// The error box of a window's own text (Texts.h).
TErrorReport ReportOf(TWindowText text);
// The error box of a file error: its French text and a full stop.
TErrorReport ReportOf(const TFileError &error);

// The policy at the event loop: runs `command` to its end, and whatever it
// throws becomes `access`'s error box, so nothing ever crosses the event loop
// and the window stays usable.
void RunGuarded(TControlAccess &access, const std::function<void()> &command);
