// dvProjectSQLStorage and its handler: auto-saving unsaved work into the
// file's twin auto-save tables, offering it back after a crash, and
// recovering projects that were left in the auto-save registry.
#include "dovet/dvsqlstorage.h"

#include "dovet/dvautosave.h"
#include "dovet/dvfileutils.h"
#include "dovet/dvfilelock.h"
#include "dovet/dvobjectstore.h"
#include "dovet/dvsqlitedatabase.h"
#include "dovet/dvsqlprivate.h"
#include "dovet/dvsqltransaction.h"
#include "dovet/dvtemplate.h"
#include "dovet/dvview.h"
#include "fileutils/fileutils.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <vector>

using namespace dvsql;

// ---------------------------------------------------------------------------
// Auto-saving
// ---------------------------------------------------------------------------

bool dvProjectSQLStorage::AutoSaveProject(dvProjectManager* manager, dvProject* project)
{
    // A read-only file is never written, auto-saved work included.
    if (!project || !project->IsModified() || project->IsReadOnly())
        return true;
    if (!m_db)
        return false;

    const bool indexDue = project->GetLastAutoSavedTime() < project->GetLastModified();
    dvDocumentPtrArray modified;
    project->FindModifiedDocuments(modified, false);
    std::vector<dvDocument*> due;
    for (dvDocument* doc : modified)
        if (doc->GetTimeLastSaved() < doc->GetTimeLastModified())
            due.push_back(doc);
    if (!indexDue && due.empty())
        return true;

    wxBusyCursor busy;
    wxStatusBar* statusBar = nullptr;
    if (wxFrame* frame = manager ? manager->GetMainFrame() : nullptr)
        statusBar = frame->GetStatusBar();
    if (statusBar)
        statusBar->PushStatusText(_("Auto-saving..."), 0);

    bool ok = false;
    {
        dvSQLTransaction transaction(this, project);
        // The first auto-save after a manual save starts from empty tables:
        // rows left from before that save (an older index above all) must
        // not be recovered over it when this run writes no index.
        ok = transaction.IsOk() && (m_metaData.HasAutoSave || ClearAutoSaveData(project)) &&
             (!indexDue || DoSaveIndex(project, kIndexAutoSave, true, false));
        if (ok)
        {
            const dvStorageContext context = GetStorageContext(project, dvSTORAGE_CONTEXT_AUTOSAVE);
            for (dvDocument* doc : due)
            {
                if (dvView* view = doc->GetView())
                    view->TransferDataToDocument(doc);
                DoSaveDocument(manager, project, doc, kObjectsAutoSave, 0);
                if (doc->HasCustomData())
                    doc->SaveCustomData(context);
            }
            FillMetaData(project, m_metaData, true);
            ok = SaveMetaData(project, m_metaData) && transaction.Commit();
        }
    }
    if (ok)
    {
        const long now = long(wxGetLocalTime());
        // Documents stay modified: only the auto-save table has their edits.
        for (dvDocument* doc : due)
            doc->SetTimeLastSaved(now);
        if (indexDue)
        {
            project->SetLastAutoSavedTime(now);
            if (manager)
                manager->GetAutoSaveRegistry().Add(project->GetFilename(), project->GetFilename());
        }
        if (!project->GetTempFilename().empty() && manager && manager->GetTemporaryEditingSyncOnAutoSave())
            CopyFromTemporaryFileIfNecessary(project, false);
    }
    if (statusBar)
        statusBar->PopStatusText(0);
    return ok;
}

bool dvProjectSQLStorage::HasAutoSaveRows()
{
    dvObjectStore store(m_db);
    for (const wxString* table : {&kObjectsAutoSave, &kIndexAutoSave})
        if (m_db && store.HasTable(*table) && store.TableContainsData(*table))
            return true;
    return false;
}

bool dvProjectSQLStorage::ClearAutoSaveData(dvProject*)
{
    if (!m_db)
        return false;
    for (const wxString* table : {&kObjectsAutoSave, &kIndexAutoSave})
    {
        if (!HasTable(*table))
            continue;
        bool hasRows = false;
        try
        {
            wxSQLite3ResultSet rows = m_db->ExecuteQuery(wxS("SELECT rowid FROM ") + *table + wxS(" LIMIT 1;"));
            hasRows = !rows.Eof();
        }
        catch (const wxSQLite3Exception& e)
        {
            wxLogError(wxS("dvProjectSQLStorage::ClearAutoSaveData - %s"), e.GetMessage());
            return WriteFailed();
        }
        if (!hasRows)
            continue;
        if (!CanWrite())
            return false;
        try
        {
            m_db->ExecuteUpdate(wxS("DELETE FROM ") + *table + wxS(" ;"));
        }
        catch (const wxSQLite3Exception& e)
        {
            wxLogError(wxS("dvProjectSQLStorage::ClearAutoSaveData - %s"), e.GetMessage());
            return WriteFailed();
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Recovery on open
// ---------------------------------------------------------------------------

bool dvProjectSQLStorage::RecoverFromAutoSaveData(dvProject* project)
{
    if (!project || !m_db)
        return false;
    if (!m_metaData.HasAutoSave)
    {
        // Left-overs of auto-saves that a manual save superseded. Only a file
        // that has some is written to.
        if (!project->IsReadOnly() && HasAutoSaveRows())
        {
            dvSQLTransaction transaction(this, project);
            if (transaction.IsOk() && ClearAutoSaveData(project))
                transaction.Commit();
        }
        return true;
    }

    const wxString question =
        _("The application may have terminated abnormally and\nauto-save data is available.\n\n") +
        _("Would you like to recover the auto-saved data?\nIf you click on No, auto-saved data will be permanently deleted.\n\n") +
        _("If you click on Cancel, the project will not be opened\nand you will be prompted again next time.\n\n") +
        _("The project was last manually saved at ") + m_metaData.LastSaveTime + wxS(".\n") +
        _("The project was auto-saved at ") + m_metaData.LastAutoSaveTime + wxS(".");
    // Nobody to answer: keep everything for the next time someone can.
    const int answer = Ask(dvGetProjectManager(), question, wxYES_NO | wxCANCEL | wxICON_QUESTION, wxCANCEL,
                           _("Project File Recovery"), nullptr);
    if (answer != wxYES && answer != wxNO)
        return false;

    // All of it or nothing: a recovery that fails half way would leave a
    // file that is neither the saved nor the auto-saved state.
    dvSQLTransaction transaction(this, project);
    if (!transaction.IsOk())
        return false;
    if (answer == wxYES)
    {
        // The auto-saved index no longer lists these.
        DeleteListedRows(m_metaData.AutoSaveDeletedObjects, true);
        RestoreAutoSaveIndex();
        RestoreAutoSaveDocuments();
    }
    else
    {
        // The saved index never listed these.
        DeleteListedRows(m_metaData.AutoSaveAddedObjects, true);
    }
    ClearAutoSaveData(project);
    dvSQLMetaData metaData(m_metaData);
    metaData.HasAutoSave = false;
    metaData.AutoSaveAddedObjects.Clear();
    metaData.AutoSaveDeletedObjects.Clear();
    if (!SaveMetaData(project, metaData) || !transaction.Commit())
        return false;
    m_metaData = metaData;
    return true;
}

bool dvProjectSQLStorage::RestoreAutoSaveIndex()
{
    if (!CanWrite())
        return false;
    try
    {
        return m_db->ExecuteUpdate(wxS("INSERT OR REPLACE INTO ProjectIndex SELECT * FROM ProjectIndexAutoSave ")
                                   wxS("WHERE Id='index';")) == 1;
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("dvProjectSQLStorage::RestoreAutoSaveIndex - %s"), e.GetMessage());
        return WriteFailed();
    }
}

bool dvProjectSQLStorage::RestoreAutoSaveDocuments()
{
    if (!CanWrite())
        return false;
    try
    {
        wxArrayString ids;
        {
            wxSQLite3ResultSet rows = m_db->ExecuteQuery(wxS("SELECT Id FROM ProjectObjectsAutoSave;"));
            while (rows.NextRow())
                ids.Add(rows.GetString(0, wxEmptyString));
        }
        wxSQLite3Statement stmt = m_db->PrepareStatement(
            wxS("INSERT OR REPLACE INTO ProjectObjects SELECT * FROM ProjectObjectsAutoSave WHERE Id = ?;"));
        for (const wxString& id : ids)
        {
            stmt.Bind(1, id);
            stmt.ExecuteUpdate();
            stmt.Reset();
        }
        return true;
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("dvProjectSQLStorage::RestoreAutoSaveDocuments - %s"), e.GetMessage());
        return WriteFailed();
    }
}

// ---------------------------------------------------------------------------
// Start-up recovery (handler)
// ---------------------------------------------------------------------------

namespace {

// A lock that this user's crashed session left behind would stop the
// reopening; another user's lock is left alone.
void RemoveOwnStaleLock(const wxString& file)
{
    wxFileLockInfo lock;
    if (lock.LoadLockForFile(file, wxS("lock")) && lock.GetSystemUserName() == wxGetUserName())
        lock.RemoveLockForFile(file, wxS("lock"));
}

bool OpenThroughManager(dvProjectManager* manager, const wxString& file)
{
    return manager->Open(file, false, false) != nullptr;
}

} // namespace

bool dvProjectSQLStorageHandler::RecoverProject(dvProjectManager* manager, const dvAutoSaveItem& item,
                                                dvAutoSaveRegistry& registry)
{
    const wxString file = item.GetOriginalFilename();
    RemoveOwnStaleLock(file);
    registry.RemoveByOriginalFilename(file, false);
    if (!manager)
        return false;
    if (manager->FindProjectByFilename(file))
        return true;
    // Opening finds the auto-saved work and asks what to do with it.
    return OpenThroughManager(manager, file);
}

bool dvProjectSQLStorageHandler::RecoverRelocatedProject(dvProjectManager* manager, const dvAutoSaveItem& item,
                                                         dvAutoSaveRegistry& registry)
{
    const wxString original = item.GetOriginalFilename();
    const wxString temp = item.GetAutoSaveFilename();
    RemoveOwnStaleLock(original);
    auto drop = [&]() {
        registry.RemoveRelocatedByOriginalFilename(original, false);
        return false;
    };
    if (original.empty() || temp.empty() || !wxFileExists(temp) || !manager)
        return drop();
    if (wxFileExists(original) && dvIsReadOnly(original))
        return drop();

    bool copyBack = true;
    if (wxFileExists(original))
    {
        const wxDateTime originalTime = wxFileName(original).GetModificationTime();
        const wxDateTime tempTime = wxFileName(temp).GetModificationTime();
        wxString which;
        if (originalTime.IsValid() && tempTime.IsValid() && originalTime.IsLaterThan(tempTime))
            which = _("The original file was modified more recently than the temporary editing file. It may have been synchronised from another computer, so you may wish to click 'No' to save the file in another location while you resolve the two modified files.");
        else if (originalTime.IsValid() && tempTime.IsValid() && tempTime.IsLaterThan(originalTime))
            which = _("The temporary file was modified more recently than the original file. Clicking 'Yes' is recommended, to restore the temporary file as the application would have done before it crashed.");
        else
            which = _("The temporary file and original file have identical last-modified times.");
        const wxString message =
            _("For compatibility with the file syncing service you are using, your project was being edited in a temporary location when the application terminated abnormally.") +
            wxS("\n\n") + _("The original location was:") + wxS("\n") + original + wxS("\n") + wxS("\n") +
            _("The temporary location was:") + wxS("\n") + temp + wxS("\n\n") + which + wxS("\n\n") +
            _("Do you want to copy the file from the temporary location to the original location (Yes), or save the temporary file to a new location (No), or do nothing (Cancel)?");
        const int answer = manager->MsgBox(message, wxTheApp ? wxTheApp->GetAppName() : wxString(),
                                           wxYES_NO | wxCANCEL, manager->GetMainFrame());
        if (answer != wxYES && answer != wxNO)
            return drop();
        copyBack = answer == wxYES;
    }

    wxString destination = original;
    if (!copyBack)
    {
        registry.RemoveRelocatedByOriginalFilename(original, false);
        wxString kind = _("Project");
        wxString filter;
        if (dvProjectTemplate* projectTemplate =
                manager->FindProjectTemplateByExtension(FileUtilities::GetExtension(original)))
        {
            kind = projectTemplate->GetDisplayName(0);
            filter = projectTemplate->GetFilter();
        }
        const wxFileName where(original);
        wxFileDialog dialog(TopWindow(), SaveTitle(kind), where.GetPath(), where.GetFullName(), filter,
                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        destination = dialog.GetPath();
    }

    // The copy is opened as a database first, so that a journal the crashed
    // session left beside it is settled before anything is copied.
    if (destination != temp && !CopyDatabaseFile(temp, destination))
    {
        manager->MsgBox(wxString::Format(_("Sorry, could not copy %s to %s."), temp, destination),
                        wxMessageBoxCaptionStr, wxOK | wxCENTRE, nullptr);
        if (copyBack)
            registry.RemoveRelocatedByOriginalFilename(original, false);
        return false;
    }
    if (copyBack)
        registry.RemoveRelocatedByOriginalFilename(original, false);
    if (destination != temp)
        RemoveDatabaseFile(temp);
    return OpenThroughManager(manager, destination);
}
