// Covers components/richtext/src/richtext/richtextattr.cpp
#include <gtest/gtest.h>

#include "richtext/richtextattr.h"

namespace
{

wxRichTextAttr BoldFloatingAttr()
{
    wxRichTextAttr attr;
    attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    attr.GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    return attr;
}

} // namespace

TEST(RichTextAttr, CopyAndEqualityCoverBothParts)
{
    const wxRichTextAttr attr = BoldFloatingAttr();
    wxRichTextAttr copy(attr);
    EXPECT_EQ(copy, attr);
    EXPECT_TRUE(wxTextAttrEq(copy, attr));

    copy.GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_RIGHT);
    EXPECT_NE(copy, attr);
    EXPECT_FALSE(wxTextAttrEq(copy, attr));

    wxRichTextAttr assigned;
    assigned = attr;
    EXPECT_EQ(assigned, attr);

    // Built from a plain wxTextAttr: the box part is empty.
    wxTextAttr plain;
    plain.SetFontWeight(wxFONTWEIGHT_BOLD);
    wxRichTextAttr fromPlain(plain);
    EXPECT_TRUE(fromPlain.GetTextBoxAttr().IsDefault());
    EXPECT_TRUE(fromPlain.HasFontWeight());
}

TEST(RichTextAttr, IsDefaultNeedsBothPartsEmpty)
{
    wxRichTextAttr attr;
    EXPECT_TRUE(attr.IsDefault());
    attr.GetTextBoxAttr().GetTopMargin().SetValue(5);
    EXPECT_FALSE(attr.IsDefault());
    attr.GetTextBoxAttr().Reset();
    attr.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_FALSE(attr.IsDefault());
}

TEST(RichTextAttr, ApplyWithAndWithoutComparison)
{
    const wxRichTextAttr style = BoldFloatingAttr();

    wxRichTextAttr dest;
    EXPECT_TRUE(wxRichTextApplyStyle(dest, style));
    EXPECT_EQ(dest, style);

    // A comparison set equal to the style changes nothing.
    wxRichTextAttr untouched;
    untouched.SetTextColour(*wxRED);
    const wxRichTextAttr before(untouched);
    EXPECT_TRUE(wxRichTextApplyStyle(untouched, style, &style));
    EXPECT_EQ(untouched, before);

    // Only the box part equals the comparison: the weight is applied, the float mode not.
    wxRichTextAttr compare;
    compare.GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    wxRichTextAttr partial;
    partial.Apply(style, &compare);
    EXPECT_TRUE(partial.HasFontWeight());
    EXPECT_FALSE(partial.GetTextBoxAttr().HasFloatMode());
}

TEST(RichTextAttr, EqPartialChecksTextThenBox)
{
    wxRichTextAttr attr = BoldFloatingAttr();
    attr.SetTextColour(*wxBLUE);

    wxRichTextAttr pattern;
    pattern.SetFontWeight(wxFONTWEIGHT_BOLD);
    EXPECT_TRUE(attr.EqPartial(pattern, false));

    pattern.GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_RIGHT);
    EXPECT_FALSE(attr.EqPartial(pattern, true));

    wxRichTextAttr needsBox;
    needsBox.GetTextBoxAttr().SetClearMode(wxTEXT_BOX_ATTR_CLEAR_BOTH);
    EXPECT_FALSE(attr.EqPartial(needsBox, false));
    EXPECT_TRUE(attr.EqPartial(needsBox, true));
}

TEST(RichTextAttr, RemoveStyleTakesAwayBothParts)
{
    wxRichTextAttr attr = BoldFloatingAttr();
    attr.SetTextColour(*wxRED);
    attr.GetTextBoxAttr().SetBoxStyleName(wxS("Box"));

    wxRichTextAttr style;
    style.SetFontWeight(wxFONTWEIGHT_NORMAL);
    style.GetTextBoxAttr().SetBoxStyleName(wxS("Other"));

    EXPECT_TRUE(wxRichTextRemoveStyle(attr, style));
    EXPECT_FALSE(attr.HasFontWeight());
    EXPECT_TRUE(attr.HasTextColour());
    EXPECT_FALSE(attr.GetTextBoxAttr().HasBoxStyleName());
    EXPECT_TRUE(attr.GetTextBoxAttr().GetBoxStyleName().empty());
    EXPECT_TRUE(attr.GetTextBoxAttr().IsFloating());
}

TEST(RichTextAttr, TabsCompareCountAndPositionsInOrder)
{
    wxArrayInt a, b;
    EXPECT_TRUE(wxRichTextTabsEq(a, b));
    a.Add(100);
    a.Add(200);
    b.Add(100);
    EXPECT_FALSE(wxRichTextTabsEq(a, b));
    b.Add(200);
    EXPECT_TRUE(wxRichTextTabsEq(a, b));
    b[1] = 300;
    EXPECT_FALSE(wxRichTextTabsEq(a, b));
}
