// Covers components/richtext/src/richtext/richtexttabledraw.cpp
#include "richtext/richtexttable.h"

#include <gtest/gtest.h>

#include "richtextruntestsupport.h"
#include "richtexttablelayouttestsupport.h"

namespace {

using rttable::MeasuredTable;
using rttest::IsColour;
using rttest::IsWhite;

const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);
const wxColour kGreen(0, 160, 0);

void SetSide(wxTextAttrBorder& side, const wxColour& colour, int widthPx = 1)
{
    side.SetColour(colour);
    side.SetWidth(widthPx, wxTEXT_ATTR_UNITS_PIXELS);
    side.SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
}

wxTextAttrBorders& BordersOf(wxRichTextObject* obj)
{
    return obj->GetAttributes().GetTextBoxAttr().GetBorder();
}

void Collapse(wxRichTextTable& table)
{
    table.GetAttributes().GetTextBoxAttr().SetCollapseBorders(wxTEXT_BOX_ATTR_COLLAPSE_FULL);
}

/// The cell's borders after its adjustment.
wxTextAttrBorders Adjusted(MeasuredTable& t, int row, int col)
{
    wxRichTextCell* cell = t.table.GetCell(row, col);
    wxRichTextAttr attr(cell->GetAttributes());
    EXPECT_TRUE(cell->AdjustAttributes(attr, t.Context()));
    return attr.GetTextBoxAttr().GetBorder();
}

TEST(TableBorderTest, CollapsedTableHasNoCellSpacing)
{
    wxRichTextTable table;
    table.GetAttributes().GetTextBoxAttr().GetPadding().GetLeft().SetValue(
        8, wxTEXT_ATTR_UNITS_PIXELS);
    wxRichTextDrawingContext context(nullptr);

    wxRichTextAttr separate(table.GetAttributes());
    table.AdjustAttributes(separate, context);
    EXPECT_TRUE(separate.GetTextBoxAttr().GetPadding().GetLeft().IsValid());

    Collapse(table);
    wxRichTextAttr collapsed(table.GetAttributes());
    table.AdjustAttributes(collapsed, context);
    EXPECT_FALSE(collapsed.GetTextBoxAttr().GetPadding().GetLeft().IsValid());
}

TEST(TableBorderTest, SeparateBordersLeaveCellBordersAlone)
{
    MeasuredTable t(2, 2);
    SetSide(BordersOf(t.Cell(1, 1)).GetLeft(), kRed);
    SetSide(BordersOf(t.Cell(1, 1)).GetTop(), kRed);
    EXPECT_EQ(Adjusted(t, 1, 1), BordersOf(t.Cell(1, 1)));
}

TEST(TableBorderTest, CollapsedCellsDrawEachSharedEdgeOnce)
{
    MeasuredTable t(2, 2);
    Collapse(t.table);
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 2; c++)
        {
            SetSide(BordersOf(t.Cell(r, c)).GetLeft(), kBlue);
            SetSide(BordersOf(t.Cell(r, c)).GetTop(), kGreen);
        }

    // Top-left: keeps its outer left and top sides (the table has none);
    // takes its right-hand neighbour's left side and the top side of the
    // cell below; its own would have been used had it any.
    const wxTextAttrBorders topLeft = Adjusted(t, 0, 0);
    EXPECT_TRUE(topLeft.GetLeft().IsValid());
    EXPECT_TRUE(topLeft.GetTop().IsValid());
    EXPECT_EQ(topLeft.GetRight(), BordersOf(t.Cell(0, 1)).GetLeft());
    EXPECT_EQ(topLeft.GetBottom(), BordersOf(t.Cell(1, 0)).GetTop());

    // Bottom-right: inner left and top edges belong to the neighbours.
    const wxTextAttrBorders bottomRight = Adjusted(t, 1, 1);
    EXPECT_FALSE(bottomRight.GetLeft().IsValid());
    EXPECT_FALSE(bottomRight.GetTop().IsValid());
    EXPECT_FALSE(bottomRight.GetRight().IsValid());
    EXPECT_FALSE(bottomRight.GetBottom().IsValid());

    // A cell's own right side wins over its neighbour's left.
    SetSide(BordersOf(t.Cell(0, 0)).GetRight(), kRed, 2);
    EXPECT_EQ(Adjusted(t, 0, 0).GetRight(), BordersOf(t.Cell(0, 0)).GetRight());
}

TEST(TableBorderTest, CollapsedOuterEdgesBelongToTheTableWhenItHasBorders)
{
    MeasuredTable t(2, 2);
    Collapse(t.table);
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 2; c++)
        {
            SetSide(BordersOf(t.Cell(r, c)).GetLeft(), kBlue);
            SetSide(BordersOf(t.Cell(r, c)).GetRight(), kBlue);
            SetSide(BordersOf(t.Cell(r, c)).GetTop(), kBlue);
            SetSide(BordersOf(t.Cell(r, c)).GetBottom(), kBlue);
        }
    BordersOf(&t.table).SetColour(kRed);
    BordersOf(&t.table).SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
    BordersOf(&t.table).SetWidth(1, wxTEXT_ATTR_UNITS_PIXELS);

    const wxTextAttrBorders topLeft = Adjusted(t, 0, 0);
    EXPECT_FALSE(topLeft.GetLeft().IsValid());
    EXPECT_FALSE(topLeft.GetTop().IsValid());
    EXPECT_TRUE(topLeft.GetRight().IsValid());
    const wxTextAttrBorders bottomRight = Adjusted(t, 1, 1);
    EXPECT_FALSE(bottomRight.GetRight().IsValid());
    EXPECT_FALSE(bottomRight.GetBottom().IsValid());
}

TEST(TableBorderTest, CollapsedNeighbourHiddenBySpanIsFoundAboveOrLeft)
{
    // (0, 1) spans two rows and so hides (1, 1).
    MeasuredTable t(3, 2);
    Collapse(t.table);
    t.Cell(0, 1)->SetRowSpan(2);
    t.Layout(500);
    ASSERT_FALSE(t.table.GetCell(1, 1)->IsShown());
    SetSide(BordersOf(t.Cell(0, 1)).GetLeft(), kBlue);
    SetSide(BordersOf(t.Cell(2, 0)).GetTop(), kGreen);

    // (1, 0)'s right neighbour (1, 1) is hidden: the spanning (0, 1) above.
    EXPECT_EQ(Adjusted(t, 1, 0).GetRight(), BordersOf(t.Cell(0, 1)).GetLeft());
    // (0, 1)'s bottom neighbour is (2, 1) itself.
    SetSide(BordersOf(t.Cell(2, 1)).GetTop(), kRed);
    EXPECT_EQ(Adjusted(t, 0, 1).GetBottom(), BordersOf(t.Cell(2, 1)).GetTop());
}

/**
    A 2 x 2 table of measured cells (40 x 20 each) at (10, 10), with one
    pixel red borders round every cell, drawn on a white bitmap.
*/
class TableDrawTest : public ::testing::Test
{
protected:
    TableDrawTest() : m_bitmap(200, 120, 24), m_t(2, 2)
    {
        for (int r = 0; r < 2; r++)
            for (int c = 0; c < 2; c++)
            {
                wxTextAttrBorders& border = BordersOf(m_t.Cell(r, c));
                border.SetColour(kRed);
                border.SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
                border.SetWidth(1, wxTEXT_ATTR_UNITS_PIXELS);
            }
    }

    wxImage LayOutAndDraw()
    {
        const wxRect rect(10, 10, 180, 100);
        m_t.table.Layout(m_t.DC(), m_t.Context(), rect, rect, 0);
        wxMemoryDC dc(m_bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        EXPECT_TRUE(m_t.table.Draw(dc, m_t.Context(), m_t.table.GetOwnRange(),
                                   wxRichTextSelection(), wxRect(0, 0, 200, 120), 0, 0));
        dc.SelectObject(wxNullBitmap);
        return m_bitmap.ConvertToImage();
    }

    wxBitmap m_bitmap;
    MeasuredTable m_t;
};

TEST_F(TableDrawTest, SeparateBordersAreDrawnRoundEachCellWithGapsBetween)
{
    m_t.table.GetAttributes().GetTextBoxAttr().GetPadding().GetLeft().SetValue(
        6, wxTEXT_ATTR_UNITS_PIXELS);
    const wxImage image = LayOutAndDraw();

    const wxRect first(m_t.table.GetCell(0, 0)->GetRect());
    const wxRect second(m_t.table.GetCell(0, 1)->GetRect());
    ASSERT_EQ(second.x, first.GetRight() + 1 + 6);
    const int midY = first.y + first.height / 2;
    EXPECT_TRUE(IsColour(image, first.x, midY, kRed));
    EXPECT_TRUE(IsColour(image, first.GetRight(), midY, kRed));
    EXPECT_TRUE(IsWhite(image, first.x + 5, midY));
    // The gap between the cells stays empty.
    EXPECT_TRUE(IsWhite(image, first.GetRight() + 3, midY));
    EXPECT_TRUE(IsColour(image, second.x, midY, kRed));
}

TEST_F(TableDrawTest, CollapsedBordersMeetWithoutGaps)
{
    m_t.table.GetAttributes().GetTextBoxAttr().GetPadding().GetLeft().SetValue(
        6, wxTEXT_ATTR_UNITS_PIXELS);
    Collapse(m_t.table);
    // The second cell's left side, blue, is drawn by the first cell.
    SetSide(BordersOf(m_t.Cell(0, 1)).GetLeft(), kBlue);
    BordersOf(m_t.Cell(0, 0)).GetRight().Reset();
    const wxImage image = LayOutAndDraw();

    const wxRect first(m_t.table.GetCell(0, 0)->GetRect());
    const wxRect second(m_t.table.GetCell(0, 1)->GetRect());
    ASSERT_EQ(second.x, first.GetRight() + 1);
    const int midY = first.y + first.height / 2;
    EXPECT_TRUE(IsColour(image, first.GetRight(), midY, kBlue));
    // Not drawn a second time as the second cell's left side.
    EXPECT_TRUE(IsWhite(image, second.x, midY));
    EXPECT_TRUE(IsColour(image, first.x, midY, kRed));
}

TEST_F(TableDrawTest, DamagedCountsAndSpansDrawOnlyTheCellsThereAre)
{
    m_t.table.SetColumnCount(1 << 30);
    m_t.table.SetRowCount(1 << 30);
    m_t.Cell(0, 0)->SetColSpan(0x7fffffffL);
    m_t.Cell(0, 0)->SetRowSpan(0x7fffffffL);
    Collapse(m_t.table);
    const wxImage image = LayOutAndDraw();
    const wxRect cell(m_t.table.GetCell(0, 0)->GetRect());
    EXPECT_TRUE(IsColour(image, cell.x, cell.y + cell.height / 2, kRed));
    EXPECT_FALSE(m_t.table.GetCell(1, 1)->IsShown());
}

TEST_F(TableDrawTest, HiddenTableDrawsNothing)
{
    m_t.table.Show(false);
    const wxImage image = LayOutAndDraw();
    EXPECT_EQ(rttest::InkIn(image, wxRect(0, 0, 200, 120)), 0);
}

} // namespace
