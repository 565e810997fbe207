// Covers components/richtext/src/richtext/richtextbufferstyles.cpp
#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"

#include <gtest/gtest.h>

TEST(RichTextBuffer, StyleStackRestoresTheDefaultStyle)
{
    wxRichTextBuffer buffer;
    EXPECT_FALSE(buffer.EndStyle());

    wxRichTextAttr start;
    start.SetTextColour(*wxRED);
    start.GetTextBoxAttr().GetWidth().SetValue(100, wxTEXT_ATTR_UNITS_PIXELS);
    buffer.SetDefaultStyle(start);

    ASSERT_TRUE(buffer.BeginBold());
    ASSERT_TRUE(buffer.BeginItalic());
    EXPECT_EQ(buffer.GetStyleStackSize(), 2u);
    EXPECT_EQ(buffer.GetDefaultStyle().GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(buffer.GetDefaultStyle().GetFontStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(buffer.GetDefaultStyle().GetTextColour(), *wxRED);

    ASSERT_TRUE(buffer.EndStyle());
    EXPECT_FALSE(buffer.GetDefaultStyle().HasFontItalic());
    EXPECT_TRUE(buffer.GetDefaultStyle().HasFontWeight());

    ASSERT_TRUE(buffer.EndAllStyles());
    EXPECT_EQ(buffer.GetStyleStackSize(), 0u);
    // Everything but the box attributes, which were reset when pushed.
    wxRichTextAttr expected(start);
    expected.GetTextBoxAttr().Reset();
    EXPECT_EQ(buffer.GetDefaultStyle(), expected);
}

TEST(RichTextBuffer, StyleStackConvenienceEntries)
{
    wxRichTextBuffer buffer;

    wxFont font(wxFontInfo(14).FaceName(wxS("DejaVu Sans")).Bold());
    buffer.BeginFont(font);
    EXPECT_EQ(buffer.GetDefaultStyle().GetFontSize(), 14);
    EXPECT_TRUE(buffer.GetDefaultStyle().HasFontFaceName());
    EXPECT_FALSE(buffer.GetDefaultStyle().HasFontPixelSize());

    buffer.BeginNumberedBullet(3, 100, 50);
    EXPECT_EQ(buffer.GetDefaultStyle().GetBulletNumber(), 3);
    EXPECT_EQ(buffer.GetDefaultStyle().GetLeftSubIndent(), 50);

    buffer.BeginParagraphSpacing(10, 20);
    EXPECT_EQ(buffer.GetDefaultStyle().GetParagraphSpacingAfter(), 20);

    // No sheet: named styles are refused, a URL is pushed anyway.
    const size_t depth = buffer.GetStyleStackSize();
    EXPECT_FALSE(buffer.BeginCharacterStyle(wxS("Emphasis")));
    EXPECT_FALSE(buffer.BeginParagraphStyle(wxS("Body")));
    EXPECT_FALSE(buffer.BeginListStyle(wxS("Bullets")));
    EXPECT_EQ(buffer.GetStyleStackSize(), depth);
    EXPECT_TRUE(buffer.BeginURL(wxS("https://example.org"), wxS("Missing")));
    EXPECT_EQ(buffer.GetDefaultStyle().GetURL(), wxS("https://example.org"));
    EXPECT_EQ(buffer.GetStyleStackSize(), depth + 1);

    buffer.ClearStyleStack();
    EXPECT_EQ(buffer.GetStyleStackSize(), 0u);
    EXPECT_TRUE(buffer.GetDefaultStyle().HasURL()); // cleared, not restored
}

TEST(RichTextBuffer, NamedStylesComeFromTheSheet)
{
    wxRichTextStyleSheet sheet;
    auto* base = new wxRichTextCharacterStyleDefinition(wxS("Base"));
    base->GetStyle().SetTextColour(*wxBLUE);
    sheet.AddCharacterStyle(base);
    auto* emphasis = new wxRichTextCharacterStyleDefinition(wxS("Emphasis"));
    emphasis->SetBaseStyle(wxS("Base"));
    emphasis->GetStyle().SetFontStyle(wxFONTSTYLE_ITALIC);
    sheet.AddCharacterStyle(emphasis);

    wxRichTextBuffer buffer;
    buffer.SetStyleSheet(&sheet);
    EXPECT_FALSE(buffer.BeginCharacterStyle(wxS("emphasis"))); // names are case-sensitive
    EXPECT_EQ(buffer.GetStyleStackSize(), 0u);
    ASSERT_TRUE(buffer.BeginCharacterStyle(wxS("Emphasis")));
    EXPECT_EQ(buffer.GetDefaultStyle().GetFontStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(buffer.GetDefaultStyle().GetTextColour(), *wxBLUE);

    ASSERT_TRUE(buffer.BeginURL(wxS("x.html"), wxS("Emphasis")));
    EXPECT_EQ(buffer.GetDefaultStyle().GetURL(), wxS("x.html"));
    buffer.SetStyleSheet(nullptr);
}
