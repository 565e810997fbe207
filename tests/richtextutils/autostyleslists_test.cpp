// Covers components/src/richtextutils/autostyleslists.cpp

#include "autostyleslisttestsupport.h"

#include "richtext/richtextparagraph.h"

namespace
{

using altest::NormalItem;
using astest::ParagraphStyle;

class SetListStyleTest : public altest::ListsFixture
{
protected:
    wxRichTextParagraphStyleDefinition* AddNormalBold()
    {
        auto* def = new wxRichTextParagraphStyleDefinition(wxS("Normal + Bold"));
        def->SetBaseStyle(wxS("Normal"));
        def->GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
        def->GetStyle().SetParagraphStyleName(wxS("Normal + Bold"));
        m_sheet.AddParagraphStyle(def);
        return def;
    }
};

TEST_F(SetListStyleTest, ItemsGetTheLevelFormattingAndKeepTheirNamedStyle)
{
    AddNormal({wxS("a"), wxS("b"), wxS("c")});
    wxAutomaticStylesHelper helper = Helper();
    const size_t styles = StyleCount();

    ASSERT_TRUE(helper.SetListStyle(All().FromInternal(), wxS("Numbers"),
                                    wxRICHTEXT_SETSTYLE_RENUMBER | wxRICHTEXT_SETSTYLE_SPECIFY_LEVEL, 3, 1));

    EXPECT_EQ(Numbers(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(Levels(), (std::vector<int>{1, 1, 1}));
    for (size_t i = 0; i < 3; i++)
    {
        const wxRichTextAttr& attr = Para(i)->GetAttributes();
        EXPECT_EQ(ParagraphStyle(Para(i)), wxS("Normal"));
        EXPECT_EQ(attr.GetListStyleName(), wxS("Numbers"));
        EXPECT_EQ(attr.GetLeftIndent(), 100);
        EXPECT_EQ(attr.GetLeftSubIndent(), 50);
        EXPECT_EQ(attr.GetBulletStyle(), rstest::NumberedBullet);
        EXPECT_EQ(attr.GetFontFaceName(), wxS("DejaVu Sans"));
    }
    EXPECT_EQ(StyleCount(), styles);
    EXPECT_EQ(SheetChangedEvents(), 0u);
}

TEST_F(SetListStyleTest, WithoutRenumberingItemsKeepTheirNumbersAndLevelsComeFromOutlineOrIndent)
{
    wxRichTextAttr outlined = astest::NormalParagraph(m_sheet);
    outlined.SetOutlineLevel(2);
    Add(wxS("a"), outlined);
    wxRichTextAttr indented = astest::NormalParagraph(m_sheet);
    indented.SetLeftIndent(320);
    indented.SetBulletNumber(7);
    Add(wxS("b"), indented);

    ASSERT_TRUE(Helper().SetListStyle(All().FromInternal(), wxS("Numbers"), 0, 1, -1));

    EXPECT_EQ(Levels(), (std::vector<int>{2, 3}));
    EXPECT_EQ(Numbers(), (std::vector<int>{0, 7}));
    EXPECT_EQ(Para(1)->GetAttributes().GetLeftIndent(), 300);
}

TEST_F(SetListStyleTest, AutomaticParagraphStylesStayAndUnstyledParagraphsGetOne)
{
    AddNormalBold();
    wxRichTextAttr bold = m_sheet.FindParagraphStyle(wxS("Normal + Bold"))->GetStyleMergedWithBase(&m_sheet);
    bold.SetParagraphStyleName(wxS("Normal + Bold"));
    Add(wxS("bold"), bold);
    Add(wxS("plain"), wxRichTextAttr());
    Add(wxS("centred"), rstest::Aligned(wxTEXT_ALIGNMENT_CENTRE));
    const size_t styles = StyleCount();

    ASSERT_TRUE(Helper().SetListStyle(All().FromInternal(), wxS("Numbers"), wxRICHTEXT_SETSTYLE_RENUMBER, 1, -1));

    EXPECT_EQ(ParagraphStyle(Para(0)), wxS("Normal + Bold"));
    EXPECT_EQ(Para(0)->GetAttributes().GetFontWeight(), wxFONTWEIGHT_BOLD);
    // Nothing of its own: no style is made for it.
    EXPECT_EQ(ParagraphStyle(Para(1)), wxString());

    const wxString centred = ParagraphStyle(Para(2));
    EXPECT_TRUE(wxAutomaticStylesHelper::IsAutomaticStyle(centred)) << centred;
    wxRichTextParagraphStyleDefinition* def = m_sheet.FindParagraphStyle(centred);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetStyle().GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_FALSE(def->GetStyle().HasListStyleName());
    EXPECT_FALSE(def->GetStyle().HasBulletStyle());
    EXPECT_EQ(StyleCount(), styles + 1);
    EXPECT_EQ(SheetChangedEvents(), 1u);

    for (size_t i = 0; i < 3; i++)
        EXPECT_EQ(Para(i)->GetAttributes().GetListStyleName(), wxS("Numbers")) << i;
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));

    // A second time finds the same styles.
    ASSERT_TRUE(Helper().SetListStyle(All().FromInternal(), wxS("Numbers"), 0, 1, -1));
    EXPECT_EQ(ParagraphStyle(Para(1)), wxString());
    EXPECT_EQ(ParagraphStyle(Para(2)), centred);
    EXPECT_EQ(StyleCount(), styles + 1);
}

TEST_F(SetListStyleTest, ClearingGivesNamedParagraphsTheirStyleBack)
{
    AddNormalBold();
    wxRichTextAttr boldItem = NormalItem(m_sheet, 1, 1);
    boldItem.SetParagraphStyleName(wxS("Normal + Bold"));
    Add(wxS("a"), NormalItem(m_sheet, 1, 1));
    Add(wxS("b"), boldItem);
    Add(wxS("c"), astest::NormalParagraph(m_sheet));

    ASSERT_TRUE(Helper().ClearListStyle(All().FromInternal(), 0));

    wxRichTextAttr normal = m_sheet.FindParagraphStyle(wxS("Normal"))->GetStyleMergedWithBase(&m_sheet);
    const wxRichTextAttr& first = Para(0)->GetAttributes();
    EXPECT_EQ(ParagraphStyle(Para(0)), wxS("Normal"));
    EXPECT_EQ(first.GetFontFaceName(), normal.GetFontFaceName());
    EXPECT_EQ(first.GetListStyleName(), wxString());
    EXPECT_FALSE(first.HasBulletStyle());
    EXPECT_FALSE(first.HasBulletNumber());
    EXPECT_EQ(first.GetLeftIndent(), 0);

    EXPECT_EQ(ParagraphStyle(Para(1)), wxS("Normal + Bold"));
    EXPECT_EQ(Para(1)->GetAttributes().GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(Para(1)->GetAttributes().HasBulletStyle());
    // Not in a list: untouched.
    EXPECT_TRUE(Para(2)->GetAttributes() == astest::NormalParagraph(m_sheet));
}

TEST_F(SetListStyleTest, BadInputFailsAndChangesNothing)
{
    AddNormal({wxS("a"), wxS("b")});
    const auto before = rstest::Snapshot(Buffer());
    wxAutomaticStylesHelper helper = Helper();
    wxRichTextListStyleDefinition* numbers = m_sheet.FindListStyle(wxS("Numbers"));

    EXPECT_FALSE(helper.SetListStyle(All().FromInternal(), wxS("Missing"), 0, 1, -1));
    EXPECT_FALSE(helper.SetListStyle(All().FromInternal(), wxString(), 0, 1, -1));
    EXPECT_FALSE(helper.SetListStyle(All().FromInternal(), numbers, wxRICHTEXT_SETSTYLE_SPECIFY_LEVEL, 1, 10));
    EXPECT_FALSE(helper.SetListStyle(wxRichTextRange(4, 2), numbers, 0, 1, -1));
    EXPECT_FALSE(helper.SetListStyle(wxRichTextRange(-1, -1), numbers, 0, 1, -1));
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));

    wxAutomaticStylesHelper noBuffer(static_cast<wxRichTextBuffer*>(nullptr));
    EXPECT_FALSE(noBuffer.SetListStyle(wxRichTextRange(0, 2), numbers, 0, 1, -1));
    EXPECT_FALSE(noBuffer.ClearListStyle(wxRichTextRange(0, 2), 0));

    wxRichTextBuffer noSheet;
    noSheet.AddParagraph(wxS("x"));
    wxAutomaticStylesHelper sheetless(&noSheet);
    EXPECT_FALSE(sheetless.SetListStyle(noSheet.GetOwnRange().FromInternal(), numbers, 0, 1, -1));
    EXPECT_FALSE(sheetless.ClearListStyle(noSheet.GetOwnRange().FromInternal(), 0));
}

class FindOrCreateListStyleTest : public altest::ListsFixture
{
protected:
    static wxRichTextAttr Bullets(int style, const wxString& name = wxString(), const wxString& text = wxString())
    {
        wxRichTextAttr attr;
        attr.SetBulletStyle(style);
        if (!name.empty())
            attr.SetBulletName(name);
        if (!text.empty())
            attr.SetBulletText(text);
        attr.SetBulletNumber(4);
        return attr;
    }
};

TEST_F(FindOrCreateListStyleTest, MatchesOnLevelZeroBulletsOrMakesTheNextFreeName)
{
    wxAutomaticStylesHelper helper = Helper();
    bool created = true;
    wxRichTextAttr numbered = Bullets(rstest::NumberedBullet);
    EXPECT_EQ(helper.FindOrCreateListStyle(&m_sheet, numbered, created), m_sheet.FindListStyle(wxS("Numbers")));
    EXPECT_FALSE(created);

    auto* taken = new wxRichTextListStyleDefinition(wxS("Bullet List 1"));
    m_sheet.AddListStyle(taken);
    wxRichTextAttr circles = Bullets(wxTEXT_ATTR_BULLET_STYLE_STANDARD, wxS("standard/circle"));
    wxRichTextListStyleDefinition* def = helper.FindOrCreateListStyle(&m_sheet, circles, created);
    ASSERT_NE(def, nullptr);
    EXPECT_TRUE(created);
    EXPECT_EQ(def->GetName(), wxS("Bullet List 2"));
    for (int level = 0; level < 10; level++)
    {
        const wxRichTextAttr* attr = def->GetLevelAttributes(level);
        EXPECT_EQ(attr->GetLeftIndent(), 60 * (level + 1));
        EXPECT_EQ(attr->GetLeftSubIndent(), 60);
        EXPECT_EQ(attr->GetBulletName(), wxS("standard/circle"));
        EXPECT_FALSE(attr->HasBulletNumber());
    }
    EXPECT_EQ(helper.FindOrCreateListStyle(&m_sheet, circles, created), def);
    EXPECT_FALSE(created);

    wxRichTextAttr plus = Bullets(wxTEXT_ATTR_BULLET_STYLE_SYMBOL, wxString(), wxS("+"));
    def = helper.FindOrCreateListStyle(&m_sheet, plus, created);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetName(), wxS("Bullet List 3"));

    wxRichTextAttr letters = Bullets(wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES);
    def = helper.FindOrCreateListStyle(&m_sheet, letters, created);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetName(), wxS("Numbered List 1"));

    EXPECT_EQ(helper.FindOrCreateListStyle(nullptr, letters, created), nullptr);
    EXPECT_FALSE(created);
}

class FindRangeForListTest : public altest::ListsFixture
{
};

TEST_F(FindRangeForListTest, CoversTheAdjacentItemsOfTheSameList)
{
    // p0 (0-2) plain, p1-p3 (3-11) Numbers, p4 (12-14) Outline, p5 plain.
    Add(wxS("p0"), astest::NormalParagraph(m_sheet));
    Add(wxS("p1"), NormalItem(m_sheet, 0, 1));
    Add(wxS("p2"), NormalItem(m_sheet, 1));
    Add(wxS("p3"), NormalItem(m_sheet, 0, 2));
    Add(wxS("p4"), NormalItem(m_sheet, 0, 1, wxS("Outline")));
    Add(wxS("p5"), astest::NormalParagraph(m_sheet));
    wxAutomaticStylesHelper helper = Helper();

    bool hasNumber = true;
    EXPECT_EQ(helper.FindRangeForList(7, hasNumber), wxRichTextRange(3, 11));
    EXPECT_FALSE(hasNumber);
    EXPECT_EQ(helper.FindRangeForList(3, hasNumber), wxRichTextRange(3, 11));
    EXPECT_TRUE(hasNumber);
    EXPECT_EQ(helper.FindRangeForList(13, hasNumber), wxRichTextRange(12, 14));

    for (long position : {0L, 16L, 100L, -5L})
    {
        hasNumber = true;
        EXPECT_EQ(helper.FindRangeForList(position, hasNumber), wxRichTextRange(-1, -1)) << position;
        EXPECT_FALSE(hasNumber);
    }
}

class SetListStyleUndoTest : public altest::ListsControlFixture
{
};

TEST_F(SetListStyleUndoTest, OneUndoableStepThatUndoAndRedoReplay)
{
    AddNormal({wxS("a"), wxS("b"), wxS("c")});
    Add(wxS("centred"), rstest::Aligned(wxTEXT_ALIGNMENT_CENTRE));
    const auto before = rstest::Snapshot(Buffer());

    ASSERT_TRUE(Helper().SetListStyle(All().FromInternal(), wxS("Numbers"),
                                      wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_RENUMBER, 1, -1));
    EXPECT_EQ(Commands().GetCommands().GetCount(), 1u);
    EXPECT_EQ(LastCommandName(), wxS("Change List Style"));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4}));
    const auto after = rstest::Snapshot(Buffer());

    Commands().Undo();
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));
    Commands().Redo();
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *after));

    // Clearing is one more step.
    ASSERT_TRUE(Helper().ClearListStyle(All().FromInternal(), wxRICHTEXT_SETSTYLE_WITH_UNDO));
    EXPECT_EQ(Commands().GetCommands().GetCount(), 2u);
    EXPECT_EQ(Para(0)->GetAttributes().GetListStyleName(), wxString());
    Commands().Undo();
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *after));
}

} // namespace
