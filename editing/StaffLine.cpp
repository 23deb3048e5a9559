/*
 * Pads the rows of a column or line to one width so the strings stay aligned.
 */
#include "editing/StaffLine.h"

#include <algorithm>

namespace {

// The fill rule: the annotation row is filled with spaces, string rows with "-".
char FillCharForRow(int row)
{
    return row == 0 ? ' ' : '-';
}

std::size_t LongestOf(const TRows &rows)
{
    std::size_t longest = 0;
    for (const std::string &row : rows)
        longest = std::max(longest, row.size());
    return longest;
}

// Never cuts text: both callers pass at least the longest length.
void PadTo(TRows &rows, std::size_t width)
{
    for (int row = 0; row < RowCount; ++row)
        rows[row].resize(width, FillCharForRow(row));
}

} // namespace

int PadColumn(TStaffColumn &column, bool autoBlank)
{
    // With "12" as the widest cell, width is 2, or 3 with autoBlank, and "0" becomes "0--".
    const std::size_t width = LongestOf(column.Cells) + (autoBlank ? 1 : 0);
    PadTo(column.Cells, width);
    return static_cast<int>(width);
}

int PadRows(TRows &rows)
{
    const std::size_t width = LongestOf(rows);
    PadTo(rows, width);
    return static_cast<int>(width);
}
