// The box model of rich-text objects: margins, borders, padding and outline
// around a content rectangle, the space a child may take in its parent, and
// fitting an object to its best width.

#include "richtext/richtextobject.h"

#include <wx/dc.h>

#include "richtext/richtextbuffer.h"

namespace
{

/// Pixels of a dimension, or 0 when it is not set.
int PixelsIfValid(const wxTextAttrDimensionConverter& converter,
                  const wxTextAttrDimension& dim)
{
    return dim.IsValid() ? converter.GetPixels(dim, wxHORIZONTAL) : 0;
}

} // namespace

bool wxRichTextObject::GetBoxRects(wxDC& dc, wxRichTextBuffer* buffer,
                                   const wxRichTextAttr& attr, wxRect& marginRect,
                                   wxRect& borderRect, wxRect& contentRect,
                                   wxRect& paddingRect, wxRect& outlineRect)
{
    const wxTextAttrDimensionConverter converter(dc, buffer ? buffer->GetScale() : 1.0);
    const wxTextBoxAttr& box = attr.GetTextBoxAttr();

    const int marginLeft = PixelsIfValid(converter, box.GetMargins().GetLeft());
    const int marginRight = PixelsIfValid(converter, box.GetMargins().GetRight());
    const int marginTop = PixelsIfValid(converter, box.GetMargins().GetTop());
    const int marginBottom = PixelsIfValid(converter, box.GetMargins().GetBottom());

    const int borderLeft = PixelsIfValid(converter, box.GetBorder().GetLeft().GetWidth());
    const int borderRight = PixelsIfValid(converter, box.GetBorder().GetRight().GetWidth());
    const int borderTop = PixelsIfValid(converter, box.GetBorder().GetTop().GetWidth());
    const int borderBottom = PixelsIfValid(converter, box.GetBorder().GetBottom().GetWidth());

    const int paddingLeft = PixelsIfValid(converter, box.GetPadding().GetLeft());
    const int paddingRight = PixelsIfValid(converter, box.GetPadding().GetRight());
    const int paddingTop = PixelsIfValid(converter, box.GetPadding().GetTop());
    const int paddingBottom = PixelsIfValid(converter, box.GetPadding().GetBottom());

    const int outlineLeft = PixelsIfValid(converter, box.GetOutline().GetLeft().GetWidth());
    const int outlineRight = PixelsIfValid(converter, box.GetOutline().GetRight().GetWidth());
    const int outlineTop = PixelsIfValid(converter, box.GetOutline().GetTop().GetWidth());
    const int outlineBottom = PixelsIfValid(converter, box.GetOutline().GetBottom().GetWidth());

    const int leftTotal = marginLeft + borderLeft + paddingLeft;
    const int rightTotal = marginRight + borderRight + paddingRight;
    const int topTotal = marginTop + borderTop + paddingTop;
    const int bottomTotal = marginBottom + borderBottom + paddingBottom;

    if (marginRect != wxRect())
    {
        contentRect.x = marginRect.x + leftTotal;
        contentRect.y = marginRect.y + topTotal;
        contentRect.width = marginRect.width - (leftTotal + rightTotal);
        contentRect.height = marginRect.height - (topTotal + bottomTotal);
    }
    else
    {
        marginRect.x = contentRect.x - leftTotal;
        marginRect.y = contentRect.y - topTotal;
        marginRect.width = contentRect.width + (leftTotal + rightTotal);
        marginRect.height = contentRect.height + (topTotal + bottomTotal);
    }

    borderRect.x = marginRect.x + marginLeft;
    borderRect.y = marginRect.y + marginTop;
    borderRect.width = marginRect.width - (marginLeft + marginRight);
    borderRect.height = marginRect.height - (marginTop + marginBottom);

    paddingRect.x = marginRect.x + marginLeft + borderLeft;
    paddingRect.y = marginRect.y + marginTop + borderTop;
    paddingRect.width = marginRect.width - (marginLeft + marginRight + borderLeft + borderRight);
    paddingRect.height = marginRect.height - (marginTop + marginBottom + borderTop + borderBottom);

    // The outline lies outside the margin box and never moves or sizes the
    // object.
    outlineRect.x = marginRect.x - outlineLeft;
    outlineRect.y = marginRect.y - outlineTop;
    outlineRect.width = marginRect.width + (outlineLeft + outlineRight);
    outlineRect.height = marginRect.height + (outlineTop + outlineBottom);

    return true;
}

bool wxRichTextObject::GetTotalMargin(wxDC& dc, wxRichTextBuffer* buffer,
                                      const wxRichTextAttr& attr, int& leftMargin,
                                      int& rightMargin, int& topMargin,
                                      int& bottomMargin)
{
    wxRect marginRect(0, 0, 1000, 1000);
    wxRect borderRect, contentRect, paddingRect, outlineRect;
    GetBoxRects(dc, buffer, attr, marginRect, borderRect, contentRect, paddingRect,
                outlineRect);

    leftMargin = contentRect.GetLeft() - marginRect.GetLeft();
    rightMargin = marginRect.GetRight() - contentRect.GetRight();
    topMargin = contentRect.GetTop() - marginRect.GetTop();
    bottomMargin = marginRect.GetBottom() - contentRect.GetBottom();
    return true;
}

wxRect wxRichTextObject::GetAvailableContentArea(wxDC& dc,
                                                 wxRichTextDrawingContext& context,
                                                 const wxRect& outerRect) const
{
    wxRect marginRect = outerRect;
    wxRect borderRect, contentRect, paddingRect, outlineRect;

    wxRichTextAttr attr(GetAttributes());
    // Adjusting reads the drawing context only; the object is not changed.
    const_cast<wxRichTextObject*>(this)->AdjustAttributes(attr, context);

    GetBoxRects(dc, GetBuffer(), attr, marginRect, borderRect, contentRect,
                paddingRect, outlineRect);
    return contentRect;
}

wxRect wxRichTextObject::AdjustAvailableSpace(wxDC& dc, wxRichTextBuffer* buffer,
                                              const wxRichTextAttr& WXUNUSED(parentAttr),
                                              const wxRichTextAttr& childAttr,
                                              const wxRect& availableParentSpace,
                                              const wxRect& availableContainerSpace)
{
    wxRect rect = availableParentSpace;
    const wxTextAttrDimensionConverter converter(dc, buffer ? buffer->GetScale() : 1.0,
                                                 availableContainerSpace.GetSize());
    const wxTextBoxAttr& box = childAttr.GetTextBoxAttr();

    if (box.GetWidth().IsValid())
        rect.width = converter.GetPixels(box.GetWidth(), wxHORIZONTAL);
    if (box.GetHeight().IsValid())
        rect.height = converter.GetPixels(box.GetHeight(), wxVERTICAL);

    // A relative right or bottom position aligns the object with the
    // container's edge; its value is not added.
    if (box.GetPosition().GetLeft().IsValid())
        rect.x += converter.GetPixels(box.GetPosition().GetLeft(), wxHORIZONTAL);
    else if (box.GetPosition().GetRight().IsValid())
    {
        if (box.GetPosition().GetRight().GetPosition() == wxTEXT_BOX_ATTR_POSITION_RELATIVE)
            rect.x = availableContainerSpace.x + availableContainerSpace.width - rect.width;
        else
            rect.x += converter.GetPixels(box.GetPosition().GetRight(), wxHORIZONTAL);
    }

    if (box.GetPosition().GetTop().IsValid())
        rect.y += converter.GetPixels(box.GetPosition().GetTop(), wxVERTICAL);
    else if (box.GetPosition().GetBottom().IsValid())
    {
        if (box.GetPosition().GetBottom().GetPosition() == wxTEXT_BOX_ATTR_POSITION_RELATIVE)
            rect.y = availableContainerSpace.y + availableContainerSpace.height - rect.height;
        else
            rect.y += converter.GetPixels(box.GetPosition().GetBottom(), wxVERTICAL);
    }

    if (rect.width > availableParentSpace.width)
        rect.width = availableParentSpace.width;

    return rect;
}

void wxRichTextObject::InvalidateForBestSizeLayout()
{
    wxRichTextInvalidateAllExceptFloats(this);
}

bool wxRichTextObject::LayoutToBestSize(wxDC& dc, wxRichTextDrawingContext& context,
                                        wxRichTextBuffer* buffer,
                                        const wxRichTextAttr& parentAttr,
                                        const wxRichTextAttr& attr,
                                        const wxRect& availableParentSpace,
                                        const wxRect& availableContainerSpace,
                                        int style)
{
    wxRect childRect = AdjustAvailableSpace(dc, buffer, parentAttr, attr,
                                            availableParentSpace,
                                            availableContainerSpace);
    Layout(dc, context, childRect, availableContainerSpace, style);

    const wxSize maxSize = GetMaxSize();

    // A left-aligned object without a width of its own that came out narrower
    // than its space takes its best width; centred, right-aligned and
    // justified objects keep the first layout.
    if (!attr.GetTextBoxAttr().GetWidth().IsValid() && childRect.width > maxSize.x
        && (!attr.HasAlignment() || attr.GetAlignment() == wxTEXT_ALIGNMENT_LEFT))
    {
        InvalidateForBestSizeLayout();

        wxRichTextAttr newAttr(attr);
        newAttr.GetTextBoxAttr().GetWidth().SetValue(maxSize.x, wxTEXT_ATTR_UNITS_PIXELS);
        newAttr.GetTextBoxAttr().GetWidth().SetPosition(wxTEXT_BOX_ATTR_POSITION_ABSOLUTE);

        childRect = AdjustAvailableSpace(dc, buffer, parentAttr, newAttr,
                                         availableParentSpace, availableContainerSpace);
        Layout(dc, context, childRect, availableContainerSpace, style);
    }
    return true;
}
