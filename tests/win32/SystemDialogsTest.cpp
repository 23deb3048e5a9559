// The system's own boxes as the program shows them, answered by a second
// thread of the test as a person would: the open-file dialog with its title
// and create prompt, the confirmation in French whatever the system's
// language, and the error box. Runs under Wine on a virtual X display.
#include "ui/win32/Win32Dialogs.h"
#include "tests/oracle/TextsOracle.h"
#include "ui/layout/StartUp.h"
#include "ui/win32/TextCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace {

// The top-level window of `className` titled `title`, once it is there; a
// bound, not a measure: a box that never comes fails the test.
HWND AwaitWindow(const wchar_t *className, const std::wstring &title)
{
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (const HWND window = FindWindowW(className, title.c_str());
            window != nullptr && IsWindowVisible(window))
            return window;
        Sleep(20);
    }
    return nullptr;
}

std::wstring TextOf(HWND window)
{
    wchar_t text[512]{};
    GetWindowTextW(window, text, 512);
    return text;
}

// Runs `person` on its own thread while this one shows a box.
class TPerson {
public:
    explicit TPerson(std::function<void()> person) : Thread(std::move(person)) {}
    ~TPerson() { Thread.join(); }
    TPerson(const TPerson &) = delete;
    TPerson &operator=(const TPerson &) = delete;

private:
    std::thread Thread;
};

constexpr wchar_t DialogClass[] = L"#32770";
// The start-up prompt's title, from the main window's table.
const std::wstring Title = FromWindows1252(OutputFilePromptTitle());

TEST(SystemDialogs, ConfirmationSaysOkAndAnnulerInFrenchAndAnnulerAnswersNo)
{
    std::wstring ok;
    std::wstring cancel;
    bool answer = true;
    {
        TPerson person([&] {
            const HWND box = AwaitWindow(DialogClass, TextsOracle::Wide(TextsOracle::ConfirmCaption));
            ASSERT_NE(box, nullptr);
            ok = TextOf(GetDlgItem(box, IDOK));
            cancel = TextOf(GetDlgItem(box, IDCANCEL));
            PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
        });
        answer = SystemDialogs().AskOkCancel(nullptr, TextsOracle::Wide(TextsOracle::ConfirmCaption),
                                             TextsOracle::Wide(TextsOracle::ConfirmClose));
    }
    EXPECT_EQ(ok, TextsOracle::Wide(TextsOracle::Ok));
    EXPECT_EQ(cancel, TextsOracle::Wide(TextsOracle::Cancel));
    EXPECT_FALSE(answer);
    // The hook is gone: a box of anyone else's keeps its own buttons.
    {
        TPerson person([&] {
            const HWND box = AwaitWindow(DialogClass, L"Autre");
            ASSERT_NE(box, nullptr);
            ok = TextOf(GetDlgItem(box, IDOK));
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        });
        MessageBoxW(nullptr, L"?", L"Autre", MB_OK);
    }
    EXPECT_NE(ok, L"");
}

// Under a window manager, Wine can hand a box it has just laid out and
// centred a stale size or place from X (seen: the template's 330 x 277, and
// where the system first put the box): while it is being shown, the
// confirmation goes back to its laid-out place. Past that, a move stays, as a
// person's.
TEST(SystemDialogs, ConfirmationGoesBackToItsPlaceWhileShown)
{
    RECT laidOut{};
    RECT afterGrowing{};
    RECT afterMoving{};
    BOOL grown = FALSE;
    const auto settle = [](HWND box, const RECT &wanted, RECT &seen) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            Sleep(20);
            GetWindowRect(box, &seen);
            if (EqualRect(&seen, &wanted))
                return;
        }
    };
    {
        TPerson person([&] {
            const HWND box = AwaitWindow(DialogClass, TextsOracle::Wide(TextsOracle::ConfirmCaption));
            ASSERT_NE(box, nullptr);
            GetWindowRect(box, &laidOut);
            grown = SetWindowPos(box, nullptr, 10, 10, 330, 277, SWP_NOZORDER | SWP_NOACTIVATE);
            settle(box, laidOut, afterGrowing);
            Sleep(2500);
            SetWindowPos(box, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            const RECT moved{40, 30, 40 + laidOut.right - laidOut.left, 30 + laidOut.bottom - laidOut.top};
            settle(box, moved, afterMoving);
            PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
        });
        SystemDialogs().AskOkCancel(nullptr, TextsOracle::Wide(TextsOracle::ConfirmCaption),
                                    TextsOracle::Wide(TextsOracle::ConfirmClose));
    }
    ASSERT_TRUE(grown);
    EXPECT_NE(laidOut.right - laidOut.left, 330);
    EXPECT_TRUE(EqualRect(&afterGrowing, &laidOut)) << afterGrowing.right - afterGrowing.left << "x"
                                                    << afterGrowing.bottom - afterGrowing.top << " at ("
                                                    << afterGrowing.left << ", " << afterGrowing.top << ")";
    EXPECT_EQ(afterMoving.left, 40) << "a later move stays";
    EXPECT_EQ(afterMoving.top, 30);
}

TEST(SystemDialogs, ConfirmationOkAnswersYes)
{
    TPerson person([] {
        const HWND box = AwaitWindow(DialogClass, TextsOracle::Wide(TextsOracle::ConfirmCaption));
        ASSERT_NE(box, nullptr);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(SystemDialogs().AskOkCancel(nullptr, TextsOracle::Wide(TextsOracle::ConfirmCaption),
                                            TextsOracle::Wide(TextsOracle::ConfirmClose)));
}

TEST(SystemDialogs, ErrorBoxIsCaptionedStrumoWithTheErrorIconAndItsText)
{
    std::wstring text;
    bool errorIcon = false;
    {
        TPerson person([&] {
            const HWND box = AwaitWindow(DialogClass, L"Strumo");
            ASSERT_NE(box, nullptr);
            const HICON expected = LoadIconW(nullptr, IDI_ERROR);
            for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
                if (reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == expected)
                    errorIcon = true;
                if (TextOf(child).find(L"refus") != std::wstring::npos)
                    text = TextOf(child);
            }
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        });
        SystemDialogs().ShowError(nullptr, TextsOracle::Wide(TextsOracle::AccessDenied) + L'.');
    }
    EXPECT_EQ(text, TextsOracle::Wide(TextsOracle::AccessDenied) + L'.');
    EXPECT_TRUE(errorIcon);
}

TEST(SystemDialogs, OpenFileDialogCancelledGivesNothing)
{
    TPerson person([] {
        const HWND dialog = AwaitWindow(DialogClass, Title);
        ASSERT_NE(dialog, nullptr);
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(SystemDialogs().OpenFile(nullptr, Title, {}), std::nullopt);
}

// The name typed into the dialog's file-name field, then "Ouvrir".
void TypeNameAndOpen(HWND dialog, const std::wstring &name)
{
    // The file-name box is cmb13 in the explorer-style dialog, edt1 in the old one.
    HWND field = GetDlgItem(dialog, 0x47C);
    if (field == nullptr)
        field = GetDlgItem(dialog, 0x480);
    ASSERT_NE(field, nullptr);
    SetWindowTextW(field, name.c_str());
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
}

TEST(SystemDialogs, OpenFileDialogAsksBeforeNamingAMissingFile)
{
    // A folder of this run's own, so that nothing an earlier run left can
    // stand in the way.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("strumo-dialog-test-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    const std::wstring missing = (folder / L"nouvelle tablature.txt").wstring();
    std::filesystem::remove(missing);
    bool asked = false;
    std::optional<std::wstring> chosen;
    {
        TPerson person([&] {
            const HWND dialog = AwaitWindow(DialogClass, Title);
            ASSERT_NE(dialog, nullptr);
            TypeNameAndOpen(dialog, missing);
            // The create prompt is a box captioned with the dialog's title.
            for (int attempt = 0; attempt < 1000 && !asked; ++attempt) {
                for (HWND box = FindWindowW(DialogClass, Title.c_str()); box != nullptr;
                     box = FindWindowExW(nullptr, box, DialogClass, Title.c_str()))
                    if (box != dialog && IsWindowVisible(box) && GetDlgItem(box, IDYES) != nullptr) {
                        asked = true;
                        PostMessageW(box, WM_COMMAND, IDYES, 0);
                        break;
                    }
                Sleep(20);
            }
        });
        chosen = SystemDialogs().OpenFile(nullptr, Title, {});
    }
    EXPECT_TRUE(asked);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(std::filesystem::path(*chosen), std::filesystem::path(missing));
    EXPECT_FALSE(std::filesystem::exists(missing)) << "the dialog only names the file; the program creates it";
    // The dialog made the chosen folder the current one, as the program's
    // does; a current folder cannot be removed.
    std::filesystem::current_path(workingFolder);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    EXPECT_FALSE(error) << error.message();
}

// The path chosen last, offered: the name field holds it as the dialog
// opens, and Enter there takes it, as it stands.
TEST(SystemDialogs, OpenFileDialogOffersTheNameAndEnterTakesIt)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("strumo-offered-test-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    const std::wstring offered = (folder / L"chanson d\u00E9j\u00E0 l\u00E0.txt").wstring();
    std::ofstream(std::filesystem::path(offered)) << "e |--3--\r\n";
    std::wstring shown;
    std::optional<std::wstring> chosen;
    {
        TPerson person([&] {
            const HWND dialog = AwaitWindow(DialogClass, Title);
            ASSERT_NE(dialog, nullptr);
            HWND field = GetDlgItem(dialog, 0x47C);
            if (field == nullptr)
                field = GetDlgItem(dialog, 0x480);
            ASSERT_NE(field, nullptr);
            shown = TextOf(field);
            // Enter where the dialog has its focus, as a person presses it.
            GUITHREADINFO thread{};
            thread.cbSize = sizeof thread;
            GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread);
            const HWND focus = thread.hwndFocus != nullptr ? thread.hwndFocus : field;
            PostMessageW(focus, WM_KEYDOWN, VK_RETURN, 1);
            PostMessageW(focus, WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001));
        });
        chosen = SystemDialogs().OpenFile(nullptr, Title, offered);
    }
    EXPECT_EQ(std::filesystem::path(shown).filename(), std::filesystem::path(offered).filename());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(std::filesystem::path(*chosen), std::filesystem::path(offered));
    std::filesystem::current_path(workingFolder);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

// A box of the dialog's caption other than the dialog, holding `text`, once
// it is there.
HWND AwaitBoxSaying(HWND dialog, const std::wstring &text)
{
    for (int attempt = 0; attempt < 500; ++attempt) {
        for (HWND box = FindWindowW(DialogClass, Title.c_str()); box != nullptr;
             box = FindWindowExW(nullptr, box, DialogClass, Title.c_str())) {
            if (box == dialog || !IsWindowVisible(box))
                continue;
            for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
                if (TextOf(child) == text)
                    return box;
        }
        Sleep(20);
    }
    return nullptr;
}

// A Windows name holds no '"': a typed name with one is refused with
// "Nom de fichier incorrect." and the dialog stays open, never taking the
// quoted part for the name of another file (here `live`, another song).
TEST(SystemDialogs, OpenFileDialogRefusesANameWithQuotes)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "strumo-quotes-test";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "live") << "e |--3--\r\n";
    std::ofstream(folder / "b.txt") << "e |--3--\r\n";
    for (const std::wstring &name : {(folder / L"Song \"live\".txt").wstring(), (folder / L"a\"b.txt").wstring(),
                                     std::wstring(L"Song \"live\".txt")}) {
        bool refused = false;
        bool stayedOpen = false;
        std::optional<std::wstring> chosen;
        {
            TPerson person([&] {
                const HWND dialog = AwaitWindow(DialogClass, Title);
                ASSERT_NE(dialog, nullptr);
                if (name.find(L'\\') == std::wstring::npos) {
                    TypeNameAndOpen(dialog, folder.wstring()); // into the folder first
                    Sleep(200);
                }
                TypeNameAndOpen(dialog, name);
                const HWND box = AwaitBoxSaying(dialog, TextsOracle::Wide(TextsOracle::BadFileName) + L'.');
                refused = box != nullptr;
                if (box != nullptr)
                    PostMessageW(box, WM_COMMAND, IDOK, 0);
                Sleep(200);
                stayedOpen = IsWindowVisible(dialog);
                // Whatever else the dialog showed instead goes too, so that
                // a failure ends the test rather than wait for a person.
                EnumThreadWindows(
                    GetWindowThreadProcessId(dialog, nullptr),
                    [](HWND window, LPARAM) {
                        if (IsWindowVisible(window))
                            PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
                        return TRUE;
                    },
                    0);
            });
            chosen = SystemDialogs().OpenFile(nullptr, Title, {});
        }
        EXPECT_TRUE(refused) << std::filesystem::path(name).string();
        EXPECT_TRUE(stayedOpen) << std::filesystem::path(name).string();
        EXPECT_EQ(chosen, std::nullopt) << std::filesystem::path(name).string();
    }
    // The dialog made the folder the current one; a current folder cannot be removed.
    std::filesystem::current_path(folder.parent_path());
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

} // namespace
