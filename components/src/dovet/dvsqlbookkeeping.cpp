// dvProjectSQLStorage: new documents and the bookkeeping of rows added and
// deleted since the index was last saved (the project's add and delete
// lists hold row keys).
#include "dovet/dvsqlstorage.h"

#include "dovet/dvsqlprivate.h"
#include "dovet/dvsqltransaction.h"

using namespace dvsql;

bool dvProjectSQLStorage::InitializeNewDocument(dvProjectManager*, dvProject* project, dvDocument* doc, int flags,
                                                dvDocumentData* data)
{
    if (!project || !doc)
        return false;
    doc->SetCreationDate(wxDateTime::Now());
    doc->SetModified(true);
    doc->SetLoaded(true);
    doc->SetId(project->AllocateNewId());
    if (!doc->NewDocumentPrompt(TopWindow(), flags, data))
        return false;
    project->SetIndexModified(true, false);
    if (!doc->ShouldSave())
        return true;
    const wxString key = GetDocumentKey(doc);
    project->AppendToAddList(key);
    project->RemoveFromDeleteList(key);
    return doc->Save(dvSAVE_NO_PROMPT);
}

bool dvProjectSQLStorage::ShouldKeepBooks(dvDocument* doc) const
{
    return doc && doc->GetOwnsFile() && doc->ShouldSave();
}

bool dvProjectSQLStorage::RecordNewObject(dvProjectManager*, dvProject* project, dvDocument* doc)
{
    if (project && ShouldKeepBooks(doc))
    {
        project->AppendToAddList(GetDocumentKey(doc));
        project->RemoveFromDeleteList(GetDocumentKey(doc));
    }
    return true;
}

bool dvProjectSQLStorage::UnrecordNewObject(dvProjectManager*, dvProject* project, dvDocument* doc)
{
    if (project && ShouldKeepBooks(doc))
        project->RemoveFromAddList(GetDocumentKey(doc));
    return true;
}

bool dvProjectSQLStorage::ScheduleObjectForDeletion(dvProjectManager*, dvProject* project, dvDocument* doc)
{
    if (project && ShouldKeepBooks(doc))
        project->AppendToDeleteList(GetDocumentKey(doc));
    return true;
}

bool dvProjectSQLStorage::UnscheduleObjectForDeletion(dvProjectManager*, dvProject* project, dvDocument* doc)
{
    if (project && ShouldKeepBooks(doc))
        project->RemoveFromDeleteList(GetDocumentKey(doc));
    return true;
}

bool dvProjectSQLStorage::PurgeDeletingObjects(dvProject* project, dvDocument* doc)
{
    if (!project)
        return false;
    // A read-only file is never written; without a file there is nothing to
    // purge.
    if (project->IsReadOnly() || !m_db)
        return true;
    dvSQLTransaction transaction(this, project);
    return transaction.IsOk() && PurgeRows(project, doc) && transaction.Commit();
}

bool dvProjectSQLStorage::PurgeRows(dvProject* project, dvDocument* doc)
{
    const wxArrayString keys(project->GetDeleteList());
    for (const wxString& key : keys)
    {
        if (doc && !doc->IsCustomDataChild(key))
            continue;
        // A row that is already gone is simply not deleted.
        DeleteDocumentObject(kObjects, key);
        if (doc)
            project->RemoveFromDeleteList(key);
    }
    if (!doc)
        project->ClearDeleteList();
    return !m_transactionFailed;
}

bool dvProjectSQLStorage::DeleteListedRows(const wxArrayString& keys, bool autoSaveTableToo)
{
    for (const wxString& key : keys)
    {
        DeleteDocumentObject(kObjects, key);
        if (autoSaveTableToo)
            DeleteDocumentObject(kObjectsAutoSave, key);
    }
    return !m_transactionFailed;
}
