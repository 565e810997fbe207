// Covers components/src/dovet/dvobjectstore.cpp
#include "dovet/dvobjectstore.h"

#include "dvsqltestsupport.h"
#include "testfiles.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <functional>
#include <set>
#include <vector>

using dvsqltest::CountRows;
using dvsqltest::Data;
using dvsqltest::PatternBytes;
using dvsqltest::ReadCell;

namespace {

class ObjectStore : public dvsqltest::SQLiteFixture
{
protected:
    bool Insert(const wxString& id, const wxString& parent, const std::string& bytes)
    {
        return dvObjectStore(&db).InsertRow(wxS("ProjectObjects"), id, parent, wxS("dvTextDocument"),
                                            wxS("Title of ") + id, Data(bytes), int(bytes.size()));
    }
};

TEST_F(ObjectStore, RowLifecycle)
{
    dvObjectStore store(&db);
    const std::string bytes = PatternBytes(100, 1);
    ASSERT_TRUE(store.InsertRow(wxS("ProjectObjects"), wxS("12"), wxS("4"), wxS("dvTextDocument"),
                                wxS("Chapter"), Data(bytes), int(bytes.size())));

    long long rowId = -1;
    ASSERT_TRUE(store.RowExists(wxS("ProjectObjects"), wxS("12"), &rowId));
    EXPECT_EQ(db.ExecuteScalar("SELECT rowid FROM ProjectObjects WHERE Id = '12'"), rowId);
    EXPECT_EQ(rowId, store.FindRowId(wxS("ProjectObjects"), wxS("12")));
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("ParentId"), wxS("12")).bytes, "4");
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("DataType"), wxS("12")).bytes, "dvTextDocument");
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("Title"), wxS("12")).bytes, "Chapter");
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("Data"), wxS("12")).bytes, bytes);
    // The thumbnail is not part of the insert and stays NULL.
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("Thumbnail"), wxS("12")).type, "null");

    // Absent ids: false, and the out-value is reset rather than left stale.
    rowId = 99;
    EXPECT_FALSE(store.RowExists(wxS("ProjectObjects"), wxS("13"), &rowId));
    EXPECT_EQ(0, rowId);
    EXPECT_EQ(0, store.FindRowId(wxS("ProjectObjects"), wxS("13")));
    EXPECT_FALSE(store.DeleteObject(wxS("ProjectObjects"), wxS("13")));

    EXPECT_TRUE(store.DeleteObject(wxS("ProjectObjects"), wxS("12")));
    EXPECT_FALSE(store.RowExists(wxS("ProjectObjects"), wxS("12")));
    EXPECT_FALSE(store.DeleteObject(wxS("ProjectObjects"), wxS("12")));
    EXPECT_TRUE(NothingLogged());
}

// Ids are arbitrary text (custom objects name their own). Before binding, an
// id with a quote broke the statement or, worse, matched other rows.
TEST_F(ObjectStore, IdsAreValuesNeverStatementText)
{
    const std::vector<wxString> ids = {
        wxS("it's"),
        wxS("say \"hi\""),
        wxS("x' OR '1'='1"),
        wxS("'; DROP TABLE ProjectIndex; --"),
        wxS("Title"),
        wxS("Id"),
        wxS(""),
        wxS("4"),
        wxS("04"),
        wxS("%s %d ?"),
        wxString::FromUTF8("caf\xc3\xa9 \xe4\xb9\xa6"),
    };
    dvObjectStore store(&db);
    // Nothing matches before anything is there, even an id that reads as
    // "every row" when spliced into SQL.
    ASSERT_TRUE(Insert(wxS("plain"), wxS("root"), "x"));
    EXPECT_FALSE(store.RowExists(wxS("ProjectObjects"), wxS("x' OR '1'='1")));

    for (size_t i = 0; i < ids.size(); ++i)
        ASSERT_TRUE(Insert(ids[i], ids[i], PatternBytes(10 + i, unsigned(i)))) << i;

    std::set<long long> rowIds;
    for (size_t i = 0; i < ids.size(); ++i)
    {
        SCOPED_TRACE(ids[i].utf8_str().data());
        const long long rowId = store.FindRowId(wxS("ProjectObjects"), ids[i]);
        EXPECT_NE(0, rowId);
        rowIds.insert(rowId);
        EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("Data"), ids[i]).bytes,
                  PatternBytes(10 + i, unsigned(i)));
        EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("Title"), ids[i]).bytes,
                  (wxS("Title of ") + ids[i]).utf8_str().data());
        // Each row is its own child (parent = id): exactly one match.
        wxArrayString children;
        EXPECT_TRUE(store.GetChildren(wxS("ProjectObjects"), ids[i], children));
        ASSERT_EQ(1u, children.size());
        EXPECT_EQ(ids[i], children[0]);
    }
    EXPECT_EQ(ids.size(), rowIds.size());
    EXPECT_EQ(int(ids.size()) + 1, CountRows(db, wxS("ProjectObjects")));
    EXPECT_TRUE(store.HasTable(wxS("ProjectIndex")));

    EXPECT_TRUE(store.DeleteObject(wxS("ProjectObjects"), wxS("x' OR '1'='1")));
    EXPECT_EQ(int(ids.size()), CountRows(db, wxS("ProjectObjects")));
    EXPECT_TRUE(NothingLogged());
}

TEST_F(ObjectStore, DuplicateInsertFailsQuietlyAndKeepsTheRow)
{
    const std::string first = PatternBytes(50, 1);
    ASSERT_TRUE(Insert(wxS("7"), wxS(""), first));
    EXPECT_FALSE(Insert(wxS("7"), wxS("other"), PatternBytes(50, 2)));
    dvObjectStore store(&db);
    EXPECT_FALSE(store.InsertRow(wxS("ProjectObjects"), wxS("7"), Data(first), 1));
    EXPECT_TRUE(NothingLogged());
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("Data"), wxS("7")).bytes, first);
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("ParentId"), wxS("7")).bytes, "");
    EXPECT_EQ(1, CountRows(db, wxS("ProjectObjects")));
}

// The arguments come as (parent, type, title) but the statement sets Title
// before DataType: each value must land in its own column.
TEST_F(ObjectStore, UpdateRowSetsEachColumnAndDataOnlyWhenAsked)
{
    const std::string original = PatternBytes(64, 1);
    const std::string replaced = PatternBytes(32, 2);
    ASSERT_TRUE(Insert(wxS("5"), wxS("1"), original));
    dvObjectStore store(&db);

    ASSERT_TRUE(store.UpdateRow(wxS("ProjectObjects"), wxS("5"), wxS("2"), wxS("TypeB"),
                                wxS("Title B"), nullptr, 0, false));
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("ParentId"), wxS("5")).bytes, "2");
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("DataType"), wxS("5")).bytes, "TypeB");
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("Title"), wxS("5")).bytes, "Title B");
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("Data"), wxS("5")).bytes, original);

    ASSERT_TRUE(store.UpdateRow(wxS("ProjectObjects"), wxS("5"), wxS(""), wxS("TypeC"), wxS(""),
                                Data(replaced), int(replaced.size()), true));
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("Data"), wxS("5")).bytes, replaced);
    // Empty text is stored as '', never NULL.
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("Title"), wxS("5")).type, "text");
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("ParentId"), wxS("5")).type, "text");

    // No such row: nothing to do, which is not a failure, and nothing appears.
    EXPECT_TRUE(store.UpdateRow(wxS("ProjectObjects"), wxS("6"), wxS("1"), wxS("T"), wxS("t"),
                                Data(replaced), int(replaced.size()), true));
    EXPECT_EQ(1, CountRows(db, wxS("ProjectObjects")));
    EXPECT_TRUE(NothingLogged());
}

TEST_F(ObjectStore, WriteBlobReplacesOneColumn)
{
    const std::string data = PatternBytes(40, 1);
    const std::string thumbnail = PatternBytes(300, 2);
    ASSERT_TRUE(Insert(wxS("it's"), wxS(""), data));
    dvObjectStore store(&db);

    ASSERT_TRUE(store.WriteBlob(wxS("ProjectObjects"), wxS("it's"), wxS("Thumbnail"),
                                Data(thumbnail), int(thumbnail.size())));
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("Thumbnail"), wxS("it's")).bytes, thumbnail);
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("Data"), wxS("it's")).bytes, data);

    EXPECT_TRUE(store.WriteBlob(wxS("ProjectObjects"), wxS("absent"), wxS("Data"),
                                Data(data), int(data.size())));
    EXPECT_EQ(1, CountRows(db, wxS("ProjectObjects")));
    EXPECT_TRUE(NothingLogged());
}

// sqlite3_bind_blob binds NULL for a null pointer; an empty stream must be a
// zero-length blob so that readers open it instead of failing on NULL.
TEST_F(ObjectStore, EmptyAndLargeBlobsAreStoredExactly)
{
    static const unsigned char someByte = 0x5a;
    const std::string large = PatternBytes(24 * 1024 * 1024 + 3, 7);
    struct Case
    {
        const char* id;
        const unsigned char* data;
        int length;
    };
    const Case cases[] = {
        {"null-empty", nullptr, 0},
        {"pointer-empty", &someByte, 0},
        {"large", Data(large), int(large.size())},
    };
    dvObjectStore store(&db);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const wxString id = wxString::FromUTF8(c.id);
        const std::string expected(reinterpret_cast<const char*>(c.data), size_t(c.length));

        ASSERT_TRUE(store.InsertRow(wxS("ProjectObjects"), id, wxS(""), wxS(""), wxS(""), c.data,
                                    c.length));
        dvsqltest::Cell cell = ReadCell(db, wxS("ProjectObjects"), wxS("Data"), id);
        EXPECT_EQ("blob", cell.type);
        EXPECT_TRUE(dvsqltest::SameBytes(expected, cell.bytes));

        ASSERT_TRUE(store.InsertRow(wxS("IndexHeader"), id, c.data, c.length));
        cell = ReadCell(db, wxS("IndexHeader"), wxS("Data"), id);
        EXPECT_EQ("blob", cell.type);
        EXPECT_TRUE(dvsqltest::SameBytes(expected, cell.bytes));

        ASSERT_TRUE(store.WriteBlob(wxS("ProjectObjects"), id, wxS("Thumbnail"), c.data, c.length));
        cell = ReadCell(db, wxS("ProjectObjects"), wxS("Thumbnail"), id);
        EXPECT_EQ("blob", cell.type);
        EXPECT_TRUE(dvsqltest::SameBytes(expected, cell.bytes));

        ASSERT_TRUE(store.UpdateRow(wxS("ProjectObjects"), id, wxS(""), wxS(""), wxS(""), c.data,
                                    c.length, true));
        EXPECT_EQ("blob", ReadCell(db, wxS("ProjectObjects"), wxS("Data"), id).type);
    }
    EXPECT_TRUE(NothingLogged());
}

TEST_F(ObjectStore, BadBlobArgumentsAreRefused)
{
    dvObjectStore store(&db);
    const unsigned char byte = 1;
    EXPECT_FALSE(store.InsertRow(wxS("IndexHeader"), wxS("a"), nullptr, 5));
    EXPECT_FALSE(store.InsertRow(wxS("IndexHeader"), wxS("b"), &byte, -1));
    EXPECT_FALSE(store.WriteBlob(wxS("IndexHeader"), wxS("a"), wxS("Data"), nullptr, 5));
    EXPECT_TRUE(Logged(wxS("dvObjectStore::InsertRow - ")));
    EXPECT_TRUE(Logged(wxS("dvObjectStore::WriteBlob - ")));
    EXPECT_EQ(0, CountRows(db, wxS("IndexHeader")));
}

TEST_F(ObjectStore, GetChildrenAppendsToWhatTheArrayHolds)
{
    ASSERT_TRUE(Insert(wxS("1"), wxS(""), "a"));
    ASSERT_TRUE(Insert(wxS("2"), wxS("1"), "b"));
    ASSERT_TRUE(Insert(wxS("3"), wxS("1"), "c"));
    ASSERT_TRUE(Insert(wxS("4"), wxS("2"), "d"));
    // A non-integer primary key of a rowid table can be NULL in SQLite.
    ASSERT_TRUE(dvsqltest::Exec(db, wxS("INSERT INTO ProjectObjects(Id, ParentId) VALUES(NULL, '1')")));

    dvObjectStore store(&db);
    wxArrayString ids;
    ids.Add(wxS("kept"));
    ASSERT_TRUE(store.GetChildren(wxS("ProjectObjects"), wxS("1"), ids));
    ASSERT_EQ(4u, ids.size());
    EXPECT_EQ(wxS("kept"), ids[0]);
    EXPECT_EQ((std::multiset<wxString>{wxS("2"), wxS("3"), wxS("")}),
              (std::multiset<wxString>{ids[1], ids[2], ids[3]}));

    // The empty parent id matches rows stored with an empty parent.
    wxArrayString roots;
    ASSERT_TRUE(store.GetChildren(wxS("ProjectObjects"), wxS(""), roots));
    ASSERT_EQ(1u, roots.size());
    EXPECT_EQ(wxS("1"), roots[0]);

    wxArrayString none;
    EXPECT_TRUE(store.GetChildren(wxS("ProjectObjects"), wxS("99"), none));
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(NothingLogged());
}

TEST_F(ObjectStore, MissingTableIsQuietOnlyForHasTable)
{
    dvObjectStore store(&db);
    EXPECT_FALSE(store.HasTable(wxS("ClipLibraries")));
    EXPECT_TRUE(NothingLogged());

    EXPECT_TRUE(store.HasTable(wxS("ProjectObjects")));
    EXPECT_FALSE(store.TableContainsData(wxS("ProjectObjects")));
    ASSERT_TRUE(Insert(wxS("1"), wxS(""), "a"));
    EXPECT_TRUE(store.TableContainsData(wxS("ProjectObjects")));
    EXPECT_TRUE(NothingLogged());

    struct Call
    {
        const char* prefix;
        std::function<bool()> run;
    };
    wxArrayString ids;
    const Call calls[] = {
        {"dvObjectStore::RowExists - ", [&] { return store.RowExists(wxS("ClipLibraries"), wxS("1")); }},
        {"dvObjectStore::TableContainsData - ", [&] { return store.TableContainsData(wxS("ClipLibraries")); }},
        {"dvObjectStore::FindChildren - ", [&] { return store.GetChildren(wxS("ClipLibraries"), wxS("1"), ids); }},
        {"dvObjectStore::InsertRow - ", [&] { return store.InsertRow(wxS("ClipLibraries"), wxS("1"), Data("x"), 1); }},
        {"dvObjectStore::UpdateRow - ", [&] { return store.UpdateRow(wxS("ClipLibraries"), wxS("1"), wxS(""), wxS(""), wxS(""), nullptr, 0, true); }},
        {"dvObjectStore::WriteBlob - ", [&] { return store.WriteBlob(wxS("ProjectObjects"), wxS("1"), wxS("Picture"), Data("x"), 1); }},
    };
    for (const Call& call : calls)
    {
        SCOPED_TRACE(call.prefix);
        EXPECT_FALSE(call.run());
        EXPECT_TRUE(Logged(wxString::FromUTF8(call.prefix)));
    }
    EXPECT_EQ(0, store.FindRowId(wxS("ClipLibraries"), wxS("1")));
    EXPECT_FALSE(store.DeleteObject(wxS("ClipLibraries"), wxS("1")));
    EXPECT_TRUE(ids.empty());
}

// Table and column names are written into the statement, so only plain
// identifiers may pass: a name can never change what the statement does.
TEST_F(ObjectStore, NamesThatAreNotPlainIdentifiersAreRefused)
{
    ASSERT_TRUE(Insert(wxS("1"), wxS(""), "data"));
    dvObjectStore store(&db);
    const wxString tables[] = {
        wxS("ProjectObjects; DROP TABLE ProjectIndex"),
        wxS("ProjectObjects WHERE 1 --"),
        wxS("\"ProjectObjects\""),
        wxS("1Table"),
        wxS(""),
    };
    for (const wxString& table : tables)
    {
        SCOPED_TRACE(table.utf8_str().data());
        EXPECT_FALSE(store.RowExists(table, wxS("1")));
        EXPECT_FALSE(store.HasTable(table));
        EXPECT_FALSE(store.InsertRow(table, wxS("2"), Data("x"), 1));
        EXPECT_FALSE(store.DeleteObject(table, wxS("1")));
    }
    EXPECT_FALSE(store.WriteBlob(wxS("ProjectObjects"), wxS("1"), wxS("Data = NULL, Title"),
                                 Data("x"), 1));
    EXPECT_TRUE(Logged(wxS("invalid table or column name")));
    EXPECT_TRUE(store.HasTable(wxS("ProjectIndex")));
    EXPECT_EQ(1, CountRows(db, wxS("ProjectObjects")));
    EXPECT_EQ(ReadCell(db, wxS("ProjectObjects"), wxS("Data"), wxS("1")).bytes, "data");
}

TEST_F(ObjectStore, WithoutAnOpenDatabaseEverythingIsFalse)
{
    wxObject* created = wxCreateDynamicObject(wxS("dvObjectStore"));
    ASSERT_TRUE(created);
    dvObjectStore* byName = dynamic_cast<dvObjectStore*>(created);
    ASSERT_TRUE(byName);

    wxSQLite3Database closed;
    dvObjectStore onClosed(&closed);
    for (dvObjectStore* store : {byName, &onClosed})
    {
        long long rowId = 5;
        wxArrayString ids;
        ids.Add(wxS("kept"));
        EXPECT_FALSE(store->RowExists(wxS("ProjectObjects"), wxS("1"), &rowId));
        EXPECT_EQ(0, rowId);
        EXPECT_EQ(0, store->FindRowId(wxS("ProjectObjects"), wxS("1")));
        EXPECT_FALSE(store->HasTable(wxS("ProjectObjects")));
        EXPECT_FALSE(store->TableContainsData(wxS("ProjectObjects")));
        EXPECT_FALSE(store->GetChildren(wxS("ProjectObjects"), wxS(""), ids));
        EXPECT_EQ(1u, ids.size());
        EXPECT_FALSE(store->InsertRow(wxS("ProjectObjects"), wxS("1"), wxS(""), wxS(""), wxS(""),
                                      nullptr, 0));
        EXPECT_FALSE(store->InsertRow(wxS("IndexHeader"), wxS("1"), nullptr, 0));
        EXPECT_FALSE(store->UpdateRow(wxS("ProjectObjects"), wxS("1"), wxS(""), wxS(""), wxS(""),
                                      nullptr, 0, true));
        EXPECT_FALSE(store->WriteBlob(wxS("ProjectObjects"), wxS("1"), wxS("Data"), nullptr, 0));
        EXPECT_FALSE(store->DeleteObject(wxS("ProjectObjects"), wxS("1")));
        EXPECT_FALSE(store->Vacuum());
    }
    delete created;
}

TEST_F(ObjectStore, VacuumCompactsAndFailsInsideATransaction)
{
    const std::string large = PatternBytes(4 * 1024 * 1024, 3);
    ASSERT_TRUE(Insert(wxS("big"), wxS(""), large));
    dvObjectStore store(&db);
    ASSERT_TRUE(store.DeleteObject(wxS("ProjectObjects"), wxS("big")));
    const wxULongLong before = wxFileName::GetSize(path);
    ASSERT_TRUE(store.Vacuum());
    EXPECT_LT(wxFileName::GetSize(path), before / 4);

    ASSERT_TRUE(dvsqltest::Exec(db, wxS("BEGIN")));
    EXPECT_FALSE(store.Vacuum());
    EXPECT_TRUE(Logged(wxS("dvObjectStore::Vacuum - ")));
    ASSERT_TRUE(dvsqltest::Exec(db, wxS("ROLLBACK")));
}

// A file that is not a database, or whose header is damaged: every call
// answers false with the reason logged; nothing crashes.
TEST_F(ObjectStore, DamagedFileGivesFalseNotACrash)
{
    ASSERT_TRUE(Insert(wxS("1"), wxS(""), PatternBytes(100000, 1)));
    db.Close();
    const std::string good = kovel::test::ReadFileBytes(path);
    ASSERT_GT(good.size(), 4096u);

    struct Damage
    {
        const char* name;
        std::string bytes;
    };
    std::string badHeader = good;
    badHeader.replace(0, 16, "not a database!!");
    std::string badPageSize = good;
    badPageSize[16] = char(0x12); // page size 0x1210 is not a power of two
    const Damage damages[] = {
        {"text file", std::string(5000, 'x')},
        {"header overwritten", badHeader},
        {"bad page size", badPageSize},
    };
    for (const Damage& damage : damages)
    {
        SCOPED_TRACE(damage.name);
        const wxString damaged = temp.File(wxString::FromUTF8(damage.name) + wxS(".kovel"));
        ASSERT_TRUE(kovel::test::WriteFileBytes(damaged, damage.bytes));
        dvSQLiteDatabase other;
        ASSERT_TRUE(other.OpenWithDefences(damaged));
        dvObjectStore store(&other);
        wxArrayString ids;
        EXPECT_FALSE(store.HasTable(wxS("ProjectObjects")));
        EXPECT_TRUE(Logged(wxS("dvObjectStore::HasTable - ")));
        EXPECT_FALSE(store.RowExists(wxS("ProjectObjects"), wxS("1")));
        EXPECT_FALSE(store.GetChildren(wxS("ProjectObjects"), wxS(""), ids));
        EXPECT_FALSE(store.InsertRow(wxS("ProjectObjects"), wxS("2"), wxS(""), wxS(""), wxS(""),
                                     nullptr, 0));
        EXPECT_FALSE(store.DeleteObject(wxS("ProjectObjects"), wxS("1")));
        EXPECT_TRUE(Logged(wxS("dvObjectStore::RowExists - ")));
        EXPECT_TRUE(Logged(wxS("dvObjectStore::InsertRow - ")));
    }
}

} // namespace
