#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTOBJPROPERTIESPAGE_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTOBJPROPERTIESPAGE_H

// The data that an object properties page edits: the named properties of
// one object that belong to the chosen HTML property groups.

#include "richtext/richtextproperties.h"

#include <wx/arrstr.h>

class wxRichTextObjectPropertiesData
{
public:
    // Group-name patterns ("*" and "?" wildcards); none chooses every group.
    void SetPropertyGroups(const wxArrayString& groups) { m_groups = groups; }
    const wxArrayString& GetPropertyGroups() const { return m_groups; }

    // Fills the property list with every property that the current HTML
    // property registry describes in the chosen groups with a kind sharing a
    // bit with `kinds` (15 takes every kind), in registry order: the value
    // `props` holds under that name, else an empty string. Without a
    // registry the list stays as it is.
    void CopyFromProperties(const wxRichTextProperties& props, int kinds);

    const wxRichTextProperties& GetProperties() const { return m_properties; }
    // Empties the property list and keeps the groups.
    void Clear() { m_properties.Clear(); }

private:
    wxRichTextProperties m_properties;
    wxArrayString m_groups;
};

#endif
