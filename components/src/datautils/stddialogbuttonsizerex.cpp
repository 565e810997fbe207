// Standard dialog button rows and the borderless bitmap button.
#include "datautils/stddialogbuttonsizerex.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/intl.h>

int wxStdDialogButtonSizerEx::sm_marginSize = 3;

wxIMPLEMENT_CLASS(wxStdDialogButtonSizerEx, wxStdDialogButtonSizer);

void wxStdDialogButtonSizerEx::Realize()
{
    wxButton* previous = nullptr;
    auto addButton = [this, &previous](wxButton* button, int margin) {
        if (!button)
            return;
        const int border = button->ConvertDialogToPixels(wxSize(margin, 0)).x;
        Add(button, 0, wxALL | wxALIGN_CENTER, border);
        if (previous)
            button->MoveAfterInTabOrder(previous);
        previous = button;
    };

    addButton(m_buttonHelp, sm_marginSize);
    addButton(m_buttonNegative, 2 * sm_marginSize);
    Add(0, 0, 1, wxEXPAND);
    addButton(m_buttonCancel, sm_marginSize);
    addButton(m_buttonApply, sm_marginSize);
    addButton(m_buttonAffirmative, sm_marginSize);

    // A save prompt reads Help, Don't Save, space, Cancel, Save.
    if (m_buttonAffirmative && m_buttonAffirmative->GetId() == wxID_SAVE)
    {
        m_buttonAffirmative->SetLabel(_("Save"));
        if (m_buttonNegative)
            m_buttonNegative->SetLabel(_("Don't Save"));
    }
}

wxStdDialogButtonSizerEx* wxStdDialogButtonSizerEx::CreateButtons(wxDialog* dialog, int flags)
{
    if (!dialog)
        return nullptr;

    wxStdDialogButtonSizerEx* sizer = new wxStdDialogButtonSizerEx;
    auto makeButton = [dialog, sizer](wxWindowID id, const wxString& label) {
        wxButton* button = new wxButton(dialog, id, label, wxDefaultPosition, wxDefaultSize, 0,
                                        wxDefaultValidator, wxS("button"));
        sizer->AddButton(button);
        return button;
    };

    wxButton* ok = nullptr;
    wxButton* yes = nullptr;
    wxButton* no = nullptr;
    if (flags & wxOK)
        ok = makeButton(wxID_OK, wxEmptyString);
    if (flags & wxCANCEL)
    {
        wxString label = _("&Cancel");
        label.Replace(wxS("&"), wxEmptyString);
        makeButton(wxID_CANCEL, label);
    }
    if (flags & wxYES)
        yes = makeButton(wxID_YES, wxEmptyString);
    if (flags & wxNO)
        no = makeButton(wxID_NO, wxEmptyString);
    if (flags & wxAPPLY)
        makeButton(wxID_APPLY, wxEmptyString);
    if (flags & wxCLOSE)
        makeButton(wxID_CLOSE, wxEmptyString);
    if (flags & wxHELP)
        makeButton(wxID_HELP, wxEmptyString);

    wxButton* defaultButton = nullptr;
    if (flags & wxNO_DEFAULT)
        defaultButton = no;
    else
        defaultButton = ok ? ok : yes;
    if (defaultButton)
    {
        defaultButton->SetDefault();
        defaultButton->SetFocus();
    }

    if (flags & wxOK)
        dialog->SetAffirmativeId(wxID_OK);
    else if (flags & wxYES)
        dialog->SetAffirmativeId(wxID_YES);
    else if (flags & wxCLOSE)
        dialog->SetAffirmativeId(wxID_CLOSE);

    sizer->Realize();
    return sizer;
}

wxIMPLEMENT_DYNAMIC_CLASS(wxBitmapButtonMinimal, wxBitmapButton);

wxBEGIN_EVENT_TABLE(wxBitmapButtonMinimal, wxBitmapButton)
wxEND_EVENT_TABLE()

bool wxBitmapButtonMinimal::Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                                   const wxPoint& pos, const wxSize& size, long style,
                                   const wxValidator& validator)
{
    return wxBitmapButton::Create(parent, id, bitmap, pos, size, style | wxBORDER_NONE,
                                  validator, wxS("button"));
}
