// wxRichTextTableBlock: the rectangle of cells that a control's selection or
// focus covers in a table.

#include "richtext/richtexttable.h"

#include "richtext/richtextctrl.h"

namespace
{

/// The grid place of cell in table, searched row by row.
bool FindGridPlace(const wxRichTextTable* table, const wxRichTextObject* cell, int& row, int& col)
{
    const wxRichTextObjectPtrArrayArray& cells = table->GetCells();
    for (size_t r = 0; r < cells.GetCount(); r++)
    {
        for (size_t c = 0; c < cells[r].GetCount(); c++)
        {
            if (cells[r][c] == cell)
            {
                row = int(r);
                col = int(c);
                return true;
            }
        }
    }
    return false;
}

} // namespace

wxRichTextCell* wxRichTextTableBlock::GetFocusedCell(wxRichTextCtrl* ctrl)
{
    if (!ctrl)
        return nullptr;
    return dynamic_cast<wxRichTextCell*>(ctrl->GetFocusObject());
}

bool wxRichTextTableBlock::IsWholeTable(wxRichTextTable* table) const
{
    if (!table)
        return false;
    return m_colStart == 0 && m_colEnd == table->GetColumnCount() - 1 && m_rowStart == 0 &&
           m_rowEnd == table->GetRowCount() - 1;
}

bool wxRichTextTableBlock::ComputeBlockForSelection(wxRichTextTable* table, wxRichTextCtrl* ctrl,
                                                    bool requireCellSelection)
{
    if (!ctrl || !table)
        return false;

    m_colStart = 0;
    m_colEnd = table->GetColumnCount() - 1;
    m_rowStart = 0;
    m_rowEnd = table->GetRowCount() - 1;

    // A selection of the table's cells: the smallest block around them.
    const wxRichTextSelection& selection = ctrl->GetSelection();
    if (selection.IsValid() && selection.GetContainer() == table)
    {
        wxRichTextTableBlock selected;
        const wxRichTextObjectPtrArrayArray& cells = table->GetCells();
        for (size_t r = 0; r < cells.GetCount(); r++)
        {
            for (size_t c = 0; c < cells[r].GetCount(); c++)
            {
                if (!selection.WithinSelection(cells[r][c]->GetRange().GetStart()))
                    continue;
                const int row = int(r);
                const int col = int(c);
                if (selected.m_colStart == -1 || col < selected.m_colStart)
                    selected.m_colStart = col;
                if (selected.m_colEnd == -1 || col > selected.m_colEnd)
                    selected.m_colEnd = col;
                if (selected.m_rowStart == -1 || row < selected.m_rowStart)
                    selected.m_rowStart = row;
                if (selected.m_rowEnd == -1 || row > selected.m_rowEnd)
                    selected.m_rowEnd = row;
            }
        }
        if (selected.m_colStart != -1 && selected.m_colEnd != -1 && selected.m_rowStart != -1 &&
            selected.m_rowEnd != -1)
        {
            Copy(selected);
            return true;
        }
    }

    // The focus in one of the table's cells: that cell, when it counts.
    wxRichTextCell* cell = GetFocusedCell(ctrl);
    if (!cell || cell->GetParent() != table)
        return true;
    if (requireCellSelection &&
        (!ctrl->HasSelection() || ctrl->GetInternalSelectionRange() != cell->GetOwnRange()))
        return true;

    int row = 0;
    int col = 0;
    if (FindGridPlace(table, cell, row, col))
    {
        m_colStart = m_colEnd = col;
        m_rowStart = m_rowEnd = row;
    }
    return true;
}
