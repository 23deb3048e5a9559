#pragma once

#include "output/Editor.h"
#include "ui/win32/TableWindow.h"
#include "ui/win32/Win32Dialogs.h"

#include <array>

// The About box, AboutBox: hidden until shown, hidden again when closed.
class TAboutWindow : public TTableWindow {
public:
    explicit TAboutWindow(HWND owner);
    // Shows the one box in front; centred on the screen the first time.
    void ShowInFront();

protected:
    void Clicked(const TControl &row) override;
    void CloseRequested() override;

private:
    bool ShownBefore = false;
};

// The main window, Form1: the editor's view, each button running its row's
// command, every error of a command shown in the error box.
class TMainWindow : public TTableWindow, public TEditorView {
public:
    TMainWindow(TDialogs &dialogs, TFileSystem &files);
    ~TMainWindow() override;

    // The editing state fresh, then the prompt for the output file; before
    // the window is shown.
    void FormCreate();
    // The About box its button shows; none until set.
    void SetAboutBox(TAboutWindow *box) { AboutBox = box; }
    TEditor &Editor() { return EditorState; }

    std::string LineViewText(int row) const override;
    void SetLineViewText(int row, const std::string &text) override;
    std::string EditZoneText(int row) const override;
    void SetEditZoneText(int row, const std::string &text) override;
    bool OptionTicked(TOption option) const override;
    void SetConsoleText(const std::string &text) override;
    std::optional<TChosenFile> RunOpenDialog() override;
    bool AskOkCancel(const std::string &caption, const std::string &text) override;
    void CloseMainWindow() override;
    void ShowFileError(const TFileError &error) override;

protected:
    void Clicked(const TControl &row) override;
    void CloseRequested() override;
    void FieldFull() override;
    // Runs `command` to its end; any error becomes the error box.
    void RunGuarded(void (*command)(TMainWindow &, const TControl *), const TControl *row);

private:
    HWND Owner() const;
    TDialogs &Dialogs;
    TEditor EditorState;
    TAboutWindow *AboutBox = nullptr;
    std::array<HWND, 7> LineView{};
    std::array<HWND, 7> EditZone{};
};

// The text of a control.
std::wstring WindowText(HWND window);
