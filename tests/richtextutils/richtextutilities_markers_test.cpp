// Covers components/src/richtextutils/richtextutilities_markers.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextimage.h"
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

// The tags of a whole container go in at once: sentences that cross runs,
// an image inside a sentence, an empty paragraph and a later paragraph whose
// positions the earlier tags moved. Undo and redo must find the same places.
TEST_F(RichTextMarkersTest, AddPlacesTagsAcrossRunsAndParagraphsAndUndoRedoFindThem)
{
    const wxString image(wxUniChar(1));
    std::vector<wxRichTextParagraph*> paras = {
        AddPara(Buffer(), {TextRun(wxString()), TextRun(wxS("Hello ")), TextRun(wxS("world. Bye")), TextRun(wxS(", now."))}),
        AddPara(Buffer(), {TextRun(wxS("See ")), new wxRichTextImage, TextRun(wxS(" here. Done."))}),
        AddPara(Buffer(), {TextRun(wxString())}),
        AddPara(Buffer(), {TextRun(wxS("Last."))}),
    };
    Buffer().UpdateRanges();
    Buffer().GetCommandProcessor()->ClearCommands();
    std::vector<wxString> before;
    for (wxRichTextParagraph* para : paras)
        before.push_back(Text(para));

    RichTextUtilities::AddSentenceMarkers(m_ctrl, wxS("m"));
    const std::vector<wxString> marked = {
        kTag + wxS("Hello world.") + kTag + wxS(" ") + kTag + wxS("Bye, now.") + kTag,
        kTag + wxS("See ") + image + wxS(" here.") + kTag + wxS(" ") + kTag + wxS("Done.") + kTag,
        wxString(),
        kTag + wxS("Last.") + kTag,
    };
    for (size_t i = 0; i < paras.size(); i++)
        EXPECT_EQ(marked[i], Text(paras[i])) << "paragraph " << i;
    EXPECT_EQ(wxS("m5"), paras[3]->GetChild(0)->GetProperties().GetPropertyString(wxS("Id")));

    // The buffer is numbered as it now stands.
    std::vector<wxRichTextRange> ranges;
    for (wxRichTextParagraph* para : paras)
        for (wxRichTextObject* child : para->GetChildren())
            ranges.push_back(child->GetRange());
    Buffer().UpdateRanges();
    size_t n = 0;
    for (wxRichTextParagraph* para : paras)
        for (wxRichTextObject* child : para->GetChildren())
            EXPECT_EQ(ranges[n++], child->GetRange());

    wxCommandProcessor* commands = Buffer().GetCommandProcessor();
    ASSERT_TRUE(commands->Undo());
    EXPECT_FALSE(commands->CanUndo());
    for (size_t i = 0; i < paras.size(); i++)
        EXPECT_EQ(before[i], Text(paras[i])) << "paragraph " << i;
    ASSERT_TRUE(commands->Redo());
    for (size_t i = 0; i < paras.size(); i++)
        EXPECT_EQ(marked[i], Text(paras[i])) << "paragraph " << i;
}

// The caret and selection stay on their text also in a paragraph that the
// tags of earlier paragraphs moved on.
TEST_F(RichTextMarkersTest, AddKeepsCaretAndSelectionOnTheirTextInLaterParagraphs)
{
    const struct
    {
        long from, to;       // before: a caret at `from` when `to` is -1
        long newFrom, newTo; // after
    } cases[] = {
        {12, -1, 17, -1}, // "Th|ree"
        {11, 14, 16, 19}, // "hre"
        {5, 13, 7, 18},   // "Two." to "Th"
    };
    for (const auto& c : cases)
    {
        Buffer().Clear();
        wxRichTextParagraph* second = nullptr;
        AddPara(Buffer(), {TextRun(wxS("One. Two."))});
        second = AddPara(Buffer(), {TextRun(wxS("Three."))});
        Buffer().UpdateRanges();
        if (c.to < 0)
            m_ctrl->SetInsertionPoint(c.from);
        else
            m_ctrl->SetSelection(c.from, c.to);
        const wxString text = c.to < 0 ? wxString() : Buffer().GetTextForRange(wxRichTextRange(c.from, c.to - 1));

        RichTextUtilities::AddSentenceMarkers(m_ctrl, wxS("s"));
        if (c.to < 0)
        {
            EXPECT_EQ(c.newFrom, m_ctrl->GetInsertionPoint());
            EXPECT_EQ(wxS("ree."), Text(second).Mid(c.newFrom - second->GetRange().GetStart(), 4));
            continue;
        }
        long from = 0;
        long to = 0;
        m_ctrl->GetSelection(&from, &to);
        EXPECT_EQ(c.newFrom, from) << text;
        EXPECT_EQ(c.newTo, to) << text;
    }
}

// The tags' undo step: one per container of their own; inside a batch the
// caller opened they join it; with undo suppressed there is none. The box
// sits after tags of its own paragraph, so its place there moves.
TEST_F(RichTextMarkersTest, AddRecordsUndoAsTheCallerAsks)
{
    const wxString marked = kTag + wxS("One.") + kTag + wxS(" ") + kTag + wxS("Two.") + kTag + wxS(" ") + kTag;
    enum Mode { Own, CallersBatch, Suppressed };
    for (Mode mode : {Own, CallersBatch, Suppressed})
    {
        SCOPED_TRACE(mode);
        // Undoing the batch leaves the box of the last round as the focus.
        m_ctrl->SetFocusObject(&Buffer(), false);
        Buffer().Clear();
        auto* box = new wxRichTextBox;
        AddPara(*box, {TextRun(wxS("Boxed."))});
        wxRichTextParagraph* para = AddPara(Buffer(), {TextRun(wxS("One. Two. ")), box});
        Buffer().UpdateRanges();
        wxCommandProcessor* commands = Buffer().GetCommandProcessor();
        commands->ClearCommands();

        if (mode == CallersBatch)
            m_ctrl->BeginBatchUndo(wxS("Speak"));
        if (mode == Suppressed)
            m_ctrl->BeginSuppressUndo();
        RichTextUtilities::AddSentenceMarkers(m_ctrl, wxS("s"));
        if (mode == CallersBatch)
            m_ctrl->EndBatchUndo();
        if (mode == Suppressed)
            m_ctrl->EndSuppressUndo();
        EXPECT_EQ(marked, Text(para));
        EXPECT_EQ(kTag + wxS("Boxed.") + kTag, Text(box->GetChild(0)));

        int steps = 0;
        while (commands->CanUndo())
        {
            EXPECT_EQ(mode == CallersBatch ? wxS("Speak") : wxS("Add Spans"), commands->GetCurrentCommand()->GetName());
            commands->Undo();
            ++steps;
        }
        EXPECT_EQ(mode == Own ? 2 : mode == CallersBatch ? 1 : 0, steps);
        if (mode == Suppressed)
            continue;
        EXPECT_EQ(wxS("One. Two. ") + kTag, Text(para));
        EXPECT_EQ(wxS("Boxed."), Text(box->GetChild(0)));
        while (commands->CanRedo())
            commands->Redo();
        EXPECT_EQ(marked, Text(para));
        EXPECT_EQ(kTag + wxS("Boxed.") + kTag, Text(box->GetChild(0)));
    }
}

// Playback deletes its markers without undo; undoing the markers' step
// afterwards finds no tags of its own and must leave the text alone.
TEST_F(RichTextMarkersTest, UndoAfterTheMarkersWereDeletedKeepsTheText)
{
    wxRichTextParagraph* para = AddPara(Buffer(), {TextRun(wxS("Hello world. How are you?"))});
    Buffer().UpdateRanges();
    Buffer().GetCommandProcessor()->ClearCommands();

    RichTextUtilities::AddSentenceMarkers(m_ctrl, wxS("s"));
    EXPECT_EQ(4, RichTextUtilities::DeleteMarkers(Buffer(), m_ctrl));
    Buffer().UpdateRanges();
    ASSERT_TRUE(Buffer().GetCommandProcessor()->Undo());
    EXPECT_EQ(wxS("Hello world. How are you?"), Text(para));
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
