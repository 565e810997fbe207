// dvProjectSQLStorage: the file's tables and schema check, the connection
// and the row operations.
#include "dovet/dvsqlstorage.h"

#include "dovet/dvobjectstore.h"
#include "dovet/dvsqlitedatabase.h"
#include "dovet/dvsqlprivate.h"
#include "dovet/dvsqltransaction.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <sqlite3.h>

#include <climits>

using namespace dvsql;

wxIMPLEMENT_DYNAMIC_CLASS(dvProjectSQLStorage, dvProjectStorage);
wxIMPLEMENT_DYNAMIC_CLASS(dvProjectSQLStorageHandler, dvProjectStorageHandler);

namespace {

// How long a statement waits for another connection (a second program
// reading the file, say) before it gives up.
const int kBusyTimeoutMs = 5000;

struct ColumnDef
{
    const char* name;
    const char* type;
};

const ColumnDef kObjectColumns[] = {{"Id", "TEXT"},    {"ParentId", "TEXT"}, {"DataType", "TEXT"},
                                     {"Title", "TEXT"}, {"Data", "BLOB"},     {"Thumbnail", "BLOB"}};
const ColumnDef kVariableColumns[] = {{"Id", "TEXT"},
                                       {"DbFormatVersion", "DOUBLE"},
                                       {"HasAutoSave", "INTEGER"},
                                       {"LastSaveTime", "TEXT"},
                                       {"LastAutoSaveTime", "TEXT"},
                                       {"AutoSaveAddedObjects", "TEXT"},
                                       {"AutoSaveDeletedObjects", "TEXT"}};

struct TableDef
{
    const wxString* name;
    const ColumnDef* columns;
    size_t count;
};

// The index tables have the object tables' columns without Thumbnail.
const TableDef kTables[] = {{&kObjects, kObjectColumns, 6},
                             {&kObjectsAutoSave, kObjectColumns, 6},
                             {&kIndex, kObjectColumns, 5},
                             {&kIndexAutoSave, kObjectColumns, 5},
                             {&kVariables, kVariableColumns, 7}};

// The CREATE statement of a table, from the same description the schema
// check uses, so the two cannot drift apart.
wxString CreateStatement(const TableDef& table)
{
    wxString sql = wxS("CREATE TABLE ") + *table.name + wxS(" (");
    for (size_t i = 0; i < table.count; ++i)
    {
        if (i > 0)
            sql += wxS(", ");
        sql += wxString::FromAscii(table.columns[i].name) + wxS(" ") +
               wxString::FromAscii(table.columns[i].type);
        if (i == 0)
            sql += wxS(" PRIMARY KEY");
    }
    return sql + wxS(");");
}

sqlite3* HandleOf(wxSQLite3Database* db)
{
    return dvSQLiteDatabase::GetHandle(db);
}

// The row store leaves a statement that fails as it runs (a locked or
// read-only file, a full disk, a constraint) to its caller. Here that is
// always a failed save, so SQLite's own reason goes to the log beside it:
// otherwise the user would see only that the save failed.
void LogStatementFailure(wxSQLite3Database* db, const wxString& prefix, const wxString& table,
                         const wxString& id)
{
    sqlite3* handle = HandleOf(db);
    if (!handle || sqlite3_errcode(handle) == SQLITE_OK)
        return;
    wxLogError(wxS("%srow %s of %s: %s"), prefix, id, table, wxString::FromUTF8(sqlite3_errmsg(handle)));
}

} // namespace

// ---------------------------------------------------------------------------
// Construction, keys and the connection
// ---------------------------------------------------------------------------

dvProjectSQLStorage::~dvProjectSQLStorage()
{
    CloseDatabase();
}

dvProjectStorage* dvProjectSQLStorage::Clone()
{
    return new dvProjectSQLStorage;
}

wxSQLite3Database* dvProjectSQLStorage::GetDatabase() const
{
    return m_db;
}

wxString dvProjectSQLStorage::GetDocumentKey(const dvDocument* doc) const
{
    return doc ? GetDocumentKey(doc->GetId()) : wxString();
}

wxString dvProjectSQLStorage::GetDocumentKey(long id) const
{
    return wxString::Format(wxS("%ld"), id);
}

void dvProjectSQLStorage::CloseDatabase()
{
    if (!m_db)
        return;
    try
    {
        if (m_db->IsOpen())
            m_db->Close();
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("dvProjectSQLStorage::CloseDatabase - %s"), e.GetMessage());
    }
    delete m_db;
    m_db = nullptr;
    m_transactionDepth = 0;
    m_transactionFailed = false;
}

bool dvProjectSQLStorage::OpenDatabase(const wxString& path)
{
    CloseDatabase();
    m_db = new dvSQLiteDatabase;
    if (!m_db->OpenWithDefences(path))
    {
        CloseDatabase();
        return false;
    }
    try
    {
        m_db->SetBusyTimeout(kBusyTimeoutMs);
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("dvProjectSQLStorage::OpenDatabase - %s"), e.GetMessage());
        CloseDatabase();
        return false;
    }
    return true;
}

bool dvProjectSQLStorage::CanWrite()
{
    sqlite3* handle = HandleOf(m_db);
    if (!handle)
        return false;
    if (m_transactionDepth > 0 && (m_transactionFailed || sqlite3_get_autocommit(handle)))
    {
        if (!m_transactionFailed)
            wxLogError(wxS("dvProjectSQLStorage - the database ended the transaction after an error"));
        m_transactionFailed = true;
        return false;
    }
    return true;
}

bool dvProjectSQLStorage::WriteFailed()
{
    if (m_transactionDepth > 0)
        m_transactionFailed = true;
    return false;
}

// ---------------------------------------------------------------------------
// Rows
// ---------------------------------------------------------------------------

bool dvProjectSQLStorage::HasTable(const wxString& table) const
{
    return m_db && dvObjectStore(m_db).HasTable(table);
}

bool dvProjectSQLStorage::RowExists(const wxString& table, const wxString& id, long long* rowId)
{
    if (rowId)
        *rowId = 0;
    return m_db && dvObjectStore(m_db).RowExists(table, id, rowId);
}

long long dvProjectSQLStorage::FindRowId(const wxString& table, const wxString& id)
{
    return m_db ? dvObjectStore(m_db).FindRowId(table, id) : 0;
}

int dvProjectSQLStorage::FindRow(const wxString& table, const wxString& id, long long& rowId)
{
    rowId = 0;
    if (!m_db)
        return 0;
    try
    {
        wxSQLite3Statement stmt = m_db->PrepareStatement(wxS("SELECT rowid FROM ") + table + wxS(" WHERE Id = ?;"));
        stmt.Bind(1, id);
        wxSQLite3ResultSet rows = stmt.ExecuteQuery();
        if (rows.Eof())
            return 0;
        rowId = rows.GetInt64(0).GetValue();
        return 1;
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("dvProjectSQLStorage::FindRow - %s"), e.GetMessage());
        return -1;
    }
}

bool dvProjectSQLStorage::InsertRow(const wxString& table, const wxString& id,
                                    const wxString& parentId, const wxString& dataType,
                                    const wxString& title, const unsigned char* data, int length)
{
    if (!CanWrite())
        return false;
    if (dvObjectStore(m_db).InsertRow(table, id, parentId, dataType, title, data, length))
        return true;
    LogStatementFailure(m_db, wxS("dvProjectSQLStorage::InsertRow - "), table, id);
    return WriteFailed();
}

bool dvProjectSQLStorage::UpdateRow(const wxString& table, const wxString& id,
                                    const wxString& parentId, const wxString& dataType,
                                    const wxString& title, const unsigned char* data, int length,
                                    bool updateData)
{
    if (!CanWrite())
        return false;
    if (dvObjectStore(m_db).UpdateRow(table, id, parentId, dataType, title, data, length, updateData))
        return true;
    LogStatementFailure(m_db, wxS("dvProjectSQLStorage::UpdateRow - "), table, id);
    return WriteFailed();
}

bool dvProjectSQLStorage::WriteRow(const wxString& table, const wxString& id,
                                   const wxString& parentId, const wxString& dataType,
                                   const wxString& title, const unsigned char* data, size_t length)
{
    if (!CanWrite())
        return false;
    if (length > size_t(INT_MAX))
    {
        wxLogError(wxS("dvProjectSQLStorage::WriteRow - %s is too large to store (%zu bytes)"), title,
                   length);
        return WriteFailed();
    }
    if (RowExists(table, id))
        return UpdateRow(table, id, parentId, dataType, title, data, int(length), true);
    return InsertRow(table, id, parentId, dataType, title, data, int(length));
}

bool dvProjectSQLStorage::DeleteDocumentObject(const wxString& table, const wxString& id)
{
    if (!m_db || !RowExists(table, id))
        return false;
    if (!CanWrite())
        return false;
    return dvObjectStore(m_db).DeleteObject(table, id) || WriteFailed();
}

// ---------------------------------------------------------------------------
// Creating the file and checking it
// ---------------------------------------------------------------------------

bool dvProjectSQLStorage::InitialiseDatabase(dvProject* project, const wxString& path)
{
    CloseDatabase();
    if (!project || path.empty())
        return false;
    // Replacing a project file is the caller's decision, never a side effect:
    // a program that creates a project must not wipe a book that is there.
    if (wxFileExists(path))
    {
        wxLogError(_("Sorry, cannot create %s: a file of that name already exists."), path);
        return false;
    }
    wxString target = path;
    const wxString& temp = project->GetTempFilename();
    if (!temp.empty())
    {
        // The temporary editing copy is ours; an old one is replaced.
        if (wxFileExists(temp) && !wxRemoveFile(temp))
            return false;
        target = temp;
    }
    RemoveCompanionFiles(target);

    wxBusyCursor busy;
    if (!OpenDatabase(target))
        return false;
    bool ok = false;
    {
        dvSQLTransaction transaction(this, project);
        if (transaction.IsOk())
        {
            ok = true;
            try
            {
                for (size_t i = 0; i < 4; ++i)
                    m_db->ExecuteUpdate(CreateStatement(kTables[i]));
            }
            catch (const wxSQLite3Exception& e)
            {
                wxLogError(wxS("dvProjectSQLStorage::InitialiseDatabase - %s"), e.GetMessage());
                ok = false;
            }
            ok = ok && CreateMetaDataTable(project) && WriteInitialRows(project);
            ok = ok && transaction.Commit();
        }
    }
    if (!ok)
    {
        // Nothing of a half-made file stays behind.
        CloseDatabase();
        wxRemoveFile(target);
        RemoveCompanionFiles(target);
    }
    return ok;
}

bool dvProjectSQLStorage::CreateMetaDataTable(dvProject*)
{
    if (!CanWrite())
        return false;
    try
    {
        m_db->ExecuteUpdate(CreateStatement(kTables[4]));
        return true;
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("dvProjectSQLStorage::CreateMetaDataTable - %s"), e.GetMessage());
        return WriteFailed();
    }
}

bool dvProjectSQLStorage::CheckSchema()
{
    if (!m_db)
        return false;
    try
    {
        for (const TableDef& table : kTables)
        {
            wxSQLite3ResultSet rows = m_db->ExecuteQuery(wxS("PRAGMA table_info(") + *table.name + wxS(");"));
            size_t column = 0;
            bool ok = true;
            while (rows.NextRow())
            {
                // cid, name, type, notnull, dflt_value, pk
                const bool isKey = rows.GetInt(5, 0) != 0;
                ok = ok && column < table.count &&
                     rows.GetString(1).IsSameAs(wxString::FromAscii(table.columns[column].name), false) &&
                     rows.GetString(2).IsSameAs(wxString::FromAscii(table.columns[column].type), false) &&
                     isKey == (column == 0);
                ++column;
            }
            // A table without rowids cannot be read in place.
            if (!ok || column != table.count || !HasTable(*table.name))
            {
                wxLogError(wxS("dvProjectSQLStorage::CheckSchema - the table %s is missing or not as expected"),
                           *table.name);
                return false;
            }
        }
        // Triggers would run on every save, and indexes of the file's own on
        // our tables could refuse rows; a project file has neither.
        wxSQLite3Statement stmt = m_db->PrepareStatement(
            wxS("SELECT name FROM sqlite_master WHERE type = 'trigger' OR (type = 'index' AND sql IS NOT NULL ")
            wxS("AND tbl_name IN (?, ?, ?, ?, ?));"));
        for (int i = 0; i < 5; ++i)
            stmt.Bind(i + 1, *kTables[i].name);
        wxSQLite3ResultSet extras = stmt.ExecuteQuery();
        if (!extras.Eof())
        {
            wxLogError(wxS("dvProjectSQLStorage::CheckSchema - unexpected schema object %s"),
                       extras.GetString(0));
            return false;
        }
        return true;
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("dvProjectSQLStorage::CheckSchema - %s"), e.GetMessage());
        return false;
    }
}

// ---------------------------------------------------------------------------
// Handler
// ---------------------------------------------------------------------------

dvProjectStorage* dvProjectSQLStorageHandler::CreateProjectStorage(const wxString&, dvProject*)
{
    return new dvProjectSQLStorage;
}
