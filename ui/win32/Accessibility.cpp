/*
 * Gives controls the names and descriptions a screen reader is to say, without touching the text
 * they show. The entry function at the end looks up the texts, subclasses the controls they belong
 * to and hangs a heap record on each. When such a control is asked for its client object, the
 * subclass procedure wraps the system's standard one in an object that answers for name and
 * description and forwards other questions. The wrapper copies the strings and holds its own
 * reference to the system object, so it does not depend on the record, which goes with the
 * control.
 */
#include "ui/win32/Accessibility.h"

#include "ui/layout/SpokenNames.h"
#include "ui/win32/TextCodec.h"

#include <commctrl.h>
// The interface identifiers defined here: the ones mingw-w64's import
// libraries carry for oleacc.h are not IAccessible's.
#include <initguid.h>
#include <oleacc.h>

#include <string>
#include <utility>

namespace {

// COM objects are deleted by their own Release(), never through a pointer
// to the interface, which has no virtual destructor by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The system's accessible object of a control, with the program's name and
// description in place of the system's where it has them.
class TDescribedAccessible final : public IAccessible {
public:
    // Takes a reference of its own on `system`; the caller keeps the one it had and must still
    // release it.
    TDescribedAccessible(IAccessible *system, std::wstring name, std::wstring description)
        : System(system), Name(std::move(name)), Description(std::move(description))
    {
        System->AddRef();
    }
    // A copy would release System a second time for a single AddRef, so there is none.
    TDescribedAccessible(const TDescribedAccessible &) = delete;
    TDescribedAccessible &operator=(const TDescribedAccessible &) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override
    {
        if (out == nullptr)
            return E_POINTER;
        // IAccessible derives from IDispatch, and that from IUnknown, so one pointer serves all
        // three.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *out = static_cast<IAccessible *>(this);
            // The pointer handed out carries a reference, which the asker must release.
            AddRef();
            return S_OK;
        }
        // IOleWindow, IEnumVARIANT...: the system object's own.
        return System->QueryInterface(iid, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&References); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&References);
        if (left == 0)
            delete this;
        // The count comes from the local: after `delete this` the member is gone.
        return static_cast<ULONG>(left);
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override { return System->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo **info) override
    {
        return System->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID locale,
                                            DISPID *ids) override
    {
        return System->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS *parameters,
                                     VARIANT *result, EXCEPINFO *exception, UINT *argument) override
    {
        return System->Invoke(id, iid, locale, flags, parameters, result, exception, argument);
    }

    // IAccessible: the name and description of the control itself are the
    // program's; everything else is the system's.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        // When Own declines, the system answers into the same `name`. With a Name set, child 0
        // (CHILDID_SELF) hears it, while child 1 hears the system's.
        return Own(child, Name, name) ? S_OK : System->get_accName(child, name);
    }
    // Decided apart from the name: a control with a Name but an empty Description keeps the
    // system's description.
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override
    {
        return Own(child, Description, description) ? S_OK : System->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override { return System->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override { return System->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **dispatch) override
    {
        return System->get_accChild(child, dispatch);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override
    {
        return System->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        return System->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        return System->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override
    {
        return System->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, long *topic) override
    {
        return System->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override
    {
        return System->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *focus) override { return System->get_accFocus(focus); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *selection) override
    {
        return System->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        return System->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return System->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height, VARIANT child) override
    {
        return System->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override
    {
        return System->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT *child) override
    {
        return System->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return System->accDoDefaultAction(child); }
    // Name stays as it was, so where it is not empty get_accName goes on answering with it.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return System->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return System->put_accValue(child, value);
    }

private:
    // Private, so that the object can only be made with `new` and ended by Release(); gives back
    // the constructor's reference.
    ~TDescribedAccessible() { System->Release(); }

    // Puts `text` into `out` when it is the program's to give for `child`.
    static bool Own(const VARIANT &child, const std::wstring &text, BSTR *out)
    {
        // An empty text means the program has nothing to say here, and a null `out` is left for
        // the system object to judge.
        if (text.empty() || out == nullptr || child.vt != VT_I4 || child.lVal != CHILDID_SELF)
            return false;
        *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        // The string is the caller's to free. If memory ran out it is null, and the false sends
        // the question on to the system.
        return *out != nullptr;
    }

    IAccessible *System;
    std::wstring Name;
    std::wstring Description;
    // Starts at one, the creator's own reference: whoever calls `new` must also call Release().
    LONG References = 1;
};

#pragma GCC diagnostic pop

// What one control's subclass carries: allocated when the subclass is set, deleted in
// DescribedProc at WM_NCDESTROY. Either text may be empty.
struct TSpoken {
    std::wstring Name;
    std::wstring Description;
};

LRESULT CALLBACK DescribedProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                               DWORD_PTR data)
{
    auto *spoken = reinterpret_cast<TSpoken *>(data);
    // The object id is negative and may arrive sign-extended or not in a 64-bit lParam. Cut to 32
    // bits, 0xFFFFFFFFFFFFFFFC and 0x00000000FFFFFFFC both compare as 0xFFFFFFFC.
    if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
        IAccessible *system = nullptr;
        // If this fails, the message falls through to DefSubclassProc and the control answers as
        // it would without the subclass.
        if (SUCCEEDED(CreateStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible,
                                                reinterpret_cast<void **>(&system)))) {
            auto *described = new TDescribedAccessible(system, spoken->Name, spoken->Description);
            // The wrapper has added its own reference by now (count 1, then 2), so dropping this
            // one leaves the system object to the wrapper alone.
            system->Release();
            const LRESULT result = LresultFromObject(IID_IAccessible, wParam, described);
            // Only after LresultFromObject, which takes the references it needs: released earlier,
            // the count would reach zero and the object would be gone before it could be handed
            // over.
            described->Release();
            return result;
        }
    } else if (message == WM_NCDESTROY) {
        // The last message a window gets, so the record can go. The subclass is removed first, so
        // that no later call finds the freed pointer; the message itself still goes on to the
        // control below.
        RemoveWindowSubclass(control, DescribedProc, id);
        delete spoken;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace

// Needs the window's controls to exist already, and is meant to run once for a window: a second
// run would replace the pointer stored with the subclass, and the first record would no longer be
// reachable to delete.
void DescribeForScreenReaders(const TTableWindow &window, std::span<const Layout::TSpokenName> names)
{
    for (const Layout::TScreenReaderText &text : Layout::ScreenReaderTexts(window.Controls(), names))
        if (const HWND control = window.ControlNamed(text.Control))
            SetWindowSubclass(control, DescribedProc, 1,
                              reinterpret_cast<DWORD_PTR>(
                                  new TSpoken{FromWindows1252(text.Name), FromWindows1252(text.Description)}));
}
