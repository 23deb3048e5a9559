#pragma once

#include "EditorView.h"

#include <array>
#include <cstdint>
#include <string>

using TRows = std::array<std::string, RowCount>;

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

// The fill rule: the annotation row is filled with spaces, string rows with "-".
char FillCharForRow(int row);

// Pads every cell to the widest one (plus one when autoBlank) and returns that
// width.
int PadColumn(TStaffColumn &column, bool autoBlank);

// Pads every row to the longest one and returns that length.
int PadRows(TRows &rows);
