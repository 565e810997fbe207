// Borders and shadows, with their algebra. Style and colour count only while
// their flags are set, widths and the shadow's dimensions while they are valid.

#include "richtext/textattrborder.h"

#include "richtext/attrflaghelpers.h"

using namespace wxRichTextAttrFlagHelpers;

// ----------------------------------------------------------------------------
// wxTextAttrBorder
// ----------------------------------------------------------------------------

bool wxTextAttrBorder::EqPartial(const wxTextAttrBorder& border, bool weakTest) const
{
    if (!EqPartialFlagged(wxTEXT_BOX_ATTR_BORDER_STYLE, m_flags, border.m_flags, weakTest,
                          m_borderStyle != border.m_borderStyle))
        return false;
    if (!EqPartialFlagged(wxTEXT_BOX_ATTR_BORDER_COLOUR, m_flags, border.m_flags, weakTest,
                          m_borderColour != border.m_borderColour))
        return false;
    return m_borderWidth.EqPartial(border.m_borderWidth, weakTest);
}

bool wxTextAttrBorder::Apply(const wxTextAttrBorder& border, const wxTextAttrBorder* compareWith)
{
    const int* compareFlags = compareWith ? &compareWith->m_flags : nullptr;
    if (ShouldApply(wxTEXT_BOX_ATTR_BORDER_STYLE, border.m_flags, compareFlags,
                    compareWith && compareWith->m_borderStyle == border.m_borderStyle))
        SetStyle(border.m_borderStyle);
    if (ShouldApply(wxTEXT_BOX_ATTR_BORDER_COLOUR, border.m_flags, compareFlags,
                    compareWith && compareWith->m_borderColour == border.m_borderColour))
        SetColour(border.m_borderColour);
    m_borderWidth.Apply(border.m_borderWidth, compareWith ? &compareWith->m_borderWidth : nullptr);
    return true;
}

bool wxTextAttrBorder::RemoveStyle(const wxTextAttrBorder& attr)
{
    if (HasStyle() && attr.HasStyle())
        RemoveFlag(wxTEXT_BOX_ATTR_BORDER_STYLE);
    if (HasColour() && attr.HasColour())
        RemoveFlag(wxTEXT_BOX_ATTR_BORDER_COLOUR);
    if (HasWidth() && attr.HasWidth())
        m_borderWidth.Reset();
    return true;
}

void wxTextAttrBorder::CollectCommonAttributes(const wxTextAttrBorder& attr, wxTextAttrBorder& clashingAttr,
                                               wxTextAttrBorder& absentAttr)
{
    CollectFlagged(
        wxTEXT_BOX_ATTR_BORDER_STYLE, m_flags, attr.m_flags, clashingAttr.m_flags, absentAttr.m_flags,
        [&] { return m_borderStyle != attr.m_borderStyle; }, [&] { SetStyle(attr.m_borderStyle); },
        [&] { RemoveFlag(wxTEXT_BOX_ATTR_BORDER_STYLE); });
    CollectFlagged(
        wxTEXT_BOX_ATTR_BORDER_COLOUR, m_flags, attr.m_flags, clashingAttr.m_flags, absentAttr.m_flags,
        [&] { return GetColour() != attr.GetColour(); }, [&] { SetColour(attr.m_borderColour); },
        [&] { RemoveFlag(wxTEXT_BOX_ATTR_BORDER_COLOUR); });
    m_borderWidth.CollectCommonAttributes(attr.m_borderWidth, clashingAttr.m_borderWidth, absentAttr.m_borderWidth);
}

// ----------------------------------------------------------------------------
// wxTextAttrBorders
// ----------------------------------------------------------------------------

void wxTextAttrBorders::SetStyle(int style)
{
    m_left.SetStyle(style);
    m_right.SetStyle(style);
    m_top.SetStyle(style);
    m_bottom.SetStyle(style);
}

void wxTextAttrBorders::SetColour(unsigned long colour)
{
    m_left.SetColour(colour);
    m_right.SetColour(colour);
    m_top.SetColour(colour);
    m_bottom.SetColour(colour);
}

void wxTextAttrBorders::SetColour(const wxColour& colour)
{
    SetColour(static_cast<unsigned long>(colour.GetRGB()));
}

void wxTextAttrBorders::SetWidth(const wxTextAttrDimension& width)
{
    m_left.SetWidth(width);
    m_right.SetWidth(width);
    m_top.SetWidth(width);
    m_bottom.SetWidth(width);
}

bool wxTextAttrBorders::EqPartial(const wxTextAttrBorders& borders, bool weakTest) const
{
    return m_left.EqPartial(borders.m_left, weakTest) && m_right.EqPartial(borders.m_right, weakTest)
           && m_top.EqPartial(borders.m_top, weakTest) && m_bottom.EqPartial(borders.m_bottom, weakTest);
}

bool wxTextAttrBorders::Apply(const wxTextAttrBorders& borders, const wxTextAttrBorders* compareWith)
{
    m_left.Apply(borders.m_left, compareWith ? &compareWith->m_left : nullptr);
    m_right.Apply(borders.m_right, compareWith ? &compareWith->m_right : nullptr);
    m_top.Apply(borders.m_top, compareWith ? &compareWith->m_top : nullptr);
    m_bottom.Apply(borders.m_bottom, compareWith ? &compareWith->m_bottom : nullptr);
    return true;
}

bool wxTextAttrBorders::RemoveStyle(const wxTextAttrBorders& attr)
{
    m_left.RemoveStyle(attr.m_left);
    m_right.RemoveStyle(attr.m_right);
    m_top.RemoveStyle(attr.m_top);
    m_bottom.RemoveStyle(attr.m_bottom);
    return true;
}

void wxTextAttrBorders::CollectCommonAttributes(const wxTextAttrBorders& attr, wxTextAttrBorders& clashingAttr,
                                                wxTextAttrBorders& absentAttr)
{
    m_left.CollectCommonAttributes(attr.m_left, clashingAttr.m_left, absentAttr.m_left);
    m_right.CollectCommonAttributes(attr.m_right, clashingAttr.m_right, absentAttr.m_right);
    m_top.CollectCommonAttributes(attr.m_top, clashingAttr.m_top, absentAttr.m_top);
    m_bottom.CollectCommonAttributes(attr.m_bottom, clashingAttr.m_bottom, absentAttr.m_bottom);
}

// ----------------------------------------------------------------------------
// wxTextAttrShadow
// ----------------------------------------------------------------------------

void wxTextAttrShadow::Reset()
{
    m_flags = 0;
    m_shadowColour = 0;
    m_offsetX.Reset();
    m_offsetY.Reset();
    m_spread.Reset();
    m_blurDistance.Reset();
    m_opacity.Reset();
}

bool wxTextAttrShadow::operator==(const wxTextAttrShadow& shadow) const
{
    return m_flags == shadow.m_flags && m_shadowColour == shadow.m_shadowColour && m_offsetX == shadow.m_offsetX
           && m_offsetY == shadow.m_offsetY && m_spread == shadow.m_spread
           && m_blurDistance == shadow.m_blurDistance && m_opacity == shadow.m_opacity;
}

bool wxTextAttrShadow::IsDefault() const
{
    return !HasColour() && !m_offsetX.IsValid() && !m_offsetY.IsValid() && !m_spread.IsValid()
           && !m_blurDistance.IsValid() && !m_opacity.IsValid();
}

bool wxTextAttrShadow::EqPartial(const wxTextAttrShadow& shadow, bool weakTest) const
{
    if (!weakTest && !IsValid() && shadow.IsValid())
        return false;
    if (!EqPartialFlagged(wxTEXT_BOX_ATTR_BORDER_COLOUR, m_flags, shadow.m_flags, weakTest,
                          m_shadowColour != shadow.m_shadowColour))
        return false;
    return m_offsetX.EqPartial(shadow.m_offsetX, weakTest) && m_offsetY.EqPartial(shadow.m_offsetY, weakTest)
           && m_spread.EqPartial(shadow.m_spread, weakTest)
           && m_blurDistance.EqPartial(shadow.m_blurDistance, weakTest)
           && m_opacity.EqPartial(shadow.m_opacity, weakTest);
}

bool wxTextAttrShadow::Apply(const wxTextAttrShadow& shadow, const wxTextAttrShadow* compareWith)
{
    m_offsetX.Apply(shadow.m_offsetX, compareWith ? &compareWith->m_offsetX : nullptr);
    m_offsetY.Apply(shadow.m_offsetY, compareWith ? &compareWith->m_offsetY : nullptr);
    m_spread.Apply(shadow.m_spread, compareWith ? &compareWith->m_spread : nullptr);
    m_blurDistance.Apply(shadow.m_blurDistance, compareWith ? &compareWith->m_blurDistance : nullptr);
    m_opacity.Apply(shadow.m_opacity, compareWith ? &compareWith->m_opacity : nullptr);

    const int* compareFlags = compareWith ? &compareWith->m_flags : nullptr;
    if (ShouldApply(wxTEXT_BOX_ATTR_BORDER_COLOUR, shadow.m_flags, compareFlags,
                    compareWith && compareWith->m_shadowColour == shadow.m_shadowColour))
        SetColour(shadow.m_shadowColour);

    if (!IsDefault())
        SetValid(true);
    return true;
}

bool wxTextAttrShadow::RemoveStyle(const wxTextAttrShadow& attr)
{
    wxTextAttrDimension* own[] = {&m_offsetX, &m_offsetY, &m_spread, &m_blurDistance, &m_opacity};
    const wxTextAttrDimension* other[] = {&attr.m_offsetX, &attr.m_offsetY, &attr.m_spread, &attr.m_blurDistance,
                                          &attr.m_opacity};
    for (size_t i = 0; i < WXSIZEOF(own); i++)
    {
        if (own[i]->IsValid() && other[i]->IsValid())
            own[i]->Reset();
    }
    if (HasColour() && attr.HasColour())
        RemoveFlag(wxTEXT_BOX_ATTR_BORDER_COLOUR);
    return true;
}

void wxTextAttrShadow::CollectCommonAttributes(const wxTextAttrShadow& attr, wxTextAttrShadow& clashingAttr,
                                               wxTextAttrShadow& absentAttr)
{
    m_offsetX.CollectCommonAttributes(attr.m_offsetX, clashingAttr.m_offsetX, absentAttr.m_offsetX);
    m_offsetY.CollectCommonAttributes(attr.m_offsetY, clashingAttr.m_offsetY, absentAttr.m_offsetY);
    m_spread.CollectCommonAttributes(attr.m_spread, clashingAttr.m_spread, absentAttr.m_spread);
    m_blurDistance.CollectCommonAttributes(attr.m_blurDistance, clashingAttr.m_blurDistance,
                                           absentAttr.m_blurDistance);
    m_opacity.CollectCommonAttributes(attr.m_opacity, clashingAttr.m_opacity, absentAttr.m_opacity);
    CollectFlagged(
        wxTEXT_BOX_ATTR_BORDER_COLOUR, m_flags, attr.m_flags, clashingAttr.m_flags, absentAttr.m_flags,
        [&] { return GetColour() != attr.GetColour(); }, [&] { SetColour(attr.m_shadowColour); },
        [&] { RemoveFlag(wxTEXT_BOX_ATTR_BORDER_COLOUR); });
}
