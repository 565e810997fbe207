// Covers components/src/datautils/varianthandlers.cpp
#include "datautils/datainputstreamex.h"
#include "datautils/varianthandlers.h"

#include "testbytes.h"
#include "teststrings.h"

#include <gtest/gtest.h>
#include <wx/datetime.h>
#include <wx/mstream.h>

#include <string>
#include <vector>

namespace {

using kovel::test::BytesOf;
using kovel::test::Hex;
using kovel::test::ToArray;
using kovel::test::UnsizedInputStream;

// Appends a u32-counted string to a hand-made stream.
void PutString(std::vector<unsigned char>& bytes, const std::string& s)
{
    const wxUint32 n = wxUint32(s.size());
    for (int i = 0; i < 4; ++i)
        bytes.push_back((n >> (8 * i)) & 0xFF);
    bytes.insert(bytes.end(), s.begin(), s.end());
}

void PutU16(std::vector<unsigned char>& bytes, unsigned n)
{
    bytes.push_back(n & 0xFF);
    bytes.push_back((n >> 8) & 0xFF);
}

struct Writer
{
    wxMemoryOutputStream out;
    wxDataOutputStream data{out};
    bool Write(const wxVariant& v) { return wxWriteVariant(v, out, data); }
    std::vector<unsigned char> Bytes() const { return BytesOf(out); }
};

bool ReadOne(const std::vector<unsigned char>& bytes, wxVariant& v)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStream data(in);
    return wxReadVariant(v, in, data);
}

wxVariant RoundTrip(const wxVariant& v)
{
    Writer w;
    EXPECT_TRUE(w.Write(v)) << v.GetType();
    wxVariant back;
    EXPECT_TRUE(ReadOne(w.Bytes(), back)) << v.GetType();
    return back;
}

// An output stream that fails every write, as a full disk does.
class FailingOutputStream : public wxOutputStream
{
protected:
    size_t OnSysWrite(const void*, size_t) override
    {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }
};

// A second handler that claims "string" and reads every value as "other".
class OtherStringHandler : public wxVariantHandler
{
public:
    OtherStringHandler() : wxVariantHandler("other strings") {}
    bool ReadValue(const wxString&, wxVariant& v, wxInputStream& stream, wxDataInputStream& data) override
    {
        wxString ignored;
        if (!wxReadRecordString(stream, data, ignored))
            return false;
        v = wxString("other");
        return true;
    }
    bool WriteValue(const wxVariant&, wxOutputStream&, wxDataOutputStream& data) override
    {
        data.WriteString("other");
        return true;
    }
    bool CanHandle(const wxString& type) override { return type == "string"; }
    wxVariant GetDefaultValue(const wxString&) override { return wxVariant(wxString("other")); }
};

wxVariant NestedLists(int depth)
{
    wxVariant v;
    v.NullList();
    for (int i = 1; i < depth; ++i)
    {
        wxVariant outer;
        outer.NullList();
        outer.Append(v);
        v = outer;
    }
    return v;
}

} // namespace

TEST(VariantHandlers, StandardHandlerIsRegisteredAtStartUp)
{
    wxVariantHandler* handler = wxVariantHandlers::FindHandlerByName("Standard wxVariant handler");
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(wxDynamicCast(handler, wxStandardVariantHandler));
    EXPECT_EQ(wxVariantHandlers::FindHandlerByType("long"), handler);
    EXPECT_TRUE(wxVariantHandlers::CanHandle("datetime"));
    EXPECT_FALSE(wxVariantHandlers::CanHandle("longlong"));
    EXPECT_EQ(wxVariantHandlers::FindHandlerByName("standard wxVariant handler"), nullptr);
}

TEST(VariantHandlers, HandlerModulesOfThisLibraryAreLinkedWithTheRegistry)
{
    // Nothing in this test program names the object-set handler: the
    // registry's anchor list must bring its module in.
    EXPECT_TRUE(wxVariantHandlers::CanHandle("objectset"));
}

TEST(VariantHandlers, LongRecordBytesAndReadBack)
{
    Writer w;
    ASSERT_TRUE(w.Write(wxVariant(5L, "x")));
    EXPECT_EQ(Hex(w.Bytes()), "04 00 00 00 6C 6F 6E 67 01 00 00 00 78 05 00 00 00 00 00 00 00");

    wxVariant v;
    ASSERT_TRUE(ReadOne(w.Bytes(), v));
    EXPECT_EQ(v.GetType(), "long");
    EXPECT_EQ(v.GetName(), "x");
    EXPECT_EQ(v.GetLong(), 5);
}

TEST(VariantHandlers, ValueBytesOfTheStandardTypes)
{
    struct Case
    {
        wxVariant value;
        const char* valueHex; // after type name and the empty name
    } cases[] = {
        {wxVariant(1.0), "3F FF 80 00 00 00 00 00 00 00"},
        {wxVariant(0.0), "00 00 00 00 00 00 00 00 00 00"},
        {wxVariant(-2L), "FE FF FF FF FF FF FF FF"},
        {wxVariant(true), "01"},
        {wxVariant(false), "00"},
        {wxVariant(wxUniChar('A')), "41"},
        {wxVariant(wxString::FromUTF8("\xC3\xA9")), "02 00 00 00 C3 A9"},
        {wxVariant(wxString()), "00 00 00 00"},
        {wxVariant(ToArray({"a", "bc"})), "02 00 01 00 00 00 61 02 00 00 00 62 63"},
        {wxVariant(wxDateTime()), "00 00 00 00"},
        {wxVariant(), ""},
        {wxVariant(static_cast<void*>(nullptr)), ""},
    };
    for (const Case& c : cases)
    {
        Writer w;
        ASSERT_TRUE(w.Write(c.value)) << c.value.GetType();
        std::vector<unsigned char> bytes = w.Bytes();
        const size_t header = 4 + c.value.GetType().utf8_str().length() + 4;
        ASSERT_GE(bytes.size(), header);
        EXPECT_EQ(Hex(bytes.data() + header, bytes.size() - header), c.valueHex) << c.value.GetType();
    }
}

TEST(VariantHandlers, StandardTypesRoundTrip)
{
    const wxDateTime when(14, wxDateTime::Mar, 2021, 9, 26, 53);
    const wxVariant values[] = {
        wxVariant(wxString::FromUTF8("na\xC3\xAFve \xE2\x82\xAC"), "s"),
        wxVariant(long(0x7FFFFFFFFFFFFFF0LL), "big"),
        wxVariant(-123456789L, "neg"),
        wxVariant(3.25e-7, "d"),
        wxVariant(true, "b"),
        wxVariant(wxUniChar('z'), "c"),
        wxVariant(ToArray({"one", "\xC3\xA9", ""}), "a"),
        wxVariant(when, "when"),
    };
    for (const wxVariant& v : values)
    {
        const wxVariant back = RoundTrip(v);
        EXPECT_EQ(back.GetType(), v.GetType());
        EXPECT_EQ(back.GetName(), v.GetName());
        EXPECT_TRUE(back == v) << v.GetType() << ": " << back.MakeString() << " != " << v.MakeString();
    }

    const wxVariant invalidDate = RoundTrip(wxVariant(wxDateTime(), "none"));
    EXPECT_EQ(invalidDate.GetType(), "datetime");
    EXPECT_FALSE(invalidDate.GetDateTime().IsValid());

    EXPECT_TRUE(RoundTrip(wxVariant(static_cast<void*>(nullptr), "p")).IsNull());
}

TEST(VariantHandlers, CharAbove127ReadsAsLatin1)
{
    std::vector<unsigned char> bytes;
    PutString(bytes, "char");
    PutString(bytes, "c");
    bytes.push_back(0xE9);
    wxVariant v;
    ASSERT_TRUE(ReadOne(bytes, v));
    EXPECT_EQ(v.GetType(), "char");
    EXPECT_EQ(v.GetChar(), wxUniChar(0xE9));
}

TEST(VariantHandlers, StringListReadsAsArrayOfStrings)
{
    std::vector<unsigned char> bytes;
    PutString(bytes, "stringlist");
    PutString(bytes, "names");
    PutU16(bytes, 2);
    PutString(bytes, "a");
    PutString(bytes, "b");
    wxVariant v;
    ASSERT_TRUE(ReadOne(bytes, v));
    EXPECT_EQ(v.GetType(), "arrstring");
    EXPECT_EQ(v.GetName(), "names");
    EXPECT_EQ(v.GetArrayString(), (ToArray({"a", "b"})));
}

TEST(VariantHandlers, ListRoundTripsWithNamesOrderAndTypes)
{
    wxVariant list;
    list.NullList();
    list.SetName("top");
    list.Append(wxVariant(wxString("hello"), "s"));
    list.Append(wxVariant(7L, "n"));
    wxVariant inner;
    inner.NullList();
    inner.SetName("inner");
    list.Append(inner);

    Writer w;
    ASSERT_TRUE(w.Write(list));
    // The empty nested list ends the stream as a "list" record with count 0.
    const std::string hex = Hex(w.Bytes());
    EXPECT_EQ(hex.substr(hex.size() - std::string("6C 69 73 74 05 00 00 00 69 6E 6E 65 72 00 00").size()),
              "6C 69 73 74 05 00 00 00 69 6E 6E 65 72 00 00");

    wxVariant back;
    ASSERT_TRUE(ReadOne(w.Bytes(), back));
    EXPECT_EQ(back.GetType(), "list");
    EXPECT_EQ(back.GetName(), "top");
    ASSERT_EQ(back.GetCount(), 3u);
    EXPECT_EQ(back[0].GetType(), "string");
    EXPECT_EQ(back[0].GetName(), "s");
    EXPECT_EQ(back[0].GetString(), "hello");
    EXPECT_EQ(back[1].GetType(), "long");
    EXPECT_EQ(back[1].GetName(), "n");
    EXPECT_EQ(back[1].GetLong(), 7);
    EXPECT_EQ(back[2].GetType(), "list");
    EXPECT_EQ(back[2].GetName(), "inner");
    EXPECT_EQ(back[2].GetCount(), 0u);
}

TEST(VariantHandlers, UnwritableValuesLeaveTheStreamUnchanged)
{
    wxVariant listWithLongLong;
    listWithLongLong.NullList();
    listWithLongLong.Append(wxVariant(wxString("fine")));
    listWithLongLong.Append(wxVariant(wxLongLong(5)));

    wxVariant tooLongList;
    tooLongList.NullList();
    for (size_t i = 0; i < wxVARIANT_MAX_ELEMENTS + 1; ++i)
        tooLongList.Append(wxVariant());

    wxArrayString strings;
    strings.resize(wxVARIANT_MAX_ELEMENTS + 1);

    const wxVariant cases[] = {
        wxVariant(wxLongLong(5), "ll"),
        listWithLongLong,
        tooLongList,
        wxVariant(strings, "many"),
        NestedLists(wxVARIANT_MAX_NESTING + 1),
    };
    for (const wxVariant& v : cases)
    {
        Writer w;
        w.data.WriteString("before");
        const size_t before = w.out.GetSize();
        EXPECT_FALSE(w.Write(v)) << v.GetType();
        EXPECT_EQ(w.out.GetSize(), before) << v.GetType();
    }
}

TEST(VariantHandlers, LargestCollectionsAreWritten)
{
    wxArrayString strings;
    strings.resize(wxVARIANT_MAX_ELEMENTS);
    const wxVariant back = RoundTrip(wxVariant(strings, "many"));
    EXPECT_EQ(back.GetArrayString().size(), wxVARIANT_MAX_ELEMENTS);

    const wxVariant deep = RoundTrip(NestedLists(wxVARIANT_MAX_NESTING));
    EXPECT_EQ(deep.GetType(), "list");
}

TEST(VariantHandlers, MultiMegabyteRecordIsWrittenWholeOrNotAtAll)
{
    // Before the fix: the outermost record was gathered in a memory stream
    // that grew its buffer by each small write, so a 1.3 MB record took
    // minutes under the address sanitizer.
    const wxString text(wxS('x'), 60);
    auto bigList = [&text](const wxVariant& last) {
        wxVariant list;
        list.NullList();
        for (size_t i = 0; i + 1 < wxVARIANT_MAX_ELEMENTS; ++i)
            list.Append(wxVariant(text, wxString::Format(wxS("e%zu"), i)));
        list.Append(last);
        return list;
    };

    Writer w;
    ASSERT_TRUE(w.Write(bigList(wxVariant(text, wxS("last")))));
    const std::vector<unsigned char> bytes = w.Bytes();
    EXPECT_GT(bytes.size(), 5u * 1024 * 1024);
    wxVariant back;
    ASSERT_TRUE(ReadOne(bytes, back));
    ASSERT_EQ(back.GetCount(), wxVARIANT_MAX_ELEMENTS);
    EXPECT_EQ(back[wxVARIANT_MAX_ELEMENTS - 1].GetName(), wxS("last"));
    EXPECT_EQ(back[wxVARIANT_MAX_ELEMENTS - 1].GetString(), text);

    // The last element cannot be written: nothing of the record reaches the stream.
    Writer failed;
    failed.data.WriteString("before");
    const size_t before = failed.out.GetSize();
    EXPECT_FALSE(failed.Write(bigList(wxVariant(wxLongLong(5), wxS("last")))));
    EXPECT_EQ(failed.out.GetSize(), before);
}

TEST(VariantHandlers, NullRecordReplacesThePreviousValueAndName)
{
    Writer w;
    ASSERT_TRUE(w.Write(wxVariant(wxString("text"), "first")));
    wxVariant null;
    null.SetName("second");
    ASSERT_TRUE(w.Write(null));
    const std::vector<unsigned char> bytes = w.Bytes();

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStream data(in);
    wxVariant v;
    ASSERT_TRUE(wxReadVariant(v, in, data));
    EXPECT_EQ(v.GetString(), "text");
    const wxVariant copy = v; // shares the data: the read must not change it
    ASSERT_TRUE(wxReadVariant(v, in, data));
    EXPECT_TRUE(v.IsNull());
    EXPECT_EQ(v.GetName(), "second");
    EXPECT_EQ(copy.GetString(), "text");
}

TEST(VariantHandlers, DefaultValues)
{
    EXPECT_EQ(wxVariantHandlers::GetDefaultValue("char").GetChar(), wxUniChar(' '));
    EXPECT_EQ(wxVariantHandlers::GetDefaultValue("list").GetType(), "list");
    EXPECT_EQ(wxVariantHandlers::GetDefaultValue("list").GetCount(), 0u);
    EXPECT_EQ(wxVariantHandlers::GetDefaultValue("stringlist").GetType(), "arrstring");
    EXPECT_EQ(wxVariantHandlers::GetDefaultValue("long").GetLong(), 0);
    EXPECT_EQ(wxVariantHandlers::GetDefaultValue("double").GetDouble(), 0.0);
    EXPECT_FALSE(wxVariantHandlers::GetDefaultValue("bool").GetBool());
    EXPECT_EQ(wxVariantHandlers::GetDefaultValue("string").GetType(), "string");
    EXPECT_EQ(wxVariantHandlers::GetDefaultValue("void*").GetType(), "void*");
    EXPECT_FALSE(wxVariantHandlers::GetDefaultValue("datetime").GetDateTime().IsValid());
    EXPECT_TRUE(wxVariantHandlers::GetDefaultValue("null").IsNull());
    EXPECT_TRUE(wxVariantHandlers::GetDefaultValue("no such type").IsNull());
}

TEST(VariantHandlers, InsertedHandlerIsAskedFirstUntilRemoved)
{
    Writer w;
    ASSERT_TRUE(w.Write(wxVariant(wxString("mine"), "s")));

    wxVariantHandlers::InsertHandler(new OtherStringHandler);
    wxVariant v;
    EXPECT_TRUE(ReadOne(w.Bytes(), v));
    EXPECT_EQ(v.GetString(), "other");

    EXPECT_TRUE(wxVariantHandlers::RemoveHandler("other strings"));
    EXPECT_FALSE(wxVariantHandlers::RemoveHandler("other strings"));
    EXPECT_TRUE(ReadOne(w.Bytes(), v));
    EXPECT_EQ(v.GetString(), "mine");
}

TEST(VariantHandlers, UnclaimedTypeStopsAfterTheName)
{
    std::vector<unsigned char> bytes;
    PutString(bytes, "mystery");
    PutString(bytes, "m");
    bytes.insert(bytes.end(), {1, 2, 3});
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStream data(in);
    wxVariant v;
    EXPECT_FALSE(wxReadVariant(v, in, data));
    EXPECT_EQ(v.GetName(), "m");
    EXPECT_EQ(in.TellI(), wxFileOffset(bytes.size() - 3));
}

TEST(VariantHandlers, EveryTruncationOfABlockFailsCleanly)
{
    wxVariant list;
    list.NullList();
    list.Append(wxVariant(wxString("abc"), "s"));
    list.Append(wxVariant(2.5, "d"));
    list.Append(wxVariant(ToArray({"x", "y"}), "a"));
    list.Append(wxVariant(wxDateTime(1, wxDateTime::Jan, 2020), "t"));
    Writer w;
    ASSERT_TRUE(w.Write(wxVariant(list)));
    ASSERT_TRUE(w.Write(wxVariant(9L, "n")));
    ASSERT_TRUE(w.Write(wxVariant(true, "b")));
    const std::vector<unsigned char> bytes = w.Bytes();

    for (size_t cut = 0; cut < bytes.size(); ++cut)
    {
        wxMemoryInputStream in(bytes.data(), cut);
        wxDataInputStream data(in);
        int records = 0;
        wxVariant v;
        while (wxReadVariant(v, in, data))
            ++records;
        EXPECT_LT(records, 3) << "cut at " << cut;
        // A record that ended early leaves the stream failed, so callers that
        // look only at the stream notice too.
        EXPECT_FALSE(in.IsOk()) << "cut at " << cut;
    }
}

TEST(VariantHandlers, DamagedCountsAreRefusedWithoutAllocating)
{
    struct Case
    {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<Case> cases;
    {
        std::vector<unsigned char> b;
        PutString(b, "string");
        PutString(b, "s");
        b.insert(b.end(), {0xF0, 0xFF, 0xFF, 0xFF, 'a', 'b'});
        cases.push_back({"string count beyond the stream", b});
    }
    {
        std::vector<unsigned char> b = {0xFF, 0xFF, 0xFF, 0xFF, 's'};
        cases.push_back({"type name count beyond the stream", b});
    }
    {
        std::vector<unsigned char> b;
        PutString(b, "arrstring");
        PutString(b, "a");
        PutU16(b, 0xFFFF);
        PutString(b, "only one");
        cases.push_back({"array count beyond the stream", b});
    }
    {
        std::vector<unsigned char> b;
        PutString(b, "list");
        PutString(b, "l");
        PutU16(b, 3);
        PutString(b, "long");
        PutString(b, "n");
        b.insert(b.end(), 8, 0);
        PutString(b, "mystery");
        PutString(b, "m");
        cases.push_back({"list with an unreadable element", b});
    }

    for (const Case& c : cases)
    {
        wxVariant v(wxString("untouched"), "old");
        EXPECT_FALSE(ReadOne(c.bytes, v)) << c.what;
        EXPECT_EQ(v.GetType(), "string") << c.what;
        EXPECT_EQ(v.GetString(), "untouched") << c.what;

        // The same on a stream that cannot tell its length.
        UnsizedInputStream in(c.bytes);
        wxDataInputStream data(in);
        EXPECT_FALSE(wxReadVariant(v, in, data)) << c.what;
    }
}

TEST(VariantHandlers, NestingDeeperThanTheLimitIsRefused)
{
    // Written by hand: the writer refuses to go this deep.
    auto nested = [](int depth) {
        std::vector<unsigned char> b;
        for (int i = 0; i < depth; ++i)
        {
            PutString(b, "list");
            PutString(b, "");
            PutU16(b, i + 1 < depth ? 1 : 0);
        }
        return b;
    };
    wxVariant v;
    EXPECT_TRUE(ReadOne(nested(wxVARIANT_MAX_NESTING), v));
    EXPECT_FALSE(ReadOne(nested(wxVARIANT_MAX_NESTING + 1), v));
    EXPECT_FALSE(ReadOne(nested(100000), v));
    // The counter of open records is back at zero after the refusal.
    EXPECT_TRUE(ReadOne(nested(wxVARIANT_MAX_NESTING), v));
}

TEST(VariantHandlers, InvalidUtf8ReadsAsEmptyAndKeepsTheStreamInStep)
{
    std::vector<unsigned char> bytes;
    PutString(bytes, "string");
    PutString(bytes, "bad");
    PutString(bytes, "\xC3\x28");
    PutString(bytes, "long");
    PutString(bytes, "n");
    bytes.insert(bytes.end(), {3, 0, 0, 0, 0, 0, 0, 0});

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStream data(in);
    wxVariant v;
    ASSERT_TRUE(wxReadVariant(v, in, data));
    EXPECT_EQ(v.GetString(), "");
    ASSERT_TRUE(wxReadVariant(v, in, data));
    EXPECT_EQ(v.GetLong(), 3);
}

TEST(VariantHandlers, FailedWriteIsReported)
{
    FailingOutputStream out;
    wxDataOutputStream data(out);
    EXPECT_FALSE(wxWriteVariant(wxVariant(1L, "n"), out, data));
}

TEST(VariantHandlers, StreamOperatorsWriteAndReadOneRecord)
{
    wxMemoryOutputStream out;
    out << wxVariant(wxString("v"), "name") << wxVariant(4L, "four");
    std::vector<unsigned char> bytes = BytesOf(out);

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxVariant a, b;
    in >> a >> b;
    EXPECT_EQ(a.GetName(), "name");
    EXPECT_EQ(a.GetString(), "v");
    EXPECT_EQ(b.GetName(), "four");
    EXPECT_EQ(b.GetLong(), 4);
}
