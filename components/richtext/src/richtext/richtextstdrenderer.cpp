// wxRichTextStdRenderer: bullet fonts, shapes, text and measuring.

#include "richtext/richtextstdrenderer.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "richtext/richtextbuffer.h"
#include "richtext/textattrdimension.h"

wxIMPLEMENT_CLASS(wxRichTextStdRenderer, wxRichTextRenderer);

namespace
{

bool HasEffect(const wxRichTextAttr& attr, int effect)
{
    return attr.HasTextEffects() && (attr.GetTextEffects() & effect) != 0;
}

bool IsCapitalised(const wxRichTextAttr& attr)
{
    return HasEffect(attr, wxTEXT_ATTR_EFFECT_CAPITALS | wxTEXT_ATTR_EFFECT_SMALL_CAPITALS);
}

wxFont FindFont(wxRichTextBuffer* buffer, const wxRichTextAttr& attr)
{
    return buffer ? buffer->GetFontTable().FindFont(attr) : attr.GetFont();
}

/// Scales a font's size, in pixels or points as the attributes give it,
/// truncating to whole units.
void ScaleFont(wxFont& font, const wxRichTextAttr& attr, double factor)
{
    if (attr.HasFontPixelSize())
        font.SetPixelSize(wxSize(0, static_cast<int>(font.GetPixelSize().y * factor)));
    else
        font.SetPointSize(static_cast<int>(font.GetPointSize() * factor));
}

/// The space between a bullet and the text, in pixels for dc.
int BulletRightMarginPixels(wxRichTextParagraph* paragraph, wxDC& dc)
{
    const int margin = wxRichTextBuffer::GetBulletRightMargin();
    if (paragraph)
        return paragraph->ConvertTenthsMMToPixels(dc, margin);
    return wxTextAttrDimensionConverter(dc).ConvertTenthsMMToPixels(margin);
}

/// The left edge of something `width` wide placed in rect by the bullet
/// alignment of attr.
int BulletX(wxRichTextParagraph* paragraph, wxDC& dc, const wxRichTextAttr& attr,
            const wxRect& rect, int width)
{
    if (attr.GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_ALIGN_RIGHT)
        return rect.x + rect.width - (BulletRightMarginPixels(paragraph, dc) + width);
    if (attr.GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_ALIGN_CENTRE)
        return rect.x + rect.width / 2 - width / 2;
    return rect.x;
}

int StandardBulletWidth(wxDC& dc)
{
    return static_cast<int>(dc.GetCharHeight() * wxRichTextBuffer::GetBulletProportion());
}

wxRichTextBuffer* BufferOf(wxRichTextParagraph* paragraph)
{
    return paragraph ? paragraph->GetBuffer() : nullptr;
}

} // namespace

void wxRichTextStdRenderer::SetFontForBullet(wxRichTextBuffer* buffer, wxDC& dc,
                                             const wxRichTextAttr& attr)
{
    wxFont font;
    if ((attr.GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_SYMBOL) && !attr.GetBulletFont().empty() &&
        attr.HasFont())
    {
        // The paragraph's size and style in the bullet font's face.
        wxRichTextAttr fontAttr;
        if (attr.HasFontPixelSize())
            fontAttr.SetFontPixelSize(attr.GetFontSize());
        else
            fontAttr.SetFontPointSize(attr.GetFontSize());
        fontAttr.SetFontStyle(attr.GetFontStyle());
        fontAttr.SetFontWeight(attr.GetFontWeight());
        fontAttr.SetFontUnderlined(attr.GetFontUnderlined());
        fontAttr.SetFontFaceName(attr.GetBulletFont());
        font = FindFont(buffer, fontAttr);
    }
    else if (attr.HasFont())
    {
        font = FindFont(buffer, attr);
    }
    else
    {
        font = *wxNORMAL_FONT;
    }

    if (!font.IsOk())
        return;

    if (HasEffect(attr, wxTEXT_ATTR_EFFECT_SUPERSCRIPT | wxTEXT_ATTR_EFFECT_SUBSCRIPT))
        ScaleFont(font, attr, 1.0 / 1.5);
    else if (HasEffect(attr, wxTEXT_ATTR_EFFECT_SMALL_CAPITALS))
        ScaleFont(font, attr, 0.75);
    dc.SetFont(font);
}

bool wxRichTextStdRenderer::DrawStandardBullet(wxRichTextParagraph* paragraph, wxDC& dc,
                                               const wxRichTextAttr& attr, const wxRect& rect)
{
    if (attr.GetTextColour().IsOk())
    {
        dc.SetPen(wxPen(attr.GetTextColour(), 1, wxPENSTYLE_SOLID));
        dc.SetBrush(wxBrush(attr.GetTextColour(), wxBRUSHSTYLE_SOLID));
    }
    else
    {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
    }
    SetFontForBullet(BufferOf(paragraph), dc, attr);

    const int charHeight = dc.GetCharHeight();
    const int w = StandardBulletWidth(dc);
    // Centred on the middle of the last character cell of the rectangle.
    const int y = rect.y + rect.height - charHeight + (charHeight + 1) / 2 - (w + 1) / 2;
    const int x = BulletX(paragraph, dc, attr, rect, w);

    const wxString& name = attr.GetBulletName();
    if (name == wxS("standard/square"))
    {
        dc.DrawRectangle(x, y, w, w);
    }
    else if (name == wxS("standard/diamond"))
    {
        const wxPoint pts[] = {wxPoint(x, y + w / 2), wxPoint(x + w / 2, y),
                               wxPoint(x + w, y + w / 2), wxPoint(x + w / 2, y + w)};
        dc.DrawPolygon(WXSIZEOF(pts), pts, 0, 0, wxODDEVEN_RULE);
    }
    else if (name == wxS("standard/triangle"))
    {
        const wxPoint pts[] = {wxPoint(x, y), wxPoint(x + w, y + w / 2), wxPoint(x, y + w)};
        dc.DrawPolygon(WXSIZEOF(pts), pts, 0, 0, wxODDEVEN_RULE);
    }
    else if (name == wxS("standard/circle-outline"))
    {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawEllipse(x, y, w, w);
    }
    else
    {
        dc.DrawEllipse(x, y, w, w);
    }
    return true;
}

bool wxRichTextStdRenderer::DrawTextBullet(wxRichTextParagraph* paragraph, wxDC& dc,
                                           const wxRichTextAttr& attr, const wxRect& rect,
                                           const wxString& text)
{
    if (text.empty())
        return false;

    SetFontForBullet(BufferOf(paragraph), dc, attr);
    const wxString shown = IsCapitalised(attr) ? text.Upper() : text;

    dc.SetTextForeground(attr.GetTextColour().IsOk()
                             ? attr.GetTextColour()
                             : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    wxCoord width = 0, height = 0;
    dc.GetTextExtent(shown, &width, &height);
    const int y = rect.y + rect.height - dc.GetCharHeight();
    const int x = BulletX(paragraph, dc, attr, rect, width);
    dc.DrawText(shown, x, y);
    return true;
}

bool wxRichTextStdRenderer::DrawBitmapBullet(wxRichTextParagraph* WXUNUSED(paragraph),
                                             wxDC& WXUNUSED(dc),
                                             const wxRichTextAttr& WXUNUSED(attr),
                                             const wxRect& WXUNUSED(rect))
{
    return false;
}

bool wxRichTextStdRenderer::EnumerateStandardBulletNames(wxArrayString& bulletNames)
{
    bulletNames.Add(wxS("standard/circle"));
    bulletNames.Add(wxS("standard/circle-outline"));
    bulletNames.Add(wxS("standard/square"));
    bulletNames.Add(wxS("standard/diamond"));
    bulletNames.Add(wxS("standard/triangle"));
    return true;
}

bool wxRichTextStdRenderer::MeasureBullet(wxRichTextParagraph* paragraph, wxDC& dc,
                                          const wxRichTextAttr& attr, wxSize& sz)
{
    SetFontForBullet(BufferOf(paragraph), dc, attr);

    if (attr.GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_STANDARD)
    {
        sz.x = StandardBulletWidth(dc);
    }
    else if (!attr.GetBulletText().empty())
    {
        const wxString& text = attr.GetBulletText();
        sz = dc.GetTextExtent(IsCapitalised(attr) ? text.Upper() : text);
    }
    else if (attr.GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_BITMAP)
    {
        sz = wxSize(10, 10);
    }
    else
    {
        sz = dc.GetTextExtent(wxS("8888."));
    }
    return true;
}
