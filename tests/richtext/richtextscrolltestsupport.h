// A shown frame holding one editing control whose laid-out document is much
// taller than the control, for the tests of scrolling and visibility.
#pragma once

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

#include "richtext/richtextctrl.h"
#include "richtext/richtextline.h"

namespace rbtest {

class ScrollingControlTest : public ::testing::Test
{
protected:
    /// Paragraphs "Line 0" ... "Line 59"; each is one line.
    static constexpr int kParagraphs = 60;

    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("test"));
        m_ctrl = new wxRichTextCtrl(m_frame, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, ControlStyle());
        m_frame->SetClientSize(320, 200);
        m_frame->Show();
        wxYield();
        FillAndLayOut();
    }

    void TearDown() override { delete m_frame; }

    virtual long ControlStyle() const { return wxRE_MULTILINE; }

    void FillAndLayOut()
    {
        wxRichTextBuffer& buffer = m_ctrl->GetBuffer();
        buffer.Clear();
        for (int i = 0; i < kParagraphs; i++)
            buffer.AddParagraph(wxString::Format(wxS("Line %d"), i));
        buffer.UpdateRanges();
        buffer.Invalidate(wxRICHTEXT_ALL);
        m_ctrl->LayoutContent();
    }

    /// The first character position of paragraph i.
    long ParagraphStart(int i) const
    {
        return m_ctrl->GetBuffer().GetChild(size_t(i))->GetRange().GetStart();
    }

    /// Paragraph i's only line, in logical pixels.
    wxRect LineRect(int i) const
    {
        const wxRichTextLine* line = m_ctrl->GetBuffer().GetLineAtPosition(ParagraphStart(i));
        return line ? m_ctrl->GetScaledRect(line->GetRect()) : wxRect();
    }

    int ViewStartY() const { return m_ctrl->GetFirstVisiblePoint().y; }
    int ClientHeight() const { return m_ctrl->GetClientSize().y; }
    int TopMargin() const { return m_ctrl->GetBuffer().GetTopMargin(); }
    int BottomMargin() const { return m_ctrl->GetBuffer().GetBottomMargin(); }

    /// Scrolls so that the view starts at the given logical y (a multiple of the line height).
    void ScrollToY(int y)
    {
        m_ctrl->Scroll(0, y / m_ctrl->GetLineHeight());
        ASSERT_EQ(ViewStartY(), y);
    }

    wxFrame* m_frame = nullptr;
    wxRichTextCtrl* m_ctrl = nullptr;
};

} // namespace rbtest
