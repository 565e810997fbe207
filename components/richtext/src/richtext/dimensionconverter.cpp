// Converting box dimensions to tenths of a millimetre and to device pixels.

#include "richtext/textattrdimension.h"

#include <wx/dc.h>
#include <wx/display.h>

double wxRichTextGetMainScreenContentScaleFactor()
{
    if (wxDisplay::GetCount() == 0)
        return 1.0;
    const double factor = wxDisplay(0u).GetScaleFactor();
    return factor > 0.0 ? factor : 1.0;
}

wxTextAttrDimensionConverter::wxTextAttrDimensionConverter(wxDC& dc, double scale, const wxSize& parentSize)
    : m_ppi(GetResolution(dc)), m_scale(scale), m_parentSize(parentSize)
{
}

wxTextAttrDimensionConverter::wxTextAttrDimensionConverter(int ppi, double scale, const wxSize& parentSize)
    : m_ppi(ppi), m_scale(scale), m_parentSize(parentSize)
{
}

int wxTextAttrDimensionConverter::AdjustResolution(int devicePPI, double contentScaleFactor)
{
    // 72 is the resolution of a device that already works in points (a
    // printer preview, a metafile); anything else is a screen-like device whose
    // resolution includes the display's scaling.
    if (devicePPI == 72 || contentScaleFactor <= 0.0)
        return devicePPI;
    return int(double(devicePPI) / contentScaleFactor + 0.5);
}

int wxTextAttrDimensionConverter::GetResolution(wxDC& dc)
{
    return AdjustResolution(dc.GetPPI().x, wxRichTextGetMainScreenContentScaleFactor());
}

int wxTextAttrDimensionConverter::ConvertTenthsMMToPixels(int ppi, int units, double scale)
{
    // The divisor is 254.1, not 254: layouts are measured against it.
    double pixels = double(ppi) * double(units) / 254.1;
    if (scale != 1.0 && scale != 0.0)
        pixels /= scale;
    int result = int(pixels + 0.5);
    if (result == 0 && units > 0)
        result = 1;
    return result;
}

int wxTextAttrDimensionConverter::ConvertPixelsToTenthsMM(int ppi, int pixels, double scale)
{
    if (ppi <= 0)
        return 0;
    double p = double(pixels);
    if (scale != 1.0)
        p *= scale;
    return int(p * 254.1 / double(ppi));
}

int wxTextAttrDimensionConverter::ConvertTenthsMMToPixels(int units) const
{
    return ConvertTenthsMMToPixels(m_ppi, units, m_scale);
}

int wxTextAttrDimensionConverter::ConvertPixelsToTenthsMM(int pixels) const
{
    return ConvertPixelsToTenthsMM(m_ppi, pixels, m_scale);
}

int wxTextAttrDimensionConverter::GetTenthsMM(const wxTextAttrDimension& dim) const
{
    const int value = dim.GetValue();
    switch (dim.GetUnits())
    {
    case wxTEXT_ATTR_UNITS_TENTHS_MM:
        return value;
    case wxTEXT_ATTR_UNITS_PIXELS:
        return ConvertPixelsToTenthsMM(value);
    case wxTEXT_ATTR_UNITS_POINTS:
        return int(double(value) / 0.28346456692913385 + 0.5);
    case wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT:
        return int(double(value) / 28.346456692913385 + 0.5);
    default:
        return 0;
    }
}

int wxTextAttrDimensionConverter::GetPixels(const wxTextAttrDimension& dim, int direction) const
{
    const int value = dim.GetValue();
    double pixels = 0.0;
    switch (dim.GetUnits())
    {
    case wxTEXT_ATTR_UNITS_TENTHS_MM:
        return ConvertTenthsMMToPixels(value);
    case wxTEXT_ATTR_UNITS_PIXELS:
        // Pixels are used as they are (rounding would move negative offsets).
        return value;
    case wxTEXT_ATTR_UNITS_POINTS:
        pixels = double(m_ppi) / 72.0 * double(value);
        if (m_scale != 1.0 && m_scale != 0.0)
            pixels /= m_scale;
        break;
    case wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT:
        pixels = double(m_ppi) / 72.0 * (double(value) / 100.0);
        if (m_scale != 1.0 && m_scale != 0.0)
            pixels /= m_scale;
        break;
    case wxTEXT_ATTR_UNITS_PERCENTAGE:
        pixels = double(value) * double(direction == wxHORIZONTAL ? m_parentSize.x : m_parentSize.y) / 100.0;
        break;
    default:
        return 0;
    }

    int result = int(pixels + 0.5);
    if (result == 0 && value > 0)
        result = 1;
    return result;
}
