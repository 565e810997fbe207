// Covers components/src/richtextutils/richtextutilities_properties.cpp

#include <gtest/gtest.h>

#include "richtextutils/faststylesheet.h"
#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextproperties.h"
#include "richtext/richtextstyles.h"

#include "richtextstyledparagraphtestsupport.h"

namespace {

using rtustyle::Define;

TEST(RichTextPropertiesMerge, EmptyStringsAndNullsAreSkippedOthersReplaceInPlace)
{
    wxRichTextProperties dest;
    dest.SetProperty(wxS("css"), wxS("color: red"));
    dest.SetProperty(wxS("flag"), true);
    wxRichTextProperties src;
    src.SetProperty(wxS("css"), wxS(""));
    src.SetProperty(wxS("flag"), false);
    src.SetProperty(wxS("voice"), wxS("low"));
    wxVariant null;
    null.SetName(wxS("nothing"));
    src.SetProperty(null);

    EXPECT_TRUE(RichTextUtilities::MergeNonEmptyProperties(dest, src));
    ASSERT_EQ(3u, dest.GetCount());
    EXPECT_EQ(wxS("css"), dest[0].GetName());
    EXPECT_EQ(wxS("color: red"), dest[0].GetString());
    EXPECT_EQ(wxS("flag"), dest[1].GetName());
    EXPECT_FALSE(dest[1].GetBool());
    EXPECT_EQ(wxS("voice"), dest[2].GetName());
    EXPECT_FALSE(dest.HasProperty(wxS("nothing")));
}

TEST(RichTextPropertiesMatch, PartialMatchCases)
{
    auto props = [](std::initializer_list<std::pair<const char*, long>> items) {
        wxRichTextProperties p;
        for (const auto& item : items)
            p.SetProperty(wxString(item.first), item.second);
        return p;
    };
    EXPECT_TRUE(RichTextUtilities::PartialPropertyMatch(props({{"a", 1}}), props({{"a", 1}, {"b", 2}})));
    EXPECT_FALSE(RichTextUtilities::PartialPropertyMatch(props({{"a", 1}}), props({{"a", 2}})));
    EXPECT_TRUE(RichTextUtilities::PartialPropertyMatch(props({{"c", 3}}), props({})));
    EXPECT_TRUE(RichTextUtilities::PartialPropertyMatch(props({}), props({{"a", 1}})));
}

class StylePropertiesChain : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* a = Define<wxRichTextParagraphStyleDefinition>(wxS("A"));
        a->GetProperties().SetProperty(wxS("x"), wxS("1"));
        a->GetProperties().SetProperty(wxS("onlyA"), wxS("a"));
        auto* b = Define<wxRichTextParagraphStyleDefinition>(wxS("B"), wxS("A"));
        b->GetProperties().SetProperty(wxS("x"), wxS("2"));
        auto* c = Define<wxRichTextParagraphStyleDefinition>(wxS("C"), wxS("B"));
        c->GetProperties().SetProperty(wxS("x"), wxS(""));
        m_sheet.AddParagraphStyle(a);
        m_sheet.AddParagraphStyle(b);
        m_sheet.AddParagraphStyle(c);
        // A cycle: P based on Q, Q based on P.
        auto* p = Define<wxRichTextCharacterStyleDefinition>(wxS("P"), wxS("Q"));
        p->GetProperties().SetProperty(wxS("y"), wxS("p"));
        auto* q = Define<wxRichTextCharacterStyleDefinition>(wxS("Q"), wxS("P"));
        q->GetProperties().SetProperty(wxS("y"), wxS("q"));
        q->GetProperties().SetProperty(wxS("z"), wxS("q"));
        m_sheet.AddCharacterStyle(p);
        m_sheet.AddCharacterStyle(q);
    }

    wxRichTextStyleSheet m_sheet;
};

TEST_F(StylePropertiesChain, NearerStylesWinAndEmptyTextDoesNotOverride)
{
    wxRichTextProperties props;
    ASSERT_TRUE(RichTextUtilities::MergeStyleProperties(wxS("C"), wxCLASSINFO(wxRichTextParagraphStyleDefinition),
                                                        &m_sheet, props));
    EXPECT_EQ(wxS("2"), props.GetPropertyString(wxS("x")));
    EXPECT_EQ(wxS("a"), props.GetPropertyString(wxS("onlyA")));

    wxRichTextFastStyleSheet fast(&m_sheet);
    wxVariant value;
    ASSERT_TRUE(RichTextUtilities::MergeStyleProperty(value, wxS("C"), wxS("x"),
                                                      wxCLASSINFO(wxRichTextParagraphStyleDefinition), &fast));
    EXPECT_EQ(wxS("2"), value.GetString());
}

TEST_F(StylePropertiesChain, WrongKindNullKindAndMissingProperty)
{
    wxRichTextProperties props;
    EXPECT_FALSE(RichTextUtilities::MergeStyleProperties(wxS("C"), nullptr, &m_sheet, props));
    EXPECT_TRUE(RichTextUtilities::MergeStyleProperties(wxS("C"), wxCLASSINFO(wxRichTextCharacterStyleDefinition),
                                                        &m_sheet, props));
    EXPECT_EQ(0u, props.GetCount());

    wxRichTextFastStyleSheet fast(&m_sheet);
    wxVariant value(wxS("kept"));
    EXPECT_FALSE(RichTextUtilities::MergeStyleProperty(value, wxS("C"), wxS("nope"),
                                                       wxCLASSINFO(wxRichTextParagraphStyleDefinition), &fast));
    EXPECT_FALSE(RichTextUtilities::MergeStyleProperty(value, wxS("C"), wxS("x"),
                                                       wxCLASSINFO(wxRichTextBoxStyleDefinition), &fast));
    EXPECT_EQ(wxS("kept"), value.GetString());
}

TEST_F(StylePropertiesChain, BasedOnCycleEnds)
{
    wxRichTextProperties props;
    ASSERT_TRUE(RichTextUtilities::MergeStyleProperties(wxS("P"), wxCLASSINFO(wxRichTextCharacterStyleDefinition),
                                                        &m_sheet, props));
    EXPECT_EQ(wxS("p"), props.GetPropertyString(wxS("y")));
    EXPECT_EQ(wxS("q"), props.GetPropertyString(wxS("z")));

    wxRichTextFastStyleSheet fast(&m_sheet);
    wxVariant value;
    EXPECT_TRUE(RichTextUtilities::MergeStyleProperty(value, wxS("P"), wxS("z"),
                                                      wxCLASSINFO(wxRichTextCharacterStyleDefinition), &fast));
    EXPECT_EQ(wxS("q"), value.GetString());
    EXPECT_FALSE(RichTextUtilities::MergeStyleProperty(value, wxS("P"), wxS("none"),
                                                       wxCLASSINFO(wxRichTextCharacterStyleDefinition), &fast));
}

TEST(RichTextStyleAccess, CountsAndIndexesEachKind)
{
    wxRichTextStyleSheet sheet;
    sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("P1")));
    sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("P2")));
    sheet.AddCharacterStyle(Define<wxRichTextCharacterStyleDefinition>(wxS("C1")));
    sheet.AddBoxStyle(Define<wxRichTextBoxStyleDefinition>(wxS("B1")));
    using RTU = RichTextUtilities;
    EXPECT_EQ(2u, RTU::GetStyleCount(&sheet, RTU::StyleTypeParagraph));
    EXPECT_EQ(1u, RTU::GetStyleCount(&sheet, RTU::StyleTypeCharacter));
    EXPECT_EQ(0u, RTU::GetStyleCount(&sheet, RTU::StyleTypeList));
    EXPECT_EQ(1u, RTU::GetStyleCount(&sheet, RTU::StyleTypeBox));
    EXPECT_EQ(0u, RTU::GetStyleCount(&sheet, static_cast<RTU::StyleType>(7)));
    EXPECT_EQ(0u, RTU::GetStyleCount(nullptr, RTU::StyleTypeParagraph));
    EXPECT_EQ(wxS("P2"), RTU::GetStyle(&sheet, RTU::StyleTypeParagraph, 1)->GetName());
    EXPECT_EQ(wxS("B1"), RTU::GetStyle(&sheet, RTU::StyleTypeBox, 0)->GetName());
    EXPECT_EQ(nullptr, RTU::GetStyle(&sheet, RTU::StyleTypeCharacter, 1));
    EXPECT_EQ(nullptr, RTU::GetStyle(&sheet, static_cast<RTU::StyleType>(-1), 0));
}

TEST(RichTextEqPartial, SameAsTheAttributes)
{
    wxTextAttr bold;
    bold.SetFontWeight(wxFONTWEIGHT_BOLD);
    wxTextAttr boldItalic = bold;
    boldItalic.SetFontStyle(wxFONTSTYLE_ITALIC);
    EXPECT_TRUE(RichTextUtilities::EqPartial(bold, boldItalic, true));
    EXPECT_FALSE(RichTextUtilities::EqPartial(bold, boldItalic, false));
    EXPECT_TRUE(RichTextUtilities::EqPartial(boldItalic, bold, false));
}

// A buffer whose sheet has "Body" and automatic paragraph styles over it.
class MoveDirectFormatting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* body = Define<wxRichTextParagraphStyleDefinition>(wxS("Body"));
        body->GetStyle().SetFontPointSize(12);
        m_sheet.AddParagraphStyle(body);
        auto* bold = Define<wxRichTextParagraphStyleDefinition>(wxS("Body + Bold"), wxS("Body"));
        bold->GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
        m_sheet.AddParagraphStyle(bold);
        auto* boldIndent = Define<wxRichTextParagraphStyleDefinition>(wxS("Body + Bold + Indent"), wxS("Body"));
        boldIndent->GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
        boldIndent->GetStyle().SetLeftIndent(100);
        m_sheet.AddParagraphStyle(boldIndent);
        auto* named = Define<wxRichTextParagraphStyleDefinition>(wxS("Heading"), wxS("Body"));
        named->GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
        m_sheet.AddParagraphStyle(named);
        m_buffer.SetStyleSheet(&m_sheet);
        m_buffer.Clear();
        m_buffer.DeleteChildren();
    }

    wxRichTextParagraph* Add(const wxString& style)
    {
        wxRichTextAttr italic;
        italic.SetFontStyle(wxFONTSTYLE_ITALIC);
        wxRichTextParagraph* para =
            rtustyle::AddParagraph(m_buffer, rtustyle::ParaNamed(style), {{wxS("plain "), wxRichTextAttr()},
                                                                           {wxS("slanted"), italic}});
        m_buffer.UpdateRanges();
        return para;
    }

    // The run's own attributes over those of its character style chain.
    wxRichTextAttr Effective(const wxRichTextObject* run)
    {
        const wxRichTextAttr& own = run->GetAttributes();
        wxRichTextAttr attr;
        if (own.HasCharacterStyleName())
            if (wxRichTextCharacterStyleDefinition* def = m_sheet.FindCharacterStyle(own.GetCharacterStyleName()))
                attr = def->GetStyleMergedWithBase(&m_sheet);
        attr.Apply(own);
        return attr;
    }

    bool Move(wxRichTextParagraph* para)
    {
        wxRichTextFastStyleSheet fast(&m_sheet);
        return RichTextUtilities::MoveDirectFormattingFromParagraph(para, &fast, &m_buffer, &m_buffer, -1);
    }

    wxRichTextStyleSheet m_sheet;
    wxRichTextBuffer m_buffer;
};

TEST_F(MoveDirectFormatting, CharacterOnlyStyleFallsBackToTheBaseAndBoldsTheText)
{
    wxRichTextParagraph* para = Add(wxS("Body + Bold"));
    ASSERT_TRUE(Move(para));
    EXPECT_EQ(wxS("Body"), para->GetAttributes().GetParagraphStyleName());
    EXPECT_FALSE(para->GetAttributes().HasFontWeight());
    ASSERT_GE(para->GetChildCount(), 2u);
    wxString text;
    for (size_t i = 0; i < para->GetChildCount(); i++)
    {
        const wxRichTextAttr attr = Effective(para->GetChild(i));
        EXPECT_EQ(wxFONTWEIGHT_BOLD, attr.GetFontWeight()) << i;
        const wxString runText = dynamic_cast<wxRichTextPlainText*>(para->GetChild(i))->GetText();
        if (runText.Contains(wxS("slanted")))
            EXPECT_EQ(wxFONTSTYLE_ITALIC, attr.GetFontStyle());
        else
            EXPECT_NE(wxFONTSTYLE_ITALIC, attr.GetFontStyle());
        text += runText;
    }
    EXPECT_EQ(wxS("plain slanted"), text);
}

TEST_F(MoveDirectFormatting, ParagraphFormattingGetsAnAutomaticStyleOfItsOwn)
{
    wxRichTextParagraph* para = Add(wxS("Body + Bold + Indent"));
    ASSERT_TRUE(Move(para));
    const wxString name = para->GetAttributes().GetParagraphStyleName();
    wxRichTextParagraphStyleDefinition* def = m_sheet.FindParagraphStyle(name);
    ASSERT_NE(nullptr, def) << name;
    EXPECT_NE(wxS("Body + Bold + Indent"), name);
    EXPECT_EQ(wxS("Body"), def->GetBaseStyle());
    EXPECT_EQ(100, def->GetStyle().GetLeftIndent());
    EXPECT_FALSE(def->GetStyle().HasFontWeight());
    EXPECT_EQ(100, para->GetAttributes().GetLeftIndent());
    EXPECT_FALSE(para->GetAttributes().HasFontWeight());
    for (size_t i = 0; i < para->GetChildCount(); i++)
        EXPECT_EQ(wxFONTWEIGHT_BOLD, Effective(para->GetChild(i)).GetFontWeight()) << i;
}

TEST_F(MoveDirectFormatting, NamedOrUnknownStylesAreLeftAlone)
{
    for (const wxString& style : {wxString(wxS("Heading")), wxString(wxS("Gone + Bold")), wxString(wxS("Body"))})
    {
        wxRichTextParagraph* para = Add(style);
        EXPECT_FALSE(Move(para)) << style;
        EXPECT_EQ(style, para->GetAttributes().GetParagraphStyleName());
        EXPECT_FALSE(para->GetChild(0)->GetAttributes().HasCharacterStyleName());
    }
    wxRichTextFastStyleSheet fast(&m_sheet);
    EXPECT_FALSE(RichTextUtilities::MoveDirectFormattingFromParagraph(nullptr, &fast, &m_buffer, &m_buffer, -1));
}

} // namespace
