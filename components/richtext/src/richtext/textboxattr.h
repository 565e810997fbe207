// The box part of rich-text attributes: margins, padding, position, sizes,
// borders, outline, float and clear modes, vertical alignment, corner radius,
// shadow and the name of a box style.
#pragma once

#include <wx/string.h>

#include "richtext/textattrborder.h"
#include "richtext/textattrdimension.h"

/// Which enumerated members of the box attributes are set.
enum wxTextBoxAttrFlags
{
    wxTEXT_BOX_ATTR_FLOAT = 0x00000001,
    wxTEXT_BOX_ATTR_CLEAR = 0x00000002,
    wxTEXT_BOX_ATTR_COLLAPSE_BORDERS = 0x00000004,
    wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT = 0x00000008,
    wxTEXT_BOX_ATTR_BOX_STYLE_NAME = 0x00000010,
    wxTEXT_BOX_ATTR_WHITESPACE = 0x00000020,
    wxTEXT_BOX_ATTR_CORNER_RADIUS = 0x00000040
};

enum wxTextBoxAttrFloatStyle
{
    wxTEXT_BOX_ATTR_FLOAT_NONE = 0,
    wxTEXT_BOX_ATTR_FLOAT_LEFT = 1,
    wxTEXT_BOX_ATTR_FLOAT_RIGHT = 2
};

enum wxTextBoxAttrClearStyle
{
    wxTEXT_BOX_ATTR_CLEAR_NONE = 0,
    wxTEXT_BOX_ATTR_CLEAR_LEFT = 1,
    wxTEXT_BOX_ATTR_CLEAR_RIGHT = 2,
    wxTEXT_BOX_ATTR_CLEAR_BOTH = 3
};

enum wxTextBoxAttrCollapseMode
{
    wxTEXT_BOX_ATTR_COLLAPSE_NONE = 0, ///< separate borders
    wxTEXT_BOX_ATTR_COLLAPSE_FULL = 1  ///< collapsed borders
};

enum wxTextBoxAttrVerticalAlignment
{
    wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_NONE = 0,
    wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_TOP = 1,
    wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_CENTRE = 2,
    wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_BOTTOM = 3
};

/// White-space handling; the CSS values "normal", "nowrap", "pre", "pre-line"
/// and "pre-wrap" map to 1 to 5.
enum wxTextBoxAttrWhitespaceMode
{
    wxTEXT_BOX_ATTR_WHITESPACE_NONE = 0,
    wxTEXT_BOX_ATTR_WHITESPACE_NORMAL = 1,
    wxTEXT_BOX_ATTR_WHITESPACE_NO_WRAP = 2,
    wxTEXT_BOX_ATTR_WHITESPACE_PREFORMATTED = 3,
    wxTEXT_BOX_ATTR_WHITESPACE_PREFORMATTED_LINE = 4,
    wxTEXT_BOX_ATTR_WHITESPACE_PREFORMATTED_WRAP = 5
};

/**
    The box part of every rich-text attribute set: what boxes, tables, cells,
    images and floating objects need beyond character and paragraph formatting.
*/
class wxTextBoxAttr
{
public:
    wxTextBoxAttr() { Init(); }

    void Init() { Reset(); }
    /// Clears every member and every flag.
    void Reset();

    bool operator==(const wxTextBoxAttr& attr) const;
    bool operator!=(const wxTextBoxAttr& attr) const { return !(*this == attr); }

    /// Partial comparison: whether the members that `attr` sets match this set.
    bool EqPartial(const wxTextBoxAttr& attr, bool weakTest = true) const;
    /// Takes over what `style` sets, except values equal to `compareWith`'s.
    bool Apply(const wxTextBoxAttr& style, const wxTextBoxAttr* compareWith = nullptr);
    /// Unsets in this set what `style` sets.
    bool RemoveStyle(const wxTextBoxAttr& style);
    /// Folds one more object's box attributes into this running common set.
    void CollectCommonAttributes(const wxTextBoxAttr& attr, wxTextBoxAttr& clashingAttr, wxTextBoxAttr& absentAttr);

    bool IsDefault() const;

    int GetFlags() const { return m_flags; }
    void SetFlags(int flags) { m_flags = flags; }
    bool HasFlag(int flag) const { return (m_flags & flag) != 0; }
    void AddFlag(int flag) { m_flags |= flag; }
    void RemoveFlag(int flag) { m_flags &= ~flag; }

    wxTextBoxAttrFloatStyle GetFloatMode() const { return m_floatMode; }
    void SetFloatMode(wxTextBoxAttrFloatStyle mode)
    {
        m_floatMode = mode;
        m_flags |= wxTEXT_BOX_ATTR_FLOAT;
    }
    bool HasFloatMode() const { return HasFlag(wxTEXT_BOX_ATTR_FLOAT); }
    /// True when a float mode other than none is set.
    bool IsFloating() const { return HasFloatMode() && GetFloatMode() != wxTEXT_BOX_ATTR_FLOAT_NONE; }

    wxTextBoxAttrClearStyle GetClearMode() const { return m_clearMode; }
    void SetClearMode(wxTextBoxAttrClearStyle mode)
    {
        m_clearMode = mode;
        m_flags |= wxTEXT_BOX_ATTR_CLEAR;
    }
    bool HasClearMode() const { return HasFlag(wxTEXT_BOX_ATTR_CLEAR); }

    wxTextBoxAttrCollapseMode GetCollapseBorders() const { return m_collapseMode; }
    void SetCollapseBorders(wxTextBoxAttrCollapseMode collapse)
    {
        m_collapseMode = collapse;
        m_flags |= wxTEXT_BOX_ATTR_COLLAPSE_BORDERS;
    }
    bool HasCollapseBorders() const { return HasFlag(wxTEXT_BOX_ATTR_COLLAPSE_BORDERS); }

    wxTextBoxAttrVerticalAlignment GetVerticalAlignment() const { return m_verticalAlignment; }
    void SetVerticalAlignment(wxTextBoxAttrVerticalAlignment alignment)
    {
        m_verticalAlignment = alignment;
        m_flags |= wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT;
    }
    bool HasVerticalAlignment() const { return HasFlag(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT); }

    wxTextBoxAttrWhitespaceMode GetWhitespaceMode() const { return m_whitespaceMode; }
    void SetWhitespaceMode(wxTextBoxAttrWhitespaceMode mode)
    {
        m_whitespaceMode = mode;
        m_flags |= wxTEXT_BOX_ATTR_WHITESPACE;
    }
    bool HasWhitespaceMode() const { return HasFlag(wxTEXT_BOX_ATTR_WHITESPACE); }

    wxTextAttrDimension& GetCornerRadius() { return m_cornerRadius; }
    const wxTextAttrDimension& GetCornerRadius() const { return m_cornerRadius; }
    void SetCornerRadius(const wxTextAttrDimension& radius)
    {
        m_cornerRadius = radius;
        m_flags |= wxTEXT_BOX_ATTR_CORNER_RADIUS;
    }
    bool HasCornerRadius() const { return HasFlag(wxTEXT_BOX_ATTR_CORNER_RADIUS); }

    /// The name of the box style definition these attributes come from.
    const wxString& GetBoxStyleName() const { return m_boxStyleName; }
    void SetBoxStyleName(const wxString& name)
    {
        m_boxStyleName = name;
        m_flags |= wxTEXT_BOX_ATTR_BOX_STYLE_NAME;
    }
    bool HasBoxStyleName() const { return HasFlag(wxTEXT_BOX_ATTR_BOX_STYLE_NAME); }

    wxTextAttrDimensions& GetMargins() { return m_margins; }
    const wxTextAttrDimensions& GetMargins() const { return m_margins; }
    wxTextAttrDimension& GetLeftMargin() { return m_margins.m_left; }
    const wxTextAttrDimension& GetLeftMargin() const { return m_margins.m_left; }
    wxTextAttrDimension& GetRightMargin() { return m_margins.m_right; }
    const wxTextAttrDimension& GetRightMargin() const { return m_margins.m_right; }
    wxTextAttrDimension& GetTopMargin() { return m_margins.m_top; }
    const wxTextAttrDimension& GetTopMargin() const { return m_margins.m_top; }
    wxTextAttrDimension& GetBottomMargin() { return m_margins.m_bottom; }
    const wxTextAttrDimension& GetBottomMargin() const { return m_margins.m_bottom; }

    wxTextAttrDimensions& GetPadding() { return m_padding; }
    const wxTextAttrDimensions& GetPadding() const { return m_padding; }
    wxTextAttrDimension& GetLeftPadding() { return m_padding.m_left; }
    const wxTextAttrDimension& GetLeftPadding() const { return m_padding.m_left; }
    wxTextAttrDimension& GetRightPadding() { return m_padding.m_right; }
    const wxTextAttrDimension& GetRightPadding() const { return m_padding.m_right; }
    wxTextAttrDimension& GetTopPadding() { return m_padding.m_top; }
    const wxTextAttrDimension& GetTopPadding() const { return m_padding.m_top; }
    wxTextAttrDimension& GetBottomPadding() { return m_padding.m_bottom; }
    const wxTextAttrDimension& GetBottomPadding() const { return m_padding.m_bottom; }

    /// The box position (left, top, right, bottom offsets).
    wxTextAttrDimensions& GetPosition() { return m_position; }
    const wxTextAttrDimensions& GetPosition() const { return m_position; }
    wxTextAttrDimension& GetLeft() { return m_position.m_left; }
    const wxTextAttrDimension& GetLeft() const { return m_position.m_left; }
    wxTextAttrDimension& GetRight() { return m_position.m_right; }
    const wxTextAttrDimension& GetRight() const { return m_position.m_right; }
    wxTextAttrDimension& GetTop() { return m_position.m_top; }
    const wxTextAttrDimension& GetTop() const { return m_position.m_top; }
    wxTextAttrDimension& GetBottom() { return m_position.m_bottom; }
    const wxTextAttrDimension& GetBottom() const { return m_position.m_bottom; }

    wxTextAttrSize& GetSize() { return m_size; }
    const wxTextAttrSize& GetSize() const { return m_size; }
    void SetSize(const wxTextAttrSize& size) { m_size = size; }
    wxTextAttrDimension& GetWidth() { return m_size.m_width; }
    const wxTextAttrDimension& GetWidth() const { return m_size.m_width; }
    wxTextAttrDimension& GetHeight() { return m_size.m_height; }
    const wxTextAttrDimension& GetHeight() const { return m_size.m_height; }

    wxTextAttrSize& GetMinSize() { return m_minSize; }
    const wxTextAttrSize& GetMinSize() const { return m_minSize; }
    void SetMinSize(const wxTextAttrSize& size) { m_minSize = size; }

    wxTextAttrSize& GetMaxSize() { return m_maxSize; }
    const wxTextAttrSize& GetMaxSize() const { return m_maxSize; }
    void SetMaxSize(const wxTextAttrSize& size) { m_maxSize = size; }

    wxTextAttrBorders& GetBorder() { return m_border; }
    const wxTextAttrBorders& GetBorder() const { return m_border; }
    wxTextAttrBorder& GetLeftBorder() { return m_border.m_left; }
    const wxTextAttrBorder& GetLeftBorder() const { return m_border.m_left; }
    wxTextAttrBorder& GetRightBorder() { return m_border.m_right; }
    const wxTextAttrBorder& GetRightBorder() const { return m_border.m_right; }
    wxTextAttrBorder& GetTopBorder() { return m_border.m_top; }
    const wxTextAttrBorder& GetTopBorder() const { return m_border.m_top; }
    wxTextAttrBorder& GetBottomBorder() { return m_border.m_bottom; }
    const wxTextAttrBorder& GetBottomBorder() const { return m_border.m_bottom; }

    wxTextAttrBorders& GetOutline() { return m_outline; }
    const wxTextAttrBorders& GetOutline() const { return m_outline; }
    wxTextAttrBorder& GetLeftOutline() { return m_outline.m_left; }
    const wxTextAttrBorder& GetLeftOutline() const { return m_outline.m_left; }
    wxTextAttrBorder& GetRightOutline() { return m_outline.m_right; }
    const wxTextAttrBorder& GetRightOutline() const { return m_outline.m_right; }
    wxTextAttrBorder& GetTopOutline() { return m_outline.m_top; }
    const wxTextAttrBorder& GetTopOutline() const { return m_outline.m_top; }
    wxTextAttrBorder& GetBottomOutline() { return m_outline.m_bottom; }
    const wxTextAttrBorder& GetBottomOutline() const { return m_outline.m_bottom; }

    wxTextAttrShadow& GetShadow() { return m_shadow; }
    const wxTextAttrShadow& GetShadow() const { return m_shadow; }

    int m_flags;

    wxTextAttrDimensions m_margins;
    wxTextAttrDimensions m_padding;
    wxTextAttrDimensions m_position;

    wxTextAttrSize m_size;
    wxTextAttrSize m_minSize;
    wxTextAttrSize m_maxSize;

    wxTextAttrBorders m_border;
    wxTextAttrBorders m_outline;

    wxTextBoxAttrFloatStyle m_floatMode;
    wxTextBoxAttrClearStyle m_clearMode;
    wxTextBoxAttrCollapseMode m_collapseMode;
    wxTextBoxAttrVerticalAlignment m_verticalAlignment;
    wxTextBoxAttrWhitespaceMode m_whitespaceMode;
    wxTextAttrDimension m_cornerRadius;
    wxString m_boxStyleName;

    wxTextAttrShadow m_shadow;
};
