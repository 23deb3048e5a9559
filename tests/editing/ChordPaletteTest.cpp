/*
 * Checks the palette entry by entry against a table typed by hand, checks the arpeggio stroke
 * pattern, then follows chords through PlaceChord into the entry zone and the pending line. The
 * options decide the path: IncludeName fills or empties the annotation row, Arpeggio swaps single
 * marks for stroke patterns, and AutoAdd appends the result as a column. They have to be ticked
 * before PlaceChord for that call to follow them.
 */
#include "tests/editing/EditorFixture.h"

namespace {

// Button order, name, and the marks e B G D A E.
// clang-format off
const std::pair<const char *, const char *> ExpectedPalette[ChordCount] = {
    {"A", "02220-"},     {"B", "24442-"},     {"C", "01023-"},     {"D", "2320--"},     {"E", "001220"},
    {"F", "112331"},     {"G", "330023"},     {"Am", "01220-"},    {"Bm", "23442-"},    {"Cm", "34553-"},
    {"Dm", "1320--"},    {"Em", "000220"},    {"Fm", "111331"},    {"Gm", "333553"},    {"A7", "02020-"},
    {"B7", "24242-"},    {"C7", "01323-"},    {"D7", "2120--"},    {"E7", "031220"},    {"F7", "142131"},
    {"G7", "300323"},    {"Ab", "445664"},    {"Bb", "13331-"},    {"C#", "46664-"},    {"Eb", "3431--"},
    {"F#", "223442"},    {"Bm7", "23242-"},   {"Am7", "31020-"},   {"Em7", "330020"},   {"Asus2", "002200"},
    {"Csus2", "31003-"}, {"C/B", "01022-"},   {"Dsus2", "0320--"}, {"Aadd9", "006775"}, {"B?", "20212-"},
};
// clang-format on

TEST(ChordPalette, EveryEntryMatchesItsButton)
{
    for (int i = 0; i < ChordCount; ++i) {
        const TChordShape &chord = ChordPalette[i];
        // Palette buttons are numbered from 12, so entry 7, Am, is Button19.
        EXPECT_EQ(chord.ChordName, ExpectedPalette[i].first) << "Button" << 12 + i;
        // FretMarks is a fixed row of characters with no terminating null, so the string is built
        // from its two ends.
        EXPECT_EQ(std::string(chord.FretMarks.begin(), chord.FretMarks.end()), ExpectedPalette[i].second)
            << "Button" << 12 + i;
    }
}

TEST(ChordPalette, ArpeggioGoesUpAndDownEverySecondPosition)
{
    // Counting from 0, string s is struck in columns 10 - 2s and 10 + 2s: the B string, s = 1, in
    // 8 and 12. On the high e the two meet, leaving one stroke in column 10. Each row ends at its
    // last stroke; nothing pads it here.
    const char *expected[6] = {
        "----------m",
        "--------m---m",
        "------m-------m",
        "----m-----------m",
        "--m---------------m",
        "m-------------------m",
    };
    for (int stringIndex = 0; stringIndex < StringCount; ++stringIndex)
        EXPECT_EQ(ArpeggioPattern(stringIndex, 'm'), expected[stringIndex]) << "string " << StringNames[stringIndex];
}

const TChordShape &Chord(const std::string &name)
{
    for (const TChordShape &chord : ChordPalette)
        if (chord.ChordName == name)
            return chord;
    // A misspelt name throws, so the test that asked fails instead of running on with another
    // chord.
    throw std::logic_error("no chord " + name);
}

TEST_F(EditorTest, PlainChordFillsTheEntryZone)
{
    Editor.Editing.PlaceChord(Chord("A"));
    EXPECT_EQ(View.EditZone, (TRows{"A", "0", "2", "2", "2", "0", "-"}));

    Tick(TOption::IncludeName, false);
    // With the name off, row 0 is emptied rather than left alone, so this text has to vanish.
    View.EditZone[0] = "typed";
    Editor.Editing.PlaceChord(Chord("B?"));
    EXPECT_EQ(View.EditZone, (TRows{"", "2", "0", "2", "1", "2", "-"}));
    EXPECT_EQ(Rows(), TRows{}); // AutoAdd off: nothing appended
}

TEST_F(EditorTest, ArpeggioChordFillsTheEntryZone)
{
    Tick(TOption::Arpeggio, true);
    Editor.Editing.PlaceChord(Chord("A"));
    EXPECT_EQ(View.EditZone[5], "--0---------------0");
    // The low E of A is marked '-', so its strokes are dashes too and the row is the full 21
    // characters.
    EXPECT_EQ(View.EditZone[6], std::string(21, '-'));

    Editor.Editing.PlaceChord(Chord("Aadd9"));
    EXPECT_EQ(View.EditZone[0], "Aadd9");
    EXPECT_EQ(View.EditZone[6], "5" + std::string(19, '-') + "5");
}

TEST_F(EditorTest, AppendedArpeggioLinesUpEveryStroke)
{
    Tick(TOption::Arpeggio, true);
    Tick(TOption::AutoAdd, true);
    Editor.Editing.PlaceChord(Chord("Am"));
    EXPECT_EQ(Rows()[0], "Am" + std::string(19, ' '));
    EXPECT_EQ(Rows()[1], std::string(10, '-') + "0" + std::string(10, '-'));
    EXPECT_EQ(Rows()[2], std::string(8, '-') + "1---1" + std::string(8, '-'));
    EXPECT_EQ(Rows()[6], std::string(21, '-'));
    EXPECT_EQ(View.EditZone, TRows{}); // AutoClear on
}

struct WidthCase {
    const char *chord;
    bool arpeggio;
    bool includeName;
    bool autoBlank;
    int width;
};

// clang-format off
const WidthCase WidthCases[] = {
    {"Asus2", false, true, false, 5}, {"Asus2", false, true, true, 6}, {"Asus2", false, false, false, 1},
    {"Asus2", false, false, true, 2}, {"C", true, true, false, 21},    {"Aadd9", true, false, true, 22},
};
// clang-format on

TEST_F(EditorTest, AutoAddAppendsAColumnAsWideAsTheTableSays)
{
    // clang-format off
    for (const WidthCase &c : WidthCases) {
        // A fresh editor starts at width 0, so LineWidth is this column alone: Asus2 is five
        // letters wide, or six with the blank.
        TFakeView view;
        TEditor editor(view);
        view.Options[TOption::AutoAdd] = true;
        view.Options[TOption::Arpeggio] = c.arpeggio;
        view.Options[TOption::IncludeName] = c.includeName;
        view.Options[TOption::AutoBlank] = c.autoBlank;
        editor.Editing.PlaceChord(Chord(c.chord));
        EXPECT_EQ(editor.Editing.Line().LineWidth, c.width) << c.chord << " arpeggio " << c.arpeggio << " name "
                                                    << c.includeName << " blank " << c.autoBlank;
    }
    // clang-format on
}

TEST_F(EditorTest, AutoAddWithoutAutoClearKeepsTheChordForAnotherAdd)
{
    Tick(TOption::AutoAdd, true);
    Tick(TOption::AutoClear, false);
    Editor.Editing.PlaceChord(Chord("Asus2"));
    EXPECT_EQ(View.EditZone[0], "Asus2");
    EXPECT_EQ(Rows()[1], "0----");
    Editor.Editing.AddEntryColumn();
    EXPECT_EQ(Rows()[1], "0----0----");
}

TEST_F(EditorTest, ArpeggioStartsANewLineFromFiftyNine)
{
    Tick(TOption::Arpeggio, true);
    Tick(TOption::AutoAdd, true);
    // An arpeggio is 21 wide: 58 + 21 = 79 still fits, while 59 + 21 = 80 flushes and leaves only
    // the new 21.
    for (const auto &[start, flushes] : {std::pair{58, false}, std::pair{59, true}}) {
        StartWithWidth(start);
        View.ConsoleHistory.clear();
        Editor.Editing.PlaceChord(Chord("G"));
        EXPECT_EQ(Flushed(), flushes) << start;
        EXPECT_EQ(Width(), flushes ? 21 : start + 21);
    }
}

} // namespace
