#include "Editor.h"

void TEditor::PlaceChord(const TChordShape &chord)
{
    View.SetEditZoneText(0, View.OptionTicked(TOption::IncludeName) ? chord.ChordName : std::string());

    const bool arpeggio = View.OptionTicked(TOption::Arpeggio);
    for (int string = 0; string < 6; ++string) {
        const char mark = chord.FretMarks[string];
        View.SetEditZoneText(string + 1, arpeggio ? ArpeggioPattern(string, mark) : std::string(1, mark));
    }

    if (View.OptionTicked(TOption::AutoAdd))
        AddEntryColumn();
}
