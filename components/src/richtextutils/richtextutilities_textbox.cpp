// Text boxes and single objects of paragraphs: inserting a box at the caret,
// applying a box style where the user means it, taking a box apart, finding
// a paragraph's only box, image or table, and the formatting at a position
// with box attributes.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/autostyles.h"
#include "richtextutils/richtextiterator.h"

#include "richtext/richtextaction.h"
#include "richtext/richtextbox.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtexttable.h"

#include <wx/intl.h>

namespace
{

// Exactly of class T: a table is a box, but not the box a caller asks for.
template <typename T>
bool IsExactly(const wxRichTextObject* obj)
{
    return obj && obj->GetClassInfo() == wxCLASSINFO(T);
}

// The paragraph's only object of class T, passing over empty text runs and
// bookmark fields; null when there is none, two, or anything else.
template <typename T>
T* FindSingleObject(wxRichTextParagraph* para)
{
    if (!para)
        return nullptr;
    T* found = nullptr;
    for (wxRichTextObjectList::compatibility_iterator node = para->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        if (IsExactly<T>(child))
        {
            if (found)
                return nullptr;
            found = static_cast<T*>(child);
        }
        else if (wxRichTextPlainText* text = dynamic_cast<wxRichTextPlainText*>(child))
        {
            if (!text->IsEmpty())
                return nullptr;
        }
        else if (!(dynamic_cast<wxRichTextField*>(child) &&
                   child->GetProperties().GetPropertyString(wxS("object-name")) == wxS("bookmark")))
            return nullptr;
    }
    return found;
}

// The box formatting a new box gets without a box style: 2 mm padding and a
// 1-point solid black border.
void SetDefaultBoxFormatting(wxTextBoxAttr& box)
{
    box.GetMargins().Reset();
    box.GetPadding().GetLeft().SetValue(20, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.GetPadding().GetRight().SetValue(20, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.GetPadding().GetTop().SetValue(20, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.GetPadding().GetBottom().SetValue(20, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.GetBorder().SetColour(*wxBLACK);
    box.GetBorder().SetWidth(100, wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT);
    box.GetBorder().SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
}

} // namespace

bool RichTextUtilities::SelectionContainsBoxObject(wxRichTextCtrl* ctrl)
{
    if (!ctrl || !ctrl->HasSelection())
        return false;

    const wxRichTextRange selection = ctrl->GetInternalSelectionRange();
    wxRichTextIterator it(ctrl->GetFocusObject(), 0);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        wxRichTextObject* obj = it.GetCurrentObject();
        if (obj->GetRange().GetStart() > selection.GetEnd())
            return false;
        if (obj->GetRange().IsOutside(selection))
            continue;
        if (CanHaveBoxStyle(obj))
            return true;
    }
    return false;
}

bool RichTextUtilities::InsertTextBox(wxRichTextCtrl* ctrl, const wxString& boxStyleName, wxRichTextBox* box,
                                      bool boxAlreadyFormatted)
{
    if (!ctrl)
    {
        delete box;
        return false;
    }

    wxRichTextBuffer& buffer = ctrl->GetBuffer();
    wxRichTextParagraphLayoutBox* container = buffer.GetFocusContainer(ctrl);
    wxRichTextStyleSheet* sheet = buffer.GetStyleSheet();

    wxString paraStyleName = wxS("Normal");
    if (wxRichTextParagraph* para = container->GetParagraphAtPosition(ctrl->GetCaretPosition(), true))
        paraStyleName = para->GetAttributes().GetParagraphStyleName();

    wxRichTextAttr basicStyle = container->GetBasicStyle();

    wxRichTextBox* newBox = box ? box : new wxRichTextBox;
    newBox->Clear();

    ctrl->BeginBatchUndo(_("Insert Text Box"));

    const bool hadSelection = ctrl->HasSelection();
    if (hadSelection)
    {
        const wxRichTextRange selection = ctrl->GetInternalSelectionRange();
        container->CopyFragment(selection, *newBox);
        container->DeleteRangeWithUndo(selection, ctrl, &buffer);
    }
    else
    {
        wxRichTextAttr paraAttr;
        if (wxRichTextParagraphStyleDefinition* def =
                (sheet && !paraStyleName.empty()) ? sheet->FindParagraphStyle(paraStyleName, true) : nullptr)
            paraAttr = def->GetStyleMergedWithBase(sheet);
        if (!paraStyleName.empty())
            paraAttr.SetParagraphStyleName(paraStyleName);
        newBox->AddParagraph(_("Text box"), &paraAttr);
    }

    if (!boxAlreadyFormatted)
    {
        if (boxStyleName.empty())
        {
            SetDefaultBoxFormatting(basicStyle.GetTextBoxAttr());
            SetBoxAttributes(newBox, basicStyle);
        }
        else
        {
            if (wxRichTextBoxStyleDefinition* def = sheet ? sheet->FindBoxStyle(boxStyleName, true) : nullptr)
                SetBoxAttributes(newBox, def->GetStyleMergedWithBase(sheet));
        }
    }

    wxRichTextObject* inserted =
        container->InsertObjectWithUndo(&buffer, ctrl->GetCaretPosition() + 1, newBox, ctrl, 0);
    ctrl->EndBatchUndo();

    if (wxRichTextBox* insertedBox = dynamic_cast<wxRichTextBox*>(inserted))
    {
        ctrl->SetFocusObject(insertedBox);
        if (!hadSelection)
            ctrl->SelectAll();
        ctrl->SetFocus();
    }
    return true;
}

bool RichTextUtilities::IntelligentlyApplyTextBoxStyle(wxRichTextCtrl* ctrl, wxRichTextBoxStyleDefinition* def,
                                                       bool alwaysNewBox)
{
    if (!ctrl || !def)
        return false;

    if (alwaysNewBox)
        return InsertTextBox(ctrl, def->GetName());

    wxRichTextBuffer& buffer = ctrl->GetBuffer();
    wxRichTextParagraphLayoutBox* focus = ctrl->GetFocusObject();
    const bool focusIsBox = IsExactly<wxRichTextBox>(focus);

    if (focusIsBox && !ctrl->HasSelection())
    {
        wxRichTextBox* box = static_cast<wxRichTextBox*>(focus);
        wxRichTextObject* clone = box->Clone();
        SetBoxAttributes(clone, def->GetStyleMergedWithBase(buffer.GetStyleSheet()));

        wxRichTextAction* action = new wxRichTextAction(nullptr, _("Change Box Style"), wxRICHTEXT_CMD_CHANGE_OBJECT,
                                                        &buffer, box->GetParentContainer(), ctrl, false);
        action->SetOldAndNewObjects(box, clone);
        action->SetPosition(box->GetRange().GetStart());
        action->SetRange(box->GetRange());
        buffer.SubmitAction(action);
        return true;
    }

    if ((focusIsBox && ctrl->HasSelection()) || SelectionContainsBoxObject(ctrl))
    {
        wxAutomaticStylesHelper helper(ctrl);
        helper.ApplyBoxStyle(def);
        return true;
    }

    return InsertTextBox(ctrl, def->GetName());
}

bool RichTextUtilities::RemoveBox(wxRichTextBox* box)
{
    wxRichTextParagraph* para = box ? dynamic_cast<wxRichTextParagraph*>(box->GetParent()) : nullptr;
    wxRichTextParagraphLayoutBox* layout =
        para ? dynamic_cast<wxRichTextParagraphLayoutBox*>(para->GetParent()) : nullptr;
    if (!layout)
        return false;

    wxRichTextObjectList::compatibility_iterator paraNode = layout->GetChildren().Find(para);
    wxRichTextObject* follower = paraNode && paraNode->GetNext() ? paraNode->GetNext()->GetData() : nullptr;

    while (box->GetChildCount() > 0)
    {
        wxRichTextObject* child = box->GetChild(0);
        box->RemoveChild(child, false);
        if (follower)
            layout->InsertChild(child, follower);
        else
            layout->AppendChild(child);
    }
    para->RemoveChild(box, true);

    // Positions after the box have moved: renumber from the top.
    wxRichTextParagraphLayoutBox* root = layout->GetBuffer();
    if (!root)
        root = layout;
    root->UpdateRanges();
    root->Invalidate(wxRICHTEXT_ALL);
    return true;
}

wxRichTextBox* RichTextUtilities::FindSingleBox(wxRichTextParagraph* para)
{
    return FindSingleObject<wxRichTextBox>(para);
}

wxRichTextImage* RichTextUtilities::FindSingleImage(wxRichTextParagraph* para)
{
    return FindSingleObject<wxRichTextImage>(para);
}

wxRichTextTable* RichTextUtilities::FindTable(wxRichTextParagraph* para)
{
    if (!para)
        return nullptr;
    for (wxRichTextObjectList::compatibility_iterator node = para->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        if (IsExactly<wxRichTextTable>(node->GetData()))
            return static_cast<wxRichTextTable*>(node->GetData());
    }
    return nullptr;
}

bool RichTextUtilities::GetStyleIncludingBox(wxRichTextCtrl* ctrl, long position, wxRichTextAttr& attr,
                                             bool combine)
{
    if (!ctrl)
        return false;
    return GetStyleIncludingBox(ctrl->GetBuffer().GetFocusContainer(ctrl), position, attr, combine);
}

bool RichTextUtilities::GetStyleIncludingBox(wxRichTextParagraphLayoutBox* container, long position,
                                             wxRichTextAttr& attr, bool combine)
{
    if (!container)
        return false;

    if (attr.IsParagraphStyle())
    {
        wxRichTextParagraph* para = container->GetParagraphAtPosition(position, false);
        if (!para)
            return false;
        if (combine)
        {
            wxRichTextAttr combined(container->GetAttributes());
            combined.GetTextBoxAttr().Reset();
            wxRichTextApplyStyle(combined, para->GetAttributes());
            attr = combined;
        }
        else
            attr = para->GetAttributes();
        return true;
    }

    wxRichTextObject* leaf = container->GetLeafObjectAtPosition(position);
    if (!leaf)
        return false;
    wxRichTextParagraph* para = dynamic_cast<wxRichTextParagraph*>(leaf->GetParent());
    if (combine && para)
        attr = para->GetCombinedAttributes(leaf->GetAttributes(), true);
    else
        attr = leaf->GetAttributes();
    return true;
}
