// RichTextUtilities: a table edited as a grid of cells - child order, spans,
// inserting and deleting rows and columns, clearing cells, and cutting out
// and pasting in blocks of cells.

#include "richtextutils/richtextutilities.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtexttable.h"
#include "richtextutils/richtextutilities_tablesinternal.h"

namespace
{

using rttables::CloneTable;
using rttables::GridIsSound;

/// The name of the default paragraph style given to new cell paragraphs.
const wxChar kNormalStyleName[] = wxS("Normal");

/// Whether the block lies inside the table with its first before its last.
bool BlockIsInside(const wxRichTextTable* table, const wxRichTextTableBlock& block)
{
    return block.ColStart() >= 0 && block.ColStart() <= block.ColEnd() &&
           block.ColEnd() < table->GetColumnCount() && block.RowStart() >= 0 &&
           block.RowStart() <= block.RowEnd() && block.RowEnd() < table->GetRowCount();
}

/// Paragraph attributes for the paragraph of a new cell: "Normal" of the sheet.
wxRichTextAttr NewParagraphAttributes(const wxRichTextStyleSheet* sheet)
{
    wxRichTextAttr attr;
    if (sheet)
    {
        if (const wxRichTextParagraphStyleDefinition* def =
                sheet->FindParagraphStyle(kNormalStyleName, true))
            attr = def->GetStyleMergedWithBase(sheet);
    }
    attr.SetParagraphStyleName(kNormalStyleName);
    return attr;
}

/**
    Gives a new cell its template's attributes and properties (spans
    included) and one empty paragraph with paraAttr.
*/
void FillNewCell(wxRichTextCell* cell, const wxRichTextCell& templateCell,
                 const wxRichTextAttr& paraAttr)
{
    cell->SetAttributes(templateCell.GetAttributes());
    cell->GetProperties() = templateCell.GetProperties();
    cell->Clear();
    cell->AddParagraph(wxEmptyString);
    if (wxRichTextParagraph* para = RichTextUtilities::GetFirstParagraph(*cell))
        para->SetAttributes(paraAttr);
}

/// Writes source over target: a copy of its paragraphs, its attributes and properties.
void TransferCell(const wxRichTextCell& source, wxRichTextCell* target)
{
    target->Clear();
    RichTextUtilities::AppendBuffer(source, *target);
    target->SetAttributes(source.GetAttributes());
    target->GetProperties() = source.GetProperties();
}

/// After a paste: the grid's order, numbering and spans made good again.
wxRichTextTable* FinishPaste(std::unique_ptr<wxRichTextTable> table)
{
    RichTextUtilities::SortTableChildren(table.get());
    RichTextUtilities::CheckTableSpans(table.get());
    table->UpdateRanges();
    return table.release();
}

} // namespace

/**
    Whether the grid can be worked on: at least one row and one column, and
    exactly row count x column count cells. Files and earlier edits can leave
    the counts and the grid apart; every function refuses such a table rather
    than read past a row or leave it less rectangular than it found it.
*/
bool rttables::GridIsSound(const wxRichTextTable* table)
{
    if (!table || table->GetRowCount() < 1 || table->GetColumnCount() < 1)
        return false;
    const wxRichTextObjectPtrArrayArray& cells = table->GetCells();
    if (cells.GetCount() != size_t(table->GetRowCount()))
        return false;
    for (size_t r = 0; r < cells.GetCount(); r++)
    {
        const wxRichTextObjectPtrArray& row = cells[r];
        if (row.GetCount() != size_t(table->GetColumnCount()))
            return false;
        for (size_t c = 0; c < row.GetCount(); c++)
        {
            if (!dynamic_cast<const wxRichTextCell*>(row[c]))
                return false;
        }
    }
    return true;
}

/// A clone of table as a table, or null.
std::unique_ptr<wxRichTextTable> rttables::CloneTable(const wxRichTextTable* table)
{
    std::unique_ptr<wxRichTextObject> clone(table->Clone());
    auto* copy = dynamic_cast<wxRichTextTable*>(clone.get());
    if (!copy)
        return nullptr;
    clone.release();
    return std::unique_ptr<wxRichTextTable>(copy);
}

bool RichTextUtilities::SortTableChildren(wxRichTextTable* table)
{
    if (!GridIsSound(table))
        return false;
    const wxRichTextObjectPtrArrayArray& cells = table->GetCells();
    std::vector<const wxRichTextObject*> gridCells;
    gridCells.reserve(size_t(table->GetRowCount()) * size_t(table->GetColumnCount()));
    for (size_t r = 0; r < cells.GetCount(); r++)
        for (size_t c = 0; c < cells[r].GetCount(); c++)
            gridCells.push_back(cells[r][c]);
    std::sort(gridCells.begin(), gridCells.end());

    // One pass detaches the cells (anything else stays in front, in its
    // order): searching the list for each cell in turn is quadratic once
    // new cells sit at its end, as after inserting a column.
    wxRichTextObjectList& children = table->GetChildren();
    for (wxRichTextObjectList::compatibility_iterator node = children.GetFirst(); node;)
    {
        wxRichTextObjectList::compatibility_iterator next = node->GetNext();
        if (std::binary_search(gridCells.begin(), gridCells.end(), node->GetData()))
            children.Erase(node);
        node = next;
    }
    for (size_t r = 0; r < cells.GetCount(); r++)
        for (size_t c = 0; c < cells[r].GetCount(); c++)
            table->AppendChild(cells[r][c]);
    return true;
}

bool RichTextUtilities::ComputeTableSpanning(wxRichTextTable* table)
{
    if (!GridIsSound(table))
        return false;
    const int rows = table->GetRowCount();
    const int cols = table->GetColumnCount();
    // Rows still covered, per column, by a row span from above.
    std::vector<int> rowSpanLeft(size_t(cols), 0);
    for (int r = 0; r < rows; r++)
    {
        for (int& left : rowSpanLeft)
        {
            if (left > 0)
                left--;
        }
        int colSpanLeft = 0;
        for (int c = 0; c < cols; c++)
        {
            wxRichTextCell* cell = table->GetCell(r, c);
            const int colSpan = cell->GetColSpan();
            const int rowSpan = cell->GetRowSpan();
            cell->Show(colSpanLeft < 1 && rowSpanLeft[size_t(c)] < 1);

            if (colSpan >= 2)
                colSpanLeft = colSpan - 1;
            else if (colSpanLeft > 0)
                colSpanLeft--;

            if (rowSpan >= 2 && colSpan >= 1)
            {
                // Spans read from a file may be huge: stop at the last column.
                const long long reach = wxMin<long long>(cols, static_cast<long long>(c) + colSpan);
                for (int k = c; k < reach; k++)
                    rowSpanLeft[size_t(k)] = rowSpan;
            }
        }
    }
    return true;
}

bool RichTextUtilities::CheckTableSpans(wxRichTextTable* table)
{
    if (!GridIsSound(table))
        return false;
    const int rows = table->GetRowCount();
    const int cols = table->GetColumnCount();
    for (int r = 0; r < rows; r++)
    {
        for (int c = 0; c < cols; c++)
        {
            wxRichTextCell* cell = table->GetCell(r, c);
            // Equality sets the span too: the last column and row always
            // carry an explicit span.
            if (static_cast<long long>(cell->GetColSpan()) + c >= cols)
                cell->SetColSpan(cols - c);
            if (static_cast<long long>(cell->GetRowSpan()) + r >= rows)
                cell->SetRowSpan(rows - r);
        }
    }
    return true;
}

bool RichTextUtilities::DeleteTableRows(wxRichTextTable* table, int first, int count)
{
    if (!GridIsSound(table) || first < 0 || first >= table->GetRowCount() || count < 0)
        return false;
    const int rows = table->GetRowCount();
    const int number = wxMin(count, wxMin(rows - 1, rows - first));
    if (number > 0 && !table->DeleteRows(first, number))
        return false;
    SortTableChildren(table);
    CheckTableSpans(table);
    table->UpdateRanges();
    return true;
}

bool RichTextUtilities::DeleteTableColumns(wxRichTextTable* table, int first, int count)
{
    if (!GridIsSound(table) || first < 0 || first >= table->GetColumnCount() || count < 0)
        return false;
    const int cols = table->GetColumnCount();
    const int number = wxMin(count, wxMin(cols - 1, cols - first));
    if (number > 0 && !table->DeleteColumns(first, number))
        return false;
    SortTableChildren(table);
    CheckTableSpans(table);
    table->UpdateRanges();
    return true;
}

bool RichTextUtilities::DeleteTableCellContent(wxRichTextTable* table,
                                               const wxRichTextTableBlock& block)
{
    if (!GridIsSound(table) || !BlockIsInside(table, block))
        return false;
    for (int r = block.RowStart(); r <= block.RowEnd(); r++)
    {
        for (int c = block.ColStart(); c <= block.ColEnd(); c++)
        {
            wxRichTextCell* cell = table->GetCell(r, c);
            wxRichTextAttr attr;
            if (cell->GetChildCount() > 0)
                attr = cell->GetChild(0)->GetAttributes();
            if (attr.GetParagraphStyleName().empty())
                attr.SetParagraphStyleName(kNormalStyleName);
            cell->Clear();
            cell->AddParagraph(wxEmptyString);
            if (wxRichTextParagraph* para = GetFirstParagraph(*cell))
                para->SetAttributes(attr);
            // The table keeps each cell's measured widths until it is told
            // that the cell changed.
            cell->InvalidateHierarchy(wxRICHTEXT_ALL);
        }
    }
    table->UpdateRanges();
    return true;
}

bool RichTextUtilities::InsertTableRows(wxRichTextTable* table, wxRichTextStyleSheet* sheet,
                                        int index, int count)
{
    if (!GridIsSound(table) || index < 0 || index > table->GetRowCount() || count < 0)
        return false;
    if (count == 0)
        return true;

    const int cols = table->GetColumnCount();
    const int templateRow = wxMin(index, table->GetRowCount() - 1);
    // New rows only add cells: the template cells stay where they are.
    std::vector<const wxRichTextCell*> templates;
    for (int c = 0; c < cols; c++)
        templates.push_back(table->GetCell(templateRow, c));

    if (!table->AddRows(index, count))
        return false;
    const wxRichTextAttr paraAttr = NewParagraphAttributes(sheet);
    for (int i = 0; i < count; i++)
        for (int c = 0; c < cols; c++)
            FillNewCell(table->GetCell(index + i, c), *templates[size_t(c)], paraAttr);

    SortTableChildren(table);
    table->UpdateRanges();
    return true;
}

bool RichTextUtilities::InsertTableColumns(wxRichTextTable* table, wxRichTextStyleSheet* sheet,
                                           int index, int count)
{
    if (!GridIsSound(table) || index < 0 || index > table->GetColumnCount() || count < 0)
        return false;
    if (count == 0)
        return true;

    const int rows = table->GetRowCount();
    const int templateCol = wxMin(index, table->GetColumnCount() - 1);
    std::vector<const wxRichTextCell*> templates;
    for (int r = 0; r < rows; r++)
        templates.push_back(table->GetCell(r, templateCol));

    if (!table->AddColumns(index, count))
        return false;
    const wxRichTextAttr paraAttr = NewParagraphAttributes(sheet);
    for (int r = 0; r < rows; r++)
        for (int j = 0; j < count; j++)
            FillNewCell(table->GetCell(r, index + j), *templates[size_t(r)], paraAttr);

    SortTableChildren(table);
    table->UpdateRanges();
    return true;
}

wxRichTextTable* RichTextUtilities::ExtractSubTable(const wxRichTextTable* table,
                                                    const wxRichTextTableBlock& block)
{
    if (!GridIsSound(table) || !BlockIsInside(table, block))
        return nullptr;
    std::unique_ptr<wxRichTextTable> copy = CloneTable(table);
    if (!copy)
        return nullptr;

    const int lastRow = copy->GetRowCount() - 1;
    const int lastCol = copy->GetColumnCount() - 1;
    if (block.RowEnd() < lastRow)
        DeleteTableRows(copy.get(), block.RowEnd() + 1, lastRow - block.RowEnd());
    if (block.RowStart() > 0)
        DeleteTableRows(copy.get(), 0, block.RowStart());
    if (block.ColEnd() < lastCol)
        DeleteTableColumns(copy.get(), block.ColEnd() + 1, lastCol - block.ColEnd());
    if (block.ColStart() > 0)
        DeleteTableColumns(copy.get(), 0, block.ColStart());
    // The deletions sort and clamp; an untouched copy still needs both.
    SortTableChildren(copy.get());
    CheckTableSpans(copy.get());
    copy->UpdateRanges();
    return copy.release();
}

wxRichTextTable* RichTextUtilities::InsertSubTableMergingCells(const wxRichTextTable* table,
                                                               const wxRichTextTable* subTable,
                                                               wxRichTextStyleSheet* sheet,
                                                               int row, int column)
{
    if (!GridIsSound(table) || !GridIsSound(subTable) || row < 0 ||
        row > table->GetRowCount() || column < 0 || column > table->GetColumnCount())
        return nullptr;
    std::unique_ptr<wxRichTextTable> copy = CloneTable(table);
    if (!copy)
        return nullptr;

    const long long rowsNeeded = static_cast<long long>(row) + subTable->GetRowCount();
    const long long colsNeeded = static_cast<long long>(column) + subTable->GetColumnCount();
    if (rowsNeeded > copy->GetRowCount() &&
        !InsertTableRows(copy.get(), sheet, copy->GetRowCount(),
                         int(rowsNeeded - copy->GetRowCount())))
        return nullptr;
    if (colsNeeded > copy->GetColumnCount() &&
        !InsertTableColumns(copy.get(), sheet, copy->GetColumnCount(),
                            int(colsNeeded - copy->GetColumnCount())))
        return nullptr;

    for (int r = 0; r < subTable->GetRowCount(); r++)
        for (int c = 0; c < subTable->GetColumnCount(); c++)
            TransferCell(*subTable->GetCell(r, c), copy->GetCell(row + r, column + c));
    return FinishPaste(std::move(copy));
}

wxRichTextTable* RichTextUtilities::InsertSubTableAsRows(const wxRichTextTable* table,
                                                         const wxRichTextTable* subTable,
                                                         wxRichTextStyleSheet* sheet, int row)
{
    if (!GridIsSound(table) || !GridIsSound(subTable) ||
        table->GetColumnCount() != subTable->GetColumnCount() || row < 0 ||
        row > table->GetRowCount())
        return nullptr;
    std::unique_ptr<wxRichTextTable> copy = CloneTable(table);
    if (!copy || !InsertTableRows(copy.get(), sheet, row, subTable->GetRowCount()))
        return nullptr;

    for (int k = 0; k < subTable->GetRowCount(); k++)
        for (int c = 0; c < subTable->GetColumnCount(); c++)
            TransferCell(*subTable->GetCell(k, c), copy->GetCell(row + k, c));
    return FinishPaste(std::move(copy));
}

wxRichTextTable* RichTextUtilities::InsertSubTableAsColumns(const wxRichTextTable* table,
                                                            const wxRichTextTable* subTable,
                                                            wxRichTextStyleSheet* sheet,
                                                            int column)
{
    if (!GridIsSound(table) || !GridIsSound(subTable) ||
        table->GetRowCount() != subTable->GetRowCount() || column < 0 ||
        column > table->GetColumnCount())
        return nullptr;
    std::unique_ptr<wxRichTextTable> copy = CloneTable(table);
    if (!copy || !InsertTableColumns(copy.get(), sheet, column, subTable->GetColumnCount()))
        return nullptr;

    for (int k = 0; k < subTable->GetColumnCount(); k++)
        for (int r = 0; r < subTable->GetRowCount(); r++)
            TransferCell(*subTable->GetCell(r, k), copy->GetCell(r, column + k));
    return FinishPaste(std::move(copy));
}
