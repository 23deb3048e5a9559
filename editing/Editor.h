#pragma once

#include "ChordPalette.h"
#include "EditorView.h"
#include "StaffLine.h"
#include "output/OutputFile.h"

// The editing and file state of the running program, with every operation on
// it. The main window holds exactly one for the whole run. An operation that
// fails on the output file throws TFileError and leaves the state as it found
// it; the window shows the error.
class TEditor {
public:
    explicit TEditor(TEditorView &view, TSystemCalls &system = RealSystemCalls());

    // The pending line (editing/PendingLine.cpp)
    void AppendColumn(TStaffColumn &column);
    void ShowLine();
    void Backspace();
    void AcceptManualEdit();
    void ClearLine();

    // Column commands (editing/ColumnCommands.cpp)
    void AddEntryColumn();
    void AddBlankColumn();
    void AddBarColumn();

    // Chord palette (editing/PlaceChord.cpp)
    void PlaceChord(const TChordShape &chord);

    // Output file (output/FileCommands.cpp)
    void ChooseOutputFile();
    void FlushLine();
    void NewLine();
    void CloseOutputFile();
    void QuitProgram();
    bool ConfirmClose();

    const TStaffLine &Line() const { return StaffLine; }
    bool FileOpen() const { return OutputFile.IsOpen(); }

private:
    // Asks, writes the pending line and closes the file; false on "Annuler".
    bool CloseFileIfConfirmed();

    TEditorView &View;
    TStaffLine StaffLine;
    TOutputFile OutputFile;
};
