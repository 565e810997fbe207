// Covers components/src/richtextutils/richtextutilities_editorops.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextparagraph.h"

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

} // namespace
