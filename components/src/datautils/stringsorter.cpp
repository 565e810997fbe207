// wxStringSorter: ordering names by leading or trailing numbers.

#include "datautils/stringsorter.h"

#include <wx/filename.h>

int wxStringSorter::sm_ordering = wxStringSorter::OrderNone;
bool wxStringSorter::sm_fullPath = false;

namespace
{

wxString NamePart(const wxString& text)
{
    return wxStringSorter::GetFullPath() ? wxFileName(text).GetFullName() : text;
}

// Compares two runs of decimal digits by their value (an empty run is 0).
// Done on the digits rather than through an int so that long runs, such as
// the date-and-time stamps in camera file names, don't overflow.
int CompareDigitRuns(const wxString& a, const wxString& b)
{
    size_t za = 0, zb = 0;
    while (za < a.length() && a[za] == wxUniChar('0'))
        ++za;
    while (zb < b.length() && b[zb] == wxUniChar('0'))
        ++zb;

    const size_t la = a.length() - za;
    const size_t lb = b.length() - zb;
    if (la != lb)
        return la < lb ? -1 : 1;

    const int cmp = a.Mid(za).Cmp(b.Mid(zb));
    return cmp < 0 ? -1 : (cmp > 0 ? 1 : 0);
}

} // namespace

void wxStringSorter::Sort(wxArrayString& array)
{
    if (sm_ordering == OrderNone)
        return;
    array.Sort(Cmp);
}

int wxStringSorter::Cmp(const wxString& a, const wxString& b)
{
    if (sm_ordering == OrderAlphabetical)
        return a.Cmp(b);

    const wxString prefixA = GetPrefix(a);
    const wxString prefixB = GetPrefix(b);
    const wxString suffixA = GetSuffix(a);
    const wxString suffixB = GetSuffix(b);

    if (sm_ordering == OrderPrefix)
        return CompareDigitRuns(prefixA, prefixB);
    if (sm_ordering == OrderSuffix)
        return CompareDigitRuns(suffixA, suffixB);

    if (!prefixA.empty() && !prefixB.empty())
        return CompareDigitRuns(prefixA, prefixB);
    if (!suffixA.empty() && !suffixB.empty())
        return CompareDigitRuns(suffixA, suffixB);
    return a.Cmp(b);
}

wxString wxStringSorter::GetPrefix(const wxString& text)
{
    const wxString name = NamePart(text);
    size_t n = 0;
    while (n < name.length() && wxIsdigit(name[n]))
        ++n;
    return name.Left(n);
}

wxString wxStringSorter::GetSuffix(const wxString& text)
{
    wxString name = NamePart(text);
    const int dot = name.Find(wxUniChar('.'), true);
    if (dot != wxNOT_FOUND)
        name.Truncate(dot);

    size_t start = name.length();
    while (start > 0 && wxIsdigit(name[start - 1]))
        --start;
    return name.Mid(start);
}
