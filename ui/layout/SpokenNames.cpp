#include "ui/layout/SpokenNames.h"

#include "editing/ChordPalette.h"

namespace {

// What follows a chord's root, in words: a French voice reads "Am" as the
// word "am" and "Asus2" as "azus deux".
struct TQualityWords {
    std::string_view Written;
    std::string_view Spoken;
};

// clang-format off
constexpr TQualityWords QualityWords[] = {
    {"", "majeur"},
    {"m", "mineur"},
    {"7", "sept"},
    {"m7", "mineur sept"},
    {"maj7", "majeur sept"},
    {"sus2", "sus deux"},
    {"sus4", "sus quatre"},
    {"add9", "add neuf"},
    {"?", "point d'interrogation"},
};
// clang-format on

// A note's letter and its accidental, from the start of `name`: "F#" is "F
// dièse", "Bb" is "B bémol". Returns how many characters it took.
std::size_t AppendNote(std::string_view name, std::string &spoken)
{
    if (name.empty())
        return 0;
    spoken += name[0];
    if (name.size() > 1 && name[1] == '#') {
        spoken += " di\xE8se";
        return 2;
    }
    if (name.size() > 1 && name[1] == 'b') {
        spoken += " b\xE9mol";
        return 2;
    }
    return 1;
}

} // namespace

std::string SpokenChordName(std::string_view name)
{
    std::string spoken;
    const std::size_t root = AppendNote(name, spoken);
    const std::size_t slash = name.find('/');
    const std::string_view quality = name.substr(root, slash == std::string_view::npos ? slash : slash - root);
    const bool accidental = root > 1;
    bool known = false;
    for (const TQualityWords &words : QualityWords) {
        if (words.Written != quality)
            continue;
        known = true;
        // "A majeur", but "F dièse" and "C sur B" are heard well enough.
        if (!words.Written.empty() || (!accidental && slash == std::string_view::npos)) {
            spoken += ' ';
            spoken += words.Spoken;
        }
    }
    if (!known)
        spoken += quality; // a name of no known kind is read as it is written
    if (slash != std::string_view::npos) {
        spoken += " sur ";
        AppendNote(name.substr(slash + 1), spoken);
    }
    return spoken;
}

std::string FingeringDescription(const TChordShape &chord)
{
    std::string text;
    for (std::size_t i = 0; i < Layout::SpokenStringNames.size(); ++i) {
        if (!text.empty())
            text += ", ";
        const char mark = chord.FretMarks.at(i);
        text += Layout::SpokenStringNames[i];
        text += ' ';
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
    for (const TControl &control : controls) {
        if (control.Command != TCommand::PlaceChord)
            continue;
        // The caption first, as the eye reads it; then the chord in words.
        const std::string caption = TextOf(control);
        texts.push_back({control.Name, caption + ", " + SpokenChordName(caption),
                         FingeringDescription(ChordPalette.at(static_cast<std::size_t>(control.Argument)))});
    }
    return texts;
}

} // namespace Layout
