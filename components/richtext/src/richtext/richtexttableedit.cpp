// wxRichTextTable: building, clearing, and inserting and deleting rows and
// columns, undoably when the table is shown in an editing control.

#include "richtext/richtexttable.h"

#include <climits>
#include <memory>
#include <unordered_set>
#include <vector>

#include <wx/intl.h>

#include "richtext/richtextaction.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"

namespace
{

using CellSet = std::unordered_set<const wxRichTextObject*>;

/// Whether a grid of rows x cols cells can be numbered in the table's range.
bool GridFits(long long rows, long long cols)
{
    return rows >= 0 && cols >= 0 && rows * cols <= INT_MAX;
}

/// The control of the table's buffer, or null.
wxRichTextCtrl* ControlOf(const wxRichTextTable* table)
{
    const wxRichTextBuffer* buffer = table->GetBuffer();
    return buffer ? buffer->GetRichTextCtrl() : nullptr;
}

/// Adds root and every object below it.
void CollectSubtree(const wxRichTextObject* root, CellSet& objects)
{
    std::vector<const wxRichTextObject*> pending(1, root);
    while (!pending.empty())
    {
        const wxRichTextObject* obj = pending.back();
        pending.pop_back();
        objects.insert(obj);
        if (const auto* composite = dynamic_cast<const wxRichTextCompositeObject*>(obj))
        {
            for (wxRichTextObjectList::compatibility_iterator node =
                     composite->GetChildren().GetFirst();
                 node; node = node->GetNext())
                pending.push_back(node->GetData());
        }
    }
}

/**
    The control must never be left pointing into cells that are about to be
    deleted: its focus moves to the container of the table, with the caret
    before the table, and a selection or selection anchor inside them is
    dropped. doomed null stands for every child of the table.

    The control's pointers are only compared, never followed: the objects
    below the doomed cells are collected instead, so a stale pointer held by
    the control can do no harm here.
*/
void ReleaseControlFromCells(wxRichTextTable* table, const CellSet* doomed)
{
    wxRichTextCtrl* ctrl = ControlOf(table);
    if (!ctrl)
        return;

    CellSet within;
    for (wxRichTextObjectList::compatibility_iterator node = table->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        if (!doomed || doomed->count(node->GetData()) > 0)
            CollectSubtree(node->GetData(), within);
    }
    if (within.empty())
        return;

    if (within.count(ctrl->GetSelection().GetContainer()) > 0 ||
        within.count(ctrl->GetSelectionAnchorObject()) > 0)
        ctrl->SelectNone();

    if (within.count(ctrl->GetFocusObject()) > 0)
    {
        ctrl->SetFocusObject(table->GetParentContainer(), false);
        ctrl->SetCaretPosition(table->GetRange().GetStart() - 1);
    }
}

/// Removes the cells from the table's children and deletes them, in one pass.
void DeleteCells(wxRichTextTable* table, const CellSet& doomed)
{
    wxRichTextObjectList& children = table->GetChildren();
    wxRichTextObjectList::compatibility_iterator node = children.GetFirst();
    while (node)
    {
        wxRichTextObjectList::compatibility_iterator next = node->GetNext();
        wxRichTextObject* child = node->GetData();
        if (doomed.count(child) > 0)
        {
            children.Erase(node);
            delete child;
        }
        node = next;
    }
}

/// A new cell with attr and one empty paragraph, appended to the table's children.
wxRichTextCell* AppendNewCell(wxRichTextTable* table, const wxRichTextAttr& attr)
{
    wxRichTextCell* cell = new wxRichTextCell;
    cell->SetAttributes(attr);
    table->AppendChild(cell);
    cell->AddParagraph(wxEmptyString);
    return cell;
}

/// Attributes for new rows and columns: attr, with the buffer's basic text
/// colour when attr has none.
wxRichTextAttr NewCellAttributes(const wxRichTextTable* table, const wxRichTextAttr& attr)
{
    wxRichTextAttr cellAttr(attr);
    const wxRichTextBuffer* buffer = table->GetBuffer();
    if (!cellAttr.HasTextColour() && buffer && buffer->GetBasicStyle().HasTextColour())
        cellAttr.SetTextColour(buffer->GetBasicStyle().GetTextColour());
    return cellAttr;
}

/**
    The table as it is before a change, when the change is to be undoable:
    the table lies in a buffer shown in a control that records undo.
*/
std::unique_ptr<wxRichTextObject> CopyForUndo(const wxRichTextTable* table)
{
    const wxRichTextCtrl* ctrl = ControlOf(table);
    if (!ctrl || ctrl->SuppressingUndo())
        return nullptr;
    return std::unique_ptr<wxRichTextObject>(table->Clone());
}

/**
    After a change of the grid: renumbers the cells, marks the layout out of
    date and, with the copy from before, records the change as one undoable
    step. The change is already made, so the step is stored without being
    done; undoing swaps the copy into the tree in place of the table, and
    redoing swaps them back.

    The step's container is the one the table lies in: the table itself is
    swapped out by undo, and the container must stay in the tree to be laid
    out again and to take the focus.
*/
void FinishChange(wxRichTextTable* table, std::unique_ptr<wxRichTextObject> before,
                  const wxString& name)
{
    table->UpdateRanges();
    table->InvalidateHierarchy(wxRICHTEXT_ALL);
    if (!before)
        return;

    wxRichTextBuffer* buffer = table->GetBuffer();
    wxRichTextCtrl* ctrl = buffer->GetRichTextCtrl();
    wxRichTextAction* action =
        new wxRichTextAction(nullptr, name, wxRICHTEXT_CMD_CHANGE_OBJECT, buffer,
                             table->GetParentContainer(), ctrl, true);
    action->SetOldAndNewObjects(table, before.release());
    action->SetPosition(table->GetRange().GetStart());
    action->SetRange(table->GetRange());
    buffer->SubmitAction(action);

    if (!ctrl->IsFrozen())
    {
        ctrl->LayoutContent();
        ctrl->Refresh(false);
    }
}

} // namespace

// Building and clearing.

void wxRichTextTable::Clear()
{
    ReleaseControlFromCells(this, nullptr);
    m_cells.Clear();
    m_rowCount = 0;
    m_colCount = 0;
    wxRichTextBox::Clear();
    // New cells may come to lie where the deleted ones did.
    m_layoutMemory.Forget();
    DoInvalidate(wxRICHTEXT_ALL);
}

void wxRichTextTable::ClearTable()
{
    Clear();
}

bool wxRichTextTable::CreateTable(int rows, int cols)
{
    if (rows < 1 || cols < 1 || !GridFits(rows, cols))
        return false;

    ClearTable();

    wxRichTextAttr cellAttr;
    if (GetAttributes().HasTextColour())
        cellAttr.SetTextColour(GetAttributes().GetTextColour());

    m_rowCount = rows;
    m_colCount = cols;
    for (int r = 0; r < rows; r++)
    {
        wxRichTextObjectPtrArray row;
        for (int c = 0; c < cols; c++)
            row.Add(AppendNewCell(this, cellAttr));
        m_cells.Add(row);
    }
    UpdateRanges();
    return true;
}

// Rows and columns.

bool wxRichTextTable::AddRows(int startRow, int noRows, const wxRichTextAttr& attr)
{
    if (startRow < 0 || noRows < 1 || startRow > m_rowCount ||
        !GridFits(static_cast<long long>(m_rowCount) + noRows, m_colCount))
        return false;

    std::unique_ptr<wxRichTextObject> before = CopyForUndo(this);
    const wxRichTextAttr cellAttr = NewCellAttributes(this, attr);
    const bool append = startRow == m_rowCount;

    for (int i = 0; i < noRows; i++)
    {
        wxRichTextObjectPtrArray row;
        for (int c = 0; c < m_colCount; c++)
            row.Add(AppendNewCell(this, cellAttr));

        const size_t at = size_t(startRow) + size_t(i);
        if (append || at >= m_cells.GetCount())
            m_cells.Add(row);
        else
            m_cells.Insert(row, at);
    }
    m_rowCount += noRows;

    FinishChange(this, std::move(before), _("Add Row"));
    return true;
}

bool wxRichTextTable::AddColumns(int startCol, int noCols, const wxRichTextAttr& attr)
{
    if (startCol < 0 || noCols < 1 || startCol > m_colCount ||
        !GridFits(m_rowCount, static_cast<long long>(m_colCount) + noCols))
        return false;

    std::unique_ptr<wxRichTextObject> before = CopyForUndo(this);
    const wxRichTextAttr cellAttr = NewCellAttributes(this, attr);
    const bool append = startCol == m_colCount;

    for (size_t r = 0; r < m_cells.GetCount(); r++)
    {
        wxRichTextObjectPtrArray& row = m_cells[r];
        for (int j = 0; j < noCols; j++)
        {
            wxRichTextCell* cell = AppendNewCell(this, cellAttr);
            const size_t at = size_t(startCol) + size_t(j);
            if (append || at >= row.GetCount())
                row.Add(cell);
            else
                row.Insert(cell, at);
        }
    }
    m_colCount += noCols;

    FinishChange(this, std::move(before), _("Add Column"));
    return true;
}

bool wxRichTextTable::DeleteRows(int startRow, int noRows)
{
    // The last row never goes: a table without rows has nowhere for the caret.
    if (startRow < 0 || noRows < 1 || static_cast<long long>(startRow) + noRows > m_rowCount ||
        noRows >= m_rowCount)
        return false;

    std::unique_ptr<wxRichTextObject> before = CopyForUndo(this);

    const size_t first = wxMin(size_t(startRow), m_cells.GetCount());
    const size_t count = wxMin(size_t(noRows), m_cells.GetCount() - first);
    CellSet doomed;
    for (size_t r = first; r < first + count; r++)
    {
        const wxRichTextObjectPtrArray& row = m_cells[r];
        for (size_t c = 0; c < row.GetCount(); c++)
            doomed.insert(row[c]);
    }

    ReleaseControlFromCells(this, &doomed);
    DeleteCells(this, doomed);
    if (count > 0)
        m_cells.RemoveAt(first, count);
    m_rowCount -= noRows;

    FinishChange(this, std::move(before), _("Delete Row"));
    return true;
}

bool wxRichTextTable::DeleteColumns(int startCol, int noCols)
{
    if (startCol < 0 || noCols < 1 || static_cast<long long>(startCol) + noCols > m_colCount ||
        noCols >= m_colCount)
        return false;

    std::unique_ptr<wxRichTextObject> before = CopyForUndo(this);

    CellSet doomed;
    for (size_t r = 0; r < m_cells.GetCount(); r++)
    {
        const wxRichTextObjectPtrArray& row = m_cells[r];
        const size_t last = wxMin(size_t(startCol) + size_t(noCols), row.GetCount());
        for (size_t c = size_t(startCol); c < last; c++)
            doomed.insert(row[c]);
    }

    ReleaseControlFromCells(this, &doomed);
    DeleteCells(this, doomed);
    for (size_t r = 0; r < m_cells.GetCount(); r++)
    {
        wxRichTextObjectPtrArray& row = m_cells[r];
        if (size_t(startCol) < row.GetCount())
            row.RemoveAt(startCol, wxMin(size_t(noCols), row.GetCount() - size_t(startCol)));
    }
    m_colCount -= noCols;

    FinishChange(this, std::move(before), _("Delete Column"));
    return true;
}
