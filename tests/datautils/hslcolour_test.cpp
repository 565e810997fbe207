// Covers components/src/datautils/hslcolour.cpp
#include "datautils/hslcolour.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct HslCase
{
    const char* what;
    unsigned char r, g, b;
    unsigned int hue, saturation, lightness;
    unsigned char backR, backG, backB;
};

void PrintTo(const HslCase& c, std::ostream* os)
{
    *os << c.what;
}

class RGBToHSLConversion : public testing::TestWithParam<HslCase>
{
};

TEST_P(RGBToHSLConversion, ConvertsAndComesBackTruncated)
{
    const HslCase& c = GetParam();
    wxRGBToHSL colour(wxColour(c.r, c.g, c.b));
    unsigned int hue = 99, saturation = 99, lightness = 99;
    EXPECT_TRUE(colour.GetHSL(hue, saturation, lightness));
    EXPECT_EQ(hue, c.hue);
    EXPECT_EQ(saturation, c.saturation);
    EXPECT_EQ(lightness, c.lightness);

    wxRGBToHSL back(hue, saturation, lightness);
    EXPECT_EQ(back.Red(), c.backR);
    EXPECT_EQ(back.Green(), c.backG);
    EXPECT_EQ(back.Blue(), c.backB);
    EXPECT_EQ(back.Alpha(), wxALPHA_OPAQUE);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, RGBToHSLConversion,
    testing::Values(HslCase{"red", 255, 0, 0, 0, 100, 50, 255, 0, 0},
                    // Every step truncates: grey 128 comes back one unit darker,
                    // and magenta's red and blue parameters land just inside the
                    // slope of the curve, giving 252.
                    HslCase{"grey", 128, 128, 128, 0, 0, 50, 127, 127, 127},
                    HslCase{"blue", 0, 0, 255, 240, 100, 50, 0, 0, 255},
                    HslCase{"green", 0, 255, 0, 120, 100, 50, 0, 255, 0},
                    HslCase{"magenta", 255, 0, 255, 300, 100, 50, 252, 0, 252},
                    HslCase{"black", 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    HslCase{"white", 255, 255, 255, 0, 0, 100, 255, 255, 255}),
    [](const testing::TestParamInfo<HslCase>& info) { return std::string(info.param.what); });

TEST(RGBToHSL, BrightenAndDarkenStopAtTheEnds)
{
    wxRGBToHSL colour(0, 100, 80);
    EXPECT_TRUE(colour.Brighten(30));
    EXPECT_EQ(colour.GetLightness(), 100u);
    EXPECT_EQ(colour, wxColour(255, 255, 255));

    colour.SetHSL(0, 100, 20);
    EXPECT_TRUE(colour.Darken(30));
    EXPECT_EQ(colour.GetLightness(), 0u);
    EXPECT_EQ(colour, wxColour(0, 0, 0));
}

TEST(RGBToHSL, PercentagesMoveLightness)
{
    wxRGBToHSL colour(0, 100, 50);
    EXPECT_TRUE(colour.BrightenPercentage(40));
    EXPECT_EQ(colour.GetLightness(), 80u); // trunc(60 + 20)

    colour.SetHSL(0, 100, 50);
    EXPECT_TRUE(colour.DarkenPercentage(40));
    EXPECT_EQ(colour.GetLightness(), 20u);

    colour.SetHSL(0, 100, 50);
    colour.BrightenPercentage(100);
    EXPECT_EQ(colour.GetLightness(), 50u);
    colour.BrightenPercentage(0);
    EXPECT_EQ(colour.GetLightness(), 100u);
}

TEST(RGBToHSL, OutOfRangeAmountsStayInsideTheScale)
{
    wxRGBToHSL colour(0, 100, 50);
    colour.Brighten(-80);
    EXPECT_EQ(colour.GetLightness(), 0u);
    colour.Darken(-300);
    EXPECT_EQ(colour.GetLightness(), 100u);
    colour.DarkenPercentage(-50);
    EXPECT_EQ(colour.GetLightness(), 0u);
    colour.BrightenPercentage(300); // 100 - 300 + 0 is below zero
    EXPECT_EQ(colour.GetLightness(), 0u);

    // Hue is an angle; saturation and lightness are percentages.
    wxRGBToHSL wrapped(360 + 240, 150, 50);
    EXPECT_EQ(wrapped.GetHue(), 240u);
    EXPECT_EQ(wrapped.GetSaturation(), 100u);
    EXPECT_EQ(wrapped, wxColour(0, 0, 255));
}

TEST(RGBToHSL, PackedColourFunctionsLeaveTheObjectAlone)
{
    const unsigned int red = wxRGBToHSL::GetRGB(255, 0, 0);
    EXPECT_EQ(red, 0xFF0000u);

    const unsigned int light = wxRGBToHSL::BrightenColor(red, 25);
    EXPECT_EQ(wxRGBToHSL::GetRedValue(light), 255u);
    EXPECT_EQ(wxRGBToHSL::GetGreenValue(light), 127u);
    EXPECT_EQ(wxRGBToHSL::GetBlueValue(light), 127u);

    EXPECT_EQ(wxRGBToHSL::BrightenColor(red, 500), 0xFFFFFFu);
    EXPECT_EQ(wxRGBToHSL::DarkenColor(red, 25), wxRGBToHSL::GetRGB(127, 0, 0));
    EXPECT_EQ(wxRGBToHSL::DarkenColor(red, 500), 0u);
}

TEST(RGBToHSL, InvalidColourIsNotConverted)
{
    wxRGBToHSL colour;
    colour.SetColour(wxColour());
    EXPECT_FALSE(colour.ConvertToHSL());
    EXPECT_EQ(colour.GetLightness(), 0u);
}

} // namespace
