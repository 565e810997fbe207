// Covers components/richtext/src/richtext/richtextaction.cpp
#include "richtext/richtextaction.h"
#include "richtext/richtextbuffer.h"

#include "richtextedittestsupport.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>

using rbtest::EventRecorder;
using rbtest::Paragraphs;
using rbtest::SetParagraphs;

namespace {

wxRichTextParagraph* ParagraphAt(wxRichTextParagraphLayoutBox& box, size_t i)
{
    return dynamic_cast<wxRichTextParagraph*>(box.GetChild(i));
}

/// buffer > paragraph 1 > nested box (like a text box) > paragraph > run "inner".
struct NestedDocument
{
    NestedDocument()
    {
        SetParagraphs(buffer, {wxS("outer"), wxS("")});
        nested = new wxRichTextParagraphLayoutBox;
        nested->AddParagraph(wxS("inner"));
        ParagraphAt(buffer, 1)->AppendChild(nested);
        buffer.UpdateRanges();
    }

    wxRichTextObject* InnerRun() { return ParagraphAt(*nested, 0)->GetChild(0); }

    wxRichTextBuffer buffer;
    wxRichTextParagraphLayoutBox* nested;
};

} // namespace

TEST(RichTextObjectAddress, ResolvesThroughReplacedObjects)
{
    NestedDocument doc;
    wxRichTextObjectAddress address(&doc.buffer, doc.InnerRun());
    ASSERT_EQ(address.GetAddress().GetCount(), 4u);
    EXPECT_EQ(address.GetAddress()[0], 1);
    EXPECT_EQ(address.GetObject(&doc.buffer), doc.InnerRun());

    // Replace the nested box by a copy: the same indices lead to the copy's run.
    wxRichTextParagraph* holder = ParagraphAt(doc.buffer, 1);
    wxRichTextObject* copy = doc.nested->Clone();
    wxRichTextObjectList::compatibility_iterator node = holder->GetChildren().Find(doc.nested);
    ASSERT_TRUE(node);
    copy->SetParent(holder);
    node->SetData(copy);
    delete doc.nested;
    doc.nested = static_cast<wxRichTextParagraphLayoutBox*>(copy);

    wxRichTextObject* resolved = address.GetObject(&doc.buffer);
    ASSERT_NE(resolved, nullptr);
    EXPECT_EQ(resolved, doc.InnerRun());
    EXPECT_EQ(resolved->GetTextForRange(resolved->GetRange()), wxS("inner"));
}

TEST(RichTextObjectAddress, EdgeCases)
{
    NestedDocument doc;

    wxRichTextObjectAddress self(&doc.buffer, &doc.buffer);
    EXPECT_TRUE(self.GetAddress().IsEmpty());
    EXPECT_EQ(self.GetObject(&doc.buffer), &doc.buffer);

    // An object outside the container cannot be addressed.
    wxRichTextParagraph loose(wxS("loose"));
    wxRichTextObjectAddress outside;
    EXPECT_FALSE(outside.Create(&doc.buffer, loose.GetChild(0)));

    // Indices that no longer exist, or that pass through a leaf, give nothing.
    wxRichTextObjectAddress address;
    wxArrayInt path;
    path.Add(7);
    address.SetAddress(path);
    EXPECT_EQ(address.GetObject(&doc.buffer), nullptr);
    path[0] = -1;
    address.SetAddress(path);
    EXPECT_EQ(address.GetObject(&doc.buffer), nullptr);
    path[0] = 0;
    path.Add(0);
    path.Add(0);
    address.SetAddress(path);
    EXPECT_EQ(address.GetObject(&doc.buffer), nullptr);
    EXPECT_EQ(address.GetObject(nullptr), nullptr);
}

TEST(RichTextAction, ChangeAttributesSwapsAndNotifies)
{
    NestedDocument doc;
    EventRecorder recorder;
    doc.buffer.AddEventHandler(&recorder);

    wxRichTextAction* action = new wxRichTextAction(nullptr, wxS("Change Object Style"),
                                                    wxRICHTEXT_CMD_CHANGE_ATTRIBUTES, &doc.buffer,
                                                    doc.nested, nullptr);
    action->MakeObject(doc.InnerRun());
    action->GetAttributes().SetFontWeight(wxFONTWEIGHT_BOLD);
    action->SetRange(wxRichTextRange(0, 4));
    action->SetPosition(2);
    ASSERT_TRUE(doc.buffer.SubmitAction(action));

    EXPECT_EQ(doc.InnerRun()->GetAttributes().GetFontWeight(), wxFONTWEIGHT_BOLD);
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].type, wxEVT_RICHTEXT_STYLE_CHANGED);
    EXPECT_EQ(recorder.events[0].id, -1);
    EXPECT_EQ(recorder.events[0].object, &doc.buffer);
    EXPECT_EQ(recorder.events[0].container, doc.nested);
    EXPECT_EQ(recorder.events[0].range, wxRichTextRange(0, 4));
    EXPECT_EQ(recorder.events[0].position, 0);

    doc.buffer.GetCommandProcessor()->Undo();
    EXPECT_FALSE(doc.InnerRun()->GetAttributes().HasFontWeight());
    doc.buffer.GetCommandProcessor()->Redo();
    EXPECT_EQ(doc.InnerRun()->GetAttributes().GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(recorder.Count(wxEVT_RICHTEXT_STYLE_CHANGED), 3u);

    doc.buffer.RemoveEventHandler(&recorder);
}

TEST(RichTextAction, ChangeStyleReplacesParagraphsFromCopies)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("one"), wxS("two"), wxS("three")});
    EventRecorder recorder;
    buffer.AddEventHandler(&recorder);

    wxRichTextAction* action = new wxRichTextAction(
        nullptr, wxS("Change Style"), wxRICHTEXT_CMD_CHANGE_STYLE, &buffer, &buffer, nullptr);
    // Copies of the second and third paragraphs, before and after the change.
    for (size_t i = 1; i < 3; i++)
    {
        wxRichTextParagraph* para = ParagraphAt(buffer, i);
        auto* oldCopy = new wxRichTextParagraph(*para);
        auto* newCopy = new wxRichTextParagraph(*para);
        newCopy->GetAttributes().SetLeftIndent(int(100 * i));
        action->GetOldParagraphs().AppendChild(oldCopy);
        action->GetNewParagraphs().AppendChild(newCopy);
    }
    action->SetRange(wxRichTextRange(4, 13));
    wxRichTextParagraph* before = ParagraphAt(buffer, 1);
    ASSERT_TRUE(buffer.SubmitAction(action));

    // The live paragraphs were replaced, not edited in place.
    EXPECT_NE(ParagraphAt(buffer, 1), before);
    EXPECT_EQ(ParagraphAt(buffer, 1)->GetParent(), &buffer);
    EXPECT_EQ(ParagraphAt(buffer, 1)->GetAttributes().GetLeftIndent(), 100);
    EXPECT_EQ(ParagraphAt(buffer, 2)->GetAttributes().GetLeftIndent(), 200);
    EXPECT_FALSE(ParagraphAt(buffer, 0)->GetAttributes().HasLeftIndent());
    EXPECT_EQ(Paragraphs(buffer), wxS("one|two|three"));

    buffer.GetCommandProcessor()->Undo();
    EXPECT_FALSE(ParagraphAt(buffer, 1)->GetAttributes().HasLeftIndent());
    EXPECT_FALSE(ParagraphAt(buffer, 2)->GetAttributes().HasLeftIndent());
    buffer.GetCommandProcessor()->Redo();
    EXPECT_EQ(ParagraphAt(buffer, 2)->GetAttributes().GetLeftIndent(), 200);
    EXPECT_EQ(recorder.Count(wxEVT_RICHTEXT_STYLE_CHANGED), 3u);

    buffer.RemoveEventHandler(&recorder);
}

TEST(RichTextAction, ChangeObjectSwapsClonesWithoutAControl)
{
    NestedDocument doc;
    wxRichTextObject* original = doc.nested;
    wxRichTextObject* changed = doc.nested->Clone();
    static_cast<wxRichTextParagraphLayoutBox*>(changed)->GetAttributes().SetLeftIndent(50);

    wxRichTextAction* action = new wxRichTextAction(nullptr, wxS("Change Object"),
                                                    wxRICHTEXT_CMD_CHANGE_OBJECT, &doc.buffer,
                                                    &doc.buffer, nullptr);
    action->SetOldAndNewObjects(original, changed);
    ASSERT_TRUE(doc.buffer.SubmitAction(action));

    // The nested box follows the paragraph's empty text run.
    wxRichTextObject* now = ParagraphAt(doc.buffer, 1)->GetChild(1);
    EXPECT_EQ(now, changed);
    EXPECT_EQ(now->GetParent(), ParagraphAt(doc.buffer, 1));
    EXPECT_EQ(now->GetAttributes().GetLeftIndent(), 50);

    doc.buffer.GetCommandProcessor()->Undo();
    EXPECT_EQ(ParagraphAt(doc.buffer, 1)->GetChild(1), original);
    EXPECT_EQ(original->GetParent(), ParagraphAt(doc.buffer, 1));
    doc.buffer.GetCommandProcessor()->Redo();
    EXPECT_EQ(ParagraphAt(doc.buffer, 1)->GetChild(1), changed);
}

TEST(RichTextAction, ChangeObjectRefusesObjectsOutOfPlace)
{
    // A text run directly in a box is neither a paragraph in a box nor an
    // object in a paragraph.
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("text")});
    wxRichTextPlainText* stray = new wxRichTextPlainText(wxS("x"));
    buffer.AppendChild(stray);

    wxRichTextAction action(nullptr, wxS("Change Object"), wxRICHTEXT_CMD_CHANGE_OBJECT, &buffer,
                            &buffer, nullptr);
    action.SetOldAndNewObjects(stray, stray->Clone());
    EXPECT_FALSE(action.Do());
    EXPECT_EQ(buffer.GetChild(1), stray);
    EXPECT_EQ(action.GetObject()->GetParent(), nullptr);
}

TEST(RichTextAction, LostContainerFailsAndUnknownIdsDoNothing)
{
    NestedDocument doc;

    wxRichTextAction lost(nullptr, wxS("Insert Text"), wxRICHTEXT_CMD_INSERT, &doc.buffer,
                          doc.nested, nullptr);
    EXPECT_EQ(lost.GetContainer(), doc.nested);
    // The container's paragraph goes away.
    doc.buffer.RemoveChild(ParagraphAt(doc.buffer, 1), true);
    doc.buffer.Modify(false);
    EXPECT_EQ(lost.GetContainer(), nullptr);
    EXPECT_FALSE(lost.Do());
    EXPECT_FALSE(lost.Undo());
    EXPECT_TRUE(doc.buffer.IsModified());

    // A container outside the buffer is never mistaken for another one.
    wxRichTextParagraphLayoutBox outside;
    outside.AddParagraph(wxS("elsewhere"));
    wxRichTextAction stray(nullptr, wxS("Delete"), wxRICHTEXT_CMD_DELETE, &doc.buffer, &outside,
                           nullptr);
    stray.SetRange(wxRichTextRange(0, 2));
    EXPECT_EQ(stray.GetContainer(), nullptr);
    EXPECT_FALSE(stray.Do());
    EXPECT_EQ(Paragraphs(doc.buffer), wxS("outer"));

    // Likewise an object outside the buffer: its attributes are left alone.
    wxRichTextAction attrs(nullptr, wxS("Change Object Style"), wxRICHTEXT_CMD_CHANGE_ATTRIBUTES,
                           &doc.buffer, &doc.buffer, nullptr);
    attrs.MakeObject(outside.GetChild(0));
    attrs.GetAttributes().SetLeftIndent(40);
    EXPECT_TRUE(attrs.Do());
    EXPECT_FALSE(outside.GetChild(0)->GetAttributes().HasLeftIndent());
    EXPECT_FALSE(ParagraphAt(doc.buffer, 0)->GetAttributes().HasLeftIndent());

    wxRichTextAction unknown(nullptr, wxS("Other"), wxRichTextCommandId(9), &doc.buffer,
                             &doc.buffer, nullptr);
    EXPECT_TRUE(unknown.Do());
    EXPECT_TRUE(unknown.Undo());
    EXPECT_EQ(Paragraphs(doc.buffer), wxS("outer"));
}

TEST(RichTextAction, InsertAndDeleteEventsCarryTheRange)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("hello world")});
    EventRecorder recorder;
    buffer.AddEventHandler(&recorder);

    buffer.InsertTextWithUndo(5, wxS(","), nullptr);
    buffer.DeleteRangeWithUndo(wxRichTextRange(0, 1), nullptr);
    buffer.GetCommandProcessor()->Undo();

    ASSERT_EQ(recorder.events.size(), 3u);
    EXPECT_EQ(recorder.events[0].type, wxEVT_RICHTEXT_CONTENT_INSERTED);
    EXPECT_EQ(recorder.events[0].range, wxRichTextRange(5, 5));
    EXPECT_EQ(recorder.events[0].position, 5);
    EXPECT_EQ(recorder.events[0].container, &buffer);
    EXPECT_EQ(recorder.events[1].type, wxEVT_RICHTEXT_CONTENT_DELETED);
    EXPECT_EQ(recorder.events[1].range, wxRichTextRange(0, 1));
    EXPECT_EQ(recorder.events[2].type, wxEVT_RICHTEXT_CONTENT_INSERTED);
    EXPECT_EQ(Paragraphs(buffer), wxS("hello, world"));

    buffer.RemoveEventHandler(&recorder);
}

TEST(RichTextCommand, RunsActionsInOrderAndBackwards)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("abc")});

    // Two insertions that only make sense in this order: "1" at 0, then "2" after it.
    wxRichTextCommand* cmd = new wxRichTextCommand(wxS("Both"));
    const wxString texts[] = {wxS("1"), wxS("2")};
    for (long i = 0; i < 2; i++)
    {
        wxRichTextAction* action = new wxRichTextAction(cmd, wxS("Insert Text"),
                                                        wxRICHTEXT_CMD_INSERT, &buffer, &buffer,
                                                        nullptr);
        action->GetNewParagraphs().AddParagraphs(texts[i]);
        action->GetNewParagraphs().SetPartialParagraph(true);
        action->SetRange(wxRichTextRange(i, i));
        action->SetPosition(i);
    }
    cmd->AddAction(static_cast<wxRichTextAction*>(cmd->GetActions().GetFirst()->GetData()));
    EXPECT_EQ(cmd->GetActions().GetCount(), 2u);
    // Taken out of the list by hand, an action can be added again, once.
    wxObject* second = cmd->GetActions().GetLast()->GetData();
    cmd->GetActions().DeleteObject(second);
    cmd->AddAction(static_cast<wxRichTextAction*>(second));
    cmd->AddAction(static_cast<wxRichTextAction*>(second));
    ASSERT_EQ(cmd->GetActions().GetCount(), 2u);
    EXPECT_EQ(cmd->GetActions().GetLast()->GetData(), second);

    ASSERT_TRUE(buffer.GetCommandProcessor()->Submit(cmd));
    EXPECT_EQ(Paragraphs(buffer), wxS("12abc"));
    buffer.GetCommandProcessor()->Undo();
    EXPECT_EQ(Paragraphs(buffer), wxS("abc"));
    buffer.GetCommandProcessor()->Redo();
    EXPECT_EQ(Paragraphs(buffer), wxS("12abc"));
}
