#pragma once

#include "editing/Tablature.h"

#include <cstdint>

// The line being composed. All rows have one length; LineWidth equals it
// except after Backspace, which shortens the rows but not the counter.
struct TStaffLine {
    TRows Rows;
    std::int32_t LineWidth = 0;
    std::int32_t LineLimit = 80;
};

// One column on its way into the line; cell i goes to the end of row i.
struct TStaffColumn {
    TRows Cells;
};

// Pads every cell to the widest one (plus one when autoBlank), filling the
// annotation with spaces and the strings with "-"; returns that width.
int PadColumn(TStaffColumn &column, bool autoBlank);

// Pads every row to the longest one by the same rule; returns that length.
int PadRows(TRows &rows);
