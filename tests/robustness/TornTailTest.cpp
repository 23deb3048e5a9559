#include "output/TablatureFormat.h"
#include "tests/oracle/TextsOracle.h"
#include "tests/output/OutputFixture.h"
#include "tests/robustness/OutputShape.h"

#include <algorithm>
#include <vector>

namespace {

// Rows of one width: what every block this program writes holds.
TRows RowsOfWidth(std::size_t width)
{
    TRows rows;
    rows[0] = std::string(width, ' ');
    rows[0].replace(0, std::min<std::size_t>(width, 2), std::string("Am").substr(0, width));
    for (int row = 1; row < RowCount; ++row)
        rows[static_cast<std::size_t>(row)] = std::string(width, '-');
    return rows;
}

// A file as one run of the program leaves it, and where each of its blocks
// ends: the ends of whole lines a crash may cut it back to.
struct TRun {
    std::string Bytes;
    std::vector<std::size_t> WholeEnds; // after the banner, after each block
};

TRun RunOf(const std::string &banner, const std::vector<std::size_t> &widths)
{
    TRun run{banner, {banner.size()}};
    for (const std::size_t width : widths) {
        run.Bytes += LineBlock(RowsOfWidth(width));
        run.WholeEnds.push_back(run.Bytes.size());
    }
    return run;
}

// The run cut at `size`, as a crash leaves it, and what of it is whole.
std::size_t WholeBefore(const TRun &run, std::size_t size)
{
    std::size_t whole = 0;
    for (const std::size_t end : run.WholeEnds)
        if (end <= size)
            whole = end;
    return whole;
}

// What an opening adds before its banner after a last line without CR LF.
std::string LineEndFor(const std::string &bytes)
{
    if (bytes.empty() || bytes.ends_with("\r\n"))
        return "";
    return bytes.ends_with('\r') ? "\n" : "\r\n";
}

class TornTailTest : public OutputTest {
protected:
    // Opens `before`, closes it again, and checks that the opening kept its
    // first `kept` bytes and cut the rest, telling so in its box; or, with
    // nothing to cut, ended its last line and wrote after it. Either way the
    // status said the file was open, as ever.
    void ExpectOpened(const std::string &before, std::size_t kept, const std::string &name)
    {
        std::ofstream(FsPath(FilePath), std::ios::binary | std::ios::trunc) << before;
        View.ShownNotices.clear();
        Open();
        const std::vector<std::string> &history = View.ConsoleHistory;
        EXPECT_NE(std::find(history.begin(), history.end(), FilePath + std::string(TextsOracle::Opened)), history.end())
            << name;
        View.ConfirmAnswers = {true};
        Editor.Output.CloseOutputFile();

        const std::string start = before.substr(0, kept);
        const std::string added = kept == before.size() ? LineEndFor(before) : "";
        EXPECT_EQ(ReadBytes(FilePath), start + added + BannerLine() + LineBlock({})) << name;
        if (kept == before.size())
            EXPECT_EQ(View.ShownNotices, std::vector<std::string>{}) << name;
        else
            EXPECT_EQ(View.ShownNotices, std::vector<std::string>{TextsOracle::Bytes(TextsOracle::TornBlockCut(
                                             static_cast<std::int64_t>(before.size() - kept)))})
                << name;
    }
};

// Every crash state of a run cut at a byte: a kill inside a block's write, or
// a power cut before its sync. A torn block after the banner or after a whole
// block is cut off, so that every block in the file is whole, and the box
// says so; a cut between two blocks leaves nothing to cut; a file ending
// inside its banner is no block and is left as it is, its line ended.
TEST_F(TornTailTest, EveryByteACrashCanCutAtLeavesOnlyWholeBlocks)
{
    const TRun run = RunOf(BannerLine(), {2, 5, 1});
    for (std::size_t size = 1; size <= run.Bytes.size(); ++size) {
        const std::string before = run.Bytes.substr(0, size);
        const std::size_t whole = WholeBefore(run, size);
        ExpectOpened(before, whole == 0 ? size : whole, "cut at byte " + std::to_string(size));
        EXPECT_EQ(ReadOutputShape(ReadBytes(FilePath), BannerLine()).TornBlocks, 0) << size;
    }
}

// A block of several pages, torn where a kill stops a write (a page
// boundary) and at its half, after the banner and after a whole block.
TEST_F(TornTailTest, ABlockTornAtAPageBoundaryOrAtItsHalfIsCut)
{
    constexpr std::size_t Page = 4096;
    const TRun run = RunOf(BannerLine(), {3, 1500, 900});
    std::vector<std::size_t> cuts;
    for (std::size_t size = Page; size < run.Bytes.size(); size += Page)
        cuts.push_back(size);
    for (std::size_t block = 1; block < run.WholeEnds.size(); ++block)
        cuts.push_back((run.WholeEnds[block - 1] + run.WholeEnds[block]) / 2);
    for (const std::size_t size : cuts) {
        ASSERT_GT(size, run.WholeEnds[0]);
        ExpectOpened(run.Bytes.substr(0, size), WholeBefore(run, size), "cut at byte " + std::to_string(size));
    }
}

// Only what can be nothing but this program's own unfinished block is cut;
// whatever another program wrote stays exactly as it is, its last line ended.
TEST_F(TornTailTest, WhatOnlyThisProgramWritesIsCutAndNothingElse)
{
    const std::string banner = BannerLine();
    const std::string block = LineBlock(RowsOfWidth(4));
    const std::string oldBanner = " --- Tablatures par Jov Strumo 0.9 ( http://ancien.example ) --- \r\n";
    struct TCase {
        const char *name;
        std::string before;
        std::size_t kept;
    };
    const TCase cases[] = {
        // This program's own, cut.
        {"a lone CR after the banner", banner + "\r", banner.size()},
        {"the first empty line", banner + "\r\n", banner.size()},
        {"into the annotation", banner + "\r\n   A", banner.size()},
        {"into a string row", banner + block + "\r\n   Am  \r\n\r\ne |--", banner.size() + block.size()},
        {"all but the last line end", banner + block.substr(0, block.size() - 1), banner.size()},
        {"after the banner of another version", oldBanner + "\r\n   Am\r\n", oldBanner.size()},
        {"after a torn block ended by an older opening",
         banner + "\r\n   Am\r\n\r\ne |0-\r\n" + banner + "\r\n   Dm\r\n\r\n",
         2 * banner.size() + std::string("\r\n   Am\r\n\r\ne |0-\r\n").size()},
        // Another program's, or nothing that can be told: left as it is.
        {"a file ending in its banner", banner.substr(0, 20), 20},
        {"the next banner torn", banner + block + banner.substr(0, 30), 0},
        {"text typed after the blocks", banner + block + "joue plus vite", 0},
        {"a line of text after the blocks", banner + block + "\r\nnotes\r\n", 0},
        {"rows of two widths", banner + "\r\n   Am\r\n\r\ne |0-2-3-", 0},
        {"a string row out of its order", banner + "\r\n   Am\r\n\r\nB |--", 0},
        {"zeros a crash left", banner + "\r\n   Am\r\n" + std::string(5, '\0'), 0},
        {"a block's start with no banner before it", "ma chanson\r\n\r\n   Am\r\n", 0},
        {"a block at the very start", block + "\r\n   Am", 0},
        {"a Unix line end", banner + "\r\n   Am\n", 0},
    };
    for (const TCase &c : cases)
        ExpectOpened(c.before, c.kept == 0 ? c.before.size() : c.kept, c.name);
}

// A file that may not be cut (a file system that fails it, a file that may
// only grow) keeps its torn block, and its last line is ended as before.
TEST_F(TornTailTest, ATornBlockThatCannotBeCutIsEndedAsBefore)
{
    Calls.TruncateFails = true;
    const std::string before = BannerLine() + "\r\n   Am\r\n\r\ne |0";
    ExpectOpened(before, before.size(), "a cut that fails");
}

// The piece of a block that a failed write could not take back, still in the
// file when the program ends, is cut at the next opening as a torn block is.
TEST_F(TornTailTest, APieceAFailedWriteLeftIsCutAtTheNextOpening)
{
    {
        TFakeView view;
        TEditor editor(view, Files);
        view.WillChoose(FilePath);
        editor.Output.ChooseOutputFile();
        editor.Editing.AddBarColumn();
        Calls.WriteFault = TFaultyCalls::TWriteFault::TornFail;
        Calls.WriteErrno = ErrMediumFailed;
        Calls.TruncateFails = true;
        EXPECT_EQ(FailureOf([&] { editor.Output.NewLine(); }),
                  TextsOracle::Bytes(
                      TextsOracle::WithLeft(TextsOracle::OtherFileError(29), TextsOracle::PartLeftInFile)));
    } // the program ends with the piece in the file
    Calls.WriteFault = TFaultyCalls::TWriteFault::None;
    Calls.TruncateFails = false;
    const std::string left = ReadBytes(FilePath);
    ASSERT_GT(left.size(), BannerLine().size());
    ExpectOpened(left, BannerLine().size(), "a piece left");
}

// A torn block whose start lies further back than an opening reads (a row
// of more characters than a field takes) cannot be told, and stays; the
// largest block there can be is seen whole with the one before it.
TEST_F(TornTailTest, AnOpeningReadsOnlyTheEndOfTheFile)
{
    const std::string banner = BannerLine();
    const std::string largest = LineBlock(RowsOfWidth(32768));
    ExpectOpened(banner + largest + largest + largest.substr(0, largest.size() - 1),
                 banner.size() + 2 * largest.size(), "the largest block, torn after a whole one");
    const std::string tooLong = banner + "\r\n   " + std::string(600 * 1024, 'x');
    ExpectOpened(tooLong, tooLong.size(), "a row longer than any field");
}

} // namespace
