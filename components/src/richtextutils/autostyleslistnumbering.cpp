// List formatting through automatic styles: numbering the items of a list
// with one counter per level, and promoting or demoting items by levels.
// Items keep their paragraph styles; renumbering makes no new styles.

#include "richtextutils/autostyles.h"

#include "richtextutils/autostyleslistsinternal.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

#include <wx/intl.h>

using namespace kovel::autostyleslists;

namespace
{

const int LevelCount = wxRichTextListStyleDefinition::LevelCount;

/// The list style of that name in the sheet; null for a missing sheet or
/// an empty name.
wxRichTextListStyleDefinition* FindList(const wxRichTextBuffer* buffer, const wxString& name)
{
    wxRichTextStyleSheet* sheet = buffer ? buffer->GetStyleSheet() : nullptr;
    return sheet && !name.empty() ? sheet->FindListStyle(name, true) : nullptr;
}

bool HasStyleSheet(const wxRichTextBuffer* buffer)
{
    return buffer && buffer->GetStyleSheet();
}

/// "2.1.3" for the counters 2, 1 and 3 of levels 0 to `level`.
wxString OutlineText(const int* counters, int level)
{
    wxString text;
    for (int i = 0; i <= level; i++)
    {
        if (i > 0)
            text += wxS(".");
        text += wxString::Format(wxS("%d"), counters[i]);
    }
    return text;
}

/// What a list item shows before its level's formatting: its paragraph
/// style, or its own attributes when it has none the sheet knows.
wxRichTextAttr ItemBaseAttributes(const wxRichTextAttr& attr, wxRichTextStyleSheet* sheet)
{
    const wxString styleName = attr.HasParagraphStyleName() ? attr.GetParagraphStyleName() : wxString();
    wxRichTextParagraphStyleDefinition* paraDef =
        styleName.empty() ? nullptr : sheet->FindParagraphStyle(styleName, true);
    if (!paraDef)
        return attr;
    wxRichTextAttr base = paraDef->GetStyleMergedWithBase(sheet);
    base.SetParagraphStyleName(styleName);
    return base;
}

} // namespace

bool wxAutomaticStylesHelper::NumberList(const wxRichTextRange& range, wxRichTextListStyleDefinition* def, int flags,
                                         int startFrom, int specifiedLevel)
{
    return DoNumberList(range, range, 0, def, flags, startFrom, specifiedLevel);
}

bool wxAutomaticStylesHelper::NumberList(const wxRichTextRange& range, const wxString& defName, int flags,
                                         int startFrom, int specifiedLevel)
{
    if (!HasStyleSheet(m_buffer))
        return false;
    return NumberList(range, FindList(m_buffer, defName), flags, startFrom, specifiedLevel);
}

bool wxAutomaticStylesHelper::PromoteList(int promoteBy, const wxRichTextRange& range,
                                          wxRichTextListStyleDefinition* def, int flags, int specifiedLevel)
{
    return DoNumberList(range, range, promoteBy, def, flags, 1, specifiedLevel);
}

bool wxAutomaticStylesHelper::PromoteList(int promoteBy, const wxRichTextRange& range, const wxString& defName,
                                          int flags, int specifiedLevel)
{
    if (!HasStyleSheet(m_buffer))
        return false;
    return PromoteList(promoteBy, range, FindList(m_buffer, defName), flags, specifiedLevel);
}

bool wxAutomaticStylesHelper::DoNumberList(const wxRichTextRange& range, const wxRichTextRange& promotionRange,
                                           int promoteBy, wxRichTextListStyleDefinition* def, int flags,
                                           int startFrom, int specifiedLevel)
{
    wxRichTextStyleSheet* sheet = m_buffer ? m_buffer->GetStyleSheet() : nullptr;
    wxRichTextParagraphLayoutBox* focus = GetFocusObject();
    // The counters exist for the ten list levels only.
    if (!sheet || !focus || !wxRichTextIsListLevelOrNone(specifiedLevel) || !IsWalkableRange(range))
        return false;

    const bool renumber = (flags & wxRICHTEXT_SETSTYLE_RENUMBER) != 0;

    // -1 in a counter: the first item at that level keeps its own number.
    int initialCount = -1;
    if (startFrom != -1)
        initialCount = startFrom - 1;
    else if (renumber)
        initialCount = 0;
    int counters[LevelCount];
    for (int& counter : counters)
        counter = initialCount;
    int currentLevel = -1;

    ListChange change(*this, focus, _("Renumber List"), range, flags);

    wxRichTextForEachParagraphInRange(*focus, range, [&](wxRichTextParagraph* para) {
        const wxRichTextAttr before = para->GetAttributes();
        const wxString listName = ListNameOf(before);
        wxRichTextListStyleDefinition* listDef = def;
        if (!listDef && !listName.empty())
            listDef = sheet->FindListStyle(listName, true);
        if (!listDef || listName.empty())
            return;

        const bool continuation = wxRichTextIsContinuation(before);
        int level = ListLevelOf(before, *listDef, specifiedLevel, specifiedLevel != -1);
        const bool inPromotion = !para->GetRange().IsOutside(promotionRange);
        if (promoteBy != 0 && inPromotion)
            level = wxMax(0, wxMin(LevelCount - 1, level - promoteBy));

        if (currentLevel == -1)
            currentLevel = level;
        else if (level > currentLevel)
        {
            // Going deeper starts the deeper levels afresh; coming back up
            // carries on where that level left off.
            for (int i = currentLevel + 1; i <= level; i++)
                counters[i] = 0;
            currentLevel = level;
        }
        else
            currentLevel = level;

        int& counter = counters[level];
        if (counter == -1)
            counter = before.HasBulletNumber() ? before.GetBulletNumber() : 1;
        else if (!continuation)
            counter++;

        const wxRichTextAttr levelStyle = listDef->GetCombinedStyleForLevel(level, sheet);
        wxRichTextAttr attr = ItemBaseAttributes(before, sheet);
        wxRichTextApplyStyle(attr, levelStyle);

        if (renumber || inPromotion)
            attr.SetBulletNumber(counter);
        else if (before.HasBulletNumber())
            attr.SetBulletNumber(before.GetBulletNumber());
        attr.SetListStyleName(listDef->GetName());
        attr.SetOutlineLevel(level);
        if (levelStyle.GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_OUTLINE)
            attr.SetBulletText(OutlineText(counters, currentLevel));
        if (continuation)
            attr.SetBulletStyle(attr.GetBulletStyle() | wxTEXT_ATTR_BULLET_STYLE_CONTINUATION);

        change.Edit(para)->SetAttributes(attr);
    });

    change.Finish();
    return true;
}
