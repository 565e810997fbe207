// Covers components/richtext/src/richtext/richtextboxnumbering.cpp
#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"

#include "richtextboxstyletestsupport.h"

#include <gtest/gtest.h>
#include <vector>

using rstest::Aligned;
using rstest::Continuation;
using rstest::Item;
using rstest::Level;
using rstest::NumberedBullet;
using rstest::Para;

class RichTextBoxNumbering : public rstest::ListFixture
{
};

TEST_F(RichTextBoxNumbering, NumberListStartsAndContinues)
{
    struct Case
    {
        const char* what;
        int flags;
        int startFrom;
        std::vector<int> numbers;
    };
    const std::vector<Case> cases = {
        {"continues from the first item's own number", 0, -1, {4, 5, 6}},
        {"renumber without a start", wxRICHTEXT_SETSTYLE_RENUMBER, -1, {1, 2, 3}},
        {"explicit start", 0, 10, {10, 11, 12}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_buffer.Clear();
        AddParagraphs({Item(0, 4), Item(0, 9), Item(0, 2)});
        ASSERT_TRUE(m_buffer.NumberList(All(), List(wxS("Numbers")), c.flags, c.startFrom));
        EXPECT_EQ(Numbers(), c.numbers);
    }
}

TEST_F(RichTextBoxNumbering, NumberListCountsPerLevelWithOutlineText)
{
    AddParagraphs({Item(0, 0, wxS("Outline")), Item(1, 0, wxS("Outline")), Item(1, 0, wxS("Outline")),
                   Item(0, 0, wxS("Outline")), Item(1, 0, wxS("Outline")),
                   Continuation(0)});
    // The continuation paragraph uses its own list style (no definition given).
    Para(m_buffer, 5)->GetAttributes().SetListStyleName(wxS("Outline"));
    Para(m_buffer, 5)->GetAttributes().SetLeftIndent(100, 50);

    ASSERT_TRUE(m_buffer.NumberList(All(), wxString(), wxRICHTEXT_SETSTYLE_NONE, 1));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 1, 2, 2, 1, 1}));
    std::vector<wxString> texts;
    for (size_t i = 0; i < m_buffer.GetChildCount(); i++)
        texts.push_back(Para(m_buffer, i)->GetAttributes().GetBulletText());
    EXPECT_EQ(texts, (std::vector<wxString>{wxS("1"), wxS("1.1"), wxS("1.2"), wxS("2"), wxS("2.1"),
                                             wxS("2.1")}));
}

TEST_F(RichTextBoxNumbering, PromoteListMovesWholeLevelsWithinBounds)
{
    struct Case
    {
        int level;
        int promoteBy;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{0, 1, 0}, {9, -1, 9}, {2, 1, 1}, {1, -2, 3}, {5, 20, 0}})
    {
        SCOPED_TRACE(testing::Message() << c.level << " by " << c.promoteBy);
        m_buffer.Clear();
        AddParagraphs({Item(c.level, 1)});
        ASSERT_TRUE(m_buffer.PromoteList(c.promoteBy, All(), List(wxS("Numbers")), 0));
        EXPECT_EQ(Level(Para(m_buffer, 0)), c.expected);
    }

    // Only paragraphs in the promotion range move; all are renumbered.
    m_buffer.Clear();
    AddParagraphs({Item(1, 1), Item(1, 2), Item(1, 3)});
    const wxRichTextRange second = Para(m_buffer, 1)->GetRange();
    ASSERT_TRUE(m_buffer.DoNumberList(All(), second, 1, List(wxS("Numbers")), 0, 1));
    EXPECT_EQ(Level(Para(m_buffer, 0)), 1);
    EXPECT_EQ(Level(Para(m_buffer, 1)), 0);
    EXPECT_EQ(Level(Para(m_buffer, 2)), 1);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 1, 1}));
}

TEST_F(RichTextBoxNumbering, FindNextParagraphNumber)
{
    wxRichTextAttr named = Item(0, 4);
    named.SetBulletName(wxS("standard/circle"));
    AddParagraphs({
        Continuation(1),                                                           // 0
        Item(0, 2, wxS("Outline"), wxTEXT_ATTR_BULLET_STYLE_OUTLINE),              // 1
        Item(0, 2, wxS("Outline"), wxTEXT_ATTR_BULLET_STYLE_OUTLINE),              // 2
        Item(0, 7, wxS("Outline"), wxTEXT_ATTR_BULLET_STYLE_OUTLINE),              // 3
        named,                                                                     // 4
        Continuation(0),                                                           // 5
        Aligned(wxTEXT_ALIGNMENT_LEFT),                                            // 6
        Item(0, 1, wxS("Unknown")),                                                // 7
    });
    Para(m_buffer, 1)->GetAttributes().SetBulletText(wxS("1.2"));
    Para(m_buffer, 2)->GetAttributes().SetBulletText(wxS("10.4.2"));
    Para(m_buffer, 3)->GetAttributes().SetBulletText(wxS("7"));

    struct Case
    {
        int para;
        bool found;
        int number;
        const char* text;
    };
    const std::vector<Case> cases = {
        {1, true, 3, "1.3"}, {2, true, 3, "10.4.3"}, {3, true, 8, "8"},
        {4, true, 5, ""},    {5, true, 5, ""},       {0, false, 0, ""},
        {6, false, 0, ""},   {7, false, 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "after paragraph " << c.para);
        wxRichTextAttr attr = Aligned(wxTEXT_ALIGNMENT_RIGHT);
        EXPECT_EQ(m_buffer.FindNextParagraphNumber(Para(m_buffer, size_t(c.para)), attr), c.found);
        if (!c.found)
            continue;
        EXPECT_EQ(attr.GetBulletNumber(), c.number);
        EXPECT_EQ(attr.GetBulletText(), wxString(c.text));
        EXPECT_FALSE(attr.HasAlignment());
        EXPECT_TRUE(attr.HasListStyleName());
    }

    wxRichTextAttr attr;
    ASSERT_TRUE(m_buffer.FindNextParagraphNumber(Para(m_buffer, 4), attr));
    EXPECT_EQ(attr.GetBulletName(), wxS("standard/circle"));
    EXPECT_EQ(attr.GetBulletStyle(), NumberedBullet);
    EXPECT_EQ(attr.GetListStyleName(), wxS("Numbers"));
    EXPECT_FALSE(m_buffer.FindNextParagraphNumber(nullptr, attr));

    m_buffer.SetStyleSheet(nullptr);
    EXPECT_FALSE(m_buffer.FindNextParagraphNumber(Para(m_buffer, 4), attr));
}

TEST_F(RichTextBoxNumbering, RenumberingAfterInsertAndDelete)
{
    AddParagraphs({Item(0), Item(0), Item(0)});
    ASSERT_TRUE(m_buffer.NumberList(All(), wxS("Numbers"), wxRICHTEXT_SETSTYLE_RENUMBER, 1));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));

    // A copy of the second item goes in before the third.
    m_buffer.InsertChild(new wxRichTextParagraph(*Para(m_buffer, 1)), Para(m_buffer, 2));
    m_buffer.UpdateRanges();
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 2, 3}));
    ASSERT_TRUE(m_buffer.NumberList(All(), wxS("Numbers"), wxRICHTEXT_SETSTYLE_RENUMBER, 1));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4}));

    wxRichTextAttr next;
    ASSERT_TRUE(m_buffer.FindNextParagraphNumber(Para(m_buffer, 3), next));
    EXPECT_EQ(next.GetBulletNumber(), 5);

    // The first item goes, and the list is numbered again.
    const wxRichTextRange first = Para(m_buffer, 0)->GetRange();
    ASSERT_TRUE(m_buffer.DeleteRange(first));
    m_buffer.UpdateRanges();
    ASSERT_EQ(m_buffer.GetChildCount(), 3u);
    ASSERT_TRUE(m_buffer.NumberList(All(), wxS("Numbers"), wxRICHTEXT_SETSTYLE_RENUMBER, 1));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
}
