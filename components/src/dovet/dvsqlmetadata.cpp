// The metadata row "Current" of the SQLite project file: the in-memory
// record, its list encoding, and reading, writing and filling it.
#include "dovet/dvsqlstorage.h"

#include "dovet/dvsqlitedatabase.h"
#include "dovet/dvsqlprivate.h"

#include <wx/datetime.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

using namespace dvsql;

// ---------------------------------------------------------------------------
// dvSQLMetaData
// ---------------------------------------------------------------------------

void dvSQLMetaData::Init()
{
    DbFormatVersion = 0.0f;
    HasAutoSave = false;
    LastSaveTime.clear();
    LastAutoSaveTime.clear();
    AutoSaveAddedObjects.Clear();
    AutoSaveDeletedObjects.Clear();
}

void dvSQLMetaData::Copy(const dvSQLMetaData& other)
{
    DbFormatVersion = other.DbFormatVersion;
    HasAutoSave = other.HasAutoSave;
    LastSaveTime = other.LastSaveTime;
    LastAutoSaveTime = other.LastAutoSaveTime;
    AutoSaveAddedObjects = other.AutoSaveAddedObjects;
    AutoSaveDeletedObjects = other.AutoSaveDeletedObjects;
}

wxString dvSQLMetaData::ArrayToString(const wxArrayString& items)
{
    wxString text;
    bool first = true;
    for (const wxString& item : items)
    {
        if (item.Contains(wxS("|")))
        {
            wxLogWarning(wxS("dvSQLMetaData::ArrayToString - \"%s\" cannot be listed"), item);
            continue;
        }
        if (!first)
            text += wxS("|");
        text += item;
        first = false;
    }
    return text;
}

void dvSQLMetaData::StringToArray(const wxString& text, wxArrayString& items)
{
    wxStringTokenizer tokens(text, wxS("|"));
    while (tokens.HasMoreTokens())
        items.Add(tokens.GetNextToken());
}

// ---------------------------------------------------------------------------
// Metadata
// ---------------------------------------------------------------------------

bool dvProjectSQLStorage::LoadMetaData(dvProject*, dvSQLMetaData& metaData)
{
    if (!HasTable(kVariables))
        return false;
    try
    {
        wxSQLite3ResultSet rows = m_db->ExecuteQuery(
            wxS("SELECT DbFormatVersion, HasAutoSave, LastSaveTime, LastAutoSaveTime, AutoSaveAddedObjects, ")
            wxS("AutoSaveDeletedObjects FROM ProjectVariables WHERE Id = 'Current';"));
        if (rows.Eof())
            return false;
        metaData.DbFormatVersion = float(rows.GetDouble(0, 0.0));
        metaData.HasAutoSave = rows.GetInt(1, 0) != 0;
        metaData.LastSaveTime = rows.GetString(2, wxEmptyString);
        metaData.LastAutoSaveTime = rows.GetString(3, wxEmptyString);
        wxArrayString added, deleted;
        dvSQLMetaData::StringToArray(rows.GetString(4, wxEmptyString), added);
        dvSQLMetaData::StringToArray(rows.GetString(5, wxEmptyString), deleted);
        metaData.AutoSaveAddedObjects = added;
        metaData.AutoSaveDeletedObjects = deleted;
        return true;
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("dvProjectSQLStorage::LoadMetaData - %s"), e.GetMessage());
        return false;
    }
}

bool dvProjectSQLStorage::SaveMetaData(dvProject* project, const dvSQLMetaData& metaData)
{
    if (!CanWrite())
        return false;
    if (!HasTable(kVariables) && !CreateMetaDataTable(project))
        return false;
    const wxString added = dvSQLMetaData::ArrayToString(metaData.AutoSaveAddedObjects);
    const wxString deleted = dvSQLMetaData::ArrayToString(metaData.AutoSaveDeletedObjects);
    try
    {
        const wxString sql =
            RowExists(kVariables, wxS("Current"))
                ? wxS("UPDATE ") + kVariables +
                      wxS(" SET DbFormatVersion = ?, HasAutoSave = ?, LastSaveTime = ?, LastAutoSaveTime = ?, ")
                      wxS("AutoSaveAddedObjects = ?, AutoSaveDeletedObjects = ? WHERE Id = 'Current';")
                : wxS("INSERT INTO ") + kVariables + wxS(" VALUES ('Current', ?, ?, ?, ?, ?, ?);");
        wxSQLite3Statement stmt = m_db->PrepareStatement(sql);
        stmt.Bind(1, double(metaData.DbFormatVersion));
        stmt.Bind(2, metaData.HasAutoSave ? 1 : 0);
        stmt.Bind(3, metaData.LastSaveTime);
        stmt.Bind(4, metaData.LastAutoSaveTime);
        stmt.Bind(5, added);
        stmt.Bind(6, deleted);
        return stmt.ExecuteUpdate() == 1 || WriteFailed();
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("dvProjectSQLStorage::SaveMetaData - %s"), e.GetMessage());
        return WriteFailed();
    }
}

void dvProjectSQLStorage::FillMetaData(dvProject* project, dvSQLMetaData& metaData, bool autoSave)
{
    metaData.DbFormatVersion = 1.0f;
    metaData.AutoSaveAddedObjects.Clear();
    metaData.AutoSaveDeletedObjects.Clear();
    const wxString now = wxDateTime::Now().Format(wxS("%c"));
    if (autoSave)
    {
        if (project)
        {
            metaData.AutoSaveAddedObjects = project->GetAddList();
            metaData.AutoSaveDeletedObjects = project->GetDeleteList();
        }
        metaData.LastAutoSaveTime = now;
        metaData.HasAutoSave = true;
    }
    else
    {
        metaData.LastSaveTime = now;
        metaData.HasAutoSave = false;
    }
}
