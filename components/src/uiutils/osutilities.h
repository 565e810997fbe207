// The operating system's version and the processor family the program was
// built for, and the font-file lookup that this platform does not offer.
#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

class OSUtilities
{
public:
    /// Asks the system once and caches the answer; writes major and minor
    /// through the pointers that are not null and returns the toolkit's
    /// operating-system identifier (wxOperatingSystemId).
    static int GetOsVersion(int* major, int* minor);
    /// "Intel 64-bit" or "ARM 64-bit".
    static wxString GetArchitecture();

private:
    static int sm_major;
    static int sm_minor;
    static int sm_osId;
};

/// Finding the font files behind a family is not offered on this platform.
class wxFontFileEnumerator
{
public:
    static bool IsEnabled() { return false; }
    static bool GetFontFiles(const wxString& family, wxArrayString& files, wxArrayInt& styles);
};
