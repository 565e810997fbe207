// wxRichTextParagraphLayoutBox: numbering list items, with one counter per
// level and outline numbers, promoting items by whole levels, and the number
// a new item after a given one gets.

#include "richtext/richtextparagraphlayoutbox.h"

#include <wx/intl.h>

#include "richtext/richtextparagraphchange.h"
#include "richtext/richtextstyles.h"

namespace
{

/// The list style of that name in the sheet; null for an empty name.
wxRichTextListStyleDefinition* FindList(const wxRichTextStyleSheet* sheet, const wxString& name)
{
    return name.empty() ? nullptr : sheet->FindListStyle(name, true);
}

const int LevelCount = wxRichTextListStyleDefinition::LevelCount;

} // namespace

bool wxRichTextParagraphLayoutBox::NumberList(const wxRichTextRange& range,
                                              wxRichTextListStyleDefinition* def, int flags,
                                              int startFrom, int specifiedLevel)
{
    return DoNumberList(range, range, 0, def, flags, startFrom, specifiedLevel);
}

bool wxRichTextParagraphLayoutBox::NumberList(const wxRichTextRange& range,
                                              const wxString& defName, int flags, int startFrom,
                                              int specifiedLevel)
{
    wxRichTextStyleSheet* sheet = GetStyleSheet();
    if (!sheet)
        return false;
    wxRichTextListStyleDefinition* def = FindList(sheet, defName);
    return NumberList(range, def, flags, startFrom, specifiedLevel);
}

bool wxRichTextParagraphLayoutBox::PromoteList(int promoteBy, const wxRichTextRange& range,
                                               wxRichTextListStyleDefinition* def, int flags,
                                               int specifiedLevel)
{
    return DoNumberList(range, range, promoteBy, def, flags, 1, specifiedLevel);
}

bool wxRichTextParagraphLayoutBox::PromoteList(int promoteBy, const wxRichTextRange& range,
                                               const wxString& defName, int flags,
                                               int specifiedLevel)
{
    wxRichTextStyleSheet* sheet = GetStyleSheet();
    if (!sheet)
        return false;
    wxRichTextListStyleDefinition* def = FindList(sheet, defName);
    return PromoteList(promoteBy, range, def, flags, specifiedLevel);
}

bool wxRichTextParagraphLayoutBox::DoNumberList(const wxRichTextRange& range,
                                                const wxRichTextRange& promotionRange,
                                                int promoteBy,
                                                wxRichTextListStyleDefinition* def, int flags,
                                                int startFrom, int specifiedLevel)
{
    // The counters exist for the ten list levels only.
    if (!wxRichTextIsListLevelOrNone(specifiedLevel))
        return false;

    // -1 in a counter: take the number the first item at that level has.
    int initialCount = -1;
    if (startFrom != -1)
        initialCount = startFrom - 1;
    else if (flags & wxRICHTEXT_SETSTYLE_RENUMBER)
        initialCount = 0;

    int levels[LevelCount];
    for (int& counter : levels)
        counter = initialCount;
    int currentLevel = -1;

    wxRichTextStyleSheet* sheet = GetStyleSheet();
    wxRichTextParagraphChange change(this, _("Renumber List"), wxRICHTEXT_CMD_CHANGE_STYLE, range,
                                     (flags & wxRICHTEXT_SETSTYLE_WITH_UNDO) != 0);

    wxRichTextForEachParagraphInRange(*this, range, [&](wxRichTextParagraph* para) {
        wxRichTextListStyleDefinition* listDef = def;
        if (!listDef && sheet && !para->GetAttributes().GetListStyleName().empty())
            listDef = sheet->FindListStyle(para->GetAttributes().GetListStyleName(), true);
        if (!listDef)
            return;

        wxRichTextParagraph* newPara = change.Edit(para);
        wxRichTextAttr& attr = newPara->GetAttributes();
        const bool continuation = wxRichTextIsContinuation(para->GetAttributes());

        int level = specifiedLevel != -1 ? specifiedLevel
                                         : listDef->FindLevelForIndent(int(attr.GetLeftIndent()));
        if (promoteBy != 0 && !para->GetRange().IsOutside(promotionRange))
        {
            level -= promoteBy;
            if (level < 0)
                level = 0;
            else if (level >= LevelCount)
                level = LevelCount - 1;
        }

        const wxRichTextAttr listStyle = listDef->GetCombinedStyleForLevel(level, sheet);
        wxRichTextApplyStyle(attr, listStyle);
        if (continuation)
            attr.SetBulletStyle(attr.GetBulletStyle() | wxTEXT_ATTR_BULLET_STYLE_CONTINUATION);

        if (currentLevel == -1)
            currentLevel = level;
        else if (level > currentLevel)
        {
            // Going deeper starts the deeper levels afresh; coming back up
            // continues where that level left off.
            for (int i = currentLevel + 1; i <= level; i++)
                levels[i] = 0;
            currentLevel = level;
        }
        else if (level < currentLevel)
            currentLevel = level;

        int& counter = levels[currentLevel];
        if (counter == -1)
            counter = attr.HasBulletNumber() ? attr.GetBulletNumber() : 1;
        else if (!continuation)
            counter++;

        attr.SetBulletNumber(counter);

        if (listStyle.GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_OUTLINE)
        {
            wxString text;
            for (int i = 0; i <= currentLevel; i++)
            {
                if (i > 0)
                    text += wxS(".");
                text += wxString::Format(wxS("%d"), levels[i]);
            }
            attr.SetBulletText(text);
        }
    });

    change.Submit();
    return true;
}

bool wxRichTextParagraphLayoutBox::FindNextParagraphNumber(wxRichTextParagraph* previousParagraph,
                                                           wxRichTextAttr& attr) const
{
    wxRichTextParagraph* para = previousParagraph;
    if (!para)
        return false;

    // A continuation paragraph carries on the item before it.
    while (wxRichTextIsContinuation(para->GetAttributes()))
    {
        wxRichTextCompositeObject* parent = dynamic_cast<wxRichTextCompositeObject*>(para->GetParent());
        if (!parent)
            return false;
        wxRichTextObjectList::compatibility_iterator node = parent->GetChildren().Find(para);
        if (!node || !node->GetPrevious())
            return false;
        para = dynamic_cast<wxRichTextParagraph*>(node->GetPrevious()->GetData());
        if (!para)
            return false;
    }

    const wxRichTextAttr& paraAttr = para->GetAttributes();
    if (!paraAttr.HasBulletStyle() || paraAttr.GetBulletStyle() == wxTEXT_ATTR_BULLET_STYLE_NONE)
        return false;
    wxRichTextStyleSheet* sheet = GetStyleSheet();
    if (!sheet || paraAttr.GetListStyleName().empty() ||
        !sheet->FindListStyle(paraAttr.GetListStyleName(), true))
        return false;

    attr.SetFlags(paraAttr.GetFlags() & wxRICHTEXT_BULLET_FLAGS);
    if (paraAttr.HasBulletName())
        attr.SetBulletName(paraAttr.GetBulletName());
    attr.SetBulletStyle(paraAttr.GetBulletStyle());
    attr.SetListStyleName(paraAttr.GetListStyleName());

    const int nextNumber = paraAttr.GetBulletNumber() + 1;
    attr.SetBulletNumber(nextNumber);

    // Outline text: the last number of the chain moves on (1.2.3 -> 1.2.4).
    if ((paraAttr.GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_OUTLINE) &&
        !paraAttr.GetBulletText().empty())
    {
        const wxString& text = paraAttr.GetBulletText();
        const wxString prefix = text.Find(wxS('.'), true) == wxNOT_FOUND ? wxString()
                                                                        : text.BeforeLast(wxS('.'));
        wxString bulletText = prefix;
        if (!prefix.empty())
            bulletText += wxS(".");
        bulletText += wxString::Format(wxS("%d"), nextNumber);
        attr.SetBulletText(bulletText);
    }
    return true;
}
