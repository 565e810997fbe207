// dvProject: the life of a project: creating, opening (with the read-only
// question), displaying, prompting to save, closing and destruction.
#include "dovet/dvproject.h"

#include "dovet/dvautosave.h"
#include "dovet/dvfileutils.h"
#include "dovet/dvmodule.h"
#include "dovet/dvprojmgr.h"
#include "dovet/dvrootdoc.h"
#include "dovet/dvsavedocumentsdialog.h"
#include "dovet/dvstorage.h"
#include "dovet/dvtemplate.h"
#include "dovet/dvview.h"
#include "fileutils/fileutils.h"

#include <wx/app.h>
#include <wx/filename.h>

namespace {

// A copy: a module may register or remove modules while it is called.
dvModuleList Modules()
{
    return dvModule::GetModules();
}

void ClearViewPointers(dvDocument* doc)
{
    doc->SetView(nullptr);
    for (dvDocument* child : doc->GetChildren())
        ClearViewPointers(child);
}

// Deletes a whole tree. Should a view refuse to go (there should be none left
// by now), the views are forgotten and the tree is deleted all the same, so
// that nothing of it outlives its project.
void DestroyTree(dvDocument*& root)
{
    if (!root)
        return;
    if (!root->DeleteDocument(dvDELETE_DEFAULT))
    {
        ClearViewPointers(root);
        root->DeleteDocument(dvDELETE_DEFAULT);
    }
    root = nullptr;
}

// Notes a temporary editing copy the manager offers for the project file.
void UseTemporaryEditingFile(dvProject* project, dvProjectManager* manager, const wxString& filename)
{
    wxString copy;
    if (manager && manager->GetTemporaryEditingFile(filename, copy) && !copy.empty() && copy != filename)
        project->SetTempFilename(copy);
}

void RecordRelocation(dvProject* project, dvProjectManager* manager)
{
    if (!manager || project->GetTempFilename().empty())
        return;
    dvAutoSaveRegistry& registry = manager->GetAutoSaveRegistry();
    registry.AddRelocated(project->GetFilename(), project->GetTempFilename());
    registry.SaveRegistry();
}

wxWindow* TopWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

} // namespace

dvProject::~dvProject()
{
    dvProjectManager* manager = dvGetProjectManager();
    // The active project is going: modules hear so now, while the project
    // still exists. Were the manager's record only cleared, they would go on
    // holding a deleted project as the active one.
    if (manager && manager->GetLastActiveProject() == this)
        manager->CheckActiveProjectChange(nullptr);
    for (dvModule* module : Modules())
        module->OnProjectDestroy(this);
    SetClosing(true);
    ClearAllViews();
    if (manager)
    {
        manager->RemoveProject(this);
        // Nothing of the manager may keep pointing into this project.
        dvDocument* context = manager->GetContextDocument();
        if (context && context->GetProject() == this)
            manager->SetContextDocument(nullptr);
        manager->ClearClipboardIfFromProject(this);
    }
    DestroyTree(m_projectRootNode);
    DestroyTree(m_dataRootNode);
    delete m_commandProcessor;
    m_commandProcessor = nullptr;
    if (m_storage)
    {
        m_storage->CleanUpProject(manager, this);
        delete m_storage;
        m_storage = nullptr;
    }
    if (manager && manager->GetLastActiveProject() == this)
        manager->SetLastActiveProject(nullptr);
}

bool dvProject::AddView(dvView* view)
{
    dvProjectManager* manager = dvGetProjectManager();
    return manager && manager->AddView(view);
}

bool dvProject::RemoveView(dvView* view)
{
    dvProjectManager* manager = dvGetProjectManager();
    return manager && manager->RemoveView(view);
}

bool dvProject::ClearAllViews()
{
    dvProjectManager* manager = dvGetProjectManager();
    if (!manager)
        return true;
    SetClosing(true);
    dvViewList& views = manager->GetViews();
    dvViewList::compatibility_iterator node = views.GetFirst();
    while (node)
    {
        dvViewList::compatibility_iterator next = node->GetNext();
        dvView* view = node->GetData();
        dvDocument* doc = view->GetDocument();
        if (doc && (doc->GetProject() == this || doc == m_projectRootNode))
        {
            manager->UndisplayDocument(doc, view->GetMultiDocumentContainerWindow(), 6);
            // Undisplaying may already have removed (and deleted) the view.
            if (views.Find(view))
                RemoveView(view);
        }
        node = next;
    }
    SetClosing(false);
    return true;
}

// ---------------------------------------------------------------------------
// New and opened projects
// ---------------------------------------------------------------------------

bool dvProject::InitNewProject(const wxString& filename, dvDocumentData* data)
{
    dvProjectManager* manager = dvGetProjectManager();
    SetFilename(filename);
    if (manager && manager->GetUseFileLocking() && !manager->CheckForLock(this, filename))
        return false;
    for (dvModule* module : Modules())
        module->OnProjectCreate(this);
    UseTemporaryEditingFile(this, manager, filename);
    if (!m_storage || !m_storage->NewProject(manager, this, filename, data))
        return false;
    for (dvModule* module : Modules())
        if (!module->OnProjectNewPre(this, filename))
            return false;
    OnNewProject();
    CreateSpecialDocuments();

    if (manager)
    {
        manager->AssociateDocument(m_projectRootNode, manager->GetRootNode());
        wxFrame* frame = manager->GetMainFrame();
        if (dvMultiDocumentContainerWindow* container =
                frame ? manager->GetMultiDocumentContainerWindowForFrame(frame) : nullptr)
            manager->DisplayDocument(m_projectRootNode, container, true, nullptr);
        if (m_projectRootNode && !m_projectRootNode->GetChildren().IsEmpty())
            manager->ExpandDocument(m_projectRootNode, 1);
    }

    for (dvModule* module : Modules())
        if (!module->OnProjectNewPost(this, filename))
            return false;
    RecordRelocation(this, manager);
    return true;
}

bool dvProject::OpenIndex(const wxString& filename, dvProjectFailureReason& reason)
{
    reason = dvProjectFailureNone;
    dvProjectManager* manager = dvGetProjectManager();
    for (dvModule* module : Modules())
        module->OnProjectCreate(this);
    for (dvModule* module : Modules())
    {
        if (!module->OnProjectOpenPre(this, filename))
        {
            reason = dvProjectFailureCancelled;
            return false;
        }
    }
    UseTemporaryEditingFile(this, manager, filename);
    if (!m_storage || !m_storage->OpenProject(manager, this, filename, reason))
        return false;
    SetProjectNamed(true);
    SetFilename(filename);
    for (dvModule* module : Modules())
        if (!module->OnProjectOpenPost(this, filename))
            return false;
    RecordRelocation(this, manager);
    DisplayProject();
    for (dvModule* module : Modules())
        if (!module->OnProjectOpenPostDisplay(this, filename))
            return false;
    return true;
}

bool dvProject::ConfirmReadOnlyFile(const wxString& filename)
{
    if (m_readOnly || !wxFileExists(filename))
        return true;
    const wxString folder = wxPathOnly(filename);
    const bool readOnly = dvIsReadOnly(filename) ||
                          (!folder.empty() && wxDirExists(folder) && FileUtilities::IsDirReadOnly(folder));
    if (!readOnly)
        return true;
    // Nobody to ask: the file is not opened rather than opened unasked.
    dvProjectManager* manager = dvGetProjectManager();
    if (!manager)
        return false;
    const wxString kind = m_template ? m_template->GetDisplayName(0) : wxString();
    if (manager->MsgBox(wxString::Format(_("This %s file is read-only. Do you still want to open it?"), kind),
                        manager->GetAppTitle(), wxYES_NO | wxICON_QUESTION, TopWindow()) != wxYES)
        return false;
    SetReadOnly(true);
    return true;
}

bool dvProject::DisplayProject()
{
    dvProjectManager* manager = dvGetProjectManager();
    if (!manager || !manager->ProjectExists(this))
        return true;
    manager->AssociateDocument(m_projectRootNode, manager->GetRootNode());
    wxFrame* frame = manager->GetMainFrame();
    if (dvMultiDocumentContainerWindow* container =
            frame ? manager->GetMultiDocumentContainerWindowForFrame(frame) : nullptr)
    {
        manager->DisplayDocument(m_projectRootNode, container, true, nullptr);
        manager->ExpandDocument(m_projectRootNode, 1);
    }
    return true;
}

void dvProject::RefreshProjectTitle()
{
    // The navigator label, the search list row and the view's header are
    // refreshed through the framework windows once they exist.
    dvProjectManager* manager = dvGetProjectManager();
    if (!manager)
        return;
    if (m_projectRootNode && m_projectRootNode->GetView())
        m_projectRootNode->GetView()->RefreshHeader();
    manager->RefreshTitles();
}

// ---------------------------------------------------------------------------
// Prompting and closing
// ---------------------------------------------------------------------------

bool dvProject::PromptToSave()
{
    dvProjectManager* manager = dvGetProjectManager();
    const bool promptForAll = manager && manager->GetPromptForAllModifiedDocumentsOnClose();

    dvDocumentPtrArray documents;
    FindModifiedDocuments(documents, !promptForAll);

    if (!documents.IsEmpty() && !IsSingleFileBasedStorage())
    {
        if (promptForAll && IsIndexModified() && m_projectRootNode)
            documents.Insert(m_projectRootNode, 0);

        dvSaveDocumentsDialog dialog;
        dialog.SetShowAvoidPromptingControl(!promptForAll);
        dialog.Create(this, documents, manager ? manager->GetMainFrame() : nullptr, wxID_ANY,
                      _("Save Documents"), wxDefaultPosition, wxSize(267, 185),
                      wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
        const int answer = dialog.ShowModal();
        if (answer == wxID_CANCEL)
            return false;
        if (answer == wxID_NO)
        {
            for (dvDocument* doc : documents)
                if (doc != m_projectRootNode)
                    doc->SetModified(false);
            CancelProjectIndexChanges();
            return true;
        }
        dvDocumentPtrArray discard;
        dialog.GetDocumentsToDiscard(discard);
        for (dvDocument* doc : discard)
        {
            if (doc == m_projectRootNode)
                CancelProjectIndexChanges();
            else
                doc->SetModified(false);
        }
        if (dialog.AvoidPromptingForTheseClasses())
        {
            dvDocumentPtrArray save;
            dialog.GetDocumentsToSave(save);
            for (dvDocument* doc : save)
                if (doc != m_projectRootNode)
                    if (dvDocumentTemplate* docTemplate = doc->GetTemplate())
                        docTemplate->SetPromptToSave(false);
        }
        return true;
    }

    if (!IsIndexModified())
        return true;
    // Without a manager nobody can be asked; the changes are kept and saved.
    if (!manager)
        return true;
    const int answer = manager->MsgBox(wxString::Format(_("Do you want to save changes to %s?"), m_filename),
                                       manager->GetAppTitle(), wxYES_NO | wxCANCEL | wxICON_QUESTION,
                                       TopWindow());
    if (answer == wxCANCEL)
        return false;
    if (answer == wxNO)
    {
        dvDocumentPtrArray modified;
        FindModifiedDocuments(modified, false);
        for (dvDocument* doc : modified)
            doc->SetModified(false);
        CancelProjectIndexChanges();
    }
    return true;
}

bool dvProject::Close(bool force)
{
    dvProjectManager* manager = dvGetProjectManager();

    for (dvModule* module : Modules())
        if (!module->OnProjectClosePre(this))
            return false;
    if (!force && !PromptToSave())
        return false;

    if (manager)
        manager->SetProjectClosing(true);
    const wxString tempFile = m_tempFilename;
    // The project file as the user knows it. Its lock and its entries in the
    // auto-save registry go by this name, also when closing leaves the edits
    // in the working copy and the project takes the copy's name.
    const wxString projectFile = m_filename;
    auto fail = [manager]() {
        if (manager)
            manager->SetProjectClosing(false);
        return false;
    };

    // The documents the prompt left modified are saved with the index, as
    // Save does: one write that the file holds whole or not at all. A failed
    // save keeps the project open, and so it keeps its lock.
    if (!force && !SaveModified(false))
        return fail();

    // The project file changed under the working copy (a synchronising
    // service, say): ask before the copy goes back over it.
    if (!m_readOnly && !tempFile.empty() && manager && wxFileExists(m_filename) &&
        m_fileTimeStampWhenCopied.IsValid() && !manager->GetTemporaryEditingSyncOnSaveProject() &&
        !manager->GetTemporaryEditingSyncOnAutoSave())
    {
        const wxDateTime modified = wxFileName(m_filename).GetModificationTime();
        if (modified.IsValid() && modified.IsLaterThan(m_fileTimeStampWhenCopied))
        {
            const wxString message = wxString::Format(
                _("The original file has been updated since you started editing the project.\nThis may be because the file hadn't finished synchronising when you opened it.\n\nDo you really want to close the project and overwrite the original file?\n\nPress Yes to overwrite the original file, No to close without saving your recent edits, or Cancel to return to Kovel.\n\nIf you press Cancel, you can use Save As to save your changes to a different location.\n\nIf you press No, the project will close and any changes will remain in this file:\n\n\"%s\""),
                tempFile);
            const int answer = manager->MsgBox(message, wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(),
                                               wxYES_NO | wxCANCEL | wxICON_QUESTION, manager->GetMainFrame());
            if (answer == wxCANCEL)
                return fail();
            if (answer == wxNO)
            {
                m_filename = m_tempFilename;
                m_tempFilename.clear();
            }
        }
    }

    if (manager)
    {
        dvAutoSaveRegistry& registry = manager->GetAutoSaveRegistry();
        bool removed = false;
        if (!tempFile.empty())
            removed = registry.RemoveRelocatedByOriginalFilename(projectFile, false);
        if (registry.RemoveByOriginalFilename(projectFile, false))
            removed = true;
        if (removed)
            registry.SaveRegistry();
    }

    for (dvModule* module : Modules())
        module->OnProjectClosePreDeleteViews(this);
    if (m_commandProcessor && manager && manager->GetProjectStructureUndo())
        m_commandProcessor->ClearCommands();
    ClearAllViews();
    ClearAllDocuments();
    ClearAllData();
    if (m_storage)
        m_storage->CleanUpProject(manager, this);
    DestroyTree(m_projectRootNode);
    DestroyTree(m_dataRootNode);
    SetProjectNamed(false);

    for (dvModule* module : Modules())
        if (!module->OnProjectClosePost(this))
            return fail();

    if (manager && !m_fileLockInfo.GetSessionId().empty() && wxFileLockInfo::HasLock(projectFile, wxS("lock")))
        manager->CloseLock(this, projectFile);

    delete this;

    if (manager)
    {
        manager->RefreshTitles();
        if (manager->GetProjects().IsEmpty() && manager->GetRootNode() && !manager->GetMultiDocumentMode())
            manager->DisplayDocument(manager->GetEffectiveRootNode(), true, nullptr);
        manager->CheckActiveProjectChange(nullptr);
        manager->SetProjectClosing(false);
    }
    return true;
}
