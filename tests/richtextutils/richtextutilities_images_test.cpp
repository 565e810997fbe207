// Covers components/src/richtextutils/richtextutilities_images.cpp

#include <gtest/gtest.h>

#include "../richtext/richtextimagetestsupport.h"

#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextimage.h"

#include <vector>

namespace
{

// A buffer holding a wide and a narrow image, and a text box with another
// wide image and an image field.
class BufferImagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxRichTextParagraph* para = new wxRichTextParagraph(&m_buffer);
        m_wide = new wxRichTextImage(ritest::PatternImage(800, 300), para);
        m_narrow = new wxRichTextImage(ritest::PatternImage(400, 100), para);
        para->AppendChild(m_wide);
        para->AppendChild(m_narrow);

        wxRichTextBox* box = new wxRichTextBox(para);
        wxRichTextParagraph* inner = new wxRichTextParagraph(box);
        m_nested = new wxRichTextImage(ritest::PatternImage(1000, 10), inner);
        m_field = new wxRichTextImageField(wxEmptyString, inner);
        wxImage fieldImage = ritest::PatternImage(900, 20);
        m_field->GetImageBlock().MakeImageBlock(fieldImage, wxBITMAP_TYPE_PNG, 80);
        m_field->SetOriginalImageSize(wxSize(900, 20));
        inner->AppendChild(m_nested);
        inner->AppendChild(m_field);
        box->AppendChild(inner);
        para->AppendChild(box);

        m_buffer.AppendChild(para);
        m_buffer.UpdateRanges();
    }

    static std::vector<unsigned char> Bytes(const wxRichTextImageBlock& block)
    {
        return std::vector<unsigned char>(block.GetData(), block.GetData() + block.GetDataSize());
    }

    static wxSize StoredSize(wxRichTextImageBlock& block)
    {
        wxImage image;
        return block.Load(image) ? image.GetSize() : wxDefaultSize;
    }

    wxRichTextBuffer m_buffer;
    wxRichTextImage* m_wide = nullptr;
    wxRichTextImage* m_narrow = nullptr;
    wxRichTextImage* m_nested = nullptr;
    wxRichTextImageField* m_field = nullptr;
};

TEST_F(BufferImagesTest, ResizeCachesWideImagesAtTheMaximumWidthAndKeepsTheData)
{
    const std::vector<unsigned char> wideBytes = Bytes(m_wide->GetImageBlock());

    RichTextUtilities::ResizeImages(m_buffer, 600);

    ASSERT_TRUE(m_wide->GetImageCache().IsOk());
    EXPECT_EQ(m_wide->GetImageCache().GetSize(), wxSize(600, 225));
    EXPECT_EQ(m_wide->GetOriginalImageSize(), wxSize(600, 225));
    EXPECT_EQ(m_wide->GetImageState(), wxRichTextImage::ImageState_Loaded);
    EXPECT_EQ(Bytes(m_wide->GetImageBlock()), wideBytes);
    EXPECT_EQ(StoredSize(m_wide->GetImageBlock()), wxSize(800, 300));

    EXPECT_FALSE(m_narrow->GetImageCache().IsOk());
    ASSERT_TRUE(m_nested->GetImageCache().IsOk());
    EXPECT_EQ(m_nested->GetImageCache().GetSize(), wxSize(600, 6));

    // Nothing is shrunk to no width at all.
    RichTextUtilities::ResizeImages(m_buffer, 0);
    EXPECT_EQ(m_wide->GetImageCache().GetSize(), wxSize(600, 225));
}

TEST_F(BufferImagesTest, DeleteLargeImagesEmptiesOnlyImagesRecordedWiderThanTheMaximum)
{
    m_wide->SetOriginalImageSize(wxSize(800, 300));
    m_narrow->SetOriginalImageSize(wxSize(400, 100));
    m_nested->SetOriginalImageSize(wxSize(1000, 10));
    m_wide->SetImageCache(wxBitmap(ritest::PatternImage(8, 3)));
    const std::vector<unsigned char> narrowBytes = Bytes(m_narrow->GetImageBlock());

    EXPECT_TRUE(RichTextUtilities::DeleteLargeImages(m_buffer, 500));

    for (wxRichTextImage* image : {m_wide, m_nested})
    {
        EXPECT_EQ(image->GetOriginalImageSize(), wxSize(1, 1));
        EXPECT_FALSE(image->GetImageCache().IsOk());
        EXPECT_EQ(image->GetImageBlock().GetImageType(), wxBITMAP_TYPE_PNG);
        EXPECT_EQ(StoredSize(image->GetImageBlock()), wxSize(1, 1));
    }
    EXPECT_EQ(m_field->GetOriginalImageSize(), wxSize(1, 1));
    EXPECT_EQ(StoredSize(m_field->GetImageBlock()), wxSize(1, 1));
    EXPECT_EQ(Bytes(m_narrow->GetImageBlock()), narrowBytes);
    EXPECT_EQ(m_narrow->GetOriginalImageSize(), wxSize(400, 100));
}

} // namespace
