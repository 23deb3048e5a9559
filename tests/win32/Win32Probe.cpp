// The window probe of the Win32 front-end: the behaviour scenarios written
// once against TWindowProbe run here against the native windows under Wine.
// Input goes through the program's own path (the dialog manager, then the
// control), boxes are answered from the scenario's queue, files are real.
#include "tests/scenarios/WatchedFileSystem.h"
#include "tests/scenarios/WindowProbe.h"
#include "WindowFixture.h"

#include "output/win32/WidePaths.h"
#include "ui/win32/StartUp.h"
#include "ui/win32/TextCodec.h"

#include <gtest/gtest.h>

#include <objbase.h>
#include <oleacc.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Lets a scenario drive the program's own windows within the test's process and thread, and read
// back what they show. Start builds the windows over the scripted dialogs and the watched files;
// until it has run there is no window to ask about. Calls that name a control look its handle up
// in its window's table, send it messages, and the acting ones then pump the queue so that the
// effects are there when they return. Answers to boxes have to be queued before the action that
// opens the box, since a file dialog or confirmation without one throws.
class TProbeDialogs final : public TDialogs {
public:
    // Taken from the front, one for each dialog, so the answers must be queued in the order the
    // dialogs open.
    std::deque<std::string> Files; // UTF-8; empty cancels
    std::deque<bool> Answers;
    // Confirmations and errors together, in the order shown, kept until TakeShownBoxes empties the
    // list.
    std::vector<TShownBox> Shown;

    std::string Offered; // UTF-8, by the last file dialog

    std::optional<std::wstring> OpenFile(HWND, const std::wstring &, const std::wstring &offered) override
    {
        // Noted before the queue is looked at, so the offered name is known even when the dialog
        // is cancelled or unanswered. A "?" stands for a name that could not be turned into UTF-8.
        Offered = Utf8FromWide(offered).value_or("?");
        if (Files.empty())
            throw std::logic_error("a file dialog the scenario did not answer");
        // Copied and popped before the test for empty: a cancelled dialog uses up its answer like
        // any other.
        const std::string path = Files.front();
        Files.pop_front();
        if (path.empty())
            return std::nullopt;
        return WideFromUtf8(path);
    }
    bool AskOkCancel(HWND, const std::wstring &caption, const std::wstring &text) override
    {
        // Recorded before the answer is sought, so a box the scenario did not expect still appears
        // among the shown ones.
        Shown.push_back({TShownBox::TKind::Confirmation, ToWindows1252(caption), ToWindows1252(text)});
        if (Answers.empty())
            throw std::logic_error("a confirmation the scenario did not answer");
        const bool ok = Answers.front();
        Answers.pop_front();
        return ok;
    }
    void ShowError(HWND, const std::wstring &text) override
    {
        // The interface passes no caption for an error, so the application's title is recorded in
        // its place. No answer is needed.
        Shown.push_back({TShownBox::TKind::Error, std::string(ApplicationTitle), ToWindows1252(text)});
    }
};

class TWin32Probe final : public TWindowProbe {
public:
    void Start(const std::string &outputPath) override
    {
        // Queued before the windows open, so that a file dialog during start-up finds its answer.
        // An empty path cancels that dialog.
        Dialogs.Files.push_back(outputPath);
        Program = std::make_unique<TProgramWindows>(Dialogs, Files);
        OpenWindows(*Program);
        Main = &Program->Form1();
        About = &Program->AboutBox();
        // Keys sent with SendInput go to the foreground window, so the main window has to be in
        // front for them to reach it.
        SetForegroundWindow(Main->Handle());
        PumpMessages();
    }

    bool IsShown(std::string_view window) const override
    {
        // A window with no handle yet counts as not shown.
        const HWND handle = Window(window).Handle();
        return handle != nullptr && IsWindowVisible(handle);
    }

    std::string ActiveWindow() const override
    {
        // GetActiveWindow gives null when no window of this thread is active. Without the null
        // tests below, that null would match a window that has no handle yet.
        const HWND active = GetActiveWindow();
        if (active != nullptr && active == Main->Handle())
            return std::string(MainWindow);
        if (active != nullptr && active == About->Handle())
            return std::string(AboutWindow);
        return {};
    }

    TRect GeometryOf(std::string_view window, std::string_view control) const override
    {
        const TTableWindow &table = Window(window);
        const HWND handle = ControlNamed(window, control);
        RECT r;
        GetWindowRect(handle, &r);
        // The two corners go from screen to parent coordinates in one call. The parent may be a
        // panel rather than the window, so places are relative to whatever holds the control.
        MapWindowPoints(HWND_DESKTOP, GetParent(handle), reinterpret_cast<POINT *>(&r), 2);
        // Brings pixels back to 96 DPI so that the numbers do not depend on the screen: at 144
        // DPI, 150 pixels become 150 * 96 / 144 = 100.
        const auto at96 = [&table](LONG pixels) {
            return MulDiv(static_cast<int>(pixels), USER_DEFAULT_SCREEN_DPI, static_cast<int>(table.Dpi()));
        };
        return {at96(r.left), at96(r.top), at96(r.right - r.left), at96(r.bottom - r.top)};
    }

    TRect PlaceOf(std::string_view window) const override
    {
        // Screen pixels, frame included and not scaled to 96 DPI, unlike GeometryOf; this matches
        // the units of ScreenArea and MoveWindow.
        RECT r;
        GetWindowRect(Window(window).Handle(), &r);
        return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right - r.left),
                static_cast<int>(r.bottom - r.top)};
    }

    TRect ScreenArea() const override { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

    void MoveWindow(std::string_view window, int left, int top) override
    {
        // Where the system's move by the title bar ends.
        const HWND handle = Window(window).Handle();
        // SetWindowPos alone sends neither of the two size-move messages. Code that waits for the
        // end of a drag runs only because they are sent around it here.
        SendMessageW(handle, WM_ENTERSIZEMOVE, 0, 0);
        SetWindowPos(handle, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(handle, WM_EXITSIZEMOVE, 0, 0);
        PumpMessages();
    }

    std::string TextOf(std::string_view window, std::string_view control) const override
    {
        return ToWindows1252(WindowText(ControlNamed(window, control)));
    }

    std::u16string ShownText(std::string_view window, std::string_view control) const override
    {
        // Kept as UTF-16 units rather than converted as in TextOf, so characters that Windows-1252
        // lacks can still be checked.
        const std::wstring text = WindowText(ControlNamed(window, control));
        return {text.begin(), text.end()};
    }

    bool IsTicked(std::string_view window, std::string_view control) const override
    {
        return SendMessageW(ControlNamed(window, control), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    void PasteUnicode(std::string_view window, std::string_view control, std::u16string_view text) override
    {
        // The focus stays where it is, as with a paste from the context menu.
        const HWND field = ControlNamed(window, control);
        // Selects the whole text, so the paste replaces it instead of adding to it.
        SendMessageW(field, EM_SETSEL, 0, -1);
        PutOnClipboard(std::wstring(text.begin(), text.end()));
        SendMessageW(field, WM_PASTE, 0, 0);
        PumpMessages();
    }

    void Click(std::string_view window, std::string_view control) override
    {
        // Sent, not posted: the button's handler has finished when this returns, so any box it
        // opens needs its answer queued beforehand.
        SendMessageW(ControlNamed(window, control), BM_CLICK, 0, 0);
        // A person's input sent meanwhile (ClickDuringNextWrite) is in the
        // system's queue: the program's loop takes it now.
        PumpThroughProgram();
    }

    void CloseFromTitleBar(std::string_view window) override
    {
        // Takes the system command's route to WM_CLOSE, so the window's own closing code runs and
        // may ask for a confirmation.
        SendMessageW(Window(window).Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        PumpMessages();
    }

    void Focus(std::string_view window, std::string_view control) override
    {
        // As a click at the end of a field's text: the caret there, nothing selected.
        const HWND target = ControlNamed(window, control);
        SetFocus(target);
        if (Window(window).ControlOf(target)->Kind == TControlKind::Edit) {
            // Equal start and end select nothing and only place the caret: for "abc" both are 3,
            // after the last letter.
            const int end = GetWindowTextLengthW(target);
            SendMessageW(target, EM_SETSEL, static_cast<WPARAM>(end), end);
        }
        PumpMessages();
    }

    std::string FocusedControl() const override
    {
        const HWND focus = GetFocus();
        // The casts give the two pointers one common type, which the braced list needs. Focus on
        // neither table's controls gives an empty name.
        for (const TTableWindow *table : {static_cast<const TTableWindow *>(Main),
                                          static_cast<const TTableWindow *>(About)})
            if (const TControl *control = table->ControlOf(focus))
                return std::string(control->Name);
        return {};
    }

    void Press(TKey key) override
    {
        const bool shift = key == TKey::ShiftTab;
        WPARAM code = VK_TAB;
        switch (key) {
        case TKey::Tab:
        case TKey::ShiftTab: code = VK_TAB; break;
        case TKey::Enter: code = VK_RETURN; break;
        case TKey::Space: code = VK_SPACE; break;
        case TKey::Escape: code = VK_ESCAPE; break;
        case TKey::Left: code = VK_LEFT; break;
        case TKey::Right: code = VK_RIGHT; break;
        case TKey::Up: code = VK_UP; break;
        case TKey::Down: code = VK_DOWN; break;
        }
        // The dialog manager reads Shift from the keyboard's state.
        BYTE keys[256]{};
        GetKeyboardState(keys);
        // Only Shift's entry is changed, and its old value is put back at the end so that later
        // keys do not inherit it.
        const BYTE shiftWas = keys[VK_SHIFT];
        // The high bit, 0x80, marks a key as down. Other keys force Shift up, so a plain Tab
        // cannot go backwards.
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        Deliver(WM_KEYDOWN, code, 1);
        if (key == TKey::Space)
            Deliver(WM_CHAR, L' ', 1);
        // Bits 30 and 31 say that the key was down and is being released; the low bit is a repeat
        // count of one.
        Deliver(WM_KEYUP, code, static_cast<LPARAM>(0xC0000001));
        keys[VK_SHIFT] = shiftWas;
        SetKeyboardState(keys);
    }

    void PressLetter(char letter, bool alt) override
    {
        // Through unsigned char first, or a letter above 127 would be sign-extended: byte 0xE9
        // must arrive as 233, not as a huge value.
        const auto character = static_cast<WPARAM>(static_cast<unsigned char>(letter));
        if (alt)
            Deliver(WM_SYSCHAR, character, static_cast<LPARAM>(1u << 29));
        else
            Deliver(WM_CHAR, character, 1);
    }

    // A character outside the BMP comes as two WM_CHAR, one for each half
    // of its pair, as Windows hands a keyboard's or an input method's.
    void TypeUnicode(std::u16string_view text) override
    {
        for (const char16_t unit : text)
            Deliver(WM_CHAR, static_cast<WPARAM>(unit), 1);
    }

    std::string SelectedText(std::string_view window, std::string_view control) const override
    {
        const HWND field = ControlNamed(window, control);
        DWORD start = 0;
        DWORD end = 0;
        // The positions are fetched through pointers because the packed return value has only 16
        // bits for each.
        SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        // The end is exclusive: in "chanson", a selection from 2 to 5 gives three characters,
        // "ans".
        return ToWindows1252(WindowText(field).substr(start, end - start));
    }

    // Through the system's input queue, as a person's mouse and keys: the
    // window takes them once the write has returned to its loop.
    void ClickDuringNextWrite(std::string_view window, std::string_view control) override
    {
        // Looked up now, so a wrong name throws here in the scenario rather than in the middle of
        // the write.
        const HWND target = ControlNamed(window, control);
        DuringWrite([target] { SendClick(target); });
    }

    void PressLetterDuringNextWrite(char letter, bool alt) override
    {
        // No target is named: the letter goes to whichever control has the focus when the input is
        // handled.
        DuringWrite([letter, alt] { SendLetter(letter, alt); });
    }

    void AnswerNextFileDialog(const std::string &path) override { Dialogs.Files.push_back(path); }
    std::string OfferedNameOfLastFileDialog() const override { return Dialogs.Offered; }
    void AnswerNextConfirmation(bool ok) override { Dialogs.Answers.push_back(ok); }
    // The exchange leaves the list empty, so each box is reported once.
    std::vector<TShownBox> TakeShownBoxes() override { return std::exchange(Dialogs.Shown, {}); }

    std::string VisibleText(std::string_view window, std::string_view control) const override
    {
        // For a one-line field the "first visible line" is its first visible
        // character; the last is the one under its right edge.
        const HWND field = ControlNamed(window, control);
        const auto first = static_cast<std::size_t>(SendMessageW(field, EM_GETFIRSTVISIBLELINE, 0, 0));
        RECT inside;
        SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&inside));
        // Asks one pixel inside the right edge, at mid-height. The low word of the answer is the
        // character's index, the high word its line.
        const LRESULT under =
            SendMessageW(field, EM_CHARFROMPOS, 0, MAKELPARAM(inside.right - 1, (inside.top + inside.bottom) / 2));
        const std::wstring text = WindowText(field);
        // Must come before the next step, where size() - 1 would wrap round for an empty text.
        if (text.empty())
            return {};
        // A point past the text's end may give an index beyond the last character, hence the
        // limit. With ten characters, first 3 and 7 under the edge, five are returned; an answer
        // of 10 would be cut to 9.
        const std::size_t last = std::min<std::size_t>(LOWORD(under), text.size() - 1);
        return first <= last ? ToWindows1252(text.substr(first, last - first + 1)) : std::string();
    }

    std::string SpokenName(std::string_view window, std::string_view control) const override
    {
        return Spoken(ControlNamed(window, control), &IAccessible::get_accName);
    }

    std::string SpokenDescription(std::string_view window, std::string_view control) const override
    {
        return Spoken(ControlNamed(window, control), &IAccessible::get_accDescription);
    }

    std::vector<bool> TakeBusyAtFileCalls() override { return Files.TakeBusyAtCalls(); }

    bool PointerBusy() const override { return BusyNow(); }

private:
    const TTableWindow &Window(std::string_view window) const
    {
        // Main and About are null until Start, so it must have run. An unknown name throws, so a
        // misspelt scenario fails at once.
        if (window == MainWindow)
            return *Main;
        if (window == AboutWindow)
            return *About;
        throw std::logic_error("no window " + std::string(window));
    }

    HWND ControlNamed(std::string_view window, std::string_view control) const
    {
        const HWND handle = Window(window).ControlNamed(control);
        // Stops here so that callers need not test for null before they send messages to the
        // handle.
        if (handle == nullptr)
            throw std::logic_error("no control " + std::string(control) + " in " + std::string(window));
        return handle;
    }

    // The pointer the system shows over the program's windows.
    static bool BusyNow() { return GetCursor() == LoadCursorW(nullptr, IDC_WAIT); }

    // What MSAA gives a screen reader for `control` through `property`.
    static std::string Spoken(HWND control, HRESULT (STDMETHODCALLTYPE IAccessible::*property)(VARIANT, BSTR *))
    {
        IAccessible *accessible = nullptr;
        if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                              reinterpret_cast<void **>(&accessible))))
            throw std::logic_error("no accessible object");
        VARIANT self{};
        // CHILDID_SELF asks about the control itself rather than one of its child elements.
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR text = nullptr;
        std::wstring spoken;
        // A property without a value can succeed with a null string, so both are tested; the
        // result is then empty.
        if (SUCCEEDED((accessible->*property)(self, &text)) && text != nullptr) {
            // The length comes from the BSTR itself, and the string belongs to the caller, who
            // must free it once copied.
            spoken.assign(text, SysStringLen(text));
            SysFreeString(text);
        }
        accessible->Release();
        return ToWindows1252(spoken);
    }

    void DuringWrite(std::function<void()> input)
    {
        // Inputs gather here, so several calls before one write are all sent during it, in the
        // order asked.
        InputsDuringWrite.push_back(std::move(input));
        Files.SlowNextWrite([this] {
            // The list is emptied before anything is sent, so no input is sent twice.
            for (const std::function<void()> &sent : std::exchange(InputsDuringWrite, {}))
                sent();
        });
    }

    // A click of the left button in the middle of `target`, as the mouse sends it.
    static void SendClick(HWND target)
    {
        RECT r;
        GetWindowRect(target, &r);
        // Absolute mouse positions run from 0 to 65535 across the primary screen, its last pixel
        // being 65535. On a screen 1280 wide, pixel 640 becomes 640 * 65535 / 1279, rounded to
        // 32793.
        const auto normal = [](LONG at, int screen) { return MulDiv(static_cast<int>(at), 65535, screen - 1); };
        // Move, press and release. All three carry the position, so the button goes down and up on
        // the target.
        std::vector<INPUT> inputs(3);
        for (INPUT &input : inputs) {
            input.type = INPUT_MOUSE;
            input.mi.dx = normal((r.left + r.right) / 2, GetSystemMetrics(SM_CXSCREEN));
            input.mi.dy = normal((r.top + r.bottom) / 2, GetSystemMetrics(SM_CYSCREEN));
            input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
        }
        inputs[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
        inputs[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    }

    // A letter's key pressed and released, with Shift for an upper-case one
    // and Alt when `alt`, as the keyboard sends it.
    static void SendLetter(char letter, bool alt)
    {
        // The low byte is the virtual key and bit 0 of the high byte means Shift, both according
        // to the current keyboard layout.
        const SHORT scanned = VkKeyScanW(static_cast<WCHAR>(static_cast<unsigned char>(letter)));
        const auto code = static_cast<WORD>(LOBYTE(scanned));
        std::vector<WORD> held;
        if (alt)
            held.push_back(VK_MENU);
        if ((HIBYTE(scanned) & 1) != 0)
            held.push_back(VK_SHIFT);
        std::vector<INPUT> inputs;
        const auto key = [&inputs](WORD virtualKey, DWORD flags) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = virtualKey;
            input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
            input.ki.dwFlags = flags;
            inputs.push_back(input);
        };
        for (const WORD down : held)
            key(down, 0);
        key(code, 0);
        key(code, KEYEVENTF_KEYUP);
        // Released in reverse order. For 'S' with Alt, on a layout where it needs Shift: Alt down,
        // Shift down, S down, S up, Shift up, Alt up.
        for (auto up = held.rbegin(); up != held.rend(); ++up)
            key(*up, KEYEVENTF_KEYUP);
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    }

    // Every message waiting, through the program's loop: the dialog manager first.
    void PumpThroughProgram()
    {
        MSG msg;
        // PeekMessageW returns at once when the queue is empty, so this loop ends where one on
        // GetMessageW would wait.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // A message the dialog manager has taken is finished with; dispatching it too would
            // handle the key twice.
            if (Program->TakeKeyboardMessage(msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // A message of the keyboard to the focused control, through the
    // program's loop: the dialog manager first, as in Program.cpp.
    void Deliver(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // The focus is read anew for each message, so after a Tab that moves it, the key's release
        // goes to the newly focused control.
        MSG msg{GetFocus(), message, wParam, lParam, 0, {}};
        const bool taken = Program->TakeKeyboardMessage(msg);
        if (!taken) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        // Handles what the key left in the queue, such as the WM_CHAR posted by TranslateMessage,
        // before the scenario looks at the result.
        PumpMessages();
    }

    // Dialogs and Files are declared before Program, which is built on them: members are destroyed
    // in reverse order, so the windows go first.
    TProbeDialogs Dialogs;
    TWatchedFileSystem Files{BusyNow};
    std::vector<std::function<void()>> InputsDuringWrite;
    std::unique_ptr<TProgramWindows> Program;
    // Both point into what Program owns and are set by Start; they are not to be deleted here.
    TMainWindow *Main = nullptr;
    TAboutWindow *About = nullptr;
};

} // namespace

// Each call gives a new probe with no windows yet; the caller owns it and must call Start before
// anything that touches a window.
std::unique_ptr<TWindowProbe> MakeWindowProbe()
{
    return std::make_unique<TWin32Probe>();
}
