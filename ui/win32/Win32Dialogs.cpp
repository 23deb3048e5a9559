#include "ui/win32/Win32Dialogs.h"

#include "ui/layout/ControlAccess.h"
#include "ui/layout/Placement.h"
#include "ui/layout/Texts.h"
#include "ui/win32/TextCodec.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>
#include <vector>

namespace {

// Where a message box stands once laid out and centred.
thread_local RECT LaidOutPlace{};
constexpr UINT_PTR GuardTimer = 0x5354; // apart from any timer of the box's own
// Long past the stale reports of a showing, even on a busy machine; short
// enough that a person who moves the box right away under a window manager
// sees it come back at most once.
constexpr UINT GuardMilliseconds = 2000;

// Under Wine, with a window manager, on a busy machine, a box just laid out
// and centred can be handed back, by a stale report from X, a size or a
// place it had before (its template's larger size, or where the system first
// put it), and stays so. While the box is being shown, a change of its place
// is undone once it has been made (refused while it is being made, X would
// keep it while the box did not). A move of the person's own, the system's
// modal move on Windows, ends the watch at once; so does a change of scale.
LRESULT CALLBACK KeepLaidOutPlace(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    static const UINT restore = RegisterWindowMessageW(L"Strumo.RestoreLaidOutPlace");
    const bool done = (message == WM_TIMER && wParam == GuardTimer) || message == WM_ENTERSIZEMOVE ||
                      message == WM_DPICHANGED || message == WM_NCDESTROY;
    if (done) {
        KillTimer(box, GuardTimer);
        RemoveWindowSubclass(box, KeepLaidOutPlace, 0);
        if (message == WM_TIMER)
            return 0;
    } else if (message == WM_WINDOWPOSCHANGED && !IsIconic(box) && !IsZoomed(box)) {
        // Minimised or maximised (a window manager may offer both), it is the person's.
        RECT now;
        if (GetWindowRect(box, &now) && !EqualRect(&now, &LaidOutPlace))
            PostMessageW(box, restore, 0, 0);
    } else if (message == restore && restore != 0) {
        const RECT &place = LaidOutPlace;
        SetWindowPos(box, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

// A message box's buttons speak the system's language; this hook names them
// in French once the box has laid itself out, centres it, then takes itself
// off. That is before the box is shown: moved while it maps, a box could keep
// its first, larger size in a window manager's frame.
thread_local HHOOK FrenchButtonsHook = nullptr;

LRESULT CALLBACK NameButtonsInFrench(int code, WPARAM wParam, LPARAM lParam)
{
    const auto *call = reinterpret_cast<const CWPRETSTRUCT *>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG) {
        const HWND box = call->hwnd;
        SetDlgItemTextW(box, IDOK, FromWindows1252(WordsOf(TWindowText::Ok)).c_str());
        SetDlgItemTextW(box, IDCANCEL, FromWindows1252(WordsOf(TWindowText::Cancel)).c_str());
        // The system centres it on the work area, or over its owner; it
        // belongs in the screen's middle.
        CentreOnScreen(box);
        if (GetWindowRect(box, &LaidOutPlace) && SetWindowSubclass(box, KeepLaidOutPlace, 0, 0))
            SetTimer(box, GuardTimer, GuardMilliseconds, nullptr);
        const HHOOK hook = FrenchButtonsHook;
        FrenchButtonsHook = nullptr;
        UnhookWindowsHookEx(hook);
        return 0;
    }
    return CallNextHookEx(FrenchButtonsHook, code, wParam, lParam);
}

// The open-file dialog reads quoted text in its name field as a list of
// names: `Song "live".txt` would open `live`, another song. A Windows name
// holds no '"', so a name with one is refused before the dialog reads it,
// unless the quotes only wrap the whole name, the system's way of typing a
// name as it stands.
thread_local HHOOK QuotedNamesHook = nullptr;

bool QuotesOtherThanAWrap(const std::wstring &typed)
{
    const std::size_t quotes = static_cast<std::size_t>(std::count(typed.begin(), typed.end(), L'"'));
    const bool wrap = quotes == 2 && typed.size() > 2 && typed.front() == L'"' && typed.back() == L'"';
    return quotes > 0 && !wrap;
}

LRESULT CALLBACK RefuseQuotedNames(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        // The name box is cmb13 in the explorer-style dialog, edt1 in the old one.
        HWND field = GetDlgItem(dialog, cmb13);
        if (field == nullptr)
            field = GetDlgItem(dialog, edt1);
        std::wstring typed(field != nullptr ? GetWindowTextLengthW(field) + 1 : 1, L'\0');
        typed.resize(field != nullptr ? GetWindowTextW(field, typed.data(), static_cast<int>(typed.size())) : 0);
        if (QuotesOtherThanAWrap(typed)) {
            wchar_t title[256]{};
            GetWindowTextW(dialog, title, 256);
            MessageBoxW(dialog, FromWindows1252(WordsOf(TWindowText::BadFileName)).c_str(), title,
                        MB_OK | MB_ICONWARNING);
            return 0;
        }
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(dialog, RefuseQuotedNames, 0);
    return DefSubclassProc(dialog, message, wParam, lParam);
}

// Watches the name field of the open-file dialog as it first shows, then
// takes itself off.
LRESULT CALLBACK WatchNameField(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        const auto dialog = reinterpret_cast<HWND>(wParam);
        if (GetDlgItem(dialog, cmb13) != nullptr || GetDlgItem(dialog, edt1) != nullptr) {
            SetWindowSubclass(dialog, RefuseQuotedNames, 0, 0);
            const HHOOK hook = QuotedNamesHook;
            QuotedNamesHook = nullptr;
            UnhookWindowsHookEx(hook);
            return 0;
        }
    }
    return CallNextHookEx(QuotedNamesHook, code, wParam, lParam);
}

class TSystemDialogs final : public TDialogs {
public:
    std::optional<std::wstring> OpenFile(HWND owner, const std::wstring &title, const std::wstring &offered) override
    {
        // Room for a long path (\\?\ and 32 767 characters); the name
        // offered is what the buffer holds when the dialog opens.
        std::vector<wchar_t> path(32768, L'\0');
        if (offered.size() < path.size())
            std::ranges::copy(offered, path.begin());
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        dialog.lpstrFile = path.data();
        dialog.nMaxFile = static_cast<DWORD>(path.size());
        dialog.lpstrTitle = title.c_str();
        // The create prompt alone: the file need not exist, one file, the
        // system's current look, the read-only box shown.
        dialog.Flags = OFN_CREATEPROMPT | OFN_EXPLORER;
        QuotedNamesHook = SetWindowsHookExW(WH_CBT, WatchNameField, nullptr, GetCurrentThreadId());
        const BOOL chosen = GetOpenFileNameW(&dialog);
        if (QuotedNamesHook != nullptr) {
            UnhookWindowsHookEx(QuotedNamesHook);
            QuotedNamesHook = nullptr;
        }
        if (!chosen)
            return std::nullopt;
        return std::wstring(path.data());
    }

    bool AskOkCancel(HWND owner, const std::wstring &caption, const std::wstring &text) override
    {
        FrenchButtonsHook = SetWindowsHookExW(WH_CALLWNDPROCRET, NameButtonsInFrench, nullptr, GetCurrentThreadId());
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
    const TCorner corner = CentredCorner(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                         static_cast<int>(outer.right - outer.left),
                                         static_cast<int>(outer.bottom - outer.top));
    SetWindowPos(window, nullptr, corner.Left, corner.Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
