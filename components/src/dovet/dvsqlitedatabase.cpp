#include "dovet/dvsqlitedatabase.h"

#include <wx/log.h>

#include <sqlite3.h>

sqlite3* dvSQLiteDatabase::GetHandle(wxSQLite3Database* db)
{
    if (!db || !db->IsOpen())
        return nullptr;
    // A derived class may not call the protected accessor through a pointer
    // to the base, but it may name the member through its own class and apply
    // that to any wxSQLite3Database. This lets the store and the blob reader
    // work on every connection, not only on objects of this class.
    void* (wxSQLite3Database::*accessor)() = &dvSQLiteDatabase::GetDatabaseHandle;
    return static_cast<sqlite3*>((db->*accessor)());
}

bool dvSQLiteDatabase::ApplyDefences(wxSQLite3Database* db)
{
    sqlite3* handle = GetHandle(db);
    if (!handle)
    {
        wxLogError(wxS("dvSQLiteDatabase::ApplyDefences - the database is not open"));
        return false;
    }
    int defensive = 0;
    int trusted = 1;
    const bool ok =
        sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, &defensive) == SQLITE_OK &&
        sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &trusted) == SQLITE_OK;
    if (!ok || defensive != 1 || trusted != 0)
    {
        wxLogError(wxS("dvSQLiteDatabase::ApplyDefences - %s"),
                   wxString::FromUTF8(sqlite3_errmsg(handle)));
        return false;
    }
    return true;
}

bool dvSQLiteDatabase::OpenWithDefences(const wxString& filename, int flags)
{
    try
    {
        if (IsOpen())
            Close();
        Open(filename, wxEmptyString, flags);
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("dvSQLiteDatabase::OpenWithDefences - %s"), e.GetMessage());
        return false;
    }
    if (ApplyDefences(this))
        return true;
    try
    {
        Close();
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("dvSQLiteDatabase::OpenWithDefences - %s"), e.GetMessage());
    }
    return false;
}
