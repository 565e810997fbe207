// Covers components/richtext/src/richtext/richtextstyledefs.cpp
#include <gtest/gtest.h>

#include "richtext/richtextstyles.h"

namespace
{

wxRichTextParagraphStyleDefinition* ParagraphStyle(const wxString& name, const wxString& base)
{
    auto* def = new wxRichTextParagraphStyleDefinition(name);
    def->SetBaseStyle(base);
    return def;
}

} // namespace

TEST(RichTextStyleDefinition, EmptyBaseMergesToItsOwnAttributes)
{
    wxRichTextCharacterStyleDefinition def(wxS("Emphasis"));
    def.GetStyle().SetFontStyle(wxFONTSTYLE_ITALIC);
    EXPECT_EQ(def.GetStyleMergedWithBase(nullptr), def.GetStyle());
}

TEST(RichTextStyleDefinition, DerivedValuesOverrideTheBaseChain)
{
    wxRichTextStyleSheet sheet;
    auto* normal = ParagraphStyle(wxS("Normal"), wxString());
    normal->GetStyle().SetFontFaceName(wxS("Serif"));
    normal->GetStyle().SetFontPointSize(12);
    auto* heading = ParagraphStyle(wxS("Heading"), wxS("Normal"));
    heading->GetStyle().SetFontPointSize(18);
    heading->GetStyle().GetTextBoxAttr().GetBottomMargin().SetValue(40);
    auto* heading1 = ParagraphStyle(wxS("Heading 1"), wxS("Heading"));
    heading1->GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
    sheet.AddParagraphStyle(normal);
    sheet.AddParagraphStyle(heading);
    sheet.AddParagraphStyle(heading1);

    const wxRichTextAttr merged = heading1->GetStyleMergedWithBase(&sheet);
    EXPECT_EQ(merged.GetFontFaceName(), wxS("Serif"));
    EXPECT_EQ(merged.GetFontSize(), 18);
    EXPECT_EQ(merged.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(merged.GetTextBoxAttr().GetBottomMargin().GetValue(), 40);
    EXPECT_EQ(merged.GetParagraphStyleName(), wxS("Heading 1"));
}

TEST(RichTextStyleDefinition, BaseChainEndsAtLoopsMissingNamesAndOtherKinds)
{
    wxRichTextStyleSheet sheet;
    auto* a = ParagraphStyle(wxS("A"), wxS("B"));
    a->GetStyle().SetLeftIndent(10);
    auto* b = ParagraphStyle(wxS("B"), wxS("A"));
    b->GetStyle().SetRightIndent(20);
    b->GetStyle().SetLeftIndent(99);
    sheet.AddParagraphStyle(a);
    sheet.AddParagraphStyle(b);

    const wxRichTextAttr loop = a->GetStyleMergedWithBase(&sheet);
    EXPECT_EQ(loop.GetLeftIndent(), 10);
    EXPECT_EQ(loop.GetRightIndent(), 20);

    // A character style of the base's name is of another kind: the chain ends.
    auto* c = ParagraphStyle(wxS("C"), wxS("Chars"));
    c->GetStyle().SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    auto* chars = new wxRichTextCharacterStyleDefinition(wxS("Chars"));
    chars->GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
    sheet.AddParagraphStyle(c);
    sheet.AddCharacterStyle(chars);
    const wxRichTextAttr ended = c->GetStyleMergedWithBase(&sheet);
    EXPECT_FALSE(ended.HasFontWeight());
    EXPECT_EQ(ended.GetAlignment(), wxTEXT_ALIGNMENT_RIGHT);
}

TEST(RichTextStyleDefinition, BaseIsFoundInTheNextSheet)
{
    wxRichTextStyleSheet first, second;
    auto* base = new wxRichTextCharacterStyleDefinition(wxS("Base"));
    base->GetStyle().SetTextColour(*wxGREEN);
    second.AddCharacterStyle(base);
    auto* derived = new wxRichTextCharacterStyleDefinition(wxS("Derived"));
    derived->SetBaseStyle(wxS("Base"));
    first.AddCharacterStyle(derived);
    ASSERT_TRUE(second.AppendSheet(&first));

    EXPECT_EQ(derived->GetStyleMergedWithBase(&first).GetTextColour(), *wxGREEN);
}

TEST(RichTextStyleDefinition, ListStyleInheritsFromAnotherListStyle)
{
    wxRichTextStyleSheet sheet;
    auto* baseList = new wxRichTextListStyleDefinition(wxS("Bullets"));
    baseList->GetStyle().SetFontFaceName(wxS("Sans"));
    auto* list = new wxRichTextListStyleDefinition(wxS("My Bullets"));
    list->SetBaseStyle(wxS("Bullets"));
    sheet.AddListStyle(baseList);
    sheet.AddListStyle(list);

    EXPECT_EQ(list->GetStyleMergedWithBase(&sheet).GetFontFaceName(), wxS("Sans"));
}

TEST(RichTextStyleDefinition, CopyAndEqualityPerKind)
{
    wxRichTextParagraphStyleDefinition para(wxS("Body"));
    para.SetDescription(wxS("Running text"));
    para.SetNextStyle(wxS("Body"));
    para.GetProperties().SetProperty(wxS("font-scale"), 1.2);

    wxRichTextParagraphStyleDefinition copy(para);
    EXPECT_EQ(copy.GetDescription(), wxS("Running text"));
    EXPECT_TRUE(copy == para);
    copy.SetDescription(wxS("other"));
    EXPECT_TRUE(copy == para); // the description is not compared
    copy.SetNextStyle(wxS("Heading"));
    EXPECT_FALSE(copy == para);

    // List styles compare levels but not the next style.
    wxRichTextListStyleDefinition list(wxS("L"));
    list.SetAttributes(2, 300, 100, wxTEXT_ATTR_BULLET_STYLE_ARABIC);
    wxRichTextListStyleDefinition listCopy(list);
    listCopy.SetNextStyle(wxS("X"));
    EXPECT_TRUE(listCopy == list);
    EXPECT_EQ(listCopy.GetNextStyle(), wxS("X"));
    listCopy.SetAttributes(2, 400, 100, wxTEXT_ATTR_BULLET_STYLE_ARABIC);
    EXPECT_FALSE(listCopy == list);

    std::unique_ptr<wxRichTextStyleDefinition> clone(list.Clone());
    ASSERT_TRUE(clone->IsKindOf(wxCLASSINFO(wxRichTextListStyleDefinition)));
    EXPECT_TRUE(*static_cast<wxRichTextListStyleDefinition*>(clone.get()) == list);
}

TEST(RichTextListStyleDefinition, LevelsOutsideZeroToNineAreIgnored)
{
    wxRichTextListStyleDefinition list(wxS("L"));
    EXPECT_EQ(list.GetLevelCount(), 10);
    EXPECT_EQ(list.GetLevelAttributes(-1), nullptr);
    EXPECT_EQ(list.GetLevelAttributes(10), nullptr);
    EXPECT_NE(list.GetLevelAttributes(9), nullptr);

    wxRichTextAttr attr;
    attr.SetLeftIndent(5);
    list.SetLevelAttributes(10, attr);
    list.SetAttributes(-1, 1, 1, 1);
    EXPECT_TRUE(list.GetCombinedStyleForLevel(10).IsDefault());
}

TEST(RichTextListStyleDefinition, SetAttributesBuildsFreshLevelAttributes)
{
    wxRichTextListStyleDefinition list(wxS("L"));
    list.GetLevelAttributes(0)->SetTextColour(*wxRED);
    list.SetAttributes(0, 200, 100, wxTEXT_ATTR_BULLET_STYLE_SYMBOL, wxS("*"));
    const wxRichTextAttr* level0 = list.GetLevelAttributes(0);
    EXPECT_FALSE(level0->HasTextColour());
    EXPECT_EQ(level0->GetLeftIndent(), 200);
    EXPECT_EQ(level0->GetLeftSubIndent(), 100);
    EXPECT_EQ(level0->GetBulletText(), wxS("*"));
    EXPECT_FALSE(level0->HasBulletName());

    list.SetAttributes(1, 400, 100, wxTEXT_ATTR_BULLET_STYLE_STANDARD, wxS("standard/circle"));
    EXPECT_EQ(list.GetLevelAttributes(1)->GetBulletName(), wxS("standard/circle"));
    EXPECT_FALSE(list.GetLevelAttributes(1)->HasBulletText());
}

TEST(RichTextListStyleDefinition, FindLevelForIndent)
{
    wxRichTextListStyleDefinition list(wxS("L"));
    for (int level = 0; level < 10; level++)
        list.SetAttributes(level, 100 * (level + 1), 50, wxTEXT_ATTR_BULLET_STYLE_ARABIC);

    EXPECT_EQ(list.FindLevelForIndent(50), 0);
    EXPECT_EQ(list.FindLevelForIndent(100), 0);
    EXPECT_EQ(list.FindLevelForIndent(400), 3);
    EXPECT_EQ(list.FindLevelForIndent(450), 3);
    EXPECT_EQ(list.FindLevelForIndent(1000), 9);
    EXPECT_EQ(list.FindLevelForIndent(5000), 9);
}

TEST(RichTextListStyleDefinition, CombiningKeepsTheLevelIndents)
{
    wxRichTextStyleSheet sheet;
    auto* base = new wxRichTextListStyleDefinition(wxS("Base list"));
    base->GetStyle().SetFontFaceName(wxS("Sans"));
    auto* list = new wxRichTextListStyleDefinition(wxS("Numbers"));
    list->SetBaseStyle(wxS("Base list"));
    list->GetStyle().SetTextColour(*wxBLUE);
    for (int level = 0; level < 10; level++)
        list->SetAttributes(level, 100 * (level + 1), 60, wxTEXT_ATTR_BULLET_STYLE_ARABIC);
    sheet.AddListStyle(base);
    sheet.AddListStyle(list);

    wxRichTextAttr para;
    para.SetLeftIndent(5000, 7);
    para.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);

    const wxRichTextAttr combined = list->CombineWithParagraphStyle(250, para, &sheet);
    EXPECT_EQ(combined.GetLeftIndent(), 200);
    EXPECT_EQ(combined.GetLeftSubIndent(), 60);
    EXPECT_EQ(combined.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(combined.GetTextColour(), *wxBLUE);
    EXPECT_EQ(combined.GetFontFaceName(), wxS("Sans"));
    EXPECT_EQ(combined.GetBulletStyle(), wxTEXT_ATTR_BULLET_STYLE_ARABIC);

    // Without a sheet the plain style applies, without its bases.
    const wxRichTextAttr plain = list->GetCombinedStyle(250);
    EXPECT_FALSE(plain.HasFontFaceName());
    EXPECT_EQ(plain.GetTextColour(), *wxBLUE);
    EXPECT_EQ(plain.GetLeftIndent(), 200);
    EXPECT_EQ(list->GetCombinedStyleForLevel(3, &sheet).GetLeftIndent(), 400);
}
