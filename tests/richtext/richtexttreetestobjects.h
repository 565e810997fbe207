// Small concrete tree objects for the tests of the object base, composites,
// paragraphs and lines: a text leaf with fixed metrics, a plain composite
// and a top-level composite that is not a layout box.
#pragma once

#include <initializer_list>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "richtext/richtextcomposite.h"
#include "richtext/richtextparagraphlayoutbox.h"
#include "richtext/richtextdrawingcontext.h"

namespace rttest {

/// A leaf holding text: one position per character, 10 pixels wide per
/// character, 20 high, descent 4. Leaves with the same tag merge.
class TextLeaf : public wxRichTextObject
{
public:
    explicit TextLeaf(const wxString& text = wxString(), int tag = 0)
        : m_text(text), m_tag(tag)
    {
    }
    TextLeaf(const TextLeaf& obj) = default;

    bool Draw(wxDC&, wxRichTextDrawingContext&, const wxRichTextRange&,
              const wxRichTextSelection&, const wxRect&, int, int) override
    {
        return true;
    }

    /// Takes the whole rectangle and reports maxWidth as its widest size.
    bool Layout(wxDC&, wxRichTextDrawingContext&, const wxRect& rect, const wxRect&,
                int) override
    {
        ++m_layouts;
        m_lastLayoutRect = rect;
        SetPosition(rect.GetPosition());
        SetCachedSize(rect.GetSize());
        SetMaxSize(wxSize(m_maxWidth, rect.height));
        return true;
    }

    bool GetRangeSize(const wxRichTextRange& range, wxSize& size, int& descent, wxDC&,
                      wxRichTextDrawingContext&, int, const wxPoint&, const wxSize&,
                      wxArrayInt* partialExtents) const override
    {
        if (!range.IsWithin(GetRange()))
            return false;
        const int n = int(range.GetLength());
        size = wxSize(10 * n, 20);
        descent = 4;
        if (partialExtents)
            for (int i = 1; i <= n; i++)
                partialExtents->Add(10 * i);
        return true;
    }

    void CalculateRange(long start, long& end) override
    {
        end = start + long(m_text.length()) - 1;
        m_range.SetRange(start, end);
    }

    bool DeleteRange(const wxRichTextRange& range) override
    {
        wxRichTextRange r = range;
        r.LimitTo(GetRange());
        m_text.erase(size_t(r.GetStart() - GetRange().GetStart()), size_t(r.GetLength()));
        return true;
    }

    bool IsEmpty() const override { return m_text.empty(); }

    wxString GetTextForRange(const wxRichTextRange& range) const override
    {
        wxRichTextRange r = range;
        r.LimitTo(GetRange());
        return m_text.Mid(size_t(r.GetStart() - GetRange().GetStart()), size_t(r.GetLength()));
    }

    bool CanMerge(wxRichTextObject* object, wxRichTextDrawingContext&) const override
    {
        const TextLeaf* other = dynamic_cast<const TextLeaf*>(object);
        return other && other->m_tag == m_tag;
    }

    bool Merge(wxRichTextObject* object, wxRichTextDrawingContext&) override
    {
        const TextLeaf* other = dynamic_cast<const TextLeaf*>(object);
        if (!other)
            return false;
        m_text += other->m_text;
        return true;
    }

    wxRichTextObject* Clone() const override { return new TextLeaf(*this); }

    wxString m_text;
    int m_tag = 0;
    int m_maxWidth = 50;
    int m_layouts = 0;
    wxRect m_lastLayoutRect;
};

/// A composite that is not top-level (like a paragraph without its break).
class PlainComposite : public wxRichTextCompositeObject
{
public:
    PlainComposite() = default;
    PlainComposite(const PlainComposite& obj) : wxRichTextCompositeObject(obj) {}
    PlainComposite& operator=(const PlainComposite& obj)
    {
        wxRichTextCompositeObject::operator=(obj);
        return *this;
    }

    bool Draw(wxDC&, wxRichTextDrawingContext&, const wxRichTextRange&,
              const wxRichTextSelection&, const wxRect&, int, int) override
    {
        return true;
    }
    bool Layout(wxDC&, wxRichTextDrawingContext&, const wxRect&, const wxRect&, int) override
    {
        return true;
    }
    wxRichTextObject* Clone() const override { return new PlainComposite(*this); }
};

/// A top-level composite that is not a paragraph layout box.
class TopLevelComposite : public PlainComposite
{
public:
    TopLevelComposite() = default;
    TopLevelComposite(const TopLevelComposite& obj) : PlainComposite(obj) {}

    bool IsTopLevel() const override { return true; }
    wxRichTextObject* Clone() const override { return new TopLevelComposite(*this); }
};

/// A composite of leaves with the given texts, numbered from start.
inline PlainComposite* MakeComposite(std::initializer_list<const char*> texts, long start = 0)
{
    PlainComposite* composite = new PlainComposite;
    for (const char* text : texts)
        composite->AppendChild(new TextLeaf(wxString::FromUTF8(text)));
    long end = 0;
    composite->CalculateRange(start, end);
    return composite;
}

/// A layout box whose invalid range and float collector tests can set.
class InspectableBox : public wxRichTextParagraphLayoutBox
{
public:
    void SetInvalidRange(const wxRichTextRange& range) { m_invalidRange = range; }
    void SetFloatCollector(wxRichTextFloatCollector* collector) { m_floatCollector = collector; }
};

/// A memory device context on a small bitmap, for calls that need a DC.
class MemoryDC
{
public:
    MemoryDC() : m_bitmap(200, 200) { m_dc.SelectObject(m_bitmap); }
    ~MemoryDC() { m_dc.SelectObject(wxNullBitmap); }
    wxDC& dc() { return m_dc; }

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
};

} // namespace rttest
