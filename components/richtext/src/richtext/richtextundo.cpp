// The undoable insertions and deletions of paragraph layout boxes and of the
// buffer: each builds one action and submits it to the buffer.

#include "richtext/richtextparagraphlayoutbox.h"

#include <wx/intl.h>

#include "richtext/richtextaction.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextstyles.h"

namespace
{

/// The buffer's default style without box attributes: what new paragraphs take.
wxRichTextAttr DefaultParagraphStyle(const wxRichTextBuffer* buffer)
{
    wxRichTextAttr attr(buffer->GetDefaultStyle());
    attr.GetTextBoxAttr().Reset();
    return attr;
}

/// The style from GetStyleForNewParagraph when the flags ask for it.
wxRichTextAttr PreviousParagraphStyle(const wxRichTextParagraphLayoutBox* box,
                                      wxRichTextBuffer* buffer, long pos, int flags,
                                      bool lookUpNewParaStyle)
{
    if (!(flags & wxRICHTEXT_INSERT_FLAG_PREVIOUS_PARAGRAPH_STYLE))
        return wxRichTextAttr();
    return box->GetStyleForNewParagraph(buffer, pos, false, lookUpNewParaStyle);
}

/// A new insertion action on box, not yet submitted.
wxRichTextAction* NewInsertAction(wxRichTextParagraphLayoutBox* box, wxRichTextBuffer* buffer,
                                  wxRichTextCtrl* ctrl, const wxString& name)
{
    return new wxRichTextAction(nullptr, name, wxRICHTEXT_CMD_INSERT, buffer, box, ctrl, false);
}

/// Records where the action puts the caret and what it covers, then submits it.
void SubmitAction(wxRichTextAction* action, wxRichTextBuffer* buffer, long pos,
                  const wxRichTextRange& range)
{
    action->SetPosition(pos);
    action->SetRange(range);
    buffer->SubmitAction(action);
}

/** Submits the insertion at pos of one object in a paragraph of its own,
    which joins the paragraph it lands in. The new paragraph takes the
    previous paragraph's style when the flags ask for it; makeObject gives
    the object to put in it. */
template <typename MakeObject>
void SubmitObjectInsertion(wxRichTextParagraphLayoutBox* box, wxRichTextBuffer* buffer,
                           wxRichTextCtrl* ctrl, long pos, int flags, const wxString& name,
                           MakeObject makeObject)
{
    wxRichTextAction* action = NewInsertAction(box, buffer, ctrl, name);

    const wxRichTextAttr paraStyle = PreviousParagraphStyle(box, buffer, pos, flags, false);

    wxRichTextParagraphLayoutBox& newParagraphs = action->GetNewParagraphs();
    wxRichTextAttr defaultStyle = DefaultParagraphStyle(buffer);
    wxRichTextParagraph* newPara = new wxRichTextParagraph(&newParagraphs, &defaultStyle);
    if (!paraStyle.IsDefault())
        newPara->SetAttributes(paraStyle);

    newPara->AppendChild(makeObject(newPara));
    newParagraphs.AppendChild(newPara);
    newParagraphs.UpdateRanges();
    newParagraphs.SetPartialParagraph(true);

    SubmitAction(action, buffer, pos, wxRichTextRange(pos, pos));
}

} // namespace

bool wxRichTextParagraphLayoutBox::InsertParagraphsWithUndo(
    wxRichTextBuffer* buffer, long pos, const wxRichTextParagraphLayoutBox& paragraphs,
    wxRichTextCtrl* ctrl, int WXUNUSED(flags))
{
    if (!buffer)
        return false;

    wxRichTextAction* action = NewInsertAction(this, buffer, ctrl, _("Insert Text"));
    wxRichTextParagraphLayoutBox& newParagraphs = action->GetNewParagraphs();
    newParagraphs = paragraphs;
    newParagraphs.UpdateRanges();

    wxRichTextRange range(pos, pos + newParagraphs.GetOwnRange().GetEnd() - 1);
    if (!newParagraphs.GetPartialParagraph())
        range.SetEnd(range.GetEnd() + 1);

    SubmitAction(action, buffer, pos, range);
    return true;
}

bool wxRichTextParagraphLayoutBox::InsertTextWithUndo(wxRichTextBuffer* buffer, long pos,
                                                      const wxString& text, wxRichTextCtrl* ctrl,
                                                      int flags)
{
    if (!buffer)
        return false;

    wxRichTextAction* action = NewInsertAction(this, buffer, ctrl, _("Insert Text"));

    wxRichTextAttr paraStyle = PreviousParagraphStyle(this, buffer, pos, flags, false);
    wxRichTextParagraphLayoutBox& newParagraphs = action->GetNewParagraphs();
    newParagraphs.AddParagraphs(text, paraStyle.IsDefault() ? nullptr : &paraStyle);
    newParagraphs.UpdateRanges();

    // Text without a final newline joins the paragraph it lands in.
    long length = newParagraphs.GetOwnRange().GetLength();
    if (!text.empty() && text.Last() != wxS('\n'))
    {
        length--;
        newParagraphs.SetPartialParagraph(true);
    }

    SubmitAction(action, buffer, pos, wxRichTextRange(pos, pos + length - 1));
    return true;
}

bool wxRichTextParagraphLayoutBox::InsertNewlineWithUndo(wxRichTextBuffer* buffer, long pos,
                                                         wxRichTextCtrl* ctrl, int flags)
{
    if (!buffer)
        return false;

    wxRichTextAction* action = NewInsertAction(this, buffer, ctrl, _("Insert Text"));

    const wxRichTextAttr paraStyle = PreviousParagraphStyle(this, buffer, pos, flags, true);

    wxRichTextParagraphLayoutBox& newParagraphs = action->GetNewParagraphs();
    wxRichTextAttr defaultStyle = DefaultParagraphStyle(buffer);
    wxRichTextParagraph* newPara =
        new wxRichTextParagraph(wxEmptyString, &newParagraphs, &defaultStyle);
    newParagraphs.AppendChild(newPara);
    newParagraphs.UpdateRanges();
    newParagraphs.SetPartialParagraph(false);

    if (!paraStyle.IsDefault())
        newPara->SetAttributes(paraStyle);

    wxRichTextParagraph* para = GetParagraphAtPosition(pos, false);
    long pos1 = pos;
    if (flags & wxRICHTEXT_INSERT_FLAG_INTERACTIVE)
    {
        // At a paragraph's very end the break goes after it.
        if (para && para->GetRange().GetEnd() == pos)
            pos1++;
        // A new list item continues the numbering.
        if (newPara->GetAttributes().HasBulletNumber())
        {
            wxRichTextAttr numberingAttr;
            if (FindNextParagraphNumber(para, numberingAttr))
                wxRichTextApplyStyle(newPara->GetAttributes(), numberingAttr);
        }
    }

    // Typed text keeps the default style where it differs from the paragraph's.
    if (!buffer->GetDefaultStyle().IsDefault() && newPara->GetChildCount() > 0)
    {
        wxRichTextAttr attr;
        if (para)
        {
            const wxRichTextAttr combined = para->GetCombinedAttributes(true);
            wxRichTextApplyStyle(attr, defaultStyle, &combined);
        }
        else
            attr = defaultStyle;
        if (!attr.IsDefault())
            newPara->GetChild(0)->SetAttributes(attr);
    }

    SubmitAction(action, buffer, pos, wxRichTextRange(pos1, pos1));
    return true;
}

bool wxRichTextParagraphLayoutBox::InsertImageWithUndo(wxRichTextBuffer* buffer, long pos,
                                                       const wxRichTextImageBlock& imageBlock,
                                                       wxRichTextCtrl* ctrl, int flags,
                                                       const wxRichTextAttr& textAttr)
{
    if (!buffer)
        return false;

    SubmitObjectInsertion(this, buffer, ctrl, pos, flags, _("Insert Image"),
                          [&](wxRichTextParagraph* newPara)
                          {
                              wxRichTextImage* image = new wxRichTextImage(imageBlock, newPara);
                              image->SetAttributes(textAttr);
                              return image;
                          });
    return true;
}

wxRichTextObject* wxRichTextParagraphLayoutBox::InsertObjectWithUndo(wxRichTextBuffer* buffer,
                                                                     long pos,
                                                                     wxRichTextObject* object,
                                                                     wxRichTextCtrl* ctrl, int flags)
{
    if (!object)
        return nullptr;
    if (!buffer)
    {
        // The object was handed over; nothing will hold it.
        delete object;
        return nullptr;
    }

    // The paragraph becomes the object's parent as it takes it in.
    SubmitObjectInsertion(this, buffer, ctrl, pos, flags, _("Insert Object"),
                          [object](wxRichTextParagraph*) { return object; });

    return GetLeafObjectAtPosition(pos);
}

wxRichTextField* wxRichTextParagraphLayoutBox::InsertFieldWithUndo(
    wxRichTextBuffer* buffer, long pos, const wxString& fieldType,
    const wxRichTextProperties& properties, wxRichTextCtrl* ctrl, int flags,
    const wxRichTextAttr& textAttr)
{
    if (!buffer)
        return nullptr;

    SubmitObjectInsertion(this, buffer, ctrl, pos, flags, _("Insert Field"),
                          [&](wxRichTextParagraph* newPara)
                          {
                              wxRichTextField* field = new wxRichTextField(wxEmptyString, newPara);
                              field->GetProperties() = properties;
                              field->SetFieldType(fieldType);
                              field->SetAttributes(textAttr);
                              return field;
                          });

    return dynamic_cast<wxRichTextField*>(GetLeafObjectAtPosition(pos));
}

bool wxRichTextParagraphLayoutBox::DeleteRangeWithUndo(const wxRichTextRange& range,
                                                       wxRichTextCtrl* ctrl,
                                                       wxRichTextBuffer* buffer)
{
    if (!buffer)
        return false;

    wxRichTextAction* action =
        new wxRichTextAction(nullptr, _("Delete"), wxRICHTEXT_CMD_DELETE, buffer, this, ctrl, false);

    // Without a control the caret is taken to stand at the range.
    action->SetPosition(ctrl ? ctrl->GetCaretPosition() : range.GetStart());
    action->SetRange(range);
    CopyFragment(range, action->GetOldParagraphs());

    // Deleting just a paragraph end joins two paragraphs; undoing it must
    // give the second its own style back.
    if (range.GetStart() == range.GetEnd())
    {
        wxRichTextParagraph* para = GetParagraphAtPosition(range.GetStart());
        if (para && para->GetRange().GetEnd() == range.GetEnd())
        {
            wxRichTextParagraph* nextPara = GetParagraphAtPosition(range.GetStart() + 1);
            if (nextPara && nextPara != para)
            {
                wxRichTextParagraphLayoutBox& oldParagraphs = action->GetOldParagraphs();
                if (wxRichTextObject* firstOld = oldParagraphs.GetChild(0))
                    firstOld->SetAttributes(nextPara->GetAttributes());
                wxRichTextAttr& attr = oldParagraphs.GetAttributes();
                attr.SetFlags(attr.GetFlags() | wxTEXT_ATTR_AVOID_PAGE_BREAK_BEFORE);
            }
        }
    }

    buffer->SubmitAction(action);
    return true;
}

bool wxRichTextParagraphLayoutBox::SetObjectPropertiesWithUndo(wxRichTextObject& obj,
                                                               const wxRichTextProperties& properties,
                                                               wxRichTextObject* objToSet)
{
    wxRichTextBuffer* buffer = GetBuffer();
    if (!buffer)
        return false;
    wxRichTextCtrl* ctrl = buffer->GetRichTextCtrl();

    // The old version must be taken before the change.
    wxRichTextObject* clone = buffer->SuppressingUndo() ? nullptr : obj.Clone();

    wxRichTextObject* target = objToSet ? objToSet : &obj;
    target->SetProperties(properties);
    if (!clone)
        return true;

    // Already done: recorded only, and undo puts the old version back.
    wxRichTextAction* action =
        new wxRichTextAction(nullptr, _("Change Properties"), wxRICHTEXT_CMD_CHANGE_OBJECT, buffer,
                             obj.GetParentContainer(), ctrl, true);
    action->SetOldAndNewObjects(&obj, clone);
    action->SetPosition(obj.GetRange().GetStart());
    action->SetRange(obj.GetRange());
    buffer->SubmitAction(action);
    return true;
}

wxRichTextAttr wxRichTextParagraphLayoutBox::GetStyleForNewParagraph(wxRichTextBuffer* buffer,
                                                                     long pos, bool caretPosition,
                                                                     bool lookUpNewParaStyle) const
{
    wxRichTextParagraph* para = GetParagraphAtPosition(pos, caretPosition);
    if (!para)
        return wxRichTextAttr();

    wxRichTextAttr attr;
    bool foundAttributes = false;
    wxRichTextStyleSheet* sheet = buffer ? buffer->GetStyleSheet() : nullptr;
    const wxRichTextAttr& paraAttr = para->GetAttributes();

    if (lookUpNewParaStyle && sheet && !paraAttr.GetParagraphStyleName().empty())
    {
        wxRichTextParagraphStyleDefinition* paraDef =
            sheet->FindParagraphStyle(paraAttr.GetParagraphStyleName());

        // A style that only adds a page break is not repeated: its base is.
        if (paraDef && paraDef->GetNextStyle().empty() && !paraDef->GetBaseStyle().empty())
        {
            const wxRichTextAttr& own = paraDef->GetStyle();
            const long otherFlags =
                own.GetFlags() & ~(wxTEXT_ATTR_PAGE_BREAK | wxTEXT_ATTR_PARAGRAPH_STYLE_NAME);
            if (otherFlags == 0 && own.GetTextBoxAttr().IsDefault())
                paraDef = sheet->FindParagraphStyle(paraDef->GetBaseStyle());
        }

        if (paraDef)
        {
            foundAttributes = true;
            wxRichTextParagraphStyleDefinition* nextDef = nullptr;
            if (para->GetRange().GetEnd() == pos && !paraDef->GetNextStyle().empty())
                nextDef = sheet->FindParagraphStyle(paraDef->GetNextStyle());
            attr = (nextDef ? nextDef : paraDef)->GetStyleMergedWithBase(sheet);
        }
    }

    if (lookUpNewParaStyle && sheet && !paraAttr.GetListStyleName().empty())
    {
        if (wxRichTextListStyleDefinition* listDef =
                sheet->FindListStyle(paraAttr.GetListStyleName()))
        {
            const int level = paraAttr.HasOutlineLevel()
                                  ? paraAttr.GetOutlineLevel()
                                  : listDef->FindLevelForIndent(paraAttr.GetLeftIndent());
            wxRichTextApplyStyle(attr, listDef->GetCombinedStyleForLevel(level, sheet));
            attr.SetOutlineLevel(level);
            if (paraAttr.HasBulletNumber())
                attr.SetBulletNumber(paraAttr.GetBulletNumber());
        }
    }

    if (!foundAttributes)
        attr = paraAttr;
    return attr;
}

// The buffer's forms act on the control's focus object, or on the buffer
// itself when there is no control.

bool wxRichTextBuffer::InsertParagraphsWithUndo(long pos,
                                                const wxRichTextParagraphLayoutBox& paragraphs,
                                                wxRichTextCtrl* ctrl, int flags)
{
    return GetFocusContainer(ctrl)->InsertParagraphsWithUndo(this, pos, paragraphs, ctrl, flags);
}

bool wxRichTextBuffer::InsertTextWithUndo(long pos, const wxString& text, wxRichTextCtrl* ctrl,
                                          int flags)
{
    return GetFocusContainer(ctrl)->InsertTextWithUndo(this, pos, text, ctrl, flags);
}

bool wxRichTextBuffer::InsertNewlineWithUndo(long pos, wxRichTextCtrl* ctrl, int flags)
{
    return GetFocusContainer(ctrl)->InsertNewlineWithUndo(this, pos, ctrl, flags);
}

bool wxRichTextBuffer::InsertImageWithUndo(long pos, const wxRichTextImageBlock& imageBlock,
                                           wxRichTextCtrl* ctrl, int flags,
                                           const wxRichTextAttr& textAttr)
{
    return GetFocusContainer(ctrl)->InsertImageWithUndo(this, pos, imageBlock, ctrl, flags, textAttr);
}

wxRichTextObject* wxRichTextBuffer::InsertObjectWithUndo(long pos, wxRichTextObject* object,
                                                         wxRichTextCtrl* ctrl, int flags)
{
    return GetFocusContainer(ctrl)->InsertObjectWithUndo(this, pos, object, ctrl, flags);
}

bool wxRichTextBuffer::DeleteRangeWithUndo(const wxRichTextRange& range, wxRichTextCtrl* ctrl)
{
    return GetFocusContainer(ctrl)->DeleteRangeWithUndo(range, ctrl, this);
}
