/*
 * Presses the column commands on an editor with a fake window and reads back the line, the fields
 * and the console. AddEntryColumn takes its cells from the entry zone, whereas the blank and bar
 * commands bring their own and leave the fields alone. A new line is recognised by its console
 * message, so tests near the limit build the wide line first, clear the history, and then press.
 */
#include "tests/editing/EditorFixture.h"

namespace {

// Replaces all seven fields: a shorter list leaves the remaining ones empty.
void Fill(TFakeView &view, TRows cells) { view.EditZone = std::move(cells); }

TEST_F(EditorTest, EntryColumnIsPaddedInTheLineNotInTheFields)
{
    Fill(View, {"", "12", "", "", "3", "", ""});
    Tick(TOption::AutoClear, false);
    Editor.Editing.AddEntryColumn();
    EXPECT_EQ(Rows(), (TRows{"  ", "12", "--", "--", "3-", "--", "--"}));
    EXPECT_EQ(View.EditZone[4], "3"); // the fill never shows in the fields

    Editor.Editing.AddEntryColumn(); // AutoClear off: the same column again
    EXPECT_EQ(Rows()[4], "3-3-");
    EXPECT_EQ(Width(), 4);
}

TEST_F(EditorTest, AutoClearEmptiesTheFieldsAfterTheAppend)
{
    // The column is 2 wide and 78 + 2 reaches 80, so the fields are emptied even when the append
    // starts a new line.
    StartWithWidth(78);
    View.ConsoleHistory.clear();
    Fill(View, {"Am", "0", "1", "2", "2", "0", "-"});
    Editor.Editing.AddEntryColumn();
    EXPECT_TRUE(Flushed());
    EXPECT_EQ(Rows()[0], "Am");
    EXPECT_EQ(View.EditZone, TRows{});
}

TEST_F(EditorTest, EmptyEntryZoneWithAutoBlankIsTheBlankColumn)
{
    Tick(TOption::AutoBlank, true);
    Editor.Editing.AddEntryColumn();
    const TRows fromEntry = Rows();

    TFakeView otherView;
    TEditor other(otherView);
    other.Editing.AddBlankColumn();
    EXPECT_EQ(fromEntry, other.Editing.Line().Rows);
    EXPECT_EQ(fromEntry, (TRows{" ", "-", "-", "-", "-", "-", "-"}));
}

struct FixedCase {
    const char *name;
    bool bar;
    bool autoBlank;
    TRows rows; // after two presses
};

// GoogleTest finds this through the argument's namespace and prints the case by name instead of as
// raw bytes.
void PrintTo(const FixedCase &c, std::ostream *os) { *os << c.name; }

const FixedCase FixedCases[] = {
    {"Blank", false, false, {"  ", "--", "--", "--", "--", "--", "--"}},
    {"BlankWithAutoBlank", false, true, {"    ", "----", "----", "----", "----", "----", "----"}},
    {"Bar", true, false, {"  ", "||", "||", "||", "||", "||", "||"}},
    {"BarWithAutoBlank", true, true, {"    ", "|-|-", "|-|-", "|-|-", "|-|-", "|-|-", "|-|-"}},
};

// WithParamInterface adds just the parameter; EditorTest already brings ::testing::Test, and a
// second copy of that base would be ambiguous.
class FixedColumnTest : public EditorTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedColumnTest, TwoPressesLeaveTheEntryZoneAlone)
{
    const FixedCase &c = GetParam();
    Tick(TOption::AutoBlank, c.autoBlank);
    Fill(View, {"keep", "5"});
    for (int i = 0; i < 2; ++i)
        c.bar ? Editor.Editing.AddBarColumn() : Editor.Editing.AddBlankColumn();
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(Width(), static_cast<int>(c.rows[0].size()));
    EXPECT_EQ(View.EditZone[0], "keep");
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedColumnTest, ::testing::ValuesIn(FixedCases),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(EditorTest, BlankColumnAtSeventyNineAlwaysStartsANewLine)
{
    for (const bool autoBlank : {false, true}) {
        StartWithWidth(79);
        View.ConsoleHistory.clear();
        Tick(TOption::AutoBlank, autoBlank);
        Editor.Editing.AddBlankColumn();
        EXPECT_TRUE(Flushed());
        // 79 + 1 is already 80, so both cases flush and the new line holds the blank alone, or two
        // with AutoBlank.
        EXPECT_EQ(Width(), autoBlank ? 2 : 1);
    }
}

} // namespace
