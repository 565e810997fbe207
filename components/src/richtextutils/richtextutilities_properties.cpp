// Style properties along based-on chains, moving a paragraph's character
// formatting onto its text, and uniform access to a sheet's style kinds.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/autostyles.h"
#include "richtextutils/faststylesheet.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextproperties.h"
#include "richtext/richtextstyles.h"

#include <memory>
#include <vector>

namespace {

wxRichTextStyleType KindToStyleType(wxClassInfo* kind)
{
    if (kind == wxCLASSINFO(wxRichTextParagraphStyleDefinition))
        return wxRICHTEXT_STYLE_PARAGRAPH;
    if (kind == wxCLASSINFO(wxRichTextCharacterStyleDefinition))
        return wxRICHTEXT_STYLE_CHARACTER;
    if (kind == wxCLASSINFO(wxRichTextListStyleDefinition))
        return wxRICHTEXT_STYLE_LIST;
    if (kind == wxCLASSINFO(wxRichTextBoxStyleDefinition))
        return wxRICHTEXT_STYLE_BOX;
    return wxRICHTEXT_STYLE_ALL;
}

wxRichTextStyleDefinition* FindInFastSheet(wxRichTextFastStyleSheet& sheet, wxRichTextStyleType type,
                                           const wxString& name)
{
    switch (type)
    {
        case wxRICHTEXT_STYLE_PARAGRAPH: return sheet.FindParagraphStyle(name);
        case wxRICHTEXT_STYLE_CHARACTER: return sheet.FindCharacterStyle(name);
        case wxRICHTEXT_STYLE_LIST: return sheet.FindListStyle(name);
        case wxRICHTEXT_STYLE_BOX: return sheet.FindBoxStyle(name);
        default: return nullptr;
    }
}

// The based-on chain, nearest style first; it stops at an empty or unknown
// name and at a style already taken, so cycles end.
template <typename Finder>
std::vector<wxRichTextStyleDefinition*> BasedOnChain(const wxString& styleName, Finder find)
{
    std::vector<wxRichTextStyleDefinition*> chain;
    wxString name = styleName;
    while (!name.empty())
    {
        wxRichTextStyleDefinition* def = find(name);
        if (!def)
            break;
        bool seen = false;
        for (wxRichTextStyleDefinition* taken : chain)
            seen = seen || taken == def;
        if (seen)
            break;
        chain.push_back(def);
        name = def->GetBaseStyle();
    }
    return chain;
}

bool IsEmptyValue(const wxVariant& value)
{
    return value.IsNull() || (value.GetType() == wxS("string") && value.GetString().empty());
}

} // namespace

bool RichTextUtilities::MergeNonEmptyProperties(wxRichTextProperties& dest, const wxRichTextProperties& src)
{
    for (size_t i = 0; i < src.GetCount(); i++)
    {
        if (!IsEmptyValue(src[i]))
            dest.SetProperty(src[i]);
    }
    return true;
}

bool RichTextUtilities::MergeStyleProperties(const wxString& styleName, wxClassInfo* kind,
                                             wxRichTextStyleSheet* sheet, wxRichTextProperties& props)
{
    if (!kind)
        return false;
    const wxRichTextStyleType type = KindToStyleType(kind);
    if (type == wxRICHTEXT_STYLE_ALL || !sheet)
        return true;
    const auto chain = BasedOnChain(styleName, [&](const wxString& name) { return FindStyle(type, sheet, name); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        MergeNonEmptyProperties(props, (*it)->GetProperties());
    return true;
}

bool RichTextUtilities::MergeStyleProperty(wxVariant& value, const wxString& styleName,
                                           const wxString& propertyName, wxClassInfo* kind,
                                           wxRichTextFastStyleSheet* sheet)
{
    const wxRichTextStyleType type = KindToStyleType(kind);
    if (!kind || type == wxRICHTEXT_STYLE_ALL || !sheet)
        return false;
    const auto chain = BasedOnChain(styleName, [&](const wxString& name) { return FindInFastSheet(*sheet, type, name); });
    for (wxRichTextStyleDefinition* def : chain)
    {
        const wxRichTextProperties& props = def->GetProperties();
        const int index = props.Find(propertyName);
        if (index != -1 && !props[index].IsNull() && !props[index].MakeString().empty())
        {
            value = props[index];
            return true;
        }
    }
    return false;
}

bool RichTextUtilities::EqPartial(const wxTextAttr& a, const wxTextAttr& b, bool weakTest)
{
    return a.EqPartial(b, weakTest);
}

bool RichTextUtilities::MoveDirectFormattingFromParagraph(wxRichTextParagraph* para,
                                                          wxRichTextFastStyleSheet* sheet,
                                                          wxRichTextBuffer* buffer,
                                                          wxRichTextParagraphLayoutBox* container,
                                                          long flagMask)
{
    if (!para || !sheet || !sheet->GetStyleSheet() || !buffer)
        return false;
    const wxRichTextAttr& paraAttr = para->GetAttributes();
    if (!paraAttr.HasParagraphStyleName() ||
        !wxAutomaticStylesHelper::IsAutomaticStyle(paraAttr.GetParagraphStyleName()))
        return false;
    wxRichTextParagraphStyleDefinition* def = sheet->FindParagraphStyle(paraAttr.GetParagraphStyleName());
    if (!def)
        return false;
    const wxString baseName = def->GetBaseStyle();
    if (baseName.empty() || wxAutomaticStylesHelper::IsAutomaticStyle(baseName))
        return false;
    const long styleFlags = def->GetStyle().GetFlags();
    const long charFlags = styleFlags & wxTEXT_ATTR_CHARACTER;
    if (charFlags == 0)
        return false;

    // The attributes are copied: refreshing the index below must not leave
    // us reading a definition the sheet has replaced.
    const wxRichTextAttr autoStyle = def->GetStyle();
    std::unique_ptr<wxRichTextParagraph> before;
    if (flagMask == -1 || (flagMask & charFlags) != 0)
        before.reset(new wxRichTextParagraph(*para));

    auto* parent = dynamic_cast<wxRichTextParagraphLayoutBox*>(para->GetParent());
    wxAutomaticStylesHelper helper(buffer);
    if (parent)
        helper.SetContainer(parent);

    const long paraFlags = styleFlags & wxTEXT_ATTR_PARAGRAPH & ~wxTEXT_ATTR_PARAGRAPH_STYLE_NAME;
    if (paraFlags == 0)
    {
        if (wxRichTextParagraphStyleDefinition* base = sheet->FindParagraphStyle(baseName))
        {
            wxRichTextAttr attr = base->GetStyle();
            attr.SetParagraphStyleName(baseName);
            para->SetAttributes(attr);
        }
    }
    else
    {
        wxRichTextAttr attr = autoStyle;
        attr.SetFlags(paraFlags);
        bool created = false;
        wxRichTextParagraphStyleDefinition* paraDef =
            helper.FindOrCreateAutoParagraphStyle(sheet->GetStyleSheet(), attr, baseName, created);
        if (created)
            sheet->Refresh();
        if (paraDef)
            attr.SetParagraphStyleName(paraDef->GetName());
        para->SetAttributes(attr);
    }

    const int setFlags = wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY;
    wxRichTextAttr charAttr = autoStyle;
    charAttr.SetFlags(charFlags);
    const wxRichTextRange whole = para->GetRange();
    helper.SetStyle(wxRichTextRange(whole.GetStart(), whole.GetEnd()), charAttr, setFlags);
    sheet->Refresh();

    if (before)
    {
        if (container)
            container->UpdateRanges();
        const long ownMask = wxTEXT_ATTR_CHARACTER & ~(wxTEXT_ATTR_CHARACTER_STYLE_NAME | wxTEXT_ATTR_URL);
        for (size_t i = 0; i < before->GetChildCount(); i++)
        {
            auto* run = dynamic_cast<wxRichTextPlainText*>(before->GetChild(i));
            if (!run || (run->GetAttributes().GetFlags() & charFlags) == 0)
                continue;
            wxRichTextAttr own = run->GetAttributes();
            own.SetFlags(own.GetFlags() & ownMask);
            const wxRichTextRange range = run->GetRange();
            helper.SetStyle(wxRichTextRange(range.GetStart(), range.GetEnd() + 1), own, setFlags);
            sheet->Refresh();
        }
    }
    return true;
}

size_t RichTextUtilities::GetStyleCount(wxRichTextStyleSheet* sheet, StyleType type)
{
    if (!sheet)
        return 0;
    switch (type)
    {
        case StyleTypeParagraph: return sheet->GetParagraphStyleCount();
        case StyleTypeCharacter: return sheet->GetCharacterStyleCount();
        case StyleTypeList: return sheet->GetListStyleCount();
        case StyleTypeBox: return sheet->GetBoxStyleCount();
    }
    return 0;
}

wxRichTextStyleDefinition* RichTextUtilities::GetStyle(wxRichTextStyleSheet* sheet, StyleType type, size_t index)
{
    if (!sheet || index >= GetStyleCount(sheet, type))
        return nullptr;
    switch (type)
    {
        case StyleTypeParagraph: return sheet->GetParagraphStyle(index);
        case StyleTypeCharacter: return sheet->GetCharacterStyle(index);
        case StyleTypeList: return sheet->GetListStyle(index);
        case StyleTypeBox: return sheet->GetBoxStyle(index);
    }
    return nullptr;
}
