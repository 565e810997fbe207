#include "richtextutils/richtextbookmarkname.h"

#include "datautils/datautils.h"

#include <wx/intl.h>
#include <wx/wxcrt.h>

namespace
{

bool IsAllowed(wxUniChar ch)
{
    return wxIsalnum(ch) || ch == wxS('-') || ch == wxS('_');
}

} // namespace

bool wxMakeBookmarkValid(wxString& name)
{
    if (name.empty())
        return false;

    if (!wxIsalpha(name[0]))
        name.Prepend(wxS("a_"));
    name = DataUtilities::RemoveAccents(name, false);

    name.Replace(wxS(" "), wxS("_"));
    name.Replace(wxS("&amp;"), wxS("_"));
    name.Replace(wxS("&"), wxS("_"));
    name.Replace(wxS("\""), wxS("_"));
    name.Replace(wxS("'"), wxS("_"));

    for (wxString::iterator it = name.begin(); it != name.end(); ++it)
    {
        if (!IsAllowed(*it))
            *it = wxS('_');
    }
    return true;
}

bool wxRichTextBookmarkIsValid(const wxString& name, wxString& message)
{
    for (wxString::const_iterator it = name.begin(); it != name.end(); ++it)
    {
        if (!IsAllowed(*it))
        {
            message = wxString::Format(_("Sorry, '%c' is not allowed."), wchar_t((*it).GetValue()));
            return false;
        }
    }
    return true;
}
