#pragma once

#include <optional>
#include <string>

// The one seam between the editing core and the main window. The core never
// caches what it reads here: every operation asks for the value of the moment.
// All text is Windows-1252 bytes.

constexpr int RowCount = 7; // row 0 annotation, rows 1..6 strings e B G D A E

enum class TOption {
    AutoBlank,   // "Blancs Auto"
    AutoClear,   // "Effacer Auto"
    AutoAdd,     // "Ajout Auto"
    IncludeName, // "Inclure le nom"
    Arpeggio,    // "Arpege"
};

// What the file dialog answers when the user picks a file.
struct TChosenFile {
    std::string Path;        // the file-system path, in the system's own encoding
    std::string DisplayName; // the same path as Windows-1252 text, for console
};

class TEditorView {
public:
    virtual ~TEditorView() = default;

    virtual std::string LineViewText(int row) const = 0;
    virtual void SetLineViewText(int row, const std::string &text) = 0;
    virtual std::string EditZoneText(int row) const = 0;
    virtual void SetEditZoneText(int row, const std::string &text) = 0;
    virtual bool OptionTicked(TOption option) const = 0;
    virtual void SetConsoleText(const std::string &text) = 0;

    // Modal; nullopt when the user cancels.
    virtual std::optional<TChosenFile> RunOpenDialog() = 0;
    // Modal OK/Annuler box; true only for OK.
    virtual bool AskOkCancel(const std::string &caption, const std::string &text) = 0;
    virtual void CloseMainWindow() = 0;
};
