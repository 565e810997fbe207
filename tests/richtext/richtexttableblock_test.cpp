// Covers components/richtext/src/richtext/richtexttableblock.cpp
#include "richtext/richtexttable.h"

#include <gtest/gtest.h>

#include "richtexttabletestsupport.h"

using rttable::ControlTableTest;

namespace {

/// The four values in storage order: columns, then rows.
std::vector<int> Values(const wxRichTextTableBlock& block)
{
    return {block.ColStart(), block.ColEnd(), block.RowStart(), block.RowEnd()};
}

} // namespace

TEST(RichTextTableBlock, ValuesAndWholeTable)
{
    wxRichTextTableBlock unset;
    EXPECT_EQ(Values(unset), (std::vector<int>{-1, -1, -1, -1}));

    wxRichTextTableBlock block(1, 2, 0, 1);
    EXPECT_EQ(Values(block), (std::vector<int>{1, 2, 0, 1}));
    block.RowEnd() = 3;
    wxRichTextTableBlock copy;
    copy = block;
    EXPECT_EQ(Values(copy), (std::vector<int>{1, 2, 0, 3}));

    wxRichTextTable table;
    ASSERT_TRUE(table.CreateTable(2, 3));
    EXPECT_TRUE(wxRichTextTableBlock(0, 2, 0, 1).IsWholeTable(&table));
    EXPECT_FALSE(wxRichTextTableBlock(0, 1, 0, 1).IsWholeTable(&table));
    EXPECT_FALSE(wxRichTextTableBlock(0, 2, 0, 1).IsWholeTable(nullptr));
}

TEST(RichTextTableBlock, WithoutAControlTheBlockStaysAsItWas)
{
    rttable::PlainTableDoc plain;
    wxRichTextTableBlock block(1, 1, 1, 1);
    EXPECT_FALSE(block.ComputeBlockForSelection(plain.doc.table, nullptr));
    EXPECT_EQ(Values(block), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(wxRichTextTableBlock::GetFocusedCell(nullptr), nullptr);
}

TEST_F(ControlTableTest, BlockOfASelectionOfCells)
{
    wxRichTextTable* table = Table();
    m_ctrl->SetSelection(table->GetSelection(4, 2));

    wxRichTextTableBlock block;
    ASSERT_TRUE(block.ComputeBlockForSelection(table, m_ctrl));
    EXPECT_EQ(Values(block), (std::vector<int>{1, 2, 0, 1}));

    // A selection made in another table gives this table whole.
    wxRichTextTable other;
    ASSERT_TRUE(other.CreateTable(2, 3));
    ASSERT_TRUE(block.ComputeBlockForSelection(&other, m_ctrl));
    EXPECT_TRUE(block.IsWholeTable(&other));
}

TEST_F(ControlTableTest, BlockOfTheFocusedCell)
{
    wxRichTextTable* table = Table();
    wxRichTextCell* cell = table->GetCell(1, 2);
    ASSERT_TRUE(m_ctrl->SetFocusObject(cell));
    EXPECT_EQ(wxRichTextTableBlock::GetFocusedCell(m_ctrl), cell);

    // The focus alone counts only when no cell selection is required.
    wxRichTextTableBlock block;
    ASSERT_TRUE(block.ComputeBlockForSelection(table, m_ctrl, true));
    EXPECT_TRUE(block.IsWholeTable(table));
    ASSERT_TRUE(block.ComputeBlockForSelection(table, m_ctrl, false));
    EXPECT_EQ(Values(block), (std::vector<int>{2, 2, 1, 1}));

    // Part of the cell's content selected: the whole table.
    m_ctrl->SetSelection(0, 1);
    ASSERT_TRUE(block.ComputeBlockForSelection(table, m_ctrl, true));
    EXPECT_TRUE(block.IsWholeTable(table));

    // All of it: that cell.
    m_ctrl->SelectAll();
    ASSERT_TRUE(block.ComputeBlockForSelection(table, m_ctrl, true));
    EXPECT_EQ(Values(block), (std::vector<int>{2, 2, 1, 1}));

    // The focus in another table's cell says nothing about this one.
    wxRichTextTable other;
    ASSERT_TRUE(other.CreateTable(3, 3));
    ASSERT_TRUE(block.ComputeBlockForSelection(&other, m_ctrl, false));
    EXPECT_TRUE(block.IsWholeTable(&other));

    ASSERT_TRUE(m_ctrl->SetFocusObject(&Buffer()));
    EXPECT_EQ(wxRichTextTableBlock::GetFocusedCell(m_ctrl), nullptr);
}
