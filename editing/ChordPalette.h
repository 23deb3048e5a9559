#pragma once

#include "editing/Tablature.h"

struct TChordShape {
    std::string ChordName;                   // 1 to 5 characters; also the button caption
    std::array<char, StringCount> FretMarks; // e B G D A E: '0'..'7', or '-' when not played
};

constexpr int ChordCount = 35;

// In button order, Button12 to Button46: row by row, left to right.
extern const std::array<TChordShape, ChordCount> ChordPalette;

// The up-and-down arpeggio cell of one string (0 = e .. 5 = E) with mark m.
std::string ArpeggioPattern(int stringIndex, char mark);
