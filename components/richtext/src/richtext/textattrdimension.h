// Measured values of the rich-text engine: dimensions with units, groups of
// four sides, sizes, and the converter from dimensions to device pixels.
#pragma once

#include <wx/gdicmn.h>

class WXDLLIMPEXP_FWD_CORE wxDC;

/// Units of a dimension, kept in its flags.
enum wxTextAttrUnits
{
    wxTEXT_ATTR_UNITS_TENTHS_MM = 0x0001,
    wxTEXT_ATTR_UNITS_PIXELS = 0x0002,
    wxTEXT_ATTR_UNITS_PERCENTAGE = 0x0004,
    wxTEXT_ATTR_UNITS_POINTS = 0x0008,
    wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT = 0x0100,

    // Hundredths of a point lie outside the low nibble.
    wxTEXT_ATTR_UNITS_MASK = 0x010F
};

/// Position kind of a dimension, kept in its flags.
enum wxTextBoxAttrPosition
{
    wxTEXT_BOX_ATTR_POSITION_STATIC = 0x0000,
    wxTEXT_BOX_ATTR_POSITION_RELATIVE = 0x0010,
    wxTEXT_BOX_ATTR_POSITION_ABSOLUTE = 0x0020,
    wxTEXT_BOX_ATTR_POSITION_FIXED = 0x0040,

    wxTEXT_BOX_ATTR_POSITION_MASK = 0x00F0
};

/// The bit that marks a dimension (or a shadow) as set.
enum wxTextAttrValueFlags
{
    wxTEXT_ATTR_VALUE_VALID = 0x1000,
    wxTEXT_ATTR_VALUE_VALID_MASK = 0x1000
};

typedef unsigned short wxTextAttrDimensionFlags;

/**
    One measured value: a signed value, its units, a position kind and a valid
    bit. A dimension counts only when it is valid.
*/
class wxTextAttrDimension
{
public:
    wxTextAttrDimension() { Reset(); }
    wxTextAttrDimension(int value, wxTextAttrUnits units = wxTEXT_ATTR_UNITS_TENTHS_MM)
        : m_value(value), m_flags(static_cast<wxTextAttrDimensionFlags>(units | wxTEXT_ATTR_VALUE_VALID))
    {
    }

    void Reset()
    {
        m_value = 0;
        m_flags = 0;
    }

    bool operator==(const wxTextAttrDimension& dim) const
    {
        return m_value == dim.m_value && m_flags == dim.m_flags;
    }
    bool operator!=(const wxTextAttrDimension& dim) const { return !(*this == dim); }

    bool EqPartial(const wxTextAttrDimension& dim, bool weakTest = true) const;
    bool Apply(const wxTextAttrDimension& dim, const wxTextAttrDimension* compareWith = nullptr);
    void CollectCommonAttributes(const wxTextAttrDimension& attr, wxTextAttrDimension& clashingAttr,
                                 wxTextAttrDimension& absentAttr);

    int GetValue() const { return m_value; }
    float GetValueMM() const { return float(m_value) / 10.0f; }

    /// Stores the value and marks the dimension valid; units are kept.
    void SetValue(int value)
    {
        m_value = value;
        m_flags |= wxTEXT_ATTR_VALUE_VALID;
    }
    /// Stores the value and then replaces all flags: the dimension is valid
    /// only when `flags` holds the valid bit.
    void SetValue(int value, wxTextAttrDimensionFlags flags)
    {
        SetValue(value);
        m_flags = flags;
    }
    /// Stores the value in the given units and marks it valid.
    void SetValue(int value, wxTextAttrUnits units)
    {
        m_value = value;
        m_flags = static_cast<wxTextAttrDimensionFlags>(units | wxTEXT_ATTR_VALUE_VALID);
    }
    void SetValue(const wxTextAttrDimension& dim) { *this = dim; }

    wxTextAttrUnits GetUnits() const { return wxTextAttrUnits(m_flags & wxTEXT_ATTR_UNITS_MASK); }
    void SetUnits(wxTextAttrUnits units)
    {
        m_flags = static_cast<wxTextAttrDimensionFlags>((m_flags & ~wxTEXT_ATTR_UNITS_MASK)
                                                        | (units & wxTEXT_ATTR_UNITS_MASK));
    }

    wxTextBoxAttrPosition GetPosition() const { return wxTextBoxAttrPosition(m_flags & wxTEXT_BOX_ATTR_POSITION_MASK); }
    void SetPosition(wxTextBoxAttrPosition pos)
    {
        m_flags = static_cast<wxTextAttrDimensionFlags>((m_flags & ~wxTEXT_BOX_ATTR_POSITION_MASK)
                                                        | (pos & wxTEXT_BOX_ATTR_POSITION_MASK));
    }

    bool IsValid() const { return (m_flags & wxTEXT_ATTR_VALUE_VALID) != 0; }
    void SetValid(bool valid)
    {
        if (valid)
            m_flags |= wxTEXT_ATTR_VALUE_VALID;
        else
            m_flags &= static_cast<wxTextAttrDimensionFlags>(~wxTEXT_ATTR_VALUE_VALID);
    }

    wxTextAttrDimensionFlags GetFlags() const { return m_flags; }
    void SetFlags(wxTextAttrDimensionFlags flags) { m_flags = flags; }

    int m_value;
    wxTextAttrDimensionFlags m_flags;
};

/// Four dimensions: left, top, right, bottom.
class wxTextAttrDimensions
{
public:
    wxTextAttrDimensions() {}

    void Reset()
    {
        m_left.Reset();
        m_top.Reset();
        m_right.Reset();
        m_bottom.Reset();
    }

    bool operator==(const wxTextAttrDimensions& dims) const
    {
        return m_left == dims.m_left && m_top == dims.m_top && m_right == dims.m_right && m_bottom == dims.m_bottom;
    }
    bool operator!=(const wxTextAttrDimensions& dims) const { return !(*this == dims); }

    bool EqPartial(const wxTextAttrDimensions& dims, bool weakTest = true) const;
    bool Apply(const wxTextAttrDimensions& dims, const wxTextAttrDimensions* compareWith = nullptr);
    bool RemoveStyle(const wxTextAttrDimensions& attr);
    void CollectCommonAttributes(const wxTextAttrDimensions& attr, wxTextAttrDimensions& clashingAttr,
                                 wxTextAttrDimensions& absentAttr);

    /// True only when all four sides are valid.
    bool IsValid() const { return m_left.IsValid() && m_top.IsValid() && m_right.IsValid() && m_bottom.IsValid(); }

    wxTextAttrDimension& GetLeft() { return m_left; }
    const wxTextAttrDimension& GetLeft() const { return m_left; }
    wxTextAttrDimension& GetRight() { return m_right; }
    const wxTextAttrDimension& GetRight() const { return m_right; }
    wxTextAttrDimension& GetTop() { return m_top; }
    const wxTextAttrDimension& GetTop() const { return m_top; }
    wxTextAttrDimension& GetBottom() { return m_bottom; }
    const wxTextAttrDimension& GetBottom() const { return m_bottom; }

    wxTextAttrDimension m_left;
    wxTextAttrDimension m_top;
    wxTextAttrDimension m_right;
    wxTextAttrDimension m_bottom;
};

/// A width and a height.
class wxTextAttrSize
{
public:
    wxTextAttrSize() {}

    void Reset()
    {
        m_width.Reset();
        m_height.Reset();
    }

    bool operator==(const wxTextAttrSize& size) const { return m_width == size.m_width && m_height == size.m_height; }
    bool operator!=(const wxTextAttrSize& size) const { return !(*this == size); }

    bool EqPartial(const wxTextAttrSize& size, bool weakTest = true) const;
    bool Apply(const wxTextAttrSize& size, const wxTextAttrSize* compareWith = nullptr);
    bool RemoveStyle(const wxTextAttrSize& attr);
    void CollectCommonAttributes(const wxTextAttrSize& attr, wxTextAttrSize& clashingAttr, wxTextAttrSize& absentAttr);

    /// True only when both width and height are valid.
    bool IsValid() const { return m_width.IsValid() && m_height.IsValid(); }

    wxTextAttrDimension& GetWidth() { return m_width; }
    const wxTextAttrDimension& GetWidth() const { return m_width; }
    void SetWidth(int value, wxTextAttrDimensionFlags flags) { m_width.SetValue(value, flags); }
    void SetWidth(int value, wxTextAttrUnits units) { m_width.SetValue(value, units); }
    void SetWidth(const wxTextAttrDimension& dim) { m_width = dim; }

    wxTextAttrDimension& GetHeight() { return m_height; }
    const wxTextAttrDimension& GetHeight() const { return m_height; }
    void SetHeight(int value, wxTextAttrDimensionFlags flags) { m_height.SetValue(value, flags); }
    void SetHeight(int value, wxTextAttrUnits units) { m_height.SetValue(value, units); }
    void SetHeight(const wxTextAttrDimension& dim) { m_height = dim; }

    wxTextAttrDimension m_width;
    wxTextAttrDimension m_height;
};

/// The content scale factor of the main screen (2 on high-resolution
/// displays); 1.0 when there is no display.
double wxRichTextGetMainScreenContentScaleFactor();

/**
    Converts dimensions to tenths of a millimetre or to pixels for one device.
    Lengths in tenths of a millimetre become units x ppi / 254.1, divided by
    the scale, rounded half up; a positive length never becomes 0 pixels.
*/
class wxTextAttrDimensionConverter
{
public:
    /// Takes the device's horizontal resolution, adjusted for the screen's
    /// content scale factor (see GetResolution).
    wxTextAttrDimensionConverter(wxDC& dc, double scale = 1.0, const wxSize& parentSize = wxDefaultSize);
    wxTextAttrDimensionConverter(int ppi, double scale = 1.0, const wxSize& parentSize = wxDefaultSize);

    /// Tenths of a millimetre for a dimension; 0 for percentages and unknown units.
    int GetTenthsMM(const wxTextAttrDimension& dim) const;
    /// Pixels for a dimension; `direction` (wxHORIZONTAL or wxVERTICAL) picks
    /// the parent width or height for percentages.
    int GetPixels(const wxTextAttrDimension& dim, int direction = wxHORIZONTAL) const;

    int ConvertTenthsMMToPixels(int units) const;
    int ConvertPixelsToTenthsMM(int pixels) const;

    /// pixels = ppi x units / 254.1, divided by scale unless it is 1.0, plus
    /// 0.5, truncated; 1 when that gives 0 for a positive length.
    static int ConvertTenthsMMToPixels(int ppi, int units, double scale);
    /// tenths = pixels (times scale unless it is 1.0) x 254.1 / ppi,
    /// truncated toward zero; 0 for a device without a resolution.
    static int ConvertPixelsToTenthsMM(int ppi, int pixels, double scale);

    /// A device resolution other than 72 divided by the screen's content
    /// scale factor, rounded half up; 72 is kept as it is.
    static int AdjustResolution(int devicePPI, double contentScaleFactor);
    /// The resolution that conversions use for `dc`.
    static int GetResolution(wxDC& dc);

    int m_ppi;
    double m_scale;
    wxSize m_parentSize;
};
