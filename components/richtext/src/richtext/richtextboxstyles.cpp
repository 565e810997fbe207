// wxRichTextParagraphLayoutBox: applying and reading styles and properties
// over ranges of its paragraphs and runs.

#include "richtext/richtextparagraphlayoutbox.h"

#include <wx/intl.h>

#include "richtext/richtextparagraphchange.h"
#include "richtext/richtextstyles.h"

namespace
{

// Flag groups of the text part of an attribute set.
const long CharacterFlagsMask = 0x1EA0407F;
const long ParagraphFlagsMask = 0x615FBF80;
const long PageBreakFlagsMask = 0x60400000;

/// attr with its text flags cut to mask.
wxRichTextAttr MaskedAttr(const wxRichTextAttr& attr, long mask)
{
    wxRichTextAttr masked(attr);
    masked.SetFlags(masked.GetFlags() & mask);
    return masked;
}

/**
    Finds the run-level objects of para that a change over range covers,
    splitting runs at the range ends so that the change stops there exactly.
    False when the range starts at the paragraph end or a split finds no
    object; otherwise first and last are set (both children of para).
*/
bool SplitForRange(wxRichTextParagraph* para, const wxRichTextRange& range,
                   wxRichTextObject*& first, wxRichTextObject*& last)
{
    const wxRichTextRange paraRange = para->GetRange();
    if (range.GetStart() == paraRange.GetEnd())
        return false;

    wxRichTextRange childRange(range);
    childRange.LimitTo(paraRange);

    if (childRange.GetStart() == paraRange.GetStart())
        first = para->GetChildren().GetFirst()->GetData();
    else
        first = para->SplitAt(range.GetStart());

    long splitPoint = childRange.GetEnd();
    if (splitPoint != paraRange.GetEnd())
        splitPoint++;

    if (splitPoint == paraRange.GetEnd())
        last = para->GetChildren().GetLast()->GetData();
    else
    {
        last = nullptr;
        para->SplitAt(splitPoint, &last);
    }
    return first && last;
}

/// Calls fn(child) for each child of para from first to last inclusive.
template <typename Fn>
void ForEachChildBetween(wxRichTextParagraph* para, wxRichTextObject* first,
                         wxRichTextObject* last, Fn fn)
{
    wxRichTextObjectList::compatibility_iterator node = para->GetChildren().Find(first);
    for (; node; node = node->GetNext())
    {
        fn(node->GetData());
        if (node->GetData() == last)
            break;
    }
}

/** Calls fn(para) for each paragraph of children that overlaps range; the
    children run in position order, so the walk stops past the range. */
template <typename Fn>
void ForEachParagraphInRange(const wxRichTextObjectList& children, const wxRichTextRange& range,
                             Fn fn)
{
    for (wxRichTextObjectList::compatibility_iterator node = children.GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextParagraph* para = dynamic_cast<const wxRichTextParagraph*>(node->GetData());
        if (!para)
            continue;
        if (para->GetRange().GetStart() > range.GetEnd())
            break;
        if (para->GetRange().IsOutside(range))
            continue;
        fn(para);
    }
}

/// Changes props by the property-setting flags: remove, replace or merge.
void ChangeProperties(wxRichTextProperties& props, const wxRichTextProperties& properties,
                      int flags)
{
    if (flags & wxRICHTEXT_SETPROPERTIES_REMOVE)
        props.RemoveProperties(properties);
    else if (flags & wxRICHTEXT_SETPROPERTIES_RESET)
        props = properties;
    else
        props.MergeProperties(properties);
}

} // namespace

bool wxRichTextParagraphLayoutBox::SetStyle(const wxRichTextRange& range,
                                            const wxRichTextAttr& style, int flags)
{
    const bool isCharacterStyle = style.IsCharacterStyle();
    const bool isParagraphStyle = style.IsParagraphStyle();
    const bool remove = (flags & wxRICHTEXT_SETSTYLE_REMOVE) != 0;
    const bool reset = (flags & wxRICHTEXT_SETSTYLE_RESET) != 0;
    const bool optimize = (flags & wxRICHTEXT_SETSTYLE_OPTIMIZE) != 0;
    const bool parasOnly = (flags & wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY) != 0;
    const bool charsOnly = (flags & wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY) != 0;

    // Named styles stand for their definitions: a sheet style's values win
    // over those given alongside its name. Removal takes the set as given.
    wxRichTextStyleSheet* sheet = GetStyleSheet();
    wxRichTextAttr wattr(style);
    if (!remove && sheet && wattr.HasParagraphStyleName())
    {
        if (wxRichTextParagraphStyleDefinition* def =
                sheet->FindParagraphStyle(wattr.GetParagraphStyleName(), true))
            wxRichTextApplyStyle(wattr, def->GetStyleMergedWithBase(sheet));
    }

    wxRichTextAttr charStyle = MaskedAttr(wattr, CharacterFlagsMask);
    if (!remove && sheet && charStyle.HasCharacterStyleName())
    {
        if (wxRichTextCharacterStyleDefinition* def =
                sheet->FindCharacterStyle(charStyle.GetCharacterStyleName(), true))
            wxRichTextApplyStyle(charStyle, def->GetStyleMergedWithBase(sheet));
    }

    wxRichTextParagraphChange change(this, _("Change Style"), wxRICHTEXT_CMD_CHANGE_STYLE, range,
                                     (flags & wxRICHTEXT_SETSTYLE_WITH_UNDO) != 0);

    const bool changeParagraphs = (isParagraphStyle || parasOnly) && !charsOnly;
    const bool changeRuns = (isCharacterStyle || charsOnly) && !parasOnly;

    wxRichTextForEachParagraphInRange(*this, range, [&](wxRichTextParagraph* para) {
        wxRichTextParagraph* newPara = change.Edit(para);

        if (changeParagraphs)
        {
            wxRichTextAttr& paraAttr = newPara->GetAttributes();
            if (remove)
                wxRichTextRemoveStyle(paraAttr, style);
            else if (reset)
                paraAttr = wattr;
            else if (optimize)
            {
                // Store only what the paragraph in the tree does not have already.
                const wxRichTextAttr combined = para->GetCombinedAttributes(true);
                wxRichTextApplyStyle(paraAttr, wattr, &combined);
            }
            else
                wxRichTextApplyStyle(paraAttr, wattr);
        }

        wxRichTextObject* first = nullptr;
        wxRichTextObject* last = nullptr;
        if (!changeRuns || !SplitForRange(newPara, range, first, last))
            return;

        ForEachChildBetween(newPara, first, last, [&](wxRichTextObject* child) {
            wxRichTextAttr& childAttr = child->GetAttributes();
            if (remove)
                wxRichTextRemoveStyle(childAttr, style);
            else if (reset)
            {
                // A link survives a reset that brings no link of its own.
                const bool hadURL = childAttr.HasURL();
                const wxString url = childAttr.GetURL();
                childAttr = charStyle;
                if (hadURL && !charStyle.HasURL())
                    childAttr.SetURL(url);
            }
            else if (optimize)
            {
                const wxRichTextAttr combined = newPara->GetCombinedAttributes(childAttr, true);
                wxRichTextApplyStyle(childAttr, charStyle, &combined);
            }
            else
                wxRichTextApplyStyle(childAttr, charStyle);
        });
    });

    change.Submit();
    return true;
}

void wxRichTextParagraphLayoutBox::SetStyle(wxRichTextObject* obj,
                                            const wxRichTextAttr& textAttr, int flags)
{
    if (!obj)
        return;

    wxRichTextAttr newAttr;
    if (flags & wxRICHTEXT_SETSTYLE_RESET)
        newAttr = textAttr;
    else
    {
        newAttr = obj->GetAttributes();
        newAttr.Apply(textAttr, nullptr);
    }

    wxRichTextBuffer* buffer = GetBuffer();
    wxRichTextCtrl* ctrl = buffer ? buffer->GetRichTextCtrl() : nullptr;
    if ((flags & wxRICHTEXT_SETSTYLE_WITH_UNDO) && ctrl)
    {
        wxRichTextAction* action =
            new wxRichTextAction(nullptr, _("Change Object Style"), wxRICHTEXT_CMD_CHANGE_ATTRIBUTES,
                                 buffer, obj->GetContainer(), ctrl, false);
        action->SetRange(obj->GetRange().FromInternal());
        action->SetPosition(ctrl->GetCaretPosition());
        action->MakeObject(obj);
        action->GetAttributes() = newAttr;
        buffer->SubmitAction(action);
    }
    else
        obj->SetAttributes(newAttr);
}

bool wxRichTextParagraphLayoutBox::GetStyle(long position, wxRichTextAttr& style)
{
    return DoGetStyle(position, style, true);
}

bool wxRichTextParagraphLayoutBox::GetUncombinedStyle(long position, wxRichTextAttr& style)
{
    return DoGetStyle(position, style, false);
}

bool wxRichTextParagraphLayoutBox::DoGetStyle(long position, wxRichTextAttr& style,
                                              bool combineStyles)
{
    // Asking with paragraph attributes means asking about the paragraph.
    if (style.IsParagraphStyle())
    {
        const wxRichTextParagraph* para = GetParagraphAtPosition(position, false);
        if (!para)
            return false;
        if (combineStyles)
        {
            wxRichTextAttr attr(GetAttributes());
            attr.GetTextBoxAttr().Reset();
            wxRichTextApplyStyle(attr, para->GetAttributes());
            style = attr;
        }
        else
            style = para->GetAttributes();
        return true;
    }

    const wxRichTextObject* leaf = GetLeafObjectAtPosition(position);
    if (!leaf)
        return false;

    const wxRichTextParagraph* para = dynamic_cast<const wxRichTextParagraph*>(leaf->GetParent());
    if (combineStyles && para)
        style = para->GetCombinedAttributes(leaf->GetAttributes(), false);
    else
        style = leaf->GetAttributes();
    return true;
}

bool wxRichTextParagraphLayoutBox::GetStyleForRange(const wxRichTextRange& range,
                                                    wxRichTextAttr& style)
{
    // Paragraph and character attributes are collected apart: a set cut to
    // one group lacks the other group, and collecting it together with the
    // other would drop (or re-collect) that group at every paragraph.
    wxRichTextAttr paraStyle, clashingPara, absentPara;
    wxRichTextAttr charStyle, clashingChar, absentChar;

    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextParagraph* para = dynamic_cast<const wxRichTextParagraph*>(node->GetData());
        if (!para || para->GetRange().IsOutside(range))
            continue;

        if (para->GetChildCount() == 0)
        {
            // An empty paragraph's character attributes count as those of
            // its (absent) text.
            const wxRichTextAttr combined = para->GetCombinedAttributes(true);
            wxRichTextAttr paraPart = MaskedAttr(combined, ParagraphFlagsMask);
            paraPart.GetTextBoxAttr().Reset();
            CollectStyle(paraStyle, paraPart, clashingPara, absentPara);
            CollectStyle(charStyle, MaskedAttr(combined, CharacterFlagsMask), clashingChar,
                         absentChar);
            continue;
        }

        CollectStyle(paraStyle, MaskedAttr(para->GetCombinedAttributes(false), ParagraphFlagsMask),
                     clashingPara, absentPara);

        for (wxRichTextObjectList::compatibility_iterator childNode = para->GetChildren().GetFirst();
             childNode; childNode = childNode->GetNext())
        {
            const wxRichTextObject* child = childNode->GetData();
            if (child->GetRange().IsOutside(range))
                continue;
            CollectStyle(charStyle,
                         MaskedAttr(para->GetCombinedAttributes(child->GetAttributes(), true),
                                    CharacterFlagsMask),
                         clashingChar, absentChar);
        }
    }

    wxRichTextAttr paraPart = MaskedAttr(paraStyle, ParagraphFlagsMask);
    paraPart.GetTextBoxAttr().Reset();
    style = wxRichTextAttr();
    style.Apply(paraPart, nullptr);
    style.Apply(MaskedAttr(charStyle, CharacterFlagsMask), nullptr);
    return true;
}

bool wxRichTextParagraphLayoutBox::CollectStyle(wxRichTextAttr& currentStyle,
                                                const wxRichTextAttr& style,
                                                wxRichTextAttr& clashingAttr,
                                                wxRichTextAttr& absentAttr)
{
    currentStyle.CollectCommonAttributes(style, clashingAttr, absentAttr);
    return true;
}

bool wxRichTextParagraphLayoutBox::HasCharacterAttributes(const wxRichTextRange& range,
                                                          const wxRichTextAttr& style) const
{
    long found = 0;
    long matched = 0;

    ForEachParagraphInRange(m_children, range, [&](const wxRichTextParagraph* para)
    {

        for (wxRichTextObjectList::compatibility_iterator childNode = para->GetChildren().GetFirst();
             childNode; childNode = childNode->GetNext())
        {
            const wxRichTextObject* child = childNode->GetData();

            // The empty run of an empty buffer still counts.
            wxRichTextRange childRange = child->GetRange();
            if (childRange.GetLength() == 0 && GetRange().GetLength() == 1)
                childRange.SetEnd(childRange.GetEnd() + 1);

            if (childRange.IsOutside(range) || !dynamic_cast<const wxRichTextPlainText*>(child))
                continue;

            found++;
            wxRichTextAttr textAttr = para->GetCombinedAttributes(child->GetAttributes(), false);
            textAttr.SetFlags(textAttr.GetFlags() & ~ParagraphFlagsMask);
            if (textAttr.EqPartial(style, false))
                matched++;
        }
    });

    return found != 0 && found == matched;
}

bool wxRichTextParagraphLayoutBox::HasParagraphAttributes(const wxRichTextRange& range,
                                                          const wxRichTextAttr& style) const
{
    long found = 0;
    long matched = 0;

    ForEachParagraphInRange(m_children, range, [&](const wxRichTextParagraph* para)
    {

        found++;
        wxRichTextAttr textAttr(GetAttributes());
        wxRichTextApplyStyle(textAttr, para->GetAttributes());

        // Page breaks count only when asked about.
        const long flags = textAttr.GetFlags();
        textAttr.SetFlags((flags & ~PageBreakFlagsMask) |
                          (flags & style.GetFlags() & PageBreakFlagsMask));
        if (textAttr.EqPartial(style, false))
            matched++;
    });

    return found != 0 && found == matched;
}

bool wxRichTextParagraphLayoutBox::SetProperties(const wxRichTextRange& range,
                                                 const wxRichTextProperties& properties,
                                                 int flags)
{
    wxRichTextParagraphChange change(this, _("Change Properties"),
                                     wxRICHTEXT_CMD_CHANGE_PROPERTIES, range,
                                     (flags & wxRICHTEXT_SETPROPERTIES_WITH_UNDO) != 0);

    wxRichTextForEachParagraphInRange(*this, range, [&](wxRichTextParagraph* para) {
        wxRichTextParagraph* newPara = change.Edit(para);

        if (flags & wxRICHTEXT_SETPROPERTIES_PARAGRAPHS_ONLY)
        {
            ChangeProperties(newPara->GetProperties(), properties, flags);
            return;
        }
        if (!(flags & wxRICHTEXT_SETPROPERTIES_CHARACTERS_ONLY))
            return;

        wxRichTextObject* first = nullptr;
        wxRichTextObject* last = nullptr;
        if (!SplitForRange(newPara, range, first, last))
            return;
        ForEachChildBetween(newPara, first, last, [&](wxRichTextObject* child) {
            ChangeProperties(child->GetProperties(), properties, flags);
        });
    });

    change.Submit();
    return true;
}
