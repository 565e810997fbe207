#include "richtextutils/autostyles.h"

#include "richtext/richtextstyles.h"
#include "richtextutils/autostylesinternal.h"

using namespace kovel::autostyles;

namespace
{

// Box styles are matched on their merged attributes without their own name.
wxRichTextAttr BoxMatchSet(const wxRichTextAttr& attr)
{
    wxRichTextAttr set(attr);
    set.GetTextBoxAttr().SetBoxStyleName(wxEmptyString);
    set.GetTextBoxAttr().RemoveFlag(wxTEXT_BOX_ATTR_BOX_STYLE_NAME);
    return set;
}

// Equal sets, and the background colour compared as well, even where
// neither set flags it.
bool BoxSetsMatch(const wxRichTextAttr& candidate, const wxRichTextAttr& wanted)
{
    return candidate == wanted && candidate.HasBackgroundColour() == wanted.HasBackgroundColour() &&
           candidate.GetBackgroundColour() == wanted.GetBackgroundColour();
}

} // namespace

wxRichTextBoxStyleDefinition* wxAutomaticStylesHelper::FindOrCreateAutoBoxStyle(wxRichTextStyleSheet* sheet,
                                                                               const wxRichTextAttr& attr,
                                                                               const wxString& prefix, bool& created,
                                                                               int& counter,
                                                                               wxRichTextProperties* properties)
{
    if (!sheet)
        return nullptr;

    wxRichTextAttr wanted = BoxMatchSet(attr);
    for (size_t i = 0; i < sheet->GetBoxStyleCount(); ++i)
    {
        wxRichTextBoxStyleDefinition* def = sheet->GetBoxStyle(i);
        if (BoxSetsMatch(BoxMatchSet(def->GetStyleMergedWithBase(sheet)), wanted) &&
            def->GetName().Contains(prefix) && (!properties || *properties == def->GetProperties()) &&
            !IsUniquelyNamed(def))
        {
            created = false;
            return def;
        }
    }

    // The caller keeps the counter for a whole export, so names keep rising.
    wxString name = wxString::Format(wxS("%s%d"), prefix, counter);
    while (BoxStyleNameClashes(sheet, name))
        name = wxString::Format(wxS("%s%d"), prefix, ++counter);

    wanted.GetTextBoxAttr().SetBoxStyleName(name);
    auto* def = new wxRichTextBoxStyleDefinition(name);
    def->SetStyle(wanted);
    if (properties)
        def->SetProperties(*properties);
    def = AddOrDiscard(sheet->AddBoxStyle(def), def);
    created = def != nullptr;
    return def;
}

wxRichTextBoxStyleDefinition* wxAutomaticStylesHelper::CreateUniqueAutoBoxStyle(wxRichTextStyleSheet* sheet,
                                                                               const wxRichTextAttr& attr,
                                                                               const wxString& prefix, int& counter)
{
    if (!sheet)
        return nullptr;

    wxString name = wxString::Format(wxS("%s%d"), prefix, counter);
    while (BoxStyleNameClashes(sheet, name))
        name = wxString::Format(wxS("%s%d"), prefix, ++counter);

    wxRichTextAttr wanted = BoxMatchSet(attr);
    wanted.GetTextBoxAttr().SetBoxStyleName(name);
    auto* def = new wxRichTextBoxStyleDefinition(name);
    def->SetStyle(wanted);
    def->GetProperties().SetProperty(kUniqueNameProperty, true);
    return AddOrDiscard(sheet->AddBoxStyle(def), def);
}

wxRichTextBoxStyleDefinition* wxAutomaticStylesHelper::FindOrCreateAutoBoxStyle(wxRichTextStyleSheet* sheet,
                                                                               const wxRichTextAttr& attr,
                                                                               const wxString& baseStyleName,
                                                                               bool& created)
{
    if (!sheet)
        return nullptr;

    // Any box style giving the same attributes will do, named by a user or
    // not. A style made here from the same difference on the same base
    // matches too: its merged attributes include the base's, so without
    // this every repeat of one edit would add another copy.
    wxRichTextAttr wanted = BoxMatchSet(attr);
    for (size_t i = 0; i < sheet->GetBoxStyleCount(); ++i)
    {
        wxRichTextBoxStyleDefinition* def = sheet->GetBoxStyle(i);
        if (BoxSetsMatch(BoxMatchSet(def->GetStyleMergedWithBase(sheet)), wanted) ||
            (!baseStyleName.empty() && def->GetBaseStyle() == baseStyleName &&
             BoxSetsMatch(BoxMatchSet(def->GetStyle()), wanted)))
        {
            created = false;
            return def;
        }
    }

    const wxString name = FirstFreeName(DoCreateAutoStyleName(wanted, baseStyleName, wxEmptyString, 0), true,
                                        [this, sheet](const wxString& n) { return BoxStyleNameClashes(sheet, n); });
    wanted.GetTextBoxAttr().SetBoxStyleName(name);
    auto* def = new wxRichTextBoxStyleDefinition(name);
    def->SetStyle(wanted);
    def->SetBaseStyle(baseStyleName);
    def = AddOrDiscard(sheet->AddBoxStyle(def), def);
    created = def != nullptr;
    return def;
}
