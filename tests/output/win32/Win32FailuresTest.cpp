#include "output/TablatureFormat.h"
#include "output/win32/WidePaths.h"
#include "tests/oracle/TextsOracle.h"
#include "tests/output/OutputFixture.h"

namespace {

std::wstring Wide(const std::string &path) { return *WideFromUtf8(path); }

// Another program's handle on `path`, closed with this object.
class TOtherHandle {
public:
    TOtherHandle(const std::string &path, DWORD access, DWORD share)
        : Handle(CreateFileW(Wide(path).c_str(), access, share, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)),
          Error(GetLastError())
    {
    }
    ~TOtherHandle()
    {
        if (Opened())
            CloseHandle(Handle);
    }
    TOtherHandle(const TOtherHandle &) = delete;
    TOtherHandle &operator=(const TOtherHandle &) = delete;
    bool Opened() const { return Handle != INVALID_HANDLE_VALUE; }

    HANDLE Handle;
    DWORD Error;
};

// Real failures, with no seam, as Windows makes them (and Wine with it).
TEST_F(OutputTest, AFileAnotherProgramWritesIsRefused)
{
    {
        const TOtherHandle editor(FilePath, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
        ASSERT_TRUE(editor.Opened());
        EXPECT_EQ(FailureOf([&] { Open(); }), TextsOracle::Bytes(TextsOracle::AccessDenied));
        EXPECT_FALSE(Editor.Output.FileOpen());
        EXPECT_EQ(View.Console(), TextsOracle::NoFile);
        EXPECT_EQ(ReadBytes(FilePath), "");
    }
    Open(); // free again once the other program closed it
    EXPECT_EQ(ReadBytes(FilePath), BannerLine());
}

// While Strumo writes the file, others may read it; none may write, delete
// or rename it, so no block goes into a file nobody can find.
TEST_F(OutputTest, WhileOpenOthersMayReadButNotWriteDeleteOrRename)
{
    Open();
    const TOtherHandle reader(FilePath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_TRUE(reader.Opened()) << reader.Error;
    const TOtherHandle writer(FilePath, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_FALSE(writer.Opened());
    EXPECT_EQ(writer.Error, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_FALSE(DeleteFileW(Wide(FilePath).c_str()));
    EXPECT_FALSE(MoveFileW(Wide(FilePath).c_str(), Wide(Temp / "moved.txt").c_str()));

    Editor.Editing.AddBarColumn();
    Editor.Output.NewLine();
    EXPECT_EQ(ReadBytes(FilePath), BannerLine() + LineBlock({" ", "|", "|", "|", "|", "|", "|"}));
}

TEST_F(OutputTest, RealOpeningFailuresGiveTheirMessages)
{
    const std::pair<std::string, std::string> cases[] = {
        {Temp / "", TextsOracle::Bytes(TextsOracle::AccessDenied)}, // a folder
        {Temp / "manquant\\tabs.txt", TextsOracle::BadFileName},
        {Temp / "manquant\\autre\\tabs.txt", TextsOracle::BadFileName},
        {"Q:\\tabs.txt", TextsOracle::BadFileName},                  // no such drive
        {"\\\\.\\pipe\\strumo-personne", TextsOracle::FileNotFound}, // a pipe nobody serves
    };
    for (const auto &[path, text] : cases) {
        EXPECT_EQ(FailureOf([&] { Open(path); }), text) << path;
        ASSERT_FALSE(Editor.Output.FileOpen()) << path;
        EXPECT_EQ(View.Console(), TextsOracle::NoFile) << path;
    }
}

// Windows refuses GENERIC_WRITE on a read-only file. Wine 8.0 keeps the
// attribute as the Unix file's permissions, which root ignores: there the
// case cannot be made, and the test says so.
TEST_F(OutputTest, AReadOnlyFileIsRefusedAndKeptAsItIs)
{
    std::ofstream(FsPath(FilePath), std::ios::binary) << "old\r\n";
    ASSERT_TRUE(SetFileAttributesW(Wide(FilePath).c_str(), FILE_ATTRIBUTE_READONLY));
    {
        const TOtherHandle probe(FilePath, GENERIC_WRITE, FILE_SHARE_READ);
        if (probe.Opened()) {
            SetFileAttributesW(Wide(FilePath).c_str(), FILE_ATTRIBUTE_NORMAL);
            GTEST_SKIP() << "this system lets a read-only file be written (Wine run as root)";
        }
    }
    EXPECT_EQ(FailureOf([&] { Open(); }), TextsOracle::Bytes(TextsOracle::AccessDenied));
    EXPECT_FALSE(Editor.Output.FileOpen());
    EXPECT_EQ(ReadBytes(FilePath), "old\r\n");
    SetFileAttributesW(Wide(FilePath).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// On Windows the read-only mark of a folder only says that it is
// customised: files are created in it all the same, and Wine 8.0 does so too
// (it ignores the mark on a folder). A folder closed by its access rights
// is refused as any file is ("Acc\xE8s au fichier refus\xE9"); Wine has no
// such rights to test with.
TEST_F(OutputTest, AFolderMarkedReadOnlyTakesNewFiles)
{
    const std::string folder = Temp / "dossier";
    ASSERT_TRUE(CreateDirectoryW(Wide(folder).c_str(), nullptr));
    ASSERT_TRUE(SetFileAttributesW(Wide(folder).c_str(), FILE_ATTRIBUTE_READONLY));
    const std::string path = folder + "\\tabs.txt";
    Open(path);
    EXPECT_EQ(ReadBytes(path), BannerLine());
    View.ConfirmAnswers = {true};
    Editor.Output.CloseOutputFile();
    SetFileAttributesW(Wide(folder).c_str(), FILE_ATTRIBUTE_DIRECTORY);
}

// A last line without its end that is not a block of the program's own (its
// rows of two widths): the next opening ends it before its banner, reading
// it through a second handle while its own, which only writes, is open. A
// block of its own is cut instead (TornTailTest).
TEST_F(OutputTest, ATornTailIsEndedBeforeTheNextBanner)
{
    const std::pair<std::string, std::string> tails[] = {
        {"torn", "\r\n"},
        {"torn\r", "\n"},
        {"whole\r\n", ""},
    };
    for (const auto &[tail, lineEnd] : tails) {
        const std::string before = BannerLine() + "\r\n   Am\r\n\r\ne |0-" + tail;
        std::ofstream(FsPath(FilePath), std::ios::binary | std::ios::trunc) << before;
        Open();
        View.ConfirmAnswers = {true};
        Editor.Output.CloseOutputFile();
        EXPECT_EQ(ReadBytes(FilePath), before + lineEnd + BannerLine() + LineBlock({})) << tail;
    }
}

} // namespace
