#include "output/Editor.h"
#include "output/TablatureFormat.h"
#include "output/posix/PosixFileSystem.h"
#include "tests/oracle/TextsOracle.h"
#include "tests/editing/FakeView.h"
#include "tests/output/TempFiles.h"
#include "ui/layout/Texts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The calls a new file's name depends on, recorded in order: its creation,
// its folder opened, synced and closed, and the writes and syncs of the file.
// The folder's opening or its sync fails on demand.
class TRecordingCalls : public TSystemCalls {
public:
    std::vector<std::string> Log;
    int FolderOpenErrno = 0;
    int FolderSyncErrno = 0;

    int Open(const char *path, int flags, mode_t mode) override
    {
        if ((flags & O_DIRECTORY) != 0) {
            Log.push_back(std::string("open folder ") + path);
            const bool readOnly = (flags & O_ACCMODE) == O_RDONLY;
            if (!readOnly || FolderOpenErrno != 0) {
                errno = readOnly ? FolderOpenErrno : EINVAL;
                return -1;
            }
            Folder = TSystemCalls::Open(path, flags, mode);
            return Folder;
        }
        if ((flags & O_CREAT) != 0)
            Log.push_back(std::string("create ") + path);
        return TSystemCalls::Open(path, flags, mode);
    }
    ssize_t Write(int fd, const void *data, size_t size) override
    {
        Log.emplace_back("write");
        return TSystemCalls::Write(fd, data, size);
    }
    int Sync(int fd) override
    {
        if (fd != Folder)
            return TSystemCalls::Sync(fd);
        Log.emplace_back("sync folder");
        if (FolderSyncErrno != 0) {
            errno = FolderSyncErrno;
            return -1;
        }
        return TSystemCalls::Sync(fd);
    }
    int DataSync(int fd) override
    {
        Log.emplace_back("sync data");
        return TSystemCalls::DataSync(fd);
    }
    int Close(int fd) override
    {
        if (fd == Folder) {
            Log.emplace_back("close folder");
            Folder = -1;
        }
        return TSystemCalls::Close(fd);
    }

private:
    int Folder = -1;
};

class FolderSyncTest : public ::testing::Test {
protected:
    TempDir Temp;
    std::string FilePath = Temp / "tabs.txt";
    TRecordingCalls Calls;
    TPosixFileSystem Files{Calls};
    TFakeView View;
    TEditor Editor{View, Files};

    // Opens `path` as a person does, with a fresh log.
    void Open(const std::string &path)
    {
        Calls.Log.clear();
        View.WillChoose(path);
        Editor.Output.ChooseOutputFile();
    }
    void Close()
    {
        View.ConfirmAnswers = {true};
        Editor.Output.CloseOutputFile();
    }
};

std::string FolderOf(const std::string &path) { return path.substr(0, path.find_last_of('/')); }

// A new file's folder is synced once, right after the file is created and
// before anything is written to it, so that the name is on the disk before
// the banner's sync and any block's: a power cut after "Ecriture terminee"
// cannot lose the file's name. A file that was there already is not its
// folder's business.
TEST_F(FolderSyncTest, ANewFilesFolderIsSyncedOnceBeforeItsBanner)
{
    Open(FilePath);
    const std::vector<std::string> created = {
        "create " + FilePath, "open folder " + FolderOf(FilePath), "sync folder", "close folder", "write",
        "sync data"};
    EXPECT_EQ(Calls.Log, created);
    EXPECT_EQ(View.ConsoleHistory, std::vector<std::string>{FilePath + std::string(TextsOracle::Opened)});
    Close();

    Open(FilePath);
    EXPECT_EQ(Calls.Log, (std::vector<std::string>{"write", "sync data"}));
    Close();
    EXPECT_EQ(ReadBytes(FilePath), BannerLine() + LineBlock({}) + BannerLine() + LineBlock({}));
}

// The folder synced is the one that holds the name made: a dangling link's
// target's, and the path's again when the file is deleted while open and a
// block makes it anew.
TEST_F(FolderSyncTest, TheFolderSyncedIsTheOneTheNewNameIsIn)
{
    std::filesystem::create_directory(Temp / "elsewhere");
    const std::string target = Temp / "elsewhere/target.txt";
    const std::string link = Temp / "link.txt";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    Open(link);
    EXPECT_EQ(Calls.Log, (std::vector<std::string>{"create " + target, "open folder " + FolderOf(target),
                                                   "sync folder", "close folder", "write", "sync data"}));
    Close();

    Open(FilePath);
    std::filesystem::remove(FilePath);
    Calls.Log.clear();
    Editor.Output.NewLine();
    EXPECT_EQ(Calls.Log, (std::vector<std::string>{"create " + FilePath, "open folder " + FolderOf(FilePath),
                                                   "sync folder", "close folder", "write", "sync data"}));
    EXPECT_EQ(ReadBytes(FilePath), BannerLine() + LineBlock({}));
}

// A folder sync that fails is a failed creation: the new file is removed,
// the error box shows, and no file is open. A folder that cannot be synced by
// its nature (EINVAL), or that one may only drop files into and not open
// (EACCES), takes the file all the same.
TEST_F(FolderSyncTest, AFailedFolderSyncIsAFailedCreation)
{
    struct TCase {
        const char *name;
        int openErrno;
        int syncErrno;
        std::string text; // the error box's; empty for none
    };
    const TCase cases[] = {
        {"a sync that fails", 0, EIO, TextsOracle::OtherFileError(29)},
        {"a medium gone", 0, ENOTCONN, TextsOracle::OtherFileError(29)},
        {"a folder that cannot be synced", 0, EINVAL, ""},
        {"a folder that may not be read", EACCES, 0, ""},
        {"a folder that cannot be opened", EMFILE, 0, TextsOracle::TooManyOpenFiles},
    };
    for (const TCase &c : cases) {
        std::filesystem::remove(FilePath);
        Calls.FolderOpenErrno = c.openErrno;
        Calls.FolderSyncErrno = c.syncErrno;
        View.ConsoleHistory.clear();
        std::string text;
        try {
            Open(FilePath);
        } catch (const TFileError &error) {
            text = WordsOf(error);
            EXPECT_EQ(error.Call().Path, FolderOf(FilePath)) << c.name;
        }
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(Editor.Output.FileOpen(), c.text.empty()) << c.name;
        if (c.text.empty()) {
            EXPECT_EQ(ReadBytes(FilePath), BannerLine()) << c.name;
            Close();
        } else {
            EXPECT_FALSE(std::filesystem::exists(FilePath)) << c.name;
            EXPECT_EQ(View.Console(), TextsOracle::NoFile) << c.name;
        }
    }
}

} // namespace
