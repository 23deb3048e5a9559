/*
 * Checks which Windows names are refused as output files, and how paths convert between UTF-8 and
 * UTF-16. Two tables drive the fixture tests: a bad name must fail with the folder still empty, a
 * good one must give exactly one file of that name with the expected bytes. The remaining tests
 * call the path check and the conversions directly, then write through a path longer than
 * MAX_PATH.
 */
#include "output/TablatureFormat.h"
#include "output/win32/WidePaths.h"
#include "output/win32/WindowsNames.h"
#include "tests/output/OutputFixture.h"
#include "ui/layout/Texts.h"
#include "tests/oracle/TextsOracle.h"

#include <vector>

namespace {

// Names Windows refuses, or would turn into another file or a device.
// clang-format off
const std::string BadNames[] = {
    "CON", "con", "NUL", "aux.txt", "com1.tab", "LPT9.x", "con .txt", "CONOUT$", "COM\xC2\xB9", // COM¹
    "tab.", "tab ", "tab...", "a<b", "a>b", "a\"b", "a|b", "a?b", "a*b", "a\x01" "b", "a\tb",
    "tab.txt:secret", "tab.txt::$DATA", std::string(256, 'a'),
    "\xE9t\xE9.txt", // Windows-1252 bytes, not UTF-8
};
// clang-format on

// Names that are the file they say.
// clang-format off
const std::string GoodNames[] = {
    "tabs.txt", "\xC3\xA9t\xC3\xA9 \xC3\xA0 l'\xC3\xAEle.txt", "guitare \xF0\x9F\x8E\xB8.txt", // été à l'île, 🎸
    "con-cert.txt", "auxiliaire.txt", "COM10.txt", "CONSOLE", ".cache", "a.b.c", std::string(255, 'a'),
};
// clang-format on

std::vector<std::string> NamesIn(const std::string &folder)
{
    // The iteration order is unspecified, so comparing the result with a list is only reliable for
    // a folder of at most one entry.
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(FsPath(folder)))
        names.push_back(PathText(entry.path().filename()));
    return names;
}

TEST_F(OutputTest, NamesWindowsRefusesAreRefusedBeforeAnythingIsCreated)
{
    for (const std::string &name : BadNames) {
        // The / binds before the +, so the name is appended to the folder's text byte for byte.
        const std::string path = Temp / "" + name;
        EXPECT_TRUE(Files.BadName(path)) << name;
        const TFileError error = ErrorOf([&] { Open(path); });
        EXPECT_EQ(WordsOf(error), TextsOracle::BadFileName) << name;
        EXPECT_FALSE(Editor.Output.FileOpen()) << name;
        // A name such as "tab.txt:secret" would otherwise leave a file called tab.txt here.
        EXPECT_EQ(NamesIn(Temp / ""), std::vector<std::string>{}) << name;
    }
}

// The length limit lies between the two tables: 255 letters are accepted, 256 refused.
TEST_F(OutputTest, AnyOtherNameIsTheFileItSays)
{
    for (const std::string &name : GoodNames) {
        const std::string path = Temp / name;
        EXPECT_FALSE(Files.BadName(path)) << name;
        Open(path);
        View.ConfirmAnswers = {true};
        Editor.Output.CloseOutputFile();
        EXPECT_EQ(ReadBytes(path), Golden("new-file-quit.txt")) << name;
        EXPECT_EQ(NamesIn(Temp / ""), std::vector<std::string>{name});
        // Without this, the listing for the next name would hold two files.
        std::filesystem::remove(FsPath(path));
    }
}

// A folder in the device namespace names a device on purpose.
TEST(WindowsNames, ADevicePathMayEndInADeviceName)
{
    EXPECT_FALSE(IsBadWindowsPath("\\\\.\\NUL"));
    EXPECT_FALSE(IsBadWindowsPath("\\\\.\\COM1"));
    EXPECT_FALSE(IsBadWindowsPath("\\\\.\\pipe\\strumo"));
    EXPECT_TRUE(IsBadWindowsPath("C:\\tabs\\NUL"));
    EXPECT_TRUE(IsBadWindowsPath("\\\\serveur\\partage\\aux.txt"));
    EXPECT_TRUE(IsBadWindowsPath("\\\\?\\C:\\tabs\\tab."));
    EXPECT_FALSE(IsBadWindowsPath("\\\\?\\C:\\tabs\\tab.txt"));
    EXPECT_FALSE(IsBadWindowsPath("C:/tabs/../tab.txt"));
}

TEST(WindowsNames, PathsCrossAsUtf8OfTheirUtf16)
// clang-format off
{
    // The guitar, U+1F3B8, takes two UTF-16 units (D83C DFB8) and four UTF-8 bytes; the euro sign
    // takes one unit and three bytes.
    const std::wstring wide = L"C:\\\u00E9t\u00E9\\\U0001F3B8 \u20AC.txt";
    const std::optional<std::string> utf8 = Utf8FromWide(wide);
    ASSERT_TRUE(utf8);
    EXPECT_EQ(*utf8, "C:\\\xC3\xA9t\xC3\xA9\\\xF0\x9F\x8E\xB8 \xE2\x82\xAC.txt");
    EXPECT_EQ(WideFromUtf8(*utf8), wide);
    EXPECT_EQ(WideFromUtf8("\xE9t\xE9"), std::nullopt);  // Windows-1252 bytes
    EXPECT_EQ(Utf8FromWide(L"a\xD800" L"b"), std::nullopt); // a lone surrogate
}
// clang-format on

// Windows' old limit of 260 characters does not hold: the path reaches
// CreateFileW with the \\?\ prefix.
TEST_F(OutputTest, APathLongerThanTheOldLimitWorks)
{
    std::string folder = Temp / "";
    std::vector<std::wstring> made;
    // Three names of 100 letters, each with its backslash, add 303 characters, so the path passes
    // 260 wherever the temporary folder is. CreateDirectoryW makes one level at a time, hence a
    // call per depth.
    for (int depth = 0; depth < 3; ++depth) {
        folder += std::string(100, static_cast<char>('d' + depth)) + "\\";
        made.push_back(L"\\\\?\\" + *WideFromUtf8(folder));
        ASSERT_TRUE(CreateDirectoryW(made.back().c_str(), nullptr)) << GetLastError();
    }
    const std::string path = folder + "tabs.txt";
    ASSERT_GT(path.size(), std::size_t{MAX_PATH});
    Open(path);
    View.ConfirmAnswers = {true};
    Editor.Output.CloseOutputFile();

    const std::wstring file = L"\\\\?\\" + *WideFromUtf8(path);
    const HANDLE reader = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    std::string bytes(4096, '\0');
    DWORD read = 0;
    ReadFile(reader, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(reader);
    // Cuts the buffer to what was read; a failed read leaves 0 and so an empty string, which fails
    // the comparison.
    bytes.resize(read);
    EXPECT_EQ(bytes, Golden("new-file-quit.txt"));

    DeleteFileW(file.c_str());
    // Deepest folder first, after the file, because RemoveDirectoryW only removes empty folders.
    for (auto each = made.rbegin(); each != made.rend(); ++each)
        RemoveDirectoryW(each->c_str());
}

} // namespace
