#include "dovet/dvstorage.h"

#include "dovet/dvprojmgr.h"

#include <wx/filename.h>
#include <wx/textdlg.h>

wxIMPLEMENT_ABSTRACT_CLASS(dvProjectStorage, wxObject);
wxIMPLEMENT_ABSTRACT_CLASS(dvProjectStorageHandler, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(dvProjectFileStorage, dvProjectStorage);

// ---------------------------------------------------------------------------
// dvProjectStorage: base behaviour
// ---------------------------------------------------------------------------

bool dvProjectStorage::IsSingleFileBasedStorage() const { return false; }
bool dvProjectStorage::CanAutoSaveProjects(dvProjectManager*) { return false; }
bool dvProjectStorage::AutoSaveProject(dvProjectManager*, dvProject*) { return false; }
bool dvProjectStorage::RenameOnTitleChange(dvView*, const wxString&) { return false; }
bool dvProjectStorage::Compact(dvProjectManager*, dvProject*) { return false; }
bool dvProjectStorage::SaveMemoData(dvProject*) { return false; }

bool dvProjectStorage::NewDocumentPrompt(dvProjectManager*, dvProject*, dvDocument* doc, wxWindow* parent,
                                         int flags, dvDocumentData*)
{
    if (!doc)
        return false;
    const wxString current = doc->GetName();
    if ((flags & 4) == 0)
        return true;
    const wxString answer = wxGetTextFromUser(_("Please enter a title for this document."), _("New Document"),
                                              current, parent, wxDefaultCoord, wxDefaultCoord, true);
    if (answer.empty())
        return false;
    if (answer != current)
        doc->SetName(answer, false);
    return true;
}

// ---------------------------------------------------------------------------
// dvProjectStorageHandler
// ---------------------------------------------------------------------------

dvProjectStorageHandler::dvProjectStorageHandler(const wxString& extension)
{
    if (!extension.empty())
        m_extensions.Add(extension);
}

dvProjectStorageHandler::dvProjectStorageHandler(const wxArrayString& extensions) : m_extensions(extensions)
{
}

bool dvProjectStorageHandler::HandlesProject(const wxString& fileName)
{
    const wxString ext = wxFileName(fileName).GetExt().Lower();
    return !ext.empty() && m_extensions.Index(ext, true) != wxNOT_FOUND;
}

// ---------------------------------------------------------------------------
// dvProjectFileStorage: the fallback folder storage, not built yet. Anything
// that would read or write the disk fails; the rest does what costs nothing.
// ---------------------------------------------------------------------------

dvProjectStorage* dvProjectFileStorage::Clone() { return new dvProjectFileStorage; }
bool dvProjectFileStorage::IsFileBasedStorage() const { return true; }
bool dvProjectFileStorage::NewProject(dvProjectManager*, dvProject*, const wxString&, dvDocumentData*) { return false; }

bool dvProjectFileStorage::OpenProject(dvProjectManager*, dvProject*, const wxString&,
                                       dvProject::dvProjectFailureReason& reason)
{
    reason = dvProject::dvProjectFailureNone;
    return false;
}

bool dvProjectFileStorage::CleanUpProject(dvProjectManager*, dvProject*) { return true; }
bool dvProjectFileStorage::SaveProject(dvProjectManager*, dvProject*, int) { return false; }

bool dvProjectFileStorage::SaveProjectIfModified(dvProjectManager*, dvProject* project, bool)
{
    // Nothing to save is not a failure; unsaved changes cannot be kept.
    return project && !project->IsModified();
}

bool dvProjectFileStorage::CancelProjectIndexChanges(dvProjectManager* manager, dvProject* project)
{
    if (!project)
        return false;
    project->SetAllModified(false, false);
    if (manager)
        manager->ClearClipboardIfFromProject(project);
    return true;
}

bool dvProjectFileStorage::SaveProjectAs(dvProjectManager*, dvProject*) { return false; }
dvDocument* dvProjectFileStorage::OpenDocument(dvProjectManager*, dvProject*, const wxString&) { return nullptr; }
bool dvProjectFileStorage::ReadDocument(dvProjectManager*, dvProject*, dvDocument*) { return false; }
bool dvProjectFileStorage::SaveDocument(dvProjectManager*, dvProject*, dvDocument*, int) { return false; }
bool dvProjectFileStorage::InitializeNewDocument(dvProjectManager*, dvProject*, dvDocument*, int, dvDocumentData*) { return false; }
bool dvProjectFileStorage::RecordNewObject(dvProjectManager*, dvProject*, dvDocument*) { return false; }
bool dvProjectFileStorage::UnrecordNewObject(dvProjectManager*, dvProject*, dvDocument*) { return false; }
bool dvProjectFileStorage::ScheduleObjectForDeletion(dvProjectManager*, dvProject*, dvDocument*) { return false; }
bool dvProjectFileStorage::UnscheduleObjectForDeletion(dvProjectManager*, dvProject*, dvDocument*) { return false; }
bool dvProjectFileStorage::PurgeDeletingObjects(dvProject*, dvDocument*) { return false; }

wxString dvProjectFileStorage::GetUniqueIdentifier(dvProjectManager*, dvProject*, dvDocument* doc)
{
    return doc ? doc->GetFilename() : wxString();
}

bool dvProjectFileStorage::LoadCustomObject(dvProject*, dvCustomObject*, const dvStorageContext&) { return false; }
bool dvProjectFileStorage::SaveCustomObject(dvProject*, dvCustomObject*, const dvStorageContext&) { return false; }
bool dvProjectFileStorage::DeleteCustomObject(dvProject*, dvCustomObject*, const dvStorageContext&) { return false; }
bool dvProjectFileStorage::CustomObjectExists(dvProject*, dvCustomObject*, const dvStorageContext&) { return false; }

dvStorageContext dvProjectFileStorage::GetStorageContext(dvProject*, dvStorageContextType) const
{
    return dvStorageContext();
}

bool dvProjectFileStorage::GetChildren(dvProject*, dvDocument*, wxArrayString&) { return false; }
bool dvProjectFileStorage::SupportsThumbnails(dvProjectManager*, dvProject*) { return false; }
bool dvProjectFileStorage::GetThumbnailBundle(dvProjectManager*, dvProject*, dvDocument*, dvThumbnailBundle&, int) { return false; }
bool dvProjectFileStorage::StoreThumbnailBundle(dvProjectManager*, dvProject*, dvDocument*, const dvThumbnailBundle&, int) { return false; }
