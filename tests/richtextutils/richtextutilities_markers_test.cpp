// Covers components/src/richtextutils/richtextutilities_markers.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextmodule.h"

#include "richtexttexttestsupport.h"

#include <wx/cmdproc.h>
#include <wx/frame.h>

using rtutext::AddPara;
using rtutext::TextRun;

namespace {

const wxString kTag(wxUniChar(1));

class RichTextMarkersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxRichTextModuleInit();
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("test"));
        m_ctrl = new wxRichTextCtrl(m_frame, wxID_ANY);
        Buffer().Clear();
    }
    void TearDown() override { delete m_frame; }

    wxRichTextBuffer& Buffer() { return m_ctrl->GetBuffer(); }

    // The text of a paragraph, each tag shown as U+0001.
    static wxString Text(wxRichTextObject* para)
    {
        return RichTextUtilities::RichTextParagraphToPlainTextPreservingPositions(
            *dynamic_cast<wxRichTextParagraph*>(para), wxUniChar(1));
    }

    rtutext::ElementSetup m_setup;
    wxFrame* m_frame = nullptr;
    wxRichTextCtrl* m_ctrl = nullptr;
};

// A sentence marker tag, as playback places them.
wxRichTextField* Marker(bool start, const wxString& id)
{
    wxRichTextField* tag = rtutext::Tag(wxS("marker"), start, wxString());
    tag->GetProperties().SetProperty(wxS("object-name"), wxS("marker"));
    tag->GetProperties().SetProperty(wxS("Id"), id);
    return tag;
}

} // namespace

TEST_F(RichTextMarkersTest, AddWrapsEverySentenceAndUndoesByContainer)
{
    wxRichTextParagraph* para = AddPara(Buffer(), {TextRun(wxS("Hello world. How are you?"))});
    auto* box = new wxRichTextBox;
    AddPara(*box, {TextRun(wxS("Boxed."))});
    AddPara(Buffer(), {box});
    Buffer().UpdateRanges();
    Buffer().GetCommandProcessor()->ClearCommands();

    EXPECT_TRUE(RichTextUtilities::AddSentenceMarkers(m_ctrl, wxS("prefix")));
    EXPECT_EQ(kTag + wxS("Hello world.") + kTag + wxS(" ") + kTag + wxS("How are you?") + kTag, Text(para));
    EXPECT_EQ(kTag + wxS("Boxed.") + kTag, Text(box->GetChild(0)));

    // Four tags in the paragraph: two pairs, each sharing its tag identifier.
    const wxString ids[] = {wxS("prefix1"), wxS("prefix1"), wxS("prefix2"), wxS("prefix2")};
    const wxRichTextObjectList& children = para->GetChildren();
    std::vector<wxRichTextObject*> tags;
    for (wxRichTextObject* child : children)
        if (dynamic_cast<wxRichTextField*>(child))
            tags.push_back(child);
    ASSERT_EQ(4u, tags.size());
    for (size_t i = 0; i < tags.size(); i++)
    {
        const wxRichTextProperties& props = tags[i]->GetProperties();
        EXPECT_EQ(wxS("marker"), props.GetPropertyString(wxS("object-name")));
        EXPECT_EQ(wxS("marker"), props.GetPropertyString(wxS("ActualTag")));
        EXPECT_EQ(ids[i], props.GetPropertyString(wxS("Id")));
        EXPECT_EQ(wxS("yes"), props.GetPropertyString(i % 2 == 0 ? wxS("StartTag") : wxS("EndTag")));
    }
    EXPECT_FALSE(tags[0]->GetProperties().GetPropertyString(wxS("TagId")).empty());
    EXPECT_EQ(tags[0]->GetProperties().GetPropertyString(wxS("TagId")),
              tags[1]->GetProperties().GetPropertyString(wxS("TagId")));
    EXPECT_NE(tags[0]->GetProperties().GetPropertyString(wxS("TagId")),
              tags[2]->GetProperties().GetPropertyString(wxS("TagId")));
    EXPECT_EQ(wxS("prefix3"),
              dynamic_cast<wxRichTextParagraph*>(box->GetChild(0))->GetChild(0)->GetProperties().GetPropertyString(
                  wxS("Id")));

    // One undo step per container.
    wxCommandProcessor* commands = Buffer().GetCommandProcessor();
    ASSERT_TRUE(commands->CanUndo());
    EXPECT_EQ(wxS("Add Spans"), commands->GetCurrentCommand()->GetName());
    commands->Undo();
    const bool paraMarked = Text(para) != wxS("Hello world. How are you?");
    const bool boxMarked = Text(box->GetChild(0)) != wxS("Boxed.");
    EXPECT_NE(paraMarked, boxMarked);
    commands->Undo();
    EXPECT_EQ(wxS("Hello world. How are you?"), Text(para));
    EXPECT_EQ(wxS("Boxed."), Text(box->GetChild(0)));
}

TEST_F(RichTextMarkersTest, AddThenDeleteRestoresTextCaretAndSelection)
{
    wxRichTextParagraph* para = AddPara(Buffer(), {TextRun(wxS("Hello world. How are you?"))});
    Buffer().UpdateRanges();
    m_ctrl->SetSelection(13, 20); // "How are"

    RichTextUtilities::AddSentenceMarkers(m_ctrl, wxS("s"));
    long from = 0;
    long to = 0;
    ASSERT_TRUE(m_ctrl->HasSelection());
    m_ctrl->GetSelection(&from, &to);
    // The opening marker of the sentence lies inside the selection.
    EXPECT_EQ(15, from);
    EXPECT_EQ(23, to);
    EXPECT_EQ(kTag + wxS("How are"), Text(para).Mid(from, to - from));

    EXPECT_EQ(4, RichTextUtilities::DeleteMarkers(Buffer(), m_ctrl));
    Buffer().UpdateRanges();
    EXPECT_EQ(wxS("Hello world. How are you?"), Text(para));
    m_ctrl->GetSelection(&from, &to);
    EXPECT_EQ(13, from);
    EXPECT_EQ(20, to);
}

TEST_F(RichTextMarkersTest, AddWithoutElementTemplateInsertsNothing)
{
    wxRichTextParagraph* para = AddPara(Buffer(), {TextRun(wxS("One. Two."))});
    Buffer().UpdateRanges();
    wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates()->Clear();
    EXPECT_TRUE(RichTextUtilities::AddSentenceMarkers(m_ctrl, wxS("s")));
    EXPECT_EQ(wxS("One. Two."), Text(para));
    EXPECT_TRUE(RichTextUtilities::AddSentenceMarkers(nullptr, wxS("s")));
}

TEST_F(RichTextMarkersTest, DeleteMarkersRemovesOnlyMarkersEverywhere)
{
    wxRichTextBuffer buffer;
    AddPara(buffer, {Marker(true, wxS("s1")), TextRun(wxS("Hello.")), Marker(false, wxS("s1")), TextRun(wxS(" ")),
                     rtutext::Tag(wxS("b"), true, wxS("t1")), TextRun(wxS("Hi")), rtutext::Tag(wxS("b"), false, wxS("t1"))});
    auto* box = new wxRichTextBox;
    AddPara(*box, {Marker(true, wxS("s2")), TextRun(wxS("Boxed")), Marker(false, wxS("s2"))});
    AddPara(buffer, {box});
    buffer.UpdateRanges();

    EXPECT_EQ(4, RichTextUtilities::DeleteMarkers(buffer, nullptr));
    buffer.UpdateRanges();
    EXPECT_EQ(0, RichTextUtilities::DeleteMarkers(buffer, nullptr));
    // The element tags of "b" stay, one position each.
    EXPECT_EQ(wxS("Hello. ") + wxString(wxUniChar(1)) + wxS("Hi") + wxString(wxUniChar(1)),
              RichTextUtilities::RichTextParagraphToPlainTextPreservingPositions(
                  *dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(0)), wxUniChar(1)));
    EXPECT_EQ(wxS("Boxed"), RichTextUtilities::RichTextParagraphToPlainTextPreservingPositions(
                                *dynamic_cast<wxRichTextParagraph*>(box->GetChild(0)), wxUniChar(1)));
}

TEST_F(RichTextMarkersTest, DeleteMarkersKeepsCaretAndSelectionOnTheirText)
{
    wxRichTextCtrl* ctrl = m_ctrl;
    wxRichTextBuffer& buffer = Buffer();
    // Markers at 0, 6, 8 and 11: "Hello" is 1-5, "Hi" 9-10.
    const struct
    {
        long caret, from, to;        // before
        long newCaret, newFrom, newTo; // after; no selection when from is -1
    } cases[] = {
        {7, -1, -1, 5, -1, -1},  // after two marker tags: back by two
        {12, 9, 12, 8, 6, 8},    // "Hi" and its closing marker selected
    };
    for (const auto& c : cases)
    {
        buffer.Clear();
        AddPara(buffer, {Marker(true, wxS("p1")), TextRun(wxS("Hello")), Marker(false, wxS("p1")), TextRun(wxS(" ")),
                         Marker(true, wxS("p2")), TextRun(wxS("Hi")), Marker(false, wxS("p2"))});
        buffer.UpdateRanges();
        if (c.from >= 0)
            ctrl->SetSelection(c.from, c.to);
        else
            ctrl->SetInsertionPoint(c.caret);
        ASSERT_EQ(c.caret, ctrl->GetInsertionPoint());

        EXPECT_EQ(4, RichTextUtilities::DeleteMarkers(buffer, ctrl));
        buffer.UpdateRanges();
        EXPECT_EQ(c.newCaret, ctrl->GetInsertionPoint());
        EXPECT_EQ(c.from >= 0, ctrl->HasSelection());
        if (c.from >= 0)
        {
            long from = 0;
            long to = 0;
            ctrl->GetSelection(&from, &to);
            EXPECT_EQ(c.newFrom, from);
            EXPECT_EQ(c.newTo, to);
        }
    }
}
