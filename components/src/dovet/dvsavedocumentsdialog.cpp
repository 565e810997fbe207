#include "dovet/dvsavedocumentsdialog.h"

#include "dovet/dvprojmgr.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

enum
{
    ID_TICK_ALL = wxID_HIGHEST + 1,
    ID_CLEAR_ALL
};

} // namespace

bool dvSaveDocumentsDialog::Create(dvProject* project, const dvDocumentPtrArray& documents, wxWindow* parent,
                                   int id, const wxString& title, const wxPoint& pos, const wxSize& size,
                                   long style)
{
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    m_project = project;
    m_documents = documents;

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, _("Save changes to these documents?")), 0, wxALL, 10);
    m_list = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, wxSize(250, 150));
    for (size_t i = 0; i < m_documents.GetCount(); ++i)
    {
        dvDocument* doc = m_documents[i];
        // The project's root node stands for the project index.
        m_list->Append(project && doc == project->GetProjectRootNode() ? doc->GetEffectiveName() : doc->GetName());
        m_list->Check(i, true);
    }
    top->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);

    auto* ticks = new wxBoxSizer(wxHORIZONTAL);
    ticks->Add(new wxButton(this, ID_TICK_ALL, _("&Tick All")), 0, wxALL, 5);
    ticks->Add(new wxButton(this, ID_CLEAR_ALL, _("C&lear All")), 0, wxALL, 5);
    top->Add(ticks, 0, wxLEFT | wxRIGHT, 5);

    if (m_showAvoidPrompting)
    {
        m_avoidPrompting = new wxCheckBox(this, wxID_ANY, _("&Don't prompt again for these kinds of document"));
        top->Add(m_avoidPrompting, 0, wxALL, 10);
    }

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_NO, _("&No")), 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALL, 5);
    top->Add(buttons, 0, wxALIGN_CENTRE | wxALL, 5);
    ok->SetDefault();

    SetSizer(top);
    top->SetSizeHints(this);
    Centre();
    Bind(wxEVT_BUTTON, &dvSaveDocumentsDialog::OnButton, this);
    return true;
}

void dvSaveDocumentsDialog::TickAll(bool tick)
{
    for (unsigned i = 0; m_list && i < m_list->GetCount(); ++i)
        m_list->Check(i, tick);
}

void dvSaveDocumentsDialog::OnButton(wxCommandEvent& event)
{
    switch (event.GetId())
    {
        case ID_TICK_ALL:
            TickAll(true);
            break;
        case ID_CLEAR_ALL:
            TickAll(false);
            break;
        case wxID_NO:
        {
            const wxString message = _("Are you sure you wish to discard these changes?");
            dvProjectManager* manager = dvGetProjectManager();
            const int answer = manager ? manager->MsgBox(message, _("Save Documents"), wxYES_NO | wxICON_QUESTION, this)
                                       : wxMessageBox(message, _("Save Documents"), wxYES_NO | wxICON_QUESTION, this);
            if (answer == wxYES)
                EndModal(wxID_NO);
            break;
        }
        default:
            event.Skip();
    }
}

void dvSaveDocumentsDialog::GetDocumentsToSave(dvDocumentPtrArray& documents) const
{
    for (size_t i = 0; i < m_documents.GetCount(); ++i)
        if (m_list && m_list->IsChecked(unsigned(i)))
            documents.Add(m_documents[i]);
}

void dvSaveDocumentsDialog::GetDocumentsToDiscard(dvDocumentPtrArray& documents) const
{
    for (size_t i = 0; i < m_documents.GetCount(); ++i)
        if (!m_list || !m_list->IsChecked(unsigned(i)))
            documents.Add(m_documents[i]);
}

bool dvSaveDocumentsDialog::AvoidPromptingForTheseClasses() const
{
    return m_avoidPrompting && m_avoidPrompting->GetValue();
}
