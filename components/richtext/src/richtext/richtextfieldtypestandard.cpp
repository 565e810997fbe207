// wxRichTextFieldTypeStandard: sizing, layout and drawing of fields shown
// as labelled boxes, tags or bitmaps.

#include "richtext/richtextfield.h"

#include <wx/dc.h>
#include <wx/settings.h>

wxIMPLEMENT_CLASS(wxRichTextFieldTypeStandard, wxRichTextFieldType);

namespace
{

const wxString kEmptyLabel = wxS("??");

} // namespace

wxRichTextFieldTypeStandard::wxRichTextFieldTypeStandard()
{
    Init();
}

wxRichTextFieldTypeStandard::wxRichTextFieldTypeStandard(const wxString& name,
                                                         const wxString& label,
                                                         int displayStyle)
    : wxRichTextFieldType(name)
{
    Init();
    m_label = label;
    m_displayStyle = displayStyle;
}

wxRichTextFieldTypeStandard::wxRichTextFieldTypeStandard(const wxString& name,
                                                         const wxBitmap& bitmap,
                                                         int displayStyle)
    : wxRichTextFieldType(name)
{
    Init();
    m_bitmap = bitmap;
    m_displayStyle = displayStyle;
}

wxRichTextFieldTypeStandard::wxRichTextFieldTypeStandard(const wxRichTextFieldTypeStandard& field)
    : wxRichTextFieldType(field)
{
    Init();
    Copy(field);
}

void wxRichTextFieldTypeStandard::Init()
{
    m_displayStyle = wxRICHTEXT_FIELD_STYLE_RECTANGLE;
    m_font = wxFont(6, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    m_textColour = *wxWHITE;
    m_borderColour = *wxBLACK;
    m_backgroundColour = *wxBLACK;
    m_verticalPadding = 1;
    m_horizontalPadding = 3;
    m_horizontalMargin = 2;
    m_verticalMargin = 0;
}

void wxRichTextFieldTypeStandard::Copy(const wxRichTextFieldTypeStandard& field)
{
    wxRichTextFieldType::Copy(field);
    m_label = field.m_label;
    m_displayStyle = field.m_displayStyle;
    m_font = field.m_font;
    m_textColour = field.m_textColour;
    m_borderColour = field.m_borderColour;
    m_backgroundColour = field.m_backgroundColour;
    m_verticalPadding = field.m_verticalPadding;
    m_horizontalPadding = field.m_horizontalPadding;
    m_horizontalMargin = field.m_horizontalMargin;
    m_verticalMargin = field.m_verticalMargin;
    m_bitmap = field.m_bitmap;
}

bool wxRichTextFieldTypeStandard::IsTopLevel(wxRichTextField* WXUNUSED(obj)) const
{
    return (m_displayStyle & wxRICHTEXT_FIELD_STYLE_COMPOSITE) != 0;
}

wxSize wxRichTextFieldTypeStandard::GetSize(wxRichTextField* WXUNUSED(obj), wxDC& dc,
                                            wxRichTextDrawingContext& WXUNUSED(context),
                                            int WXUNUSED(style)) const
{
    int width = 0;
    int height = 0;
    if (m_bitmap.IsOk())
    {
        width = m_bitmap.GetWidth() + 2 * m_horizontalMargin;
        height = m_bitmap.GetHeight() + 2 * m_verticalMargin;
    }
    else
    {
        dc.SetFont(m_font);
        wxCoord textWidth = 0, textHeight = 0;
        dc.GetTextExtent(m_label.empty() ? kEmptyLabel : m_label, &textWidth, &textHeight);
        width = textWidth + 2 * (m_horizontalMargin + m_horizontalPadding);
        height = textHeight + 2 * (m_verticalMargin + m_verticalPadding);
    }

    if (!(m_displayStyle & wxRICHTEXT_FIELD_STYLE_NO_BORDER))
    {
        width += 2;
        height += 2;
    }

    // A tag's point.
    if (m_displayStyle & (wxRICHTEXT_FIELD_STYLE_START_TAG | wxRICHTEXT_FIELD_STYLE_END_TAG))
        width += height / 2 - m_horizontalPadding;

    return wxSize(width, height);
}

bool wxRichTextFieldTypeStandard::Layout(wxRichTextField* obj, wxDC& dc,
                                         wxRichTextDrawingContext& context,
                                         const wxRect& WXUNUSED(rect),
                                         const wxRect& WXUNUSED(parentRect), int style)
{
    if (m_displayStyle & wxRICHTEXT_FIELD_STYLE_COMPOSITE)
        return false;

    const wxSize size = GetSize(obj, dc, context, style);
    obj->SetCachedSize(size);
    obj->SetMinSize(size);
    obj->SetMaxSize(size);
    return true;
}

bool wxRichTextFieldTypeStandard::GetRangeSize(wxRichTextField* obj, const wxRichTextRange& range,
                                               wxSize& size, int& descent, wxDC& dc,
                                               wxRichTextDrawingContext& context, int flags,
                                               const wxPoint& position, const wxSize& parentSize,
                                               wxArrayInt* partialExtents) const
{
    if (IsTopLevel(obj))
        return obj->wxRichTextParagraphLayoutBox::GetRangeSize(range, size, descent, dc, context,
                                                               flags, position, parentSize,
                                                               partialExtents);

    size = GetSize(obj, dc, context, 0);
    descent = 0;
    if (partialExtents)
    {
        const int last = partialExtents->IsEmpty() ? 0 : partialExtents->Last();
        partialExtents->Add(last + size.x);
    }
    return true;
}

bool wxRichTextFieldTypeStandard::Draw(wxRichTextField* obj, wxDC& dc,
                                       wxRichTextDrawingContext& WXUNUSED(context),
                                       const wxRichTextRange& WXUNUSED(range),
                                       const wxRichTextSelection& selection, const wxRect& rect,
                                       int descent, int WXUNUSED(style))
{
    if (m_displayStyle & wxRICHTEXT_FIELD_STYLE_COMPOSITE)
        return false;

    wxPen pen(m_borderColour, 1, wxPENSTYLE_SOLID);
    wxBrush brush(m_backgroundColour, wxBRUSHSTYLE_SOLID);

    const bool selected = selection.WithinSelection(obj->GetRange().GetStart(), obj);
    if (selected)
    {
        const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        pen = wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
        brush = wxBrush(highlight);
        dc.SetPen(wxPen(highlight));
        dc.SetBrush(wxBrush(highlight));
        dc.DrawRectangle(rect);
    }

    const wxSize fieldSize = obj->GetCachedSize();
    wxRect objectRect(rect.x + m_horizontalMargin,
                      rect.y + wxMax(0, rect.height - descent - fieldSize.y),
                      fieldSize.x - 2 * m_horizontalMargin, fieldSize.y);
    if (m_displayStyle & wxRICHTEXT_FIELD_STYLE_NO_BORDER)
        objectRect.width -= 1;
    wxRect textRect = objectRect;

    dc.SetPen(pen);
    dc.SetBrush(brush);

    const int x = objectRect.x;
    const int y = objectRect.y;
    const int w = objectRect.width;
    const int h = objectRect.height;
    const int point = h / 2 - m_horizontalPadding;
    if (m_displayStyle & wxRICHTEXT_FIELD_STYLE_END_TAG)
    {
        textRect.x += point;
        textRect.width -= point;
        const wxPoint pts[] = {wxPoint(x + w, y), wxPoint(x + h / 2, y), wxPoint(x, y + h / 2),
                               wxPoint(x + h / 2, y + h), wxPoint(x + w, y + h)};
        dc.DrawPolygon(WXSIZEOF(pts), pts, 0, 0, wxODDEVEN_RULE);
    }
    else if (m_displayStyle & wxRICHTEXT_FIELD_STYLE_START_TAG)
    {
        textRect.width -= point;
        const wxPoint pts[] = {wxPoint(x, y), wxPoint(x + w - h / 2, y), wxPoint(x + w, y + h / 2),
                               wxPoint(x + w - h / 2, y + h), wxPoint(x, y + h)};
        dc.DrawPolygon(WXSIZEOF(pts), pts, 0, 0, wxODDEVEN_RULE);
    }
    else if (m_displayStyle & wxRICHTEXT_FIELD_STYLE_RECTANGLE)
    {
        dc.DrawRoundedRectangle(objectRect, 4.0);
    }

    if (m_bitmap.IsOk())
    {
        const wxRect bitmapRect(textRect.x + (textRect.width - m_bitmap.GetWidth()) / 2,
                                y + m_verticalPadding, m_bitmap.GetWidth(), m_bitmap.GetHeight());
        dc.DrawBitmap(m_bitmap, bitmapRect.GetTopLeft(), true);
        if (selected)
        {
            dc.SetBrush(*wxBLACK_BRUSH);
            dc.SetPen(*wxBLACK_PEN);
            dc.SetLogicalFunction(wxINVERT);
            dc.DrawRectangle(bitmapRect);
            dc.SetLogicalFunction(wxCOPY);
        }
    }
    else
    {
        const wxString label = m_label.empty() ? kEmptyLabel : m_label;
        dc.SetFont(m_font);
        dc.SetTextForeground(m_textColour);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        wxCoord textWidth = 0, textHeight = 0;
        dc.GetTextExtent(label, &textWidth, &textHeight);
        dc.DrawText(label, textRect.x + (textRect.width - textWidth) / 2,
                    y + (h - textHeight) / 2);
    }
    return true;
}
