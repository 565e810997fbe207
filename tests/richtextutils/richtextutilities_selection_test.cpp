// Covers components/src/richtextutils/richtextutilities_selection.cpp

#include <gtest/gtest.h>

#include "../richtext/richtextboxstyletestsupport.h"
#include "../richtext/richtextedittestsupport.h"
#include "../richtext/richtexttabletestsupport.h"

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextevent.h"
#include "richtext/richtexttable.h"

namespace
{

wxRichTextAttr Coloured(const wxColour& colour, wxFontWeight weight)
{
    wxRichTextAttr attr;
    attr.SetTextColour(colour);
    attr.SetFontWeight(weight);
    return attr;
}

// Appends a paragraph holding only a text box with one paragraph of text.
wxRichTextBox* AppendBoxParagraph(wxRichTextParagraphLayoutBox& container, const wxString& text)
{
    wxRichTextParagraph* holder = new wxRichTextParagraph(&container);
    wxRichTextBox* box = new wxRichTextBox(holder);
    box->AddParagraph(text);
    holder->AppendChild(box);
    container.AppendChild(holder);
    container.UpdateRanges();
    return box;
}

TEST(RichTextAttrEqPartialTest, ComparesOnlyTheChosenFlagsThatTheSecondSetSpecifies)
{
    const wxRichTextAttr boldRed = Coloured(*wxRED, wxFONTWEIGHT_BOLD);
    const wxRichTextAttr boldBlue = Coloured(*wxBLUE, wxFONTWEIGHT_BOLD);
    const wxRichTextAttr normalRed = Coloured(*wxRED, wxFONTWEIGHT_NORMAL);
    wxRichTextAttr blueOnly;
    blueOnly.SetTextColour(*wxBLUE);

    struct Case
    {
        const wxRichTextAttr& a;
        const wxRichTextAttr& b;
        long flags;
        bool equal;
    } cases[] = {
        {boldRed, boldBlue, wxTEXT_ATTR_FONT_WEIGHT, true},
        {boldRed, boldBlue, wxTEXT_ATTR_FONT_WEIGHT | wxTEXT_ATTR_TEXT_COLOUR, false},
        {boldRed, normalRed, wxTEXT_ATTR_FONT_WEIGHT, false},
        {boldRed, normalRed, wxTEXT_ATTR_TEXT_COLOUR, true},
        // The second set says nothing about the weight: nothing is compared.
        {boldRed, blueOnly, wxTEXT_ATTR_FONT_WEIGHT, true},
        {boldRed, boldBlue, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wxTextAttrEqPartial(c.a, c.b, c.flags), c.equal) << "flags " << c.flags;
}

// Deleting objects and their emptied parents.

TEST(RichTextDeleteObjectTest, KeepsAnEmptiedTextBoxThatIsItsParagraphsOnlyChild)
{
    wxRichTextBuffer buffer;
    buffer.AddParagraph(wxS("before"));
    wxRichTextBox* box = AppendBoxParagraph(buffer, wxS("inside"));
    auto* holder = dynamic_cast<wxRichTextCompositeObject*>(box->GetParent());
    ASSERT_EQ(box->GetChildCount(), 1u);

    EXPECT_TRUE(RichTextUtilities::DeleteObjectAndEmptyParent(box->GetChild(0)));
    EXPECT_EQ(box->GetChildCount(), 0u);
    ASSERT_EQ(holder->GetChildCount(), 1u);
    EXPECT_EQ(holder->GetChild(0), box);
    EXPECT_EQ(buffer.GetChildCount(), 2u);
}

TEST(RichTextDeleteObjectTest, RemovesAnEmptiedParentThatHasSiblings)
{
    wxRichTextBuffer buffer;
    rbtest::SetParagraphs(buffer, {wxS("one"), wxS("two")});
    wxRichTextCompositeObject* second = rstest::Para(buffer, 1);
    ASSERT_EQ(second->GetChildCount(), 1u);

    EXPECT_TRUE(RichTextUtilities::DeleteObjectAndEmptyParent(second->GetChild(0)));
    buffer.UpdateRanges();
    EXPECT_EQ(rbtest::Paragraphs(buffer), wxS("one"));

    // The last paragraph of a container stays, emptied.
    wxRichTextCompositeObject* first = rstest::Para(buffer, 0);
    EXPECT_TRUE(RichTextUtilities::DeleteObjectAndEmptyParent(first->GetChild(0)));
    EXPECT_EQ(buffer.GetChildCount(), 1u);
    EXPECT_EQ(first->GetChildCount(), 0u);
}

TEST(RichTextDeleteObjectTest, RefusesObjectsWithoutACompositeParent)
{
    wxRichTextPlainText orphan(wxS("alone"));
    EXPECT_FALSE(RichTextUtilities::DeleteObjectAndEmptyParent(&orphan));
    EXPECT_FALSE(RichTextUtilities::DeleteObjectAndEmptyParent(nullptr));
}

// Character-style consistency: "ab" plain, "cd" bold, then a paragraph "ef".

TEST(RichTextCharacterStyleConsistencyTest, OneRunIsConsistentTwoDifferentRunsAreNot)
{
    wxRichTextBuffer buffer;
    buffer.Clear();
    rstest::AddParagraph(buffer, {{wxS("ab"), wxRichTextAttr()}, {wxS("cd"), rstest::Bold()}});
    rstest::AddParagraph(buffer, {{wxS("ef"), rstest::Bold()}});

    struct Case
    {
        wxRichTextRange range;
        bool consistent;
        bool bold;
    } cases[] = {
        {wxRichTextRange(0, 1), true, false},
        {wxRichTextRange(2, 3), true, true},
        {wxRichTextRange(1, 2), false, false},
        // "cd" and "ef" carry the same attributes across the paragraph break.
        {wxRichTextRange(3, 6), true, true},
    };
    for (const Case& c : cases)
    {
        wxRichTextAttr attr = rstest::Italic();
        EXPECT_EQ(RichTextUtilities::IsCharacterStyleForRangeConsistent(&buffer, c.range, attr), c.consistent)
            << c.range.GetStart() << "-" << c.range.GetEnd();
        if (c.consistent)
        {
            EXPECT_EQ(attr.HasFontWeight() && attr.GetFontWeight() == wxFONTWEIGHT_BOLD, c.bold);
        }
    }

    wxRichTextAttr attr = rstest::Bold();
    EXPECT_TRUE(RichTextUtilities::IsCharacterStyleForRangeConsistent(&buffer, wxRichTextRange(100, 200), attr));
    EXPECT_TRUE(attr.IsDefault());
    EXPECT_FALSE(RichTextUtilities::IsCharacterStyleForRangeConsistent(nullptr, wxRichTextRange(0, 1), attr));
}

// Selecting inserted objects in a control.

class SpecialSelectionTest : public rttable::ControlTableTest
{
protected:
    size_t m_selectionEvents = 0;

    void SetUp() override
    {
        ControlTableTest::SetUp();
        m_ctrl->Bind(wxEVT_RICHTEXT_SELECTION_CHANGED, [this](wxRichTextEvent&) { m_selectionEvents++; });
    }
};

TEST_F(SpecialSelectionTest, TableGetsItsFirstShownCellFocusedAndEveryCellSelected)
{
    Table()->GetCell(0, 0)->Show(false);

    EXPECT_TRUE(RichTextUtilities::SetSpecialSelection(m_ctrl, &Buffer(), Table()));
    EXPECT_EQ(m_ctrl->GetFocusObject(), Table()->GetCell(0, 1));
    EXPECT_EQ(m_ctrl->GetInsertionPoint(), 0);
    const wxRichTextSelection& selection = m_ctrl->GetSelection();
    EXPECT_EQ(selection.GetContainer(), Table());
    ASSERT_EQ(selection.GetCount(), 1u);
    EXPECT_EQ(selection.GetRange(), wxRichTextRange(0, 5));
    EXPECT_GE(m_selectionEvents, 1u);
}

TEST_F(SpecialSelectionTest, TableWithEveryCellHiddenIsSelectedInTheContainer)
{
    for (int r = 0; r < Table()->GetRowCount(); r++)
        for (int c = 0; c < Table()->GetColumnCount(); c++)
            Table()->GetCell(r, c)->Show(false);

    EXPECT_TRUE(RichTextUtilities::SetSpecialSelection(m_ctrl, &Buffer(), Table()));
    EXPECT_EQ(m_ctrl->GetFocusObject(), &Buffer());
    EXPECT_EQ(m_ctrl->GetSelection().GetContainer(), &Buffer());
    EXPECT_EQ(m_ctrl->GetInternalSelectionRange(), Table()->GetRange());
    EXPECT_EQ(Table()->GetRange(), wxRichTextRange(3, 3));
}

TEST_F(SpecialSelectionTest, TextBoxGetsFocusAndItsWholeContentSelected)
{
    wxRichTextBox* box = AppendBoxParagraph(Buffer(), wxS("xyz"));

    EXPECT_TRUE(RichTextUtilities::SetSpecialSelection(m_ctrl, &Buffer(), box));
    EXPECT_EQ(m_ctrl->GetFocusObject(), box);
    EXPECT_EQ(m_ctrl->GetSelection().GetContainer(), box);
    EXPECT_EQ(m_ctrl->GetInternalSelectionRange(), box->GetOwnRange());
}

TEST_F(SpecialSelectionTest, OtherObjectsAreSelectedInTheContainerAndTheContainerItselfIsOnlyFocused)
{
    wxRichTextObject* run = rstest::Para(Buffer(), 2)->GetChild(0); // "cd"
    EXPECT_TRUE(RichTextUtilities::SetSpecialSelection(m_ctrl, &Buffer(), run));
    EXPECT_EQ(m_ctrl->GetFocusObject(), &Buffer());
    EXPECT_EQ(m_ctrl->GetInternalSelectionRange(), run->GetRange());

    wxRichTextCell* cell = Table()->GetCell(1, 2);
    m_ctrl->SelectNone();
    EXPECT_TRUE(RichTextUtilities::SetSpecialSelection(m_ctrl, cell, cell));
    EXPECT_EQ(m_ctrl->GetFocusObject(), cell);
    EXPECT_FALSE(m_ctrl->HasSelection());

    EXPECT_FALSE(RichTextUtilities::SetSpecialSelection(nullptr, &Buffer(), run));
}

TEST_F(SpecialSelectionTest, SettingASelectionRefreshesForTheChange)
{
    const wxRichTextSelection selection(wxRichTextRange(0, 1), &Buffer());
    EXPECT_TRUE(RichTextUtilities::SetSelection(m_ctrl, selection));
    EXPECT_TRUE(m_ctrl->GetSelection() == selection);
    EXPECT_EQ(m_selectionEvents, 1u);

    EXPECT_FALSE(RichTextUtilities::SetSelection(nullptr, selection));
    EXPECT_FALSE(RichTextUtilities::SetSelection(m_ctrl, static_cast<wxRichTextTable*>(nullptr)));
}

// Replacing the whole content as one undo step.

class ReplaceContentTest : public rstest::ControlFixture
{
};

TEST_F(ReplaceContentTest, ReplacesEverythingAsOneUndoableStep)
{
    Buffer().Clear();
    rstest::AddParagraph(Buffer(), {{wxS("old "), wxRichTextAttr()}, {wxS("bold"), rstest::Bold()}});
    rstest::AddParagraph(Buffer(), {{wxS("second"), wxRichTextAttr()}});
    const auto before = rstest::Snapshot(Buffer());
    const size_t commandsBefore = Commands().GetCommands().GetCount();

    wxRichTextBuffer replacement;
    replacement.Clear();
    rstest::AddParagraph(replacement, {{wxS("new"), rstest::Italic()}});
    rstest::AddParagraph(replacement, {{wxS("content"), wxRichTextAttr()}});
    rstest::AddParagraph(replacement, {{wxS("here"), rstest::Bold()}});
    const auto wanted = rstest::Snapshot(replacement);

    EXPECT_TRUE(RichTextUtilities::UndoableReplaceContentWithBuffer(m_ctrl, replacement, wxS("Replace All")));
    EXPECT_EQ(rbtest::Paragraphs(Buffer()), wxS("new|content|here"));
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *wanted));
    EXPECT_EQ(Commands().GetCommands().GetCount(), commandsBefore + 1);
    EXPECT_EQ(LastCommandName(), wxS("Replace All"));
    EXPECT_EQ(m_ctrl->GetFocusObject(), &Buffer());

    ASSERT_TRUE(Commands().Undo());
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));

    ASSERT_TRUE(Commands().Redo());
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *wanted));
}

// With a style sheet, the new content takes the sheet's current definitions
// of the styles it names, still as one undo step.
TEST_F(ReplaceContentTest, NamedStylesTakeTheControlsSheet)
{
    wxRichTextStyleSheet sheet;
    auto* heading = new wxRichTextParagraphStyleDefinition(wxS("Heading"));
    heading->SetStyle(rstest::Bold());
    sheet.AddParagraphStyle(heading);
    m_ctrl->SetStyleSheet(&sheet);
    rbtest::SetParagraphs(Buffer(), {wxS("old")});
    const auto before = rstest::Snapshot(Buffer());

    wxRichTextBuffer replacement;
    replacement.Clear();
    wxRichTextAttr stale;
    stale.SetParagraphStyleName(wxS("Heading"));
    rstest::AddParagraph(replacement, {{wxS("title"), wxRichTextAttr()}}, stale);

    EXPECT_TRUE(RichTextUtilities::UndoableReplaceContentWithBuffer(m_ctrl, replacement, wxS("Replace All")));
    const wxRichTextAttr& shown = rstest::Para(Buffer(), 0)->GetAttributes();
    EXPECT_EQ(shown.GetParagraphStyleName(), wxS("Heading"));
    EXPECT_TRUE(shown.HasFontWeight() && shown.GetFontWeight() == wxFONTWEIGHT_BOLD);

    ASSERT_TRUE(Commands().Undo());
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));
    m_ctrl->SetStyleSheet(nullptr);
}

TEST_F(ReplaceContentTest, NeedsAControl)
{
    wxRichTextBuffer replacement;
    EXPECT_FALSE(RichTextUtilities::UndoableReplaceContentWithBuffer(nullptr, replacement, wxS("Replace All")));
}

// The main buffer is replaced even while the caret is in a text box.
TEST_F(ReplaceContentTest, ReplacesTheMainBufferWhenATextBoxHasTheFocus)
{
    Buffer().Clear();
    Buffer().AddParagraph(wxS("before"));
    wxRichTextBox* box = AppendBoxParagraph(Buffer(), wxS("inside"));
    m_ctrl->SetFocusObject(box);
    m_ctrl->SelectAll();
    const auto before = rstest::Snapshot(Buffer());
    wxRichTextBuffer replacement;
    replacement.Clear();
    replacement.AddParagraph(wxS("fresh"));
    EXPECT_TRUE(RichTextUtilities::UndoableReplaceContentWithBuffer(m_ctrl, replacement, wxS("Replace All")));
    EXPECT_EQ(rbtest::Paragraphs(Buffer()), wxS("fresh"));
    ASSERT_TRUE(Commands().Undo());
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));
    ASSERT_TRUE(Commands().Redo());
    EXPECT_EQ(rbtest::Paragraphs(Buffer()), wxS("fresh"));
}

} // namespace
