// wxRichTextPlainText: measuring (with cumulative partial extents and tab
// stops), layout and drawing (selection, tabs, strike-through, scripts and
// capitals).

#include "richtext/richtextparagraph.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextrenderer.h"

namespace
{

const wxChar TabChar = wxS('\t');

// A tab beyond the last stop advances by this many tenths of a millimetre.
const int TabOverflowTenthsMM = 50;

// Scripts are drawn at two thirds of the size, small capitals at three
// quarters.
const double ScriptFontDivisor = 1.5;
const double SmallCapitalsFactor = 0.75;

bool HasEffect(const wxRichTextAttr& attr, int effect)
{
    return attr.HasTextEffects() && (attr.GetTextEffects() & effect) != 0;
}

/// A copy of font scaled by factor, its size truncated to whole units.
wxFont ScaledFont(const wxFont& font, double factor)
{
    wxFont scaled(font);
    if (font.IsUsingSizeInPixels())
        scaled.SetPixelSize(wxSize(0, int(double(font.GetPixelSize().y) * factor)));
    else
        scaled.SetPointSize(int(double(font.GetPointSize()) * factor));
    return scaled;
}

/**
    The attributes a run is measured and drawn with, its displayed text and
    its font: the paragraph's combined attributes under the run's own, the
    virtual overlays, and the text as shown (virtual text, forced line breaks
    as spaces, capitals in upper case).
*/
class RunPresentation
{
public:
    RunPresentation(const wxRichTextPlainText& run, wxRichTextDrawingContext& context)
        : m_run(run)
    {
        const wxRichTextParagraph* para = dynamic_cast<const wxRichTextParagraph*>(run.GetParent());
        m_attr = para ? para->GetCombinedAttributes(run.GetAttributes()) : run.GetAttributes();
        // Adjusting only reads the run; the override is not const because
        // objects of other kinds may cache what they compute.
        const_cast<wxRichTextPlainText&>(run).AdjustAttributes(m_attr, context);

        m_text = run.GetText();
        if (context.HasVirtualText(&run))
        {
            wxString virtualText;
            if (context.GetVirtualText(&run, virtualText) && virtualText.length() == m_text.length())
                m_text = virtualText;
        }
        m_text.Replace(wxString(wxRichTextLineBreakChar), wxS(" "));
        if (HasEffect(m_attr, wxTEXT_ATTR_EFFECT_CAPITALS | wxTEXT_ATTR_EFFECT_SMALL_CAPITALS))
            m_text.MakeUpper();

        if (wxRichTextBuffer* buffer = run.GetBuffer())
            m_font = buffer->GetFontTable().FindFont(m_attr);
    }

    const wxRichTextAttr& GetAttributes() const { return m_attr; }
    const wxFont& GetFont() const { return m_font; }

    /// The displayed characters of range (clipped to the run).
    wxString GetChunk(const wxRichTextRange& range) const
    {
        const long index = range.GetStart() - m_run.GetRange().GetStart();
        if (index < 0 || range.GetLength() <= 0)
            return wxString();
        return m_text.Mid(size_t(index), size_t(range.GetLength()));
    }

    const wxString& GetText() const { return m_text; }

private:
    const wxRichTextPlainText& m_run;
    wxRichTextAttr m_attr;
    wxString m_text;
    wxFont m_font;
};

/// The tab stops of attr (else the shared defaults) in pixels.
wxArrayInt TabStopsInPixels(const wxRichTextObject& obj, wxDC& dc, const wxRichTextAttr& attr)
{
    const wxArrayInt& stops =
        attr.GetTabs().IsEmpty() ? wxRichTextParagraph::GetDefaultTabs() : attr.GetTabs();
    wxArrayInt pixels;
    for (size_t i = 0; i < stops.GetCount(); i++)
        pixels.Add(obj.ConvertTenthsMMToPixels(dc, stops[i]));
    return pixels;
}

/** Where a tab starting at x ends: the first stop beyond x (the last stop
    when none is), else x plus the overflow step when that stop is not beyond
    x. originX is added to every stop. */
int NextTabStop(const wxArrayInt& stops, int originX, int x, int overflowPixels)
{
    int next = x;
    for (size_t i = 0; i < stops.GetCount(); i++)
    {
        next = stops[i] + originX;
        if (next > x)
            break;
    }
    if (next <= x)
        next = x + overflowPixels;
    return next;
}

void AppendExtents(wxDC& dc, const wxString& text, wxArrayInt& extents)
{
    if (text.empty())
        return;
    const int base = extents.IsEmpty() ? 0 : extents.Last();
    wxArrayInt widths;
    dc.GetPartialTextExtents(text, widths);
    for (size_t i = 0; i < widths.GetCount(); i++)
        extents.Add(base + widths[i]);
}

} // namespace

bool wxRichTextPlainText::GetRangeSize(const wxRichTextRange& range, wxSize& size,
                                       int& descent, wxDC& dc,
                                       wxRichTextDrawingContext& context,
                                       int WXUNUSED(flags), const wxPoint& position,
                                       const wxSize& WXUNUSED(parentSize),
                                       wxArrayInt* partialExtents) const
{
    if (!range.IsWithin(GetRange()))
        return false;

    // Tab stops count from the paragraph's left edge.
    const int relativeX = position.x - (GetParent() ? GetParent()->GetPosition().x : 0);

    const RunPresentation shown(*this, context);
    const wxRichTextAttr& attr = shown.GetAttributes();

    // Scripts and small capitals are measured with a smaller font, which is
    // taken back off the device context afterwards.
    const wxFont& font = shown.GetFont();
    bool reduced = false;
    if (font.IsOk())
    {
        if (HasEffect(attr, wxTEXT_ATTR_EFFECT_SUPERSCRIPT | wxTEXT_ATTR_EFFECT_SUBSCRIPT))
        {
            wxCheckSetFont(dc, ScaledFont(font, 1.0 / ScriptFontDivisor));
            reduced = true;
        }
        else if (HasEffect(attr, wxTEXT_ATTR_EFFECT_SMALL_CAPITALS))
        {
            wxCheckSetFont(dc, ScaledFont(font, SmallCapitalsFactor));
            reduced = true;
        }
        else
            wxCheckSetFont(dc, font);
    }

    wxString chunk = shown.GetChunk(range);
    int width = 0;
    bool haveDescent = false;

    if (chunk.Find(TabChar) != wxNOT_FOUND)
    {
        const wxArrayInt stops = TabStopsInPixels(*this, dc, attr);
        const int overflow = ConvertTenthsMMToPixels(dc, TabOverflowTenthsMM);

        int tabPos;
        while ((tabPos = chunk.Find(TabChar)) != wxNOT_FOUND)
        {
            const wxString fragment = chunk.Left(size_t(tabPos));
            chunk = chunk.Mid(size_t(tabPos) + 1);

            int absoluteWidth;
            if (partialExtents)
            {
                AppendExtents(dc, fragment, *partialExtents);
                absoluteWidth = (partialExtents->IsEmpty() ? 0 : partialExtents->Last()) + relativeX;
            }
            else
            {
                wxCoord w = 0, h = 0;
                dc.GetTextExtent(fragment, &w, &h);
                width += w;
                absoluteWidth = width + relativeX;
                haveDescent = true;
            }

            width = NextTabStop(stops, 0, absoluteWidth, overflow) - relativeX;
            if (partialExtents)
                partialExtents->Add(width);
        }
    }

    if (!chunk.empty())
    {
        if (partialExtents)
            AppendExtents(dc, chunk, *partialExtents);
        else
        {
            wxCoord w = 0, h = 0, d = 0;
            dc.GetTextExtent(chunk, &w, &h, &d);
            width += w;
            descent = d;
            haveDescent = true;
        }
    }

    if (partialExtents)
        size.x = partialExtents->IsEmpty() ? 0 : partialExtents->Last();
    else
        size.x = width;
    size.y = dc.GetCharHeight();

    if (!haveDescent)
    {
        wxCoord w = 0, h = 0, d = 0;
        dc.GetTextExtent(wxS("X"), &w, &h, &d);
        descent = d;
    }

    if (reduced)
        wxCheckSetFont(dc, font);
    return true;
}

bool wxRichTextPlainText::Layout(wxDC& dc, wxRichTextDrawingContext& context,
                                 const wxRect& WXUNUSED(rect),
                                 const wxRect& WXUNUSED(parentRect), int WXUNUSED(style))
{
    if (GetCachedSize().x == -1)
    {
        wxSize size;
        int descent = 0;
        GetRangeSize(GetRange(), size, descent, dc, context, 0, wxPoint(0, 0));
        SetCachedSize(size);
        SetDescent(descent);
    }
    SetMaxSize(GetCachedSize());
    SetMinSize(wxSize(0, 0));
    return true;
}

bool wxRichTextPlainText::Draw(wxDC& dc, wxRichTextDrawingContext& context,
                               const wxRichTextRange& range,
                               const wxRichTextSelection& selection, const wxRect& rect,
                               int descent, int WXUNUSED(style))
{
    const RunPresentation shown(*this, context);
    const wxRichTextAttr& attr = shown.GetAttributes();

    wxRichTextRange selectionRange = wxRICHTEXT_ALL;
    if (selection.IsValid())
    {
        const wxRichTextRangeArray ranges = selection.GetSelectionForObject(this);
        if (!ranges.IsEmpty())
            selectionRange = ranges[0];
    }

    const wxString& text = shown.GetText();
    const wxString chunk = shown.GetChunk(range);

    // Small capitals shrink the font first and set the character height used
    // for placing the text; a script then shrinks that font again. The font
    // is left on the device context.
    int x = rect.x;
    int y;
    const int ownDescent = GetDescent();
    wxFont font = shown.GetFont();
    if (font.IsOk())
    {
        if (HasEffect(attr, wxTEXT_ATTR_EFFECT_SMALL_CAPITALS))
            font = ScaledFont(font, SmallCapitalsFactor);
        wxCheckSetFont(dc, font);
        const int charHeight = dc.GetCharHeight();

        if (HasEffect(attr, wxTEXT_ATTR_EFFECT_SUPERSCRIPT))
        {
            wxCheckSetFont(dc, ScaledFont(font, 1.0 / ScriptFontDivisor));
            y = rect.y;
        }
        else if (HasEffect(attr, wxTEXT_ATTR_EFFECT_SUBSCRIPT))
        {
            wxCheckSetFont(dc, ScaledFont(font, 1.0 / ScriptFontDivisor));
            y = rect.y + rect.height - int(double(charHeight) / ScriptFontDivisor)
                + (descent - ownDescent);
        }
        else
            y = rect.y + rect.height - charHeight - (descent - ownDescent);
    }
    else
        y = rect.y + rect.height - dc.GetCharHeight() - (descent - ownDescent);

    const long start = range.GetStart();
    const long end = range.GetEnd();
    const long selStart = selectionRange.GetStart();
    const long selEnd = selectionRange.GetEnd();
    const long offset = GetRange().GetStart();

    auto part = [&](long from, long to) {
        return text.Mid(size_t(from - offset), size_t(to - from + 1));
    };

    // Drawing pieces separately loses the kerning between them: move the pen
    // by what the pair would have been kerned.
    const bool hasTabs = chunk.Find(TabChar) != wxNOT_FOUND;
    auto correctKerning = [&](long from, long to) {
        const long next = to + 1 - offset;
        if (hasTabs || next < 0 || size_t(next) >= text.length())
            return;
        const wxString drawn = part(from, to);
        wxCoord w1 = 0, w2 = 0, w3 = 0, h = 0;
        dc.GetTextExtent(drawn, &w1, &h);
        dc.GetTextExtent(drawn + text[size_t(next)], &w2, &h);
        dc.GetTextExtent(wxString(text[size_t(next)]), &w3, &h);
        x += w2 - (w1 + w3);
    };

    if (selStart <= start && selEnd >= end)
    {
        wxString str = chunk;
        DrawTabbedString(dc, attr, rect, str, x, y, true);
    }
    else if (selEnd >= start && selStart <= end)
    {
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

        if (selStart > start)
        {
            wxString str = part(start, selStart - 1);
            DrawTabbedString(dc, attr, rect, str, x, y, false);
            correctKerning(start, selStart - 1);
        }
        if (selEnd >= start)
        {
            const long from = wxMax(start, selStart);
            const long to = wxMin(end, selEnd);
            wxString str = part(from, to);
            DrawTabbedString(dc, attr, rect, str, x, y, true);
            correctKerning(from, to);
        }
        if (selEnd < end)
        {
            const long from = wxMin(selEnd + 1, end);
            wxString str = part(from, end);
            DrawTabbedString(dc, attr, rect, str, x, y, false);
        }
    }
    else
    {
        wxString str = chunk;
        DrawTabbedString(dc, attr, rect, str, x, y, false);
    }

    return true;
}

bool wxRichTextPlainText::DrawTabbedString(wxDC& dc, const wxRichTextAttr& attr,
                                           const wxRect& rect, wxString& str, wxCoord& x,
                                           wxCoord& y, bool selected)
{
    const bool hasTabs = str.Find(TabChar) != wxNOT_FOUND;
    wxArrayInt stops;
    int overflow = 0;
    if (hasTabs)
    {
        stops = TabStopsInPixels(*this, dc, attr);
        overflow = ConvertTenthsMMToPixels(dc, TabOverflowTenthsMM);
    }

    if (selected)
    {
        const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        wxCheckSetBrush(dc, wxBrush(highlight));
        wxCheckSetPen(dc, wxPen(highlight, 1, wxPENSTYLE_SOLID));
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    }
    else
    {
        dc.SetTextForeground(attr.GetTextColour());
        if (attr.HasFlag(wxTEXT_ATTR_BACKGROUND_COLOUR) && attr.GetBackgroundColour().IsOk())
        {
            dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
            dc.SetTextBackground(attr.GetBackgroundColour());
        }
        else
            dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    }

    const bool strikeThrough = HasEffect(attr, wxTEXT_ATTR_EFFECT_STRIKETHROUGH);
    auto strike = [&](int lineX, int lineWidth, int textHeight) {
        if (!strikeThrough)
            return;
        const wxPen oldPen = dc.GetPen();
        wxCheckSetPen(dc, wxPen(attr.GetTextColour(), 1));
        dc.DrawLine(lineX, y + textHeight / 2, lineX + lineWidth, y + textHeight / 2);
        if (oldPen.IsOk())
            wxCheckSetPen(dc, oldPen);
    };

    // Tab stops count from the paragraph's left edge.
    const int originX = GetParent() ? GetParent()->GetPosition().x : 0;

    int tabPos;
    while ((tabPos = str.Find(TabChar)) != wxNOT_FOUND)
    {
        const wxString chunk = str.Left(size_t(tabPos));
        str = str.Mid(size_t(tabPos) + 1);

        wxCoord w = 0, h = 0;
        dc.GetTextExtent(chunk, &w, &h);
        const int nextTab = NextTabStop(stops, originX, x + w, overflow);

        if (selected)
        {
            w = nextTab - x;
            dc.DrawRectangle(x, rect.y, w, rect.height);
        }
        dc.DrawText(chunk, x, y);
        strike(x, w, h);
        x = nextTab;
    }

    if (!str.empty())
    {
        wxCoord w = 0, h = 0;
        dc.GetTextExtent(str, &w, &h);
        if (selected)
            dc.DrawRectangle(x, rect.y, w, rect.height);
        dc.DrawText(str, x, y);
        strike(x, w, h);

        wxRichTextRenderer* renderer = wxRichTextBuffer::GetRenderer();
        if (attr.HasTextEffects() && renderer)
            renderer->DrawTextEffects(this, dc, attr, wxRect(x, y, w, h));
        x += w;
        str.clear();
    }
    return true;
}
