#pragma once

#include <array>
#include <string>

// The shape of a tablature line: an annotation row over the six strings,
// highest first.
constexpr int StringCount = 6;
constexpr int RowCount = 1 + StringCount; // row 0 annotation, rows 1..6 strings

// The strings' names in row order, e B G D A E.
constexpr std::array<char, StringCount> StringNames = {'e', 'B', 'G', 'D', 'A', 'E'};

// One text per row, Windows-1252 bytes.
using TRows = std::array<std::string, RowCount>;
