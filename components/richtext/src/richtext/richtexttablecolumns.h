// wxRichTextTableColumnWidths: the column widths of a table, from what its
// cells ask for and what their content needs. Used by table layout only.
#pragma once

#include <vector>

#include <wx/utils.h>

#include "richtext/richtexttable.h"

class wxDC;

/// A cell's column span for layout: spans below 1 (from a damaged file)
/// count as 1.
inline int wxRichTextLayoutColSpan(const wxRichTextCell* cell)
{
    return wxMax(1, cell->GetColSpan());
}

/// A cell's row span for layout, at least 1.
inline int wxRichTextLayoutRowSpan(const wxRichTextCell* cell)
{
    return wxMax(1, cell->GetRowSpan());
}

/// The rows of the grid that exist: at most the row count, which a damaged
/// file can set beyond the cells it holds.
inline int wxRichTextGridRows(const wxRichTextTable& table)
{
    return wxMin(table.GetRowCount(), int(table.GetCells().GetCount()));
}

/// The columns of the grid that exist: at most the column count.
inline int wxRichTextGridColumns(const wxRichTextTable& table)
{
    size_t longest = 0;
    for (size_t row = 0; row < table.GetCells().GetCount(); row++)
        longest = wxMax(longest, table.GetCells()[row].GetCount());
    return wxMin(table.GetColumnCount(), int(longest));
}

/// Whether a table's (adjusted) attributes ask for collapsed borders.
inline bool wxRichTextCollapsesBorders(const wxRichTextAttr& tableAttr)
{
    const wxTextBoxAttr& box = tableAttr.GetTextBoxAttr();
    return box.HasCollapseBorders() && box.GetCollapseBorders() == wxTEXT_BOX_ATTR_COLLAPSE_FULL;
}

/// The cell at a grid place when it exists and is shown, else null.
inline wxRichTextCell* wxRichTextShownCell(const wxRichTextTable& table, int row, int col)
{
    wxRichTextCell* cell = table.GetCell(row, col);
    return cell && cell->IsShown() ? cell : nullptr;
}

/**
    Works out a table's column widths from the minimum and maximum widths
    its shown cells were measured at (laid out in the whole available
    space), as the table's layout memory holds them.

    Cells of one column ask for a width in pixels or as a percentage, or
    bring the natural (unwrapped) and minimum (longest unbreakable piece)
    widths of their content; cells that must not wrap keep their natural
    width; cells spanning several columns widen the columns they cover when
    those are too narrow. The columns then take their natural widths when
    they fit and the table need not fill the space, stretch or shrink their
    flexible columns to fill it, or, when nothing can give, share the space
    equally.
*/
class wxRichTextTableColumnWidths
{
public:
    /** internalWidth is the table's width less its margins, borders and
        padding; hSpacing the gap between neighbouring cells. */
    wxRichTextTableColumnWidths(const wxRichTextTable& table,
                                const wxRichTextTableLayoutMemory& measured, wxDC& dc,
                                double scale, int hSpacing, int internalWidth);

    /** One width per column (some may come out below 1 when the space is
        too small). With stretchToFit the columns fill the internal width;
        otherwise they do only when their natural widths do not fit. */
    std::vector<int> Compute(bool stretchToFit);

private:
    void MeasureSingleColumnCells();
    void MeasureSpanningCells();
    void DistributeSpanningWidths();
    /// What a row's percentages are taken of: the internal width less the
    /// gaps between the row's shown cells.
    int PercentageBase(int row) const;
    /// A cell's width attribute in pixels.
    int WidthPixels(const wxRichTextCell* cell, int percentageBase) const;
    /// The larger of a column's minimum and no-wrap widths.
    int LeastWidth(int col) const;

    const wxRichTextTable& m_table;
    const wxRichTextTableLayoutMemory& m_measured;
    int m_ppi;
    double m_scale;
    int m_hSpacing;
    int m_internalWidth;
    int m_rows;
    int m_cols;

    std::vector<int> m_colWidths;
    std::vector<int> m_absolute;
    std::vector<int> m_percentage;
    std::vector<int> m_natural;
    std::vector<int> m_minimum;
    std::vector<int> m_noWrap;
    std::vector<int> m_spanningWidth;
    std::vector<int> m_spanningLength;
};
