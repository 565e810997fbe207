#include "datautils/stringparser.h"

wchar_t wxStringParser::GetFirst() const
{
    if (IsEmpty())
        return 0;
    return static_cast<wchar_t>(m_text[m_pos].GetValue());
}

bool wxStringParser::StartCharacterIs(const wchar_t& ch) const
{
    return !IsEmpty() && GetFirst() == ch;
}

wchar_t wxStringParser::ConsumeFirst()
{
    if (IsEmpty())
        return 0;
    const wchar_t first = GetFirst();
    m_pos++;
    return first;
}

bool wxStringParser::ConsumeSpace()
{
    while (!IsEmpty() && m_text[m_pos] == wxT(' '))
        m_pos++;
    return true;
}

bool wxStringParser::RestStartsWith(const wxString& text) const
{
    return m_text.compare(m_pos, text.length(), text) == 0;
}

void wxStringParser::ConsumeCharacterInto(wxString& result)
{
    if (m_text[m_pos] == wxT('\\') && m_pos + 1 < m_text.length() && m_text[m_pos + 1] == wxT('"'))
    {
        result << wxT('"');
        m_pos += 2;
        return;
    }
    result << m_text[m_pos];
    m_pos++;
}

bool wxStringParser::ConsumeString(wxString& result, const wxString& terminator)
{
    result.clear();
    bool quoted = false;
    if (StartCharacterIs(wxT('"')))
    {
        quoted = true;
        m_pos++;
    }

    while (!IsEmpty())
    {
        if (!terminator.empty() && RestStartsWith(terminator))
            break;
        const wxUniChar ch = m_text[m_pos];
        if (ch == wxT('"'))
        {
            m_pos++;
            break;
        }
        if (ch == wxT(' ') && !quoted)
            break;
        ConsumeCharacterInto(result);
    }
    return true;
}

bool wxStringParser::ConsumeSymbol(wxString& result, const wxString& terminator)
{
    result.clear();
    ConsumeSpace();

    while (!IsEmpty())
    {
        if (!terminator.empty() && RestStartsWith(terminator))
            break;
        if (m_text[m_pos] == wxT(' '))
        {
            m_pos++;
            break;
        }
        ConsumeCharacterInto(result);
    }
    return true;
}
