// wxRichTextParagraphLayoutBox: laying the paragraphs out one below the
// other, incrementally after edits, and measuring ranges of paragraphs.
//
// Only the invalid range, rounded to whole paragraphs, is laid out again:
// paragraphs above it keep their layout, paragraphs below it are moved by the
// change in height. In floating layout mode the paragraphs after the invalid
// range are laid out again as long as floats reach them now or reached them
// at their previous layout.

#include "richtext/richtextparagraphlayoutbox.h"

#include <wx/dc.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextfloatcollector.h"

namespace
{

/// The running widest cached, minimum and maximum widths of paragraphs.
struct WidthMaxima
{
    int width = 0;
    int minWidth = 0;
    int maxWidth = 0;

    void Add(const wxRichTextObject* child)
    {
        width = wxMax(width, child->GetCachedSize().x);
        minWidth = wxMax(minWidth, child->GetMinSize().x);
        maxWidth = wxMax(maxWidth, child->GetMaxSize().x);
    }
};

/// The paragraph at node when it is one that layout handles: shown.
wxRichTextParagraph* ShownParagraph(wxRichTextObjectList::compatibility_iterator node)
{
    wxRichTextParagraph* para = dynamic_cast<wxRichTextParagraph*>(node->GetData());
    return para && para->IsShown() ? para : nullptr;
}

/// The margin box size around a content size.
wxSize MarginBoxSize(wxDC& dc, wxRichTextBuffer* buffer, const wxRichTextAttr& attr,
                     const wxSize& contentSize)
{
    wxRect marginRect, borderRect, contentRect(wxPoint(0, 0), contentSize), paddingRect,
        outlineRect;
    wxRichTextObject::GetBoxRects(dc, buffer, attr, marginRect, borderRect, contentRect,
                                  paddingRect, outlineRect);
    return marginRect.GetSize();
}

} // namespace

bool wxRichTextParagraphLayoutBox::Layout(wxDC& dc, wxRichTextDrawingContext& context,
                                          const wxRect& rect, const wxRect& parentRect,
                                          int style)
{
    context.SetLayingOut(true);

    // Laid-out paragraphs move with the box, so those not laid out again
    // below stay where they belong. A box already in place is left alone:
    // moving it would visit every object of the tree for nothing.
    if (GetPosition() != rect.GetPosition())
        Move(rect.GetPosition());

    if (!IsShown())
        return true;

    wxRichTextBuffer* buffer = GetBuffer();
    const bool floatingMode = wxRichTextBuffer::GetFloatingLayoutMode();

    wxRichTextAttr attr(GetAttributes());
    AdjustAttributes(attr, context);

    // With the visible-part bit only the visible part is to be filled: what
    // lies from its first line on is invalid, and paragraphs below it are
    // only moved.
    const bool visiblePartOnly = (style & wxRICHTEXT_LAYOUT_SPECIFIED_RECT) != 0;
    wxRect availableSpace;
    if (visiblePartOnly)
    {
        availableSpace = GetAvailableContentArea(dc, context, wxRect(0, 0, rect.width, rect.height));
        const wxRichTextLine* line = GetLineAtYPosition(rect.y);
        DoInvalidate(wxRichTextRange(line ? line->GetAbsoluteRange().GetStart() : 0,
                                     GetOwnRange().GetEnd()));
    }
    else
        availableSpace = GetAvailableContentArea(dc, context, rect);

    if ((style & wxRICHTEXT_FIXED_WIDTH) || !GetParent())
        attr.GetTextBoxAttr().GetWidth().SetValue(rect.width, wxTEXT_ATTR_UNITS_PIXELS);
    if (style & wxRICHTEXT_FIXED_HEIGHT)
        attr.GetTextBoxAttr().GetHeight().SetValue(rect.height, wxTEXT_ATTR_UNITS_PIXELS);

    int leftMargin = 0, rightMargin = 0, topMargin = 0, bottomMargin = 0;
    GetTotalMargin(dc, buffer, attr, leftMargin, rightMargin, topMargin, bottomMargin);

    const wxTextBoxAttr& boxAttr = attr.GetTextBoxAttr();
    const bool hasVerticalAlignment =
        boxAttr.HasVerticalAlignment()
        && boxAttr.GetVerticalAlignment() > wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_TOP;

    // Rounding the invalid range to whole paragraphs does not change which
    // paragraphs it reaches, so the range is used as it is: a long document
    // is walked once here, not once more for each end of the range.
    const wxRichTextRange invalidRange = m_invalidRange;
    if (invalidRange == wxRICHTEXT_NONE && !visiblePartOnly)
        return true;

    // Start at the first invalid paragraph, below the one before it; the
    // widths of the paragraphs above count as they are.
    wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
    bool layoutAll = true;
    WidthMaxima maxima;
    if (invalidRange != wxRICHTEXT_ALL && !hasVerticalAlignment
        && invalidRange.GetStart() >= GetOwnRange().GetStart())
    {
        WidthMaxima above;
        for (wxRichTextObjectList::compatibility_iterator n = m_children.GetFirst(); n;
             n = n->GetNext())
        {
            wxRichTextObject* child = n->GetData();
            if (child->GetRange().Contains(invalidRange.GetStart())
                && dynamic_cast<wxRichTextParagraph*>(child))
            {
                node = n;
                layoutAll = false;
                maxima = above;
                if (n->GetPrevious())
                {
                    const wxRichTextObject* previous = n->GetPrevious()->GetData();
                    availableSpace.y = previous->GetPosition().y + previous->GetCachedSize().y;
                }
                break;
            }
            above.Add(child);
        }
    }

    // The floats of the paragraphs above keep their places.
    if (floatingMode)
        UpdateFloatingObjects(availableSpace, node ? node->GetData() : nullptr);

    const int childStyle =
        style & ~(wxRICHTEXT_FIXED_WIDTH | wxRICHTEXT_FIXED_HEIGHT | wxRICHTEXT_LAYOUT_SPECIFIED_RECT);
    const bool allowQuickLayout = visiblePartOnly && !hasVerticalAlignment;
    bool forceQuickLayout = false;

    auto layOut = [&](wxRichTextParagraph* child, const wxRichTextAttr& childAttr) {
        child->SetImpactedByFloatingObjects(-1);
        child->LayoutToBestSize(dc, context, buffer, attr, childAttr, availableSpace, rect,
                                childStyle);
        availableSpace.y += child->GetCachedSize().y;
        maxima.Add(child);
    };

    while (node)
    {
        wxRichTextParagraph* child = ShownParagraph(node);
        if (!child)
        {
            node = node->GetNext();
            continue;
        }

        if (!forceQuickLayout
            && (layoutAll || child->GetLines().IsEmpty()
                || !child->GetRange().IsOutside(invalidRange)))
        {
            // The box's inheritable character and paragraph formatting
            // reaches the paragraph; its margins, sizes and borders do not.
            wxRichTextAttr childAttr(attr);
            childAttr.GetTextBoxAttr().Reset();
            childAttr.Apply(child->GetAttributes());
            layOut(child, childAttr);

            if (allowQuickLayout && child->GetPosition().y > rect.GetBottom())
                forceQuickLayout = true;
            node = node->GetNext();
            continue;
        }

        // The rest of the box in one go. Floats may reach further down: lay
        // out until a paragraph that floats neither reach now nor reached.
        if (floatingMode)
        {
            while (node)
            {
                wxRichTextParagraph* para = ShownParagraph(node);
                node = node->GetNext();
                if (!para)
                    continue;
                const int wasImpacted = para->GetImpactedByFloatingObjects();
                layOut(para, para->GetAttributes());
                if (para->GetImpactedByFloatingObjects() == 0 && wasImpacted == 0)
                    break;
            }
        }

        // Then shift the laid-out paragraphs rigidly by the change in height.
        const int inc = node ? availableSpace.y - node->GetData()->GetPosition().y : 0;
        for (; node; node = node->GetNext())
        {
            wxRichTextParagraph* para = ShownParagraph(node);
            if (!para)
                continue;
            if (para->GetLines().IsEmpty())
                layOut(para, para->GetAttributes());
            else
            {
                // Moved first, so that the collector records where the floats
                // now are. An edit that keeps the height moves nothing.
                if (inc != 0)
                    para->Move(wxPoint(para->GetPosition().x, para->GetPosition().y + inc));
                if (floatingMode && m_floatCollector)
                    m_floatCollector->CollectFloat(para);
                availableSpace.y += para->GetCachedSize().y;
                maxima.Add(para);
            }
        }
        break;
    }

    // The content height reaches the last paragraph, or the floats' bottom.
    int maxHeight = 0;
    if (!m_children.IsEmpty())
    {
        const wxRichTextObject* last = m_children.GetLast()->GetData();
        if (last->IsShown())
            maxHeight = (last->GetPosition().y - GetPosition().y) - topMargin
                        + last->GetCachedSize().y;
    }
    int contentHeight = maxHeight;
    if (floatingMode && m_floatCollector && m_floatCollector->HasFloats())
        contentHeight = wxMax(maxHeight,
                              m_floatCollector->GetLastRectBottom() - GetPosition().y - topMargin);

    if (boxAttr.GetWidth().IsValid())
    {
        const wxRect r = AdjustAvailableSpace(dc, buffer, wxRichTextAttr(), attr, rect, parentRect);
        const int w = r.width - leftMargin - rightMargin;
        maxima.width = wxMax(maxima.width, w);
        maxima.maxWidth = wxMax(maxima.maxWidth, w);
    }
    if (boxAttr.GetHeight().IsValid())
    {
        const wxRect r = AdjustAvailableSpace(dc, buffer, wxRichTextAttr(), attr, rect, parentRect);
        contentHeight = wxMax(contentHeight, r.height - topMargin - bottomMargin);
    }

    SetCachedSize(MarginBoxSize(dc, buffer, attr, wxSize(maxima.width, contentHeight)));
    SetMaxSize(MarginBoxSize(dc, buffer, attr, wxSize(maxima.maxWidth, contentHeight)));
    SetMinSize(MarginBoxSize(dc, buffer, attr, wxSize(maxima.minWidth, contentHeight)));

    // Centre or bottom: the room a fixed height or low floats leave below
    // the paragraphs goes above them.
    if (hasVerticalAlignment)
    {
        const int leftOver = GetCachedSize().y - maxHeight - topMargin - bottomMargin;
        int offset = 0;
        if (leftOver > 0)
            offset = boxAttr.GetVerticalAlignment() == wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_CENTRE
                         ? leftOver / 2
                         : leftOver;
        if (offset != 0)
        {
            for (wxRichTextObjectList::compatibility_iterator n = m_children.GetFirst(); n;
                 n = n->GetNext())
            {
                wxRichTextObject* child = n->GetData();
                child->Move(wxPoint(child->GetPosition().x, child->GetPosition().y + offset));
            }
            // The floats moved with their paragraphs: the collector must know
            // where they are now for drawing and hit-testing.
            if (floatingMode && m_floatCollector && m_floatCollector->HasFloats())
            {
                UpdateFloatingObjects(availableSpace, nullptr);
                for (wxRichTextObjectList::compatibility_iterator n = m_children.GetFirst(); n;
                     n = n->GetNext())
                {
                    if (wxRichTextParagraph* para = dynamic_cast<wxRichTextParagraph*>(n->GetData()))
                        m_floatCollector->CollectFloat(para);
                }
            }
        }
    }

    m_invalidRange = wxRICHTEXT_NONE;
    return true;
}

bool wxRichTextParagraphLayoutBox::UpdateFloatingObjects(const wxRect& availableRect,
                                                         wxRichTextObject* untilObj)
{
    delete m_floatCollector;
    m_floatCollector = new wxRichTextFloatCollector(availableRect);
    if (!untilObj)
        return true;

    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
         node = node->GetNext())
    {
        if (node->GetData() == untilObj)
            break;
        if (wxRichTextParagraph* para = dynamic_cast<wxRichTextParagraph*>(node->GetData()))
            m_floatCollector->CollectFloat(para);
    }
    return true;
}

bool wxRichTextParagraphLayoutBox::GetRangeSize(const wxRichTextRange& range, wxSize& size,
                                                int& descent, wxDC& dc,
                                                wxRichTextDrawingContext& context, int flags,
                                                const wxPoint& position,
                                                const wxSize& parentSize,
                                                wxArrayInt* WXUNUSED(partialExtents)) const
{
    wxRichTextObjectList::compatibility_iterator startNode, endNode;
    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextRange& childRange = node->GetData()->GetRange();
        if (!startNode && childRange.Contains(range.GetStart()))
            startNode = node;
        if (startNode && childRange.Contains(range.GetEnd()))
        {
            endNode = node;
            break;
        }
    }
    if (!startNode || !endNode)
        return false;

    // Whole paragraphs stacked vertically.
    int width = 0;
    int height = 0;
    for (wxRichTextObjectList::compatibility_iterator node = startNode;; node = node->GetNext())
    {
        const wxRichTextObject* child = node->GetData();
        const wxRichTextRange rangeToUse = ChildRangeToMeasure(child, range);

        wxSize childSize;
        int childDescent = 0;
        child->GetRangeSize(rangeToUse, childSize, childDescent, dc, context, flags, position,
                            parentSize);
        descent = wxMax(descent, childDescent);
        width = wxMax(width, childSize.x);
        height += childSize.y;
        if (node == endNode)
            break;
    }
    size = wxSize(width, height);
    return true;
}

void wxRichTextParagraphLayoutBox::MoveAnchoredObjectToParagraph(wxRichTextParagraph* from,
                                                                 wxRichTextParagraph* to,
                                                                 wxRichTextObject* obj)
{
    if (from == to)
        return;
    from->RemoveChild(obj);
    to->AppendChild(obj);
}
