// What a screen reader is given for each chord button, typed once here: its
// caption, then the chord in words, as a French voice reads it aloud.
#include "editing/ChordPalette.h"
#include "ui/layout/SpokenNames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Windows-1252, as the tables: \350 is "è", \351 "é".
// clang-format off
constexpr std::pair<std::string_view, std::string_view> ChordWords[ChordCount] = {
    {"A", "A majeur"}, {"B", "B majeur"}, {"C", "C majeur"}, {"D", "D majeur"}, {"E", "E majeur"},
    {"F", "F majeur"}, {"G", "G majeur"},
    {"Am", "A mineur"}, {"Bm", "B mineur"}, {"Cm", "C mineur"}, {"Dm", "D mineur"}, {"Em", "E mineur"},
    {"Fm", "F mineur"}, {"Gm", "G mineur"},
    {"A7", "A sept"}, {"B7", "B sept"}, {"C7", "C sept"}, {"D7", "D sept"}, {"E7", "E sept"}, {"F7", "F sept"},
    {"G7", "G sept"},
    {"Ab", "A b\351mol"}, {"Bb", "B b\351mol"}, {"C#", "C di\350se"}, {"Eb", "E b\351mol"}, {"F#", "F di\350se"},
    {"Bm7", "B mineur sept"}, {"Am7", "A mineur sept"},
    {"Em7", "E mineur sept"}, {"Asus2", "A sus deux"}, {"Csus2", "C sus deux"}, {"C/B", "C sur B"},
    {"Dsus2", "D sus deux"}, {"Aadd9", "A add neuf"}, {"B?", "B point d'interrogation"},
};
// clang-format on

TEST(SpokenNames, EveryChordButtonSaysItsCaptionThenItsWords)
{
    std::vector<Layout::TScreenReaderText> texts = Layout::ScreenReaderTexts(Layout::Form1Controls, {});
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(ChordCount));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto &[caption, words] = ChordWords[i];
        EXPECT_EQ(texts[i].Control, "Button" + std::to_string(12 + i));
        EXPECT_EQ(texts[i].Name, std::string(caption) + ", " + std::string(words));
        EXPECT_EQ(texts[i].Description, FingeringDescription(ChordPalette[i]));
    }
}

TEST(SpokenNames, FingeringNamesEachStringAsAGuitaristDoes)
{
    const TChordShape chord{"C/B", {'0', '1', '0', '2', '2', '-'}};
    EXPECT_EQ(FingeringDescription(chord), "mi aigu 0, si 1, sol 0, r\351 2, la 2, mi grave non jou\351e");
}

} // namespace
