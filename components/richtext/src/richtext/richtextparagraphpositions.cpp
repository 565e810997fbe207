// wxRichTextParagraph: finding children by position, measuring ranges, caret
// points and hit-testing. These work on the lines and cached sizes of the last
// layout; they never lay the paragraph out.

#include "richtext/richtextparagraph.h"

#include <wx/dc.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"

namespace
{

bool IsFloatingInLayout(const wxRichTextObject* obj)
{
    return obj->IsFloating() && wxRichTextBuffer::GetFloatingLayoutMode();
}

/// Whether a child's range lies wholly before pos (an empty child at pos
/// does not: it starts there).
bool LiesBefore(const wxRichTextObject* child, long pos)
{
    return child->GetRange().GetStart() < pos && child->GetRange().GetEnd() < pos;
}

/// Whether a child's range lies wholly after pos (an empty child just after
/// pos does not: it ends there).
bool LiesAfter(const wxRichTextObject* child, long pos)
{
    return child->GetRange().GetStart() > pos && child->GetRange().GetEnd() > pos;
}

int LastExtent(const wxArrayInt& extents)
{
    return extents.IsEmpty() ? 0 : extents.Last();
}

/// Folds one child's measured height and descent into the line's.
void AddToLine(const wxSize& childSize, int childDescent, int& maxAscent, int& maxDescent,
               int& maxLineHeight)
{
    if (childDescent == 0)
        maxLineHeight = wxMax(maxLineHeight, childSize.y);
    else
    {
        maxDescent = wxMax(maxDescent, childDescent);
        maxAscent = wxMax(maxAscent, childSize.y - childDescent);
    }
    maxLineHeight = wxMax(maxLineHeight, maxAscent + maxDescent);
}

} // namespace

wxRichTextObjectList::compatibility_iterator
wxRichTextParagraph::FindFirstChildNotBefore(long pos) const
{
    wxRichTextObjectList::compatibility_iterator node = m_layoutNode;
    if (!node)
        node = m_children.GetFirst();
    while (node && node->GetPrevious() && !LiesBefore(node->GetPrevious()->GetData(), pos))
        node = node->GetPrevious();
    while (node && LiesBefore(node->GetData(), pos))
        node = node->GetNext();
    return node;
}

wxRichTextObjectList::compatibility_iterator
wxRichTextParagraph::FindChildNodeAtPosition(long pos) const
{
    // The first child not before pos is the first that can hold it; when it
    // lies after pos, so does every later one.
    wxRichTextObjectList::compatibility_iterator node = FindFirstChildNotBefore(pos);
    return node && !LiesAfter(node->GetData(), pos) ? node : nullptr;
}

bool wxRichTextParagraph::GetRangeSize(const wxRichTextRange& range, wxSize& size,
                                       int& descent, wxDC& dc,
                                       wxRichTextDrawingContext& context, int flags,
                                       const wxPoint& position, const wxSize& parentSize,
                                       wxArrayInt* partialExtents) const
{
    if (!range.IsWithin(GetRange()))
        return false;

    wxSize sz;

    if (flags & wxRICHTEXT_UNFORMATTED)
    {
        // One unbroken line. Each child is measured where it starts on the
        // line, and the extents keep one entry per position.
        int maxDescent = 0;
        int maxAscent = 0;
        int maxLineHeight = 0;
        wxArrayInt childExtents;
        wxArrayInt* childExtentsPtr = partialExtents ? &childExtents : nullptr;

        for (wxRichTextObjectList::compatibility_iterator node =
                 FindFirstChildNotBefore(range.GetStart());
             node && node->GetData()->GetRange().GetStart() <= range.GetEnd();
             node = node->GetNext())
        {
            wxRichTextObject* child = node->GetData();
            if (child->GetRange().IsOutside(range))
                continue;

            if (IsFloatingInLayout(child))
            {
                if (partialExtents)
                    partialExtents->Add(LastExtent(*partialExtents));
                continue;
            }

            wxRichTextRange rangeToUse = range;
            rangeToUse.LimitTo(child->GetRange());

            wxSize childSize;
            int childDescent = 0;
            bool measured = false;

            // A child that was never laid out has the height -1, which must
            // not stand in for a measured one.
            if ((flags & wxRICHTEXT_HEIGHT_ONLY) && child->GetCachedSize().y > 0)
            {
                childSize = child->GetCachedSize();
                childDescent = child->GetDescent();
                measured = true;
            }
            else if (child->IsTopLevel())
            {
                // Nested boxes are laid out on their own; only their size counts.
                childSize = child->GetCachedSize();
                childDescent = child->GetDescent();
                measured = true;
                if (partialExtents)
                    partialExtents->Add(LastExtent(*partialExtents) + childSize.x);
            }
            else if (child->GetRangeSize(rangeToUse, childSize, childDescent, dc, context,
                                         flags, wxPoint(position.x + sz.x, position.y),
                                         parentSize, childExtentsPtr))
            {
                measured = true;
                if ((flags & wxRICHTEXT_CACHE_SIZE) && rangeToUse == child->GetRange())
                {
                    child->SetCachedSize(childSize);
                    child->SetDescent(childDescent);
                }
                if (partialExtents)
                {
                    const int last = LastExtent(*partialExtents);
                    for (size_t i = 0; i < childExtents.GetCount(); i++)
                        partialExtents->Add(childExtents[i] + last);
                }
            }

            if (measured)
            {
                AddToLine(childSize, childDescent, maxAscent, maxDescent, maxLineHeight);
                sz.y = wxMax(sz.y, maxLineHeight);
                sz.x += childSize.x;
                descent = maxDescent;
            }
            childExtents.Clear();
        }
    }
    else
    {
        // As laid out: the lines' heights add up and the widest line counts.
        // The lines are in order, so each line's children are looked for from
        // where the previous line's began.
        wxRichTextObjectList::compatibility_iterator lineStartNode = nullptr;
        bool firstLine = true;
        for (wxRichTextLineList::compatibility_iterator lineNode = m_cachedLines.GetFirst();
             lineNode; lineNode = lineNode->GetNext())
        {
            const wxRichTextRange lineRange = lineNode->GetData()->GetAbsoluteRange();
            if (lineRange.IsOutside(range))
                continue;

            if (firstLine)
                lineStartNode = FindFirstChildNotBefore(lineRange.GetStart());
            firstLine = false;
            while (lineStartNode && LiesBefore(lineStartNode->GetData(), lineRange.GetStart()))
                lineStartNode = lineStartNode->GetNext();

            int maxDescent = 0;
            int maxAscent = 0;
            int maxLineHeight = 0;
            int lineWidth = 0;

            for (wxRichTextObjectList::compatibility_iterator node = lineStartNode;
                 node && node->GetData()->GetRange().GetStart() <= lineRange.GetEnd();
                 node = node->GetNext())
            {
                wxRichTextObject* child = node->GetData();
                if (IsFloatingInLayout(child) || child->GetRange().IsOutside(lineRange))
                    continue;

                const wxRichTextRange rangeToUse = ChildRangeToMeasure(child, lineRange);

                wxSize childSize;
                int childDescent = 0;
                if (child->GetRangeSize(rangeToUse, childSize, childDescent, dc, context,
                                        flags, wxPoint(position.x + sz.x, position.y),
                                        parentSize, nullptr))
                {
                    AddToLine(childSize, childDescent, maxAscent, maxDescent, maxLineHeight);
                    lineWidth += childSize.x;
                }
            }

            descent = wxMax(descent, maxDescent);
            sz.y += maxLineHeight;
            sz.x = wxMax(sz.x, lineWidth);
        }
    }

    size = sz;
    return true;
}

bool wxRichTextParagraph::FindPosition(wxDC& dc, wxRichTextDrawingContext& context,
                                       long index, wxPoint& pt, int* height,
                                       bool forceLineStart)
{
    // A paragraph outside any layout box has no container to ask for lines.
    wxRichTextParagraphLayoutBox* container = GetContainer();

    if (index == -1)
    {
        // Before the buffer's first character.
        wxRichTextLine* line = container ? container->GetLineAtPosition(0) : nullptr;
        if (height)
            *height = line ? line->GetSize().y : dc.GetCharHeight();
        pt = line ? GetPosition() + line->GetPosition() : GetPosition();
        return true;
    }

    if (index == GetRange().GetEnd())
    {
        // The paragraph break: the start of the next paragraph's first line.
        // The container answers a position past its end with its last line,
        // which is not a next line.
        wxRichTextLine* line = container ? container->GetLineAtPosition(index + 1) : nullptr;
        if (line && line->GetAbsoluteRange().GetStart() <= index)
            line = nullptr;
        if (line)
        {
            if (height)
                *height = line->GetSize().y;
            pt = line->GetAbsolutePosition();
        }
        else
        {
            if (height)
                *height = dc.GetCharHeight();
            pt = wxPoint(ConvertTenthsMMToPixels(dc, GetAttributes().GetLeftIndent()),
                         GetCachedSize().y);
        }
        return true;
    }

    if (!GetRange().Contains(index))
        return false;

    for (wxRichTextLineList::compatibility_iterator node = m_cachedLines.GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextLine* line = node->GetData();
        const wxRichTextRange lineRange = line->GetAbsoluteRange();
        if (!lineRange.Contains(index))
            continue;

        // The caret after a wrapped line's last character may be shown at the
        // start of the next line instead.
        if (index == lineRange.GetEnd() && forceLineStart && node->GetNext())
        {
            wxRichTextLine* next = node->GetNext()->GetData();
            if (height)
                *height = next->GetSize().y;
            pt = next->GetAbsolutePosition();
            return true;
        }

        pt.y = GetPosition().y + line->GetPosition().y;

        wxSize rangeSize;
        int descent = 0;
        if (GetRangeSize(wxRichTextRange(lineRange.GetStart(), index), rangeSize, descent, dc,
                         context, wxRICHTEXT_UNFORMATTED, line->GetAbsolutePosition()))
        {
            pt.x = GetPosition().x + line->GetPosition().x + rangeSize.x;
            if (height)
                *height = line->GetSize().y;
            return true;
        }
    }
    return false;
}

int wxRichTextParagraph::HitTest(wxDC& dc, wxRichTextDrawingContext& context,
                                 const wxPoint& pt, long& textPosition,
                                 wxRichTextObject** obj, wxRichTextObject** contextObj,
                                 int flags)
{
    if (!IsShown())
        return wxRICHTEXT_HITTEST_NONE;

    // Only the rectangle test of the parent: its own hit-test would descend
    // into this paragraph again.
    if (GetParent())
    {
        long ignored = 0;
        if (GetParent()->wxRichTextObject::HitTest(dc, context, pt, ignored, nullptr, nullptr,
                                                   flags)
            == wxRICHTEXT_HITTEST_NONE)
        {
            return wxRICHTEXT_HITTEST_NONE;
        }
    }

    if (!(flags & wxRICHTEXT_HITTEST_NO_NESTED_OBJECTS))
    {
        for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
             node; node = node->GetNext())
        {
            wxRichTextObject* child = node->GetData();
            if (!child->IsTopLevel())
                continue;
            if (child->IsAtomic() && (flags & wxRICHTEXT_HITTEST_HONOUR_ATOMIC))
                continue;
            const int result =
                child->HitTest(dc, context, pt, textPosition, obj, contextObj, 0);
            if (result != wxRICHTEXT_HITTEST_NONE)
                return result;
        }
    }

    auto hit = [&](long position, int result) {
        textPosition = position;
        if (obj)
            *obj = FindObjectAtPosition(position);
        if (contextObj)
            *contextObj = GetContainer();
        return result;
    };

    for (wxRichTextLineList::compatibility_iterator node = m_cachedLines.GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextLine* line = node->GetData();
        const wxPoint linePos = GetPosition() + line->GetPosition();
        const wxSize lineSize = line->GetSize();
        const wxRichTextRange lineRange = line->GetAbsoluteRange();

        if (pt.y > linePos.y + lineSize.y)
            continue;

        if (pt.x < linePos.x)
            return hit(lineRange.GetStart(),
                       wxRICHTEXT_HITTEST_BEFORE | wxRICHTEXT_HITTEST_OUTSIDE);
        if (pt.x >= linePos.x + lineSize.x)
            return hit(lineRange.GetEnd(),
                       wxRICHTEXT_HITTEST_AFTER | wxRICHTEXT_HITTEST_OUTSIDE);

        // One measurement of the line gives every character's right edge.
        wxArrayInt extents;
        wxSize rangeSize;
        int descent = 0;
        GetRangeSize(lineRange, rangeSize, descent, dc, context, wxRICHTEXT_UNFORMATTED,
                     linePos, wxDefaultSize, &extents);

        int lastX = linePos.x;
        for (size_t i = 0; i < extents.GetCount(); i++)
        {
            const int nextX = linePos.x + extents[i];
            if (pt.x >= lastX && pt.x <= nextX)
            {
                const int result = pt.x >= (lastX + nextX) / 2 ? wxRICHTEXT_HITTEST_AFTER
                                                              : wxRICHTEXT_HITTEST_BEFORE;
                return hit(lineRange.GetStart() + long(i), result);
            }
            lastX = nextX;
        }
    }

    return wxRICHTEXT_HITTEST_NONE;
}
