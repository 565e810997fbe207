// Selecting what an editing command has just inserted (a table, a text box,
// any other object), deleting an object with the parent it leaves empty,
// telling whether a range has one set of character attributes, replacing a
// control's whole content as one undo step, and attribute comparison
// restricted to chosen flags.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/autostyles.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtexttable.h"

namespace
{

// The first shown cell of the table, row by row and column by column.
wxRichTextCell* FirstShownCell(wxRichTextTable* table)
{
    const wxRichTextObjectPtrArrayArray& rows = table->GetCells();
    for (size_t r = 0; r < rows.GetCount(); r++)
    {
        for (size_t c = 0; c < rows[r].GetCount(); c++)
        {
            wxRichTextCell* cell = dynamic_cast<wxRichTextCell*>(rows[r][c]);
            if (cell && cell->IsShown())
                return cell;
        }
    }
    return nullptr;
}

bool Overlaps(const wxRichTextRange& a, const wxRichTextRange& b)
{
    return a.GetStart() <= b.GetEnd() && a.GetEnd() >= b.GetStart();
}

} // namespace

bool wxTextAttrEqPartial(const wxRichTextAttr& a, const wxRichTextAttr& b, long flags)
{
    wxRichTextAttr restricted(b);
    restricted.SetFlags(b.GetFlags() & flags);
    return a.EqPartial(restricted, true);
}

bool RichTextUtilities::SetSpecialSelection(wxRichTextCtrl* ctrl, wxRichTextParagraphLayoutBox* container,
                                            wxRichTextObject* object)
{
    if (!ctrl || !container || !object)
        return false;

    wxRichTextTable* table = dynamic_cast<wxRichTextTable*>(object);
    if (table && table->IsShown())
    {
        if (wxRichTextCell* cell = FirstShownCell(table))
        {
            ctrl->SetFocusObject(cell);
            ctrl->SetInsertionPoint(0);
            SetSelection(ctrl, table);
            ctrl->ShowPosition(0);
            return true;
        }
    }

    wxRichTextBox* box = dynamic_cast<wxRichTextBox*>(object);
    if (box && !table && !dynamic_cast<wxRichTextCell*>(box) && box->IsShown())
    {
        ctrl->SetFocusObject(box);
        ctrl->SetInsertionPoint(0);
        ctrl->ShowPosition(0);
        ctrl->SetSelection(box->GetOwnRange().GetStart(), box->GetOwnRange().GetEnd() + 1);
        return true;
    }

    ctrl->SetFocusObject(container);
    if (container != object)
    {
        const wxRichTextRange& range = object->GetRange();
        ctrl->ShowPosition(range.GetStart());
        ctrl->SetSelection(range.GetStart(), range.GetEnd() + 1);
    }
    return true;
}

bool RichTextUtilities::SetSelection(wxRichTextCtrl* ctrl, wxRichTextTable* table)
{
    if (!ctrl || !table || table->GetChildCount() == 0)
        return false;
    const wxRichTextSelection selection(wxRichTextRange(0, long(table->GetChildCount()) - 1), table);
    return SetSelection(ctrl, selection);
}

bool RichTextUtilities::SetSelection(wxRichTextCtrl* ctrl, const wxRichTextSelection& selection)
{
    if (!ctrl)
        return false;
    const wxRichTextSelection oldSelection = ctrl->GetSelection();
    ctrl->SetSelection(selection);
    ctrl->RefreshForSelectionChange(oldSelection, selection);
    return true;
}

bool RichTextUtilities::DeleteObjectAndEmptyParent(wxRichTextObject* object)
{
    wxRichTextCompositeObject* parent =
        object ? dynamic_cast<wxRichTextCompositeObject*>(object->GetParent()) : nullptr;
    if (!parent)
        return false;

    parent->RemoveChild(object, true);

    // A container is never left without any child: an emptied parent goes
    // only when it has siblings.
    wxRichTextCompositeObject* grandParent = dynamic_cast<wxRichTextCompositeObject*>(parent->GetParent());
    if (parent->GetChildCount() == 0 && grandParent && grandParent->GetChildCount() >= 2)
        grandParent->RemoveChild(parent, true);
    return true;
}

bool RichTextUtilities::IsCharacterStyleForRangeConsistent(wxRichTextParagraphLayoutBox* box,
                                                           const wxRichTextRange& range, wxRichTextAttr& attr)
{
    attr = wxRichTextAttr();
    if (!box)
        return false;

    bool first = true;
    for (wxRichTextObjectList::compatibility_iterator node = box->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextCompositeObject* para = dynamic_cast<wxRichTextCompositeObject*>(node->GetData());
        if (!para || para->GetChildCount() == 0 || !Overlaps(para->GetRange(), range))
            continue;
        for (wxRichTextObjectList::compatibility_iterator child = para->GetChildren().GetFirst(); child;
             child = child->GetNext())
        {
            const wxRichTextObject* obj = child->GetData();
            if (!Overlaps(obj->GetRange(), range))
                continue;
            if (first)
            {
                attr = obj->GetAttributes();
                first = false;
            }
            else if (!(obj->GetAttributes() == attr))
                return false;
        }
    }
    return true;
}

bool RichTextUtilities::UndoableReplaceContentWithBuffer(wxRichTextCtrl* ctrl, wxRichTextBuffer& buffer,
                                                         const wxString& actionName)
{
    if (!ctrl)
        return false;

    wxRichTextStyleSheet* sheet = ctrl->GetStyleSheet();
    buffer.UpdateRanges();
    if (sheet)
        wxAutomaticStylesHelper(&buffer).ApplyStyleSheet(sheet);

    wxRichTextBuffer& target = ctrl->GetBuffer();
    ctrl->SetFocusObject(&target);
    ctrl->SelectAll();
    ctrl->BeginBatchUndo(actionName);

    ctrl->SetCaretPosition(-1);
    if (ctrl->HasSelection())
    {
        target.DeleteRangeWithUndo(ctrl->GetInternalSelectionRange(), ctrl, &target);
        ctrl->SelectNone();
    }
    target.DeleteChildren();
    ctrl->SetDefaultStyle(wxRichTextAttr());

    target.InsertParagraphsWithUndo(&target, 0, buffer, ctrl, 0);
    ctrl->EndBatchUndo();

    if (sheet)
        wxAutomaticStylesHelper(ctrl).ApplyStyleSheet(sheet);

    target.Invalidate(wxRICHTEXT_ALL);
    ctrl->Refresh();
    return true;
}
