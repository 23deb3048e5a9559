// Prints the text of a control of a Strumo window shown by another program in
// the same Wine session, as a screen reader would read it: the window by its
// caption, the control by its name in the main window's table.
// Usage: win32_read_field CAPTION CONTROL-NAME
#include "ui/layout/MainWindowLayout.h"
#include "ui/win32/TableWindow.h"
#include "ui/win32/TextCodec.h"

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 3)
        return 2;
    const HWND window = FindWindowW(nullptr, argv[1]);
    const std::string name = ToWindows1252(argv[2]);
    const std::size_t index = IndexOf(Layout::Form1Controls, name);
    if (window == nullptr || index == Layout::Form1Controls.size())
        return 1;
    // The control's identifier is its place in the table; it may stand on a panel.
    struct TSearch {
        int Id;
        HWND Found;
    } search{FirstControlId + static_cast<int>(index), nullptr};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            auto *wanted = reinterpret_cast<TSearch *>(data);
            if (GetDlgCtrlID(child) != wanted->Id)
                return TRUE;
            wanted->Found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.Found == nullptr)
        return 1;
    wchar_t text[4096]{};
    SendMessageW(search.Found, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text));
    std::fputs(ToWindows1252(text).c_str(), stdout);
    return 0;
}
