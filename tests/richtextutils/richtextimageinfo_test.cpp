// Covers components/src/richtextutils/richtextimageinfo.cpp

#include <gtest/gtest.h>

#include "richtext/richtextimage.h"
#include "richtextutils/richtextimageinfo.h"
#include "richtextutils/richtextspecial.h"

namespace {

TEST(RichTextImageInfoTest, DimensionGrammar)
{
    struct Case
    {
        const char* text;
        int value;
        wxTextAttrUnits units;
        int code;
    } cases[] = {
        {"12mm", 120, wxTEXT_ATTR_UNITS_TENTHS_MM, 1}, {"1.5cm", 150, wxTEXT_ATTR_UNITS_TENTHS_MM, 1},
        {"2in", 508, wxTEXT_ATTR_UNITS_TENTHS_MM, 1},  {"90%", 90, wxTEXT_ATTR_UNITS_PERCENTAGE, 2},
        {"400", 400, wxTEXT_ATTR_UNITS_PIXELS, 3},     {"400px", 400, wxTEXT_ATTR_UNITS_PIXELS, 3},
        {"2,5mm", 25, wxTEXT_ATTR_UNITS_TENTHS_MM, 1}, {"0.25mm", 2, wxTEXT_ATTR_UNITS_TENTHS_MM, 1},
        {"3 Inches", 762, wxTEXT_ATTR_UNITS_TENTHS_MM, 1},
    };
    for (const Case& c : cases)
    {
        wxTextAttrDimension dim;
        ASSERT_TRUE(wxRichTextImageInfo::ConvertDimension(wxString::FromUTF8(c.text), dim)) << c.text;
        EXPECT_EQ(c.value, dim.GetValue()) << c.text;
        EXPECT_EQ(c.units, dim.GetUnits()) << c.text;
        int value = -1;
        EXPECT_EQ(c.code, wxRichTextImageInfo::ConvertStringToDimension(wxString::FromUTF8(c.text), value));
    }
    wxTextAttrDimension untouched(7, wxTEXT_ATTR_UNITS_POINTS);
    EXPECT_FALSE(wxRichTextImageInfo::ConvertDimension(wxEmptyString, untouched));
    EXPECT_EQ(7, untouched.GetValue());
    int value = 5;
    EXPECT_EQ(0, wxRichTextImageInfo::ConvertStringToDimension(wxEmptyString, value));
    EXPECT_EQ(5, value);
}

TEST(RichTextImageInfoTest, OlderFormBecomesStandardAttributes)
{
    wxRichTextSpecialObject special(wxS("object:type='image-properties';Width='10mm';LeftPadding='4';"
                                        "Alignment='LEFT';Alt='A cat';PreserveOriginalFormat='True'"));
    ASSERT_TRUE(special.IsValid());
    wxRichTextImageInfo info(special);
    EXPECT_EQ("A cat", info.GetAltText());
    EXPECT_FALSE(info.GetPreserveOriginalFormat());
    EXPECT_TRUE(info.HasOldDimensions());

    wxRichTextAttr attr;
    ASSERT_TRUE(wxRichTextImageInfo::ConvertToStandardAttributes(info, attr));
    EXPECT_EQ(100, attr.GetTextBoxAttr().GetWidth().GetValue());
    EXPECT_EQ(4, attr.GetTextBoxAttr().GetPadding().GetLeft().GetValue());
    EXPECT_EQ(wxTEXT_BOX_ATTR_FLOAT_LEFT, attr.GetTextBoxAttr().GetFloatMode());
    EXPECT_FALSE(attr.GetTextBoxAttr().GetHeight().IsValid());

    info.EmptyOldDimensions();
    EXPECT_FALSE(info.HasOldDimensions());

    wxRichTextImageInfo fresh;
    EXPECT_EQ("none", fresh.GetAlignment());
    EXPECT_EQ(wxSize(-1, -1), fresh.GetOriginalPixelSize());
    EXPECT_EQ("", wxRichTextImageInfo(wxRichTextSpecialObject()).GetAlignment());
}

TEST(RichTextImageInfoTest, PropertyListForm)
{
    wxRichTextImageInfo info;
    info.SetId(wxS("old-id"));
    info.SetName(wxS("kept"));

    wxRichTextProperties props;
    props.SetProperty(wxS("Alt"), wxS("alt"));
    props.SetProperty(wxS("PreserveOriginalFormat"), true);
    props.SetProperty(wxS("Extra"), wxS("x"));
    wxRichTextImage image;
    image.GetAttributes().SetURL(wxS("object:type='image-properties';URL='http://example.com'"));
    ASSERT_TRUE(wxRichTextImageInfo::PropertiesToInfo(props, info, &image));
    EXPECT_EQ("", info.GetId());
    EXPECT_EQ("kept", info.GetName());
    EXPECT_EQ("alt", info.GetAltText());
    EXPECT_TRUE(info.GetPreserveOriginalFormat());
    EXPECT_EQ("http://example.com", info.GetURL());

    wxRichTextProperties written;
    ASSERT_TRUE(info.InfoToProperties(written, nullptr));
    EXPECT_EQ("x", written.GetPropertyString(wxS("Extra")));
    EXPECT_EQ("kept", written.GetPropertyString(wxS("Name")));
    EXPECT_TRUE(written.HasProperty(wxS("Id")));
    EXPECT_FALSE(written.HasProperty(wxS("Width")));

    wxRichTextImageInfo other = info;
    EXPECT_TRUE(other == info);
    other.GetProperties().SetProperty(wxS("Extra"), wxS("y"));
    EXPECT_FALSE(other == info);
}

TEST(RichTextImageInfoTest, CopyToPictureUpgradesIt)
{
    wxRichTextImage image;
    image.GetAttributes().SetURL(
        wxS("object:type='image-properties';Height='2cm';Alt='old';URL='http://example.com'"));
    wxRichTextSpecialObject special(&image, wxEmptyString);
    wxRichTextImageInfo info(special);
    info.SetAltText(wxS("new"));
    info.CopyTo(&image);
    EXPECT_EQ(200, image.GetAttributes().GetTextBoxAttr().GetHeight().GetValue());
    EXPECT_EQ("image-properties", image.GetProperties().GetPropertyString(wxS("object-name")));
    EXPECT_EQ("http://example.com", image.GetAttributes().GetURL());
}

} // namespace
