#include "output/win32/Win32FileSystem.h"
#include "output/win32/WindowsErrorCodes.h"
#include "ui/layout/Texts.h"
#include "tests/oracle/TextsOracle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

// Every Windows error with a code of its own, and that code.
// clang-format off
const std::pair<int, int> WindowsCodes[] = {
    {ERROR_FILE_NOT_FOUND, 2}, {ERROR_PATH_NOT_FOUND, 3}, {ERROR_TOO_MANY_OPEN_FILES, 4}, {ERROR_ACCESS_DENIED, 5},
    {ERROR_DISK_FULL, 101},    {ERROR_HANDLE_DISK_FULL, 101},
    {ERROR_SHARING_VIOLATION, 5}, {ERROR_LOCK_VIOLATION, 5},
};
// clang-format on

// What only an opening means: a name the file system refuses.
const int NameErrors[] = {ERROR_INVALID_NAME, ERROR_BAD_PATHNAME, ERROR_FILENAME_EXCED_RANGE,
                          ERROR_NO_UNICODE_TRANSLATION};

TEST(WindowsErrorCodes, EveryErrorOfTheTableGetsItsCode)
{
    for (const auto &[error, code] : WindowsCodes) {
        EXPECT_EQ(CodeForWindowsError(error), code) << error;
        EXPECT_EQ(CodeForWindowsError(error, TFileStep::Opening), code) << error;
    }
    for (const int error : NameErrors) {
        EXPECT_EQ(CodeForWindowsError(error, TFileStep::Opening), CodeBadFileName) << error;
        EXPECT_EQ(CodeForWindowsError(error), error) << error;
    }
}

// Any other error shows as Windows' own number, which a person can look up;
// never as another code by its number: 101, a semaphore error, is not a full
// disk.
TEST(WindowsErrorCodes, OtherErrorsKeepWindowsOwnNumber)
{
    std::set<int> listed;
    for (const auto &[error, code] : WindowsCodes)
        listed.insert(error);
    for (int error = 1; error < 16000; ++error) {
        if (!listed.count(error)) {
            EXPECT_EQ(CodeForWindowsError(error), error == 101 ? WindowsErrorOffset + 101 : error) << error;
        }
    }
}

// The texts of the error box, through the file system's own ErrorOf.
TEST(WindowsErrorCodes, ErrorsReadAsTheirTexts)
{
    TWin32FileSystem files;
    const std::pair<int, std::string> texts[] = {
        {ERROR_FILE_NOT_FOUND, TextsOracle::FileNotFound},
        {ERROR_PATH_NOT_FOUND, TextsOracle::BadFileName},
        {ERROR_TOO_MANY_OPEN_FILES, TextsOracle::TooManyOpenFiles},
        {ERROR_ACCESS_DENIED, TextsOracle::Bytes(TextsOracle::AccessDenied)},
        {ERROR_DISK_FULL, TextsOracle::DiskFull},
        {ERROR_HANDLE_DISK_FULL, TextsOracle::DiskFull},
        {ERROR_SHARING_VIOLATION, TextsOracle::Bytes(TextsOracle::AccessDenied)},
        {ERROR_LOCK_VIOLATION, TextsOracle::Bytes(TextsOracle::AccessDenied)},
        {ERROR_WRITE_FAULT, TextsOracle::OtherFileError(29)},
        {ERROR_NO_DATA, TextsOracle::OtherFileError(232)}, // a pipe whose reader left
        {TWin32FileSystem::StalledReaderError, TextsOracle::OtherFileError(1460)},
        {101, TextsOracle::OtherFileError(100101)},
    };
    for (const auto &[error, text] : texts) {
        const TFileError failure = files.ErrorOf(TSystemCall::Writing, "C:\\tabs.txt", error, {}, TFileStep::Writing);
        EXPECT_EQ(WordsOf(failure), text) << error;
        EXPECT_EQ(failure.Call().Errno, error);
    }
}

} // namespace
