// The list of modified documents offered for saving when a project closes.
#pragma once

#include "dovet/dvdocument.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxCheckListBox;

/// Lists documents with a tick box each (all ticked at first), buttons to
/// tick all and clear all, an optional box to stop prompting for these kinds
/// of document, and OK, No and Cancel. ShowModal gives wxID_OK, wxID_CANCEL,
/// or wxID_NO once the user confirmed discarding.
class dvSaveDocumentsDialog : public wxDialog
{
public:
    dvSaveDocumentsDialog() = default;

    /// Call before Create.
    void SetShowAvoidPromptingControl(bool show) { m_showAvoidPrompting = show; }

    bool Create(dvProject* project, const dvDocumentPtrArray& documents, wxWindow* parent,
                int id = wxID_ANY, const wxString& title = _("Save Documents"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    /// Appends the ticked documents, in list order.
    void GetDocumentsToSave(dvDocumentPtrArray& documents) const;
    /// Appends the unticked documents, in list order.
    void GetDocumentsToDiscard(dvDocumentPtrArray& documents) const;
    bool AvoidPromptingForTheseClasses() const;

    /// Ticks or clears every document.
    void TickAll(bool tick);

private:
    void OnButton(wxCommandEvent& event);

    dvProject* m_project = nullptr;
    dvDocumentPtrArray m_documents;
    bool m_showAvoidPrompting = true;
    wxCheckListBox* m_list = nullptr;
    wxCheckBox* m_avoidPrompting = nullptr;
};
