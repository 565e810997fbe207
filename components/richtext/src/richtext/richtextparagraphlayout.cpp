// wxRichTextParagraph: laying a paragraph out in the rectangle its container
// gives it. Floating children are placed first; then the children are walked
// and lines filled, breaking at the last space that fits, at forced line
// breaks or mid-word, narrowed where floats intrude, and aligned.
//
// The whole paragraph is measured once into cumulative per-character widths,
// and line widths and wrap points are read from that array; it is measured
// again only when an embedded box changes size.
//
// Everything the walk looks up lies on the line it is filling, so the
// paragraph's searches for children start at the child the walk has reached
// (m_layoutNode): a paragraph of many runs is laid out in time proportional
// to its length.

#include "richtext/richtextparagraph.h"

#include <wx/dc.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextfloatcollector.h"
#include "richtext/richtextparagraphmetrics.h"

namespace
{

/// The height of a line if a child of the given size and descent joins it.
int LineHeightWith(const wxSize& childSize, int childDescent, int lineHeight, int maxAscent,
                   int maxDescent)
{
    if (childDescent != 0)
        return wxMax(lineHeight, wxMax(childDescent, maxDescent)
                                     + wxMax(childSize.y - childDescent, maxAscent));
    return wxMax(wxMax(lineHeight, childSize.y), maxDescent + maxAscent);
}

/** Narrows availableRect to the room the floats leave for the band top ..
    bottom; the floats' room is offset like the line (startOffset) and keeps
    rightInset clear on the right. */
void NarrowForFloats(wxRichTextFloatCollector* collector, int top, int bottom,
                     int startOffset, int rightInset, wxRect& availableRect)
{
    const wxRect floatRect = collector->GetAvailableRect(top, bottom);
    const int x = wxMax(availableRect.x, floatRect.x + startOffset);
    const int right = wxMin(availableRect.GetRight(), floatRect.GetRight() - rightInset);
    availableRect.x = x;
    availableRect.width = right - x + 1;
}

/** The width of range from the paragraph's cumulative extents; 0 when they
    do not cover it. */
int wxRichTextGetRangeWidth(const wxRichTextParagraph& para, const wxRichTextRange& range,
                            const wxArrayInt& extents)
{
    const long paraStart = para.GetRange().GetStart();
    const long endIndex = range.GetEnd() - paraStart;
    if (long(extents.GetCount()) < range.GetLength() || endIndex < 0
        || endIndex >= long(extents.GetCount()))
        return 0;
    const int before = range.GetStart() > paraStart ? extents[range.GetStart() - paraStart - 1] : 0;
    return extents[endIndex] - before;
}

} // namespace

bool wxRichTextParagraph::Layout(wxDC& dc, wxRichTextDrawingContext& context,
                                 const wxRect& rect, const wxRect& parentRect, int style)
{
    wxRichTextBuffer* buffer = GetBuffer();
    const bool floatingMode = wxRichTextBuffer::GetFloatingLayoutMode();

    // Floats first, against the container's collector.
    wxRichTextParagraphLayoutBox* container = GetContainer();
    wxRichTextFloatCollector* collector =
        floatingMode && container ? container->GetFloatCollector() : nullptr;
    if (collector)
    {
        if (GetImpactedByFloatingObjects() == -1)
            SetImpactedByFloatingObjects(collector->GetLastRectBottom() >= rect.y ? 1 : 0);
        LayoutFloat(dc, context, rect, parentRect, style, collector);
    }

    // The attributes in pixels.
    wxRichTextAttr attr = GetCombinedAttributes();
    AdjustAttributes(attr, context);
    const wxRichTextParagraphMetrics m(*this, dc, attr);

    SetPosition(rect.GetPosition());
    const long paraStart = GetRange().GetStart();
    const long paraEnd = GetRange().GetEnd();
    long lastEndPos = paraStart - 1;
    long lastCompletedEndPos = lastEndPos;

    wxPoint currentPosition(m.leftExtra, m.spaceBefore + m.topExtra);
    int maxHeight = currentPosition.y;

    // One measurement of the whole paragraph: cumulative widths, and the
    // cached size of every child measured whole.
    wxArrayInt partialExtents;
    wxSize paraSize;
    int paraDescent = 0;
    auto measureParagraph = [&]() {
        partialExtents.Clear();
        GetRangeSize(GetRange(), paraSize, paraDescent, dc, context,
                     wxRICHTEXT_UNFORMATTED | wxRICHTEXT_CACHE_SIZE, rect.GetPosition(),
                     parentRect.GetSize(), &partialExtents);
    };
    measureParagraph();

    // Lays an embedded box out again in space, measuring the paragraph again
    // when its size changed.
    auto layoutTopLevelChild = [&](wxRichTextObject* child, const wxRect& space,
                                   const wxRect& containerSpace) {
        const wxSize oldSize = child->GetCachedSize();
        child->Invalidate(wxRICHTEXT_ALL);
        child->LayoutToBestSize(dc, context, buffer, attr, child->GetAttributes(), space,
                                containerSpace, style);
        if (child->GetCachedSize() != oldSize)
            measureParagraph();
    };

    // Fonts of lines without a measured height or descent.
    auto finishLineMetrics = [&](int& lineHeight, int& lineDescent) {
        if (lineHeight == 0 && buffer)
        {
            wxRichTextParagraphMetrics::SetFont(dc, buffer, attr);
            lineHeight = dc.GetCharHeight();
        }
        if (lineDescent == 0)
            lineDescent = wxRichTextParagraphMetrics::DescentOfX(dc);
    };

    // Lines are reused in order (see AllocateLine); following the list
    // spares a walk from its first line for every line.
    wxRichTextLineList::compatibility_iterator reusableLine = m_cachedLines.GetFirst();
    auto nextLine = [&](int lineIndex) {
        if (!reusableLine)
            return AllocateLine(lineIndex);
        wxRichTextLine* line = reusableLine->GetData();
        reusableLine = reusableLine->GetNext();
        line->Init(this);
        return line;
    };

    // Walk the children, filling lines.
    int lineCount = 0;
    int currentWidth = 0;
    int lineHeight = 0;
    int maxAscent = 0;
    int maxDescent = 0;
    int maxWidth = 0;

    wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
    while (node)
    {
        m_layoutNode = node;
        wxRichTextObject* child = node->GetData();
        const wxRichTextRange childRange = child->GetRange();

        if ((child->IsFloating() && floatingMode) || !child->IsShown()
            || (childRange.GetLength() == 0 && maxHeight > m.spaceBefore))
        {
            node = node->GetNext();
            continue;
        }

        const long nextBreak = GetFirstLineBreakPosition(lastEndPos + 1);
        const bool lineBreakInChild = nextBreak >= 0 && nextBreak <= childRange.GetEnd();
        const long lastPosToUse = lineBreakInChild ? nextBreak : childRange.GetEnd();

        const int startOffset = lineCount == 0 ? m.startFirst : m.startSubsequent;
        wxRect availableRect(rect.x + startOffset, rect.y + currentPosition.y,
                             rect.width - (startOffset + m.rightIndent + m.rightExtra),
                             rect.height - m.verticalExtra);

        if (child->IsTopLevel())
            layoutTopLevelChild(child, availableRect, parentRect);

        wxSize childSize;
        int childDescent = 0;
        if (nextBreak == -1 && lastEndPos == childRange.GetStart() - 1)
        {
            childSize = child->GetCachedSize();
            childDescent = child->GetDescent();
            // An empty run is not measured with the paragraph; it takes no
            // room, and the line falls back to the font's height.
            if (childSize.x < 0 || childSize.y < 0)
            {
                childSize = wxSize(0, 0);
                childDescent = 0;
            }
        }
        else
        {
            const wxRichTextRange partRange(lastEndPos + 1, lastPosToUse);
            GetRangeSize(partRange, childSize, childDescent, dc, context,
                         wxRICHTEXT_UNFORMATTED | wxRICHTEXT_HEIGHT_ONLY, wxPoint(0, 0),
                         parentRect.GetSize(), nullptr);
            childSize.x = wxRichTextGetRangeWidth(*this, partRange, partialExtents);
        }

        // Fit against floats; an embedded box is laid out again for each new
        // width, at most 20 more times.
        int estimate = 0;
        for (int counter = 0;; counter++)
        {
            const wxRect oldAvailableRect = availableRect;
            estimate = LineHeightWith(childSize, childDescent, lineHeight, maxAscent, maxDescent);
            if (collector)
                NarrowForFloats(collector, rect.y + currentPosition.y,
                                rect.y + currentPosition.y + estimate, startOffset,
                                m.rightIndent + m.rightExtra, availableRect);
            currentPosition.x = availableRect.x - rect.x;

            if (!child->IsTopLevel() || counter > 19 || availableRect == oldAvailableRect)
                break;

            layoutTopLevelChild(child, availableRect, wxRect(wxPoint(0, 0), parentRect.GetSize()));
            childSize = child->GetCachedSize();
            childDescent = child->GetDescent();
        }

        // The child sits where the line puts it: after the line's content,
        // beside any float.
        child->Move(GetPosition() + wxPoint(currentPosition.x + currentWidth, currentPosition.y));

        const bool fits = currentWidth + childSize.x <= availableRect.width;
        if (fits && !lineBreakInChild)
        {
            // The child joins the line.
            currentWidth += childSize.x;
            if (childDescent != 0)
            {
                maxDescent = wxMax(childDescent, maxDescent);
                maxAscent = wxMax(childSize.y - childDescent, maxAscent);
            }
            lineHeight = estimate;
            maxWidth = wxMax(maxWidth, currentPosition.x + currentWidth);
            lastEndPos = childRange.GetEnd();
            node = node->GetNext();
            continue;
        }

        // The line ends in this child (or in an earlier one, at a space).
        long wrapPosition = 0;
        if (!FindWrapPosition(wxRichTextRange(lastCompletedEndPos + 1, childRange.GetEnd()), dc,
                              context, availableRect.width, wrapPosition, &partialExtents))
            wrapPosition = childRange.GetEnd();
        // Every line takes at least one position, and the paragraph's last
        // position never belongs to a wrapped line.
        if (wrapPosition <= lastCompletedEndPos)
            wrapPosition = wxMax(lastCompletedEndPos + 1, childRange.GetEnd());
        if (wrapPosition >= paraEnd)
            wrapPosition = wxMax(0L, paraEnd - 1);

        const wxRichTextRange lineRange(lastCompletedEndPos + 1, wrapPosition);
        lastCompletedEndPos = wrapPosition;

        wxSize lineSize;
        int lineDescent = 0;
        if (child->IsEmpty())
        {
            GetRangeSize(lineRange, lineSize, lineDescent, dc, context, wxRICHTEXT_UNFORMATTED,
                         wxPoint(0, 0), parentRect.GetSize(), nullptr);
        }
        else
        {
            GetRangeSize(lineRange, lineSize, lineDescent, dc, context,
                         wxRICHTEXT_UNFORMATTED | wxRICHTEXT_HEIGHT_ONLY, wxPoint(0, 0),
                         parentRect.GetSize(), nullptr);
            lineSize.x = wxRichTextGetRangeWidth(*this, lineRange, partialExtents);
        }
        currentWidth = lineSize.x;
        lineHeight = lineSize.y;
        maxDescent = lineDescent;
        finishLineMetrics(lineHeight, maxDescent);

        wxRichTextLine* line = nextLine(lineCount);
        line->SetRange(lineRange.GetStart() - paraStart, lineRange.GetEnd() - paraStart);
        line->SetPosition(currentPosition);
        line->SetSize(wxSize(currentWidth, lineHeight));
        line->SetDescent(maxDescent);

        maxHeight = currentPosition.y + lineHeight;
        currentPosition.y += lineHeight + m.lineSpacing;
        maxDescent = 0;
        maxWidth = wxMax(maxWidth, currentPosition.x + currentWidth);

        // Go on with the child holding the next position: this one when it
        // was cut, an earlier one when the break lay in a previous child.
        wxRichTextObjectList::compatibility_iterator next = node->GetNext();
        if (lastCompletedEndPos < paraEnd - 1)
        {
            if (wxRichTextObjectList::compatibility_iterator holder =
                    FindChildNodeAtPosition(lastCompletedEndPos + 1))
                next = holder;
        }
        node = next;

        ApplyParagraphStyle(line, attr, availableRect, dc);
        lineCount++;
        maxAscent = 0;
        lineHeight = 0;
        currentWidth = 0;
        lastEndPos = lastCompletedEndPos;
    }

    m_layoutNode = nullptr;

    // The last line: what is left, or the only line of an empty paragraph.
    if (lineCount == 0 || lastCompletedEndPos < paraEnd - 1)
    {
        const int startOffset = lineCount == 0 ? m.startFirst : m.startSubsequent;
        // The same right-hand room as the wrapped lines, so that alignment
        // puts the last line under the others.
        wxRect availableRect(rect.x + startOffset, rect.y + currentPosition.y,
                             rect.width - (m.rightIndent + m.rightExtra + startOffset), rect.height);
        if (collector)
            NarrowForFloats(collector, rect.y + currentPosition.y,
                            rect.y + currentPosition.y + lineHeight, startOffset,
                            m.rightExtra + m.rightIndent, availableRect);
        currentPosition.x = availableRect.x - rect.x;

        finishLineMetrics(lineHeight, maxDescent);

        wxRichTextLine* line = nextLine(lineCount);
        line->SetRange(lastCompletedEndPos + 1 - paraStart, paraEnd - 1 - paraStart);
        line->SetPosition(currentPosition);
        line->SetSize(wxSize(currentWidth, lineHeight));
        line->SetDescent(maxDescent);
        currentPosition.y += lineHeight + m.lineSpacing;
        ApplyParagraphStyle(line, attr, availableRect, dc);
        lineCount++;
    }

    // Lines left over from a longer layout go.
    ClearUnusedLines(lineCount);

    m.SetSizes(*this, dc, maxWidth, currentPosition.y, paraSize.x);

    return true;
}
