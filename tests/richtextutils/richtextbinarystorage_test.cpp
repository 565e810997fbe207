// Covers components/src/richtextutils/richtextbinarystorage.cpp

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include "richtextutils/richtextbinarystorage.h"

#include "../support/testbytes.h"
#include "../support/testlog.h"
#include "richtextbinarytestsupport.h"

namespace {

using kovel::test::ByteStringOf;
using kovel::test::CapturedLog;

class RichTextBinaryStorageTest : public ::testing::Test
{
protected:
    void SetUp() override { rtbin::InitEngine(); }
};

TEST_F(RichTextBinaryStorageTest, BufferTravelsThroughStorageAndStreamForm)
{
    wxRichTextBuffer source;
    source.SetStyleSheetAndNotify(rtbin::MakeSheet());
    rtbin::BuildRichDocument(source);

    wxRichTextBinaryStorage storage;
    ASSERT_TRUE(storage.FromBuffer(source, true));
    ASSERT_TRUE(storage.IsOk());

    // Inside another stream, followed by other data.
    wxMemoryOutputStream out;
    ASSERT_TRUE(storage.Write(out));
    out.Write("tail", 4);
    const std::string bytes = ByteStringOf(out);
    ASSERT_EQ(bytes.size(), size_t(storage.GetSize()) + 8);

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxRichTextBinaryStorage read;
    ASSERT_TRUE(read.Read(in));
    char tail[4];
    in.Read(tail, 4);
    EXPECT_EQ(std::string(tail, 4), "tail");

    // A copy is deep: the original can go.
    wxRichTextBinaryStorage copy(read);
    read.Clear();
    wxRichTextBuffer target;
    ASSERT_TRUE(copy.ToBuffer(target, true));
    EXPECT_EQ(rtbin::XmlOf(source), rtbin::XmlOf(target));
}

TEST_F(RichTextBinaryStorageTest, EmptyStorageWritesZeroSizeAndReadsBackEmpty)
{
    wxRichTextBinaryStorage empty;
    wxMemoryOutputStream out;
    EXPECT_FALSE(empty.Write(out));
    EXPECT_EQ(ByteStringOf(out), std::string(4, '\0'));

    const std::string bytes = ByteStringOf(out);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxRichTextBinaryStorage read;
    EXPECT_FALSE(read.Read(in));
    EXPECT_FALSE(read.IsOk());
    EXPECT_EQ(read.GetSize(), 0);

    wxRichTextBuffer buffer;
    buffer.AddParagraph(wxS("Stays"));
    const std::string before = rtbin::XmlOf(buffer);
    EXPECT_FALSE(empty.ToBuffer(buffer, false));
    EXPECT_EQ(rtbin::XmlOf(buffer), before);
}

TEST_F(RichTextBinaryStorageTest, SizeBeyondTheStreamIsRefusedBeforeAllocating)
{
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"size beyond the bytes", std::string("\x00\x00\x00\x40" "abc", 7)},
        {"negative size", std::string("\xFF\xFF\xFF\xFF" "abc", 7)},
        {"size cut short", std::string("\x05\x00", 2)},
        {"bytes cut short", std::string("\x05\x00\x00\x00" "ab", 6)},
    };
    for (const auto& c : cases)
    {
        wxMemoryInputStream in(c.bytes.data(), c.bytes.size());
        wxRichTextBinaryStorage storage;
        EXPECT_FALSE(storage.Read(in)) << c.what;
        EXPECT_FALSE(storage.IsOk()) << c.what;

        const kovel::test::ByteVector raw(c.bytes.begin(), c.bytes.end());
        kovel::test::UnsizedInputStream unsized(raw);
        EXPECT_FALSE(storage.Read(unsized)) << c.what << " (unsized)";
    }
}

TEST_F(RichTextBinaryStorageTest, DamagedBytesDoNotReachTheBuffer)
{
    wxRichTextBuffer source;
    rtbin::BuildRichDocument(source);
    wxRichTextBinaryStorage storage;
    ASSERT_TRUE(storage.FromBuffer(source, false));
    // Cut the block in half.
    const std::string half(reinterpret_cast<const char*>(storage.GetData()), size_t(storage.GetSize() / 2));
    std::string framed(4, '\0');
    const wxUint32 size = wxUint32(half.size());
    for (int i = 0; i < 4; i++)
        framed[i] = char((size >> (8 * i)) & 0xFF);
    framed += half;
    wxMemoryInputStream in(framed.data(), framed.size());
    wxRichTextBinaryStorage cut;
    ASSERT_TRUE(cut.Read(in));

    wxRichTextBuffer target;
    target.AddParagraph(wxS("Stays"));
    const std::string before = rtbin::XmlOf(target);
    CapturedLog log;
    EXPECT_FALSE(cut.ToBuffer(target, false));
    EXPECT_EQ(rtbin::XmlOf(target), before);
}

TEST_F(RichTextBinaryStorageTest, ClipboardRoundTripKeepsSubtypeAndLeavesNoProperty)
{
    auto* source = new wxRichTextBuffer;
    source->SetStyleSheetAndNotify(rtbin::MakeSheet());
    source->AddParagraph(wxS("Copied"));
    const std::string sourceXml = rtbin::XmlOf(*source);

    wxRichTextBufferBinaryDataObject out(source, 7);
    const size_t size = out.GetDataSize();
    ASSERT_GT(size, 0u);
    std::string bytes(size, '\0');
    ASSERT_TRUE(out.GetDataHere(&bytes[0]));
    EXPECT_FALSE(out.GetDataHere(nullptr));
    EXPECT_FALSE(source->GetProperties().HasProperty(wxS("ClipboardSubtype")));
    EXPECT_EQ(out.GetPreferredFormat(wxDataObject::Get).GetId(), wxString(wxS("org.kovel.richtextbinary")));

    wxRichTextBufferBinaryDataObject in;
    ASSERT_TRUE(in.SetData(bytes.size(), bytes.data()));
    EXPECT_EQ(in.GetSubType(), 7);
    wxRichTextBuffer* pasted = in.GetRichTextBuffer();
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(in.GetRichTextBuffer(), nullptr);
    EXPECT_FALSE(pasted->GetProperties().HasProperty(wxS("ClipboardSubtype")));
    ASSERT_NE(pasted->GetStyleSheet(), nullptr);
    EXPECT_EQ(rtbin::XmlOf(*pasted), sourceXml);
    delete pasted;
}

TEST_F(RichTextBinaryStorageTest, UnreadableClipboardBytesLeaveNoBuffer)
{
    wxRichTextBufferBinaryDataObject in(new wxRichTextBuffer, 1);
    CapturedLog log;
    EXPECT_FALSE(in.SetData(5, "junk!"));
    EXPECT_EQ(in.GetRichTextBuffer(), nullptr);
    EXPECT_EQ(in.GetDataSize(), 0u);
}

TEST_F(RichTextBinaryStorageTest, TableOfATableOnlyBuffer)
{
    wxRichTextBuffer textFirst;
    textFirst.AddParagraph(wxS("Text"));
    EXPECT_EQ(wxRichTextBufferBinaryDataObject::GetTable(textFirst), nullptr);

    wxRichTextBuffer tableOnly;
    tableOnly.Clear();
    auto* para = new wxRichTextParagraph;
    auto* table = new wxRichTextTable;
    table->CreateTable(1, 1);
    para->AppendChild(table);
    tableOnly.AppendChild(para);
    EXPECT_EQ(wxRichTextBufferBinaryDataObject::GetTable(tableOnly), table);
}

} // namespace
