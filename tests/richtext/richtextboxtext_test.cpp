// Covers components/richtext/src/richtext/richtextboxtext.cpp
#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextparagraphlayoutbox.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

std::vector<wxString> ParagraphTexts(const wxRichTextParagraphLayoutBox& box)
{
    std::vector<wxString> texts;
    for (int i = 0; i < box.GetParagraphCount(); i++)
        texts.push_back(box.GetParagraphText(i));
    return texts;
}

/// Paragraphs "ab", "cd", "ef" at (0..2), (3..5), (6..8), aligned left,
/// centre and right.
void FillThreeParagraphs(wxRichTextParagraphLayoutBox& box)
{
    box.AddParagraphs(wxS("ab\ncd\nef"));
    box.GetParagraphAtLine(0)->GetAttributes().SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    box.GetParagraphAtLine(1)->GetAttributes().SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    box.GetParagraphAtLine(2)->GetAttributes().SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
}

/// Gives para lines with the given relative ranges, stacked 20 pixels
/// high from y, 100 wide.
void SetLines(wxRichTextParagraph* para, std::initializer_list<wxRichTextRange> ranges, int y)
{
    para->SetPosition(wxPoint(0, y));
    int index = 0;
    for (const wxRichTextRange& range : ranges)
    {
        wxRichTextLine* line = para->AllocateLine(index);
        line->SetRange(range);
        line->SetPosition(wxPoint(0, 20 * index));
        line->SetSize(wxSize(100, 20));
        index++;
    }
}

wxRichTextLine* Line(const wxRichTextParagraph* para, size_t n)
{
    return para->GetLines().Item(n)->GetData();
}

} // namespace

TEST(RichTextBoxText, DeleteRangeJoinsParagraphs)
{
    struct Case
    {
        const char* what;
        long start, end;
        std::vector<wxString> paragraphs;
        std::vector<wxTextAttrAlignment> alignments;
    };
    const Case cases[] = {
        {"the end of A joins A and B with A's style", 2, 2,
         {wxS("abcd"), wxS("ef")}, {wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_RIGHT}},
        {"inside A to inside B takes B's style", 1, 3,
         {wxS("ad"), wxS("ef")}, {wxTEXT_ALIGNMENT_CENTRE, wxTEXT_ALIGNMENT_RIGHT}},
        {"the whole of A leaves B alone", 0, 2,
         {wxS("cd"), wxS("ef")}, {wxTEXT_ALIGNMENT_CENTRE, wxTEXT_ALIGNMENT_RIGHT}},
        {"inside A through B's end joins A with C", 1, 5,
         {wxS("aef")}, {wxTEXT_ALIGNMENT_RIGHT}},
        {"the text of A but not its end", 0, 1,
         {wxS(""), wxS("cd"), wxS("ef")},
         {wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_CENTRE, wxTEXT_ALIGNMENT_RIGHT}},
        {"the end of the last paragraph has nothing to join", 8, 8,
         {wxS("ab"), wxS("cd"), wxS("ef")},
         {wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_CENTRE, wxTEXT_ALIGNMENT_RIGHT}},
        {"from A's end into C", 2, 6,
         {wxS("abf")}, {wxTEXT_ALIGNMENT_RIGHT}},
        {"everything", 0, 8, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        wxRichTextParagraphLayoutBox box;
        FillThreeParagraphs(box);
        EXPECT_TRUE(box.DeleteRange(wxRichTextRange(c.start, c.end)));
        box.UpdateRanges();

        EXPECT_EQ(ParagraphTexts(box), c.paragraphs);
        for (size_t i = 0; i < c.alignments.size() && i < size_t(box.GetParagraphCount()); i++)
            EXPECT_EQ(box.GetParagraphAtLine(long(i))->GetAttributes().GetAlignment(), c.alignments[i]);
        for (int i = 0; i < box.GetParagraphCount(); i++)
        {
            // A paragraph is never left without a run.
            const wxRichTextParagraph* para = box.GetParagraphAtLine(i);
            ASSERT_GT(para->GetChildCount(), 0u);
            for (size_t n = 0; n < para->GetChildCount(); n++)
                EXPECT_EQ(para->GetChild(n)->GetParent(), para);
        }
        long expectedEnd = -1;
        for (const wxString& text : c.paragraphs)
            expectedEnd += long(text.length()) + 1;
        EXPECT_EQ(box.GetOwnRange().GetEnd(), expectedEnd);
    }
}

// Regression: deleting a paragraph by its own GetRange() read the range
// after the paragraph holding it was freed (the sanitizer build caught it).
TEST(RichTextBoxText, DeleteRangeTakesAParagraphsOwnRange)
{
    wxRichTextParagraphLayoutBox box;
    FillThreeParagraphs(box);
    wxRichTextParagraph* middle = box.GetParagraphAtLine(1);

    EXPECT_TRUE(box.DeleteRange(middle->GetRange()));
    box.UpdateRanges();

    EXPECT_EQ(box.GetText(), wxS("ab\nef"));
}

TEST(RichTextBoxText, DeleteRangeMovesTheRunsOfTheJoinedParagraph)
{
    wxRichTextParagraphLayoutBox box;
    FillThreeParagraphs(box);
    wxRichTextObject* secondRun = box.GetParagraphAtLine(1)->GetChild(0);
    box.DeleteRange(wxRichTextRange(2, 2));
    box.UpdateRanges();
    const wxRichTextParagraph* joined = box.GetParagraphAtLine(0);
    ASSERT_EQ(joined->GetChildCount(), 2u);
    EXPECT_EQ(joined->GetChild(1), secondRun);
    EXPECT_EQ(secondRun->GetParent(), joined);
    EXPECT_EQ(secondRun->GetRange(), wxRichTextRange(2, 3));
}

TEST(RichTextBoxText, TextForRanges)
{
    wxRichTextParagraphLayoutBox box;
    box.AddParagraphs(wxS("ab\ncd"));
    EXPECT_EQ(box.GetTextForRange(wxRichTextRange(0, 5)), wxS("ab\ncd"));
    EXPECT_EQ(box.GetTextForRange(wxRichTextRange(1, 3)), wxS("b\nc"));
    EXPECT_EQ(box.GetTextForRange(wxRichTextRange(0, 1)), wxS("ab"));
    EXPECT_EQ(box.GetTextForRange(wxRichTextRange(0, 2)), wxS("ab\n"));
    EXPECT_EQ(box.GetTextForRange(wxRichTextRange(20, 30)), wxS(""));
    EXPECT_EQ(box.GetText(), wxS("ab\ncd"));
}

TEST(RichTextBoxText, ParagraphsByNumberAndPosition)
{
    wxRichTextParagraphLayoutBox box;
    FillThreeParagraphs(box);

    EXPECT_EQ(box.GetParagraphAtLine(1), box.GetChild(1));
    EXPECT_EQ(box.GetParagraphAtLine(3), nullptr);
    EXPECT_EQ(box.GetParagraphAtLine(-1), nullptr);
    EXPECT_EQ(box.GetParagraphLength(1), 2);
    EXPECT_EQ(box.GetParagraphLength(-1), 0);
    EXPECT_EQ(box.GetParagraphLength(9), 0);
    EXPECT_EQ(box.GetParagraphText(2), wxS("ef"));
    EXPECT_EQ(box.GetParagraphText(3), wxS(""));

    EXPECT_EQ(box.XYToPosition(1, 1), 4);
    EXPECT_EQ(box.XYToPosition(5, 0), 5); // beyond the paragraph, not clipped
    EXPECT_EQ(box.XYToPosition(0, 3), -1);

    long x = -7, y = -7;
    EXPECT_TRUE(box.PositionToXY(5, &x, &y)); // the end of "cd"
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
    EXPECT_TRUE(box.PositionToXY(6, &x, &y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 2);
    EXPECT_FALSE(box.PositionToXY(9, &x, &y));
    EXPECT_FALSE(box.PositionToXY(-1, &x, &y));

    EXPECT_EQ(box.GetParagraphAtPosition(3), box.GetChild(1));
    EXPECT_EQ(box.GetParagraphAtPosition(2, true), box.GetChild(1)); // caret after "ab\n"
    EXPECT_EQ(box.GetParagraphAtPosition(-1, true), box.GetChild(0));
    EXPECT_EQ(box.GetParagraphAtPosition(9), nullptr);
}

TEST(RichTextBoxText, LeafObjectAtPosition)
{
    wxRichTextParagraphLayoutBox box;
    box.AddParagraphs(wxS("ab\n"));
    wxRichTextParagraph* para = box.GetParagraphAtLine(0);
    wxRichTextObject* first = para->GetChild(0);
    wxRichTextPlainText* second = new wxRichTextPlainText(wxS("cd"));
    para->AppendChild(second);
    box.UpdateRanges(); // "ab" (0..1), "cd" (2..3), end 4

    EXPECT_EQ(box.GetLeafObjectAtPosition(1), first);
    EXPECT_EQ(box.GetLeafObjectAtPosition(2), second);
    EXPECT_EQ(box.GetLeafObjectAtPosition(4), second); // the end belongs to the last run
    EXPECT_EQ(box.GetLeafObjectAtPosition(5), nullptr);

    // An empty paragraph's end gives its empty run.
    box.AddParagraph(wxEmptyString);
    EXPECT_EQ(box.GetLeafObjectAtPosition(5), box.GetParagraphAtLine(1)->GetChild(0));
}

TEST(RichTextBoxText, LinesByPositionHeightAndNumber)
{
    wxRichTextParagraphLayoutBox box;
    EXPECT_EQ(box.GetLineAtYPosition(0), nullptr);
    EXPECT_EQ(box.GetLineAtPosition(0), nullptr);
    EXPECT_EQ(box.GetLineSizeAtPosition(0), wxSize(0, 0));
    EXPECT_EQ(box.GetLineCount(), 0);

    // "abcdef" wrapped after "abc" (0..6), then "gh" (7..9) on one line.
    box.AddParagraphs(wxS("abcdef\ngh"));
    wxRichTextParagraph* first = box.GetParagraphAtLine(0);
    wxRichTextParagraph* second = box.GetParagraphAtLine(1);
    SetLines(first, {wxRichTextRange(0, 2), wxRichTextRange(3, 5)}, 0);
    SetLines(second, {wxRichTextRange(0, 1)}, 40);
    second->GetLines().GetFirst()->GetData()->SetSize(wxSize(60, 30));

    EXPECT_EQ(box.GetLineCount(), 3);
    EXPECT_EQ(box.GetLineAtPosition(4), Line(first, 1));
    EXPECT_EQ(box.GetLineAtPosition(2, true), Line(first, 1));
    EXPECT_EQ(box.GetLineAtPosition(6), Line(first, 1));   // the paragraph end
    EXPECT_EQ(box.GetLineAtPosition(100), Line(second, 0)); // beyond: the last line
    EXPECT_EQ(box.GetLineSizeAtPosition(8), wxSize(60, 30));

    EXPECT_EQ(box.GetLineAtYPosition(0), Line(first, 0));
    EXPECT_EQ(box.GetLineAtYPosition(19), Line(first, 0));
    EXPECT_EQ(box.GetLineAtYPosition(20), Line(first, 1));
    EXPECT_EQ(box.GetLineAtYPosition(45), Line(second, 0));
    EXPECT_EQ(box.GetLineAtYPosition(5000), Line(second, 0));

    EXPECT_EQ(box.GetParagraphForLine(Line(first, 1)), first);
    EXPECT_EQ(box.GetParagraphForLine(Line(second, 0)), second);
    EXPECT_EQ(box.GetParagraphForLine(nullptr), nullptr);

    EXPECT_EQ(box.GetLineForVisibleLineNumber(0), Line(first, 0));
    EXPECT_EQ(box.GetLineForVisibleLineNumber(1), Line(first, 1));
    EXPECT_EQ(box.GetLineForVisibleLineNumber(2), Line(second, 0));
    EXPECT_EQ(box.GetLineForVisibleLineNumber(3), nullptr);
    EXPECT_EQ(box.GetLineForVisibleLineNumber(-1), nullptr);

    // A caret before the wrapped line's first character is shown at the end
    // of the line before, unless the line start is asked for.
    EXPECT_EQ(box.GetVisibleLineNumber(2, true, false), 0);
    EXPECT_EQ(box.GetVisibleLineNumber(2, true, true), 1);
    EXPECT_EQ(box.GetVisibleLineNumber(4), 1);
    EXPECT_EQ(box.GetVisibleLineNumber(6), 1);         // after the last line
    EXPECT_EQ(box.GetVisibleLineNumber(6, true), 2);   // a paragraph start
    EXPECT_EQ(box.GetVisibleLineNumber(-1, true), 0);
    EXPECT_EQ(box.GetVisibleLineNumber(10), -1);
}

TEST(RichTextBoxText, ResetLeavesOneEmptyParagraph)
{
    wxRichTextParagraphLayoutBox box;
    FillThreeParagraphs(box);
    box.SetPartialParagraph(true);
    box.Reset();
    ASSERT_EQ(box.GetParagraphCount(), 1);
    EXPECT_EQ(box.GetText(), wxS(""));
    EXPECT_EQ(box.GetParagraphAtLine(0)->GetChildCount(), 1u);
    EXPECT_FALSE(box.GetPartialParagraph());
    EXPECT_EQ(box.GetInvalidRange(), wxRICHTEXT_ALL);
    EXPECT_EQ(box.GetOwnRange(), wxRichTextRange(0, 0));
}

namespace {

/// Counts buffer-reset events and the paragraphs present when each came.
class ResetListener : public wxEvtHandler
{
public:
    ResetListener() { Bind(wxEVT_RICHTEXT_BUFFER_RESET, &ResetListener::OnReset, this); }

    void OnReset(wxRichTextEvent& event)
    {
        ++m_events;
        m_container = event.GetContainer();
        m_paragraphsSeen = m_container ? m_container->GetParagraphCount() : -1;
    }

    int m_events = 0;
    int m_paragraphsSeen = -1;
    wxRichTextParagraphLayoutBox* m_container = nullptr;
};

} // namespace

TEST(RichTextBoxText, ResetOfABufferInAControlSendsOneEvent)
{
    wxRichTextCtrl ctrl;
    wxRichTextBuffer buffer;
    buffer.SetRichTextCtrl(&ctrl);
    buffer.AddParagraphs(wxS("old\ntext"));
    ResetListener listener;
    buffer.AddEventHandler(&listener);

    buffer.Reset();
    EXPECT_EQ(listener.m_events, 1);
    EXPECT_EQ(listener.m_container, &buffer);
    EXPECT_EQ(listener.m_paragraphsSeen, 0);
    EXPECT_EQ(buffer.GetParagraphCount(), 1);

    buffer.RemoveEventHandler(&listener);
    buffer.SetRichTextCtrl(nullptr);
}
