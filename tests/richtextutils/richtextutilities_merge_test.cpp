// Covers components/src/richtextutils/richtextutilities_merge.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextadvancedattr.h"
#include "richtextutils/richtextutilities.h"

#include "richtext/richtextstyles.h"

namespace
{
wxRichTextParagraphStyleDefinition* Para(const wxString& name, const wxString& face, int indent = 0,
                                         const wxString& base = wxString())
{
    wxRichTextParagraphStyleDefinition* def = new wxRichTextParagraphStyleDefinition(name);
    def->GetStyle().SetFontFaceName(face);
    if (indent)
        def->GetStyle().SetLeftIndent(indent);
    def->SetBaseStyle(base);
    return def;
}

// Runs the renaming merge and collects its rename lists.
struct Merge
{
    wxArrayString oldPara, newPara, oldChar, newChar, oldBox, newBox, oldList, newList;

    bool Run(wxRichTextStyleSheet& target, wxRichTextStyleSheet& source, bool automaticOnly = false,
             bool reuseVariants = false)
    {
        return RichTextUtilities::MergeStyleSheet(&target, &source, oldPara, newPara, oldChar, newChar, oldBox,
                                                  newBox, oldList, newList, automaticOnly, reuseVariants);
    }
};

wxString Names(const wxRichTextStyleSheet& sheet)
{
    wxString names;
    for (size_t i = 0; i < sheet.GetParagraphStyleCount(); i++)
        names += (i ? "," : "") + sheet.GetParagraphStyle(i)->GetName();
    return names;
}
} // namespace

TEST(RichTextMergeStyleSheet, StyleDifferingOnlyInFontFaceIsAlreadyPresent)
{
    wxRichTextStyleSheet target, source;
    target.AddParagraphStyle(Para("Heading", "Arial", 10));
    source.AddParagraphStyle(Para("Heading", "Georgia", 10));
    Merge merge;
    EXPECT_TRUE(merge.Run(target, source));
    EXPECT_EQ("Heading", Names(target));
    EXPECT_TRUE(merge.oldPara.IsEmpty());
}

TEST(RichTextMergeStyleSheet, ClashesGetNumberedNamesAndVariantsAreReused)
{
    wxRichTextStyleSheet target, first, second, third;
    target.AddParagraphStyle(Para("Heading", "Arial", 10));
    first.AddParagraphStyle(Para("Heading", "Arial", 20));
    second.AddParagraphStyle(Para("Heading", "Arial", 30));
    third.AddParagraphStyle(Para("Heading", "Arial", 20));

    Merge m1;
    m1.Run(target, first);
    EXPECT_EQ("Heading,Heading_1", Names(target));
    ASSERT_EQ(1u, m1.oldPara.GetCount());
    EXPECT_EQ("Heading", m1.oldPara[0]);
    EXPECT_EQ("Heading_1", m1.newPara[0]);
    EXPECT_EQ(20, target.FindParagraphStyle("Heading_1")->GetStyle().GetLeftIndent());
    EXPECT_EQ("Heading_1", target.FindParagraphStyle("Heading_1")->GetStyle().GetParagraphStyleName());

    Merge m2;
    m2.Run(target, second);
    EXPECT_EQ("Heading,Heading_1,Heading_2", Names(target));

    Merge m3;
    m3.Run(target, third, false, true);
    EXPECT_EQ("Heading,Heading_1,Heading_2", Names(target)) << "the equal variant is reused";
    ASSERT_EQ(1u, m3.oldPara.GetCount());
    EXPECT_EQ("Heading_1", m3.newPara[0]);

    Merge m4;
    m4.Run(target, third, false, false);
    EXPECT_EQ("Heading,Heading_1,Heading_2,Heading_3", Names(target)) << "without reuse a new number";
}

TEST(RichTextMergeStyleSheet, NumberedNamesComeFromTheNameBase)
{
    struct Case
    {
        const char* existing;
        const char* incoming;
        const char* expected;
    };
    const Case cases[] = {
        {"Heading,Heading_3", "Heading_3", "Heading_1"},
        {"_Intro", "_Intro", "_Intro_1"},
        {"Body_text", "Body_text", "Body_1"},
    };
    for (const Case& c : cases)
    {
        wxRichTextStyleSheet target, source;
        for (const wxString& name : wxSplit(c.existing, ','))
            target.AddParagraphStyle(Para(name, "Arial", 10));
        source.AddParagraphStyle(Para(c.incoming, "Arial", 99));
        Merge merge;
        merge.Run(target, source);
        ASSERT_EQ(1u, merge.newPara.GetCount()) << c.incoming;
        EXPECT_EQ(c.expected, merge.newPara[0]) << c.incoming;
        EXPECT_NE(nullptr, target.FindParagraphStyle(c.expected, false)) << c.incoming;
    }
}

TEST(RichTextMergeStyleSheet, AddedStylesFollowTheirRenamedBase)
{
    wxRichTextStyleSheet target, source;
    target.AddParagraphStyle(Para("Heading", "Arial", 10));
    target.AddParagraphStyle(Para("Existing", "Arial", 0, "Heading"));
    source.AddParagraphStyle(Para("Heading", "Arial", 20));
    source.AddParagraphStyle(Para("Sub", "Arial", 0, "Heading"));

    Merge merge;
    merge.Run(target, source);
    EXPECT_EQ("Heading_1", target.FindParagraphStyle("Sub")->GetBaseStyle());
    EXPECT_EQ("Heading", target.FindParagraphStyle("Existing")->GetBaseStyle()) << "old styles untouched";
}

TEST(RichTextMergeStyleSheet, AutomaticOnlyVisitsAutomaticStyles)
{
    wxRichTextStyleSheet target, source;
    source.AddParagraphStyle(Para("Normal + Bold", "Arial"));
    source.AddParagraphStyle(Para("Named", "Arial"));
    source.AddParagraphStyle(Para("C++ Code", "Courier"));

    Merge automatic;
    automatic.Run(target, source, true);
    EXPECT_EQ("Normal + Bold", Names(target));

    Merge named;
    named.Run(target, source, false);
    EXPECT_EQ("Normal + Bold,Named,C++ Code", Names(target)) << "\"C++ Code\" is a user style";
}

TEST(RichTextMergeStyleSheet, OtherKindsCompareTheirOwnParts)
{
    wxRichTextStyleSheet target, source;
    wxRichTextCharacterStyleDefinition* targetChar = new wxRichTextCharacterStyleDefinition("Initial");
    wxRichTextCharacterStyleDefinition* sourceChar = new wxRichTextCharacterStyleDefinition("Initial");
    wxRichTextAdvancedAttr caps;
    caps.SetDropCapsEnabled(true);
    caps.CopyTo(sourceChar->GetProperties());
    target.AddCharacterStyle(targetChar);
    source.AddCharacterStyle(sourceChar);

    wxRichTextListStyleDefinition* targetList = new wxRichTextListStyleDefinition("Bullets");
    wxRichTextListStyleDefinition* sourceList = new wxRichTextListStyleDefinition("Bullets");
    targetList->SetAttributes(0, 50, 50, wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    sourceList->SetAttributes(0, 60, 50, wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    target.AddListStyle(targetList);
    source.AddListStyle(sourceList);

    target.AddBoxStyle(new wxRichTextBoxStyleDefinition("Frame"));
    source.AddBoxStyle(new wxRichTextBoxStyleDefinition("Frame"));

    Merge merge;
    merge.Run(target, source);
    ASSERT_EQ(1u, merge.newChar.GetCount()) << "drop caps make the character style differ";
    EXPECT_EQ("Initial_1", merge.newChar[0]);
    ASSERT_EQ(1u, merge.newList.GetCount()) << "list levels make the list style differ";
    EXPECT_EQ("Bullets_1", merge.newList[0]);
    EXPECT_TRUE(merge.newBox.IsEmpty()) << "equal box styles";
    EXPECT_EQ(1u, target.GetBoxStyleCount());
}

TEST(RichTextMergeStyleSheet, NullSheetsFail)
{
    wxRichTextStyleSheet sheet;
    wxArrayString a, b, c, d, e, f, g, h;
    EXPECT_FALSE(RichTextUtilities::MergeStyleSheet(nullptr, &sheet, a, b, c, d, e, f, g, h, false, false));
    EXPECT_FALSE(RichTextUtilities::MergeStyleSheet(&sheet, nullptr, a, b, c, d, e, f, g, h, false, false));
}

TEST(RichTextListLevelsEq, ComparesEveryLevel)
{
    wxRichTextListStyleDefinition a("A"), b("B");
    EXPECT_TRUE(RichTextUtilities::ListLevelsEq(&a, &b));
    b.SetAttributes(9, 10, 10, wxTEXT_ATTR_BULLET_STYLE_ARABIC);
    EXPECT_FALSE(RichTextUtilities::ListLevelsEq(&a, &b));
    EXPECT_FALSE(RichTextUtilities::ListLevelsEq(&a, nullptr));
}

TEST(RichTextGetAdvancedStyleMergedWithBase, DerivedValuesWinAndLoopsEnd)
{
    wxRichTextStyleSheet sheet;
    wxRichTextParagraphStyleDefinition* base = Para("Base", "Arial", 0, "Top");
    wxRichTextParagraphStyleDefinition* top = Para("Top", "Arial", 0, "Base");
    wxRichTextAdvancedAttr baseCaps;
    baseCaps.SetDropCapsEnabled(true);
    baseCaps.SetDropCapsLineCount(3);
    baseCaps.SetDropCapsCharStyle("Initial");
    baseCaps.CopyTo(base->GetProperties());
    wxRichTextAdvancedAttr topCaps;
    topCaps.SetDropCapsEnabled(true);
    topCaps.SetDropCapsLineCount(2);
    topCaps.CopyTo(top->GetProperties());
    sheet.AddParagraphStyle(base);
    sheet.AddParagraphStyle(top);

    const wxRichTextAdvancedAttr merged = RichTextUtilities::GetAdvancedStyleMergedWithBase(&sheet, top);
    EXPECT_EQ(2, merged.GetDropCapsLineCount());
    EXPECT_TRUE(RichTextUtilities::GetAdvancedStyleMergedWithBase(nullptr, top).IsDefault());
    EXPECT_TRUE(RichTextUtilities::GetAdvancedStyleMergedWithBase(&sheet, nullptr).IsDefault());
}
