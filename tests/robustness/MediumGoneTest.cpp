#include "output/TablatureFormat.h"
#include "output/posix/ErrnoCodes.h"
#include "tests/oracle/TextsOracle.h"
#include "tests/output/OutputFixture.h"
#include "ui/layout/Texts.h"

#include <fcntl.h>
#include <sys/file.h>

#include <set>

namespace {

TRows Bar() { return {" ", "|", "|", "|", "|", "|", "|"}; }

// Where a medium that went away makes the calls on its file fail.
enum class TFailing {
    Write,
    DataSync,
    ClosingSync,
    Close,
};

// The file system of one path goes away: once Gone is set, every call on the
// descriptor opened for that path fails with Errno at the chosen step, while
// every other file works. It also notes whether the window showed itself busy
// during each call on a file.
class TMediumCalls : public TSystemCalls {
public:
    std::string GonePath;
    bool Gone = false;
    TFailing Failing = TFailing::Write;
    int Errno = EIO;
    const TFakeView *View = nullptr;
    std::set<bool> BusyDuringCalls;

    int Open(const char *path, int flags, mode_t mode) override
    {
        Note();
        const int fd = TSystemCalls::Open(path, flags, mode);
        if (path == GonePath && (flags & O_ACCMODE) == O_WRONLY)
            GoneFd = fd;
        return fd;
    }
    ssize_t Write(int fd, const void *data, size_t size) override
    {
        Note();
        return Fails(fd, TFailing::Write) ? -1 : TSystemCalls::Write(fd, data, size);
    }
    int DataSync(int fd) override
    {
        Note();
        return Fails(fd, TFailing::DataSync) ? -1 : TSystemCalls::DataSync(fd);
    }
    int Sync(int fd) override
    {
        Note();
        return Fails(fd, TFailing::ClosingSync) ? -1 : TSystemCalls::Sync(fd);
    }
    int Close(int fd) override
    {
        const bool fails = Fails(fd, TFailing::Close);
        const int result = TSystemCalls::Close(fd); // Linux releases the descriptor anyway
        if (fd == GoneFd)
            GoneFd = -1; // the number may come back for another file
        return fails ? -1 : result;
    }

private:
    bool Fails(int fd, TFailing step)
    {
        if (!Gone || fd != GoneFd || step != Failing)
            return false;
        errno = Errno;
        return true;
    }
    void Note()
    {
        if (View != nullptr)
            BusyDuringCalls.insert(View->Busy());
    }

    int GoneFd = -1;
};

class MediumGoneTest : public ::testing::Test {
protected:
    TempDir Temp;
    std::string Stick = Temp / "stick.txt", Elsewhere = Temp / "elsewhere.txt";
    TMediumCalls Calls;
    TFakeView View;
    TPosixFileSystem Files{Calls};
    TEditor Editor{View, Files};

    // A file opened on the medium, then a pending bar, then the medium gone.
    void OpenThenLoseTheMedium(TFailing failing, int err)
    {
        Calls.GonePath = Stick;
        View.WillChoose(Stick);
        Editor.Output.ChooseOutputFile();
        Editor.Editing.AddBarColumn();
        Calls.Failing = failing;
        Calls.Errno = err;
        Calls.Gone = true;
    }

    template <typename Action>
    std::string FailureOf(Action action)
    {
        try {
            action();
        } catch (const TFileError &error) {
            return WordsOf(error);
        }
        ADD_FAILURE() << "no TFileError";
        return {};
    }

    // Whether anything still holds the file open with its lock.
    bool StillLocked(const std::string &path)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        return locked;
    }
};

// A medium that went away (a USB stick pulled, a network share lost) fails
// the last block of "Fichier de sortie" or its closing. The file is given up
// without the block, the error box says why, the dialog opens all the same,
// and the line that could not go to the lost file goes to the one chosen.
TEST_F(MediumGoneTest, FichierDeSortieLeavesALostMediumForAnotherFile)
{
    struct TCase {
        TFailing Failing;
        int Errno;
        bool LineKept; // false when the block did reach the file before its closing failed
    };
    // clang-format off
    const TCase cases[] = {
        {TFailing::Write, ENOTCONN, true},      {TFailing::Write, ENXIO, true},
        {TFailing::Write, ENODEV, true},        {TFailing::Write, ESTALE, true},
        {TFailing::Write, EIO, true},           {TFailing::DataSync, ENOTCONN, true},
        {TFailing::DataSync, ESTALE, true},     {TFailing::DataSync, EIO, true},
        {TFailing::ClosingSync, EIO, false},    {TFailing::ClosingSync, ENOTCONN, false},
        {TFailing::Close, ESTALE, false},       {TFailing::Close, EIO, false},
    };
    // clang-format on
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Failing)) + " errno " + std::to_string(c.Errno));
        std::filesystem::remove(Stick);
        std::filesystem::remove(Elsewhere);
        OpenThenLoseTheMedium(c.Failing, c.Errno);

        View.ConfirmAnswers = {true};
        View.WillChoose(Elsewhere);
        View.ShownErrors.clear();
        Editor.Output.ChooseOutputFile(); // no error escapes: the command goes on to the dialog

        EXPECT_EQ(View.ShownErrors, std::vector<std::string>{WordsOf(MessageOfCode(CodeForErrno(c.Errno)))});
        EXPECT_FALSE(StillLocked(Stick)); // the lost file's descriptor is closed
        EXPECT_EQ(ReadBytes(Stick), c.LineKept ? BannerLine() : BannerLine() + LineBlock(Bar()));
        EXPECT_TRUE(Editor.Output.FileOpen());
        EXPECT_EQ(View.Console(), Elsewhere + std::string(TextsOracle::Opened));
        EXPECT_EQ(Editor.Editing.Line().Rows, c.LineKept ? Bar() : TRows{});

        Editor.Output.NewLine();
        EXPECT_EQ(ReadBytes(Elsewhere), BannerLine() + LineBlock(c.LineKept ? Bar() : TRows{}));

        Calls.Gone = false;
        View.ConfirmAnswers = {true};
        Editor.Output.CloseOutputFile();
    }
}

// Cancelling the dialog after the loss leaves no file and the line pending;
// the next "Nouvelle ligne..." asks for a file, and the one after writes it.
TEST_F(MediumGoneTest, TheLineWaitsThroughACancelledDialog)
{
    OpenThenLoseTheMedium(TFailing::Write, ENOTCONN);
    View.ConfirmAnswers = {true};
    Editor.Output.ChooseOutputFile(); // the dialog's queue is empty: cancelled
    EXPECT_EQ(View.ShownErrors.size(), 1u);
    EXPECT_FALSE(Editor.Output.FileOpen());
    EXPECT_EQ(View.Console(), TextsOracle::NoFile);
    EXPECT_EQ(Editor.Editing.Line().Rows, Bar());

    View.WillChoose(Elsewhere);
    Editor.Output.NewLine();
    EXPECT_EQ(Editor.Editing.Line().Rows, Bar());
    Editor.Output.NewLine();
    EXPECT_EQ(ReadBytes(Elsewhere), BannerLine() + LineBlock(Bar()));
}

// "Fermer" and "Quitter" keep theirs: the error ends them, the file stays
// open and the line pending, so that nothing is lost unasked.
TEST_F(MediumGoneTest, FermerAndQuitterStopOnTheLostMedium)
{
    OpenThenLoseTheMedium(TFailing::Write, EIO);
    for (auto command : {&TFileCommands::CloseOutputFile, &TFileCommands::QuitProgram}) {
        View.ConfirmAnswers = {true};
        EXPECT_EQ(FailureOf([&] { (Editor.Output.*command)(); }), WordsOf(MessageOfCode(CodeForErrno(EIO))));
    }
    EXPECT_TRUE(Editor.Output.FileOpen());
    EXPECT_TRUE(StillLocked(Stick));
    EXPECT_FALSE(View.MainWindowClosed);
    EXPECT_EQ(Editor.Editing.Line().Rows, Bar());
    EXPECT_TRUE(View.ShownErrors.empty()); // the event loop shows these
}

// The window shows itself busy during every call on the file, and never
// stays so, whether the call returns or fails.
TEST_F(MediumGoneTest, TheWindowIsBusyDuringEveryCallOnTheFile)
{
    Calls.View = &View;
    OpenThenLoseTheMedium(TFailing::DataSync, EIO);
    EXPECT_FALSE(FailureOf([&] { Editor.Output.NewLine(); }).empty());
    EXPECT_FALSE(View.Busy());
    Calls.Gone = false;
    Editor.Output.NewLine();
    View.ConfirmAnswers = {true};
    Editor.Output.CloseOutputFile();
    EXPECT_EQ(Calls.BusyDuringCalls, std::set<bool>{true});
    EXPECT_FALSE(View.Busy());
}

} // namespace
