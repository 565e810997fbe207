#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTHTML_PROPERTIES_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTHTML_PROPERTIES_H

// What the application knows about HTML in rich text: the descriptions of
// the HTML elements that tag objects stand for, and of the named properties
// (HTML attributes, CSS properties, speech properties) that objects carry
// for them. Each kind has one process-wide registry: the registry made last
// is the current one (Get) until it is destroyed. The application fills
// them at start-up; until then lookups find nothing.

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

// One HTML element that tag objects can stand for.
class wxRichTextHTMLTagDescription
{
public:
    wxRichTextHTMLTagDescription() = default;
    wxRichTextHTMLTagDescription(const wxString& htmlName, const wxString& displayName)
        : m_htmlName(htmlName), m_displayName(displayName)
    {
    }

    const wxString& GetHTMLName() const { return m_htmlName; }
    void SetHTMLName(const wxString& name) { m_htmlName = name; }
    // The name users see; the key of registry lookups.
    const wxString& GetDisplayName() const { return m_displayName; }

    // The element wraps content between a start and an end tag object;
    // false for elements that are one object alone (form controls, wbr).
    bool GetNeedsEndTag() const { return m_needsEndTag; }
    void SetNeedsEndTag(bool needs) { m_needsEndTag = needs; }

private:
    wxString m_htmlName;
    wxString m_displayName;
    bool m_needsEndTag = true;
};

class wxRichTextHTMLTagDescriptionRegistry
{
public:
    wxRichTextHTMLTagDescriptionRegistry();
    ~wxRichTextHTMLTagDescriptionRegistry();
    wxRichTextHTMLTagDescriptionRegistry(const wxRichTextHTMLTagDescriptionRegistry&) = delete;
    wxRichTextHTMLTagDescriptionRegistry& operator=(const wxRichTextHTMLTagDescriptionRegistry&) = delete;

    // The current registry, or null.
    static wxRichTextHTMLTagDescriptionRegistry* Get();

    // Appends a copy.
    void AddDescription(const wxRichTextHTMLTagDescription& description);
    size_t GetCount() const { return m_descriptions.size(); }
    const wxRichTextHTMLTagDescription& GetDescription(size_t index) const { return m_descriptions[index]; }

    // The first description of that display name (case-sensitive), or -1
    // (null).
    int Find(const wxString& name) const;
    wxRichTextHTMLTagDescription* FindDescriptionByName(const wxString& name);

private:
    std::vector<wxRichTextHTMLTagDescription> m_descriptions;
};

// The kinds of HTML property, one bit each.
enum wxRichTextHTMLPropertyKind
{
    HTMLPropertyAttribute = 1, // an HTML attribute
    HTMLPropertyCSS = 2,       // a CSS property
    HTMLPropertyCustomCSS = 4, // raw CSS text
    HTMLPropertySpecial = 8    // read by specific output code
};

// One named property that objects may carry, in one property group.
class wxRichTextHTMLPropertyDescription
{
public:
    wxRichTextHTMLPropertyDescription(const wxString& name, int kind, const wxString& htmlName,
                                      const wxString& groupName)
        : m_name(name), m_kind(kind), m_htmlName(htmlName), m_groupName(groupName)
    {
    }

    // The object property's name.
    const wxString& GetName() const { return m_name; }
    int GetKind() const { return m_kind; }
    const wxString& GetHTMLName() const { return m_htmlName; }
    const wxString& GetGroupName() const { return m_groupName; }

private:
    wxString m_name;
    int m_kind;
    wxString m_htmlName;
    wxString m_groupName;
};

class wxRichTextHTMLPropertyDescriptionRegistry
{
public:
    wxRichTextHTMLPropertyDescriptionRegistry();
    ~wxRichTextHTMLPropertyDescriptionRegistry();
    wxRichTextHTMLPropertyDescriptionRegistry(const wxRichTextHTMLPropertyDescriptionRegistry&) = delete;
    wxRichTextHTMLPropertyDescriptionRegistry& operator=(const wxRichTextHTMLPropertyDescriptionRegistry&) = delete;

    // The current registry, or null.
    static wxRichTextHTMLPropertyDescriptionRegistry* Get();

    // Appends a copy; a second description of one name is kept too, and
    // lookups find the first.
    void AddDescription(const wxRichTextHTMLPropertyDescription& description);
    size_t GetCount() const { return m_descriptions.size(); }
    const wxRichTextHTMLPropertyDescription& GetDescription(size_t index) const { return m_descriptions[index]; }

    int Find(const wxString& name) const;
    const wxRichTextHTMLPropertyDescription* FindDescriptionByName(const wxString& name) const;

    // An empty pattern list matches every group; otherwise the group name
    // must match one pattern whole ("*" any run, "?" one character).
    static bool MatchesGroup(const wxArrayString& groups, const wxString& groupName);

private:
    std::vector<wxRichTextHTMLPropertyDescription> m_descriptions;
};

#endif
