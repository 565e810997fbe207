// Dimensions, groups of four sides and sizes, with their algebra. A dimension
// counts only while its valid bit is set: applying, comparing, removing and
// collecting look at that bit first and at the value second.

#include "richtext/textattrdimension.h"

// ----------------------------------------------------------------------------
// wxTextAttrDimension
// ----------------------------------------------------------------------------

bool wxTextAttrDimension::EqPartial(const wxTextAttrDimension& dim, bool weakTest) const
{
    if (!weakTest && !IsValid() && dim.IsValid())
        return false;
    if (IsValid() && dim.IsValid() && !(*this == dim))
        return false;
    return true;
}

bool wxTextAttrDimension::Apply(const wxTextAttrDimension& dim, const wxTextAttrDimension* compareWith)
{
    if (dim.IsValid())
    {
        if (!(compareWith && compareWith->IsValid() && *compareWith == dim))
            *this = dim;
    }
    return true;
}

void wxTextAttrDimension::CollectCommonAttributes(const wxTextAttrDimension& attr, wxTextAttrDimension& clashingAttr,
                                                  wxTextAttrDimension& absentAttr)
{
    if (!attr.IsValid())
    {
        absentAttr.SetValid(true);
        Reset();
    }
    else if (clashingAttr.IsValid() || absentAttr.IsValid())
    {
        // Already known to differ or to be missing somewhere.
    }
    else if (!IsValid())
    {
        *this = attr;
    }
    else if (!(*this == attr))
    {
        clashingAttr.SetValid(true);
        SetValid(false);
    }
}

// ----------------------------------------------------------------------------
// wxTextAttrDimensions
// ----------------------------------------------------------------------------

bool wxTextAttrDimensions::EqPartial(const wxTextAttrDimensions& dims, bool weakTest) const
{
    return m_left.EqPartial(dims.m_left, weakTest) && m_right.EqPartial(dims.m_right, weakTest)
           && m_top.EqPartial(dims.m_top, weakTest) && m_bottom.EqPartial(dims.m_bottom, weakTest);
}

bool wxTextAttrDimensions::Apply(const wxTextAttrDimensions& dims, const wxTextAttrDimensions* compareWith)
{
    m_left.Apply(dims.m_left, compareWith ? &compareWith->m_left : nullptr);
    m_right.Apply(dims.m_right, compareWith ? &compareWith->m_right : nullptr);
    m_top.Apply(dims.m_top, compareWith ? &compareWith->m_top : nullptr);
    m_bottom.Apply(dims.m_bottom, compareWith ? &compareWith->m_bottom : nullptr);
    return true;
}

bool wxTextAttrDimensions::RemoveStyle(const wxTextAttrDimensions& attr)
{
    if (attr.m_left.IsValid())
        m_left.Reset();
    if (attr.m_right.IsValid())
        m_right.Reset();
    if (attr.m_top.IsValid())
        m_top.Reset();
    if (attr.m_bottom.IsValid())
        m_bottom.Reset();
    return true;
}

void wxTextAttrDimensions::CollectCommonAttributes(const wxTextAttrDimensions& attr,
                                                   wxTextAttrDimensions& clashingAttr,
                                                   wxTextAttrDimensions& absentAttr)
{
    m_left.CollectCommonAttributes(attr.m_left, clashingAttr.m_left, absentAttr.m_left);
    m_right.CollectCommonAttributes(attr.m_right, clashingAttr.m_right, absentAttr.m_right);
    m_top.CollectCommonAttributes(attr.m_top, clashingAttr.m_top, absentAttr.m_top);
    m_bottom.CollectCommonAttributes(attr.m_bottom, clashingAttr.m_bottom, absentAttr.m_bottom);
}

// ----------------------------------------------------------------------------
// wxTextAttrSize
// ----------------------------------------------------------------------------

bool wxTextAttrSize::EqPartial(const wxTextAttrSize& size, bool weakTest) const
{
    return m_width.EqPartial(size.m_width, weakTest) && m_height.EqPartial(size.m_height, weakTest);
}

bool wxTextAttrSize::Apply(const wxTextAttrSize& size, const wxTextAttrSize* compareWith)
{
    m_width.Apply(size.m_width, compareWith ? &compareWith->m_width : nullptr);
    m_height.Apply(size.m_height, compareWith ? &compareWith->m_height : nullptr);
    return true;
}

bool wxTextAttrSize::RemoveStyle(const wxTextAttrSize& attr)
{
    if (attr.m_width.IsValid())
        m_width.Reset();
    if (attr.m_height.IsValid())
        m_height.Reset();
    return true;
}

void wxTextAttrSize::CollectCommonAttributes(const wxTextAttrSize& attr, wxTextAttrSize& clashingAttr,
                                             wxTextAttrSize& absentAttr)
{
    m_width.CollectCommonAttributes(attr.m_width, clashingAttr.m_width, absentAttr.m_width);
    m_height.CollectCommonAttributes(attr.m_height, clashingAttr.m_height, absentAttr.m_height);
}
