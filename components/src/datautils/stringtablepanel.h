// A simple editor of one string table: a label and a text field per entry.
#pragma once

#include <wx/scrolwin.h>

class wxStringTable;

/**
    Shows each entry of a string table as its (translated) name above a text
    field bound to the entry's value: the dialog's data transfer moves values
    between the fields and the table. The table must not gain or lose
    entries while the panel shows it.
*/
class wxStringTablePanel : public wxScrolledWindow
{
public:
    wxStringTablePanel();
    wxStringTablePanel(wxStringTable* table, wxWindow* parent, wxWindowID id = wxID_ANY,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxScrolledWindowStyle);

    bool Create(wxStringTable* table, wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxScrolledWindowStyle);

    void CreateControls();

    /**
        Shows @a table, or the stored table when null: the fields of any table
        shown before are removed, then a label and a field are added for each
        entry.
    */
    void RebuildTable(wxStringTable* table);

    /// Does nothing: the fields show the table through their validators.
    void ShowTable() {}

    wxStringTable* GetTable() const { return m_table; }
    void SetTable(wxStringTable* table) { m_table = table; }

private:
    wxStringTable* m_table;

    wxDECLARE_DYNAMIC_CLASS(wxStringTablePanel);
    wxDECLARE_EVENT_TABLE();
};
