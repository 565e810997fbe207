// wxRichTextParagraphMetrics: a paragraph's attributes resolved to pixels for
// one layout, and the sizes the layout leaves on the paragraph.

#include "richtext/richtextparagraphmetrics.h"

#include <wx/dc.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextrenderer.h"

namespace
{

bool HasBullet(const wxRichTextAttr& attr)
{
    return attr.HasBulletStyle() && attr.GetBulletStyle() != wxTEXT_ATTR_BULLET_STYLE_NONE;
}

} // namespace

wxRichTextParagraphMetrics::wxRichTextParagraphMetrics(wxRichTextParagraph& para, wxDC& dc,
                                                       const wxRichTextAttr& paraAttr)
    : attr(paraAttr)
{
    wxRichTextBuffer* buffer = para.GetBuffer();

    spaceBefore = para.ConvertTenthsMMToPixels(dc, attr.GetParagraphSpacingBefore());
    spaceAfter = para.ConvertTenthsMMToPixels(dc, attr.GetParagraphSpacingAfter());
    leftIndent = para.ConvertTenthsMMToPixels(dc, attr.GetLeftIndent());
    leftSubIndent = para.ConvertTenthsMMToPixels(dc, attr.GetLeftSubIndent());
    rightIndent = para.ConvertTenthsMMToPixels(dc, attr.GetRightIndent());

    // Line spacing in tenths of the line: 10 single (adds nothing), 15 half a
    // line more, 20 a whole line; below 10 pulls lines together.
    if (attr.HasLineSpacing() && attr.GetLineSpacing() > 0 && attr.HasFont() && buffer)
    {
        const wxFont font = buffer->GetFontTable().FindFont(attr);
        if (font.IsOk())
        {
            wxCheckSetFont(dc, font);
            lineSpacing = int(double(dc.GetCharHeight())
                              * (double(attr.GetLineSpacing()) / 10.0 - 1.0));
        }
    }

    // A bullet without a sub-indent takes its own width and a space.
    wxRichTextRenderer* renderer = wxRichTextBuffer::GetRenderer();
    wxSize bulletSize;
    if (leftSubIndent == 0 && HasBullet(attr) && renderer
        && renderer->MeasureBullet(&para, dc, attr, bulletSize)
        && SetFont(dc, buffer, attr).IsOk())
    {
        wxCoord spaceWidth = 0, h = 0;
        dc.GetTextExtent(wxS(" "), &spaceWidth, &h);
        leftSubIndent = bulletSize.x + spaceWidth;
    }

    // Without a bullet only the following lines use the sub-indent.
    startSubsequent = leftIndent + leftSubIndent;
    startFirst = HasBullet(attr) ? startSubsequent : leftIndent;

    // The margin box around an empty content box gives the extras.
    wxRect marginRect, borderRect, contentRect(0, 0, 0, 0), paddingRect, outlineRect;
    wxRichTextObject::GetBoxRects(dc, buffer, attr, marginRect, borderRect, contentRect,
                                  paddingRect, outlineRect);
    leftExtra = -marginRect.x;
    topExtra = -marginRect.y;
    rightExtra = marginRect.x + marginRect.width;
    verticalExtra = marginRect.height;

    startFirst += leftExtra;
    startSubsequent += leftExtra;
}

wxSize wxRichTextParagraphMetrics::MarginBoxSize(wxDC& dc, wxRichTextBuffer* buffer,
                                                 const wxSize& contentSize) const
{
    wxRect marginRect, borderRect, contentRect(wxPoint(0, 0), contentSize), paddingRect,
        outlineRect;
    wxRichTextObject::GetBoxRects(dc, buffer, attr, marginRect, borderRect, contentRect,
                                  paddingRect, outlineRect);
    return marginRect.GetSize();
}

void wxRichTextParagraphMetrics::SetSizes(wxRichTextParagraph& para, wxDC& dc, int maxWidth,
                                          int contentBottom, int oneLineWidth) const
{
    wxRichTextBuffer* buffer = para.GetBuffer();
    const int contentHeight = contentBottom - topExtra + spaceAfter;

    const wxSize cachedSize = MarginBoxSize(dc, buffer, wxSize(maxWidth - leftExtra, contentHeight));
    para.SetCachedSize(cachedSize);

    // All the text on one line, but never narrower than the paragraph is.
    const wxSize widest = MarginBoxSize(
        dc, buffer,
        wxSize(rightIndent + oneLineWidth + wxMax(leftIndent, leftIndent + leftSubIndent),
               contentHeight));
    para.SetMaxSize(wxSize(wxMax(widest.x, cachedSize.x), cachedSize.y));

    // The narrowest: the objects that cannot be broken, and one character.
    const bool floatingMode = wxRichTextBuffer::GetFloatingLayoutMode();
    int minWidth = 0;
    for (wxRichTextObjectList::compatibility_iterator node = para.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextObject* child = node->GetData();
        if ((child->IsFloating() && floatingMode) || child->GetRange().GetLength() <= 0
            || dynamic_cast<const wxRichTextPlainText*>(child))
            continue;
        if (child->GetCachedSize().x > minWidth)
            minWidth = child->GetMinSize().x;
    }
    SetFont(dc, buffer, attr);
    minWidth = wxMax(minWidth, int(dc.GetCharWidth()));
    para.SetMinSize(MarginBoxSize(dc, buffer, wxSize(minWidth, contentHeight)));
}

wxFont wxRichTextParagraphMetrics::SetFont(wxDC& dc, wxRichTextBuffer* buffer,
                                           const wxRichTextAttr& attr)
{
    const wxFont font = buffer ? buffer->GetFontTable().FindFont(attr) : attr.GetFont();
    if (font.IsOk())
        wxCheckSetFont(dc, font);
    return font;
}

int wxRichTextParagraphMetrics::DescentOfX(wxDC& dc)
{
    wxCoord w = 0, h = 0, descent = 0;
    dc.GetTextExtent(wxS("X"), &w, &h, &descent);
    return descent;
}
