#include "markup/keywordprovider.h"

#include <wx/arrimpl.cpp>
#include <wx/log.h>

#include <unordered_map>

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
    std::vector<KeywordValue> keywordValues;
    keywordValues.reserve(m_entries.size());
    for (size_t i = 0; i < m_entries.size(); ++i)
        keywordValues.emplace_back(m_entries[i].GetKeyword(), *m_entries[i].GetValue());
    SubstituteKeywords(text, keywordValues);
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

void wxKeywordProvider::SubstituteKeywords(wxString& text, const std::vector<KeywordValue>& keywordValues)
{
    // Candidates by first character, each list in the given order, so that a
    // place in the text is tried only against keywords that can start there.
    std::unordered_map<wxUniChar::value_type, std::vector<const KeywordValue*>> byFirstChar;
    for (const KeywordValue& keywordValue : keywordValues)
    {
        if (!keywordValue.first.empty())
            byFirstChar[keywordValue.first[0].GetValue()].push_back(&keywordValue);
    }
    if (byFirstChar.empty())
        return;

    wxString result;
    result.reserve(text.length());
    const size_t length = text.length();
    size_t copiedUpTo = 0;
    size_t pos = 0;
    while (pos < length)
    {
        const KeywordValue* match = nullptr;
        const auto candidates = byFirstChar.find(text[pos].GetValue());
        if (candidates != byFirstChar.end())
        {
            for (const KeywordValue* candidate : candidates->second)
            {
                const wxString& keyword = candidate->first;
                if (keyword.length() <= length - pos && text.compare(pos, keyword.length(), keyword) == 0)
                {
                    match = candidate;
                    break;
                }
            }
        }
        if (!match)
        {
            ++pos;
            continue;
        }
        result.append(text, copiedUpTo, pos - copiedUpTo);
        result.append(match->second);
        pos += match->first.length();
        copiedUpTo = pos;
    }
    if (copiedUpTo == 0)
        return; // nothing replaced: the text stays as it was
    result.append(text, copiedUpTo, length - copiedUpTo);
    text.swap(result);
}
