// Covers components/richtext/src/richtext/richtextparagraphwrap.cpp
#include <gtest/gtest.h>

#include "richtextlayoutdump.h"

using rttest::LayoutFixture;

namespace {

/// The wrap position for a line starting at start, with and without the
/// paragraph's cumulative extents.
std::pair<long, long> WrapBothWays(LayoutFixture& f, wxRichTextParagraph* para, long start,
                                   int width)
{
    wxArrayInt extents;
    wxSize size;
    int descent = 0;
    para->GetRangeSize(para->GetRange(), size, descent, f.m_dc, f.m_context,
                       wxRICHTEXT_UNFORMATTED, para->GetPosition(), wxDefaultSize, &extents);
    const wxRichTextRange range(start, para->GetRange().GetEnd() - 1);
    long withExtents = -100, byHalving = -100;
    EXPECT_TRUE(para->FindWrapPosition(range, f.m_dc, f.m_context, width, withExtents, &extents));
    EXPECT_TRUE(para->FindWrapPosition(range, f.m_dc, f.m_context, width, byHalving, nullptr));
    return {withExtents, byHalving};
}

} // namespace

TEST(RichTextParagraphWrap, MeasuredAndHalvedWrapPositionsAgree)
{
    LayoutFixture f;
    // Positions: "one two three" 0..12, then "fourfivesix" 13..23 in a second run.
    wxRichTextParagraph* para = f.Add(wxS("one two three"));
    para->AppendChild(new wxRichTextPlainText(wxS("fourfivesix"), para));
    f.m_buffer.UpdateRanges();
    const int cw = f.CharWidth();

    struct Case
    {
        long start;
        int widthInChars;
        long expected;
    };
    const Case cases[] = {
        {0, 5, 3},    // "one " ends at its space
        {0, 9, 7},    // "one two " ends at the second space
        {4, 5, 7},    // from "two": "two "
        {8, 8, 15},   // "threefou": no space, cut mid-word across the runs
        {13, 4, 16},  // "four" fits exactly
        {13, 100, 23}, // everything fits
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(wxString::Format(wxS("start %ld width %d"), c.start, c.widthInChars));
        const std::pair<long, long> wraps = WrapBothWays(f, para, c.start, c.widthInChars * cw);
        EXPECT_EQ(wraps.first, c.expected);
        EXPECT_EQ(wraps.second, c.expected);
    }
}

TEST(RichTextParagraphWrap, ForcedBreakEndsTheLineWithIt)
{
    LayoutFixture f;
    wxRichTextParagraph* para = f.Add(wxS("ab cd") + wxString(wxRichTextLineBreakChar) + wxS("ef gh"));
    const std::pair<long, long> wraps = WrapBothWays(f, para, 0, 100 * f.CharWidth());
    EXPECT_EQ(wraps.first, 5);
    EXPECT_EQ(wraps.second, 5);
}

TEST(RichTextParagraphWrap, EmptyRangeFails)
{
    LayoutFixture f;
    wxRichTextParagraph* para = f.Add(wxS("abc"));
    long wrap = -100;
    EXPECT_FALSE(para->FindWrapPosition(wxRichTextRange(2, 1), f.m_dc, f.m_context, 100, wrap,
                                        nullptr));
    EXPECT_EQ(wrap, -100);
}

TEST(RichTextParagraphWrap, FirstLineBreakIsFoundOnlyInTheRunHoldingThePosition)
{
    LayoutFixture f;
    const wxString lineBreak(wxRichTextLineBreakChar);
    // "ab" 0..1, then "c<break>d<break>" 2..5.
    wxRichTextParagraph* para = f.Add(wxS("ab"));
    para->AppendChild(new wxRichTextPlainText(wxS("c") + lineBreak + wxS("d") + lineBreak, para));
    f.m_buffer.UpdateRanges();

    EXPECT_EQ(para->GetFirstLineBreakPosition(0), -1);
    EXPECT_EQ(para->GetFirstLineBreakPosition(2), 3);
    EXPECT_EQ(para->GetFirstLineBreakPosition(3), 3);
    EXPECT_EQ(para->GetFirstLineBreakPosition(4), 5);
    EXPECT_EQ(para->GetFirstLineBreakPosition(6), -1); // the paragraph break
}
