// Covers components/richtext/src/richtext/richtextundo.cpp
#include "richtext/richtextaction.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextstyles.h"

#include "richtextedittestsupport.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>

using rbtest::Paragraphs;
using rbtest::SetParagraphs;

namespace {

wxRichTextAttr IndentAttr(int indent, const wxString& styleName = wxEmptyString)
{
    wxRichTextAttr attr;
    attr.SetLeftIndent(indent);
    if (!styleName.empty())
        attr.SetParagraphStyleName(styleName);
    return attr;
}

wxRichTextParagraph* ParagraphAt(wxRichTextBuffer& buffer, size_t i)
{
    return dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(i));
}

} // namespace

TEST(RichTextUndo, InsertedTextWithoutNewlineIsAPartialParagraphAndUndoesExactly)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("0123456789abcdef")});

    ASSERT_TRUE(buffer.InsertTextWithUndo(10, wxS("XYZ"), nullptr));
    EXPECT_EQ(Paragraphs(buffer), wxS("0123456789XYZabcdef"));
    EXPECT_TRUE(buffer.IsModified());

    wxCommandProcessor* processor = buffer.GetCommandProcessor();
    ASSERT_EQ(processor->GetCommands().GetCount(), 1u);
    wxRichTextCommand* cmd =
        dynamic_cast<wxRichTextCommand*>(static_cast<wxCommand*>(processor->GetCommands().GetFirst()->GetData()));
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->GetName(), wxS("Insert Text"));
    wxRichTextAction* action = static_cast<wxRichTextAction*>(cmd->GetActions().GetFirst()->GetData());
    EXPECT_EQ(action->GetRange(), wxRichTextRange(10, 12));
    EXPECT_TRUE(action->GetNewParagraphs().GetPartialParagraph());

    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(Paragraphs(buffer), wxS("0123456789abcdef"));
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(Paragraphs(buffer), wxS("0123456789XYZabcdef"));
}

TEST(RichTextUndo, InsertedTextWithNewlinesMakesParagraphs)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("start end")});

    ASSERT_TRUE(buffer.InsertTextWithUndo(6, wxS("one\ntwo\n"), nullptr));
    EXPECT_EQ(Paragraphs(buffer), wxS("start one|two|end"));

    buffer.GetCommandProcessor()->Undo();
    EXPECT_EQ(Paragraphs(buffer), wxS("start end"));
    EXPECT_EQ(buffer.GetChildCount(), 1u);
}

TEST(RichTextUndo, NewlineSplitsAndUndoJoins)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("abcdef")});

    ASSERT_TRUE(buffer.InsertNewlineWithUndo(3, nullptr));
    EXPECT_EQ(Paragraphs(buffer), wxS("abc|def"));

    buffer.GetCommandProcessor()->Undo();
    EXPECT_EQ(Paragraphs(buffer), wxS("abcdef"));
    EXPECT_EQ(buffer.GetChildCount(), 1u);
}

TEST(RichTextUndo, NewlinesDoneAndUndoneLeaveNoEmptyRunsBehind)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("abc"), wxS("de")});

    for (int cycle = 1; cycle <= 2; cycle++)
    {
        ASSERT_TRUE(buffer.InsertNewlineWithUndo(3, nullptr));
        EXPECT_EQ(Paragraphs(buffer), wxS("abc||de")) << "cycle " << cycle;
        ASSERT_TRUE(buffer.GetCommandProcessor()->Undo());
        EXPECT_EQ(Paragraphs(buffer), wxS("abc|de")) << "cycle " << cycle;
        // The run of the joined paragraph is all it holds.
        EXPECT_EQ(ParagraphAt(buffer, 0)->GetChildCount(), 1u) << "cycle " << cycle;
    }
}

TEST(RichTextUndo, RedoneNewlineSurvivesDefragmenting)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("abc"), wxS("de")});
    wxCommandProcessor* commands = buffer.GetCommandProcessor();

    ASSERT_TRUE(buffer.InsertNewlineWithUndo(3, nullptr));
    ASSERT_TRUE(commands->Undo());
    ASSERT_TRUE(commands->Redo());

    // As layout does: merge the runs, drop the empty ones.
    wxRichTextDrawingContext context(&buffer);
    buffer.Defragment(context);
    buffer.UpdateRanges();
    EXPECT_EQ(Paragraphs(buffer), wxS("abc||de"));

    // Undo takes out the new paragraph, not the end of "abc".
    ASSERT_TRUE(commands->Undo());
    EXPECT_EQ(Paragraphs(buffer), wxS("abc|de"));
}

TEST(RichTextUndo, DeleteWithoutControlUndoesAndRedoes)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("first"), wxS("second"), wxS("third")});

    // "st" of the first paragraph through "sec" of the second.
    ASSERT_TRUE(buffer.DeleteRangeWithUndo(wxRichTextRange(3, 8), nullptr));
    EXPECT_EQ(Paragraphs(buffer), wxS("firond|third"));

    buffer.GetCommandProcessor()->Undo();
    EXPECT_EQ(Paragraphs(buffer), wxS("first|second|third"));
    buffer.GetCommandProcessor()->Redo();
    EXPECT_EQ(Paragraphs(buffer), wxS("firond|third"));
}

TEST(RichTextUndo, UndoingAJoinRestoresTheSecondParagraphsStyle)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("alpha"), wxS("beta")});
    ParagraphAt(buffer, 0)->SetAttributes(IndentAttr(100, wxS("A")));
    ParagraphAt(buffer, 1)->SetAttributes(IndentAttr(200, wxS("B")));

    // Position 5 is the end of "alpha": deleting it joins the paragraphs.
    ASSERT_TRUE(buffer.DeleteRangeWithUndo(wxRichTextRange(5, 5), nullptr));
    ASSERT_EQ(Paragraphs(buffer), wxS("alphabeta"));
    EXPECT_EQ(ParagraphAt(buffer, 0)->GetAttributes().GetParagraphStyleName(), wxS("A"));

    buffer.GetCommandProcessor()->Undo();
    ASSERT_EQ(Paragraphs(buffer), wxS("alpha|beta"));
    EXPECT_EQ(ParagraphAt(buffer, 0)->GetAttributes().GetParagraphStyleName(), wxS("A"));
    EXPECT_EQ(ParagraphAt(buffer, 0)->GetAttributes().GetLeftIndent(), 100);
    EXPECT_EQ(ParagraphAt(buffer, 1)->GetAttributes().GetParagraphStyleName(), wxS("B"));
    EXPECT_EQ(ParagraphAt(buffer, 1)->GetAttributes().GetLeftIndent(), 200);
}

TEST(RichTextUndo, InsertParagraphsCopiesTheFragment)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("head"), wxS("tail")});

    wxRichTextParagraphLayoutBox fragment;
    fragment.AddParagraph(wxS("new one"));
    fragment.AddParagraph(wxS("new two"));

    ASSERT_TRUE(buffer.InsertParagraphsWithUndo(5, fragment, nullptr));
    EXPECT_EQ(Paragraphs(buffer), wxS("head|new one|new two|tail"));
    // The fragment itself is left as it was.
    EXPECT_EQ(Paragraphs(fragment), wxS("new one|new two"));

    buffer.GetCommandProcessor()->Undo();
    EXPECT_EQ(Paragraphs(buffer), wxS("head|tail"));
}

TEST(RichTextUndo, InsertObjectReturnsTheObjectInTheTree)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("abcdef")});

    // An inserted object takes one position, as an image or a field does.
    wxRichTextPlainText* run = new wxRichTextPlainText(wxS("X"));
    wxRichTextObject* inserted = buffer.InsertObjectWithUndo(3, run, nullptr);
    ASSERT_NE(inserted, nullptr);
    EXPECT_NE(inserted, run); // the tree holds a copy; the action keeps the original
    EXPECT_EQ(Paragraphs(buffer), wxS("abcXdef"));
    EXPECT_EQ(buffer.GetCommandProcessor()->GetCurrentCommand()->GetName(), wxS("Insert Object"));

    buffer.GetCommandProcessor()->Undo();
    EXPECT_EQ(Paragraphs(buffer), wxS("abcdef"));

    EXPECT_EQ(buffer.InsertObjectWithUndo(0, nullptr, nullptr), nullptr);
}

TEST(RichTextUndo, InsertImageTakesOnePosition)
{
    wxInitAllImageHandlers();
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("ab")});

    wxImage picture(4, 3);
    wxRichTextImageBlock block;
    ASSERT_TRUE(block.MakeImageBlockDefaultQuality(picture, wxBITMAP_TYPE_PNG));
    wxRichTextAttr textAttr;
    textAttr.SetTextColour(*wxBLUE);
    ASSERT_TRUE(buffer.InsertImageWithUndo(1, block, nullptr, 0, textAttr));

    wxRichTextImage* image = dynamic_cast<wxRichTextImage*>(buffer.GetLeafObjectAtPosition(1));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetAttributes().GetTextColour(), *wxBLUE);
    EXPECT_EQ(buffer.GetChildCount(), 1u);
    EXPECT_EQ(buffer.GetOwnRange().GetEnd(), 3);
    EXPECT_EQ(buffer.GetCommandProcessor()->GetCurrentCommand()->GetName(), wxS("Insert Image"));

    buffer.GetCommandProcessor()->Undo();
    EXPECT_EQ(Paragraphs(buffer), wxS("ab"));
    EXPECT_EQ(buffer.GetLeafObjectAtPosition(1)->GetTextForRange(wxRichTextRange(1, 1)), wxS("b"));
}

TEST(RichTextUndo, InsertFieldCarriesItsTypeAndProperties)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("ab")});

    wxRichTextProperties props;
    props.SetProperty(wxS("Format"), wxS("%Y"));
    wxRichTextAttr textAttr;
    textAttr.SetFontWeight(wxFONTWEIGHT_BOLD);
    wxRichTextField* field =
        buffer.InsertFieldWithUndo(&buffer, 1, wxS("date"), props, nullptr, 0, textAttr);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(buffer.GetLeafObjectAtPosition(1), field);
    EXPECT_EQ(field->GetFieldType(), wxS("date"));
    EXPECT_EQ(field->GetProperties().GetPropertyString(wxS("Format")), wxS("%Y"));
    EXPECT_EQ(field->GetAttributes().GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(buffer.GetCommandProcessor()->GetCurrentCommand()->GetName(), wxS("Insert Field"));

    buffer.GetCommandProcessor()->Undo();
    EXPECT_EQ(Paragraphs(buffer), wxS("ab"));
    EXPECT_EQ(buffer.InsertFieldWithUndo(nullptr, 1, wxS("date"), props, nullptr, 0, textAttr),
              nullptr);
}

TEST(RichTextUndo, InsertionsWithoutABufferFail)
{
    wxRichTextParagraphLayoutBox box;
    box.AddParagraph(wxS("text"));
    EXPECT_FALSE(box.InsertTextWithUndo(nullptr, 0, wxS("x"), nullptr));
    EXPECT_FALSE(box.InsertNewlineWithUndo(nullptr, 0, nullptr));
    EXPECT_FALSE(box.DeleteRangeWithUndo(wxRichTextRange(0, 1), nullptr, nullptr));
    EXPECT_EQ(box.InsertObjectWithUndo(nullptr, 0, new wxRichTextPlainText(wxS("x")), nullptr, 0),
              nullptr);
    EXPECT_EQ(Paragraphs(box), wxS("text"));
}

TEST(RichTextUndo, ObjectPropertiesAreRecordedNotAppliedTwice)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("one"), wxS("two")});
    wxRichTextParagraph* para = ParagraphAt(buffer, 1);
    para->GetProperties().SetProperty(wxS("Note"), wxS("old"));

    wxRichTextProperties props;
    props.SetProperty(wxS("Note"), wxS("new"));
    ASSERT_TRUE(buffer.SetObjectPropertiesWithUndo(*para, props));

    // Submitting swapped nothing: the changed paragraph is still in the tree.
    EXPECT_EQ(ParagraphAt(buffer, 1), para);
    EXPECT_EQ(para->GetProperties().GetPropertyString(wxS("Note")), wxS("new"));

    wxCommandProcessor* processor = buffer.GetCommandProcessor();
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(ParagraphAt(buffer, 1)->GetProperties().GetPropertyString(wxS("Note")), wxS("old"));
    EXPECT_EQ(ParagraphAt(buffer, 1)->GetParent(), &buffer);
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(ParagraphAt(buffer, 1)->GetProperties().GetPropertyString(wxS("Note")), wxS("new"));
    EXPECT_EQ(Paragraphs(buffer), wxS("one|two"));
}

TEST(RichTextUndo, ObjectPropertiesOfAPartGoOnTheGivenObject)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("text")});
    wxRichTextParagraph* para = ParagraphAt(buffer, 0);
    wxRichTextObject* run = para->GetChild(0);

    wxRichTextProperties props;
    props.SetProperty(wxS("Part"), wxS("yes"));
    ASSERT_TRUE(buffer.SetObjectPropertiesWithUndo(*para, props, run));
    EXPECT_TRUE(run->GetProperties().HasProperty(wxS("Part")));
    EXPECT_FALSE(para->GetProperties().HasProperty(wxS("Part")));

    buffer.GetCommandProcessor()->Undo();
    EXPECT_FALSE(ParagraphAt(buffer, 0)->GetChild(0)->GetProperties().HasProperty(wxS("Part")));
}

TEST(RichTextUndo, SuppressedPropertyChangeIsNotRecorded)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("text")});
    wxRichTextProperties props;
    props.SetProperty(wxS("Note"), wxS("x"));

    buffer.BeginSuppressUndo();
    ASSERT_TRUE(buffer.SetObjectPropertiesWithUndo(*ParagraphAt(buffer, 0), props));
    buffer.EndSuppressUndo();
    EXPECT_TRUE(ParagraphAt(buffer, 0)->GetProperties().HasProperty(wxS("Note")));
    EXPECT_FALSE(buffer.GetCommandProcessor()->CanUndo());

    // A box outside any buffer has nothing to record into.
    wxRichTextParagraphLayoutBox loose;
    loose.AddParagraph(wxS("x"));
    EXPECT_FALSE(loose.SetObjectPropertiesWithUndo(*loose.GetChild(0), props));
}

class StyleForNewParagraph : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* heading = new wxRichTextParagraphStyleDefinition(wxS("Heading"));
        heading->SetStyle(IndentAttr(10));
        heading->SetNextStyle(wxS("Body"));
        m_sheet.AddParagraphStyle(heading);

        auto* body = new wxRichTextParagraphStyleDefinition(wxS("Body"));
        body->SetStyle(IndentAttr(20));
        m_sheet.AddParagraphStyle(body);

        // Only a page break on top of Body.
        wxRichTextAttr breakAttr;
        breakAttr.SetPageBreak(true);
        breakAttr.SetParagraphStyleName(wxS("Body Break"));
        auto* pageBreak = new wxRichTextParagraphStyleDefinition(wxS("Body Break"));
        pageBreak->SetBaseStyle(wxS("Body"));
        pageBreak->SetStyle(breakAttr);
        m_sheet.AddParagraphStyle(pageBreak);

        auto* list = new wxRichTextListStyleDefinition(wxS("Numbers"));
        for (int level = 0; level < 10; level++)
            list->SetAttributes(level, 60 * (level + 1), 60, wxTEXT_ATTR_BULLET_STYLE_ARABIC);
        m_sheet.AddListStyle(list);

        m_buffer.SetStyleSheet(&m_sheet);
        SetParagraphs(m_buffer, {wxS("heading"), wxS("item")});
    }
    void TearDown() override { m_buffer.SetStyleSheet(nullptr); }

    wxRichTextStyleSheet m_sheet;
    wxRichTextBuffer m_buffer;
};

TEST_F(StyleForNewParagraph, TakesTheNextStyleOnlyAtTheParagraphEnd)
{
    ParagraphAt(m_buffer, 0)->SetAttributes(IndentAttr(10, wxS("Heading")));

    const wxRichTextAttr atEnd = m_buffer.GetStyleForNewParagraph(&m_buffer, 7, false, true);
    EXPECT_EQ(atEnd.GetLeftIndent(), 20);

    const wxRichTextAttr inside = m_buffer.GetStyleForNewParagraph(&m_buffer, 3, false, true);
    EXPECT_EQ(inside.GetLeftIndent(), 10);

    // Without the look-up, the paragraph's own attributes.
    const wxRichTextAttr own = m_buffer.GetStyleForNewParagraph(&m_buffer, 7, false, false);
    EXPECT_EQ(own.GetParagraphStyleName(), wxS("Heading"));

    EXPECT_TRUE(m_buffer.GetStyleForNewParagraph(&m_buffer, 500).IsDefault());
}

TEST_F(StyleForNewParagraph, APageBreakOnlyStyleIsNotRepeated)
{
    ParagraphAt(m_buffer, 0)->SetAttributes(IndentAttr(20, wxS("Body Break")));
    const wxRichTextAttr attr = m_buffer.GetStyleForNewParagraph(&m_buffer, 3, false, true);
    EXPECT_FALSE(attr.HasPageBreak());
    EXPECT_EQ(attr.GetLeftIndent(), 20);
}

TEST_F(StyleForNewParagraph, ListItemsKeepTheirLevelAndNumber)
{
    wxRichTextAttr item;
    item.SetParagraphStyleName(wxS("Body"));
    item.SetListStyleName(wxS("Numbers"));
    item.SetLeftIndent(180, 60);
    item.SetBulletNumber(4);
    ParagraphAt(m_buffer, 1)->SetAttributes(item);

    // Level 2 has a left indent of 180.
    const wxRichTextAttr attr = m_buffer.GetStyleForNewParagraph(&m_buffer, 9, false, true);
    EXPECT_EQ(attr.GetOutlineLevel(), 2);
    EXPECT_EQ(attr.GetLeftIndent(), 180);
    EXPECT_EQ(attr.GetBulletNumber(), 4);
    EXPECT_EQ(attr.GetBulletStyle(), wxTEXT_ATTR_BULLET_STYLE_ARABIC);
}

TEST_F(StyleForNewParagraph, WithoutAParagraphStyleTheParagraphsOwnAttributesWin)
{
    wxRichTextAttr item;
    item.SetListStyleName(wxS("Numbers"));
    item.SetLeftIndent(180, 60);
    ParagraphAt(m_buffer, 1)->SetAttributes(item);

    const wxRichTextAttr attr = m_buffer.GetStyleForNewParagraph(&m_buffer, 9, false, true);
    EXPECT_EQ(attr, item);
}

TEST_F(StyleForNewParagraph, InsertTextTakesThePreviousParagraphStyle)
{
    ParagraphAt(m_buffer, 0)->SetAttributes(IndentAttr(10, wxS("Heading")));
    ASSERT_TRUE(m_buffer.InsertTextWithUndo(3, wxS("x\ny\n"), nullptr,
                                            wxRICHTEXT_INSERT_FLAG_PREVIOUS_PARAGRAPH_STYLE));
    EXPECT_EQ(Paragraphs(m_buffer), wxS("heax|y|ding|item"));
    EXPECT_EQ(ParagraphAt(m_buffer, 1)->GetAttributes().GetParagraphStyleName(), wxS("Heading"));
}
