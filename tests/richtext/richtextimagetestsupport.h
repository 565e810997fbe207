// Shared pieces for the tests of rich-text images: pictures made in the
// test, pixel comparisons, and a buffer drawn on a white memory DC.
#pragma once

#include <cstring>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextimage.h"
#include "richtextruntestsupport.h"

#include <gtest/gtest.h>

namespace ritest {

/// A different colour in every pixel, so that any resampling shows.
inline wxImage PatternImage(int width, int height)
{
    wxImage image(width, height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            image.SetRGB(x, y, (x * 37) & 0xFF, (y * 59) & 0xFF, ((x ^ y) * 11) & 0xFF);
    return image;
}

inline wxImage SolidImage(int width, int height, const wxColour& colour)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return image;
}

inline bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.GetSize() == b.GetSize() &&
           memcmp(a.GetData(), b.GetData(), size_t(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

inline wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

inline wxTextAttrDimension Px(int value)
{
    return wxTextAttrDimension(value, wxTEXT_ATTR_UNITS_PIXELS);
}

/// Attributes with the same margin in pixels on all four sides.
inline wxRichTextAttr WithMargins(int margin)
{
    wxRichTextAttr attr;
    wxTextAttrDimensions& margins = attr.GetTextBoxAttr().GetMargins();
    margins.GetLeft() = margins.GetRight() = margins.GetTop() = margins.GetBottom() = Px(margin);
    return attr;
}

/**
    A buffer drawn on a white memory DC. Pictures are added with the layout
    box's AddImage, so each sits in its own paragraph of the buffer.
*/
class ImageTest : public ::testing::Test
{
protected:
    ImageTest() : m_bitmap(400, 300, 24), m_context(&m_buffer)
    {
        m_dc.SelectObject(m_bitmap);
        m_dc.SetBackground(*wxWHITE_BRUSH);
        m_dc.Clear();
    }
    ~ImageTest() override { m_dc.SelectObject(wxNullBitmap); }

    wxRichTextImage* Add(const wxImage& image, const wxRichTextAttr& attr = wxRichTextAttr())
    {
        return AddTo(m_buffer, image, attr);
    }

    static wxRichTextImage* AddTo(wxRichTextBuffer& buffer, const wxImage& image,
                                  const wxRichTextAttr& attr)
    {
        buffer.AddImage(image);
        wxRichTextParagraph* para =
            dynamic_cast<wxRichTextParagraph*>(buffer.GetChildren().GetLast()->GetData());
        wxRichTextImage* obj = para ? dynamic_cast<wxRichTextImage*>(para->GetChild(0)) : nullptr;
        if (obj)
            obj->SetAttributes(attr);
        return obj;
    }

    /// An image whose bytes are not a picture.
    wxRichTextImage* AddUndecodable()
    {
        wxRichTextImageBlock block;
        unsigned char* data = new unsigned char[64];
        memset(data, 0x42, 64);
        block.SetData(data);
        block.SetDataSize(64);
        block.SetImageType(wxBITMAP_TYPE_PNG);
        wxRichTextParagraph* para = new wxRichTextParagraph(&m_buffer);
        m_buffer.AppendChild(para);
        wxRichTextImage* obj = new wxRichTextImage(block, para);
        para->AppendChild(obj);
        m_buffer.UpdateRanges();
        return obj;
    }

    wxSize LoadCache(wxRichTextImage* obj, const wxSize& parentSize, bool* ok = nullptr)
    {
        wxSize size;
        const bool loaded = obj->LoadImageCache(m_dc, m_context, size, false, parentSize);
        if (ok)
            *ok = loaded;
        return size;
    }

    wxImage Screen()
    {
        return rttest::DrawnImage(m_dc, m_bitmap);
    }

    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxRichTextBuffer m_buffer;
    wxRichTextDrawingContext m_context;
};

/// A container large enough never to limit a picture.
inline const wxSize kRoomy(2000, 2000);

} // namespace ritest
