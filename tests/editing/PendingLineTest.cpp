/*
 * Exercises the pending line: appending columns, backspace, and accepting hand edits from the
 * view. The tests set up a line, run commands on it, then compare the stored rows, the view and
 * LineWidth. Two rules run through them: an append that would bring the line to 80 or more flushes
 * the old line first, and that check uses the LineWidth counter, not the length of the rows.
 */
#include "tests/editing/EditorFixture.h"
#include "tests/oracle/TextsOracle.h"

#include <new>

namespace {

// One append: a line of startWidth, the cells added to it, and what must be left. After a flush,
// tail and widthAfter describe the new line alone, so 78 plus a column of 2 gives 80, a flush, and
// a width of 2.
struct AppendCase {
    const char *name;
    int startWidth;
    TRows cells;
    bool autoBlank;
    bool flushes;
    TRows tail; // what the column adds at the end of each row
    int widthAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in AppendCase's namespace; a
// failure then prints the case's name.
void PrintTo(const AppendCase &c, std::ostream *os) { *os << c.name; }

// clang-format off
const AppendCase AppendCases[] = {
    {"EmptyColumnAddsNothing", 5, {}, false, false, {"", "", "", "", "", "", ""}, 5},
    {"EmptyColumnWithAutoBlankIsOneBlank", 0, {}, true, false, {" ", "-", "-", "-", "-", "-", "-"}, 1},
    {"AutoBlankAddsExactlyOne", 0, {"Am", "0", "1", "2", "2", "0", "-"}, true, false,
     {"Am ", "0--", "1--", "2--", "2--", "0--", "---"}, 3},
    {"LongAnnotationWidensStrings", 0, {"Asus2", "0", "0", "2", "2", "0", "0"}, false, false,
     {"Asus2", "0----", "0----", "2----", "2----", "0----", "0----"}, 5},
    {"LongAnnotationWithAutoBlank", 0, {"Asus2", "0", "0", "2", "2", "0", "0"}, true, false,
     {"Asus2 ", "0-----", "0-----", "2-----", "2-----", "0-----", "0-----"}, 6},
    {"ReachingEightyStartsANewLine", 78, {"", "12", "", "", "", "", ""}, false, true,
     {"  ", "12", "--", "--", "--", "--", "--"}, 2},
    {"SeventyNineStillFits", 78, {"", "7", "", "", "", "", ""}, false, false, {" ", "7", "-", "-", "-", "-", "-"}, 79},
    {"EmptyColumnFlushesALineAtTheLimit", 80, {}, false, true, {"", "", "", "", "", "", ""}, 0},
    {"WideColumnOnEmptyLineFlushesFirst", 0, {"", std::string(80, '3'), "", "", "", "", ""}, false, true,
     {std::string(80, ' '), std::string(80, '3'), std::string(80, '-'), std::string(80, '-'), std::string(80, '-'),
      std::string(80, '-'), std::string(80, '-')},
     80},
};
// clang-format on

class AppendColumnTest : public EditorTest, public ::testing::WithParamInterface<AppendCase> {};

TEST_P(AppendColumnTest, PadsChecksTheLimitAndAppends)
{
    const AppendCase &c = GetParam();
    StartWithWidth(c.startWidth);
    const TRows before = Rows();
    View.ConsoleHistory.clear();
    Tick(TOption::AutoBlank, c.autoBlank);

    TStaffColumn column = Column(c.cells);
    Editor.Editing.AppendColumn(column);

    EXPECT_EQ(Flushed(), c.flushes);
    for (int row = 0; row < RowCount; ++row) {
        const std::string expected = (c.flushes ? std::string() : before[row]) + c.tail[row];
        EXPECT_EQ(Rows()[row], expected) << "row " << row;
        EXPECT_EQ(View.LineView[row], expected) << "view row " << row;
    }
    EXPECT_EQ(Width(), c.widthAfter);
    if (c.flushes) // no file open: the line is dropped, and the limit's own message wins
        EXPECT_EQ(View.ConsoleHistory, (std::vector<std::string>{std::string(TextsOracle::WritingWithNoFile),
                                                                 std::string(TextsOracle::NewLine)}));
    else
        EXPECT_TRUE(View.ConsoleHistory.empty());
}

// The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, AppendColumnTest, ::testing::ValuesIn(AppendCases),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(EditorTest, ALineWiderThanTheLimitIsFlushedByTheNextEmptyColumn)
{
    StartWithWidth(85); // a hand edit never flushes
    EXPECT_EQ(Width(), 85);
    EXPECT_FALSE(Flushed());

    // It adds no width, yet the limit is still checked: 85 + 0 is past 80.
    TStaffColumn empty;
    Editor.Editing.AppendColumn(empty);
    EXPECT_TRUE(Flushed());
    EXPECT_EQ(Width(), 0);
    EXPECT_EQ(Rows(), TRows{});
}

TEST_F(EditorTest, BackspaceShortensRowsButNotTheCounter)
{
    StartWithWidth(10);
    // Three strokes cut each row from 10 to 7 characters while LineWidth stays 10.
    for (int i = 0; i < 3; ++i)
        Editor.Editing.Backspace();
    EXPECT_EQ(Rows()[0], std::string(7, ' '));
    EXPECT_EQ(Rows()[1], std::string(7, 'x'));
    EXPECT_EQ(View.LineView[1], std::string(7, 'x'));
    EXPECT_EQ(Width(), 10);

    // The counter still holds 10: a column of 69 fits (79), one more flushes.
    TStaffColumn wide = Column({"", std::string(69, '1')});
    Editor.Editing.AppendColumn(wide);
    EXPECT_FALSE(Flushed());
    EXPECT_EQ(Rows()[1].size(), 76u);
    TStaffColumn one = Column({"", "2"});
    Editor.Editing.AppendColumn(one);
    EXPECT_TRUE(Flushed());
}

TEST_F(EditorTest, BackspaceGoesByWhatTheAnnotationFieldShows)
{
    StartWithWidth(4);
    // An empty annotation field stops Backspace from removing anything, yet the view is still
    // redrawn from the stored rows.
    View.LineView[0].clear(); // the user emptied Edit1 by hand
    View.LineView[3] = "hand edit";
    Editor.Editing.Backspace();
    EXPECT_EQ(Rows()[1], "xxxx");
    EXPECT_EQ(View.LineView[0], "    ");
    EXPECT_EQ(View.LineView[3], "----"); // the hand edit is lost
}

TEST_F(EditorTest, BackspaceOnAnEmptyLineOnlyRefreshesTheView)
{
    // The field has text but the stored line is empty, so there is nothing to cut and the width
    // must not drop below 0.
    View.LineView[0] = "typed";
    Editor.Editing.Backspace();
    EXPECT_EQ(Rows(), TRows{});
    EXPECT_EQ(View.LineView, TRows{});
    EXPECT_EQ(Width(), 0);
}

TEST_F(EditorTest, AcceptManualEditPadsEveryRowToTheLongest)
{
    View.LineView[1] = "abcd";
    Editor.Editing.AcceptManualEdit();
    // The annotation is filled with spaces and the strings with dashes, up to the four characters
    // of the longest row.
    EXPECT_EQ(Rows(), (TRows{"    ", "abcd", "----", "----", "----", "----", "----"}));
    EXPECT_EQ(View.LineView, Rows());
    EXPECT_EQ(Width(), 4);
    EXPECT_TRUE(View.ConsoleHistory.empty());

    View.LineView = {};
    Editor.Editing.AcceptManualEdit();
    EXPECT_EQ(Rows(), TRows{});
    EXPECT_EQ(Width(), 0);
}

TEST_F(EditorTest, AcceptManualEditIgnoresAutoBlankAndTakesBytesAsTheyAre)
{
    Tick(TOption::AutoBlank, true);
    View.LineView[0] = "Am\xE9 |"; // any byte, "|" included, is taken unchanged
    Editor.Editing.AcceptManualEdit();
    EXPECT_EQ(Rows()[0], "Am\xE9 |");
    EXPECT_EQ(Rows()[6], "-----");
    // Five bytes, \xE9 counting as one; a blank from AutoBlank would have made it six.
    EXPECT_EQ(Width(), 5);
}

// Memory that runs out half-way through reading the fields leaves the line
// as it was, every row of it, for the error box to report.
TEST(PendingLine, AnAllocationFailureInAcceptManualEditKeepsTheLine)
{
    struct TNoMemoryView : TFakeView {
        // -1 matches no row, so the first accept succeeds and there is a line to lose.
        int FailingRow = -1;
        std::string LineViewText(int row) const override
        {
            if (row == FailingRow)
                throw std::bad_alloc();
            return TFakeView::LineViewText(row);
        }
    } view;
    TEditor editor{view};
    view.LineView[1] = "0-2";
    editor.Editing.AcceptManualEdit();
    const TRows before = editor.Editing.Line().Rows;

    view.LineView = {"Am", "x", "y", "z", "w", "v", "u"};
    // Read in order, rows 0 to 3 succeed before the throw, and each differs from the stored line,
    // so an accept that stored rows as it read them would be caught.
    view.FailingRow = 4;
    EXPECT_THROW(editor.Editing.AcceptManualEdit(), std::bad_alloc);
    EXPECT_EQ(editor.Editing.Line().Rows, before);
    EXPECT_EQ(editor.Editing.Line().LineWidth, 3);
}

} // namespace
