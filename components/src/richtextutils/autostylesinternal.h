#ifndef KOVEL_RICHTEXTUTILS_AUTOSTYLESINTERNAL_H
#define KOVEL_RICHTEXTUTILS_AUTOSTYLESINTERNAL_H

// Pieces shared by the automatic-style lookups; not for callers outside the
// engine.

#include "richtext/richtextstyles.h"

#include <wx/string.h>

#include <functional>

namespace kovel::autostyles
{

/// Marks a style made for one paragraph or one table; lookups never share it.
inline const char* const kUniqueNameProperty = "UniqueName";

inline bool IsUniquelyNamed(const wxRichTextStyleDefinition* def)
{
    return def->GetProperties().HasProperty(kUniqueNameProperty) &&
           def->GetProperties().GetPropertyBool(kUniqueNameProperty);
}

/// The first free name: the stem itself, then "P 1", "P 2" (numbered) or
/// "Normal + Bold (1)", "Normal + Bold (2)" (bracketed).
inline wxString FirstFreeName(const wxString& stem, bool bracketed,
                              const std::function<bool(const wxString&)>& clashes)
{
    wxString name = stem;
    for (int n = 1; clashes(name); ++n)
        name = bracketed ? wxString::Format(wxS("%s (%d)"), stem, n) : wxString::Format(wxS("%s %d"), stem, n);
    return name;
}

/// Hands a new definition to the sheet; deletes it when the sheet refuses.
template <class Definition>
Definition* AddOrDiscard(bool added, Definition* def)
{
    if (added)
        return def;
    delete def;
    return nullptr;
}

} // namespace kovel::autostyles

#endif
