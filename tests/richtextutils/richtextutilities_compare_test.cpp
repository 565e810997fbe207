// Covers components/src/richtextutils/richtextutilities_compare.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextimageblock.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtexttable.h"

#include "../richtext/richtextedittestsupport.h"
#include "../richtext/richtexttabletestsupport.h"

#include <wx/mstream.h>

namespace
{

wxRichTextImageBlock HexBlock(const char* hex, wxBitmapType type)
{
    wxRichTextImageBlock block;
    wxMemoryInputStream stream(hex, strlen(hex));
    EXPECT_TRUE(block.ReadHex(stream, static_cast<int>(strlen(hex)), type));
    return block;
}

TEST(RichTextCompareTest, ImageBlocksCompareSizeTypeAndBytes)
{
    const wxRichTextImageBlock png = HexBlock("0102A0", wxBITMAP_TYPE_PNG);
    EXPECT_TRUE(RichTextUtilities::ImageBlockIsEq(png, HexBlock("0102a0", wxBITMAP_TYPE_PNG)));
    EXPECT_FALSE(RichTextUtilities::ImageBlockIsEq(png, HexBlock("0102A0", wxBITMAP_TYPE_JPEG)));
    EXPECT_FALSE(RichTextUtilities::ImageBlockIsEq(png, HexBlock("0102A1", wxBITMAP_TYPE_PNG)));
    EXPECT_FALSE(RichTextUtilities::ImageBlockIsEq(png, HexBlock("0102", wxBITMAP_TYPE_PNG)));
    EXPECT_TRUE(RichTextUtilities::ImageBlockIsEq(wxRichTextImageBlock(), wxRichTextImageBlock()));
}

TEST(RichTextCompareTest, BufferEqComparesStructureTextRangesAndImages)
{
    wxRichTextBuffer a, b;
    rbtest::SetParagraphs(a, {wxS("one"), wxS("two")});
    rbtest::SetParagraphs(b, {wxS("one"), wxS("two")});
    EXPECT_TRUE(RichTextUtilities::BufferEq(&a, &b));
    EXPECT_TRUE(RichTextUtilities::BufferEq(nullptr, nullptr));
    EXPECT_FALSE(RichTextUtilities::BufferEq(&a, nullptr));

    // Same text, different ranges.
    wxRichTextPlainText runA(wxS("abc")), runB(wxS("abc"));
    runA.SetRange(wxRichTextRange(0, 2));
    runB.SetRange(wxRichTextRange(5, 7));
    EXPECT_FALSE(RichTextUtilities::BufferEq(&runA, &runB));
    runB.SetRange(wxRichTextRange(0, 2));
    EXPECT_TRUE(RichTextUtilities::BufferEq(&runA, &runB));
    // Text and formatting differences.
    rbtest::SetParagraphs(b, {wxS("one"), wxS("twO")});
    EXPECT_FALSE(RichTextUtilities::BufferEq(&a, &b));
    EXPECT_TRUE(RichTextUtilities::FormattingEq(&a, &b));
    b.GetChild(1)->GetAttributes().SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_FALSE(RichTextUtilities::FormattingEq(&a, &b));
    rbtest::SetParagraphs(b, {wxS("one")});
    EXPECT_FALSE(RichTextUtilities::BufferEq(&a, &b));
    EXPECT_FALSE(RichTextUtilities::FormattingEq(&a, &b));

    // Images with the same bytes but different types.
    wxRichTextImage imageA, imageB;
    imageA.GetImageBlock() = HexBlock("0A0B", wxBITMAP_TYPE_PNG);
    imageB.GetImageBlock() = HexBlock("0A0B", wxBITMAP_TYPE_PNG);
    EXPECT_TRUE(RichTextUtilities::BufferEq(&imageA, &imageB));
    imageB.GetImageBlock() = HexBlock("0A0B", wxBITMAP_TYPE_BMP);
    EXPECT_FALSE(RichTextUtilities::BufferEq(&imageA, &imageB));
    EXPECT_TRUE(RichTextUtilities::FormattingEq(&imageA, &imageB));

    // Different classes never match.
    EXPECT_FALSE(RichTextUtilities::BufferEq(&imageA, &runA));
    EXPECT_FALSE(RichTextUtilities::FormattingEq(&imageA, &runA));
}

TEST(RichTextCompareTest, ParagraphLayoutBoxesListParentsFirst)
{
    wxRichTextBuffer buffer;
    rbtest::SetParagraphs(buffer, {wxS("x")});
    auto* para = dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(0));
    wxRichTextTable* table = rttable::MakeNamedTable(1, 2).release();
    para->AppendChild(table);
    buffer.UpdateRanges();

    wxRichTextObjectPtrArray boxes;
    EXPECT_TRUE(RichTextUtilities::GetParagraphLayoutBoxes(&buffer, boxes));
    ASSERT_EQ(boxes.GetCount(), 4u); // buffer, table, two cells
    EXPECT_EQ(boxes[0], &buffer);
    EXPECT_EQ(boxes[1], table);
    EXPECT_EQ(boxes[2], table->GetCell(0, 0));
    EXPECT_EQ(boxes[3], table->GetCell(0, 1));
}

TEST(RichTextCompareTest, ReplaceInsertsParagraphsOrJoinsText)
{
    const struct
    {
        long start, end;
        const char* text;
        const char* expected;
    } cases[] = {
        {0, 2, "ONE", "ONE|two"},           // joins the paragraph
        {0, 2, "new\n", "new||two"},        // a whole paragraph before the emptied one
        {4, 3, "zero\n", "one|zero|two"},   // empty range: insertion only
        {4, 6, "", "one|"},                 // deletion only
        {4, 4, "a\nb", "one|a|bwo"},
    };
    for (const auto& c : cases)
    {
        wxRichTextBuffer buffer;
        rbtest::SetParagraphs(buffer, {wxS("one"), wxS("two")});
        EXPECT_TRUE(RichTextUtilities::Replace(&buffer, wxRichTextRange(c.start, c.end),
                                               wxString::FromUTF8(c.text)));
        buffer.UpdateRanges();
        EXPECT_EQ(rbtest::Paragraphs(buffer), wxString::FromUTF8(c.expected)) << c.text;
    }
    EXPECT_FALSE(RichTextUtilities::Replace(nullptr, wxRichTextRange(0, 1), wxS("x")));
}

TEST(RichTextCompareTest, SaveBufferToXMLStringWritesUtf8Xml)
{
    wxRichTextModuleInit();
    wxRichTextBuffer buffer;
    rbtest::SetParagraphs(buffer, {wxS("Hello & goodbye")});
    wxString xml;
    ASSERT_TRUE(wxRichTextSaveBufferToXMLString(buffer, xml));
    EXPECT_TRUE(xml.StartsWith(wxS("<?xml"))) << xml;
    EXPECT_TRUE(xml.Contains(wxS("<text>Hello &amp; goodbye</text>"))) << xml;
    EXPECT_TRUE(xml.EndsWith(wxS("</richtext>\n"))) << xml;
}

} // namespace
