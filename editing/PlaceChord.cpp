/*
 * Fills the entry zones from a chord shape, then optionally adds them as a column.
 */
#include "editing/LineEditor.h"

void TLineEditor::PlaceChord(const TChordShape &chord)
{
    View.SetEditZoneText(0, View.OptionTicked(TOption::IncludeName) ? chord.ChordName : std::string());

    const bool arpeggio = View.OptionTicked(TOption::Arpeggio);
    for (int stringIndex = 0; stringIndex < StringCount; ++stringIndex) {
        const char mark = chord.FretMarks[stringIndex];
        View.SetEditZoneText(stringIndex + 1, arpeggio ? ArpeggioPattern(stringIndex, mark) : std::string(1, mark));
    }

    // AddEntryColumn reads the zones back, so they must all be set by now.
    if (View.OptionTicked(TOption::AutoAdd))
        AddEntryColumn();
}
