// An input stream over one blob cell of an SQLite table, read in place.
#pragma once

#include <wx/stream.h>
#include <wx/string.h>

class wxSQLite3Database;
struct sqlite3_blob;

/// Reads one blob cell (table, column, rowid) through SQLite's incremental
/// blob I/O, straight into the caller's buffers, so a large document is never
/// held in memory twice. The stream cannot seek.
///
/// Failures are errors, never a clean end: a cell that cannot be opened (no
/// such row, a NULL cell, a damaged file) leaves the stream with a read error,
/// and so does a read that fails part way (a damaged or truncated file, or a
/// row changed under the reader). Only reading past the last byte of an
/// intact blob reports end of stream.
///
/// Make one per load and destroy it before the row is written, VACUUM runs or
/// the connection is closed.
class wxSQLBlobInputStream : public wxInputStream
{
public:
    /// Stores the cell's address and opens it at once.
    wxSQLBlobInputStream(wxSQLite3Database* db, const wxString& table, const wxString& column,
                         long long rowId);
    ~wxSQLBlobInputStream() override;

    /// (Re)opens the cell from its start. On failure logs SQLite's message,
    /// sets a read error and returns false.
    bool Open();

    /// Closes the handle when open; always true.
    bool Close();

    /// The blob's size in bytes (0 until opened).
    wxFileOffset GetLength() const override { return m_size; }
    bool IsSeekable() const override { return false; }

protected:
    size_t OnSysRead(void* buffer, size_t count) override;
    wxFileOffset OnSysSeek(wxFileOffset pos, wxSeekMode mode) override;
    wxFileOffset OnSysTell() const override { return m_position; }

private:
    void Init();
    void Fail(const wxString& function, const wxString& message);

    long long m_size;
    long long m_position;
    wxSQLite3Database* m_db;
    wxString m_table;
    wxString m_column;
    long long m_rowId;
    sqlite3_blob* m_blob;

    wxDECLARE_NO_COPY_CLASS(wxSQLBlobInputStream);
};
