// Covers components/richtext/src/richtext/richtextimagecache.cpp
#include "richtext/richtextimage.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "richtext/richtextctrl.h"
#include "richtextimagetestsupport.h"

using namespace ritest;
using ImageCacheTest = ritest::ImageTest;

TEST_F(ImageCacheTest, LargePictureIsScaledOnceToTheContainerWidth)
{
    const wxImage image = PatternImage(800, 600);
    wxRichTextImage* obj = Add(image, WithMargins(10));

    bool ok = false;
    // The paragraph's container (the buffer, with margins of 4 pixels) is
    // 528 wide: its content is 520, and the image's own margins leave 500.
    EXPECT_EQ(LoadCache(obj, wxSize(528, 400), &ok), wxSize(500, 375));
    EXPECT_TRUE(ok);
    EXPECT_EQ(obj->GetOriginalImageSize(), wxSize(800, 600));
    EXPECT_EQ(obj->GetImageState(), wxRichTextImage::ImageState_Loaded);
    EXPECT_TRUE(SamePixels(obj->GetImageCache().ConvertToImage(),
                           image.Scale(500, 375, wxIMAGE_QUALITY_HIGH)));

    // Layout takes the margin box.
    ASSERT_TRUE(obj->Layout(m_dc, m_context, wxRect(7, 9, 528, 400), wxRect(0, 0, 528, 400), 0));
    EXPECT_EQ(obj->GetCachedSize(), wxSize(520, 395));
    EXPECT_EQ(obj->GetMinSize(), wxSize(520, 395));
    EXPECT_EQ(obj->GetMaxSize(), wxSize(520, 395));
    EXPECT_EQ(obj->GetPosition(), wxPoint(7, 9));

    wxSize size;
    int descent = -1;
    wxArrayInt extents;
    ASSERT_TRUE(obj->GetRangeSize(obj->GetRange(), size, descent, m_dc, m_context, 0,
                                  wxPoint(0, 0), wxSize(528, 400), &extents));
    EXPECT_EQ(size, wxSize(520, 395));
    ASSERT_EQ(extents.size(), 1u);
    EXPECT_EQ(extents[0], 520);
}

TEST_F(ImageCacheTest, SmallPictureIsDoubledNearestBeforeSmoothing)
{
    const wxImage image = PatternImage(300, 200);
    wxRichTextAttr attr;
    attr.GetTextBoxAttr().GetWidth() = Px(600);
    wxRichTextImage* obj = Add(image, attr);

    EXPECT_EQ(LoadCache(obj, kRoomy), wxSize(600, 400));
    // Doubling gives exactly the size asked for, so the smoothing pass keeps
    // the blocky pixels; a direct smooth scale would not.
    const wxImage cache = obj->GetImageCache().ConvertToImage();
    EXPECT_TRUE(SamePixels(cache, image.Scale(600, 400, wxIMAGE_QUALITY_NEAREST)));
    EXPECT_FALSE(SamePixels(cache, image.Scale(600, 400, wxIMAGE_QUALITY_HIGH)));
}

TEST_F(ImageCacheTest, PictureOfExactSizeIsCachedUnscaled)
{
    const wxImage image = PatternImage(120, 80);
    wxRichTextImage* obj = Add(image);
    EXPECT_EQ(LoadCache(obj, kRoomy), wxSize(120, 80));
    EXPECT_TRUE(SamePixels(obj->GetImageCache().ConvertToImage(), image));
    EXPECT_EQ(obj->GetNaturalSize().GetWidth(), Px(120));
    EXPECT_EQ(obj->GetNaturalSize().GetHeight(), Px(80));
}

TEST_F(ImageCacheTest, SizeAttributes)
{
    struct Case
    {
        const char* name;
        wxSize picture;
        int width, height, maxWidth, maxHeight; // pixels, 0 unset
        wxSize expected;
    };
    const Case cases[] = {
        {"width", {200, 100}, 50, 0, 0, 0, {50, 25}},
        {"height", {200, 100}, 0, 50, 0, 0, {100, 50}},
        {"height wins over width", {200, 100}, 40, 50, 0, 0, {100, 50}},
        {"max width", {300, 100}, 0, 0, 150, 0, {150, 50}},
        {"width beyond max width", {300, 100}, 280, 0, 120, 0, {120, 40}},
        {"max height", {200, 100}, 0, 0, 0, 20, {40, 20}},
        {"small max height", {100, 300}, 0, 0, 0, 1, {1, 1}},
        // Single precision, truncated: 7 / 12 x 108 is 62 in float (63 in double).
        {"float truncation down", {12, 108}, 7, 0, 0, 0, {7, 62}},
        // ... and 7 / 10 x 90 is 63 in float (62 in double).
        {"float truncation up", {10, 90}, 7, 0, 0, 0, {7, 63}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxRichTextAttr attr;
        wxTextBoxAttr& box = attr.GetTextBoxAttr();
        if (c.width)
            box.GetWidth() = Px(c.width);
        if (c.height)
            box.GetHeight() = Px(c.height);
        if (c.maxWidth)
            box.GetMaxSize().GetWidth() = Px(c.maxWidth);
        if (c.maxHeight)
            box.GetMaxSize().GetHeight() = Px(c.maxHeight);
        wxRichTextImage* obj = Add(PatternImage(c.picture.x, c.picture.y), attr);
        EXPECT_EQ(LoadCache(obj, kRoomy), c.expected);
        EXPECT_EQ(obj->GetImageCache().GetSize(), c.expected);
    }
}

TEST_F(ImageCacheTest, PercentageWidthTakesTheContainerWidth)
{
    wxRichTextAttr attr = WithMargins(10);
    attr.GetTextBoxAttr().GetWidth() = wxTextAttrDimension(50, wxTEXT_ATTR_UNITS_PERCENTAGE);
    wxRichTextImage* obj = Add(PatternImage(800, 600), attr);
    EXPECT_EQ(LoadCache(obj, wxSize(528, 400)), wxSize(250, 187));
}

TEST_F(ImageCacheTest, WithoutAParentSizeTheGrandparentsSizeCounts)
{
    wxRichTextImage* obj = Add(PatternImage(800, 600));
    m_buffer.SetCachedSize(wxSize(308, 208));
    EXPECT_EQ(LoadCache(obj, wxDefaultSize), wxSize(300, 225));

    // A picture outside any buffer keeps its own size.
    wxRichTextImage loose(PatternImage(800, 600));
    wxSize size;
    ASSERT_TRUE(loose.LoadImageCache(m_dc, m_context, size));
    EXPECT_EQ(size, wxSize(800, 600));
}

TEST_F(ImageCacheTest, HighResolutionDisplayCachesTwiceThePixels)
{
    class HiDpiCtrl : public wxRichTextCtrl
    {
    public:
        using wxRichTextCtrl::wxRichTextCtrl;
        double GetContentScaleFactor() const override { return 2.0; }
    };
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, wxS("test"));
    HiDpiCtrl* ctrl = new HiDpiCtrl(frame);
    wxRichTextBuffer& buffer = ctrl->GetBuffer();
    wxRichTextDrawingContext context(&buffer);

    wxRichTextAttr attr;
    attr.GetTextBoxAttr().GetWidth() = Px(100);
    wxRichTextImage* obj = AddTo(buffer, PatternImage(50, 40), attr);
    ASSERT_NE(obj, nullptr);
    wxSize size;
    ASSERT_TRUE(obj->LoadImageCache(m_dc, context, size, false, kRoomy));
    EXPECT_EQ(size, wxSize(100, 80));
    EXPECT_EQ(obj->GetImageCache().GetSize(), wxSize(200, 160));
    EXPECT_EQ(obj->GetImageCache().GetScaledWidth(), 100);
    EXPECT_EQ(obj->GetImageCache().GetScaledHeight(), 80);
    EXPECT_EQ(obj->GetNaturalSize().GetWidth(), Px(100));

    // A picture already at the display size is cached as it is.
    wxRichTextImage* exact = AddTo(buffer, PatternImage(64, 48), wxRichTextAttr());
    ASSERT_TRUE(exact->LoadImageCache(m_dc, context, size, false, kRoomy));
    EXPECT_EQ(exact->GetImageCache().GetSize(), wxSize(64, 48));
    delete frame;
}

TEST_F(ImageCacheTest, ImagesSwitchedOffShowThePlaceholder)
{
    m_context.EnableImages(false);
    wxRichTextImage* obj = Add(PatternImage(800, 600), WithMargins(10));
    ASSERT_TRUE(obj->Layout(m_dc, m_context, wxRect(0, 0, 500, 500), wxRect(0, 0, 500, 500), 0));
    EXPECT_EQ(obj->GetCachedSize(), wxSize(44, 44));
    EXPECT_EQ(obj->GetImageState(), wxRichTextImage::ImageState_Loaded);

    const wxImage cache = obj->GetImageCache().ConvertToImage();
    ASSERT_EQ(cache.GetSize(), wxSize(24, 24));
    const wxColour dark(0x7E, 0x97, 0xA9), light(0xEB, 0xEB, 0xFF);
    EXPECT_EQ(Pixel(cache, 0, 0), dark);
    EXPECT_EQ(Pixel(cache, 5, 5), dark);
    EXPECT_EQ(Pixel(cache, 6, 0), light);
    EXPECT_EQ(Pixel(cache, 0, 6), light);
    EXPECT_EQ(Pixel(cache, 6, 6), dark);
    EXPECT_EQ(Pixel(cache, 23, 23), dark);
    EXPECT_EQ(Pixel(cache, 23, 0), light);
}

TEST_F(ImageCacheTest, DelayedLoadingLeavesTheCacheEmpty)
{
    wxRichTextImage* obj = Add(PatternImage(640, 480));
    m_context.EnableDelayedImageLoading(true);
    bool ok = false;
    EXPECT_EQ(LoadCache(obj, kRoomy, &ok), wxSize(640, 480));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(obj->GetImageCache().IsOk());
    EXPECT_EQ(obj->GetImageState(), wxRichTextImage::ImageState_Unloaded);
    EXPECT_FALSE(obj->GetNaturalSize().GetWidth().IsValid());

    m_context.EnableDelayedImageLoading(false);
    EXPECT_EQ(LoadCache(obj, kRoomy, &ok), wxSize(640, 480));
    EXPECT_TRUE(ok);
    EXPECT_EQ(obj->GetImageState(), wxRichTextImage::ImageState_Loaded);
    EXPECT_EQ(obj->GetNaturalSize().GetWidth(), Px(640));
    EXPECT_EQ(obj->GetNaturalSize().GetHeight(), Px(480));

    obj->ResetImageCache();
    EXPECT_FALSE(obj->GetImageCache().IsOk());
    EXPECT_EQ(obj->GetOriginalImageSize(), wxSize(-1, -1));
    EXPECT_EQ(obj->GetImageState(), wxRichTextImage::ImageState_Unloaded);
}

TEST_F(ImageCacheTest, CacheFollowsALaterSizeChange)
{
    wxRichTextImage* obj = Add(PatternImage(800, 600));
    EXPECT_EQ(LoadCache(obj, wxSize(408, 408)), wxSize(400, 300));
    // Outside a layout pass the cache is reused as it is.
    EXPECT_EQ(LoadCache(obj, wxSize(208, 208)), wxSize(400, 300));
    m_context.SetLayingOut(true);
    EXPECT_EQ(LoadCache(obj, wxSize(208, 208)), wxSize(200, 150));
    EXPECT_EQ(obj->GetImageCache().GetSize(), wxSize(200, 150));
}
