// Covers components/src/richtextutils/richtextstylesheetdefaults.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextstylesheetdefaults.h"

#include "richtext/richtextstyles.h"

namespace
{
// A sheet whose "Body" (based on "Base") sets an indent and colours.
void AddBody(wxRichTextStyleSheet& sheet)
{
    wxRichTextParagraphStyleDefinition* base = new wxRichTextParagraphStyleDefinition("Base");
    base->GetStyle().SetRightIndent(30);
    wxRichTextParagraphStyleDefinition* body = new wxRichTextParagraphStyleDefinition("Body");
    body->SetBaseStyle("Base");
    body->GetStyle().SetLeftIndent(20);
    body->GetStyle().SetTextColour(*wxRED);
    body->GetStyle().SetBackgroundColour(*wxBLUE);
    sheet.AddParagraphStyle(base);
    sheet.AddParagraphStyle(body);
}
} // namespace

TEST(RichTextStyleSheetDefaults, DefaultsTravelInTheSheetProperties)
{
    wxRichTextStyleSheet sheet;
    wxRichTextStyleSheetDefaults defaults(&sheet);
    EXPECT_TRUE(defaults.GetDefaultAttributes().IsDefault());
    EXPECT_EQ("", defaults.GetDefaultParagraphStyle());

    wxRichTextAttr attr;
    attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    defaults.SetDefaultAttributes(attr);
    defaults.SetDefaultParagraphStyle("Body");
    EXPECT_FALSE(sheet.GetProperties().GetPropertyString("DefaultAttributes").empty());
    EXPECT_EQ("Body", sheet.GetProperties().GetPropertyString("DefaultParagraphStyle"));
    EXPECT_EQ(wxFONTWEIGHT_BOLD, wxRichTextStyleSheetDefaults(&sheet).GetDefaultAttributes().GetFontWeight());

    defaults.SetDefaultAttributes(wxRichTextAttr());
    EXPECT_TRUE(sheet.GetProperties().HasProperty("DefaultAttributes"));
    EXPECT_EQ("", sheet.GetProperties().GetPropertyString("DefaultAttributes"));
    EXPECT_TRUE(defaults.GetDefaultAttributes().IsDefault());
}

TEST(RichTextStyleSheetDefaults, ApplyDefaultsNeverCarriesColoursOrTheStyleName)
{
    wxRichTextStyleSheet sheet;
    AddBody(sheet);
    wxRichTextStyleSheetDefaults defaults(&sheet);
    defaults.SetDefaultParagraphStyle("Body");
    wxRichTextAttr fontDefaults;
    fontDefaults.SetFontPointSize(14);
    fontDefaults.SetTextColour(*wxGREEN);
    defaults.SetDefaultAttributes(fontDefaults);

    wxRichTextAttr attr;
    EXPECT_TRUE(defaults.ApplyDefaults(attr));
    EXPECT_EQ(20, attr.GetLeftIndent());
    EXPECT_EQ(30, attr.GetRightIndent()) << "merged with the base";
    EXPECT_EQ(14, attr.GetFontSize());
    EXPECT_FALSE(attr.HasFlag(wxTEXT_ATTR_TEXT_COLOUR));
    EXPECT_FALSE(attr.HasFlag(wxTEXT_ATTR_BACKGROUND_COLOUR));
    EXPECT_FALSE(attr.HasFlag(wxTEXT_ATTR_PARAGRAPH_STYLE_NAME));
}

TEST(RichTextStyleSheetDefaults, NothingToApply)
{
    wxRichTextAttr attr;
    attr.SetLeftIndent(5);
    const wxRichTextAttr before = attr;
    EXPECT_FALSE(wxRichTextStyleSheetDefaults(nullptr).ApplyDefaults(attr));

    // An unknown default style is ignored; colour-only defaults apply nothing.
    wxRichTextStyleSheet sheet;
    wxRichTextStyleSheetDefaults defaults(&sheet);
    defaults.SetDefaultParagraphStyle("Missing");
    wxRichTextAttr colourOnly;
    colourOnly.SetTextColour(*wxRED);
    defaults.SetDefaultAttributes(colourOnly);
    EXPECT_FALSE(defaults.ApplyDefaults(attr));
    EXPECT_TRUE(attr == before);

    wxRichTextAttr weight;
    weight.SetFontWeight(wxFONTWEIGHT_BOLD);
    defaults.SetDefaultAttributes(weight);
    EXPECT_TRUE(defaults.ApplyDefaults(attr)) << "the default attributes still apply";
}
