// Covers components/src/richtextutils/richtextstylesubstitutor.cpp
#include <gtest/gtest.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"
#include "richtextiteratortestsupport.h"
#include "richtextutils/richtextstylesubstitutor.h"

TEST(RichTextStyleSubstitutorTest, ParsesPairs)
{
    struct Case
    {
        const char* setting;
        const char* pairs; // "from>to" joined by ","
    } cases[] = {
        {"Drop Caps: Drop Caps Epub; Emphasis :  Red Emphasis ", "Drop Caps>Drop Caps Epub,Emphasis>Red Emphasis"},
        {"A: B; junk; C: D", "A>B,C>D"},
        {"A: B|C: D;;", "A>B,C>D"},
        {"Time: 10:30 Style", "Time>10:30 Style"},
        {" : B; A: ", ""},
    };
    for (const auto& c : cases)
    {
        wxRichTextStyleSubstitutor sub;
        EXPECT_TRUE(sub.ParseSubstitutions(c.setting));
        wxString pairs;
        for (size_t i = 0; i < sub.GetFromNames().GetCount(); i++)
            pairs << (i ? wxS(",") : wxS("")) << sub.GetFromNames()[i] << wxS(">") << sub.GetToNames()[i];
        EXPECT_EQ(pairs, wxString(c.pairs)) << c.setting;
    }

    wxRichTextStyleSubstitutor sub;
    sub.ParseSubstitutions(wxS("A: B; A: C"));
    wxString to;
    ASSERT_TRUE(sub.FindSubstitution(wxS("A"), to));
    EXPECT_EQ(to, wxS("B")); // the first pair wins
    EXPECT_FALSE(sub.FindSubstitution(wxS("a"), to));

    // An empty setting leaves no pairs and every substitution refuses.
    EXPECT_FALSE(sub.ParseSubstitutions(wxEmptyString));
    EXPECT_FALSE(sub.HasSubstitutions());
    wxRichTextBuffer buffer;
    wxRichTextStyleSheet sheet;
    EXPECT_FALSE(sub.SubstituteParagraphStyles(buffer));
    EXPECT_FALSE(sub.SubstituteBaseParagraphStyles(&sheet));
}

TEST(RichTextStyleSubstitutorTest, RenamesBaseStylesOnlyOfTheirKind)
{
    wxRichTextStyleSheet sheet;
    auto* para = new wxRichTextParagraphStyleDefinition(wxS("Quote"));
    para->SetBaseStyle(wxS("Normal"));
    sheet.AddStyle(para);
    auto* chr = new wxRichTextCharacterStyleDefinition(wxS("Strong"));
    chr->SetBaseStyle(wxS("Normal"));
    sheet.AddStyle(chr);

    wxRichTextStyleSubstitutor sub;
    // A chain A->B, B->C must not turn A into C.
    sub.ParseSubstitutions(wxS("Normal: Body; Body: Other"));
    EXPECT_TRUE(sub.SubstituteBaseParagraphStyles(&sheet));
    EXPECT_EQ(para->GetBaseStyle(), wxS("Body"));
    EXPECT_EQ(para->GetName(), wxS("Quote"));
    EXPECT_EQ(chr->GetBaseStyle(), wxS("Normal"));
    EXPECT_TRUE(sub.SubstituteBaseCharacterStyles(&sheet));
    EXPECT_EQ(chr->GetBaseStyle(), wxS("Body"));
}

TEST(RichTextStyleSubstitutorTest, SubstitutesNamesInsideTablesAndRoundTrips)
{
    rtuiter::NamedDoc doc;
    wxRichTextTable* table = doc.BuildTableDoc();
    wxRichTextParagraph* top = dynamic_cast<wxRichTextParagraph*>(doc.buffer.GetChild(0));
    auto* cellPara = dynamic_cast<wxRichTextParagraph*>(table->GetCell(0, 1)->GetChild(0));
    ASSERT_TRUE(top && cellPara);
    top->GetAttributes().SetParagraphStyleName(wxS("Normal"));
    cellPara->GetAttributes().SetParagraphStyleName(wxS("Normal"));
    cellPara->GetAttributes().SetFontPointSize(14);
    auto* run = new wxRichTextPlainText(wxS("x"));
    run->GetAttributes().SetCharacterStyleName(wxS("Emphasis"));
    cellPara->AppendChild(run);
    table->GetAttributes().GetTextBoxAttr().SetBoxStyleName(wxS("Frame"));
    doc.buffer.UpdateRanges();

    wxRichTextStyleSubstitutor forward, back;
    forward.ParseSubstitutions(wxS("Normal: Body; Emphasis: Red Emphasis; Frame: Epub Frame"));
    back.ParseSubstitutions(wxS("Body: Normal; Red Emphasis: Emphasis; Epub Frame: Frame"));

    EXPECT_TRUE(forward.SubstituteParagraphStyles(doc.buffer));
    EXPECT_TRUE(forward.SubstituteCharacterStyles(doc.buffer));
    EXPECT_TRUE(forward.SubstituteBoxStyles(doc.buffer));
    EXPECT_EQ(top->GetAttributes().GetParagraphStyleName(), wxS("Body"));
    EXPECT_EQ(cellPara->GetAttributes().GetParagraphStyleName(), wxS("Body"));
    EXPECT_EQ(cellPara->GetAttributes().GetFontSize(), 14); // other attributes stay
    EXPECT_EQ(run->GetAttributes().GetCharacterStyleName(), wxS("Red Emphasis"));
    EXPECT_EQ(table->GetAttributes().GetTextBoxAttr().GetBoxStyleName(), wxS("Epub Frame"));

    back.SubstituteParagraphStyles(doc.buffer);
    back.SubstituteCharacterStyles(doc.buffer);
    back.SubstituteBoxStyles(doc.buffer);
    EXPECT_EQ(top->GetAttributes().GetParagraphStyleName(), wxS("Normal"));
    EXPECT_EQ(cellPara->GetAttributes().GetParagraphStyleName(), wxS("Normal"));
    EXPECT_EQ(run->GetAttributes().GetCharacterStyleName(), wxS("Emphasis"));
    EXPECT_EQ(table->GetAttributes().GetTextBoxAttr().GetBoxStyleName(), wxS("Frame"));
}
