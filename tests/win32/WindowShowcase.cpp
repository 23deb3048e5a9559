// Shows the main window as a guitarist sees it after a few chords, with no
// file: what scripts/screenshot-windows.sh photographs. Ends when the window
// is closed, or after the seconds given as its first argument; "empty" as the
// second leaves the line empty (the key-press test types into it).
#include "WindowFixture.h"

#include "editing/ChordPalette.h"
#include "ui/layout/MainWindowLayout.h"

#include <cwchar>
#include <string_view>

namespace {

// Clicks the main window's button that runs `command`, for a chord the one
// captioned `chord`, as the mouse would.
void Click(const TWindows &windows, TCommand command, std::string_view chord = {})
{
    for (const TControl &control : Layout::Form1Controls)
        if (control.Command == command &&
            (chord.empty() || ChordPalette.at(static_cast<std::size_t>(control.Argument)).ChordName == chord)) {
            SendMessageW(windows.ControlNamed(control.Name), BM_CLICK, 0, 0);
            return;
        }
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    const UINT seconds = argc > 1 ? static_cast<UINT>(std::wcstoul(argv[1], nullptr, 10)) : 30;
    TWindows windows;
    const bool empty = argc > 2 && std::wstring_view(argv[2]) == L"empty";
    if (!empty) {
        const HWND focused = GetFocus(); // where the window starts, not on the last button clicked
        for (const char *chord : {"Am", "C", "G", "Em"}) {
            Click(windows, TCommand::PlaceChord, chord);
            Click(windows, TCommand::AddEntryColumn);
            Click(windows, TCommand::AddBarColumn);
        }
        if (focused != nullptr)
            SetFocus(focused);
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
