#include "dovet/dvobjectstore.h"

#include "dovet/dvsqlitedatabase.h"

#include <wx/log.h>

#include <sqlite3.h>

#include <functional>

wxIMPLEMENT_DYNAMIC_CLASS(dvObjectStore, wxObject);

namespace {

// Table and column names go into statement text, so only plain identifiers
// pass: a name can then never change what a statement does.
bool IsPlainName(const wxString& name)
{
    if (name.empty())
        return false;
    for (size_t i = 0; i < name.length(); ++i)
    {
        const wxUniChar c = name[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

bool CheckName(const wxString& prefix, const wxString& name)
{
    if (IsPlainName(name))
        return true;
    wxLogError(wxS("%sinvalid table or column name \"%s\""), prefix, name);
    return false;
}

// sqlite3_bind_text binds NULL for a null pointer; empty text must stay ''.
// The text ends at its first NUL, as in the wrapper's own binding, so that
// the same id matches whichever way it was bound.
int BindText(sqlite3_stmt* stmt, int index, const wxString& value)
{
    const wxScopedCharBuffer utf8 = value.ToUTF8();
    const char* text = utf8.data() ? utf8.data() : "";
    return sqlite3_bind_text(stmt, index, text, -1, SQLITE_TRANSIENT);
}

// The caller's buffer outlives the statement, so the blob is bound in place
// (no copy). sqlite3_bind_blob would bind NULL for a null pointer; an empty
// value is a zero-length blob.
int BindBlob(sqlite3_stmt* stmt, int index, const unsigned char* data, int length)
{
    if (length == 0)
        return sqlite3_bind_zeroblob(stmt, index, 0);
    return sqlite3_bind_blob(stmt, index, data, length, SQLITE_STATIC);
}

// Prepared statements re-prepare themselves on a schema change, but an
// explicit retry on SQLITE_SCHEMA stays cheap insurance; bounded so that a
// pathological file cannot keep us here.
const int kMaxSchemaRetries = 8;

// Runs one writing statement through SQLite's C interface: prepare, bind,
// step, finalize. Only a failed prepare (or bind) is logged; a failed step
// (a duplicate Id, a full disk, a locked file) returns false quietly, as the
// callers decide what it means.
bool RunWrite(wxSQLite3Database* db, const wxString& prefix, const wxString& sql,
              const std::function<int(sqlite3_stmt*)>& bind)
{
    if (!db)
        return false;
    sqlite3* handle = dvSQLiteDatabase::GetHandle(db);
    if (!handle)
    {
        wxLogError(wxS("%sthe database is not open"), prefix);
        return false;
    }
    const wxScopedCharBuffer text = sql.ToUTF8();
    for (int attempt = 0;; ++attempt)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(handle, text.data(), -1, &stmt, nullptr) != SQLITE_OK || !stmt)
        {
            wxLogError(wxS("%s%s"), prefix, wxString::FromUTF8(sqlite3_errmsg(handle)));
            sqlite3_finalize(stmt);
            return false;
        }
        const int bound = bind(stmt);
        if (bound != SQLITE_OK)
        {
            wxLogError(wxS("%s%s"), prefix, wxString::FromUTF8(sqlite3_errstr(bound)));
            sqlite3_finalize(stmt);
            return false;
        }
        sqlite3_step(stmt);
        const int rc = sqlite3_finalize(stmt);
        if (rc == SQLITE_SCHEMA && attempt < kMaxSchemaRetries)
            continue;
        return rc == SQLITE_OK;
    }
}

bool CheckBlob(const wxString& prefix, const unsigned char* data, int length)
{
    if (length == 0 || (data && length > 0))
        return true;
    wxLogError(wxS("%sinvalid blob (%d bytes)"), prefix, length);
    return false;
}

} // namespace

bool dvObjectStore::RowExists(const wxString& table, const wxString& id, long long* rowId)
{
    static const wxString prefix = wxS("dvObjectStore::RowExists - ");
    if (rowId)
        *rowId = 0;
    if (!m_db || !CheckName(prefix, table))
        return false;
    try
    {
        wxSQLite3Statement stmt =
            m_db->PrepareStatement(wxS("SELECT rowid FROM ") + table + wxS(" WHERE Id = ?"));
        stmt.Bind(1, id);
        wxSQLite3ResultSet rows = stmt.ExecuteQuery();
        if (rows.Eof())
            return false;
        if (rowId)
            *rowId = rows.GetInt64(0).GetValue();
        return true;
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("%s%s"), prefix, e.GetMessage());
        return false;
    }
}

long long dvObjectStore::FindRowId(const wxString& table, const wxString& id)
{
    long long rowId = 0;
    return RowExists(table, id, &rowId) ? rowId : 0;
}

bool dvObjectStore::HasTable(const wxString& table) const
{
    static const wxString prefix = wxS("dvObjectStore::HasTable - ");
    if (!m_db || !CheckName(prefix, table))
        return false;
    try
    {
        wxSQLite3Statement stmt = m_db->PrepareStatement(wxS("SELECT RowId FROM ") + table);
        stmt.ExecuteQuery();
        return true;
    }
    catch (const wxSQLite3Exception& e)
    {
        // A missing table is an answer, not an error.
        const int code = e.GetErrorCode();
        if (code != SQLITE_ERROR && code != SQLITE_NOTFOUND)
            wxLogError(wxS("%s%s"), prefix, e.GetMessage());
        return false;
    }
}

bool dvObjectStore::TableContainsData(const wxString& table) const
{
    static const wxString prefix = wxS("dvObjectStore::TableContainsData - ");
    if (!m_db || !CheckName(prefix, table))
        return false;
    try
    {
        wxSQLite3Statement stmt = m_db->PrepareStatement(wxS("SELECT rowid FROM ") + table);
        wxSQLite3ResultSet rows = stmt.ExecuteQuery();
        return !rows.Eof();
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("%s%s"), prefix, e.GetMessage());
        return false;
    }
}

bool dvObjectStore::GetChildren(const wxString& table, const wxString& parentId,
                                wxArrayString& ids)
{
    static const wxString prefix = wxS("dvObjectStore::FindChildren - ");
    if (!m_db || !CheckName(prefix, table))
        return false;
    try
    {
        wxSQLite3Statement stmt =
            m_db->PrepareStatement(wxS("SELECT Id FROM ") + table + wxS(" WHERE ParentId = ?"));
        stmt.Bind(1, parentId);
        wxSQLite3ResultSet rows = stmt.ExecuteQuery();
        while (rows.NextRow())
            ids.Add(rows.GetString(0, wxEmptyString));
        return true;
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("%s%s"), prefix, e.GetMessage());
        return false;
    }
}

bool dvObjectStore::InsertRow(const wxString& table, const wxString& id,
                              const wxString& parentId, const wxString& dataType,
                              const wxString& title, const unsigned char* data, int length)
{
    static const wxString prefix = wxS("dvObjectStore::InsertRow - ");
    if (!m_db || !CheckName(prefix, table) || !CheckBlob(prefix, data, length))
        return false;
    const wxString sql = wxS("INSERT INTO ") + table +
                         wxS("(Id, ParentId, DataType, Title, Data) VALUES(?, ?, ?, ?, ?)");
    return RunWrite(m_db, prefix, sql, [&](sqlite3_stmt* stmt) {
        int rc = BindText(stmt, 1, id);
        if (rc == SQLITE_OK)
            rc = BindText(stmt, 2, parentId);
        if (rc == SQLITE_OK)
            rc = BindText(stmt, 3, dataType);
        if (rc == SQLITE_OK)
            rc = BindText(stmt, 4, title);
        if (rc == SQLITE_OK)
            rc = BindBlob(stmt, 5, data, length);
        return rc;
    });
}

bool dvObjectStore::InsertRow(const wxString& table, const wxString& id,
                              const unsigned char* data, int length)
{
    static const wxString prefix = wxS("dvObjectStore::InsertRow - ");
    if (!m_db || !CheckName(prefix, table) || !CheckBlob(prefix, data, length))
        return false;
    const wxString sql = wxS("INSERT INTO ") + table + wxS("(Id, Data) VALUES(?, ?)");
    return RunWrite(m_db, prefix, sql, [&](sqlite3_stmt* stmt) {
        int rc = BindText(stmt, 1, id);
        if (rc == SQLITE_OK)
            rc = BindBlob(stmt, 2, data, length);
        return rc;
    });
}

bool dvObjectStore::UpdateRow(const wxString& table, const wxString& id,
                              const wxString& parentId, const wxString& dataType,
                              const wxString& title, const unsigned char* data, int length,
                              bool updateData)
{
    static const wxString prefix = wxS("dvObjectStore::UpdateRow - ");
    if (!m_db || !CheckName(prefix, table))
        return false;
    if (updateData && !CheckBlob(prefix, data, length))
        return false;
    // The SET clause names Title before DataType; each value is bound to its
    // own column whatever order the arguments come in.
    wxString sql = wxS("UPDATE ") + table + wxS(" SET ParentId = ?, Title = ?, DataType = ?");
    if (updateData)
        sql += wxS(", Data = ?");
    sql += wxS(" WHERE Id = ?");
    return RunWrite(m_db, prefix, sql, [&](sqlite3_stmt* stmt) {
        int index = 1;
        int rc = BindText(stmt, index++, parentId);
        if (rc == SQLITE_OK)
            rc = BindText(stmt, index++, title);
        if (rc == SQLITE_OK)
            rc = BindText(stmt, index++, dataType);
        if (rc == SQLITE_OK && updateData)
            rc = BindBlob(stmt, index++, data, length);
        if (rc == SQLITE_OK)
            rc = BindText(stmt, index, id);
        return rc;
    });
}

bool dvObjectStore::WriteBlob(const wxString& table, const wxString& id, const wxString& column,
                              const unsigned char* data, int length)
{
    static const wxString prefix = wxS("dvObjectStore::WriteBlob - ");
    if (!m_db || !CheckName(prefix, table) || !CheckName(prefix, column) ||
        !CheckBlob(prefix, data, length))
        return false;
    const wxString sql = wxS("UPDATE ") + table + wxS(" SET ") + column + wxS(" = ? WHERE Id = ?");
    return RunWrite(m_db, prefix, sql, [&](sqlite3_stmt* stmt) {
        int rc = BindBlob(stmt, 1, data, length);
        if (rc == SQLITE_OK)
            rc = BindText(stmt, 2, id);
        return rc;
    });
}

bool dvObjectStore::DeleteObject(const wxString& table, const wxString& id)
{
    static const wxString prefix = wxS("dvObjectStore::DeleteDocumentObject - ");
    if (!m_db || !RowExists(table, id))
        return false;
    try
    {
        wxSQLite3Statement stmt =
            m_db->PrepareStatement(wxS("DELETE FROM ") + table + wxS(" WHERE Id = ?"));
        stmt.Bind(1, id);
        return stmt.ExecuteUpdate() != 0;
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("%s%s"), prefix, e.GetMessage());
        return false;
    }
}

bool dvObjectStore::Vacuum()
{
    if (!m_db)
        return false;
    try
    {
        m_db->ExecuteUpdate("VACUUM");
        return true;
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("dvObjectStore::Vacuum - %s"), e.GetMessage());
        return false;
    }
}
