// Covers components/richtext/src/richtext/richtextboxlists.cpp
#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"

#include "richtextboxstyletestsupport.h"

#include <gtest/gtest.h>
#include <vector>

using rstest::AddParagraph;
using rstest::Aligned;
using rstest::Continuation;
using rstest::Item;
using rstest::Level;
using rstest::MakeList;
using rstest::NumberedBullet;
using rstest::Para;
using rstest::SameParagraphs;
using rstest::Snapshot;

class RichTextBoxLists : public rstest::ListFixture
{
};

TEST_F(RichTextBoxLists, SetListStyleNumbersItemsAndSkipsContinuations)
{
    AddParagraphs({wxRichTextAttr(), wxRichTextAttr(), Continuation(42), wxRichTextAttr()});

    ASSERT_TRUE(m_buffer.SetListStyle(All(), List(wxS("Numbers")), wxRICHTEXT_SETSTYLE_RENUMBER, 5));
    EXPECT_EQ(Numbers(), (std::vector<int>{5, 6, 42, 7}));
    EXPECT_TRUE(Para(m_buffer, 2)->GetAttributes().GetBulletStyle() &
                wxTEXT_ATTR_BULLET_STYLE_CONTINUATION);
    const wxRichTextAttr& first = Para(m_buffer, 0)->GetAttributes();
    EXPECT_EQ(first.GetListStyleName(), wxS("Numbers"));
    EXPECT_EQ(first.GetBulletStyle(), NumberedBullet);
    EXPECT_EQ(first.GetLeftSubIndent(), 50);
}

TEST_F(RichTextBoxLists, SetListStyleWithoutRenumberKeepsNumbersAndCanSetTheLevel)
{
    AddParagraphs({Item(0, 4), Item(0, 9), Item(1, 2)});

    ASSERT_TRUE(m_buffer.SetListStyle(All(), wxS("Outline"), wxRICHTEXT_SETSTYLE_NONE, 1));
    EXPECT_EQ(Numbers(), (std::vector<int>{4, 9, 2}));
    EXPECT_EQ(Level(Para(m_buffer, 2)), 1);
    EXPECT_EQ(Para(m_buffer, 2)->GetAttributes().GetListStyleName(), wxS("Outline"));

    ASSERT_TRUE(m_buffer.SetListStyle(All(), List(wxS("Numbers")),
                                      wxRICHTEXT_SETSTYLE_SPECIFY_LEVEL, 1, 3));
    for (size_t i = 0; i < 3; i++)
        EXPECT_EQ(Level(Para(m_buffer, i)), 3);

    // Only ten levels exist: anything else is refused and changes nothing.
    const auto before = Snapshot(m_buffer);
    EXPECT_FALSE(m_buffer.SetListStyle(All(), List(wxS("Numbers")),
                                       wxRICHTEXT_SETSTYLE_SPECIFY_LEVEL, 1, 10));
    EXPECT_FALSE(m_buffer.NumberList(All(), List(wxS("Numbers")), 0, 1, 12));
    EXPECT_FALSE(m_buffer.PromoteList(1, All(), List(wxS("Numbers")), 0, -5));
    EXPECT_TRUE(SameParagraphs(m_buffer, *before));
}

TEST_F(RichTextBoxLists, ByNameFormsNeedASheet)
{
    AddParagraphs({Item(0, 3)});
    EXPECT_FALSE(m_buffer.SetListStyle(All(), wxS("Missing")));
    EXPECT_TRUE(m_buffer.SetListStyle(All(), wxS("Numbers"), 0));

    wxRichTextParagraphLayoutBox loose;
    AddParagraph(loose, {{wxS("x"), wxRichTextAttr()}}, Item(0, 3));
    EXPECT_FALSE(loose.SetListStyle(loose.GetOwnRange(), wxS("Numbers"), 0));
    EXPECT_FALSE(loose.NumberList(loose.GetOwnRange(), wxS("Numbers"), 0));
    EXPECT_FALSE(loose.PromoteList(1, loose.GetOwnRange(), wxS("Numbers"), 0));
    // Given a definition, a box in no buffer works alone.
    wxRichTextListStyleDefinition* def = List(wxS("Numbers"));
    EXPECT_TRUE(loose.NumberList(loose.GetOwnRange(), def, wxRICHTEXT_SETSTYLE_RENUMBER, 8));
    EXPECT_EQ(Para(loose, 0)->GetAttributes().GetBulletNumber(), 8);
}




TEST_F(RichTextBoxLists, ClearListStyle)
{
    wxRichTextAttr bodyItem = Item(2, 3);
    bodyItem.SetParagraphStyleName(wxS("Body"));
    wxRichTextAttr centredItem = Item(1, 2);
    centredItem.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    centredItem.SetBulletText(wxS("1.2"));
    AddParagraphs({Aligned(wxTEXT_ALIGNMENT_RIGHT), bodyItem, centredItem});
    const wxRichTextAttr untouched = Para(m_buffer, 0)->GetAttributes();

    ASSERT_TRUE(m_buffer.ClearListStyle(All(), 0));

    // Not in a list: left alone.
    EXPECT_TRUE(Para(m_buffer, 0)->GetAttributes() == untouched);
    // With a paragraph style the sheet holds: exactly that style.
    EXPECT_TRUE(Para(m_buffer, 1)->GetAttributes() ==
                m_sheet.FindParagraphStyle(wxS("Body"))->GetStyleMergedWithBase(&m_sheet));
    // Otherwise the list attributes go and the rest of the paragraph stays.
    const wxRichTextAttr& cleared = Para(m_buffer, 2)->GetAttributes();
    EXPECT_TRUE(cleared.HasListStyleName());
    EXPECT_TRUE(cleared.GetListStyleName().empty());
    EXPECT_FALSE(cleared.HasBulletStyle());
    EXPECT_FALSE(cleared.HasBulletNumber());
    EXPECT_FALSE(cleared.HasBulletText());
    EXPECT_FALSE(cleared.HasLeftIndent());
    EXPECT_EQ(cleared.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
}


TEST_F(RichTextBoxLists, ApplyStyleSheetReappliesNamedStyles)
{
    EXPECT_FALSE(m_buffer.ApplyStyleSheet(nullptr));

    wxRichTextAttr heading;
    heading.SetParagraphStyleName(wxS("Heading"));
    heading.SetOutlineLevel(2);
    wxRichTextAttr bodyInList = Item(2, 7);
    bodyInList.SetParagraphStyleName(wxS("Body"));
    wxRichTextAttr unknown;
    unknown.SetParagraphStyleName(wxS("Nowhere"));
    unknown.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    AddParagraphs({heading, Item(1, 7), bodyInList, unknown});
    const wxRichTextAttr unknownBefore = Para(m_buffer, 3)->GetAttributes();

    wxRichTextAttr basic;
    basic.SetParagraphStyleName(wxS("Body"));
    m_buffer.SetBasicStyle(basic);

    ASSERT_TRUE(m_buffer.ApplyStyleSheet(&m_sheet));
    EXPECT_EQ(m_buffer.GetBasicStyle().GetFontFaceName(), wxS("Serif"));

    // The outline level and number a paragraph had are kept.
    const wxRichTextAttr& first = Para(m_buffer, 0)->GetAttributes();
    EXPECT_EQ(first.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(first.GetOutlineLevel(), 2);

    const wxRichTextAttr& item = Para(m_buffer, 1)->GetAttributes();
    EXPECT_EQ(item.GetBulletNumber(), 7);
    EXPECT_EQ(Level(Para(m_buffer, 1)), 1);
    EXPECT_EQ(item.GetListStyleName(), wxS("Numbers"));

    // Paragraph style and list style together: the level keeps its indent.
    const wxRichTextAttr& both = Para(m_buffer, 2)->GetAttributes();
    EXPECT_EQ(both.GetFontFaceName(), wxS("Serif"));
    EXPECT_EQ(Level(Para(m_buffer, 2)), 2);
    EXPECT_EQ(both.GetBulletNumber(), 7);

    EXPECT_TRUE(Para(m_buffer, 3)->GetAttributes() == unknownBefore);

    // Nothing the sheet knows: false.
    wxRichTextBuffer other;
    AddParagraph(other, {{wxS("x"), wxRichTextAttr()}}, unknown);
    EXPECT_FALSE(other.ApplyStyleSheet(&m_sheet));
}


// The undoable forms, through a buffer shown in an editing control.

class RichTextBoxListsUndo : public rstest::ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        m_sheet.AddListStyle(MakeList(wxS("Numbers"), NumberedBullet));
        Buffer().SetStyleSheet(&m_sheet);
        Buffer().Clear();
        for (int i = 0; i < 3; i++)
            AddParagraph(Buffer(), {{wxS("item"), wxRichTextAttr()}});
        Commands().ClearCommands();
    }
    void TearDown() override
    {
        Buffer().SetStyleSheet(nullptr);
        ControlFixture::TearDown();
    }

    wxRichTextStyleSheet m_sheet;
};

TEST_F(RichTextBoxListsUndo, ListChangesUndoAndRedoExactly)
{
    const wxRichTextRange all = Buffer().GetOwnRange();
    const auto plain = Snapshot(Buffer());

    ASSERT_TRUE(Buffer().SetListStyle(all, wxS("Numbers"),
                                      wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_RENUMBER, 1));
    EXPECT_EQ(LastCommandName(), wxS("Change List Style"));
    EXPECT_EQ(Para(Buffer(), 2)->GetAttributes().GetBulletNumber(), 3);
    const auto listed = Snapshot(Buffer());

    ASSERT_TRUE(Buffer().PromoteList(-1, wxRichTextRange(5, 9), wxS("Numbers"),
                                     wxRICHTEXT_SETSTYLE_WITH_UNDO));
    EXPECT_EQ(LastCommandName(), wxS("Renumber List"));
    EXPECT_EQ(Level(Para(Buffer(), 1)), 1);
    const auto promoted = Snapshot(Buffer());

    ASSERT_TRUE(Buffer().ClearListStyle(all, wxRICHTEXT_SETSTYLE_WITH_UNDO));
    EXPECT_FALSE(Para(Buffer(), 0)->GetAttributes().HasBulletStyle());

    ASSERT_TRUE(Commands().Undo());
    EXPECT_TRUE(SameParagraphs(Buffer(), *promoted));
    ASSERT_TRUE(Commands().Undo());
    EXPECT_TRUE(SameParagraphs(Buffer(), *listed));
    ASSERT_TRUE(Commands().Undo());
    EXPECT_TRUE(SameParagraphs(Buffer(), *plain));

    ASSERT_TRUE(Commands().Redo());
    EXPECT_TRUE(SameParagraphs(Buffer(), *listed));
    ASSERT_TRUE(Commands().Redo());
    EXPECT_TRUE(SameParagraphs(Buffer(), *promoted));
}
