// Covers components/src/richtextutils/richtextutilities_links.cpp (the link at the caret)

#include <gtest/gtest.h>

#include "richtextlinkstestsupport.h"

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextctrl.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtextstyles.h"

#include <wx/cmdproc.h>
#include <wx/frame.h>

#include <memory>

namespace
{

using rtlinks::AddPara;
using rtlinks::ChildOf;
using rtlinks::TextRun;
using rtlinks::URLOf;

class RichTextLinkAtCaretTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxRichTextModuleInit();
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("test"), wxDefaultPosition, wxSize(500, 400));
        m_ctrl = new wxRichTextCtrl(m_frame);
        m_ctrl->SetSize(0, 0, 400, 300);

        auto* base = new wxRichTextCharacterStyleDefinition(wxS("Base"));
        wxRichTextAttr bold;
        bold.SetFontWeight(wxFONTWEIGHT_BOLD);
        base->SetStyle(bold);
        m_sheet.AddCharacterStyle(base);
        auto* link = new wxRichTextCharacterStyleDefinition(wxS("Link"));
        wxRichTextAttr blue;
        blue.SetTextColour(*wxBLUE);
        link->SetStyle(blue);
        link->SetBaseStyle(wxS("Base"));
        m_sheet.AddCharacterStyle(link);
        m_ctrl->SetStyleSheet(&m_sheet);
    }
    void TearDown() override
    {
        m_ctrl->SetStyleSheet(nullptr);
        m_frame->Destroy();
    }

    void SetCaretLink(const wxString& url, const wxString& charStyle)
    {
        wxRichTextAttr attr;
        attr.SetURL(url);
        if (!charStyle.empty())
            attr.SetCharacterStyleName(charStyle);
        m_ctrl->SetDefaultStyle(attr);
    }

    // A pasted fragment: one partial paragraph holding `runs`.
    std::unique_ptr<wxRichTextParagraphLayoutBox> Fragment(std::initializer_list<wxRichTextObject*> runs)
    {
        auto box = std::make_unique<wxRichTextParagraphLayoutBox>();
        box->Clear();
        AddPara(*box, runs);
        box->SetPartialParagraph(true);
        box->UpdateRanges();
        return box;
    }

    wxRichTextStyleSheet m_sheet;
    wxFrame* m_frame = nullptr;
    wxRichTextCtrl* m_ctrl = nullptr;
};

TEST_F(RichTextLinkAtCaretTest, PastedRunsJoinTheLinkUntilAnotherLinkEndsTheWalk)
{
    SetCaretLink(wxS("#intro"), wxS("Link"));
    auto fragment = Fragment({TextRun(wxS("a")), TextRun(wxS("same"), wxS("#intro")), TextRun(wxS("b")),
                              TextRun(wxS("other"), wxS("#other")), TextRun(wxS("c"))});
    ASSERT_TRUE(RichTextUtilities::ApplyURLToInsertedBuffer(m_ctrl, fragment.get()));

    wxRichTextObject* a = ChildOf(*fragment, 0, 0);
    EXPECT_EQ(URLOf(a), wxS("#intro"));
    EXPECT_EQ(a->GetAttributes().GetCharacterStyleName(), wxS("Link"));
    // The style merged with its base: colour from "Link", weight from "Base".
    EXPECT_EQ(a->GetAttributes().GetTextColour(), *wxBLUE);
    EXPECT_EQ(a->GetAttributes().GetFontWeight(), wxFONTWEIGHT_BOLD);

    wxRichTextObject* same = ChildOf(*fragment, 0, 1);
    EXPECT_FALSE(same->GetAttributes().HasCharacterStyleName());
    EXPECT_EQ(URLOf(ChildOf(*fragment, 0, 2)), wxS("#intro"));
    EXPECT_EQ(URLOf(ChildOf(*fragment, 0, 3)), wxS("#other"));
    EXPECT_EQ(URLOf(ChildOf(*fragment, 0, 4)), wxString());
    EXPECT_FALSE(ChildOf(*fragment, 0, 4)->GetAttributes().HasCharacterStyleName());
}

TEST_F(RichTextLinkAtCaretTest, OwnCharacterStyleStaysAndUnknownStyleIsOnlyNamed)
{
    SetCaretLink(wxS("#intro"), wxS("Missing"));
    wxRichTextPlainText* emphasised = TextRun(wxS("em"));
    emphasised->GetAttributes().SetCharacterStyleName(wxS("Em"));
    auto fragment = Fragment({TextRun(wxS("a")), emphasised});
    ASSERT_TRUE(RichTextUtilities::ApplyURLToInsertedBuffer(m_ctrl, fragment.get()));

    wxRichTextObject* a = ChildOf(*fragment, 0, 0);
    EXPECT_EQ(a->GetAttributes().GetCharacterStyleName(), wxS("Missing"));
    EXPECT_FALSE(a->GetAttributes().HasTextColour());
    EXPECT_EQ(emphasised->GetAttributes().GetCharacterStyleName(), wxS("Em"));
    EXPECT_EQ(URLOf(emphasised), wxS("#intro"));
}

TEST_F(RichTextLinkAtCaretTest, NothingChangesOutsideALinkOrForWholeParagraphs)
{
    auto fragment = Fragment({TextRun(wxS("a"))});
    EXPECT_FALSE(RichTextUtilities::ApplyURLToInsertedBuffer(m_ctrl, fragment.get())); // no link at the caret

    SetCaretLink(wxS("#intro"), wxString());
    EXPECT_FALSE(RichTextUtilities::ApplyURLToInsertedBuffer(nullptr, fragment.get()));
    EXPECT_FALSE(RichTextUtilities::ApplyURLToInsertedBuffer(m_ctrl, nullptr));

    fragment->SetPartialParagraph(false);
    EXPECT_FALSE(RichTextUtilities::ApplyURLToInsertedBuffer(m_ctrl, fragment.get()));
    fragment->SetPartialParagraph(true);
    AddPara(*fragment, {TextRun(wxS("second"))});
    EXPECT_FALSE(RichTextUtilities::ApplyURLToInsertedBuffer(m_ctrl, fragment.get()));
    EXPECT_EQ(URLOf(ChildOf(*fragment, 0, 0)), wxString());

    // Only runs that already carry the link: nothing to change.
    auto linked = Fragment({TextRun(wxS("a"), wxS("#intro"))});
    EXPECT_FALSE(RichTextUtilities::ApplyURLToInsertedBuffer(m_ctrl, linked.get()));
}

TEST_F(RichTextLinkAtCaretTest, TypedTextJoinsTheLinkAsOneUndoableStep)
{
    wxRichTextBuffer& buffer = m_ctrl->GetBuffer();
    buffer.Clear();
    wxRichTextPlainText* link = TextRun(wxS("here"), wxS("#intro"));
    link->GetAttributes().SetCharacterStyleName(wxS("Missing"));
    AddPara(buffer, {TextRun(wxS("see ")), link, TextRun(wxS(" now"))});
    buffer.UpdateRanges();
    buffer.GetCommandProcessor()->ClearCommands();
    int textEvents = 0;
    m_ctrl->Bind(wxEVT_TEXT, [&textEvents](wxCommandEvent&) { textEvents++; });

    // The caret between "he" and "re", where the default style is the link's.
    m_ctrl->SetCaretPosition(5);
    SetCaretLink(wxS("#intro"), wxS("Missing"));
    RichTextUtilities::WriteTextApplyingURL(m_ctrl, wxString());
    RichTextUtilities::WriteTextApplyingURL(nullptr, wxS("XX"));
    EXPECT_EQ(buffer.GetCommandProcessor()->GetCommands().GetCount(), 0u);
    RichTextUtilities::WriteTextApplyingURL(m_ctrl, wxS("XX"));

    EXPECT_EQ(buffer.GetText(), wxS("see heXXre now"));
    // Defragmented: the typed text merged into the link's run.
    auto* para = dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(0));
    ASSERT_EQ(para->GetChildCount(), 3u);
    EXPECT_EQ(dynamic_cast<wxRichTextPlainText*>(para->GetChild(1))->GetText(), wxS("heXXre"));
    EXPECT_EQ(URLOf(para->GetChild(1)), wxS("#intro"));
    EXPECT_GE(textEvents, 1);

    EXPECT_EQ(buffer.GetCommandProcessor()->GetCommands().GetCount(), 1u);
    ASSERT_TRUE(buffer.GetCommandProcessor()->Undo());
    EXPECT_EQ(buffer.GetText(), wxS("see here now"));
    ASSERT_TRUE(buffer.GetCommandProcessor()->Redo());
    EXPECT_EQ(buffer.GetText(), wxS("see heXXre now"));
}

TEST_F(RichTextLinkAtCaretTest, FrozenControlIsNeitherDefragmentedNorNotified)
{
    wxRichTextBuffer& buffer = m_ctrl->GetBuffer();
    buffer.Clear();
    AddPara(buffer, {TextRun(wxS("see ")), TextRun(wxS("here"), wxS("#intro"))});
    buffer.UpdateRanges();
    int textEvents = 0;
    m_ctrl->Bind(wxEVT_TEXT, [&textEvents](wxCommandEvent&) { textEvents++; });

    m_ctrl->SetCaretPosition(7);
    SetCaretLink(wxS("#intro"), wxString());
    m_ctrl->Freeze();
    RichTextUtilities::WriteTextApplyingURL(m_ctrl, wxS("!"));
    m_ctrl->Thaw();

    EXPECT_EQ(buffer.GetText(), wxS("see here!"));
    auto* para = dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(0));
    ASSERT_EQ(para->GetChildCount(), 3u);
    EXPECT_EQ(URLOf(para->GetChild(2)), wxS("#intro"));
    EXPECT_EQ(textEvents, 0);
}

} // namespace
