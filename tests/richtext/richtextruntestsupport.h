// Shared pieces for the tests of text runs and paragraph positions: a buffer
// with one paragraph drawn on a real memory DC with DejaVu fonts, and a
// drawing handler that answers virtual attributes and text from tables.
#pragma once

#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextparagraph.h"

namespace rttest {

inline const wxString MonoFace = wxS("DejaVu Sans Mono");
inline const wxString SansFace = wxS("DejaVu Sans");

/// What has been drawn on `bitmap` through `dc` so far; the bitmap stays
/// selected into the DC.
inline wxImage DrawnImage(wxMemoryDC& dc, wxBitmap& bitmap)
{
    dc.SelectObject(wxNullBitmap);
    wxImage image = bitmap.ConvertToImage();
    dc.SelectObject(bitmap);
    return image;
}

/// Character attributes naming a font by face and point size.
inline wxRichTextAttr FontAttr(const wxString& face = MonoFace, int pointSize = 12)
{
    wxRichTextAttr attr;
    attr.SetFontFaceName(face);
    attr.SetFontPointSize(pointSize);
    attr.SetTextColour(*wxBLACK);
    return attr;
}

/**
    A buffer holding one paragraph, and a memory DC on a white bitmap. Runs
    are added to the paragraph and the buffer is renumbered after each.
*/
class RunFixture
{
public:
    RunFixture() : m_bitmap(600, 200, 24), m_context(&m_buffer)
    {
        wxRichTextParagraph::InitDefaultTabs();
        m_dc.SelectObject(m_bitmap);
        ClearDC();
        m_para = new wxRichTextParagraph(&m_buffer);
        m_buffer.AppendChild(m_para);
        Renumber();
    }
    ~RunFixture() { m_dc.SelectObject(wxNullBitmap); }

    wxRichTextPlainText* AddRun(const wxString& text, wxRichTextAttr attr = FontAttr())
    {
        wxRichTextPlainText* run = new wxRichTextPlainText(text, m_para, &attr);
        m_para->AppendChild(run);
        Renumber();
        return run;
    }

    void Renumber()
    {
        long end = 0;
        m_buffer.CalculateRange(0, end);
    }

    void ClearDC()
    {
        m_dc.SetBackground(*wxWHITE_BRUSH);
        m_dc.Clear();
    }

    /// The width of text in font on this DC.
    int TextWidth(const wxString& text, const wxFont& font)
    {
        m_dc.SetFont(font);
        wxCoord w = 0, h = 0;
        m_dc.GetTextExtent(text, &w, &h);
        return w;
    }

    int CharHeight(const wxFont& font)
    {
        m_dc.SetFont(font);
        return m_dc.GetCharHeight();
    }

    /// The font the buffer makes for attributes of the given size.
    wxFont Font(const wxString& face, int pointSize)
    {
        return m_buffer.GetFontTable().FindFont(FontAttr(face, pointSize));
    }

    /// Tenths of a millimetre in pixels, as the engine converts them here.
    int Px(int tenthsMM) { return m_para->ConvertTenthsMMToPixels(m_dc, tenthsMM); }

    /// What has been drawn so far.
    wxImage Snapshot()
    {
        return DrawnImage(m_dc, m_bitmap);
    }

    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxRichTextBuffer m_buffer;
    wxRichTextDrawingContext m_context;
    wxRichTextParagraph* m_para = nullptr;
};

inline bool IsWhite(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

inline bool IsColour(const wxImage& image, int x, int y, const wxColour& colour)
{
    return std::abs(image.GetRed(x, y) - colour.Red()) <= 2
           && std::abs(image.GetGreen(x, y) - colour.Green()) <= 2
           && std::abs(image.GetBlue(x, y) - colour.Blue()) <= 2;
}

/// The number of non-white pixels in the rectangle.
inline int InkIn(const wxImage& image, const wxRect& rect)
{
    int count = 0;
    for (int y = rect.y; y < rect.GetBottom() + 1; y++)
        for (int x = rect.x; x < rect.GetRight() + 1; x++)
            if (!IsWhite(image, x, y))
                count++;
    return count;
}

/// A drawing handler answering from tables; registered for its lifetime.
class TableDrawingHandler : public wxRichTextDrawingHandler
{
public:
    TableDrawingHandler() : wxRichTextDrawingHandler(wxS("rttest-table"))
    {
        wxRichTextBuffer::AddDrawingHandler(this);
    }
    ~TableDrawingHandler() override { wxRichTextBuffer::GetDrawingHandlers().DeleteObject(this); }

    bool HasVirtualAttributes(wxRichTextObject* obj) const override
    {
        return m_attrs.count(obj) != 0 || m_sub.count(obj) != 0;
    }
    bool GetVirtualAttributes(wxRichTextAttr& attr, wxRichTextObject* obj) const override
    {
        auto it = m_attrs.find(obj);
        if (it == m_attrs.end())
            return false;
        attr.Apply(it->second);
        return true;
    }
    int GetVirtualSubobjectAttributesCount(wxRichTextObject* obj) const override
    {
        auto it = m_sub.find(obj);
        return it == m_sub.end() ? 0 : int(it->second.size());
    }
    int GetVirtualSubobjectAttributes(wxRichTextObject* obj, wxArrayInt& positions,
                                      wxRichTextAttrArray& attributes) const override
    {
        auto it = m_sub.find(obj);
        if (it == m_sub.end())
            return 0;
        for (const auto& entry : it->second)
        {
            positions.Add(entry.first);
            attributes.Add(entry.second);
        }
        return int(it->second.size());
    }
    bool HasVirtualText(const wxRichTextPlainText* obj) const override { return m_texts.count(obj) != 0; }
    bool GetVirtualText(const wxRichTextPlainText* obj, wxString& text) const override
    {
        auto it = m_texts.find(obj);
        if (it == m_texts.end())
            return false;
        text = it->second;
        return true;
    }

    std::map<wxRichTextObject*, wxRichTextAttr> m_attrs;
    std::map<wxRichTextObject*, std::vector<std::pair<int, wxRichTextAttr>>> m_sub;
    std::map<const wxRichTextPlainText*, wxString> m_texts;
};

} // namespace rttest
