#include "ui/win32/Win32Dialogs.h"

#include "ui/layout/ControlAccess.h"
#include "ui/win32/TextCodec.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

namespace {

// A message box's buttons speak the system's language; this hook names them
// in French as the box is shown, centres it, then takes itself off.
thread_local HHOOK FrenchButtonsHook = nullptr;

LRESULT CALLBACK NameButtonsInFrench(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(wParam);
        SetDlgItemTextW(box, IDOK, L"OK");
        SetDlgItemTextW(box, IDCANCEL, L"Annuler");
        // Laid out by now, and about to become active. The system centres it
        // on the work area, or over its owner; it belongs in the screen's middle.
        CentreOnScreen(box);
        const HHOOK hook = FrenchButtonsHook;
        FrenchButtonsHook = nullptr;
        UnhookWindowsHookEx(hook);
        return 0;
    }
    return CallNextHookEx(FrenchButtonsHook, code, wParam, lParam);
}

class TSystemDialogs final : public TDialogs {
public:
    std::optional<std::wstring> OpenFile(HWND owner, const std::wstring &title) override
    {
        // Room for a long path (\\?\ and 32 767 characters).
        std::vector<wchar_t> path(32768, L'\0');
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        dialog.lpstrFile = path.data();
        dialog.nMaxFile = static_cast<DWORD>(path.size());
        dialog.lpstrTitle = title.c_str();
        // The create prompt alone: the file need not exist, one file, the
        // system's current look, the read-only box shown.
        dialog.Flags = OFN_CREATEPROMPT | OFN_EXPLORER;
        if (!GetOpenFileNameW(&dialog))
            return std::nullopt;
        return std::wstring(path.data());
    }

    bool AskOkCancel(HWND owner, const std::wstring &caption, const std::wstring &text) override
    {
        FrenchButtonsHook = SetWindowsHookExW(WH_CBT, NameButtonsInFrench, nullptr, GetCurrentThreadId());
        const int answer = MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OKCANCEL | MB_ICONQUESTION);
        if (FrenchButtonsHook != nullptr) {
            UnhookWindowsHookEx(FrenchButtonsHook);
            FrenchButtonsHook = nullptr;
        }
        return answer == IDOK;
    }

    void ShowError(HWND owner, const std::wstring &text) override
    {
        MessageBoxW(owner, text.c_str(), FromWindows1252(std::string(ApplicationTitle)).c_str(), MB_OK | MB_ICONERROR);
    }
};

} // namespace

TDialogs &SystemDialogs()
{
    static TSystemDialogs dialogs;
    return dialogs;
}

void CentreOnScreen(HWND window)
{
    RECT outer;
    if (!GetWindowRect(window, &outer))
        return;
    const int left = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - static_cast<int>(outer.right - outer.left)) / 2);
    const int top = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - static_cast<int>(outer.bottom - outer.top)) / 2);
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
