#include "ui/win32/OneLineEdit.h"

#include "ui/layout/FieldRule.h"
#include "ui/layout/MainWindowBehaviour.h" // FieldLimit
#include "ui/win32/TextCodec.h"

#include <commctrl.h>

#include <string>

namespace {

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

std::wstring TextOf(HWND edit)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Puts `incoming` in place of the selection as the field rule says. When
// `typed` and the field takes it as it is, false: the control's own handling
// of the key puts it in.
bool TakeIn(HWND edit, std::wstring_view incoming, bool typed)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::wstring shown = TextOf(edit);
    std::wstring before = shown.substr(0, start);
    before += incoming;
    const TFieldOutcome outcome = FieldRule(Utf16Of(shown), Utf16Of(ComposedText(before)),
                                            Utf16Of(ComposedText(std::wstring_view(shown).substr(end))));
    if (outcome.Verdict == TFieldVerdict::Refuse) {
        SendMessageW(GetParent(edit), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(edit), EN_MAXTEXT),
                     reinterpret_cast<LPARAM>(edit));
        return true;
    }
    if (typed && outcome.Verdict == TFieldVerdict::Keep && outcome.Inserted == Utf16Of(incoming))
        return false;
    const std::wstring inserted(outcome.Inserted.begin(), outcome.Inserted.end());
    SendMessageW(edit, EM_SETSEL, outcome.Front, static_cast<LPARAM>(shown.size() - outcome.Behind));
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(inserted.c_str()));
    return true;
}

// A character outside the BMP comes as two WM_CHAR, one for each half of
// its pair: the first waits here for the second.
struct TTyping {
    wchar_t HighSurrogate = 0;
};

LRESULT CALLBACK OneLineProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto *typing = reinterpret_cast<TTyping *>(data);
    switch (message) {
    case WM_PASTE: TakeIn(edit, ClipboardText(edit), false); return 0;
    case WM_SETTEXT: {
        const auto *chars = reinterpret_cast<const wchar_t *>(lParam);
        const std::u16string text = Utf16Of(chars != nullptr ? std::wstring_view(chars) : std::wstring_view());
        const std::u16string_view firstLine = FirstLine(text);
        const std::wstring kept(firstLine.begin(), firstLine.end());
        return DefSubclassProc(edit, message, wParam, reinterpret_cast<LPARAM>(kept.c_str()));
    }
    case WM_CHAR: {
        const auto c = static_cast<wchar_t>(wParam);
        if (EndsLine(c))
            return 0;
        if (c < L' ' || c == 0x7F)
            break; // the control's keys: Backspace, Ctrl+C, Ctrl+V...
        if (c >= 0xD800 && c <= 0xDBFF) {
            typing->HighSurrogate = c;
            return 0;
        }
        std::wstring incoming;
        if (c >= 0xDC00 && c <= 0xDFFF && typing->HighSurrogate != 0)
            incoming += typing->HighSurrogate;
        typing->HighSurrogate = 0;
        incoming += c;
        if (TakeIn(edit, incoming, true))
            return 0;
        break;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(edit, OneLineProc, 1);
        delete typing;
        break;
    default: break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

} // namespace

void KeepToOneLine(HWND edit)
{
    SendMessageW(edit, EM_SETLIMITTEXT, FieldLimit, 0);
    SetWindowSubclass(edit, OneLineProc, 1, reinterpret_cast<DWORD_PTR>(new TTyping));
}
