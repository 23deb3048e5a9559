/*
 * Drives the editor through the fake view and compares the bytes that reach a real temporary file
 * with golden files or with blocks built by BannerLine and LineBlock. Opening a file writes the
 * banner, NewLine appends the pending line as a block, and a confirmed close, quit or change of
 * file writes whatever line is still pending, even an empty one. Console texts, dialog counts and
 * the pending line are checked beside the bytes.
 */
#include "tests/output/OutputFixture.h"

#include "output/TablatureFormat.h"
#include "tests/oracle/TextsOracle.h"

namespace {

TEST_F(OutputTest, NewFileQuitAtOnceHoldsTheBannerAndOneEmptyBlock)
{
    Open();
    EXPECT_EQ(View.Console(), FilePath + std::string(TextsOracle::Opened));
    EXPECT_TRUE(Editor.Output.FileOpen());

    View.ConfirmAnswers = {true};
    Editor.Output.QuitProgram();
    EXPECT_EQ(View.LastConfirmCaption, TextsOracle::ConfirmCaption);
    EXPECT_EQ(View.LastConfirmText, TextsOracle::ConfirmClose);
    EXPECT_TRUE(View.MainWindowClosed);
    EXPECT_FALSE(Editor.Output.FileOpen());
    EXPECT_EQ(ReadBytes(FilePath), Golden("new-file-quit.txt"));
}

TEST_F(OutputTest, NewLineThenCloseWritesTwoBlocks)
{
    Open();
    View.Options[TOption::AutoAdd] = true;
    Editor.Editing.PlaceChord(ChordPalette[7]); // Am
    Editor.Editing.AddBarColumn();

    // The first block holds the chord and bar. The line then starts over empty, and that empty
    // line becomes the second block when the file closes.
    Editor.Output.NewLine();
    EXPECT_EQ(View.Console(), TextsOracle::WritingDone);
    EXPECT_EQ(Editor.Editing.Line().LineWidth, 0);
    EXPECT_EQ(View.LineView, TRows{});

    View.ConfirmAnswers = {true};
    Editor.Output.CloseOutputFile();
    EXPECT_EQ(View.Console(), TextsOracle::NoFile);
    EXPECT_EQ(ReadBytes(FilePath), Golden("new-line-then-close.txt"));
}

TEST_F(OutputTest, ReopeningAppendsAfterWhatIsThere)
{
    for (int run = 0; run < 2; ++run) {
        Open();
        View.ConfirmAnswers = {true};
        Editor.Output.CloseOutputFile();
    }
    // Both runs share one path, so the second banner and empty block must follow the first pair
    // without truncating it.
    EXPECT_EQ(ReadBytes(FilePath), Golden("new-file-quit.txt") + Golden("new-file-quit.txt"));
}

TEST_F(OutputTest, RowsAreWrittenByteForByte)
{
    // Row 0 is the chord row: it gets three spaces, the width of "e |", and a blank line after it.
    // Empty rows keep their label, trailing spaces stay, and \xE9 goes out as one byte.
    TRows rows{"Am  ", "\xE9|x", "", "", "", "", "--"};
    EXPECT_EQ(LineBlock(rows), "\r\n   Am  \r\n\r\ne |\xE9|x\r\nB |\r\nG |\r\nD |\r\nA |\r\nE |--\r\n\r\n");
}

TEST_F(OutputTest, WithoutAFileTheLimitDropsTheLine)
{
    View.LineView[1] = std::string(79, '1');
    Editor.Editing.AcceptManualEdit();
    Editor.Editing.AddBlankColumn();
    EXPECT_EQ(View.ConsoleHistory, (std::vector<std::string>{std::string(TextsOracle::WritingWithNoFile),
                                                             std::string(TextsOracle::NewLine)}));
    // The 79 typed characters are gone, and only the column that did not fit beside them starts
    // the new line.
    EXPECT_EQ(Editor.Editing.Line().Rows[1], "-");
}

TEST_F(OutputTest, NewLineWithoutAFileAsksForOneAndKeepsTheLine)
{
    Editor.Editing.AddBarColumn();
    View.WillChoose(FilePath);
    // This call only opens the file, which therefore holds just the banner; the second NewLine
    // writes the bar.
    Editor.Output.NewLine();
    EXPECT_EQ(View.DialogRuns, 1);
    EXPECT_EQ(Editor.Editing.Line().Rows[1], "|");
    EXPECT_EQ(ReadBytes(FilePath), BannerLine());

    Editor.Output.NewLine();
    EXPECT_EQ(ReadBytes(FilePath), BannerLine() + LineBlock({" ", "|", "|", "|", "|", "|", "|"}));
}

TEST_F(OutputTest, ChoosingAnotherFileClosesTheFirstWithItsPendingLine)
{
    Open();
    Editor.Editing.AddBarColumn();
    const std::string second = Temp / "second.txt";
    View.ConfirmAnswers = {true};
    View.WillChoose(second);
    Editor.Output.ChooseOutputFile();
    EXPECT_EQ(ReadBytes(FilePath), BannerLine() + LineBlock({" ", "|", "|", "|", "|", "|", "|"}));
    // The pending bar went to the first file, so the second starts with its banner alone.
    EXPECT_EQ(ReadBytes(second), BannerLine());
    EXPECT_EQ(View.Console(), second + std::string(TextsOracle::Opened));

    View.ConfirmAnswers = {true}; // then cancel the dialog
    Editor.Output.ChooseOutputFile();
    EXPECT_FALSE(Editor.Output.FileOpen());
    EXPECT_EQ(View.Console(), TextsOracle::NoFile);
}

TEST_F(OutputTest, AnsweringAnnulerChangesNothing)
{
    Open();
    Editor.Editing.AddBarColumn();
    const std::vector<std::string> consoleBefore = View.ConsoleHistory;
    for (auto command :
         {&TFileCommands::ChooseOutputFile, &TFileCommands::CloseOutputFile, &TFileCommands::QuitProgram})
        (Editor.Output.*command)(); // no answer queued: Annuler
    EXPECT_EQ(View.ConfirmRuns, 3);
    // The one dialog is Open()'s own: a refused confirmation stops ChooseOutputFile before it
    // shows another.
    EXPECT_EQ(View.DialogRuns, 1);
    EXPECT_FALSE(View.MainWindowClosed);
    EXPECT_TRUE(Editor.Output.FileOpen());
    EXPECT_EQ(Editor.Editing.Line().Rows[1], "|");
    EXPECT_EQ(View.ConsoleHistory, consoleBefore);
    EXPECT_EQ(ReadBytes(FilePath), BannerLine());
}

TEST_F(OutputTest, WithNoFileCloseAndQuitAskNothing)
{
    Editor.Output.CloseOutputFile();
    EXPECT_TRUE(View.ConsoleHistory.empty());
    Editor.Output.QuitProgram();
    // With no file open there is no pending block to save, so quitting closes the window without a
    // question.
    EXPECT_EQ(View.ConfirmRuns, 0);
    EXPECT_TRUE(View.MainWindowClosed);
}

TEST_F(OutputTest, BlocksAreOnDiskWithoutClosing)
{
    Open();
    Editor.Editing.AddBarColumn();
    Editor.Output.NewLine();
    // The window closed from its title bar never closes the file: nothing may
    // wait in a buffer of ours.
    EXPECT_EQ(ReadBytes(FilePath), BannerLine() + LineBlock({" ", "|", "|", "|", "|", "|", "|"}));
}

} // namespace
