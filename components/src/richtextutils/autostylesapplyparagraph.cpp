// Applying formatting through automatic styles: one paragraph. What the
// request adds to the paragraph's style (or takes away from it) becomes an
// automatic paragraph style on the right base, and list items keep their
// list, level, indent and number through the change.

#include "richtextutils/autostylesapplyinternal.h"

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

namespace kovel
{
namespace autostylesapply
{

namespace
{

// The list a paragraph belongs to, kept through a change of its style.
struct ListState
{
    wxString name;
    wxRichTextListStyleDefinition* def = nullptr;
    int level = -1;
    int bulletNumber = -1;
    bool isItem = false;
};

ListState ReadListState(const wxRichTextAttr& attr, wxRichTextStyleSheet* sheet)
{
    ListState state;
    if (attr.HasListStyleName())
        state.name = attr.GetListStyleName();
    if (!state.name.empty())
        state.def = sheet->FindListStyle(state.name, true);
    if (attr.HasOutlineLevel())
        state.level = attr.GetOutlineLevel();
    if (attr.HasBulletNumber())
        state.bulletNumber = attr.GetBulletNumber();
    state.isItem = attr.HasBulletStyle() && !state.name.empty();
    if (state.isItem && state.def && !attr.HasOutlineLevel())
        state.level = state.def->FindLevelForIndent(attr.GetLeftIndent());
    return state;
}

void SetListPosition(wxRichTextAttr& attr, const ListState& list)
{
    attr.SetListStyleName(list.name);
    if (list.level >= 0)
        attr.SetOutlineLevel(list.level);
    if (list.bulletNumber != -1)
        attr.SetBulletNumber(list.bulletNumber);
}

void SetParagraphStyle(wxRichTextParagraph& para, wxRichTextStyleSheet* sheet, wxRichTextParagraphStyleDefinition* def)
{
    wxRichTextAttr attr = def->GetStyleMergedWithBase(sheet);
    attr.SetParagraphStyleName(def->GetName());
    para.SetAttributes(attr);
    RichTextUtilities::SetAdvancedAttributes(&para, RichTextUtilities::GetAdvancedStyleMergedWithBase(sheet, def));
}

// A named paragraph style replaces the paragraph's formatting; a list item
// keeps its list, its level's indent, its level and its number.
void ApplyNamedStyle(StyleRequest& request, wxRichTextParagraph& para, const ListState& list)
{
    if (!list.isItem)
    {
        para.SetAttributes(request.wholeAttr);
        RichTextUtilities::SetAdvancedAttributes(&para, request.wholeAdvancedAttr);
        return;
    }

    wxRichTextAttr attr = request.wholeAttr;
    int leftIndent = 0;
    if (list.def)
    {
        attr.Apply(list.def->GetStyleMergedWithBase(request.sheet));
        if (list.level >= 0)
            attr.Apply(list.def->GetCombinedStyleForLevel(list.level, request.sheet));
        leftIndent = attr.GetLeftIndent();
    }
    attr.SetLeftIndent(leftIndent, attr.GetLeftSubIndent());
    SetListPosition(attr, list);
    para.SetAttributes(attr);
    RichTextUtilities::SetAdvancedAttributes(&para, request.wholeAdvancedAttr);
}

// The list formatting a restyled item gets back.
void RestoreList(StyleRequest& request, wxRichTextParagraph& para, const ListState& list, bool indentFromLevel)
{
    wxRichTextAttr attr = para.GetAttributes();
    attr.Apply(list.def->GetStyleMergedWithBase(request.sheet));
    if (indentFromLevel)
    {
        const wxRichTextAttr levelAttr =
            list.level >= 0 ? list.def->GetCombinedStyleForLevel(list.level, request.sheet) : wxRichTextAttr();
        attr.Apply(levelAttr);
        attr.SetLeftIndent(levelAttr.HasLeftIndent() ? levelAttr.GetLeftIndent() : 0, attr.GetLeftSubIndent());
    }
    else
        attr.Apply(list.level >= 0 ? list.def->GetCombinedStyleForLevel(list.level, request.sheet)
                                   : list.def->GetStyleMergedWithBase(request.sheet));
    SetListPosition(attr, list);
    para.SetAttributes(attr);
}

// The list attributes belong to the list, never to a paragraph style.
void DropListAttributes(wxRichTextAttr& attr, bool clearIndent)
{
    if (clearIndent)
        attr.SetLeftIndent(0, 0);
    attr.SetListStyleName(wxEmptyString);
    attr.RemoveFlag(wxAUTOSTYLES_LIST_ATTRIBUTES);
}

wxRichTextAttr Reduced(const wxRichTextAttr& attr, const wxRichTextAttr& against)
{
    wxRichTextAttr reduced;
    reduced.Apply(attr, &against);
    return reduced;
}

// The paragraph already has an automatic style: the request merges into a
// new automatic style on the same base, or the paragraph returns to the base.
void RestyleAutomatic(StyleRequest& request, wxRichTextParagraph& para, const ListState& list,
                      wxRichTextParagraphStyleDefinition* currentDef, const wxRichTextAttr& requested,
                      const wxRichTextAdvancedAttr& requestedAdvanced)
{
    wxRichTextStyleSheet* sheet = request.sheet;
    const wxString baseName = currentDef->GetBaseStyle();
    wxRichTextParagraphStyleDefinition* baseDef =
        baseName.empty() ? nullptr : sheet->FindParagraphStyle(baseName, true);

    wxRichTextAttr start = request.replace ? wxRichTextAttr() : currentDef->GetStyle();
    wxRichTextAdvancedAttr startAdvanced =
        request.replace ? wxRichTextAdvancedAttr() : RichTextUtilities::GetAdvancedAttributes(currentDef);

    wxRichTextAttr base = request.inheritedAttr;
    if (baseDef)
        wxRichTextApplyStyle(base, baseDef->GetStyleMergedWithBase(sheet));
    base.GetTextBoxAttr().Reset();
    const wxRichTextAdvancedAttr baseAdvanced =
        baseDef ? RichTextUtilities::GetAdvancedStyleMergedWithBase(sheet, baseDef) : wxRichTextAdvancedAttr();

    if (start == requested && startAdvanced == requestedAdvanced)
        return;

    if (request.remove)
    {
        wxRichTextRemoveStyle(start, request.attr);
        startAdvanced.RemoveStyle(request.advancedAttr);
    }
    else
    {
        wxRichTextApplyStyle(start, requested);
        startAdvanced.Apply(requestedAdvanced);
    }

    if (list.def)
        DropListAttributes(start, start.HasListStyleName() && start.HasLeftIndent());

    start = Reduced(start, base);

    const int ownFlags = start.GetFlags() & ~wxTEXT_ATTR_PARAGRAPH_STYLE_NAME;
    const bool textAddsNothing = ownFlags == 0 || wxTextAttrEqPartialNoBoxAttr(base, start, ownFlags);
    const bool advancedAddsNothing = startAdvanced.IsDefault() || base.EqPartial(start, false);
    if (textAddsNothing && advancedAddsNothing)
    {
        if (!baseName.empty())
        {
            if (baseDef)
                SetParagraphStyle(para, sheet, baseDef);
            else
                para.GetAttributes().SetParagraphStyleName(baseName);
        }
        else
        {
            para.SetAttributes(wxTextAttr());
            RichTextUtilities::SetAdvancedAttributes(&para, wxRichTextAdvancedAttr());
        }
    }
    else
    {
        bool created = false;
        wxRichTextParagraphStyleDefinition* def = request.helper->FindOrCreateAutoParagraphStyle(
            start, startAdvanced, baseName, created, wxEmptyString, false, 0.0);
        if (def)
            SetParagraphStyle(para, sheet, def);
        request.sheetChanged |= created;
    }

    if (list.def)
        RestoreList(request, para, list, false);
}

// Any other paragraph: what the request adds to what the paragraph shows
// becomes an automatic style based on the paragraph's named style.
void RestyleOther(StyleRequest& request, wxRichTextParagraph& para, const ListState& list, wxString currentName,
                  wxRichTextParagraphStyleDefinition* currentDef, const wxRichTextAttr& requested,
                  const wxRichTextAdvancedAttr& requestedAdvanced)
{
    wxRichTextStyleSheet* sheet = request.sheet;
    wxRichTextParagraphStyleDefinition* referenceDef = currentDef;
    if (!currentName.empty() && !currentDef)
    {
        // A missing automatic style is cut back to its base, if that exists.
        wxString baseName = currentName.BeforeFirst(wxS('+'));
        baseName.Trim();
        referenceDef = baseName.empty() ? nullptr : sheet->FindParagraphStyle(baseName, true);
        currentName = referenceDef ? baseName : wxString();
        if (currentName.empty())
        {
            para.GetAttributes().SetParagraphStyleName(wxEmptyString);
            para.GetAttributes().RemoveFlag(wxTEXT_ATTR_PARAGRAPH_STYLE_NAME);
        }
        else
            para.GetAttributes().SetParagraphStyleName(currentName);
    }

    wxRichTextAttr shown = request.inheritedAttr;
    wxRichTextApplyStyle(shown, referenceDef ? referenceDef->GetStyleMergedWithBase(sheet) : para.GetAttributes());
    const wxRichTextAdvancedAttr shownAdvanced = referenceDef ? RichTextUtilities::GetAdvancedAttributes(referenceDef)
                                                              : RichTextUtilities::GetAdvancedAttributes(&para);

    wxRichTextAttr wanted = requested;
    DropListAttributes(wanted, requested.HasListStyleName() && list.def && requested.HasLeftIndent());

    const int wantedFlags = wanted.GetFlags() & ~wxTEXT_ATTR_PARAGRAPH_STYLE_NAME;
    if (wxTextAttrEqPartialNoBoxAttr(shown, wanted, wantedFlags) && shownAdvanced.EqPartial(requestedAdvanced, false))
        return;

    const wxRichTextAttr reduced = Reduced(wanted, shown);
    wxRichTextAdvancedAttr reducedAdvanced;
    reducedAdvanced.Apply(requestedAdvanced, &shownAdvanced);
    if (reduced.GetFlags() == 0 && reducedAdvanced.IsDefault())
        return;

    bool created = false;
    wxRichTextParagraphStyleDefinition* def = request.helper->FindOrCreateAutoParagraphStyle(
        reduced, reducedAdvanced, currentName, created, wxEmptyString, false, 0.0);
    if (def)
        SetParagraphStyle(para, sheet, def);
    request.sheetChanged |= created;

    if (list.def)
        RestoreList(request, para, list, true);
}

} // namespace

void FormatParagraph(StyleRequest& request, wxRichTextParagraph& para, const wxRichTextAttr& before,
                     const wxRichTextAdvancedAttr& advancedBefore)
{
    wxRichTextStyleSheet* sheet = request.sheet;
    const wxString currentName = before.HasParagraphStyleName() ? before.GetParagraphStyleName() : wxString();
    const bool automatic = !currentName.empty() && wxAutomaticStylesHelper::IsAutomaticStyle(currentName);
    if (request.automaticOnly && !automatic)
        return;

    wxRichTextParagraphStyleDefinition* currentDef =
        currentName.empty() ? nullptr : sheet->FindParagraphStyle(currentName, true);

    wxRichTextAttr requested = request.attr;
    wxRichTextAdvancedAttr requestedAdvanced = request.advancedAttr;
    if (request.remove)
    {
        requested = currentDef ? currentDef->GetStyle() : before;
        requestedAdvanced = currentDef ? RichTextUtilities::GetAdvancedAttributes(currentDef) : advancedBefore;
        wxRichTextRemoveStyle(requested, request.attr);
        requested.RemoveFlag(wxTEXT_ATTR_PARAGRAPH_STYLE_NAME);
        requestedAdvanced.RemoveStyle(request.advancedAttr);
    }

    const ListState list = ReadListState(para.GetAttributes(), sheet);

    if (requested.HasParagraphStyleName())
        ApplyNamedStyle(request, para, list);
    else if (automatic && currentDef)
        RestyleAutomatic(request, para, list, currentDef, requested, requestedAdvanced);
    else
        RestyleOther(request, para, list, currentName, currentDef, requested, requestedAdvanced);
}

} // namespace autostylesapply
} // namespace kovel
