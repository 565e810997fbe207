// Merging one style sheet into another, and rewriting the style names that
// documents use after a merge renamed styles.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/autostyles.h"
#include "richtextutils/faststylesheet.h"
#include "richtextutils/richtextadvancedattr.h"
#include "richtextutils/richtextstylekinds.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"

#include <wx/list.h>

using namespace kovel::stylekinds;

namespace
{
const Kind kMergeOrder[] = {Paragraph, Character, List, Box};

// Old and new names per kind, in the kinds' enum order.
struct RenameLists
{
    wxArrayString* oldNames[KindCount];
    wxArrayString* newNames[KindCount];

    void Record(Kind kind, const wxString& oldName, const wxString& newName)
    {
        oldNames[kind]->Add(oldName);
        newNames[kind]->Add(newName);
    }
};

// "Heading_3" and "Heading" have the base "Heading"; "_Intro" keeps its name.
wxString NameBase(const wxString& name)
{
    const int pos = name.Find('_');
    return pos > 0 ? name.Left(size_t(pos)) : name;
}

// A style's attributes merged with its bases (looked up in `sheet`), without
// the style's own name, which would make every renamed copy differ.
wxRichTextAttr MergeSignature(const wxRichTextStyleDefinition* def, Kind kind, const wxRichTextStyleSheet* sheet)
{
    wxRichTextAttr attr = def->GetStyleMergedWithBase(sheet);
    switch (kind)
    {
    case Paragraph:
        attr.SetParagraphStyleName(wxEmptyString);
        attr.RemoveFlag(wxTEXT_ATTR_PARAGRAPH_STYLE_NAME);
        break;
    case Character:
        attr.SetCharacterStyleName(wxEmptyString);
        attr.RemoveFlag(wxTEXT_ATTR_CHARACTER_STYLE_NAME);
        break;
    case List:
        attr.SetListStyleName(wxEmptyString);
        attr.RemoveFlag(wxTEXT_ATTR_LIST_STYLE_NAME);
        break;
    default:
        attr.GetTextBoxAttr().SetBoxStyleName(wxEmptyString);
        attr.GetTextBoxAttr().RemoveFlag(wxTEXT_BOX_ATTR_BOX_STYLE_NAME);
        break;
    }
    return attr;
}

// Whether `source` is already present as `target`, both evaluated against
// the target sheet.
bool StylesMatch(wxRichTextStyleDefinition* source, wxRichTextStyleDefinition* target, Kind kind,
                 wxRichTextStyleSheet* sheet, bool ignoreFontFace)
{
    wxRichTextAttr sourceAttr = MergeSignature(source, kind, sheet);
    wxRichTextAttr targetAttr = MergeSignature(target, kind, sheet);
    switch (kind)
    {
    case Paragraph:
        if (ignoreFontFace)
        {
            sourceAttr.RemoveFlag(wxTEXT_ATTR_FONT_FACE);
            sourceAttr.SetFontFaceName(wxEmptyString);
            targetAttr.RemoveFlag(wxTEXT_ATTR_FONT_FACE);
            targetAttr.SetFontFaceName(wxEmptyString);
        }
        // Paragraph and character styles compare drop caps too.
        [[fallthrough]];
    case Character:
        return sourceAttr == targetAttr
               && RichTextUtilities::GetAdvancedStyleMergedWithBase(sheet, source)
                      == RichTextUtilities::GetAdvancedStyleMergedWithBase(sheet, target);
    case List:
        return sourceAttr == targetAttr
               && RichTextUtilities::ListLevelsEq(static_cast<wxRichTextListStyleDefinition*>(source),
                                                  static_cast<wxRichTextListStyleDefinition*>(target));
    default:
        return sourceAttr == targetAttr;
    }
}

// Merges one source style into the target; `added` collects the names that
// are new to the target.
void MergeOneStyle(wxRichTextStyleDefinition* style, Kind kind, wxRichTextFastStyleSheet& fast,
                   RenameLists& renames, wxArrayString& added, bool automaticOnly, bool reuseVariants)
{
    wxRichTextStyleSheet* target = fast.GetStyleSheet();
    const wxString& name = style->GetName();
    wxString candidate = name;

    if (wxRichTextStyleDefinition* existing = Find(fast, kind, name))
    {
        if (StylesMatch(style, existing, kind, target, kind == Paragraph))
            return;

        const wxString base = NameBase(name);
        if (!automaticOnly && reuseVariants)
        {
            for (size_t i = 0; i < GetCount(*target, kind); i++)
            {
                wxRichTextStyleDefinition* variant = Get(*target, kind, i);
                const wxString& variantName = variant->GetName();
                if (variantName.Find('_') != wxNOT_FOUND && variantName.BeforeFirst('_') == base
                    && StylesMatch(style, variant, kind, target, false))
                {
                    renames.Record(kind, name, variantName);
                    return;
                }
            }
        }
        int counter = 1;
        do
            candidate = wxString::Format("%s_%d", base, counter++);
        while (Find(fast, kind, candidate));
    }
    else
        added.Add(name);

    wxRichTextStyleDefinition* copy = style->Clone();
    copy->SetName(candidate);
    if (!fast.AddStyle(copy))
    {
        delete copy;
        return;
    }
    if (candidate != name)
    {
        renames.Record(kind, name, candidate);
        added.Add(candidate);
    }
}
} // namespace

bool RichTextUtilities::MergeStyleSheet(wxRichTextStyleSheet* target, wxRichTextStyleSheet* source,
                                        wxArrayString& oldParaNames, wxArrayString& newParaNames,
                                        wxArrayString& oldCharNames, wxArrayString& newCharNames,
                                        wxArrayString& oldBoxNames, wxArrayString& newBoxNames,
                                        wxArrayString& oldListNames, wxArrayString& newListNames, bool automaticOnly,
                                        bool reuseVariants)
{
    if (!target || !source)
        return false;

    RenameLists renames = {{&oldParaNames, &oldCharNames, &oldListNames, &oldBoxNames},
                           {&newParaNames, &newCharNames, &newListNames, &newBoxNames}};
    wxRichTextFastStyleSheet fast(target);
    wxArrayString added[KindCount];

    for (Kind kind : kMergeOrder)
    {
        // Counted once: merging a sheet into itself must not visit the copies.
        const size_t count = GetCount(*source, kind);
        for (size_t i = 0; i < count; i++)
        {
            wxRichTextStyleDefinition* style = Get(*source, kind, i);
            if (wxAutomaticStylesHelper::IsAutomaticStyle(style->GetName()) != automaticOnly)
                continue;
            if (renames.oldNames[kind]->Index(style->GetName(), true) != wxNOT_FOUND)
                continue;
            MergeOneStyle(style, kind, fast, renames, added[kind], automaticOnly, reuseVariants);
        }
    }

    // Newly added named styles follow their bases to the names those got.
    if (!automaticOnly)
    {
        for (Kind kind : kMergeOrder)
        {
            for (const wxString& name : added[kind])
            {
                wxRichTextStyleDefinition* def = Find(fast, kind, name);
                if (!def)
                    continue;
                const int idx = def->GetBaseStyle().empty()
                                    ? wxNOT_FOUND
                                    : renames.oldNames[kind]->Index(def->GetBaseStyle(), true);
                if (idx != wxNOT_FOUND)
                    def->SetBaseStyle(renames.newNames[kind]->Item(size_t(idx)));
            }
        }
    }
    return true;
}

bool RichTextUtilities::MergeStyleSheetAndFixBuffer(wxRichTextBuffer& buffer, wxRichTextStyleSheet* target,
                                                    wxRichTextStyleSheet* source, bool automaticOnly,
                                                    bool reuseVariants)
{
    wxArrayString oldPara, newPara, oldChar, newChar, oldBox, newBox, oldList, newList;
    if (!MergeStyleSheet(target, source, oldPara, newPara, oldChar, newChar, oldBox, newBox, oldList, newList,
                         automaticOnly, reuseVariants))
        return false;
    return FixBuffer(buffer, oldPara, newPara, oldChar, newChar, oldBox, newBox, oldList, newList);
}

bool RichTextUtilities::MergeStyleSheetAndFixBuffers(wxList& buffers, wxRichTextStyleSheet* target,
                                                     wxRichTextStyleSheet* source, bool automaticOnly,
                                                     bool reuseVariants)
{
    wxArrayString oldPara, newPara, oldChar, newChar, oldBox, newBox, oldList, newList;
    if (!MergeStyleSheet(target, source, oldPara, newPara, oldChar, newChar, oldBox, newBox, oldList, newList,
                         automaticOnly, reuseVariants))
        return false;
    for (wxList::compatibility_iterator node = buffers.GetFirst(); node; node = node->GetNext())
    {
        if (wxRichTextParagraphLayoutBox* box = dynamic_cast<wxRichTextParagraphLayoutBox*>(node->GetData()))
            FixBuffer(*box, oldPara, newPara, oldChar, newChar, oldBox, newBox, oldList, newList);
    }
    return true;
}

bool RichTextUtilities::ListLevelsEq(const wxRichTextListStyleDefinition* a, const wxRichTextListStyleDefinition* b)
{
    if (!a || !b || a->GetLevelCount() != b->GetLevelCount())
        return false;
    for (int level = 0; level < a->GetLevelCount(); level++)
    {
        if (!(*a->GetLevelAttributes(level) == *b->GetLevelAttributes(level)))
            return false;
    }
    return true;
}

wxRichTextAdvancedAttr RichTextUtilities::GetAdvancedStyleMergedWithBase(wxRichTextStyleSheet* sheet,
                                                                         wxRichTextStyleDefinition* def)
{
    wxRichTextAdvancedAttr merged;
    if (!sheet || !def)
        return merged;

    Kind kind = Paragraph;
    const bool knownKind = KindOf(def, kind);
    wxVector<const wxRichTextStyleDefinition*> chain;
    wxArrayString names;
    for (const wxRichTextStyleDefinition* link = def; link;)
    {
        chain.push_back(link);
        names.Add(link->GetName());
        const wxString& baseName = link->GetBaseStyle();
        if (baseName.empty() || names.Index(baseName, true) != wxNOT_FOUND)
            break;
        link = knownKind ? Find(*sheet, kind, baseName, true) : sheet->FindStyle(baseName, true);
    }

    // The furthest base first, so that a derived style's values win.
    for (size_t i = chain.size(); i-- > 0;)
    {
        wxRichTextAdvancedAttr own;
        own.CopyFrom(chain[i]->GetProperties());
        if (!own.IsDefault())
            merged.Apply(own);
    }
    return merged;
}
