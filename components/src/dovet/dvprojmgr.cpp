// dvProjectManager: construction and destruction, start-up and shut-down,
// the document and project queries, the lists of projects and views, and the
// temporary files and file history.
#include "dovet/dvprojmgr.h"

#include "dovet/dvautosave.h"
#include "dovet/dvmodule.h"
#include "dovet/dvrootdoc.h"
#include "dovet/dvtemplate.h"

#include <wx/app.h>
#include <wx/confbase.h>
#include <wx/fdrepdlg.h>
#include <wx/filehistory.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/listimpl.cpp>
#include <wx/menu.h>

WX_DEFINE_LIST(dvProjectList);
WX_DEFINE_LIST(dvProjectTemplateList);
WX_DEFINE_LIST(dvSearchDataList);

wxIMPLEMENT_DYNAMIC_CLASS(dvSearchData, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(dvProjectManager, wxObject);

int dvProjectManager::sm_processEventStyle = 0;

namespace {

// Menu identifiers of the document tabs' context menu.
enum
{
    ID_TAB_NEW = 756,
    ID_TAB_CLOSE = 757,
    ID_TAB_CLOSE_OTHERS = 758,
    ID_TAB_CLOSE_DOCUMENT_ONLY = 759,
    ID_TAB_STICKY = 760
};

// First menu identifier of the recently-used projects, and their number.
constexpr int FILE_HISTORY_BASE_ID = 5051;
constexpr int FILE_HISTORY_COUNT = 9;

bool HaveGUI()
{
    return wxTheApp && wxTheApp->IsGUI();
}

} // namespace

// ---------------------------------------------------------------------------
// Construction and destruction
// ---------------------------------------------------------------------------

dvProjectManager::dvProjectManager()
{
    wxASSERT_MSG(!sm_projectManager, "only one project manager may exist");
    sm_projectManager = this;
    m_fileHistory = new wxFileHistory(FILE_HISTORY_COUNT, FILE_HISTORY_BASE_ID);
    m_findReplaceData = new wxFindReplaceData(wxFR_DOWN);
    m_autoSaveRegistry = new dvAutoSaveRegistry;
}

dvProjectManager::~dvProjectManager()
{
    ClearSearchResults();
    ClearAllViews();
    if (m_rootNode)
    {
        // Open projects own their root nodes: take them off the manager's
        // root so that deleting the root leaves them alone.
        while (!m_rootNode->GetChildren().IsEmpty())
            m_rootNode->RemoveChild(m_rootNode->GetChildren().GetFirst()->GetData());
        if (!m_rootNode->DeleteDocument(dvDELETE_DEFAULT))
        {
            m_rootNode->SetView(nullptr);
            m_rootNode->DeleteDocument(dvDELETE_DEFAULT);
        }
        m_rootNode = nullptr;
    }
    ClearTemplates();
    if (m_ownsConfig)
        delete m_config;
    m_config = nullptr;
    delete m_tabContextMenu;
    m_tabContextMenu = nullptr;
    // The navigator is a window of the framework's windows; until that class
    // exists no navigator can be set, so there is nothing to delete here.
    m_navigator = nullptr;
    delete m_autoSaveRegistry;
    m_autoSaveRegistry = nullptr;
    delete m_findReplaceData;
    m_findReplaceData = nullptr;
    delete m_fileHistory;
    m_fileHistory = nullptr;
    if (sm_projectManager == this)
        sm_projectManager = nullptr;
}

// ---------------------------------------------------------------------------
// Start-up and shut-down
// ---------------------------------------------------------------------------

bool dvProjectManager::Initialize(const wxString& appDir)
{
    m_appDir = appDir;

    // The tab menu is a toolkit window object: only where a GUI runs.
    if (HaveGUI())
    {
        auto* menu = new wxMenu;
        menu->Append(ID_TAB_NEW, _("New &Tab"));
        menu->AppendSeparator();
        menu->AppendCheckItem(ID_TAB_STICKY, _("&Sticky"));
        menu->Append(ID_TAB_CLOSE, _("&Close Tab"));
        menu->Append(ID_TAB_CLOSE_OTHERS, _("Close &Other Tabs"));
        menu->Append(ID_TAB_CLOSE_DOCUMENT_ONLY, _("Close &Document Only"));
        SetTabContextMenu(menu);
    }

    if (!m_globalTemplate)
    {
        m_globalTemplate = new dvProjectTemplate;
        m_globalTemplate->SetDisplayName(wxS("Global"), 0);
    }

    dvModule::RegisterModules();
    dvModule::InitializeModules();

    if (!m_rootNode)
        m_rootNode = CreateRootNode();
    return true;
}

bool dvProjectManager::Cleanup()
{
    dvModule::CleanUpModules();
    dvProject::CleanUpHandlers();
    if (m_config)
        m_config->Flush();
    SetTabContextMenu(nullptr);
    DeleteTemporaryFiles();
    return true;
}

dvDocument* dvProjectManager::CreateRootNode()
{
    dvDocument* root = new dvRootDocument;
    root->SetTemplate(FindTemplateByInfo(root->GetClassInfo(), nullptr));
    return root;
}

bool dvProjectManager::InitializeRoot()
{
    if (!m_rootNode)
        return false;
    ClearAllDocuments();
    wxString title = GetStandardTerminology(dvTERM_PROJECTS, false);
    if (!title.empty())
        title[0] = wxToupper(title[0]);
    m_rootNode->SetName(title);
    m_rootNode->SetNavigatorItem(nullptr);
    return AssociateDocument(m_rootNode, nullptr);
}

void dvProjectManager::SetTabContextMenu(wxMenu* menu)
{
    if (menu != m_tabContextMenu)
        delete m_tabContextMenu;
    m_tabContextMenu = menu;
}

void dvProjectManager::SetNavigator(dvProjectNavigator* navigator)
{
    // See the destructor: the navigator class is not built yet, so the
    // previous navigator (always none today) is not deleted here.
    m_navigator = navigator;
}

void dvProjectManager::SetConfig(wxConfigBase* config, bool owns)
{
    if (config != m_config && m_ownsConfig)
        delete m_config;
    m_config = config;
    m_ownsConfig = owns;
}

// ---------------------------------------------------------------------------
// Document and project queries
// ---------------------------------------------------------------------------

dvDocument* dvProjectManager::GetSelectedDocument(int)
{
    // The navigator's selection; without a navigator nothing is selected.
    return nullptr;
}

dvDocument* dvProjectManager::GetActiveDocument()
{
    // The current container's view comes first once container windows exist;
    // until then only the selection can answer.
    return GetSelectedDocument(2);
}

dvDocument* dvProjectManager::GetContextDocument() const
{
    return m_contextDocument;
}

void dvProjectManager::SetContextDocument(dvDocument* document)
{
    m_contextDocument = document;
}

dvDocument* dvProjectManager::GetContextOrSelectedDocument(dvProject* project, int flags)
{
    if (m_contextDocument && (!project || m_contextDocument->GetProject() == project))
        return m_contextDocument;
    return GetSelectedDocument(flags);
}

dvProject* dvProjectManager::GetSelectedProject()
{
    dvDocument* doc = GetContextOrSelectedDocument(nullptr, 2);
    if (doc && doc->GetProject())
        return doc->GetProject();
    if (m_projects.GetCount() == 1)
        return m_projects.GetFirst()->GetData();
    return nullptr;
}

dvProject* dvProjectManager::GetActiveProject()
{
    if (dvProject* active = dvActiveProject::GetActiveProject())
        return active;
    return GetSelectedProject();
}

dvDocument* dvProjectManager::GetEffectiveRootNode()
{
    return m_rootNode;
}

wxString dvProjectManager::GetAppTitle() const
{
    return m_appTitle;
}

wxString dvProjectManager::GetAppDir() const
{
    return m_appDir;
}

wxString dvProjectManager::GetAppURL() const
{
    return m_appURL;
}

wxIcon dvProjectManager::GetAppIcon() const
{
    return m_appIcon;
}

wxString dvProjectManager::GetProjectExtension() const
{
    return m_projectExtension;
}

wxFrame* dvProjectManager::GetMainFrame() const
{
    if (m_mainFrame)
        return m_mainFrame;
    return wxTheApp ? dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow()) : nullptr;
}

dvDocument* dvProjectManager::GetNewDocumentParent(wxClassInfo*, bool asChild, int, const wxString&)
{
    dvDocument* doc = GetContextOrSelectedDocument(nullptr, 2);
    if (doc)
    {
        if (!asChild && !dynamic_cast<dvProjectRootNode*>(doc))
            return doc->GetParent();
        return doc;
    }
    if (dvProject* project = GetSelectedProject())
        return project->GetProjectRootNode();
    return nullptr;
}

dvDocument* dvProjectManager::FindDocumentById(long id, dvDocument* start)
{
    return dvFindInTree(start ? start : m_rootNode, [id](dvDocument* doc) { return doc->GetId() == id; });
}

// ---------------------------------------------------------------------------
// Views
// ---------------------------------------------------------------------------

bool dvProjectManager::AddView(dvView* view)
{
    if (!view)
        return false;
    m_views.Append(view);
    return true;
}

bool dvProjectManager::RemoveView(dvView* view)
{
    return view && m_views.DeleteObject(view);
}

// ---------------------------------------------------------------------------
// The project list
// ---------------------------------------------------------------------------

bool dvProjectManager::AddProject(dvProject* project)
{
    if (!project || m_projects.Find(project))
        return false;
    dvDocument* projectRoot = project->GetProjectRootNode();
    if (m_rootNode && projectRoot && projectRoot->GetParent() != m_rootNode)
        m_rootNode->AddChild(projectRoot);
    m_projects.Append(project);
    return true;
}

bool dvProjectManager::RemoveProject(dvProject* project)
{
    if (!project)
        return false;
    dvDocument* projectRoot = project->GetProjectRootNode();
    if (m_rootNode && projectRoot)
        m_rootNode->RemoveChild(projectRoot);
    return m_projects.DeleteObject(project);
}

bool dvProjectManager::ProjectExists(dvProject* project)
{
    return project && m_projects.Find(project);
}

size_t dvProjectManager::GetProjects(wxArrayPtrVoid& projects) const
{
    for (dvProject* project : m_projects)
        projects.Add(project);
    return m_projects.GetCount();
}

dvProject* dvProjectManager::FindProjectByFilename(const wxString& filename)
{
    for (dvProject* project : m_projects)
        if (project->GetFilename() == filename)
            return project;
    return nullptr;
}

bool dvProjectManager::IsProjectFilenameUsed(const wxString& filename)
{
    return FindProjectByFilename(filename) != nullptr;
}

bool dvProjectManager::GetTemporaryEditingFile(const wxString&, wxString&)
{
    return false;
}

bool dvProjectManager::GetTemporaryEditingSyncOnAutoSave()
{
    return false;
}

bool dvProjectManager::GetTemporaryEditingSyncOnSaveProject()
{
    return false;
}

// ---------------------------------------------------------------------------
// Temporary files and file history
// ---------------------------------------------------------------------------

size_t dvProjectManager::AddTemporaryFile(const wxString& path)
{
    const int index = m_temporaryFiles.Index(path, true);
    if (index != wxNOT_FOUND)
        return static_cast<size_t>(index);
    return m_temporaryFiles.Add(path);
}

void dvProjectManager::ClearTemporaryFiles()
{
    m_temporaryFiles.Clear();
}

void dvProjectManager::DeleteTemporaryFiles()
{
    for (const wxString& path : m_temporaryFiles)
        if (wxFileExists(path))
            wxRemoveFile(path);
    m_temporaryFiles.Clear();
}

void dvProjectManager::ClearFileHistory()
{
    if (!m_fileHistory)
        return;
    while (m_fileHistory->GetCount() > 0)
        m_fileHistory->RemoveFileFromHistory(0);
}
