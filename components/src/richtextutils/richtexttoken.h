#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTTOKEN_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTTOKEN_H

// Cutting the text of a container into words for the spell checker.

#include "richtext/richtextrange.h"

#include <wx/string.h>

class wxRichTextParagraphLayoutBox;

// The next word at or after `pos`, no further than `endPos`. `range` gets
// the positions the word came from (surrounding apostrophes dropped) and
// `pos` moves on to where the next search starts; after a possessive "'s"
// that is the apostrophe, so the "s" comes next. Empty when only
// delimiters remain.
wxString wxGetRichTextToken(wxRichTextParagraphLayoutBox& container, long& pos,
                            wxRichTextRange& range, long endPos);

#endif
