#pragma once

#include "output/FileSystem.h"
#include "ui/win32/StartUp.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the window tests stand on: both windows built in this process, with
// dialogs the test answers in advance and a file system that refuses every
// file, so that no test waits for a person or touches a disk.

// Answers queued by the test; what was shown is kept for it to read.
class TAnsweringDialogs final : public TDialogs {
public:
    std::deque<std::optional<std::wstring>> Files; // empty: cancelled
    std::deque<bool> Answers;                      // empty: "Annuler"
    std::vector<std::wstring> Questions;
    std::vector<std::wstring> Errors;

    std::optional<std::wstring> OpenFile(HWND, const std::wstring &title, const std::wstring &) override
    {
        Titles.push_back(title);
        if (Files.empty())
            return std::nullopt;
        auto file = Files.front();
        Files.pop_front();
        return file;
    }
    bool AskOkCancel(HWND, const std::wstring &, const std::wstring &text) override
    {
        Questions.push_back(text);
        if (Answers.empty())
            return false;
        const bool answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    void ShowError(HWND, const std::wstring &text) override { Errors.push_back(text); }

    std::vector<std::wstring> Titles;
};

// Every opening fails as a file that may not be written.
class TRefusingFiles final : public TFileSystem {
public:
    TOpened OpenForAppend(const std::string &path) override
    {
        throw TFileError(CodeAccessDenied, {TSystemCall::Opening, path, CodeAccessDenied, {}});
    }
    std::optional<std::string> ReadTail(const std::string &, THandle, std::int64_t, std::size_t) override
    {
        return std::nullopt;
    }
    bool PathNamesFile(const std::string &, THandle) override { return true; }
    std::int64_t Size(THandle) override { return -1; }
    std::int64_t WriteEnd(THandle) override { return -1; }
    TWritten Append(THandle, std::string_view) override { return {0, CodeAccessDenied}; }
    TWritten WriteToStream(THandle, std::string_view, TDeadline) override { return {0, CodeAccessDenied}; }
    TError Sync(THandle, bool) override { return 0; }
    TError CutBack(THandle, std::int64_t) override { return 0; }
    TError Close(THandle) override { return 0; }
    void Remove(const std::string &) override {}
    TFileError ErrorOf(TSystemCall operation, const std::string &path, TError error, std::optional<TCoreText> left,
                       TFileStep) override
    {
        return TFileError(error, {operation, path, error, {}}, left);
    }
    bool BadName(const std::string &) override { return false; }
};

// Handles every message waiting for this thread, so that windows paint.
inline void PumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Puts `text` on the clipboard, as a copy in another program does. Another
// process may hold the clipboard for a moment (under Wine, the one that keeps
// it in step with X's selections): the opening is tried again, a bounded
// number of times, before the test gives up.
inline void PutOnClipboard(const std::wstring &text)
{
    bool opened = false;
    for (int attempt = 0; attempt < 500 && !(opened = OpenClipboard(nullptr) != FALSE); ++attempt)
        Sleep(10);
    if (!opened)
        throw std::runtime_error("the clipboard stayed busy");
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto *chars = static_cast<wchar_t *>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), chars);
    chars[text.size()] = L'\0';
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// The two windows, shown as the program shows them, with the start-up prompt cancelled.
struct TWindows {
    TAnsweringDialogs Dialogs;
    TRefusingFiles Files;
    TMainWindow *Main = nullptr;
    TAboutWindow *About = nullptr;

    // `startUp`: the program's start-up, its prompt cancelled; else the
    // windows stay as their tables build them, shown.
    explicit TWindows(bool startUp = true)
    {
        if (startUp) {
            Program = std::make_unique<TProgramWindows>(Dialogs, Files);
            OpenWindows(*Program);
            Main = &Program->Form1();
            About = &Program->AboutBox();
        } else {
            static const bool registered = (TTableWindow::RegisterClasses(GetModuleHandleW(nullptr)), true);
            static_cast<void>(registered);
            BareMain = std::make_unique<TMainWindow>(Dialogs, Files);
            BareAbout = std::make_unique<TAboutWindow>(BareMain->Handle());
            Main = BareMain.get();
            About = BareAbout.get();
            Main->SetAboutBox(About);
            ShowWindow(Main->Handle(), SW_SHOW);
        }
        SetForegroundWindow(Main->Handle());
        Settle();
    }
    // Paints everything now.
    void Settle() const
    {
        for (HWND window : {Main->Handle(), About->Handle()})
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpMessages();
    }
    // Hands a message to the windows as the program's loop does.
    bool ThroughDialogManager(MSG message) const
    {
        return Main->TakeKeyboardMessage(message) || About->TakeKeyboardMessage(message);
    }
    HWND ControlNamed(std::string_view name) const { return Main->ControlNamed(name); }

private:
    std::unique_ptr<TProgramWindows> Program;
    std::unique_ptr<TMainWindow> BareMain;
    std::unique_ptr<TAboutWindow> BareAbout;
};
