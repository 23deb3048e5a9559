// Shows the main window as a guitarist sees it after a few chords, with no
// file: what scripts/screenshot-windows.sh photographs. Ends when the window
// is closed, or after the seconds given as its first argument; "empty" as the
// second leaves the line empty (the key-press test types into it).
#include "WindowFixture.h"

#include "editing/ChordPalette.h"

#include <cwchar>
#include <string_view>

int wmain(int argc, wchar_t *argv[])
{
    const UINT seconds = argc > 1 ? static_cast<UINT>(std::wcstoul(argv[1], nullptr, 10)) : 30;
    TWindows windows;
    TEditor &editor = windows.Main->Editor();
    const bool empty = argc > 2 && std::wstring_view(argv[2]) == L"empty";
    if (!empty)
        for (const char *name : {"Am", "C", "G", "Em"})
            for (const TChordShape &chord : ChordPalette)
                if (chord.ChordName == std::string_view(name)) {
                    editor.Editing.PlaceChord(chord);
                    editor.Editing.AddEntryColumn();
                    editor.Editing.AddBarColumn();
                }
    windows.Settle();
    SetTimer(windows.Main->Handle(), 1, seconds * 1000, [](HWND window, UINT, UINT_PTR, DWORD) {
        PostMessageW(window, WM_CLOSE, 0, 0);
    });
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (windows.ThroughDialogManager(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
