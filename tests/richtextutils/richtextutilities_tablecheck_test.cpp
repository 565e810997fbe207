// Covers components/src/richtextutils/richtextutilities_tablecheck.cpp
#include <memory>

#include <gtest/gtest.h>

#include "richtext/richtexttable.h"
#include "richtextutils/richtextutilities.h"
#include "../richtext/richtexttabletestsupport.h"

using rttable::ExpectConsistentGrid;
using rttable::GridText;
using rttable::MakeNamedTable;

namespace
{

/// Gives every cell all four borders, 1 mm wide.
void BorderEveryCell(wxRichTextTable* table)
{
    for (int r = 0; r < table->GetRowCount(); r++)
        for (int c = 0; c < table->GetColumnCount(); c++)
            table->GetCell(r, c)->GetAttributes().GetTextBoxAttr().GetBorder().SetWidth(10);
}

wxTextAttrBorders& BordersOf(wxRichTextObject* obj)
{
    return obj->GetAttributes().GetTextBoxAttr().GetBorder();
}

} // namespace

TEST(RichTextTableBorders, EveryBorderMustBeSet)
{
    auto table = MakeNamedTable(2, 2);
    EXPECT_FALSE(RichTextUtilities::GetBordersAllSet(table.get()));
    BorderEveryCell(table.get());
    EXPECT_TRUE(RichTextUtilities::GetBordersAllSet(table.get()));

    // An inner border missing on a shown cell fails; on a hidden one it does not.
    BordersOf(table->GetCell(0, 0)).GetRight().Reset();
    EXPECT_FALSE(RichTextUtilities::GetBordersAllSet(table.get()));
    table->GetCell(0, 0)->Show(false);
    EXPECT_TRUE(RichTextUtilities::GetBordersAllSet(table.get()));

    // A zero width is no border; the table's own border completes its side.
    BordersOf(table->GetCell(1, 0)).GetBottom().SetWidth(0);
    EXPECT_FALSE(RichTextUtilities::GetBordersAllSet(table.get()));
    BordersOf(table.get()).GetBottom().SetWidth(5);
    EXPECT_TRUE(RichTextUtilities::GetBordersAllSet(table.get()));
}

TEST(RichTextTableBorders, OneRowTableChecksOnlyTheOuterSides)
{
    auto table = MakeNamedTable(1, 3);
    BordersOf(table.get()).SetWidth(5);
    EXPECT_TRUE(RichTextUtilities::GetBordersAllSet(table.get()));
    table->SetRowCount(2); // damaged: the grid has one row
    EXPECT_FALSE(RichTextUtilities::GetBordersAllSet(table.get()));
}

TEST(RichTextTableRedundancy, CountsAndRemovesLinesUnderUniformSpans)
{
    struct Case
    {
        int rows;
        int cols;
        int column; // column whose cells all span 3 columns, or -1
        int row;    // row whose cells all span 2 rows, or -1
        int redundantRows;
        int redundantColumns;
        const wxChar* grid;
    };
    const Case cases[] = {
        {2, 3, 0, -1, 0, 2, wxS("00/10")},
        {2, 4, 1, -1, 0, 2, wxS("00|01/10|11")},
        {3, 2, -1, 0, 1, 0, wxS("00|01/20|21")},
        {3, 4, 0, 1, 1, 2, wxS("00|03/10|13")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.grid);
        auto table = MakeNamedTable(c.rows, c.cols);
        for (int r = 0; c.column >= 0 && r < c.rows; r++)
            table->GetCell(r, c.column)->SetColSpan(3);
        for (int k = 0; c.row >= 0 && k < c.cols; k++)
            table->GetCell(c.row, k)->SetRowSpan(2);

        int rows = -1;
        int cols = -1;
        EXPECT_TRUE(RichTextUtilities::HasRedundantCells(table.get(), rows, cols));
        EXPECT_EQ(rows, c.redundantRows);
        EXPECT_EQ(cols, c.redundantColumns);

        wxRichTextTable reduced;
        ASSERT_TRUE(RichTextUtilities::RemoveRedundantCells(table.get(), reduced));
        EXPECT_EQ(GridText(&reduced), c.grid);
        ExpectConsistentGrid(&reduced);
        for (int r = 0; r < reduced.GetRowCount(); r++)
            for (int k = 0; k < reduced.GetColumnCount(); k++)
            {
                EXPECT_EQ(reduced.GetCell(r, k)->GetColSpan(), 1);
                EXPECT_EQ(reduced.GetCell(r, k)->GetRowSpan(), 1);
            }
    }
}

TEST(RichTextTableRedundancy, NothingToRemoveOrInconsistentSpansLeaveTheTargetAlone)
{
    wxRichTextTable target;
    target.CreateTable(1, 1);
    rttable::SetCellText(target.GetCell(0, 0), wxS("keep"));

    auto plain = MakeNamedTable(2, 2);
    plain->GetCell(0, 0)->SetColSpan(2); // not every cell of the column
    int rows = -1;
    int cols = -1;
    EXPECT_FALSE(RichTextUtilities::HasRedundantCells(plain.get(), rows, cols));
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(cols, 0);
    EXPECT_FALSE(RichTextUtilities::RemoveRedundantCells(plain.get(), target));

    // Every column spans 2: more redundant columns than columns.
    auto overlapping = MakeNamedTable(1, 2);
    overlapping->GetCell(0, 0)->SetColSpan(2);
    overlapping->GetCell(0, 1)->SetColSpan(2);
    EXPECT_FALSE(RichTextUtilities::RemoveRedundantCells(overlapping.get(), target));

    // A span past the edge covers fewer columns than it counts.
    auto pastEdge = MakeNamedTable(1, 3);
    pastEdge->GetCell(0, 1)->SetColSpan(3);
    EXPECT_FALSE(RichTextUtilities::RemoveRedundantCells(pastEdge.get(), target));

    // Huge spans read from a file count without overflowing.
    auto huge = MakeNamedTable(1, 3);
    for (int c = 0; c < 3; c++)
        huge->GetCell(0, c)->SetColSpan(0x7fffffff);
    EXPECT_TRUE(RichTextUtilities::HasRedundantCells(huge.get(), rows, cols));
    EXPECT_EQ(cols, 0x7fffffff);
    EXPECT_FALSE(RichTextUtilities::RemoveRedundantCells(huge.get(), target));

    auto damaged = MakeNamedTable(2, 3);
    damaged->GetCell(0, 0)->SetColSpan(3);
    damaged->GetCell(1, 0)->SetColSpan(3);
    damaged->SetColumnCount(4);
    EXPECT_FALSE(RichTextUtilities::HasRedundantCells(damaged.get(), rows, cols));
    EXPECT_FALSE(RichTextUtilities::RemoveRedundantCells(damaged.get(), target));

    EXPECT_EQ(GridText(&target), wxS("keep"));
}
