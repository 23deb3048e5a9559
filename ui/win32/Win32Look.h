#pragma once

#include "ui/layout/Control.h"
#include "ui/win32/Win32Api.h"

#include <array>

// The look roles of the window tables as GDI objects, for one DPI: a brush
// per colour and a font per font role, released with the object.
class TWin32Look {
public:
    explicit TWin32Look(UINT dpi);
    ~TWin32Look();
    TWin32Look(const TWin32Look &) = delete;
    TWin32Look &operator=(const TWin32Look &) = delete;

    // Null for roles the system or the parent colours.
    HBRUSH Brush(TColourRole role) const;
    HFONT Font(TFontRole role) const { return Fonts.at(static_cast<std::size_t>(role)); }
    UINT Dpi() const { return DotsPerInch; }

private:
    UINT DotsPerInch;
    std::array<HBRUSH, 7> Brushes{};
    std::array<HFONT, 2> Fonts{};
};

COLORREF ColourOf(TColourRole role);
// A length of the tables (pixels at 96 dpi) at `dpi`.
int Scaled(int pixels, UINT dpi);
RECT Scaled(const TRect &rect, UINT dpi);
// The LOGFONT of a font role at `dpi`: its face, and its character height as
// a negative height, so that 11 px is the height of the letters themselves.
LOGFONTW LogFontOf(TFontRole role, UINT dpi);
// Paints a panel: its colour, a lowered outer and a raised inner bevel.
void PaintPanel(HDC dc, const RECT &client, TColourRole colour, UINT dpi);
