// Covers components/src/datautils/datastreamhelper.cpp
#include "datautils/datastreamhelper.h"

#include "testbytes.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <string>
#include <vector>

namespace {

using kovel::test::BytesOf;
using kovel::test::Hex;

struct Block
{
    wxMemoryOutputStream out;
    wxDataOutputStream data{out};
    wxDataStreamHelper helper{out, data};
    std::vector<unsigned char> Bytes() const { return BytesOf(out); }
};

struct Reader
{
    // The memory stream reads the caller's bytes in place: keep a copy.
    explicit Reader(const std::vector<unsigned char>& b)
        : bytes(b), in(bytes.data(), bytes.size()), data(in), helper(in, data)
    {
    }
    std::vector<unsigned char> bytes;
    wxMemoryInputStream in;
    wxDataInputStream data;
    wxDataStreamHelper helper;
};

} // namespace

TEST(DataStreamHelper, EndRecordBytesAreConsumedAndEndTheBlock)
{
    Block block;
    ASSERT_TRUE(block.helper.WriteEnd());
    EXPECT_EQ(Hex(block.Bytes()),
              "06 00 00 00 73 74 72 69 6E 67 05 00 00 00 2A 45 4E 44 2A 05 00 00 00 2A 45 4E 44 2A");

    Reader reader(block.Bytes());
    wxVariant v;
    EXPECT_FALSE(reader.helper.Read(v));
    EXPECT_EQ(reader.in.TellI(), 28);
    EXPECT_FALSE(reader.helper.Read(v));
}

TEST(DataStreamHelper, RecordsNamedLikeTheEndAreOrdinary)
{
    Block block;
    ASSERT_TRUE(block.helper.Write(1L, "*END*"));
    ASSERT_TRUE(block.helper.Write(wxString("x"), "*END*"));
    ASSERT_TRUE(block.helper.Write(wxString("*END*"), "other"));
    ASSERT_TRUE(block.helper.WriteEnd());

    Reader reader(block.Bytes());
    wxVariant v;
    int records = 0;
    while (reader.helper.Read(v))
        ++records;
    EXPECT_EQ(records, 3);
    EXPECT_TRUE(wxDataStreamHelper::IsEndRecord(v));
}

TEST(DataStreamHelper, TypedWritesReadBackByName)
{
    Block block;
    ASSERT_TRUE(block.helper.Write(wxString("Ann"), "author"));
    ASSERT_TRUE(block.helper.Write("literal", "text"));
    ASSERT_TRUE(block.helper.Write(12, "count"));
    ASSERT_TRUE(block.helper.Write(-3L, "offset"));
    ASSERT_TRUE(block.helper.Write(0.5, "scale"));
    ASSERT_TRUE(block.helper.Write(true, "visible"));
    ASSERT_TRUE(block.helper.WriteIfNotEmpty(wxString(), "nothing"));
    ASSERT_TRUE(block.helper.WriteIfNotEmpty(wxString("kept"), "something"));
    ASSERT_TRUE(block.helper.WriteEnd());
    // A second block follows the first in the same stream.
    ASSERT_TRUE(block.helper.Write(99L, "next"));

    Reader reader(block.Bytes());
    wxVariant v;
    std::vector<std::string> seen;
    while (reader.helper.Read(v))
    {
        seen.push_back(v.GetName().ToStdString());
        if (v.GetName() == "author")
        {
            EXPECT_EQ(v.GetString(), "Ann");
        }
        else if (v.GetName() == "text")
        {
            EXPECT_EQ(v.GetType(), "string");
            EXPECT_EQ(v.GetString(), "literal");
        }
        else if (v.GetName() == "count")
        {
            // An int goes out as a 64-bit long.
            EXPECT_EQ(v.GetType(), "long");
            EXPECT_EQ(v.GetLong(), 12);
        }
        else if (v.GetName() == "offset")
        {
            EXPECT_EQ(v.GetLong(), -3);
        }
        else if (v.GetName() == "scale")
        {
            EXPECT_EQ(v.GetDouble(), 0.5);
        }
        else if (v.GetName() == "visible")
        {
            EXPECT_TRUE(v.GetBool());
        }
        else if (v.GetName() == "something")
        {
            EXPECT_EQ(v.GetString(), "kept");
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"author", "text", "count", "offset", "scale", "visible", "something"}));

    ASSERT_TRUE(reader.helper.Read(v));
    EXPECT_EQ(v.GetName(), "next");
    EXPECT_EQ(v.GetLong(), 99);
}

TEST(DataStreamHelper, EmptyValueWritesNoBytes)
{
    Block block;
    EXPECT_TRUE(block.helper.WriteIfNotEmpty(wxString(), "name"));
    EXPECT_EQ(block.out.GetSize(), 0u);
}

TEST(DataStreamHelper, MissingStreamPairFails)
{
    wxDataStreamHelper none;
    wxVariant v;
    EXPECT_FALSE(none.Read(v));
    EXPECT_FALSE(none.Write(1L, "n"));
    EXPECT_FALSE(none.WriteEnd());

    Block block;
    EXPECT_FALSE(block.helper.Read(v));

    std::vector<unsigned char> bytes{0, 0, 0, 0};
    Reader reader(bytes);
    EXPECT_FALSE(reader.helper.Write(1L, "n"));
    EXPECT_FALSE(reader.helper.WriteEnd());

    block.helper.Init();
    EXPECT_FALSE(block.helper.Write(1L, "n"));
    EXPECT_EQ(block.out.GetSize(), 0u);
}
