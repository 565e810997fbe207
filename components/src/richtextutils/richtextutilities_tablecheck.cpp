// RichTextUtilities: checks that writers make on a table before writing it -
// whether every border is set, and which rows and columns exist only under
// a span - and the table without those rows and columns.

#include "richtextutils/richtextutilities.h"

#include <climits>

#include "richtext/richtexttable.h"
#include "richtextutils/richtextutilities_tablesinternal.h"

namespace
{

using rttables::GridIsSound;

enum class Side
{
    Top,
    Bottom,
    Left,
    Right
};

/// A border counts as set when its width is set and above 0.
bool BorderSet(const wxRichTextAttr& attr, Side side)
{
    const wxTextAttrBorders& borders = attr.GetTextBoxAttr().GetBorder();
    const wxTextAttrBorder& border = side == Side::Top      ? borders.GetTop()
                                     : side == Side::Bottom ? borders.GetBottom()
                                     : side == Side::Left   ? borders.GetLeft()
                                                            : borders.GetRight();
    return border.GetWidth().IsValid() && border.GetWidth().GetValue() > 0;
}

/// The outer side is complete: the table's own border, or every cell's along it.
bool OuterSideSet(const wxRichTextTable* table, Side side)
{
    if (BorderSet(table->GetAttributes(), side))
        return true;
    const bool alongRow = side == Side::Top || side == Side::Bottom;
    const int count = alongRow ? table->GetColumnCount() : table->GetRowCount();
    const int fixed = side == Side::Bottom  ? table->GetRowCount() - 1
                      : side == Side::Right ? table->GetColumnCount() - 1
                                            : 0;
    for (int i = 0; i < count; i++)
    {
        const wxRichTextCell* cell = alongRow ? table->GetCell(fixed, i) : table->GetCell(i, fixed);
        if (!BorderSet(cell->GetAttributes(), side))
            return false;
    }
    return true;
}

/**
    The span n >= 2 that every cell of the line carries (column spans down
    column index, or row spans along row index), else 0.
*/
int UniformSpan(const wxRichTextTable* table, int index, bool column)
{
    const int count = column ? table->GetRowCount() : table->GetColumnCount();
    int span = 0;
    for (int i = 0; i < count; i++)
    {
        const wxRichTextCell* cell = column ? table->GetCell(i, index) : table->GetCell(index, i);
        const int cellSpan = column ? cell->GetColSpan() : cell->GetRowSpan();
        if (i == 0)
            span = cellSpan;
        else if (cellSpan != span)
            return 0;
    }
    return span >= 2 ? span : 0;
}

/// The redundant lines: the sum of every uniform span less one.
int RedundantLines(const wxRichTextTable* table, bool columns)
{
    const int lines = columns ? table->GetColumnCount() : table->GetRowCount();
    // Spans read from a file may be huge; the sum stops at INT_MAX.
    long long redundant = 0;
    for (int i = 0; i < lines; i++)
    {
        const int span = UniformSpan(table, i, columns);
        if (span > 0)
            redundant = wxMin<long long>(INT_MAX, redundant + span - 1);
    }
    return int(redundant);
}

/**
    How many lines survive when every uniform span skips the lines it
    covers. Spans that overlap or reach past the edge make this differ from
    the count less the redundant lines; such a table is left alone.
*/
int SurvivingLines(const wxRichTextTable* table, bool columns)
{
    const int lines = columns ? table->GetColumnCount() : table->GetRowCount();
    int kept = 0;
    for (long long i = 0; i < lines; kept++)
    {
        const int span = UniformSpan(table, int(i), columns);
        i += span > 0 ? span : 1;
    }
    return kept;
}

/// Copies each surviving line of source into the next line of target.
void CopySurvivingLines(const wxRichTextTable* source, wxRichTextTable* target, bool columns)
{
    const int lines = columns ? source->GetColumnCount() : source->GetRowCount();
    const int across = columns ? source->GetRowCount() : source->GetColumnCount();
    int to = 0;
    for (long long next = 0; next < lines; to++)
    {
        const int from = int(next);
        const int span = UniformSpan(source, from, columns);
        for (int i = 0; i < across; i++)
        {
            wxRichTextCell* cell = columns ? target->GetCell(i, to) : target->GetCell(to, i);
            cell->Copy(columns ? *source->GetCell(i, from) : *source->GetCell(from, i));
            if (span > 0 && columns)
                cell->SetColSpan(1);
            else if (span > 0)
                cell->SetRowSpan(1);
        }
        next += span > 0 ? span : 1;
    }
}

} // namespace

bool RichTextUtilities::GetBordersAllSet(const wxRichTextTable* table)
{
    if (!GridIsSound(table))
        return false;
    for (Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right})
    {
        if (!OuterSideSet(table, side))
            return false;
    }
    if (table->GetRowCount() < 2)
        return true;
    for (int r = 0; r + 1 < table->GetRowCount(); r++)
    {
        for (int c = 0; c + 1 < table->GetColumnCount(); c++)
        {
            const wxRichTextCell* cell = table->GetCell(r, c);
            if (cell->IsShown() && (!BorderSet(cell->GetAttributes(), Side::Right) ||
                                    !BorderSet(cell->GetAttributes(), Side::Bottom)))
                return false;
        }
    }
    return true;
}

bool RichTextUtilities::HasRedundantCells(const wxRichTextTable* table, int& redundantRows,
                                          int& redundantColumns)
{
    redundantRows = 0;
    redundantColumns = 0;
    if (!GridIsSound(table))
        return false;
    redundantColumns = RedundantLines(table, true);
    redundantRows = RedundantLines(table, false);
    return redundantRows > 0 || redundantColumns > 0;
}

bool RichTextUtilities::RemoveRedundantCells(const wxRichTextTable* table,
                                             wxRichTextTable& newTable)
{
    int redundantRows = 0;
    int redundantColumns = 0;
    if (!HasRedundantCells(table, redundantRows, redundantColumns))
        return false;
    const int rows = table->GetRowCount() - redundantRows;
    const int cols = table->GetColumnCount() - redundantColumns;
    if (rows < 1 || cols < 1)
        return false;

    // With both kinds, the column pass writes a table with every row and
    // the row pass reads it; with one kind, that pass works straight through.
    wxRichTextTable narrowed;
    const wxRichTextTable* rowSource = table;
    if (redundantColumns > 0)
    {
        if (SurvivingLines(table, true) != cols)
            return false;
        if (redundantRows > 0)
        {
            if (!narrowed.CreateTable(table->GetRowCount(), cols))
                return false;
            CopySurvivingLines(table, &narrowed, true);
            rowSource = &narrowed;
        }
    }
    if (redundantRows > 0 && SurvivingLines(rowSource, false) != rows)
        return false;

    if (!newTable.CreateTable(rows, cols))
        return false;
    CopySurvivingLines(rowSource, &newTable, redundantRows == 0);
    newTable.UpdateRanges();
    return true;
}
