#include "richtextutils/richtextpapersize.h"

wxPrintPaperDatabase* wxRichTextPaperUtilities::sm_customPaperDatabase = nullptr;

namespace
{

template <typename Key> wxPrintPaperType* Find(wxPrintPaperDatabase* custom, const Key& key, bool includeStandard)
{
    if (custom)
    {
        if (wxPrintPaperType* type = custom->FindPaperType(key))
            return type;
    }
    if (includeStandard && wxThePrintPaperDatabase)
        return wxThePrintPaperDatabase->FindPaperType(key);
    return nullptr;
}

} // namespace

wxPrintPaperType* wxRichTextPaperUtilities::FindPaperType(wxPaperSize id, bool includeStandard)
{
    return Find(sm_customPaperDatabase, id, includeStandard);
}

wxPrintPaperType* wxRichTextPaperUtilities::FindPaperType(const wxString& name, bool includeStandard)
{
    return Find(sm_customPaperDatabase, name, includeStandard);
}

wxPrintPaperType* wxRichTextPaperUtilities::FindPaperType(const wxSize& size, bool includeStandard)
{
    return Find(sm_customPaperDatabase, size, includeStandard);
}

bool wxRichTextPaperUtilities::EnumerateNames(wxArrayString& names, wxArrayInt& ids, bool includeStandard)
{
    if (sm_customPaperDatabase)
    {
        for (size_t i = 0; i < sm_customPaperDatabase->GetCount(); i++)
        {
            const wxPrintPaperType* type = sm_customPaperDatabase->Item(i);
            names.Add(type->GetName());
            ids.Add(int(type->GetId()));
        }
    }
    if (includeStandard && wxThePrintPaperDatabase)
    {
        for (size_t i = 0; i < wxThePrintPaperDatabase->GetCount(); i++)
        {
            const wxPrintPaperType* type = wxThePrintPaperDatabase->Item(i);
            if (names.Index(type->GetName(), true) != wxNOT_FOUND)
                continue;
            names.Add(type->GetName());
            ids.Add(int(type->GetId()));
        }
    }
    return true;
}

bool wxRichTextPaperUtilities::FilterOutNonBookSizes(wxArrayString& names, wxArrayInt& ids)
{
    for (size_t i = names.GetCount(); i-- > 0;)
    {
        const wxString lower = names[i].Lower();
        if (lower.Find(wxS("envelope")) == wxNOT_FOUND && lower.Find(wxS("postcard")) == wxNOT_FOUND)
            continue;
        names.RemoveAt(i);
        if (i < ids.GetCount())
            ids.RemoveAt(i);
    }
    return true;
}
