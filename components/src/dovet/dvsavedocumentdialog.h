// The prompt shown before a modified document is saved.
#pragma once

#include <wx/dialog.h>

class wxCheckBox;

/// Answers of dvSaveDocumentDialog::ShowModal.
enum
{
    dvID_SAVE_DOCUMENT_SAVE = 5100,
    dvID_SAVE_DOCUMENT_CANCEL = 5101,
    dvID_SAVE_DOCUMENT_DISCARD = 5104
};

/// "This document has been edited." / "Save changes to the document?", with
/// Save Changes, Discard Changes (confirmed first) and Cancel, and a box to
/// stop asking for this kind of document.
class dvSaveDocumentDialog : public wxDialog
{
public:
    dvSaveDocumentDialog(const wxString& documentTitle, wxWindow* parent, int id = wxID_ANY,
                         const wxString& caption = _("Save Document"),
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxDEFAULT_DIALOG_STYLE);

    /// The state of "&Always save this type of document without prompting".
    bool AvoidPromptingForThisClass() const;

private:
    void OnButton(wxCommandEvent& event);

    wxCheckBox* m_avoidPrompting = nullptr;
};
