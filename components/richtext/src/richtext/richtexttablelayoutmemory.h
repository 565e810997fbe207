// wxRichTextTableLayoutMemory: what a table's last layout worked out, so that
// the next one lays out again only the cells and rows that changed.
#pragma once

#include <vector>

#include <wx/gdicmn.h>

#include "richtext/richtextattr.h"

class wxRichTextCell;

/**
    What a table remembers of its last layout.

    Measuring a cell (laying it out in the whole available space for its
    minimum and maximum widths) and placing a row (laying its cells out at
    their column widths, then again at the row's height) are what table
    layout spends its time on. A cell's widths hold until the cell changes or
    what every cell is laid out with changes (the resolution, the scale, the
    layout style and the table's attributes) or, for a cell whose layout
    takes the available space into account, that space. A row's placement
    holds while its cells and the column widths do; it only has to move.
*/
class wxRichTextTableLayoutMemory
{
public:
    /// What measuring one cell found.
    struct Measure
    {
        /// The cell measured at this grid place; null when none was.
        const wxRichTextCell* cell = nullptr;
        int minWidth = 0;
        int maxWidth = 0;
        /// Whether the cell's layout depends on the space it is given beyond
        /// its width: sizes of its own, or content other than text.
        bool takesSpace = true;
        /// The cell's own borders: with collapsed borders its neighbours
        /// draw, and measure, some of them.
        wxTextAttrBorders borders;
    };

    /// What every cell is laid out with besides its own content.
    struct Inputs
    {
        int ppi = 0;
        double scale = 0;
        int style = 0;
        wxRichTextAttr tableAttr;

        bool operator==(const Inputs& other) const
        {
            return ppi == other.ppi && scale == other.scale && style == other.style
                   && tableAttr == other.tableAttr;
        }
        bool operator!=(const Inputs& other) const { return !(*this == other); }
    };

    /// Nothing remembered: the next layout measures and places every cell.
    void Forget()
    {
        placed = false;
        inputs = Inputs();
        rect = wxRect();
        parentSize = wxSize();
        size = wxSize();
        space = wxSize();
        colWidths.clear();
        hSpacing = 0;
        vSpacing = 0;
        rowHeights.clear();
        m_cells.assign(m_cells.size(), Measure());
    }

    /// Makes room for a grid of rows x cols; for a grid of other dimensions
    /// than the last, forgets everything.
    void Fit(int rows, int cols)
    {
        if (rows == m_rows && cols == m_cols)
            return;
        m_rows = rows;
        m_cols = cols;
        m_cells.resize(size_t(rows) * size_t(cols));
        Forget();
    }

    Measure& At(int row, int col) { return m_cells[size_t(row) * size_t(m_cols) + size_t(col)]; }
    const Measure& At(int row, int col) const
    {
        return m_cells[size_t(row) * size_t(m_cols) + size_t(col)];
    }

    /// Whether the last layout placed every row (and the fields below hold).
    bool placed = false;
    Inputs inputs;
    /// The rectangles the last layout was given, and the size it came to.
    wxRect rect;
    wxSize parentSize;
    wxSize size;
    /// The available space of the last layout.
    wxSize space;
    std::vector<int> colWidths;
    int hSpacing = 0;
    int vSpacing = 0;
    std::vector<int> rowHeights;

private:
    int m_rows = 0;
    int m_cols = 0;
    std::vector<Measure> m_cells;
};
