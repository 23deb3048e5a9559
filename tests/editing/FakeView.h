/*
 * Stands in for the main window so that tests can run editor commands without a display. Tests
 * write the public fields to play the user, and the editor reads and writes the same fields
 * through the overrides. Answers must be queued before the command that opens the dialog, or it is
 * cancelled. Messages and box texts are turned into words on arrival and kept for the test to
 * compare.
 */
#pragma once

#include "output/Editor.h"
#include "output/FileError.h"
#include "ui/layout/Texts.h"

#include <deque>
#include <map>
#include <vector>

// A window with no display: fields are plain strings, dialogs answer from
// queues the test fills, and every console message is kept in order.
class TFakeView : public TMainWindowView {
public:
    // Row 0 is the annotation, rows 1 to 6 the strings from high e to low E.
    std::array<std::string, RowCount> LineView;
    std::array<std::string, RowCount> EditZone;
    std::map<TOption, bool> Options{{TOption::AutoBlank, false},
                                    {TOption::AutoClear, true},
                                    {TOption::AutoAdd, false},
                                    {TOption::IncludeName, true},
                                    {TOption::Arpeggio, false}};
    std::vector<std::string> ConsoleHistory;
    std::deque<std::optional<TChosenFile>> DialogAnswers; // empty queue: cancel
    std::deque<bool> ConfirmAnswers;                      // empty queue: Annuler
    std::vector<std::string> ShownErrors;                 // the texts of the error boxes a command showed and went on
    std::vector<std::string> ShownNotices;                // the texts of the notice boxes, in order
    std::vector<bool> BusyHistory;                        // every ShowBusy, in order
    int DialogRuns = 0;
    int ConfirmRuns = 0;
    bool MainWindowClosed = false;

    std::string Console() const { return ConsoleHistory.empty() ? std::string() : ConsoleHistory.back(); }

    // at() throws std::out_of_range on a row outside the array, so a wrong index fails the test.
    std::string LineViewText(int row) const override { return LineView.at(row); }
    void SetLineViewText(int row, const std::string &text) override { LineView.at(row) = text; }
    std::string EditZoneText(int row) const override { return EditZone.at(row); }
    void SetEditZoneText(int row, const std::string &text) override { EditZone.at(row) = text; }
    bool OptionTicked(TOption option) const override { return Options.at(option); }
    void SetConsoleText(const TCoreMessage &message) override { ConsoleHistory.push_back(WordsOf(message)); }

    std::optional<TChosenFile> RunOpenDialog() override
    {
        // Counted before the queue is looked at, so a dialog that ends in the default cancel
        // counts too.
        ++DialogRuns;
        if (DialogAnswers.empty())
            return std::nullopt;
        // Copied out first, because pop_front destroys the element.
        auto answer = DialogAnswers.front();
        DialogAnswers.pop_front();
        return answer;
    }

    bool AskOkCancel(TCoreText caption, TCoreText text) override
    {
        ++ConfirmRuns;
        // Only the latest question is kept; a second one overwrites it.
        LastConfirmCaption = WordsOf({caption});
        LastConfirmText = WordsOf({text});
        if (ConfirmAnswers.empty())
            return false;
        const bool answer = ConfirmAnswers.front();
        ConfirmAnswers.pop_front();
        return answer;
    }

    void CloseMainWindow() override { MainWindowClosed = true; }
    void ShowFileError(const TFileError &error) override { ShownErrors.push_back(WordsOf(error)); }
    void ShowNotice(const TCoreMessage &notice) override { ShownNotices.push_back(WordsOf(notice)); }
    void ShowBusy(bool busy) override { BusyHistory.push_back(busy); }
    // False until the first ShowBusy, then whatever the last call said.
    bool Busy() const { return !BusyHistory.empty() && BusyHistory.back(); }

    void WillChoose(const std::string &path) { DialogAnswers.push_back(TChosenFile{path, path}); }

    std::string LastConfirmCaption;
    std::string LastConfirmText;
};
