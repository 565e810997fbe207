// Character ranges of the rich-text engine.
#pragma once

#include <wx/dynarray.h>

/**
    A range of character positions, inclusive at both ends.

    Object ranges inside the tree are inclusive: an object of n positions
    starting at s covers (s, s + n - 1), and an empty object at s has (s, s - 1).
    Editing controls and most callers outside the tree use the end-exclusive
    form instead; ToInternal() and FromInternal() convert between the two.

    Two ranges have a special meaning and are never used for arithmetic:
    (-2, -2) stands for everything (wxRICHTEXT_ALL) and (-1, -1) for nothing
    (wxRICHTEXT_NONE).
*/
class wxRichTextRange
{
public:
    wxRichTextRange() : m_start(0), m_end(0) {}
    wxRichTextRange(long start, long end) : m_start(start), m_end(end) {}

    bool operator==(const wxRichTextRange& range) const
    {
        return m_start == range.m_start && m_end == range.m_end;
    }
    bool operator!=(const wxRichTextRange& range) const { return !(*this == range); }

    void SetRange(long start, long end)
    {
        m_start = start;
        m_end = end;
    }

    void SetStart(long start) { m_start = start; }
    long GetStart() const { return m_start; }

    void SetEnd(long end) { m_end = end; }
    long GetEnd() const { return m_end; }

    /// True when the two ranges do not overlap at all.
    bool IsOutside(const wxRichTextRange& range) const
    {
        return range.m_start > m_end || range.m_end < m_start;
    }

    /// True when this range lies inside `range` (ends included).
    bool IsWithin(const wxRichTextRange& range) const
    {
        return m_start >= range.m_start && m_end <= range.m_end;
    }

    /// True when `pos` lies between start and end, both included.
    bool Contains(long pos) const { return pos >= m_start && pos <= m_end; }

    /// Clips this range to `range`: a start below range's start is raised, an
    /// end beyond range's end is lowered. Always true.
    bool LimitTo(const wxRichTextRange& range)
    {
        if (m_start < range.m_start)
            m_start = range.m_start;
        if (m_end > range.m_end)
            m_end = range.m_end;
        return true;
    }

    /// The number of positions of an inclusive range.
    long GetLength() const { return m_end - m_start + 1; }

    /// From the end-exclusive form of editing controls to the inclusive form.
    wxRichTextRange ToInternal() const { return wxRichTextRange(m_start, m_end - 1); }

    /// From the inclusive form to the end-exclusive form.
    wxRichTextRange FromInternal() const { return wxRichTextRange(m_start, m_end + 1); }

private:
    long m_start;
    long m_end;
};

#define wxRICHTEXT_ALL wxRichTextRange(-2, -2)
#define wxRICHTEXT_NONE wxRichTextRange(-1, -1)

WX_DECLARE_OBJARRAY(wxRichTextRange, wxRichTextRangeArray);
