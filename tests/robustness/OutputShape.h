#pragma once

#include "editing/Tablature.h"

#include <string>
#include <string_view>
#include <vector>

// Reads an output file back, with no help from the code that wrote it: each
// opening's banner line, then whole ten-line blocks, then at most one block
// cut short by a kill. A banner that follows such a torn block must start on a
// line of its own.
struct TOutputShape {
    std::vector<TRows> Blocks; // the rows of every whole block, in file order
    int Banners = 0;
    int TornBlocks = 0;
    std::size_t TornAt = std::string_view::npos; // where the last torn block starts
    std::string Problem;                         // empty when the file has that shape; else where it breaks
};

TOutputShape ReadOutputShape(std::string_view bytes, std::string_view banner);

// Reads one whole block at `pos` and moves `pos` past it: ten lines, each
// ended by CR LF, with the row prefixes in place, no bare CR or LF, and all
// seven rows of one length. False, with `pos` unmoved, for anything else.
bool ReadBlock(std::string_view bytes, std::size_t &pos, TRows &rows);
