// Covers components/src/richtextutils/richtextutilities_tableedit.cpp
#include <gtest/gtest.h>

#include "richtext/richtextparagraph.h"
#include "richtext/richtexttable.h"
#include "richtextutils/richtextutilities.h"
#include "../richtext/richtexttabletestsupport.h"

using rttable::ExpectConsistentGrid;
using rttable::GridText;

namespace
{

class TableEditTest : public rttable::ControlTableTest
{
protected:
    wxTextAttrBorder& TopOf(wxRichTextTable* table, int row, int col)
    {
        return table->GetCell(row, col)->GetAttributes().GetTextBoxAttr().GetBorder().GetTop();
    }
};

} // namespace

TEST_F(TableEditTest, InsertRowsIsOneUndoStepCopyingAttributesNotSpans)
{
    wxRichTextTable* table = Table();
    wxRichTextCell* source = table->GetCell(1, 2);
    source->GetAttributes().SetBackgroundColour(*wxGREEN);
    source->SetColSpan(2);
    RichTextUtilities::GetFirstParagraph(*table->GetCell(1, 0))
        ->GetAttributes()
        .SetParagraphStyleName(wxS("Body"));

    wxRichTextTable* added =
        RichTextUtilities::InsertTableRowsWithUndo(m_ctrl, table, 1, 2, false);
    ASSERT_TRUE(added);
    EXPECT_EQ(Table(), added);
    EXPECT_EQ(GridText(added), wxS("00|01|02/10|11|12/||/||"));
    ExpectConsistentGrid(added);
    EXPECT_EQ(added->GetCell(3, 2)->GetAttributes().GetBackgroundColour(), *wxGREEN);
    EXPECT_FALSE(added->GetCell(3, 2)->GetProperties().HasProperty(wxS("colspan")));
    EXPECT_EQ(RichTextUtilities::GetFirstParagraph(*added->GetCell(2, 1))
                  ->GetAttributes()
                  .GetParagraphStyleName(),
              wxS("Body"));
    EXPECT_EQ(LastCommandName(), wxS("Add Rows"));

    Commands()->Undo();
    EXPECT_EQ(GridText(Table()), wxS("00|01|02/10|11|12"));
    Commands()->Redo();
    EXPECT_EQ(GridText(Table()), wxS("00|01|02/10|11|12/||/||"));
}

TEST_F(TableEditTest, RowBeforeTheFirstLeavesTheTopBorderOnTheNewFirstRowOnly)
{
    wxRichTextTable* table = Table();
    for (int c = 0; c < 3; c++)
        TopOf(table, 0, c).SetWidth(10);
    wxRichTextTable* added = RichTextUtilities::InsertTableRowsWithUndo(m_ctrl, table, 0, 1, true);
    ASSERT_TRUE(added);
    EXPECT_EQ(GridText(added), wxS("||/00|01|02/10|11|12"));
    for (int c = 0; c < 3; c++)
    {
        EXPECT_TRUE(TopOf(added, 0, c).GetWidth().IsValid());
        EXPECT_FALSE(TopOf(added, 1, c).GetWidth().IsValid());
    }
}

TEST_F(TableEditTest, InsertRowsRejectsBadInputWithoutAStep)
{
    wxRichTextTable* table = Table();
    const size_t steps = Commands()->GetCommands().GetCount();
    EXPECT_EQ(RichTextUtilities::InsertTableRowsWithUndo(nullptr, table, 0, 1, true), nullptr);
    EXPECT_EQ(RichTextUtilities::InsertTableRowsWithUndo(m_ctrl, table, 2, 1, true), nullptr);
    EXPECT_EQ(RichTextUtilities::InsertTableRowsWithUndo(m_ctrl, table, -1, 1, false), nullptr);
    EXPECT_EQ(RichTextUtilities::InsertTableRowsWithUndo(m_ctrl, table, 0, 0, false), nullptr);
    table->SetRowCount(3); // damaged: the grid has two rows
    EXPECT_EQ(RichTextUtilities::InsertTableRowsWithUndo(m_ctrl, table, 0, 1, false), nullptr);
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(Commands()->GetCommands().GetCount(), steps);
}

TEST_F(TableEditTest, BlockForSelection)
{
    wxRichTextTable* table = Table();
    wxRichTextTableBlock block(7, 7, 7, 7);
    EXPECT_FALSE(RichTextUtilities::ComputeBlockForSelectionUnlessPartialSelection(block, table,
                                                                                   nullptr));
    EXPECT_EQ(block.ColStart(), 7);

    // Text selected inside one cell: the whole table, and false.
    wxRichTextCell* cell = table->GetCell(0, 1);
    m_ctrl->SetSelection(wxRichTextSelection(wxRichTextRange(0, 0), cell));
    EXPECT_FALSE(RichTextUtilities::ComputeBlockForSelectionUnlessPartialSelection(block, table,
                                                                                   m_ctrl));
    EXPECT_EQ(block.ColStart(), 0);
    EXPECT_EQ(block.ColEnd(), 2);
    EXPECT_EQ(block.RowStart(), 0);
    EXPECT_EQ(block.RowEnd(), 1);

    // Cells 01 and 12 selected: the rectangle they span.
    m_ctrl->SetSelection(table->GetSelection(1, 5));
    EXPECT_TRUE(RichTextUtilities::ComputeBlockForSelectionUnlessPartialSelection(block, table,
                                                                                  m_ctrl));
    EXPECT_EQ(block.ColStart(), 1);
    EXPECT_EQ(block.ColEnd(), 2);
    EXPECT_EQ(block.RowStart(), 0);
    EXPECT_EQ(block.RowEnd(), 1);
}

TEST_F(TableEditTest, ClearedBorderIsRemovedFromSelectedCellsOnly)
{
    wxRichTextTable* table = Table();
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 3; c++)
        {
            wxRichTextAttr& attr = table->GetCell(r, c)->GetAttributes();
            attr.GetTextBoxAttr().GetBorder().GetLeft().SetWidth(10);
            attr.SetBackgroundColour(*wxGREEN);
        }
    wxRichTextAttr before;
    before.GetTextBoxAttr().GetBorder().GetLeft().SetWidth(10);
    before.SetBackgroundColour(*wxGREEN);
    wxRichTextAttr after;
    after.SetBackgroundColour(*wxBLUE);

    const wxRichTextSelection cells = table->GetSelection(0, 1);
    ASSERT_TRUE(RichTextUtilities::SetCellStyleAfterEditing(table, cells, before, after,
                                                            wxRICHTEXT_SETSTYLE_WITH_UNDO));
    EXPECT_EQ(LastCommandName(), wxS("Set Cell Style"));
    for (int c = 0; c < 3; c++)
    {
        const wxRichTextAttr& attr = table->GetCell(0, c)->GetAttributes();
        const bool selected = c < 2;
        EXPECT_EQ(attr.GetTextBoxAttr().GetBorder().GetLeft().GetWidth().IsValid(), !selected) << c;
        EXPECT_EQ(attr.GetBackgroundColour(), selected ? *wxBLUE : *wxGREEN) << c;
    }
    Commands()->Undo();
    EXPECT_TRUE(
        Table()->GetCell(0, 0)->GetAttributes().GetTextBoxAttr().GetBorder().GetLeft().GetWidth().IsValid());

    // A selection in another container changes nothing.
    const wxRichTextSelection text(wxRichTextRange(0, 0), table->GetCell(0, 0));
    EXPECT_FALSE(RichTextUtilities::SetCellStyleAfterEditing(Table(), text, before, after, 0));
    EXPECT_EQ(Table()->GetCell(0, 0)->GetAttributes().GetBackgroundColour(), *wxGREEN);
}
