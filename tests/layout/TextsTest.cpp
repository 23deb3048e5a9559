// The program's one table of texts against the oracle typed from its words:
// each text byte for byte, its argument filled in, the field-full text
// following FieldLimit.
#include "tests/oracle/TextsOracle.h"
#include "output/FileError.h"
#include "ui/layout/Texts.h"

#include <gtest/gtest.h>

namespace {

using namespace TextsOracle;

// WordsOf gives a text in Windows-1252 while the oracle is typed in UTF-8, so the expected side
// goes through Bytes before the two are compared. An accent shows the step: é is C3 A9 in UTF-8,
// and Bytes makes ((C3 & 03) << 6) | (A9 & 3F) = E9 of it.
TEST(Texts, EveryCoreTextHasItsWords)
{
    // A row's message lists the text, its string argument and up to two numbers. An empty {} keeps
    // the string's place when only numbers follow, so {ShortWrite, {}, 0, 12} must read "0 octets
    // écrits sur 12". The path "{}" must come out as it went in, although it looks like a
    // placeholder, and 1234567 must be printed without grouping its digits.
    const struct {
        TCoreMessage Message;
        std::string Words; // UTF-8
    } cases[] = {
        {{TCoreText::NewLine}, std::string(NewLine)},
        {{TCoreText::NoFile}, std::string(NoFile)},
        {{TCoreText::WritingToFile}, std::string(WritingToFile)},
        {{TCoreText::WritingWithNoFile}, std::string(WritingWithNoFile)},
        {{TCoreText::WritingDone}, std::string(WritingDone)},
        {{TCoreText::FileOpened, "C:\\tab\xE9.txt"}, "C:\\tabé.txt" + std::string(Opened)},
        {{TCoreText::FileOpened, "{}"}, "{}" + std::string(Opened)},
        {{TCoreText::ConfirmCaption}, std::string(ConfirmCaption)},
        {{TCoreText::ConfirmClose}, std::string(ConfirmClose)},
        {{TCoreText::TornBlockCut, {}, 7}, TornBlockCut(7)},
        {{TCoreText::TornBlockCut, {}, 1234567}, TornBlockCut(1234567)},
        {{TCoreText::FileNotFound}, std::string(FileNotFound)},
        {{TCoreText::BadFileName}, std::string(BadFileName)},
        {{TCoreText::TooManyOpenFiles}, std::string(TooManyOpenFiles)},
        {{TCoreText::AccessDenied}, std::string(AccessDenied)},
        {{TCoreText::DiskFull}, std::string(DiskFull)},
        {{TCoreText::OtherFileError, {}, 29}, OtherFileError(29)},
        {{TCoreText::PartLeftInFile}, std::string(PartLeftInFile)},
        {{TCoreText::BlockLeftInFile}, std::string(BlockLeftInFile)},
        {{TCoreText::MaybeLeftInFile}, std::string(MaybeLeftInFile)},
        {{TCoreText::NameWindowsRefuses}, std::string(NameWindowsRefuses)},
        {{TCoreText::NameOutsideUnicode}, std::string(NameOutsideUnicode)},
        {{TCoreText::ShortWrite, {}, 0, 12}, ShortWrite(0, 12)},
        {{TCoreText::ShortWrite, {}, 4096, 1234567}, ShortWrite(4096, 1234567)},
    };
    // The rows carry no name, so a failure prints the enumerator's number; rows that share a text,
    // such as the two of ShortWrite, are told apart by the words gtest prints.
    for (const auto &c : cases)
        EXPECT_EQ(WordsOf(c.Message), Bytes(c.Words)) << static_cast<int>(c.Message.Text);
}

// The table takes the texts that need no argument; CreatePrompt and QtFrenchAbsent need a path and
// are checked after the loop.
TEST(Texts, EveryWindowTextHasItsWords)
{
    // The oracle types BadFileName without a full stop, so the row adds the one the window's text
    // ends in. FieldFull holds a no-break space, which Bytes turns from C2 A0 into the single byte
    // A0.
    const struct {
        TWindowText Text;
        std::string Words; // UTF-8
    } cases[] = {
        {TWindowText::FieldFull, std::string(FieldFull)},
        {TWindowText::OutOfMemory, std::string(OutOfMemory)},
        {TWindowText::Unexpected, std::string(Unexpected)},
        {TWindowText::Ok, std::string(Ok)},
        {TWindowText::Cancel, std::string(Cancel)},
        {TWindowText::Yes, std::string(Yes)},
        {TWindowText::No, std::string(No)},
        {TWindowText::BadFileName, std::string(BadFileName) + "."},
        {TWindowText::OpenFile, std::string(OpenFile)},
        {TWindowText::NewFile, std::string(NewFile)},
        {TWindowText::PageClosed, std::string(PageClosed)},
        {TWindowText::PageFailed, std::string(PageFailed)},
        {TWindowText::LoadFailed, std::string(LoadFailed)},
        {TWindowText::LoadAdvice, std::string(LoadAdvice)},
        {TWindowText::LogOnPath, std::string(LogOnPath)},
        {TWindowText::LogNoErrno, std::string(LogNoErrno)},
        {TWindowText::FolderType, std::string(FolderType)},
        {TWindowText::DriveType, std::string(DriveType)},
        {TWindowText::ShortcutType, std::string(ShortcutType)},
        {TWindowText::UnknownType, std::string(UnknownType)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WordsOf(c.Text), Bytes(c.Words)) << static_cast<int>(c.Text);
    // The path goes in with é as the single byte E9, the way the program holds it, and is expected
    // in UTF-8 because the whole prompt passes through Bytes.
    EXPECT_EQ(WordsOf(TWindowText::CreatePrompt, "/home/jo/tab\xE9.txt"), Bytes(CreatePrompt("/home/jo/tabé.txt")));
    EXPECT_EQ(WordsOf(TWindowText::QtFrenchAbsent, "/usr/share/qt6/translations"),
              Bytes(QtFrenchAbsent("/usr/share/qt6/translations")));
}

// These are the bare names of the calls; the " de " and the path that may follow one in the log
// belong to LogOnPath and the log line, not to this table.
TEST(Texts, EverySystemCallHasItsName)
{
    const struct {
        TSystemCall Call;
        std::string Words; // UTF-8
    } cases[] = {
        {TSystemCall::Opening, std::string(Opening)},
        {TSystemCall::Creating, std::string(Creating)},
        {TSystemCall::Locking, std::string(Locking)},
        {TSystemCall::SyncingFolder, std::string(SyncingFolder)},
        {TSystemCall::Syncing, std::string(Syncing)},
        {TSystemCall::Writing, std::string(Writing)},
        {TSystemCall::Closing, std::string(Closing)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WordsOf(c.Call), Bytes(c.Words)) << static_cast<int>(c.Call);
}

// A file error's box: its code's text (the DOS numbering the texts are known
// by), then what the failed write left in the file.
TEST(Texts, AFileErrorSaysItsCodeThenWhatItLeft)
{
    // The third argument names what stayed in the file, and its text follows the error's after " ;
    // ". A code without a text of its own falls back to its number: 1004 gives "Erreur E/S 1004",
    // and the write fault gives 29.
    const struct {
        TFileError Error;
        std::string Words; // UTF-8
    } cases[] = {
        {TFileError(CodeFileNotFound), std::string(FileNotFound)},
        {TFileError(CodeBadFileName), std::string(BadFileName)},
        {TFileError(CodeTooManyOpenFiles), std::string(TooManyOpenFiles)},
        {TFileError(CodeAccessDenied), std::string(AccessDenied)},
        {TFileError(CodeDiskFull), std::string(DiskFull)},
        {TFileError(CodeWriteFault), OtherFileError(29)},
        {TFileError(1004), OtherFileError(1004)},
        {TFileError(CodeDiskFull, {}, TCoreText::PartLeftInFile), WithLeft(DiskFull, PartLeftInFile)},
        {TFileError(CodeWriteFault, {}, TCoreText::MaybeLeftInFile), WithLeft(OtherFileError(29), MaybeLeftInFile)},
    };
    // The label is the code alone, so the two disk-full rows print the same one and differ only in
    // the words shown.
    for (const auto &c : cases)
        EXPECT_EQ(WordsOf(c.Error), Bytes(c.Words)) << c.Error.Code();
}

} // namespace
