#pragma once

#include "output/EditorView.h"
#include "editing/Tablature.h"

#include <array>

// A window with no display that keeps only the latest of each text, so that a
// long run holds steady memory. The file dialog answers ChosenPath, and every
// confirmation answers OK.
class TBareView : public TEditorView {
public:
    TRows LineView;
    TRows EditZone;
    std::string Console;
    std::string ChosenPath;
    // Indexed by TOption; "Effacer Auto" and "Inclure le nom" start ticked.
    std::array<bool, 5> Options = {false, true, false, true, false};

    std::string LineViewText(int row) const override { return LineView.at(static_cast<std::size_t>(row)); }
    void SetLineViewText(int row, const std::string &text) override { LineView.at(static_cast<std::size_t>(row)) = text; }
    std::string EditZoneText(int row) const override { return EditZone.at(static_cast<std::size_t>(row)); }
    void SetEditZoneText(int row, const std::string &text) override { EditZone.at(static_cast<std::size_t>(row)) = text; }
    bool OptionTicked(TOption option) const override { return Options.at(static_cast<std::size_t>(option)); }
    void SetConsoleText(const std::string &text) override { Console = text; }
    std::optional<TChosenFile> RunOpenDialog() override { return TChosenFile{ChosenPath, ChosenPath}; }
    bool AskOkCancel(const std::string &, const std::string &) override { return true; }
    void CloseMainWindow() override {}
};
