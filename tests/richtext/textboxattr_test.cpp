// Covers components/richtext/src/richtext/textboxattr.cpp
#include <gtest/gtest.h>

#include "richtext/textboxattr.h"

TEST(TextBoxAttr, NewAttributesAreDefaultAndSettersRaiseFlags)
{
    wxTextBoxAttr attr;
    EXPECT_TRUE(attr.IsDefault());
    EXPECT_FALSE(attr.IsFloating());

    attr.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_NONE);
    EXPECT_TRUE(attr.HasFloatMode());
    EXPECT_FALSE(attr.IsFloating());
    EXPECT_FALSE(attr.IsDefault());
    attr.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_RIGHT);
    EXPECT_TRUE(attr.IsFloating());

    attr.Reset();
    EXPECT_TRUE(attr.IsDefault());

    // Any one valid dimension, border flag or shadow value makes it non-default.
    wxTextBoxAttr withMargin;
    withMargin.GetLeftMargin().SetValue(3, wxTEXT_ATTR_UNITS_PIXELS);
    EXPECT_FALSE(withMargin.IsDefault());
    wxTextBoxAttr withMaxHeight;
    withMaxHeight.GetMaxSize().GetHeight().SetValue(3, wxTEXT_ATTR_UNITS_PIXELS);
    EXPECT_FALSE(withMaxHeight.IsDefault());
    wxTextBoxAttr withOutline;
    withOutline.GetTopOutline().SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
    EXPECT_FALSE(withOutline.IsDefault());
    wxTextBoxAttr withShadow;
    withShadow.GetShadow().GetBlurDistance().SetValue(1);
    EXPECT_FALSE(withShadow.IsDefault());
}

TEST(TextBoxAttr, PartialComparisonStrictAndWeak)
{
    wxTextBoxAttr empty;
    wxTextBoxAttr floating;
    floating.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    EXPECT_FALSE(empty.EqPartial(floating, false));
    EXPECT_TRUE(empty.EqPartial(floating, true));
    EXPECT_TRUE(floating.EqPartial(empty, false));

    wxTextBoxAttr floatingRight;
    floatingRight.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_RIGHT);
    EXPECT_FALSE(floating.EqPartial(floatingRight, true));

    // Nested members take part: a differing padding fails even the weak test.
    wxTextBoxAttr padA, padB;
    padA.GetTopPadding().SetValue(1);
    padB.GetTopPadding().SetValue(2);
    EXPECT_FALSE(padA.EqPartial(padB, true));

    wxTextBoxAttr named;
    named.SetBoxStyleName(wxS("Frame"));
    wxTextBoxAttr otherName;
    otherName.SetBoxStyleName(wxS("frame"));
    EXPECT_FALSE(named.EqPartial(otherName, true));
}

TEST(TextBoxAttr, ApplyHonoursTheComparisonStyle)
{
    wxTextBoxAttr style;
    style.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    style.SetVerticalAlignment(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_CENTRE);
    style.GetWidth().SetValue(500, wxTEXT_ATTR_UNITS_TENTHS_MM);
    style.GetBorder().SetColour(0xFF0000ul);

    wxTextBoxAttr compare;
    compare.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);

    // The float mode equals the comparison's: left untouched, even unset.
    wxTextBoxAttr target;
    target.Apply(style, &compare);
    EXPECT_FALSE(target.HasFloatMode());
    EXPECT_EQ(target.GetVerticalAlignment(), wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_CENTRE);
    EXPECT_EQ(target.GetWidth().GetValue(), 500);
    EXPECT_TRUE(target.GetBottomBorder().HasColour());

    wxTextBoxAttr full;
    full.Apply(style);
    EXPECT_EQ(full, style);
}

TEST(TextBoxAttr, RemoveStyleClearsFlagsWhateverTheValuesAndEmptiesTheName)
{
    wxTextBoxAttr attr;
    attr.SetBoxStyleName(wxS("Sidebar"));
    attr.SetClearMode(wxTEXT_BOX_ATTR_CLEAR_BOTH);
    attr.SetCollapseBorders(wxTEXT_BOX_ATTR_COLLAPSE_FULL);
    attr.GetLeftMargin().SetValue(10);
    attr.GetMinSize().GetWidth().SetValue(10);

    wxTextBoxAttr style;
    style.SetBoxStyleName(wxS("Other"));
    style.SetClearMode(wxTEXT_BOX_ATTR_CLEAR_LEFT);
    style.GetLeftMargin().SetValue(99);
    style.GetMinSize().GetWidth().SetValue(1);

    attr.RemoveStyle(style);
    EXPECT_FALSE(attr.HasBoxStyleName());
    EXPECT_TRUE(attr.GetBoxStyleName().empty());
    EXPECT_FALSE(attr.HasClearMode());
    EXPECT_TRUE(attr.HasCollapseBorders());
    EXPECT_FALSE(attr.GetLeftMargin().IsValid());
    EXPECT_FALSE(attr.GetMinSize().GetWidth().IsValid());
}

TEST(TextBoxAttr, CollectingLeftMarginsThatDiffer)
{
    wxTextBoxAttr first, second, third;
    first.GetLeftMargin().SetValue(10);
    first.SetVerticalAlignment(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_TOP);
    second.GetLeftMargin().SetValue(20);
    second.SetVerticalAlignment(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_TOP);
    third.GetLeftMargin().SetValue(30);
    third.SetVerticalAlignment(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_TOP);

    wxTextBoxAttr common, clashing, absent;
    common.CollectCommonAttributes(first, clashing, absent);
    common.CollectCommonAttributes(second, clashing, absent);
    EXPECT_FALSE(common.GetLeftMargin().IsValid());
    EXPECT_TRUE(clashing.GetLeftMargin().IsValid());
    EXPECT_EQ(common.GetVerticalAlignment(), wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_TOP);
    EXPECT_TRUE(common.HasVerticalAlignment());
    // Nothing the objects lack was present: only missing members are absent.
    EXPECT_TRUE(absent.HasFloatMode());
    EXPECT_FALSE(absent.HasVerticalAlignment());

    const wxTextBoxAttr commonBefore(common), clashingBefore(clashing), absentBefore(absent);
    common.CollectCommonAttributes(third, clashing, absent);
    EXPECT_EQ(common, commonBefore);
    EXPECT_EQ(clashing, clashingBefore);
    EXPECT_EQ(absent, absentBefore);
}

TEST(TextBoxAttr, ClashingCornerRadiusAlsoLosesItsDimension)
{
    wxTextBoxAttr a, b;
    a.SetCornerRadius(wxTextAttrDimension(4, wxTEXT_ATTR_UNITS_PIXELS));
    b.SetCornerRadius(wxTextAttrDimension(8, wxTEXT_ATTR_UNITS_PIXELS));

    wxTextBoxAttr common, clashing, absent;
    common.CollectCommonAttributes(a, clashing, absent);
    EXPECT_EQ(common.GetCornerRadius().GetValue(), 4);
    common.CollectCommonAttributes(b, clashing, absent);
    EXPECT_FALSE(common.HasCornerRadius());
    EXPECT_FALSE(common.GetCornerRadius().IsValid());
    EXPECT_TRUE(clashing.HasCornerRadius());
}
