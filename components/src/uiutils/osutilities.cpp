// Operating-system version, processor family and font files.
#include "uiutils/osutilities.h"

#include <wx/platinfo.h>
#include <wx/utils.h>

int OSUtilities::sm_major = -1;
int OSUtilities::sm_minor = 0;
int OSUtilities::sm_osId = wxOS_UNKNOWN;

int OSUtilities::GetOsVersion(int* major, int* minor)
{
    if (sm_major == -1)
    {
        int maj = 0, min = 0;
        // The identifier is the real one (wxOS_UNIX_LINUX here), so that
        // callers can tell this system's version numbers from others'.
        sm_osId = wxGetOsVersion(&maj, &min);
        sm_major = maj;
        sm_minor = min;
    }
    if (major)
        *major = sm_major;
    if (minor)
        *minor = sm_minor;
    return sm_osId;
}

wxString OSUtilities::GetArchitecture()
{
#if defined(__aarch64__) || defined(_M_ARM64)
    return wxS("ARM 64-bit");
#else
    return wxS("Intel 64-bit");
#endif
}

bool wxFontFileEnumerator::GetFontFiles(const wxString& WXUNUSED(family),
                                        wxArrayString& WXUNUSED(files),
                                        wxArrayInt& WXUNUSED(styles))
{
    return false;
}
