// Style usage: which styles a document uses and purging the rest, finding
// objects by identifier, trimming attributes another set already gives.

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"
#include "richtextutils/autostyles.h"
#include "richtextutils/richtextfootnotes.h"
#include "richtextutils/richtextiterator.h"
#include "richtextutils/richtextspecial.h"


namespace
{

void Collect(wxArrayString& names, const wxString& name, RichTextUtilities::FindStylesType type)
{
    if (name.empty())
        return;
    const bool automatic = wxAutomaticStylesHelper::IsAutomaticStyle(name);
    if ((type == RichTextUtilities::FindStylesNamed && automatic) ||
        (type == RichTextUtilities::FindStylesAutomatic && !automatic))
        return;
    if (names.Index(name) == wxNOT_FOUND)
        names.Add(name);
}

using FindInSheet = wxRichTextStyleDefinition* (*)(wxRichTextStyleSheet*, const wxString&);

// The used names with the base chain of each, so that purging never takes
// away the base a kept style inherits from.
wxArrayString WithBaseChains(const wxArrayString& used, wxRichTextStyleSheet* sheet, FindInSheet find)
{
    wxArrayString names(used);
    for (size_t i = 0; i < names.GetCount(); ++i)
    {
        const wxRichTextStyleDefinition* def = find(sheet, names[i]);
        if (def && !def->GetBaseStyle().empty() && names.Index(def->GetBaseStyle()) == wxNOT_FOUND)
            names.Add(def->GetBaseStyle());
    }
    return names;
}

struct StyleKind
{
    size_t (wxRichTextStyleSheet::*count)() const;
    wxRichTextStyleDefinition* (*get)(wxRichTextStyleSheet*, size_t);
    FindInSheet find;
    bool (wxRichTextStyleSheet::*remove)(wxRichTextStyleDefinition*, bool);
};

const StyleKind kParagraphKind = {
    &wxRichTextStyleSheet::GetParagraphStyleCount,
    [](wxRichTextStyleSheet* s, size_t i) -> wxRichTextStyleDefinition* { return s->GetParagraphStyle(i); },
    [](wxRichTextStyleSheet* s, const wxString& n) -> wxRichTextStyleDefinition* {
        return s->FindParagraphStyle(n, true);
    },
    &wxRichTextStyleSheet::RemoveParagraphStyle};

const StyleKind kCharacterKind = {
    &wxRichTextStyleSheet::GetCharacterStyleCount,
    [](wxRichTextStyleSheet* s, size_t i) -> wxRichTextStyleDefinition* { return s->GetCharacterStyle(i); },
    [](wxRichTextStyleSheet* s, const wxString& n) -> wxRichTextStyleDefinition* {
        return s->FindCharacterStyle(n, true);
    },
    &wxRichTextStyleSheet::RemoveCharacterStyle};

const StyleKind kBoxKind = {
    &wxRichTextStyleSheet::GetBoxStyleCount,
    [](wxRichTextStyleSheet* s, size_t i) -> wxRichTextStyleDefinition* { return s->GetBoxStyle(i); },
    [](wxRichTextStyleSheet* s, const wxString& n) -> wxRichTextStyleDefinition* { return s->FindBoxStyle(n, true); },
    &wxRichTextStyleSheet::RemoveBoxStyle};

int PurgeKind(const StyleKind& kind, wxRichTextStyleSheet* sheet, wxRichTextStyleSheet* second,
              const wxArrayString& used, bool automaticOnly)
{
    const wxArrayString kept = WithBaseChains(used, sheet, kind.find);
    int removed = 0;
    size_t i = 0;
    while (i < (sheet->*kind.count)())
    {
        wxRichTextStyleDefinition* def = kind.get(sheet, i);
        const wxString name = def->GetName();
        if ((automaticOnly && !wxAutomaticStylesHelper::IsAutomaticStyle(name)) || kept.Index(name) != wxNOT_FOUND)
        {
            ++i;
            continue;
        }
        // The namesake in the second sheet goes too; it is looked up before
        // anything is deleted, and only a sheet's own entry is removed.
        wxRichTextStyleDefinition* twin = second ? kind.find(second, name) : nullptr;
        (sheet->*kind.remove)(def, true);
        ++removed;
        if (twin && twin != def)
            (second->*kind.remove)(twin, true);
    }
    return removed;
}

} // namespace

void RichTextUtilities::FindStyles(const wxRichTextParagraphLayoutBox& box, wxArrayString& paragraphStyles,
                                   wxArrayString& characterStyles, wxArrayString& boxStyles,
                                   wxArrayString& listStyles, FindStylesType type)
{
    wxRichTextIterator it(&box, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
    {
        const wxRichTextParagraph* para = it.GetCurrentParagraph();
        const wxRichTextAttr& paraAttr = para->GetAttributes();
        if (paraAttr.HasParagraphStyleName())
            Collect(paragraphStyles, paraAttr.GetParagraphStyleName(), type);
        if (paraAttr.HasListStyleName())
            Collect(listStyles, paraAttr.GetListStyleName(), type);
        for (const wxRichTextObject* child : para->GetChildren())
        {
            const wxRichTextAttr& attr = child->GetAttributes();
            if (attr.HasCharacterStyleName())
                Collect(characterStyles, attr.GetCharacterStyleName(), type);
            if (attr.GetTextBoxAttr().HasBoxStyleName())
                Collect(boxStyles, attr.GetTextBoxAttr().GetBoxStyleName(), type);

            // A note's text is written against the same sheet.
            auto* object = const_cast<wxRichTextObject*>(child);
            if (wxRichTextSpecialObject::IsSpecialObject(object, wxS("footnote")))
            {
                const wxRichTextFootnote note(true, wxRichTextSpecialObject(object, wxEmptyString));
                FindStyles(note.GetParagraphs(), paragraphStyles, characterStyles, boxStyles, listStyles, type);
            }
        }
    }
}

void RichTextUtilities::FindAutomaticStyles(const wxRichTextParagraphLayoutBox& box, wxArrayString& paragraphStyles,
                                            wxArrayString& characterStyles, wxArrayString& boxStyles)
{
    wxArrayString listStyles;
    FindStyles(box, paragraphStyles, characterStyles, boxStyles, listStyles, FindStylesAutomatic);
}

int RichTextUtilities::PurgeUnusedStyles(wxRichTextStyleSheet* sheet, wxRichTextStyleSheet* second,
                                         const wxArrayString& usedParagraphStyles,
                                         const wxArrayString& usedCharacterStyles,
                                         const wxArrayString& usedBoxStyles, bool automaticOnly)
{
    if (!sheet)
        return 0;
    return PurgeKind(kParagraphKind, sheet, second, usedParagraphStyles, automaticOnly) +
           PurgeKind(kCharacterKind, sheet, second, usedCharacterStyles, automaticOnly) +
           PurgeKind(kBoxKind, sheet, second, usedBoxStyles, automaticOnly);
}

int RichTextUtilities::PurgeUnusedAutomaticStyles(wxRichTextStyleSheet* sheet, wxRichTextStyleSheet* second,
                                                  const wxArrayString& usedParagraphStyles,
                                                  const wxArrayString& usedCharacterStyles,
                                                  const wxArrayString& usedBoxStyles)
{
    return PurgeUnusedStyles(sheet, second, usedParagraphStyles, usedCharacterStyles, usedBoxStyles, true);
}

int RichTextUtilities::PurgeUnusedStyles(wxRichTextStyleSheet* sheet, wxRichTextStyleSheet* second,
                                         wxRichTextParagraphLayoutBox& box, bool automaticOnly)
{
    wxArrayString paragraphStyles, characterStyles, boxStyles, listStyles;
    FindStyles(box, paragraphStyles, characterStyles, boxStyles, listStyles,
               automaticOnly ? FindStylesAutomatic : FindStylesAll);
    return PurgeUnusedStyles(sheet, second, paragraphStyles, characterStyles, boxStyles, automaticOnly);
}

wxRichTextObject* RichTextUtilities::FindObjectById(wxRichTextBuffer& buffer, const wxString& id)
{
    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        wxRichTextObject* obj = it.GetCurrentObject();
        const wxRichTextProperties& props = obj->GetProperties();
        if (props.HasProperty(wxS("Id")) && props.GetPropertyString(wxS("Id")) == id)
            return obj;
    }
    return nullptr;
}

bool RichTextUtilities::RemoveMatchingAttributes(wxRichTextAttr& attr, const wxRichTextAttr& other)
{
    const long before = attr.GetFlags();
    auto removeIf = [&](long flag, bool equal) {
        if (attr.HasFlag(flag) && other.HasFlag(flag) && equal)
            attr.RemoveFlag(flag);
    };
    removeIf(wxTEXT_ATTR_TEXT_COLOUR, attr.GetTextColour() == other.GetTextColour());
    removeIf(wxTEXT_ATTR_BACKGROUND_COLOUR, attr.GetBackgroundColour() == other.GetBackgroundColour());
    removeIf(wxTEXT_ATTR_FONT_FACE, attr.GetFontFaceName() == other.GetFontFaceName());
    removeIf(wxTEXT_ATTR_FONT_ITALIC, attr.GetFontStyle() == other.GetFontStyle());
    removeIf(wxTEXT_ATTR_FONT_WEIGHT, attr.GetFontWeight() == other.GetFontWeight());
    removeIf(wxTEXT_ATTR_FONT_UNDERLINE, attr.GetFontUnderlined() == other.GetFontUnderlined());
    removeIf(wxTEXT_ATTR_FONT_POINT_SIZE, attr.GetFontSize() == other.GetFontSize());
    removeIf(wxTEXT_ATTR_FONT_PIXEL_SIZE, attr.GetFontSize() == other.GetFontSize());
    return attr.GetFlags() != before;
}
