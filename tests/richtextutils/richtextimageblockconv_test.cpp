// Covers components/src/richtextutils/richtextimageblockconv.cpp
#include <gtest/gtest.h>

#include <cstring>

#include "imageutils/imageblock.h"
#include "richtext/richtextimageblock.h"
#include "richtextutils/richtextimageblockconv.h"

namespace
{
void Fill(wxRichTextImageBlock& block, const char* bytes)
{
    const size_t size = std::strlen(bytes);
    auto* data = new unsigned char[size];
    std::memcpy(data, bytes, size);
    block.SetData(data);
    block.SetDataSize(size);
    block.SetImageType(wxBITMAP_TYPE_PNG);
}
} // namespace

TEST(RichTextImageBlockConvTest, MovesAndCopiesBytes)
{
    wxRichTextImageBlock rich;
    Fill(rich, "abcd");
    unsigned char* bytes = rich.GetData();

    wxImageBlock general;
    ASSERT_TRUE(wxRichTextConvertToImageBlock(rich, general, true));
    EXPECT_EQ(general.GetData(), bytes);
    EXPECT_EQ(general.GetDataSize(), 4u);
    EXPECT_EQ(general.GetImageType(), int(wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(rich.IsOk());
    EXPECT_EQ(rich.GetDataSize(), 0u);
    EXPECT_EQ(rich.GetImageType(), wxBITMAP_TYPE_ANY);
    EXPECT_FALSE(wxRichTextConvertToImageBlock(rich, general, true));
    EXPECT_EQ(general.GetData(), bytes); // unchanged

    // Without clearing, both share the bytes until one is detached.
    wxRichTextImageBlock back;
    Fill(back, "old bytes that must not leak");
    ASSERT_TRUE(wxRichTextConvertFromImageBlock(general, back, false));
    EXPECT_EQ(back.GetData(), general.GetData());
    EXPECT_TRUE(wxRichTextImageBlockNull(back));
    EXPECT_FALSE(back.IsOk());
    EXPECT_EQ(back.GetImageType(), wxBITMAP_TYPE_ANY);

    wxRichTextImageBlock copy;
    ASSERT_TRUE(wxRichTextCopyFromImageBlock(general, copy));
    EXPECT_NE(copy.GetData(), general.GetData());
    ASSERT_EQ(copy.GetDataSize(), 4u);
    EXPECT_EQ(std::memcmp(copy.GetData(), "abcd", 4), 0);
    EXPECT_EQ(copy.GetImageType(), wxBITMAP_TYPE_PNG);

    wxImageBlock copy2;
    ASSERT_TRUE(wxRichTextCopyToImageBlock(copy, copy2));
    EXPECT_EQ(std::memcmp(copy2.GetData(), "abcd", 4), 0);
    wxRichTextImageBlock empty;
    EXPECT_FALSE(wxRichTextCopyToImageBlock(empty, copy2));
    EXPECT_EQ(copy2.GetDataSize(), 4u);
}
