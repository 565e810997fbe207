// The laid-out tree as text, for tests that assert on layouts by comparing
// dumps, and a buffer laid out on a real memory DC with DejaVu fonts.
#pragma once

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/string.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextparagraphlayoutbox.h"

#include "richtextruntestsupport.h"

namespace rttest {

inline wxString RectText(const wxPoint& pos, const wxSize& size)
{
    return wxString::Format(wxS("at (%d,%d) %dx%d"), pos.x, pos.y, size.x, size.y);
}

inline wxString RangeText(const wxRichTextRange& range)
{
    return wxString::Format(wxS("[%ld,%ld]"), range.GetStart(), range.GetEnd());
}

/**
    One line per paragraph ("para"), per line of it ("line": absolute range,
    absolute position, size, descent) and per embedded or floating object
    ("object": range, position and size). Nested boxes are dumped below their
    object line, indented further.
*/
inline wxString LayoutDump(const wxRichTextParagraphLayoutBox& box, const wxString& indent = wxString())
{
    wxString out;
    for (wxRichTextObjectList::compatibility_iterator node = box.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextParagraph* para = dynamic_cast<const wxRichTextParagraph*>(node->GetData());
        if (!para)
            continue;
        out += indent + wxS("para ") + RangeText(para->GetRange()) + wxS(" ")
               + RectText(para->GetPosition(), para->GetCachedSize()) + wxS("\n");
        for (wxRichTextLineList::compatibility_iterator lineNode = para->GetLines().GetFirst();
             lineNode; lineNode = lineNode->GetNext())
        {
            const wxRichTextLine* line = lineNode->GetData();
            out += indent + wxS("  line ") + RangeText(line->GetAbsoluteRange()) + wxS(" ")
                   + RectText(line->GetAbsolutePosition(), line->GetSize())
                   + wxString::Format(wxS(" d%d\n"), line->GetDescent());
        }
        for (wxRichTextObjectList::compatibility_iterator childNode = para->GetChildren().GetFirst();
             childNode; childNode = childNode->GetNext())
        {
            const wxRichTextObject* child = childNode->GetData();
            if (!child->IsTopLevel() && !child->IsFloating()
                && !dynamic_cast<const wxRichTextImage*>(child))
                continue;
            out += indent + wxS("  object ") + RangeText(child->GetRange()) + wxS(" ")
                   + RectText(child->GetPosition(), child->GetCachedSize()) + wxS("\n");
            if (const wxRichTextParagraphLayoutBox* nested =
                    dynamic_cast<const wxRichTextParagraphLayoutBox*>(child))
                out += LayoutDump(*nested, indent + wxS("    "));
        }
    }
    return out;
}

/// The dump lines that differ between two dumps, as "-old" / "+new" pairs.
inline wxString DumpDiff(const wxString& before, const wxString& after)
{
    const wxArrayString a = wxSplit(before, '\n', '\0');
    const wxArrayString b = wxSplit(after, '\n', '\0');
    wxString out;
    for (size_t i = 0; i < wxMax(a.GetCount(), b.GetCount()); i++)
    {
        const wxString left = i < a.GetCount() ? a[i] : wxString();
        const wxString right = i < b.GetCount() ? b[i] : wxString();
        if (left != right)
            out += wxS("-") + left + wxS("\n+") + right + wxS("\n");
    }
    return out;
}

/**
    A buffer whose basic style is DejaVu Sans Mono 12 (every character as wide
    as the next) and a memory DC on a white bitmap. The class-wide floating
    layout mode is put back afterwards.
*/
class LayoutFixture
{
public:
    explicit LayoutFixture(int width = 400, int height = 400)
        : m_bitmap(width, height, 24), m_context(&m_buffer),
          m_floatingMode(wxRichTextBuffer::GetFloatingLayoutMode())
    {
        wxRichTextParagraph::InitDefaultTabs();
        m_dc.SelectObject(m_bitmap);
        m_dc.SetBackground(*wxWHITE_BRUSH);
        m_dc.Clear();
        m_buffer.SetBasicStyle(FontAttr());
    }
    ~LayoutFixture()
    {
        wxRichTextBuffer::SetFloatingLayoutMode(m_floatingMode);
        m_dc.SelectObject(wxNullBitmap);
    }

    /// Appends a paragraph (with paraAttr when given) and returns it.
    wxRichTextParagraph* Add(const wxString& text, wxRichTextAttr paraAttr = wxRichTextAttr())
    {
        m_buffer.AddParagraph(text, &paraAttr);
        return static_cast<wxRichTextParagraph*>(m_buffer.GetChildren().GetLast()->GetData());
    }

    /// Lays the buffer out in a rectangle of the given width at the origin.
    void Layout(int width, int style = 0)
    {
        const wxRect rect(0, 0, width, m_bitmap.GetHeight());
        m_buffer.Layout(m_dc, m_context, rect, rect, style);
    }

    /// The width of one character of the mono font.
    int CharWidth() { return TextWidth(wxS("X")); }

    int TextWidth(const wxString& text)
    {
        m_dc.SetFont(m_buffer.GetFontTable().FindFont(FontAttr()));
        wxCoord w = 0, h = 0;
        m_dc.GetTextExtent(text, &w, &h);
        return w;
    }

    int CharHeight()
    {
        m_dc.SetFont(m_buffer.GetFontTable().FindFont(FontAttr()));
        return m_dc.GetCharHeight();
    }

    /// Tenths of a millimetre in pixels on this DC.
    int Px(int tenthsMM) { return m_buffer.ConvertTenthsMMToPixels(m_dc, tenthsMM); }

    wxRichTextParagraph* Para(size_t i)
    {
        return static_cast<wxRichTextParagraph*>(m_buffer.GetChild(i));
    }

    wxRichTextLine* Line(size_t para, size_t line)
    {
        return Para(para)->GetLines().Item(line)->GetData();
    }

    /// The text of a line.
    wxString LineText(size_t para, size_t line)
    {
        return m_buffer.GetTextForRange(Line(para, line)->GetAbsoluteRange());
    }

    wxString Dump() { return LayoutDump(m_buffer); }

    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxRichTextBuffer m_buffer;
    wxRichTextDrawingContext m_context;
    bool m_floatingMode;
};

/// A paragraph that counts its layouts and drawings.
class CountingParagraph : public wxRichTextParagraph
{
public:
    CountingParagraph(const wxString& text, wxRichTextObject* parent)
        : wxRichTextParagraph(text, parent)
    {
    }
    bool Layout(wxDC& dc, wxRichTextDrawingContext& context, const wxRect& rect,
                const wxRect& parentRect, int style) override
    {
        ++m_layouts;
        return wxRichTextParagraph::Layout(dc, context, rect, parentRect, style);
    }
    bool Draw(wxDC& dc, wxRichTextDrawingContext& context, const wxRichTextRange& range,
              const wxRichTextSelection& selection, const wxRect& rect, int descent,
              int style) override
    {
        ++m_draws;
        return wxRichTextParagraph::Draw(dc, context, range, selection, rect, descent, style);
    }
    int m_layouts = 0;
    int m_draws = 0;
};

} // namespace rttest
