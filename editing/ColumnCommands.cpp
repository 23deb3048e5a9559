/*
 * Builds one column, from the entry zones or a single fixed mark, and hands it to AppendColumn,
 * which pads it and may flush the line first.
 */
#include "editing/LineEditor.h"

namespace {

TStaffColumn FixedColumn(char stringMark)
{
    const std::string mark(1, stringMark);
    return TStaffColumn{{" ", mark, mark, mark, mark, mark, mark}};
}

} // namespace

void TLineEditor::AddEntryColumn()
{
    TStaffColumn column;
    for (int row = 0; row < RowCount; ++row)
        column.Cells[row] = View.EditZoneText(row);

    AppendColumn(column);

    // Read only now: a failed flush above leaves the fields for another try.
    if (View.OptionTicked(TOption::AutoClear)) {
        for (int row = 0; row < RowCount; ++row)
            View.SetEditZoneText(row, {});
    }
}

void TLineEditor::AddBlankColumn()
{
    // With AutoBlank ticked, padding widens this to two: "--" on each string row.
    TStaffColumn column = FixedColumn('-');
    AppendColumn(column);
}

void TLineEditor::AddBarColumn()
{
    TStaffColumn column = FixedColumn('|');
    AppendColumn(column);
}
