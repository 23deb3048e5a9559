#pragma once

#include "tests/editing/FakeView.h"
#include "output/FileError.h"
#include "tests/output/TempFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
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
    int DataSyncErrno = 0;
    int DataSyncs = 0;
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
    int DataSync(int fd) override
    {
        ++DataSyncs;
        if (DataSyncErrno) {
            errno = DataSyncErrno;
            return -1;
        }
        return TSystemCalls::DataSync(fd);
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

    // Expects `action` to throw a TFileError and returns it.
    template <typename Action>
    TFileError ErrorOf(Action action)
    {
        try {
            action();
        } catch (const TFileError &error) {
            return error;
        }
        ADD_FAILURE() << "no TFileError";
        return TFileError(0);
    }
    // Expects `action` to throw a TFileError and returns its text.
    template <typename Action>
    std::string FailureOf(Action action)
    {
        return ErrorOf(action).Text();
    }
};
