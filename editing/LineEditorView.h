#pragma once

#include "editing/CoreTexts.h"

#include <string>

// What the line editor reads and sets in the main window. It never caches
// what it reads: every operation asks for the value of the moment. All text
// is Windows-1252 bytes.

enum class TOption {
    AutoBlank,   // "Blancs Auto"
    AutoClear,   // "Effacer Auto"
    AutoAdd,     // "Ajout Auto"
    IncludeName, // "Inclure le nom"
    Arpeggio,    // "Arpege"
};

class TLineEditorView {
public:
    virtual ~TLineEditorView() = default;

    virtual std::string LineViewText(int row) const = 0;
    virtual void SetLineViewText(int row, const std::string &text) = 0;
    virtual std::string EditZoneText(int row) const = 0;
    virtual void SetEditZoneText(int row, const std::string &text) = 0;
    virtual bool OptionTicked(TOption option) const = 0;
    // Shows `message` in console, in the words the window holds for it.
    virtual void SetConsoleText(const TCoreMessage &message) = 0;
};
