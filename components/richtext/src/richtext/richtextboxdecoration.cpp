// Box decorations: the drop shadow, background, editing guidelines, border
// and outline that boxes, cells and images paint around their content, and
// the drawing of one group of four border sides.

#include "richtext/richtextobject.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtexttable.h"

namespace
{

const wxColour kLightGrey(192, 192, 192);

wxTextAttrDimensionConverter ConverterFor(wxDC& dc, wxRichTextBuffer* buffer)
{
    return wxTextAttrDimensionConverter(dc, buffer ? buffer->GetScale() : 1.0);
}

/// The corner radius in pixels; 0 when the box has none or a value that is
/// not positive.
int CornerRadiusPixels(const wxTextAttrDimensionConverter& converter, const wxTextBoxAttr& box)
{
    if (!box.HasCornerRadius() || box.GetCornerRadius().GetValue() <= 0)
        return 0;
    return converter.GetPixels(box.GetCornerRadius());
}

/// A one-pixel solid pen with mitre joins and a solid brush, both of colour.
void SetSolidFill(wxDC& dc, const wxColour& colour)
{
    wxPen pen(colour, 1, wxPENSTYLE_SOLID);
    pen.SetJoin(wxJOIN_MITER);
    dc.SetPen(pen);
    dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
}

/// The shadow's colour, blended against white by its opacity.
wxColour ShadowColour(const wxTextAttrShadow& shadow)
{
    wxColour colour = shadow.HasColour() ? shadow.GetColour() : kLightGrey;
    if (!shadow.GetOpacity().IsValid())
        return colour;

    const double p = shadow.GetOpacity().GetValue() / 100.0;
    const auto blend = [p](unsigned char c) {
        const int value = static_cast<int>(c * p + (1.0 - p) * 255.0);
        return static_cast<unsigned char>(wxMax(0, wxMin(255, value)));
    };
    return wxColour(blend(colour.Red()), blend(colour.Green()), blend(colour.Blue()), 255);
}

/// What lies behind a box without a background: its parent container's
/// background, else the buffer's, else white.
wxColour NearestBackground(wxRichTextBuffer* buffer, wxRichTextObject* obj)
{
    if (obj)
    {
        const wxRichTextParagraphLayoutBox* container = obj->GetParentContainer();
        if (container && container->GetAttributes().HasBackgroundColour())
            return container->GetAttributes().GetBackgroundColour();
    }
    if (buffer && buffer->GetAttributes().HasBackgroundColour()
        && buffer->GetAttributes().GetBackgroundColour().IsOk())
    {
        return buffer->GetAttributes().GetBackgroundColour();
    }
    return *wxWHITE;
}

void DrawShadow(wxDC& dc, const wxTextAttrDimensionConverter& converter,
                wxRichTextBuffer* buffer, const wxRichTextAttr& attr, const wxRect& borderRect,
                wxRichTextObject* obj)
{
    const wxTextBoxAttr& box = attr.GetTextBoxAttr();
    const wxTextAttrShadow& shadow = box.GetShadow();

    wxRect shadowRect = borderRect;
    if (shadow.GetOffsetX().IsValid())
        shadowRect.x += converter.GetPixels(shadow.GetOffsetX());
    if (shadow.GetOffsetY().IsValid())
        shadowRect.y += converter.GetPixels(shadow.GetOffsetY(), wxVERTICAL);
    if (shadow.GetSpread().IsValid())
    {
        const int spread = converter.GetPixels(shadow.GetSpread());
        shadowRect.x -= spread;
        shadowRect.y -= spread;
        shadowRect.width += 2 * spread;
        shadowRect.height += 2 * spread;
    }

    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ShadowColour(shadow), wxBRUSHSTYLE_SOLID));
    const int radius = CornerRadiusPixels(converter, box);
    if (radius >= 1)
        dc.DrawRoundedRectangle(shadowRect, radius);
    else
        dc.DrawRectangle(shadowRect);

    // A transparent box would show the shadow through itself.
    if (!attr.HasBackgroundColour())
    {
        dc.SetBrush(wxBrush(NearestBackground(buffer, obj), wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(borderRect);
    }
}

void DrawBackground(wxDC& dc, const wxTextAttrDimensionConverter& converter,
                    const wxRichTextAttr& attr, const wxRect& borderRect, bool selected)
{
    const wxColour colour = selected ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)
                                     : attr.GetBackgroundColour();
    SetSolidFill(dc, colour);

    const wxTextBoxAttr& box = attr.GetTextBoxAttr();
    if (box.HasCornerRadius() && box.GetCornerRadius().GetValue() > 0)
    {
        const int radius = converter.GetPixels(box.GetCornerRadius());
        if (radius >= 1)
            dc.DrawRoundedRectangle(borderRect, radius);
    }
    else
        dc.DrawRectangle(borderRect);
}

/// Light grey one-pixel sides around the box, leaving out the sides a table
/// cell draws with its own borders (or shares with its neighbours).
wxTextAttrBorders GuidelineBorders(const wxRichTextAttr& attr, wxRichTextObject* obj)
{
    wxRichTextAttr guides;
    wxTextAttrBorders& borders = guides.GetTextBoxAttr().GetBorder();
    borders.SetColour(kLightGrey);
    borders.SetWidth(1, wxTEXT_ATTR_UNITS_PIXELS);
    borders.SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);

    if (dynamic_cast<wxRichTextCell*>(obj))
    {
        bool collapse = false;
        if (const wxRichTextObject* table = obj->GetParent())
        {
            const wxTextBoxAttr& tableBox = table->GetAttributes().GetTextBoxAttr();
            collapse = tableBox.HasCollapseBorders()
                       && tableBox.GetCollapseBorders() == wxTEXT_BOX_ATTR_COLLAPSE_FULL;
        }
        const wxTextAttrBorders& own = attr.GetTextBoxAttr().GetBorder();
        if (own.GetLeft().IsValid() || collapse)
            borders.GetLeft().Reset();
        if (own.GetTop().IsValid() || collapse)
            borders.GetTop().Reset();
        if (own.GetRight().IsValid())
            borders.GetRight().Reset();
        if (own.GetBottom().IsValid())
            borders.GetBottom().Reset();
    }
    return borders;
}

/// Whether a side is drawn at all.
bool TakesPart(const wxTextAttrBorder& side)
{
    return side.IsValid() && side.GetWidth().GetValue() >= 1
           && side.GetStyle() != wxTEXT_BOX_ATTR_BORDER_NONE;
}

wxPenStyle PenStyleFor(const wxTextAttrBorder& side)
{
    switch (side.GetStyle())
    {
    case wxTEXT_BOX_ATTR_BORDER_DOTTED:
        return wxPENSTYLE_DOT;
    case wxTEXT_BOX_ATTR_BORDER_DASHED:
        return wxPENSTYLE_LONG_DASH;
    default:
        // Double, groove, ridge, inset and outset are drawn as solid lines.
        return wxPENSTYLE_SOLID;
    }
}

enum class Side
{
    Left,
    Right,
    Top,
    Bottom
};

void DrawSide(wxDC& dc, const wxTextAttrDimensionConverter& converter,
              const wxTextAttrBorder& border, Side side, const wxRect& rect)
{
    const int w = converter.GetPixels(border.GetWidth());
    const wxPenStyle penStyle = PenStyleFor(border);
    const wxColour colour = border.GetColour();
    const int x = rect.x;
    const int y = rect.y;
    const int right = rect.x + rect.width - 1;
    const int bottom = rect.y + rect.height - 1;

    if (w != 1 && penStyle == wxPENSTYLE_SOLID)
    {
        SetSolidFill(dc, colour);
        switch (side)
        {
        case Side::Left:
            dc.DrawRectangle(x, y, w, rect.height);
            break;
        case Side::Right:
            dc.DrawRectangle(rect.x + rect.width - w, y, w, rect.height);
            break;
        case Side::Top:
            dc.DrawRectangle(x, y, rect.width, w);
            break;
        case Side::Bottom:
            dc.DrawRectangle(x, rect.y + rect.height - w, rect.width, w);
            break;
        }
        return;
    }

    dc.SetPen(wxPen(colour, w, penStyle));
    switch (side)
    {
    case Side::Left:
        dc.DrawLine(x, y, x, bottom);
        break;
    case Side::Right:
        dc.DrawLine(right, y, right, bottom);
        break;
    case Side::Top:
        dc.DrawLine(x, y, right, y);
        break;
    case Side::Bottom:
        dc.DrawLine(x, bottom, right, bottom);
        break;
    }
}

} // namespace

bool wxRichTextObject::DrawBoxAttributes(wxDC& dc, wxRichTextBuffer* buffer,
                                         const wxRichTextAttr& attr, const wxRect& boxRect,
                                         int flags, wxRichTextObject* obj)
{
    wxRect marginRect = boxRect;
    wxRect borderRect, contentRect, paddingRect, outlineRect;
    GetBoxRects(dc, buffer, attr, marginRect, borderRect, contentRect, paddingRect, outlineRect);

    const wxTextAttrDimensionConverter converter = ConverterFor(dc, buffer);
    const wxTextBoxAttr& box = attr.GetTextBoxAttr();

    if (box.GetShadow().IsValid())
        DrawShadow(dc, converter, buffer, attr, borderRect, obj);

    const bool selected = (flags & wxRICHTEXT_DRAW_SELECTED) != 0;
    if (selected || attr.HasBackgroundColour())
        DrawBackground(dc, converter, attr, borderRect, selected);

    if (flags & wxRICHTEXT_DRAW_GUIDELINES)
        DrawBorder(dc, buffer, attr, GuidelineBorders(attr, obj), borderRect, flags);

    if (box.GetBorder().IsValid())
        DrawBorder(dc, buffer, attr, box.GetBorder(), borderRect, flags);

    if (box.GetOutline().IsValid())
        DrawBorder(dc, buffer, attr, box.GetOutline(), outlineRect, flags);

    return true;
}

bool wxRichTextObject::DrawBorder(wxDC& dc, wxRichTextBuffer* buffer,
                                  const wxRichTextAttr& attr, const wxTextAttrBorders& borders,
                                  const wxRect& rect, int WXUNUSED(flags))
{
    const wxTextAttrDimensionConverter converter = ConverterFor(dc, buffer);
    const wxTextBoxAttr& box = attr.GetTextBoxAttr();

    // A rounded border is one rectangle in the left side's colour, width and
    // style; the other sides' settings play no part.
    const wxTextAttrBorder& left = borders.GetLeft();
    if (box.HasCornerRadius() && TakesPart(left))
    {
        const int radius = converter.GetPixels(box.GetCornerRadius());
        if (radius > 0)
        {
            const int w = converter.GetPixels(left.GetWidth());
            wxRect r = rect;
            if (w >= 2)
            {
                // Keeps the thick pen inside the rectangle.
                const int h = int(w * 0.5 + 0.5);
                r.x += h;
                r.y += h;
                r.width -= 2 * h - 1;
                r.height -= 2 * h - 1;
            }
            dc.SetPen(wxPen(left.GetColour(), w, PenStyleFor(left)));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRoundedRectangle(r, radius);
            return true;
        }
    }

    if (TakesPart(borders.GetLeft()))
        DrawSide(dc, converter, borders.GetLeft(), Side::Left, rect);
    if (TakesPart(borders.GetRight()))
        DrawSide(dc, converter, borders.GetRight(), Side::Right, rect);
    if (TakesPart(borders.GetTop()))
        DrawSide(dc, converter, borders.GetTop(), Side::Top, rect);
    if (TakesPart(borders.GetBottom()))
        DrawSide(dc, converter, borders.GetBottom(), Side::Bottom, rect);
    return true;
}
