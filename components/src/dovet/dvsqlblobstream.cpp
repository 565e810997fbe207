#include "dovet/dvsqlblobstream.h"

#include "dovet/dvsqlitedatabase.h"

#include <wx/log.h>

#include <sqlite3.h>

#include <algorithm>

wxSQLBlobInputStream::wxSQLBlobInputStream(wxSQLite3Database* db, const wxString& table,
                                           const wxString& column, long long rowId)
{
    Init();
    m_db = db;
    m_table = table;
    m_column = column;
    m_rowId = rowId;
    Open();
}

wxSQLBlobInputStream::~wxSQLBlobInputStream()
{
    Close();
}

void wxSQLBlobInputStream::Init()
{
    m_size = 0;
    m_position = 0;
    m_db = nullptr;
    m_rowId = 0;
    m_blob = nullptr;
}

void wxSQLBlobInputStream::Fail(const wxString& function, const wxString& message)
{
    wxLogError(wxS("wxSQLBlobInputStream::%s - %s"), function, message);
    // A read error, not end of stream: a reader that stops at the end of the
    // stream would otherwise take a missing or damaged cell for a short one.
    m_lasterror = wxSTREAM_READ_ERROR;
}

bool wxSQLBlobInputStream::Open()
{
    Close();
    m_size = 0;
    m_position = 0;
    sqlite3* handle = dvSQLiteDatabase::GetHandle(m_db);
    if (!handle)
    {
        Fail(wxS("Open"), wxS("the database is not open"));
        return false;
    }
    sqlite3_blob* blob = nullptr;
    // A project file has only its main database; naming it is the documented
    // form of the call.
    const int rc = sqlite3_blob_open(handle, "main", m_table.utf8_str(), m_column.utf8_str(),
                                     m_rowId, 0, &blob);
    if (rc != SQLITE_OK || !blob)
    {
        sqlite3_blob_close(blob);
        Fail(wxS("Open"), wxString::FromUTF8(sqlite3_errmsg(handle)));
        return false;
    }
    m_blob = blob;
    m_size = sqlite3_blob_bytes(blob);
    m_lasterror = wxSTREAM_NO_ERROR;
    return true;
}

bool wxSQLBlobInputStream::Close()
{
    if (m_blob)
    {
        sqlite3_blob_close(m_blob);
        m_blob = nullptr;
    }
    return true;
}

size_t wxSQLBlobInputStream::OnSysRead(void* buffer, size_t count)
{
    if (!m_blob)
    {
        // Closed or never opened: keep the error (or end) that got it there,
        // and never look like a stream that simply has nothing yet.
        if (m_lasterror == wxSTREAM_NO_ERROR)
            m_lasterror = wxSTREAM_READ_ERROR;
        return 0;
    }
    if (count == 0)
        return 0;
    const long long rest = m_size - m_position;
    if (rest <= 0)
    {
        m_lasterror = wxSTREAM_EOF;
        return 0;
    }
    // Reading past the end of a blob is an error in SQLite, so the last chunk
    // is clamped to what is left. A blob is at most 2 GiB, so this fits an int.
    const int wanted = static_cast<int>(std::min<unsigned long long>(count, rest));
    const int rc = sqlite3_blob_read(m_blob, buffer, wanted, static_cast<int>(m_position));
    if (rc != SQLITE_OK)
    {
        sqlite3* handle = dvSQLiteDatabase::GetHandle(m_db);
        const wxString message = wxString::FromUTF8(handle ? sqlite3_errmsg(handle)
                                                           : sqlite3_errstr(rc));
        // The handle is of no further use after a failed read (a changed row
        // aborts it for good); closing it keeps later reads failing too.
        Close();
        Fail(wxS("OnSysRead"), message);
        return 0;
    }
    m_position += wanted;
    return static_cast<size_t>(wanted);
}

wxFileOffset wxSQLBlobInputStream::OnSysSeek(wxFileOffset, wxSeekMode)
{
    return wxInvalidOffset;
}
