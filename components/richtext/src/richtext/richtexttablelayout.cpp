// wxRichTextTable layout: which cells spans hide, the column widths, the
// rows and their heights, and the growth of rows under row-spanning cells.
//
// Layout is incremental. The table remembers each cell's measured widths and
// each row's height (wxRichTextTableLayoutMemory): after a keystroke in a
// cell only that cell is measured again, and when the column widths come out
// as before only its row is laid out again; the rows below move.

#include "richtext/richtexttable.h"

#include <vector>

#include <wx/dc.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtexttablecolumns.h"

namespace
{

using IntVector = std::vector<int>;

/// Shows the cells that no other cell's span covers, hides the others.
/// True when a cell changed between shown and hidden.
bool ShowUncoveredCells(const wxRichTextTable& table)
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

    bool changed = false;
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
            changed = changed || cell->IsShown() != show;
            cell->Show(show);
        }
    return changed;
}

/// Whether a shown cell spans rows: the rows it spans are laid out together.
bool HasRowSpans(const wxRichTextTable& table)
{
    const int rows = wxRichTextGridRows(table);
    const int cols = wxRichTextGridColumns(table);
    for (int row = 0; row < rows; row++)
        for (int col = 0; col < cols; col++)
        {
            const wxRichTextCell* cell = wxRichTextShownCell(table, row, col);
            if (cell && wxMin(wxRichTextLayoutRowSpan(cell), rows - row) > 1)
                return true;
        }
    return false;
}

bool HasSize(const wxTextBoxAttr& box)
{
    return box.GetWidth().IsValid() || box.GetHeight().IsValid()
           || box.GetMinSize().GetWidth().IsValid() || box.GetMinSize().GetHeight().IsValid()
           || box.GetMaxSize().GetWidth().IsValid() || box.GetMaxSize().GetHeight().IsValid();
}

/**
    Whether a cell's layout depends on the space the table gives its cells
    beyond the cell's width: sizes of its own or of its paragraphs (which
    may be percentages of it), or content other than text (images and nested
    boxes size themselves by it). Text alone wraps by the width only.
*/
bool TakesSpace(const wxRichTextCell* cell)
{
    if (HasSize(cell->GetAttributes().GetTextBoxAttr()))
        return true;
    for (wxRichTextObjectList::compatibility_iterator node = cell->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextParagraph* para = dynamic_cast<const wxRichTextParagraph*>(node->GetData());
        if (!para || HasSize(para->GetAttributes().GetTextBoxAttr()))
            return true;
        for (wxRichTextObjectList::compatibility_iterator child = para->GetChildren().GetFirst();
             child; child = child->GetNext())
            if (!dynamic_cast<const wxRichTextPlainText*>(child->GetData()))
                return true;
    }
    return false;
}

/// Whether a cell lies in a range of the table's positions.
bool InRange(const wxRichTextCell* cell, const wxRichTextRange& range)
{
    return range == wxRICHTEXT_ALL
           || (range != wxRICHTEXT_NONE && !cell->GetRange().IsOutside(range));
}

/**
    Whether a change to a cell in the invalid range can have reached other
    cells: with collapsed borders a cell draws, and measures, borders of its
    neighbours, so a cell whose own borders changed changes them too.
*/
bool NeighboursChanged(const wxRichTextTable& table, const wxRichTextTableLayoutMemory& memory,
                       const wxRichTextRange& invalidRange, bool collapsedBorders)
{
    if (!collapsedBorders || invalidRange == wxRICHTEXT_NONE)
        return false;
    if (invalidRange == wxRICHTEXT_ALL)
        return true;
    const int rows = wxRichTextGridRows(table);
    const int cols = wxRichTextGridColumns(table);
    const long last = wxMin(long(rows) * cols - 1, invalidRange.GetEnd());
    for (long pos = wxMax(0L, invalidRange.GetStart()); pos <= last; pos++)
    {
        int row = 0, col = 0;
        if (!table.GetCellRowColumnPosition(pos, row, col) || row >= rows || col >= cols)
            continue;
        const wxRichTextCell* cell = table.GetCell(row, col);
        if (!cell)
            continue;
        const wxRichTextTableLayoutMemory::Measure& measure = memory.At(row, col);
        if (measure.cell != cell
            || !(measure.borders == cell->GetAttributes().GetTextBoxAttr().GetBorder()))
            return true;
    }
    return false;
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

/**
    Measures the shown cells that changed (those in the invalid range), that
    were not measured before, or whose layout depends on a space that
    changed: lays each out in the whole available space, which gives its
    minimum and maximum widths, and remembers them. Returns for each row
    whether a cell of it was measured.
*/
std::vector<char> MeasureCells(const wxRichTextTable& table, wxRichTextTableLayoutMemory& memory,
                               const wxRichTextRange& invalidRange, bool spaceChanged, wxDC& dc,
                               wxRichTextDrawingContext& context, const wxRect& availableSpace,
                               int style)
{
    const int rows = wxRichTextGridRows(table);
    const int cols = wxRichTextGridColumns(table);
    std::vector<char> rowMeasured(size_t(rows), 0);
    for (int row = 0; row < rows; row++)
        for (int col = 0; col < cols; col++)
        {
            wxRichTextCell* cell = wxRichTextShownCell(table, row, col);
            if (!cell)
                continue;
            wxRichTextTableLayoutMemory::Measure& measure = memory.At(row, col);
            if (measure.cell == cell && !InRange(cell, invalidRange)
                && !(measure.takesSpace && spaceChanged))
                continue;
            LayoutCell(cell, dc, context, availableSpace, availableSpace, style);
            measure.cell = cell;
            measure.minWidth = cell->GetMinSize().x;
            measure.maxWidth = cell->GetMaxSize().x;
            measure.takesSpace = TakesSpace(cell);
            measure.borders = cell->GetAttributes().GetTextBoxAttr().GetBorder();
            rowMeasured[size_t(row)] = 1;
        }
    return rowMeasured;
}

/// The width of a cell: its column's, or the columns' it spans with the gaps
/// between them.
int SpannedWidth(const wxRichTextCell* cell, int col, int hSpacing, const IntVector& colWidths)
{
    const int cols = int(colWidths.size());
    int width = colWidths[size_t(col)];
    const int span = wxMin(wxRichTextLayoutColSpan(cell), cols - col);
    for (int spanned = col + 1; spanned < col + span; spanned++)
        width += hSpacing + colWidths[size_t(spanned)];
    return width;
}

/**
    Lays a row out with its top at y: each cell at its column's width, then
    every cell again at the row's height. Returns the row's height; maxRight
    takes in the cells' right edges. rowSpans tells whether any cell spans
    rows (without one, no cell is displaced by one).
*/
int LayoutRow(const wxRichTextTable& table, int row, const wxRect& availableSpace, int y,
              int hSpacing, const IntVector& colWidths, bool rowSpans,
              const wxTextAttrDimensionConverter& converter, wxDC& dc,
              wxRichTextDrawingContext& context, int style, int& maxRight)
{
    const int cols = int(colWidths.size());
    IntVector cellWidths(size_t(cols), 0);
    int x = availableSpace.x;
    int specifiedHeight = 0;
    int contentHeight = 0;
    for (int col = 0; col < cols; col++)
    {
        wxRichTextCell* cell = wxRichTextShownCell(table, row, col);
        if (!cell)
            continue;
        const wxTextAttrDimension& height = cell->GetAttributes().GetTextBoxAttr().GetHeight();
        if (height.IsValid() && height.GetUnits() != wxTEXT_ATTR_UNITS_PERCENTAGE)
            specifiedHeight = wxMax(specifiedHeight, converter.GetPixels(height, wxVERTICAL));
        if (colWidths[size_t(col)] < 1)
            continue;

        const int width = SpannedWidth(cell, col, hSpacing, colWidths);
        cellWidths[size_t(col)] = width;

        const int displacement =
            rowSpans ? RowspanDisplacement(table, row, col, hSpacing, colWidths) : 0;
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
        wxRichTextCell* cell = wxRichTextShownCell(table, row, col);
        if (!cell || colWidths[size_t(col)] < 1)
            continue;
        LayoutCell(cell, dc, context,
                   wxRect(cell->GetPosition(), wxSize(cellWidths[size_t(col)], rowHeight)),
                   availableSpace, style | kFixedSize);
        maxRight = wxMax(maxRight, cell->GetPosition().x + cellWidths[size_t(col)]);
    }
    return rowHeight;
}

/**
    Moves a row laid out before, at the same column widths and without cells
    spanning rows, to where LayoutRow would put it with its top at y. False,
    moving nothing, when a cell has no layout to move (it was invalidated)
    or holds floats, which its box records where they were laid out.
*/
bool MoveRow(const wxRichTextTable& table, int row, int left, int y, int hSpacing,
             const IntVector& colWidths, int& maxRight)
{
    struct Move
    {
        wxRichTextCell* cell;
        wxPoint position;
        int width;
    };
    const int cols = int(colWidths.size());
    std::vector<Move> moves;
    int x = left;
    for (int col = 0; col < cols; col++)
    {
        wxRichTextCell* cell = wxRichTextShownCell(table, row, col);
        if (!cell || colWidths[size_t(col)] < 1)
            continue;
        const Move move{cell, wxPoint(x, y), SpannedWidth(cell, col, hSpacing, colWidths)};
        if (cell->GetCachedSize().x < 0
            || (cell->GetPosition() != move.position && cell->GetFloatingObjectCount() > 0))
            return false;
        moves.push_back(move);
        x += move.width + hSpacing;
    }
    for (const Move& move : moves)
    {
        if (move.cell->GetPosition() != move.position)
            move.cell->Move(move.position);
        maxRight = wxMax(maxRight, move.position.x + move.width);
    }
    return true;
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
        m_layoutMemory.Forget();
        m_invalidRange = wxRICHTEXT_NONE;
        return true;
    }

    // What the last layout found holds unless what every cell is laid out
    // with changed. A table outside any container, or in one invalidated
    // whole, may have changed in any way without being told so.
    wxRichTextTableLayoutMemory& memory = m_layoutMemory;
    wxRichTextTableLayoutMemory::Inputs inputs;
    inputs.ppi = wxTextAttrDimensionConverter::GetResolution(dc);
    inputs.scale = scale;
    inputs.style = style;
    inputs.tableAttr = attr;
    const wxRichTextParagraphLayoutBox* container = GetParentContainer();
    const bool told = container && container->GetInvalidRange() != wxRICHTEXT_ALL;

    // Nothing changed and laid out in the same place again (as the best-size
    // layouts of the table and its paragraph do): the layout stands.
    memory.Fit(rows, cols);
    if (told && memory.placed && m_invalidRange == wxRICHTEXT_NONE && rect == memory.rect
        && parentRect.GetSize() == memory.parentSize && inputs == memory.inputs)
    {
        SetCachedSize(memory.size);
        SetMinSize(memory.size);
        SetMaxSize(memory.size);
        return true;
    }

    const bool shownChanged = ShowUncoveredCells(*this);
    if (!told || shownChanged || m_invalidRange == wxRICHTEXT_ALL || inputs != memory.inputs
        || NeighboursChanged(*this, memory, m_invalidRange, wxRichTextCollapsesBorders(attr)))
        memory.Forget();
    const bool spaceChanged = availableSpace.GetSize() != memory.space;

    const std::vector<char> rowMeasured = MeasureCells(
        *this, memory, m_invalidRange, spaceChanged, dc, context, availableSpace, style);
    wxRichTextTableColumnWidths columns(*this, memory, dc, scale, hSpacing,
                                        tableWidth - leftMargin - rightMargin);
    const IntVector colWidths = columns.Compute(stretchToFit);

    // A row none of whose cells was measured again is laid out as last time
    // while the columns are as wide as they were: it only moves. The rows
    // under a cell spanning rows depend on each other and are laid out.
    const bool rowSpans = HasRowSpans(*this);
    const bool rowsHold = memory.placed && colWidths == memory.colWidths
                          && hSpacing == memory.hSpacing && vSpacing == memory.vSpacing
                          && !rowSpans;
    memory.rowHeights.resize(size_t(rows), 0);

    // Rows, top to bottom.
    IntVector rowTops(size_t(rows), 0);
    int y = availableSpace.y;
    int maxRight = availableSpace.x;
    for (int row = 0; row < rows; row++)
    {
        rowTops[size_t(row)] = y;
        int rowHeight = 0;
        if (rowsHold && !rowMeasured[size_t(row)]
            && MoveRow(*this, row, availableSpace.x, y, hSpacing, colWidths, maxRight))
            rowHeight = memory.rowHeights[size_t(row)];
        else
            rowHeight = LayoutRow(*this, row, availableSpace, y, hSpacing, colWidths, rowSpans,
                                  converter, dc, context, style, maxRight);
        memory.rowHeights[size_t(row)] = rowHeight;

        y += rowHeight;
        if (row < rows - 1)
            y += vSpacing;
    }

    ExpandCellsWithRowspan(*this, vSpacing, rowTops, y, dc, context, availableSpace, style);

    memory.placed = true;
    memory.inputs = inputs;
    memory.rect = rect;
    memory.parentSize = parentRect.GetSize();
    memory.space = availableSpace.GetSize();
    memory.colWidths = colWidths;
    memory.hSpacing = hSpacing;
    memory.vSpacing = vSpacing;
    m_invalidRange = wxRICHTEXT_NONE;

    wxRect marginRect;
    wxRect borderRect, paddingRect, outlineRect;
    wxRect contentRect(0, 0, maxRight - availableSpace.x, y - availableSpace.y);
    GetBoxRects(dc, buffer, attr, marginRect, borderRect, contentRect, paddingRect, outlineRect);
    memory.size = marginRect.GetSize();
    SetCachedSize(memory.size);
    SetMinSize(memory.size);
    SetMaxSize(memory.size);
    return true;
}

void wxRichTextTable::InvalidateForBestSizeLayout()
{
    wxRichTextObject::Invalidate(wxRICHTEXT_ALL);
}

void wxRichTextTable::Invalidate(const wxRichTextRange& invalidRange)
{
    if (invalidRange == wxRICHTEXT_ALL)
        wxRichTextObject::Invalidate(invalidRange);
    else
        wxRichTextBox::Invalidate(invalidRange);
}

void wxRichTextTable::InvalidateHierarchy(const wxRichTextRange& invalidRange)
{
    if (invalidRange == wxRICHTEXT_ALL)
        wxRichTextBox::Invalidate(invalidRange);
    wxRichTextBox::InvalidateHierarchy(invalidRange);
}
