// The paragraph walk shared by the style, property and list operations of the
// paragraph layout box, with the copies that undo works on, and the small
// list tests they share.
#pragma once

#include <vector>

#include "richtext/richtextaction.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextstyles.h"

/// The bullet attributes of a paragraph: style, number, text and name.
const long wxRICHTEXT_BULLET_FLAGS = 0x1E0000;

/// A continuation paragraph carries on the list item before it: it shows no
/// bullet and takes no number.
inline bool wxRichTextIsContinuation(const wxRichTextAttr& attr)
{
    return (attr.GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_CONTINUATION) != 0;
}

/// A level given by a caller is -1 (none) or one of the ten list levels.
inline bool wxRichTextIsListLevelOrNone(int level)
{
    return level == -1 || (level >= 0 && level < wxRichTextListStyleDefinition::LevelCount);
}

/**
    One change to the paragraphs of a layout box over a range.

    With undo asked for and an editing control on the box's buffer, the change
    is recorded as an action: each paragraph taking part is copied twice, the
    old copy kept as it is and the new copy handed out to be changed, so the
    live tree stays untouched until the buffer performs the action (which then
    swaps the new copies in, and undo the old ones). Otherwise the paragraphs
    themselves are handed out and changed in place.

    While a new copy is being changed its parent is the box itself, so that
    combined attributes and the buffer are found exactly as for the live
    paragraph; the copies join the action's new paragraphs when the change
    is submitted. An action never submitted is deleted with its copies.
*/
class wxRichTextParagraphChange
{
public:
    wxRichTextParagraphChange(wxRichTextParagraphLayoutBox* box, const wxString& actionName,
                              wxRichTextCommandId actionId, const wxRichTextRange& range,
                              bool withUndo)
        : m_box(box), m_buffer(box->GetBuffer()), m_action(nullptr)
    {
        wxRichTextCtrl* ctrl = m_buffer ? m_buffer->GetRichTextCtrl() : nullptr;
        if (withUndo && ctrl)
        {
            m_action = new wxRichTextAction(nullptr, actionName, actionId, m_buffer, box, ctrl,
                                            false);
            m_action->SetRange(range);
            m_action->SetPosition(ctrl->GetCaretPosition());
        }
    }

    ~wxRichTextParagraphChange()
    {
        if (!m_action)
            return;
        for (wxRichTextParagraph* para : m_pending)
            delete para;
        delete m_action;
    }

    wxRichTextParagraphChange(const wxRichTextParagraphChange&) = delete;
    wxRichTextParagraphChange& operator=(const wxRichTextParagraphChange&) = delete;

    bool HasAction() const { return m_action != nullptr; }

    /// The paragraph to change in place of para: para itself, or its new copy.
    wxRichTextParagraph* Edit(wxRichTextParagraph* para)
    {
        if (!m_action)
            return para;

        m_action->GetOldParagraphs().AppendChild(new wxRichTextParagraph(*para));

        wxRichTextParagraph* newPara = new wxRichTextParagraph(*para);
        newPara->SetParent(m_box);
        m_pending.push_back(newPara);
        return newPara;
    }

    /// Hands the action to the buffer, which performs it; nothing in place.
    void Submit()
    {
        if (!m_action)
            return;
        wxRichTextParagraphLayoutBox& newParagraphs = m_action->GetNewParagraphs();
        for (wxRichTextParagraph* para : m_pending)
            newParagraphs.AppendChild(para);
        m_pending.clear();

        wxRichTextAction* action = m_action;
        m_action = nullptr;
        m_buffer->SubmitAction(action);
    }

private:
    wxRichTextParagraphLayoutBox* m_box;
    wxRichTextBuffer* m_buffer;
    wxRichTextAction* m_action;
    std::vector<wxRichTextParagraph*> m_pending;
};

/**
    Calls fn(paragraph) for each paragraph of box that has children and
    overlaps range, in order; the walk ends at the first paragraph that starts
    after the range, so a small range near the start visits little.
*/
template <typename Fn>
void wxRichTextForEachParagraphInRange(wxRichTextParagraphLayoutBox& box,
                                       const wxRichTextRange& range, Fn fn)
{
    for (wxRichTextObjectList::compatibility_iterator node = box.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextParagraph* para = dynamic_cast<wxRichTextParagraph*>(node->GetData());
        if (!para || para->GetChildCount() == 0)
            continue;
        if (para->GetRange().GetStart() > range.GetEnd())
            break;
        if (para->GetRange().IsOutside(range))
            continue;
        fn(para);
    }
}
