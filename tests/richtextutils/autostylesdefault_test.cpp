// Covers components/src/richtextutils/autostylesdefault.cpp

#include <gtest/gtest.h>

#include "richtextutils/autostyles.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

#include "../richtext/richtextedittestsupport.h"
#include "richtextstyledparagraphtestsupport.h"

#include <wx/frame.h>

#include <initializer_list>
#include <utility>

namespace
{

using rtustyle::AddParagraph;
using rtustyle::Run;

wxRichTextAttr Bold()
{
    wxRichTextAttr attr;
    attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    return attr;
}

wxRichTextAttr Linked(const wxString& url)
{
    wxRichTextAttr attr;
    attr.SetURL(url);
    return attr;
}

wxRichTextObject* RunOf(wxRichTextParagraph* para, size_t index)
{
    return para->GetChildren().Item(index)->GetData();
}

// A buffer with a style sheet holding the paragraph style "Normal" and the
// character style "Strong"; style-sheet events are recorded.
class EnsureNamedTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_sheet.AddParagraphStyle(new wxRichTextParagraphStyleDefinition(wxS("Normal")));
        auto* strong = new wxRichTextCharacterStyleDefinition(wxS("Strong"));
        strong->SetStyle(Bold());
        m_sheet.AddCharacterStyle(strong);
        m_buffer.SetStyleSheet(&m_sheet);
        m_buffer.AddEventHandler(&m_events);
    }
    void TearDown() override { m_buffer.RemoveEventHandler(&m_events); }

    size_t SheetEvents() const { return m_events.Count(wxEVT_RICHTEXT_STYLESHEET_CHANGED); }

    wxRichTextStyleSheet m_sheet;
    wxRichTextBuffer m_buffer;
    rbtest::EventRecorder m_events;
};

TEST_F(EnsureNamedTest, UnnamedFormattingGetsAutomaticStyles)
{
    wxRichTextAttr centred;
    centred.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    wxRichTextAttr boldLink = Bold();
    boldLink.SetURL(wxS("https://kovel.example/"));
    wxRichTextAttr strong;
    strong.SetCharacterStyleName(wxS("Strong"));
    wxRichTextParagraph* para = AddParagraph(m_buffer, centred,
                                             {{wxS("plain "), wxRichTextAttr()},
                                              {wxS("bold"), Bold()},
                                              {wxS("link"), Linked(wxS("https://kovel.example/"))},
                                              {wxS("both"), boldLink},
                                              {wxS("named"), strong}});
    m_buffer.UpdateRanges();

    wxAutomaticStylesHelper helper(&m_buffer);
    ASSERT_TRUE(helper.EnsureStylesAreNamed());

    EXPECT_EQ(para->GetAttributes().GetParagraphStyleName(), wxS("Current + Centre Alignment"));
    EXPECT_EQ(para->GetAttributes().GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_FALSE(RunOf(para, 0)->GetAttributes().HasCharacterStyleName());
    EXPECT_EQ(RunOf(para, 1)->GetAttributes().GetCharacterStyleName(), wxS("Current + Bold"));
    EXPECT_EQ(RunOf(para, 1)->GetAttributes().GetFontWeight(), wxFONTWEIGHT_BOLD);
    // A run carrying only a link is left alone.
    EXPECT_FALSE(RunOf(para, 2)->GetAttributes().HasCharacterStyleName());
    // A linked bold run shares the bold style and keeps its link.
    EXPECT_EQ(RunOf(para, 3)->GetAttributes().GetCharacterStyleName(), wxS("Current + Bold"));
    EXPECT_EQ(RunOf(para, 3)->GetAttributes().GetURL(), wxS("https://kovel.example/"));
    EXPECT_FALSE(m_sheet.FindCharacterStyle(wxS("Current + Bold"))->GetStyle().HasURL());
    EXPECT_EQ(RunOf(para, 4)->GetAttributes().GetCharacterStyleName(), wxS("Strong"));
    EXPECT_EQ(SheetEvents(), 1u);

    // Everything is named now: nothing changes, no event.
    const size_t styles = m_sheet.GetCharacterStyleCount() + m_sheet.GetParagraphStyleCount();
    ASSERT_TRUE(helper.EnsureStylesAreNamed());
    EXPECT_EQ(m_sheet.GetCharacterStyleCount() + m_sheet.GetParagraphStyleCount(), styles);
    EXPECT_EQ(SheetEvents(), 1u);
}

TEST_F(EnsureNamedTest, NestedBoxesAreNamedToo)
{
    wxRichTextParagraph* holder = AddParagraph(m_buffer, wxRichTextAttr(), {{wxS("x"), wxRichTextAttr()}});
    auto* box = new wxRichTextParagraphLayoutBox;
    holder->AppendChild(box);
    wxRichTextParagraph* inner = AddParagraph(*box, wxRichTextAttr(), {{wxS("inner"), Bold()}});
    m_buffer.UpdateRanges();

    wxAutomaticStylesHelper helper(&m_buffer);
    ASSERT_TRUE(helper.EnsureStylesAreNamed());
    EXPECT_EQ(RunOf(inner, 0)->GetAttributes().GetCharacterStyleName(), wxS("Current + Bold"));
}

TEST_F(EnsureNamedTest, ExistingStylesAreReusedWithoutAnEvent)
{
    wxAutomaticStylesHelper helper(&m_buffer);
    bool created = false;
    ASSERT_NE(helper.FindOrCreateAutoCharacterStyle(&m_sheet, Bold(), wxEmptyString, created), nullptr);
    wxRichTextParagraph* para = AddParagraph(m_buffer, wxRichTextAttr(), {{wxS("bold"), Bold()}});
    m_buffer.UpdateRanges();

    ASSERT_TRUE(helper.EnsureStylesAreNamed());
    EXPECT_EQ(RunOf(para, 0)->GetAttributes().GetCharacterStyleName(), wxS("Current + Bold"));
    EXPECT_EQ(SheetEvents(), 0u);
}

TEST(EnsureNamedWithoutSheetTest, FailsWithoutBufferOrSheet)
{
    wxRichTextBuffer buffer;
    wxAutomaticStylesHelper helper(&buffer);
    EXPECT_FALSE(helper.EnsureStylesAreNamed());
    wxAutomaticStylesHelper none(static_cast<wxRichTextBuffer*>(nullptr));
    bool changed = false;
    bool created = false;
    wxRichTextStyleSheet sheet;
    EXPECT_FALSE(none.EnsureStylesAreNamed(&sheet, buffer, changed, created));
    EXPECT_FALSE(helper.EnsureStylesAreNamed(nullptr, buffer, changed, created));
}

// A control (id 555) in a frame over a sheet; one paragraph:
// "plain " (0-5), "bold" (6-9), "link" (10-13), "obj" (14-16).
class DefaultStyleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("test"));
        m_ctrl = new wxRichTextCtrl(m_frame, 555);
        Buffer().SetStyleSheet(&m_sheet);
        Buffer().DeleteChildren();
        AddParagraph(Buffer(), wxRichTextAttr(),
                     {{wxS("plain "), wxRichTextAttr()},
                      {wxS("bold"), Bold()},
                      {wxS("link"), Linked(wxS("https://kovel.example/"))},
                      {wxS("obj"), Linked(wxS("object:footnote"))}});
        Buffer().UpdateRanges();
        Buffer().AddEventHandler(&m_events);
    }
    void TearDown() override
    {
        Buffer().RemoveEventHandler(&m_events);
        delete m_frame;
    }

    wxRichTextBuffer& Buffer() { return m_ctrl->GetBuffer(); }
    size_t SheetEvents() const { return m_events.Count(wxEVT_RICHTEXT_STYLESHEET_CHANGED); }

    wxFrame* m_frame = nullptr;
    wxRichTextCtrl* m_ctrl = nullptr;
    wxRichTextStyleSheet m_sheet;
    rbtest::EventRecorder m_events;
};

TEST_F(DefaultStyleTest, SelectionLeavesTheTypingStyleAlone)
{
    m_ctrl->SetSelectionRange(wxRichTextRange(0, 3));
    ASSERT_TRUE(m_ctrl->HasSelection());
    wxAutomaticStylesHelper helper(m_ctrl);
    EXPECT_FALSE(helper.SetAndShowDefaultStyle(Bold()));
    EXPECT_FALSE(m_ctrl->GetDefaultStyleEx().HasFontWeight());
    EXPECT_EQ(m_sheet.GetCharacterStyleCount(), 0u);
}

TEST_F(DefaultStyleTest, CaretAlreadyShowingTheStyleNeedsNothing)
{
    m_ctrl->SetCaretPosition(7);
    wxAutomaticStylesHelper helper(m_ctrl);
    EXPECT_TRUE(helper.SetAndShowDefaultStyle(Bold()));
    EXPECT_FALSE(m_ctrl->GetDefaultStyleEx().HasFontWeight());
    EXPECT_EQ(m_sheet.GetCharacterStyleCount(), 0u);
}

TEST_F(DefaultStyleTest, NewTypingStyleIsAnAutomaticStyle)
{
    m_ctrl->SetCaretPosition(2);
    wxAutomaticStylesHelper helper(m_ctrl);
    EXPECT_FALSE(helper.SetAndShowDefaultStyle(Bold()));

    const wxRichTextAttr& typing = m_ctrl->GetDefaultStyleEx();
    EXPECT_EQ(typing.GetCharacterStyleName(), wxS("Current + Bold"));
    EXPECT_EQ(typing.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(typing.HasURL());
    EXPECT_EQ(m_ctrl->GetCaretPositionForDefaultStyle(), 2);
    ASSERT_NE(m_sheet.FindCharacterStyle(wxS("Current + Bold")), nullptr);
    ASSERT_EQ(SheetEvents(), 1u);
    EXPECT_EQ(m_events.events.back().id, 555);
    EXPECT_EQ(m_events.events.back().newSheet, &m_sheet);

    // The same request elsewhere reuses the style and announces nothing.
    m_ctrl->SetDefaultStyle(wxRichTextAttr());
    m_ctrl->SetCaretPosition(3);
    EXPECT_FALSE(helper.SetAndShowDefaultStyle(Bold()));
    EXPECT_EQ(SheetEvents(), 1u);
    EXPECT_EQ(m_sheet.GetCharacterStyleCount(), 1u);
}

TEST_F(DefaultStyleTest, TypingOnAfterALinkKeepsItButNotAfterASpecialObject)
{
    wxAutomaticStylesHelper helper(m_ctrl);
    m_ctrl->SetCaretPosition(12);
    helper.SetAndShowDefaultStyle(Bold());
    EXPECT_EQ(m_ctrl->GetDefaultStyleEx().GetURL(), wxS("https://kovel.example/"));
    EXPECT_EQ(m_ctrl->GetDefaultStyleEx().GetCharacterStyleName(), wxS("Current + Bold"));

    m_ctrl->SetDefaultStyle(wxRichTextAttr());
    m_ctrl->SetCaretPosition(15);
    helper.SetAndShowDefaultStyle(Bold());
    EXPECT_FALSE(m_ctrl->GetDefaultStyleEx().HasURL());
    EXPECT_EQ(m_ctrl->GetDefaultStyleEx().GetCharacterStyleName(), wxS("Current + Bold"));
}

TEST_F(DefaultStyleTest, SwitchingTheOnlyEffectOffClearsEffects)
{
    wxRichTextAttr superscript;
    superscript.SetTextEffectFlags(wxTEXT_ATTR_EFFECT_SUPERSCRIPT);
    superscript.SetTextEffects(wxTEXT_ATTR_EFFECT_SUPERSCRIPT);
    m_ctrl->SetDefaultStyle(superscript);
    m_ctrl->SetCaretPosition(2);

    wxRichTextAttr off;
    off.SetTextEffectFlags(wxTEXT_ATTR_EFFECT_SUPERSCRIPT);
    off.SetTextEffects(0);
    wxAutomaticStylesHelper helper(m_ctrl);
    EXPECT_FALSE(helper.SetAndShowDefaultStyle(off));
    EXPECT_FALSE(m_ctrl->GetDefaultStyleEx().HasTextEffects());
    EXPECT_EQ(m_sheet.GetCharacterStyleCount(), 0u);
}

TEST_F(DefaultStyleTest, NamedRunStyleBecomesTheBaseOfTheTypingStyle)
{
    auto* strong = new wxRichTextCharacterStyleDefinition(wxS("Strong"));
    strong->SetStyle(Bold());
    m_sheet.AddCharacterStyle(strong);
    wxRichTextAttr named = Bold();
    named.SetCharacterStyleName(wxS("Strong"));
    RunOf(dynamic_cast<wxRichTextParagraph*>(Buffer().GetChildren().GetFirst()->GetData()), 1)->SetAttributes(named);

    // Italic typed inside the named run: an automatic style based on it.
    m_ctrl->SetCaretPosition(7);
    wxRichTextAttr italic;
    italic.SetFontStyle(wxFONTSTYLE_ITALIC);
    wxAutomaticStylesHelper helper(m_ctrl);
    EXPECT_FALSE(helper.SetAndShowDefaultStyle(italic));
    EXPECT_EQ(m_ctrl->GetDefaultStyleEx().GetCharacterStyleName(), wxS("Strong + Italic"));
    wxRichTextCharacterStyleDefinition* made = m_sheet.FindCharacterStyle(wxS("Strong + Italic"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetBaseStyle(), wxS("Strong"));
}

TEST(DefaultStyleWithoutControlTest, ReportsFailure)
{
    wxRichTextBuffer buffer;
    wxAutomaticStylesHelper helper(&buffer);
    ASSERT_EQ(helper.GetRichTextCtrl(), nullptr);
    EXPECT_FALSE(helper.SetAndShowDefaultStyle(Bold()));
}

} // namespace
