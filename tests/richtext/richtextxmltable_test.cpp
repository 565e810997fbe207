// Covers components/richtext/src/richtext/richtextxmltable.cpp
#include "richtext/richtexttable.h"
#include "richtext/richtextxmlhandler.h"

#include "richtextxmltestsupport.h"

#include <gtest/gtest.h>
#include <wx/sstream.h>

using rtxml::BufferStartTag;
using rtxml::Document;
using rtxml::Head;
using rtxml::Load;
using rtxml::Save;

namespace {

class RichTextXMLTableTest : public testing::Test
{
protected:
    void SetUp() override { rtxml::RegisterNames(); }
};

/// A buffer whose only paragraph holds table.
wxRichTextTable* AddTable(wxRichTextBuffer& buffer, wxRichTextTable* table)
{
    wxRichTextParagraph* para = new wxRichTextParagraph;
    para->AppendChild(table);
    buffer.AppendChild(para);
    buffer.UpdateRanges();
    return table;
}

/// The table read from a document holding only tableElement.
wxRichTextTable* ReadTable(wxRichTextBuffer& buffer, const std::string& tableElement)
{
    if (!Load(buffer, Document("<paragraphlayout><paragraph>" + tableElement + "</paragraph></paragraphlayout>")))
        return nullptr;
    wxRichTextCompositeObject* para = dynamic_cast<wxRichTextCompositeObject*>(buffer.GetChild(0));
    return para ? dynamic_cast<wxRichTextTable*>(para->GetChild(0)) : nullptr;
}

std::string Cells(int count, const std::string& attributes = std::string())
{
    std::string cells;
    for (int i = 0; i < count; i++)
        cells += "<cell" + attributes + "><paragraph><text>" + std::to_string(i) + "</text></paragraph></cell>";
    return cells;
}

wxString CellText(wxRichTextTable* table, int row, int col)
{
    wxRichTextCell* cell = table->GetCell(row, col);
    return cell ? cell->GetText() : wxString(wxS("<none>"));
}

} // namespace

TEST_F(RichTextXMLTableTest, TableIsWrittenRowByRowAndReadsBack)
{
    wxRichTextBuffer buffer;
    wxRichTextTable* table = AddTable(buffer, new wxRichTextTable);
    ASSERT_TRUE(table->CreateTable(1, 2));
    table->GetAttributes().SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    table->GetCell(0, 1)->SetColSpan(2);
    buffer.UpdateRanges();

    const std::string saved = Save(buffer);
    EXPECT_EQ(saved, Head() + BufferStartTag() +
                         "\n    <paragraph>"
                         "\n      <table alignment=\"2\" rows=\"1\" cols=\"2\">"
                         "\n        <cell>"
                         "\n          <paragraph>\n            <text></text>\n          </paragraph>"
                         "\n        </cell>"
                         "\n        <cell>"
                         "\n          <properties>"
                         "\n            <property name=\"colspan\" type=\"long\" value=\"2\"/>"
                         "\n          </properties>"
                         "\n          <paragraph>\n            <text></text>\n          </paragraph>"
                         "\n        </cell>"
                         "\n      </table>"
                         "\n    </paragraph>"
                         "\n  </paragraphlayout>"
                         "\n</richtext>\n");

    wxRichTextBuffer loaded;
    wxRichTextTable* read = ReadTable(loaded, saved.substr(saved.find("<table"),
                                                           saved.find("</table>") + 8 - saved.find("<table")));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetRowCount(), 1);
    EXPECT_EQ(read->GetColumnCount(), 2);
    ASSERT_NE(read->GetCell(0, 1), nullptr);
    EXPECT_EQ(read->GetCell(0, 1)->GetColSpan(), 2);
    // Properties come back as strings; the text is the same.
    std::string savedAsStrings = saved;
    savedAsStrings.replace(savedAsStrings.find("type=\"long\""), 11, "type=\"string\"");
    ASSERT_TRUE(Load(loaded, saved));
    EXPECT_EQ(Save(loaded), savedAsStrings);
}

TEST_F(RichTextXMLTableTest, SixCellsForTwoRowsOfThree)
{
    wxRichTextBuffer buffer;
    wxRichTextTable* table = AddTable(buffer, new wxRichTextTable);
    ASSERT_TRUE(table->CreateTable(2, 3));
    const std::string saved = Save(buffer);
    size_t cells = 0;
    for (size_t pos = saved.find("<cell>"); pos != std::string::npos; pos = saved.find("<cell>", pos + 1))
        cells++;
    EXPECT_EQ(cells, 6u);
    EXPECT_NE(saved.find("rows=\"2\" cols=\"3\""), std::string::npos);

    // A grid place without a cell is skipped.
    table->GetCells()[0][1] = nullptr;
    const std::string withGap = Save(buffer);
    cells = 0;
    for (size_t pos = withGap.find("<cell>"); pos != std::string::npos; pos = withGap.find("<cell>", pos + 1))
        cells++;
    EXPECT_EQ(cells, 5u);
}

TEST_F(RichTextXMLTableTest, GridIsBuiltFromTheCellsThere)
{
    wxRichTextBuffer buffer;
    wxRichTextTable* table = ReadTable(buffer, "<table rows=\"2\" cols=\"3\">" + Cells(4) + "</table>");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetRowCount(), 2);
    EXPECT_EQ(table->GetColumnCount(), 3);
    ASSERT_EQ(table->GetCells().GetCount(), 2u);
    EXPECT_EQ(table->GetCells()[0].GetCount(), 3u);
    EXPECT_EQ(table->GetCells()[1].GetCount(), 1u);
    EXPECT_EQ(CellText(table, 1, 0), wxS("3"));
    EXPECT_EQ(table->GetCell(1, 1), nullptr);

    // Children that are not cells take no place in the grid.
    table = ReadTable(buffer, "<table rows=\"1\" cols=\"2\"><cell/><paragraph/><unknown/></table>");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetChildCount(), 2u);
    ASSERT_EQ(table->GetCells().GetCount(), 1u);
    EXPECT_EQ(table->GetCells()[0].GetCount(), 1u);
}

TEST_F(RichTextXMLTableTest, HostileCountsAreBoundedByTheCells)
{
    struct Case
    {
        const char* counts;
        int rows;
        int cols;
    };
    const Case cases[] = {
        { "rows=\"-2\" cols=\"3\"", 0, 0 },
        { "rows=\"2\" cols=\"-3\"", 0, 0 },
        { "rows=\"0\" cols=\"3\"", 0, 0 },
        { "rows=\"x\" cols=\"y\"", 0, 0 },
        { "rows=\"2147483647\" cols=\"2147483647\"", 1, 4 },
        { "rows=\"99999999999\" cols=\"2\"", 2, 2 },
        { "rows=\"1\" cols=\"1000000\"", 1, 4 },
    };
    for (const Case& c : cases)
    {
        wxRichTextBuffer buffer;
        wxRichTextTable* table = ReadTable(buffer, std::string("<table ") + c.counts + ">" + Cells(4) + "</table>");
        ASSERT_NE(table, nullptr) << c.counts;
        EXPECT_EQ(table->GetRowCount(), c.rows) << c.counts;
        EXPECT_EQ(table->GetColumnCount(), c.cols) << c.counts;
        EXPECT_LE(table->GetCells().GetCount(), size_t(c.rows)) << c.counts;
        // The cells stay the table's children either way, and saving works.
        EXPECT_EQ(table->GetChildCount(), 4u) << c.counts;
        bool ok = false;
        Save(buffer, 0, &ok);
        EXPECT_TRUE(ok) << c.counts;
    }

    wxRichTextBuffer empty;
    wxRichTextTable* table = ReadTable(empty, "<table rows=\"1000000\" cols=\"1000000\"/>");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetRowCount(), 0);
    EXPECT_EQ(table->GetCells().GetCount(), 0u);
}

TEST_F(RichTextXMLTableTest, CellSpansFromAttributes)
{
    wxRichTextBuffer buffer;
    wxRichTextTable* table =
        ReadTable(buffer, "<table rows=\"1\" cols=\"3\"><cell colspan=\"2\" rowspan=\"3\"/><cell colspan=\"0\"/>"
                          "<cell rowspan=\"-1\"/></table>");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetCell(0, 0)->GetColSpan(), 2);
    EXPECT_EQ(table->GetCell(0, 0)->GetRowSpan(), 3);
    EXPECT_EQ(table->GetCell(0, 1)->GetColSpan(), 1);
    EXPECT_FALSE(table->GetCell(0, 1)->GetProperties().HasProperty(wxS("colspan")));
    EXPECT_EQ(table->GetCell(0, 2)->GetRowSpan(), 1);
}

TEST_F(RichTextXMLTableTest, TreeFormReadsBack)
{
    wxRichTextBuffer buffer;
    wxRichTextTable* table = AddTable(buffer, new wxRichTextTable);
    ASSERT_TRUE(table->CreateTable(2, 2));
    table->GetProperties().SetProperty(wxS("id"), wxS("t1"));
    buffer.UpdateRanges();

    wxXmlDocument doc;
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, wxS("richtext"));
    doc.SetRoot(root);
    wxRichTextXMLHandler handler;
    ASSERT_TRUE(handler.ExportXML(root, &buffer));
    wxStringOutputStream out;
    ASSERT_TRUE(doc.Save(out));

    wxRichTextBuffer loaded;
    ASSERT_TRUE(Load(loaded, std::string(out.GetString().utf8_str())));
    EXPECT_EQ(Save(loaded), Save(buffer));
}
