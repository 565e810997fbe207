// Box styles: giving the text boxes and images of a range the attributes of
// a box style definition, or taking their box style away, as undoable
// changes of whole objects.

#include "richtextutils/autostyles.h"

#include "richtextutils/richtextiterator.h"
#include "richtextutils/richtextutilities.h"

#include "richtext/richtextaction.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextstyles.h"

#include <wx/intl.h>

namespace
{

/// Writes the style's box attributes into the object, or without a style
/// takes its box style name away and keeps the rest of its box formatting.
void ChangeBoxStyle(wxRichTextObject* obj, const wxRichTextBoxStyleDefinition* def,
                    const wxRichTextAttr& styleAttr)
{
    if (def)
    {
        RichTextUtilities::SetBoxAttributes(obj, styleAttr);
        return;
    }
    wxRichTextAttr attr = RichTextUtilities::GetBoxAttributes(obj);
    attr.GetTextBoxAttr().SetBoxStyleName(wxEmptyString);
    attr.GetTextBoxAttr().RemoveFlag(wxTEXT_BOX_ATTR_BOX_STYLE_NAME);
    RichTextUtilities::SetBoxAttributes(obj, attr);
}

bool HasBoxStyleName(wxRichTextObject* obj)
{
    return RichTextUtilities::GetBoxAttributes(obj).GetTextBoxAttr().HasBoxStyleName();
}

} // namespace

bool wxAutomaticStylesHelper::SetBoxStyle(const wxRichTextRange& range, wxRichTextBoxStyleDefinition* def,
                                          int flags)
{
    wxRichTextStyleSheet* sheet = m_buffer ? m_buffer->GetStyleSheet() : nullptr;
    wxRichTextParagraphLayoutBox* target = GetFocusObject();
    // An empty range holds no object to style: nothing to do is not success.
    if (!sheet || !target || range.GetEnd() <= range.GetStart())
        return false;

    const wxRichTextRange internalRange = range.ToInternal();

    wxRichTextAttr styleAttr;
    if (def)
    {
        styleAttr = def->GetStyleMergedWithBase(sheet);
        styleAttr.GetTextBoxAttr().SetBoxStyleName(def->GetName());
    }

    const bool withUndo = m_ctrl && (flags & wxRICHTEXT_SETSTYLE_WITH_UNDO) != 0;
    const wxString commandName = _("Change Box Style");
    bool batching = false;

    wxRichTextIterator it(target, 0);
    for (bool more = it.FirstObject(nullptr); more; more = it.NextObject())
    {
        wxRichTextObject* obj = it.GetCurrentObject();
        const wxRichTextRange objRange = obj->GetRange();
        if (objRange.GetStart() > internalRange.GetEnd())
            break;
        if (objRange.GetEnd() < internalRange.GetStart() || !RichTextUtilities::CanHaveBoxStyle(obj))
            continue;

        if (!withUndo)
        {
            ChangeBoxStyle(obj, def, styleAttr);
            continue;
        }

        // Taking away a box style that the object does not have is no change
        // and gets no undo step.
        if (!def && !HasBoxStyleName(obj))
            continue;

        wxRichTextObject* clone = obj->Clone();
        if (!clone)
            continue;
        ChangeBoxStyle(clone, def, styleAttr);

        if (!batching)
            batching = m_buffer->BeginBatchUndo(commandName);

        // The clone goes into the tree now; the action keeps the original
        // for undo. The iterator has already looked past this object.
        auto* action = new wxRichTextAction(nullptr, commandName, wxRICHTEXT_CMD_CHANGE_OBJECT, m_buffer,
                                            obj->GetParentContainer(), m_ctrl);
        action->SetOldAndNewObjects(obj, clone);
        action->SetPosition(objRange.GetStart());
        action->SetRange(objRange);
        m_buffer->SubmitAction(action);
    }

    if (batching)
        m_buffer->EndBatchUndo();
    return true;
}

bool wxAutomaticStylesHelper::ApplyBoxStyle(wxRichTextBoxStyleDefinition* def)
{
    // The selection belongs to a control; a helper without one has nothing
    // to apply the style to.
    if (!m_ctrl)
        return false;
    return SetBoxStyle(m_ctrl->GetSelectionRange(), def, wxRICHTEXT_SETSTYLE_WITH_UNDO);
}
