// The document framework's HTML tag and text helpers.
//
// The framework writes simple HTML pages for its documents (previews,
// printing, HTML export) and scans small HTML fragments that it wrote itself.
// None of these functions parses HTML properly: they work on the raw text with
// simple rules that hold for those small, regular fragments.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class WXDLLIMPEXP_FWD_BASE wxTextOutputStream;

/// The position of the first occurrence of @a sub in @a text ignoring case;
/// -1 when there is none or @a text is empty. An empty @a sub is at 0.
int dvStringFindInsens(const wxString& text, const wxString& sub);

/// Whether @a text begins with @a prefix, ignoring case.
bool dvStartsWith(const wxString& text, const wxString& prefix);

/// Finds the first element named @a tagName in @a html and returns its content
/// ("<b>content</b>") or its attribute text ("<img attributes>"), trimmed. The
/// text up to and including the element is cut from @a html. When the element
/// or its end is missing, returns "" and leaves @a html alone.
/// A name that is only the start of the real tag name matches too: "p" finds
/// "<pre x>" and returns "re x".
wxString dvFindTag(wxString& html, const wxString& tagName);

/// Reads the value of attribute @a attrName from a tag's attribute text: the
/// name, directly "=", then a double-quoted value or one that runs to the next
/// space. False, with @a value empty, when the attribute is not there in that
/// form.
bool dvFindTagAttributeValue(const wxString& tagText, const wxString& attrName, wxString& value);

/// Repeats dvFindTag until a found tag's @a attrName has the value
/// @a attrValue (ignoring case) and returns that tag's text; "" when the
/// text runs out of such tags. @a html is consumed as by dvFindTag.
wxString dvFindMatchingTag(wxString& html, const wxString& tagName, const wxString& attrName,
                           const wxString& attrValue);

/// Replaces each line break (CR LF, then lone LF) by a space when the text on
/// both sides of it is not a space, and removes it otherwise. A line break at
/// the very start is removed. Lone carriage returns stay.
void dvRemoveNewlines(wxString& text);

/// "&amp;", "&lt;" or "&gt;" for those three characters, else the character.
wxString dvConvertCharacterToHTML(wchar_t ch);

/// @a text with "&", "<" and ">" escaped; quotes are left alone.
wxString dvConvertToHTML(const wxString& text);

/// Writes plain text as HTML: tabs as eight "&nbsp;", a line feed followed by
/// a carriage return or line feed as "<P>\n" (both consumed), any other line
/// feed as "<BR>\n", and "&", "<", ">" escaped.
void dvOutputTextAsHTML(wxTextOutputStream& stream, const wxString& text);

/// Counts the strings of @a documentTags found in @a wanted (exact match).
/// With the bit 16 set in @a flags, true when all are found (so an empty
/// @a documentTags matches); otherwise true when at least one is.
bool dvMatchTags(const wxArrayString& documentTags, const wxArrayString& wanted, int flags);
