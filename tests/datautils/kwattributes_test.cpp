// Covers components/src/datautils/kwattributes.cpp and datainputstreamex.cpp
#include "datautils/datainputstreamex.h"
#include "datautils/datastreamhelper.h"
#include "datautils/kwattributes.h"

#include "testbytes.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <string>
#include <vector>

namespace {

using kovel::test::ByteVector;
using kovel::test::BytesOf;
using kovel::test::FromHex;
using kovel::test::Hex;

ByteVector Written(const wxVariant& v, bool* result = nullptr)
{
    wxMemoryOutputStream out;
    wxDataOutputStream data(out);
    const bool ok = kwWriteAttributeValue(v, data);
    if (result)
        *result = ok;
    return BytesOf(out);
}

struct Reader
{
    explicit Reader(const ByteVector& b) : bytes(b), in(bytes.data(), bytes.size()), data(in) {}
    ByteVector bytes;
    wxMemoryInputStream in;
    wxDataInputStreamEx data;
};

} // namespace

TEST(KwAttributes, RecordBytes)
{
    struct Case
    {
        wxVariant value;
        const char* hex;
    } cases[] = {
        {wxVariant(5L, "x"), "01 00 00 00 78 01 00 00 00 05 00 00 00"},
        {wxVariant(true, "visible"), "07 00 00 00 76 69 73 69 62 6C 65 04 00 00 00 01 00 00 00"},
        {wxVariant(false, "b"), "01 00 00 00 62 04 00 00 00 00 00 00 00"},
        {wxVariant(1.0, "d"), "01 00 00 00 64 02 00 00 00 3F FF 80 00 00 00 00 00 00 00"},
        {wxVariant(0.0, "d"), "01 00 00 00 64 02 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {wxVariant(long(4294967296LL), "l"), "01 00 00 00 6C 01 00 00 00 00 00 00 00"},
        {wxVariant(-1L, "l"), "01 00 00 00 6C 01 00 00 00 FF FF FF FF"},
        {wxVariant(wxString(), "s"), "01 00 00 00 73 03 00 00 00 00 00 00 00"},
        {wxVariant(wxString("END"), "END"), "03 00 00 00 45 4E 44 03 00 00 00 03 00 00 00 45 4E 44"},
    };
    for (const Case& c : cases)
    {
        bool ok = false;
        EXPECT_EQ(Hex(Written(c.value, &ok)), c.hex) << c.value.GetName();
        EXPECT_TRUE(ok);
    }

    wxMemoryOutputStream out;
    wxDataOutputStream data(out);
    ASSERT_TRUE(kwWriteAttributeEnd(data));
    EXPECT_EQ(Hex(BytesOf(out)), cases[8].hex);
}

TEST(KwAttributes, TypedOverloadsMatchTheVariantForm)
{
    wxMemoryOutputStream a, b;
    wxDataOutputStream da(a), db(b);
    kwWriteAttributeValue(wxString("v"), "s", da);
    kwWriteAttributeValue("v", "s", da);
    kwWriteAttributeValue(7, "i", da);
    kwWriteAttributeValue(7L, "l", da);
    kwWriteAttributeValue(0.25, "d", da);
    kwWriteAttributeValue(true, "b", da);

    kwWriteAttributeValue(wxVariant(wxString("v"), "s"), db);
    kwWriteAttributeValue(wxVariant(wxString("v"), "s"), db);
    kwWriteAttributeValue(wxVariant(7L, "i"), db);
    kwWriteAttributeValue(wxVariant(7L, "l"), db);
    kwWriteAttributeValue(wxVariant(0.25, "d"), db);
    kwWriteAttributeValue(wxVariant(true, "b"), db);
    EXPECT_EQ(Hex(BytesOf(a)), Hex(BytesOf(b)));
}

TEST(KwAttributes, OtherTypesWriteNothing)
{
    wxVariant list;
    list.NullList();
    const wxVariant values[] = {list, wxVariant(wxUniChar('c'), "c"), wxVariant(wxArrayString(), "a"), wxVariant()};
    for (const wxVariant& v : values)
    {
        bool ok = true;
        EXPECT_TRUE(Written(v, &ok).empty()) << v.GetType();
        EXPECT_FALSE(ok);
    }
}

TEST(KwAttributes, RecordsReadBack)
{
    wxMemoryOutputStream out;
    wxDataOutputStream data(out);
    kwWriteAttributeValue(5L, "x", data);
    kwWriteAttributeValue(-1L, "neg", data);
    kwWriteAttributeValue(long(4294967296LL), "wrapped", data);
    kwWriteAttributeValue(1.0, "one", data);
    kwWriteAttributeValue(wxString::FromUTF8("caf\xC3\xA9"), "word", data);
    kwWriteAttributeValue(false, "flag", data);
    kwWriteAttributeEnd(data);

    Reader reader(BytesOf(out));
    wxVariant v;
    bool ok = false;
    ASSERT_TRUE(kwReadAttributeValue(v, reader.data, true, &ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(v.GetName(), "x");
    EXPECT_EQ(v.GetType(), "long");
    EXPECT_EQ(v.GetLong(), 5);
    ASSERT_TRUE(kwReadAttributeValue(v, reader.data, true));
    EXPECT_EQ(v.GetLong(), -1);
    ASSERT_TRUE(kwReadAttributeValue(v, reader.data, true));
    EXPECT_EQ(v.GetLong(), 0);
    ASSERT_TRUE(kwReadAttributeValue(v, reader.data, true));
    EXPECT_EQ(v.GetType(), "double");
    EXPECT_EQ(v.GetDouble(), 1.0);
    ASSERT_TRUE(kwReadAttributeValue(v, reader.data, true));
    EXPECT_EQ(v.GetString(), wxString::FromUTF8("caf\xC3\xA9"));
    ASSERT_TRUE(kwReadAttributeValue(v, reader.data, true));
    EXPECT_EQ(v.GetType(), "bool");
    EXPECT_FALSE(v.GetBool());

    ok = false;
    EXPECT_FALSE(kwReadAttributeValue(v, reader.data, true, &ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(v.GetName(), "END");
    EXPECT_EQ(v.GetString(), "END");
    EXPECT_EQ(reader.in.TellI(), wxFileOffset(reader.bytes.size()));
}

TEST(KwAttributes, BoolIsAnyNonZeroValue)
{
    Reader reader(FromHex("01 00 00 00 62 04 00 00 00 07 00 00 00"));
    wxVariant v;
    ASSERT_TRUE(kwReadAttributeValue(v, reader.data, true));
    EXPECT_TRUE(v.GetBool());
}

TEST(KwAttributes, UnknownTypeCodeStopsBehindTheCode)
{
    Reader reader(FromHex("01 00 00 00 71 07 00 00 00 AA BB"));
    wxVariant v(wxString("keep"), "old");
    bool ok = true;
    EXPECT_FALSE(kwReadAttributeValue(v, reader.data, true, &ok));
    EXPECT_FALSE(ok);
    EXPECT_EQ(v.GetName(), "old");
    EXPECT_EQ(v.GetString(), "keep");
    EXPECT_EQ(reader.in.TellI(), 9);
}

TEST(KwAttributes, EightBitStringsReadAsLatin1)
{
    // Written as UTF-8: read back whole with the UTF-8 form, one character
    // per byte with the 8-bit form.
    const ByteVector bytes = Written(wxVariant(wxString::FromUTF8("\xC3\xA9"), "s"));
    wxVariant v;
    {
        Reader reader(bytes);
        ASSERT_TRUE(kwReadAttributeValue(v, reader.data, true));
        EXPECT_EQ(v.GetString(), wxString::FromUTF8("\xC3\xA9"));
    }
    {
        Reader reader(bytes);
        ASSERT_TRUE(kwReadAttributeValue(v, reader.data, false));
        EXPECT_EQ(v.GetString(), wxString::FromUTF8("\xC3\x83\xC2\xA9"));
    }
    {
        Reader reader(FromHex("01 00 00 00 73 03 00 00 00 03 00 00 00 63 61 E9"));
        ASSERT_TRUE(kwReadAttributeValue(v, reader.data, false));
        EXPECT_EQ(v.GetString(), wxString::FromUTF8("ca\xC3\xA9"));
    }
    for (bool utf8 : {true, false})
    {
        Reader reader(Written(wxVariant(wxString(), "s")));
        ASSERT_TRUE(kwReadAttributeValue(v, reader.data, utf8));
        EXPECT_EQ(v.GetType(), "string");
        EXPECT_EQ(v.GetString(), "");
    }
}

TEST(DataInputStreamEx, ReadStringEx)
{
    struct Case
    {
        const char* hex;
        bool utf8;
        wxString expected;
        bool streamOk;
    } cases[] = {
        {"03 00 00 00 63 61 E9", false, wxString::FromUTF8("ca\xC3\xA9"), true},
        {"04 00 00 00 61 00 62 63", false, "a", true}, // a zero byte ends 8-bit text
        {"02 00 00 00 C3 A9", true, wxString::FromUTF8("\xC3\xA9"), true},
        {"00 00 00 00", false, "", true},
        {"00 00 00 00", true, "", true},
        {"FF FF FF FF 61", false, "", false}, // the count must not wrap
        {"FF FF FF FF 61", true, "", false},
        {"05 00 00 00 61 62", false, "", false},
        {"05 00 00 00 61 62", true, "", false},
        {"02 00", true, "", false},
    };
    for (const Case& c : cases)
    {
        Reader reader(FromHex(c.hex));
        EXPECT_EQ(reader.data.ReadStringEx(c.utf8), c.expected) << c.hex;
        EXPECT_EQ(reader.in.IsOk(), c.streamOk) << c.hex;
    }
}

TEST(KwAttributes, EveryTruncationFailsWithoutChangingTheVariant)
{
    wxMemoryOutputStream out;
    wxDataOutputStream data(out);
    kwWriteAttributeValue(wxString("value"), "text", data);
    kwWriteAttributeValue(2.5, "d", data);
    kwWriteAttributeValue(3L, "n", data);
    kwWriteAttributeValue(true, "b", data);
    const ByteVector bytes = BytesOf(out);

    for (size_t cut = 0; cut < bytes.size(); ++cut)
    {
        for (bool utf8 : {true, false})
        {
            Reader reader(ByteVector(bytes.begin(), bytes.begin() + cut));
            wxVariant v(wxString("keep"), "old");
            int records = 0;
            bool ok = true;
            while (kwReadAttributeValue(v, reader.data, utf8, &ok))
                ++records;
            EXPECT_FALSE(ok) << "cut at " << cut;
            EXPECT_LT(records, 4);
            EXPECT_NE(v.GetName(), "b") << "cut at " << cut;
        }
    }
}

TEST(KwAttributes, PlainDataStreamReadsUtf8)
{
    const ByteVector bytes = Written(wxVariant(wxString::FromUTF8("\xC3\xA9"), "s"));
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStream data(in);
    wxVariant v;
    ASSERT_TRUE(kwReadAttributeValue(v, data));
    EXPECT_EQ(v.GetString(), wxString::FromUTF8("\xC3\xA9"));
    EXPECT_FALSE(kwReadAttributeValue(v, data));
}

TEST(WxAttributes, NamedValueFamilyWritesNamedValueRecords)
{
    wxMemoryOutputStream out;
    wxDataOutputStream data(out);
    ASSERT_TRUE(wxWriteAttributeValue(5L, "x", out, data));
    EXPECT_EQ(Hex(BytesOf(out)), "04 00 00 00 6C 6F 6E 67 01 00 00 00 78 05 00 00 00 00 00 00 00");
    ASSERT_TRUE(wxWriteAttributeValue(3, "i", out, data));
    ASSERT_TRUE(wxWriteAttributeValue("text", "s", out, data));
    ASSERT_TRUE(wxWriteAttributeValue(wxString("x"), "*END*", out, data));
    ASSERT_TRUE(wxWriteAttributeValue(1.5, "d", out, data));
    ASSERT_TRUE(wxWriteAttributeValue(true, "b", out, data));
    ASSERT_TRUE(wxWriteAttributeEnd(out, data));

    wxMemoryOutputStream endOut;
    wxDataOutputStream endData(endOut);
    wxDataStreamHelper(endOut, endData).WriteEnd();
    const ByteVector all = BytesOf(out), end = BytesOf(endOut);
    EXPECT_EQ(Hex(ByteVector(all.end() - end.size(), all.end())), Hex(end));

    wxMemoryInputStream in(all.data(), all.size());
    wxDataInputStreamEx din(in);
    wxVariant v;
    std::vector<std::string> types;
    while (wxReadAttributeValue(v, in, din, false))
        types.push_back(v.GetType().ToStdString());
    EXPECT_EQ(types, (std::vector<std::string>{"long", "long", "string", "string", "double", "bool"}));
    EXPECT_TRUE(wxDataStreamHelper::IsEndRecord(v));
}

TEST(WxAttributes, FormatsDoNotMix)
{
    // A named-value end record is not a typed attribute record: its "type
    // code" is the length of "*END*", which no reader takes for an end.
    wxMemoryOutputStream out;
    wxDataOutputStream data(out);
    ASSERT_TRUE(wxWriteAttributeEnd(out, data));
    Reader reader(BytesOf(out));
    wxVariant v;
    bool ok = true;
    EXPECT_FALSE(kwReadAttributeValue(v, reader.data, true, &ok));
    EXPECT_FALSE(ok);
}
