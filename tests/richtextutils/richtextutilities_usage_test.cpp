// Covers components/src/richtextutils/richtextutilities_usage.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

#include "richtexttexttestsupport.h"
#include "richtextstyledparagraphtestsupport.h"
#include "teststrings.h"

#include <utility>

namespace
{

using rtustyle::AddParagraph;
using rtustyle::CharNamed;
using rtustyle::Define;
using rtustyle::ParaNamed;
using kovel::test::ToArray;

TEST(FindStylesTest, CollectsByKindOnceInOrderOfUse)
{
    wxRichTextBuffer buffer;
    wxRichTextAttr listItem = ParaNamed(wxS("Normal + Bold"));
    listItem.SetListStyleName(wxS("Bullets"));
    AddParagraph(buffer, ParaNamed(wxS("Normal")), {{wxS("a"), CharNamed(wxS("Strong"))}});
    AddParagraph(buffer, listItem, {{wxS("b"), CharNamed(wxS("Current + Italic"))}, {wxS("c"), CharNamed(wxS("Strong"))}});
    // Styles inside a nested box count as well.
    wxRichTextParagraph* holder = AddParagraph(buffer, ParaNamed(wxS("Normal")), {{wxS("d"), wxRichTextAttr()}});
    auto* box = new wxRichTextParagraphLayoutBox;
    wxRichTextAttr boxAttr;
    boxAttr.GetTextBoxAttr().SetBoxStyleName(wxS("Frame"));
    box->SetAttributes(boxAttr);
    holder->AppendChild(box);
    AddParagraph(*box, ParaNamed(wxS("Quote")), {{wxS("e"), wxRichTextAttr()}});
    buffer.UpdateRanges();

    wxArrayString paras, chars, boxes, lists;
    RichTextUtilities::FindStyles(buffer, paras, chars, boxes, lists, RichTextUtilities::FindStylesAll);
    EXPECT_EQ(paras, ToArray({"Normal", "Normal + Bold", "Quote"}));
    EXPECT_EQ(chars, ToArray({"Strong", "Current + Italic"}));
    EXPECT_EQ(boxes, ToArray({"Frame"}));
    EXPECT_EQ(lists, ToArray({"Bullets"}));

    wxArrayString namedParas, namedChars, namedBoxes, namedLists;
    RichTextUtilities::FindStyles(buffer, namedParas, namedChars, namedBoxes, namedLists,
                                  RichTextUtilities::FindStylesNamed);
    EXPECT_EQ(namedParas, ToArray({"Normal", "Quote"}));
    EXPECT_EQ(namedChars, ToArray({"Strong"}));

    wxArrayString autoParas, autoChars, autoBoxes;
    RichTextUtilities::FindAutomaticStyles(buffer, autoParas, autoChars, autoBoxes);
    EXPECT_EQ(autoParas, ToArray({"Normal + Bold"}));
    EXPECT_EQ(autoChars, ToArray({"Current + Italic"}));
    EXPECT_TRUE(autoBoxes.IsEmpty());
}

TEST(FindStylesTest, StylesUsedInsideFootnotesAreFound)
{
    wxRichTextModuleInit();
    wxRichTextBuffer note;
    note.Clear();
    AddParagraph(note, ParaNamed(wxS("Footnote Text")), {{wxS("n"), CharNamed(wxS("Current + Italic"))}});
    note.UpdateRanges();

    wxRichTextBuffer buffer;
    rtutext::AddPara(buffer, {rtutext::TextRun(wxS("text")), rtutext::Footnote(note, wxS("1"))});
    buffer.UpdateRanges();

    wxArrayString paras, chars, boxes, lists;
    RichTextUtilities::FindStyles(buffer, paras, chars, boxes, lists, RichTextUtilities::FindStylesAll);
    EXPECT_EQ(paras, ToArray({"Footnote Text"}));
    EXPECT_EQ(chars, ToArray({"Current + Italic"}));

    // So purging keeps them.
    wxRichTextStyleSheet sheet;
    sheet.AddCharacterStyle(Define<wxRichTextCharacterStyleDefinition>(wxS("Current + Italic")));
    sheet.AddCharacterStyle(Define<wxRichTextCharacterStyleDefinition>(wxS("Current + Bold")));
    EXPECT_EQ(RichTextUtilities::PurgeUnusedStyles(&sheet, nullptr, buffer, true), 1);
    EXPECT_NE(sheet.FindCharacterStyle(wxS("Current + Italic"), false), nullptr);
}

// A sheet with named and automatic styles of each kind, and a second sheet
// holding namesakes of some of them.
class PurgeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Normal")));
        m_sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Unused")));
        m_sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Normal + Bold"), wxS("Normal")));
        m_sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Normal + Italic"), wxS("Normal")));
        m_sheet.AddCharacterStyle(Define<wxRichTextCharacterStyleDefinition>(wxS("Strong")));
        m_sheet.AddCharacterStyle(Define<wxRichTextCharacterStyleDefinition>(wxS("Current + Bold")));
        m_sheet.AddBoxStyle(Define<wxRichTextBoxStyleDefinition>(wxS("Frame")));
        m_sheet.AddListStyle(Define<wxRichTextListStyleDefinition>(wxS("Bullets")));
        m_second.AddCharacterStyle(Define<wxRichTextCharacterStyleDefinition>(wxS("Current + Bold")));
        m_second.AddCharacterStyle(Define<wxRichTextCharacterStyleDefinition>(wxS("Strong")));
    }

    wxRichTextStyleSheet m_sheet;
    wxRichTextStyleSheet m_second;
};

TEST_F(PurgeTest, AutomaticOnlyLeavesNamedStyles)
{
    const int removed = RichTextUtilities::PurgeUnusedAutomaticStyles(&m_sheet, &m_second, ToArray({"Normal + Bold"}),
                                                                      ToArray({}), ToArray({}));
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(m_sheet.FindParagraphStyle(wxS("Normal + Italic"), false), nullptr);
    EXPECT_EQ(m_sheet.FindCharacterStyle(wxS("Current + Bold"), false), nullptr);
    EXPECT_EQ(m_second.FindCharacterStyle(wxS("Current + Bold"), false), nullptr);
    EXPECT_NE(m_second.FindCharacterStyle(wxS("Strong"), false), nullptr);
    EXPECT_NE(m_sheet.FindParagraphStyle(wxS("Unused"), false), nullptr);
    EXPECT_NE(m_sheet.FindBoxStyle(wxS("Frame"), false), nullptr);
}

TEST_F(PurgeTest, BasesOfUsedStylesAreKept)
{
    // Before: "Normal" went, though the kept "Normal + Bold" inherits from it.
    const int removed = RichTextUtilities::PurgeUnusedStyles(&m_sheet, nullptr, ToArray({"Normal + Bold"}),
                                                             ToArray({"Strong"}), ToArray({}), false);
    EXPECT_EQ(removed, 4);
    EXPECT_NE(m_sheet.FindParagraphStyle(wxS("Normal"), false), nullptr);
    EXPECT_NE(m_sheet.FindParagraphStyle(wxS("Normal + Bold"), false), nullptr);
    EXPECT_EQ(m_sheet.FindParagraphStyle(wxS("Unused"), false), nullptr);
    EXPECT_EQ(m_sheet.FindBoxStyle(wxS("Frame"), false), nullptr);
    // List styles are never purged.
    EXPECT_NE(m_sheet.FindListStyle(wxS("Bullets"), false), nullptr);
    EXPECT_EQ(RichTextUtilities::PurgeUnusedStyles(nullptr, nullptr, ToArray({}), ToArray({}), ToArray({}), false), 0);
}

TEST_F(PurgeTest, BaseLoopsEndTheChain)
{
    wxRichTextStyleSheet sheet;
    sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("A"), wxS("B")));
    sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("B"), wxS("A")));
    sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("C")));
    EXPECT_EQ(RichTextUtilities::PurgeUnusedStyles(&sheet, nullptr, ToArray({"A"}), ToArray({}), ToArray({}), false), 1);
    EXPECT_EQ(sheet.GetParagraphStyleCount(), 2u);
}

TEST_F(PurgeTest, BoxFormFindsTheUsedStyles)
{
    wxRichTextBuffer buffer;
    AddParagraph(buffer, ParaNamed(wxS("Normal + Italic")), {{wxS("x"), CharNamed(wxS("Current + Bold"))}});
    buffer.UpdateRanges();
    EXPECT_EQ(RichTextUtilities::PurgeUnusedStyles(&m_sheet, nullptr, buffer, true), 1);
    EXPECT_EQ(m_sheet.FindParagraphStyle(wxS("Normal + Bold"), false), nullptr);
    EXPECT_NE(m_sheet.FindParagraphStyle(wxS("Normal + Italic"), false), nullptr);
    EXPECT_NE(m_sheet.FindCharacterStyle(wxS("Current + Bold"), false), nullptr);
}

TEST(FindObjectByIdTest, FindsLeafObjectsInsideBoxes)
{
    wxRichTextBuffer buffer;
    wxRichTextParagraph* holder = AddParagraph(buffer, wxRichTextAttr(), {{wxS("a"), wxRichTextAttr()}});
    auto* box = new wxRichTextParagraphLayoutBox;
    holder->AppendChild(box);
    wxRichTextParagraph* inner = AddParagraph(*box, wxRichTextAttr(), {{wxS("b"), wxRichTextAttr()}});
    wxRichTextObject* target = inner->GetChildren().GetFirst()->GetData();
    target->GetProperties().SetProperty(wxS("Id"), wxS("fig-1"));
    buffer.UpdateRanges();

    EXPECT_EQ(RichTextUtilities::FindObjectById(buffer, wxS("fig-1")), target);
    EXPECT_EQ(RichTextUtilities::FindObjectById(buffer, wxS("FIG-1")), nullptr);
    EXPECT_EQ(RichTextUtilities::FindObjectById(buffer, wxS("fig")), nullptr);
}

TEST(RemoveMatchingAttributesTest, ClearsOnlyEqualValues)
{
    wxRichTextAttr attr;
    attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    attr.SetTextColour(*wxRED);
    attr.SetFontPointSize(12);
    wxRichTextAttr other;
    other.SetFontWeight(wxFONTWEIGHT_BOLD);
    other.SetTextColour(*wxBLUE);
    other.SetFontPixelSize(12);

    EXPECT_TRUE(RichTextUtilities::RemoveMatchingAttributes(attr, other));
    EXPECT_FALSE(attr.HasFontWeight());
    EXPECT_TRUE(attr.HasTextColour());
    EXPECT_TRUE(attr.HasFontPointSize());
    // The values stay; only the flags go.
    EXPECT_EQ(attr.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(RichTextUtilities::RemoveMatchingAttributes(attr, other));
}

} // namespace
