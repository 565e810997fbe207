// dvProjectSQLStorage: operations on the project file as a whole: Save As,
// compaction, clean-up at close, and the temporary editing location (a copy
// elsewhere that the connection works on, put back at chosen moments).
#include "dovet/dvsqlstorage.h"

#include "dovet/dvautosave.h"
#include "dovet/dvmodule.h"
#include "dovet/dvobjectstore.h"
#include "dovet/dvsqlitedatabase.h"
#include "dovet/dvsqlprivate.h"
#include "dovet/dvtemplate.h"
#include "fileutils/fileutils.h"

#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/filename.h>

#include <sqlite3.h>

using namespace dvsql;

// ---------------------------------------------------------------------------
// Copying live databases
// ---------------------------------------------------------------------------

bool dvsql::RemoveDatabaseFile(const wxString& path)
{
    const bool removed = !wxFileExists(path) || wxRemoveFile(path);
    RemoveCompanionFiles(path);
    return removed;
}

bool dvsql::CopyDatabase(wxSQLite3Database* source, const wxString& target)
{
    sqlite3* from = dvSQLiteDatabase::GetHandle(source);
    if (!from || target.empty())
        return false;
    // A new file of our own beside the target, so that the target is
    // replaced in one rename and is never seen half written.
    const wxString temp = FileUtilities::CreateTempFileName(target + wxS(".tmp"),
                                                           wxFileExists(target) ? target : wxString());
    if (temp.empty())
        return false;

    sqlite3* to = nullptr;
    int rc = sqlite3_open_v2(temp.utf8_str(), &to, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
    {
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
        if (backup)
        {
            rc = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            rc = (rc == SQLITE_DONE && finished == SQLITE_OK) ? SQLITE_OK : (rc == SQLITE_DONE ? finished : rc);
        }
        else
            rc = sqlite3_errcode(to);
    }
    if (rc != SQLITE_OK)
        wxLogError(wxS("dvProjectSQLStorage - could not copy the project to %s: %s"), target,
                   wxString::FromUTF8(to ? sqlite3_errmsg(to) : sqlite3_errstr(rc)));
    const bool closed = sqlite3_close(to) == SQLITE_OK;
    if (rc != SQLITE_OK || !closed)
    {
        RemoveDatabaseFile(temp);
        return false;
    }
    // A journal left beside the target belongs to the old file; played back
    // into the new one it would damage it.
    RemoveCompanionFiles(target);
    if (!wxRenameFile(temp, target, true))
    {
        RemoveDatabaseFile(temp);
        return false;
    }
    return true;
}

bool dvsql::CopyDatabaseFile(const wxString& source, const wxString& target)
{
    dvSQLiteDatabase db;
    if (!wxFileExists(source) || !db.OpenWithDefences(source, WXSQLITE_OPEN_READWRITE))
        return false;
    const bool copied = CopyDatabase(&db, target);
    try
    {
        db.Close();
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogError(wxS("dvProjectSQLStorage - %s"), e.GetMessage());
    }
    return copied;
}

// ---------------------------------------------------------------------------
// The temporary editing location
// ---------------------------------------------------------------------------

bool dvProjectSQLStorage::CopyFromTemporaryFileIfNecessary(dvProject* project, bool removeTemp)
{
    if (!project || project->GetTempFilename().empty())
        return true;
    const wxString temp = project->GetTempFilename();
    const wxString original = project->GetFilename();
    // A read-only project's copy holds no changes.
    if (project->IsReadOnly())
        return removeTemp ? RemoveDatabaseFile(temp) : true;

    dvProjectManager* manager = dvGetProjectManager();
    for (;;)
    {
        bool copied;
        {
            wxLogNull quiet;
            // The live connection when it is on the copy, else the file.
            copied = (m_db && m_db->IsOpen()) ? CopyDatabase(m_db, original) : CopyDatabaseFile(temp, original);
        }
        if (copied)
            break;
        const int answer = Ask(manager, wxString::Format(_("Could not save %s.\nTry again?"), original),
                               wxYES_NO | wxICON_QUESTION, wxNO, _("File Save Problem"));
        if (answer != wxYES)
        {
            Ask(manager, wxString::Format(_("Could not copy %s to %s.\nPlease manually copy it."), temp, original),
                wxOK | wxICON_WARNING, wxOK, _("File Save Problem"));
            return false;
        }
    }
    if (removeTemp && !(m_db && m_db->IsOpen()))
        RemoveDatabaseFile(temp);
    return true;
}

// ---------------------------------------------------------------------------
// Closing and compacting
// ---------------------------------------------------------------------------

bool dvProjectSQLStorage::CleanUpProject(dvProjectManager*, dvProject* project)
{
    // Rows of deleted objects go only when the saved index no longer lists
    // them: a project closed without saving keeps them for the index in the
    // file, and a read-only file is never written.
    if (project && m_db && !project->IsReadOnly() && !project->IsIndexModified() &&
        !project->GetDeleteList().IsEmpty())
        PurgeDeletingObjects(project, nullptr);
    CloseDatabase();
    if (project)
    {
        CopyFromTemporaryFileIfNecessary(project, true);
        project->SetTempFilename(wxEmptyString);
    }
    return true;
}

bool dvProjectSQLStorage::Compact(dvProjectManager* manager, dvProject* project)
{
    if (!m_db || !project || project->IsReadOnly() || InTransaction())
        return false;
    {
        wxBusyCursor busy;
        if (!dvObjectStore(m_db).Vacuum())
            return false;
    }
    if (!project->GetTempFilename().empty() && manager && manager->GetTemporaryEditingSyncOnSaveProject())
        CopyFromTemporaryFileIfNecessary(project, false);
    return true;
}

// ---------------------------------------------------------------------------
// Save As
// ---------------------------------------------------------------------------

bool dvProjectSQLStorage::SaveProjectAs(dvProjectManager* manager, dvProject* project)
{
    if (!project || !project->GetTemplate() || !m_db)
        return false;
    dvProjectTemplate* projectTemplate = project->GetTemplate();
    const wxFileName current(project->GetFilename());
    wxFileDialog dialog(TopWindow(), _("Save As"), current.GetPath(), current.GetFullName(),
                        projectTemplate->GetFilter(), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    return SaveProjectAs(manager, project, dialog.GetPath());
}

bool dvProjectSQLStorage::SaveProjectAs(dvProjectManager* manager, dvProject* project, const wxString& path)
{
    if (!project || !project->GetTemplate() || !m_db || path.empty())
        return false;
    const wxString kind = project->GetTemplate()->GetDisplayName(0);
    const wxString oldFile = project->GetFilename();
    if (path == oldFile)
    {
        Ask(manager, _("Sorry, cannot save to the same location."), wxOK | wxICON_WARNING, wxOK);
        return false;
    }

    // A project holding a lock takes it along. The lock at the new name is
    // taken in one exclusive create before anything else happens: a lock
    // file there means someone else has that file open, so it is neither
    // overwritten nor saved over, and the project stays where it is, with
    // its lock.
    wxFileLockInfo& lock = project->GetFileLockInfo();
    const bool moveLock = !lock.GetSessionId().empty() && wxFileLockInfo::HasLock(oldFile, wxS("lock"));
    const wxString newLock = wxFileLockInfo::GetLockFilename(path, wxS("lock"));
    if (moveLock && !lock.SaveLockExclusive(newLock))
    {
        wxLogError(_("Could not create file lock."));
        return false;
    }

    const bool saveChanges = project->IsModified() && !project->IsReadOnly();
    const wxString oldTemp = project->GetTempFilename();
    // The old location gets what its copy holds: the state of the last save.
    if (!project->IsReadOnly() && !oldTemp.empty())
    {
        CopyFromTemporaryFileIfNecessary(project, false);
        if (manager)
        {
            dvAutoSaveRegistry& registry = manager->GetAutoSaveRegistry();
            if (registry.RemoveRelocatedByOriginalFilename(oldFile, false))
                registry.SaveRegistry();
        }
    }

    wxString copy;
    wxString target = path;
    if (manager && manager->GetTemporaryEditingFile(path, copy) && !copy.empty() && copy != path)
        target = copy;

    // The new file starts as a copy of the file as last saved, taken from the
    // live connection; the unsaved changes are then saved into the new file
    // only, so the old file keeps its last saved state untouched. The file
    // the connection is on is never replaced under it.
    if (target == oldFile || target == oldTemp || !CopyDatabase(m_db, target))
    {
        if (moveLock)
            lock.RemoveLock(newLock);
        Ask(manager, wxString::Format(_("Sorry, cannot open this %s file."), kind), wxOK | wxICON_WARNING, wxOK);
        return false;
    }

    // The old lock goes only when it is still ours.
    if (moveLock)
    {
        wxFileLockInfo inFile;
        if (inFile.LoadLockForFile(oldFile, wxS("lock")) && inFile.GetSessionId() == lock.GetSessionId())
            inFile.RemoveLockForFile(oldFile, wxS("lock"));
    }

    CloseDatabase();
    if (target != path)
        project->SetTempFilename(target);
    else
    {
        if (!oldTemp.empty())
            RemoveDatabaseFile(oldTemp);
        project->SetTempFilename(wxEmptyString);
    }
    project->SetFilename(path);
    if (!OpenDatabase(target) || !CheckSchema())
    {
        CloseDatabase();
        Ask(manager, wxString::Format(_("Sorry, cannot open this %s file."), kind), wxOK | wxICON_WARNING, wxOK);
        return false;
    }
    // The storage's metadata record must describe the new file.
    if (!LoadMetaData(project, m_metaData))
        m_metaData.Init();
    if (saveChanges && !project->Save(dvSAVE_NO_PROMPT))
        return false;

    if (manager && !project->GetTempFilename().empty())
    {
        dvAutoSaveRegistry& registry = manager->GetAutoSaveRegistry();
        registry.AddRelocated(path, project->GetTempFilename());
        registry.SaveRegistry();
    }
    project->RefreshProjectTitle();
    if (manager && manager->GetFileHistory())
        manager->GetFileHistory()->AddFileToHistory(path);
    for (dvModule* module : dvModuleList(dvModule::GetModules()))
        if (!module->OnProjectSaveAsPost(project, path))
            return false;
    return true;
}
