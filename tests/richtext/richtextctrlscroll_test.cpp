// Covers components/richtext/src/richtext/richtextctrlscroll.cpp
#include "richtext/richtextctrl.h"
#include "richtext/richtextline.h"

#include "richtextscrolltestsupport.h"

#include <gtest/gtest.h>
#include <wx/utils.h>

using rbtest::ScrollingControlTest;

namespace {

int PixelsPerUnitY(const wxRichTextCtrl* ctrl)
{
    int x = 0;
    int y = 0;
    ctrl->GetScrollPixelsPerUnit(&x, &y);
    return y;
}

void SendSize(wxRichTextCtrl* ctrl)
{
    wxSizeEvent event(ctrl->GetSize(), ctrl->GetId());
    event.SetEventObject(ctrl);
    ctrl->GetEventHandler()->ProcessEvent(event);
}

TEST_F(ScrollingControlTest, LayoutSizesTheScrollBarToTheContent)
{
    const wxRichTextBuffer& buffer = m_ctrl->GetBuffer();
    EXPECT_FALSE(buffer.IsDirty());
    ASSERT_EQ(PixelsPerUnitY(m_ctrl), 5);
    const int units = int((buffer.GetCachedSize().y + TopMargin()) / 5.0 + 0.5);
    EXPECT_EQ(m_ctrl->GetVirtualSize().y, units * 5);
    EXPECT_GT(units * 5, ClientHeight());

    // A disabled scroll bar, or a buffer without any paragraph, has none.
    m_ctrl->EnableVerticalScrollbar(false);
    EXPECT_EQ(PixelsPerUnitY(m_ctrl), 0);
    m_ctrl->EnableVerticalScrollbar(true);
    EXPECT_EQ(PixelsPerUnitY(m_ctrl), 5);
    m_ctrl->GetBuffer().Clear();
    m_ctrl->SetupScrollbars();
    EXPECT_EQ(PixelsPerUnitY(m_ctrl), 0);
}

TEST_F(ScrollingControlTest, AFrozenControlSetsUpItsScrollBarWhenThawed)
{
    m_ctrl->EnableVerticalScrollbar(false);
    m_ctrl->Freeze();
    m_ctrl->EnableVerticalScrollbar(true);
    EXPECT_EQ(PixelsPerUnitY(m_ctrl), 0);
    m_ctrl->Thaw();
    EXPECT_EQ(PixelsPerUnitY(m_ctrl), 5);
}

TEST_F(ScrollingControlTest, VisibleLineAtAWrapFollowsTheCaret)
{
    wxString words;
    for (int i = 0; i < 40; i++)
        words += wxS("word ");
    wxRichTextBuffer& buffer = m_ctrl->GetBuffer();
    buffer.Clear();
    buffer.AddParagraph(words);
    buffer.UpdateRanges();
    buffer.Invalidate(wxRICHTEXT_ALL);
    m_ctrl->LayoutContent();

    const wxRichTextLineList& lines =
        dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(0))->GetLines();
    ASSERT_GE(lines.GetCount(), 2u);
    wxRichTextLine* first = lines.GetFirst()->GetData();
    wxRichTextLine* second = lines.GetFirst()->GetNext()->GetData();
    const long wrap = second->GetAbsoluteRange().GetStart() - 1;

    // The caret standing at the wrap shows at the end of the first line,
    // unless it was put at the start of the second.
    m_ctrl->SetCaretPosition(wrap, false);
    EXPECT_EQ(m_ctrl->GetVisibleLineForCaretPosition(wrap), first);
    m_ctrl->SetCaretPosition(wrap, true);
    EXPECT_EQ(m_ctrl->GetVisibleLineForCaretPosition(wrap), second);
    m_ctrl->SetCaretPosition(-1, false);
    EXPECT_EQ(m_ctrl->GetVisibleLineForCaretPosition(wrap), second);
    // The start of a paragraph is never the end of a line above it.
    EXPECT_EQ(m_ctrl->GetVisibleLineForCaretPosition(-1), first);

    // Without layout there is no line, and nothing scrolls.
    auto* unlaid = new wxRichTextCtrl(m_frame);
    EXPECT_EQ(unlaid->GetVisibleLineForCaretPosition(-1), nullptr);
    EXPECT_FALSE(unlaid->ScrollIntoView(-1, WXK_DOWN));
}

TEST_F(ScrollingControlTest, ForwardMovesBringALineBelowToTheBottom)
{
    const wxRect line = LineRect(40);
    ASSERT_GT(line.GetBottom(), ClientHeight());

    EXPECT_FALSE(m_ctrl->ScrollIntoView(ParagraphStart(40) - 1, WXK_TAB));
    EXPECT_EQ(ViewStartY(), 0);

    EXPECT_TRUE(m_ctrl->ScrollIntoView(ParagraphStart(40) - 1, WXK_DOWN));
    // The line's bottom meets the bottom margin, rounded up to whole units.
    const int visibleBottom = ViewStartY() + ClientHeight() - BottomMargin();
    EXPECT_GE(visibleBottom, line.y + line.height);
    EXPECT_LT(visibleBottom, line.y + line.height + 5);
    EXPECT_TRUE(m_ctrl->IsPositionVisible(ParagraphStart(40)));

    // Once in view it stays put.
    const int start = ViewStartY();
    EXPECT_FALSE(m_ctrl->ScrollIntoView(ParagraphStart(40) - 1, WXK_NUMPAD_PAGEDOWN));
    EXPECT_EQ(ViewStartY(), start);
}

TEST_F(ScrollingControlTest, BackwardMovesBringALineAboveToTheTop)
{
    m_ctrl->SetLineHeight(1);
    m_ctrl->SetupScrollbars();
    ScrollToY(LineRect(30).y);

    const wxRect line = LineRect(5);
    EXPECT_TRUE(m_ctrl->ScrollIntoView(ParagraphStart(5) - 1, WXK_UP));
    EXPECT_EQ(ViewStartY(), line.y - TopMargin());
    EXPECT_TRUE(m_ctrl->IsPositionVisible(ParagraphStart(5)));

    // A backward move to a line below the view still brings it wholly in.
    ScrollToY(0);
    const wxRect below = LineRect(40);
    EXPECT_TRUE(m_ctrl->ScrollIntoView(ParagraphStart(40) - 1, WXK_LEFT));
    EXPECT_EQ(ViewStartY() + ClientHeight() - BottomMargin(), below.y + below.height);

    // A forward move to a line above the view brings it to the top too.
    ScrollToY(LineRect(30).y);
    EXPECT_TRUE(m_ctrl->ScrollIntoView(ParagraphStart(5) - 1, WXK_RIGHT));
    EXPECT_EQ(ViewStartY(), line.y - TopMargin());
}

TEST_F(ScrollingControlTest, VisibilityCountsTheMargins)
{
    m_ctrl->SetLineHeight(1);
    m_ctrl->SetupScrollbars();
    const wxRect line = LineRect(20);
    const long pos = ParagraphStart(20);

    ScrollToY(line.y - TopMargin());
    EXPECT_TRUE(m_ctrl->IsPositionVisible(pos));
    ScrollToY(line.y - TopMargin() + 1);
    EXPECT_FALSE(m_ctrl->IsPositionVisible(pos));

    const int lowest = line.GetBottom() - ClientHeight() + BottomMargin();
    ScrollToY(lowest);
    EXPECT_TRUE(m_ctrl->IsPositionVisible(pos));
    ScrollToY(lowest - 1);
    EXPECT_FALSE(m_ctrl->IsPositionVisible(pos));
}

TEST_F(ScrollingControlTest, ShowPositionScrollsOnlyWhenNeeded)
{
    m_ctrl->ShowPosition(ParagraphStart(2));
    EXPECT_EQ(ViewStartY(), 0);

    m_ctrl->ShowPosition(ParagraphStart(45));
    EXPECT_GT(ViewStartY(), 0);
    EXPECT_TRUE(m_ctrl->IsPositionVisible(ParagraphStart(45)));
    EXPECT_EQ(m_ctrl->GetFirstVisiblePoint().y, m_ctrl->GetLogicalPoint(wxPoint(0, 0)).y);
    EXPECT_EQ(m_ctrl->GetPhysicalPoint(m_ctrl->GetLogicalPoint(wxPoint(3, 4))), wxPoint(3, 4));
}

class CentreCaretTest : public ScrollingControlTest
{
protected:
    long ControlStyle() const override { return wxRE_MULTILINE | wxRE_CENTRE_CARET; }
};

TEST_F(CentreCaretTest, TheLineGoesToTheMiddleWhereTheContentAllows)
{
    m_ctrl->SetLineHeight(1);
    m_ctrl->SetupScrollbars();

    EXPECT_TRUE(m_ctrl->ScrollIntoView(ParagraphStart(30) - 1, WXK_DOWN));
    EXPECT_EQ(ViewStartY(), LineRect(30).y - ClientHeight() / 2);

    // Near the top the ordinary rules apply: a line in view does not move it.
    ScrollToY(0);
    EXPECT_FALSE(m_ctrl->ScrollIntoView(ParagraphStart(1) - 1, WXK_DOWN));
    EXPECT_EQ(ViewStartY(), 0);
}

TEST_F(ScrollingControlTest, AResizeOfALongBufferDefersTheFullLayout)
{
    const long end = m_ctrl->GetBuffer().GetOwnRange().GetEnd();

    // Up to the threshold the whole buffer waits for the next layout.
    m_ctrl->SetDelayedLayoutThreshold(end);
    SendSize(m_ctrl);
    EXPECT_FALSE(m_ctrl->GetFullLayoutRequired());
    EXPECT_TRUE(m_ctrl->GetBuffer().IsDirty());
    m_ctrl->LayoutContent();

    // Beyond it only the part in view is laid out now; the line at the top
    // of the view is shown again once the rest follows.
    m_ctrl->SetDelayedLayoutThreshold(end - 1);
    m_ctrl->SetLineHeight(1);
    m_ctrl->SetupScrollbars();
    ScrollToY(LineRect(30).y);
    const long firstVisible = m_ctrl->GetFirstVisiblePosition();
    EXPECT_EQ(firstVisible, ParagraphStart(30));
    SendSize(m_ctrl);
    EXPECT_TRUE(m_ctrl->GetFullLayoutRequired());
    EXPECT_FALSE(m_ctrl->GetBuffer().IsDirty());

    m_ctrl->ForceDelayedLayout();
    EXPECT_FALSE(m_ctrl->GetFullLayoutRequired());
    EXPECT_FALSE(m_ctrl->GetBuffer().IsDirty());
    EXPECT_TRUE(m_ctrl->IsPositionVisible(firstVisible));

    // With nothing pending, forcing changes nothing.
    const int start = ViewStartY();
    m_ctrl->ForceDelayedLayout();
    EXPECT_EQ(ViewStartY(), start);
}

TEST_F(ScrollingControlTest, IdleTimeCompletesTheDelayedLayout)
{
    m_ctrl->SetDelayedLayoutThreshold(1);
    SendSize(m_ctrl);
    ASSERT_TRUE(m_ctrl->GetFullLayoutRequired());

    wxMilliSleep(60);
    wxIdleEvent idle;
    m_ctrl->GetEventHandler()->ProcessEvent(idle);
    EXPECT_FALSE(m_ctrl->GetFullLayoutRequired());
    EXPECT_FALSE(m_ctrl->GetBuffer().IsDirty());
}

} // namespace
