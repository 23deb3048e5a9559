#pragma once

#include "output/Editor.h"
#include "output/FileError.h"
#include "ui/layout/Texts.h"

#include <array>
#include <string>

// A window with no display, light enough to run millions of operations
// through and to hold steady memory over a long run: fields are plain strings, console keeps only its last text and a
// count, the file dialog picks the one path it was given (or cancels) and
// every question is answered "OK".
class TBareView : public TMainWindowView {
public:
    std::array<std::string, RowCount> LineView;
    std::array<std::string, RowCount> EditZone;
    TBareView()
    {
        // As the window starts.
        Tick(TOption::AutoClear, true);
        Tick(TOption::IncludeName, true);
    }

    std::array<bool, 5> Options{}; // one per TOption
    std::string Console;
    long ConsoleMessages = 0;
    std::string ChosenPath; // empty: the dialog is cancelled
    std::string LastError;  // what the last error box a command went on after said
    std::string LastNotice; // what the last notice box said

    void Tick(TOption option, bool on) { Options[static_cast<std::size_t>(option)] = on; }

    std::string LineViewText(int row) const override { return LineView[static_cast<std::size_t>(row)]; }
    void SetLineViewText(int row, const std::string &text) override { LineView[static_cast<std::size_t>(row)] = text; }
    std::string EditZoneText(int row) const override { return EditZone[static_cast<std::size_t>(row)]; }
    void SetEditZoneText(int row, const std::string &text) override { EditZone[static_cast<std::size_t>(row)] = text; }
    bool OptionTicked(TOption option) const override { return Options[static_cast<std::size_t>(option)]; }
    void SetConsoleText(const TCoreMessage &message) override
    {
        Console = WordsOf(message);
        ++ConsoleMessages;
    }

    std::optional<TChosenFile> RunOpenDialog() override
    {
        if (ChosenPath.empty())
            return std::nullopt;
        return TChosenFile{ChosenPath, ChosenPath};
    }
    bool AskOkCancel(TCoreText, TCoreText) override { return true; }
    void CloseMainWindow() override {}
    void ShowFileError(const TFileError &error) override { LastError = WordsOf(error); }
    void ShowNotice(const TCoreMessage &notice) override { LastNotice = WordsOf(notice); }
};
