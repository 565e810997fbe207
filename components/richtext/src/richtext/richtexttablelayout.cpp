// wxRichTextTable layout: which cells spans hide, the column widths, the
// rows and their heights, and the growth of rows under row-spanning cells.

#include "richtext/richtexttable.h"

#include <vector>

#include <wx/dc.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtexttablecolumns.h"

namespace
{

using IntVector = std::vector<int>;

/// Shows the cells that no other cell's span covers, hides the others.
void ShowUncoveredCells(const wxRichTextTable& table)
{
    const int rows = wxRichTextGridRows(table);
    const int cols = wxRichTextGridColumns(table);
    std::vector<wxRect> spans;
    for (int row = 0; row < rows; row++)
        for (int col = 0; col < cols; col++)
        {
            const wxRichTextCell* cell = table.GetCell(row, col);
            if (!cell)
                continue;
            const int colSpan = wxRichTextLayoutColSpan(cell);
            const int rowSpan = wxRichTextLayoutRowSpan(cell);
            if (colSpan > 1 || rowSpan > 1)
                spans.push_back(wxRect(col, row, colSpan, rowSpan));
        }

    for (int row = 0; row < rows; row++)
        for (int col = 0; col < cols; col++)
        {
            wxRichTextCell* cell = table.GetCell(row, col);
            if (!cell)
                continue;
            bool show = true;
            if (wxRichTextLayoutColSpan(cell) == 1 && wxRichTextLayoutRowSpan(cell) == 1)
                for (const wxRect& span : spans)
                    if (span.Contains(col, row))
                    {
                        show = false;
                        break;
                    }
            cell->Show(show);
        }
}

/// How far a cell must move right for the hidden cells to its left that a
/// cell from a row above covers by spanning down into this row.
int RowspanDisplacement(const wxRichTextTable& table, int row, int column, int hSpacing,
                        const IntVector& colWidths)
{
    int displacement = 0;
    for (int col = 0; col < column; col++)
    {
        const wxRichTextCell* cell = table.GetCell(row, col);
        if (!cell || cell->IsShown())
            continue;
        for (int above = row - 1; above >= 0; above--)
        {
            const wxRichTextCell* spanning = wxRichTextShownCell(table, above, col);
            if (!spanning)
                continue;
            const int rowSpan = wxRichTextLayoutRowSpan(spanning);
            if (rowSpan < 2 || rowSpan <= row - above)
                continue;
            const int covered =
                wxMin(wxRichTextLayoutColSpan(spanning), int(colWidths.size()) - col);
            for (int spanned = col; spanned < col + covered; spanned++)
                displacement += hSpacing + colWidths[spanned];
            break;
        }
    }
    return displacement;
}

const int kFixedSize = wxRICHTEXT_FIXED_WIDTH | wxRICHTEXT_FIXED_HEIGHT;

void LayoutCell(wxRichTextCell* cell, wxDC& dc, wxRichTextDrawingContext& context,
                const wxRect& rect, const wxRect& availableSpace, int style)
{
    cell->Invalidate(wxRICHTEXT_ALL);
    cell->Layout(dc, context, rect, availableSpace, style);
}

/**
    Grows the rows under cells that span several rows when their content is
    taller than those rows. rowTops holds the top of every row; bottomY is
    the bottom of the last row and moves down with any growth.
*/
void ExpandCellsWithRowspan(const wxRichTextTable& table, int vSpacing, const IntVector& rowTops,
                            int& bottomY, wxDC& dc, wxRichTextDrawingContext& context,
                            const wxRect& availableSpace, int style)
{
    const int rows = int(rowTops.size());
    const int cols = wxRichTextGridColumns(table);

    IntVector entries(rowTops);
    entries.push_back(bottomY + vSpacing);

    bool grown = false;
    for (int row = 0; row < rows - 1; row++)
        for (int col = 0; col < cols; col++)
        {
            wxRichTextCell* cell = wxRichTextShownCell(table, row, col);
            if (!cell)
                continue;
            const int n = wxMin(wxRichTextLayoutRowSpan(cell), rows - row);
            if (n < 2)
                continue;

            const int available = entries[row + n] - entries[row] - vSpacing;
            LayoutCell(cell, dc, context,
                       wxRect(cell->GetPosition(), wxSize(cell->GetCachedSize().x, available)),
                       availableSpace, style | kFixedSize);
            const int missing = cell->GetCachedSize().y - available;
            if (missing <= 0)
                continue;

            // The spanned rows share the missing height; the first of them
            // also takes what does not divide evenly, so the last spanned
            // row ends exactly `missing` lower and the cell fits.
            const int share = missing / n;
            const int remainder = missing % n;
            for (int k = 1; k <= n; k++)
                entries[row + k] += k * share + remainder;
            for (size_t later = size_t(row + n + 1); later < entries.size(); later++)
                entries[later] += missing;
            grown = true;
        }

    if (!grown)
        return;

    for (int row = 0; row < rows; row++)
        for (int col = 0; col < cols; col++)
        {
            wxRichTextCell* cell = wxRichTextShownCell(table, row, col);
            if (!cell)
                continue;
            const int end = row + wxMin(wxRichTextLayoutRowSpan(cell), rows - row);
            const wxRect rect(cell->GetPosition().x, entries[row], cell->GetCachedSize().x,
                              entries[end] - entries[row] - vSpacing);
            LayoutCell(cell, dc, context, rect, availableSpace, style | kFixedSize);
        }
    bottomY = entries.back() - vSpacing;
}

} // namespace

bool wxRichTextTable::Layout(wxDC& dc, wxRichTextDrawingContext& context, const wxRect& rect,
                             const wxRect& parentRect, int style)
{
    SetPosition(rect.GetPosition());
    const wxRect availableSpace = GetAvailableContentArea(dc, context, rect);

    wxRichTextAttr attr(GetAttributes());
    AdjustAttributes(attr, context);
    const wxTextBoxAttr& box = attr.GetTextBoxAttr();

    wxRichTextBuffer* buffer = GetBuffer();
    const double scale = buffer ? buffer->GetScale() : 1.0;
    const wxTextAttrDimensionConverter converter(dc, scale, parentRect.GetSize());

    int tableWidth = rect.width;
    bool stretchToFit = box.GetWidth().IsValid()
                        && box.GetWidth().GetUnits() == wxTEXT_ATTR_UNITS_PERCENTAGE;
    if (box.GetWidth().IsValid() && box.GetWidth().GetUnits() != wxTEXT_ATTR_UNITS_PERCENTAGE)
    {
        tableWidth = wxMin(rect.width, converter.GetPixels(box.GetWidth()));
        stretchToFit = true;
    }

    const int hSpacing =
        box.GetPadding().GetLeft().IsValid() ? converter.GetPixels(box.GetPadding().GetLeft()) : 0;
    const int vSpacing = box.GetPadding().GetTop().IsValid()
                             ? converter.GetPixels(box.GetPadding().GetTop(), wxVERTICAL)
                             : 0;

    int leftMargin = 0, rightMargin = 0, topMargin = 0, bottomMargin = 0;
    GetTotalMargin(dc, buffer, attr, leftMargin, rightMargin, topMargin, bottomMargin);

    const int rows = wxRichTextGridRows(*this);
    const int cols = wxRichTextGridColumns(*this);
    if (rows <= 0 || cols <= 0)
    {
        const wxSize empty(leftMargin + rightMargin, topMargin + bottomMargin);
        SetCachedSize(empty);
        SetMinSize(empty);
        SetMaxSize(empty);
        return true;
    }

    ShowUncoveredCells(*this);

    // One layout of each cell in the whole space gives its minimum and
    // maximum widths.
    for (int row = 0; row < rows; row++)
        for (int col = 0; col < cols; col++)
            if (wxRichTextCell* cell = wxRichTextShownCell(*this, row, col))
                LayoutCell(cell, dc, context, availableSpace, availableSpace, style);
    wxRichTextTableColumnWidths columns(*this, dc, scale, hSpacing,
                                        tableWidth - leftMargin - rightMargin);
    const IntVector colWidths = columns.Compute(stretchToFit);

    // Rows, top to bottom.
    IntVector rowTops(size_t(rows), 0);
    IntVector cellWidths(size_t(cols), 0);
    int y = availableSpace.y;
    int maxRight = availableSpace.x;
    for (int row = 0; row < rows; row++)
    {
        rowTops[size_t(row)] = y;
        int x = availableSpace.x;
        int specifiedHeight = 0;
        int contentHeight = 0;
        for (int col = 0; col < cols; col++)
        {
            wxRichTextCell* cell = wxRichTextShownCell(*this, row, col);
            if (!cell)
                continue;
            const wxTextAttrDimension& height = cell->GetAttributes().GetTextBoxAttr().GetHeight();
            if (height.IsValid() && height.GetUnits() != wxTEXT_ATTR_UNITS_PERCENTAGE)
                specifiedHeight = wxMax(specifiedHeight, converter.GetPixels(height, wxVERTICAL));
            if (colWidths[size_t(col)] < 1)
                continue;

            int width = colWidths[size_t(col)];
            const int span = wxMin(wxRichTextLayoutColSpan(cell), cols - col);
            for (int spanned = col + 1; spanned < col + span; spanned++)
                width += hSpacing + colWidths[size_t(spanned)];
            cellWidths[size_t(col)] = width;

            const int displacement = RowspanDisplacement(*this, row, col, hSpacing, colWidths);
            LayoutCell(cell, dc, context, wxRect(x + displacement, y, width, -1), availableSpace,
                       style);
            if (cell->GetCachedSize().y > contentHeight && wxRichTextLayoutRowSpan(cell) < 2)
                contentHeight = cell->GetCachedSize().y;
            x += width + hSpacing;
        }

        // Every cell of the row takes the row's height.
        const int rowHeight = wxMax(contentHeight, specifiedHeight);
        for (int col = 0; col < cols; col++)
        {
            wxRichTextCell* cell = wxRichTextShownCell(*this, row, col);
            if (!cell || colWidths[size_t(col)] < 1)
                continue;
            LayoutCell(cell, dc, context,
                       wxRect(cell->GetPosition(), wxSize(cellWidths[size_t(col)], rowHeight)),
                       availableSpace, style | kFixedSize);
            maxRight = wxMax(maxRight, cell->GetPosition().x + cellWidths[size_t(col)]);
        }

        y += rowHeight;
        if (row < rows - 1)
            y += vSpacing;
    }

    ExpandCellsWithRowspan(*this, vSpacing, rowTops, y, dc, context, availableSpace, style);

    wxRect marginRect;
    wxRect borderRect, paddingRect, outlineRect;
    wxRect contentRect(0, 0, maxRight - availableSpace.x, y - availableSpace.y);
    GetBoxRects(dc, buffer, attr, marginRect, borderRect, contentRect, paddingRect, outlineRect);
    SetCachedSize(marginRect.GetSize());
    SetMinSize(marginRect.GetSize());
    SetMaxSize(marginRect.GetSize());
    return true;
}
