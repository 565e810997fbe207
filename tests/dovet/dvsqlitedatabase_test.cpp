// Covers components/src/dovet/dvsqlitedatabase.cpp
#include "dovet/dvsqlitedatabase.h"

#include "dvsqltestsupport.h"

#include <sqlite3.h>

namespace {

wxString Pragma(wxSQLite3Database& db, const char* name)
{
    try
    {
        wxSQLite3ResultSet rows = db.ExecuteQuery(wxString(wxS("PRAGMA ")) + name);
        return rows.Eof() ? wxString() : rows.GetAsString(0);
    }
    catch (const wxSQLite3Exception& e)
    {
        ADD_FAILURE() << e.GetMessage().utf8_str();
        return wxString();
    }
}

// An application function with a side effect, as a hostile schema would like
// to call: registered without SQLITE_INNOCUOUS.
int g_sideEffects = 0;
void SideEffect(sqlite3_context* context, int, sqlite3_value**)
{
    ++g_sideEffects;
    sqlite3_result_int(context, 1);
}

void RegisterSideEffect(wxSQLite3Database& db)
{
    sqlite3* handle = dvSQLiteDatabase::GetHandle(&db);
    ASSERT_TRUE(handle);
    ASSERT_EQ(SQLITE_OK, sqlite3_create_function_v2(handle, "side_effect", 0, SQLITE_UTF8, nullptr,
                                                    SideEffect, nullptr, nullptr, nullptr));
}

bool Runs(wxSQLite3Database& db, const char* sql)
{
    try
    {
        wxSQLite3ResultSet rows = db.ExecuteQuery(sql);
        return true;
    }
    catch (const wxSQLite3Exception&)
    {
        return false;
    }
}

TEST(SQLiteDatabase, DefencesKeepTheJournalAndSyncDefaults)
{
    kovel::test::TempDir temp;
    wxSQLite3Database plain;
    plain.Open(temp.File(wxS("plain.kovel")));
    dvSQLiteDatabase defended;
    ASSERT_TRUE(defended.OpenWithDefences(temp.File(wxS("defended.kovel"))));

    EXPECT_EQ(wxS("0"), Pragma(defended, "trusted_schema"));
    int defensive = -1;
    ASSERT_EQ(SQLITE_OK,
              sqlite3_db_config(defended.GetHandle(), SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive));
    EXPECT_EQ(1, defensive);
    // Each commit must stay atomic on disk: the rollback journal and the
    // synchronous level are SQLite's defaults.
    EXPECT_EQ(wxS("delete"), Pragma(defended, "journal_mode"));
    EXPECT_EQ(Pragma(plain, "journal_mode"), Pragma(defended, "journal_mode"));
    EXPECT_EQ(Pragma(plain, "synchronous"), Pragma(defended, "synchronous"));
}

// A project file from someone else may carry views and triggers. With the
// schema untrusted they cannot call functions with side effects, and
// defensive mode keeps ordinary SQL from rewriting the schema.
TEST(SQLiteDatabase, HostileSchemaCannotCallUnsafeFunctions)
{
    kovel::test::TempDir temp;
    const wxString path = temp.File(wxS("hostile.kovel"));
    {
        wxSQLite3Database author;
        author.Open(path);
        RegisterSideEffect(author);
        ASSERT_TRUE(dvsqltest::Exec(author, wxS("CREATE VIEW Innocent AS SELECT side_effect() AS x")));
    }

    wxSQLite3Database trusting;
    trusting.Open(path);
    RegisterSideEffect(trusting);
    g_sideEffects = 0;
    EXPECT_TRUE(Runs(trusting, "SELECT * FROM Innocent"));
    EXPECT_EQ(1, g_sideEffects);
    trusting.Close();

    dvSQLiteDatabase defended;
    ASSERT_TRUE(defended.OpenWithDefences(path));
    RegisterSideEffect(defended);
    g_sideEffects = 0;
    EXPECT_FALSE(Runs(defended, "SELECT * FROM Innocent"));
    EXPECT_EQ(0, g_sideEffects);

    EXPECT_TRUE(dvsqltest::Exec(defended, wxS("PRAGMA writable_schema=ON")));
    EXPECT_FALSE(Runs(defended, "UPDATE sqlite_schema SET sql = 'x' WHERE name = 'Innocent'"));
}

TEST(SQLiteDatabase, HandleOfAnyConnection)
{
    kovel::test::TempDir temp;
    wxSQLite3Database plain;
    EXPECT_EQ(nullptr, dvSQLiteDatabase::GetHandle(&plain));
    EXPECT_EQ(nullptr, dvSQLiteDatabase::GetHandle(nullptr));
    plain.Open(temp.File(wxS("a.kovel")));
    sqlite3* handle = dvSQLiteDatabase::GetHandle(&plain);
    ASSERT_TRUE(handle);
    EXPECT_STREQ("main", sqlite3_db_name(handle, 0));

    kovel::test::CapturedLog log;
    EXPECT_TRUE(dvSQLiteDatabase::ApplyDefences(&plain));
    EXPECT_EQ(wxS("0"), Pragma(plain, "trusted_schema"));
    plain.Close();
    EXPECT_FALSE(dvSQLiteDatabase::ApplyDefences(&plain));
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("dvSQLiteDatabase::ApplyDefences - ")));
}

TEST(SQLiteDatabase, OpenFailureIsLoggedAndLeavesItClosed)
{
    kovel::test::TempDir temp;
    kovel::test::CapturedLog log;
    dvSQLiteDatabase db;
    EXPECT_FALSE(db.OpenWithDefences(temp.File(wxS("no/such/folder/x.kovel"))));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(db.OpenWithDefences(temp.File(wxS("missing.kovel")), WXSQLITE_OPEN_READWRITE));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(wxFileExists(temp.File(wxS("missing.kovel"))));
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("dvSQLiteDatabase::OpenWithDefences - ")));

    // Opening again replaces the earlier connection.
    ASSERT_TRUE(db.OpenWithDefences(temp.File(wxS("one.kovel"))));
    ASSERT_TRUE(dvsqltest::Exec(db, wxS("CREATE TABLE T (Id TEXT)")));
    ASSERT_TRUE(db.OpenWithDefences(temp.File(wxS("two.kovel"))));
    EXPECT_FALSE(db.TableExists(wxS("T")));
}

} // namespace
