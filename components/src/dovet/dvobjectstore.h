// A small row store over one open SQLite database.
#pragma once

#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>

class wxSQLite3Database;

/// Rows keyed by a text `Id` with a blob `Data` column (project tables add
/// `ParentId`, `DataType`, `Title` and, for objects, `Thumbnail`). The store
/// never creates tables, never opens a transaction and never owns the
/// database; callers make one on the stack around their connection.
///
/// Table and column arguments must be the program's own fixed names: they are
/// written into the statement text, and anything but a plain identifier is
/// refused. Every value (ids, titles, types, blobs) is a bound parameter.
///
/// Failures are logged at error level and returned as false; no exception of
/// the database layer leaves the store. Without a database every operation
/// returns false.
class dvObjectStore : public wxObject
{
public:
    dvObjectStore() : m_db(nullptr) {}
    explicit dvObjectStore(wxSQLite3Database* db) : m_db(db) {}

    /// True when a row with that Id exists; rowId (when given) receives its
    /// rowid, or 0.
    bool RowExists(const wxString& table, const wxString& id, long long* rowId = nullptr);

    /// The rowid of the row with that Id, or 0 when there is none.
    long long FindRowId(const wxString& table, const wxString& id);

    /// True when the table can be queried. A missing table is not logged.
    bool HasTable(const wxString& table) const;

    /// True when the table has at least one row.
    bool TableContainsData(const wxString& table) const;

    /// Appends the Id of every row whose ParentId is parentId, in the order
    /// SQLite returns them (a NULL Id as an empty string). The array is not
    /// cleared first. True when the query ran to the end.
    bool GetChildren(const wxString& table, const wxString& parentId, wxArrayString& ids);

    /// Inserts a full project row. A null buffer with length 0 stores an empty
    /// blob, not NULL. False (not logged) when the Id is already there.
    bool InsertRow(const wxString& table, const wxString& id, const wxString& parentId,
                   const wxString& dataType, const wxString& title,
                   const unsigned char* data, int length);

    /// Inserts an (Id, Data) row.
    bool InsertRow(const wxString& table, const wxString& id,
                   const unsigned char* data, int length);

    /// Rewrites ParentId, Title and DataType of the row, and Data when
    /// updateData is true. True and nothing changed when there is no such row.
    bool UpdateRow(const wxString& table, const wxString& id, const wxString& parentId,
                   const wxString& dataType, const wxString& title,
                   const unsigned char* data, int length, bool updateData);

    /// Replaces one blob column of the row.
    bool WriteBlob(const wxString& table, const wxString& id, const wxString& column,
                   const unsigned char* data, int length);

    /// Deletes the row; false when there was no such row.
    bool DeleteObject(const wxString& table, const wxString& id);

    /// Compacts the database file.
    bool Vacuum();

private:
    wxSQLite3Database* m_db;

    wxDECLARE_DYNAMIC_CLASS(dvObjectStore);
};
