// dvProjectSQLStorage: creating a project file, opening one and reading a
// document's row.
#include "dovet/dvsqlstorage.h"

#include "dovet/dvsqlblobstream.h"
#include "dovet/dvsqlitedatabase.h"
#include "dovet/dvsqlprivate.h"
#include "dovet/dvtemplate.h"
#include "fileutils/fileutils.h"

#include <wx/filename.h>
#include <wx/utils.h>

using namespace dvsql;

// ---------------------------------------------------------------------------
// A new file
// ---------------------------------------------------------------------------

bool dvProjectSQLStorage::NewProject(dvProjectManager*, dvProject* project, const wxString& fileName,
                                     dvDocumentData*)
{
    if (!project)
        return false;
    project->SetFilename(fileName);
    project->SetProjectNamed(true);
    if (!InitialiseDatabase(project, fileName))
        return false;
    if (m_db && m_db->IsOpen())
    {
        project->SetAllModified(true, false);
        return true;
    }
    CloseDatabase();
    return false;
}

bool dvProjectSQLStorage::WriteInitialRows(dvProject* project)
{
    // The file must open as the empty project it is even if it is never
    // saved: it gets its index and its metadata row straight away.
    wxByteBufferOutputStream index;
    if (!WriteIndexBlob(project, index))
        return WriteFailed();
    if (!WriteRow(kIndex, kIndexRow, wxEmptyString, wxS("Index"), project->GetProjectName(), index.GetBytes(),
                  index.GetSize()))
        return false;
    dvSQLMetaData metaData;
    metaData.DbFormatVersion = 1.0f;
    if (!SaveMetaData(project, metaData))
        return false;
    m_metaData = metaData;
    return true;
}

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------

bool dvProjectSQLStorage::OpenProject(dvProjectManager* manager, dvProject* project, const wxString& fileName,
                                      dvProject::dvProjectFailureReason& reason)
{
    reason = dvProject::dvProjectFailureNone;
    // No connection outlives a failed open, not even one of an earlier open
    // of this storage: the caller may move the file aside, put a backup in
    // its place and open again.
    bool opened = false;
    struct CloseUnlessOpened
    {
        dvProjectSQLStorage* storage;
        const bool& opened;
        ~CloseUnlessOpened()
        {
            if (!opened)
                storage->CloseDatabase();
        }
    } closeUnlessOpened{this, opened};

    if (!project || !project->GetTemplate())
        return false;
    const wxString kind = project->GetTemplate()->GetDisplayName(0);
    auto cannotOpen = [&]() {
        Ask(manager, wxString::Format(_("Sorry, cannot open this %s file."), kind), wxOK | wxICON_WARNING, wxOK);
        return false;
    };
    auto fail = [&](dvProject::dvProjectFailureReason why) {
        reason = why;
        return false;
    };

    if (!wxFileExists(fileName))
        return cannotOpen();

    wxString file = fileName;
    const wxString temp = project->GetTempFilename();
    if (!temp.empty())
    {
        project->SetFileTimeStampWhenCopied(wxFileName(fileName).GetModificationTime());
        // Nothing of an earlier copy (its journal least of all) may mix with
        // the fresh one.
        RemoveCompanionFiles(temp);
        // Through SQLite, not by bytes: a crash may have left a hot journal
        // beside the file, and only SQLite can settle it into the copy. A
        // file we may not write can hold no journal of ours: copy its bytes.
        const bool copied = wxFileName::IsFileWritable(fileName)
            ? CopyDatabaseFile(fileName, temp)
            : FileUtilities::CopyFile(fileName, temp,
                                      FileUtilities::CopyFile_Overwrite | FileUtilities::CopyFile_IgnorePermissions);
        if (!copied)
            return cannotOpen();
        file = temp;
    }

    wxBusyCursor busy;
    if (!OpenDatabase(file))
        return cannotOpen();

    // The file may come from anyone: its schema is checked before anything
    // in it is trusted. A file that is not a database fails here too.
    if (!CheckSchema() || !LoadMetaData(project, m_metaData))
    {
        Ask(manager,
            wxString::Format(_("Sorry, cannot read the metadata in this %s file. It may be corrupt."), kind),
            wxOK | wxICON_WARNING, wxOK);
        return fail(dvProject::dvProjectFailureRecords);
    }

    // The manager settles this before it takes a lock; a project opened
    // directly is asked here.
    if (!project->ConfirmReadOnlyFile(fileName))
        return fail(dvProject::dvProjectFailureCancelled);

    // A read-only project opens as last saved; its auto-saved work stays.
    if (!project->IsReadOnly() && !RecoverFromAutoSaveData(project))
        return fail(dvProject::dvProjectFailureCancelled);

    // Only an index that names what this version does not know counts as
    // written by a newer version; any other that cannot be read is damage,
    // for which the manager offers the backup.
    long long rowId = 0;
    const int found = FindRow(kIndex, kIndexRow, rowId);
    if (found < 0)
        return fail(dvProject::dvProjectFailureRecords);
    if (found > 0)
    {
        if (!ReadIndexRow(project, rowId))
            return fail(project->IsIndexFromNewerVersion() ? dvProject::dvProjectFailureIndex
                                                           : dvProject::dvProjectFailureRecords);
        if (!project->PerformVersionCheck())
            return fail(dvProject::dvProjectFailureCancelled);
    }

    if (project->CanSaveMemoData() && !IsSingleFileBasedStorage() && FindRow(kIndex, kMemoRow, rowId) > 0)
    {
        wxSQLBlobInputStream reader(m_db, kIndex, wxS("Data"), rowId);
        if (!reader.IsOk() || !project->LoadMemoData(reader) || reader.GetLastError() == wxSTREAM_READ_ERROR)
            wxLogError(wxS("dvProjectSQLStorage::OpenProject - the memo data of %s could not be read"),
                       project->GetProjectName());
    }

    project->SetLastAutoSavedTime(long(wxGetLocalTime()));
    opened = true;
    return true;
}

bool dvProjectSQLStorage::ReadIndexRow(dvProject* project, long long rowId)
{
    wxSQLBlobInputStream reader(m_db, kIndex, wxS("Data"), rowId);
    // A NULL cell cannot be opened; the reader has logged why.
    if (!reader.IsOk())
        return false;
    if (!project->ReadIndexBinary(reader) || reader.GetLastError() == wxSTREAM_READ_ERROR)
    {
        wxLogError(wxS("dvProjectSQLStorage::OpenProject - the project index could not be read"));
        return false;
    }
    if (project->CanSaveProjectData() &&
        (!project->LoadProjectData(reader) || reader.GetLastError() == wxSTREAM_READ_ERROR))
    {
        // Half a book's data must not pass for all of it.
        wxLogError(wxS("dvProjectSQLStorage::OpenProject - the project data could not be read"));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Documents
// ---------------------------------------------------------------------------

bool dvProjectSQLStorage::ReadDocument(dvProjectManager*, dvProject*, dvDocument* doc)
{
    if (!doc)
        return false;
    long long rowId = 0;
    const int found = FindRow(kObjects, GetDocumentKey(doc), rowId);
    if (found != 0)
    {
        bool ok = false;
        if (found > 0)
        {
            // The reader is gone before anything can write the row again.
            wxSQLBlobInputStream reader(m_db, kObjects, wxS("Data"), rowId);
            ok = reader.IsOk() && doc->LoadStream(reader) && reader.GetLastError() != wxSTREAM_READ_ERROR;
        }
        if (ok)
        {
            doc->SetModified(false);
            doc->SetLoaded(true);
            return true;
        }
        // A row that is there but cannot be read (a NULL cell, a truncated or
        // damaged blob) is not reset: that would let the next save put an
        // empty or half document over what may still be rescued.
        wxLogError(_("Could not load %s."), doc->GetName());
        return false;
    }
    if (doc->HandleLoadFailure())
    {
        doc->SetModified(false);
        doc->SetLoaded(true);
        wxLogError(_("Could not load %s; the document was reset."), doc->GetName());
        return true;
    }
    wxLogError(_("Could not load %s."), doc->GetName());
    return false;
}

wxString dvProjectSQLStorage::GetUniqueIdentifier(dvProjectManager*, dvProject*, dvDocument* doc)
{
    return GetDocumentKey(doc);
}
