#include "ui/win32/Accessibility.h"

#include "editing/ChordPalette.h"
#include "editing/Tablature.h"
#include "ui/layout/SpokenNames.h"
#include "ui/win32/TextCodec.h"

#include <initguid.h>
#include <oleacc.h>

namespace {

// The annotation service, released when done.
struct TAnnotations {
    IAccPropServices *Service = nullptr;
    TAnnotations()
    {
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                    reinterpret_cast<void **>(&Service))))
            Service = nullptr;
    }
    ~TAnnotations()
    {
        if (Service != nullptr)
            Service->Release();
    }
    TAnnotations(const TAnnotations &) = delete;
    TAnnotations &operator=(const TAnnotations &) = delete;

    void Set(HWND control, const MSAAPROPID &property, const std::wstring &text) const
    {
        if (Service != nullptr)
            Service->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, text.c_str());
    }
};

} // namespace

std::wstring FingeringDescription(const TChordShape &chord)
{
    std::wstring text;
    for (std::size_t i = 0; i < StringNames.size(); ++i) {
        if (!text.empty())
            text += L", ";
        const char mark = chord.FretMarks.at(i);
        text += FromWindows1252(std::string(1, StringNames[i])) + L" " +
                (mark == '-' ? std::wstring(L"non jou\u00E9e") : FromWindows1252(std::string(1, mark)));
    }
    return text;
}

void DescribeForScreenReaders(const TTableWindow &window, std::span<const Layout::TSpokenName> names)
{
    const TAnnotations annotations;
    for (const Layout::TSpokenName &name : names)
        if (const HWND control = window.Control(name.Control))
            annotations.Set(control, PROPID_ACC_NAME, FromWindows1252(name.Name));
    for (const TControl &row : window.Rows())
        if (row.Command == TCommand::PlaceChord)
            annotations.Set(window.Control(row.Name), PROPID_ACC_DESCRIPTION,
                            FingeringDescription(ChordPalette.at(static_cast<std::size_t>(row.Argument))));
}
