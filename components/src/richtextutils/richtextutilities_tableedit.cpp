// RichTextUtilities: table edits that follow the editing control - rows
// inserted as one undo step, and the block of cells the selection covers.

#include "richtextutils/richtextutilities.h"

#include <memory>

#include <wx/intl.h>

#include "richtext/richtextaction.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtexttable.h"
#include "richtextutils/richtextutilities_tablesinternal.h"

using rttables::CloneTable;
using rttables::GridIsSound;

wxRichTextTable* RichTextUtilities::InsertTableRowsWithUndo(wxRichTextCtrl* ctrl,
                                                            wxRichTextTable* table, int row,
                                                            int count, bool insertBefore)
{
    if (!ctrl || !GridIsSound(table) || table->GetBuffer() != &ctrl->GetBuffer() || row < 0 ||
        row >= table->GetRowCount() || count < 1)
        return nullptr;
    wxRichTextParagraphLayoutBox* container = table->GetParentContainer();
    if (!container)
        return nullptr;

    wxRichTextAttr paraAttr;
    if (const wxRichTextParagraph* para = GetFirstParagraph(*table->GetCell(row, 0)))
        paraAttr = para->GetAttributes();

    const int index = insertBefore ? row : row + 1;
    std::unique_ptr<wxRichTextTable> copy = CloneTable(table);
    // The copy is in no buffer yet, so adding rows records nothing.
    if (!copy || !copy->AddRows(index, count))
        return nullptr;
    for (int i = 0; i < count; i++)
    {
        for (int c = 0; c < copy->GetColumnCount(); c++)
        {
            wxRichTextCell* cell = copy->GetCell(index + i, c);
            cell->SetAttributes(table->GetCell(row, c)->GetAttributes());
            if (wxRichTextParagraph* para = GetFirstParagraph(*cell))
                para->SetAttributes(paraAttr);
        }
    }
    // Only the table's first row keeps the top border the first row had.
    if (row == 0)
    {
        for (int r = 1; r <= count; r++)
            for (int c = 0; c < copy->GetColumnCount(); c++)
                copy->GetCell(r, c)->GetAttributes().GetTextBoxAttr().GetBorder().GetTop().Reset();
    }
    SortTableChildren(copy.get());
    copy->UpdateRanges();

    wxRichTextBuffer& buffer = ctrl->GetBuffer();
    auto* action = new wxRichTextAction(nullptr, _("Add Rows"), wxRICHTEXT_CMD_CHANGE_OBJECT,
                                        &buffer, container, ctrl);
    wxRichTextTable* result = copy.release();
    action->SetOldAndNewObjects(table, result);
    action->SetPosition(table->GetRange().GetStart());
    action->SetRange(table->GetRange());
    buffer.SubmitAction(action);
    return result;
}

bool RichTextUtilities::ComputeBlockForSelectionUnlessPartialSelection(wxRichTextTableBlock& block,
                                                                       wxRichTextTable* table,
                                                                       wxRichTextCtrl* ctrl)
{
    if (!ctrl || !GridIsSound(table))
        return false;
    block = wxRichTextTableBlock(0, table->GetColumnCount() - 1, 0, table->GetRowCount() - 1);

    const wxRichTextSelection selection = ctrl->GetSelection();
    if (!selection.IsValid() || selection.GetContainer() != table)
        return false;

    wxRichTextTableBlock selected;
    for (int r = 0; r < table->GetRowCount(); r++)
    {
        for (int c = 0; c < table->GetColumnCount(); c++)
        {
            if (!selection.WithinSelection(table->GetCell(r, c)->GetRange().GetStart()))
                continue;
            if (selected.RowStart() == -1 || r < selected.RowStart())
                selected.RowStart() = r;
            if (selected.RowEnd() == -1 || r > selected.RowEnd())
                selected.RowEnd() = r;
            if (selected.ColStart() == -1 || c < selected.ColStart())
                selected.ColStart() = c;
            if (selected.ColEnd() == -1 || c > selected.ColEnd())
                selected.ColEnd() = c;
        }
    }
    if (selected.RowStart() != -1)
        block = selected;
    return true;
}

bool RichTextUtilities::SetCellStyleAfterEditing(wxRichTextTable* table,
                                                 const wxRichTextSelection& selection,
                                                 const wxRichTextAttr& before,
                                                 const wxRichTextAttr& after, int flags)
{
    if (!table || selection.GetContainer() != table)
        return false;

    // What each side lacks, then what only the after-editing side lacks:
    // the attributes the dialog cleared.
    wxRichTextAttr beforeCommon, beforeClashing, beforeAbsent;
    beforeCommon.CollectCommonAttributes(before, beforeClashing, beforeAbsent);
    wxRichTextAttr afterCommon, afterClashing, afterAbsent;
    afterCommon.CollectCommonAttributes(after, afterClashing, afterAbsent);
    wxRichTextAttr cleared;
    cleared.Apply(afterAbsent, &beforeAbsent);

    wxRichTextBuffer* buffer = table->GetBuffer();
    const bool batch =
        buffer && buffer->GetRichTextCtrl() && (flags & wxRICHTEXT_SETSTYLE_WITH_UNDO);
    if (batch)
        buffer->BeginBatchUndo(_("Set Cell Style"));
    for (wxRichTextObjectList::compatibility_iterator node = table->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        auto* cell = dynamic_cast<wxRichTextCell*>(node->GetData());
        if (!cell || !selection.WithinSelection(cell->GetRange().GetStart()))
            continue;
        wxRichTextAttr attr(cell->GetAttributes());
        attr.Apply(after);
        attr.RemoveStyle(cleared);
        // Sets the whole attribute set, as one undoable step when batching.
        table->SetStyle(cell, attr, flags | wxRICHTEXT_SETSTYLE_RESET);
    }
    if (batch)
        buffer->EndBatchUndo();
    return true;
}
