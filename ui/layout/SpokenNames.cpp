/*
 * Builds the French words screen readers get, as Windows-1252 bytes that the Qt side converts.
 * ScreenReaderTexts copies the fixed names first, then picks the chord buttons out of the table,
 * passing each caption through SpokenChordName and its palette shape through FingeringDescription.
 * Nothing is kept between calls.
 */
#include "ui/layout/SpokenNames.h"

#include "editing/ChordPalette.h"

std::string SpokenChordName(std::string_view name)
{
    std::string spoken;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The accidental follows the root note: "F#", "Bb"; "B?" stays a name.
        if (i == 1 && name[i] == '#')
            spoken += " di\xE8se";
        else if (i == 1 && name[i] == 'b')
            spoken += " b\xE9mol";
        else if (name[i] == '/')
            spoken += " sur ";
        else
            spoken += name[i];
    }
    return spoken;
}

std::string FingeringDescription(const TChordShape &chord)
{
    std::string text;
    for (std::size_t i = 0; i < StringNames.size(); ++i) {
        if (!text.empty())
            text += ", ";
        const char mark = chord.FretMarks.at(i);
        text += StringNames[i];
        text += ' ';
        // Octal \351 stops after three digits, whereas \xE9 would take the following "e" as
        // another hex digit.
        text += mark == '-' ? std::string("non jou\351e") : std::string(1, mark);
    }
    return text;
}

namespace Layout {

std::vector<TScreenReaderText> ScreenReaderTexts(std::span<const TControl> controls,
                                                 std::span<const TSpokenName> names)
{
    std::vector<TScreenReaderText> texts;
    for (const TSpokenName &name : names)
        texts.push_back({name.Control, std::string(name.Name), {}});
    for (const TControl &row : controls) {
        if (row.Command != TCommand::PlaceChord)
            continue;
        const std::string caption = TextOf(row);
        const std::string spoken = SpokenChordName(caption);
        // An empty name leaves the button's own caption in force, since DescribeControls skips it.
        // Argument is the palette index given to ChordButton.
        texts.push_back({row.Name, spoken != caption ? spoken : std::string(),
                         FingeringDescription(ChordPalette.at(static_cast<std::size_t>(row.Argument)))});
    }
    return texts;
}

} // namespace Layout
