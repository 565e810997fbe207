// Border lines and box shadows of the rich-text engine's box attributes.
#pragma once

#include <wx/colour.h>

#include "richtext/textattrdimension.h"

/// Border line styles; the CSS border styles of the same names map to them.
enum wxTextAttrBorderStyle
{
    wxTEXT_BOX_ATTR_BORDER_NONE = 0,
    wxTEXT_BOX_ATTR_BORDER_SOLID = 1,
    wxTEXT_BOX_ATTR_BORDER_DOTTED = 2,
    wxTEXT_BOX_ATTR_BORDER_DASHED = 3,
    wxTEXT_BOX_ATTR_BORDER_DOUBLE = 4,
    wxTEXT_BOX_ATTR_BORDER_GROOVE = 5,
    wxTEXT_BOX_ATTR_BORDER_RIDGE = 6,
    wxTEXT_BOX_ATTR_BORDER_INSET = 7,
    wxTEXT_BOX_ATTR_BORDER_OUTSET = 8
};

/// Which parts of a border (and the shadow's colour) are set.
enum wxTextAttrBorderFlags
{
    wxTEXT_BOX_ATTR_BORDER_STYLE = 0x0001,
    wxTEXT_BOX_ATTR_BORDER_COLOUR = 0x0002
};

/**
    One border line: a style, a colour (the toolkit's packed RGB value) and a
    width. Style and colour count when their flags are set, the width when its
    dimension is valid.
*/
class wxTextAttrBorder
{
public:
    wxTextAttrBorder() { Reset(); }

    void Reset()
    {
        m_borderStyle = 0;
        m_borderColour = 0;
        m_flags = 0;
        m_borderWidth.Reset();
    }

    bool operator==(const wxTextAttrBorder& border) const
    {
        return m_flags == border.m_flags && m_borderStyle == border.m_borderStyle
               && m_borderColour == border.m_borderColour && m_borderWidth == border.m_borderWidth;
    }
    bool operator!=(const wxTextAttrBorder& border) const { return !(*this == border); }

    bool EqPartial(const wxTextAttrBorder& border, bool weakTest = true) const;
    bool Apply(const wxTextAttrBorder& border, const wxTextAttrBorder* compareWith = nullptr);
    bool RemoveStyle(const wxTextAttrBorder& attr);
    void CollectCommonAttributes(const wxTextAttrBorder& attr, wxTextAttrBorder& clashingAttr,
                                 wxTextAttrBorder& absentAttr);

    void SetStyle(int style)
    {
        m_borderStyle = style;
        m_flags |= wxTEXT_BOX_ATTR_BORDER_STYLE;
    }
    int GetStyle() const { return m_borderStyle; }

    void SetColour(unsigned long colour)
    {
        m_borderColour = colour;
        m_flags |= wxTEXT_BOX_ATTR_BORDER_COLOUR;
    }
    void SetColour(const wxColour& colour) { SetColour(static_cast<unsigned long>(colour.GetRGB())); }
    unsigned long GetColourLong() const { return m_borderColour; }
    wxColour GetColour() const { return wxColour(static_cast<wxUint32>(m_borderColour)); }

    wxTextAttrDimension& GetWidth() { return m_borderWidth; }
    const wxTextAttrDimension& GetWidth() const { return m_borderWidth; }
    void SetWidth(const wxTextAttrDimension& width) { m_borderWidth = width; }
    void SetWidth(int value, wxTextAttrUnits units = wxTEXT_ATTR_UNITS_TENTHS_MM)
    {
        SetWidth(wxTextAttrDimension(value, units));
    }

    bool HasStyle() const { return (m_flags & wxTEXT_BOX_ATTR_BORDER_STYLE) != 0; }
    bool HasColour() const { return (m_flags & wxTEXT_BOX_ATTR_BORDER_COLOUR) != 0; }
    bool HasWidth() const { return m_borderWidth.IsValid(); }

    /// A border counts as present when it has a width.
    bool IsValid() const { return HasWidth(); }
    /// True when neither style nor colour is set; the width is not consulted.
    bool IsDefault() const { return m_flags == 0; }

    int GetFlags() const { return m_flags; }
    void SetFlags(int flags) { m_flags = flags; }
    void AddFlag(int flag) { m_flags |= flag; }
    void RemoveFlag(int flag) { m_flags &= ~flag; }

    int m_borderStyle;
    unsigned long m_borderColour;
    wxTextAttrDimension m_borderWidth;
    int m_flags;
};

/// Four borders, in the order left, right, top, bottom.
class wxTextAttrBorders
{
public:
    wxTextAttrBorders() {}

    void Reset()
    {
        m_left.Reset();
        m_right.Reset();
        m_top.Reset();
        m_bottom.Reset();
    }

    bool operator==(const wxTextAttrBorders& borders) const
    {
        return m_left == borders.m_left && m_right == borders.m_right && m_top == borders.m_top
               && m_bottom == borders.m_bottom;
    }
    bool operator!=(const wxTextAttrBorders& borders) const { return !(*this == borders); }

    bool EqPartial(const wxTextAttrBorders& borders, bool weakTest = true) const;
    bool Apply(const wxTextAttrBorders& borders, const wxTextAttrBorders* compareWith = nullptr);
    bool RemoveStyle(const wxTextAttrBorders& attr);
    void CollectCommonAttributes(const wxTextAttrBorders& attr, wxTextAttrBorders& clashingAttr,
                                 wxTextAttrBorders& absentAttr);

    /// The same style, colour or width on all four sides.
    void SetStyle(int style);
    void SetColour(unsigned long colour);
    void SetColour(const wxColour& colour);
    void SetWidth(const wxTextAttrDimension& width);
    void SetWidth(int value, wxTextAttrUnits units = wxTEXT_ATTR_UNITS_TENTHS_MM)
    {
        SetWidth(wxTextAttrDimension(value, units));
    }

    /// True when some side has a width.
    bool IsValid() const { return m_left.IsValid() || m_right.IsValid() || m_top.IsValid() || m_bottom.IsValid(); }
    /// True when all four sides are default.
    bool IsDefault() const
    {
        return m_left.IsDefault() && m_right.IsDefault() && m_top.IsDefault() && m_bottom.IsDefault();
    }

    wxTextAttrBorder& GetLeft() { return m_left; }
    const wxTextAttrBorder& GetLeft() const { return m_left; }
    wxTextAttrBorder& GetRight() { return m_right; }
    const wxTextAttrBorder& GetRight() const { return m_right; }
    wxTextAttrBorder& GetTop() { return m_top; }
    const wxTextAttrBorder& GetTop() const { return m_top; }
    wxTextAttrBorder& GetBottom() { return m_bottom; }
    const wxTextAttrBorder& GetBottom() const { return m_bottom; }

    wxTextAttrBorder m_left;
    wxTextAttrBorder m_right;
    wxTextAttrBorder m_top;
    wxTextAttrBorder m_bottom;
};

/**
    A box shadow: a colour, offsets, spread, blur distance and opacity (a
    percentage). The shadow is drawn only when it is valid; applying a style
    that leaves it non-default makes it valid.
*/
class wxTextAttrShadow
{
public:
    wxTextAttrShadow() { Reset(); }

    void Reset();

    bool operator==(const wxTextAttrShadow& shadow) const;
    bool operator!=(const wxTextAttrShadow& shadow) const { return !(*this == shadow); }

    bool EqPartial(const wxTextAttrShadow& shadow, bool weakTest = true) const;
    bool Apply(const wxTextAttrShadow& shadow, const wxTextAttrShadow* compareWith = nullptr);
    bool RemoveStyle(const wxTextAttrShadow& attr);
    void CollectCommonAttributes(const wxTextAttrShadow& attr, wxTextAttrShadow& clashingAttr,
                                 wxTextAttrShadow& absentAttr);

    void SetColour(unsigned long colour)
    {
        m_shadowColour = colour;
        m_flags |= wxTEXT_BOX_ATTR_BORDER_COLOUR;
    }
    void SetColour(const wxColour& colour) { SetColour(static_cast<unsigned long>(colour.GetRGB())); }
    unsigned long GetColourLong() const { return m_shadowColour; }
    wxColour GetColour() const { return wxColour(static_cast<wxUint32>(m_shadowColour)); }
    bool HasColour() const { return (m_flags & wxTEXT_BOX_ATTR_BORDER_COLOUR) != 0; }

    wxTextAttrDimension& GetOffsetX() { return m_offsetX; }
    const wxTextAttrDimension& GetOffsetX() const { return m_offsetX; }
    void SetOffsetX(const wxTextAttrDimension& offset) { m_offsetX = offset; }

    wxTextAttrDimension& GetOffsetY() { return m_offsetY; }
    const wxTextAttrDimension& GetOffsetY() const { return m_offsetY; }
    void SetOffsetY(const wxTextAttrDimension& offset) { m_offsetY = offset; }

    wxTextAttrDimension& GetSpread() { return m_spread; }
    const wxTextAttrDimension& GetSpread() const { return m_spread; }
    void SetSpread(const wxTextAttrDimension& spread) { m_spread = spread; }

    wxTextAttrDimension& GetBlurDistance() { return m_blurDistance; }
    const wxTextAttrDimension& GetBlurDistance() const { return m_blurDistance; }
    void SetBlurDistance(const wxTextAttrDimension& blur) { m_blurDistance = blur; }

    wxTextAttrDimension& GetOpacity() { return m_opacity; }
    const wxTextAttrDimension& GetOpacity() const { return m_opacity; }
    void SetOpacity(const wxTextAttrDimension& opacity) { m_opacity = opacity; }

    bool IsValid() const { return (m_flags & wxTEXT_ATTR_VALUE_VALID) != 0; }
    void SetValid(bool valid)
    {
        if (valid)
            m_flags |= wxTEXT_ATTR_VALUE_VALID;
        else
            m_flags &= ~wxTEXT_ATTR_VALUE_VALID;
    }

    /// True when there is no colour and none of the five dimensions is valid.
    bool IsDefault() const;

    int GetFlags() const { return m_flags; }
    void SetFlags(int flags) { m_flags = flags; }
    void AddFlag(int flag) { m_flags |= flag; }
    void RemoveFlag(int flag) { m_flags &= ~flag; }

    int m_flags;
    unsigned long m_shadowColour;
    wxTextAttrDimension m_offsetX;
    wxTextAttrDimension m_offsetY;
    wxTextAttrDimension m_spread;
    wxTextAttrDimension m_blurDistance;
    wxTextAttrDimension m_opacity;
};
