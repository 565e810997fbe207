// Covers components/src/richtextutils/richtextutilities_tables.cpp
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtexttable.h"
#include "richtextutils/richtextutilities.h"
#include "../richtext/richtexttabletestsupport.h"

using rttable::ExpectConsistentGrid;
using rttable::GridText;
using rttable::MakeNamedTable;
using rttable::SetCellText;

namespace
{

/// The spans of the grid, "colspan x rowspan" per cell.
wxString SpanText(const wxRichTextTable* table)
{
    return rttable::GridTextOf(table, [](const wxRichTextCell* cell) {
        return wxString::Format(wxS("%dx%d"), cell->GetColSpan(), cell->GetRowSpan());
    });
}

/// Which cells are shown: "1" shown, "0" hidden, laid out as GridText.
wxString ShownText(const wxRichTextTable* table)
{
    wxString text;
    for (int r = 0; r < table->GetRowCount(); r++)
    {
        if (r > 0)
            text += wxS("/");
        for (int c = 0; c < table->GetColumnCount(); c++)
            text += table->GetCell(r, c)->IsShown() ? wxS("1") : wxS("0");
    }
    return text;
}

wxString ParagraphStyleOf(wxRichTextCell* cell)
{
    wxRichTextParagraph* para = RichTextUtilities::GetFirstParagraph(*cell);
    return para ? para->GetAttributes().GetParagraphStyleName() : wxString(wxS("?"));
}

} // namespace

TEST(RichTextTableRowsColumns, InsertRowsCopiesTemplateRowAndStaysRectangular)
{
    struct Case
    {
        int index;
        int count;
        const wxChar* grid;
    };
    const Case cases[] = {
        {0, 1, wxS("||/00|01|02/10|11|12")},
        {1, 2, wxS("00|01|02/||/||/10|11|12")},
        {2, 1, wxS("00|01|02/10|11|12/||")}, // at the count: appended
        {1, 0, wxS("00|01|02/10|11|12")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.grid);
        auto table = MakeNamedTable(2, 3);
        table->GetCell(1, 0)->SetColSpan(2);
        table->GetCell(1, 2)->GetAttributes().SetBackgroundColour(*wxRED);
        ASSERT_TRUE(RichTextUtilities::InsertTableRows(table.get(), nullptr, c.index, c.count));
        EXPECT_EQ(GridText(table.get()), c.grid);
        ExpectConsistentGrid(table.get());
        if (c.index == 2)
        {
            // The last row is the template: spans and attributes carry over.
            EXPECT_EQ(table->GetCell(2, 0)->GetColSpan(), 2);
            EXPECT_EQ(table->GetCell(2, 2)->GetAttributes().GetBackgroundColour(), *wxRED);
            EXPECT_EQ(ParagraphStyleOf(table->GetCell(2, 1)), wxS("Normal"));
        }
    }
}

TEST(RichTextTableRowsColumns, InsertColumnsCopiesTemplateColumnWithSpans)
{
    auto table = MakeNamedTable(2, 3);
    table->GetCell(0, 1)->SetRowSpan(2);
    ASSERT_TRUE(RichTextUtilities::InsertTableColumns(table.get(), nullptr, 1, 2));
    EXPECT_EQ(GridText(table.get()), wxS("00|||01|02/10|||11|12"));
    EXPECT_EQ(SpanText(table.get()), wxS("1x1|1x2|1x2|1x2|1x1/1x1|1x1|1x1|1x1|1x1"));
    ExpectConsistentGrid(table.get());

    ASSERT_TRUE(RichTextUtilities::InsertTableColumns(table.get(), nullptr, 5, 1));
    EXPECT_EQ(GridText(table.get()), wxS("00|||01|02|/10|||11|12|"));
    ExpectConsistentGrid(table.get());
}

TEST(RichTextTableRowsColumns, NewCellParagraphsTakeTheSheetsNormalStyle)
{
    wxRichTextStyleSheet sheet;
    auto* base = new wxRichTextParagraphStyleDefinition(wxS("Base"));
    base->GetStyle().SetLeftIndent(120);
    sheet.AddParagraphStyle(base);
    auto* normal = new wxRichTextParagraphStyleDefinition(wxS("Normal"));
    normal->SetBaseStyle(wxS("Base"));
    normal->GetStyle().SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    sheet.AddParagraphStyle(normal);

    auto table = MakeNamedTable(1, 2);
    ASSERT_TRUE(RichTextUtilities::InsertTableRows(table.get(), &sheet, 0, 1));
    const wxRichTextAttr& attr =
        RichTextUtilities::GetFirstParagraph(*table->GetCell(0, 1))->GetAttributes();
    EXPECT_EQ(attr.GetParagraphStyleName(), wxS("Normal"));
    EXPECT_EQ(attr.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(attr.GetLeftIndent(), 120);
}

TEST(RichTextTableRowsColumns, DeleteRowsAndColumnsNeverRemoveTheLast)
{
    struct Case
    {
        bool rows;
        int first;
        int count;
        const wxChar* grid;
    };
    const Case cases[] = {
        {true, 0, 5, wxS("20|21|22")}, // 5 from a 3-row table: 2 go
        {true, 1, 1, wxS("00|01|02/20|21|22")},
        {true, 2, 4, wxS("00|01|02/10|11|12")}, // cut at the table's end
        {true, 1, 0, wxS("00|01|02/10|11|12/20|21|22")},
        {false, 0, 9, wxS("02/12/22")},
        {false, 1, 1, wxS("00|02/10|12/20|22")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.grid);
        auto table = MakeNamedTable(3, 3);
        const bool ok = c.rows ? RichTextUtilities::DeleteTableRows(table.get(), c.first, c.count)
                               : RichTextUtilities::DeleteTableColumns(table.get(), c.first, c.count);
        ASSERT_TRUE(ok);
        EXPECT_EQ(GridText(table.get()), c.grid);
        ExpectConsistentGrid(table.get());
    }
}

TEST(RichTextTableRowsColumns, DeletingClampsSpansThatReachPastTheEnd)
{
    auto table = MakeNamedTable(3, 3);
    table->GetCell(0, 0)->SetRowSpan(3);
    table->GetCell(0, 0)->SetColSpan(3);
    ASSERT_TRUE(RichTextUtilities::DeleteTableRows(table.get(), 1, 1));
    ASSERT_TRUE(RichTextUtilities::DeleteTableColumns(table.get(), 0, 1));
    EXPECT_EQ(GridText(table.get()), wxS("01|02/21|22"));
    // The spanning cell went with column 0; the rest carry explicit edge spans.
    EXPECT_EQ(SpanText(table.get()), wxS("1x1|1x1/1x1|1x1"));
    EXPECT_TRUE(table->GetCell(0, 1)->GetProperties().HasProperty(wxS("colspan")));
    EXPECT_TRUE(table->GetCell(1, 0)->GetProperties().HasProperty(wxS("rowspan")));
    EXPECT_FALSE(table->GetCell(0, 0)->GetProperties().HasProperty(wxS("rowspan")));
}

TEST(RichTextTableRowsColumns, DamagedOrOutOfRangeInputChangesNothing)
{
    wxRichTextTableBlock whole(0, 2, 0, 1);
    // Each case damages a fresh 2 x 3 table (or not) and makes one call.
    struct Case
    {
        const char* name;
        int damage; // 0 none, 1 row count beyond the grid, 2 a short row
        bool (*call)(wxRichTextTable*);
    };
    const Case cases[] = {
        {"insert row beyond", 0,
         [](wxRichTextTable* t) { return RichTextUtilities::InsertTableRows(t, nullptr, 3, 1); }},
        {"insert row negative", 0,
         [](wxRichTextTable* t) { return RichTextUtilities::InsertTableRows(t, nullptr, -1, 1); }},
        {"insert negative count", 0,
         [](wxRichTextTable* t) { return RichTextUtilities::InsertTableRows(t, nullptr, 0, -2); }},
        {"insert column beyond", 0,
         [](wxRichTextTable* t) { return RichTextUtilities::InsertTableColumns(t, nullptr, 4, 1); }},
        {"delete row beyond", 0,
         [](wxRichTextTable* t) { return RichTextUtilities::DeleteTableRows(t, 2, 1); }},
        {"delete column negative", 0,
         [](wxRichTextTable* t) { return RichTextUtilities::DeleteTableColumns(t, -1, 1); }},
        {"clear block outside", 0,
         [](wxRichTextTable* t) {
             return RichTextUtilities::DeleteTableCellContent(t, wxRichTextTableBlock(0, 3, 0, 1));
         }},
        {"clear unset block", 0,
         [](wxRichTextTable* t) {
             return RichTextUtilities::DeleteTableCellContent(t, wxRichTextTableBlock());
         }},
        {"insert row, counts beyond grid", 1,
         [](wxRichTextTable* t) { return RichTextUtilities::InsertTableRows(t, nullptr, 0, 1); }},
        {"delete row, counts beyond grid", 1,
         [](wxRichTextTable* t) { return RichTextUtilities::DeleteTableRows(t, 0, 1); }},
        {"insert column, short row", 2,
         [](wxRichTextTable* t) { return RichTextUtilities::InsertTableColumns(t, nullptr, 1, 1); }},
        {"delete column, short row", 2,
         [](wxRichTextTable* t) { return RichTextUtilities::DeleteTableColumns(t, 0, 1); }},
        {"spans, short row", 2,
         [](wxRichTextTable* t) { return RichTextUtilities::CheckTableSpans(t); }},
        {"spanning, short row", 2,
         [](wxRichTextTable* t) { return RichTextUtilities::ComputeTableSpanning(t); }},
        {"sort, counts beyond grid", 1,
         [](wxRichTextTable* t) { return RichTextUtilities::SortTableChildren(t); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto table = MakeNamedTable(2, 3);
        if (c.damage == 1)
            table->SetRowCount(3);
        else if (c.damage == 2)
            table->GetCells()[1].RemoveAt(2); // the cell stays a child
        const wxString before = GridText(table.get());
        const size_t children = table->GetChildCount();
        const wxRichTextObject* firstChild = table->GetChild(0);
        EXPECT_FALSE(c.call(table.get()));
        EXPECT_EQ(GridText(table.get()), before);
        EXPECT_EQ(table->GetChildCount(), children);
        EXPECT_EQ(table->GetChild(0), firstChild);
        EXPECT_FALSE(table->GetCell(0, 2)->GetProperties().HasProperty(wxS("colspan")));
    }
    EXPECT_FALSE(RichTextUtilities::SortTableChildren(nullptr));

    auto table = MakeNamedTable(2, 3);
    EXPECT_EQ(RichTextUtilities::ExtractSubTable(table.get(), wxRichTextTableBlock(2, 1, 0, 1)),
              nullptr);
    EXPECT_EQ(RichTextUtilities::ExtractSubTable(table.get(), wxRichTextTableBlock(0, 2, 0, 2)),
              nullptr);
    auto sub = MakeNamedTable(1, 2);
    EXPECT_EQ(RichTextUtilities::InsertSubTableAsRows(table.get(), sub.get(), nullptr, 0), nullptr);
    EXPECT_EQ(RichTextUtilities::InsertSubTableAsColumns(table.get(), sub.get(), nullptr, 0),
              nullptr);
    EXPECT_EQ(RichTextUtilities::InsertSubTableMergingCells(table.get(), sub.get(), nullptr, 3, 0),
              nullptr);
    EXPECT_EQ(GridText(table.get()), wxS("00|01|02/10|11|12"));
    EXPECT_TRUE(RichTextUtilities::DeleteTableCellContent(table.get(), whole));
}

TEST(RichTextTableRowsColumns, SortPutsCellsInGridOrderAfterAnythingElse)
{
    auto table = MakeNamedTable(2, 3);
    wxRichTextObjectList& children = table->GetChildren();
    // Reversed, with an object that is no cell of the grid in the middle.
    std::vector<wxRichTextObject*> shuffled(children.rbegin(), children.rend());
    children.Clear();
    for (wxRichTextObject* child : shuffled)
        children.Append(child);
    auto* stray = new wxRichTextCell;
    SetCellText(stray, wxS("stray"));
    table->InsertChild(stray, shuffled[3]);

    EXPECT_TRUE(RichTextUtilities::SortTableChildren(table.get()));
    wxString order;
    for (wxRichTextObject* child : children)
        order += static_cast<wxRichTextCell*>(child)->GetText() + wxS(" ");
    EXPECT_EQ(wxS("stray 00 01 02 10 11 12 "), order);
}

TEST(RichTextTableSpans, SpanningHidesCoveredCells)
{
    auto table = MakeNamedTable(3, 4);
    table->GetCell(0, 0)->SetRowSpan(2);
    // A span written on a covered cell still covers its neighbour.
    table->GetCell(1, 0)->SetColSpan(2);
    table->GetCell(0, 2)->SetColSpan(2);
    table->GetCell(0, 2)->SetRowSpan(2);
    ASSERT_TRUE(RichTextUtilities::ComputeTableSpanning(table.get()));
    EXPECT_EQ(ShownText(table.get()), wxS("1110/0000/1111"));

    // A span far beyond the table covers to the edge and no further.
    table->GetCell(2, 1)->SetColSpan(0x7fffffff);
    table->GetCell(2, 1)->SetRowSpan(0x7fffffff);
    ASSERT_TRUE(RichTextUtilities::ComputeTableSpanning(table.get()));
    EXPECT_EQ(ShownText(table.get()), wxS("1110/0000/1100"));
}

TEST(RichTextTableSpans, CheckSpansClampsAtTheEdges)
{
    auto table = MakeNamedTable(2, 4);
    table->GetCell(0, 2)->SetColSpan(3);
    table->GetCell(0, 0)->SetRowSpan(5);
    ASSERT_TRUE(RichTextUtilities::CheckTableSpans(table.get()));
    EXPECT_EQ(SpanText(table.get()), wxS("1x2|1x1|2x1|1x1/1x1|1x1|1x1|1x1"));
    EXPECT_EQ(table->GetCell(0, 3)->GetProperties().GetPropertyLong(wxS("colspan")), 1);
    EXPECT_FALSE(table->GetCell(0, 1)->GetProperties().HasProperty(wxS("colspan")));
}

TEST(RichTextTableBlocks, ClearingCellsKeepsCellAndParagraphAttributes)
{
    auto table = MakeNamedTable(2, 3);
    wxRichTextCell* styled = table->GetCell(0, 1);
    styled->GetAttributes().SetBackgroundColour(*wxBLUE);
    styled->AddParagraph(wxS("more"));
    RichTextUtilities::GetFirstParagraph(*styled)->GetAttributes().SetParagraphStyleName(
        wxS("Quote"));

    ASSERT_TRUE(RichTextUtilities::DeleteTableCellContent(table.get(),
                                                          wxRichTextTableBlock(1, 2, 0, 0)));
    EXPECT_EQ(GridText(table.get()), wxS("00||/10|11|12"));
    EXPECT_EQ(styled->GetChildCount(), 1u);
    EXPECT_EQ(styled->GetAttributes().GetBackgroundColour(), *wxBLUE);
    EXPECT_EQ(ParagraphStyleOf(styled), wxS("Quote"));
    EXPECT_EQ(ParagraphStyleOf(table->GetCell(0, 2)), wxS("Normal"));
}

TEST(RichTextTableBlocks, ClearedCellsAreMeasuredAgainAtTheNextLayout)
{
    // The table remembers its cells' widths between layouts: clearing must
    // tell it, or the column stays as wide as the text that went.
    wxRichTextBuffer buffer;
    buffer.AddParagraph(wxString());
    auto* holder = static_cast<wxRichTextParagraph*>(buffer.GetChild(0));
    auto* table = new wxRichTextTable(holder);
    table->CreateTable(2, 2);
    holder->AppendChild(table);
    SetCellText(table->GetCell(0, 0), wxS("Extraordinarilylongunbreakableword"));
    buffer.UpdateRanges();

    wxBitmap bitmap(600, 200, 24);
    wxMemoryDC dc(bitmap);
    wxRichTextDrawingContext context(&buffer);
    const wxRect rect(0, 0, 500, 200);
    buffer.Layout(dc, context, rect, rect, 0);
    const int wide = table->GetCell(0, 0)->GetCachedSize().x;

    ASSERT_TRUE(RichTextUtilities::DeleteTableCellContent(table, wxRichTextTableBlock(0, 0, 0, 0)));
    buffer.UpdateRanges();
    buffer.Layout(dc, context, rect, rect, 0);
    EXPECT_LT(table->GetCell(0, 0)->GetCachedSize().x, wide);
}

TEST(RichTextTableBlocks, ExtractSubTableCutsOutTheBlock)
{
    auto table = MakeNamedTable(3, 4);
    table->GetCell(0, 1)->SetColSpan(4);
    std::unique_ptr<wxRichTextTable> sub(
        RichTextUtilities::ExtractSubTable(table.get(), wxRichTextTableBlock(1, 2, 0, 1)));
    ASSERT_TRUE(sub);
    EXPECT_EQ(GridText(sub.get()), wxS("01|02/11|12"));
    EXPECT_EQ(sub->GetCell(0, 0)->GetColSpan(), 2);
    ExpectConsistentGrid(sub.get());
    EXPECT_EQ(GridText(table.get()), wxS("00|01|02|03/10|11|12|13/20|21|22|23"));
    EXPECT_EQ(table->GetCell(0, 1)->GetColSpan(), 4);
}

TEST(RichTextTableBlocks, PastingSubTables)
{
    auto table = MakeNamedTable(2, 2);
    auto sub = MakeNamedTable(2, 2);
    rttable::SetCellText(sub->GetCell(0, 0), wxS("a"));
    rttable::SetCellText(sub->GetCell(0, 1), wxS("b"));
    rttable::SetCellText(sub->GetCell(1, 0), wxS("c"));
    rttable::SetCellText(sub->GetCell(1, 1), wxS("d"));
    sub->GetCell(0, 1)->SetRowSpan(2);
    sub->UpdateRanges();

    std::unique_ptr<wxRichTextTable> merged(
        RichTextUtilities::InsertSubTableMergingCells(table.get(), sub.get(), nullptr, 1, 1));
    ASSERT_TRUE(merged);
    EXPECT_EQ(GridText(merged.get()), wxS("00|01|/10|a|b/|c|d"));
    EXPECT_EQ(merged->GetCell(1, 2)->GetRowSpan(), 2);
    ExpectConsistentGrid(merged.get());

    std::unique_ptr<wxRichTextTable> rows(
        RichTextUtilities::InsertSubTableAsRows(table.get(), sub.get(), nullptr, 1));
    ASSERT_TRUE(rows);
    EXPECT_EQ(GridText(rows.get()), wxS("00|01/a|b/c|d/10|11"));
    ExpectConsistentGrid(rows.get());

    std::unique_ptr<wxRichTextTable> cols(
        RichTextUtilities::InsertSubTableAsColumns(table.get(), sub.get(), nullptr, 2));
    ASSERT_TRUE(cols);
    EXPECT_EQ(GridText(cols.get()), wxS("00|01|a|b/10|11|c|d"));
    // The span reached past the bottom edge and is clamped there.
    EXPECT_EQ(cols->GetCell(0, 3)->GetRowSpan(), 2);
    ExpectConsistentGrid(cols.get());

    EXPECT_EQ(GridText(table.get()), wxS("00|01/10|11"));
}
