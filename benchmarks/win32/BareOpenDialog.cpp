// The floor of Strumo's start-up on Windows: a bare Win32 program that shows
// the same open-file dialog, with the same title and options, and nothing
// else. scripts/bench-windows.sh times both to their first window under Wine.
#define UNICODE
#include <windows.h>
#include <commdlg.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    wchar_t path[32768] = L"";
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.lpstrFile = path;
    dialog.nMaxFile = 32768;
    dialog.lpstrTitle = L"Selectionne le fichier o\u00F9 mettre les tablatures";
    dialog.Flags = OFN_CREATEPROMPT | OFN_EXPLORER;
    return GetOpenFileNameW(&dialog) ? 0 : 1;
}
