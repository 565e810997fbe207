// dvProjectSQLStorage: saving a project into its file (documents, the index
// with its project data, the metadata and memo rows, each save in one
// transaction), the save-on-close decision and cancelling structure changes.
#include "dovet/dvsqlstorage.h"

#include "dovet/dvautosave.h"
#include "dovet/dvfileutils.h"
#include "dovet/dvmodule.h"
#include "dovet/dvsqlitedatabase.h"
#include "dovet/dvsqlprivate.h"
#include "dovet/dvsqltransaction.h"
#include "dovet/dvtemplate.h"

#include <wx/datstrm.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/utils.h>

using namespace dvsql;

bool dvsql::WriteIndexBlob(dvProject* project, wxByteBufferOutputStream& stream)
{
    wxDataOutputStream data(stream, wxConvUTF8);
    if (!project->SaveIndex(stream, data))
        return false;
    // The project data follows the index in the same blob; a project that
    // failed to write it would not open again, so that is a failure too.
    if (project->CanSaveProjectData() && !project->SaveProjectData(stream))
        return false;
    return stream.IsOk();
}

namespace {

wxString ParentKey(const dvProjectSQLStorage& storage, const dvDocument* doc)
{
    return doc->GetParent() ? storage.GetDocumentKey(doc->GetParent()) : wxString();
}

wxString CompactingHint()
{
    return wxS("\n") + _("You may be able to fix the project by compacting it.");
}

} // namespace

// ---------------------------------------------------------------------------
// The whole project
// ---------------------------------------------------------------------------

bool dvProjectSQLStorage::SaveProject(dvProjectManager* manager, dvProject* project, int flags)
{
    if (!m_db || !project)
        return false;
    // A read-only project is never written; like its documents, it counts
    // as saved.
    if (project->IsReadOnly())
        return true;
    const bool wasModified = project->IsModified();

    const bool named = project->IsProjectNamed();
    if (!named)
    {
        dvProjectTemplate* projectTemplate = project->GetTemplate();
        if (!projectTemplate)
            return false;
        const wxFileName current(project->GetFilename());
        wxFileDialog dialog(TopWindow(), SaveTitle(projectTemplate->GetDisplayName(0)), current.GetPath(),
                            current.GetFullName(), projectTemplate->GetFilter(),
                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        project->SetFilename(dialog.GetPath());
    }

    // Nothing to write: the file is not touched at all.
    if (!named || wasModified || MemoNeedsWriting(project))
    {
        dvSQLTransaction transaction(this, project, project->GetProjectRootNode());
        if (!transaction.IsOk())
            return false;
        if (named)
        {
            if (project->IsContentModified() && !project->SaveDocuments(flags))
                return false;
            if (project->IsIndexModified() && !SaveIndex(project))
                return false;
        }
        else
        {
            if (project->IsIndexModified() && !SaveIndex(project))
                return false;
            if (project->IsContentModified() && !project->SaveDocuments(0))
                return false;
        }
        project->SetLastAutoSavedTime(long(wxGetLocalTime()));
        if (wasModified)
        {
            project->NotifyCombinedSave();
            FillMetaData(project, m_metaData, false);
            if (!SaveMetaData(project, m_metaData))
                return false;
        }
        if (!WriteMemoRow(project))
            return false;
        if (!transaction.Commit())
            return false;
    }
    else
        project->SetLastAutoSavedTime(long(wxGetLocalTime()));

    // The file now holds the saved state; the auto-saved work it superseded
    // is no longer worth offering.
    if (wasModified && manager)
    {
        dvAutoSaveRegistry& registry = manager->GetAutoSaveRegistry();
        if (registry.RemoveByOriginalFilename(project->GetFilename(), false))
            registry.SaveRegistry();
    }
    if (!project->GetTempFilename().empty() && manager && manager->GetTemporaryEditingSyncOnSaveProject())
        CopyFromTemporaryFileIfNecessary(project, false);
    return true;
}

bool dvProjectSQLStorage::SaveIndex(dvProject* project)
{
    if (!project)
        return false;
    if (!m_db)
    {
        if (!project->IsProjectNamed() || !InitialiseDatabase(project, project->GetFilename()))
            return false;
    }
    dvProjectManager* manager = dvGetProjectManager();
    wxBusyCursor busy;
    dvSQLTransaction transaction(this, project);
    if (!transaction.IsOk())
        return false;

    const bool written = DoSaveIndex(project, kIndex, false, false);
    if (manager)
        manager->ClearClipboardIfFromProject(project);
    // Only an index that is really in the file may forget the deleted rows
    // and the added keys: the index that stays in the file otherwise still
    // lists those objects.
    if (written)
    {
        if (!PurgeRows(project, nullptr))
            return false;
        project->ClearAddList();
        project->SetIndexModified(false, false);
    }
    if (manager)
    {
        manager->RefreshTitles();
        if (wxFileHistory* history = manager->GetFileHistory())
            history->AddFileToHistory(project->GetFilename());
    }
    if (written && !WriteMemoRow(project))
        return false;
    return transaction.Commit() && written;
}

bool dvProjectSQLStorage::DoSaveIndex(dvProject* project, const wxString& table, bool autoSave, bool)
{
    if (!project)
        return false;
    const wxString fileName = project->GetFilename();
    if (!autoSave)
    {
        for (dvModule* module : dvModuleList(dvModule::GetModules()))
            if (!module->OnProjectSavePre(project, fileName))
                return false;
    }
    wxByteBufferOutputStream stream;
    if (!WriteIndexBlob(project, stream))
        return false;
    // A row that cannot be written fails the whole save (which is rolled
    // back and reported); carrying on would leave the file's index behind
    // the rows written with it.
    if (!WriteRow(table, kIndexRow, wxEmptyString, wxS("Index"), project->GetProjectName(), stream.GetBytes(),
                  stream.GetSize()))
        return false;
    if (!autoSave)
    {
        for (dvModule* module : dvModuleList(dvModule::GetModules()))
            if (!module->OnProjectSavePost(project, fileName))
                return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Documents
// ---------------------------------------------------------------------------

bool dvProjectSQLStorage::SaveDocument(dvProjectManager* manager, dvProject* project, dvDocument* doc,
                                       int flags)
{
    if (!doc || !project)
        return false;
    if (!doc->ShouldSave())
        return true;
    dvSQLTransaction transaction(this, project, doc);
    if (!transaction.IsOk())
        return false;
    if (!DoSaveDocument(manager, project, doc, kObjects, flags))
        return false;
    if (doc->HasCustomData())
        doc->SaveCustomData(project->GetStorageContext(dvSTORAGE_CONTEXT_SAVED));
    doc->SetModified(false);
    // The saved row supersedes the auto-saved one: a later recovery must not
    // put the older auto-saved content back over it.
    if (m_metaData.HasAutoSave)
        DeleteDocumentObject(kObjectsAutoSave, GetDocumentKey(doc));
    return transaction.Commit();
}

bool dvProjectSQLStorage::DoSaveDocument(dvProjectManager* manager, dvProject*, dvDocument* doc,
                                         const wxString& table, int)
{
    if (!doc)
        return false;
    wxByteBufferOutputStream stream;
    if (doc->SaveStream(stream) && stream.IsOk())
    {
        // A failed row fails the whole save, which is rolled back and
        // reported once.
        return WriteRow(table, GetDocumentKey(doc), ParentKey(*this, doc), doc->GetClassInfo()->GetClassName(),
                        doc->GetName(), stream.GetBytes(), stream.GetSize());
    }
    // The document could not give its content; nothing was stored.
    const wxString message =
        wxString::Format(_("Could not save %s.\nIgnore the error and continue? Pressing Yes may result in data loss."),
                         doc->GetName()) +
        CompactingHint();
    if (Ask(manager, message, wxYES_NO | wxICON_QUESTION, wxNO, _("File Save Problem")) != wxYES)
        return false;
    // Giving up an auto-saved copy must not make the document count as
    // saved: its edits would then never reach the saved table.
    if (table == kObjects)
        doc->SetModified(false);
    return true;
}

// ---------------------------------------------------------------------------
// Memo data
// ---------------------------------------------------------------------------

bool dvProjectSQLStorage::MemoNeedsWriting(dvProject* project)
{
    return !project->IsReadOnly() && !dvIsReadOnly(project->GetFilename()) && project->CanSaveMemoData() &&
           project->MemoDataChanged();
}

bool dvProjectSQLStorage::WriteMemoRow(dvProject* project)
{
    if (!MemoNeedsWriting(project))
        return true;
    wxByteBufferOutputStream stream;
    if (!project->SaveMemoData(stream) || !stream.IsOk())
    {
        wxLogError(wxS("dvProjectSQLStorage::SaveMemoData - the memo data of %s could not be written"),
                   project->GetProjectName());
        return true;
    }
    return WriteRow(kIndex, kMemoRow, wxEmptyString, wxS("Memo"), project->GetProjectName(), stream.GetBytes(),
                    stream.GetSize());
}

bool dvProjectSQLStorage::SaveMemoData(dvProject* project)
{
    if (!project || !MemoNeedsWriting(project))
        return true;
    dvSQLTransaction transaction(this, project);
    return transaction.IsOk() && WriteMemoRow(project) && transaction.Commit();
}

// ---------------------------------------------------------------------------
// Closing: save, keep or forget
// ---------------------------------------------------------------------------

bool dvProjectSQLStorage::SaveProjectIfModified(dvProjectManager* manager, dvProject* project, bool prompt)
{
    if (!project)
        return false;
    // Without a file there is nothing to keep unless there are changes.
    if (!m_db)
        return !project->IsModified();

    if (!project->IsModified())
    {
        dvSQLMetaData fresh;
        if (!project->IsReadOnly() && LoadMetaData(project, fresh) && fresh.HasAutoSave)
        {
            // Auto-saved work older than what the file holds now.
            dvSQLTransaction transaction(this, project);
            fresh.HasAutoSave = false;
            fresh.AutoSaveAddedObjects.Clear();
            fresh.AutoSaveDeletedObjects.Clear();
            if (transaction.IsOk() && ClearAutoSaveData(project) && SaveMetaData(project, fresh) &&
                transaction.Commit())
                m_metaData = fresh;
        }
        SaveMemoData(project);
        return true;
    }
    if (!prompt)
        return SaveProject(manager, project, 1);

    const int answer =
        Ask(manager, wxString::Format(_("Do you want to save changes to %s?"), project->GetFilename()),
            wxYES_NO | wxCANCEL | wxICON_QUESTION, wxCANCEL);
    if (answer == wxYES)
        return SaveProject(manager, project, 0);
    if (answer == wxNO)
    {
        CancelProjectIndexChanges(manager, project);
        return true;
    }
    return false;
}

bool dvProjectSQLStorage::CancelProjectIndexChanges(dvProjectManager* manager, dvProject* project)
{
    if (!project)
        return false;
    project->SetAllModified(false, false);
    if (manager)
        manager->ClearClipboardIfFromProject(project);
    dvSQLMetaData fresh;
    const bool clearAutoSave = m_db && !project->IsReadOnly() && LoadMetaData(project, fresh) && fresh.HasAutoSave;
    if (m_db && !project->IsReadOnly() && (clearAutoSave || !project->GetAddList().IsEmpty()))
    {
        dvSQLTransaction transaction(this, project);
        if (transaction.IsOk())
        {
            // Stored since the last index save; the saved index knows
            // nothing of them.
            for (const wxString& key : wxArrayString(project->GetAddList()))
                DeleteDocumentObject(kObjects, key);
            if (clearAutoSave)
            {
                fresh.HasAutoSave = false;
                fresh.AutoSaveAddedObjects.Clear();
                fresh.AutoSaveDeletedObjects.Clear();
                ClearAutoSaveData(project);
                SaveMetaData(project, fresh);
            }
            if (transaction.Commit() && clearAutoSave)
                m_metaData = fresh;
        }
    }
    // The rows of objects deleted since the last save stay: the saved index
    // still lists them.
    project->ClearAddList();
    project->ClearDeleteList();
    return true;
}
