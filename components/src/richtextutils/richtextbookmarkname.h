#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTBOOKMARKNAME_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTBOOKMARKNAME_H

// Bookmark (anchor) names: making any text usable as one, and checking a
// name that the user typed. A valid name holds only letters, digits, "-"
// and "_", so it can go into an HTML id, a link and a CSS selector as it is.

#include <wx/string.h>

// Rewrites the name in place: "a_" in front when it does not start with a
// letter, accents removed, and every character other than a letter, digit,
// "-" or "_" replaced by "_". False, and nothing changed, for an empty name.
bool wxMakeBookmarkValid(wxString& name);

// True for an empty name and for one of letters, digits, "-" and "_" only;
// otherwise false with `message` naming the first character not allowed.
bool wxRichTextBookmarkIsValid(const wxString& name, wxString& message);

#endif
