// The formatting dialog: creation and applying the edited attributes.

#include "richtext/richtextformatdlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"

wxIMPLEMENT_CLASS(wxRichTextFormattingDialog, wxDialog);
wxIMPLEMENT_CLASS(wxRichTextObjectPropertiesDialog, wxRichTextFormattingDialog);

wxColourData wxRichTextFormattingDialog::sm_colourData;

wxRichTextFormattingDialog::wxRichTextFormattingDialog(wxWindow* parent, wxWindowID id,
                                                       const wxString& title,
                                                       const wxPoint& pos, const wxSize& size,
                                                       long style)
{
    Create(parent, id, title, pos, size, style);
}

bool wxRichTextFormattingDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                                        const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddStretchSpacer();
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizer(sizer);
    return true;
}

bool wxRichTextFormattingDialog::ApplyStyle(wxRichTextCtrl* ctrl, int flags)
{
    if (!m_object || !ctrl)
        return false;
    ctrl->SetStyle(m_object, m_attributes, flags);
    return true;
}

wxRichTextObjectPropertiesDialog::wxRichTextObjectPropertiesDialog(
    wxRichTextObject* obj, wxWindow* parent, wxWindowID id, const wxString& title,
    const wxPoint& pos, const wxSize& size, long style)
    : wxRichTextFormattingDialog(parent, id, title, pos, size, style)
{
    SetObject(obj);
}

bool wxRichTextObjectPropertiesDialog::EditObject(wxRichTextObject* obj, wxWindow* parent,
                                                  wxRichTextBuffer* buffer, const wxString& title)
{
    wxRichTextObjectPropertiesDialog dialog(obj, wxGetTopLevelParent(parent), wxID_ANY, title);
    dialog.SetAttributes(obj->GetAttributes());
    if (dialog.ShowModal() != wxID_OK)
        return false;

    wxRichTextCtrl* ctrl = buffer ? buffer->GetRichTextCtrl() : nullptr;
    if (!ctrl || !ctrl->IsEditable())
        return false;
    return dialog.ApplyStyle(ctrl, wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_RESET);
}
