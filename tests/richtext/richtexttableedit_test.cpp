// Covers components/richtext/src/richtext/richtexttableedit.cpp
#include "richtext/richtexttable.h"

#include <climits>

#include <gtest/gtest.h>

#include "richtexttabletestsupport.h"

using rttable::ControlTableTest;
using rttable::ExpectConsistentGrid;
using rttable::GridText;
using rttable::PlainTableDoc;

namespace {

const wxString kStart = wxS("00|01|02/10|11|12");

} // namespace

TEST(RichTextTableEdit, AddRowsAppendsOrInsertsAndRenumbers)
{
    PlainTableDoc plain;
    wxRichTextTable* table = plain.doc.table;

    ASSERT_TRUE(table->AddRows(2, 1));
    EXPECT_EQ(GridText(table), wxS("00|01|02/10|11|12/||"));
    ExpectConsistentGrid(table);

    // Inserted between rows 0 and 1: last in the child list, in the middle
    // of the grid and of the numbering.
    ASSERT_TRUE(table->AddRows(1, 2));
    EXPECT_EQ(GridText(table), wxS("00|01|02/||/||/10|11|12/||"));
    EXPECT_EQ(table->GetRowCount(), 5);
    ExpectConsistentGrid(table);
    EXPECT_EQ(table->GetChildren().GetLast()->GetData(), table->GetCell(2, 2));
    EXPECT_EQ(table->GetCell(3, 0)->GetText(), wxS("10"));
    EXPECT_EQ(table->GetCell(9L)->GetText(), wxS("10"));

    // Still one position in the buffer.
    EXPECT_EQ(table->GetRange(), wxRichTextRange(3, 3));
    EXPECT_EQ(plain.buffer.GetOwnRange(), wxRichTextRange(0, 7));
}

TEST(RichTextTableEdit, AddColumnsInsertsIntoEveryRow)
{
    PlainTableDoc plain;
    wxRichTextTable* table = plain.doc.table;

    ASSERT_TRUE(table->AddColumns(0, 1));
    ASSERT_TRUE(table->AddColumns(4, 1));
    ASSERT_TRUE(table->AddColumns(2, 2));
    EXPECT_EQ(GridText(table), wxS("|00|||01|02|/|10|||11|12|"));
    EXPECT_EQ(table->GetColumnCount(), 7);
    ExpectConsistentGrid(table);
}

TEST(RichTextTableEdit, NewCellsTakeTheGivenAttributesOrTheBufferTextColour)
{
    PlainTableDoc plain;
    wxRichTextTable* table = plain.doc.table;
    wxRichTextAttr basic;
    basic.SetTextColour(*wxBLUE);
    plain.buffer.SetBasicStyle(basic);

    wxRichTextAttr given;
    given.SetBackgroundColour(*wxCYAN);
    ASSERT_TRUE(table->AddRows(0, 1, given));
    const wxRichTextAttr& rowAttr = table->GetCell(0, 1)->GetAttributes();
    EXPECT_EQ(rowAttr.GetBackgroundColour(), *wxCYAN);
    EXPECT_EQ(rowAttr.GetTextColour(), *wxBLUE);

    given.SetTextColour(*wxRED);
    ASSERT_TRUE(table->AddColumns(3, 1, given));
    EXPECT_EQ(table->GetCell(2, 3)->GetAttributes().GetTextColour(), *wxRED);
    EXPECT_EQ(table->GetCell(2, 3)->GetChildCount(), 1u);
}

TEST(RichTextTableEdit, DeletingRowsAndColumnsKeepsTheGridRectangular)
{
    PlainTableDoc plain;
    wxRichTextTable* table = plain.doc.table;
    ASSERT_TRUE(table->AddRows(2, 2));
    rttable::NameCells(table);

    ASSERT_TRUE(table->DeleteRows(1, 2));
    EXPECT_EQ(GridText(table), wxS("00|01|02/30|31|32"));
    ExpectConsistentGrid(table);

    ASSERT_TRUE(table->DeleteColumns(0, 2));
    EXPECT_EQ(GridText(table), wxS("02/32"));
    ExpectConsistentGrid(table);

    ASSERT_TRUE(table->DeleteRows(1));
    EXPECT_EQ(GridText(table), wxS("02"));
    ExpectConsistentGrid(table);
}

TEST(RichTextTableEdit, BadArgumentsChangeNothing)
{
    PlainTableDoc plain;
    wxRichTextTable* table = plain.doc.table;

    struct Case
    {
        const char* what;
        bool (*call)(wxRichTextTable*);
    };
    const Case cases[] = {
        {"every row", [](wxRichTextTable* t) { return t->DeleteRows(0, 2); }},
        {"every column", [](wxRichTextTable* t) { return t->DeleteColumns(0, 3); }},
        {"rows beyond", [](wxRichTextTable* t) { return t->DeleteRows(1, 2); }},
        {"columns beyond", [](wxRichTextTable* t) { return t->DeleteColumns(2, 2); }},
        {"row start beyond", [](wxRichTextTable* t) { return t->DeleteRows(5, 1); }},
        {"negative row start", [](wxRichTextTable* t) { return t->DeleteRows(-1, 1); }},
        {"negative column start", [](wxRichTextTable* t) { return t->DeleteColumns(-1, 1); }},
        {"no rows", [](wxRichTextTable* t) { return t->DeleteRows(0, 0); }},
        {"negative columns", [](wxRichTextTable* t) { return t->DeleteColumns(1, -1); }},
        {"start plus count overflows", [](wxRichTextTable* t) { return t->DeleteRows(1, INT_MAX); }},
        {"add beyond the rows", [](wxRichTextTable* t) { return t->AddRows(3, 1); }},
        {"add beyond the columns", [](wxRichTextTable* t) { return t->AddColumns(4, 1); }},
        {"add at a negative row", [](wxRichTextTable* t) { return t->AddRows(-1, 1); }},
        {"add at a negative column", [](wxRichTextTable* t) { return t->AddColumns(-2, 1); }},
        {"add no rows", [](wxRichTextTable* t) { return t->AddRows(0, 0); }},
        {"add negative columns", [](wxRichTextTable* t) { return t->AddColumns(0, -3); }},
        {"add too many rows", [](wxRichTextTable* t) { return t->AddRows(0, INT_MAX); }},
        {"add too many columns", [](wxRichTextTable* t) { return t->AddColumns(0, INT_MAX - 1); }},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(c.call(table)) << c.what;
        EXPECT_EQ(GridText(table), kStart) << c.what;
        ExpectConsistentGrid(table);
    }
}

TEST(RichTextTableEdit, ClearTableLeavesNoCells)
{
    PlainTableDoc plain;
    wxRichTextTable* table = plain.doc.table;
    table->ClearTable();
    EXPECT_EQ(table->GetRowCount(), 0);
    EXPECT_EQ(table->GetColumnCount(), 0);
    EXPECT_EQ(table->GetChildCount(), 0u);
    EXPECT_EQ(table->GetCells().GetCount(), 0u);

    // Rows of no columns, then columns into them.
    ASSERT_TRUE(table->AddRows(0, 2));
    ASSERT_TRUE(table->AddColumns(0, 1));
    EXPECT_EQ(GridText(table), wxS("/"));
    ExpectConsistentGrid(table);
}

TEST(RichTextTableEdit, ShortRowsFromADocumentAreEditedSafely)
{
    // As read from a document of 3 columns holding only four cells.
    PlainTableDoc plain;
    wxRichTextTable* table = plain.doc.table;
    wxRichTextObjectPtrArray& shortRow = table->GetCells()[1];
    for (int i = 0; i < 2; i++)
    {
        wxRichTextObject* cell = shortRow[1];
        shortRow.RemoveAt(1);
        table->RemoveChild(cell, true);
    }
    table->UpdateRanges();
    EXPECT_EQ(GridText(table), wxS("00|01|02/10|?|?"));

    ASSERT_TRUE(table->AddColumns(2, 1));
    EXPECT_EQ(GridText(table), wxS("00|01||02/10||?|?"));
    ASSERT_TRUE(table->DeleteColumns(1, 2));
    EXPECT_EQ(GridText(table), wxS("00|02/10|?"));
    ASSERT_TRUE(table->AddRows(1, 1));
    ASSERT_TRUE(table->DeleteRows(0, 2));
    EXPECT_EQ(GridText(table), wxS("10|?"));
    EXPECT_EQ(table->GetChildCount(), 1u);
}

TEST(RichTextTableEdit, WithoutAControlNothingIsRecorded)
{
    PlainTableDoc plain;
    ASSERT_TRUE(plain.doc.table->AddRows(0, 1));
    ASSERT_TRUE(plain.doc.table->DeleteColumns(0, 1));
    EXPECT_EQ(plain.buffer.GetCommandProcessor()->GetCommands().GetCount(), 0u);
}

TEST_F(ControlTableTest, EachChangeIsOneUndoStepThatRedoes)
{
    struct Step
    {
        const char* name;
        bool (*call)(wxRichTextTable*);
        const char* after;
    };
    const Step steps[] = {
        {"Add Row", [](wxRichTextTable* t) { return t->AddRows(1, 1); }, "00|01|02/||/10|11|12"},
        {"Add Column", [](wxRichTextTable* t) { return t->AddColumns(3, 1); },
         "00|01|02|/10|11|12|"},
        {"Delete Row", [](wxRichTextTable* t) { return t->DeleteRows(0, 1); }, "10|11|12"},
        {"Delete Column", [](wxRichTextTable* t) { return t->DeleteColumns(1, 1); }, "00|02/10|12"},
    };
    for (const Step& step : steps)
    {
        Commands()->ClearCommands();
        Table()->GetCell(1, 2)->GetAttributes().SetTextColour(*wxRED);
        ASSERT_TRUE(step.call(Table())) << step.name;
        EXPECT_EQ(LastCommandName(), wxString(step.name));
        EXPECT_EQ(GridText(Table()), wxString(step.after)) << step.name;

        ASSERT_TRUE(Commands()->Undo()) << step.name;
        ASSERT_NE(Table(), nullptr);
        EXPECT_EQ(GridText(Table()), kStart) << step.name;
        ExpectConsistentGrid(Table());
        EXPECT_EQ(Table()->GetCell(1, 2)->GetAttributes().GetTextColour(), *wxRED);
        EXPECT_EQ(Table()->GetRange(), wxRichTextRange(3, 3));

        ASSERT_TRUE(Commands()->Redo()) << step.name;
        EXPECT_EQ(GridText(Table()), wxString(step.after)) << step.name;
        ExpectConsistentGrid(Table());

        // Back to the start for the next step.
        ASSERT_TRUE(Commands()->Undo());
        EXPECT_EQ(Table()->GetParent(), m_doc->holder);
    }
}

TEST_F(ControlTableTest, ChangesInABatchJoinItAndSuppressedOnesAreNotRecorded)
{
    Buffer().BeginBatchUndo(wxS("Reshape"));
    ASSERT_TRUE(Table()->AddRows(0, 1));
    ASSERT_TRUE(Table()->DeleteColumns(2, 1));
    Buffer().EndBatchUndo();
    ASSERT_EQ(Commands()->GetCommands().GetCount(), 1u);
    EXPECT_EQ(LastCommandName(), wxS("Reshape"));

    ASSERT_TRUE(Commands()->Undo());
    EXPECT_EQ(GridText(Table()), kStart);

    Buffer().BeginSuppressUndo();
    ASSERT_TRUE(Table()->AddColumns(0, 1));
    Buffer().EndSuppressUndo();
    EXPECT_EQ(GridText(Table()), wxS("|00|01|02/|10|11|12"));
    EXPECT_EQ(Commands()->GetCommands().GetCount(), 1u);
}

TEST_F(ControlTableTest, DeletingTheFocusedCellMovesTheFocusOut)
{
    wxRichTextCell* doomed = Table()->GetCell(1, 1);
    ASSERT_TRUE(m_ctrl->SetFocusObject(doomed));
    m_ctrl->SetSelection(0, 2);
    ASSERT_TRUE(m_ctrl->HasSelection());

    ASSERT_TRUE(Table()->DeleteColumns(1, 1));
    EXPECT_EQ(m_ctrl->GetFocusObject(), &Buffer());
    EXPECT_EQ(m_ctrl->GetCaretPosition(), 2); // before the table
    EXPECT_FALSE(m_ctrl->HasUnfocusedSelection());

    // Undo swaps the whole table; the focus must not stay in the old one.
    ASSERT_TRUE(m_ctrl->SetFocusObject(Table()->GetCell(0, 0)));
    ASSERT_TRUE(Commands()->Undo());
    EXPECT_EQ(m_ctrl->GetFocusObject(), &Buffer());
    ASSERT_TRUE(Commands()->Redo());
    Commands()->ClearCommands();
    EXPECT_EQ(GridText(Table()), wxS("00|02/10|12"));
}

TEST_F(ControlTableTest, FocusInASurvivingCellStaysAndClearTableReleasesIt)
{
    wxRichTextCell* kept = Table()->GetCell(0, 0);
    ASSERT_TRUE(m_ctrl->SetFocusObject(kept));
    ASSERT_TRUE(Table()->DeleteRows(1, 1));
    EXPECT_EQ(m_ctrl->GetFocusObject(), kept);

    Table()->ClearTable();
    EXPECT_EQ(m_ctrl->GetFocusObject(), &Buffer());
}
