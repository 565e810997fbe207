#include "markup/simplehtmlselector.h"

#include "datautils/datautils.h"

namespace {

bool ContainsAnyOf(const wxString& text, const char* characters)
{
    return text.find_first_of(characters) != wxString::npos;
}

} // namespace

void wxSimpleHtmlSelector::SetSelectors(const wxString& selectors)
{
    m_selectors = selectors;
    m_currentSelector.clear();
    Reset();
    SetCurrentSelectorIndex(0);
}

int wxSimpleHtmlSelector::GetSelectorCount() const
{
    return static_cast<int>(m_selectors.Freq(wxS(','))) + 1;
}

void wxSimpleHtmlSelector::SetCurrentSelectorIndex(int index)
{
    m_currentIndex = index;
    if (m_selectors.empty())
        return;
    if (!IsMultiple())
    {
        m_currentSelector = m_selectors;
        return;
    }
    const wxArrayString parts = DataUtilities::StringToArray(m_selectors, wxS(","));
    if (index >= 0 && static_cast<size_t>(index) < parts.size())
        m_currentSelector = parts[index];
}

void wxSimpleHtmlSelector::Reset()
{
    m_className.clear();
    m_namespace.clear();
    m_attributeName.clear();
    m_attributeValue.clear();
    m_pseudoClass.clear();
    m_isClass = false;
}

bool wxSimpleHtmlSelector::Parse(int index)
{
    SetCurrentSelectorIndex(index);
    Reset();
    if (ContainsAnyOf(m_currentSelector, " >+"))
        return false;

    wxString rest = m_currentSelector;
    const size_t bar = rest.find(wxS('|'));
    if (bar != wxString::npos)
    {
        m_namespace = rest.substr(0, bar);
        rest = rest.substr(bar + 1);
    }
    const size_t colon = rest.find(wxS(':'));
    if (colon != wxString::npos)
    {
        m_pseudoClass = rest.substr(colon + 1);
        rest = rest.substr(0, colon);
    }
    const size_t bracket = rest.find(wxS('['));
    if (bracket != wxString::npos)
    {
        m_className = rest.substr(0, bracket);
        const size_t close = rest.find(wxS(']'), bracket + 1);
        const wxString condition = rest.substr(bracket + 1, close == wxString::npos ? wxString::npos : close - bracket - 1);
        const size_t equals = condition.find(wxS('='));
        m_attributeName = condition.substr(0, equals);
        if (equals != wxString::npos)
            m_attributeValue = condition.substr(equals + 1);
    }
    else
        m_className = rest;

    if (m_className.StartsWith(wxS("."), &m_className))
        m_isClass = true;
    return true;
}

bool wxSimpleHtmlSelector::IsSimpleDefinition() const
{
    return !ContainsAnyOf(m_currentSelector, " >+[:|");
}

bool wxSimpleHtmlSelector::HasParentClasses() const
{
    return m_currentSelector.find(wxS('.')) != wxString::npos;
}

wxArrayString wxSimpleHtmlSelector::GetAllClasses() const
{
    return DataUtilities::StringToArray(m_currentSelector, wxS("."));
}

wxString wxSimpleHtmlSelector::GetLeafClass() const
{
    if (HasParentClasses())
    {
        const wxArrayString parts = GetAllClasses();
        if (parts.size() >= 2 && !parts.back().empty())
            return parts.back();
    }
    return m_className;
}
