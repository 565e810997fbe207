// Shared pieces for the table layout and border tests: cells with fixed
// content metrics (so column widths do not depend on fonts) placed in a
// table's grid, and a memory DC to lay out on.
#pragma once

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtexttable.h"

namespace rttable {

/**
    A cell whose content is minWidth wide at its narrowest (its longest
    word) and maxWidth wide unwrapped, in lines 20 pixels high; extraHeight
    adds to its content height. Laid out narrower than maxWidth it wraps to
    more lines. With the fixed-height flag it is at least as tall as its
    rectangle, as a box of fixed height is.
*/
class MeasuredCell : public wxRichTextCell
{
public:
    MeasuredCell(wxRichTextObject* parent, int minWidth, int maxWidth)
        : wxRichTextCell(parent), m_minWidth(minWidth), m_maxWidth(maxWidth)
    {
    }

    bool Layout(wxDC&, wxRichTextDrawingContext&, const wxRect& rect, const wxRect&,
                int style) override
    {
        ++m_layouts;
        SetPosition(rect.GetPosition());
        const int width = std::max(rect.width, m_minWidth);
        const int lines = width >= m_maxWidth ? 1 : (m_maxWidth + width - 1) / width;
        int height = lines * 20 + m_extraHeight;
        if (style & wxRICHTEXT_FIXED_HEIGHT)
            height = std::max(height, rect.height);
        SetCachedSize(wxSize(rect.width, height));
        SetMinSize(wxSize(m_minWidth, height));
        SetMaxSize(wxSize(m_maxWidth, height));
        return true;
    }

    int m_minWidth;
    int m_maxWidth;
    int m_extraHeight = 0;
    int m_layouts = 0;
};

/**
    A table of rows x cols measured cells (each 10 to 40 pixels wide unless
    changed), laid out on a memory DC.
*/
class MeasuredTable
{
public:
    MeasuredTable(int rows, int cols) : m_bitmap(100, 100, 24), m_context(nullptr)
    {
        m_dc.SelectObject(m_bitmap);
        table.SetRowCount(rows);
        table.SetColumnCount(cols);
        for (int r = 0; r < rows; r++)
        {
            wxRichTextObjectPtrArray row;
            for (int c = 0; c < cols; c++)
            {
                MeasuredCell* cell = new MeasuredCell(&table, 10, 40);
                table.AppendChild(cell);
                row.Add(cell);
            }
            table.GetCells().Add(row);
        }
        long end = 0;
        table.CalculateRange(0, end);
    }
    ~MeasuredTable() { m_dc.SelectObject(wxNullBitmap); }

    MeasuredCell* Cell(int row, int col)
    {
        return dynamic_cast<MeasuredCell*>(table.GetCell(row, col));
    }

    /// Sets a cell's content widths.
    void SetContent(int row, int col, int minWidth, int maxWidth)
    {
        Cell(row, col)->m_minWidth = minWidth;
        Cell(row, col)->m_maxWidth = maxWidth;
    }

    /// Lays the table out in a rectangle of the given width at (0, 0).
    void Layout(int width)
    {
        const wxRect rect(0, 0, width, 1000);
        table.Layout(m_dc, m_context, rect, rect, 0);
    }

    /// The cells' widths in one row, as laid out.
    std::vector<int> RowWidths(int row)
    {
        std::vector<int> widths;
        for (int c = 0; c < table.GetColumnCount(); c++)
            widths.push_back(table.GetCell(row, c)->GetCachedSize().x);
        return widths;
    }

    wxDC& DC() { return m_dc; }
    wxRichTextDrawingContext& Context() { return m_context; }

    wxRichTextTable table;

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxRichTextDrawingContext m_context;
};

inline void SetPixels(wxTextAttrDimension& dim, int pixels)
{
    dim.SetValue(pixels, wxTEXT_ATTR_UNITS_PIXELS);
}

} // namespace rttable
