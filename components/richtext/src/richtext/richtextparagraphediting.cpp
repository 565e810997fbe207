// wxRichTextParagraph: splitting at a position, inserting text, moving
// children between paragraphs, the paragraph's range and its plain text for
// word breaking. Ranges and lines are left to the owner's next renumbering
// and layout.

#include "richtext/richtextparagraph.h"

wxRichTextObject* wxRichTextParagraph::SplitAt(long pos, wxRichTextObject** previousObject)
{
    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();

        if (child->GetRange().GetStart() == pos)
        {
            if (previousObject)
                *previousObject = node->GetPrevious() ? node->GetPrevious()->GetData() : nullptr;
            return child;
        }

        if (child->GetRange().Contains(pos))
        {
            wxRichTextObject* tail = child->DoSplit(pos);
            if (tail)
            {
                wxRichTextObjectList::compatibility_iterator next = node->GetNext();
                if (next)
                    InsertChild(tail, next->GetData());
                else
                    AppendChild(tail);
                if (previousObject)
                    *previousObject = child;
                return tail;
            }
        }
    }

    if (previousObject)
        *previousObject = nullptr;
    return nullptr;
}

bool wxRichTextParagraph::InsertText(long pos, const wxString& text)
{
    wxRichTextObjectList::compatibility_iterator found;
    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextRange& range = node->GetData()->GetRange();
        if (range.Contains(pos) && range.GetLength() > 0)
        {
            found = node;
            break;
        }
    }

    if (!found)
    {
        AppendChild(new wxRichTextPlainText(text, this));
        return true;
    }

    wxRichTextPlainText* run = dynamic_cast<wxRichTextPlainText*>(found->GetData());
    if (!run)
        return false;

    const size_t index = size_t(pos - run->GetRange().GetStart());
    const wxString& old = run->GetText();
    run->SetText(old.Left(index) + text + old.Mid(index));

    const long length = long(text.length());
    run->GetRange().SetEnd(run->GetRange().GetEnd() + length);
    for (wxRichTextObjectList::compatibility_iterator node = found->GetNext(); node;
         node = node->GetNext())
    {
        wxRichTextRange& range = node->GetData()->GetRange();
        range.SetRange(range.GetStart() + length, range.GetEnd() + length);
    }
    return true;
}

void wxRichTextParagraph::MoveToList(wxRichTextObject* obj, wxRichTextObjectList& list)
{
    wxRichTextObjectList::compatibility_iterator node = m_children.Find(obj);
    while (node)
    {
        wxRichTextObjectList::compatibility_iterator next = node->GetNext();
        list.Append(node->GetData());
        m_children.Erase(node);
        node = next;
    }
}

void wxRichTextParagraph::MoveFromList(wxRichTextObjectList& list)
{
    for (wxRichTextObjectList::compatibility_iterator node = list.GetFirst(); node;
         node = node->GetNext())
    {
        AppendChild(node->GetData());
    }
}

void wxRichTextParagraph::CalculateRange(long start, long& end)
{
    wxRichTextCompositeObject::CalculateRange(start, end);

    // One more position for the paragraph break.
    end++;
    m_range.SetRange(start, end);
}

bool wxRichTextParagraph::GetContiguousPlainText(wxString& text, const wxRichTextRange& range,
                                                 bool fromStart)
{
    text.clear();

    // Every object that is not text counts as one space, so indexes into the
    // text stay positions.
    auto pieceOf = [&range](const wxRichTextObject* child) {
        if (dynamic_cast<const wxRichTextPlainText*>(child))
            return child->GetTextForRange(range);
        return wxString(wxS(" "));
    };

    if (fromStart)
    {
        for (wxRichTextObjectList::compatibility_iterator node =
                 FindFirstChildNotBefore(range.GetStart());
             node && node->GetData()->GetRange().GetStart() <= range.GetEnd();
             node = node->GetNext())
        {
            if (!node->GetData()->GetRange().IsOutside(range))
                text += pieceOf(node->GetData());
        }
    }
    else
    {
        for (wxRichTextObjectList::compatibility_iterator node = m_children.GetLast(); node;
             node = node->GetPrevious())
        {
            if (!node->GetData()->GetRange().IsOutside(range))
                text = pieceOf(node->GetData()) + text;
        }
    }
    return true;
}
