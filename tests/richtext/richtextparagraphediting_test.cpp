// Covers components/richtext/src/richtext/richtextparagraphediting.cpp
#include "richtext/richtextparagraph.h"

#include <gtest/gtest.h>

#include <vector>

#include "richtexttreetestobjects.h"

using rttest::TextLeaf;

namespace
{

/// A paragraph of leaves numbered from start.
void Fill(wxRichTextParagraph& para, std::initializer_list<const char*> texts, long start = 0)
{
    for (const char* text : texts)
        para.AppendChild(new TextLeaf(wxString::FromUTF8(text)));
    long end = 0;
    para.CalculateRange(start, end);
}

std::vector<wxString> Texts(const wxRichTextParagraph& para)
{
    std::vector<wxString> texts;
    for (wxRichTextObjectList::compatibility_iterator node = para.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        if (const wxRichTextPlainText* run = dynamic_cast<const wxRichTextPlainText*>(node->GetData()))
            texts.push_back(run->GetText());
        else if (const TextLeaf* leaf = dynamic_cast<const TextLeaf*>(node->GetData()))
            texts.push_back(wxS("leaf:") + leaf->m_text);
    }
    return texts;
}

} // namespace

TEST(ParagraphEditing, RangeTakesOnePositionForTheBreak)
{
    wxRichTextParagraph para;
    Fill(para, {"ab", "cde"}, 10);
    EXPECT_EQ(para.GetChild(0)->GetRange(), wxRichTextRange(10, 11));
    EXPECT_EQ(para.GetChild(1)->GetRange(), wxRichTextRange(12, 14));
    EXPECT_EQ(para.GetRange(), wxRichTextRange(10, 15));

    wxRichTextParagraph empty;
    long end = 0;
    empty.CalculateRange(7, end);
    EXPECT_EQ(end, 7);
    EXPECT_EQ(empty.GetRange(), wxRichTextRange(7, 7));
    EXPECT_EQ(empty.GetChild(0), nullptr);
}

TEST(ParagraphEditing, SplitAtReturnsTheChildStartingThere)
{
    struct Case
    {
        long pos;
        int result;   // index of the child returned afterwards, -1 for none
        int previous; // index of the previous object, -1 for none
        std::vector<wxString> texts;
    };
    const Case cases[] = {
        {3, 1, 0, {wxS("abc"), wxS("def")}},
        {0, 0, -1, {wxS("abc"), wxS("def")}},
        {4, 2, 1, {wxS("abc"), wxS("d"), wxS("ef")}},
        {6, -1, -1, {wxS("abc"), wxS("def")}},
    };
    for (const Case& c : cases)
    {
        wxRichTextParagraph para;
        para.AppendChild(new wxRichTextPlainText(wxS("abc")));
        para.AppendChild(new wxRichTextPlainText(wxS("def")));
        long end = 0;
        para.CalculateRange(0, end);

        wxRichTextObject* previous = &para;
        wxRichTextObject* result = para.SplitAt(c.pos, &previous);
        EXPECT_EQ(Texts(para), c.texts) << c.pos;
        EXPECT_EQ(result, c.result < 0 ? nullptr : para.GetChild(size_t(c.result))) << c.pos;
        EXPECT_EQ(previous, c.previous < 0 ? nullptr : para.GetChild(size_t(c.previous))) << c.pos;
        if (result)
        {
            EXPECT_EQ(result->GetParent(), &para);
        }
    }

    // A child that cannot split is passed over; no previous pointer is fine.
    wxRichTextParagraph para;
    Fill(para, {"abc"});
    EXPECT_EQ(para.SplitAt(1), nullptr);
    EXPECT_EQ(para.GetChildCount(), 1u);
}

TEST(ParagraphEditing, InsertTextGrowsTheRunAndShiftsWhatFollows)
{
    wxRichTextParagraph para;
    para.AppendChild(new wxRichTextPlainText(wxS("abc")));
    para.AppendChild(new wxRichTextPlainText(wxS("def")));
    para.AppendChild(new TextLeaf(wxS("XY")));
    long end = 0;
    para.CalculateRange(0, end);

    EXPECT_TRUE(para.InsertText(1, wxS("12")));
    EXPECT_EQ(Texts(para), (std::vector<wxString>{wxS("a12bc"), wxS("def"), wxS("leaf:XY")}));
    EXPECT_EQ(para.GetChild(0)->GetRange(), wxRichTextRange(0, 4));
    EXPECT_EQ(para.GetChild(1)->GetRange(), wxRichTextRange(5, 7));
    EXPECT_EQ(para.GetChild(2)->GetRange(), wxRichTextRange(8, 9));

    // Inside an object that is not text: refused.
    EXPECT_FALSE(para.InsertText(8, wxS("q")));
    EXPECT_EQ(Texts(para), (std::vector<wxString>{wxS("a12bc"), wxS("def"), wxS("leaf:XY")}));
    EXPECT_EQ(para.GetChild(2)->GetRange(), wxRichTextRange(8, 9));

    // At the paragraph break: a new run at the end.
    para.CalculateRange(0, end);
    EXPECT_TRUE(para.InsertText(end, wxS("z")));
    ASSERT_EQ(para.GetChildCount(), 4u);
    EXPECT_EQ(para.GetChild(3)->GetParent(), &para);
    EXPECT_EQ(static_cast<wxRichTextPlainText*>(para.GetChild(3))->GetText(), wxS("z"));

    // A paragraph with nothing but an empty run gets a new run.
    wxRichTextParagraph empty;
    empty.AppendChild(new wxRichTextPlainText);
    empty.CalculateRange(0, end);
    EXPECT_TRUE(empty.InsertText(0, wxS("hi")));
    EXPECT_EQ(Texts(empty), (std::vector<wxString>{wxString(), wxS("hi")}));
}

TEST(ParagraphEditing, MovingTheTailToAnotherParagraphAndBack)
{
    wxRichTextParagraph from;
    Fill(from, {"a", "b", "c"});
    wxRichTextObject* b = from.GetChild(1);
    wxRichTextObject* c = from.GetChild(2);

    wxRichTextObjectList list;
    from.MoveToList(b, list);
    EXPECT_EQ(Texts(from), (std::vector<wxString>{wxS("leaf:a")}));
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetFirst()->GetData(), b);
    EXPECT_EQ(list.GetLast()->GetData(), c);

    wxRichTextParagraph to;
    to.MoveFromList(list);
    EXPECT_EQ(Texts(to), (std::vector<wxString>{wxS("leaf:b"), wxS("leaf:c")}));
    EXPECT_EQ(b->GetParent(), &to);
    EXPECT_EQ(c->GetParent(), &to);
    // The list keeps its entries for the caller to empty.
    EXPECT_EQ(list.GetCount(), 2u);
    list.Clear();

    // An object that is not a child moves nothing.
    TextLeaf stranger(wxS("s"));
    from.MoveToList(&stranger, list);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(from.GetChildCount(), 1u);
}

TEST(ParagraphEditing, ContiguousPlainTextCountsObjectsAsSpaces)
{
    wxRichTextParagraph para;
    para.AppendChild(new wxRichTextPlainText(wxS("ab")));
    para.AppendChild(new TextLeaf(wxS("X")));
    wxString withBreak = wxS("c");
    withBreak += wxRichTextLineBreakChar;
    para.AppendChild(new wxRichTextPlainText(withBreak));
    long end = 0;
    para.CalculateRange(0, end);

    wxString expected = wxS("ab c");
    expected += wxRichTextLineBreakChar;
    for (bool fromStart : {true, false})
    {
        wxString text = wxS("stale");
        EXPECT_TRUE(para.GetContiguousPlainText(text, wxRichTextRange(0, 4), fromStart));
        EXPECT_EQ(text, expected) << fromStart;
        EXPECT_TRUE(para.GetContiguousPlainText(text, wxRichTextRange(1, 3), fromStart));
        EXPECT_EQ(text, wxS("b c")) << fromStart;
    }
}
