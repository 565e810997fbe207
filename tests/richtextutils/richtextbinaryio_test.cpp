// Covers components/src/richtextutils/richtextbinaryio.cpp and richtextbinaryioload.cpp

#include <gtest/gtest.h>

#include <vector>

#include "datautils/datastreamhelper.h"
#include "datautils/varianthandlers.h"
#include "richtextutils/richtextutilities.h"

#include "../support/testbytes.h"
#include "../support/testlog.h"
#include "richtextbinarytestsupport.h"

namespace {

using kovel::test::CapturedLog;

class RichTextBinaryIOTest : public ::testing::Test
{
protected:
    void SetUp() override { rtbin::InitEngine(); }
};

// Writes records by hand, for streams the writer would never make.
struct StreamWriter
{
    wxMemoryOutputStream out;
    wxDataOutputStream data{out, wxConvUTF8};
    wxDataStreamHelper helper{out, data};

    std::string Bytes() const
    {
        std::string bytes(out.GetLength(), '\0');
        if (!bytes.empty())
            out.CopyTo(&bytes[0], bytes.size());
        return bytes;
    }

    // A header run: class, child count (when not negative), extra records.
    void Header(const wxString& cls, long children, const std::vector<wxVariant>& extra = {})
    {
        helper.Write(cls, wxS("richtext-object-class"));
        if (children >= 0)
            helper.Write(children, wxS("richtext-child-count"));
        for (const wxVariant& v : extra)
            helper.Write(v);
        helper.WriteEnd();
    }
    void End() { helper.WriteEnd(); }

    // The buffer's own header, empty of properties and attributes.
    void Document()
    {
        Header(wxS("paragraphlayout"), 1, {wxVariant(1L, wxS("binary-io-version"))});
        End();
        End();
    }
    // The document, then one paragraph's header, properties and attributes.
    void DocumentWithParagraph()
    {
        Document();
        Header(wxS("paragraph"), 1);
        End();
        End();
    }
};

// A buffer holding one table with the given counts and `cells` empty cells.
std::string TableStream(long rows, long cols, int cells)
{
    StreamWriter w;
    w.DocumentWithParagraph();
    w.Header(wxS("table"), cells);
    w.End();
    w.helper.Write(rows, wxS("table-row-count"));
    w.helper.Write(cols, wxS("table-col-count"));
    w.End();
    for (int i = 0; i < cells; i++)
    {
        w.Header(wxS("cell"), 0);
        w.End();
        w.End();
    }
    return w.Bytes();
}

// The names of the records of a stream up to the first that cannot be read.
std::vector<wxString> RecordNames(const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStreamEx data(in, wxConvUTF8);
    std::vector<wxString> names;
    wxVariant record;
    while (wxReadVariant(record, in, data))
        names.push_back(record.GetName());
    return names;
}

TEST_F(RichTextBinaryIOTest, SavedAndLoadedBufferGivesTheSameXml)
{
    wxRichTextBuffer source;
    wxRichTextStyleSheet* sheet = rtbin::MakeSheet();
    source.SetStyleSheetAndNotify(sheet);
    rtbin::BuildRichDocument(source);
    source.SetPartialParagraph(true);

    bool saved = false;
    const std::string bytes = rtbin::SaveBinary(source, true, &saved);
    ASSERT_TRUE(saved);

    wxRichTextBuffer target;
    target.AddParagraph(wxS("old content"));
    ASSERT_TRUE(rtbin::LoadBinary(target, bytes, true));

    const std::string xml = rtbin::XmlOf(source);
    for (const char* element : {"<stylesheet", "<table", "<cell", "<textbox", "<image", "<field", "Section"})
        EXPECT_NE(xml.find(element), std::string::npos) << element;
    EXPECT_EQ(xml, rtbin::XmlOf(target));
    EXPECT_TRUE(target.GetPartialParagraph());
    ASSERT_NE(target.GetStyleSheet(), nullptr);
    EXPECT_NE(target.GetStyleSheet(), sheet);
    EXPECT_NE(target.GetStyleSheet()->FindParagraphStyle(wxS("Body")), nullptr);

    // What the XML form does not show: the image bytes, the hidden run, the
    // value types of properties and the table's grid.
    auto* para = dynamic_cast<wxRichTextParagraph*>(target.GetChild(1));
    ASSERT_NE(para, nullptr);
    EXPECT_FALSE(para->GetChild(1)->IsShown());
    const wxRichTextProperties& props = para->GetChild(0)->GetProperties();
    EXPECT_EQ(props.GetProperty(wxS("Count")).GetType(), "long");
    EXPECT_EQ(props.GetProperty(wxS("Flag")).GetType(), "bool");
    auto* image = dynamic_cast<wxRichTextImage*>(para->GetChild(2));
    ASSERT_NE(image, nullptr);
    const wxRichTextImageBlock block = rtbin::PngBlock();
    ASSERT_EQ(image->GetImageBlock().GetDataSize(), block.GetDataSize());
    EXPECT_EQ(0, memcmp(image->GetImageBlock().GetData(), block.GetData(), block.GetDataSize()));
    auto* imageField = dynamic_cast<wxRichTextImageField*>(para->GetChild(4));
    ASSERT_NE(imageField, nullptr);
    EXPECT_EQ(imageField->GetXML(wxS("image/svg+xml")), "<svg/>");
    EXPECT_EQ(imageField->GetOriginalImageSize(), wxSize(3, 2));
    EXPECT_TRUE(imageField->GetImageBlock().IsOk());

    auto* table = dynamic_cast<wxRichTextTable*>(dynamic_cast<wxRichTextParagraph*>(target.GetChild(3))->GetChild(0));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->GetCell(1, 1), nullptr);
    EXPECT_EQ(table->GetCell(1, 1)->GetText(), "11");
}

TEST_F(RichTextBinaryIOTest, EmptyBufferWritesTheRootRunsOnly)
{
    wxRichTextBuffer buffer;
    buffer.Clear();
    const std::vector<wxString> names = RecordNames(rtbin::SaveBinary(buffer, false));
    const std::vector<wxString> expected = {"richtext-object-class", "richtext-is-shown", "richtext-child-count",
                                            "richtext-is-partial-paragraph", "binary-io-version", "*END*",
                                            "*END*", "*END*"};
    EXPECT_EQ(names, expected);
}

TEST_F(RichTextBinaryIOTest, StyleSheetIsTakenOnlyWhenAskedFor)
{
    wxRichTextBuffer source;
    source.SetStyleSheetAndNotify(rtbin::MakeSheet());
    source.AddParagraph(wxS("Text"));
    const std::string bytes = rtbin::SaveBinary(source, true);

    wxRichTextBuffer without;
    ASSERT_TRUE(rtbin::LoadBinary(without, bytes, false));
    EXPECT_EQ(without.GetStyleSheet(), nullptr);
    EXPECT_EQ(without.GetChildCount(), source.GetChildCount());

    // A buffer that has a sheet keeps the same sheet object, with new content.
    wxRichTextBuffer with;
    wxRichTextStyleSheet own;
    own.AddParagraphStyle(new wxRichTextParagraphStyleDefinition(wxS("Old")));
    with.SetStyleSheet(&own);
    ASSERT_TRUE(rtbin::LoadBinary(with, bytes, true));
    EXPECT_EQ(with.GetStyleSheet(), &own);
    EXPECT_EQ(own.FindParagraphStyle(wxS("Old")), nullptr);
    EXPECT_NE(own.FindParagraphStyle(wxS("Body")), nullptr);
    EXPECT_EQ(own.GetName(), "House");
}

TEST_F(RichTextBinaryIOTest, TableGridIsBuiltFromTheCellsTheStreamHolds)
{
    wxRichTextBuffer source;
    source.Clear();
    auto* para = new wxRichTextParagraph;
    auto* table = new wxRichTextTable;
    table->CreateTable(2, 3);
    // The stream then holds 5 cells for a 2 x 3 table.
    table->RemoveChild(table->GetChild(5), true);
    para->AppendChild(table);
    source.AppendChild(para);

    wxRichTextBuffer target;
    ASSERT_TRUE(rtbin::LoadBinary(target, rtbin::SaveBinary(source, false), false));
    auto* loaded = dynamic_cast<wxRichTextTable*>(dynamic_cast<wxRichTextParagraph*>(target.GetChild(0))->GetChild(0));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetCells().GetCount(), 2u);
    EXPECT_EQ(loaded->GetCells()[0].GetCount(), 3u);
    EXPECT_EQ(loaded->GetCells()[1].GetCount(), 2u);
}

// Before the fix a count was checked only when both were above 0, so one
// huge count beside a zero one built a grid of that many rows.
TEST_F(RichTextBinaryIOTest, TableCountsBeyondItsCellsAreRefused)
{
    struct Case
    {
        long rows;
        long cols;
    };
    const Case cases[] = {
        {1000000, 0},           // rows of nothing, one empty array each
        {0, 0x7FFFFFFFL},       // columns no cell fills
        {0x100000001L, 1},      // a row count that no int holds (cut to 1)
        {1, -1},
    };
    for (const Case& c : cases)
    {
        wxRichTextBuffer target;
        target.AddParagraph(wxS("Keep me"));
        const std::string before = rtbin::XmlOf(target);
        CapturedLog log;
        EXPECT_FALSE(rtbin::LoadBinary(target, TableStream(c.rows, c.cols, 1), false)) << c.rows << " x " << c.cols;
        EXPECT_EQ(rtbin::XmlOf(target), before) << c.rows << " x " << c.cols;
        EXPECT_TRUE(log.Has(wxLOG_Error, wxS("damaged"))) << log.All();
    }
}

TEST_F(RichTextBinaryIOTest, TableWithoutRowsOrColumnsIsAnEmptyGrid)
{
    for (const auto& counts : {std::make_pair(1L, 0L), std::make_pair(0L, 1L), std::make_pair(0L, 0L)})
    {
        wxRichTextBuffer target;
        ASSERT_TRUE(rtbin::LoadBinary(target, TableStream(counts.first, counts.second, 1), false));
        auto* table =
            dynamic_cast<wxRichTextTable*>(dynamic_cast<wxRichTextParagraph*>(target.GetChild(0))->GetChild(0));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->GetCells().GetCount(), 0u);
        EXPECT_EQ(table->GetRowCount(), 0);
        EXPECT_EQ(table->GetColumnCount(), 0);
        EXPECT_EQ(table->GetCell(0, 0), nullptr);
        EXPECT_NE(rtbin::XmlOf(target).find("<table"), std::string::npos);
    }
}

// A bitmap type code that no type has was cast to the enum unchecked.
TEST_F(RichTextBinaryIOTest, UnknownImageTypeIsDropped)
{
    const wxRichTextImageBlock png = rtbin::PngBlock();
    StreamWriter w;
    w.DocumentWithParagraph();
    w.Header(wxS("image"), -1);
    w.End();
    w.helper.Write(9999L, wxS("image-type"));
    w.helper.Write(long(png.GetDataSize()), wxS("image-data-size"));
    w.helper.Write(wxString(), wxS("image-data"));
    w.out.Write(png.GetData(), png.GetDataSize());
    w.End();

    wxRichTextBuffer target;
    ASSERT_TRUE(rtbin::LoadBinary(target, w.Bytes(), false));
    auto* image = dynamic_cast<wxRichTextImage*>(dynamic_cast<wxRichTextParagraph*>(target.GetChild(0))->GetChild(0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetImageBlock().GetImageType(), wxBITMAP_TYPE_INVALID);
    EXPECT_EQ(image->GetImageBlock().GetDataSize(), png.GetDataSize());
    rtbin::XmlOf(target);
}

TEST_F(RichTextBinaryIOTest, StreamWithoutVersionHasNoDataRunForFieldsAndIdBecomesProperty)
{
    StreamWriter w;
    w.Header(wxS("paragraphlayout"), 1);
    w.End();
    w.Header(wxS("paragraph"), 2);
    w.End();
    w.Header(wxS("field"), 0, {wxVariant(wxS("F1"), wxS("richtext-id"))});
    w.End(); // attributes; no data run without the version record
    w.Header(wxS("text"), -1);
    w.End();
    w.helper.Write(wxS("after"), wxS("text"));
    w.End();

    wxRichTextBuffer buffer;
    ASSERT_TRUE(rtbin::LoadBinary(buffer, w.Bytes(), false));
    auto* para = dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(0));
    ASSERT_NE(para, nullptr);
    ASSERT_EQ(para->GetChildCount(), 2u);
    EXPECT_EQ(para->GetChild(0)->GetProperties().GetPropertyString(wxS("Id")), "F1");
    EXPECT_EQ(dynamic_cast<wxRichTextPlainText*>(para->GetChild(1))->GetText(), "after");
}

// Before the fix: a stream cut anywhere loaded as far as it went, replaced
// the document with that half and reported success.
TEST_F(RichTextBinaryIOTest, TruncatedStreamFailsAndLeavesTheBufferAlone)
{
    wxRichTextBuffer source;
    source.SetStyleSheetAndNotify(rtbin::MakeSheet());
    rtbin::BuildRichDocument(source);
    const std::string bytes = rtbin::SaveBinary(source, true);

    wxRichTextBuffer target;
    target.AddParagraph(wxS("Keep me"));
    const std::string before = rtbin::XmlOf(target);

    CapturedLog log;
    // Every cut in the first part (header runs, style sheet), then a spread
    // over the rest of the stream.
    for (size_t cut = 0; cut < bytes.size(); cut += (cut < 2000 ? 1 : 97))
    {
        ASSERT_FALSE(rtbin::LoadBinary(target, bytes.substr(0, cut), true)) << "cut at " << cut;
        ASSERT_EQ(rtbin::XmlOf(target), before) << "cut at " << cut;
    }
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("damaged")));
}

TEST_F(RichTextBinaryIOTest, DamagedStreamsFailCleanly)
{
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    std::vector<Case> cases;

    {
        // The third child of the root is of a class nobody knows.
        StreamWriter w;
        w.Header(wxS("paragraphlayout"), 3, {wxVariant(1L, wxS("binary-io-version"))});
        w.End();
        w.End();
        for (int i = 0; i < 2; i++)
        {
            w.Header(wxS("paragraph"), 0);
            w.End();
            w.End();
        }
        w.Header(wxS("no-such-object"), 0);
        w.End();
        w.End();
        cases.push_back({"unknown class", w.Bytes()});
    }
    {
        // An image announcing 2 GiB of data in a stream of a few hundred bytes.
        StreamWriter w;
        w.DocumentWithParagraph();
        w.Header(wxS("image"), -1);
        w.End();
        w.helper.Write(0x7FFFFFFFL, wxS("image-data-size"));
        w.helper.Write(wxString(), wxS("image-data"));
        w.out.Write("\x89PNG", 4);
        cases.push_back({"huge image", w.Bytes()});
    }
    {
        // A child count far beyond what the stream holds.
        StreamWriter w;
        w.Header(wxS("paragraphlayout"), 0x7FFFFFFFL, {wxVariant(1L, wxS("binary-io-version"))});
        w.End();
        w.End();
        w.Header(wxS("paragraph"), 0);
        w.End();
        w.End();
        cases.push_back({"huge child count", w.Bytes()});
    }
    {
        // A table claiming a million rows for one cell.
        StreamWriter w;
        w.Document();
        w.Header(wxS("table"), 1);
        w.End();
        w.helper.Write(1000000L, wxS("table-row-count"));
        w.helper.Write(1L, wxS("table-col-count"));
        w.End();
        w.Header(wxS("cell"), 0);
        w.End();
        w.End();
        cases.push_back({"huge table", w.Bytes()});
    }
    {
        // Boxes nested far deeper than any document.
        StreamWriter w;
        w.Document();
        for (int i = 0; i < 1000; i++)
        {
            w.Header(wxS("paragraphlayout"), 1);
            w.End();
            w.End();
        }
        cases.push_back({"deep nesting", w.Bytes()});
    }
    cases.push_back({"garbage", std::string("\xFF\xFF\xFF\x7F garbage", 12)});
    cases.push_back({"empty", std::string()});

    for (const Case& c : cases)
    {
        wxRichTextBuffer target;
        target.AddParagraph(wxS("Keep me"));
        const std::string before = rtbin::XmlOf(target);
        CapturedLog log;
        EXPECT_FALSE(rtbin::LoadBinary(target, c.bytes, true)) << c.what;
        EXPECT_EQ(rtbin::XmlOf(target), before) << c.what;

        // The same through a stream that cannot tell its length.
        const kovel::test::ByteVector raw(c.bytes.begin(), c.bytes.end());
        kovel::test::UnsizedInputStream unsized(raw);
        wxDataInputStreamEx data(unsized, wxConvUTF8);
        wxRichTextBinaryIO io(&target, true);
        EXPECT_FALSE(io.Load(unsized, data)) << c.what << " (unsized)";
    }
}

TEST_F(RichTextBinaryIOTest, NothingToSaveOrLoadIsRefused)
{
    wxRichTextBinaryIO io;
    wxMemoryOutputStream out;
    wxDataOutputStream data(out, wxConvUTF8);
    EXPECT_FALSE(io.Save(out, data));
    EXPECT_EQ(out.GetLength(), 0);
    wxMemoryInputStream in("x", 1);
    wxDataInputStreamEx dataIn(in, wxConvUTF8);
    EXPECT_FALSE(io.Load(in, dataIn));
}

} // namespace
