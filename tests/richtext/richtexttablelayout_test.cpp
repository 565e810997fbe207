// Covers components/richtext/src/richtext/richtexttablelayout.cpp and the
// column widths of richtexttablecolumns.cpp
#include "richtext/richtexttable.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <wx/cmdproc.h>

#include "richtextlayoutdump.h"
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

namespace {

/// A cell with text that counts its layouts.
class CountingCell : public wxRichTextCell
{
public:
    using wxRichTextCell::wxRichTextCell;
    bool Layout(wxDC& dc, wxRichTextDrawingContext& context, const wxRect& rect,
                const wxRect& parentRect, int style) override
    {
        ++layouts;
        return wxRichTextCell::Layout(dc, context, rect, parentRect, style);
    }
    wxRichTextObject* Clone() const override { return new CountingCell(*this); }
    int layouts = 0;
};

/**
    A buffer of a paragraph, a table of rows x 4 counting cells with real
    text, and a paragraph after it, laid out 500 pixels wide on a memory DC.
    Cells hold "r<row>c<col>" and, with wrapping text, enough words to wrap;
    without, the first row holds headings wider than the cells below.
*/
class TableDocument
{
public:
    TableDocument(int rows, bool wrapping, bool collapsedBorders)
        : m_bitmap(600, 400, 24), m_context(&buffer)
    {
        m_dc.SelectObject(m_bitmap);
        buffer.SetBasicStyle(rttest::FontAttr(rttest::SansFace, 10));
        buffer.AddParagraph(wxS("Before"));
        buffer.AddParagraph(wxString());
        auto* holder = static_cast<wxRichTextParagraph*>(buffer.GetChildren().GetLast()->GetData());
        table = new wxRichTextTable(holder);
        holder->AppendChild(table);
        table->SetRowCount(rows);
        table->SetColumnCount(4);
        for (int r = 0; r < rows; r++)
        {
            wxRichTextObjectPtrArray row;
            for (int c = 0; c < 4; c++)
            {
                CountingCell* cell = new CountingCell(table);
                wxString text = wxString::Format(wxS("r%dc%d"), r, c);
                if (wrapping)
                    text += wxS(" with some words that wrap");
                else if (r == 0)
                    text = wxString::Format(wxS("Heading %d"), c);
                cell->AddParagraph(text);
                wxTextAttrBorder& border = cell->GetAttributes().GetTextBoxAttr().GetBorder().GetLeft();
                border.SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
                border.SetWidth(1, wxTEXT_ATTR_UNITS_PIXELS);
                table->AppendChild(cell);
                row.Add(cell);
            }
            table->GetCells().Add(row);
        }
        if (collapsedBorders)
            table->GetAttributes().GetTextBoxAttr().SetCollapseBorders(
                wxTEXT_BOX_ATTR_COLLAPSE_FULL);
        buffer.AddParagraph(wxS("After"));
        buffer.UpdateRanges();
    }
    ~TableDocument() { m_dc.SelectObject(wxNullBitmap); }

    CountingCell* Cell(int row, int col) { return static_cast<CountingCell*>(table->GetCell(row, col)); }

    /// Lays out what is invalid, as the editor does after an edit.
    void Layout()
    {
        const wxRect rect(0, 0, 500, 400);
        buffer.Layout(m_dc, m_context, rect, rect, 0);
    }

    void FullLayout()
    {
        buffer.Invalidate(wxRICHTEXT_ALL);
        Layout();
    }

    void ResetCounts()
    {
        for (int r = 0; r < table->GetRowCount(); r++)
            for (int c = 0; c < table->GetColumnCount(); c++)
                Cell(r, c)->layouts = 0;
    }

    /// The buffer's layout, then every cell's place, sizes and content.
    wxString Dump()
    {
        wxString out = rttest::LayoutDump(buffer);
        for (int r = 0; r < table->GetRowCount(); r++)
            for (int c = 0; c < table->GetColumnCount(); c++)
            {
                // A hidden cell is neither laid out nor drawn.
                const wxRichTextCell* cell = table->GetCell(r, c);
                if (!cell->IsShown())
                {
                    out += wxString::Format(wxS("cell %d,%d hidden\n"), r, c);
                    continue;
                }
                out += wxString::Format(wxS("cell %d,%d "), r, c)
                       + rttest::RectText(cell->GetPosition(), cell->GetCachedSize())
                       + wxString::Format(wxS(" min %d max %d\n"), cell->GetMinSize().x,
                                          cell->GetMaxSize().x)
                       + rttest::LayoutDump(*cell, wxS("  "));
            }
        return out;
    }

    wxRichTextBuffer buffer;
    wxRichTextTable* table = nullptr;

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxRichTextDrawingContext m_context;
};

/// Text typed into a cell through the undoable insertion, as the editor does.
void Type(TableDocument& doc, int row, int col, long pos, const wxString& text)
{
    doc.Cell(row, col)->InsertTextWithUndo(&doc.buffer, pos, text, nullptr, 0);
}

struct EditCase
{
    const char* name;
    bool wrapping;
    bool collapsedBorders;
    std::function<void(TableDocument&)> edit;
};

const EditCase kEditCases[] = {
    {"typing keeps the column widths", true, false,
     [](TableDocument& doc) { Type(doc, 3, 1, 2, wxS("x")); }},
    {"typing adds a line: the rows below move down", true, false,
     [](TableDocument& doc) { Type(doc, 3, 1, 2, wxS(" and a good many more words")); }},
    {"deleting text takes a line away", true, false,
     [](TableDocument& doc) {
         doc.Cell(3, 1)->DeleteRangeWithUndo(wxRichTextRange(4, 18), nullptr, &doc.buffer);
     }},
    {"a long unbreakable word is cut into lines", true, false,
     [](TableDocument& doc) { Type(doc, 3, 1, 0, wxS("Extraordinarilylongunbreakable ")); }},
    {"typing in a table of its natural width", false, false,
     [](TableDocument& doc) { Type(doc, 3, 1, 2, wxS("x")); }},
    {"typing widens a column of a table of its natural width", false, false,
     [](TableDocument& doc) { Type(doc, 3, 1, 2, wxS("xxxxxxxxxxxxxxxx")); }},
    {"typing with collapsed borders", true, true,
     [](TableDocument& doc) { Type(doc, 3, 1, 2, wxS("x")); }},
    {"a wider border with collapsed borders reaches the neighbour", true, true,
     [](TableDocument& doc) {
         wxRichTextCell* cell = doc.Cell(3, 2);
         cell->GetAttributes().GetTextBoxAttr().GetBorder().GetLeft().SetWidth(
             9, wxTEXT_ATTR_UNITS_PIXELS);
         cell->InvalidateHierarchy(wxRICHTEXT_ALL);
     }},
    {"spanning two columns", true, false,
     [](TableDocument& doc) {
         doc.Cell(3, 1)->SetColSpan(2);
         doc.Cell(3, 1)->InvalidateHierarchy(wxRICHTEXT_ALL);
     }},
    {"a cell that spanned rows no longer does, after its column widened", false, false,
     [](TableDocument& doc) {
         doc.Cell(2, 1)->SetRowSpan(2);
         doc.Cell(2, 1)->InvalidateHierarchy(wxRICHTEXT_ALL);
         doc.Layout();
         Type(doc, 6, 1, 0, wxS("Extraordinarilylongunbreakable "));
         doc.Layout();
         doc.Cell(2, 1)->SetRowSpan(1);
         doc.Cell(2, 1)->InvalidateHierarchy(wxRICHTEXT_ALL);
     }},
    {"undoing an edit", true, false,
     [](TableDocument& doc) {
         Type(doc, 3, 1, 0, wxS("Extraordinarilylongunbreakable "));
         doc.Layout();
         doc.buffer.GetCommandProcessor()->Undo();
     }},
    {"text changed without telling the table, then the table's hierarchy invalidated", true, false,
     [](TableDocument& doc) {
         rttable::SetCellText(doc.Cell(5, 3), wxS("Extraordinarilylongunbreakable"));
         doc.buffer.UpdateRanges();
         doc.table->InvalidateHierarchy(wxRICHTEXT_ALL);
     }},
    {"text changed without telling the table, then everything invalidated", true, false,
     [](TableDocument& doc) {
         rttable::SetCellText(doc.Cell(5, 3), wxS("Extraordinarilylongunbreakable"));
         doc.buffer.UpdateRanges();
         doc.buffer.Invalidate(wxRICHTEXT_ALL);
     }},
};

} // namespace

TEST(TableRelayoutTest, EditedTableLaysOutAsAFreshOne)
{
    // A table laid out, edited and laid out again for what the edit
    // invalidated must come out as the same edited content laid out whole.
    for (const EditCase& c : kEditCases)
    {
        SCOPED_TRACE(c.name);
        TableDocument edited(8, c.wrapping, c.collapsedBorders);
        edited.FullLayout();
        c.edit(edited);
        edited.Layout();
        EXPECT_FALSE(edited.buffer.IsDirty());

        TableDocument fresh(8, c.wrapping, c.collapsedBorders);
        c.edit(fresh);
        fresh.FullLayout();

        const wxString after = fresh.Dump();
        EXPECT_EQ(edited.Dump(), after) << rttest::DumpDiff(after, edited.Dump());
    }
}

TEST(TableRelayoutTest, AKeystrokeLaysOutOnlyItsRowWhileColumnWidthsHold)
{
    for (const bool wrapping : {true, false})
    {
        SCOPED_TRACE(wrapping ? "wrapping cells" : "natural widths");
        TableDocument doc(8, wrapping, false);
        doc.FullLayout();
        doc.ResetCounts();
        Type(doc, 3, 1, 2, wxS("x"));
        doc.Layout();

        EXPECT_GT(doc.Cell(3, 1)->layouts, 0);
        EXPECT_GT(doc.Cell(3, 3)->layouts, 0);
        for (int r = 0; r < 8; r++)
            for (int c = 0; c < 4; c++)
                if (r != 3)
                {
                    EXPECT_EQ(doc.Cell(r, c)->layouts, 0) << r << "," << c;
                }
    }
}
