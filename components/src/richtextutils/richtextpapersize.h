#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTPAPERSIZE_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTPAPERSIZE_H

// Paper-size lookups that prefer the application's own list of book sizes
// over the toolkit's standard paper database.

#include <wx/arrstr.h>
#include <wx/cmndata.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/paper.h>

class wxRichTextPaperUtilities
{
public:
    wxRichTextPaperUtilities() = delete;

    // The custom database's entry when it has one; otherwise, with
    // `includeStandard`, the standard database's; else null.
    static wxPrintPaperType* FindPaperType(wxPaperSize id, bool includeStandard);
    static wxPrintPaperType* FindPaperType(const wxString& name, bool includeStandard);
    static wxPrintPaperType* FindPaperType(const wxSize& size, bool includeStandard);

    // Appends every custom paper's name and id in database order, then, with
    // `includeStandard`, each standard paper whose name is not listed yet.
    // True.
    static bool EnumerateNames(wxArrayString& names, wxArrayInt& ids, bool includeStandard);

    // Removes the entries whose lower-cased name holds "envelope" or
    // "postcard", with their ids. True.
    static bool FilterOutNonBookSizes(wxArrayString& names, wxArrayInt& ids);

    // The application's paper list; not owned, null for none.
    static void SetCustomPaperDatabase(wxPrintPaperDatabase* database) { sm_customPaperDatabase = database; }
    static wxPrintPaperDatabase* GetCustomPaperDatabase() { return sm_customPaperDatabase; }

private:
    static wxPrintPaperDatabase* sm_customPaperDatabase;
};

#endif
