// What only the Win32 windows can show, driven as a person would through
// clicks, the clipboard and the dialog manager; every box is answered by the
// test (WindowFixture.h). What both windows do is stated once in the shared
// scenarios (tests/scenarios), which run here through Win32Probe.cpp.
#include "WindowFixture.h"
#include "tests/oracle/TextsOracle.h"
#include "ui/layout/StartUp.h"
#include "ui/win32/TextCodec.h"

#include <gtest/gtest.h>

namespace {

// A key pressed and released on the focused control, through the program's loop.
void Press(const TWindows &windows, WPARAM key)
{
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
        MSG msg{GetFocus(), message, key, message == WM_KEYUP ? static_cast<LPARAM>(0xC0000001) : 1, 0, {}};
        if (!windows.ThroughDialogManager(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    PumpMessages();
}

void Click(const TWindows &windows, std::string_view name)
{
    SendMessageW(windows.ControlNamed(name), BM_CLICK, 0, 0);
    PumpMessages();
}

TEST(WindowBehaviour, StartUpAsksForTheFileBeforeTheWindowShowsAndReportsTheCancel)
{
    TWindows windows;
    ASSERT_EQ(windows.Dialogs.Titles.size(), 1u);
    EXPECT_EQ(windows.Dialogs.Titles[0], FromWindows1252(OutputFilePromptTitle()));
    EXPECT_EQ(WindowText(windows.ControlNamed("console")), TextsOracle::Wide(TextsOracle::NoFile));
    EXPECT_FALSE(IsWindowVisible(windows.About->Handle()));
}

TEST(WindowBehaviour, APastedLineBreakOrNulNeverReachesAField)
{
    TWindows windows;
    const HWND field = windows.ControlNamed("Edit8");
    SetFocus(field);
    PutOnClipboard(L"x|\r\n|y");
    SendMessageW(field, WM_PASTE, 0, 0);
    EXPECT_EQ(WindowText(field), L"x|");
    SetWindowTextW(field, L"");
    PutOnClipboard(std::wstring(L"ab\0cd", 5));
    SendMessageW(field, WM_PASTE, 0, 0);
    EXPECT_EQ(WindowText(field), L"ab");
    SetWindowTextW(field, L"un\ndeux");
    EXPECT_EQ(WindowText(field), L"un");
    SendMessageW(field, WM_CHAR, L'\n', 0);
    EXPECT_EQ(WindowText(field), L"un");
}

TEST(WindowBehaviour, AboutBoxOpensCentredOnceAndEnterClosesItButEscapeDoesNot)
{
    TWindows windows;
    Click(windows, "Button7");
    Click(windows, "Button7");
    const HWND box = windows.About->Handle();
    EXPECT_TRUE(IsWindowVisible(box));
    RECT outer;
    GetWindowRect(box, &outer);
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2);
    SetFocus(windows.About->ControlNamed("Edit1"));
    Press(windows, VK_ESCAPE);
    EXPECT_TRUE(IsWindowVisible(box));
    Press(windows, VK_RETURN);
    EXPECT_FALSE(IsWindowVisible(box)) << "OK is the default button";
    // Moved, closed and shown again: where it was left.
    SetWindowPos(box, nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Click(windows, "Button7");
    GetWindowRect(box, &outer);
    EXPECT_EQ(outer.left, 10);
    EXPECT_EQ(outer.top, 20);
}

TEST(WindowBehaviour, ClosingFromTheTitleBarAsksNothingAndEndsTheLoop)
{
    TWindows windows;
    const HWND main = windows.Main->Handle();
    SendMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(main));
    EXPECT_TRUE(windows.Dialogs.Questions.empty());
    MSG quit{};
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

} // namespace
