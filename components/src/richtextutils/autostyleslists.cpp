// List formatting through automatic styles: giving paragraphs a list style
// or taking it away while they keep their paragraph styles, finding or making
// a list style for a kind of bullet, and the extent of a list.

#include "richtextutils/autostyles.h"

#include "richtextutils/autostylesinternal.h"
#include "richtextutils/autostyleslistsinternal.h"
#include "richtextutils/richtextadvancedattr.h"
#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

#include <wx/intl.h>

using namespace kovel::autostyleslists;

namespace
{

wxString ParagraphStyleNameOf(const wxRichTextAttr& attr)
{
    return attr.HasParagraphStyleName() ? attr.GetParagraphStyleName() : wxString();
}

void SetListPlace(wxRichTextAttr& attr, const wxRichTextListStyleDefinition& def, int level, bool hadNumber,
                  int number)
{
    attr.SetListStyleName(def.GetName());
    if (level >= 0)
        attr.SetOutlineLevel(level);
    else
        attr.RemoveFlag(wxTEXT_ATTR_OUTLINE_LEVEL);
    if (hadNumber)
        attr.SetBulletNumber(number);
}

// Takes a paragraph out of its list; a paragraph with a style of the sheet
// shows that style again.
void ClearList(wxRichTextAttr& attr, wxRichTextStyleSheet* sheet)
{
    const wxString styleName = ParagraphStyleNameOf(attr);
    attr.SetListStyleName(wxEmptyString);
    attr.SetLeftIndent(0, 0);
    attr.SetBulletText(wxEmptyString);
    // The empty list style name stays so that it overrides a list style of
    // the container.
    attr.SetFlags(wxTEXT_ATTR_LIST_STYLE_NAME);

    wxRichTextParagraphStyleDefinition* paraDef =
        styleName.empty() ? nullptr : sheet->FindParagraphStyle(styleName, true);
    if (paraDef)
    {
        attr = paraDef->GetStyleMergedWithBase(sheet);
        attr.SetParagraphStyleName(styleName);
        attr.SetListStyleName(wxEmptyString);
    }
}

} // namespace

bool wxAutomaticStylesHelper::SetListStyle(const wxRichTextRange& range, wxRichTextListStyleDefinition* def,
                                           int flags, int startFrom, int specifiedLevel)
{
    wxRichTextStyleSheet* sheet = m_buffer ? m_buffer->GetStyleSheet() : nullptr;
    wxRichTextParagraphLayoutBox* focus = GetFocusObject();
    const bool specifyLevel = (flags & wxRICHTEXT_SETSTYLE_SPECIFY_LEVEL) != 0;
    if (!sheet || !focus || (def && specifyLevel && !wxRichTextIsListLevelOrNone(specifiedLevel)))
        return false;
    const wxRichTextRange internalRange = range.ToInternal();
    if (!IsWalkableRange(internalRange))
        return false;

    const bool renumber = (flags & wxRICHTEXT_SETSTYLE_RENUMBER) != 0;
    ListChange change(*this, focus, _("Change List Style"), internalRange, flags);
    bool sheetChanged = false;
    int number = startFrom;

    wxRichTextForEachParagraphInRange(*focus, internalRange, [&](wxRichTextParagraph* para) {
        if (!def)
        {
            if (!ListNameOf(para->GetAttributes()).empty())
                ClearList(change.Edit(para)->GetAttributes(), sheet);
            return;
        }

        const wxRichTextAttr before = para->GetAttributes();
        const wxString styleName = ParagraphStyleNameOf(before);
        wxRichTextParagraphStyleDefinition* paraDef =
            styleName.empty() ? nullptr : sheet->FindParagraphStyle(styleName, true);
        const bool automatic = styleName.empty() || IsAutomaticStyle(styleName);
        const int level = ListLevelOf(before, *def, specifiedLevel, specifyLevel);
        const bool hadNumber = before.HasBulletNumber();
        const int ownNumber = before.GetBulletNumber();

        wxRichTextAttr attr;
        wxRichTextAttr levelStyle;
        if (automatic)
        {
            // The paragraph keeps (or gets) an automatic style holding what it
            // adds to its base; the list attributes belong to the list.
            const wxString baseName = paraDef ? paraDef->GetBaseStyle() : wxString();
            wxRichTextAttr own = paraDef ? paraDef->GetStyle() : before;
            const wxRichTextAdvancedAttr ownAdvanced =
                paraDef ? RichTextUtilities::GetAdvancedAttributes(paraDef) : RichTextUtilities::GetAdvancedAttributes(para);
            own.SetParagraphStyleName(wxEmptyString);
            own.SetListStyleName(wxEmptyString);
            own.RemoveFlag(wxTEXT_ATTR_PARAGRAPH_STYLE_NAME | wxTEXT_ATTR_LIST_STYLE_NAME | wxRICHTEXT_BULLET_FLAGS);
            // An item's indent and level came from its list, not from it.
            if (!paraDef && !ListNameOf(before).empty())
                own.RemoveFlag(wxTEXT_ATTR_LEFT_INDENT | wxTEXT_ATTR_OUTLINE_LEVEL);

            wxRichTextParagraphStyleDefinition* baseDef =
                baseName.empty() ? nullptr : sheet->FindParagraphStyle(baseName, true);
            wxRichTextParagraphStyleDefinition* autoDef = nullptr;
            if (own.GetFlags() != 0 || !own.GetTextBoxAttr().IsDefault() || !ownAdvanced.IsDefault())
            {
                bool created = false;
                autoDef = FindOrCreateAutoParagraphStyle(sheet, own, ownAdvanced, baseName, created, wxEmptyString,
                                                         false, 0.0);
                sheetChanged |= created;
            }
            else
                autoDef = baseDef; // nothing of its own: the base style alone

            if (autoDef)
            {
                attr = autoDef->GetStyleMergedWithBase(sheet);
                attr.SetParagraphStyleName(autoDef->GetName());
            }
            levelStyle = level >= 0 ? def->GetCombinedStyleForLevel(level, sheet) : def->GetStyleMergedWithBase(sheet);
        }
        else
        {
            if (paraDef)
                attr = paraDef->GetStyleMergedWithBase(sheet);
            attr.SetParagraphStyleName(styleName);
            if (level >= 0)
                levelStyle = def->GetCombinedStyleForLevel(level, sheet);
        }

        wxRichTextApplyStyle(attr, levelStyle);
        attr.SetLeftIndent(levelStyle.GetLeftIndent(), levelStyle.GetLeftSubIndent());
        SetListPlace(attr, *def, level, hadNumber, ownNumber);
        if (renumber)
            attr.SetBulletNumber(number);
        number++;

        change.Edit(para)->SetAttributes(attr);
    });

    change.Finish();
    if (sheetChanged)
        NotifyStyleSheetChanged(*m_buffer, m_buffer->GetRichTextCtrl(), sheet);
    return true;
}

bool wxAutomaticStylesHelper::SetListStyle(const wxRichTextRange& range, const wxString& defName, int flags,
                                           int startFrom, int specifiedLevel)
{
    wxRichTextStyleSheet* sheet = m_buffer ? m_buffer->GetStyleSheet() : nullptr;
    wxRichTextListStyleDefinition* def = sheet && !defName.empty() ? sheet->FindListStyle(defName, true) : nullptr;
    if (!def)
        return false;
    return SetListStyle(range, def, flags, startFrom, specifiedLevel);
}

bool wxAutomaticStylesHelper::ClearListStyle(const wxRichTextRange& range, int flags)
{
    return SetListStyle(range, nullptr, flags, 1, -1);
}

wxRichTextListStyleDefinition* wxAutomaticStylesHelper::FindOrCreateListStyle(wxRichTextStyleSheet* sheet,
                                                                              wxRichTextAttr& attr, bool& created)
{
    created = false;
    if (!sheet)
        return nullptr;

    // The number belongs to one item, never to the list style.
    wxRichTextAttr working(attr);
    working.SetBulletNumber(0);
    working.RemoveFlag(wxTEXT_ATTR_BULLET_NUMBER);

    for (size_t i = 0; i < sheet->GetListStyleCount(); i++)
    {
        wxRichTextListStyleDefinition* def = sheet->GetListStyle(i);
        const wxRichTextAttr* levelAttr = def ? def->GetLevelAttributes(0) : nullptr;
        if (levelAttr && levelAttr->GetBulletStyle() == working.GetBulletStyle() &&
            levelAttr->GetBulletName() == working.GetBulletName() &&
            levelAttr->GetBulletText() == working.GetBulletText())
            return def;
    }

    const bool symbols = (working.GetBulletStyle() &
                          (wxTEXT_ATTR_BULLET_STYLE_SYMBOL | wxTEXT_ATTR_BULLET_STYLE_STANDARD)) != 0;
    const wxString stem = symbols ? wxS("Bullet List") : wxS("Numbered List");
    wxString name;
    for (int n = 1; name.empty() || sheet->FindListStyle(name, true); n++)
        name = wxString::Format(wxS("%s %d"), stem, n);

    auto* def = new wxRichTextListStyleDefinition(name);
    for (int level = 0; level < wxRichTextListStyleDefinition::LevelCount; level++)
    {
        wxRichTextAttr levelAttr(working);
        levelAttr.SetLeftIndent(60 * (level + 1), 60);
        def->SetLevelAttributes(level, levelAttr);
    }
    def = kovel::autostyles::AddOrDiscard(sheet->AddListStyle(def), def);
    created = def != nullptr;
    return def;
}

wxRichTextRange wxAutomaticStylesHelper::FindRangeForList(long position, bool& hasNumber)
{
    hasNumber = false;
    wxRichTextParagraphLayoutBox* focus = GetFocusObject();
    wxRichTextParagraph* para = focus ? focus->GetParagraphAtPosition(position, false) : nullptr;
    if (!para || ListNameOf(para->GetAttributes()).empty())
        return wxRichTextRange(-1, -1);

    const wxString listName = ListNameOf(para->GetAttributes());
    wxRichTextRange listRange = para->GetRange();
    hasNumber = para->GetAttributes().HasBulletNumber();

    wxRichTextObjectList::compatibility_iterator here = focus->GetChildren().Find(para);
    if (!here)
        return listRange;
    for (wxRichTextObjectList::compatibility_iterator node = here->GetPrevious(); node;
         node = node->GetPrevious())
    {
        const wxRichTextParagraph* other = dynamic_cast<const wxRichTextParagraph*>(node->GetData());
        if (!other)
            continue;
        if (ListNameOf(other->GetAttributes()) != listName)
            break;
        listRange.SetStart(other->GetRange().GetStart());
    }
    for (wxRichTextObjectList::compatibility_iterator node = here->GetNext(); node;
         node = node->GetNext())
    {
        const wxRichTextParagraph* other = dynamic_cast<const wxRichTextParagraph*>(node->GetData());
        if (!other)
            continue;
        if (ListNameOf(other->GetAttributes()) != listName)
            break;
        listRange.SetEnd(other->GetRange().GetEnd());
    }
    return listRange;
}
