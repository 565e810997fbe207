// wxRichTextLine: one laid-out line of a paragraph.
#pragma once

#include <wx/gdicmn.h>
#include <wx/list.h>

#include "richtext/richtextrange.h"

class wxRichTextParagraph;

/**
    One laid-out line of a paragraph: which characters it holds, where it sits
    and how big it is.

    Range and position are relative to the paragraph (its first position and
    its top-left), so a paragraph that only shifts (text inserted before it)
    keeps valid lines without a new layout; GetAbsoluteRange() and
    GetAbsolutePosition() follow the paragraph's current place. A paragraph
    owns its lines and reuses them by index at the next layout.
*/
class wxRichTextLine
{
public:
    explicit wxRichTextLine(wxRichTextParagraph* parent);
    /// Copies the range only; the copy has no parent until one is set.
    wxRichTextLine(const wxRichTextLine& obj);
    virtual ~wxRichTextLine() = default;

    wxRichTextLine& operator=(const wxRichTextLine& obj)
    {
        Copy(obj);
        return *this;
    }

    // Virtual operations, in slot order.

    virtual wxSize GetSize() const { return m_size; }
    virtual void SetSize(const wxSize& sz) { m_size = sz; }

    virtual wxPoint GetPosition() const { return m_pos; }
    virtual void SetPosition(const wxPoint& pos) { m_pos = pos; }

    /// The paragraph's position plus the line's.
    virtual wxPoint GetAbsolutePosition() const;

    /// The rectangle at the absolute position with the line's size.
    virtual wxRect GetRect() const { return wxRect(GetAbsolutePosition(), GetSize()); }

    /// A new line with this line's range and no parent.
    virtual wxRichTextLine* Clone() const { return new wxRichTextLine(*this); }

    /** Parent as given; range (-1, -1); position, size and descent zero. */
    void Init(wxRichTextParagraph* parent);

    /// Copies the range only.
    void Copy(const wxRichTextLine& obj);

    void SetRange(const wxRichTextRange& range) { m_range = range; }
    void SetRange(long from, long to) { m_range = wxRichTextRange(from, to); }

    /// The range relative to the paragraph's first position.
    const wxRichTextRange& GetRange() const { return m_range; }
    wxRichTextRange& GetRange() { return m_range; }

    /** The range in the container's positions: the paragraph's start plus
        the relative start, for the relative range's length. */
    wxRichTextRange GetAbsoluteRange() const;

    int GetDescent() const { return m_descent; }
    void SetDescent(int descent) { m_descent = descent; }

    wxRichTextParagraph* GetParent() { return m_parent; }
    const wxRichTextParagraph* GetParent() const { return m_parent; }
    void SetParent(wxRichTextParagraph* parent) { m_parent = parent; }

protected:
    wxRichTextRange m_range;
    wxPoint m_pos;
    wxSize m_size;
    int m_descent;
    wxRichTextParagraph* m_parent;
};

WX_DECLARE_LIST(wxRichTextLine, wxRichTextLineList);
