// The box part of rich-text attributes: seven flagged members (float, clear,
// collapse-borders, vertical-alignment and white-space modes, corner radius,
// box style name) followed by the dimension groups, sizes, borders, outline
// and shadow, each with its own algebra.

#include "richtext/textboxattr.h"

#include "richtext/attrflaghelpers.h"

using namespace wxRichTextAttrFlagHelpers;

void wxTextBoxAttr::Reset()
{
    m_flags = 0;
    m_floatMode = wxTEXT_BOX_ATTR_FLOAT_NONE;
    m_clearMode = wxTEXT_BOX_ATTR_CLEAR_NONE;
    m_collapseMode = wxTEXT_BOX_ATTR_COLLAPSE_NONE;
    m_verticalAlignment = wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_NONE;
    m_whitespaceMode = wxTEXT_BOX_ATTR_WHITESPACE_NONE;
    m_cornerRadius.Reset();
    m_boxStyleName.clear();

    m_margins.Reset();
    m_padding.Reset();
    m_position.Reset();

    m_size.Reset();
    m_minSize.Reset();
    m_maxSize.Reset();

    m_border.Reset();
    m_outline.Reset();

    m_shadow.Reset();
}

bool wxTextBoxAttr::operator==(const wxTextBoxAttr& attr) const
{
    return m_flags == attr.m_flags && m_floatMode == attr.m_floatMode && m_clearMode == attr.m_clearMode
           && m_collapseMode == attr.m_collapseMode && m_verticalAlignment == attr.m_verticalAlignment
           && m_whitespaceMode == attr.m_whitespaceMode && m_cornerRadius == attr.m_cornerRadius
           && m_boxStyleName == attr.m_boxStyleName && m_margins == attr.m_margins && m_padding == attr.m_padding
           && m_position == attr.m_position && m_size == attr.m_size && m_minSize == attr.m_minSize
           && m_maxSize == attr.m_maxSize && m_border == attr.m_border && m_outline == attr.m_outline
           && m_shadow == attr.m_shadow;
}

bool wxTextBoxAttr::IsDefault() const
{
    if (m_flags != 0 || !m_border.IsDefault() || !m_outline.IsDefault() || !m_shadow.IsDefault())
        return false;

    const wxTextAttrDimension* dims[] = {
        &m_size.m_width,     &m_size.m_height,     &m_minSize.m_width,    &m_minSize.m_height,
        &m_maxSize.m_width,  &m_maxSize.m_height,  &m_margins.m_left,     &m_margins.m_right,
        &m_margins.m_top,    &m_margins.m_bottom,  &m_padding.m_left,     &m_padding.m_right,
        &m_padding.m_top,    &m_padding.m_bottom,  &m_position.m_left,    &m_position.m_right,
        &m_position.m_top,   &m_position.m_bottom,
    };
    for (const wxTextAttrDimension* dim : dims)
    {
        if (dim->IsValid())
            return false;
    }
    return true;
}

bool wxTextBoxAttr::EqPartial(const wxTextBoxAttr& attr, bool weakTest) const
{
    if (!EqPartialFlagged(wxTEXT_BOX_ATTR_FLOAT, m_flags, attr.m_flags, weakTest, m_floatMode != attr.m_floatMode)
        || !EqPartialFlagged(wxTEXT_BOX_ATTR_CLEAR, m_flags, attr.m_flags, weakTest, m_clearMode != attr.m_clearMode)
        || !EqPartialFlagged(wxTEXT_BOX_ATTR_COLLAPSE_BORDERS, m_flags, attr.m_flags, weakTest,
                             m_collapseMode != attr.m_collapseMode)
        || !EqPartialFlagged(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT, m_flags, attr.m_flags, weakTest,
                             m_verticalAlignment != attr.m_verticalAlignment)
        || !EqPartialFlagged(wxTEXT_BOX_ATTR_WHITESPACE, m_flags, attr.m_flags, weakTest,
                             m_whitespaceMode != attr.m_whitespaceMode)
        || !EqPartialFlagged(wxTEXT_BOX_ATTR_CORNER_RADIUS, m_flags, attr.m_flags, weakTest,
                             m_cornerRadius != attr.m_cornerRadius)
        || !EqPartialFlagged(wxTEXT_BOX_ATTR_BOX_STYLE_NAME, m_flags, attr.m_flags, weakTest,
                             m_boxStyleName != attr.m_boxStyleName))
        return false;

    return m_position.EqPartial(attr.m_position, weakTest) && m_size.EqPartial(attr.m_size, weakTest)
           && m_minSize.EqPartial(attr.m_minSize, weakTest) && m_maxSize.EqPartial(attr.m_maxSize, weakTest)
           && m_margins.EqPartial(attr.m_margins, weakTest) && m_padding.EqPartial(attr.m_padding, weakTest)
           && m_border.EqPartial(attr.m_border, weakTest) && m_outline.EqPartial(attr.m_outline, weakTest)
           && m_shadow.EqPartial(attr.m_shadow, weakTest);
}

bool wxTextBoxAttr::Apply(const wxTextBoxAttr& style, const wxTextBoxAttr* compareWith)
{
    const int* cf = compareWith ? &compareWith->m_flags : nullptr;
    const int sf = style.m_flags;

    if (ShouldApply(wxTEXT_BOX_ATTR_FLOAT, sf, cf, compareWith && compareWith->m_floatMode == style.m_floatMode))
        SetFloatMode(style.m_floatMode);
    if (ShouldApply(wxTEXT_BOX_ATTR_CLEAR, sf, cf, compareWith && compareWith->m_clearMode == style.m_clearMode))
        SetClearMode(style.m_clearMode);
    if (ShouldApply(wxTEXT_BOX_ATTR_COLLAPSE_BORDERS, sf, cf,
                    compareWith && compareWith->m_collapseMode == style.m_collapseMode))
        SetCollapseBorders(style.m_collapseMode);
    if (ShouldApply(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT, sf, cf,
                    compareWith && compareWith->m_verticalAlignment == style.m_verticalAlignment))
        SetVerticalAlignment(style.m_verticalAlignment);
    if (ShouldApply(wxTEXT_BOX_ATTR_WHITESPACE, sf, cf,
                    compareWith && compareWith->m_whitespaceMode == style.m_whitespaceMode))
        SetWhitespaceMode(style.m_whitespaceMode);
    if (ShouldApply(wxTEXT_BOX_ATTR_CORNER_RADIUS, sf, cf,
                    compareWith && compareWith->m_cornerRadius == style.m_cornerRadius))
        SetCornerRadius(style.m_cornerRadius);
    if (ShouldApply(wxTEXT_BOX_ATTR_BOX_STYLE_NAME, sf, cf,
                    compareWith && compareWith->m_boxStyleName == style.m_boxStyleName))
        SetBoxStyleName(style.m_boxStyleName);

    m_margins.Apply(style.m_margins, compareWith ? &compareWith->m_margins : nullptr);
    m_padding.Apply(style.m_padding, compareWith ? &compareWith->m_padding : nullptr);
    m_position.Apply(style.m_position, compareWith ? &compareWith->m_position : nullptr);

    m_size.Apply(style.m_size, compareWith ? &compareWith->m_size : nullptr);
    m_minSize.Apply(style.m_minSize, compareWith ? &compareWith->m_minSize : nullptr);
    m_maxSize.Apply(style.m_maxSize, compareWith ? &compareWith->m_maxSize : nullptr);

    m_border.Apply(style.m_border, compareWith ? &compareWith->m_border : nullptr);
    m_outline.Apply(style.m_outline, compareWith ? &compareWith->m_outline : nullptr);

    m_shadow.Apply(style.m_shadow, compareWith ? &compareWith->m_shadow : nullptr);
    return true;
}

bool wxTextBoxAttr::RemoveStyle(const wxTextBoxAttr& style)
{
    const int flagged = wxTEXT_BOX_ATTR_FLOAT | wxTEXT_BOX_ATTR_CLEAR | wxTEXT_BOX_ATTR_COLLAPSE_BORDERS
                        | wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT | wxTEXT_BOX_ATTR_WHITESPACE
                        | wxTEXT_BOX_ATTR_CORNER_RADIUS | wxTEXT_BOX_ATTR_BOX_STYLE_NAME;
    RemoveFlag(style.m_flags & flagged);
    if (style.HasBoxStyleName())
        m_boxStyleName.clear();

    m_margins.RemoveStyle(style.m_margins);
    m_padding.RemoveStyle(style.m_padding);
    m_position.RemoveStyle(style.m_position);

    m_size.RemoveStyle(style.m_size);
    m_minSize.RemoveStyle(style.m_minSize);
    m_maxSize.RemoveStyle(style.m_maxSize);

    m_border.RemoveStyle(style.m_border);
    m_outline.RemoveStyle(style.m_outline);

    m_shadow.RemoveStyle(style.m_shadow);
    return true;
}

void wxTextBoxAttr::CollectCommonAttributes(const wxTextBoxAttr& attr, wxTextBoxAttr& clashingAttr,
                                            wxTextBoxAttr& absentAttr)
{
    int& cf = clashingAttr.m_flags;
    int& af = absentAttr.m_flags;

    CollectFlagged(
        wxTEXT_BOX_ATTR_FLOAT, m_flags, attr.m_flags, cf, af, [&] { return m_floatMode != attr.m_floatMode; },
        [&] { SetFloatMode(attr.m_floatMode); }, [&] { RemoveFlag(wxTEXT_BOX_ATTR_FLOAT); });
    CollectFlagged(
        wxTEXT_BOX_ATTR_CLEAR, m_flags, attr.m_flags, cf, af, [&] { return m_clearMode != attr.m_clearMode; },
        [&] { SetClearMode(attr.m_clearMode); }, [&] { RemoveFlag(wxTEXT_BOX_ATTR_CLEAR); });
    CollectFlagged(
        wxTEXT_BOX_ATTR_COLLAPSE_BORDERS, m_flags, attr.m_flags, cf, af,
        [&] { return m_collapseMode != attr.m_collapseMode; }, [&] { SetCollapseBorders(attr.m_collapseMode); },
        [&] { RemoveFlag(wxTEXT_BOX_ATTR_COLLAPSE_BORDERS); });
    CollectFlagged(
        wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT, m_flags, attr.m_flags, cf, af,
        [&] { return m_verticalAlignment != attr.m_verticalAlignment; },
        [&] { SetVerticalAlignment(attr.m_verticalAlignment); },
        [&] { RemoveFlag(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT); });
    CollectFlagged(
        wxTEXT_BOX_ATTR_WHITESPACE, m_flags, attr.m_flags, cf, af,
        [&] { return m_whitespaceMode != attr.m_whitespaceMode; }, [&] { SetWhitespaceMode(attr.m_whitespaceMode); },
        [&] { RemoveFlag(wxTEXT_BOX_ATTR_WHITESPACE); });

    // A corner radius that clashes also loses its dimension.
    bool radiusClashes = false;
    CollectFlagged(
        wxTEXT_BOX_ATTR_CORNER_RADIUS, m_flags, attr.m_flags, cf, af,
        [&] { return radiusClashes = (m_cornerRadius != attr.m_cornerRadius); },
        [&] { SetCornerRadius(attr.m_cornerRadius); }, [&] { RemoveFlag(wxTEXT_BOX_ATTR_CORNER_RADIUS); });
    if (radiusClashes)
        m_cornerRadius.Reset();

    CollectFlagged(
        wxTEXT_BOX_ATTR_BOX_STYLE_NAME, m_flags, attr.m_flags, cf, af,
        [&] { return m_boxStyleName != attr.m_boxStyleName; }, [&] { SetBoxStyleName(attr.m_boxStyleName); },
        [&] { RemoveFlag(wxTEXT_BOX_ATTR_BOX_STYLE_NAME); });

    m_margins.CollectCommonAttributes(attr.m_margins, clashingAttr.m_margins, absentAttr.m_margins);
    m_padding.CollectCommonAttributes(attr.m_padding, clashingAttr.m_padding, absentAttr.m_padding);
    m_position.CollectCommonAttributes(attr.m_position, clashingAttr.m_position, absentAttr.m_position);

    m_size.CollectCommonAttributes(attr.m_size, clashingAttr.m_size, absentAttr.m_size);
    m_minSize.CollectCommonAttributes(attr.m_minSize, clashingAttr.m_minSize, absentAttr.m_minSize);
    m_maxSize.CollectCommonAttributes(attr.m_maxSize, clashingAttr.m_maxSize, absentAttr.m_maxSize);

    m_border.CollectCommonAttributes(attr.m_border, clashingAttr.m_border, absentAttr.m_border);
    m_outline.CollectCommonAttributes(attr.m_outline, clashingAttr.m_outline, absentAttr.m_outline);

    m_shadow.CollectCommonAttributes(attr.m_shadow, clashingAttr.m_shadow, absentAttr.m_shadow);
}
