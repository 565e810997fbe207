// Shared pieces for the table tests: a buffer holding a table between two
// paragraphs (optionally shown in a control), the grid as text, and a check
// that the grid, the child list and the cell positions agree.
#pragma once

#include <memory>
#include <set>

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/frame.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtexttable.h"

namespace rttable {

/// Replaces the cell's content with one paragraph holding text.
inline void SetCellText(wxRichTextCell* cell, const wxString& text)
{
    cell->Clear();
    cell->AddParagraph(text);
}

/// Every cell named by its place: "00" at row 0, column 0, and so on.
inline void NameCells(wxRichTextTable* table)
{
    for (int r = 0; r < table->GetRowCount(); r++)
        for (int c = 0; c < table->GetColumnCount(); c++)
            SetCellText(table->GetCell(r, c), wxString::Format(wxS("%d%d"), r, c));
    table->UpdateRanges();
}

/// The grid as text, rows joined by "/" and cells by "|", each cell written
/// by describe; "?" for a missing cell.
template <typename Describe>
wxString GridTextOf(const wxRichTextTable* table, Describe describe)
{
    wxString text;
    for (int r = 0; r < table->GetRowCount(); r++)
    {
        if (r > 0)
            text += wxS("/");
        for (int c = 0; c < table->GetColumnCount(); c++)
        {
            if (c > 0)
                text += wxS("|");
            const wxRichTextCell* cell = table->GetCell(r, c);
            text += cell ? describe(cell) : wxString(wxS("?"));
        }
    }
    return text;
}

/// The grid's cell texts.
inline wxString GridText(const wxRichTextTable* table)
{
    return GridTextOf(table, [](const wxRichTextCell* cell) { return cell->GetText(); });
}

/// A rows x cols table of its own, cells named by place ("00", "01", ...).
inline std::unique_ptr<wxRichTextTable> MakeNamedTable(int rows, int cols)
{
    auto table = std::make_unique<wxRichTextTable>();
    table->CreateTable(rows, cols);
    NameCells(table.get());
    return table;
}

/** The grid is rows x columns, holds exactly the table's children, each
    once, and the cell at (r, c) sits at position r x columns + c. */
inline void ExpectConsistentGrid(const wxRichTextTable* table)
{
    const int rows = table->GetRowCount();
    const int cols = table->GetColumnCount();
    const wxRichTextObjectPtrArrayArray& cells = table->GetCells();
    ASSERT_EQ(cells.GetCount(), size_t(rows));
    EXPECT_EQ(table->GetChildCount(), size_t(rows) * size_t(cols));

    std::set<const wxRichTextObject*> children;
    for (wxRichTextObjectList::compatibility_iterator node = table->GetChildren().GetFirst(); node;
         node = node->GetNext())
        children.insert(node->GetData());

    std::set<const wxRichTextObject*> seen;
    for (int r = 0; r < rows; r++)
    {
        ASSERT_EQ(cells[r].GetCount(), size_t(cols)) << "row " << r;
        for (int c = 0; c < cols; c++)
        {
            const wxRichTextObject* cell = cells[r][c];
            EXPECT_EQ(children.count(cell), 1u);
            EXPECT_TRUE(seen.insert(cell).second);
            EXPECT_EQ(cell->GetParent(), table);
            const long pos = long(r) * cols + c;
            EXPECT_EQ(cell->GetRange(), wxRichTextRange(pos, pos));
        }
    }
    EXPECT_EQ(table->GetOwnRange(), wxRichTextRange(0, long(rows) * cols - 1));
}

/**
    A buffer of three paragraphs: "ab", one holding a 2 x 3 table whose
    cells are named by place, and "cd". The table is position 3.
*/
struct TableDoc
{
    explicit TableDoc(wxRichTextBuffer& target) : buffer(target)
    {
        // A control starts its buffer with an empty paragraph.
        buffer.Clear();
        buffer.AddParagraph(wxS("ab"));
        buffer.AddParagraph(wxString());
        holder = dynamic_cast<wxRichTextParagraph*>(buffer.GetChildren().GetLast()->GetData());
        table = new wxRichTextTable(holder);
        holder->AppendChild(table);
        table->CreateTable(2, 3);
        buffer.AddParagraph(wxS("cd"));
        buffer.UpdateRanges();
        NameCells(table);
        buffer.UpdateRanges();
    }

    /// The table now in the tree (undo swaps in another object).
    wxRichTextTable* Table() const
    {
        for (wxRichTextObjectList::compatibility_iterator node = holder->GetChildren().GetFirst();
             node; node = node->GetNext())
        {
            if (wxRichTextTable* found = dynamic_cast<wxRichTextTable*>(node->GetData()))
                return found;
        }
        return nullptr;
    }

    wxRichTextBuffer& buffer;
    wxRichTextParagraph* holder = nullptr;
    wxRichTextTable* table = nullptr;
};

/// A table document in a buffer of its own, without a control.
struct PlainTableDoc
{
    wxRichTextBuffer buffer;
    TableDoc doc{buffer};
};

/// A frame holding a control whose buffer holds the table document.
class ControlTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("test"));
        m_ctrl = new wxRichTextCtrl(m_frame);
        m_doc = new TableDoc(m_ctrl->GetBuffer());
    }
    void TearDown() override
    {
        delete m_doc;
        delete m_frame;
    }

    wxRichTextBuffer& Buffer() { return m_ctrl->GetBuffer(); }
    wxCommandProcessor* Commands() { return Buffer().GetCommandProcessor(); }
    wxRichTextTable* Table() const { return m_doc->Table(); }

    /// The name of the newest undo step, or empty without one.
    wxString LastCommandName()
    {
        wxCommand* cmd = Commands()->GetCurrentCommand();
        return cmd ? cmd->GetName() : wxString();
    }

    wxFrame* m_frame = nullptr;
    wxRichTextCtrl* m_ctrl = nullptr;
    TableDoc* m_doc = nullptr;
};

} // namespace rttable
