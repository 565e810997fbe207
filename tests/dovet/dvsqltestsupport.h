// Helpers of the SQLite store and blob reader tests: a real database file in
// a temp folder with the project file's tables, and direct reads of cells.
#pragma once

#include "dovet/dvsqlitedatabase.h"
#include "testlog.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <string>

namespace dvsqltest {

inline const char* const kCreateProjectObjects =
    "CREATE TABLE ProjectObjects (Id TEXT PRIMARY KEY, ParentId TEXT, DataType TEXT, "
    "Title TEXT, Data BLOB, Thumbnail BLOB)";
inline const char* const kCreateProjectIndex =
    "CREATE TABLE ProjectIndex (Id TEXT PRIMARY KEY, ParentId TEXT, DataType TEXT, "
    "Title TEXT, Data BLOB)";
inline const char* const kCreateIndexHeader =
    "CREATE TABLE IndexHeader (Id TEXT PRIMARY KEY, Data BLOB)";

// Runs a statement that the test needs to succeed.
inline bool Exec(wxSQLite3Database& db, const wxString& sql)
{
    try
    {
        db.ExecuteUpdate(sql);
        return true;
    }
    catch (const wxSQLite3Exception& e)
    {
        ADD_FAILURE() << sql.utf8_str() << ": " << e.GetMessage().utf8_str();
        return false;
    }
}

// One cell as SQLite holds it: its storage class and its bytes.
struct Cell
{
    wxString type; // "null", "text", "blob", ... (SQL typeof); empty when no row
    std::string bytes;
};

// Reads a cell with the id bound, so the test's own query cannot be fooled by
// the ids it checks.
inline Cell ReadCell(wxSQLite3Database& db, const wxString& table, const wxString& column,
                     const wxString& id)
{
    Cell cell;
    try
    {
        wxSQLite3Statement stmt = db.PrepareStatement(wxS("SELECT typeof(") + column + wxS("), ") +
                                                      column + wxS(" FROM ") + table +
                                                      wxS(" WHERE Id = ?"));
        stmt.Bind(1, id);
        wxSQLite3ResultSet rows = stmt.ExecuteQuery();
        if (rows.Eof())
            return cell;
        cell.type = rows.GetString(0);
        int length = 0;
        const unsigned char* data = rows.GetBlob(1, length);
        if (data && length > 0)
            cell.bytes.assign(reinterpret_cast<const char*>(data), size_t(length));
    }
    catch (const wxSQLite3Exception& e)
    {
        ADD_FAILURE() << e.GetMessage().utf8_str();
    }
    return cell;
}

inline int CountRows(wxSQLite3Database& db, const wxString& table)
{
    try
    {
        return db.ExecuteScalar(wxS("SELECT count(*) FROM ") + table);
    }
    catch (const wxSQLite3Exception& e)
    {
        ADD_FAILURE() << e.GetMessage().utf8_str();
        return -1;
    }
}

// Deterministic bytes that differ from offset to offset and run to run of seed.
inline std::string PatternBytes(size_t length, unsigned seed)
{
    std::string bytes(length, '\0');
    unsigned state = seed * 2654435761u + 1;
    for (size_t i = 0; i < length; ++i)
    {
        state = state * 1103515245u + 12345u;
        bytes[i] = char(state >> 16);
    }
    return bytes;
}

// Compares byte strings without printing them: a failing EXPECT_EQ on
// megabytes makes GoogleTest diff and print them all.
inline ::testing::AssertionResult SameBytes(const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    return ::testing::AssertionFailure() << "expected " << expected.size() << " bytes, got "
                                         << actual.size() << "; first difference at offset " << at;
}

inline const unsigned char* Data(const std::string& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// A database file in a fresh temp folder with the project tables, opened with
// the defences, and a log that collects what the code under test reports.
class SQLiteFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = temp.File(wxS("test.kovel"));
        ASSERT_TRUE(db.OpenWithDefences(path));
        ASSERT_TRUE(Exec(db, kCreateProjectObjects));
        ASSERT_TRUE(Exec(db, kCreateProjectIndex));
        ASSERT_TRUE(Exec(db, kCreateIndexHeader));
    }

    bool Logged(const wxString& part) const { return log.Has(wxLOG_Error, part); }
    bool NothingLogged() const { return log.Records().empty(); }

    kovel::test::TempDir temp;
    wxString path;
    dvSQLiteDatabase db;
    kovel::test::CapturedLog log;
};

} // namespace dvsqltest
