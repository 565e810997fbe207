// The table properties dialog: creation and applying the edited properties.

#include "richtext/richtexttabledlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

wxIMPLEMENT_CLASS(wxRichTextTablePropertiesDialog, wxDialog);

bool wxRichTextTablePropertiesDialog::Create(wxWindow* parent, wxWindowID id,
                                             const wxString& caption, const wxPoint& pos,
                                             const wxSize& size, long style)
{
    if (!wxDialog::Create(parent, id, caption, pos, size, style))
        return false;

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddStretchSpacer();
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizer(sizer);
    return true;
}

bool wxRichTextTablePropertiesDialog::ApplyChanges(wxRichTextCtrl* WXUNUSED(ctrl))
{
    // Nothing can be edited yet, so there is nothing to apply.
    return false;
}
