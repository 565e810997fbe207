// The registries of HTML tag descriptions and HTML property descriptions.

#include "richtextutils/richtexthtml_properties.h"

#include <wx/filefn.h>

namespace
{

wxRichTextHTMLTagDescriptionRegistry* g_tagRegistry = nullptr;
wxRichTextHTMLPropertyDescriptionRegistry* g_propertyRegistry = nullptr;

} // namespace

wxRichTextHTMLTagDescriptionRegistry::wxRichTextHTMLTagDescriptionRegistry()
{
    g_tagRegistry = this;
}

wxRichTextHTMLTagDescriptionRegistry::~wxRichTextHTMLTagDescriptionRegistry()
{
    if (g_tagRegistry == this)
        g_tagRegistry = nullptr;
}

wxRichTextHTMLTagDescriptionRegistry* wxRichTextHTMLTagDescriptionRegistry::Get()
{
    return g_tagRegistry;
}

void wxRichTextHTMLTagDescriptionRegistry::AddDescription(const wxRichTextHTMLTagDescription& description)
{
    m_descriptions.push_back(description);
}

int wxRichTextHTMLTagDescriptionRegistry::Find(const wxString& name) const
{
    for (size_t i = 0; i < m_descriptions.size(); i++)
    {
        if (m_descriptions[i].GetDisplayName() == name)
            return int(i);
    }
    return -1;
}

wxRichTextHTMLTagDescription* wxRichTextHTMLTagDescriptionRegistry::FindDescriptionByName(const wxString& name)
{
    const int index = Find(name);
    return index < 0 ? nullptr : &m_descriptions[size_t(index)];
}

wxRichTextHTMLPropertyDescriptionRegistry::wxRichTextHTMLPropertyDescriptionRegistry()
{
    g_propertyRegistry = this;
}

wxRichTextHTMLPropertyDescriptionRegistry::~wxRichTextHTMLPropertyDescriptionRegistry()
{
    if (g_propertyRegistry == this)
        g_propertyRegistry = nullptr;
}

wxRichTextHTMLPropertyDescriptionRegistry* wxRichTextHTMLPropertyDescriptionRegistry::Get()
{
    return g_propertyRegistry;
}

void wxRichTextHTMLPropertyDescriptionRegistry::AddDescription(const wxRichTextHTMLPropertyDescription& description)
{
    m_descriptions.push_back(description);
}

int wxRichTextHTMLPropertyDescriptionRegistry::Find(const wxString& name) const
{
    for (size_t i = 0; i < m_descriptions.size(); i++)
    {
        if (m_descriptions[i].GetName() == name)
            return int(i);
    }
    return -1;
}

const wxRichTextHTMLPropertyDescription*
wxRichTextHTMLPropertyDescriptionRegistry::FindDescriptionByName(const wxString& name) const
{
    const int index = Find(name);
    return index < 0 ? nullptr : &m_descriptions[size_t(index)];
}

bool wxRichTextHTMLPropertyDescriptionRegistry::MatchesGroup(const wxArrayString& groups, const wxString& groupName)
{
    if (groups.IsEmpty())
        return true;
    for (const wxString& pattern : groups)
    {
        if (wxMatchWild(pattern, groupName, false))
            return true;
    }
    return false;
}
