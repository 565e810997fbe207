// wxRichTextFloatCollector: where a new float fits, how much room the floats
// leave for a line, and drawing and hit-testing the collected floats; and
// wxRichTextParagraph::LayoutFloat, which places a paragraph's floats.
//
// Floats are assumed to sit flush against the edges of the available
// rectangle, so only their vertical extents and widths are consulted.

#include "richtext/richtextfloatcollector.h"

#include <wx/dc.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextparagraphlayoutbox.h"

int wxRichTextFloatCollector::SearchAdjacentRect(const wxRichTextFloatRectMapArray& array,
                                                 int point)
{
    // The index of the record spanning point, else of the first record after
    // it (which may be the count).
    int start = 0;
    int end = int(array.GetCount()) - 1;
    int result = 0;
    while (start <= end)
    {
        const int mid = (start + end) / 2;
        const wxRichTextFloatRectMap* record = array[mid];
        if (record->startY <= point && point <= record->endY)
            return mid;
        if (record->startY > point)
        {
            end = mid - 1;
            result = mid;
        }
        else
        {
            start = mid + 1;
            result = start;
        }
    }
    return result;
}

int wxRichTextFloatCollector::GetWidthFromFloatRect(const wxRichTextFloatRectMapArray& array,
                                                    int index, int startY, int endY)
{
    // The widest record overlapping startY .. endY, from index on.
    int width = 0;
    const int count = int(array.GetCount());
    if (index < count && array[index]->startY < startY && array[index]->endY > startY)
        width = wxMax(width, array[index]->width);
    for (; index < count && array[index]->startY <= endY; index++)
        width = wxMax(width, array[index]->width);
    return width;
}

wxRect wxRichTextFloatCollector::GetAvailableRect(int startY, int endY)
{
    int widthLeft = 0;
    if (!m_left.IsEmpty())
    {
        const int i = SearchAdjacentRect(m_left, startY);
        if (i < int(m_left.GetCount()))
            widthLeft = GetWidthFromFloatRect(m_left, i, startY, endY);
    }

    int widthRight = 0;
    if (!m_right.IsEmpty())
    {
        const int i = SearchAdjacentRect(m_right, startY);
        if (i < int(m_right.GetCount()))
            widthRight = GetWidthFromFloatRect(m_right, i, startY, endY);
    }

    return wxRect(m_availableRect.x + widthLeft, 0,
                  m_availableRect.width - widthLeft - widthRight, 0);
}

int wxRichTextFloatCollector::GetFitPosition(const wxRichTextFloatRectMapArray& array,
                                             int start, int height)
{
    if (array.IsEmpty())
        return start;

    int i = SearchAdjacentRect(array, start);
    const int count = int(array.GetCount());
    int last = start;
    bool passed = false;
    // Each float that leaves too small a gap above it pushes the object below
    // it. A float starting above the last bottom (an overlapping one) must not
    // pull the object back up into the float that pushed it.
    for (; i < count && array[i]->startY - last < height; i++)
    {
        last = wxMax(last, array[i]->endY);
        passed = true;
    }
    // One pixel below the bottom of the last float passed.
    return passed ? last + 1 : last;
}

int wxRichTextFloatCollector::GetFitPosition(int direction, int start, int height) const
{
    if (direction == wxTEXT_BOX_ATTR_FLOAT_LEFT)
        return GetFitPosition(m_left, start, height);
    if (direction == wxTEXT_BOX_ATTR_FLOAT_RIGHT)
        return GetFitPosition(m_right, start, height);
    return start;
}

int wxRichTextFloatCollector::GetLastRectBottom()
{
    // The bottoms of the last records by top edge, as the box's height uses.
    int bottom = 0;
    if (!m_left.IsEmpty())
        bottom = wxMax(bottom, m_left.Last()->endY);
    if (!m_right.IsEmpty())
        bottom = wxMax(bottom, m_right.Last()->endY);
    return bottom;
}

void wxRichTextFloatCollector::DrawFloat(const wxRichTextFloatRectMapArray& array, wxDC& dc,
                                         wxRichTextDrawingContext& context,
                                         const wxRichTextRange& WXUNUSED(range),
                                         const wxRichTextSelection& selection,
                                         const wxRect& rect, int descent, int style)
{
    const int count = int(array.GetCount());
    const int first = SearchAdjacentRect(array, rect.y);
    if (first >= count)
        return;
    int last = SearchAdjacentRect(array, rect.y + rect.height);
    if (last >= count)
        last = count - 1;

    for (int i = first; i <= last; i++)
    {
        wxRichTextObject* anchor = array[i]->anchor;
        const wxRichTextRange anchorRange =
            anchor->IsTopLevel() ? anchor->GetOwnRange() : anchor->GetRange();
        anchor->Draw(dc, context, anchorRange, selection,
                     wxRect(anchor->GetPosition(), anchor->GetCachedSize()), descent, style);
    }
}

void wxRichTextFloatCollector::Draw(wxDC& dc, wxRichTextDrawingContext& context,
                                    const wxRichTextRange& range,
                                    const wxRichTextSelection& selection, const wxRect& rect,
                                    int descent, int style)
{
    if (!m_left.IsEmpty())
        DrawFloat(m_left, dc, context, range, selection, rect, descent, style);
    if (!m_right.IsEmpty())
        DrawFloat(m_right, dc, context, range, selection, rect, descent, style);
}

int wxRichTextFloatCollector::HitTestFloat(const wxRichTextFloatRectMapArray& array, wxDC& dc,
                                           wxRichTextDrawingContext& context,
                                           const wxPoint& pt, long& textPosition,
                                           wxRichTextObject** obj,
                                           wxRichTextObject** contextObj, int WXUNUSED(flags))
{
    if (array.IsEmpty())
        return wxRICHTEXT_HITTEST_NONE;
    const int i = SearchAdjacentRect(array, pt.y);
    if (i >= int(array.GetCount()))
        return wxRICHTEXT_HITTEST_NONE;

    wxRichTextObject* anchor = array[i]->anchor;
    if (!anchor->IsShown())
        return wxRICHTEXT_HITTEST_NONE;

    // Edges included.
    const wxPoint pos = anchor->GetPosition();
    const wxSize size = anchor->GetCachedSize();
    if (pt.x < pos.x || pt.x > pos.x + size.x || pt.y < pos.y || pt.y > pos.y + size.y)
        return wxRICHTEXT_HITTEST_NONE;

    // A floating text box answers for its own content first.
    if (anchor->IsTopLevel())
    {
        const int result = anchor->HitTest(dc, context, pt, textPosition, obj, contextObj, 0);
        if (result != wxRICHTEXT_HITTEST_NONE)
            return result;
    }

    // The point counts as lying after the floating object's position.
    textPosition = anchor->GetRange().GetStart();
    if (obj)
        *obj = anchor;
    if (contextObj)
        *contextObj = anchor->GetParentContainer();
    return wxRICHTEXT_HITTEST_AFTER;
}

int wxRichTextFloatCollector::HitTest(wxDC& dc, wxRichTextDrawingContext& context,
                                      const wxPoint& pt, long& textPosition,
                                      wxRichTextObject** obj, wxRichTextObject** contextObj,
                                      int flags)
{
    const int result =
        HitTestFloat(m_left, dc, context, pt, textPosition, obj, contextObj, flags);
    if (result != wxRICHTEXT_HITTEST_NONE)
        return result;
    return HitTestFloat(m_right, dc, context, pt, textPosition, obj, contextObj, flags);
}

void wxRichTextParagraph::LayoutFloat(wxDC& dc, wxRichTextDrawingContext& context,
                                      const wxRect& rect, const wxRect& parentRect, int style,
                                      wxRichTextFloatCollector* floatCollector)
{
    wxRichTextBuffer* buffer = GetBuffer();
    const wxTextAttrDimensionConverter converter(dc, buffer ? buffer->GetScale() : 1.0,
                                                 parentRect.GetSize());

    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        if (!child->IsFloating() || floatCollector->HasFloat(child))
            continue;

        wxRichTextAttr parentAttr(GetAttributes());
        AdjustAttributes(parentAttr, context);
        const wxRect availableSpace =
            GetParent() ? GetParent()->GetAvailableContentArea(dc, context, rect) : rect;

        child->LayoutToBestSize(dc, context, buffer, parentAttr, child->GetAttributes(),
                                parentRect, availableSpace, style);
        const wxSize size = child->GetCachedSize();

        const wxTextAttrDimension& top = child->GetAttributes().GetTextBoxAttr().GetTop();
        const int offsetY = top.IsValid() ? converter.GetPixels(top, wxVERTICAL) : 0;

        const int direction = child->GetFloatDirection();
        const int y = floatCollector->GetFitPosition(direction, rect.y + offsetY, size.y);
        int x = 0;
        if (direction == wxTEXT_BOX_ATTR_FLOAT_LEFT)
            x = rect.x;
        else if (direction == wxTEXT_BOX_ATTR_FLOAT_RIGHT)
            x = rect.x + rect.width - size.x;

        child->Move(wxPoint(x, y));
        child->SetCachedSize(size);
        floatCollector->CollectFloat(this, child);
    }
}
