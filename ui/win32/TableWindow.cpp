/*
 * Builds a native window from a table of controls and runs its scaling, colours, painting,
 * keyboard and commands. The constructor creates the top-level window, then the controls in
 * CreationOrder's order, and ApplyDpi gives them their sizes and fonts. A control's handle sits in
 * Handles at the index its description has in the table, and ControlNamed and ControlOf cross
 * between the two by that index. Messages reach WindowProc or PanelProc, which find the object
 * through GWLP_USERDATA and try SharedMessage before their own cases. Button clicks, by mouse or
 * key, end in the derived class's Clicked.
 */
#include "ui/win32/TableWindow.h"

#include "ui/win32/OneLineEdit.h"
#include "ui/win32/TextCodec.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr wchar_t WindowClass[] = L"StrumoWindow";
constexpr wchar_t PanelClass[] = L"StrumoPanel";

// The module of the running executable. Window classes are looked up by name and module together,
// so RegisterClasses has to be given this same instance for the constructor to find them.
HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

// The field a label names: focusable, on the same parent, level with it on its right.
const TControl *FieldOf(std::span<const TControl> controls, const TControl &label)
{
    // Of several fields on the label's row the nearest wins: for a label at Left 8 and fields at
    // Left 60 and 200, the one at 60 is kept. Tops must be equal exactly; a field one unit lower
    // is not a match.
    const TControl *field = nullptr;
    for (const TControl &control : controls)
        if (control.Parent == label.Parent && TakesFocus(control.Kind) && control.Rect.Top == label.Rect.Top &&
            control.Rect.Left > label.Rect.Left && (field == nullptr || control.Rect.Left < field->Rect.Left))
            field = &control;
    return field;
}

// Appends the table indices of the children of `parent`, depth first. Only controls with a tab
// order are looked at for children, so a panel that holds controls needs one, or nothing on it is
// created.
void AppendChildren(std::span<const TControl> controls, std::string_view parent, std::vector<std::size_t> &order)
{
    const auto index = [controls](const TControl &control) {
        // The index comes from the element's address, so the lambda must be given a reference into
        // the table itself; a copy of a control would give a meaningless number.
        return static_cast<std::size_t>(&control - controls.data());
    };
    // Labels that name a field are left out here because the second pass puts them beside their
    // field; taken in both, they would be created twice.
    for (const TControl &control : controls)
        if (control.Parent == parent && control.TabOrder == NoTab && control.Kind != TControlKind::OpenDialog &&
            (control.Kind != TControlKind::Label || FieldOf(controls, control) == nullptr))
            order.push_back(index(control));
    std::vector<const TControl *> tabbed;
    for (const TControl &control : controls)
        if (control.Parent == parent && control.TabOrder != NoTab)
            tabbed.push_back(&control);
    // Only the pointers are sorted; the table keeps its order, which Handles and the control
    // identifiers depend on. The sort is not stable, so controls of one parent need distinct tab
    // orders for a predictable result.
    std::ranges::sort(tabbed, {}, &TControl::TabOrder);
    for (const TControl *control : tabbed) {
        for (const TControl &label : controls)
            if (label.Kind == TControlKind::Label && FieldOf(controls, label) == control)
                order.push_back(index(label));
        order.push_back(index(*control));
        // The panel's own index is already in the list, so the constructor has its handle by the
        // time it creates the children.
        if (control->Kind == TControlKind::Panel)
            AppendChildren(controls, control->Name, order);
    }
}

// The window style of one control. `firstInGroup` is true for the first focusable control created
// on each parent; the next WS_GROUP ends its group.
DWORD StyleOf(const TControl &control, bool firstInGroup)
{
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    if (TakesFocus(control.Kind))
        style |= WS_TABSTOP;
    // The arrow keys go round the focusable controls of one panel.
    if (firstInGroup)
        style |= WS_GROUP;
    switch (control.Kind) {
    // PanelProc paints the panel's whole client area; clipping the children keeps that painting
    // from covering them.
    case TControlKind::Panel: return style | WS_CLIPCHILDREN;
    case TControlKind::Label:
        // SS_NOPREFIX shows an ampersand in a label as it is, instead of underlining the letter
        // after it.
        return style | SS_NOPREFIX | (control.Extra == TExtra::WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP);
    case TControlKind::Button:
        return style | (control.Extra == TExtra::DefaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    // With ES_AUTOHSCROLL the field scrolls when its text is wider than the box, so EN_MAXTEXT,
    // which SharedMessage turns into FieldFull, tells of the length limit and not of the width.
    case TControlKind::Edit: return style | ES_LEFT | ES_AUTOHSCROLL;
    case TControlKind::CheckBox: return style | BS_AUTOCHECKBOX;
    // SS_OWNERDRAW makes the picture ask its parent to draw it, through the WM_DRAWITEM that
    // SharedMessage answers.
    case TControlKind::Image: return style | SS_OWNERDRAW;
    case TControlKind::OpenDialog: break;
    }
    return style;
}

// The native class for a kind; nullptr for the open dialog, which is no child window and which
// AppendChildren leaves out as long as it has no tab order.
const wchar_t *ClassOf(TControlKind kind)
{
    switch (kind) {
    case TControlKind::Panel: return PanelClass;
    case TControlKind::Label:
    case TControlKind::Image: return L"STATIC";
    case TControlKind::Button:
    case TControlKind::CheckBox: return L"BUTTON";
    case TControlKind::Edit: return L"EDIT";
    case TControlKind::OpenDialog: break;
    }
    return nullptr;
}

// The order the controls are created in: each parent before its children, the
// children that take the focus in tab order (the dialog manager's order), and
// each label just before the field it names, level with it on its left, so
// that screen readers take the label as the field's name. Titles and
// pictures come first in their panel.
std::vector<std::size_t> CreationOrder(std::span<const TControl> controls, std::string_view window)
{
    std::vector<std::size_t> order;
    AppendChildren(controls, window, order);
    return order;
}

} // namespace

void TTableWindow::RegisterClasses(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    // DefDlgProcW keeps its own data in these bytes.
    windowClass.cbWndExtra = DLGWINDOWEXTRA;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    windowClass.lpszClassName = WindowClass;
    RegisterClassExW(&windowClass);

    // No background brush is given: PanelProc answers WM_ERASEBKGND itself and paints the
    // background in WM_PAINT.
    WNDCLASSEXW panelClass{};
    panelClass.cbSize = sizeof panelClass;
    panelClass.lpfnWndProc = PanelProc;
    panelClass.hInstance = instance;
    panelClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    panelClass.lpszClassName = PanelClass;
    RegisterClassExW(&panelClass);
}

// The window keeps a reference to `window` and a span over `controls`, not copies, so both must
// outlive it. Handles has its full size from the start, with nullptr where nothing is created yet,
// so lookups made during creation find no control instead of reading past the end.
TTableWindow::TTableWindow(const TWindow &window, std::span<const TControl> controls, HWND owner)
    : Description(window), Table(controls), Handles(controls.size(), nullptr)
{
    const DWORD style = window.Border == TBorder::Single
                            ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX
                            : WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // A modal frame is what takes the icon off a dialog's title bar.
    const DWORD exStyle = WS_EX_CONTROLPARENT | (window.Border == TBorder::Dialog ? WS_EX_DLGMODALFRAME : 0);
    // `this` travels as the creation parameter, which WindowProc stores at WM_NCCREATE. The size
    // is provisional, as PlaceWindow sets the real one; the position stays unless the placement is
    // Fixed.
    Window = CreateWindowExW(exStyle, WindowClass, FromWindows1252(TextOf(window)).c_str(), style, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, Instance(), this);
    if (Window == nullptr)
        throw std::runtime_error("CreateWindowExW failed");
    if (window.Border == TBorder::Dialog)
        SendMessageW(Window, WM_SETICON, ICON_SMALL, 0);
    // Look is also the sign that the object is ready: while it is null, WindowProc hands every
    // message to DefDlgProcW.
    Look = std::make_unique<TWin32Look>(GetDpiForWindow(Window));

    // The parents that already have their first focusable control. With three buttons on one
    // panel, the first gets WS_GROUP and the other two do not.
    std::vector<std::string_view> grouped;
    for (const std::size_t index : CreationOrder(controls, window.Name)) {
        const TControl &control = controls[index];
        const bool first = TakesFocus(control.Kind) &&
                           std::ranges::find(grouped, control.Parent) == grouped.end();
        if (first)
            grouped.push_back(control.Parent);
        // CreationOrder puts a panel before its children, so the handle read here is already set;
        // a child window cannot be created with a null parent.
        const HWND parent = control.Parent == window.Name ? Window : Handles.at(IndexOf(controls, control.Parent));
        // Identifiers start at FirstControlId: the control at index 3 gets 103. That keeps them
        // apart from IDOK (1) and IDCANCEL (2), which WindowProc takes as Enter and Escape from
        // the dialog manager. The zero rectangle lasts until ApplyDpi.
        const HWND handle = CreateWindowExW(
            control.Kind == TControlKind::Panel  ? WS_EX_CONTROLPARENT
            : control.Kind == TControlKind::Edit ? WS_EX_CLIENTEDGE
                                                 : 0,
            ClassOf(control.Kind), FromWindows1252(TextOf(control)).c_str(), StyleOf(control, first), 0, 0, 0, 0,
            parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstControlId + static_cast<int>(index))),
            Instance(), this);
        if (handle == nullptr)
            throw std::runtime_error("CreateWindowExW failed for " + std::string(control.Name));
        // Until this line has run, ControlOf does not know the handle, so what a panel receives
        // during its own creation goes to DefWindowProcW.
        Handles[index] = handle;
        if (control.Kind == TControlKind::Edit)
            KeepToOneLine(handle);
        if (control.Kind == TControlKind::CheckBox && control.Ticked)
            SendMessageW(handle, BM_SETCHECK, BST_CHECKED, 0);
    }
    ApplyDpi(Look->Dpi());
}

TTableWindow::~TTableWindow()
{
    if (Window != nullptr) {
        // Cut the link first: DestroyWindow sends messages, and the derived class, whose overrides
        // WindowProc would call, is already gone at this point. Window is null here when the
        // system has destroyed it earlier, with its owner for example.
        SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
        DestroyWindow(Window);
    }
    // The icon was loaded without LR_SHARED, so it belongs to this object and must be destroyed by
    // it.
    if (Emblem != nullptr)
        DestroyIcon(Emblem);
}

HWND TTableWindow::ControlNamed(std::string_view name) const
{
    const std::size_t index = IndexOf(Table, name);
    if (index >= Handles.size())
        throw std::logic_error("no control named " + std::string(name));
    return Handles[index];
}

const TControl *TTableWindow::ControlOf(HWND handle) const
{
    const auto found = std::ranges::find(Handles, handle);
    // The null test comes first because the open dialog's place in Handles holds nullptr: without
    // it, a null handle, such as the lParam of a command that no control sent, would be matched to
    // that entry.
    return handle != nullptr && found != Handles.end() ? &Table[static_cast<std::size_t>(found - Handles.begin())]
                                                       : nullptr;
}

void TTableWindow::ApplyDpi(UINT dpi)
{
    // Look is replaced before anything else, since the fonts below and PlaceWindow's scale are
    // read from it. Every control is then sent a font of the new one, so none keeps a font made
    // for the old scale.
    Look = std::make_unique<TWin32Look>(dpi);
    if (Emblem != nullptr)
        DestroyIcon(Emblem);
    // The emblem at the system's icon size, from its top-left corner.
    const int iconSize = GetSystemMetricsForDpi(SM_CXICON, dpi);
    Emblem = static_cast<HICON>(LoadImageW(Instance(), L"EMBLEM", IMAGE_ICON, iconSize, iconSize, 0));
    for (std::size_t index = 0; index < Handles.size(); ++index) {
        if (Handles[index] == nullptr)
            continue;
        // A child is placed relative to its parent's client area, so the table's rectangles are
        // relative to the parent too, not to the window.
        const RECT r = Scaled(Table[index].Rect, dpi);
        SetWindowPos(Handles[index], nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(Handles[index], WM_SETFONT, reinterpret_cast<WPARAM>(Look->Font(Table[index].Font)), TRUE);
    }
    PlaceWindow();
    InvalidateRect(Window, nullptr, TRUE);
}

bool TTableWindow::TakeKeyboardMessage(MSG &message)
{
    // Messages for other windows of the thread are left to the caller; a null Window means it has
    // been destroyed.
    if (Window == nullptr || (message.hwnd != Window && !IsChild(Window, message.hwnd)))
        return false;
    const TControl *control = ControlOf(message.hwnd);
    const WPARAM key = message.wParam;
    if (message.message == WM_KEYDOWN && control != nullptr && control->Arrows == TArrowKeys::CyclePanel &&
        (key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN)) {
        // The dialog manager's groups would take labels in; the tab order of
        // the control's own panel is what the arrows follow, round and round.
        const TControl &next = ArrowNeighbour(Table, *control, key == VK_RIGHT || key == VK_DOWN);
        // WM_NEXTDLGCTL rather than SetFocus, so that the dialog manager also keeps its
        // default-button state in step. TRUE says that wParam is a handle and not a direction.
        SendMessageW(Window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(ControlNamed(next.Name)), TRUE);
        return true;
    }
    // Enter and the letters click as the window's rules say (Control.h), and
    // the focus stays: the dialog manager's own mnemonics click with
    // BM_CLICK, a mouse click, which puts the focus on the button, and the
    // letters typed next would then be taken for the buttons'.
    if (message.message == WM_KEYDOWN && key == VK_RETURN) {
        // Enter is taken even when it has no target, so the dialog manager does not see it as
        // well.
        ClickFromKeyboard(EnterTarget(Table, control));
        return true;
    }
    // Only ASCII above the space gets through, so the cast to char loses nothing. Space stays with
    // the focused control, and Tab (9) and Escape (27) go on to the dialog manager; so does a
    // letter like é (0xE9).
    if ((message.message == WM_SYSCHAR || message.message == WM_CHAR) && key > L' ' && key < 0x80) {
        const TKeyTarget target =
            AcceleratorTarget(Table, static_cast<char>(key), control, message.message == WM_SYSCHAR);
        if (target.Clicked != nullptr) {
            ClickFromKeyboard(target);
            return true;
        }
    }
    return IsDialogMessageW(Window, &message) != FALSE;
}

void TTableWindow::ClickFromKeyboard(const TKeyTarget &target)
{
    if (target.Clicked == nullptr)
        return;
    // The command runs before the focus is settled and may close this window or open another,
    // which is why Window, the control and the active window are tested only afterwards.
    Clicked(*target.Clicked);
    // A command that leaves this window active leaves its focus where it was.
    const HWND focus = target.Focus != nullptr ? ControlNamed(target.Focus->Name) : nullptr;
    if (Window != nullptr && focus != nullptr && IsWindow(focus) && GetActiveWindow() == Window &&
        GetFocus() != focus)
        SetFocus(focus);
}

void TTableWindow::PlaceWindow()
{
    const UINT dpi = Look->Dpi();
    const int clientWidth = Scaled(Description.ClientWidth, dpi);
    const int clientHeight = Scaled(Description.ClientHeight, dpi);
    RECT outer{0, 0, clientWidth, clientHeight};
    AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(Window, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(Window, GWL_EXSTYLE)), dpi);
    // Stored before the window is resized: SetWindowPos can send WM_GETMINMAXINFO, and WindowProc
    // reads OuterSize there to raise the system's limit.
    OuterSize = {outer.right - outer.left, outer.bottom - outer.top};
    // With Fixed placement the table's Left and Top are used as pixels, not scaled; otherwise
    // SWP_NOMOVE makes the call ignore them.
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (Description.Placement == TPlacement::Fixed ? 0 : SWP_NOMOVE);
    // Twice: the frame the system really draws (its metrics, a title bar
    // folded on two lines) may differ from the one computed; the client area
    // is what must have the table's size.
    for (int pass = 0; pass < 2; ++pass) {
        SetWindowPos(Window, nullptr, Description.Left, Description.Top, OuterSize.cx, OuterSize.cy, flags);
        RECT client;
        GetClientRect(Window, &client);
        if (client.right == clientWidth && client.bottom == clientHeight)
            break;
        // The outer size grows by what the client area lacks. If 300 is wanted, 339 was computed
        // and the client comes out 280 high, OuterSize.cy becomes 339 + 20 = 359, and the second
        // pass applies it.
        OuterSize.cx += clientWidth - client.right;
        OuterSize.cy += clientHeight - client.bottom;
    }
}

// Both window procedures call this because a control notifies its direct parent: a button on a
// panel sends WM_COMMAND to the panel, not to the top-level window. True means handled, with
// `result` as the answer; on false `result` is untouched and the caller goes on.
bool TTableWindow::SharedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result)
{
    switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN: {
        const TControl *control = ControlOf(reinterpret_cast<HWND>(lParam));
        if (control == nullptr || control->Kind == TControlKind::Button)
            return false;
        TColourRole colour = control->Colour;
        // OfParent is resolved one level up: the panel's colour as it stands in the table, or the
        // window's when the parent is not a control of the table.
        if (colour == TColourRole::OfParent) {
            const TControl *parent = FindControl(Table, control->Parent);
            colour = parent != nullptr ? parent->Colour : Description.Colour;
        }
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        // The text's background and the returned brush need the same colour, otherwise the text
        // would stand in a box of another shade.
        SetBkColor(dc, ColourOf(colour));
        result = reinterpret_cast<LRESULT>(Look->Brush(colour));
        return true;
    }
    case WM_DRAWITEM: {
        const auto *item = reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
        const TControl *control = ControlOf(item->hwndItem);
        if (control == nullptr || control->Kind != TControlKind::Image)
            return false;
        const TControl *parent = FindControl(Table, control->Parent);
        // The background is filled first, as DrawIconEx leaves the transparent parts of the icon
        // untouched.
        FillRect(item->hDC, &item->rcItem, Look->Brush(parent != nullptr ? parent->Colour : Description.Colour));
        // The same measure at the same DPI as in ApplyDpi, so the emblem is drawn at the size it
        // was loaded at, without stretching.
        const int iconSize = GetSystemMetricsForDpi(SM_CXICON, Look->Dpi());
        DrawIconEx(item->hDC, 0, 0, Emblem, iconSize, iconSize, 0, nullptr, DI_NORMAL);
        result = TRUE;
        return true;
    }
    case WM_COMMAND: {
        const TControl *control = ControlOf(reinterpret_cast<HWND>(lParam));
        // BN_CLICKED is 0, so a command from the dialog manager passes that test too; it is the
        // control lookup that tells them apart. A check box's click is not reported, as
        // BS_AUTOCHECKBOX changes its tick by itself.
        if (HIWORD(wParam) == BN_CLICKED && control != nullptr && control->Kind == TControlKind::Button) {
            Clicked(*control);
            result = 0;
            return true;
        }
        if (HIWORD(wParam) == EN_MAXTEXT && control != nullptr && control->Kind == TControlKind::Edit) {
            FieldFull();
            result = 0;
            return true;
        }
        return false;
    }
    default: return false;
    }
}

LRESULT CALLBACK TTableWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    // Null for messages that come before WM_NCCREATE, such as the first WM_GETMINMAXINFO, and
    // after the destructor has cut the link.
    auto *self = reinterpret_cast<TTableWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && message == WM_NCDESTROY) {
        // Destroyed with its owner, or closed: nothing is left to destroy later.
        self->Window = nullptr;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    LRESULT result = 0;
    if (self != nullptr && self->Look != nullptr) {
        if (self->SharedMessage(message, wParam, lParam, result))
            return result;
        switch (message) {
        case WM_CTLCOLORDLG:
            // DefDlgProcW paints the window's background with this brush.
            return reinterpret_cast<LRESULT>(self->Look->Brush(self->Description.Colour));
        case WM_CLOSE:
            // Not DefDlgProcW's: it would turn the close into a Cancel command.
            self->CloseRequested();
            return 0;
        case WM_COMMAND:
            // Enter, from the dialog manager: it clicks the focused button,
            // else the window's default button; in a window that has none,
            // nothing. Escape: no window has a cancel button.
            if (LOWORD(wParam) == IDOK) {
                // The command does not say where the focus is, so it is asked for; ControlOf gives
                // nullptr when the focus is on no control of the table.
                self->ClickFromKeyboard(EnterTarget(self->Table, self->ControlOf(GetFocus())));
                return 0;
            }
            if (LOWORD(wParam) == IDCANCEL)
                return 0;
            break;
        case WM_GETMINMAXINFO: {
            // A window larger than the screen at a high scale keeps its size.
            auto *limits = reinterpret_cast<MINMAXINFO *>(lParam);
            // The limit is only ever raised: with 1100 from the system and an outer height of 1400
            // it becomes 1400, and a larger limit is kept. Without this the system would cut the
            // window down and PlaceWindow could not reach the client size.
            limits->ptMaxTrackSize.x = std::max(limits->ptMaxTrackSize.x, self->OuterSize.cx);
            limits->ptMaxTrackSize.y = std::max(limits->ptMaxTrackSize.y, self->OuterSize.cy);
            return 0;
        }
        case WM_DPICHANGED: {
            // Both halves of wParam carry the same DPI. The layout runs first and the system's
            // suggested rectangle is applied last, so the final position and outer size are the
            // suggested ones.
            self->ApplyDpi(HIWORD(wParam));
            const auto *suggested = reinterpret_cast<const RECT *>(lParam);
            SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        default: break;
        }
    }
    return DefDlgProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK TTableWindow::PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(panel, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto *self = reinterpret_cast<TTableWindow *>(GetWindowLongPtrW(panel, GWLP_USERDATA));
    const TControl *control = self != nullptr ? self->ControlOf(panel) : nullptr;
    // The order of the tests matters: a control is found only when `self` is not null, so Look can
    // then be read. Messages sent while the panel is being created end here.
    if (control == nullptr || self->Look == nullptr)
        return DefWindowProcW(panel, message, wParam, lParam);
    LRESULT result = 0;
    if (self->SharedMessage(message, wParam, lParam, result))
        return result;
    switch (message) {
    // Claiming the erasing as done avoids a flash of background before WM_PAINT, which covers the
    // whole client area.
    case WM_ERASEBKGND: return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint also marks the area as painted; without the BeginPaint and EndPaint pair the
        // system would go on sending WM_PAINT.
        const HDC dc = BeginPaint(panel, &paint);
        RECT client;
        GetClientRect(panel, &client);
        PaintPanel(dc, client, control->Colour, self->Look->Dpi());
        EndPaint(panel, &paint);
        return 0;
    }
    case WM_SETCURSOR: {
        // wParam is the window under the pointer, which may be a child, as a child's default
        // handling asks its parent first. TRUE ends the matter, so the child does not put its own
        // cursor back.
        const TControl *under = self->ControlOf(reinterpret_cast<HWND>(wParam));
        if (under != nullptr && under->Extra == TExtra::HelpPointer && LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, IDC_HELP));
            return TRUE;
        }
        break;
    }
    default: break;
    }
    return DefWindowProcW(panel, message, wParam, lParam);
}
