#pragma once

#include <string_view>

// The classic look both windows share, as data: every colour and font a
// control can wear, by role. A front-end maps each role to its toolkit once.

struct TRgb {
    int Red, Green, Blue;
    friend constexpr bool operator==(const TRgb &, const TRgb &) = default;
};

enum class TColourRole : unsigned char {
    Black,          // the windows' background
    Gray,           // most panels
    Silver,         // the palette panel, text fields, panel titles
    BevelHighlight, // the light edge of a panel bevel
    BevelShadow,    // the dark edge of a panel bevel
    OfParent,       // no background of its own: the panel's colour shows through
    ButtonFace,     // the system's standard button look
};

// A colour of its own (true) or one the system or the parent decides.
constexpr bool HasRgb(TColourRole role)
{
    return role != TColourRole::OfParent && role != TColourRole::ButtonFace;
}

// The colour of a role that has one of its own.
constexpr TRgb RgbOf(TColourRole role)
{
    switch (role) {
    case TColourRole::Black: return {0, 0, 0};
    case TColourRole::Gray: return {128, 128, 128};
    case TColourRole::Silver: return {192, 192, 192};
    case TColourRole::BevelHighlight: return {255, 255, 255};
    case TColourRole::BevelShadow: return {64, 64, 64};
    case TColourRole::OfParent:
    case TColourRole::ButtonFace: break;
    }
    return {-1, -1, -1};
}

enum class TFontRole : unsigned char {
    Window,    // captions, labels, console and the About box's address
    Tablature, // the fourteen tablature fields, monospaced so that rows line up
};

// Text is drawn in the system's window-text colour in every font.
struct TFontFace {
    std::string_view Family;
    int PixelHeight; // character height at 96 dpi
    int Points;
    bool FixedPitch;
};

constexpr TFontFace FontOf(TFontRole role)
{
    switch (role) {
    case TFontRole::Window: return {"MS Sans Serif", 11, 8, false};
    case TFontRole::Tablature: return {"Courier New", 13, 10, true};
    }
    return {};
}

// The window font's captions were measured in the narrow bitmap face; its
// free stand-in (Liberation Sans) is about 6% wider, and is drawn narrowed to
// this percentage of its width wherever the face itself is missing.
constexpr int StandInStretchPercent = 94;
