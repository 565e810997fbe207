// Covers components/richtext/src/richtext/richtexttable.cpp
#include "richtext/richtexttable.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/testing.h>

#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtexttabledlg.h"

#include "richtexttabletestsupport.h"

using rttable::ControlTableTest;
using rttable::ExpectConsistentGrid;
using rttable::GridText;
using rttable::PlainTableDoc;

namespace {

/// Answers the table properties dialog, checking how it was opened.
class ExpectTableDialog
    : public wxExpectModalBase<wxRichTextTablePropertiesDialog, ExpectTableDialog>
{
public:
    ExpectTableDialog(int answer, wxRichTextTable* table, const wxRichTextTableBlock& block,
                      bool editable)
        : m_answer(answer), m_table(table), m_block(block), m_editable(editable)
    {
    }

protected:
    int OnInvoked(wxRichTextTablePropertiesDialog* dlg) const override
    {
        EXPECT_EQ(dlg->GetTitle(), wxS("Table Properties"));
        EXPECT_EQ(dlg->GetId(), 11500);
        EXPECT_EQ(dlg->GetTable(), m_table);
        EXPECT_EQ(dlg->GetBlock().ColStart(), m_block.ColStart());
        EXPECT_EQ(dlg->GetBlock().ColEnd(), m_block.ColEnd());
        EXPECT_EQ(dlg->GetBlock().RowStart(), m_block.RowStart());
        EXPECT_EQ(dlg->GetBlock().RowEnd(), m_block.RowEnd());
        EXPECT_EQ(dlg->GetEditable(), m_editable);
        return m_answer;
    }

private:
    int m_answer;
    wxRichTextTable* m_table;
    wxRichTextTableBlock m_block;
    bool m_editable;
};

} // namespace

TEST(RichTextTable, KindAndFixedAnswers)
{
    wxRichTextTable table;
    EXPECT_EQ(table.GetXMLNodeName(), wxS("table"));
    EXPECT_EQ(table.GetPropertiesMenuLabel(), wxS("&Table"));
    EXPECT_TRUE(table.CanEditProperties());
    EXPECT_TRUE(table.IsTopLevel());
    EXPECT_EQ(table.GetRowCount(), 0);
    EXPECT_EQ(table.GetColumnCount(), 0);
    EXPECT_EQ(table.GetCell(0, 0), nullptr);

    // Created by class name, as a document reader does.
    for (const wxString name : {wxS("wxRichTextTable"), wxS("wxRichTextCell")})
    {
        wxObject* created = wxCreateDynamicObject(name);
        EXPECT_NE(dynamic_cast<wxRichTextBox*>(created), nullptr) << name;
        delete created;
    }
}

TEST(RichTextTable, CreateTableNumbersCellsRowByRowAndTakesOnePosition)
{
    PlainTableDoc plain;
    wxRichTextTable* table = plain.doc.table;
    ExpectConsistentGrid(table);
    EXPECT_EQ(GridText(table), wxS("00|01|02/10|11|12"));

    // "ab" and its break are 0-2; the table is 3 and its paragraph's break 4.
    EXPECT_EQ(table->GetRange(), wxRichTextRange(3, 3));
    EXPECT_EQ(plain.doc.holder->GetRange(), wxRichTextRange(3, 4));
    EXPECT_EQ(plain.buffer.GetOwnRange(), wxRichTextRange(0, 7));

    int row = -1, col = -1;
    ASSERT_TRUE(table->GetCellRowColumnPosition(4, row, col));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(table->GetCell(4L), table->GetCell(1, 1));
    for (long pos : {-1L, -3L, 6L, 100L})
    {
        EXPECT_FALSE(table->GetCellRowColumnPosition(pos, row, col)) << pos;
        EXPECT_EQ(table->GetCell(pos), nullptr) << pos;
    }
    for (const auto& place : {std::make_pair(-1, 0), std::make_pair(0, -1), std::make_pair(2, 0),
                              std::make_pair(0, 3)})
        EXPECT_EQ(table->GetCell(place.first, place.second), nullptr);

    // The table's content is cut only inside cells.
    EXPECT_TRUE(table->DeleteRange(wxRichTextRange(0, 5)));
    EXPECT_EQ(GridText(table), wxS("00|01|02/10|11|12"));
}

TEST(RichTextTable, NewCellsTakeOnlyTheTableTextColour)
{
    wxRichTextTable table;
    table.GetAttributes().SetTextColour(*wxRED);
    table.GetAttributes().SetLeftIndent(100);
    ASSERT_TRUE(table.CreateTable(1, 2));

    const wxRichTextAttr& cellAttr = table.GetCell(0, 1)->GetAttributes();
    EXPECT_EQ(cellAttr.GetFlags(), long(wxTEXT_ATTR_TEXT_COLOUR));
    EXPECT_EQ(cellAttr.GetTextColour(), *wxRED);
    EXPECT_EQ(table.GetCell(0, 1)->GetChildCount(), 1u);
    EXPECT_EQ(table.GetCell(0, 1)->GetText(), wxString());
}

TEST(RichTextTable, CreateTableRefusesEmptyOrOversizedGrids)
{
    PlainTableDoc plain;
    wxRichTextTable* table = plain.doc.table;
    for (const auto& size : {std::make_pair(0, 3), std::make_pair(2, 0), std::make_pair(-1, 2),
                             std::make_pair(2, -5), std::make_pair(100000, 100000)})
    {
        EXPECT_FALSE(table->CreateTable(size.first, size.second))
            << size.first << " x " << size.second;
        EXPECT_EQ(GridText(table), wxS("00|01|02/10|11|12"));
    }

    // A grid built again replaces the old cells.
    ASSERT_TRUE(table->CreateTable(1, 1));
    ExpectConsistentGrid(table);
}

TEST(RichTextTable, GridWithShortRowsIsReadSafely)
{
    // As a document whose counts promise more cells than it holds.
    wxRichTextTable table;
    ASSERT_TRUE(table.CreateTable(2, 3));
    table.GetCells()[1].RemoveAt(1, 2);
    table.SetRowCount(3);

    EXPECT_NE(table.GetCell(1, 0), nullptr);
    EXPECT_EQ(table.GetCell(1, 1), nullptr);
    EXPECT_EQ(table.GetCell(2, 0), nullptr);
    EXPECT_EQ(table.GetCell(5L), nullptr);
    EXPECT_EQ(table.GetSelection(0, 9).GetCount(), 0u);
    EXPECT_EQ(table.GetSelection(0, 8).GetCount(), 4u); // only the cells there are
    EXPECT_EQ(table.GetSelection(0, 4).GetCount(), 3u); // (1, 1) is missing
}

TEST(RichTextTable, SelectionCoversTheRectangleOfTwoCells)
{
    PlainTableDoc plain;
    wxRichTextTable* table = plain.doc.table;

    wxRichTextSelection all = table->GetSelection(5, 0);
    EXPECT_EQ(all.GetContainer(), table);
    ASSERT_EQ(all.GetCount(), 6u);
    for (size_t i = 0; i < 6; i++)
        EXPECT_EQ(all.GetRange(i), wxRichTextRange(long(i), long(i)));

    // Positions 1 and 3 are (0, 1) and (1, 0): columns 0-1 of both rows.
    wxRichTextSelection square = table->GetSelection(1, 3);
    ASSERT_EQ(square.GetCount(), 4u);
    EXPECT_EQ(square.GetRange(0), wxRichTextRange(0, 0));
    EXPECT_EQ(square.GetRange(1), wxRichTextRange(1, 1));
    EXPECT_EQ(square.GetRange(2), wxRichTextRange(3, 3));
    EXPECT_EQ(square.GetRange(3), wxRichTextRange(4, 4));

    // Hidden (spanned-over) cells are left out.
    table->GetCell(0, 1)->Show(false);
    EXPECT_EQ(table->GetSelection(0, 1).GetCount(), 1u);

    for (const auto& ends : {std::make_pair(0L, 6L), std::make_pair(-1L, 2L)})
        EXPECT_FALSE(table->GetSelection(ends.first, ends.second).IsValid());
}

TEST(RichTextTable, CloneCopiesTheGridInGridOrder)
{
    PlainTableDoc plain;
    wxRichTextTable* table = plain.doc.table;
    ASSERT_TRUE(table->AddRows(1, 1));
    rttable::SetCellText(table->GetCell(1, 2), wxS("new"));
    table->GetCell(0, 0)->SetColSpan(2);
    table->GetCell(1, 0)->GetAttributes().SetTextColour(*wxBLUE);

    // The new row's cells were appended to the children, after row 2's.
    EXPECT_EQ(table->GetChild(5), table->GetCell(2, 2));
    EXPECT_EQ(table->GetChild(8), table->GetCell(1, 2));

    wxRichTextObject* cloned = table->Clone();
    wxRichTextTable* clone = dynamic_cast<wxRichTextTable*>(cloned);
    ASSERT_NE(clone, nullptr);
    clone->UpdateRanges();
    EXPECT_EQ(GridText(clone), wxS("00|01|02/||new/10|11|12"));
    ExpectConsistentGrid(clone);
    EXPECT_EQ(clone->GetChild(5), clone->GetCell(1, 2));
    EXPECT_NE(clone->GetCell(0, 0), table->GetCell(0, 0));
    EXPECT_EQ(clone->GetCell(0, 0)->GetColSpan(), 2);
    EXPECT_EQ(clone->GetCell(1, 0)->GetAttributes().GetTextColour(), *wxBLUE);

    wxRichTextTable assigned;
    assigned = *clone;
    EXPECT_EQ(GridText(&assigned), GridText(clone));
    delete cloned;
}

TEST(RichTextTable, ClearOfTheBoxAlsoEmptiesTheGrid)
{
    PlainTableDoc plain;
    wxRichTextTable* table = plain.doc.table;
    table->Reset();
    EXPECT_EQ(table->GetRowCount(), 0);
    EXPECT_EQ(table->GetCells().GetCount(), 0u);
    EXPECT_EQ(table->GetCell(0L), nullptr);
}

TEST(RichTextTable, PositionsAndHitsWithoutCellsFindNothing)
{
    PlainTableDoc plain;
    wxRichTextTable* table = plain.doc.table;
    wxBitmap bitmap(50, 50, 24);
    wxMemoryDC dc(bitmap);
    wxRichTextDrawingContext context(&plain.buffer);

    wxPoint pt;
    int height = 0;
    EXPECT_FALSE(table->FindPosition(dc, context, 5, pt, &height, false));
    EXPECT_FALSE(table->FindPosition(dc, context, -2, pt, &height, false));

    // Nothing laid out: no cell has an area to hit.
    long textPosition = -1;
    wxRichTextObject* obj = nullptr;
    wxRichTextObject* contextObj = nullptr;
    EXPECT_EQ(table->HitTest(dc, context, wxPoint(10, 10), textPosition, &obj, &contextObj),
              wxRICHTEXT_HITTEST_NONE);
}

TEST(RichTextTable, SetCellStyleWithoutControlStylesTheSelectedCells)
{
    PlainTableDoc plain;
    wxRichTextTable* table = plain.doc.table;
    wxRichTextAttr bold;
    bold.SetFontWeight(wxFONTWEIGHT_BOLD);

    EXPECT_FALSE(table->SetCellStyle(wxRichTextSelection(wxRichTextRange(0, 1), &plain.buffer), bold));
    EXPECT_FALSE(table->GetCell(0, 0)->GetAttributes().HasFontWeight());

    ASSERT_TRUE(table->SetCellStyle(table->GetSelection(1, 5), bold));
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 3; c++)
            EXPECT_EQ(table->GetCell(r, c)->GetAttributes().HasFontWeight(), c > 0) << r << c;
    EXPECT_EQ(plain.buffer.GetCommandProcessor()->GetCommands().GetCount(), 0u);
}

TEST_F(ControlTableTest, SetCellStyleIsOneUndoStep)
{
    wxRichTextTable* table = Table();
    wxRichTextAttr italic;
    italic.SetFontStyle(wxFONTSTYLE_ITALIC);

    ASSERT_TRUE(table->SetCellStyle(table->GetSelection(0, 3), italic));
    EXPECT_EQ(LastCommandName(), wxS("Set Cell Style"));
    EXPECT_EQ(Commands()->GetCommands().GetCount(), 1u);
    EXPECT_TRUE(table->GetCell(1, 0)->GetAttributes().HasFontItalic());
    EXPECT_FALSE(table->GetCell(0, 1)->GetAttributes().HasFontItalic());

    ASSERT_TRUE(Commands()->Undo());
    EXPECT_FALSE(table->GetCell(0, 0)->GetAttributes().HasFontItalic());
    EXPECT_FALSE(table->GetCell(1, 0)->GetAttributes().HasFontItalic());
    ASSERT_TRUE(Commands()->Redo());
    EXPECT_TRUE(table->GetCell(1, 0)->GetAttributes().HasFontItalic());
}

TEST_F(ControlTableTest, FocusedCellIsFoundInTheGrid)
{
    wxRichTextTable* table = Table();
    EXPECT_EQ(table->GetFocusedCell(), wxPosition(-1, -1));

    ASSERT_TRUE(m_ctrl->SetFocusObject(table->GetCell(1, 2)));
    EXPECT_EQ(table->GetFocusedCell(), wxPosition(1, 2));

    // A cell of another table is not this table's.
    wxRichTextTable other;
    ASSERT_TRUE(other.CreateTable(1, 1));
    EXPECT_EQ(other.GetFocusedCell(), wxPosition(-1, -1));

    PlainTableDoc plain;
    EXPECT_EQ(plain.doc.table->GetFocusedCell(), wxPosition(-1, -1));
}

TEST_F(ControlTableTest, EditPropertiesOpensTheDialogForTheSelectedBlock)
{
    wxRichTextTable* table = Table();
    m_ctrl->SetSelection(table->GetSelection(1, 5));
    wxTEST_DIALOG(EXPECT_FALSE(table->EditProperties(m_frame, &Buffer())),
                  ExpectTableDialog(wxID_OK, table, wxRichTextTableBlock(1, 2, 0, 1), true));

    // Read-only: the dialog only shows, and nothing is applied.
    m_ctrl->SetEditable(false);
    m_ctrl->SetSelection(wxRichTextSelection());
    wxTEST_DIALOG(EXPECT_FALSE(table->EditProperties(m_frame, nullptr)),
                  ExpectTableDialog(wxID_OK, table, wxRichTextTableBlock(0, 2, 0, 1), false));
    EXPECT_EQ(Commands()->GetCommands().GetCount(), 0u);
}
