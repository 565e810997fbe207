// dvSQLTransaction: one save of a project file as one SQLite transaction.
#include "dovet/dvsqltransaction.h"

#include "dovet/dvsqlitedatabase.h"
#include "dovet/dvsqlprivate.h"

#include <wx/log.h>

#include <sqlite3.h>

namespace {

wxString NameOf(const dvProject* project)
{
    return project ? project->GetFilename() : wxString(_("this project"));
}

sqlite3* HandleOf(wxSQLite3Database* db)
{
    return dvSQLiteDatabase::GetHandle(db);
}

} // namespace

// ---------------------------------------------------------------------------
// dvSQLTransaction
// ---------------------------------------------------------------------------

dvSQLTransaction::dvSQLTransaction(dvProjectSQLStorage* storage, dvProject* project, dvDocument* documents)
    : m_storage(storage), m_project(project)
{
    if (!storage || !HandleOf(storage->m_db))
        return;
    if (storage->m_transactionDepth > 0)
    {
        ++storage->m_transactionDepth;
        m_ok = !storage->m_transactionFailed;
        if (!m_ok)
        {
            m_done = true;
            --storage->m_transactionDepth;
        }
        return;
    }
    try
    {
        storage->m_db->ExecuteUpdate("BEGIN IMMEDIATE;");
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("dvProjectSQLStorage - could not begin writing: %s"), e.GetMessage());
        wxLogError(_("Could not save %s."), NameOf(project));
        return;
    }
    storage->m_transactionDepth = 1;
    storage->m_transactionFailed = false;
    m_outermost = true;
    m_ok = true;
    m_metaData = storage->m_metaData;
    if (project)
    {
        m_addList = project->GetAddList();
        m_deleteList = project->GetDeleteList();
        m_indexModified = project->IsIndexModified();
        m_contentModified = project->IsContentModified();
    }
    RememberDocuments(documents);
}

dvSQLTransaction::~dvSQLTransaction()
{
    if (!m_ok || m_done)
        return;
    if (m_outermost)
        Rollback(m_storage->m_transactionFailed);
    else
    {
        m_storage->m_transactionFailed = true;
        --m_storage->m_transactionDepth;
    }
}

void dvSQLTransaction::RememberDocuments(dvDocument* root)
{
    std::vector<dvDocument*> pending;
    if (root)
        pending.push_back(root);
    while (!pending.empty())
    {
        dvDocument* doc = pending.back();
        pending.pop_back();
        if (doc->IsModified())
            m_modifiedDocuments.push_back(doc);
        for (dvDocument* child : doc->GetChildren())
            pending.push_back(child);
    }
}

bool dvSQLTransaction::Commit()
{
    if (!m_ok || m_done)
        return false;
    m_done = true;
    if (!m_outermost)
    {
        --m_storage->m_transactionDepth;
        return !m_storage->m_transactionFailed;
    }
    sqlite3* handle = HandleOf(m_storage->m_db);
    if (m_storage->m_transactionFailed || !handle || sqlite3_get_autocommit(handle))
    {
        Rollback(true);
        return false;
    }
    try
    {
        m_storage->m_db->ExecuteUpdate("COMMIT;");
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("dvProjectSQLStorage - could not finish writing: %s"), e.GetMessage());
        Rollback(true);
        return false;
    }
    m_storage->m_transactionDepth = 0;
    m_storage->m_transactionFailed = false;
    return true;
}

void dvSQLTransaction::Rollback(bool report)
{
    m_done = true;
    if (report)
        wxLogError(wxS("%s"), wxString::Format(_("Could not save %s."), NameOf(m_project)) + wxS("\n") +
                                  _("You may be able to fix the project by compacting it."));
    sqlite3* handle = HandleOf(m_storage->m_db);
    if (handle && !sqlite3_get_autocommit(handle))
    {
        try
        {
            m_storage->m_db->ExecuteUpdate("ROLLBACK;");
        }
        catch (const wxSQLite3Exception& e)
        {
            wxLogError(wxS("dvProjectSQLStorage - could not undo an unfinished save: %s"), e.GetMessage());
        }
    }
    m_storage->m_transactionDepth = 0;
    m_storage->m_transactionFailed = false;
    m_storage->m_metaData = m_metaData;
    if (!m_project)
        return;
    // The file is as it was before; so is what the project knows about it.
    m_project->ClearAddList();
    for (const wxString& key : m_addList)
        m_project->AppendToAddList(key);
    m_project->ClearDeleteList();
    for (const wxString& key : m_deleteList)
        m_project->AppendToDeleteList(key);
    for (dvDocument* doc : m_modifiedDocuments)
        if (!doc->IsModified())
            doc->SetModified(true);
    m_project->SetIndexModified(m_indexModified, false);
    m_project->SetContentModified(m_contentModified, false);
}
