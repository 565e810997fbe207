// Object addresses and commands: where an action finds its objects again,
// and the undo step that runs a group of actions.

#include "richtext/richtextaction.h"

#include "richtext/richtextctrl.h"

// Object addresses.

bool wxRichTextObjectAddress::Create(wxRichTextParagraphLayoutBox* topLevelContainer,
                                     wxRichTextObject* obj)
{
    m_address.Clear();
    if (!topLevelContainer || !obj)
        return false;
    if (obj == topLevelContainer)
        return true;

    wxRichTextObject* child = obj;
    while (child)
    {
        wxRichTextCompositeObject* parent =
            dynamic_cast<wxRichTextCompositeObject*>(child->GetParent());
        if (!parent)
            return false;
        const int index = parent->GetChildren().IndexOf(child);
        if (index == wxNOT_FOUND)
            return false;
        m_address.Insert(index, 0);
        if (parent == topLevelContainer)
            return true;
        child = parent;
    }
    return false;
}

wxRichTextObject* wxRichTextObjectAddress::GetObject(
    wxRichTextParagraphLayoutBox* topLevelContainer) const
{
    if (!topLevelContainer)
        return nullptr;
    if (m_address.IsEmpty())
        return topLevelContainer;

    wxRichTextCompositeObject* composite = topLevelContainer;
    wxRichTextObject* obj = nullptr;
    for (size_t i = 0; i < m_address.GetCount(); i++)
    {
        if (!composite)
            return nullptr;
        const int index = m_address[i];
        if (index < 0 || size_t(index) >= composite->GetChildCount())
            return nullptr;
        obj = composite->GetChild(size_t(index));
        composite = dynamic_cast<wxRichTextCompositeObject*>(obj);
    }
    return obj;
}

// Commands.

wxRichTextCommand::wxRichTextCommand(const wxString& name)
    : wxCommand(true, name), m_freeze(false)
{
}

wxRichTextCommand::wxRichTextCommand(const wxString& name, wxRichTextCommandId id,
                                     wxRichTextBuffer* buffer,
                                     wxRichTextParagraphLayoutBox* container,
                                     wxRichTextCtrl* ctrl, bool ignoreFirstTime)
    : wxCommand(true, name), m_freeze(ctrl && ctrl->IsFrozen())
{
    new wxRichTextAction(this, name, id, buffer, container, ctrl, ignoreFirstTime);
}

wxRichTextCommand::~wxRichTextCommand()
{
    ClearActions();
}

void wxRichTextCommand::AddAction(wxRichTextAction* action)
{
    if (!action)
        return;
    if (m_held.size() != m_actions.GetCount())
    {
        m_held.clear();
        for (wxList::compatibility_iterator node = m_actions.GetFirst(); node; node = node->GetNext())
            m_held.insert(node->GetData());
    }
    if (m_held.insert(action).second)
        m_actions.Append(action);

    if (!m_freeze && action->GetRichTextCtrl() && action->GetRichTextCtrl()->IsFrozen())
        m_freeze = true;
}

// The control frozen before the first action is the one thawed after the
// last, so that freezing stays balanced even if the actions' controls differ.

bool wxRichTextCommand::Do()
{
    wxRichTextCtrl* frozen = nullptr;
    for (wxList::compatibility_iterator node = m_actions.GetFirst(); node; node = node->GetNext())
    {
        wxRichTextAction* action = static_cast<wxRichTextAction*>(node->GetData());
        if (m_freeze && !node->GetPrevious() && action->GetRichTextCtrl())
        {
            frozen = action->GetRichTextCtrl();
            frozen->Freeze();
        }

        action->Do();
    }
    if (frozen)
        frozen->Thaw();
    return true;
}

bool wxRichTextCommand::Undo()
{
    wxRichTextCtrl* frozen = nullptr;
    for (wxList::compatibility_iterator node = m_actions.GetLast(); node; node = node->GetPrevious())
    {
        wxRichTextAction* action = static_cast<wxRichTextAction*>(node->GetData());
        if (m_freeze && !node->GetNext() && action->GetRichTextCtrl())
        {
            frozen = action->GetRichTextCtrl();
            frozen->Freeze();
        }

        action->Undo();
    }
    if (frozen)
        frozen->Thaw();
    return true;
}

void wxRichTextCommand::ClearActions()
{
    for (wxList::compatibility_iterator node = m_actions.GetFirst(); node; node = node->GetNext())
        delete static_cast<wxRichTextAction*>(node->GetData());
    m_actions.Clear();
    m_held.clear();
}
