// wxStringSorter: sorts lists of names (typically file names of comic-book
// pages or package members) by their leading or trailing numbers.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxStringSorter
{
public:
    /// Orderings chosen by SetOrdering (the labels of the import setting).
    enum
    {
        OrderNone = 0,        ///< "None": Sort leaves the list alone
        OrderAlphabetical = 1,///< "Alphabetical": case-sensitive comparison
        OrderPrefix = 2,      ///< "Prefix": by the number the name starts with
        OrderSuffix = 3,      ///< "Suffix": by the number before the extension
        OrderSmart = 4        ///< "Smart": prefix, else suffix, else alphabetical
    };

    /** Chooses the comparison for every caller (process-wide). */
    static void SetOrdering(int ordering) { sm_ordering = ordering; }

    /** When true the texts are paths and only their file names are examined
        for numbers (process-wide). */
    static void SetFullPath(bool fullPath) { sm_fullPath = fullPath; }
    static bool GetFullPath() { return sm_fullPath; }

    /** Sorts the list with Cmp; ordering 0 leaves it untouched. */
    static void Sort(wxArrayString& array);

    /** Negative, zero or positive, by the current ordering. */
    static int Cmp(const wxString& a, const wxString& b);

    /** The run of decimal digits at the start of the text (or file name). */
    static wxString GetPrefix(const wxString& text);

    /** The run of decimal digits at the end of the text (or file name), with
        the extension removed first. */
    static wxString GetSuffix(const wxString& text);

    static int sm_ordering;
    static bool sm_fullPath;
};
