// Covers components/src/dovet/dvsqlblobstream.cpp
#include "datautils/bytebufferstream.h"
#include "dovet/dvsqlblobstream.h"

#include "dovet/dvobjectstore.h"
#include "dvsqltestsupport.h"
#include "testbytes.h"
#include "testfiles.h"

#include <wx/datstrm.h>
#include <wx/ffile.h>
#include <wx/mstream.h>

#include <vector>

using dvsqltest::Data;
using dvsqltest::PatternBytes;

namespace {

class BlobStream : public dvsqltest::SQLiteFixture
{
protected:
    // Stores a row and returns its rowid.
    long long Store(const wxString& id, const std::string& bytes)
    {
        dvObjectStore store(&db);
        EXPECT_TRUE(store.InsertRow(wxS("ProjectObjects"), id, wxS(""), wxS("T"), wxS("t"),
                                    Data(bytes), int(bytes.size())));
        return store.FindRowId(wxS("ProjectObjects"), id);
    }
};

// Reads the whole stream in chunks of the given size.
std::string ReadAllOf(wxInputStream& stream, size_t chunk)
{
    std::string bytes;
    std::vector<char> buffer(chunk);
    while (stream.Read(buffer.data(), chunk).LastRead() > 0)
        bytes.append(buffer.data(), stream.LastRead());
    return bytes;
}

TEST_F(BlobStream, ReadsInChunksClampedToTheEnd)
{
    const std::string bytes = "0123456789";
    const long long rowId = Store(wxS("10"), bytes);
    wxSQLBlobInputStream stream(&db, wxS("ProjectObjects"), wxS("Data"), rowId);
    ASSERT_TRUE(stream.IsOk());
    EXPECT_EQ(10, stream.GetLength());
    EXPECT_EQ(10u, stream.GetSize());
    EXPECT_FALSE(stream.IsSeekable());

    char buffer[4];
    std::string got;
    for (size_t expected : {4u, 4u, 2u})
    {
        stream.Read(buffer, sizeof buffer);
        EXPECT_EQ(expected, stream.LastRead());
        got.append(buffer, stream.LastRead());
    }
    EXPECT_EQ(bytes, got);
    EXPECT_EQ(10, stream.TellI());
    // The short read met the end: a clean end of stream, not an error.
    EXPECT_TRUE(stream.Eof());
    stream.Read(buffer, sizeof buffer);
    EXPECT_EQ(0u, stream.LastRead());
    EXPECT_EQ(wxSTREAM_EOF, stream.GetLastError());
    EXPECT_TRUE(NothingLogged());
}

TEST_F(BlobStream, ReadingExactlyToTheEndIsNotAnEnd)
{
    const long long rowId = Store(wxS("1"), "abcdef");
    wxSQLBlobInputStream stream(&db, wxS("ProjectObjects"), wxS("Data"), rowId);
    char buffer[6];
    stream.Read(buffer, 6);
    EXPECT_EQ(6u, stream.LastRead());
    EXPECT_TRUE(stream.IsOk());
    stream.Read(buffer, 1);
    EXPECT_EQ(0u, stream.LastRead());
    EXPECT_TRUE(stream.Eof());
}

TEST_F(BlobStream, SeekingIsRefusedAndLeavesThePosition)
{
    const long long rowId = Store(wxS("1"), "abcdef");
    wxSQLBlobInputStream stream(&db, wxS("ProjectObjects"), wxS("Data"), rowId);
    char buffer[3];
    stream.Read(buffer, 3);
    EXPECT_EQ(wxInvalidOffset, stream.SeekI(0));
    EXPECT_EQ(3, stream.TellI());
    stream.Read(buffer, 3);
    EXPECT_EQ(std::string("def"), std::string(buffer, 3));
}

TEST_F(BlobStream, ZeroLengthBlobOpensAndEndsAtOnce)
{
    const long long rowId = Store(wxS("empty"), std::string());
    wxSQLBlobInputStream stream(&db, wxS("ProjectObjects"), wxS("Data"), rowId);
    ASSERT_TRUE(stream.IsOk());
    EXPECT_EQ(0, stream.GetLength());
    char c;
    stream.Read(&c, 1);
    EXPECT_EQ(0u, stream.LastRead());
    EXPECT_EQ(wxSTREAM_EOF, stream.GetLastError());
    EXPECT_TRUE(NothingLogged());
}

// A large blob comes through whole, whatever the caller's chunk size, and
// through the toolkit's own stream consumers.
TEST_F(BlobStream, LargeBlobReadsWhole)
{
    const std::string bytes = PatternBytes(20 * 1024 * 1024 + 17, 5);
    const long long rowId = Store(wxS("big"), bytes);
    for (size_t chunk : {size_t(1) << 16, size_t(1000003), bytes.size() + 100})
    {
        SCOPED_TRACE(chunk);
        wxSQLBlobInputStream stream(&db, wxS("ProjectObjects"), wxS("Data"), rowId);
        EXPECT_TRUE(dvsqltest::SameBytes(bytes, ReadAllOf(stream, chunk)));
        EXPECT_EQ(wxSTREAM_EOF, stream.GetLastError());
    }
    wxSQLBlobInputStream stream(&db, wxS("ProjectObjects"), wxS("Data"), rowId);
    wxByteBufferOutputStream out;
    stream.Read(out);
    EXPECT_EQ(bytes.size(), size_t(out.GetLength()));
    EXPECT_TRUE(dvsqltest::SameBytes(bytes, out.GetString()));
    EXPECT_TRUE(NothingLogged());
}

TEST_F(BlobStream, ReadsThumbnailColumnAndIndexTables)
{
    const long long rowId = Store(wxS("it's"), "data");
    dvObjectStore store(&db);
    ASSERT_TRUE(store.WriteBlob(wxS("ProjectObjects"), wxS("it's"), wxS("Thumbnail"), Data("thumb"), 5));
    ASSERT_TRUE(store.InsertRow(wxS("IndexHeader"), wxS("h"), Data("header"), 6));

    wxSQLBlobInputStream thumbnail(&db, wxS("ProjectObjects"), wxS("Thumbnail"), rowId);
    EXPECT_EQ("thumb", ReadAllOf(thumbnail, 64));
    wxSQLBlobInputStream header(&db, wxS("IndexHeader"), wxS("Data"),
                                store.FindRowId(wxS("IndexHeader"), wxS("h")));
    EXPECT_EQ("header", ReadAllOf(header, 64));
}

// A cell that cannot be read must not look like an empty one: a reader that
// stops at the end of the stream would load an empty document and carry on.
TEST_F(BlobStream, UnreadableCellIsAnErrorNotAnEmptyStream)
{
    const long long rowId = Store(wxS("1"), "data"); // Thumbnail stays NULL
    wxSQLite3Database closed;
    struct Case
    {
        const char* name;
        wxSQLite3Database* db;
        const char* table;
        const char* column;
        long long rowId;
        const char* message;
    };
    const Case cases[] = {
        {"NULL cell", &db, "ProjectObjects", "Thumbnail", rowId, "null"},
        {"missing row", &db, "ProjectObjects", "Data", rowId + 100, "no such rowid"},
        {"rowid 0", &db, "ProjectObjects", "Data", 0, "no such rowid"},
        {"missing table", &db, "ClipLibraries", "Data", 1, "no such table"},
        {"missing column", &db, "ProjectObjects", "Picture", rowId, "no such column"},
        {"closed database", &closed, "ProjectObjects", "Data", rowId, "not open"},
        {"no database", nullptr, "ProjectObjects", "Data", rowId, "not open"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        kovel::test::CapturedLog caseLog;
        wxSQLBlobInputStream stream(c.db, wxString::FromUTF8(c.table),
                                    wxString::FromUTF8(c.column), c.rowId);
        EXPECT_FALSE(stream.IsOk());
        EXPECT_EQ(wxSTREAM_READ_ERROR, stream.GetLastError());
        EXPECT_FALSE(stream.Eof());
        EXPECT_EQ(0, stream.GetLength());
        char buffer[8];
        stream.Read(buffer, sizeof buffer);
        EXPECT_EQ(0u, stream.LastRead());
        EXPECT_EQ(wxSTREAM_READ_ERROR, stream.GetLastError());
        EXPECT_TRUE(caseLog.Has(wxLOG_Error, wxS("wxSQLBlobInputStream::Open - ")));
        EXPECT_TRUE(caseLog.Has(wxLOG_Error, wxString::FromUTF8(c.message)));
    }
}

// The row rewritten while a reader is on it: SQLite aborts the handle. The
// reader must report that, not end early as if the blob were shorter.
TEST_F(BlobStream, RowChangedUnderTheReaderIsAReadError)
{
    const std::string bytes = PatternBytes(1 << 20, 2);
    const long long rowId = Store(wxS("1"), bytes);
    wxSQLBlobInputStream stream(&db, wxS("ProjectObjects"), wxS("Data"), rowId);
    std::vector<char> buffer(1000);
    stream.Read(buffer.data(), buffer.size());
    ASSERT_EQ(buffer.size(), stream.LastRead());

    const std::string other = PatternBytes(10, 3);
    ASSERT_TRUE(dvObjectStore(&db).UpdateRow(wxS("ProjectObjects"), wxS("1"), wxS(""), wxS("T"),
                                             wxS("t"), Data(other), int(other.size()), true));
    stream.Read(buffer.data(), buffer.size());
    EXPECT_EQ(0u, stream.LastRead());
    EXPECT_EQ(wxSTREAM_READ_ERROR, stream.GetLastError());
    EXPECT_TRUE(Logged(wxS("wxSQLBlobInputStream::OnSysRead - ")));
    // And it stays failed.
    stream.Read(buffer.data(), buffer.size());
    EXPECT_EQ(wxSTREAM_READ_ERROR, stream.GetLastError());
}

TEST_F(BlobStream, CloseAndReopenStartsAgain)
{
    const long long rowId = Store(wxS("1"), "abcdef");
    wxSQLBlobInputStream stream(&db, wxS("ProjectObjects"), wxS("Data"), rowId);
    char buffer[4];
    stream.Read(buffer, 4);
    EXPECT_TRUE(stream.Close());
    EXPECT_TRUE(stream.Close());
    // A closed reader gives nothing and says so rather than looking empty.
    stream.Read(buffer, 4);
    EXPECT_EQ(0u, stream.LastRead());
    EXPECT_FALSE(stream.IsOk());

    // An open reader holds the row: VACUUM has to wait for it.
    ASSERT_TRUE(stream.Open());
    EXPECT_FALSE(dvObjectStore(&db).Vacuum());
    EXPECT_EQ("abcdef", ReadAllOf(stream, 4));
    stream.Close();
    EXPECT_TRUE(dvObjectStore(&db).Vacuum());
}

// A project file cut short (a copy that stopped part way) or with pages
// overwritten: reading it must fail with a logged error, never hand back a
// shorter or zero-filled document as if it were whole. SQLite notices a
// truncated file at the first read (the header's page count no longer
// matches); damage inside the blob's own pages shows up only when the reader
// gets there.
TEST_F(BlobStream, DamagedDatabaseFileIsAnError)
{
    const std::string bytes = PatternBytes(2 * 1024 * 1024, 9);
    ASSERT_NE(0, Store(wxS("small"), "small"));
    ASSERT_NE(0, Store(wxS("big"), bytes));
    db.Close();
    const std::string whole = kovel::test::ReadFileBytes(path);
    ASSERT_GT(whole.size(), bytes.size());

    // Zero 64 KiB of whole pages in the middle of the blob's overflow chain.
    std::string zeroed = whole;
    const size_t middle = (whole.size() / 2) & ~size_t(4095);
    zeroed.replace(middle, 65536, std::string(65536, '\0'));

    struct Damage
    {
        const char* name;
        std::string bytes;
        bool rowReadable;
    };
    const Damage damages[] = {
        {"cut at 60%", whole.substr(0, whole.size() * 6 / 10), false},
        {"cut at 10%", whole.substr(0, whole.size() / 10), false},
        {"pages zeroed", zeroed, true},
    };
    for (const Damage& damage : damages)
    {
        SCOPED_TRACE(damage.name);
        const wxString file = temp.File(wxString::FromUTF8(damage.name) + wxS(".kovel"));
        ASSERT_TRUE(kovel::test::WriteFileBytes(file, damage.bytes));
        dvSQLiteDatabase damaged;
        ASSERT_TRUE(damaged.OpenWithDefences(file));
        kovel::test::CapturedLog caseLog;
        dvObjectStore store(&damaged);
        const long long rowId = store.FindRowId(wxS("ProjectObjects"), wxS("big"));
        if (!damage.rowReadable)
        {
            EXPECT_EQ(0, rowId);
            EXPECT_TRUE(caseLog.Has(wxLOG_Error, wxS("malformed")));
            continue;
        }
        ASSERT_NE(0, rowId);
        wxSQLBlobInputStream stream(&damaged, wxS("ProjectObjects"), wxS("Data"), rowId);
        ASSERT_TRUE(stream.IsOk());
        const std::string got = ReadAllOf(stream, 65536);
        EXPECT_EQ(wxSTREAM_READ_ERROR, stream.GetLastError());
        EXPECT_LT(got.size(), bytes.size());
        EXPECT_TRUE(caseLog.Has(wxLOG_Error, wxS("wxSQLBlobInputStream::OnSysRead - ")));
    }
}

} // namespace
