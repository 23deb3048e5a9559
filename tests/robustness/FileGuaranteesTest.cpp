#include "output/TablatureFormat.h"
#include "tests/oracle/TextsOracle.h"
#include "tests/output/OutputFixture.h"
#include "ui/layout/Texts.h"

#include <fcntl.h>
#include <functional>
#include <utility>
#include <sys/stat.h>

namespace {

// The rows of a line of one bar.
TRows Bar() { return {" ", "|", "|", "|", "|", "|", "|"}; }

// Each block is synced to the disk before the flush reports it written.
TEST_F(OutputTest, EveryBlockIsSyncedBeforeItIsReportedWritten)
{
    Open();
    EXPECT_EQ(Calls.DataSyncs, 1); // the banner
    Editor.Editing.AddBarColumn();
    Editor.Output.NewLine();
    EXPECT_EQ(Calls.DataSyncs, 2);
    EXPECT_EQ(View.Console(), TextsOracle::WritingDone);
}

// A sync that fails takes the block back out and keeps the line pending,
// whatever its errno: a file system gone read-only (EROFS) or a medium gone
// (ENOTCONN, ESTALE) is a failed write. Only a file that cannot be synced by
// its nature (EINVAL) skips the sync, at each block and at the closing.
TEST_F(OutputTest, AFailedSyncTakesTheBlockBackAndKeepsTheLine)
{
    Open();
    Editor.Editing.AddBarColumn();
    const std::pair<int, std::string> failures[] = {
        {EIO, TextsOracle::OtherFileError(29)},
        {EROFS, TextsOracle::Bytes(TextsOracle::AccessDenied)},
        {ENOTCONN, TextsOracle::OtherFileError(29)},
        {ESTALE, TextsOracle::OtherFileError(29)},
    };
    for (const auto &[err, text] : failures) {
        Calls.DataSyncErrno = err;
        EXPECT_EQ(FailureOf([&] { Editor.Output.NewLine(); }), text) << err;
        EXPECT_EQ(ReadBytes(FilePath), BannerLine()) << err;
        EXPECT_EQ(Editor.Editing.Line().Rows, Bar()) << err;
    }

    Calls.DataSyncErrno = EINVAL;
    Editor.Output.NewLine();
    Editor.Editing.AddBarColumn();
    Editor.Output.NewLine();
    EXPECT_EQ(ReadBytes(FilePath), BannerLine() + LineBlock(Bar()) + LineBlock(Bar()));

    Calls.SyncErrno = EROFS;
    View.ConfirmAnswers = {true};
    EXPECT_EQ(FailureOf([&] { Editor.Output.CloseOutputFile(); }), TextsOracle::Bytes(TextsOracle::AccessDenied));
    EXPECT_TRUE(Editor.Output.FileOpen());
    Calls.SyncErrno = EINVAL;
    View.ConfirmAnswers = {true};
    Editor.Output.CloseOutputFile();
    EXPECT_FALSE(Editor.Output.FileOpen());
}

// After a failed sync only Strumo's own bytes come back out: bytes another
// program appended before them stay, and when it appended after them nothing
// is cut at all, and the box says that the block stayed.
TEST_F(OutputTest, AFailedSyncCutsBackOnlyItsOwnBytes)
{
    struct TCase {
        const char *name;
        std::function<void()> TFaultyCalls::*when;
        std::string expected; // after the banner
        std::string text;
    };
    const std::string other = "another program\r\n";
    const TCase cases[] = {
        {"before our write", &TFaultyCalls::BeforeWrite, other, TextsOracle::OtherFileError(29)},
        {"after our write", &TFaultyCalls::BeforeDataSync, LineBlock(Bar()) + other,
         TextsOracle::Bytes(TextsOracle::WithLeft(TextsOracle::OtherFileError(29), TextsOracle::BlockLeftInFile))},
    };
    for (const TCase &c : cases) {
        std::filesystem::remove(FilePath);
        Open();
        Editor.Editing.AddBarColumn();
        bool once = true;
        Calls.*c.when = [&] {
            if (std::exchange(once, false))
                std::ofstream(FilePath, std::ios::binary | std::ios::app) << other;
        };
        Calls.DataSyncErrno = EIO;
        EXPECT_EQ(FailureOf([&] { Editor.Output.NewLine(); }), c.text) << c.name;
        EXPECT_EQ(ReadBytes(FilePath), BannerLine() + c.expected) << c.name;
        EXPECT_EQ(Editor.Editing.Line().Rows, Bar()) << c.name;

        Calls.*c.when = nullptr;
        Calls.DataSyncErrno = 0;
        View.ConfirmAnswers = {true};
        Editor.Output.CloseOutputFile();
    }
}

// A signal that interrupts a system call (EINTR) is no error: every call that
// can be interrupted is made again, except close(), which Linux has done all
// the same and which is never repeated.
TEST_F(OutputTest, AnInterruptedCallIsMadeAgain)
{
    using TCall = TFaultyCalls::TCall;
    int closesUninterrupted = 0;
    for (TCall call : {TCall::None, TCall::Open, TCall::Flock, TCall::LockRecords, TCall::Fstat, TCall::Stat,
                       TCall::Pread, TCall::Write, TCall::DataSync, TCall::Sync, TCall::Close}) {
        const int kind = static_cast<int>(call);
        std::ofstream(FilePath, std::ios::binary | std::ios::trunc) << "old"; // the tail is read
        Calls.Interrupted = call;
        Calls.Closes = 0;
        Open();
        Editor.Editing.AddBarColumn();
        Editor.Output.NewLine();
        View.ConfirmAnswers = {true};
        Editor.Output.CloseOutputFile();
        EXPECT_EQ(View.Console(), TextsOracle::NoFile) << kind;
        EXPECT_EQ(ReadBytes(FilePath), "old\r\n" + BannerLine() + LineBlock(Bar()) + LineBlock({})) << kind;
        if (call == TCall::None)
            closesUninterrupted = Calls.Closes;
        EXPECT_EQ(Calls.Closes, closesUninterrupted) << kind;
    }

    // The cut after a failed sync, too.
    Calls.Interrupted = TCall::Truncate;
    std::filesystem::remove(FilePath);
    Open();
    Calls.DataSyncErrno = EIO;
    EXPECT_EQ(FailureOf([&] { Editor.Output.NewLine(); }), TextsOracle::OtherFileError(29));
    EXPECT_EQ(ReadBytes(FilePath), BannerLine());
}

// A file system that answers EINTR every time (a FUSE daemon gone wrong) does
// not hold the window: after a hundred tries the call fails as any failed
// write does, "Erreur E/S 1004" (EINTR's 4, never "Trop de fichiers
// ouverts"), the block cut back and the line pending; once the fault stops,
// the next flush writes the block once.
TEST_F(OutputTest, ACallInterruptedForeverFailsAfterAHundredTries)
{
    using TCall = TFaultyCalls::TCall;
    Open();
    Editor.Editing.AddBarColumn();
    for (const TCall call : {TCall::DataSync, TCall::Write}) {
        Calls.Interrupted = call;
        Calls.InterruptedForever = true;
        Calls.Interruptions = 0;
        const TFileError error = ErrorOf([&] { Editor.Output.NewLine(); });
        EXPECT_EQ(WordsOf(error), TextsOracle::OtherFileError(1004)) << static_cast<int>(call);
        EXPECT_EQ(error.Call().Errno, EINTR);
        EXPECT_EQ(Calls.Interruptions, 101) << static_cast<int>(call);
        EXPECT_EQ(ReadBytes(FilePath), BannerLine());
        EXPECT_EQ(Editor.Editing.Line().Rows, Bar());
        EXPECT_EQ(View.Console(), TextsOracle::WritingToFile);
    }
    Calls.Interrupted = TCall::None;
    Editor.Output.NewLine();
    EXPECT_EQ(ReadBytes(FilePath), BannerLine() + LineBlock(Bar()));
}

// Opening a file whose last bytes are not CR LF adds what the last line lacks
// before the banner (LF after a lone CR, CR LF otherwise) and nothing else;
// it goes with the banner or not at all.
TEST_F(OutputTest, TheBannerStartsOnALineOfItsOwnAfterATornTail)
{
    const std::pair<std::string, std::string> tails[] = {
        {"", ""},
        {"\r\n", ""},
        {"e |0-2", "\r\n"},
        {"x", "\r\n"},
        {"E |--\r", "\n"},
        {"\r", "\n"},
        {"unix text\n", "\r\n"},
        {BannerLine() + LineBlock(Bar()), ""},
    };
    for (const auto &[before, added] : tails) {
        std::filesystem::remove(FilePath);
        if (!before.empty())
            std::ofstream(FilePath, std::ios::binary) << before;
        Open();
        View.ConfirmAnswers = {true};
        Editor.Output.CloseOutputFile();
        EXPECT_EQ(ReadBytes(FilePath), before + added + BannerLine() + LineBlock({})) << before;
    }

    std::ofstream(FilePath, std::ios::binary | std::ios::trunc) << "torn";
    Calls.WriteFault = TFaultyCalls::TWriteFault::Fail;
    Calls.WriteErrno = ENOSPC;
    FailureOf([&] { Open(); });
    EXPECT_EQ(ReadBytes(FilePath), "torn");
}

// A dangling symbolic link gets its target created, as any create would; the
// links stay as they were, and a failed banner removes only the new target.
TEST_F(OutputTest, ADanglingLinkGetsItsTargetCreated)
{
    const std::string link = Temp / "link.txt", middle = Temp / "middle.txt", target = Temp / "target.txt";
    ASSERT_EQ(::symlink("middle.txt", link.c_str()), 0);
    ASSERT_EQ(::symlink(target.c_str(), middle.c_str()), 0);

    Calls.WriteFault = TFaultyCalls::TWriteFault::Fail;
    Calls.WriteErrno = ENOSPC;
    FailureOf([&] { Open(link); });
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(std::filesystem::is_symlink(link) && std::filesystem::is_symlink(middle));

    Calls.WriteFault = TFaultyCalls::TWriteFault::None;
    Open(link);
    EXPECT_EQ(View.Console(), link + std::string(TextsOracle::Opened));
    EXPECT_EQ(ReadBytes(target), BannerLine());
    EXPECT_TRUE(std::filesystem::is_symlink(link) && std::filesystem::is_symlink(middle));
}

// Every failure names its system call, its path and its errno, for the line
// on standard error; a write that stops without an errno says so.
TEST_F(OutputTest, EveryFailureNamesItsCall)
{
    const std::string fifo = Temp / "fifo", linkOut = Temp / "out.txt", missing = Temp / "missing/tabs.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::symlink(missing.c_str(), linkOut.c_str()), 0);
    struct TCase {
        std::string path;
        std::string text;
        TFailedCall call;
    };
    const TCase cases[] = {
        {fifo, TextsOracle::OtherFileError(6), {TSystemCall::Opening, fifo, ENXIO, {}}},
        {Temp / "", TextsOracle::Bytes(TextsOracle::AccessDenied), {TSystemCall::Opening, Temp / "", EISDIR, {}}},
        {linkOut, TextsOracle::BadFileName, {TSystemCall::Creating, missing, ENOENT, {}}},
    };
    for (const TCase &c : cases) {
        View.WillChoose(c.path);
        const TFileError error = ErrorOf([&] { Editor.Output.ChooseOutputFile(); });
        EXPECT_EQ(WordsOf(error), c.text);
        EXPECT_EQ(error.Call().Operation, c.call.Operation);
        EXPECT_EQ(error.Call().Path, c.call.Path);
        EXPECT_EQ(error.Call().Errno, c.call.Errno);
    }

    Open();
    Calls.WriteFault = TFaultyCalls::TWriteFault::Zero;
    const TFileError error = ErrorOf([&] { Editor.Output.NewLine(); });
    EXPECT_EQ(WordsOf(error), TextsOracle::DiskFull);
    EXPECT_EQ(error.Call().Operation, TSystemCall::Writing);
    EXPECT_EQ(error.Call().Errno, 0);
    ASSERT_TRUE(error.Call().Detail);
    EXPECT_EQ(WordsOf(*error.Call().Detail),
              TextsOracle::Bytes(TextsOracle::ShortWrite(0, static_cast<std::int64_t>(LineBlock({}).size()))));
}

} // namespace
