// One CSS selector, or a comma-separated group, taken apart far enough for the
// HTML importer: element, class and element-with-class selectors are
// understood; anything compound is recognised as such and left alone.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxSimpleHtmlSelector
{
public:
    explicit wxSimpleHtmlSelector(const wxString& selectors = wxEmptyString) { SetSelectors(selectors); }

    /// Replaces the whole text and makes its first member current.
    void SetSelectors(const wxString& selectors);
    const wxString& GetSelectors() const { return m_selectors; }

    /// The number of "," in the text plus one.
    int GetSelectorCount() const;
    bool IsMultiple() const { return GetSelectorCount() > 1; }

    /// Makes the member at `index` of the group current (trimmed); an index
    /// past the last member leaves the current selector as it was.
    void SetCurrentSelectorIndex(int index);
    int GetCurrentSelectorIndex() const { return m_currentIndex; }
    const wxString& GetCurrentSelector() const { return m_currentSelector; }

    /// Empties the parsed parts; the current selector stays.
    void Reset();

    /// Makes member `index` current and takes it apart. False for a compound
    /// selector (one with a blank, ">" or "+"), which is left unparsed.
    bool Parse(int index = 0);

    /// True when the current selector names an element, a class or an element
    /// with classes, and nothing else ("p", ".note", "p.note", "div.a.b").
    bool IsSimpleDefinition() const;

    /// The element or class name found by Parse, without a leading ".".
    const wxString& GetClassName() const { return m_className; }
    const wxString& GetNamespace() const { return m_namespace; }
    const wxString& GetAttributeName() const { return m_attributeName; }
    const wxString& GetAttributeValue() const { return m_attributeValue; }
    const wxString& GetPseudoClass() const { return m_pseudoClass; }
    bool IsClass() const { return m_isClass; }

    /// True when the current selector contains ".".
    bool HasParentClasses() const;
    /// The current selector split at ".": ".note" gives "" and "note",
    /// "p.note" gives "p" and "note".
    wxArrayString GetAllClasses() const;
    /// The last of GetAllClasses when there are parent classes, otherwise (or
    /// when that part is empty) the class name.
    wxString GetLeafClass() const;

private:
    wxString    m_selectors;
    wxString    m_currentSelector;
    int         m_currentIndex = 0;
    wxString    m_className;
    wxString    m_namespace;
    wxString    m_attributeName;
    wxString    m_attributeValue;
    wxString    m_pseudoClass;
    bool        m_isClass = false;
};
