// Undoable actions: doing and undoing each kind of edit.

#include "richtext/richtextaction.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextevent.h"

// Actions.

wxRichTextAction::wxRichTextAction(wxRichTextCommand* cmd, const wxString& name,
                                   wxRichTextCommandId id, wxRichTextBuffer* buffer,
                                   wxRichTextParagraphLayoutBox* container,
                                   wxRichTextCtrl* ctrl, bool ignoreFirstTime)
    : m_name(name),
      m_buffer(buffer),
      m_ctrl(ctrl),
      m_object(nullptr),
      m_position(-1),
      m_ignoreThis(ignoreFirstTime),
      m_cmdId(id),
      m_objectAddressValid(false)
{
    // A container outside the buffer has no address: the action then fails
    // rather than work on whatever an incomplete path would lead to.
    m_containerAddressValid = m_containerAddress.Create(buffer, container);

    if (buffer)
    {
        m_newParagraphs.SetDefaultStyle(buffer->GetDefaultStyle());
        m_newParagraphs.SetBasicStyle(buffer->GetBasicStyle());
    }

    if (cmd)
        cmd->AddAction(this);
}

wxRichTextAction::~wxRichTextAction()
{
    // An object still in a tree belongs to the tree.
    if (m_object && !m_object->GetParent())
        delete m_object;
}

wxRichTextParagraphLayoutBox* wxRichTextAction::GetBufferBox() const
{
    return m_buffer;
}

wxRichTextParagraphLayoutBox* wxRichTextAction::GetContainer() const
{
    if (!m_containerAddressValid)
        return nullptr;
    return dynamic_cast<wxRichTextParagraphLayoutBox*>(m_containerAddress.GetObject(m_buffer));
}

void wxRichTextAction::SendChangeEvent(wxEventType type, wxRichTextParagraphLayoutBox* container)
{
    wxRichTextEvent event(type, m_ctrl ? m_ctrl->GetId() : -1);
    if (m_ctrl)
        event.SetEventObject(m_ctrl);
    else
        event.SetEventObject(m_buffer);
    event.SetRange(m_range);
    event.SetPosition(m_range.GetStart());
    event.SetContainer(container);
    m_buffer->SendEvent(event, true);
}

void wxRichTextAction::InvalidateForChange(wxRichTextParagraphLayoutBox* container)
{
    if (wxRichTextBuffer::GetFloatingLayoutMode() && container->GetFloatingObjectCount() > 0)
        m_buffer->InvalidateHierarchy(wxRICHTEXT_ALL);
    else
        container->InvalidateHierarchy(m_range);
}

void wxRichTextAction::ReleaseControlFocus(wxRichTextParagraphLayoutBox* container)
{
    if (!m_ctrl)
        return;

    // The focus object or the selection may lie inside the content that goes.
    wxRichTextParagraphLayoutBox* selectionContainer = m_ctrl->GetSelection().GetContainer();
    for (wxRichTextObject* obj = m_ctrl->GetFocusObject(); obj; obj = obj->GetParent())
    {
        if (obj == container)
            m_ctrl->StoreFocusObject(container);
        if (selectionContainer && obj == selectionContainer)
            m_ctrl->SelectNone();
    }
}

void wxRichTextAction::SwapAttributes()
{
    wxRichTextObject* obj = m_objectAddressValid ? m_objectAddress.GetObject(m_buffer) : nullptr;
    if (!obj)
        return;
    wxRichTextAttr attr(obj->GetAttributes());
    obj->SetAttributes(m_attributes);
    m_attributes = attr;
}

bool wxRichTextAction::SwapObject()
{
    wxRichTextObject* obj = m_objectAddressValid ? m_objectAddress.GetObject(m_buffer) : nullptr;
    if (!obj || !m_object)
        return true;

    wxRichTextCompositeObject* parent = dynamic_cast<wxRichTextCompositeObject*>(obj->GetParent());
    if (!parent)
        return false;

    // Paragraphs live directly in boxes, everything else in paragraphs.
    const bool isParagraph = dynamic_cast<wxRichTextParagraph*>(obj) != nullptr;
    const bool parentIsParagraph = dynamic_cast<wxRichTextParagraph*>(parent) != nullptr;
    if (isParagraph == parentIsParagraph)
        return false;

    wxRichTextObjectList::compatibility_iterator node = parent->GetChildren().Find(obj);
    if (!node)
        return false;

    m_object->SetParent(parent);
    node->SetData(m_object);
    obj->SetParent(nullptr);
    m_object = obj;
    return true;
}

bool wxRichTextAction::Do()
{
    if (!m_buffer)
        return false;
    m_buffer->Modify(true);

    wxRichTextParagraphLayoutBox* container = GetContainer();
    if (!container)
        return false;

    switch (m_cmdId)
    {
    case wxRICHTEXT_CMD_INSERT:
        InsertAndRefresh(container, true);
        break;
    case wxRICHTEXT_CMD_DELETE:
        DeleteAndRefresh(container, true);
        break;
    case wxRICHTEXT_CMD_CHANGE_ATTRIBUTES:
        SwapAttributes();
        InvalidateForChange(container);
        UpdateAppearance(GetPosition(), true);
        SendChangeEvent(wxEVT_RICHTEXT_STYLE_CHANGED, container);
        break;
    case wxRICHTEXT_CMD_CHANGE_STYLE:
    case wxRICHTEXT_CMD_CHANGE_PROPERTIES:
        ApplyParagraphs(m_newParagraphs);
        InvalidateForChange(container);
        UpdateAppearance(GetPosition());
        SendChangeEvent(m_cmdId == wxRICHTEXT_CMD_CHANGE_STYLE ? wxEVT_RICHTEXT_STYLE_CHANGED
                                                               : wxEVT_RICHTEXT_PROPERTIES_CHANGED,
                        container);
        break;
    case wxRICHTEXT_CMD_CHANGE_OBJECT:
    {
        // The swap works without a control too, so that undo never depends
        // on one being attached.
        if (!SwapObject())
            return false;
        if (m_ctrl)
            m_ctrl->SetFocusObject(m_buffer, false);
        InvalidateForChange(container);
        UpdateAppearance(GetPosition(), true);
        break;
    }
    default:
        break;
    }
    return true;
}

bool wxRichTextAction::Undo()
{
    if (!m_buffer)
        return false;
    m_buffer->Modify(true);

    wxRichTextParagraphLayoutBox* container = GetContainer();
    if (!container)
        return false;

    switch (m_cmdId)
    {
    case wxRICHTEXT_CMD_INSERT:
        DeleteAndRefresh(container, false);
        break;
    case wxRICHTEXT_CMD_DELETE:
        InsertAndRefresh(container, false);
        break;
    case wxRICHTEXT_CMD_CHANGE_ATTRIBUTES:
    case wxRICHTEXT_CMD_CHANGE_OBJECT:
        // The exchange is its own inverse.
        return Do();
    case wxRICHTEXT_CMD_CHANGE_STYLE:
    case wxRICHTEXT_CMD_CHANGE_PROPERTIES:
        ApplyParagraphs(m_oldParagraphs);
        container->InvalidateHierarchy(m_range);
        UpdateAppearance(GetPosition());
        SendChangeEvent(m_cmdId == wxRICHTEXT_CMD_CHANGE_STYLE ? wxEVT_RICHTEXT_STYLE_CHANGED
                                                               : wxEVT_RICHTEXT_PROPERTIES_CHANGED,
                        container);
        break;
    default:
        break;
    }
    return true;
}

void wxRichTextAction::InsertAndRefresh(wxRichTextParagraphLayoutBox* container, bool isDoCmd)
{
    wxArrayInt optimizationLineCharPositions;
    wxArrayInt optimizationLineYPositions;
    wxRect oldFloatRect;
    CalculateRefreshOptimizations(optimizationLineCharPositions, optimizationLineYPositions,
                                  oldFloatRect);

    wxRichTextParagraphLayoutBox& fragment = isDoCmd ? m_newParagraphs : m_oldParagraphs;
    container->InsertFragment(m_range.GetStart(), fragment);
    container->UpdateRanges();

    long caretPos = GetPosition();
    if (isDoCmd)
    {
        container->InvalidateHierarchy(
            wxRichTextRange(wxMax(0, m_range.GetStart() - 1), m_range.GetEnd()));

        const long length = m_newParagraphs.GetOwnRange().GetLength();
        caretPos = m_position + length - 1;
        if (m_newParagraphs.GetPartialParagraph())
            caretPos = m_position + length - 2;
        else if (m_newParagraphs.GetChildCount() >= 2)
        {
            // An empty last paragraph: the caret stays before it.
            const wxRichTextObject* last = m_newParagraphs.GetChildren().GetLast()->GetData();
            if (last->GetRange().GetLength() == 1)
                caretPos = m_position + length - 2;
        }
        caretPos = wxMin(caretPos, container->GetOwnRange().GetEnd() - 1);
    }
    else
        container->InvalidateHierarchy(m_range);

    UpdateAppearance(caretPos, true, oldFloatRect, &optimizationLineCharPositions,
                     &optimizationLineYPositions, isDoCmd);
    SendChangeEvent(wxEVT_RICHTEXT_CONTENT_INSERTED, container);
}

void wxRichTextAction::DeleteAndRefresh(wxRichTextParagraphLayoutBox* container, bool isDoCmd)
{
    wxArrayInt optimizationLineCharPositions;
    wxArrayInt optimizationLineYPositions;
    wxRect oldFloatRect;
    CalculateRefreshOptimizations(optimizationLineCharPositions, optimizationLineYPositions,
                                  oldFloatRect);

    ReleaseControlFocus(container);

    container->DeleteRange(m_range);
    container->UpdateRanges();
    container->InvalidateHierarchy(wxRichTextRange(m_range.GetStart(), m_range.GetStart()));

    // Undoing an insertion puts the caret back where the insertion began.
    long caretPos = GetPosition() - 1;
    if (isDoCmd)
    {
        caretPos = m_range.GetStart() - 1;
        if (m_range.GetStart() > container->GetOwnRange().GetEnd())
            caretPos--;
    }

    UpdateAppearance(caretPos, true, oldFloatRect, &optimizationLineCharPositions,
                     &optimizationLineYPositions, isDoCmd);
    SendChangeEvent(wxEVT_RICHTEXT_CONTENT_DELETED, container);
}

void wxRichTextAction::ApplyParagraphs(const wxRichTextParagraphLayoutBox& fragment)
{
    wxRichTextParagraphLayoutBox* container = GetContainer();
    if (!container)
        return;

    // Both lists run in position order, so one pass over the container finds
    // every paragraph the fragment replaces; an out-of-order paragraph makes
    // the search start again from the top.
    wxRichTextObjectList& children = container->GetChildren();
    wxRichTextObjectList::compatibility_iterator cursor = children.GetFirst();

    for (wxRichTextObjectList::compatibility_iterator fragNode = fragment.GetChildren().GetFirst();
         fragNode; fragNode = fragNode->GetNext())
    {
        const wxRichTextParagraph* para = dynamic_cast<wxRichTextParagraph*>(fragNode->GetData());
        if (!para)
            continue;
        const long pos = para->GetRange().GetStart();

        wxRichTextObjectList::compatibility_iterator found;
        for (int pass = 0; pass < 2 && !found; pass++)
        {
            for (wxRichTextObjectList::compatibility_iterator node = cursor; node;
                 node = node->GetNext())
            {
                if (dynamic_cast<wxRichTextParagraph*>(node->GetData()) &&
                    node->GetData()->GetRange().Contains(pos))
                {
                    found = node;
                    break;
                }
            }
            if (!found)
                cursor = children.GetFirst();
        }
        if (!found)
            continue;

        wxRichTextObject* oldPara = found->GetData();
        wxRichTextParagraph* newPara = new wxRichTextParagraph(*para);
        newPara->SetParent(container);
        found->SetData(newPara);
        delete oldPara;
        cursor = found->GetNext();
    }
}
