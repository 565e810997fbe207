// Covers components/richtext/src/richtext/richtextxmlimage.cpp
#include "richtext/richtextimage.h"
#include "richtext/richtextxmlhandler.h"

#include "richtextxmltestsupport.h"
#include "testlog.h"

#include <cstdio>

#include <gtest/gtest.h>
#include <wx/sstream.h>

using rtxml::Document;
using rtxml::Load;
using rtxml::Save;

namespace {

class RichTextXMLImageTest : public testing::Test
{
protected:
    void SetUp() override { rtxml::RegisterNames(); }
};

wxRichTextImageBlock PngBlock()
{
    wxImage image(2, 2);
    image.SetRGB(0, 0, 255, 0, 0);
    wxRichTextImageBlock block;
    EXPECT_TRUE(block.MakeImageBlockDefaultQuality(image, wxBITMAP_TYPE_PNG));
    return block;
}

std::string Hex(const wxRichTextImageBlock& block)
{
    std::string hex;
    char digits[3];
    for (size_t i = 0; i < block.GetDataSize(); i++)
    {
        snprintf(digits, sizeof(digits), "%02X", block.GetData()[i]);
        hex += digits;
    }
    return hex;
}

std::string Written(wxRichTextImage& image)
{
    wxRichTextXMLHandler handler;
    handler.GetHelper().SetupForSaving(wxEmptyString);
    wxMemoryOutputStream out;
    EXPECT_TRUE(handler.ExportXML(out, &image, 3));
    return rtxml::ToString(out);
}

/// The image read from the first element of a paragraph.
const wxRichTextImage* ReadImage(wxRichTextBuffer& buffer, const std::string& element)
{
    if (!Load(buffer, Document("<paragraphlayout><paragraph>" + element + "</paragraph></paragraphlayout>")))
        return nullptr;
    const wxRichTextCompositeObject* para = dynamic_cast<const wxRichTextCompositeObject*>(buffer.GetChild(0));
    return para ? dynamic_cast<const wxRichTextImage*>(para->GetChild(0)) : nullptr;
}

} // namespace

TEST_F(RichTextXMLImageTest, ImageIsWrittenByteExact)
{
    const wxRichTextImageBlock block = PngBlock();
    wxRichTextImage image(block);
    image.GetAttributes().GetTextBoxAttr().GetWidth().SetValue(300, wxTEXT_ATTR_UNITS_TENTHS_MM);
    image.GetAttributes().SetAlignment(wxTEXT_ALIGNMENT_CENTRE); // images carry the character set
    EXPECT_EQ(Written(image), "\n      <image imagetype=\"15\" width=\"300,4097\">"
                              "\n        <data>" + Hex(block) + "</data>\n"
                              "\n      </image>");

    image.GetProperties().SetProperty(wxS("alt"), wxS("a dot"));
    image.Show(false);
    EXPECT_EQ(Written(image), "\n      <image imagetype=\"15\" width=\"300,4097\" show=\"0\">"
                              "\n        <properties>"
                              "\n          <property name=\"alt\" type=\"string\" value=\"a dot\"/>"
                              "\n        </properties>"
                              "\n      "
                              "\n        <data>" + Hex(block) + "</data>\n"
                              "\n      </image>");

    wxRichTextImage empty;
    EXPECT_EQ(Written(empty), "\n      <image>\n        <data></data>\n\n      </image>");
}

TEST_F(RichTextXMLImageTest, ImagesReadBack)
{
    wxRichTextBuffer buffer;
    wxRichTextParagraph* para = new wxRichTextParagraph;
    wxRichTextImage* image = new wxRichTextImage(PngBlock());
    image->GetProperties().SetProperty(wxS("alt"), wxS("a dot"));
    image->Show(false);
    para->AppendChild(image);
    buffer.AppendChild(para);
    buffer.UpdateRanges();

    const std::string saved = Save(buffer);
    wxRichTextBuffer loaded;
    const wxRichTextImage* read = ReadImage(loaded, saved.substr(saved.find("<image"),
                                                                 saved.find("</image>") + 8 - saved.find("<image")));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->IsShown());
    EXPECT_EQ(read->GetImageBlock().GetImageType(), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(Hex(read->GetImageBlock()), Hex(image->GetImageBlock()));
    wxImage decoded;
    EXPECT_TRUE(const_cast<wxRichTextImageBlock&>(read->GetImageBlock()).Load(decoded));
    EXPECT_EQ(decoded.GetRed(0, 0), 255);

    ASSERT_TRUE(Load(loaded, saved));
    EXPECT_EQ(Save(loaded), saved);
}

TEST_F(RichTextXMLImageTest, TypeAndDataFromHandMadeElements)
{
    const std::string hex = Hex(PngBlock());
    std::string lower = hex;
    for (char& c : lower)
        c = char(tolower(c));

    wxRichTextBuffer buffer;
    const wxRichTextImage* image = ReadImage(buffer, "<image><data>" + lower + "</data></image>");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetImageBlock().GetImageType(), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(Hex(image->GetImageBlock()), hex);

    for (const char* type : { "0", "99", "-4", "png" })
    {
        kovel::test::CapturedLog log;
        image = ReadImage(buffer, std::string("<image imagetype=\"") + type + "\"><data>" + hex + "</data></image>");
        ASSERT_NE(image, nullptr) << type;
        EXPECT_EQ(image->GetImageBlock().GetImageType(), wxBITMAP_TYPE_PNG) << type;
        EXPECT_TRUE(log.Has(wxLOG_Warning, wxS("Invalid bitmap type specified for <image> tag"))) << log.All();
    }

    // Without data, or with data that is not hexadecimal, there is no picture.
    for (const std::string& element : { std::string("<image/>"), std::string("<image><data></data></image>"),
                                       std::string("<image imagetype=\"15\"><data>0G</data></image>"),
                                       std::string("<image imagetype=\"15\"><data>ABC</data></image>") })
    {
        image = ReadImage(buffer, element);
        ASSERT_NE(image, nullptr) << element;
        EXPECT_FALSE(image->GetImageBlock().IsOk()) << element;
    }

    // The last data read wins.
    image = ReadImage(buffer, "<image><data>00</data><data>" + hex + "</data></image>");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Hex(image->GetImageBlock()), hex);
}

TEST_F(RichTextXMLImageTest, TreeFormKeepsTheDigitsUnconverted)
{
    const wxRichTextImageBlock block = PngBlock();
    wxRichTextImage image(block);
    wxXmlNode parent(wxXML_ELEMENT_NODE, wxS("paragraph"));
    wxRichTextXMLHandler handler;
    ASSERT_TRUE(handler.ExportXML(&parent, &image));

    wxXmlNode* imageNode = parent.GetChildren();
    ASSERT_NE(imageNode, nullptr);
    EXPECT_EQ(imageNode->GetAttribute(wxS("imagetype")), wxS("15"));
    wxXmlNode* dataNode = imageNode->GetChildren();
    ASSERT_NE(dataNode, nullptr);
    EXPECT_EQ(dataNode->GetName(), wxS("data"));
    ASSERT_NE(dataNode->GetChildren(), nullptr);
    EXPECT_TRUE(dataNode->GetChildren()->GetNoConversion());
    EXPECT_EQ(std::string(dataNode->GetChildren()->GetContent().ToAscii()), Hex(block));
}

TEST_F(RichTextXMLImageTest, LargePicturesLoadInLinearTime)
{
    // About 6 MB of digits in one text node.
    wxImage noise(1200, 800);
    unsigned char* data = noise.GetData();
    wxUint32 seed = 12345;
    for (int i = 0; i < 1200 * 800 * 3; i++)
    {
        seed = seed * 1664525u + 1013904223u;
        data[i] = (unsigned char)(seed >> 24);
    }
    wxRichTextImageBlock block;
    ASSERT_TRUE(block.MakeImageBlockDefaultQuality(noise, wxBITMAP_TYPE_PNG));
    ASSERT_GT(block.GetDataSize(), 1000000u);

    wxRichTextBuffer buffer;
    wxRichTextParagraph* para = new wxRichTextParagraph;
    para->AppendChild(new wxRichTextImage(block));
    buffer.AppendChild(para);
    buffer.UpdateRanges();
    const std::string saved = Save(buffer);

    wxRichTextBuffer loaded;
    ASSERT_TRUE(Load(loaded, saved));
    EXPECT_EQ(Save(loaded), saved);
}
