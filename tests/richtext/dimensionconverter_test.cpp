// Covers components/richtext/src/richtext/dimensionconverter.cpp
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "richtext/textattrdimension.h"

TEST(DimensionConverter, TenthsMMToPixelsDividesBy2541AndNeverGivesZero)
{
    struct Case
    {
        int ppi, units;
        double scale;
        int pixels;
    };
    const Case cases[] = {
        {72, 1, 1.0, 1},     // 0.28 px, but a positive length is at least 1
        {72, 0, 1.0, 0},     //
        {72, 3, 1.0, 1},     // 0.85 rounds up
        {96, 254, 1.0, 96},  // 95.96: 254.1, not 254
        {96, 2541, 1.0, 960},
        {96, 2541, 2.0, 480}, // divided by the scale
        {96, -100, 1.0, -37}, // -37.78 + 0.5 truncated toward zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(wxTextAttrDimensionConverter::ConvertTenthsMMToPixels(c.ppi, c.units, c.scale), c.pixels)
            << c.ppi << " ppi, " << c.units << " tenths";
}

TEST(DimensionConverter, PixelsToTenthsMMTruncates)
{
    EXPECT_EQ(wxTextAttrDimensionConverter::ConvertPixelsToTenthsMM(72, 1, 1.0), 3); // 3.529
    EXPECT_EQ(wxTextAttrDimensionConverter::ConvertTenthsMMToPixels(72, 3, 1.0), 1);
    EXPECT_EQ(wxTextAttrDimensionConverter::ConvertPixelsToTenthsMM(96, 96, 2.0), 508);
    // A device without a resolution gives 0 rather than a division by zero.
    EXPECT_EQ(wxTextAttrDimensionConverter::ConvertPixelsToTenthsMM(0, 10, 1.0), 0);
}

TEST(DimensionConverter, GetTenthsMMByUnits)
{
    const wxTextAttrDimensionConverter conv(96);
    EXPECT_EQ(conv.GetTenthsMM(wxTextAttrDimension(35, wxTEXT_ATTR_UNITS_TENTHS_MM)), 35);
    EXPECT_EQ(conv.GetTenthsMM(wxTextAttrDimension(10, wxTEXT_ATTR_UNITS_POINTS)), 35);
    EXPECT_EQ(conv.GetTenthsMM(wxTextAttrDimension(1000, wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT)), 35);
    EXPECT_EQ(conv.GetTenthsMM(wxTextAttrDimension(96, wxTEXT_ATTR_UNITS_PIXELS)), 254);
    EXPECT_EQ(conv.GetTenthsMM(wxTextAttrDimension(50, wxTEXT_ATTR_UNITS_PERCENTAGE)), 0);
}

TEST(DimensionConverter, GetPixelsByUnitsAndDirection)
{
    const wxTextAttrDimensionConverter conv(96, 1.0, wxSize(400, 200));
    EXPECT_EQ(conv.GetPixels(wxTextAttrDimension(254, wxTEXT_ATTR_UNITS_TENTHS_MM)), 96);
    EXPECT_EQ(conv.GetPixels(wxTextAttrDimension(17, wxTEXT_ATTR_UNITS_PIXELS)), 17);
    EXPECT_EQ(conv.GetPixels(wxTextAttrDimension(-3, wxTEXT_ATTR_UNITS_PIXELS)), -3);
    // Points use ppi / 72.0 in floating point: 96/72 as integers would be 1.
    EXPECT_EQ(conv.GetPixels(wxTextAttrDimension(12, wxTEXT_ATTR_UNITS_POINTS)), 16);
    EXPECT_EQ(conv.GetPixels(wxTextAttrDimension(1200, wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT)), 16);
    EXPECT_EQ(conv.GetPixels(wxTextAttrDimension(1, wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT)), 1);
    EXPECT_EQ(conv.GetPixels(wxTextAttrDimension(25, wxTEXT_ATTR_UNITS_PERCENTAGE), wxHORIZONTAL), 100);
    EXPECT_EQ(conv.GetPixels(wxTextAttrDimension(25, wxTEXT_ATTR_UNITS_PERCENTAGE), wxVERTICAL), 50);

    wxTextAttrDimension unknown;
    unknown.SetValue(10, wxTextAttrDimensionFlags(wxTEXT_ATTR_VALUE_VALID));
    EXPECT_EQ(conv.GetPixels(unknown), 0);

    // The scale divides points but not pixels or percentages.
    const wxTextAttrDimensionConverter scaled(96, 2.0, wxSize(400, 200));
    EXPECT_EQ(scaled.GetPixels(wxTextAttrDimension(12, wxTEXT_ATTR_UNITS_POINTS)), 8);
    EXPECT_EQ(scaled.GetPixels(wxTextAttrDimension(17, wxTEXT_ATTR_UNITS_PIXELS)), 17);
    EXPECT_EQ(scaled.GetPixels(wxTextAttrDimension(25, wxTEXT_ATTR_UNITS_PERCENTAGE)), 100);
    EXPECT_EQ(scaled.GetPixels(wxTextAttrDimension(254, wxTEXT_ATTR_UNITS_TENTHS_MM)), 48);
}

TEST(DimensionConverter, ResolutionIsAdjustedForTheScreenScaleExceptAt72)
{
    EXPECT_EQ(wxTextAttrDimensionConverter::AdjustResolution(72, 2.0), 72);
    EXPECT_EQ(wxTextAttrDimensionConverter::AdjustResolution(144, 2.0), 72);
    EXPECT_EQ(wxTextAttrDimensionConverter::AdjustResolution(96, 1.0), 96);
    EXPECT_EQ(wxTextAttrDimensionConverter::AdjustResolution(97, 2.0), 49);
}

TEST(DimensionConverter, DeviceContextGivesItsAdjustedResolution)
{
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    const int expected = wxTextAttrDimensionConverter::AdjustResolution(
        dc.GetPPI().x, wxRichTextGetMainScreenContentScaleFactor());
    const wxTextAttrDimensionConverter conv(dc, 1.0);
    EXPECT_EQ(conv.m_ppi, expected);
    EXPECT_GT(conv.m_ppi, 0);
    EXPECT_EQ(wxTextAttrDimensionConverter::GetResolution(dc), expected);
}
