// dvProjectManager: the file commands: making a project object for a file,
// opening, creating, saving, saving as and closing projects, the reopen
// list and the save-failure questions.
#include "dovet/dvprojmgr.h"

#include "dovet/dvstorage.h"
#include "dovet/dvtemplate.h"
#include "dovet/dvview.h"
#include "fileutils/fileutils.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <memory>
#include <vector>

namespace {

bool HaveGUI()
{
    return wxTheApp && wxTheApp->IsGUI();
}

// Somebody may be asked: a GUI runs and quiet (batch) mode is off.
bool CanAskUser()
{
    return HaveGUI() && !FileUtilities::IsQuietMode();
}

wxWindow* TopWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// A busy cursor for the length of an operation, where there is a screen to
// show it on.
class BusyCursor
{
public:
    BusyCursor()
    {
        if (HaveGUI())
            m_cursor.reset(new wxBusyCursor);
    }

private:
    std::unique_ptr<wxBusyCursor> m_cursor;
};

// The open projects as they are now: closing one changes the list.
std::vector<dvProject*> Snapshot(dvProjectList& projects)
{
    std::vector<dvProject*> copy;
    for (dvProject* project : projects)
        copy.push_back(project);
    return copy;
}

// The open-file filter of every visible project kind.
wxString ProjectWildcard(dvProjectTemplateList& templates)
{
    wxString wildcard;
    for (dvProjectTemplate* projectTemplate : templates)
    {
        if (!projectTemplate->IsVisible())
            continue;
        if (!wildcard.empty())
            wildcard += wxS("|");
        wildcard += projectTemplate->GetFilter();
    }
    return wildcard;
}

} // namespace

// ---------------------------------------------------------------------------
// Project objects
// ---------------------------------------------------------------------------

dvProject* dvProjectManager::CreateProject(const wxString& filename)
{
    dvProjectTemplate* projectTemplate = FindProjectTemplateByExtension(FileUtilities::GetExtension(filename));
    if (!projectTemplate)
    {
        MsgBox(_("Sorry, this is an unrecognised project type."), _("Message"), wxOK | wxCENTRE, nullptr);
        return nullptr;
    }
    dvProject* project = projectTemplate->CreateProject();
    if (!project)
        return nullptr;
    project->SetTemplate(projectTemplate);
    project->InitProject();
    if (!filename.empty())
        if (dvProjectStorageHandler* handler = dvProject::FindHandler(filename))
            project->SetProjectStorage(handler->CreateProjectStorage(filename, project));
    if (!project->GetProjectStorage())
        project->SetProjectStorage(new dvProjectFileStorage);
    return project;
}

void dvProjectManager::DiscardProject(dvProject* project, bool force)
{
    if (!project || !ProjectExists(project))
        return;
    if (project->Close(force))
        return; // Close deleted it
    // A module refused, or closing failed half-way: the project never opened
    // properly, so it goes all the same, and with it any lock it took.
    if (!project->GetFileLockInfo().GetSessionId().empty())
        CloseLock(project, project->GetFilename());
    delete project;
}

dvProject* dvProjectManager::CloseAndCreateProject(const wxString& filename, bool closeCurrent)
{
    if (closeCurrent)
    {
        if (!SaveModifiedAll())
            return nullptr;
        Close(true);
    }
    return CreateProject(filename);
}

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------

dvProject* dvProjectManager::Open(const wxString& filename, bool closeCurrent, bool readOnly)
{
    BusyCursor busy;

    if (IsProjectFilenameUsed(filename))
    {
        MsgBox(_("Sorry, this project is already in use.\nPlease choose another project."), GetAppTitle(),
               wxOK | wxICON_WARNING, TopWindow());
        return nullptr;
    }
    dvProject* project = CloseAndCreateProject(filename, closeCurrent);
    if (!project)
        return nullptr;
    project->SetFilename(filename);
    project->SetReadOnly(readOnly);
    AddProject(project);

    dvProject::dvProjectFailureReason reason = dvProject::dvProjectFailureNone;
    // Whether the file can be written is settled first: a read-only project
    // writes nothing and so takes no lock, and a read-only file or folder
    // must not stand in the way of reading it.
    const bool refused = !project->ConfirmReadOnlyFile(filename) ||
                         (!project->IsReadOnly() && GetUseFileLocking() && !CheckForLock(project, filename));
    if (refused)
        reason = dvProject::dvProjectFailureCancelled;
    else
    {
        if (project->OpenIndex(filename, reason))
        {
            if (m_fileHistory)
                m_fileHistory->AddFileToHistory(filename);
            if (GetAutoBackup())
                AutoBackup(filename, wxEmptyString, true);
            return project;
        }
        // A damaged file may come back from its backup; one written by a
        // newer version is not damaged and is left as it is, and a
        // read-only project never replaces its file.
        const bool damaged =
            reason == dvProject::dvProjectFailureNone || reason == dvProject::dvProjectFailureRecords;
        if (damaged && !project->IsReadOnly() && TryRecoverFromBackup(project, filename, closeCurrent, reason))
            return project;
    }

    DiscardProject(project, true);
    if (reason == dvProject::dvProjectFailureCancelled)
        return nullptr;
    const wxString message =
        reason == dvProject::dvProjectFailureIndex
            ? _("Sorry, unable to open project %s.\nIt may have been created by a newer version of the application.")
            : _("Sorry, unable to open project %s.\nIt may be corrupt.");
    MsgBox(wxString::Format(message, filename), GetAppTitle(), wxOK | wxICON_WARNING, TopWindow());
    return nullptr;
}

bool dvProjectManager::ChooseProjectFile(const wxString& title, long style, const wxString& inUseMessage,
                                         wxString& path)
{
    const wxString wildcard = ProjectWildcard(m_projectTemplates);
    if (wildcard.empty() || !CanAskUser())
        return false;

    wxFileDialog dialog(TopWindow(), title, wxEmptyString, wxEmptyString, wildcard, style, wxDefaultPosition,
                        wxDefaultSize, wxS("filedlg"));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = dialog.GetPath();

    if (IsProjectFilenameUsed(path))
    {
        MsgBox(inUseMessage, GetAppTitle(), wxOK | wxICON_WARNING, TopWindow());
        return false;
    }
    if (!FindProjectTemplateByExtension(FileUtilities::GetExtension(path)))
    {
        MsgBox(_("Sorry, this extension is not recognised."), GetAppTitle(), wxOK | wxICON_WARNING, TopWindow());
        return false;
    }
    return true;
}

dvProject* dvProjectManager::Open(bool closeCurrent)
{
    wxString path;
    if (!ChooseProjectFile(wxString::Format(_("Open %s File"), GetStandardTerminology(dvTERM_PROJECT, true)),
                           wxFD_OPEN | wxFD_FILE_MUST_EXIST,
                           _("Sorry, this project is already in use.\nPlease choose another project."), path))
        return nullptr;
    return Open(path, closeCurrent, false);
}

// ---------------------------------------------------------------------------
// Creating
// ---------------------------------------------------------------------------

bool dvProjectManager::New(bool closeCurrent)
{
    wxString path;
    if (!ChooseProjectFile(wxString::Format(_("New %s File"), GetStandardTerminology(dvTERM_PROJECT, true)),
                           wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                           _("Sorry, this project is already in use.\nPlease choose another project name."), path))
        return false;
    // The dialog asked before an existing file is replaced.
    if (wxFileExists(path))
        return NewReplacingFile(path, closeCurrent) != nullptr;
    return New(path, closeCurrent) != nullptr;
}

dvProject* dvProjectManager::New(const wxString& filename, bool closeCurrent)
{
    // A programmatic caller never replaces what is already there: only the
    // interactive New, after asking, may (NewReplacingFile).
    if (IsProjectFilenameUsed(filename))
    {
        MsgBox(_("Sorry, this project is already in use.\nPlease choose another project name."), GetAppTitle(),
               wxOK | wxICON_WARNING, TopWindow());
        return nullptr;
    }
    if (!filename.empty() && wxFileName::Exists(filename))
    {
        MsgBox(wxString::Format(_("Sorry, could not create project %s.\n\nA file of that name already exists."),
                                filename),
               GetAppTitle(), wxOK | wxICON_INFORMATION, nullptr);
        return nullptr;
    }

    dvProject* project = CloseAndCreateProject(filename, closeCurrent);
    if (!project)
        return nullptr;
    AddProject(project);
    if (!project->InitNewProject(filename, nullptr))
    {
        MsgBox(wxString::Format(_("Sorry, could not create project %s.\n\nThe file may already be in use."),
                                filename),
               GetAppTitle(), wxOK | wxICON_INFORMATION, nullptr);
        project->SetAllModified(false, false);
        DiscardProject(project, false);
        // Nothing was at the path before: a half-made project file would
        // only block the next attempt.
        if (!filename.empty() && wxFileExists(filename) && !IsProjectFilenameUsed(filename))
            wxRemoveFile(filename);
        return nullptr;
    }
    return project;
}

dvProject* dvProjectManager::NewReplacingFile(const wxString& filename, bool closeCurrent)
{
    // The old file is kept beside the target until the new project exists.
    const wxFileName target(filename);
    const wxString aside = FileUtilities::CreateTempFileName(
        wxFileName(target.GetPath(), wxS(".") + target.GetFullName() + wxS(".")).GetFullPath(), filename);
    if (aside.empty() || !wxRenameFile(filename, aside, true))
    {
        if (!aside.empty())
            wxRemoveFile(aside);
        MsgBox(wxString::Format(_("Sorry, could not create project %s.\n\nThe file may already be in use."),
                                filename),
               GetAppTitle(), wxOK | wxICON_INFORMATION, nullptr);
        return nullptr;
    }
    dvProject* project = New(filename, closeCurrent);
    if (project)
        wxRemoveFile(aside);
    else if (!wxRenameFile(aside, filename, true))
        wxLogError(_("Could not rename %s to %s."), aside, filename);
    return project;
}

// ---------------------------------------------------------------------------
// Saving and closing
// ---------------------------------------------------------------------------

bool dvProjectManager::Save(bool noPrompt)
{
    BusyCursor busy;
    for (dvProject* project : Snapshot(m_projects))
    {
        if (!ProjectExists(project) || project->IsReadOnly())
            continue;
        if (!project->SaveModified(!noPrompt))
            return false;
    }
    return true;
}

bool dvProjectManager::SaveModifiedAll()
{
    return Save(true);
}

bool dvProjectManager::SaveAs()
{
    dvProject* project = GetSelectedProject();
    return project && project->SaveAs();
}

bool dvProjectManager::CloseProject()
{
    BusyCursor busy;
    dvProject* project = GetSelectedProject();
    if (!project)
        return false;
    // A read-only project closes without a question.
    return project->Close(project->IsReadOnly());
}

bool dvProjectManager::Close(bool)
{
    for (dvProject* project : Snapshot(m_projects))
    {
        if (!ProjectExists(project))
            continue;
        if (!project->Close(project->IsReadOnly()))
            return false;
    }
    ClearClipboard();
    return true;
}

// ---------------------------------------------------------------------------
// The reopen list and the file history
// ---------------------------------------------------------------------------

bool dvProjectManager::SaveProjects()
{
    m_projectFiles.Clear();
    for (dvProject* project : m_projects)
        m_projectFiles.Add(project->GetFilename());
    return true;
}

bool dvProjectManager::LoadProjects()
{
    const wxArrayString files = m_projectFiles;
    for (const wxString& file : files)
        if (wxFileExists(file))
            Open(file, false, false);
    return !files.IsEmpty();
}

bool dvProjectManager::LoadLastProject()
{
    if (!m_fileHistory || m_fileHistory->GetCount() == 0)
        return false;
    const wxString first = m_fileHistory->GetHistoryFile(0);
    if (!wxFileExists(first))
        return false;
    return Open(first, true, false) != nullptr;
}

// ---------------------------------------------------------------------------
// Save failures
// ---------------------------------------------------------------------------

namespace {

int SaveFailureCode(int answer)
{
    if (answer == wxYES)
        return dvSAVE_FAILURE_RETURN;
    if (answer == wxNO)
        return dvSAVE_FAILURE_CONTINUE;
    return dvSAVE_FAILURE_CANCEL;
}

// Asks whether to return, continue or cancel after a file could not be saved.
int AskAboutSaveFailure(dvProjectManager& manager, const wxString& filename, wxWindow* parent)
{
    return SaveFailureCode(manager.MsgBox(
        wxString::Format(
            _("Could not save %s.\nReturn (Yes), continue anyway (No), or cancel this operation (Cancel)?"),
            filename),
        _("Saving Problem"), wxYES_NO | wxCANCEL | wxICON_QUESTION, parent));
}

} // namespace

int dvProjectManager::OnDocumentSaveFailure(dvDocument* document, const wxString& filename)
{
    wxWindow* parent = nullptr;
    if (document && document->GetView() && document->GetView()->GetWindow())
        parent = wxGetTopLevelParent(document->GetView()->GetWindow());
    if (!parent)
        parent = GetMainFrame();
    return AskAboutSaveFailure(*this, filename, parent);
}

int dvProjectManager::OnProjectSaveFailure(dvProject*, const wxString& filename)
{
    return AskAboutSaveFailure(*this, filename, GetMainFrame());
}
