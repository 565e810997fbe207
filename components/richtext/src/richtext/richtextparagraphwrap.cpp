// wxRichTextParagraph: where a line wraps and how it is aligned. The last
// position that fits is read from the paragraph's cumulative widths (or found
// by halving when they do not cover it), then moved back to the last space or
// tab, or to a forced line break, so that words stay whole where they can.

#include "richtext/richtextparagraph.h"

#include <wx/dc.h>

#include "richtext/richtextdrawingcontext.h"

namespace
{

/// The width of the text from range's start to end, on one line.
int MeasuredWidth(const wxRichTextParagraph& para, long start, long end, wxDC& dc,
                  wxRichTextDrawingContext& context)
{
    wxSize size;
    int descent = 0;
    para.GetRangeSize(wxRichTextRange(start, end), size, descent, dc, context,
                      wxRICHTEXT_UNFORMATTED, wxPoint(0, 0));
    return size.x;
}

/// The last position of range that fits in availableSpace, by halving.
long HalvingBreakPosition(const wxRichTextParagraph& para, const wxRichTextRange& range,
                          wxDC& dc, wxRichTextDrawingContext& context, int availableSpace)
{
    const long start = range.GetStart();
    long low = start;
    long high = range.GetEnd();
    for (;;)
    {
        if (low == high)
            return MeasuredWidth(para, start, low, dc, context) > availableSpace ? low - 1
                                                                                 : range.GetEnd();
        if (high - low == 1)
        {
            if (MeasuredWidth(para, start, low, dc, context) > availableSpace)
                return low - 1;
            if (MeasuredWidth(para, start, high, dc, context) > availableSpace)
                return high - 1;
            return range.GetEnd();
        }
        const long mid = low + (high - low) / 2;
        if (MeasuredWidth(para, start, mid, dc, context) > availableSpace)
            high = mid;
        else
            low = mid;
    }
}

} // namespace

bool wxRichTextParagraph::FindWrapPosition(const wxRichTextRange& range, wxDC& dc,
                                           wxRichTextDrawingContext& context,
                                           int availableSpace, long& wrapPosition,
                                           wxArrayInt* partialExtents)
{
    if (range.GetLength() <= 0)
        return false;

    long breakPosition = range.GetEnd();
    const long paraStart = GetRange().GetStart();

    // The paragraph's last position (its break) has no extent.
    if (partialExtents && long(partialExtents->GetCount()) >= GetRange().GetLength() - 1
        && range.GetEnd() - paraStart < long(partialExtents->GetCount()))
    {
        const wxArrayInt& extents = *partialExtents;
        const int widthBefore =
            range.GetStart() > paraStart ? extents[range.GetStart() - paraStart - 1] : 0;
        for (long i = range.GetStart(); i <= range.GetEnd(); i++)
        {
            if (extents[i - paraStart] - widthBefore > availableSpace)
            {
                breakPosition = i - 1;
                break;
            }
        }
    }
    else
        breakPosition = HalvingBreakPosition(*this, range, dc, context, availableSpace);

    // Words stay whole: a forced break ends the line with it, else the line
    // ends with the last space or tab that fits. Without either the word is
    // cut where it stops fitting.
    wxString text;
    GetContiguousPlainText(text, wxRichTextRange(range.GetStart(), breakPosition), true);

    const int lineBreakIndex = text.Find(wxRichTextLineBreakChar);
    if (lineBreakIndex != wxNOT_FOUND)
        breakPosition = wxMax(0L, range.GetStart() + long(lineBreakIndex));
    else
    {
        const int spaceIndex = text.Find(wxS(' '), true);
        const int tabIndex = text.Find(wxS('\t'), true);
        const int wordBreak = wxMax(spaceIndex, tabIndex);
        if (wordBreak != wxNOT_FOUND)
            breakPosition -= long(text.length()) - wordBreak - 1;
    }

    wrapPosition = breakPosition;
    return true;
}

long wxRichTextParagraph::GetFirstLineBreakPosition(long pos)
{
    // Only the run holding pos is asked: a break in a later run is not found.
    for (wxRichTextObjectList::compatibility_iterator node = FindFirstChildNotBefore(pos);
         node && node->GetData()->GetRange().GetStart() <= pos; node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        if (!child->GetRange().Contains(pos))
            continue;
        wxRichTextPlainText* run = dynamic_cast<wxRichTextPlainText*>(child);
        return run ? run->GetFirstLineBreakPosition(pos) : -1;
    }
    return -1;
}

void wxRichTextParagraph::ApplyParagraphStyle(wxRichTextLine* line, const wxRichTextAttr& attr,
                                              const wxRect& rect, wxDC& WXUNUSED(dc))
{
    if (!attr.HasAlignment())
        return;

    const wxPoint originalPos = line->GetPosition();
    wxPoint pos = originalPos;
    const int lineWidth = line->GetSize().x;

    // Left and justified lines stay where they are; lines are never
    // justified.
    if (attr.GetAlignment() == wxTEXT_ALIGNMENT_CENTRE)
        pos.x += (rect.width - lineWidth) / 2;
    else if (attr.GetAlignment() == wxTEXT_ALIGNMENT_RIGHT)
        pos.x += rect.width - lineWidth;

    if (pos == originalPos)
        return;

    line->SetPosition(pos);

    // Embedded boxes on the line move with it.
    const wxPoint offset = pos - originalPos;
    const wxRichTextRange lineRange = line->GetAbsoluteRange();
    for (wxRichTextObjectList::compatibility_iterator node =
             FindFirstChildNotBefore(lineRange.GetStart());
         node && node->GetData()->GetRange().GetStart() <= lineRange.GetEnd();
         node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        if (child->IsTopLevel() && !child->GetRange().IsOutside(lineRange))
            child->Move(child->GetPosition() + offset);
    }
}
