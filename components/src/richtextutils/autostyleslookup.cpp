#include "richtextutils/autostyles.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"
#include "richtextutils/richtextadvancedattr.h"
#include "richtextutils/autostylesinternal.h"
#include "richtextutils/richtextutilities.h"

#include <functional>

using namespace kovel::autostyles;

namespace
{

const char* const kFontScaleProperty = "font-scale";

bool IsCandidateName(const wxString& name, bool unique, const wxString& prefix)
{
    return wxAutomaticStylesHelper::IsAutomaticStyle(name) || (unique && name.StartsWith(prefix));
}

wxRichTextAdvancedAttr AdvancedAttributesOf(const wxRichTextStyleDefinition* def)
{
    wxRichTextAdvancedAttr advanced;
    advanced.CopyFrom(def->GetProperties());
    return advanced;
}

// A new paragraph style definition `name` with the attributes `wanted`, the
// advanced attributes (when any) among its properties and the base style.
wxRichTextParagraphStyleDefinition* NewParagraphStyle(const wxString& name, const wxRichTextAttr& wanted,
                                                      const wxRichTextAdvancedAttr& advancedAttr,
                                                      const wxString& baseStyleName)
{
    auto* def = new wxRichTextParagraphStyleDefinition(name);
    def->SetStyle(wanted);
    if (!advancedAttr.IsDefault())
        advancedAttr.CopyTo(def->GetProperties());
    def->GetStyle().SetParagraphStyleName(name);
    def->SetBaseStyle(baseStyleName);
    return def;
}

// What a paragraph style is matched on: not its name, nor a list number or
// the continuation mark, which belong to one paragraph only.
wxRichTextAttr ParagraphMatchSet(const wxRichTextAttr& attr, bool clearContinuation)
{
    wxRichTextAttr set(attr);
    if (clearContinuation && set.HasBulletStyle())
        set.SetBulletStyle(set.GetBulletStyle() & ~wxTEXT_ATTR_BULLET_STYLE_CONTINUATION);
    set.SetFlags(set.GetFlags() & ~(wxTEXT_ATTR_PARAGRAPH_STYLE_NAME | wxTEXT_ATTR_BULLET_NUMBER));
    return set;
}

wxRichTextAttr WithoutCharacterStyleName(const wxRichTextAttr& attr)
{
    wxRichTextAttr set(attr);
    set.RemoveFlag(wxTEXT_ATTR_CHARACTER_STYLE_NAME);
    return set;
}

bool FontScaleMatches(const wxRichTextStyleDefinition* def, double fontScale)
{
    const bool hasScale = def->GetProperties().HasProperty(kFontScaleProperty);
    if (fontScale < 0)
        return !hasScale;
    if (fontScale > 0)
        return hasScale && def->GetProperties().GetPropertyDouble(kFontScaleProperty) == fontScale;
    return true;
}

} // namespace

wxRichTextParagraphStyleDefinition* wxAutomaticStylesHelper::FindOrCreateAutoParagraphStyle(
    wxRichTextStyleSheet* sheet, const wxRichTextAttr& attr, const wxRichTextAdvancedAttr& advancedAttr,
    const wxString& baseStyleName, bool& created, const wxString& prefix, bool unique, double fontScale)
{
    if (!sheet)
        return nullptr;

    const wxRichTextAttr wanted = ParagraphMatchSet(attr, true);
    for (size_t i = 0; i < sheet->GetParagraphStyleCount(); ++i)
    {
        wxRichTextParagraphStyleDefinition* def = sheet->GetParagraphStyle(i);
        if (!IsCandidateName(def->GetName(), unique, prefix) || IsUniquelyNamed(def))
            continue;
        if (def->GetBaseStyle() == baseStyleName && ParagraphMatchSet(def->GetStyle(), false) == wanted &&
            AdvancedAttributesOf(def) == advancedAttr && FontScaleMatches(def, fontScale))
        {
            created = false;
            return def;
        }
    }

    wxString name;
    auto clashes = [this, sheet](const wxString& n) { return ParagraphStyleNameClashes(sheet, n); };
    if (unique)
        name = FirstFreeName(prefix.empty() ? wxString(wxS("P")) : prefix, false, clashes);
    else
        name = FirstFreeName(CreateAutoStyleName(wanted, advancedAttr, baseStyleName, prefix), true, clashes);

    auto* def = NewParagraphStyle(name, wanted, advancedAttr, baseStyleName);
    if (fontScale > 0)
        def->GetProperties().SetProperty(kFontScaleProperty, fontScale);
    def = AddOrDiscard(sheet->AddParagraphStyle(def), def);
    created = def != nullptr;
    return def;
}

wxRichTextParagraphStyleDefinition* wxAutomaticStylesHelper::FindOrCreateAutoParagraphStyle(
    wxRichTextStyleSheet* sheet, const wxRichTextAttr& attr, const wxString& baseStyleName, bool& created,
    const wxString& prefix, bool unique, double fontScale)
{
    return FindOrCreateAutoParagraphStyle(sheet, attr, wxRichTextAdvancedAttr(), baseStyleName, created, prefix,
                                          unique, fontScale);
}

wxRichTextParagraphStyleDefinition* wxAutomaticStylesHelper::CreateUniqueAutoParagraphStyle(
    wxRichTextStyleSheet* sheet, const wxRichTextAttr& attr, const wxRichTextAdvancedAttr& advancedAttr,
    const wxString& baseStyleName, const wxString& prefix, const wxString& suffix, bool usePrefix)
{
    if (!sheet)
        return nullptr;

    const wxRichTextAttr wanted = ParagraphMatchSet(attr, true);
    auto clashes = [this, sheet](const wxString& n) { return ParagraphStyleNameClashes(sheet, n); };
    wxString name;
    if (usePrefix)
        name = FirstFreeName(prefix.empty() ? wxString(wxS("P")) : prefix, false, clashes);
    else
    {
        wxString stem = CreateAutoStyleName(wanted, advancedAttr, baseStyleName, prefix);
        if (!suffix.empty())
            stem << wxS(" + ") << suffix;
        name = FirstFreeName(stem, true, clashes);
    }

    auto* def = NewParagraphStyle(name, wanted, advancedAttr, baseStyleName);
    def->GetProperties().SetProperty(kUniqueNameProperty, true);
    return AddOrDiscard(sheet->AddParagraphStyle(def), def);
}

wxRichTextParagraphStyleDefinition* wxAutomaticStylesHelper::CreateUniqueAutoParagraphStyle(
    wxRichTextStyleSheet* sheet, const wxRichTextAttr& attr, const wxString& baseStyleName, const wxString& prefix,
    const wxString& suffix, bool usePrefix)
{
    return CreateUniqueAutoParagraphStyle(sheet, attr, wxRichTextAdvancedAttr(), baseStyleName, prefix, suffix,
                                          usePrefix);
}

namespace
{

// A new character style: the given attributes as they are, named after
// itself, with the caller's properties and advanced attributes.
wxRichTextCharacterStyleDefinition* NewCharacterStyle(wxRichTextStyleSheet* sheet, const wxString& name,
                                                      const wxRichTextAttr& attr,
                                                      const wxRichTextAdvancedAttr& advancedAttr,
                                                      const wxString& baseStyleName,
                                                      const wxRichTextProperties* properties)
{
    auto* def = new wxRichTextCharacterStyleDefinition(name);
    def->SetStyle(attr);
    if (properties)
        def->SetProperties(*properties);
    if (!advancedAttr.IsDefault())
        advancedAttr.CopyTo(def->GetProperties());
    def->GetStyle().SetCharacterStyleName(name);
    def->SetBaseStyle(baseStyleName);
    return AddOrDiscard(sheet->AddCharacterStyle(def), def);
}

} // namespace

wxRichTextCharacterStyleDefinition* wxAutomaticStylesHelper::FindOrCreateAutoCharacterStyle(
    wxRichTextStyleSheet* sheet, const wxRichTextAttr& attr, const wxRichTextAdvancedAttr& advancedAttr,
    const wxString& baseStyleName, bool& created, const wxString& prefix, bool unique,
    wxRichTextProperties* properties)
{
    if (!sheet)
        return nullptr;

    // Only the text part takes part: a style carrying box attributes never
    // matches a request.
    const wxRichTextAttr wanted = WithoutCharacterStyleName(wxRichTextAttr(static_cast<const wxTextAttr&>(attr)));
    for (size_t i = 0; i < sheet->GetCharacterStyleCount(); ++i)
    {
        wxRichTextCharacterStyleDefinition* def = sheet->GetCharacterStyle(i);
        if (!IsCandidateName(def->GetName(), unique, prefix))
            continue;
        if (def->GetBaseStyle() == baseStyleName && WithoutCharacterStyleName(def->GetStyle()) == wanted &&
            (!properties || *properties == def->GetProperties()) && AdvancedAttributesOf(def) == advancedAttr)
        {
            created = false;
            return def;
        }
    }

    auto clashes = [this, sheet](const wxString& n) { return CharacterStyleNameClashes(sheet, n); };
    const wxString name =
        unique ? FirstFreeName(prefix.empty() ? wxString(wxS("C")) : prefix, false, clashes)
               : FirstFreeName(CreateAutoStyleName(attr, advancedAttr, baseStyleName, prefix), true, clashes);
    wxRichTextCharacterStyleDefinition* def =
        NewCharacterStyle(sheet, name, attr, advancedAttr, baseStyleName, properties);
    created = def != nullptr;
    return def;
}

wxRichTextCharacterStyleDefinition* wxAutomaticStylesHelper::FindOrCreateAutoCharacterStyle(
    wxRichTextStyleSheet* sheet, const wxRichTextAttr& attr, const wxString& baseStyleName, bool& created,
    const wxString& prefix, bool unique, wxRichTextProperties* properties)
{
    return FindOrCreateAutoCharacterStyle(sheet, attr, wxRichTextAdvancedAttr(), baseStyleName, created, prefix,
                                          unique, properties);
}

wxRichTextCharacterStyleDefinition* wxAutomaticStylesHelper::FindOrCreateAutoCharacterStyle(
    const wxRichTextAttr& attr, const wxRichTextAdvancedAttr& advancedAttr, const wxString& baseStyleName,
    bool& created, const wxString& prefix, bool unique)
{
    wxRichTextStyleSheet* sheet = m_buffer ? m_buffer->GetStyleSheet() : nullptr;
    if (!sheet)
        return nullptr;
    return FindOrCreateAutoCharacterStyle(sheet, attr, advancedAttr, baseStyleName, created, prefix, unique,
                                          nullptr);
}

wxRichTextCharacterStyleDefinition* wxAutomaticStylesHelper::FindOrCreateCharacterStyle(
    wxRichTextStyleSheet* sheet, const wxRichTextAttr& attr, const wxRichTextAdvancedAttr& advancedAttr,
    const wxString& baseStyleName, bool& created, const wxString& prefix, bool unique,
    wxRichTextProperties* properties, bool partialPropertyMatch)
{
    if (!sheet)
        return nullptr;

    const wxRichTextAttr wanted = WithoutCharacterStyleName(attr);
    for (size_t i = 0; i < sheet->GetCharacterStyleCount(); ++i)
    {
        wxRichTextCharacterStyleDefinition* def = sheet->GetCharacterStyle(i);
        if (IsAutomaticStyle(def->GetName()))
            continue;
        if (properties)
        {
            const bool propertiesMatch = partialPropertyMatch
                                             ? RichTextUtilities::PartialPropertyMatch(*properties, def->GetProperties())
                                             : *properties == def->GetProperties();
            if (!propertiesMatch)
                continue;
        }
        if (def->GetBaseStyle() == baseStyleName && WithoutCharacterStyleName(def->GetStyle()) == wanted &&
            AdvancedAttributesOf(def) == advancedAttr)
        {
            created = false;
            return def;
        }
    }

    const wxString stem = !prefix.empty() ? prefix : unique ? wxString(wxS("C")) : wxString(wxS("Char"));
    const wxString name =
        FirstFreeName(stem, false, [this, sheet](const wxString& n) { return CharacterStyleNameClashes(sheet, n); });
    wxRichTextCharacterStyleDefinition* def =
        NewCharacterStyle(sheet, name, attr, advancedAttr, baseStyleName, properties);
    created = def != nullptr;
    return def;
}

wxRichTextParagraphStyleDefinition* wxAutomaticStylesHelper::CreateMinimalParagraphStyle(
    wxRichTextStyleSheet* sheet, const wxRichTextAttr& attr, const wxString& baseStyleName, bool& created)
{
    if (!sheet)
        return nullptr;
    created = false;

    // An automatic base is itself only a difference from its own base: go
    // back to that one.
    wxString baseName = baseStyleName;
    wxRichTextParagraphStyleDefinition* def = nullptr;
    if (!baseName.empty())
    {
        def = sheet->FindParagraphStyle(baseName, true);
        if (def && IsAutomaticStyle(baseName))
        {
            baseName = def->GetBaseStyle();
            if (!baseName.empty())
                def = sheet->FindParagraphStyle(baseName, true);
        }
    }

    wxRichTextAttr baseSet;
    if (def)
    {
        baseSet = def->GetStyleMergedWithBase(sheet);
        baseSet.RemoveFlag(wxTEXT_ATTR_PARAGRAPH_STYLE_NAME);
    }

    wxRichTextAttr minimal;
    if (baseSet.IsDefault())
        minimal = attr;
    else
    {
        minimal.Apply(attr, &baseSet);
        if (minimal.IsDefault())
            return def;
    }
    return FindOrCreateAutoParagraphStyle(sheet, minimal, baseName, created, wxEmptyString, false, 0.0);
}
