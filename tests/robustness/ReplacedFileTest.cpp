#include "output/TablatureFormat.h"
#include "tests/oracle/TextsOracle.h"
#include "tests/output/OutputFixture.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The rows of a line of one bar.
TRows Bar() { return {" ", "|", "|", "|", "|", "|", "|"}; }

// What another program does to the file at `path` while Strumo has it open,
// and what the path must hold once Strumo has written its next block, given
// what it held after that change.
struct TReplacement {
    const char *name;
    std::function<void(const std::string &path)> change;
    std::function<std::string(const std::string &before)> expected;
};

void PrintTo(const TReplacement &c, std::ostream *os) { *os << c.name; }

void WriteFile(const std::string &path, const std::string &bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// clang-format off
const TReplacement Replacements[] = {
    // A GLib editor writes the whole text to a new file and renames it over
    // the old one; this one saves a last line without its line end.
    {"RenamedOverAsEditorsSave",
     [](const std::string &path) {
         WriteFile(path + ".new", ReadBytes(path) + "Am  G");
         ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
     },
     [](const std::string &changed) { return changed + "\r\n" + LineBlock(Bar()); }},
    {"EditedWithSedInPlace",
     [](const std::string &path) {
         ASSERT_EQ(std::system(("sed -i 's/Tablatures/TABLATURES/' '" + path + "'").c_str()), 0);
         ASSERT_NE(ReadBytes(path).find("TABLATURES"), std::string::npos);
     },
     [](const std::string &changed) { return changed + LineBlock(Bar()); }},
    // A file that holds nothing gets the banner, as any file Strumo writes.
    {"Deleted", [](const std::string &path) { ASSERT_EQ(std::remove(path.c_str()), 0); },
     [](const std::string &) { return BannerLine() + LineBlock(Bar()); }},
    {"EmptiedBySavingNothing", [](const std::string &path) {
         WriteFile(path + ".new", "");
         ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
     },
     [](const std::string &) { return BannerLine() + LineBlock(Bar()); }},
    {"MovedAway", [](const std::string &path) { ASSERT_EQ(std::rename(path.c_str(), (path + ".old").c_str()), 0); },
     [](const std::string &) { return BannerLine() + LineBlock(Bar()); }},
    {"MovedAwayAndReplaced",
     [](const std::string &path) {
         ASSERT_EQ(std::rename(path.c_str(), (path + ".old").c_str()), 0);
         WriteFile(path, "new song\r\n");
     },
     [](const std::string &) { return "new song\r\n" + LineBlock(Bar()); }},
};
// clang-format on

class ReplacedFileTest : public OutputTest, public ::testing::WithParamInterface<TReplacement> {};

// What Strumo reports written is in the file at the path the user chose,
// whatever happened to the file it opened there; the file it reopens is
// locked as any opening's, and the closing block goes there too.
TEST_P(ReplacedFileTest, TheNextBlockGoesToTheFileNowAtThePath)
{
    const TReplacement &c = GetParam();
    Open();
    Editor.Output.NewLine();
    const std::string before = ReadBytes(FilePath);
    c.change(FilePath);
    const std::string changed = ReadBytes(FilePath);

    Editor.Editing.AddBarColumn();
    Editor.Output.NewLine();
    EXPECT_EQ(View.Console(), TextsOracle::WritingDone);
    EXPECT_EQ(ReadBytes(FilePath), c.expected(changed));
    EXPECT_EQ(Editor.Editing.Line().Rows, TRows{});

    const int other = ::open(FilePath.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), -1); // a second copy is refused it
    ::close(other);

    View.ConfirmAnswers = {true};
    Editor.Output.CloseOutputFile();
    EXPECT_EQ(ReadBytes(FilePath), c.expected(changed) + LineBlock({}));
    if (std::filesystem::exists(FilePath + ".old")) {
        EXPECT_EQ(ReadBytes(FilePath + ".old"), before); // what was moved away keeps what it had
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplacedFileTest, ::testing::ValuesIn(Replacements),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// Whatever the path named at the last block (a file, /dev/null through a
// link, a named pipe), it is checked again before the next: each block goes
// to what the path names at that moment, and the closing block too.
TEST_F(OutputTest, ThePathIsCheckedAgainWhateverItNamedBefore)
{
    Open();
    Editor.Output.NewLine();
    const std::string first = ReadBytes(FilePath);

    ASSERT_EQ(std::remove(FilePath.c_str()), 0);
    ASSERT_EQ(::symlink("/dev/null", FilePath.c_str()), 0);
    Editor.Editing.AddBarColumn();
    Editor.Output.NewLine();
    EXPECT_EQ(View.Console(), TextsOracle::WritingDone);

    ASSERT_EQ(std::remove(FilePath.c_str()), 0);
    ASSERT_EQ(::mkfifo(FilePath.c_str(), 0600), 0);
    const int reader = ::open(FilePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    View.LineView[1] = "3-5";
    Editor.Editing.AcceptManualEdit();
    const std::string toReader = LineBlock(Editor.Editing.Line().Rows);
    Editor.Output.NewLine();
    EXPECT_EQ(View.Console(), TextsOracle::WritingDone);
    std::string read(toReader.size() + 1, '\0');
    EXPECT_EQ(::read(reader, read.data(), read.size()), static_cast<ssize_t>(toReader.size()));
    read.resize(toReader.size());
    EXPECT_EQ(read, toReader);

    ASSERT_EQ(std::remove(FilePath.c_str()), 0);
    WriteFile(FilePath, "new song\r\n");
    Editor.Editing.AddBarColumn();
    Editor.Output.NewLine();
    Editor.Editing.AddBarColumn();
    Editor.Output.NewLine();
    View.ConfirmAnswers = {true};
    Editor.Output.QuitProgram();
    EXPECT_TRUE(View.MainWindowClosed);
    EXPECT_EQ(ReadBytes(FilePath), "new song\r\n" + LineBlock(Bar()) + LineBlock(Bar()) + LineBlock({}));
    char more = 0;
    EXPECT_LE(::read(reader, &more, 1), 0); // nothing more went to the pipe
    ::close(reader);
    EXPECT_EQ(first, BannerLine() + LineBlock({}));
}

// With its folder gone, the path names nothing that can be made: the error
// box, the line stays pending and the old file stays open; once the folder is
// back, the next flush writes the line there, after a banner.
TEST_F(OutputTest, AFileWhoseFolderWasRemovedWaitsForItsFolder)
{
    const std::string folder = Temp / "songs", path = folder + "/tabs.txt";
    std::filesystem::create_directory(folder);
    Open(path);
    std::filesystem::remove_all(folder);

    Editor.Editing.AddBarColumn();
    EXPECT_EQ(FailureOf([&] { Editor.Output.NewLine(); }), TextsOracle::BadFileName);
    EXPECT_EQ(Editor.Editing.Line().Rows, Bar());
    EXPECT_EQ(View.Console(), TextsOracle::WritingToFile);
    EXPECT_TRUE(Editor.Output.FileOpen());

    std::filesystem::create_directory(folder);
    Editor.Output.NewLine();
    EXPECT_EQ(ReadBytes(path), BannerLine() + LineBlock(Bar()));
}

// A reopening whose write fails changes nothing: no new file stays behind,
// the line stays pending, and the next flush tries the path again.
TEST_F(OutputTest, AFailedReopeningLeavesNoTrace)
{
    Open();
    ASSERT_EQ(std::remove(FilePath.c_str()), 0);
    Editor.Editing.AddBarColumn();
    Calls.WriteFault = TFaultyCalls::TWriteFault::Fail;
    Calls.WriteErrno = ENOSPC;
    EXPECT_EQ(FailureOf([&] { Editor.Output.NewLine(); }), TextsOracle::DiskFull);
    EXPECT_FALSE(std::filesystem::exists(FilePath));
    EXPECT_EQ(Editor.Editing.Line().Rows, Bar());

    Calls.WriteFault = TFaultyCalls::TWriteFault::None;
    Editor.Output.NewLine();
    EXPECT_EQ(ReadBytes(FilePath), BannerLine() + LineBlock(Bar()));
}

} // namespace
