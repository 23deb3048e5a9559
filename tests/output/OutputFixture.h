#pragma once

#include "tests/editing/FakeView.h"
#include "output/FileError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

// System calls that fail on demand. A "torn" failure first writes half of the
// bytes for real, as a disk that fills up mid-write would.
class TFaultyCalls : public TSystemCalls {
public:
    enum class TWriteFault { None, Short, Zero, Fail, TornFail };
    TWriteFault WriteFault = TWriteFault::None;
    int WriteErrno = 0;
    bool TruncateFails = false;
    int SyncErrno = 0;
    int CloseErrno = 0;

    ssize_t Write(int fd, const void *data, size_t size) override
    {
        switch (WriteFault) {
        case TWriteFault::None: return TSystemCalls::Write(fd, data, size);
        case TWriteFault::Short: return TSystemCalls::Write(fd, data, size / 2);
        case TWriteFault::Zero: return 0;
        case TWriteFault::Fail: errno = WriteErrno; return -1;
        case TWriteFault::TornFail: TSystemCalls::Write(fd, data, size / 2); errno = WriteErrno; return -1;
        }
        return -1;
    }
    int Truncate(int fd, off_t length) override
    {
        if (TruncateFails) {
            errno = EIO;
            return -1;
        }
        return TSystemCalls::Truncate(fd, length);
    }
    int Sync(int fd) override
    {
        if (SyncErrno) {
            errno = SyncErrno;
            return -1;
        }
        return TSystemCalls::Sync(fd);
    }
    int Close(int fd) override
    {
        if (CloseErrno) {
            TSystemCalls::Close(fd); // Linux releases the descriptor anyway
            errno = CloseErrno;
            return -1;
        }
        return TSystemCalls::Close(fd);
    }
};

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "strumo-test-XXXXXX").string();
        Dir = ::mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(Dir); }
    std::string operator/(const std::string &name) const { return (Dir / name).string(); }

private:
    std::filesystem::path Dir;
};

inline std::string ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline std::string Golden(const std::string &name) { return ReadBytes(std::string(GOLDEN_DIR) + "/" + name); }

class OutputTest : public ::testing::Test {
protected:
    TempDir Temp;
    std::string FilePath = Temp / "tabs.txt";
    TFaultyCalls Calls;
    TFakeView View;
    TEditor Editor{View, Calls};

    void Open(const std::string &path)
    {
        View.WillChoose(path);
        Editor.Output.ChooseOutputFile();
    }
    void Open() { Open(FilePath); }

    // Expects `action` to throw a TFileError and returns its text.
    template <typename Action>
    std::string FailureOf(Action action)
    {
        try {
            action();
        } catch (const TFileError &error) {
            return error.Text();
        }
        ADD_FAILURE() << "no TFileError";
        return {};
    }
};
