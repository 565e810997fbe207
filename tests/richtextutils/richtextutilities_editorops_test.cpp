// Covers components/src/richtextutils/richtextutilities_editorops.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextparagraph.h"

#include "../richtext/richtextscrolltestsupport.h"

#include <wx/dcclient.h>
#include <wx/frame.h>

namespace
{

class RichTextEditorOpsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("test"), wxDefaultPosition, wxSize(500, 400));
        m_ctrl = new wxRichTextCtrl(m_frame);
        m_ctrl->SetSize(0, 0, 400, 300);
        m_ctrl->GetBuffer().AddParagraph(wxS("first line"));
        m_ctrl->GetBuffer().AddParagraph(wxS("second"));
        m_ctrl->GetBuffer().UpdateRanges();
    }
    void TearDown() override { m_frame->Destroy(); }

    wxRichTextObject* Run(size_t para) const
    {
        auto* p = dynamic_cast<wxRichTextParagraph*>(m_ctrl->GetBuffer().GetChild(para));
        return p ? p->GetChild(0) : nullptr;
    }

    wxFrame* m_frame = nullptr;
    wxRichTextCtrl* m_ctrl = nullptr;
};

TEST_F(RichTextEditorOpsTest, FocusObjectIsTheControlsOrNull)
{
    EXPECT_EQ(RichTextUtilities::GetFocusObject(m_ctrl), m_ctrl->GetFocusObject());
    EXPECT_EQ(RichTextUtilities::GetFocusObject(nullptr), nullptr);
    EXPECT_EQ(RichTextUtilities::FindLeafObjectForContextMenuEvent(nullptr, wxPoint(1, 1)), nullptr);
}

TEST_F(RichTextEditorOpsTest, KeyboardMenuTakesTheLeafAfterTheCaret)
{
    // Position 11 is the start of "second"; the caret sits just before it.
    m_ctrl->SetCaretPosition(10);
    EXPECT_EQ(RichTextUtilities::FindLeafObjectForContextMenuEvent(m_ctrl, wxDefaultPosition), Run(1));
    m_ctrl->SetCaretPosition(-1);
    EXPECT_EQ(RichTextUtilities::FindLeafObjectForContextMenuEvent(m_ctrl, wxDefaultPosition), Run(0));
}

TEST_F(RichTextEditorOpsTest, MouseMenuHitTestsTheLaidOutBuffer)
{
    wxClientDC dc(m_ctrl);
    dc.SetFont(m_ctrl->GetFont());
    wxRichTextDrawingContext context(&m_ctrl->GetBuffer());
    const wxRect rect(0, 0, 400, 300);
    ASSERT_TRUE(m_ctrl->GetBuffer().Layout(dc, context, rect, rect, wxRICHTEXT_FIXED_WIDTH | wxRICHTEXT_VARIABLE_HEIGHT));

    const wxRect first = m_ctrl->GetBuffer().GetChild(0)->GetRect();
    const wxRect second = m_ctrl->GetBuffer().GetChild(1)->GetRect();
    const wxPoint inFirst(first.x + 3, first.y + first.height / 2);
    const wxPoint inSecond(second.x + 3, second.y + second.height / 2);
    EXPECT_EQ(RichTextUtilities::FindLeafObjectForContextMenuEvent(m_ctrl, m_ctrl->ClientToScreen(inFirst)), Run(0));
    EXPECT_EQ(RichTextUtilities::FindLeafObjectForContextMenuEvent(m_ctrl, m_ctrl->ClientToScreen(inSecond)), Run(1));
}

/// The editor operations on a control whose document is taller than it.
class RichTextViewOpsTest : public rbtest::ScrollingControlTest
{
};

TEST_F(RichTextViewOpsTest, ShowPositionScrollsOnlyForALineNotWhollyInView)
{
    EXPECT_TRUE(RichTextUtilities::ShowPosition(m_ctrl, ParagraphStart(2)));
    EXPECT_EQ(ViewStartY(), 0);

    const long below = ParagraphStart(40);
    ASSERT_FALSE(RichTextUtilities::IsWholeLineVisible(m_ctrl, below));
    EXPECT_TRUE(RichTextUtilities::ShowPosition(m_ctrl, below));
    EXPECT_GT(ViewStartY(), 0);
    EXPECT_TRUE(RichTextUtilities::IsWholeLineVisible(m_ctrl, below));

    // Asked again, the line is in view and nothing moves.
    const int start = ViewStartY();
    EXPECT_TRUE(RichTextUtilities::ShowPosition(m_ctrl, below));
    EXPECT_EQ(ViewStartY(), start);

    EXPECT_FALSE(RichTextUtilities::ShowPosition(nullptr, 0));
}

TEST_F(RichTextViewOpsTest, WholeLineVisibilityStopsAtTheMargins)
{
    m_ctrl->SetLineHeight(1);
    m_ctrl->SetupScrollbars();
    // Laid-out lines already start below the top margin: the first line
    // shows at the very top of the view, whole.
    ASSERT_EQ(LineRect(0).y, TopMargin());
    EXPECT_TRUE(RichTextUtilities::IsWholeLineVisible(m_ctrl, 0));

    const wxRect line = LineRect(20);
    const int atTop = line.y - TopMargin();
    const int atBottom = line.GetBottom() - ClientHeight() + BottomMargin();
    const struct
    {
        int viewStart;
        bool visible;
    } cases[] = {
        {atTop, true}, {atTop + 1, false}, {atBottom, true}, {atBottom - 1, false}};
    for (const auto& c : cases)
    {
        ScrollToY(c.viewStart);
        EXPECT_EQ(RichTextUtilities::IsWholeLineVisible(m_ctrl, ParagraphStart(20)), c.visible)
            << "view start " << c.viewStart;
    }

    EXPECT_FALSE(RichTextUtilities::IsWholeLineVisible(nullptr, 0));
    // A control that was never laid out has no line to show.
    auto* unlaid = new wxRichTextCtrl(m_frame);
    EXPECT_FALSE(RichTextUtilities::IsWholeLineVisible(unlaid, 0));
}

TEST_F(RichTextViewOpsTest, UpdateViewCompletesADelayedLayoutAtOnce)
{
    RichTextUtilities::UpdateView(nullptr);

    m_ctrl->SetDelayedLayoutThreshold(1);
    wxSizeEvent resize(m_ctrl->GetSize(), m_ctrl->GetId());
    resize.SetEventObject(m_ctrl);
    m_ctrl->GetEventHandler()->ProcessEvent(resize);
    ASSERT_TRUE(m_ctrl->GetFullLayoutRequired());

    RichTextUtilities::UpdateView(m_ctrl);
    EXPECT_FALSE(m_ctrl->GetFullLayoutRequired());
    EXPECT_FALSE(m_ctrl->GetBuffer().IsDirty());
}

} // namespace
