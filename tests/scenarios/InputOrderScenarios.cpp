// A person goes on clicking and typing while the program writes a block to a
// slow medium: every input reaches its handler once the write has run to its
// end, in the order it came, and nothing is lost.
#include "tests/scenarios/Scenario.h"

namespace {

constexpr int Wide = 40; // two such columns reach the width limit of 80

} // namespace

TEST_F(TScenario, InputDuringAWriteIsHandledAfterItInOrder)
{
    const std::filesystem::path path = StartWithFile("slow.txt");
    ASSERT_TRUE(Ticked("CheckBox2")); // "Effacer Auto": each column added empties the entry zone
    const std::string column(Wide, 'a');
    Paste("Edit8", column);
    Click("Button2");
    ASSERT_EQ(Text("Edit8"), "");
    Paste("Edit8", column);
    const std::string banner = FileBytes(path);

    // The second column takes the line to 80: its first column is written
    // first, slowly. Meanwhile a click into the high e string's field, a 5
    // typed there, and a click on "! Ajouter".
    Probe->ClickDuringNextWrite(MainWindow, "Edit9");
    Probe->PressLetterDuringNextWrite('5', false);
    Probe->ClickDuringNextWrite(MainWindow, "Button2");
    Click("Button2");

    // The 5 went in after the zone was emptied, and the click then added it
    // as a column of its own.
    EXPECT_EQ(Text("Edit9"), "");
    EXPECT_EQ(LineView()[0], column + " ");
    EXPECT_EQ(LineView()[1], std::string(Wide, '-') + "5");
    EXPECT_EQ(LineView()[2], std::string(Wide + 1, '-'));
    EXPECT_GT(FileBytes(path).size(), banner.size()) << "the first column's block is in the file";
    EXPECT_EQ(Probe->TakeShownBoxes(), std::vector<TShownBox>{});
}
