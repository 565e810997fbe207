// wxRichTextTable: copying, grid lookups, positions, selections, cell styles
// and the table properties dialog.

#include "richtext/richtexttable.h"

#include <wx/arrimpl.cpp>
#include <wx/intl.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtexttabledlg.h"

WX_DEFINE_OBJARRAY(wxRichTextObjectPtrArrayArray);

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextTable, wxRichTextBox);

namespace
{

/// The window id of the table properties dialog.
const wxWindowID kTablePropertiesDialogId = 11500;

} // namespace

wxRichTextTable::wxRichTextTable(wxRichTextObject* parent) : wxRichTextBox(parent)
{
    Init();
}

wxRichTextTable::wxRichTextTable(const wxRichTextTable& obj) : wxRichTextBox()
{
    Init();
    Copy(obj);
}

void wxRichTextTable::Init()
{
    m_rowCount = 0;
    m_colCount = 0;
}

void wxRichTextTable::Copy(const wxRichTextTable& obj)
{
    wxRichTextBox::Copy(obj);

    // The box copy cloned the children in list order; the grid decides.
    ClearTable();
    m_rowCount = obj.m_rowCount;
    m_colCount = obj.m_colCount;
    for (size_t r = 0; r < obj.m_cells.GetCount(); r++)
    {
        const wxRichTextObjectPtrArray& sourceRow = obj.m_cells[r];
        wxRichTextObjectPtrArray row;
        for (size_t c = 0; c < sourceRow.GetCount(); c++)
        {
            wxRichTextObject* cell = sourceRow[c]->Clone();
            AppendChild(cell);
            row.Add(cell);
        }
        m_cells.Add(row);
    }
}

wxString wxRichTextTable::GetPropertiesMenuLabel() const
{
    return _("&Table");
}

// Grid lookups.

wxRichTextCell* wxRichTextTable::GetCell(int row, int col) const
{
    if (row < 0 || col < 0 || row >= m_rowCount || col >= m_colCount)
        return nullptr;
    // A grid read from a file may be shorter than its counts say.
    if (size_t(row) >= m_cells.GetCount())
        return nullptr;
    const wxRichTextObjectPtrArray& cells = m_cells[row];
    if (size_t(col) >= cells.GetCount())
        return nullptr;
    return dynamic_cast<wxRichTextCell*>(cells[col]);
}

wxRichTextCell* wxRichTextTable::GetCell(long pos) const
{
    int row = 0;
    int col = 0;
    if (!GetCellRowColumnPosition(pos, row, col))
        return nullptr;
    return GetCell(row, col);
}

bool wxRichTextTable::GetCellRowColumnPosition(long pos, int& row, int& col) const
{
    if (m_rowCount == 0 || m_colCount == 0)
        return false;
    // Signed division: a negative position gives a negative column.
    const long r = pos / m_colCount;
    const long c = pos - r * m_colCount;
    if (r < 0 || r >= m_rowCount || c < 0 || c >= m_colCount)
        return false;
    row = int(r);
    col = int(c);
    return true;
}

wxPosition wxRichTextTable::GetFocusedCell() const
{
    const wxRichTextBuffer* buffer = GetBuffer();
    const wxRichTextCtrl* ctrl = buffer ? buffer->GetRichTextCtrl() : nullptr;
    if (!ctrl)
        return wxPosition(-1, -1);

    const wxRichTextObject* focus = ctrl->GetFocusObject();
    for (size_t r = 0; r < m_cells.GetCount(); r++)
    {
        const wxRichTextObjectPtrArray& row = m_cells[r];
        for (size_t c = 0; c < row.GetCount(); c++)
        {
            if (row[c] == focus)
                return wxPosition(int(r), int(c));
        }
    }
    return wxPosition(-1, -1);
}

// Ranges and positions.

void wxRichTextTable::CalculateRange(long start, long& end)
{
    long current = 0;
    long lastEnd = -1;
    for (size_t r = 0; r < m_cells.GetCount(); r++)
    {
        const wxRichTextObjectPtrArray& row = m_cells[r];
        for (size_t c = 0; c < row.GetCount(); c++)
        {
            long cellEnd = 0;
            row[c]->CalculateRange(current, cellEnd);
            lastEnd = cellEnd;
            current = cellEnd + 1;
        }
    }

    end = start;
    m_range.SetRange(start, start);
    m_ownRange.SetRange(0, GetChildCount() == 0 ? -1 : lastEnd);
}

bool wxRichTextTable::DeleteRange(const wxRichTextRange& WXUNUSED(range))
{
    return true;
}

wxString wxRichTextTable::GetTextForRange(const wxRichTextRange& range) const
{
    return wxRichTextParagraphLayoutBox::GetTextForRange(range);
}

bool wxRichTextTable::GetRangeSize(const wxRichTextRange& range, wxSize& size, int& descent,
                                   wxDC& dc, wxRichTextDrawingContext& context, int flags,
                                   const wxPoint& position, const wxSize& parentSize,
                                   wxArrayInt* partialExtents) const
{
    return wxRichTextParagraphLayoutBox::GetRangeSize(range, size, descent, dc, context, flags,
                                                      position, parentSize, partialExtents);
}

bool wxRichTextTable::FindPosition(wxDC& dc, wxRichTextDrawingContext& context, long index,
                                   wxPoint& pt, int* height, bool forceLineStart)
{
    wxRichTextCell* cell = GetCell(index + 1);
    if (!cell)
        return false;
    return cell->FindPosition(dc, context, -1, pt, height, forceLineStart);
}

int wxRichTextTable::HitTest(wxDC& dc, wxRichTextDrawingContext& context, const wxPoint& pt,
                             long& textPosition, wxRichTextObject** obj,
                             wxRichTextObject** contextObj, int flags)
{
    for (size_t r = 0; r < m_cells.GetCount(); r++)
    {
        const wxRichTextObjectPtrArray& row = m_cells[r];
        for (size_t c = 0; c < row.GetCount(); c++)
        {
            wxRichTextObject* cell = row[c];
            if (cell->IsShown() && cell->GetRect().Contains(pt))
                return cell->HitTest(dc, context, pt, textPosition, obj, contextObj, flags);
        }
    }
    return wxRICHTEXT_HITTEST_NONE;
}

wxRichTextSelection wxRichTextTable::GetSelection(long start, long end) const
{
    wxRichTextSelection selection;
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
    if (!GetCellRowColumnPosition(start, row1, col1) || !GetCellRowColumnPosition(end, row2, col2))
        return selection;

    selection.SetContainer(const_cast<wxRichTextTable*>(this));
    for (int row = wxMin(row1, row2); row <= wxMax(row1, row2); row++)
    {
        for (int col = wxMin(col1, col2); col <= wxMax(col1, col2); col++)
        {
            const wxRichTextCell* cell = GetCell(row, col);
            if (cell && cell->IsShown())
                selection.Add(cell->GetRange());
        }
    }
    return selection;
}

// Styling.

bool wxRichTextTable::SetCellStyle(const wxRichTextSelection& selection,
                                   const wxRichTextAttr& style, int flags)
{
    if (selection.GetContainer() != this)
        return false;

    wxRichTextBuffer* buffer = GetBuffer();
    const bool batch = buffer && buffer->GetRichTextCtrl() && (flags & wxRICHTEXT_SETSTYLE_WITH_UNDO);
    if (batch)
        buffer->BeginBatchUndo(_("Set Cell Style"));

    for (wxRichTextObjectList::compatibility_iterator node = GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextCell* cell = dynamic_cast<wxRichTextCell*>(node->GetData());
        if (cell && selection.WithinSelection(cell->GetRange().GetStart()))
            SetStyle(cell, style, flags);
    }

    if (batch)
        buffer->EndBatchUndo();
    return true;
}

// Properties.

bool wxRichTextTable::EditProperties(wxWindow* parent, wxRichTextBuffer* buffer)
{
    if (!buffer)
        buffer = GetBuffer();
    wxRichTextCtrl* ctrl = buffer ? buffer->GetRichTextCtrl() : nullptr;
    const bool editable = ctrl && ctrl->IsEditable();

    wxRichTextTableBlock block;
    block.ComputeBlockForSelection(this, ctrl, true);

    wxRichTextTablePropertiesDialog dialog;
    dialog.SetTable(this, block);
    dialog.SetEditable(editable);
    if (!dialog.Create(parent, kTablePropertiesDialogId, _("Table Properties"), wxDefaultPosition,
                       wxSize(400, 300), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER))
        return false;

    if (dialog.ShowModal() == wxID_OK && editable && dialog.HasChanges())
        return dialog.ApplyChanges(ctrl);
    return false;
}
