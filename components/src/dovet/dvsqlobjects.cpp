// dvProjectSQLStorage: the documents' custom objects (rows of their own in
// the objects tables), thumbnail bundles, child lists and storage contexts.
#include "dovet/dvsqlstorage.h"

#include "dovet/dvobjectstore.h"
#include "dovet/dvsqlblobstream.h"
#include "dovet/dvsqlitedatabase.h"
#include "dovet/dvsqlprivate.h"
#include "dovet/dvsqltransaction.h"

#include <wx/log.h>

using namespace dvsql;

namespace {

// A context's location goes into statement text, so only the two object
// tables are accepted.
wxString TableOf(const dvStorageContext& context)
{
    const wxString& location = context.GetLocation();
    if (location == kObjects || location == kObjectsAutoSave)
        return location;
    wxLogError(wxS("dvProjectSQLStorage - \"%s\" is not a place for custom objects"), location);
    return wxString();
}

} // namespace

dvStorageContext dvProjectSQLStorage::GetStorageContext(dvProject* project, dvStorageContextType type) const
{
    return dvStorageContext(project, type == dvSTORAGE_CONTEXT_AUTOSAVE ? kObjectsAutoSave : kObjects);
}

bool dvProjectSQLStorage::LoadCustomObject(dvProject*, dvCustomObject* object, const dvStorageContext& context)
{
    if (!object)
        return false;
    const wxString table = TableOf(context);
    long long rowId = 0;
    if (table.empty() || FindRow(table, object->GetId(), rowId) <= 0)
        return false;
    bool ok = false;
    {
        wxSQLBlobInputStream reader(m_db, table, wxS("Data"), rowId);
        ok = reader.IsOk() && object->LoadStream(reader) && reader.GetLastError() != wxSTREAM_READ_ERROR;
    }
    if (!ok)
    {
        wxLogError(_("Could not load custom object %s."), object->GetTitle());
        return false;
    }
    object->SetModified(false);
    object->SetLoaded(true);
    return true;
}

bool dvProjectSQLStorage::SaveCustomObject(dvProject* project, dvCustomObject* object,
                                           const dvStorageContext& context)
{
    if (!project || !object || project->IsReadOnly())
        return false;
    wxByteBufferOutputStream stream;
    if (!object->SaveStream(stream) || !stream.IsOk())
        return false;
    const wxString table = TableOf(context);
    if (table.empty())
        return false;
    const wxString id = object->GetId();
    dvDocument* parent = object->GetParentDocument();
    const wxString parentKey = parent ? GetDocumentKey(parent) : wxString();

    bool ok = false;
    {
        dvSQLTransaction transaction(this, project);
        if (transaction.IsOk())
        {
            // The row of an object of a document stored since the last index
            // save goes with that document when the changes are cancelled.
            if (!RowExists(table, id) && parent && project->GetAddList().Index(parentKey, true) != wxNOT_FOUND &&
                project->GetAddList().Index(id, true) == wxNOT_FOUND)
                project->AppendToAddList(id);
            ok = WriteRow(table, id, parentKey, object->GetDataType(), object->GetTitle(), stream.GetBytes(),
                          stream.GetSize()) &&
                 transaction.Commit();
        }
    }
    if (!ok)
        wxLogError(_("Could not save custom object %s."), object->GetTitle());
    return ok;
}

bool dvProjectSQLStorage::DeleteCustomObject(dvProject* project, dvCustomObject* object,
                                             const dvStorageContext& context)
{
    if (!project || !object || project->IsReadOnly())
        return false;
    const wxString table = TableOf(context);
    if (table.empty())
        return false;
    dvSQLTransaction transaction(this, project);
    return transaction.IsOk() && DeleteDocumentObject(table, object->GetId()) && transaction.Commit();
}

bool dvProjectSQLStorage::CustomObjectExists(dvProject*, dvCustomObject* object, const dvStorageContext& context)
{
    if (!object)
        return false;
    const wxString table = TableOf(context);
    return !table.empty() && RowExists(table, object->GetId());
}

bool dvProjectSQLStorage::GetChildren(dvProject*, dvDocument* doc, wxArrayString& names)
{
    if (!m_db || !doc)
        return false;
    return dvObjectStore(m_db).GetChildren(kObjects, GetDocumentKey(doc), names);
}

// Thumbnail bundles are the thumbnail classes' own stream; until those
// classes exist no bundle can be read or written, and the callers make their
// thumbnails afresh as they do whenever none is stored.
bool dvProjectSQLStorage::GetThumbnailBundle(dvProjectManager*, dvProject*, dvDocument*, dvThumbnailBundle&, int)
{
    return false;
}

bool dvProjectSQLStorage::StoreThumbnailBundle(dvProjectManager*, dvProject*, dvDocument*, const dvThumbnailBundle&,
                                               int)
{
    return false;
}
