// Covers components/richtext/src/richtext/textattrborder.cpp
#include <gtest/gtest.h>

#include "richtext/textattrborder.h"

TEST(TextAttrBorder, FlagsDecideDefaultAndEquality)
{
    wxTextAttrBorder widthOnly;
    widthOnly.SetWidth(5, wxTEXT_ATTR_UNITS_PIXELS);
    EXPECT_TRUE(widthOnly.IsDefault());
    EXPECT_TRUE(widthOnly.IsValid());
    EXPECT_TRUE(widthOnly.HasWidth());

    // Same values, different flags: not equal.
    wxTextAttrBorder a, b;
    a.SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
    b.SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
    b.AddFlag(wxTEXT_BOX_ATTR_BORDER_COLOUR);
    EXPECT_NE(a, b);
    b.RemoveFlag(wxTEXT_BOX_ATTR_BORDER_COLOUR);
    EXPECT_EQ(a, b);

    wxTextAttrBorder coloured;
    coloured.SetColour(*wxRED);
    EXPECT_EQ(coloured.GetColour(), *wxRED);
    EXPECT_EQ(coloured.GetColourLong(), 0x0000FFul);
}

TEST(TextAttrBorder, ApplyRemoveAndPartialComparison)
{
    wxTextAttrBorder style;
    style.SetStyle(wxTEXT_BOX_ATTR_BORDER_DASHED);
    style.SetColour(0x00FF00ul);
    style.SetWidth(3, wxTEXT_ATTR_UNITS_PIXELS);

    wxTextAttrBorder border;
    EXPECT_FALSE(border.EqPartial(style, false));
    EXPECT_TRUE(border.EqPartial(style, true));

    border.Apply(style);
    EXPECT_EQ(border, style);
    EXPECT_TRUE(border.EqPartial(style, false));

    wxTextAttrBorder other(style);
    other.SetColour(0x0000FFul);
    EXPECT_FALSE(border.EqPartial(other, true));

    // Removal clears only what both sides set.
    wxTextAttrBorder colourOnly;
    colourOnly.SetColour(0x123456ul);
    border.RemoveStyle(colourOnly);
    EXPECT_FALSE(border.HasColour());
    EXPECT_TRUE(border.HasStyle());
    EXPECT_TRUE(border.HasWidth());
}

TEST(TextAttrBorders, SettersCoverAllFourSides)
{
    wxTextAttrBorders borders;
    borders.SetStyle(wxTEXT_BOX_ATTR_BORDER_DOTTED);
    borders.SetColour(*wxBLUE);
    borders.SetWidth(wxTextAttrDimension(2, wxTEXT_ATTR_UNITS_PIXELS));
    for (const wxTextAttrBorder* side :
         {&borders.GetLeft(), &borders.GetRight(), &borders.GetTop(), &borders.GetBottom()})
    {
        EXPECT_EQ(side->GetStyle(), wxTEXT_BOX_ATTR_BORDER_DOTTED);
        EXPECT_EQ(side->GetColour(), *wxBLUE);
        EXPECT_EQ(side->GetWidth().GetValue(), 2);
    }
    EXPECT_FALSE(borders.IsDefault());
    borders.Reset();
    EXPECT_TRUE(borders.IsDefault());
}

TEST(TextAttrShadow, ApplyMakesANonDefaultShadowValid)
{
    wxTextAttrShadow style;
    style.GetOffsetX().SetValue(4, wxTEXT_ATTR_UNITS_PIXELS);
    EXPECT_FALSE(style.IsValid());
    EXPECT_FALSE(style.IsDefault());

    wxTextAttrShadow shadow;
    shadow.Apply(style);
    EXPECT_TRUE(shadow.IsValid());
    EXPECT_EQ(shadow.GetOffsetX().GetValue(), 4);

    // Applying nothing leaves a default shadow invalid.
    wxTextAttrShadow empty;
    empty.Apply(wxTextAttrShadow());
    EXPECT_FALSE(empty.IsValid());
    EXPECT_TRUE(empty.IsDefault());

    // The strict test fails when the other shadow is valid and this is not.
    wxTextAttrShadow validOnly;
    validOnly.SetValid(true);
    EXPECT_FALSE(wxTextAttrShadow().EqPartial(validOnly, false));
    EXPECT_TRUE(wxTextAttrShadow().EqPartial(validOnly, true));
}

TEST(TextAttrShadow, RemoveAndCollect)
{
    wxTextAttrShadow shadow;
    shadow.SetColour(0x112233ul);
    shadow.GetSpread().SetValue(2, wxTEXT_ATTR_UNITS_PIXELS);
    shadow.GetOpacity().SetValue(50, wxTEXT_ATTR_UNITS_PERCENTAGE);

    wxTextAttrShadow style;
    style.SetColour(0x000000ul);
    style.GetSpread().SetValue(9, wxTEXT_ATTR_UNITS_PIXELS);
    wxTextAttrShadow removed(shadow);
    removed.RemoveStyle(style);
    EXPECT_FALSE(removed.HasColour());
    EXPECT_FALSE(removed.GetSpread().IsValid());
    EXPECT_TRUE(removed.GetOpacity().IsValid());

    wxTextAttrShadow common, clashing, absent;
    common.CollectCommonAttributes(shadow, clashing, absent);
    common.CollectCommonAttributes(style, clashing, absent);
    EXPECT_FALSE(common.HasColour());
    EXPECT_TRUE(clashing.HasColour());
    EXPECT_TRUE(clashing.GetSpread().IsValid());
    EXPECT_TRUE(absent.GetOpacity().IsValid());
    EXPECT_FALSE(common.GetOpacity().IsValid());
}
