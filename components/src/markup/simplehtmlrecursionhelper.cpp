// Nesting levels for the flat token list of the light HTML parser.
#include "markup/simplehtmlparser.h"

int wxSimpleHtmlRecursionHelper::FindName(const wxString& name) const
{
    auto it = m_index.find(name);
    return it == m_index.end() ? -1 : it->second;
}

int wxSimpleHtmlRecursionHelper::StartTag(const wxString& name)
{
    int index = FindName(name);
    if (index < 0)
    {
        index = (int)m_names.size();
        m_names.Add(name);
        m_counts.Add(0);
        m_index[name] = index;
    }
    return ++m_counts[(size_t)index];
}

int wxSimpleHtmlRecursionHelper::EndTag(const wxString& name)
{
    const int index = FindName(name);
    if (index < 0)
        return 0;
    const int count = m_counts[(size_t)index];
    // A stray end tag (more ends than starts) must not push the counter
    // below 0, or every later element of that name gets a wrong level.
    if (count > 0)
        m_counts[(size_t)index] = count - 1;
    return count;
}

int wxSimpleHtmlRecursionHelper::GetTagCount(const wxString& name) const
{
    const int index = FindName(name);
    return index < 0 ? 0 : m_counts[(size_t)index];
}

void wxSimpleHtmlRecursionHelper::AssignLevels(wxSimpleHtmlParser& parser)
{
    wxSimpleHtmlTag* root = parser.GetTopLevelTag();
    if (!root)
        return;
    for (wxSimpleHtmlTag* tag = root->GetChildren(); tag; tag = tag->GetNext())
    {
        if (tag->IsOpen())
            tag->SetLevel(StartTag(tag->GetName()));
        else if (tag->IsClose())
            tag->SetLevel(EndTag(tag->GetName()));
    }
}

bool wxSimpleHtmlRecursionHelper::SkipDeeperElement(wxSimpleHtmlTag** tag, const wxString& name, int level)
{
    if (!tag)
        return false;
    const wxSimpleHtmlTag* start = *tag;
    if (!start || !start->IsOpen() || !start->NameIs(name) || start->GetLevel() <= level)
        return false;
    for (wxSimpleHtmlTag* next = start->GetNext(); next; next = next->GetNext())
    {
        if (next->IsClose() && next->NameIs(name) && next->GetLevel() == start->GetLevel())
        {
            *tag = next->GetNext();
            return true;
        }
    }
    *tag = nullptr;
    return false;
}
