// Covers components/src/richtextutils/richtextutilities_clipboardpaste.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextutilities.h"

#include "../richtext/richtextedittestsupport.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextparagraph.h"

#include <wx/frame.h>

namespace
{

class PasteParagraphStyleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("test"), wxDefaultPosition, wxSize(500, 400));
        m_ctrl = new wxRichTextCtrl(m_frame);
        wxRichTextBuffer& buffer = m_ctrl->GetBuffer();
        rbtest::SetParagraphs(buffer, {wxS("Body text"), wxS("Quote text"), wxS("Plain")});
        StyleOf(buffer, 0, wxS("Body"));
        StyleOf(buffer, 1, wxS("Quote"));
        rbtest::SetParagraphs(m_pasted, {wxS("xy")});
    }
    void TearDown() override { m_frame->Destroy(); }

    static void StyleOf(wxRichTextBuffer& buffer, size_t i, const wxString& name)
    {
        dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(i))->GetAttributes().SetParagraphStyleName(name);
    }
    wxString PastedStyle() const
    {
        return dynamic_cast<wxRichTextParagraph*>(m_pasted.GetChild(0))->GetAttributes().GetParagraphStyleName();
    }

    wxFrame* m_frame = nullptr;
    wxRichTextCtrl* m_ctrl = nullptr;
    wxRichTextBuffer m_pasted;
};

TEST_F(PasteParagraphStyleTest, TextPastedInsideAParagraphTakesItsStyleName)
{
    // "Quote text" runs from 10 to 19; the caret after "Quote" is 14.
    EXPECT_TRUE(RichTextUtilities::CheckAndSetFirstParagraphStyleToCurrentParagraphStyle(m_pasted, m_ctrl, 14));
    EXPECT_EQ(PastedStyle(), wxS("Quote"));
}

TEST_F(PasteParagraphStyleTest, StartsStylelessParagraphsAndEmptyTextAreLeftAlone)
{
    struct Case
    {
        const char* name;
        int position;
    };
    const Case cases[] = {
        {"start of the quote", 9},
        {"start of the document", -1},
        {"paragraph without a style name", 22},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(
            RichTextUtilities::CheckAndSetFirstParagraphStyleToCurrentParagraphStyle(m_pasted, m_ctrl, c.position));
        EXPECT_TRUE(PastedStyle().empty());
    }

    rbtest::SetParagraphs(m_pasted, {wxS("")});
    EXPECT_FALSE(RichTextUtilities::CheckAndSetFirstParagraphStyleToCurrentParagraphStyle(m_pasted, m_ctrl, 14));
    wxRichTextBuffer empty;
    EXPECT_FALSE(RichTextUtilities::CheckAndSetFirstParagraphStyleToCurrentParagraphStyle(empty, m_ctrl, 14));
    EXPECT_FALSE(RichTextUtilities::CheckAndSetFirstParagraphStyleToCurrentParagraphStyle(m_pasted, nullptr, 14));
}

} // namespace
