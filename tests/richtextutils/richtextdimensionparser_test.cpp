// Covers components/src/richtextutils/richtextdimensionparser.cpp
#include <gtest/gtest.h>

#include <climits>

#include "richtextutils/richtextdimensionparser.h"

TEST(RichTextDimensionParserTest, ParsesLengths)
{
    struct Case
    {
        const char* text;
        bool hundredths;
        int value;
        wxTextAttrUnits units;
    } cases[] = {
        {"10mm", false, 100, wxTEXT_ATTR_UNITS_TENTHS_MM},
        {"2.5cm", false, 250, wxTEXT_ATTR_UNITS_TENTHS_MM},
        {"1in", false, 254, wxTEXT_ATTR_UNITS_TENTHS_MM},
        {"1em", false, 50, wxTEXT_ATTR_UNITS_TENTHS_MM},
        {"1.5em", false, 75, wxTEXT_ATTR_UNITS_TENTHS_MM},
        {"12pt", false, 42, wxTEXT_ATTR_UNITS_TENTHS_MM},
        {"12pt", true, 1200, wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT},
        {"50%", false, 50, wxTEXT_ATTR_UNITS_PERCENTAGE},
        {"16px", false, 16, wxTEXT_ATTR_UNITS_PIXELS},
        {"16", false, 16, wxTEXT_ATTR_UNITS_PIXELS},
        {"2empx", false, 100, wxTEXT_ATTR_UNITS_TENTHS_MM},
    };
    wxRichTextDimensionParser parser;
    for (const Case& c : cases)
    {
        const wxTextAttrDimension dim = parser.ParseRichTextDimension(c.text, c.hundredths);
        EXPECT_TRUE(dim.IsValid()) << c.text;
        EXPECT_EQ(dim.GetValue(), c.value) << c.text;
        EXPECT_EQ(dim.GetUnits(), c.units) << c.text;
    }
    EXPECT_FALSE(parser.ParseRichTextDimension(wxS("auto"), false).IsValid());
    EXPECT_FALSE(parser.ParseRichTextDimension(wxS("inherit"), false).IsValid());
}

TEST(RichTextDimensionParserTest, Converts)
{
    wxRichTextDimensionParser parser;
    parser.SetPPI(72);
    EXPECT_EQ(parser.PtToPx(10), 10);
    EXPECT_DOUBLE_EQ(parser.PxToCm(72), 2.54);
    EXPECT_EQ(parser.CmToPx(2.54), 72);
    EXPECT_EQ(parser.PxToPt(36), 36);
    EXPECT_DOUBLE_EQ(parser.PxToEm(72), 5.08);
    EXPECT_EQ(parser.EmToPt(1.5), 18);
    EXPECT_DOUBLE_EQ(parser.PtToEm(6), 0.5);
    EXPECT_DOUBLE_EQ(parser.EmToMM(1), 5.0);
    EXPECT_EQ(wxRichTextDimensionParser::CmToPt(2.54), 72);
    EXPECT_DOUBLE_EQ(wxRichTextDimensionParser::PtToCm(72), 2.54);

    wxRichTextDimensionParser measured;
    EXPECT_GT(measured.GetPPI(), 0);
}
