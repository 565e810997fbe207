// wxRichTextParagraphLayoutBox: keeping paragraphs in step with a style
// sheet, applying and clearing list styles.

#include "richtext/richtextparagraphlayoutbox.h"

#include <wx/intl.h>

#include "richtext/richtextparagraphchange.h"
#include "richtext/richtextstyles.h"

namespace
{

/// The list style merged with its bases, with the level for indent over it.
wxRichTextAttr ListStyleAtIndent(const wxRichTextListStyleDefinition* def,
                                 const wxRichTextStyleSheet* sheet, int indent)
{
    wxRichTextAttr attr = def->GetStyleMergedWithBase(sheet);
    attr.Apply(*def->GetLevelAttributes(def->FindLevelForIndent(indent)), nullptr);
    return attr;
}

} // namespace

bool wxRichTextParagraphLayoutBox::ApplyStyleSheet(wxRichTextStyleSheet* styleSheet)
{
    if (!styleSheet)
        return false;

    int applied = 0;

    wxRichTextAttr attr(GetBasicStyle());
    if (GetBasicStyle().HasParagraphStyleName())
    {
        if (wxRichTextParagraphStyleDefinition* def =
                styleSheet->FindParagraphStyle(GetBasicStyle().GetParagraphStyleName(), true))
        {
            attr.Apply(def->GetStyleMergedWithBase(styleSheet), nullptr);
            SetBasicStyle(attr);
            applied = 1;
        }
    }
    if (GetBasicStyle().HasCharacterStyleName())
    {
        if (wxRichTextCharacterStyleDefinition* def =
                styleSheet->FindCharacterStyle(GetBasicStyle().GetCharacterStyleName(), true))
        {
            attr.Apply(def->GetStyleMergedWithBase(styleSheet), nullptr);
            SetBasicStyle(attr);
            applied++;
        }
    }

    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextParagraph* para = dynamic_cast<wxRichTextParagraph*>(node->GetData());
        if (!para)
            continue;
        wxRichTextAttr& paraAttr = para->GetAttributes();

        // Re-applying styles never changes where a paragraph sits in the
        // outline or the number it already has.
        const int outlineLevel = paraAttr.HasOutlineLevel() ? paraAttr.GetOutlineLevel() : -1;
        const int bulletNumber = paraAttr.HasBulletNumber() ? paraAttr.GetBulletNumber() : -1;

        const bool namesParagraphStyle =
            paraAttr.HasParagraphStyleName() && !paraAttr.GetParagraphStyleName().empty();
        const bool namesListStyle =
            paraAttr.HasListStyleName() && !paraAttr.GetListStyleName().empty();
        const int indent = int(paraAttr.GetLeftIndent());

        if (namesParagraphStyle && namesListStyle)
        {
            wxRichTextParagraphStyleDefinition* paraDef =
                styleSheet->FindParagraphStyle(paraAttr.GetParagraphStyleName(), true);
            wxRichTextListStyleDefinition* listDef =
                styleSheet->FindListStyle(paraAttr.GetListStyleName(), true);
            if (paraDef && listDef)
            {
                paraAttr = listDef->CombineWithParagraphStyle(
                    indent, paraDef->GetStyleMergedWithBase(styleSheet), nullptr);
                applied++;
            }
            else if (paraDef)
            {
                paraAttr = paraDef->GetStyleMergedWithBase(styleSheet);
                applied++;
            }
            else if (listDef)
            {
                paraAttr = ListStyleAtIndent(listDef, styleSheet, indent);
                applied++;
            }
        }
        else if (namesListStyle)
        {
            if (wxRichTextListStyleDefinition* listDef =
                    styleSheet->FindListStyle(paraAttr.GetListStyleName(), true))
            {
                paraAttr = ListStyleAtIndent(listDef, styleSheet, indent);
                applied++;
            }
        }
        else if (namesParagraphStyle)
        {
            if (wxRichTextParagraphStyleDefinition* paraDef =
                    styleSheet->FindParagraphStyle(paraAttr.GetParagraphStyleName(), true))
            {
                paraAttr = paraDef->GetStyleMergedWithBase(styleSheet);
                applied++;
            }
        }

        if (outlineLevel != -1)
            paraAttr.SetOutlineLevel(outlineLevel);
        if (bulletNumber != -1)
            paraAttr.SetBulletNumber(bulletNumber);
    }

    return applied > 0;
}

bool wxRichTextParagraphLayoutBox::SetListStyle(const wxRichTextRange& range,
                                                wxRichTextListStyleDefinition* def, int flags,
                                                int startFrom, int specifiedLevel)
{
    const bool specifyLevel = (flags & wxRICHTEXT_SETSTYLE_SPECIFY_LEVEL) != 0;
    const bool renumber = (flags & wxRICHTEXT_SETSTYLE_RENUMBER) != 0;

    // The list levels exist for 0 to 9 only.
    if (def && specifyLevel && !wxRichTextIsListLevelOrNone(specifiedLevel))
        return false;

    wxRichTextStyleSheet* sheet = GetStyleSheet();
    wxRichTextParagraphChange change(this, _("Change List Style"), wxRICHTEXT_CMD_CHANGE_STYLE,
                                     range, (flags & wxRICHTEXT_SETSTYLE_WITH_UNDO) != 0);
    int n = startFrom;

    wxRichTextForEachParagraphInRange(*this, range, [&](wxRichTextParagraph* para) {
        if (def)
        {
            // Read before the change: without undo newPara is para itself.
            const bool continuation = wxRichTextIsContinuation(para->GetAttributes());
            wxRichTextParagraph* newPara = change.Edit(para);
            wxRichTextAttr& attr = newPara->GetAttributes();

            const int level = specifyLevel && specifiedLevel != -1
                                  ? specifiedLevel
                                  : def->FindLevelForIndent(int(attr.GetLeftIndent()));
            wxRichTextApplyStyle(attr, def->GetCombinedStyleForLevel(level, sheet));

            // A continuation paragraph belongs to the item before it: it
            // shows no bullet and takes no number.
            if (continuation)
                attr.SetBulletStyle(attr.GetBulletStyle() | wxTEXT_ATTR_BULLET_STYLE_CONTINUATION);
            else
            {
                if (renumber)
                    attr.SetBulletNumber(n);
                n++;
            }
            return;
        }

        // Clearing touches only paragraphs that are in a list.
        if (para->GetAttributes().GetListStyleName().empty())
            return;

        wxRichTextParagraph* newPara = change.Edit(para);
        wxRichTextAttr& attr = newPara->GetAttributes();
        attr.SetListStyleName(wxEmptyString);
        attr.SetLeftIndent(0, 0);
        attr.SetBulletText(wxEmptyString);
        attr.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_NONE);
        // The list's own attributes go; the empty list style name stays so
        // that it overrides a list style of the container. Everything else
        // the paragraph carries (alignment, spacing, outline level) is kept.
        attr.SetFlags(attr.GetFlags() & ~(wxTEXT_ATTR_LEFT_INDENT | wxRICHTEXT_BULLET_FLAGS));

        const wxString paraStyleName = attr.GetParagraphStyleName();
        if (sheet && !paraStyleName.empty())
        {
            if (wxRichTextParagraphStyleDefinition* paraDef =
                    sheet->FindParagraphStyle(paraStyleName, true))
                attr = paraDef->GetStyleMergedWithBase(sheet);
        }
    });

    change.Submit();
    return true;
}

bool wxRichTextParagraphLayoutBox::SetListStyle(const wxRichTextRange& range,
                                                const wxString& defName, int flags,
                                                int startFrom, int specifiedLevel)
{
    wxRichTextStyleSheet* sheet = GetStyleSheet();
    if (!sheet)
        return false;
    wxRichTextListStyleDefinition* def = sheet->FindListStyle(defName, true);
    if (!def)
        return false;
    return SetListStyle(range, def, flags, startFrom, specifiedLevel);
}

bool wxRichTextParagraphLayoutBox::ClearListStyle(const wxRichTextRange& range, int flags)
{
    return SetListStyle(range, nullptr, flags, 1, -1);
}
