// A colour that also knows its hue, saturation and lightness.
#pragma once

#include <wx/colour.h>

#include <cstdint>

/// A colour kept in step with its hue (degrees, 0-359), saturation and
/// lightness (percent, 0-100), so that it can be made lighter or darker by
/// lightness points or by a percentage. Used to apply theme tints and shades.
///
/// A packed colour is (red << 16) | (green << 8) | blue.
///
/// The conversions truncate at every step (as the documents that carry these
/// tints expect), so a round trip through HSL may lower a channel by a few
/// units: grey 128 comes back as 127.
class wxRGBToHSL : public wxColour
{
public:
    wxRGBToHSL() { Init(); }
    explicit wxRGBToHSL(const wxColour& colour);
    wxRGBToHSL(unsigned int hue, unsigned int saturation, unsigned int lightness);

    void Init();

    /// Stores the colour and recomputes hue, saturation and lightness.
    void SetColour(const wxColour& colour);
    /// Stores the three values and recomputes the colour. Hue is taken modulo
    /// 360; saturation and lightness are limited to 100.
    bool SetHSL(unsigned int hue, unsigned int saturation, unsigned int lightness);
    bool GetHSL(unsigned int& hue, unsigned int& saturation, unsigned int& lightness) const;

    unsigned int GetHue() const { return m_hue; }
    unsigned int GetSaturation() const { return m_saturation; }
    unsigned int GetLightness() const { return m_lightness; }

    /// Recomputes the three values from the colour; false for an invalid colour.
    bool ConvertToHSL();
    /// Sets the colour, fully opaque, from the three values.
    bool ConvertToRGB();

    /// Raises the lightness by a number of points, at most to 100.
    bool Brighten(int amount);
    /// Lowers the lightness by a number of points, at least to 0.
    bool Darken(int amount);
    /// Moves the lightness toward 100, keeping p percent of its distance from
    /// white: 100 leaves it unchanged, 0 makes it white.
    bool BrightenPercentage(float percentage);
    /// Keeps p percent of the lightness.
    bool DarkenPercentage(float percentage);

    /// Packed colour with its lightness raised (at most 100) or lowered (at
    /// least 0) by the amount. They neither use nor change an object.
    static unsigned int BrightenColor(unsigned int packed, unsigned int amount);
    static unsigned int DarkenColor(unsigned int packed, unsigned int amount);

    static void RGBToHSL(unsigned int packed, unsigned int& hue, unsigned int& saturation,
                         unsigned int& lightness);
    static unsigned int HSLToRGB(const unsigned int& hue, const unsigned int& saturation,
                                 const unsigned int& lightness);
    /// One channel, as a percentage 0-100, for the channel parameter t.
    static void HSLToRGB_Subfunction(unsigned int& channel, const float& p, const float& q,
                                     const float& t);

    static unsigned int GetRGB(unsigned char red, unsigned char green, unsigned char blue);
    static unsigned int GetRedValue(unsigned int packed) { return (packed >> 16) & 0xFF; }
    static unsigned int GetGreenValue(unsigned int packed) { return (packed >> 8) & 0xFF; }
    static unsigned int GetBlueValue(unsigned int packed) { return packed & 0xFF; }

private:
    std::uint32_t m_hue;
    std::uint32_t m_saturation;
    std::uint32_t m_lightness;
};
