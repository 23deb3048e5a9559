#include "editing/LineEditor.h"

TLineEditor::TLineEditor(TLineEditorView &view, TLineFlusher &flusher)
    : View(view), Flusher(flusher)
{
}

void TLineEditor::AppendColumn(TStaffColumn &column)
{
    const int width = PadColumn(column, View.OptionTicked(TOption::AutoBlank));

    // ">=": a column that would make the line exactly LineLimit wide starts the
    // next one. A failed flush throws from here, before anything is appended.
    if (std::int64_t{StaffLine.LineWidth} + width >= StaffLine.LineLimit) {
        Flusher.FlushLine();
        View.SetConsoleText({TCoreText::NewLine});
    }

    // Grown in a copy: should memory run out half-way, no row is longer than
    // the others.
    TRows grown = StaffLine.Rows;
    for (int row = 0; row < RowCount; ++row)
        grown[row] += column.Cells[row];
    StaffLine.Rows.swap(grown);
    StaffLine.LineWidth += width;
    ShowLine();
}

void TLineEditor::ShowLine()
{
    for (int row = 0; row < RowCount; ++row)
        View.SetLineViewText(row, StaffLine.Rows[row]);
}

void TLineEditor::Backspace()
{
    // Goes by what Edit1 shows, not by row 0: a user who emptied the field by
    // hand gets the rows back untouched.
    if (!View.LineViewText(0).empty()) {
        for (std::string &row : StaffLine.Rows)
            if (!row.empty())
                row.pop_back();
    }
    ShowLine();
}

void TLineEditor::AcceptManualEdit()
{
    // Read into a copy: should memory run out half-way, the line stays whole.
    TRows edited;
    for (int row = 0; row < RowCount; ++row)
        edited[row] = View.LineViewText(row);
    const int width = PadRows(edited);
    StaffLine.Rows.swap(edited);
    StaffLine.LineWidth = width;
    ShowLine();
}

void TLineEditor::EmptyLine()
{
    ClearLine();
    ShowLine();
    StaffLine.LineWidth = 0;
}

void TLineEditor::ClearLine()
{
    for (std::string &row : StaffLine.Rows)
        row.clear();
}
