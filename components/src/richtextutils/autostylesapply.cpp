// Applying formatting through automatic styles: preparing a request, walking
// the paragraphs of the range with one undoable action, and applying to the
// selection of a control (one range, or the cells of a table).

#include "richtextutils/autostyles.h"

#include "richtextutils/autostylesapplyinternal.h"
#include "richtextutils/richtextstylesheetdefaults.h"
#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextparagraphchange.h"
#include "richtext/richtextstyles.h"

#include <wx/intl.h>

#include <vector>

using namespace kovel::autostylesapply;

namespace
{

const wxString CustomPropertyGroups = wxS("speechproperties,importantproperties");

bool IsCharacterLevel(const wxRichTextAttr& attr)
{
    return (attr.GetFlags() & wxAUTOSTYLES_CHARACTER_ATTRIBUTES) != 0;
}

bool IsParagraphLevel(const wxRichTextAttr& attr)
{
    return (attr.GetFlags() & wxAUTOSTYLES_PARAGRAPH_ATTRIBUTES) != 0;
}

// Calls fn(paragraph) for each paragraph from `start` on that has children
// and overlaps `range` (inclusive form), in order, stopping at the first one
// that starts after it: the walk of wxRichTextForEachParagraphInRange. The
// children before the range are passed over on their range alone, and the
// children that overlap it are collected in `touched`, so that only they
// need invalidating afterwards. Returns the node of the first of them.
template <typename Fn>
wxRichTextObjectList::compatibility_iterator ForEachParagraphInRange(wxRichTextObjectList::compatibility_iterator start,
                                                                     const wxRichTextRange& range,
                                                                     std::vector<wxRichTextObject*>& touched, Fn fn)
{
    wxRichTextObjectList::compatibility_iterator first;
    for (wxRichTextObjectList::compatibility_iterator node = start; node; node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        if (child->GetRange().GetEnd() < range.GetStart())
            continue;
        auto* para = dynamic_cast<wxRichTextParagraph*>(child);
        if (para && para->GetChildCount() > 0 && para->GetRange().GetStart() > range.GetEnd())
            break;
        if (child->GetRange().IsOutside(range))
            continue;
        if (!first)
            first = node;
        touched.push_back(child);
        if (para && para->GetChildCount() > 0)
            fn(para);
    }
    return first;
}

// What InvalidateHierarchy(range) does to `box`, its children and the boxes
// around it, with the children that overlap the range given: the box's own
// invalidation would look at every child of a long document.
void InvalidateRange(wxRichTextParagraphLayoutBox& box, const std::vector<wxRichTextObject*>& touched,
                     const wxRichTextRange& range)
{
    box.wxRichTextObject::Invalidate(range);
    for (wxRichTextObject* child : touched)
        child->Invalidate(child->IsTopLevel() ? wxRICHTEXT_ALL : range);
    box.DoInvalidate(range);

    const wxRichTextObject* child = &box;
    for (wxRichTextObject* parent = box.GetParent(); parent; parent = parent->GetParent())
    {
        if (auto* outer = dynamic_cast<wxRichTextParagraphLayoutBox*>(parent))
            outer->DoInvalidate(child->GetRange());
        child = parent;
    }
}

} // namespace

bool wxTextAttrEqPartialNoBoxAttr(const wxRichTextAttr& attr1, const wxRichTextAttr& attr2, int flags)
{
    wxRichTextAttr first(attr1);
    wxRichTextAttr second(attr2);
    first.GetTextBoxAttr().Reset();
    second.GetTextBoxAttr().Reset();
    second.SetFlags(flags);
    return first.EqPartial(second, false);
}

bool wxAutomaticStylesHelper::SetStyle(const wxRichTextRange& range, const wxRichTextAttr& attr, int flags)
{
    return SetStyle(range, attr, wxRichTextAdvancedAttr(), flags);
}

bool wxAutomaticStylesHelper::SetStyle(const wxRichTextRange& range, const wxRichTextAttr& attr,
                                       const wxRichTextAdvancedAttr& advancedAttr, int flags)
{
    wxRichTextStyleSheet* sheet = m_buffer ? m_buffer->GetStyleSheet() : nullptr;
    if (!sheet)
        return false;

    wxRichTextParagraphLayoutBox* target = GetFocusObject();
    wxRichTextCtrl* ctrl = m_buffer->GetRichTextCtrl();
    if (!target)
        return false;

    StyleRequest request;
    request.helper = this;
    request.sheet = sheet;
    request.attr = attr;
    request.advancedAttr = advancedAttr;
    request.range = range.ToInternal();

    wxRichTextAttr containerAttr = target->GetAttributes();
    wxRichTextStyleSheetDefaults(sheet).ApplyDefaults(containerAttr);
    request.inheritedAttr = containerAttr;
    request.inheritedAttr.SetAlignment(wxTEXT_ALIGNMENT_DEFAULT);
    request.inheritedAttr.SetLineSpacing(0);
    request.inheritedAttr.RemoveFlag(wxAUTOSTYLES_ALIGNMENT_AND_LINE_SPACING);

    // Naming a character style means showing exactly that style.
    if (attr.HasCharacterStyleName())
        flags |= wxRICHTEXT_SETSTYLE_RESET;

    const bool parasBit = (flags & wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY) != 0;
    const bool charsBit = (flags & wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY) != 0;
    const bool parasOnly = parasBit && !charsBit;
    const bool charsOnly = charsBit && !parasBit;
    bool characterLevel = IsCharacterLevel(attr) || advancedAttr.IsCharacterStyle();
    bool paragraphLevel = IsParagraphLevel(attr) || advancedAttr.IsParagraphStyle();
    if ((parasBit && charsBit) || (!characterLevel && !paragraphLevel && !parasOnly && !charsOnly))
        characterLevel = paragraphLevel = true;

    request.remove = (flags & wxRICHTEXT_SETSTYLE_REMOVE) != 0;
    request.replace = attr.HasParagraphStyleName() || attr.HasCharacterStyleName() || attr.HasListStyleName() ||
                      (flags & wxRICHTEXT_SETSTYLE_RESET) != 0;
    request.automaticOnly = (flags & wxRICHTEXT_SETSTYLE_AUTOMATIC_ONLY) != 0;
    request.clearLinks = (flags & wxRICHTEXT_SETSTYLE_CLEAR_LINKS) != 0;
    request.keepBookmark = (flags & wxRICHTEXT_SETSTYLE_KEEP_BOOKMARK) != 0;
    request.keepLink = (flags & wxRICHTEXT_SETSTYLE_KEEP_LINK) != 0;

    request.wholeAttr = attr;
    request.wholeAdvancedAttr = advancedAttr;
    if (!request.remove && attr.HasParagraphStyleName())
    {
        if (wxRichTextParagraphStyleDefinition* def = sheet->FindParagraphStyle(attr.GetParagraphStyleName(), true))
        {
            wxRichTextApplyStyle(request.wholeAttr, def->GetStyleMergedWithBase(sheet));
            request.wholeAdvancedAttr.Apply(RichTextUtilities::GetAdvancedStyleMergedWithBase(sheet, def));
        }
    }

    // Links never travel in the character attributes: the link step of each
    // run looks after them.
    request.characterAttr = request.wholeAttr;
    request.characterAttr.SetFlags(request.wholeAttr.GetFlags() & wxAUTOSTYLES_CHARACTER_ATTRIBUTES_NO_URL);
    if (!request.remove)
    {
        if (request.characterAttr.HasCharacterStyleName())
        {
            if (wxRichTextCharacterStyleDefinition* def =
                    sheet->FindCharacterStyle(request.characterAttr.GetCharacterStyleName(), true))
                wxRichTextApplyStyle(request.characterAttr, def->GetStyleMergedWithBase(sheet));
        }
        if (request.characterAttr.HasURL())
        {
            request.characterAttr.SetURL(wxEmptyString);
            request.characterAttr.RemoveFlag(wxTEXT_ATTR_URL);
        }
    }

    wxRichTextParagraphChange change(target, _("Change Style"), wxRICHTEXT_CMD_CHANGE_STYLE, request.range,
                                     (flags & wxRICHTEXT_SETSTYLE_WITH_UNDO) != 0);

    // In a sequence the walk may start where the previous one found its
    // first paragraph: the children before it all end before this range.
    wxRichTextObjectList::compatibility_iterator start = target->GetChildren().GetFirst();
    if (m_sequence.active && m_sequence.container == target && m_sequence.node &&
        m_sequence.node->GetData()->GetRange().GetStart() <= request.range.GetStart())
        start = m_sequence.node;

    std::vector<wxRichTextObject*> touched;
    const wxRichTextObjectList::compatibility_iterator first = ForEachParagraphInRange(
        start, request.range, touched, [&](wxRichTextParagraph* unchanged) {
        const wxRichTextAttr before = unchanged->GetAttributes();
        const wxRichTextAdvancedAttr advancedBefore = RichTextUtilities::GetAdvancedAttributes(unchanged);
        wxRichTextParagraph* para = change.Edit(unchanged);

        if (request.replace && !charsOnly)
            RichTextUtilities::RemoveCustomProperties(para, CustomPropertyGroups);

        const bool continuation =
            before.HasBulletStyle() && (before.GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_CONTINUATION) != 0;

        if (request.replace && !charsOnly && attr.GetFlags() == 0 && advancedAttr.IsDefault())
        {
            // A reset with nothing to apply takes an automatic paragraph
            // style back to its base style.
            const wxString name = before.HasParagraphStyleName() ? before.GetParagraphStyleName() : wxString();
            wxRichTextParagraphStyleDefinition* def =
                IsAutomaticStyle(name) ? sheet->FindParagraphStyle(name, true) : nullptr;
            wxRichTextParagraphStyleDefinition* baseDef =
                def && !def->GetBaseStyle().empty() ? sheet->FindParagraphStyle(def->GetBaseStyle(), true) : nullptr;
            if (baseDef)
            {
                wxRichTextAttr baseAttr = baseDef->GetStyleMergedWithBase(sheet);
                baseAttr.SetParagraphStyleName(baseDef->GetName());
                para->SetAttributes(baseAttr);
                RichTextUtilities::SetAdvancedAttributes(
                    para, RichTextUtilities::GetAdvancedStyleMergedWithBase(sheet, baseDef));
            }
        }
        else if ((paragraphLevel || parasOnly) && !charsOnly)
            FormatParagraph(request, *para, before, advancedBefore);

        if (continuation)
            para->GetAttributes().SetBulletStyle(para->GetAttributes().GetBulletStyle() |
                                                 wxTEXT_ATTR_BULLET_STYLE_CONTINUATION);

        if (!parasOnly && (characterLevel || charsOnly) && request.range.GetStart() != para->GetRange().GetEnd())
            FormatRuns(request, *para);
    });

    if (m_sequence.active)
    {
        // An action puts new paragraphs in place of the ones it changed;
        // the next walk starts afresh rather than rely on how it does so.
        m_sequence.container = target;
        if (change.HasAction())
            m_sequence.node = wxRichTextObjectList::compatibility_iterator();
        else if (first)
            m_sequence.node = first;
    }

    if (change.HasAction())
        change.Submit();
    else
        InvalidateRange(*target, touched, request.range);

    if (request.sheetChanged)
        NotifyStyleSheetChanged(*m_buffer, ctrl, sheet);
    return true;
}

void wxAutomaticStylesHelper::BeginSequence()
{
    m_sequence = Sequence();
    m_sequence.active = true;
}

void wxAutomaticStylesHelper::EndSequence()
{
    m_sequence = Sequence();
}

bool wxAutomaticStylesHelper::ApplyToSelection(const wxRichTextAttr& attr, int flags)
{
    return ApplyToSelection(attr, wxRichTextAdvancedAttr(), flags);
}

bool wxAutomaticStylesHelper::ApplyToSelection(const wxRichTextAttr& attr, const wxRichTextAdvancedAttr& advancedAttr,
                                               int flags)
{
    if (!m_buffer || !m_buffer->GetRichTextCtrl() || !m_ctrl)
        return false;

    if (m_ctrl->HasSelection() || !m_ctrl->HasUnfocusedSelection())
    {
        if (!(flags & wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY) || m_ctrl->HasSelection())
            return SetStyle(GetSelectionOrParagraphRange(), attr, advancedAttr, flags);

        // Nothing selected: the attributes become the typing style.
        SetAndShowDefaultStyle(attr);
        return true;
    }

    // A selection of table cells: each cell is formatted as a whole.
    const wxRichTextSelection selection = m_ctrl->GetSelection();
    wxRichTextParagraphLayoutBox* selectionContainer = selection.GetContainer();
    const bool batch = selection.GetCount() >= 2;
    if (batch)
        m_ctrl->BeginBatchUndo(_("Change Style"));
    for (size_t i = 0; i < selection.GetCount(); i++)
    {
        wxRichTextObject* child =
            selectionContainer ? selectionContainer->GetChildAtPosition(selection[i].GetStart()) : nullptr;
        if (wxRichTextParagraphLayoutBox* cell = dynamic_cast<wxRichTextParagraphLayoutBox*>(child))
        {
            m_container = cell;
            SetStyle(cell->GetOwnRange().FromInternal(), attr, advancedAttr, flags);
        }
    }
    if (batch)
        m_ctrl->EndBatchUndo();
    return true;
}

bool wxAutomaticStylesHelper::ApplyToSelection(const wxRichTextRange& range, const wxRichTextAttr& attr, int flags)
{
    return SetStyle(range, attr, flags);
}

bool wxAutomaticStylesHelper::ApplyToSelection(const wxRichTextRange& range, const wxRichTextAttr& attr,
                                               const wxRichTextAdvancedAttr& advancedAttr, int flags)
{
    return SetStyle(range, attr, advancedAttr, flags);
}

wxRichTextRange wxAutomaticStylesHelper::GetSelectionOrParagraphRange()
{
    if (!m_ctrl)
        return wxRichTextRange(0, 0);
    if (m_ctrl->HasSelection())
        return m_ctrl->GetSelectionRange();

    wxRichTextParagraphLayoutBox* focus = GetFocusObject();
    wxRichTextParagraph* para = focus ? focus->GetParagraphAtPosition(m_ctrl->GetCaretPosition() + 1, false) : nullptr;
    return para ? para->GetRange().FromInternal() : wxRichTextRange(0, 0);
}

wxRichTextParagraphStyleDefinition* wxAutomaticStylesHelper::FindOrCreateAutoParagraphStyle(
    const wxRichTextAttr& attr, const wxRichTextAdvancedAttr& advancedAttr, const wxString& baseStyleName,
    bool& created, const wxString& prefix, bool unique, double fontScale)
{
    wxRichTextStyleSheet* sheet = m_buffer ? m_buffer->GetStyleSheet() : nullptr;
    if (!sheet)
        return nullptr;
    return FindOrCreateAutoParagraphStyle(sheet, attr, advancedAttr, baseStyleName, created, prefix, unique,
                                          fontScale);
}

wxRichTextParagraphStyleDefinition* wxAutomaticStylesHelper::FindOrCreateAutoParagraphStyle(
    const wxRichTextAttr& attr, const wxString& baseStyleName, bool& created, const wxString& prefix, bool unique,
    double fontScale)
{
    return FindOrCreateAutoParagraphStyle(attr, wxRichTextAdvancedAttr(), baseStyleName, created, prefix, unique,
                                          fontScale);
}

wxRichTextCharacterStyleDefinition* wxAutomaticStylesHelper::FindOrCreateAutoCharacterStyle(
    const wxRichTextAttr& attr, const wxString& baseStyleName, bool& created, const wxString& prefix, bool unique)
{
    wxRichTextStyleSheet* sheet = m_buffer ? m_buffer->GetStyleSheet() : nullptr;
    if (!sheet)
        return nullptr;
    return FindOrCreateAutoCharacterStyle(sheet, attr, wxRichTextAdvancedAttr(), baseStyleName, created, prefix,
                                          unique, nullptr);
}
