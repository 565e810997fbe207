// Bringing the editing control up to date after an action: caret, layout and
// a repaint limited to the lines that really moved.

#include "richtext/richtextaction.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"

namespace
{

/// The node of the container's child list holding the paragraph at pos.
wxRichTextObjectList::compatibility_iterator ParagraphNodeAt(
    wxRichTextParagraphLayoutBox* container, long pos)
{
    wxRichTextParagraph* para = container->GetParagraphAtPosition(pos);
    if (!para)
        return wxRichTextObjectList::compatibility_iterator();
    return container->GetChildren().Find(para);
}

} // namespace

void wxRichTextAction::CalculateRefreshOptimizations(wxArrayInt& optimizationLineCharPositions,
                                                     wxArrayInt& optimizationLineYPositions,
                                                     wxRect& oldFloatRect)
{
    wxRichTextParagraphLayoutBox* container = GetContainer();
    if (!container || !m_ctrl || m_ctrl->IsFrozen() || m_buffer->IsDirty())
        return;

    const wxSize clientSize = m_ctrl->GetUnscaledSize(m_ctrl->GetClientSize());
    const wxPoint firstVisiblePt = m_ctrl->GetUnscaledPoint(m_ctrl->GetFirstVisiblePoint());
    const int lastY = firstVisiblePt.y + clientSize.y;

    // The visible lines after the change point, as they stand before it.
    wxRichTextObjectList::compatibility_iterator first = ParagraphNodeAt(container, m_range.GetStart());
    bool beyondBottom = false;
    for (wxRichTextObjectList::compatibility_iterator node = first; node && !beyondBottom;
         node = node->GetNext())
    {
        wxRichTextParagraph* child = dynamic_cast<wxRichTextParagraph*>(node->GetData());
        if (!child)
            continue;
        for (wxRichTextLineList::compatibility_iterator lineNode = child->GetLines().GetFirst();
             lineNode; lineNode = lineNode->GetNext())
        {
            const wxRichTextLine* line = lineNode->GetData();
            const wxPoint pt = line->GetAbsolutePosition();
            const wxRichTextRange range = line->GetAbsoluteRange();
            if (pt.y > lastY)
            {
                beyondBottom = true;
                break;
            }
            if (pt.y >= firstVisiblePt.y && range.GetStart() > m_position)
            {
                optimizationLineCharPositions.Add(range.GetStart());
                optimizationLineYPositions.Add(pt.y);
            }
        }
    }

    // Floats may reflow everything around them.
    if (wxRichTextBuffer::GetFloatingLayoutMode() && container->GetFloatingObjectCount() > 0)
    {
        for (wxRichTextObjectList::compatibility_iterator node = first; node; node = node->GetNext())
        {
            wxRichTextParagraph* child = dynamic_cast<wxRichTextParagraph*>(node->GetData());
            if (!child)
                continue;
            if (child->GetPosition().y > lastY)
                break;
            if (child->GetImpactedByFloatingObjects() == 1)
            {
                oldFloatRect = wxRect(0, 0, clientSize.x, lastY);
                break;
            }
        }
    }
}

void wxRichTextAction::UpdateAppearance(long caretPosition, bool sendUpdateEvent,
                                        const wxRect& oldFloatRect,
                                        wxArrayInt* optimizationLineCharPositions,
                                        wxArrayInt* optimizationLineYPositions, bool isDoCmd)
{
    wxRichTextParagraphLayoutBox* container = GetContainer();
    if (!container || !m_ctrl)
        return;

    m_ctrl->SetFocusObject(container, true);
    m_ctrl->SetCaretPosition(caretPosition);
    if (m_ctrl->IsFrozen())
        return;

    const wxRect containerRect = container->GetRect();
    m_ctrl->LayoutContent();

    bool refreshAll = true;
    // A nested box whose size changed moves everything after it.
    const bool nestedResized = container->GetParent() && containerRect != container->GetRect();
    const bool positionsKnown = optimizationLineCharPositions && optimizationLineYPositions &&
                                optimizationLineCharPositions->GetCount() > 0 &&
                                (m_cmdId == wxRICHTEXT_CMD_INSERT || m_cmdId == wxRICHTEXT_CMD_DELETE);

    if (!nestedResized && positionsKnown)
    {
        refreshAll = false;

        const wxSize clientSize = m_ctrl->GetUnscaledSize(m_ctrl->GetClientSize());
        const wxPoint firstVisiblePt = m_ctrl->GetUnscaledPoint(m_ctrl->GetFirstVisiblePoint());
        const int lastY = firstVisiblePt.y + clientSize.y;

        long positionOffset = m_range.GetLength();
        if ((isDoCmd && m_cmdId == wxRICHTEXT_CMD_DELETE) ||
            (!isDoCmd && m_cmdId == wxRICHTEXT_CMD_INSERT))
            positionOffset = -positionOffset;

        wxRichTextObjectList::compatibility_iterator firstNode =
            ParagraphNodeAt(container, m_range.GetStart());
        wxRichTextParagraph* firstPara =
            firstNode ? dynamic_cast<wxRichTextParagraph*>(firstNode->GetData()) : nullptr;
        int firstY = firstPara ? firstPara->GetPosition().y - 4 : 0;

        bool foundEnd = false;
        bool stoppedBeforeBottom = false;
        int lastY2 = lastY;
        wxRichTextObjectList::compatibility_iterator stopNode;

        const wxArrayInt& charPositions = *optimizationLineCharPositions;
        const wxArrayInt& yPositions = *optimizationLineYPositions;

        for (wxRichTextObjectList::compatibility_iterator node = firstNode; node && !foundEnd &&
                                                                            !stoppedBeforeBottom;
             node = node->GetNext())
        {
            wxRichTextParagraph* child = dynamic_cast<wxRichTextParagraph*>(node->GetData());
            if (!child)
                continue;
            for (wxRichTextLineList::compatibility_iterator lineNode = child->GetLines().GetFirst();
                 lineNode; lineNode = lineNode->GetNext())
            {
                const wxRichTextLine* line = lineNode->GetData();
                const wxPoint pt = line->GetAbsolutePosition();
                const wxRichTextRange range = line->GetAbsoluteRange();

                if (pt.y > lastY)
                {
                    stopNode = node;
                    break;
                }

                // The change is in the container's last paragraph.
                if (!lineNode->GetNext() && firstPara &&
                    firstPara->GetRange().Contains(container->GetOwnRange().GetEnd()))
                {
                    if (positionOffset >= 0)
                    {
                        foundEnd = true;
                        lastY2 = pt.y + line->GetSize().y;
                    }
                    stoppedBeforeBottom = true;
                    stopNode = node;
                    break;
                }

                // A line that only moved in the text, not on screen, ends the repaint.
                for (size_t i = 0; i < charPositions.GetCount(); i++)
                {
                    if (charPositions[i] + positionOffset == range.GetStart() &&
                        yPositions[i] == pt.y)
                    {
                        foundEnd = true;
                        lastY2 = pt.y + line->GetSize().y;
                        break;
                    }
                }
                if (foundEnd)
                {
                    stoppedBeforeBottom = true;
                    stopNode = node;
                    break;
                }
            }
        }

        firstY = wxMax(firstVisiblePt.y, firstY);
        if (!foundEnd)
            lastY2 = lastY;

        if (wxRichTextBuffer::GetFloatingLayoutMode())
        {
            if (oldFloatRect.GetBottom() > 0)
                lastY2 = wxMax(lastY2, oldFloatRect.GetBottom());

            if (stoppedBeforeBottom && lastY2 < lastY && container->GetFloatingObjectCount() > 0)
            {
                for (wxRichTextObjectList::compatibility_iterator node = stopNode; node;
                     node = node->GetNext())
                {
                    wxRichTextParagraph* child = dynamic_cast<wxRichTextParagraph*>(node->GetData());
                    if (!child || child->GetImpactedByFloatingObjects() == 1)
                        continue;
                    const int bottom = child->GetPosition().y + child->GetCachedSize().y;
                    if (bottom > lastY2)
                        lastY2 = wxMin(bottom, lastY);
                    break;
                }
            }
        }

        const wxRect rect(firstVisiblePt.x, firstY, clientSize.x, lastY2 - firstY);
        const wxPoint physicalPt = m_ctrl->GetPhysicalPoint(m_ctrl->GetScaledPoint(rect.GetPosition()));
        m_ctrl->RefreshRect(wxRect(physicalPt, m_ctrl->GetScaledSize(rect.GetSize())), true);
    }

    if (refreshAll)
        m_ctrl->Refresh(false);

    m_ctrl->PositionCaret();
    m_ctrl->ShowPosition(caretPosition + 1);
    if (sendUpdateEvent)
        m_ctrl->SendTextUpdatedEvent();
}
