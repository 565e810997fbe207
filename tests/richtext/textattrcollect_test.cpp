// Covers components/richtext/src/richtext/textattrcollect.cpp
#include <gtest/gtest.h>

#include "richtext/richtextattr.h"

namespace
{

// Folds the sets in order into a fresh common set, as a selection walk does.
struct Collected
{
    wxTextAttr common, clashing, absent;
};

Collected CollectAll(std::initializer_list<wxTextAttr> sets)
{
    Collected c;
    for (const wxTextAttr& attr : sets)
        wxTextAttrCollectCommonAttributes(c.common, attr, c.clashing, c.absent);
    return c;
}

} // namespace

TEST(TextAttrCollect, EqualValuesStayDifferingValuesClash)
{
    wxTextAttr a, b;
    a.SetFontFaceName(wxS("DejaVu Sans"));
    a.SetFontWeight(wxFONTWEIGHT_BOLD);
    a.SetTextColour(*wxRED);
    b.SetFontFaceName(wxS("DejaVu Sans"));
    b.SetFontWeight(wxFONTWEIGHT_NORMAL);
    b.SetTextColour(*wxRED);

    const Collected c = CollectAll({a, b});
    EXPECT_TRUE(c.common.HasFontFaceName());
    EXPECT_EQ(c.common.GetFontFaceName(), wxS("DejaVu Sans"));
    EXPECT_TRUE(c.common.HasTextColour());
    EXPECT_FALSE(c.common.HasFontWeight());
    EXPECT_TRUE(c.clashing.HasFontWeight());
    EXPECT_FALSE(c.clashing.HasFontFaceName());
}

TEST(TextAttrCollect, MissingAttributesAreAbsentAndNeverCollectedAgain)
{
    wxTextAttr withIndent, without;
    withIndent.SetLeftIndent(100, 50);
    without.SetRightIndent(10);

    Collected c = CollectAll({withIndent, without, withIndent});
    EXPECT_FALSE(c.common.HasLeftIndent());
    EXPECT_TRUE(c.absent.HasLeftIndent());
    EXPECT_FALSE(c.common.HasRightIndent());
    EXPECT_TRUE(c.absent.HasRightIndent());

    // The sub-indent is part of the comparison, and both are copied.
    wxTextAttr other;
    other.SetLeftIndent(100, 60);
    const Collected first = CollectAll({withIndent});
    EXPECT_EQ(first.common.GetLeftSubIndent(), 50);
    const Collected d = CollectAll({withIndent, other});
    EXPECT_TRUE(d.clashing.HasLeftIndent());
    EXPECT_FALSE(d.common.HasLeftIndent());
}

TEST(TextAttrCollect, PointAndPixelSizesClashWithSizeZero)
{
    wxTextAttr points, pixels;
    points.SetFontPointSize(12);
    pixels.SetFontPixelSize(16);

    const Collected c = CollectAll({points, pixels});
    EXPECT_TRUE(c.clashing.HasFontPointSize());
    EXPECT_TRUE(c.clashing.HasFontPixelSize());
    EXPECT_FALSE(c.common.HasFontSize());
    EXPECT_EQ(c.common.GetFontSize(), 0);

    wxTextAttr points14;
    points14.SetFontPointSize(14);
    const Collected d = CollectAll({points, points14});
    EXPECT_TRUE(d.clashing.HasFontPointSize());
    EXPECT_FALSE(d.clashing.HasFontPixelSize());
}

TEST(TextAttrCollect, TextEffectsAreComparedBitByBit)
{
    const int covered = wxTEXT_ATTR_EFFECT_CAPITALS | wxTEXT_ATTR_EFFECT_SUPERSCRIPT;
    wxTextAttr a, b;
    a.SetTextEffects(wxTEXT_ATTR_EFFECT_CAPITALS | wxTEXT_ATTR_EFFECT_SUPERSCRIPT);
    a.SetTextEffectFlags(covered);
    b.SetTextEffects(wxTEXT_ATTR_EFFECT_CAPITALS);
    b.SetTextEffectFlags(covered);

    const Collected c = CollectAll({a, b});
    EXPECT_TRUE(c.common.HasTextEffects());
    EXPECT_EQ(c.common.GetTextEffectFlags(), wxTEXT_ATTR_EFFECT_CAPITALS);
    EXPECT_EQ(c.common.GetTextEffects() & wxTEXT_ATTR_EFFECT_CAPITALS, wxTEXT_ATTR_EFFECT_CAPITALS);
    EXPECT_EQ(c.clashing.GetTextEffectFlags(), wxTEXT_ATTR_EFFECT_SUPERSCRIPT);

    // An effect bit that one set does not cover is absent; none left drops the flag.
    wxTextAttr onlySuper;
    onlySuper.SetTextEffects(wxTEXT_ATTR_EFFECT_SUPERSCRIPT);
    onlySuper.SetTextEffectFlags(wxTEXT_ATTR_EFFECT_SUPERSCRIPT);
    const Collected d = CollectAll({b, onlySuper});
    EXPECT_FALSE(d.common.HasTextEffects());
    EXPECT_TRUE(d.absent.GetTextEffectFlags() & wxTEXT_ATTR_EFFECT_CAPITALS);
}

TEST(TextAttrCollect, PageBreakIsPresenceOnlyAndBulletTextBringsItsFont)
{
    wxTextAttr a;
    a.SetPageBreak(true);
    a.SetBulletText(wxS("*"));
    a.SetBulletFont(wxS("Symbol"));

    const Collected c = CollectAll({a, a});
    EXPECT_TRUE(c.common.HasPageBreak());
    EXPECT_EQ(c.common.GetBulletText(), wxS("*"));
    EXPECT_EQ(c.common.GetBulletFont(), wxS("Symbol"));

    wxTextAttr noBreak;
    noBreak.SetBulletText(wxS("*"));
    const Collected d = CollectAll({a, noBreak});
    EXPECT_FALSE(d.common.HasPageBreak());
    EXPECT_TRUE(d.absent.HasPageBreak());
}

TEST(TextAttrCollect, RichTextAttrCollectsTheBoxPartToo)
{
    wxRichTextAttr a, b;
    a.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    a.GetTextBoxAttr().GetWidth().SetValue(100);
    b.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    b.GetTextBoxAttr().GetWidth().SetValue(200);

    wxRichTextAttr common, clashing, absent;
    common.CollectCommonAttributes(a, clashing, absent);
    common.CollectCommonAttributes(b, clashing, absent);
    EXPECT_TRUE(common.HasAlignment());
    EXPECT_FALSE(common.GetTextBoxAttr().GetWidth().IsValid());
    EXPECT_TRUE(clashing.GetTextBoxAttr().GetWidth().IsValid());
}
