#include "teststrings.h"

namespace kovel::test {

wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

std::string S(const wxString& s)
{
    return std::string(s.utf8_str());
}

wxArrayString ToArray(const std::vector<std::string>& strings)
{
    wxArrayString array;
    for (const std::string& s : strings)
        array.Add(U(s.c_str()));
    return array;
}

std::vector<std::string> ToVector(const wxArrayString& array)
{
    std::vector<std::string> strings;
    for (const wxString& s : array)
        strings.push_back(S(s));
    return strings;
}

} // namespace kovel::test
