// wxRichTextParagraphLayoutBox: deleting content, resetting, and finding
// paragraphs, leaves and lines by number, position and height.

#include "richtext/richtextparagraphlayoutbox.h"

#include "richtext/richtextctrl.h"

bool wxRichTextParagraphLayoutBox::DeleteRange(const wxRichTextRange& rangeToDelete)
{
    // Callers often pass a paragraph's own GetRange(); that paragraph may be
    // deleted below, so work on a copy.
    const wxRichTextRange range = rangeToDelete;

    // The first paragraph that survives the deletion: the paragraph where
    // the range ends is joined to it.
    wxRichTextParagraph* firstPara = nullptr;

    // Paragraphs go through the nodes in hand: searching the list for each
    // would make deleting a long range quadratic.
    wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
    while (node)
    {
        wxRichTextObjectList::compatibility_iterator next = node->GetNext();
        wxRichTextParagraph* para = dynamic_cast<wxRichTextParagraph*>(node->GetData());
        if (!para || para->GetRange().IsOutside(range))
        {
            node = next;
            continue;
        }

        const wxRichTextRange thisRange = para->GetRange();
        const bool endsHere = range.GetEnd() <= thisRange.GetEnd();
        // Only the paragraph where the range ends can give its style to the join.
        wxRichTextAttr thisAttr;
        if (endsHere)
            thisAttr = para->GetAttributes();

        if (range.GetStart() <= thisRange.GetStart() && range.GetEnd() >= thisRange.GetEnd())
        {
            // The whole paragraph goes: nothing inside it needs deleting first.
            m_children.Erase(node);
            delete para;
            para = nullptr;
        }
        else
        {
            para->DeleteRange(range);
            if (!firstPara)
                firstPara = para;
        }

        if (!endsHere)
        {
            node = next;
            continue;
        }

        // The range ends in this paragraph: join what is left on both sides.
        wxRichTextParagraph* nextParagraph = nullptr;
        wxRichTextObjectList::compatibility_iterator nextParagraphNode;
        if (para && range.GetEnd() < thisRange.GetEnd())
        {
            nextParagraph = para;
            nextParagraphNode = node;
        }
        else if (next)
        {
            nextParagraph = dynamic_cast<wxRichTextParagraph*>(next->GetData());
            nextParagraphNode = next;
        }

        const bool applyFinalStyle = firstPara && nextParagraph && firstPara != nextParagraph;

        // Deleting nothing but a paragraph end keeps the style of the
        // paragraph that ended there.
        wxRichTextAttr finalAttr;
        if (applyFinalStyle)
        {
            if (range.GetStart() == range.GetEnd() && range.GetStart() == thisRange.GetEnd())
                finalAttr = thisAttr;
            else
                finalAttr = nextParagraph->GetAttributes();

            // The runs move over; they are not copied.
            AppendRuns(*firstPara, nextParagraph->GetChildren());
            m_children.Erase(nextParagraphNode);
            delete nextParagraph;
        }

        // A paragraph is never left without a run.
        if (firstPara && firstPara->GetChildCount() == 0)
            firstPara->AppendChild(new wxRichTextPlainText(wxEmptyString, firstPara));

        if (applyFinalStyle)
            firstPara->SetAttributes(finalAttr);

        return true;
    }
    return true;
}

void wxRichTextParagraphLayoutBox::Reset()
{
    Clear();

    // The control's handlers hear of the reset while the box is empty.
    wxRichTextBuffer* buffer = GetBuffer();
    if (buffer && buffer->GetRichTextCtrl())
    {
        wxRichTextCtrl* ctrl = buffer->GetRichTextCtrl();
        wxRichTextEvent event(wxEVT_RICHTEXT_BUFFER_RESET, ctrl->GetId());
        event.SetEventObject(ctrl);
        event.SetContainer(this);
        buffer->SendEvent(event, true);
    }

    AddParagraph(wxEmptyString);
    PrepareContent(*this);
    InvalidateHierarchy(wxRICHTEXT_ALL);
}

void wxRichTextParagraphLayoutBox::PrepareContent(wxRichTextParagraphLayoutBox& container)
{
    wxRichTextBuffer* buffer = GetBuffer();
    if (buffer && buffer->GetRichTextCtrl())
        buffer->GetRichTextCtrl()->PrepareContent(container);
}

wxRichTextParagraph* wxRichTextParagraphLayoutBox::GetParagraphAtLine(long paragraphNumber) const
{
    // A negative number, taken as unsigned, is beyond the end as well.
    if (size_t(paragraphNumber) >= m_children.GetCount())
        return nullptr;
    return dynamic_cast<wxRichTextParagraph*>(m_children.Item(size_t(paragraphNumber))->GetData());
}

int wxRichTextParagraphLayoutBox::GetParagraphLength(long paragraphNumber) const
{
    const wxRichTextParagraph* para = GetParagraphAtLine(paragraphNumber);
    if (!para)
        return 0;
    // Without the paragraph end.
    return int(para->GetRange().GetLength() - 1);
}

wxString wxRichTextParagraphLayoutBox::GetParagraphText(long paragraphNumber) const
{
    const wxRichTextParagraph* para = GetParagraphAtLine(paragraphNumber);
    if (!para)
        return wxString();
    return para->GetTextForRange(para->GetRange());
}

long wxRichTextParagraphLayoutBox::XYToPosition(long x, long y) const
{
    const wxRichTextParagraph* para = GetParagraphAtLine(y);
    if (!para)
        return -1;
    return para->GetRange().GetStart() + x;
}

bool wxRichTextParagraphLayoutBox::PositionToXY(long pos, long* x, long* y) const
{
    const wxRichTextParagraph* para = GetParagraphAtPosition(pos);
    if (!para)
        return false;

    long index = 0;
    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
         node = node->GetNext(), index++)
    {
        if (node->GetData() == para)
            break;
    }

    if (y)
        *y = index;
    if (x)
        *x = pos - para->GetRange().GetStart();
    return true;
}

wxRichTextObject* wxRichTextParagraphLayoutBox::GetLeafObjectAtPosition(long position) const
{
    const wxRichTextParagraph* para = GetParagraphAtPosition(position);
    if (!para)
        return nullptr;

    for (wxRichTextObjectList::compatibility_iterator node = para->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        if (node->GetData()->GetRange().Contains(position))
            return node->GetData();
    }

    // The paragraph end belongs to the last run.
    if (position == para->GetRange().GetEnd() && para->GetChildCount() > 0)
        return para->GetChildren().GetLast()->GetData();
    return nullptr;
}

long wxRichTextParagraphLayoutBox::GetVisibleLineNumber(long pos, bool caretPosition,
                                                        bool startOfLine) const
{
    // A caret position stands one before the character it is shown at.
    if (caretPosition)
        pos++;

    long lineCount = 0;
    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextParagraph* para = dynamic_cast<const wxRichTextParagraph*>(node->GetData());
        if (!para)
            continue;

        const wxRichTextLineList& lines = para->GetLines();
        if (!para->GetRange().Contains(pos))
        {
            lineCount += long(lines.GetCount());
            continue;
        }

        for (wxRichTextLineList::compatibility_iterator lineNode = lines.GetFirst(); lineNode;
             lineNode = lineNode->GetNext())
        {
            const wxRichTextRange lineRange = lineNode->GetData()->GetAbsoluteRange();
            if (lineRange.Contains(pos) || lineRange.GetStart() == pos)
            {
                // A caret at the start of a wrapped line is shown at the end
                // of the line before, unless asked for the line start.
                if (lineRange.GetStart() == pos && !startOfLine
                    && para->GetRange().GetStart() != pos)
                {
                    return lineCount - 1;
                }
                return lineCount;
            }
            lineCount++;
        }

        // The paragraph end, after the last line.
        return lineCount - 1;
    }
    return -1;
}

wxRichTextLine* wxRichTextParagraphLayoutBox::GetLineForVisibleLineNumber(long lineNumber) const
{
    long lineCount = 0;
    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextParagraph* para = dynamic_cast<const wxRichTextParagraph*>(node->GetData());
        if (!para)
            continue;

        const wxRichTextLineList& lines = para->GetLines();
        if (lineCount + long(lines.GetCount()) <= lineNumber)
        {
            lineCount += long(lines.GetCount());
            continue;
        }

        for (wxRichTextLineList::compatibility_iterator lineNode = lines.GetFirst(); lineNode;
             lineNode = lineNode->GetNext())
        {
            if (lineCount == lineNumber)
                return lineNode->GetData();
            lineCount++;
        }
    }
    return nullptr;
}

wxRichTextParagraph* wxRichTextParagraphLayoutBox::GetParagraphAtPosition(long pos,
                                                                          bool caretPosition) const
{
    if (caretPosition)
        pos++;

    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextParagraph* para = dynamic_cast<wxRichTextParagraph*>(node->GetData());
        if (para && para->GetRange().Contains(pos))
            return para;
    }
    return nullptr;
}

namespace
{

/// The last line of the last paragraph that has lines, or null.
wxRichTextLine* GetLastLine(const wxRichTextObjectList& children)
{
    for (wxRichTextObjectList::compatibility_iterator node = children.GetLast(); node;
         node = node->GetPrevious())
    {
        const wxRichTextParagraph* para = dynamic_cast<const wxRichTextParagraph*>(node->GetData());
        if (para && !para->GetLines().IsEmpty())
            return para->GetLines().GetLast()->GetData();
    }
    return nullptr;
}

} // namespace

wxRichTextLine* wxRichTextParagraphLayoutBox::GetLineAtPosition(long pos,
                                                                bool caretPosition) const
{
    if (caretPosition)
        pos++;

    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextParagraph* para = dynamic_cast<const wxRichTextParagraph*>(node->GetData());
        if (!para || !para->GetRange().Contains(pos))
            continue;

        // The paragraph-end position belongs to the paragraph's last line.
        const long paraEnd = para->GetRange().GetEnd();
        for (wxRichTextLineList::compatibility_iterator lineNode = para->GetLines().GetFirst();
             lineNode; lineNode = lineNode->GetNext())
        {
            wxRichTextLine* line = lineNode->GetData();
            const wxRichTextRange lineRange = line->GetAbsoluteRange();
            if (lineRange.Contains(pos) || (lineRange.GetEnd() == paraEnd - 1 && pos == paraEnd))
                return line;
        }
    }
    return GetLastLine(m_children);
}

wxRichTextLine* wxRichTextParagraphLayoutBox::GetLineAtYPosition(int y) const
{
    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextParagraph* para = dynamic_cast<const wxRichTextParagraph*>(node->GetData());
        if (!para)
            continue;

        for (wxRichTextLineList::compatibility_iterator lineNode = para->GetLines().GetFirst();
             lineNode; lineNode = lineNode->GetNext())
        {
            wxRichTextLine* line = lineNode->GetData();
            if (line->GetRect().GetBottom() >= y)
                return line;
        }
    }
    return GetLastLine(m_children);
}

wxSize wxRichTextParagraphLayoutBox::GetLineSizeAtPosition(long pos, bool caretPosition) const
{
    if (const wxRichTextLine* line = GetLineAtPosition(pos, caretPosition))
        return line->GetSize();
    return wxSize(0, 0);
}

int wxRichTextParagraphLayoutBox::GetLineCount() const
{
    int count = 0;
    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
         node = node->GetNext())
    {
        if (const wxRichTextParagraph* para = dynamic_cast<const wxRichTextParagraph*>(node->GetData()))
            count += int(para->GetLines().GetCount());
    }
    return count;
}

wxRichTextParagraph* wxRichTextParagraphLayoutBox::GetParagraphForLine(wxRichTextLine* line) const
{
    if (!line)
        return nullptr;
    return GetParagraphAtPosition(line->GetAbsoluteRange().GetStart());
}
