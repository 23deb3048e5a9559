// Prints, in UTF-8, the texts of the controls of a window that another
// program shows in the same Wine session, as a screen reader reads them: the
// shown top-level window by the start of its caption (an installer adds each
// page's own to it), the controls by their window class ("Button",
// "RichEdit20W"), each text on a line of its own, in the order the system
// lists the window's descendants.
// Usage: window_text CAPTION-START CLASS
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

void PrintText(HWND control)
{
    std::wstring text(static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size, nullptr, nullptr);
    std::printf("%s\n", utf8.c_str());
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 3)
        return 2;
    struct TSearch {
        std::wstring_view Start;
        HWND Found;
    } search{argv[1], nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto *wanted = reinterpret_cast<TSearch *>(data);
            wchar_t caption[256]{};
            GetWindowTextW(window, caption, 256);
            if (!IsWindowVisible(window) || !std::wstring_view(caption).starts_with(wanted->Start))
                return TRUE;
            wanted->Found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.Found == nullptr)
        return 1;
    EnumChildWindows(
        search.Found,
        [](HWND child, LPARAM wanted) -> BOOL {
            wchar_t name[256]{};
            GetClassNameW(child, name, 256);
            if (lstrcmpiW(name, reinterpret_cast<const wchar_t *>(wanted)) == 0)
                PrintText(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(argv[2]));
    return 0;
}
