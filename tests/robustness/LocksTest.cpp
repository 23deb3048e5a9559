#include "output/Editor.h"
#include "output/TablatureFormat.h"
#include "tests/oracle/TextsOracle.h"
#include "tests/editing/FakeView.h"
#include "tests/output/TempFiles.h"
#include "ui/layout/Texts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Another process that holds a lock on a file until it is let go: it takes
// the lock, says so through a pipe, and waits for the other end to close.
class TLockHolder {
public:
    // `lock` takes the lock on the descriptor and answers whether it could.
    TLockHolder(const std::string &path, const std::function<bool(int)> &lock)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        Child = ::fork();
        if (Child == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
            const char answer = fd >= 0 && lock(fd) ? 'y' : 'n';
            char ignored = 0;
            if (::write(ready[1], &answer, 1) == 1)
                static_cast<void>(::read(release[0], &ignored, 1)); // until let go
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        Release = release[1];
        char answer = 'n';
        Locked = Child > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~TLockHolder()
    {
        if (Release >= 0)
            ::close(Release);
        if (Child > 0)
            ::waitpid(Child, nullptr, 0);
    }
    TLockHolder(const TLockHolder &) = delete;
    TLockHolder &operator=(const TLockHolder &) = delete;

    bool Locked = false;

private:
    pid_t Child = -1;
    int Release = -1;
};

bool RecordLock(int fd, int command, short type, off_t start, off_t length)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    return ::fcntl(fd, command, &lock) == 0;
}

struct TLockCase {
    const char *name;
    std::function<bool(int)> lock;
};

// Every way another program may lock a file before it writes (or reads) it.
const TLockCase OtherLocks[] = {
    {"lockf", [](int fd) { return ::lockf(fd, F_TLOCK, 0) == 0; }},
    {"fcntl F_SETLK", [](int fd) { return RecordLock(fd, F_SETLK, F_WRLCK, 0, 0); }},
    {"fcntl F_SETLK over its first bytes", [](int fd) { return RecordLock(fd, F_SETLK, F_WRLCK, 0, 10); }},
    {"fcntl F_SETLK to read", [](int fd) { return RecordLock(fd, F_SETLK, F_RDLCK, 0, 0); }},
    {"fcntl F_OFD_SETLK", [](int fd) { return RecordLock(fd, F_OFD_SETLK, F_WRLCK, 0, 0); }},
    {"flock", [](int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }},
};

class LocksTest : public ::testing::Test {
protected:
    TempDir Temp;
    std::string FilePath = Temp / "tabs.txt";
    TFakeView View;
    TEditor Editor{View};

    // The error box's text of opening the file; empty when it opened.
    std::string OpeningFailure(TEditor &editor, TFakeView &view)
    {
        view.WillChoose(FilePath);
        try {
            editor.Output.ChooseOutputFile();
        } catch (const TFileError &error) {
            return WordsOf(error);
        }
        return {};
    }
    void Close(TEditor &editor, TFakeView &view)
    {
        view.ConfirmAnswers = {true};
        editor.Output.CloseOutputFile();
    }
};

// A file another program has locked, with fcntl's record locks (lockf,
// F_SETLK, an open-file-description lock, even over a few bytes or to read)
// or with flock, is refused as a second copy of Strumo is: "Accès au fichier
// refusé.", nothing written, no file open. Once the lock is let go, the file
// opens.
TEST_F(LocksTest, AFileAnotherProgramHasLockedIsRefused)
{
    const std::string before = "tablature d'un autre programme\r\n";
    for (const TLockCase &c : OtherLocks) {
        std::ofstream(FilePath, std::ios::binary | std::ios::trunc) << before;
        {
            const TLockHolder holder(FilePath, c.lock);
            ASSERT_TRUE(holder.Locked) << c.name;
            EXPECT_EQ(OpeningFailure(Editor, View), TextsOracle::Bytes(TextsOracle::AccessDenied)) << c.name;
            EXPECT_FALSE(Editor.Output.FileOpen()) << c.name;
            EXPECT_EQ(View.Console(), TextsOracle::NoFile) << c.name;
            EXPECT_EQ(ReadBytes(FilePath), before) << c.name;
        }
        EXPECT_EQ(OpeningFailure(Editor, View), "") << c.name;
        Close(Editor, View);
        EXPECT_EQ(ReadBytes(FilePath), before + BannerLine() + LineBlock({})) << c.name;
    }
}

// While Strumo has the file open, every one of those lockers is refused its
// lock, and so is a second Strumo, in this process or another, until the
// file is closed; the lock goes with the file, not with whoever reads it.
TEST_F(LocksTest, EveryLockerSeesStrumosLock)
{
    ASSERT_EQ(OpeningFailure(Editor, View), "");
    Editor.Editing.AddBarColumn();
    Editor.Output.NewLine(); // the tail is read through a descriptor of its own, closed again
    for (const TLockCase &c : OtherLocks) {
        const TLockHolder holder(FilePath, c.lock);
        EXPECT_FALSE(holder.Locked) << c.name;
    }

    TFakeView otherView;
    TEditor other(otherView);
    EXPECT_EQ(OpeningFailure(other, otherView), TextsOracle::Bytes(TextsOracle::AccessDenied));
    {
        // Until it ends, the child holds a copy of every descriptor, ours too.
        const TLockHolder otherStrumo(FilePath, [this](int) {
            TFakeView view;
            TEditor editor(view);
            return OpeningFailure(editor, view).empty();
        });
        EXPECT_FALSE(otherStrumo.Locked);
    }

    const std::string written = ReadBytes(FilePath);
    Close(Editor, View);
    EXPECT_EQ(OpeningFailure(other, otherView), "");
    Close(other, otherView);
    EXPECT_TRUE(ReadBytes(FilePath).starts_with(written));
}

} // namespace
