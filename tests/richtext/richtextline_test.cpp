// Covers components/richtext/src/richtext/richtextline.cpp
#include "richtext/richtextline.h"
#include "richtext/richtextparagraph.h"

#include <gtest/gtest.h>
#include <memory>

TEST(RichTextLine, NewLine)
{
    wxRichTextParagraph para;
    wxRichTextLine line(&para);
    EXPECT_EQ(line.GetParent(), &para);
    EXPECT_EQ(line.GetRange(), wxRichTextRange(-1, -1));
    EXPECT_EQ(line.GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(line.GetSize(), wxSize(0, 0));
    EXPECT_EQ(line.GetDescent(), 0);
}

TEST(RichTextLine, CopyAndCloneTakeOnlyTheRange)
{
    wxRichTextParagraph para;
    wxRichTextLine line(&para);
    line.SetRange(2, 5);
    line.SetPosition(wxPoint(3, 4));
    line.SetSize(wxSize(50, 12));
    line.SetDescent(3);

    std::unique_ptr<wxRichTextLine> clone(line.Clone());
    EXPECT_EQ(clone->GetRange(), wxRichTextRange(2, 5));
    EXPECT_EQ(clone->GetParent(), nullptr);
    EXPECT_EQ(clone->GetSize(), wxSize(0, 0));
    EXPECT_EQ(clone->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(clone->GetDescent(), 0);

    wxRichTextLine other(&para);
    other = line;
    EXPECT_EQ(other.GetRange(), wxRichTextRange(2, 5));
    EXPECT_EQ(other.GetSize(), wxSize(0, 0));
    EXPECT_EQ(other.GetParent(), &para);
}

TEST(RichTextLine, AbsoluteRangeFollowsTheParagraph)
{
    wxRichTextParagraph para;
    para.SetRange(wxRichTextRange(10, 20));
    wxRichTextLine* line = para.AllocateLine(0);
    line->SetRange(3, 7);
    EXPECT_EQ(line->GetAbsoluteRange(), wxRichTextRange(13, 17));

    // Text inserted before the paragraph shifts it: the line follows
    // without a new layout.
    para.SetRange(wxRichTextRange(25, 35));
    EXPECT_EQ(line->GetAbsoluteRange(), wxRichTextRange(28, 32));

    // The line of an empty paragraph has length 0.
    line->SetRange(0, -1);
    EXPECT_EQ(line->GetAbsoluteRange(), wxRichTextRange(25, 24));
    EXPECT_EQ(line->GetAbsoluteRange().GetLength(), 0);
}

TEST(RichTextLine, AbsolutePositionAndRect)
{
    wxRichTextParagraph para;
    para.SetPosition(wxPoint(100, 200));
    wxRichTextLine* line = para.AllocateLine(0);
    line->SetPosition(wxPoint(5, 15));
    line->SetSize(wxSize(80, 14));
    EXPECT_EQ(line->GetAbsolutePosition(), wxPoint(105, 215));
    EXPECT_EQ(line->GetRect(), wxRect(105, 215, 80, 14));

    para.SetPosition(wxPoint(0, 0));
    EXPECT_EQ(line->GetRect(), wxRect(5, 15, 80, 14));
}

TEST(RichTextLine, AllocateReusesAndClearTrims)
{
    wxRichTextParagraph para;
    para.AllocateLine(0);
    para.AllocateLine(1);
    ASSERT_EQ(para.GetLines().GetCount(), 2u);

    wxRichTextLine* third = para.AllocateLine(3);
    EXPECT_EQ(para.GetLines().GetCount(), 3u);
    EXPECT_EQ(para.GetLines().GetLast()->GetData(), third);
    EXPECT_EQ(third->GetParent(), &para);

    para.AllocateLine(3);
    para.AllocateLine(4);
    ASSERT_EQ(para.GetLines().GetCount(), 5u);

    // An existing line is the same object, initialised again.
    wxRichTextLine* second = para.GetLines().Item(1)->GetData();
    second->SetRange(4, 9);
    second->SetSize(wxSize(30, 10));
    EXPECT_EQ(para.AllocateLine(1), second);
    EXPECT_EQ(second->GetRange(), wxRichTextRange(-1, -1));
    EXPECT_EQ(second->GetSize(), wxSize(0, 0));
    EXPECT_EQ(para.GetLines().GetCount(), 5u);

    EXPECT_TRUE(para.ClearUnusedLines(2));
    EXPECT_EQ(para.GetLines().GetCount(), 2u);
    EXPECT_EQ(para.GetLines().Item(1)->GetData(), second);
    EXPECT_TRUE(para.ClearUnusedLines(5));
    EXPECT_EQ(para.GetLines().GetCount(), 2u);
    para.ClearLines();
    EXPECT_TRUE(para.GetLines().IsEmpty());
}
