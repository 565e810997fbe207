#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTHEX_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTHEX_H

// Hexadecimal codecs that let any text travel as plain ASCII inside an
// attribute or a record. Encoders write upper-case digits; decoders accept
// either case and ignore a trailing incomplete group.
//
// The 2-digit codec carries characters up to U+00FF: text holding a wider
// character encodes to an empty string rather than to wrong bytes. The
// 4-digit codec carries UTF-16 units, so characters beyond U+FFFF travel as
// surrogate pairs and are joined again when decoding (a lone surrogate
// decodes to U+FFFD).

#include <wx/string.h>

wxString wxRichTextStringToHex(const wxString& text);
wxString wxRichTextStringToHex4(const wxString& text);
wxString wxRichTextHexToString(const wxString& hex);
wxString wxRichTextHexToString4(const wxString& hex);

// One value as 2 (0-255) or 4 (0-65535) digits into `buf`, high digit
// first; no terminator is written.
void wxRichTextDecToHex(int value, char* buf);
void wxRichTextDecToHex4(int value, char* buf);

// The value of the first 2 (4) digits at `buf`.
int wxRichTextHexToDec(const wchar_t* buf);
int wxRichTextHexToDec4(const wchar_t* buf);

#endif
