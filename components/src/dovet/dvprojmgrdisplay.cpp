// dvProjectManager: showing documents, the navigator, docking, titles, the
// main frame, icons and printing.
//
// The framework's windows (main frame, document containers, navigator,
// docking manager, image store) are not built yet. Until they are, these
// operations behave as they do when no such window exists: nothing is shown,
// display requests answer false, and the parts that need no window (view
// registry, frame titles, active-project notifications) work in full.
#include "dovet/dvprojmgr.h"

#include "dovet/dvfileutils.h"
#include "dovet/dvmodule.h"
#include "dovet/dvrootdoc.h"
#include "dovet/dvstorage.h"
#include "dovet/dvview.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/icon.h>
#include <wx/bitmap.h>

#include <vector>

// ---------------------------------------------------------------------------
// Windows that do not exist yet
// ---------------------------------------------------------------------------

dvMultiDocumentContainerWindow* dvProjectManager::GetMultiDocumentContainerWindowForFrame(wxFrame*)
{
    // Only the framework's own frame carries a document area.
    return nullptr;
}

wxFrame* dvProjectManager::GetCurrentFrame()
{
    for (wxWindow* window = wxGetActiveWindow(); window; window = window->GetParent())
        if (auto* frame = dynamic_cast<wxFrame*>(window))
            return frame;
    return GetMainFrame();
}

dvMultiDocumentContainerWindow* dvProjectManager::GetCurrentMultiDocumentContainerWindow()
{
    wxFrame* frame = GetCurrentFrame();
    return frame ? GetMultiDocumentContainerWindowForFrame(frame) : nullptr;
}

dvContainerWindow* dvProjectManager::GetCurrentContainerWindow()
{
    return nullptr;
}

void dvProjectManager::SetDockArt() {}

dvFrame* dvProjectManager::CreateMainFrame(int, const wxString&, const wxIcon&, long)
{
    return nullptr;
}

bool dvProjectManager::CreateMainFrameElements(dvFrame*, int)
{
    return false;
}

bool dvProjectManager::CreateMenuBar(dvFrame*, bool)
{
    return false;
}

bool dvProjectManager::CreateToolBar(dvFrame*, bool)
{
    return false;
}

wxWindow* dvProjectManager::CreateOutputWindow(dvFrame*, wxWindow*)
{
    return nullptr;
}

wxFrame* dvProjectManager::CreateUndockedFrame(dvDocument*, const wxRect&)
{
    return nullptr;
}

void dvProjectManager::SetMultiDocumentMode(bool multi)
{
    // The main frame's document area follows once it exists.
    m_multiDocumentMode = multi;
}

// ---------------------------------------------------------------------------
// The navigator
// ---------------------------------------------------------------------------

bool dvProjectManager::ExpandDocument(dvDocument*, int)
{
    return false;
}

bool dvProjectManager::AssociateDocument(dvDocument*, dvDocument*)
{
    // Without a navigator there is nothing to insert into.
    return false;
}

bool dvProjectManager::CollapseDocument(dvDocument*)
{
    return true;
}

bool dvProjectManager::InsertDocument(dvDocument*, dvDocument*)
{
    return false;
}

bool dvProjectManager::ClearAllDocuments()
{
    return true;
}

void dvProjectManager::OnTouchNavigator(wxEvent& event)
{
    for (dvModule* module : dvModuleList(dvModule::GetModules()))
        module->OnTouchNavigator(event);
}

// ---------------------------------------------------------------------------
// Displaying documents
// ---------------------------------------------------------------------------

bool dvProjectManager::DisplayDocument(dvDocument*, dvMultiDocumentContainerWindow*, bool, dvDocument*)
{
    // A document is shown in a container window; there is none.
    return false;
}

bool dvProjectManager::DisplayDocument(dvDocument* document, bool select, dvDocument* navigatorDocument)
{
    wxFrame* frame = GetMainFrame();
    dvMultiDocumentContainerWindow* container = frame ? GetMultiDocumentContainerWindowForFrame(frame) : nullptr;
    if (!container)
        return false;
    return DisplayDocument(document, container, select, navigatorDocument);
}

bool dvProjectManager::UndisplayDocument(dvDocument*, dvMultiDocumentContainerWindow*, int)
{
    // Without a container window there is nothing to take down.
    return false;
}

bool dvProjectManager::RestoreAnyHiddenViewInThisContainer(dvView*, dvContainerWindow*, dvMultiDocumentContainerWindow*)
{
    return false;
}

bool dvProjectManager::ShowDocument(dvDocument* document, bool select, dvDocument*)
{
    if (!document || !GetMainFrame())
        return false;
    return DisplayDocument(document, select, nullptr);
}

bool dvProjectManager::MoveToContainer(dvDocument*, dvContainerWindow*, dvContainerWindow*, int)
{
    return false;
}

bool dvProjectManager::Dock(dvDocument*)
{
    return false;
}

bool dvProjectManager::Undock(dvDocument*, const wxRect*)
{
    return false;
}

bool dvProjectManager::CanToggleDocking(dvView*)
{
    return false;
}

void dvProjectManager::AdjustUI() {}

void dvProjectManager::UpdateViewLayouts() {}

bool dvProjectManager::ClearAllViews()
{
    // Undisplaying may delete views: work on a copy and check each is still
    // registered.
    std::vector<dvView*> views;
    for (dvView* view : m_views)
        views.push_back(view);
    for (dvView* view : views)
    {
        if (!m_views.Find(view))
            continue;
        if (dvDocument* doc = view->GetDocument())
            UndisplayDocument(doc, view->GetMultiDocumentContainerWindow(), 14);
        if (m_views.Find(view))
            RemoveView(view);
    }
    if (m_rootNode && m_rootView)
    {
        UndisplayDocument(m_rootNode, m_rootView->GetMultiDocumentContainerWindow(), 14);
        m_rootView = nullptr;
    }
    return true;
}

bool dvProjectManager::CheckActiveProjectChange(dvProject* project)
{
    if (project == m_lastActiveProject)
        return false;
    dvProject* previous = m_lastActiveProject;
    for (dvModule* module : dvModuleList(dvModule::GetModules()))
        module->OnChangeActiveProject(previous, project);
    m_lastActiveProject = project;
    return true;
}

// ---------------------------------------------------------------------------
// Titles
// ---------------------------------------------------------------------------

wxString dvProjectManager::GetFrameTitle(dvDocument* document)
{
    dvProject* project = document ? document->GetProject() : nullptr;
    if (!project)
        return GetAppTitle();
    wxString title = dvProject::MakeNameFromFileName(project->GetFilename(), true);
    if (project->IsIndexModified())
        title += wxS(" *");
    title += wxS(" - ") + GetAppTitle();
    if (document->GetParent() && !project->IsSingleFileBasedStorage())
    {
        title += wxS(" - [") + document->GetEffectiveName();
        if (document->IsModified())
            title += wxS(" *");
        title += wxS("]");
    }
    return title;
}

void dvProjectManager::RefreshTitles()
{
    std::vector<dvView*> views;
    for (dvView* view : m_views)
        views.push_back(view);
    for (dvView* view : views)
        view->RefreshTitle();
    if (GetAutoSetFrameTitle() && !GetSelectedDocument(2))
        if (wxFrame* frame = GetMainFrame())
            frame->SetTitle(GetFrameTitle(nullptr));
}

void dvProjectManager::RefreshAppearance() {}

bool dvProjectManager::EditTitle(dvContainerWindow*)
{
    return false;
}

bool dvProjectManager::EditTitle(dvMultiDocumentContainerWindow*)
{
    return false;
}

// ---------------------------------------------------------------------------
// Icons
// ---------------------------------------------------------------------------

bool dvProjectManager::AddIcon(const wxString&, const wxIcon&)
{
    // The image store arrives with the framework's windows.
    return false;
}

bool dvProjectManager::AddIcon(const wxString&, const wxBitmap&)
{
    return false;
}

bool dvProjectManager::AddIcon(const wxBitmapBundle&)
{
    return false;
}

wxIcon dvProjectManager::FindIcon(const wxString&, const wxSize&)
{
    return wxNullIcon;
}

wxBitmap dvProjectManager::FindBitmap(const wxString&, const wxSize&)
{
    return wxNullBitmap;
}

bool dvProjectManager::ViewHTMLFile(const wxString& filename)
{
    return dvViewHTMLFile(filename);
}

// ---------------------------------------------------------------------------
// Printing (built with the print-selection dialog)
// ---------------------------------------------------------------------------

bool dvProjectManager::PrintOrPreviewDocument(dvDocument*, bool)
{
    return false;
}

bool dvProjectManager::DoPrintOrPreviewDocument(dvDocument*, bool)
{
    return false;
}

bool dvProjectManager::CanPrint(dvDocument*)
{
    return false;
}

bool dvProjectManager::Print()
{
    return false;
}

bool dvProjectManager::CanPrint()
{
    return false;
}

bool dvProjectManager::PrintPreview()
{
    return false;
}

bool dvProjectManager::PageSetup()
{
    return false;
}
