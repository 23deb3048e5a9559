/*
 * Makes the output file's system calls fail one at a time and checks what the person is told, what
 * the file holds and what the editor keeps. A test opens a file, sets fault knobs on Calls, runs a
 * command through Editor and compares the text from FailureOf, the bytes on disk and the state of
 * View. A knob stays in force until the test clears it, so a retry has to reset it first. The
 * closing tests set no fault: they cover a file already in use, a second opening and the table of
 * error codes.
 */
#include "tests/output/OutputFixture.h"

#include "output/TablatureFormat.h"
#include "tests/oracle/TextsOracle.h"
#include "ui/layout/Texts.h"

namespace {

using TWriteFault = TFaultyCalls::TWriteFault;

// One way for a write to fail. `err` goes into Calls.WriteErrno and is 0 where the write comes
// back short without a system error. `text` is compared without TextsOracle::Bytes, which works
// because the texts used here are plain ASCII; an accented one would need the conversion.
struct WriteFaultCase {
    const char *name;
    TWriteFault fault;
    int err;
    std::string text;
};

// gtest finds this by argument-dependent lookup and prints the case's name in a failure, so it has
// to stay in the same namespace as WriteFaultCase.
void PrintTo(const WriteFaultCase &c, std::ostream *os) { *os << c.name; }

// A write that takes too few bytes, or none, gives no error number and still has to be reported as
// a full disk. A medium error has no text of its own and shows as code 29.
const WriteFaultCase WriteFaults[] = {
    {"ShortWrite", TWriteFault::Short, 0, TextsOracle::DiskFull},
    {"ZeroWrite", TWriteFault::Zero, 0, TextsOracle::DiskFull},
    {"NoSpace", TWriteFault::Fail, ErrDiskFull, TextsOracle::DiskFull},
    {"TornIoError", TWriteFault::TornFail, ErrMediumFailed, TextsOracle::OtherFileError(29)},
    // The file's size, not the file offset, tells what went in.
    {"TornDiskFullOffsetKept", TWriteFault::TornFailOffsetKept, ErrDiskFull, TextsOracle::DiskFull},
};

class WriteFaultTest : public OutputTest, public ::testing::WithParamInterface<WriteFaultCase> {};

// TruncateFails stays off here, so even the faults that let half of the block in must end with the
// file cut back to its banner.
TEST_P(WriteFaultTest, FailedFlushChangesNothingAndARetryWritesTheBlockOnce)
{
    const WriteFaultCase &c = GetParam();
    Open();
    View.LineView[1] = "0-2-3";
    Editor.Editing.AcceptManualEdit();
    // Both copies are taken after the edit is accepted, so the edit itself is part of what the
    // failed write must leave alone.
    const TStaffLine lineBefore = Editor.Editing.Line();
    const TRows viewBefore = View.LineView;

    Calls.WriteFault = c.fault;
    Calls.WriteErrno = c.err;
    EXPECT_EQ(FailureOf([&] { Editor.Output.NewLine(); }), c.text);

    EXPECT_EQ(Editor.Editing.Line().Rows, lineBefore.Rows);
    EXPECT_EQ(Editor.Editing.Line().LineWidth, lineBefore.LineWidth);
    EXPECT_EQ(View.LineView, viewBefore);
    // The console still announces the writing: the failure came before any later message could
    // replace it.
    EXPECT_EQ(View.Console(), TextsOracle::WritingToFile);
    EXPECT_TRUE(Editor.Output.FileOpen());
    EXPECT_EQ(ReadBytes(FilePath), BannerLine()); // no part of the block stayed

    // The line was kept, so the same command can write it again. The exact comparison would show a
    // leftover piece before the block as well as a second copy after it.
    Calls.WriteFault = TWriteFault::None;
    Editor.Output.NewLine();
    EXPECT_EQ(ReadBytes(FilePath), BannerLine() + LineBlock(lineBefore.Rows));
}

// gtest builds the test names from these, so each name in the table must be unique and made of
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, WriteFaultTest, ::testing::ValuesIn(WriteFaults),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// With the cut failing too, the error's text must be followed by the note that a piece stayed.
// That note has an accent, hence the Bytes around the expected text.
TEST_F(OutputTest, APartThatCannotBeCutBackIsReported)
{
    Open();
    Calls.WriteFault = TWriteFault::Short;
    Calls.TruncateFails = true;
    EXPECT_EQ(FailureOf([&] { Editor.Output.NewLine(); }),
              TextsOracle::Bytes(TextsOracle::WithLeft(TextsOracle::DiskFull, TextsOracle::PartLeftInFile)));
    EXPECT_TRUE(Editor.Output.FileOpen());
}

// A torn write whose half cannot be cut back: the box says a piece stayed,
// and the retry finishes that block instead of writing a whole one after it.
TEST_F(OutputTest, APieceLeftInTheFileIsFinishedByTheRetry)
{
    for (const TWriteFault fault : {TWriteFault::TornFail, TWriteFault::TornFailOffsetKept}) {
        // Each round starts without a file, so that the banner is the only thing before the block.
        std::filesystem::remove(FilePath);
        Open();
        View.LineView[1] = "0-2-3";
        Editor.Editing.AcceptManualEdit();
        const std::string block = LineBlock(Editor.Editing.Line().Rows);

        Calls.WriteFault = fault;
        Calls.WriteErrno = ErrDiskFull;
        Calls.TruncateFails = true;
        EXPECT_EQ(FailureOf([&] { Editor.Output.NewLine(); }),
                  TextsOracle::Bytes(TextsOracle::WithLeft(TextsOracle::DiskFull, TextsOracle::PartLeftInFile)));
        // The division rounds down: of a block of 101 bytes, the first 50 would be in the file.
        EXPECT_EQ(ReadBytes(FilePath), BannerLine() + block.substr(0, block.size() / 2));

        Calls.WriteFault = TWriteFault::None;
        Calls.TruncateFails = false;
        // Only the missing half may be added now; a whole block written after the piece would make
        // the file half a block too long.
        Editor.Output.NewLine();
        EXPECT_EQ(ReadBytes(FilePath), BannerLine() + block);
        View.ConfirmAnswers = {true};
        Editor.Output.CloseOutputFile();
    }
}

// A piece of a block the person then changed stays as it is; the new block
// starts on a line of its own after it.
TEST_F(OutputTest, ANewBlockAfterAPieceStartsOnALineOfItsOwn)
{
    Open();
    View.LineView[1] = "0-2-3";
    Editor.Editing.AcceptManualEdit();
    // The first block is built now because the line is changed before the second attempt, and the
    // piece in the file comes from this version.
    const std::string first = LineBlock(Editor.Editing.Line().Rows);
    Calls.WriteFault = TWriteFault::TornFail;
    Calls.WriteErrno = ErrDiskFull;
    Calls.TruncateFails = true;
    FailureOf([&] { Editor.Output.NewLine(); });

    // TruncateFails stays set, so the piece still cannot be cut away and the new block has to go
    // after it.
    Calls.WriteFault = TWriteFault::None;
    View.LineView[1] = "5-7";
    Editor.Editing.AcceptManualEdit();
    const std::string second = LineBlock(Editor.Editing.Line().Rows);
    Editor.Output.NewLine();
    const std::string piece = first.substr(0, first.size() / 2);
    // The piece may end anywhere in the block, even inside a line end. After "\r" only "\n" is
    // missing, after "\r\n" nothing is, and after any other byte the full "\r\n" is needed.
    const std::string lineEnd = piece.ends_with("\r") ? "\n" : piece.ends_with("\r\n") ? ""
                                                                                       : "\r\n";
    EXPECT_EQ(ReadBytes(FilePath), BannerLine() + piece + lineEnd + second);
}

// What a failed sync leaves, read back from the file, is what the box says:
// "le bloc est rest\xE9 dans le fichier" only when the file holds the block.
TEST_F(OutputTest, AFailedSyncSaysWhatTheFileHolds)
{
    using TSyncLoss = TFaultyCalls::TSyncLoss;
    struct TCase {
        const char *name;
        TSyncLoss loss;
        std::string text;
        bool blockStays;
    };
    // The text follows from the loss: with the bytes dropped nothing is left to mention, with
    // zeros in their place the block is neither whole nor gone, and with no loss it is all there
    // although the sync failed.
    const TCase cases[] = {
        // A journal aborting drops what was not synced: nothing stayed.
        {"dropped", TSyncLoss::Dropped, TextsOracle::OtherFileError(29), false},
        {"zeroed", TSyncLoss::Zeroed,
         TextsOracle::Bytes(TextsOracle::WithLeft(TextsOracle::OtherFileError(29), TextsOracle::MaybeLeftInFile)),
         false},
        {"kept", TSyncLoss::None,
         TextsOracle::Bytes(TextsOracle::WithLeft(TextsOracle::OtherFileError(29), TextsOracle::BlockLeftInFile)),
         true},
    };
    for (const TCase &c : cases) {
        std::filesystem::remove(FilePath);
        Open();
        Editor.Editing.AddBarColumn();
        const std::string block = LineBlock(Editor.Editing.Line().Rows);
        Calls.DataSyncErrno = ErrMediumFailed;
        Calls.DataSyncLoss = c.loss;
        Calls.TruncateFails = true; // the block cannot be cut back out
        EXPECT_EQ(FailureOf([&] { Editor.Output.NewLine(); }), c.text) << c.name;
        if (c.loss == TSyncLoss::Dropped) {
            EXPECT_EQ(ReadBytes(FilePath), BannerLine()) << c.name;
        }

        // The retry never writes the block a second time after it.
        Calls.DataSyncErrno = 0;
        Calls.TruncateFails = false;
        Editor.Output.NewLine();
        const std::string after = ReadBytes(FilePath);
        EXPECT_TRUE(after.ends_with(block)) << c.name;
        // After zeroed bytes only the ending is checked, since something may remain between the
        // banner and the block. In the other two cases the file must be exactly the banner and one
        // block.
        if (c.loss != TSyncLoss::Zeroed) {
            EXPECT_EQ(after, BannerLine() + block) << c.name;
        }
        View.ConfirmAnswers = {true};
        Editor.Output.CloseOutputFile();
    }
}

// The line is already 79 wide, so adding a column first has to write it out. That write fails, and
// the column must then be neither appended nor cleared from the entry zone.
TEST_F(OutputTest, FailedFlushAtTheLimitKeepsTheEntryZone)
{
    Open();
    View.LineView[1] = std::string(79, '1');
    Editor.Editing.AcceptManualEdit();
    View.EditZone = {"Am", "0", "1", "2", "2", "0", "-"};
    Calls.WriteFault = TWriteFault::Fail;
    Calls.WriteErrno = ErrDiskFull;
    FailureOf([&] { Editor.Editing.AddEntryColumn(); });
    EXPECT_EQ(View.EditZone[0], "Am"); // AutoClear on, but the append never happened
    EXPECT_EQ(Editor.Editing.Line().LineWidth, 79);
    EXPECT_EQ(View.Console(), TextsOracle::WritingToFile);
}

// "Fichier de sortie" goes on to its dialog instead (tests/robustness/MediumGoneTest.cpp).
TEST_F(OutputTest, FailedFlushStopsCloseAndQuit)
{
    Open();
    Calls.WriteFault = TWriteFault::Fail;
    Calls.WriteErrno = ErrDiskFull;
    // Both commands write the pending line before they close anything. The fault stays set for
    // both rounds, and each round gets its own yes to the closing question.
    for (auto command : {&TFileCommands::CloseOutputFile, &TFileCommands::QuitProgram}) {
        View.ConfirmAnswers = {true};
        FailureOf([&] { (Editor.Output.*command)(); });
    }
    EXPECT_EQ(View.DialogRuns, 1); // only the first opening
    EXPECT_FALSE(View.MainWindowClosed);
    EXPECT_TRUE(Editor.Output.FileOpen());
}

// SyncErrno strikes the sync done on closing, after the writes went through, so the file must stay
// open for quitting to be tried again.
TEST_F(OutputTest, FailedSyncKeepsTheFileOpenForAnotherTry)
{
    Open();
    Calls.SyncErrno = ErrMediumFailed;
    View.ConfirmAnswers = {true};
    EXPECT_EQ(FailureOf([&] { Editor.Output.QuitProgram(); }), TextsOracle::OtherFileError(29));
    EXPECT_TRUE(Editor.Output.FileOpen());
    EXPECT_FALSE(View.MainWindowClosed);

    Calls.SyncErrno = 0;
    View.ConfirmAnswers = {true};
    Editor.Output.QuitProgram();
    EXPECT_TRUE(View.MainWindowClosed);
    // The block written by the first quit stays in the file and the second quit adds another empty
    // one, so the result is one LineBlock({}) longer than the golden file.
    EXPECT_EQ(ReadBytes(FilePath), Golden("new-file-quit.txt") + LineBlock({}));
}

// Unlike a failed sync, a failed close ends with no file open, so it offers no second try. The
// bytes were written before the close and match those of an undisturbed closing.
TEST_F(OutputTest, FailedCloseSaysThereIsNoFileAnyMore)
{
    Open();
    Calls.CloseErrno = ErrMediumFailed;
    View.ConfirmAnswers = {true};
    EXPECT_EQ(FailureOf([&] { Editor.Output.CloseOutputFile(); }), TextsOracle::OtherFileError(29));
    EXPECT_FALSE(Editor.Output.FileOpen());
    EXPECT_EQ(View.Console(), TextsOracle::NoFile);
    EXPECT_EQ(ReadBytes(FilePath), Golden("new-file-quit.txt"));
}

TEST_F(OutputTest, FailedBannerLeavesNoFileAndNoTrace)
{
    Calls.WriteFault = TWriteFault::Fail;
    Calls.WriteErrno = ErrDiskFull;
    EXPECT_EQ(FailureOf([&] { Open(); }), TextsOracle::DiskFull);
    EXPECT_FALSE(Editor.Output.FileOpen());
    EXPECT_EQ(View.Console(), TextsOracle::NoFile);
    EXPECT_FALSE(std::filesystem::exists(FilePath)); // the file it had just created is gone

    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // next opening. Binary mode keeps Windows from turning "\n" into "\r\n". The write fault is
    // still set, so this opening fails as well.
    std::ofstream(FilePath, std::ios::binary) << "old\r\n";
    EXPECT_EQ(FailureOf([&] { Open(); }), TextsOracle::DiskFull);
    EXPECT_EQ(ReadBytes(FilePath), "old\r\n"); // an existing file is never removed
}

TEST_F(OutputTest, ASecondCopyOfTheProgramIsRefusedTheSameFile)
{
    Open();
    Editor.Editing.AddBarColumn();
    Editor.Output.NewLine();
    const std::string before = ReadBytes(FilePath);

    // A second editor in the same process stands in for the other copy, so the lock must also
    // conflict within one process. POSIX fcntl record locks belong to the process and would not
    // refuse it here.
    TFakeView otherView;
    TEditor other(otherView);
    otherView.WillChoose(FilePath);
    EXPECT_EQ(FailureOf([&] { other.Output.ChooseOutputFile(); }), TextsOracle::Bytes(TextsOracle::AccessDenied));
    EXPECT_FALSE(other.Output.FileOpen());
    // The refusal has to come before anything is written, so not even a banner may have been
    // added.
    EXPECT_EQ(ReadBytes(FilePath), before);

    View.ConfirmAnswers = {true};
    Editor.Output.CloseOutputFile();
    otherView.WillChoose(FilePath);
    other.Output.ChooseOutputFile(); // free again once closed
    EXPECT_TRUE(other.Output.FileOpen());
}

// Uses TOutputFile directly, without the editor. A second opening is a mistake in the calling code
// and throws std::logic_error rather than a file error, and the first file must still take and
// keep its bytes.
TEST(OutputFile, OpeningTwiceIsRefusedAndKeepsTheFirstFile)
{
    TempDir temp;
    TOutputFile file;
    file.Open(temp / "first.txt");
    EXPECT_THROW(file.Open(temp / "second.txt"), std::logic_error);
    EXPECT_TRUE(file.IsOpen());
    file.Append("x");
    file.Close();
    EXPECT_EQ(ReadBytes(temp / "first.txt"), "x");
}

// The codes are written as plain numbers, so a changed value behind a named constant does not pass
// unnoticed here. 6 and 1004 have no text of their own and must show the number, as in "Erreur E/S
// 6".
TEST(FileError, CodesAndTexts)
{
    const std::pair<int, std::string> texts[] = {
        {2, TextsOracle::FileNotFound},
        {3, TextsOracle::BadFileName},
        {4, TextsOracle::TooManyOpenFiles},
        {5, TextsOracle::Bytes(TextsOracle::AccessDenied)},
        {101, TextsOracle::DiskFull},
        {29, TextsOracle::OtherFileError(29)},
        {6, TextsOracle::OtherFileError(6)},
        {1004, TextsOracle::OtherFileError(1004)},
    };
    for (const auto &[code, text] : texts)
        EXPECT_EQ(WordsOf(TFileError(code)), text);
}

} // namespace
