// The SQLite connection of the document framework: wxSQLite3's database with
// SQLite's own handle within reach and a defended way to open files.
#pragma once

#include <wx/string.h>
#include <wx/wxsqlite3.h>

struct sqlite3;

/// A wxSQLite3 connection for project files and other databases that may come
/// from someone else. wxSQLite3 3.4 keeps the raw connection handle protected;
/// this class reaches it for the calls the wrapper does not offer (incremental
/// blob reads, binding large blobs without a copy, connection settings).
class dvSQLiteDatabase : public wxSQLite3Database
{
public:
    dvSQLiteDatabase() = default;

    /// SQLite's handle behind any wxSQLite3 connection (not only one of this
    /// class), or null when db is null or not open.
    static sqlite3* GetHandle(wxSQLite3Database* db);

    /// SQLite's handle behind this connection, or null when it is not open.
    sqlite3* GetHandle() { return GetHandle(this); }

    /// Switches on SQLite's defences for database files of unknown origin:
    /// defensive mode (no ordinary statement can deliberately corrupt the
    /// file: no writable schema, no journal_mode=OFF) and an untrusted schema
    /// (views, triggers, defaults and indexes stored in the file may call only
    /// functions without side effects). The rollback journal and synchronous
    /// settings stay SQLite's defaults, so each commit stays atomic.
    /// False, with a logged error, when db is not open or SQLite refuses.
    static bool ApplyDefences(wxSQLite3Database* db);

    /// Opens the database file (creating it when the flags allow) and applies
    /// the defences. A file that is not a database is only noticed by the
    /// first statement that reads it, as SQLite opens files lazily.
    /// On failure logs "dvSQLiteDatabase::OpenWithDefences - " and the layer's
    /// message, leaves the connection closed and returns false.
    bool OpenWithDefences(const wxString& filename,
                          int flags = WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE);

    wxDECLARE_NO_COPY_CLASS(dvSQLiteDatabase);
};
