/*
 * Turns the layout tables' colour roles, font roles and 96-dpi lengths into GDI values for one
 * DPI. The constructor creates the brushes and fonts once, the accessors lend out the handles, and
 * the destructor deletes them, so no borrower may outlive the object. Panel painting needs no such
 * object: it works from the colours directly.
 */
#include "ui/win32/Win32Look.h"

#include <cwchar>

COLORREF ColourOf(TColourRole role)
{
    const TRgb rgb = RgbOf(role);
    return RGB(rgb.Red, rgb.Green, rgb.Blue);
}

int Scaled(int pixels, UINT dpi)
{
    // MulDiv rounds to nearest: 11 at 120 dpi is 13.75, giving 14.
    return MulDiv(pixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

RECT Scaled(const TRect &rect, UINT dpi)
{
    const int left = Scaled(rect.Left, dpi);
    const int top = Scaled(rect.Top, dpi);
    // Width is scaled by itself, so equal controls stay equal wherever they sit. At 120 dpi, left
    // 1 and width 1 give 1 to 2; scaling the right edge would give 3.
    return {left, top, left + Scaled(rect.Width, dpi), top + Scaled(rect.Height, dpi)};
}

LOGFONTW LogFontOf(TFontRole role, UINT dpi)
{
    const TFontFace face = FontOf(role);
    LOGFONTW font{};
    font.lfHeight = -Scaled(face.PixelHeight, dpi);
    font.lfWeight = FW_NORMAL;
    // The tablature rows are Western text; the window font takes the system's.
    font.lfCharSet = face.FixedPitch ? ANSI_CHARSET : DEFAULT_CHARSET;
    font.lfPitchAndFamily = static_cast<BYTE>(face.FixedPitch ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_SWISS);
    font.lfQuality = DEFAULT_QUALITY;
    std::size_t length = 0;
    for (const char c : face.Family) {
        // Stops one short, keeping the zero from the initialiser as terminator.
        if (length + 1 == LF_FACESIZE)
            break;
        font.lfFaceName[length++] = static_cast<wchar_t>(static_cast<unsigned char>(c));
    }
    return font;
}

TWin32Look::TWin32Look(UINT dpi) : DotsPerInch(dpi)
{
    for (std::size_t i = 0; i < Brushes.size(); ++i) {
        const auto role = static_cast<TColourRole>(i);
        // Roles without a colour keep a null brush.
        if (HasRgb(role))
            Brushes[i] = CreateSolidBrush(ColourOf(role));
    }
    for (std::size_t i = 0; i < Fonts.size(); ++i) {
        const LOGFONTW font = LogFontOf(static_cast<TFontRole>(i), dpi);
        Fonts[i] = CreateFontIndirectW(&font);
    }
}

TWin32Look::~TWin32Look()
{
    for (HBRUSH brush : Brushes)
        if (brush != nullptr)
            DeleteObject(brush);
    for (HFONT font : Fonts)
        if (font != nullptr)
            DeleteObject(font);
}

HBRUSH TWin32Look::Brush(TColourRole role) const
{
    return Brushes.at(static_cast<std::size_t>(role));
}

namespace {

// One ring of a bevel, `inset` pixels in: `topLeft` on the top and left
// edges, `bottomRight` on the others.
void Ring(HDC dc, RECT r, int inset, int width, COLORREF topLeft, COLORREF bottomRight)
{
    InflateRect(&r, -inset, -inset);
    const auto fill = [dc](int left, int top, int right, int bottom, COLORREF colour) {
        const RECT band{left, top, right, bottom};
        SetBkColor(dc, colour);
        // With no characters, ETO_OPAQUE just fills the band with the background colour, which
        // stays changed in the DC.
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &band, nullptr, 0, nullptr);
    };
    fill(r.left, r.top, r.right, r.top + width, topLeft);
    fill(r.left, r.top, r.left + width, r.bottom, topLeft);
    // Drawn after the top and left bands, so these win the two shared corners.
    fill(r.left, r.bottom - width, r.right, r.bottom, bottomRight);
    fill(r.right - width, r.top, r.right, r.bottom, bottomRight);
}

} // namespace

void PaintPanel(HDC dc, const RECT &client, TColourRole colour, UINT dpi)
{
    // Below 48 dpi, 1 rounds to 0 and the bevel would vanish. At 144 dpi the width is 2: outer
    // ring on pixels 0-1, inner on 2-3.
    const int width = Scaled(1, dpi) > 0 ? Scaled(1, dpi) : 1;
    const COLORREF light = ColourOf(TColourRole::BevelHighlight);
    const COLORREF dark = ColourOf(TColourRole::BevelShadow);
    SetBkColor(dc, ColourOf(colour));
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
    Ring(dc, client, 0, width, dark, light);     // lowered outer bevel
    Ring(dc, client, width, width, light, dark); // raised inner bevel
}
