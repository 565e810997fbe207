// Covers components/richtext/src/richtext/richtextstylesheet.cpp
#include <gtest/gtest.h>

#include "richtext/richtextstyles.h"

TEST(RichTextStyleSheet, AddingStampsTheNameIntoTheAttributes)
{
    wxRichTextStyleSheet sheet;
    auto* para = new wxRichTextParagraphStyleDefinition(wxS("Body"));
    auto* chars = new wxRichTextCharacterStyleDefinition(wxS("Strong"));
    auto* list = new wxRichTextListStyleDefinition(wxS("Bullets"));
    auto* box = new wxRichTextBoxStyleDefinition(wxS("Sidebar"));
    EXPECT_TRUE(sheet.AddParagraphStyle(para));
    EXPECT_TRUE(sheet.AddCharacterStyle(chars));
    EXPECT_TRUE(sheet.AddListStyle(list));
    EXPECT_TRUE(sheet.AddBoxStyle(box));

    EXPECT_EQ(para->GetStyle().GetParagraphStyleName(), wxS("Body"));
    EXPECT_EQ(chars->GetStyle().GetCharacterStyleName(), wxS("Strong"));
    EXPECT_EQ(list->GetStyle().GetListStyleName(), wxS("Bullets"));
    EXPECT_FALSE(list->GetStyle().HasParagraphStyleName());
    EXPECT_EQ(box->GetStyle().GetTextBoxAttr().GetBoxStyleName(), wxS("Sidebar"));
    EXPECT_TRUE(box->GetStyle().GetTextBoxAttr().HasBoxStyleName());
}

TEST(RichTextStyleSheet, SameObjectOnceSameNameTwiceFirstFound)
{
    wxRichTextStyleSheet sheet;
    auto* first = new wxRichTextCharacterStyleDefinition(wxS("Code"));
    auto* second = new wxRichTextCharacterStyleDefinition(wxS("Code"));
    EXPECT_TRUE(sheet.AddCharacterStyle(first));
    EXPECT_TRUE(sheet.AddCharacterStyle(first));
    EXPECT_TRUE(sheet.AddCharacterStyle(second));
    EXPECT_EQ(sheet.GetCharacterStyleCount(), 2u);
    EXPECT_EQ(sheet.FindCharacterStyle(wxS("Code")), first);
    EXPECT_EQ(sheet.FindCharacterStyle(wxS("code")), nullptr);
    EXPECT_EQ(sheet.GetCharacterStyle(1), second);
    EXPECT_EQ(sheet.GetCharacterStyle(2), nullptr);
}

TEST(RichTextStyleSheet, ADefinitionHeldInAnotherListIsRefused)
{
    // Two entries for one object would delete it twice.
    wxRichTextStyleSheet sheet;
    auto* list = new wxRichTextListStyleDefinition(wxS("L"));
    EXPECT_TRUE(sheet.AddListStyle(list));
    EXPECT_FALSE(sheet.AddParagraphStyle(list));
    EXPECT_EQ(sheet.GetParagraphStyleCount(), 0u);
    EXPECT_FALSE(sheet.AddParagraphStyle(nullptr));
}

TEST(RichTextStyleSheet, AddStyleAndFindStyleTestListBeforeParagraph)
{
    wxRichTextStyleSheet sheet;
    auto* para = new wxRichTextParagraphStyleDefinition(wxS("Same"));
    auto* list = new wxRichTextListStyleDefinition(wxS("Same"));
    EXPECT_TRUE(sheet.AddStyle(para));
    EXPECT_TRUE(sheet.AddStyle(list));
    EXPECT_EQ(sheet.GetListStyleCount(), 1u);
    EXPECT_EQ(sheet.GetParagraphStyleCount(), 1u);
    EXPECT_EQ(sheet.FindStyle(wxS("Same")), list);
    EXPECT_EQ(sheet.FindParagraphStyle(wxS("Same")), para);

    auto* box = new wxRichTextBoxStyleDefinition(wxS("Box"));
    EXPECT_TRUE(sheet.AddStyle(box));
    EXPECT_EQ(sheet.FindStyle(wxS("Box")), box);
    EXPECT_EQ(sheet.FindBoxStyle(wxS("Box")), box);
}

TEST(RichTextStyleSheet, RemoveByIdentityOnly)
{
    wxRichTextStyleSheet sheet;
    auto* held = new wxRichTextParagraphStyleDefinition(wxS("Held"));
    sheet.AddParagraphStyle(held);

    // A definition of the same name that the sheet does not hold stays alive.
    wxRichTextParagraphStyleDefinition stranger(wxS("Held"));
    EXPECT_FALSE(sheet.RemoveStyle(&stranger, true));
    EXPECT_FALSE(sheet.RemoveCharacterStyle(held, true));
    EXPECT_EQ(stranger.GetName(), wxS("Held"));
    EXPECT_EQ(sheet.GetParagraphStyleCount(), 1u);

    // Without deletion the caller owns the removed definition.
    EXPECT_TRUE(sheet.RemoveStyle(held, false));
    EXPECT_EQ(sheet.GetParagraphStyleCount(), 0u);
    EXPECT_EQ(held->GetName(), wxS("Held"));
    delete held;

    auto* doomed = new wxRichTextBoxStyleDefinition(wxS("Doomed"));
    sheet.AddBoxStyle(doomed);
    EXPECT_TRUE(sheet.RemoveBoxStyle(doomed, true));
    EXPECT_EQ(sheet.GetBoxStyleCount(), 0u);
}

TEST(RichTextStyleSheet, CopyIsDeepAndNeverCompareEqual)
{
    wxRichTextStyleSheet sheet;
    sheet.SetName(wxS("Book"));
    sheet.SetDescription(wxS("Styles"));
    sheet.GetProperties().SetProperty(wxS("version"), 2L);
    auto* para = new wxRichTextParagraphStyleDefinition(wxS("Body"));
    para->SetNextStyle(wxS("Body"));
    sheet.AddParagraphStyle(para);
    auto* list = new wxRichTextListStyleDefinition(wxS("Bullets"));
    list->SetAttributes(0, 100, 50, wxTEXT_ATTR_BULLET_STYLE_ARABIC);
    sheet.AddListStyle(list);
    sheet.AddCharacterStyle(new wxRichTextCharacterStyleDefinition(wxS("Strong")));
    sheet.AddBoxStyle(new wxRichTextBoxStyleDefinition(wxS("Frame")));

    wxRichTextStyleSheet copy(sheet);
    EXPECT_EQ(copy.GetName(), wxS("Book"));
    EXPECT_EQ(copy.GetDescription(), wxS("Styles"));
    EXPECT_EQ(copy.GetProperties().GetPropertyLong(wxS("version")), 2);
    ASSERT_EQ(copy.GetParagraphStyleCount(), 1u);
    EXPECT_NE(copy.GetParagraphStyle(0), para);
    EXPECT_EQ(copy.GetParagraphStyle(0)->GetNextStyle(), wxS("Body"));
    ASSERT_NE(copy.FindListStyle(wxS("Bullets")), nullptr);
    EXPECT_TRUE(*copy.FindListStyle(wxS("Bullets")) == *list);
    EXPECT_NE(copy.FindCharacterStyle(wxS("Strong")), nullptr);
    EXPECT_NE(copy.FindBoxStyle(wxS("Frame")), nullptr);

    EXPECT_FALSE(copy == sheet);
    EXPECT_FALSE(sheet == sheet);

    // The copies are added afresh, so their attributes carry their current names.
    sheet.GetCharacterStyle(0)->SetName(wxS("Bold"));
    wxRichTextStyleSheet renamed(sheet);
    EXPECT_EQ(renamed.GetCharacterStyle(0)->GetStyle().GetCharacterStyleName(), wxS("Bold"));

    // Copying onto itself keeps the styles.
    copy = copy;
    EXPECT_EQ(copy.GetParagraphStyleCount(), 1u);

    // Assignment replaces what was there.
    wxRichTextStyleSheet other;
    other.AddCharacterStyle(new wxRichTextCharacterStyleDefinition(wxS("Old")));
    other = sheet;
    EXPECT_EQ(other.FindCharacterStyle(wxS("Old")), nullptr);
    EXPECT_EQ(other.GetCharacterStyleCount(), 1u);
}

TEST(RichTextStyleSheet, LookupsFollowTheNextSheetsOnlyWhenRecursing)
{
    wxRichTextStyleSheet top, bottom;
    auto* deep = new wxRichTextParagraphStyleDefinition(wxS("Deep"));
    bottom.AddParagraphStyle(deep);
    ASSERT_TRUE(top.InsertSheet(&bottom));
    EXPECT_EQ(top.GetNextSheet(), &bottom);
    EXPECT_EQ(bottom.GetPreviousSheet(), &top);

    EXPECT_EQ(top.FindParagraphStyle(wxS("Deep"), true), deep);
    EXPECT_EQ(top.FindParagraphStyle(wxS("Deep"), false), nullptr);
    EXPECT_EQ(top.FindStyle(wxS("Deep")), deep);
}

TEST(RichTextStyleSheet, ChainLinking)
{
    wxRichTextStyleSheet a, b, c;
    EXPECT_FALSE(a.AppendSheet(nullptr));
    EXPECT_EQ(a.GetNextSheet(), nullptr);
    EXPECT_EQ(a.GetPreviousSheet(), nullptr);
    EXPECT_FALSE(a.InsertSheet(nullptr));
    EXPECT_FALSE(a.InsertSheet(&a));

    // a -> b, then c appended at the end of a's chain.
    ASSERT_TRUE(b.AppendSheet(&a));
    ASSERT_TRUE(c.AppendSheet(&a));
    EXPECT_EQ(a.GetNextSheet(), &b);
    EXPECT_EQ(b.GetNextSheet(), &c);
    EXPECT_EQ(c.GetPreviousSheet(), &b);

    // Unlinking the middle joins the neighbours.
    b.Unlink();
    EXPECT_EQ(a.GetNextSheet(), &c);
    EXPECT_EQ(c.GetPreviousSheet(), &a);
    EXPECT_EQ(b.GetNextSheet(), nullptr);

    // Inserting b before c puts it between a and c.
    ASSERT_TRUE(b.InsertSheet(&c));
    EXPECT_EQ(a.GetNextSheet(), &b);
    EXPECT_EQ(b.GetNextSheet(), &c);

    // Re-linking a sheet already in the chain never makes a loop.
    ASSERT_TRUE(a.AppendSheet(&b));
    EXPECT_EQ(b.GetPreviousSheet(), nullptr);
    EXPECT_EQ(c.GetNextSheet(), &a);
    EXPECT_EQ(a.GetNextSheet(), nullptr);
    EXPECT_EQ(b.FindStyle(wxS("missing")), nullptr);
}

TEST(RichTextStyleSheet, DestructionRepairsTheNeighbours)
{
    wxRichTextStyleSheet a, c;
    {
        wxRichTextStyleSheet b;
        b.AppendSheet(&a);
        c.AppendSheet(&a);
        EXPECT_EQ(b.GetNextSheet(), &c);
    }
    EXPECT_EQ(a.GetNextSheet(), &c);
    EXPECT_EQ(c.GetPreviousSheet(), &a);
}
