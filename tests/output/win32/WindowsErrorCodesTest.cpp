#include "output/win32/Win32FileSystem.h"
#include "output/win32/WindowsErrorCodes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

// Every Windows error with a code of its own, and that code.
const std::pair<int, int> WindowsCodes[] = {
    {ERROR_FILE_NOT_FOUND, 2}, {ERROR_PATH_NOT_FOUND, 3}, {ERROR_TOO_MANY_OPEN_FILES, 4}, {ERROR_ACCESS_DENIED, 5},
    {ERROR_DISK_FULL, 101},    {ERROR_HANDLE_DISK_FULL, 101},
    {ERROR_SHARING_VIOLATION, 5}, {ERROR_LOCK_VIOLATION, 5},
};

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
        {ERROR_FILE_NOT_FOUND, "Fichier introuvable"},
        {ERROR_PATH_NOT_FOUND, "Nom de fichier incorrect"},
        {ERROR_TOO_MANY_OPEN_FILES, "Trop de fichiers ouverts"},
        {ERROR_ACCESS_DENIED, "Acc\xE8s au fichier refus\xE9"},
        {ERROR_DISK_FULL, "Disque plein"},
        {ERROR_HANDLE_DISK_FULL, "Disque plein"},
        {ERROR_SHARING_VIOLATION, "Acc\xE8s au fichier refus\xE9"},
        {ERROR_LOCK_VIOLATION, "Acc\xE8s au fichier refus\xE9"},
        {ERROR_WRITE_FAULT, "Erreur E/S 29"},
        {ERROR_NO_DATA, "Erreur E/S 232"}, // a pipe whose reader left
        {TWin32FileSystem::StalledReaderError, "Erreur E/S 1460"},
        {101, "Erreur E/S 100101"},
    };
    for (const auto &[error, text] : texts) {
        const TFileError failure = files.ErrorOf("\xE9" "criture", "C:\\tabs.txt", error, {}, TFileStep::Writing);
        EXPECT_EQ(failure.Text(), text) << error;
        EXPECT_EQ(failure.Call().Errno, error);
    }
}

} // namespace
