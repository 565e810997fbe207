// Covers components/src/richtextutils/richtextutilities_mergesheets.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextstyles.h"

namespace
{
wxRichTextParagraphStyleDefinition* Para(const wxString& name, int indent = 0, const wxString& base = wxString())
{
    wxRichTextParagraphStyleDefinition* def = new wxRichTextParagraphStyleDefinition(name);
    if (indent)
        def->GetStyle().SetLeftIndent(indent);
    def->SetBaseStyle(base);
    return def;
}

wxString Names(const wxRichTextStyleSheet& sheet)
{
    wxString names;
    for (size_t i = 0; i < sheet.GetParagraphStyleCount(); i++)
        names += (i ? "," : "") + sheet.GetParagraphStyle(i)->GetName();
    return names;
}

int Indent(const wxRichTextStyleSheet& sheet, const wxString& name)
{
    const wxRichTextParagraphStyleDefinition* def = sheet.FindParagraphStyle(name, false);
    return def ? def->GetStyle().GetLeftIndent() : -1;
}
} // namespace

TEST(RichTextMergeStyleSheets, PlainMergeAddsMissingAndOptionallyOverwrites)
{
    struct Case
    {
        bool overwrite;
        bool automaticOnly;
        const char* names;
        int bodyIndent;
    };
    const Case cases[] = {
        {false, false, "Body,Normal + Bold,Quote", 10},
        {true, false, "Body,Normal + Bold,Quote", 20},
        {true, true, "Body,Normal + Bold", 10},
    };
    for (const Case& c : cases)
    {
        wxRichTextStyleSheet source, target;
        target.AddParagraphStyle(Para("Body", 10));
        source.AddParagraphStyle(Para("Body", 20));
        source.AddParagraphStyle(Para("Normal + Bold"));
        source.AddParagraphStyle(Para("Quote"));
        EXPECT_TRUE(RichTextUtilities::MergeStyleSheets(&source, &target, c.overwrite, c.automaticOnly, false));
        EXPECT_EQ(c.names, Names(target)) << c.overwrite << c.automaticOnly;
        EXPECT_EQ(c.bodyIndent, Indent(target, "Body")) << c.overwrite << c.automaticOnly;
    }
}

TEST(RichTextMergeStyleSheets, TwoSheetFormReplacesNamedStylesAndKeepsAutomaticOnes)
{
    wxRichTextStyleSheet source, target;
    target.AddParagraphStyle(Para("Old"));
    target.AddParagraphStyle(Para("Body + Italic"));
    target.AddCharacterStyle(new wxRichTextCharacterStyleDefinition("OldChar"));
    source.AddParagraphStyle(Para("Body", 20));
    EXPECT_TRUE(RichTextUtilities::MergeStyleSheet(&source, &target));
    EXPECT_EQ("Body + Italic,Body", Names(target));
    EXPECT_EQ(0u, target.GetCharacterStyleCount());
    EXPECT_EQ(1u, source.GetParagraphStyleCount()) << "the source is not changed";

    EXPECT_FALSE(RichTextUtilities::MergeStyleSheets(nullptr, &target, true, false, false));
    EXPECT_FALSE(RichTextUtilities::MergeStyleSheetsEx(&source, nullptr, true, true, true, true));
}

TEST(RichTextMergeStyleSheetsEx, SelectsByKindAndBringsBaseStyles)
{
    wxRichTextStyleSheet source, target;
    source.AddParagraphStyle(Para("Root"));
    source.AddParagraphStyle(Para("Middle", 0, "Root"));
    source.AddParagraphStyle(Para("Leaf + Bold", 0, "Middle"));
    source.AddParagraphStyle(Para("LoopA", 0, "LoopB"));
    source.AddParagraphStyle(Para("LoopB", 0, "LoopA"));

    // Automatic styles only, with their bases.
    EXPECT_TRUE(RichTextUtilities::MergeStyleSheetsEx(&source, &target, false, true, false, true));
    EXPECT_EQ("Leaf + Bold,Middle,Root", Names(target));

    // Without bases, and a loop of bases does not hang.
    wxRichTextStyleSheet loopTarget;
    EXPECT_TRUE(RichTextUtilities::MergeStyleSheetsEx(&source, &loopTarget, false, false, true, true));
    EXPECT_EQ("Root,Middle,LoopA,LoopB", Names(loopTarget));

    wxRichTextStyleSheet bare;
    EXPECT_TRUE(RichTextUtilities::MergeStyleSheetsEx(&source, &bare, false, true, false, false));
    EXPECT_EQ("Leaf + Bold", Names(bare));
}

TEST(RichTextComputeStyleSheetDifferences, CopiesOnlyUnknownNames)
{
    wxRichTextStyleSheet reference, sheet, differences;
    reference.AddParagraphStyle(Para("Body"));
    sheet.AddParagraphStyle(Para("Body", 50));
    sheet.AddParagraphStyle(Para("Extra"));
    sheet.AddCharacterStyle(new wxRichTextCharacterStyleDefinition("Strong"));

    EXPECT_FALSE(RichTextUtilities::ComputeStyleSheetDifferences(&sheet, &sheet, &differences));
    EXPECT_EQ(0u, differences.GetParagraphStyleCount());

    EXPECT_TRUE(RichTextUtilities::ComputeStyleSheetDifferences(&reference, &sheet, &differences));
    EXPECT_EQ("Extra", Names(differences));
    EXPECT_NE(nullptr, differences.FindCharacterStyle("Strong"));
    EXPECT_NE(sheet.FindParagraphStyle("Extra"), differences.FindParagraphStyle("Extra")) << "copies";
}
