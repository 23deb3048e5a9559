#pragma once

#include "tests/editing/FakeView.h"
#include "output/FileError.h"
#include "tests/output/TempFiles.h"
#include "ui/layout/Texts.h"

// TFaultyCalls, TSystemFileSystem, ErrDiskFull and ErrMediumFailed for the
// system the tests are built for.
#ifdef _WIN32
#include "tests/output/win32/FaultyCalls.h"
#else
#include "tests/output/posix/FaultyCalls.h"
#endif

#include <gtest/gtest.h>

inline std::string Golden(const std::string &name) { return ReadBytes(std::string(GOLDEN_DIR) + "/" + name); }

class OutputTest : public ::testing::Test {
protected:
    TempDir Temp;
    std::string FilePath = Temp / "tabs.txt";
    TFaultyCalls Calls;
    TSystemFileSystem Files{Calls};
    TFakeView View;
    TEditor Editor{View, Files};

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
        return WordsOf(ErrorOf(action));
    }
};
