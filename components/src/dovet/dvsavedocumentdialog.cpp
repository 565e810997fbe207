#include "dovet/dvsavedocumentdialog.h"

#include "dovet/dvprojmgr.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

dvSaveDocumentDialog::dvSaveDocumentDialog(const wxString& documentTitle, wxWindow* parent, int id,
                                           const wxString& caption, const wxPoint& pos, const wxSize& size,
                                           long style)
    : wxDialog(parent, id, caption, pos, size, style)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* title = new wxStaticText(this, wxID_ANY, documentTitle);
    title->SetFont(title->GetFont().Bold());
    top->Add(title, 0, wxALL, 10);
    top->Add(new wxStaticText(this, wxID_ANY, _("This document has been edited.")), 0,
             wxLEFT | wxRIGHT, 10);
    top->Add(new wxStaticText(this, wxID_ANY, _("Save changes to the document?")), 0,
             wxLEFT | wxRIGHT | wxTOP, 10);
    m_avoidPrompting = new wxCheckBox(this, wxID_ANY, _("&Always save this type of document without prompting"));
    top->Add(m_avoidPrompting, 0, wxALL, 10);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* save = new wxButton(this, dvID_SAVE_DOCUMENT_SAVE, _("&Save Changes"));
    buttons->Add(save, 0, wxALL, 5);
    buttons->Add(new wxButton(this, dvID_SAVE_DOCUMENT_DISCARD, _("&Discard Changes")), 0, wxALL, 5);
    buttons->Add(new wxButton(this, dvID_SAVE_DOCUMENT_CANCEL, _("Cancel")), 0, wxALL, 5);
    top->Add(buttons, 0, wxALIGN_CENTRE | wxALL, 5);
    save->SetDefault();
    SetEscapeId(dvID_SAVE_DOCUMENT_CANCEL);

    SetSizerAndFit(top);
    Centre();
    Bind(wxEVT_BUTTON, &dvSaveDocumentDialog::OnButton, this);
}

bool dvSaveDocumentDialog::AvoidPromptingForThisClass() const
{
    return m_avoidPrompting && m_avoidPrompting->GetValue();
}

void dvSaveDocumentDialog::OnButton(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (id == dvID_SAVE_DOCUMENT_DISCARD)
    {
        const wxString message = _("Do you really want to lose the changes to this document?");
        dvProjectManager* manager = dvGetProjectManager();
        const int answer = manager ? manager->MsgBox(message, _("Discard Changes"), wxYES_NO | wxICON_QUESTION, this)
                                   : wxMessageBox(message, _("Discard Changes"), wxYES_NO | wxICON_QUESTION, this);
        if (answer == wxYES)
            EndModal(dvID_SAVE_DOCUMENT_DISCARD);
        return;
    }
    if (id == dvID_SAVE_DOCUMENT_SAVE || id == dvID_SAVE_DOCUMENT_CANCEL)
    {
        EndModal(id);
        return;
    }
    event.Skip();
}
