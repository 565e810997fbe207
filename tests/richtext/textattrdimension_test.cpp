// Covers components/richtext/src/richtext/textattrdimension.cpp
#include <gtest/gtest.h>

#include "richtext/textattrdimension.h"

TEST(TextAttrDimension, UnitsPositionAndValidBitsAreIndependent)
{
    wxTextAttrDimension dim(1200, wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT);
    EXPECT_TRUE(dim.IsValid());
    EXPECT_EQ(dim.GetUnits(), wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT);
    EXPECT_EQ(dim.GetFlags(), 0x1100);

    dim.SetPosition(wxTEXT_BOX_ATTR_POSITION_ABSOLUTE);
    dim.SetUnits(wxTEXT_ATTR_UNITS_PIXELS);
    EXPECT_EQ(dim.GetUnits(), wxTEXT_ATTR_UNITS_PIXELS);
    EXPECT_EQ(dim.GetPosition(), wxTEXT_BOX_ATTR_POSITION_ABSOLUTE);
    EXPECT_TRUE(dim.IsValid());

    dim.SetUnits(wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT);
    EXPECT_EQ(dim.GetFlags(), 0x1120);
    EXPECT_FLOAT_EQ(dim.GetValueMM(), 120.0f);
}

TEST(TextAttrDimension, SetValueFlagsReplacesAllFlags)
{
    wxTextAttrDimension dim;
    dim.SetValue(5, wxTextAttrDimensionFlags(wxTEXT_ATTR_UNITS_PIXELS));
    EXPECT_FALSE(dim.IsValid());
    EXPECT_EQ(dim.GetValue(), 5);

    dim.SetValue(7);
    EXPECT_TRUE(dim.IsValid());
    EXPECT_EQ(dim.GetUnits(), wxTEXT_ATTR_UNITS_PIXELS);

    // The units overload always gives a valid dimension.
    wxTextAttrDimension other;
    other.SetValue(3, wxTEXT_ATTR_UNITS_POINTS);
    EXPECT_TRUE(other.IsValid());
    EXPECT_EQ(other.GetUnits(), wxTEXT_ATTR_UNITS_POINTS);
}

TEST(TextAttrDimension, EqualityComparesValueAndAllFlags)
{
    EXPECT_EQ(wxTextAttrDimension(10, wxTEXT_ATTR_UNITS_PIXELS), wxTextAttrDimension(10, wxTEXT_ATTR_UNITS_PIXELS));
    EXPECT_NE(wxTextAttrDimension(10, wxTEXT_ATTR_UNITS_PIXELS), wxTextAttrDimension(10, wxTEXT_ATTR_UNITS_POINTS));
    wxTextAttrDimension positioned(10, wxTEXT_ATTR_UNITS_PIXELS);
    positioned.SetPosition(wxTEXT_BOX_ATTR_POSITION_RELATIVE);
    EXPECT_NE(positioned, wxTextAttrDimension(10, wxTEXT_ATTR_UNITS_PIXELS));
}

TEST(TextAttrDimension, ApplyAndPartialComparison)
{
    const wxTextAttrDimension five(5, wxTEXT_ATTR_UNITS_PIXELS);
    wxTextAttrDimension unset;

    EXPECT_FALSE(unset.EqPartial(five, false));
    EXPECT_TRUE(unset.EqPartial(five, true));
    EXPECT_TRUE(five.EqPartial(unset, false));

    // A comparison value equal to the style's keeps this one untouched.
    wxTextAttrDimension target;
    target.Apply(five, &five);
    EXPECT_FALSE(target.IsValid());
    target.Apply(five);
    EXPECT_EQ(target, five);
    // An unset style value changes nothing.
    target.Apply(wxTextAttrDimension());
    EXPECT_EQ(target, five);
}

TEST(TextAttrDimension, CollectCommonAttributesSteps)
{
    wxTextAttrDimension common, clashing, absent;
    common.CollectCommonAttributes(wxTextAttrDimension(10), clashing, absent);
    EXPECT_EQ(common, wxTextAttrDimension(10));

    // A differing value clashes: only the valid bit goes.
    common.CollectCommonAttributes(wxTextAttrDimension(20), clashing, absent);
    EXPECT_FALSE(common.IsValid());
    EXPECT_EQ(common.GetValue(), 10);
    EXPECT_TRUE(clashing.IsValid());
    EXPECT_FALSE(absent.IsValid());

    // Once clashing, later values are not collected again.
    common.CollectCommonAttributes(wxTextAttrDimension(10), clashing, absent);
    EXPECT_FALSE(common.IsValid());

    // Missing in some set: absent, and the common value is reset.
    wxTextAttrDimension common2(30), clashing2, absent2;
    common2.CollectCommonAttributes(wxTextAttrDimension(), clashing2, absent2);
    EXPECT_TRUE(absent2.IsValid());
    EXPECT_EQ(common2, wxTextAttrDimension());
}

TEST(TextAttrDimensions, IsValidNeedsAllFourSidesAndRemoveStyleResetsSetSides)
{
    wxTextAttrDimensions dims;
    dims.GetLeft().SetValue(1, wxTEXT_ATTR_UNITS_PIXELS);
    dims.GetTop().SetValue(2, wxTEXT_ATTR_UNITS_PIXELS);
    dims.GetRight().SetValue(3, wxTEXT_ATTR_UNITS_PIXELS);
    EXPECT_FALSE(dims.IsValid());
    dims.GetBottom().SetValue(4, wxTEXT_ATTR_UNITS_PIXELS);
    EXPECT_TRUE(dims.IsValid());

    wxTextAttrDimensions style;
    style.GetTop().SetValue(99);
    dims.RemoveStyle(style);
    EXPECT_FALSE(dims.GetTop().IsValid());
    EXPECT_EQ(dims.GetLeft().GetValue(), 1);
    EXPECT_EQ(dims.GetBottom().GetValue(), 4);
}
