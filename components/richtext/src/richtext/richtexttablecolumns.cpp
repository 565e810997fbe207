// wxRichTextTableColumnWidths: column widths of table layout.

#include "richtext/richtexttablecolumns.h"

#include <algorithm>

#include <wx/dc.h>

#include "richtext/textattrdimension.h"

wxRichTextTableColumnWidths::wxRichTextTableColumnWidths(
    const wxRichTextTable& table, const wxRichTextTableLayoutMemory& measured, wxDC& dc,
    double scale, int hSpacing, int internalWidth)
    : m_table(table),
      m_measured(measured),
      m_ppi(wxTextAttrDimensionConverter::GetResolution(dc)),
      m_scale(scale),
      m_hSpacing(hSpacing),
      m_internalWidth(internalWidth),
      m_rows(std::max(0, wxRichTextGridRows(table))),
      m_cols(std::max(0, wxRichTextGridColumns(table))),
      m_colWidths(size_t(m_cols), 0),
      m_absolute(size_t(m_cols), 0),
      m_percentage(size_t(m_cols), -1),
      m_natural(size_t(m_cols), 0),
      m_minimum(size_t(m_cols), 0),
      m_noWrap(size_t(m_cols), 0),
      m_spanningWidth(size_t(m_cols), 0),
      m_spanningLength(size_t(m_cols), 0)
{
}

int wxRichTextTableColumnWidths::PercentageBase(int row) const
{
    int shown = 0;
    for (int col = 0; col < m_cols; col++)
        if (wxRichTextShownCell(m_table, row, col))
            shown++;
    return m_internalWidth - (shown - 1) * m_hSpacing;
}

int wxRichTextTableColumnWidths::WidthPixels(const wxRichTextCell* cell, int percentageBase) const
{
    const wxTextAttrDimensionConverter converter(m_ppi, m_scale,
                                                 wxSize(percentageBase, percentageBase));
    return converter.GetPixels(cell->GetAttributes().GetTextBoxAttr().GetWidth());
}

int wxRichTextTableColumnWidths::LeastWidth(int col) const
{
    return std::max(m_minimum[size_t(col)], m_noWrap[size_t(col)]);
}

void wxRichTextTableColumnWidths::MeasureSingleColumnCells()
{
    for (int row = 0; row < m_rows; row++)
    {
        const int base = PercentageBase(row);
        for (int col = 0; col < m_cols; col++)
        {
            const wxRichTextCell* cell = wxRichTextShownCell(m_table, row, col);
            if (!cell || wxRichTextLayoutColSpan(cell) != 1)
                continue;
            const size_t c = size_t(col);
            const int minWidth = m_measured.At(row, col).minWidth;
            const int maxWidth = m_measured.At(row, col).maxWidth;
            const wxTextBoxAttr& box = cell->GetAttributes().GetTextBoxAttr();

            if (box.GetWidth().IsValid())
            {
                int width = WidthPixels(cell, base);
                if (box.GetWidth().GetUnits() == wxTEXT_ATTR_UNITS_PERCENTAGE)
                    m_percentage[c] = std::max(m_percentage[c], width);
                else
                {
                    // Content that cannot be narrower wins over the width asked for.
                    if (minWidth >= 1 && width < minWidth)
                        width = minWidth;
                    m_absolute[c] = std::max(m_absolute[c], width);
                }
            }
            else
                m_natural[c] = std::max(m_natural[c], maxWidth);

            if (minWidth > 0)
                m_minimum[c] = std::max(m_minimum[c], minWidth);
            if (box.HasWhitespaceMode()
                && box.GetWhitespaceMode() == wxTEXT_BOX_ATTR_WHITESPACE_NO_WRAP)
                m_noWrap[c] = std::max(m_noWrap[c], maxWidth);
        }
    }
}

void wxRichTextTableColumnWidths::MeasureSpanningCells()
{
    for (int row = 0; row < m_rows; row++)
    {
        const int base = PercentageBase(row);
        for (int col = 0; col < m_cols; col++)
        {
            const wxRichTextCell* cell = wxRichTextShownCell(m_table, row, col);
            if (!cell || wxRichTextLayoutColSpan(cell) < 2)
                continue;
            const int n = std::min(wxRichTextLayoutColSpan(cell), m_cols - col);
            if (n < 1)
                continue;

            const int minWidth = m_measured.At(row, col).minWidth;
            int needed = 0;
            if (cell->GetAttributes().GetTextBoxAttr().GetWidth().IsValid())
            {
                needed = WidthPixels(cell, base);
                if (minWidth >= 1 && needed < minWidth)
                    needed = minWidth;
            }
            else
                needed = std::max(minWidth, m_measured.At(row, col).maxWidth);

            // The gaps between the spanned columns are part of the cell.
            const int gaps = (n - 1) * m_hSpacing;
            if (needed > gaps && needed - gaps > m_spanningWidth[size_t(col)])
            {
                m_spanningWidth[size_t(col)] = needed - gaps;
                m_spanningLength[size_t(col)] = n;
            }
        }
    }
}

void wxRichTextTableColumnWidths::DistributeSpanningWidths()
{
    for (int col = 0; col < m_cols; col++)
    {
        if (m_spanningWidth[size_t(col)] <= 0)
            continue;
        const int n = m_spanningLength[size_t(col)];
        const int last = std::min(m_cols, col + n) - 1;

        int left = m_spanningWidth[size_t(col)];
        int stretchable = 0;
        for (int k = col; k <= last; k++)
        {
            if (m_colWidths[size_t(k)] > 0)
                left -= m_colWidths[size_t(k)];
            else
            {
                if (LeastWidth(k) > 0)
                    left -= LeastWidth(k);
                stretchable++;
            }
        }
        if (left <= 0 || n < 1 || stretchable == 0)
            continue;

        const int share = left / stretchable;
        const int remainder = left - share * stretchable;
        for (int k = col; k <= last; k++)
        {
            if (m_colWidths[size_t(k)] > 0)
                continue;
            int minimum = share + std::max(LeastWidth(k), 0);
            if (k == last)
                minimum += remainder;
            m_minimum[size_t(k)] = minimum;
        }
    }
}

std::vector<int> wxRichTextTableColumnWidths::Compute(bool stretchToFit)
{
    if (m_cols <= 0)
        return m_colWidths;
    MeasureSingleColumnCells();
    for (size_t c = 0; c < size_t(m_cols); c++)
    {
        if (m_absolute[c] >= 1)
            m_colWidths[c] = m_absolute[c];
        else if (m_percentage[c] > 0)
            m_colWidths[c] = m_percentage[c];
    }
    MeasureSpanningCells();
    DistributeSpanningWidths();

    // Fit with natural widths first; when they do not fit, try again
    // without them and stretch (here: shrink) the flexible columns.
    const int available = m_internalWidth - (m_cols - 1) * m_hSpacing;
    bool useNatural = true;
    bool stretch = stretchToFit;
    int widthLeft = available;
    int stretchable = 0;
    for (int pass = 0; pass < 2; pass++)
    {
        widthLeft = available;
        stretchable = 0;
        for (size_t c = 0; c < size_t(m_cols); c++)
        {
            if (m_colWidths[c] > 0)
            {
                widthLeft -= m_colWidths[c];
                continue;
            }
            int width = LeastWidth(int(c));
            if (useNatural)
                width = std::max(width, m_natural[c]);
            widthLeft -= std::max(width, 0);
            if (m_noWrap[c] == 0)
                stretchable++;
        }
        if (widthLeft >= 0)
            break;
        useNatural = false;
        stretch = true;
    }

    int share = stretchable > 0 ? widthLeft / stretchable : 0;
    if (share < 0)
    {
        // Shrinking that would take a column below its minimum shrinks none.
        for (size_t c = 0; c < size_t(m_cols); c++)
        {
            const int width = m_colWidths[c] > 0 ? m_colWidths[c] : LeastWidth(int(c));
            if (width + share < m_minimum[c])
            {
                stretchable = 0;
                break;
            }
        }
    }
    const int remainder = widthLeft - stretchable * share;
    const size_t lastCol = size_t(m_cols - 1);

    if (widthLeft >= 0 && !stretch)
    {
        for (size_t c = 0; c < size_t(m_cols); c++)
            if (m_colWidths[c] <= 0)
                m_colWidths[c] = std::max(std::max(LeastWidth(int(c)), m_natural[c]), 0);
    }
    else if (stretchable > 0)
    {
        if (widthLeft < 0)
            std::fill(m_colWidths.begin(), m_colWidths.end(), 0);
        for (size_t c = 0; c < size_t(m_cols); c++)
        {
            if (m_colWidths[c] > 0)
                continue;
            int width = LeastWidth(int(c));
            if (useNatural)
                width = std::max(width, m_natural[c]);
            m_colWidths[c] = width >= 1 ? width : 0;
            if (m_noWrap[c] == 0)
                m_colWidths[c] += share;
            if (c == lastCol)
                m_colWidths[c] += remainder;
        }
    }
    else
    {
        // Nothing can give: every column gets the same share.
        std::fill(m_colWidths.begin(), m_colWidths.end(), available / m_cols);
        m_colWidths[lastCol] += available % m_cols;
    }
    return m_colWidths;
}
