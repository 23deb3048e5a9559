/*
 * Subclasses an EDIT control so that pasted, set and typed text stays on one line. OneLineProc
 * cuts incoming text with FirstLineOf before the control sees it, and swallows line-ending
 * characters as they are typed. Pastes are also measured against FieldLimit here, while typing is
 * held to it by the control's own limit.
 */
#include "ui/win32/OneLineEdit.h"

#include <commctrl.h>

#include <string>

namespace {

bool EndsLine(wchar_t c) { return c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\0'; }

std::wstring ClipboardText(HWND owner)
{
    std::wstring text;
    if (!OpenClipboard(owner))
        return text;
    // The handle stays the clipboard's: it is locked and unlocked here but not freed.
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto *chars = static_cast<const wchar_t *>(GlobalLock(data)); chars != nullptr) {
            // The handle's size bounds the text: a clipboard's text need not end in NUL.
            text.assign(chars, wcsnlen(chars, GlobalSize(data) / sizeof(wchar_t)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

LRESULT CALLBACK OneLineProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (message) {
    case WM_PASTE: {
        // Copied into a string at once, since FirstLineOf returns a view into the temporary
        // clipboard text.
        const std::wstring text(FirstLineOf(ClipboardText(edit)));
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        // The selection is replaced, so it does not count: with 10 characters and 3 to 7 selected,
        // 6 are kept.
        const auto kept = static_cast<std::size_t>(GetWindowTextLengthW(edit)) - (end - start);
        if (kept + text.size() > static_cast<std::size_t>(FieldLimit)) {
            SendMessageW(GetParent(edit), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(edit), EN_MAXTEXT),
                         reinterpret_cast<LPARAM>(edit));
            return 0;
        }
        // TRUE lets the paste be undone.
        SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
        return 0;
    }
    case WM_SETTEXT: {
        const auto *chars = reinterpret_cast<const wchar_t *>(lParam);
        // A null pointer sets an empty text. The copy also supplies the terminating NUL that a cut
        // view lacks.
        const std::wstring text(FirstLineOf(chars != nullptr ? std::wstring_view(chars) : std::wstring_view()));
        return DefSubclassProc(edit, message, wParam, reinterpret_cast<LPARAM>(text.c_str()));
    }
    // Enter arrives as CR and Ctrl+J as LF.
    case WM_CHAR:
        if (EndsLine(static_cast<wchar_t>(wParam)))
            return 0;
        break;
    case WM_NCDESTROY: RemoveWindowSubclass(edit, OneLineProc, 1); break;
    default: break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

} // namespace

// "ab\r\ncd" gives "ab"; the view shares the caller's memory.
std::wstring_view FirstLineOf(std::wstring_view text)
{
    std::size_t end = 0;
    while (end < text.size() && !EndsLine(text[end]))
        ++end;
    return text.substr(0, end);
}

void KeepToOneLine(HWND edit)
{
    SendMessageW(edit, EM_SETLIMITTEXT, FieldLimit, 0);
    SetWindowSubclass(edit, OneLineProc, 1, 0);
}
