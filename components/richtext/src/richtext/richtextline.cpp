// wxRichTextLine and the paragraph's reuse of its line objects.

#include "richtext/richtextline.h"

#include <wx/listimpl.cpp>

#include "richtext/richtextparagraph.h"

WX_DEFINE_LIST(wxRichTextLineList);

wxRichTextLine::wxRichTextLine(wxRichTextParagraph* parent)
{
    Init(parent);
}

wxRichTextLine::wxRichTextLine(const wxRichTextLine& obj)
{
    Init(nullptr);
    Copy(obj);
}

void wxRichTextLine::Init(wxRichTextParagraph* parent)
{
    m_parent = parent;
    m_range.SetRange(-1, -1);
    m_pos = wxPoint(0, 0);
    m_size = wxSize(0, 0);
    m_descent = 0;
}

void wxRichTextLine::Copy(const wxRichTextLine& obj)
{
    m_range = obj.m_range;
}

wxRichTextRange wxRichTextLine::GetAbsoluteRange() const
{
    // A line without a paragraph (a fresh clone) counts from 0.
    const long paraStart = m_parent ? m_parent->GetRange().GetStart() : 0;
    const long start = paraStart + m_range.GetStart();
    return wxRichTextRange(start, start + m_range.GetLength() - 1);
}

wxPoint wxRichTextLine::GetAbsolutePosition() const
{
    if (!m_parent)
        return m_pos;
    return m_parent->GetPosition() + m_pos;
}

// Paragraph members that manage the line list: layout asks for line 0, 1, 2,
// ... in order, so line objects are reused across layouts.

wxRichTextLine* wxRichTextParagraph::AllocateLine(int lineIndex)
{
    if (lineIndex >= 0 && size_t(lineIndex) < m_cachedLines.GetCount())
    {
        wxRichTextLine* line = m_cachedLines.Item(lineIndex)->GetData();
        line->Init(this);
        return line;
    }

    wxRichTextLine* line = new wxRichTextLine(this);
    m_cachedLines.Append(line);
    return line;
}

bool wxRichTextParagraph::ClearUnusedLines(int lineCount)
{
    const size_t keep = lineCount > 0 ? size_t(lineCount) : 0;
    while (m_cachedLines.GetCount() > keep)
    {
        wxRichTextLineList::compatibility_iterator node = m_cachedLines.GetLast();
        wxRichTextLine* line = node->GetData();
        m_cachedLines.Erase(node);
        delete line;
    }
    return true;
}
