// wxRichTextTable and wxRichTextCell: the attribute adjustments of the two
// border modes and drawing the table's outer border in separate mode.
//
// With separate borders every cell draws its own four sides and the table
// leaves gaps (its padding) between cells. With collapsed borders there are
// no gaps, and each shared edge is drawn once: by the cell on its left or
// above, which takes its neighbour's border when it has none of its own;
// the table draws its own outer border.

#include "richtext/richtexttable.h"

#include <wx/dc.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtexttablecolumns.h"

namespace
{

/// The grid place of a cell: from its position when the ranges are current,
/// else by looking through the grid.
bool FindCellPlace(const wxRichTextTable& table, const wxRichTextCell* cell, int& row, int& col)
{
    if (table.GetCellRowColumnPosition(cell->GetRange().GetStart(), row, col)
        && table.GetCell(row, col) == cell)
        return true;
    const wxRichTextObjectPtrArrayArray& grid = table.GetCells();
    for (size_t r = 0; r < grid.GetCount(); r++)
        for (size_t c = 0; c < grid[r].GetCount(); c++)
            if (grid[r][c] == cell && table.GetCell(int(r), int(c)) == cell)
            {
                row = int(r);
                col = int(c);
                return true;
            }
    return false;
}

bool HasNoWidth(const wxTextAttrBorder& border)
{
    return !border.IsValid() || border.GetWidth().GetValue() == 0;
}

/// The cell to the right of a cell ending before column `col`: the one at
/// (row, col), or when a span hides it, the nearest shown cell above it.
const wxRichTextCell* RightNeighbour(const wxRichTextTable& table, int row, int col)
{
    if (col >= table.GetColumnCount())
        return nullptr;
    for (int r = row; r >= 0; r--)
        if (const wxRichTextCell* cell = wxRichTextShownCell(table, r, col))
            return cell;
    return nullptr;
}

/// The cell below a cell ending above row `row`: the one at (row, col), or
/// when a span hides it, the nearest shown cell to its left.
const wxRichTextCell* BottomNeighbour(const wxRichTextTable& table, int row, int col)
{
    if (row >= table.GetRowCount())
        return nullptr;
    for (int c = col; c >= 0; c--)
        if (const wxRichTextCell* cell = wxRichTextShownCell(table, row, c))
            return cell;
    return nullptr;
}

} // namespace

bool wxRichTextTable::AdjustAttributes(wxRichTextAttr& attr, wxRichTextDrawingContext& context)
{
    wxRichTextBox::AdjustAttributes(attr, context);
    // Collapsed borders leave no gaps between cells.
    if (wxRichTextCollapsesBorders(attr))
        attr.GetTextBoxAttr().GetPadding().Reset();
    return true;
}

bool wxRichTextCell::AdjustAttributes(wxRichTextAttr& attr, wxRichTextDrawingContext& context)
{
    wxRichTextBox::AdjustAttributes(attr, context);

    wxRichTextTable* table = dynamic_cast<wxRichTextTable*>(GetParent());
    if (!IsShown() || !table)
        return true;
    wxRichTextAttr tableAttr(table->GetAttributes());
    table->AdjustAttributes(tableAttr, context);
    int row = 0, col = 0;
    if (!wxRichTextCollapsesBorders(tableAttr) || !FindCellPlace(*table, this, row, col))
        return true;

    const wxTextAttrBorders& tableBorder = tableAttr.GetTextBoxAttr().GetBorder();
    wxTextAttrBorders& border = attr.GetTextBoxAttr().GetBorder();

    // Left and top edges belong to the neighbour on that side, or at the
    // table's edge to the table when it has a border there.
    if (!(col == 0 && !tableBorder.GetLeft().IsValid()))
        border.GetLeft().Reset();
    if (!(row == 0 && !tableBorder.GetTop().IsValid()))
        border.GetTop().Reset();

    // Spans are limited to the table before they are added to a place.
    const int colSpan = wxMin(wxRichTextLayoutColSpan(this), table->GetColumnCount() - col);
    const int rowSpan = wxMin(wxRichTextLayoutRowSpan(this), table->GetRowCount() - row);
    if (const wxRichTextCell* right = RightNeighbour(*table, row, col + colSpan))
    {
        if (HasNoWidth(border.GetRight()))
            border.GetRight() = right->GetAttributes().GetTextBoxAttr().GetBorder().GetLeft();
    }
    else if (tableBorder.GetRight().IsValid())
        border.GetRight().Reset();

    if (const wxRichTextCell* below = BottomNeighbour(*table, row + rowSpan, col))
    {
        if (HasNoWidth(border.GetBottom()))
            border.GetBottom() = below->GetAttributes().GetTextBoxAttr().GetBorder().GetTop();
    }
    else if (tableBorder.GetBottom().IsValid())
        border.GetBottom().Reset();

    return true;
}

bool wxRichTextTable::Draw(wxDC& dc, wxRichTextDrawingContext& context,
                           const wxRichTextRange& range, const wxRichTextSelection& selection,
                           const wxRect& rect, int descent, int style)
{
    if (!IsShown())
        return true;
    wxRichTextBox::Draw(dc, context, range, selection, rect, descent, style);

    wxRichTextAttr tableAttr(GetAttributes());
    AdjustAttributes(tableAttr, context);
    if (wxRichTextCollapsesBorders(tableAttr))
        return true;

    // Separate borders: the sides of the outer cells that lie on the table's
    // edge are drawn again over whatever the cells drew.
    wxRichTextBuffer* buffer = GetBuffer();
    const int lastRow = wxRichTextGridRows(*this) - 1;
    const int lastCol = wxRichTextGridColumns(*this) - 1;
    for (int row = 0; row <= lastRow; row++)
        for (int col = 0; col <= lastCol; col++)
        {
            if (row != 0 && row != lastRow && col != 0 && col != lastCol)
                continue;
            wxRichTextCell* cell = wxRichTextShownCell(*this, row, col);
            if (!cell || cell->GetRange().IsOutside(range))
                continue;

            wxRichTextAttr attr(cell->GetAttributes());
            cell->AdjustAttributes(attr, context);
            wxTextAttrBorders& border = attr.GetTextBoxAttr().GetBorder();
            if (row != 0)
                border.GetTop().Reset();
            if (row != lastRow)
                border.GetBottom().Reset();
            if (col != 0)
                border.GetLeft().Reset();
            if (col != lastCol)
                border.GetRight().Reset();
            if (!border.IsValid())
                continue;

            wxRect marginRect(cell->GetPosition(), cell->GetCachedSize());
            wxRect borderRect, contentRect, paddingRect, outlineRect;
            GetBoxRects(dc, buffer, attr, marginRect, borderRect, contentRect, paddingRect,
                        outlineRect);
            DrawBorder(dc, buffer, attr, border, borderRect);
        }
    return true;
}
