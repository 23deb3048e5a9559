#pragma once

#include "editing/ChordPalette.h"
#include "editing/LineEditorView.h"
#include "editing/StaffLine.h"

// Where a full line goes. The output layer implements it; the editor calls it
// when a column would bring the line to its limit.
class TLineFlusher {
public:
    virtual ~TLineFlusher() = default;
    // Writes the line out (or drops it) and empties it; throws, untouched, on failure.
    virtual void FlushLine() = 0;
};

// The pending line and every command that builds it: appending columns, the
// column commands and the chord palette. Operations that reach the flusher
// propagate its exceptions with the line as it was.
class TLineEditor {
public:
    TLineEditor(TLineEditorView &view, TLineFlusher &flusher);

    // The pending line (editing/LineEditor.cpp)
    void AppendColumn(TStaffColumn &column);
    void ShowLine();
    void Backspace();
    void AcceptManualEdit();
    void ClearLine();
    // What a flush leaves: ClearLine, ShowLine, and LineWidth back to 0.
    void EmptyLine();

    // Column commands (editing/ColumnCommands.cpp)
    void AddEntryColumn();
    void AddBlankColumn();
    void AddBarColumn();

    // Chord palette (editing/PlaceChord.cpp)
    void PlaceChord(const TChordShape &chord);

    const TStaffLine &Line() const { return StaffLine; }

private:
    TLineEditorView &View;
    TLineFlusher &Flusher;
    TStaffLine StaffLine;
};
