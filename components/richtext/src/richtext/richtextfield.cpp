// wxRichTextField: the field object, passing every request to its
// registered type or, for an unknown type, to a labelled stand-in.

#include "richtext/richtextfield.h"

#include "richtext/richtextbuffer.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextField, wxRichTextParagraphLayoutBox);

namespace
{

const wxString kFieldTypeProperty = wxS("FieldType");

/// What stands in for a type that is not registered: a rectangle naming it.
/// The text is not translated; it names a program-level fault.
wxRichTextFieldTypeStandard UnknownFieldType(const wxString& typeName)
{
    return wxRichTextFieldTypeStandard(typeName,
                                       wxString::Format(wxS("unknown field %s"), typeName),
                                       wxRICHTEXT_FIELD_STYLE_RECTANGLE);
}

} // namespace

wxRichTextField::wxRichTextField(const wxString& fieldType, wxRichTextObject* parent)
    : wxRichTextParagraphLayoutBox(parent)
{
    SetFieldType(fieldType);
}

wxRichTextField::wxRichTextField(const wxRichTextField& field) : wxRichTextParagraphLayoutBox()
{
    Copy(field);
}

void wxRichTextField::Copy(const wxRichTextField& field)
{
    wxRichTextParagraphLayoutBox::Copy(field);
    UpdateField(GetBuffer());
}

void wxRichTextField::SetFieldType(const wxString& fieldType)
{
    GetProperties().SetProperty(kFieldTypeProperty, fieldType);
}

wxString wxRichTextField::GetFieldType() const
{
    return GetProperties().GetPropertyString(kFieldTypeProperty);
}

wxRichTextFieldType* wxRichTextField::FindFieldType() const
{
    return wxRichTextBuffer::FindFieldType(GetFieldType());
}

bool wxRichTextField::Draw(wxDC& dc, wxRichTextDrawingContext& context,
                           const wxRichTextRange& range, const wxRichTextSelection& selection,
                           const wxRect& rect, int descent, int style)
{
    if (!IsShown())
        return true;

    wxRichTextFieldType* fieldType = FindFieldType();
    if (fieldType && fieldType->Draw(this, dc, context, range, selection, rect, descent, style))
        return true;
    return UnknownFieldType(GetFieldType())
        .Draw(this, dc, context, range, selection, rect, descent, style);
}

bool wxRichTextField::Layout(wxDC& dc, wxRichTextDrawingContext& context, const wxRect& rect,
                             const wxRect& parentRect, int style)
{
    wxRichTextFieldType* fieldType = FindFieldType();
    if (fieldType && fieldType->Layout(this, dc, context, rect, parentRect, style))
        return true;
    return UnknownFieldType(GetFieldType()).Layout(this, dc, context, rect, parentRect, style);
}

bool wxRichTextField::GetRangeSize(const wxRichTextRange& range, wxSize& size, int& descent,
                                   wxDC& dc, wxRichTextDrawingContext& context, int flags,
                                   const wxPoint& position, const wxSize& parentSize,
                                   wxArrayInt* partialExtents) const
{
    // The type interface works on the field itself; measuring changes
    // nothing a caller could see.
    wxRichTextField* self = const_cast<wxRichTextField*>(this);
    if (wxRichTextFieldType* fieldType = FindFieldType())
        return fieldType->GetRangeSize(self, range, size, descent, dc, context, flags, position,
                                       parentSize, partialExtents);
    return UnknownFieldType(GetFieldType())
        .GetRangeSize(self, range, size, descent, dc, context, flags, position, parentSize,
                      partialExtents);
}

void wxRichTextField::CalculateRange(long start, long& end)
{
    if (IsTopLevel())
    {
        wxRichTextParagraphLayoutBox::CalculateRange(start, end);
        return;
    }
    end = start;
    m_range.SetRange(start, start);
}

bool wxRichTextField::IsTopLevel() const
{
    wxRichTextFieldType* fieldType = FindFieldType();
    return fieldType ? fieldType->IsTopLevel(const_cast<wxRichTextField*>(this)) : true;
}

bool wxRichTextField::CanEditProperties() const
{
    wxRichTextFieldType* fieldType = FindFieldType();
    return fieldType && fieldType->CanEditProperties(const_cast<wxRichTextField*>(this));
}

bool wxRichTextField::EditProperties(wxWindow* parent, wxRichTextBuffer* buffer)
{
    wxRichTextFieldType* fieldType = FindFieldType();
    return fieldType && fieldType->EditProperties(this, parent, buffer);
}

wxString wxRichTextField::GetPropertiesMenuLabel() const
{
    wxRichTextFieldType* fieldType = FindFieldType();
    return fieldType ? fieldType->GetPropertiesMenuLabel(const_cast<wxRichTextField*>(this))
                     : wxString();
}

bool wxRichTextField::UpdateField(wxRichTextBuffer* buffer)
{
    wxRichTextFieldType* fieldType = FindFieldType();
    return fieldType && fieldType->UpdateField(buffer, this);
}
