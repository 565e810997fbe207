#include "datautils/stringtablepanel.h"

#include "datautils/stringtable.h"
#include "uiutils/uiutilities.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxStringTablePanel, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(wxStringTablePanel, wxScrolledWindow)
wxEND_EVENT_TABLE()

wxStringTablePanel::wxStringTablePanel() : m_table(nullptr)
{
}

wxStringTablePanel::wxStringTablePanel(wxStringTable* table, wxWindow* parent, wxWindowID id,
                                       const wxPoint& pos, const wxSize& size, long style)
    : m_table(nullptr)
{
    Create(table, parent, id, pos, size, style);
}

bool wxStringTablePanel::Create(wxStringTable* table, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                const wxSize& size, long style)
{
    m_table = table;
    if (!wxScrolledWindow::Create(parent, id, pos, size, style, wxT("panel")))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->Fit(this);
    return true;
}

void wxStringTablePanel::CreateControls()
{
    UIUtilities::SetStandardWindowVariant(this);
    RebuildTable(nullptr);
    TransferDataToWindow();
    SetScrollbars(10, 10, 0, 0);
}

void wxStringTablePanel::RebuildTable(wxStringTable* table)
{
    if (table)
        m_table = table;

    wxSizer* sizer = GetSizer();
    if (!sizer)
    {
        sizer = new wxBoxSizer(wxVERTICAL);
        SetSizer(sizer);
    }
    // The old fields' validators point into the table shown before, which
    // may be gone by the next data transfer.
    sizer->Clear(true);

    if (!m_table || m_table->GetCount() == 0)
        return;

    for (size_t i = 0; i < m_table->GetCount(); i++)
    {
        auto* label = new wxStaticText(this, wxID_STATIC, wxGetTranslation(m_table->GetName(i)));
        sizer->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, 5);

        auto* field = new wxTextCtrl(this, wxID_STATIC, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                     wxGenericValidator(m_table->GetStringPtr(i)));
        sizer->Add(field, 0, wxGROW | wxALL, 5);
    }
}
