// Covers components/richtext/src/richtext/richtexttablelayout.cpp and the
// column widths of richtexttablecolumns.cpp
#include "richtext/richtexttable.h"

#include <gtest/gtest.h>

#include <vector>

#include "richtexttablelayouttestsupport.h"
#include "richtexttabletestsupport.h"

namespace {

using rttable::MeasuredTable;
using rttable::SetPixels;
using Widths = std::vector<int>;

TEST(TableLayoutTest, ShortContentTakesNaturalWidthsAndStretchesToATableWidth)
{
    MeasuredTable t(1, 2);
    t.SetContent(0, 0, 20, 50);
    t.SetContent(0, 1, 30, 70);
    t.Layout(500);
    EXPECT_EQ(t.RowWidths(0), (Widths{50, 70}));
    EXPECT_EQ(t.table.GetCachedSize(), wxSize(120, 20));
    EXPECT_EQ(t.table.GetCell(0, 1)->GetPosition(), wxPoint(50, 0));

    // A table 301 pixels wide shares the 181 spare pixels; the right-hand
    // column also gets the odd one.
    SetPixels(t.table.GetAttributes().GetTextBoxAttr().GetWidth(), 301);
    t.Layout(500);
    EXPECT_EQ(t.RowWidths(0), (Widths{140, 161}));
    EXPECT_EQ(t.table.GetCachedSize().x, 301);
}

TEST(TableLayoutTest, AskedWidthsInPixelsAndPercentages)
{
    MeasuredTable t(2, 3);
    // Pixels, raised to what the content cannot go below.
    SetPixels(t.Cell(0, 0)->GetAttributes().GetTextBoxAttr().GetWidth(), 100);
    t.SetContent(0, 0, 150, 150);
    // Half of the 400 pixels left between the gaps (two gaps of 10).
    t.Cell(1, 1)->GetAttributes().GetTextBoxAttr().GetWidth().SetValue(
        50, wxTEXT_ATTR_UNITS_PERCENTAGE);
    t.table.GetAttributes().GetTextBoxAttr().GetPadding().GetLeft().SetValue(
        10, wxTEXT_ATTR_UNITS_PIXELS);
    // The table's own left padding counts in its margins.
    t.Layout(430);
    EXPECT_EQ(t.RowWidths(0), (Widths{150, 200, 40}));
    EXPECT_EQ(t.table.GetCell(0, 1)->GetPosition().x, 10 + 150 + 10);
}

TEST(TableLayoutTest, CellSpanningColumnsWidensTheColumnsItCovers)
{
    MeasuredTable t(2, 2);
    // A long unbreakable word over both columns.
    t.Cell(0, 0)->SetColSpan(2);
    t.SetContent(0, 0, 301, 301);
    t.SetContent(1, 0, 50, 50);
    t.SetContent(1, 1, 50, 50);
    t.Layout(1000);

    EXPECT_FALSE(t.table.GetCell(0, 1)->IsShown());
    // 301 - 50 - 50 left over: 100 each, the last one also the odd pixel.
    EXPECT_EQ(t.RowWidths(1), (Widths{150, 151}));
    EXPECT_EQ(t.table.GetCell(0, 0)->GetCachedSize().x, 301);
}

TEST(TableLayoutTest, ColumnsThatMustNotWrapKeepTheirWidthWhenSpaceIsShort)
{
    MeasuredTable t(1, 2);
    t.SetContent(0, 0, 20, 200);
    t.Cell(0, 0)->GetAttributes().GetTextBoxAttr().SetWhitespaceMode(
        wxTEXT_BOX_ATTR_WHITESPACE_NO_WRAP);
    t.SetContent(0, 1, 30, 300);
    t.Layout(300);
    EXPECT_EQ(t.RowWidths(0), (Widths{200, 100}));
}

TEST(TableLayoutTest, ContentThatCannotFitSharesTheSpace)
{
    struct Case
    {
        int width;
        Widths expected;
    };
    // Overflowing by at least a pixel per column: equal shares, the last
    // column also the remainder. Less than that: the last column gives it.
    const Case cases[] = {
        {290, {96, 96, 98}},
        {298, {100, 100, 98}},
        {300, {100, 100, 100}},
    };
    for (const Case& c : cases)
    {
        MeasuredTable t(1, 3);
        for (int col = 0; col < 3; col++)
            t.SetContent(0, col, 100, 100);
        t.Layout(c.width);
        EXPECT_EQ(t.RowWidths(0), c.expected) << c.width;
    }
}

TEST(TableLayoutTest, RowsTakeTheirTallestCellOrAskedHeight)
{
    MeasuredTable t(2, 2);
    t.Cell(0, 1)->m_extraHeight = 15;
    SetPixels(t.Cell(1, 0)->GetAttributes().GetTextBoxAttr().GetHeight(), 50);
    t.table.GetAttributes().GetTextBoxAttr().GetPadding().GetTop().SetValue(
        4, wxTEXT_ATTR_UNITS_PIXELS);
    t.Layout(500);

    EXPECT_EQ(t.table.GetCell(0, 0)->GetCachedSize().y, 35);
    EXPECT_EQ(t.table.GetCell(0, 1)->GetCachedSize().y, 35);
    // The vertical spacing separates the rows and, as the table's top
    // padding, lies above the first.
    EXPECT_EQ(t.table.GetCell(1, 0)->GetPosition().y, 4 + 35 + 4);
    EXPECT_EQ(t.table.GetCell(1, 1)->GetCachedSize().y, 50);
    EXPECT_EQ(t.table.GetCachedSize().y, 4 + 35 + 4 + 50);
}

TEST(TableLayoutTest, CellSpanningRowsPushesFollowingRowsDownByWhatItMisses)
{
    // Rows of 20 pixels; the cell over rows 0 and 1 needs `missing` more
    // than the two rows give. An odd amount must still end the cell's last
    // row exactly that much lower. (Giving the odd pixel to the first
    // spanned row alone left row 2 at 100 instead of 101, one pixel short
    // of the cell, and row 2 a pixel taller.)
    for (const int missing : {60, 61})
    {
        MeasuredTable t(3, 2);
        t.Cell(0, 0)->SetRowSpan(2);
        t.Cell(0, 0)->m_extraHeight = 20 + missing;
        t.Layout(500);

        EXPECT_FALSE(t.table.GetCell(1, 0)->IsShown());
        EXPECT_EQ(t.table.GetCell(0, 0)->GetCachedSize().y, 40 + missing) << missing;
        EXPECT_EQ(t.table.GetCell(2, 0)->GetPosition().y, 40 + missing) << missing;
        EXPECT_EQ(t.table.GetCell(2, 1)->GetPosition().y, 40 + missing) << missing;
        // The rows it spans share the growth.
        EXPECT_EQ(t.table.GetCell(1, 1)->GetPosition().y, 20 + missing / 2 + missing % 2);
        EXPECT_EQ(t.table.GetCachedSize().y, 60 + missing);
    }
}

TEST(TableLayoutTest, CellsBesideARowSpanMoveRightOfIt)
{
    MeasuredTable t(2, 3);
    t.table.GetAttributes().GetTextBoxAttr().GetPadding().GetLeft().SetValue(
        5, wxTEXT_ATTR_UNITS_PIXELS);
    t.Cell(0, 0)->SetRowSpan(2);
    t.Layout(500);
    // Columns of 40 with gaps of 5, inside the table's own 5.
    EXPECT_EQ(t.table.GetCell(1, 1)->GetPosition().x, t.table.GetCell(0, 1)->GetPosition().x);
    EXPECT_EQ(t.table.GetCell(1, 2)->GetPosition().x, 5 + 40 + 5 + 40 + 5);
}

TEST(TableLayoutTest, CollapsedBordersLeaveNoGapsBetweenCells)
{
    MeasuredTable t(2, 2);
    wxTextBoxAttr& box = t.table.GetAttributes().GetTextBoxAttr();
    box.GetPadding().GetLeft().SetValue(10, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetPadding().GetTop().SetValue(10, wxTEXT_ATTR_UNITS_PIXELS);
    box.SetCollapseBorders(wxTEXT_BOX_ATTR_COLLAPSE_FULL);
    t.Layout(500);
    EXPECT_EQ(t.table.GetCell(0, 0)->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(t.table.GetCell(0, 1)->GetPosition(), wxPoint(40, 0));
    EXPECT_EQ(t.table.GetCell(1, 1)->GetPosition(), wxPoint(40, 20));
    EXPECT_EQ(t.table.GetCachedSize(), wxSize(80, 40));
}

TEST(TableLayoutTest, EmptyTableIsAsLargeAsItsMarginsBordersAndPadding)
{
    wxRichTextTable table;
    wxTextBoxAttr& box = table.GetAttributes().GetTextBoxAttr();
    box.GetMargins().GetLeft().SetValue(5, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetMargins().GetTop().SetValue(6, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetBorder().SetWidth(2, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetPadding().GetRight().SetValue(3, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetPadding().GetBottom().SetValue(4, wxTEXT_ATTR_UNITS_PIXELS);

    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    wxRichTextDrawingContext context(nullptr);
    const wxRect rect(0, 0, 500, 500);
    EXPECT_TRUE(table.Layout(dc, context, rect, rect, 0));
    const wxSize expected(5 + 2 + 2 + 3, 6 + 2 + 2 + 4);
    EXPECT_EQ(table.GetCachedSize(), expected);
    EXPECT_EQ(table.GetMinSize(), expected);
    EXPECT_EQ(table.GetMaxSize(), expected);
}

TEST(TableLayoutTest, GridShorterThanItsCountsIsLaidOutWithoutTheMissingCells)
{
    // A damaged file can claim far more rows, columns and spans than it
    // holds cells: the layout stays within the cells there are.
    MeasuredTable t(2, 2);
    t.table.SetColumnCount(1 << 30);
    t.table.SetRowCount(1 << 30);
    t.Cell(0, 1)->SetRowSpan(0x7fffffffL);
    t.Cell(1, 0)->SetColSpan(0x7fffffffL);
    t.Layout(500);
    EXPECT_EQ(t.table.GetCell(0, 1)->GetPosition(), wxPoint(40, 0));
    EXPECT_EQ(t.table.GetCell(1, 0)->GetPosition(), wxPoint(0, 20));
    EXPECT_FALSE(t.table.GetCell(1, 1)->IsShown());
    EXPECT_EQ(t.table.GetCachedSize(), wxSize(80, 40));
}

} // namespace

namespace {

/**
    The table of the shared table document (2 x 3, cells named "00" to
    "12") laid out as part of its buffer, with real text measured on a
    memory DC.
*/
class BufferTableLayoutTest : public ::testing::Test
{
protected:
    BufferTableLayoutTest() : m_bitmap(600, 400, 24), m_context(&m_doc.buffer)
    {
        m_dc.SelectObject(m_bitmap);
        wxRichTextAttr basic;
        basic.SetFontFaceName(wxS("DejaVu Sans"));
        basic.SetFontPointSize(12);
        basic.SetTextColour(*wxBLACK);
        m_doc.buffer.SetBasicStyle(basic);
    }
    ~BufferTableLayoutTest() override { m_dc.SelectObject(wxNullBitmap); }

    wxRichTextTable* Table() { return m_doc.doc.Table(); }

    void Layout()
    {
        const wxRect rect(0, 0, 500, 400);
        m_doc.buffer.Invalidate(wxRICHTEXT_ALL);
        m_doc.buffer.Layout(m_dc, m_context, rect, rect, 0);
    }

    rttable::PlainTableDoc m_doc;
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxRichTextDrawingContext m_context;
};

TEST_F(BufferTableLayoutTest, CellsLineUpInRowsAndColumns)
{
    rttable::SetCellText(Table()->GetCell(0, 1), wxS("a much longer text"));
    m_doc.buffer.UpdateRanges();
    Layout();

    wxRichTextTable* table = Table();
    for (int c = 0; c < 3; c++)
    {
        const wxRect top = table->GetCell(0, c)->GetRect();
        const wxRect bottom = table->GetCell(1, c)->GetRect();
        EXPECT_EQ(top.x, bottom.x) << c;
        EXPECT_EQ(top.width, bottom.width) << c;
        EXPECT_EQ(bottom.y, top.GetBottom() + 1) << c;
        if (c > 0)
        {
            EXPECT_EQ(top.x, table->GetCell(0, c - 1)->GetRect().GetRight() + 1) << c;
        }
    }
    // Natural widths: the long text widens its column, and the table stays
    // narrower than the space it has.
    EXPECT_GT(table->GetCell(0, 1)->GetRect().width, 2 * table->GetCell(0, 0)->GetRect().width);
    EXPECT_LT(table->GetCachedSize().x, 500);
    EXPECT_GT(table->GetCachedSize().y, 0);
}

TEST_F(BufferTableLayoutTest, TableWidthStretchesColumnsToFill)
{
    SetPixels(Table()->GetAttributes().GetTextBoxAttr().GetWidth(), 400);
    Layout();
    wxRichTextTable* table = Table();
    EXPECT_EQ(table->GetCachedSize().x, 400);
    const int w0 = table->GetCell(0, 0)->GetRect().width;
    // Equal contents, equal shares; the last column takes the odd pixel.
    EXPECT_EQ(table->GetCell(0, 1)->GetRect().width, w0);
    EXPECT_GE(table->GetCell(0, 2)->GetRect().width, w0);
    EXPECT_EQ(w0 * 2 + table->GetCell(0, 2)->GetRect().width, 400);
}

} // namespace
