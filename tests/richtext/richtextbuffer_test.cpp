// Covers components/richtext/src/richtext/richtextbuffer.cpp
#include "richtext/richtextaction.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"

#include "richtextedittestsupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <wx/cmdproc.h>
#include <wx/sstream.h>

TEST(RichTextBuffer, NewBuffer)
{
    wxRichTextBuffer buffer;
    EXPECT_EQ(buffer.GetScale(), 1.0);
    EXPECT_EQ(buffer.GetFontScale(), 1.0);
    EXPECT_EQ(buffer.GetDimensionScale(), 1.0);
    EXPECT_EQ(buffer.GetStyleSheet(), nullptr);
    EXPECT_EQ(buffer.GetLeftMargin(), 4);
    EXPECT_EQ(buffer.GetBottomMargin(), 4);
    EXPECT_EQ(buffer.GetBuffer(), &buffer);
    EXPECT_TRUE(buffer.IsTopLevel());
}

TEST(RichTextBuffer, CopySharesTheStyleSheetAndKeepsScales)
{
    wxRichTextBuffer buffer;
    wxRichTextStyleSheet sheetObject;
    wxRichTextStyleSheet* sheet = &sheetObject;
    buffer.SetStyleSheet(sheet);
    buffer.SetDimensionScale(0.5);
    buffer.SetFontScale(1.5);
    buffer.SetScale(2.0);
    buffer.AppendChild(new wxRichTextParagraph(wxS("text")));

    std::unique_ptr<wxRichTextObject> cloned(buffer.Clone());
    wxRichTextBuffer* copy = dynamic_cast<wxRichTextBuffer*>(cloned.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetStyleSheet(), sheet);
    EXPECT_EQ(copy->GetDimensionScale(), 0.5);
    EXPECT_EQ(copy->GetFontScale(), 1.5);
    EXPECT_EQ(copy->GetFontTable().GetFontScale(), 1.5);
    EXPECT_EQ(copy->GetScale(), 1.0); // the drawing scale is not copied
    EXPECT_EQ(copy->GetChildCount(), 1u);
    EXPECT_EQ(copy->GetChild(0)->GetBuffer(), copy);
    EXPECT_EQ(copy->GetStyleSheet(), copy->wxRichTextParagraphLayoutBox::GetStyleSheet());
    copy->SetStyleSheet(nullptr);
    buffer.SetStyleSheet(nullptr);
}

TEST(RichTextBuffer, FloatingLayoutModeIsClassWide)
{
    const bool saved = wxRichTextBuffer::GetFloatingLayoutMode();
    wxRichTextBuffer::SetFloatingLayoutMode(false);
    EXPECT_FALSE(wxRichTextBuffer::GetFloatingLayoutMode());
    wxRichTextBuffer::SetFloatingLayoutMode(true);
    EXPECT_TRUE(wxRichTextBuffer::GetFloatingLayoutMode());
    wxRichTextBuffer::SetFloatingLayoutMode(saved);
}

// Undo batching and suppression.

using rbtest::EventRecorder;
using rbtest::Paragraphs;
using rbtest::SetParagraphs;

namespace {

wxCommand* LastCommand(wxRichTextBuffer& buffer)
{
    wxList& commands = buffer.GetCommandProcessor()->GetCommands();
    return commands.IsEmpty() ? nullptr : static_cast<wxCommand*>(commands.GetLast()->GetData());
}

} // namespace

TEST(RichTextBuffer, NestedBatchIsOneStepNamedByTheOuterName)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("abc")});

    buffer.BeginBatchUndo(wxS("Outer"));
    buffer.BeginBatchUndo(wxS("Inner"));
    buffer.InsertTextWithUndo(0, wxS("1"), nullptr);
    buffer.InsertTextWithUndo(1, wxS("2"), nullptr);
    EXPECT_TRUE(buffer.BatchingUndo());
    EXPECT_EQ(Paragraphs(buffer), wxS("12abc")); // done at once, one by one
    buffer.EndBatchUndo();
    EXPECT_TRUE(buffer.BatchingUndo());
    EXPECT_TRUE(buffer.GetCommandProcessor()->GetCommands().IsEmpty());
    buffer.EndBatchUndo();
    EXPECT_FALSE(buffer.BatchingUndo());
    EXPECT_EQ(buffer.GetBatchedCommand(), nullptr);

    ASSERT_EQ(buffer.GetCommandProcessor()->GetCommands().GetCount(), 1u);
    EXPECT_EQ(LastCommand(buffer)->GetName(), wxS("Outer"));
    // Storing did not run the actions a second time.
    EXPECT_EQ(Paragraphs(buffer), wxS("12abc"));

    buffer.GetCommandProcessor()->Undo();
    EXPECT_EQ(Paragraphs(buffer), wxS("abc"));
    buffer.GetCommandProcessor()->Redo();
    EXPECT_EQ(Paragraphs(buffer), wxS("12abc"));
}

TEST(RichTextBuffer, UnbalancedAndEmptyBatches)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("abc")});

    // An extra EndBatchUndo must not leave the depth below zero.
    EXPECT_TRUE(buffer.EndBatchUndo());
    EXPECT_TRUE(buffer.EndBatchUndo());
    EXPECT_FALSE(buffer.BatchingUndo());

    buffer.BeginBatchUndo(wxS("Typing"));
    EXPECT_TRUE(buffer.BatchingUndo());
    buffer.InsertTextWithUndo(3, wxS("d"), nullptr);
    buffer.EndBatchUndo();
    EXPECT_FALSE(buffer.BatchingUndo());
    EXPECT_EQ(buffer.GetCommandProcessor()->GetCommands().GetCount(), 1u);

    // A batch that collected nothing leaves no step that does nothing.
    buffer.BeginBatchUndo(wxS("Nothing"));
    buffer.EndBatchUndo();
    EXPECT_EQ(buffer.GetCommandProcessor()->GetCommands().GetCount(), 1u);
    EXPECT_EQ(LastCommand(buffer)->GetName(), wxS("Typing"));
}

TEST(RichTextBuffer, SuppressedActionsAreDoneButNotRecorded)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("abc")});

    buffer.BeginSuppressUndo();
    buffer.BeginSuppressUndo();
    buffer.EndSuppressUndo();
    EXPECT_TRUE(buffer.SuppressingUndo());
    buffer.BeginBatchUndo(wxS("Batch"));
    buffer.InsertTextWithUndo(0, wxS("x"), nullptr);
    buffer.EndBatchUndo();
    buffer.EndSuppressUndo();
    buffer.EndSuppressUndo(); // unbalanced: stays at zero
    EXPECT_FALSE(buffer.SuppressingUndo());

    EXPECT_EQ(Paragraphs(buffer), wxS("xabc"));
    EXPECT_FALSE(buffer.GetCommandProcessor()->CanUndo());
}

TEST(RichTextBuffer, IgnoreFirstTimeActionsAreStoredNotDone)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("abc")});

    auto makeAction = [&buffer]() {
        wxRichTextAction* action = new wxRichTextAction(
            nullptr, wxS("Insert Text"), wxRICHTEXT_CMD_INSERT, &buffer, &buffer, nullptr, true);
        action->GetNewParagraphs().AddParagraphs(wxS("z"));
        action->GetNewParagraphs().SetPartialParagraph(true);
        action->SetRange(wxRichTextRange(0, 0));
        action->SetPosition(0);
        return action;
    };

    ASSERT_TRUE(buffer.SubmitAction(makeAction()));
    EXPECT_EQ(Paragraphs(buffer), wxS("abc"));
    EXPECT_TRUE(buffer.GetCommandProcessor()->CanUndo());

    buffer.BeginBatchUndo(wxS("Batch"));
    ASSERT_TRUE(buffer.SubmitAction(makeAction()));
    buffer.EndBatchUndo();
    EXPECT_EQ(Paragraphs(buffer), wxS("abc"));
    EXPECT_EQ(buffer.GetCommandProcessor()->GetCommands().GetCount(), 2u);

    // Suppressed, such an action is neither done nor kept.
    buffer.BeginSuppressUndo();
    ASSERT_TRUE(buffer.SubmitAction(makeAction()));
    buffer.EndSuppressUndo();
    EXPECT_EQ(buffer.GetCommandProcessor()->GetCommands().GetCount(), 2u);
    EXPECT_FALSE(buffer.SubmitAction(nullptr));
}

TEST(RichTextBuffer, ResetAndClearCommandsForgetsHistory)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("one"), wxS("two")});
    buffer.InsertTextWithUndo(0, wxS("x"), nullptr);
    ASSERT_TRUE(buffer.IsModified());

    buffer.ResetAndClearCommands();
    EXPECT_FALSE(buffer.IsModified());
    EXPECT_FALSE(buffer.GetCommandProcessor()->CanUndo());
    EXPECT_EQ(buffer.GetChildCount(), 1u);
    EXPECT_EQ(buffer.GetText(), wxString());

    buffer.AddParagraph(wxS("more"));
    EXPECT_TRUE(buffer.IsModified());
}

TEST(RichTextBuffer, CopyTakesModifiedAndSuppressionButNoBatch)
{
    wxRichTextBuffer source;
    SetParagraphs(source, {wxS("text")});
    source.Modify(true);
    source.BeginSuppressUndo();
    source.SetHandlerFlags(1);

    wxRichTextBuffer target;
    target.BeginBatchUndo(wxS("Open"));
    target = source;
    EXPECT_TRUE(target.IsModified());
    EXPECT_TRUE(target.SuppressingUndo());
    EXPECT_FALSE(target.BatchingUndo());
    EXPECT_EQ(target.GetBatchedCommand(), nullptr);
    EXPECT_EQ(target.GetHandlerFlags(), 0);
    EXPECT_EQ(Paragraphs(target), wxS("text"));
}

// Style sheets.

TEST(RichTextBuffer, PushAndPopStyleSheets)
{
    wxRichTextBuffer buffer;
    EXPECT_EQ(buffer.PopStyleSheet(), nullptr);

    wxRichTextStyleSheet first, second;
    EXPECT_TRUE(buffer.PushStyleSheet(&first));
    EXPECT_TRUE(buffer.PushStyleSheet(&second));
    EXPECT_EQ(buffer.GetStyleSheet(), &second);
    EXPECT_EQ(second.GetNextSheet(), &first);

    EXPECT_EQ(buffer.PopStyleSheet(), &second);
    EXPECT_EQ(buffer.GetStyleSheet(), &first);
    EXPECT_EQ(second.GetNextSheet(), nullptr);
    EXPECT_EQ(first.GetPreviousSheet(), nullptr);
    EXPECT_EQ(buffer.PopStyleSheet(), &first);
    EXPECT_EQ(buffer.GetStyleSheet(), nullptr);
}

TEST(RichTextBuffer, ReplacingTheSheetAsksTheHandlers)
{
    wxRichTextBuffer buffer;
    wxRichTextStyleSheet callersSheet;
    buffer.SetStyleSheet(&callersSheet);
    EventRecorder recorder;
    buffer.AddEventHandler(&recorder);

    // Vetoed: the offered sheet goes, the current one stays.
    recorder.veto = true;
    EXPECT_FALSE(buffer.SetStyleSheetAndNotify(new wxRichTextStyleSheet));
    EXPECT_EQ(buffer.GetStyleSheet(), &callersSheet);
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].type, wxEVT_RICHTEXT_STYLESHEET_REPLACING);
    EXPECT_EQ(recorder.events[0].oldSheet, &callersSheet);
    EXPECT_EQ(recorder.events[0].container, &buffer);
    EXPECT_EQ(recorder.events[0].id, -1);

    // Accepted: the caller's sheet is not the buffer's to delete.
    recorder.veto = false;
    recorder.events.clear();
    wxRichTextStyleSheet* loaded = new wxRichTextStyleSheet;
    EXPECT_TRUE(buffer.SetStyleSheetAndNotify(loaded));
    EXPECT_EQ(buffer.GetStyleSheet(), loaded);
    EXPECT_EQ(buffer.GetOwnedStyleSheet(), loaded);
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[1].type, wxEVT_RICHTEXT_STYLESHEET_REPLACED);
    EXPECT_EQ(recorder.events[1].oldSheet, nullptr);
    EXPECT_EQ(recorder.events[1].newSheet, loaded);
    callersSheet.SetName(wxS("still alive"));

    // A copy shares the owned sheet without owning it: destroying the copy
    // leaves the sheet to the original.
    {
        wxRichTextBuffer copy(buffer);
        EXPECT_EQ(copy.GetStyleSheet(), loaded);
        EXPECT_EQ(copy.GetOwnedStyleSheet(), nullptr);
    }
    EXPECT_EQ(buffer.GetStyleSheet(), loaded);

    // Replacing again deletes the sheet the buffer owned (checked by the
    // sanitizer build); the result says whether a handler processed it.
    recorder.processed = false;
    EXPECT_FALSE(buffer.SetStyleSheetAndNotify(new wxRichTextStyleSheet));
    buffer.RemoveEventHandler(&recorder);
}

// Event handlers.

TEST(RichTextBuffer, EventHandlersInOrder)
{
    wxRichTextBuffer buffer;
    wxRichTextEvent event(wxEVT_RICHTEXT_CONTENT_INSERTED, -1);
    EXPECT_FALSE(buffer.SendEvent(event));

    EventRecorder first, second;
    first.processed = false;
    EXPECT_TRUE(buffer.AddEventHandler(&first));
    EXPECT_TRUE(buffer.AddEventHandler(&second));

    EXPECT_TRUE(buffer.SendEvent(event, false));
    EXPECT_EQ(first.events.size(), 1u);
    EXPECT_EQ(second.events.size(), 1u);

    first.processed = true;
    EXPECT_TRUE(buffer.SendEvent(event, false)); // stops at the first
    EXPECT_EQ(second.events.size(), 1u);
    EXPECT_TRUE(buffer.SendEvent(event, true));
    EXPECT_EQ(second.events.size(), 2u);

    EXPECT_TRUE(buffer.RemoveEventHandler(&first));
    EXPECT_FALSE(buffer.RemoveEventHandler(&first));

    EventRecorder* owned = new EventRecorder;
    buffer.AddEventHandler(owned);
    EXPECT_TRUE(buffer.RemoveEventHandler(owned, true)); // deleted (sanitizer-checked)
    buffer.ClearEventHandlers();
    EXPECT_FALSE(buffer.SendEvent(event));
}

TEST(RichTextBuffer, LoadAndSaveWithoutAHandlerFail)
{
    wxRichTextBuffer buffer;
    wxStringOutputStream out;
    EXPECT_FALSE(buffer.SaveFile(out, 77));
    EXPECT_FALSE(buffer.SaveFile(wxS("/nonexistent/file.unknownext")));
    EXPECT_FALSE(buffer.LoadFile(wxS("/nonexistent/file.unknownext")));
}

TEST(RichTextBuffer, FontScaleReachesTheFontTable)
{
    wxRichTextBuffer buffer;
    buffer.SetFontScale(2.0);
    EXPECT_EQ(buffer.GetFontScale(), 2.0);
    EXPECT_EQ(buffer.GetFontTable().GetFontScale(), 2.0);
}

TEST(RichTextBuffer, DumpListsTheTree)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("hello")});
    const wxString dump = buffer.Dump();
    EXPECT_TRUE(dump.Contains(wxS("wxRichTextParagraph"))) << dump;
}
