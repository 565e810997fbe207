// The table properties dialog that a table's properties command opens.
#pragma once

#include <wx/dialog.h>

#include "richtext/richtexttable.h"

/**
    Edits the properties of a table, or of a block of its cells.

    This form has no pages yet: it shows OK and Cancel, reports no changes
    and applies nothing. Pages for the table's size, borders and cell
    formatting plug in here.
*/
class wxRichTextTablePropertiesDialog : public wxDialog
{
    wxDECLARE_CLASS(wxRichTextTablePropertiesDialog);

public:
    wxRichTextTablePropertiesDialog() {}

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    /// The table to edit and the block of its cells (not owned).
    void SetTable(wxRichTextTable* table, const wxRichTextTableBlock& block)
    {
        m_table = table;
        m_block = block;
    }
    wxRichTextTable* GetTable() const { return m_table; }
    const wxRichTextTableBlock& GetBlock() const { return m_block; }

    /// Whether the changes may be applied; a read-only dialog only shows.
    void SetEditable(bool editable) { m_editable = editable; }
    bool GetEditable() const { return m_editable; }

    /// Whether anything was edited.
    virtual bool HasChanges() const { return false; }

    /** Applies the edited properties to the table through the control;
        false when nothing was applied. */
    virtual bool ApplyChanges(wxRichTextCtrl* ctrl);

protected:
    wxRichTextTable* m_table = nullptr;
    wxRichTextTableBlock m_block;
    bool m_editable = true;
};
