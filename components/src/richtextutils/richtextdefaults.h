// The system's default paragraph and list styles, face-name fixes, rich-text
// XML in strings and the description and comparison of attribute sets. Font
// substitution is RichTextUtilities::SubstituteFont (richtextutilities.h).
#pragma once

#include "richtext/richtextattr.h"
#include "richtext/richtextrange.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class wxRichTextStyleSheet;
class wxRichTextCtrl;

/** Adds the default styles to sheet: "Normal" and the paragraph styles based
    on it ("Title", "Heading 1" to "Heading 3", "Comment", "Headers",
    "Footers", "Centre", "Right"), then "Bullet List 1", "Numbered List 1"
    and "Outline List 1". fontSize -1 leaves the size of "Normal" unset.
    Existing styles are not consulted. */
void kwAddDefaultParagraphStyles(wxRichTextStyleSheet* sheet, int fontSize);

/// "Arial" becomes "Helvetica" and "Courier New" "Courier" (true); any other
/// name is left alone (false).
bool kwFixFaceName(wxString& faceName);

/// True when text starts with "<?xml".
bool kwIsXML(const wxString& text);

/** Rich-text XML holding the content of xml followed by one paragraph per
    string, each with the paragraph style styleName; sheet, when given, is
    applied to the result. xml itself when it cannot be read or the result
    cannot be written. */
wxString kwAppendParagraphsToRichTextXML(const wxString& xml, const wxArrayString& paragraphs,
                                         const wxString& styleName, wxRichTextStyleSheet* sheet);

/// The names of the attribute flags attr has ("wxTEXT_ATTR_TEXT_COLOUR", ...),
/// joined by ", "; empty when it has none.
wxString kwGetRichTextAttrFlagsString(const wxRichTextAttr& attr);

/// True when a and b have the same flags and b matches every value a sets.
bool kwTextAttrEq(const wxTextAttr& a, const wxRichTextAttr& b);

/// True when a specifies every value b specifies, with equal values.
bool kwHasSameAttributes(const wxRichTextAttr& a, const wxRichTextAttr& b);

/** The run around position whose characters have the values of attr for the
    flags attr has, both ends inclusive. */
wxRichTextRange kwGetRangeWithSameAttributes(wxRichTextCtrl* ctrl, long position, const wxRichTextAttr& attr);
