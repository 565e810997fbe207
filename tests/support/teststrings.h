// Text helpers for tests: UTF-8 literals to wxString and back, independent
// of the C library's locale, and string lists in both forms.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>
#include <vector>

namespace kovel::test {

/// UTF-8 source text as a wxString.
wxString U(const char* utf8);
/// A wxString as UTF-8 bytes.
std::string S(const wxString& s);

/// UTF-8 strings as a wxArrayString: ToArray({"a", "caf\xC3\xA9"}).
wxArrayString ToArray(const std::vector<std::string>& strings);
/// A wxArrayString as UTF-8 strings, for comparing with a list of literals.
std::vector<std::string> ToVector(const wxArrayString& array);

} // namespace kovel::test
