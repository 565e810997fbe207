#include "datautils/hslcolour.h"

#include <algorithm>
#include <cmath>

namespace {

// Lightness and channel values come from float arithmetic; keep them inside
// 0..limit before they become unsigned, so that odd inputs can never wrap.
unsigned int ClampedTrunc(double value, unsigned int limit)
{
    if (!(value > 0.0)) // also catches NaN
        return 0;
    if (value >= limit)
        return limit;
    return static_cast<unsigned int>(value);
}

unsigned int ClampLightness(long long value)
{
    return static_cast<unsigned int>(std::clamp<long long>(value, 0, 100));
}

} // namespace

wxRGBToHSL::wxRGBToHSL(const wxColour& colour)
{
    Init();
    SetColour(colour);
}

wxRGBToHSL::wxRGBToHSL(unsigned int hue, unsigned int saturation, unsigned int lightness)
{
    Init();
    SetHSL(hue, saturation, lightness);
}

void wxRGBToHSL::Init()
{
    m_hue = 0;
    m_saturation = 0;
    m_lightness = 0;
}

void wxRGBToHSL::SetColour(const wxColour& colour)
{
    wxColour::operator=(colour);
    ConvertToHSL();
}

bool wxRGBToHSL::SetHSL(unsigned int hue, unsigned int saturation, unsigned int lightness)
{
    m_hue = hue % 360;
    m_saturation = std::min(saturation, 100u);
    m_lightness = std::min(lightness, 100u);
    return ConvertToRGB();
}

bool wxRGBToHSL::GetHSL(unsigned int& hue, unsigned int& saturation, unsigned int& lightness) const
{
    hue = m_hue;
    saturation = m_saturation;
    lightness = m_lightness;
    return true;
}

bool wxRGBToHSL::ConvertToHSL()
{
    if (!IsOk())
        return false;
    unsigned int hue = 0, saturation = 0, lightness = 0;
    RGBToHSL(GetRGB(Red(), Green(), Blue()), hue, saturation, lightness);
    m_hue = hue;
    m_saturation = saturation;
    m_lightness = lightness;
    return true;
}

bool wxRGBToHSL::ConvertToRGB()
{
    const unsigned int packed = HSLToRGB(m_hue, m_saturation, m_lightness);
    Set(static_cast<unsigned char>(GetRedValue(packed)),
        static_cast<unsigned char>(GetGreenValue(packed)),
        static_cast<unsigned char>(GetBlueValue(packed)), wxALPHA_OPAQUE);
    return true;
}

bool wxRGBToHSL::Brighten(int amount)
{
    m_lightness = ClampLightness(static_cast<long long>(m_lightness) + amount);
    return ConvertToRGB();
}

bool wxRGBToHSL::Darken(int amount)
{
    m_lightness = ClampLightness(static_cast<long long>(m_lightness) - amount);
    return ConvertToRGB();
}

bool wxRGBToHSL::BrightenPercentage(float percentage)
{
    const double p = percentage;
    m_lightness = ClampedTrunc(100.0 - p + p / 100.0 * m_lightness, 100);
    return ConvertToRGB();
}

bool wxRGBToHSL::DarkenPercentage(float percentage)
{
    const double p = percentage;
    m_lightness = ClampedTrunc(p / 100.0 * m_lightness, 100);
    return ConvertToRGB();
}

unsigned int wxRGBToHSL::BrightenColor(unsigned int packed, unsigned int amount)
{
    unsigned int hue = 0, saturation = 0, lightness = 0;
    RGBToHSL(packed, hue, saturation, lightness);
    lightness = ClampLightness(static_cast<long long>(lightness) + amount);
    return HSLToRGB(hue, saturation, lightness);
}

unsigned int wxRGBToHSL::DarkenColor(unsigned int packed, unsigned int amount)
{
    unsigned int hue = 0, saturation = 0, lightness = 0;
    RGBToHSL(packed, hue, saturation, lightness);
    lightness = ClampLightness(static_cast<long long>(lightness) - amount);
    return HSLToRGB(hue, saturation, lightness);
}

void wxRGBToHSL::RGBToHSL(unsigned int packed, unsigned int& hue, unsigned int& saturation,
                          unsigned int& lightness)
{
    const float r = GetRedValue(packed) / 255.0f;
    const float g = GetGreenValue(packed) / 255.0f;
    const float b = GetBlueValue(packed) / 255.0f;

    const float maxValue = std::max({r, g, b});
    const float minValue = std::min({r, g, b});
    const float l = (maxValue + minValue) / 2.0f;

    float h = 0.0f;
    float s = 0.0f;
    if (maxValue != minValue)
    {
        const float d = maxValue - minValue;
        s = (l < 0.5f) ? d / (maxValue + minValue) : d / (2.0f - maxValue - minValue);
        // Later tests override earlier ones when two channels share the maximum.
        if (maxValue == r)
            h = (g - b) / d;
        if (maxValue == g)
            h = (b - r) / d + 2.0f;
        if (maxValue == b)
            h = (r - g) / d + 4.0f;
        h *= 60.0f;
        if (h < 0.0f)
            h += 360.0f;
    }

    saturation = ClampedTrunc(s * 100.0f, 100);
    lightness = ClampedTrunc(l * 100.0f, 100);
    hue = ClampedTrunc(h, 359);
}

unsigned int wxRGBToHSL::HSLToRGB(const unsigned int& hue, const unsigned int& saturation,
                                  const unsigned int& lightness)
{
    const unsigned int hueValue = hue % 360;
    const unsigned int saturationValue = std::min(saturation, 100u);
    const unsigned int lightnessValue = std::min(lightness, 100u);

    unsigned int red = 0, green = 0, blue = 0;
    if (saturationValue == 0)
    {
        red = green = blue = ClampedTrunc(lightnessValue / 100.0f * 255.0f, 255);
    }
    else
    {
        const float l = lightnessValue / 100.0f;
        const float s = saturationValue / 100.0f;
        const float h = hueValue / 360.0f;
        const float q = (l < 0.5f) ? l * (1.0f + s) : l + s - l * s;
        const float p = 2.0f * l - q;

        float tRed = h + 0.33333f;
        if (tRed > 1.0f)
            tRed -= 1.0f;
        const float tGreen = h;
        float tBlue = h - 0.33333f;
        if (tBlue < 0.0f)
            tBlue += 1.0f;

        unsigned int redPercent = 0, greenPercent = 0, bluePercent = 0;
        HSLToRGB_Subfunction(redPercent, p, q, tRed);
        HSLToRGB_Subfunction(greenPercent, p, q, tGreen);
        HSLToRGB_Subfunction(bluePercent, p, q, tBlue);

        red = ClampedTrunc(redPercent / 100.0f * 255.0f, 255);
        green = ClampedTrunc(greenPercent / 100.0f * 255.0f, 255);
        blue = ClampedTrunc(bluePercent / 100.0f * 255.0f, 255);
    }
    return (red << 16) | (green << 8) | blue;
}

void wxRGBToHSL::HSLToRGB_Subfunction(unsigned int& channel, const float& p, const float& q,
                                      const float& t)
{
    if (6.0f * t < 1.0f)
        channel = ClampedTrunc((p + (q - p) * (6.0f * t)) * 100.0f, 100);
    else if (2.0f * t < 1.0f)
        channel = ClampedTrunc(q * 100.0f, 100);
    else if (3.0f * t < 2.0f)
        channel = ClampedTrunc((p + (q - p) * (0.66666 - t) * 6.0) * 100.0, 100);
    else
        channel = ClampedTrunc(p * 100.0f, 100);
}

unsigned int wxRGBToHSL::GetRGB(unsigned char red, unsigned char green, unsigned char blue)
{
    return (static_cast<unsigned int>(red) << 16) | (static_cast<unsigned int>(green) << 8) | blue;
}
