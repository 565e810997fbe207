// Covers components/src/richtextutils/autostyleslistify.cpp

#include "autostyleslisttestsupport.h"

#include "richtext/richtextimage.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtexttable.h"

namespace
{

using altest::NormalItem;
using astest::ParagraphStyle;

const wxString BulletNames = wxS("Bullet List 1");
const wxString NumberNames = wxS("Numbered List 1");

class ListifyTest : public altest::ListsFixture
{
protected:
    static wxString ListNameOfCellParagraph(const wxRichTextCell* cell, size_t n)
    {
        return rstest::Para(*cell, n)->GetAttributes().GetListStyleName();
    }

    bool Listify(bool listify, int flags = 0)
    {
        return Helper().Listify(All(), BulletNames, NumberNames, flags, listify);
    }
};

TEST_F(ListifyTest, TypedMarkersBecomeListItems)
{
    const int right = wxTEXT_ATTR_BULLET_STYLE_ALIGN_RIGHT;
    struct Case
    {
        const char* text;
        int style;
        int number;
        const char* nameOrText;
        const char* rest;
    };
    const Case cases[] = {
        {"1. One", right | wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD, 1, "", "One"},
        {"  12) Twelve", right | wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_RIGHT_PARENTHESIS, 12, "",
         "Twelve"},
        {"(a) apple", right | wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES, 1, "",
         "apple"},
        {"B) banana", right | wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER | wxTEXT_ATTR_BULLET_STYLE_RIGHT_PARENTHESIS, 2,
         "", "banana"},
        {"i. item", right | wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER | wxTEXT_ATTR_BULLET_STYLE_PERIOD, 9, "", "item"},
        {"O. oh", right | wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER | wxTEXT_ATTR_BULLET_STYLE_PERIOD, 15, "", "oh"},
        {"o circle", right | wxTEXT_ATTR_BULLET_STYLE_STANDARD, 0, "standard/circle-outline", "circle"},
        {"* star", right | wxTEXT_ATTR_BULLET_STYLE_STANDARD, 0, "standard/circle", "star"},
        {"- dash", right | wxTEXT_ATTR_BULLET_STYLE_STANDARD, 0, "standard/circle", "dash"},
        {"~ tilde", right | wxTEXT_ATTR_BULLET_STYLE_STANDARD, 0, "standard/circle", "tilde"},
        {"+ plus", right | wxTEXT_ATTR_BULLET_STYLE_SYMBOL, 0, "+", "plus"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        Buffer().Clear();
        Add(wxString::FromUTF8(c.text), astest::NormalParagraph(m_sheet));
        ASSERT_TRUE(Listify(true));

        const wxRichTextAttr& attr = Para(0)->GetAttributes();
        EXPECT_EQ(attr.GetBulletStyle(), c.style);
        EXPECT_EQ(attr.HasBulletNumber() ? attr.GetBulletNumber() : 0, c.number);
        const bool symbol = (c.style & wxTEXT_ATTR_BULLET_STYLE_SYMBOL) != 0;
        EXPECT_EQ(symbol ? attr.GetBulletText() : attr.GetBulletName(), wxString::FromUTF8(c.nameOrText));
        EXPECT_EQ(Text(), wxString::FromUTF8(c.rest));
        EXPECT_EQ(attr.GetOutlineLevel(), 0);
        EXPECT_EQ(attr.GetLeftIndent(), 60);
        EXPECT_EQ(ParagraphStyle(Para(0)), wxS("Normal"));
        wxRichTextListStyleDefinition* def = m_sheet.FindListStyle(attr.GetListStyleName());
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->GetLevelAttributes(0)->GetBulletStyle(), c.style);
    }
}

TEST_F(ListifyTest, TextsWithoutAMarkerAreLeftAlone)
{
    for (const wxString& text : {wxString(wxS("iv. four")), wxString(wxS("plain words")), wxString(wxS("(")),
                                 wxString(wxS("x")), wxString(wxS("12345678901234 big")),
                                 wxString::FromUTF8("\xC3\xA9. accent"), wxString()})
    {
        SCOPED_TRACE(text);
        Buffer().Clear();
        Add(text, astest::NormalParagraph(m_sheet));
        const auto before = rstest::Snapshot(Buffer());
        const size_t lists = m_sheet.GetListStyleCount();
        ASSERT_TRUE(Listify(true));
        EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));
        EXPECT_EQ(m_sheet.GetListStyleCount(), lists);
    }
    EXPECT_EQ(SheetChangedEvents(), 0u);
}

TEST_F(ListifyTest, NumberedParagraphsShareOneNewListStyleThatLaterRunsReuse)
{
    AddNormal({wxS("1. One"), wxS("2. Two")});
    ASSERT_TRUE(Listify(true));

    EXPECT_EQ(Text(), wxS("One|Two"));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Para(0)->GetAttributes().GetListStyleName(), NumberNames);
    EXPECT_EQ(Para(1)->GetAttributes().GetListStyleName(), NumberNames);
    EXPECT_EQ(Para(0)->GetAttributes().GetBulletStyle(), wxTEXT_ATTR_BULLET_STYLE_ALIGN_RIGHT |
                                                             wxTEXT_ATTR_BULLET_STYLE_ARABIC |
                                                             wxTEXT_ATTR_BULLET_STYLE_PERIOD);
    EXPECT_EQ(SheetChangedEvents(), 1u);
    const size_t lists = m_sheet.GetListStyleCount();

    // Items already in a list are not read for markers again.
    AddNormal({wxS("3. Three")});
    ASSERT_TRUE(Listify(true));
    EXPECT_EQ(Text(), wxS("One|Two|Three"));
    EXPECT_EQ(Para(2)->GetAttributes().GetListStyleName(), NumberNames);
    EXPECT_EQ(m_sheet.GetListStyleCount(), lists);
    EXPECT_EQ(SheetChangedEvents(), 1u);
}

TEST_F(ListifyTest, DelistifyPutsTheBulletTextInFrontAndRestoresTheStyle)
{
    Add(wxS("One"), NormalItem(m_sheet, 0, 1));
    Add(wxS("more"), NormalItem(m_sheet, 0, 1, wxS("Numbers"), wxTEXT_ATTR_BULLET_STYLE_CONTINUATION));
    Add(wxS("Two"), NormalItem(m_sheet, 0, 2));
    Add(wxS("Elsewhere"), NormalItem(m_sheet, 0, 4, wxS("Missing")));
    Add(wxS("Plain"), astest::NormalParagraph(m_sheet));
    // An item that starts with an image gets a run of its own.
    wxRichTextParagraph* pictured = Add(wxS("Pictured"), NormalItem(m_sheet, 0, 3));
    pictured->InsertChild(new wxRichTextImage(pictured), pictured->GetChild(0));
    Buffer().UpdateRanges();

    ASSERT_TRUE(Listify(false));

    EXPECT_EQ(rstest::Runs(Para(0)), wxS("1. One"));
    EXPECT_EQ(rstest::Runs(Para(1)), wxS("more"));
    EXPECT_EQ(rstest::Runs(Para(2)), wxS("2. Two"));
    EXPECT_EQ(rstest::Runs(Para(3)), wxS("Elsewhere"));
    EXPECT_EQ(rstest::Runs(Para(5)), wxS("3. |Pictured"));
    for (size_t i : {0, 1, 2, 5})
    {
        const wxRichTextAttr& attr = Para(i)->GetAttributes();
        EXPECT_EQ(ParagraphStyle(Para(i)), wxS("Normal")) << i;
        EXPECT_EQ(attr.GetListStyleName(), wxString()) << i;
        EXPECT_FALSE(attr.HasBulletStyle()) << i;
        EXPECT_FALSE(attr.HasBulletNumber()) << i;
        EXPECT_EQ(attr.GetFontFaceName(), wxS("DejaVu Sans")) << i;
    }
    // Its list style is missing: not turned back.
    EXPECT_EQ(Para(3)->GetAttributes().GetListStyleName(), wxS("Missing"));
    EXPECT_TRUE(Para(4)->GetAttributes() == astest::NormalParagraph(m_sheet));
}

TEST_F(ListifyTest, ListifyAndDelistifyRoundTrip)
{
    AddNormal({wxS("(a) apple"), wxS("(b) banana"), wxS("* star")});
    ASSERT_TRUE(Listify(true));
    EXPECT_EQ(Text(), wxS("apple|banana|star"));
    ASSERT_TRUE(Listify(false));
    EXPECT_EQ(Text(), wxS("(a) apple|(b) banana|* star"));
}

TEST_F(ListifyTest, BadInputFailsOrChangesNothing)
{
    AddNormal({wxS("1. One")});
    const auto before = rstest::Snapshot(Buffer());
    wxAutomaticStylesHelper helper = Helper();
    EXPECT_FALSE(helper.Listify(wxRichTextRange(-1, -1), BulletNames, NumberNames, 0, true));
    EXPECT_FALSE(helper.DoListify(wxRichTextRange(5, 1), BulletNames, NumberNames, 0, true));
    // Past the end: no paragraph there.
    EXPECT_TRUE(helper.Listify(wxRichTextRange(50, 60), BulletNames, NumberNames, 0, true));
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));

    wxRichTextBuffer noSheet;
    noSheet.AddParagraph(wxS("1. x"));
    wxAutomaticStylesHelper sheetless(&noSheet);
    EXPECT_FALSE(sheetless.Listify(noSheet.GetOwnRange(), BulletNames, NumberNames, 0, true));
    EXPECT_FALSE(sheetless.DoListify(noSheet.GetOwnRange(), BulletNames, NumberNames, 0, false));
    EXPECT_EQ(rbtest::Paragraphs(noSheet), wxS("1. x"));
}

TEST_F(ListifyTest, AHelperOverOneCellChangesOnlyThatCell)
{
    AddNormal({wxS("1. top")});
    auto* table = new wxRichTextTable;
    table->CreateTable(1, 1);
    wxRichTextCell* cell = table->GetCell(0, 0);
    cell->Clear();
    cell->AddParagraph(wxS("1. a"));
    cell->AddParagraph(wxS("2. b"));
    wxRichTextParagraph* holder = Add(wxString(), wxRichTextAttr());
    holder->AppendChild(table);
    Buffer().UpdateRanges();

    wxAutomaticStylesHelper helper(static_cast<wxRichTextParagraphLayoutBox*>(cell));
    ASSERT_TRUE(helper.Listify(cell->GetOwnRange(), BulletNames, NumberNames, wxRICHTEXT_SETSTYLE_WITH_UNDO, true));

    EXPECT_EQ(rbtest::Paragraphs(*cell), wxS("a|b"));
    EXPECT_EQ(ListNameOfCellParagraph(cell, 1), NumberNames);
    EXPECT_EQ(rstest::Runs(Para(0)), wxS("1. top"));
}

class ListifyUndoTest : public altest::ListsControlFixture
{
};

TEST_F(ListifyUndoTest, OneBatchThatUndoAndRedoReplay)
{
    AddNormal({wxS("Intro"), wxS("1. One"), wxS("2. Two"), wxS("Outro")});
    const auto before = rstest::Snapshot(Buffer());
    wxAutomaticStylesHelper helper(m_ctrl);
    const wxRichTextRange items(Para(1)->GetRange().GetStart() + 2, Para(2)->GetRange().GetEnd());

    ASSERT_TRUE(helper.Listify(items, BulletNames, NumberNames, wxRICHTEXT_SETSTYLE_WITH_UNDO, true));
    EXPECT_EQ(Text(), wxS("Intro|One|Two|Outro"));
    EXPECT_EQ(Numbers(), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(Commands().GetCommands().GetCount(), 1u);
    EXPECT_EQ(LastCommandName(), wxS("Listify"));
    const auto after = rstest::Snapshot(Buffer());

    Commands().Undo();
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));
    Commands().Redo();
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *after));

    ASSERT_TRUE(helper.Listify(All(), BulletNames, NumberNames, wxRICHTEXT_SETSTYLE_WITH_UNDO, false));
    EXPECT_EQ(Text(), wxS("Intro|1. One|2. Two|Outro"));
    EXPECT_EQ(LastCommandName(), wxS("Delistify"));
    Commands().Undo();
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *after));
}

} // namespace
