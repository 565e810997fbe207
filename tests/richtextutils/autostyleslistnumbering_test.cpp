// Covers components/src/richtextutils/autostyleslistnumbering.cpp

#include "autostyleslisttestsupport.h"

#include "richtext/richtextparagraph.h"
#include "richtext/richtextparagraphchange.h"

namespace
{

using altest::NormalItem;
using astest::ParagraphStyle;

class NumberListTest : public altest::ListsFixture
{
protected:
    void AddItems(std::initializer_list<wxRichTextAttr> items)
    {
        for (const wxRichTextAttr& attr : items)
            Add(wxString::Format(wxS("p%d"), int(Buffer().GetChildCount())), attr);
    }

    std::vector<wxString> BulletTexts()
    {
        std::vector<wxString> texts;
        for (size_t i = 0; i < Buffer().GetChildCount(); i++)
            texts.push_back(Para(i)->GetAttributes().GetBulletText());
        return texts;
    }
};

TEST_F(NumberListTest, RenumbersAfterInsertsAndDeletes)
{
    AddItems({NormalItem(m_sheet, 0, 1), NormalItem(m_sheet, 0, 2), NormalItem(m_sheet, 0, 3)});
    wxAutomaticStylesHelper helper = Helper();

    // New items copy the number of the item they were made from.
    Buffer().InsertChild(new wxRichTextParagraph(*Para(0)), Para(1));
    Buffer().AppendChild(new wxRichTextParagraph(*Para(3)));
    Buffer().UpdateRanges();
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 1, 2, 3, 3}));
    ASSERT_TRUE(helper.NumberList(All(), static_cast<wxRichTextListStyleDefinition*>(nullptr), 0, -1, -1));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4, 5}));

    Buffer().RemoveChild(Para(1), true);
    Buffer().RemoveChild(Para(2), true);
    Buffer().UpdateRanges();
    ASSERT_EQ(Buffer().GetChildCount(), 3u);
    ASSERT_TRUE(helper.NumberList(All(), wxString(), 0, -1, -1));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
}

TEST_F(NumberListTest, StartNumbersAndTheRenumberBit)
{
    struct Case
    {
        int flags;
        int start;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {wxRICHTEXT_SETSTYLE_RENUMBER, 5, {5, 6, 7}},
        {wxRICHTEXT_SETSTYLE_RENUMBER, -1, {1, 2, 3}},
        {0, -1, {4, 5, 6}}, // continues from the first item's own number
        {0, 2, {2, 3, 4}},
    };
    for (const Case& c : cases)
    {
        Buffer().Clear();
        AddItems({NormalItem(m_sheet, 0, 4), NormalItem(m_sheet, 0, 9), NormalItem(m_sheet, 0)});
        ASSERT_TRUE(Helper().NumberList(All(), wxS("Numbers"), c.flags, c.start, -1));
        EXPECT_EQ(Numbers(), c.numbers) << c.flags << " " << c.start;
    }
}

TEST_F(NumberListTest, LevelsCountApartAndContinuationsDoNotCount)
{
    AddItems({NormalItem(m_sheet, 0), NormalItem(m_sheet, 1), NormalItem(m_sheet, 1),
              NormalItem(m_sheet, 0, -1, wxS("Numbers"), wxTEXT_ATTR_BULLET_STYLE_CONTINUATION),
              NormalItem(m_sheet, 0), astest::NormalParagraph(m_sheet), NormalItem(m_sheet, 0)});

    ASSERT_TRUE(Helper().NumberList(All(), wxS("Numbers"), wxRICHTEXT_SETSTYLE_RENUMBER, 1, -1));

    // The plain paragraph is no item and keeps nothing of a list.
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 1, 2, 1, 2, 0, 3}));
    EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 1, 0, 0, -1, 0}));
    EXPECT_TRUE(wxRichTextIsContinuation(Para(3)->GetAttributes()));
    EXPECT_EQ(Para(1)->GetAttributes().GetLeftIndent(), 100);
    EXPECT_TRUE(Para(5)->GetAttributes() == astest::NormalParagraph(m_sheet));
}

TEST_F(NumberListTest, OutlineNumbersJoinTheLevelCounters)
{
    AddItems({NormalItem(m_sheet, 0, 1, wxS("Outline")), NormalItem(m_sheet, 0, 1, wxS("Outline")),
              NormalItem(m_sheet, 1, 1, wxS("Outline")), NormalItem(m_sheet, 1, 1, wxS("Outline")),
              NormalItem(m_sheet, 1, 1, wxS("Outline"))});

    ASSERT_TRUE(Helper().NumberList(All(), wxString(), wxRICHTEXT_SETSTYLE_RENUMBER, -1, -1));

    EXPECT_EQ(BulletTexts(), (std::vector<wxString>{wxS("1"), wxS("2"), wxS("2.1"), wxS("2.2"), wxS("2.3")}));
}

TEST_F(NumberListTest, ItemsKeepTheirParagraphStylesAndNoStyleIsMade)
{
    auto* bold = new wxRichTextParagraphStyleDefinition(wxS("Normal + Bold"));
    bold->SetBaseStyle(wxS("Normal"));
    bold->GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
    m_sheet.AddParagraphStyle(bold);
    wxRichTextAttr boldItem = NormalItem(m_sheet, 0, 8);
    boldItem.SetParagraphStyleName(wxS("Normal + Bold"));
    AddItems({NormalItem(m_sheet, 0, 1), boldItem, NormalItem(m_sheet, 0, 9, wxS("Missing"))});
    const size_t styles = StyleCount();

    ASSERT_TRUE(Helper().NumberList(All(), wxString(), 0, -1, -1));

    EXPECT_EQ(ParagraphStyle(Para(0)), wxS("Normal"));
    EXPECT_EQ(ParagraphStyle(Para(1)), wxS("Normal + Bold"));
    EXPECT_EQ(Para(1)->GetAttributes().GetFontWeight(), wxFONTWEIGHT_BOLD);
    // An item of a list style the sheet lacks is left out.
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 9}));
    EXPECT_EQ(StyleCount(), styles);
    EXPECT_EQ(SheetChangedEvents(), 0u);
}

TEST_F(NumberListTest, PromotingAndDemotingStayWithinTheLevels)
{
    AddItems({NormalItem(m_sheet, 0, 1), NormalItem(m_sheet, 1, 1), NormalItem(m_sheet, 9, 1)});
    wxAutomaticStylesHelper helper = Helper();
    const wxRichTextRange first = Para(0)->GetRange();
    const wxRichTextRange second = Para(1)->GetRange();
    const wxRichTextRange last = Para(2)->GetRange();

    ASSERT_TRUE(helper.PromoteList(1, first, wxS("Numbers"), 0, -1));
    EXPECT_EQ(Levels()[0], 0);
    ASSERT_TRUE(helper.PromoteList(-1, last, wxS("Numbers"), 0, -1));
    EXPECT_EQ(Levels()[2], 9);

    ASSERT_TRUE(helper.PromoteList(1, second, static_cast<wxRichTextListStyleDefinition*>(nullptr), 0, -1));
    EXPECT_EQ(Levels()[1], 0);
    EXPECT_EQ(Para(1)->GetAttributes().GetLeftIndent(), 0);
    ASSERT_TRUE(helper.PromoteList(-2, second, wxS("Numbers"), 0, -1));
    EXPECT_EQ(Levels()[1], 2);
    EXPECT_EQ(Para(1)->GetAttributes().GetLeftIndent(), 200);
}

TEST_F(NumberListTest, ItemsOutsideThePromotionRangeKeepTheirNumbers)
{
    AddItems({NormalItem(m_sheet, 0, 1), NormalItem(m_sheet, 0, 7), NormalItem(m_sheet, 0, 9)});

    ASSERT_TRUE(Helper().DoNumberList(All(), Para(1)->GetRange(), -1, nullptr, 0, -1, -1));

    EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 1, 9}));
}

TEST_F(NumberListTest, BadInputFailsAndChangesNothing)
{
    AddItems({NormalItem(m_sheet, 0, 3), NormalItem(m_sheet, 0, 5)});
    const auto before = rstest::Snapshot(Buffer());
    wxAutomaticStylesHelper helper = Helper();

    EXPECT_FALSE(helper.NumberList(All(), wxS("Numbers"), 0, 1, 10));
    EXPECT_FALSE(helper.NumberList(All(), wxS("Numbers"), 0, 1, -2));
    EXPECT_FALSE(helper.NumberList(wxRichTextRange(-1, -1), wxS("Numbers"), 0, 1, -1));
    EXPECT_FALSE(helper.PromoteList(1, wxRichTextRange(5, 2), wxS("Numbers"), 0, -1));
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));

    wxRichTextBuffer noSheet;
    noSheet.AddParagraph(wxS("x"));
    wxAutomaticStylesHelper sheetless(&noSheet);
    EXPECT_FALSE(sheetless.NumberList(noSheet.GetOwnRange(), wxS("Numbers"), 0, 1, -1));
    EXPECT_FALSE(sheetless.PromoteList(1, noSheet.GetOwnRange(), wxS("Numbers"), 0, -1));
    EXPECT_FALSE(sheetless.DoNumberList(noSheet.GetOwnRange(), noSheet.GetOwnRange(), 0, nullptr, 0, 1, -1));
}

class NumberListUndoTest : public altest::ListsControlFixture
{
};

// What the editor's promote command does: promote, then renumber the list
// found around the item, each one undoable step.
TEST_F(NumberListUndoTest, PromoteThenRenumberUndoAndRedo)
{
    Add(wxS("a"), NormalItem(m_sheet, 0, 1));
    Add(wxS("b"), NormalItem(m_sheet, 1, 1));
    Add(wxS("c"), NormalItem(m_sheet, 1, 2));
    Add(wxS("d"), NormalItem(m_sheet, 0, 2));
    const auto before = rstest::Snapshot(Buffer());
    wxAutomaticStylesHelper helper(m_ctrl);

    ASSERT_TRUE(helper.PromoteList(1, Para(2)->GetRange(), wxString(), wxRICHTEXT_SETSTYLE_WITH_UNDO, -1));
    bool hasNumber = false;
    const wxRichTextRange list = helper.FindRangeForList(Para(2)->GetRange().GetStart(), hasNumber);
    EXPECT_EQ(list, All());
    ASSERT_TRUE(helper.NumberList(list, wxString(), wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_RENUMBER, 1,
                                  -1));

    EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 1, 2, 3}));
    EXPECT_EQ(Commands().GetCommands().GetCount(), 2u);
    EXPECT_EQ(LastCommandName(), wxS("Renumber List"));
    const auto after = rstest::Snapshot(Buffer());

    Commands().Undo();
    Commands().Undo();
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));
    Commands().Redo();
    Commands().Redo();
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *after));
}

} // namespace
