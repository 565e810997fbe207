// Covers components/src/richtextutils/faststylesheet.cpp

#include <gtest/gtest.h>

#include "richtextutils/faststylesheet.h"

#include "richtext/richtextstyles.h"

namespace
{
wxRichTextParagraphStyleDefinition* Para(const wxString& name, const wxString& base = wxString())
{
    wxRichTextParagraphStyleDefinition* def = new wxRichTextParagraphStyleDefinition(name);
    def->SetBaseStyle(base);
    return def;
}

wxRichTextCharacterStyleDefinition* Char(const wxString& name)
{
    return new wxRichTextCharacterStyleDefinition(name);
}
} // namespace

TEST(FastStyleSheet, KindsAreIndexedSeparatelyAndFindStylePrefersParagraph)
{
    wxRichTextStyleSheet sheet;
    wxRichTextParagraphStyleDefinition* para = Para("Emphasis");
    wxRichTextCharacterStyleDefinition* chr = Char("Emphasis");
    wxRichTextCharacterStyleDefinition* onlyChar = Char("Code");
    wxRichTextListStyleDefinition* list = new wxRichTextListStyleDefinition("Bullets");
    wxRichTextBoxStyleDefinition* box = new wxRichTextBoxStyleDefinition("Frame");
    sheet.AddParagraphStyle(para);
    sheet.AddCharacterStyle(chr);
    sheet.AddCharacterStyle(onlyChar);
    sheet.AddListStyle(list);
    sheet.AddBoxStyle(box);

    wxRichTextFastStyleSheet fast(&sheet);
    EXPECT_EQ(para, fast.FindParagraphStyle("Emphasis"));
    EXPECT_EQ(chr, fast.FindCharacterStyle("Emphasis"));
    EXPECT_EQ(para, fast.FindStyle("Emphasis"));
    EXPECT_EQ(onlyChar, fast.FindStyle("Code"));
    EXPECT_EQ(list, fast.FindListStyle("Bullets"));
    EXPECT_EQ(box, fast.FindBoxStyle("Frame"));
    EXPECT_EQ(nullptr, fast.FindCharacterStyle("Bullets"));
    EXPECT_EQ(nullptr, fast.FindParagraphStyle("Code"));
    EXPECT_EQ(nullptr, fast.FindParagraphStyle("emphasis")) << "names are case-sensitive";

    EXPECT_EQ(5u, fast.GetStyleCount());
    EXPECT_EQ(para, fast.GetStyle(0));
    EXPECT_EQ(onlyChar, fast.GetStyle(2));
    EXPECT_EQ(list, fast.GetStyle(3));
    EXPECT_EQ(box, fast.GetStyle(4));
    EXPECT_EQ(nullptr, fast.GetStyle(5));
}

TEST(FastStyleSheet, ChainedSheetsAreNotSearchedEvenWithRecurse)
{
    wxRichTextStyleSheet viewed, chained;
    chained.AddParagraphStyle(Para("Quote"));
    ASSERT_TRUE(chained.AppendSheet(&viewed));
    ASSERT_NE(nullptr, viewed.FindParagraphStyle("Quote", true));

    wxRichTextFastStyleSheet fast(&viewed);
    EXPECT_EQ(nullptr, fast.FindParagraphStyle("Quote", true));

    // A name that only the chain has is refused: the sheet would not own
    // the definition, so neither may the index.
    wxRichTextParagraphStyleDefinition* shadow = Para("Quote");
    EXPECT_FALSE(fast.AddParagraphStyle(shadow));
    EXPECT_EQ(nullptr, fast.FindParagraphStyle("Quote"));
    EXPECT_EQ(0u, viewed.GetParagraphStyleCount());
    delete shadow;
}

TEST(FastStyleSheet, AddingThroughTheViewReachesSheetAndIndex)
{
    wxRichTextStyleSheet sheet;
    wxRichTextParagraphStyleDefinition* first = Para("Body");
    sheet.AddParagraphStyle(first);
    wxRichTextFastStyleSheet fast(&sheet);

    wxRichTextParagraphStyleDefinition* added = Para("Heading");
    EXPECT_TRUE(fast.AddParagraphStyle(added));
    EXPECT_EQ(added, fast.FindParagraphStyle("Heading"));
    EXPECT_EQ(added, sheet.FindParagraphStyle("Heading"));
    EXPECT_EQ("Heading", added->GetStyle().GetParagraphStyleName());

    // Before the fix: the second "Body" was reported as added while the
    // sheet never took it, leaving the caller unsure who deletes it.
    wxRichTextParagraphStyleDefinition* second = Para("Body");
    EXPECT_FALSE(fast.AddParagraphStyle(second));
    EXPECT_EQ(first, fast.FindParagraphStyle("Body"));
    EXPECT_EQ(2u, sheet.GetParagraphStyleCount());
    delete second;

    // The generic add has no name test: the sheet takes both, the index
    // keeps the first.
    wxRichTextParagraphStyleDefinition* duplicate = Para("Body");
    EXPECT_TRUE(fast.AddStyle(duplicate));
    EXPECT_EQ(3u, sheet.GetParagraphStyleCount());
    EXPECT_EQ(first, fast.FindParagraphStyle("Body"));

    wxRichTextCharacterStyleDefinition* chr = Char("Body");
    EXPECT_TRUE(fast.AddStyle(chr));
    EXPECT_EQ(chr, fast.FindCharacterStyle("Body"));
}

TEST(FastStyleSheet, RemovingErasesOnlyTheDefinitionsOwnEntry)
{
    wxRichTextStyleSheet sheet;
    wxRichTextParagraphStyleDefinition* body = Para("Body");
    wxRichTextParagraphStyleDefinition* kept = Para("Kept");
    sheet.AddParagraphStyle(body);
    sheet.AddParagraphStyle(kept);
    wxRichTextFastStyleSheet fast(&sheet);

    EXPECT_TRUE(fast.RemoveParagraphStyle(kept, false));
    EXPECT_EQ(nullptr, fast.FindParagraphStyle("Kept"));
    EXPECT_EQ(1u, sheet.GetParagraphStyleCount());
    delete kept; // the caller owns it after removal without delete

    // A stranger of the same name: false, and the sheet's own entry stays.
    wxRichTextParagraphStyleDefinition stranger("Body");
    EXPECT_FALSE(fast.RemoveParagraphStyle(&stranger, true));
    EXPECT_EQ(body, fast.FindParagraphStyle("Body"));

    EXPECT_TRUE(fast.RemoveStyle(body, true));
    EXPECT_EQ(nullptr, fast.FindParagraphStyle("Body"));
    EXPECT_EQ(0u, sheet.GetParagraphStyleCount());
}

TEST(FastStyleSheet, DirectChangesAreSeenAfterRefresh)
{
    wxRichTextStyleSheet sheet;
    wxRichTextFastStyleSheet fast(&sheet);
    wxRichTextParagraphStyleDefinition* direct = Para("Direct");
    sheet.AddParagraphStyle(direct);
    EXPECT_EQ(1u, fast.GetParagraphStyleCount());
    EXPECT_EQ(nullptr, fast.FindParagraphStyle("Direct"));
    fast.Refresh();
    EXPECT_EQ(direct, fast.FindParagraphStyle("Direct"));

    // Renaming moves the entry.
    direct->SetName("Renamed");
    fast.ReplaceParagraphStyleName(direct, "Direct", "Renamed");
    EXPECT_EQ(nullptr, fast.FindParagraphStyle("Direct"));
    EXPECT_EQ(direct, fast.FindParagraphStyle("Renamed"));

    fast.Clear();
    EXPECT_EQ(nullptr, fast.GetStyleSheet());
    EXPECT_EQ(nullptr, fast.FindParagraphStyle("Renamed"));
    fast.SetStyleSheet(&sheet);
    EXPECT_EQ(direct, fast.FindParagraphStyle("Renamed"));
}

TEST(FastStyleSheet, WithoutASheetEverythingFailsQuietly)
{
    wxRichTextFastStyleSheet fast(nullptr);
    EXPECT_EQ(0u, fast.GetStyleCount());
    EXPECT_EQ(nullptr, fast.GetParagraphStyle(0));
    wxRichTextParagraphStyleDefinition* def = Para("Body");
    EXPECT_FALSE(fast.AddParagraphStyle(def));
    EXPECT_FALSE(fast.AddStyle(def));
    EXPECT_FALSE(fast.RemoveStyle(def, false));
    fast.Refresh();
    EXPECT_EQ(nullptr, fast.FindStyle("Body"));
    delete def;
}

TEST(FastStyleSheet, MergingWithBasesFollowsTheChainAndStopsAtLoops)
{
    wxRichTextStyleSheet sheet;
    wxRichTextParagraphStyleDefinition* a = Para("A", "B");
    wxRichTextParagraphStyleDefinition* b = Para("B", "A");
    a->GetStyle().SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    b->GetStyle().SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    b->GetStyle().SetLeftIndent(100);
    sheet.AddParagraphStyle(a);
    sheet.AddParagraphStyle(b);

    wxRichTextListStyleDefinition* baseList = new wxRichTextListStyleDefinition("BaseList");
    baseList->GetStyle().SetRightIndent(50);
    wxRichTextListStyleDefinition* list = new wxRichTextListStyleDefinition("List");
    list->SetBaseStyle("BaseList");
    sheet.AddListStyle(baseList);
    sheet.AddListStyle(list);
    // A paragraph style of the base list's name must not be picked up.
    wxRichTextParagraphStyleDefinition* decoy = Para("BaseList");
    decoy->GetStyle().SetRightIndent(999);
    sheet.AddParagraphStyle(decoy);

    wxRichTextFastStyleSheet fast(&sheet);
    const wxRichTextAttr merged = fast.GetStyleMergedWithBase(a);
    EXPECT_EQ(wxTEXT_ALIGNMENT_CENTRE, merged.GetAlignment()) << "the nearer style wins";
    EXPECT_EQ(100, merged.GetLeftIndent());

    const wxRichTextAttr listMerged = fast.GetStyleMergedWithBase(list);
    EXPECT_EQ(50, listMerged.GetRightIndent());

    wxRichTextParagraphStyleDefinition* plain = Para("Plain");
    plain->GetStyle().SetLineSpacing(15);
    EXPECT_TRUE(fast.AddParagraphStyle(plain));
    EXPECT_TRUE(fast.GetStyleMergedWithBase(plain) == plain->GetStyle());
    EXPECT_TRUE(fast.GetStyleMergedWithBase(nullptr).IsDefault());
}

TEST(FastStyleSheet, AdvancedAttributesMergeFromTheFurthestBase)
{
    wxRichTextStyleSheet sheet;
    wxRichTextParagraphStyleDefinition* base = Para("Base");
    wxRichTextParagraphStyleDefinition* middle = Para("Middle", "Base");
    wxRichTextParagraphStyleDefinition* top = Para("Top", "Middle");
    wxRichTextAdvancedAttr baseCaps;
    baseCaps.SetDropCapsEnabled(true);
    baseCaps.SetDropCapsLineCount(3);
    baseCaps.CopyTo(base->GetProperties());
    wxRichTextAdvancedAttr topCaps;
    topCaps.SetDropCapsEnabled(true);
    topCaps.SetDropCapsLineCount(2);
    topCaps.CopyTo(top->GetProperties());
    sheet.AddParagraphStyle(base);
    sheet.AddParagraphStyle(middle);
    sheet.AddParagraphStyle(top);

    wxRichTextFastStyleSheet fast(&sheet);
    EXPECT_EQ(3, fast.GetAdvancedStyleMergedWithBase(middle).GetDropCapsLineCount());
    EXPECT_EQ(2, fast.GetAdvancedStyleMergedWithBase(top).GetDropCapsLineCount());
    EXPECT_TRUE(fast.GetAdvancedStyleMergedWithBase(nullptr).IsDefault());
}

TEST(FastStyleSheet, IsCreatableByClassName)
{
    wxObject* obj = wxCreateDynamicObject("wxRichTextFastStyleSheet");
    ASSERT_NE(nullptr, obj);
    EXPECT_NE(nullptr, dynamic_cast<wxRichTextFastStyleSheet*>(obj));
    delete obj;
}
