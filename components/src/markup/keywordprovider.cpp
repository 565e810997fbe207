#include "markup/keywordprovider.h"

#include <wx/arrimpl.cpp>
#include <wx/log.h>

WX_DEFINE_OBJARRAY(wxKeywordEntryArray);

wxIMPLEMENT_DYNAMIC_CLASS(wxKeywordProvider, wxObject);

wxString wxKeywordProvider::GetKeywordValue(const wxString& keyword) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        if (m_entries[i].GetKeyword() == keyword)
            return *m_entries[i].GetValue();
    }
    return wxString();
}

void wxKeywordProvider::AddKeyword(const wxString& keyword, wxString* value)
{
    if (keyword.empty() || !value)
    {
        wxLogDebug("Keyword \"%s\" not added: it needs a text and a variable.", keyword);
        return;
    }
    m_entries.Add(wxKeywordEntry(keyword, value));
}

bool wxKeywordProvider::DoKeywordSubstitutions(wxString& text) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        text.Replace(m_entries[i].GetKeyword(), *m_entries[i].GetValue());
    return true;
}

wxArrayString wxKeywordProvider::DoKeywordEnumeration() const
{
    wxArrayString keywords;
    keywords.reserve(m_entries.size());
    for (size_t i = 0; i < m_entries.size(); ++i)
        keywords.Add(m_entries[i].GetKeyword());
    keywords.Sort();
    return keywords;
}
