#include "datautils/stringmatch.h"

#include "datautils/datautils.h"

#include <wx/tokenzr.h>

wxStringMatch::wxStringMatch(long flags)
{
    Init();
    m_flags = flags;
}

wxStringMatch::wxStringMatch(const wxString& patterns, const wxString& separators, bool trim)
{
    Init();
    if (trim)
        m_flags |= wxSTRING_MATCH_TRIM;
    m_separators = separators;
    Compile(patterns, trim);
}

wxStringMatch::wxStringMatch(const wxString& patterns, long flags, const wxString& separators)
{
    Init();
    m_separators = separators;
    m_flags = flags;
    Compile(patterns, (flags & wxSTRING_MATCH_TRIM) != 0);
}

void wxStringMatch::Init()
{
    m_flags = 0;
    m_negated = false;
    m_separators = wxT("|");
}

void wxStringMatch::Clear()
{
    m_patterns.Clear();
    m_negated = false;
}

void wxStringMatch::Copy(const wxStringMatch& other)
{
    m_negated = other.m_negated;
    m_flags = other.m_flags;
    m_patterns = other.m_patterns;
}

bool wxStringMatch::Compile(const wxString& patterns, bool trim)
{
    Clear();

    wxString text = patterns;
    if ((m_flags & wxSTRING_MATCH_ALLOW_NEGATION) && text.StartsWith(wxT("!")))
    {
        m_negated = true;
        text.Remove(0, 1);
    }

    // The tokenizer's default mode keeps empty alternatives between two
    // separators ("a||b" has three), which the lists rely on.
    wxStringTokenizer tokenizer(text, m_separators);
    while (tokenizer.HasMoreTokens())
    {
        wxString alternative = tokenizer.GetNextToken();
        if (trim)
            alternative.Trim(true).Trim(false);
        m_patterns.Add(alternative);
    }
    return true;
}

bool wxStringMatch::Matches(const wxString& text) const
{
    int index;
    return Matches(text, index);
}

bool wxStringMatch::Matches(const wxString& text, int& index) const
{
    for (size_t i = 0; i < m_patterns.GetCount(); i++)
    {
        if (DataUtilities::MatchesWild(m_patterns[i], text))
        {
            index = static_cast<int>(i);
            return !m_negated;
        }
    }
    index = -1;
    return m_negated;
}
