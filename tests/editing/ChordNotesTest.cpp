// Each palette button's marks, played as a guitarist plays them in standard
// tuning, sound the chord its name names: its root, its kind, and for a slash
// chord its bass. A shape one fret off, or missing a note, cannot come back.
#include "editing/ChordPalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The open strings, e B G D A E as the marks run, in semitones (MIDI: E4 to E2).
constexpr int OpenStrings[StringCount] = {64, 59, 55, 50, 45, 40};

// The notes a kind of chord holds, as semitones above its root.
struct TChordKind {
    std::string_view Suffix;
    std::vector<int> Needed;
    std::vector<int> Optional; // the fifth of a seventh chord may be left out, as open shapes do
};

// clang-format off
const TChordKind ChordKinds[] = {
    {"",     {0, 4, 7},     {}},
    {"m",    {0, 3, 7},     {}},
    {"7",    {0, 4, 10},    {7}},
    {"m7",   {0, 3, 10},    {7}},
    {"maj7", {0, 4, 11},    {7}},
    {"sus2", {0, 2, 7},     {}},
    {"sus4", {0, 5, 7},     {}},
    {"add9", {0, 2, 4, 7},  {}},
};
// clang-format on

// A note's letter and accidental ("C", "F#", "Bb") as a pitch class; nullopt
// when `name` does not start with one. `taken` is how many characters it was.
std::optional<int> PitchClass(std::string_view name, std::size_t &taken)
{
    constexpr std::string_view Letters = "CDEFGAB";
    constexpr int Semitones[] = {0, 2, 4, 5, 7, 9, 11};
    if (name.empty() || Letters.find(name[0]) == std::string_view::npos)
        return std::nullopt;
    int pitch = Semitones[Letters.find(name[0])];
    taken = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pitch += name[1] == '#' ? 1 : 11;
        taken = 2;
    }
    return pitch % 12;
}

// Why the marks do not sound the chord `name` names; empty when they do.
// A name of no known kind is itself a failure.
std::string WhyNot(std::string_view name, const std::array<char, StringCount> &marks)
{
    std::size_t taken = 0;
    const std::optional<int> root = PitchClass(name, taken);
    if (!root)
        return "no root note in the name";
    const std::size_t slash = name.find('/');
    const std::string_view suffix = name.substr(taken, slash == std::string_view::npos ? slash : slash - taken);
    const auto kind = std::ranges::find(ChordKinds, suffix, &TChordKind::Suffix);
    if (kind == std::ranges::end(ChordKinds))
        return "no known kind of chord \"" + std::string(suffix) + '"';

    std::set<int> played;
    std::optional<int> lowest;
    for (std::size_t s = 0; s < StringCount; ++s) {
        if (marks[s] == '-')
            continue;
        const int note = OpenStrings[s] + (marks[s] - '0');
        played.insert(note % 12);
        lowest = std::min(lowest.value_or(note), note);
    }
    if (!lowest)
        return "no string played";

    std::set<int> needed, allowed;
    for (const int interval : kind->Needed)
        needed.insert((*root + interval) % 12);
    allowed = needed;
    for (const int interval : kind->Optional)
        allowed.insert((*root + interval) % 12);
    if (slash != std::string_view::npos) {
        std::size_t bassTaken = 0;
        const std::optional<int> bass = PitchClass(name.substr(slash + 1), bassTaken);
        if (!bass || slash + 1 + bassTaken != name.size())
            return "no bass note after the slash";
        if (*lowest % 12 != *bass)
            return "the lowest note is not the bass";
        needed.insert(*bass);
        allowed.insert(*bass);
    }
    for (const int note : needed)
        if (!played.contains(note))
            return "a note of the chord is missing (pitch class " + std::to_string(note) + ')';
    for (const int note : played)
        if (!allowed.contains(note))
            return "a note outside the chord is played (pitch class " + std::to_string(note) + ')';
    return {};
}

std::array<char, StringCount> Marks(std::string_view text)
{
    std::array<char, StringCount> marks{};
    std::ranges::copy(text.substr(0, StringCount), marks.begin());
    return marks;
}

// "B?" names no chord: a sign for the guitarist to choose.
constexpr std::string_view NamesNoChord = "B?";

TEST(ChordNotes, EveryPaletteShapeSoundsTheChordItNames)
{
    for (const TChordShape &chord : ChordPalette) {
        if (chord.ChordName == NamesNoChord)
            continue;
        EXPECT_EQ(WhyNot(chord.ChordName, chord.FretMarks), "")
            << chord.ChordName << ' ' << std::string(chord.FretMarks.begin(), chord.FretMarks.end());
    }
}

// The check itself: shapes that are not the chord they are called, among them
// the three the palette once had, and a few right ones of each kind.
TEST(ChordNotes, WrongShapesAreTold)
{
    struct TCase {
        std::string_view Name, Marks;
        bool Right;
    };
    // clang-format off
    static constexpr TCase Cases[] = {
        {"Bm7",   "42131-", false}, // A# C# F G#: B flat minor seven, a fret low
        {"Csus2", "03023-", false}, // C D E G: its third makes it C add nine
        {"C/B",   "01020-", false}, // A C E G: A minor seven, no B at all
        {"C/B",   "00023-", false}, // C E G B, but C in the bass
        {"Am",    "02220-", false}, // A major
        {"Asus2", "01220-", false}, // A minor
        {"G7",    "330023", false}, // G major: no seventh
        {"Bm7",   "23242-", true},
        {"Csus2", "31003-", true},
        {"C/B",   "01022-", true},
        {"C7",    "01323-", true},  // the fifth left out
        {"Aadd9", "006775", true},
    };
    // clang-format on
    for (const TCase &c : Cases)
        EXPECT_EQ(WhyNot(c.Name, Marks(c.Marks)).empty(), c.Right) << c.Name << ' ' << c.Marks;
}

} // namespace
