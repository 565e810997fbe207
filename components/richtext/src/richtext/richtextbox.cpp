// wxRichTextBox: drawing and editing the properties of a text box.

#include "richtext/richtextbox.h"

#include <wx/intl.h>
#include <wx/toplevel.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextformatdlg.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextBox, wxRichTextParagraphLayoutBox);

wxRichTextBox::wxRichTextBox(wxRichTextObject* parent) : wxRichTextParagraphLayoutBox(parent) {}

wxRichTextBox::wxRichTextBox(const wxRichTextBox& obj) : wxRichTextParagraphLayoutBox()
{
    Copy(obj);
}

void wxRichTextBox::Copy(const wxRichTextBox& obj)
{
    wxRichTextParagraphLayoutBox::Copy(obj);
}

bool wxRichTextBox::Draw(wxDC& dc, wxRichTextDrawingContext& context,
                         const wxRichTextRange& range, const wxRichTextSelection& selection,
                         const wxRect& rect, int descent, int style)
{
    if (!IsShown())
        return true;
    return wxRichTextParagraphLayoutBox::Draw(dc, context, range, selection, rect, descent,
                                              style);
}

wxString wxRichTextBox::GetPropertiesMenuLabel() const
{
    return _("&Box");
}

bool wxRichTextBox::EditProperties(wxWindow* parent, wxRichTextBuffer* buffer)
{
    return wxRichTextObjectPropertiesDialog::EditObject(this, parent, buffer, _("Box Properties"));
}
