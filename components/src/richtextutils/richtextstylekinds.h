#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTSTYLEKINDS_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTSTYLEKINDS_H

// The four kinds of style definition as one value, so that the style-sheet
// tools can walk, find and copy styles of every kind with one piece of code
// instead of four. For use inside this component.

#include <wx/string.h>

class wxRichTextStyleSheet;
class wxRichTextStyleDefinition;
class wxRichTextFastStyleSheet;

namespace kovel
{
namespace stylekinds
{
enum Kind
{
    Paragraph = 0,
    Character = 1,
    List = 2,
    Box = 3,
    KindCount = 4
};

/// The kind of a definition, testing list before paragraph; false for a
/// definition of no known kind (or null).
bool KindOf(const wxRichTextStyleDefinition* def, Kind& kind);

size_t GetCount(const wxRichTextStyleSheet& sheet, Kind kind);
wxRichTextStyleDefinition* Get(const wxRichTextStyleSheet& sheet, Kind kind, size_t n);
/// The sheet's lookup of that kind (with recursion along the chain).
wxRichTextStyleDefinition* Find(const wxRichTextStyleSheet& sheet, Kind kind, const wxString& name, bool recurse);
/// The indexed lookup of that kind.
wxRichTextStyleDefinition* Find(const wxRichTextFastStyleSheet& sheet, Kind kind, const wxString& name);

/// Assigns `source` to `target`, both of `kind`, with the kind's own copy
/// (a paragraph style's next style, a list style's levels).
void Assign(wxRichTextStyleDefinition* target, const wxRichTextStyleDefinition* source, Kind kind);

/// The sheet's typed add for `kind`; `def` must be of that kind.
bool Add(wxRichTextStyleSheet& sheet, wxRichTextStyleDefinition* def, Kind kind);
/// The sheet's typed removal for `kind`, deleting the definition with `deleteStyle`.
bool Remove(wxRichTextStyleSheet& sheet, wxRichTextStyleDefinition* def, Kind kind, bool deleteStyle);
} // namespace stylekinds
} // namespace kovel

#endif
