// dvProject: paths, identifiers and generated names, the add and delete
// lists, finding documents and the storage handler registry.
#include "dovet/dvproject.h"

#include "dovet/dvprojmgr.h"
#include "dovet/dvstorage.h"

#include <wx/filename.h>

// ---------------------------------------------------------------------------
// Paths, identifiers and generated names
// ---------------------------------------------------------------------------

wxString dvProject::GetProjectFolder() const
{
    wxFileName name(m_filename);
    dvProjectManager* manager = dvGetProjectManager();
    if (manager && manager->GetSeparateDataFolder())
    {
        name.ClearExt();
        return name.GetFullPath() + wxS(".dat");
    }
    return name.GetPath();
}

wxString dvProject::GetFullPath(const wxString& path) const
{
    if (path.empty() || wxFileName(path).IsAbsolute())
        return path;
    wxFileName full(GetProjectFolder() + wxFILE_SEP_PATH + path);
    full.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    return full.GetFullPath();
}

namespace {

wxString PaddedId(long value)
{
    wxString text = wxString::Format(wxS("%ld"), value);
    if (text.length() < 4)
        text.Pad(4 - text.length(), wxS('0'), false);
    return text;
}

} // namespace

wxString dvProject::GenerateDocumentId()
{
    return PaddedId(++m_nameCounter);
}

wxString dvProject::GenerateHTMLId()
{
    return PaddedId(++m_htmlIdCounter);
}

void dvProject::ResetHTMLId()
{
    m_htmlIdCounter = 0;
}

wxString dvProject::GenerateDocumentFilename(const wxString& prefix, const wxString& extension)
{
    const wxString folder = GetProjectFolder();
    wxString name;
    do
        name = prefix + GenerateDocumentId() + wxS(".") + extension;
    while (wxFileExists(folder + wxFILE_SEP_PATH + name));
    return name;
}

wxString dvProject::GenerateHTMLFilename(const wxString& prefix, const wxString& extension)
{
    return prefix + GenerateHTMLId() + wxS(".") + extension;
}

// ---------------------------------------------------------------------------
// Add and delete lists
// ---------------------------------------------------------------------------

void dvProject::AppendToAddList(const wxString& path) { m_addList.Add(path); }

void dvProject::RemoveFromAddList(const wxString& path)
{
    const int index = m_addList.Index(path, true);
    if (index != wxNOT_FOUND)
        m_addList.RemoveAt(size_t(index));
}

void dvProject::AppendToDeleteList(const wxString& path) { m_deleteList.Add(path); }

void dvProject::RemoveFromDeleteList(const wxString& path)
{
    const int index = m_deleteList.Index(path, true);
    if (index != wxNOT_FOUND)
        m_deleteList.RemoveAt(size_t(index));
}

void dvProject::ClearAddList() { m_addList.Clear(); }
void dvProject::ClearDeleteList() { m_deleteList.Clear(); }

namespace {

bool RemoveListedFiles(wxArrayString& files)
{
    bool ok = true;
    for (const wxString& file : files)
        if (wxFileExists(file) && !wxRemoveFile(file))
            ok = false;
    files.Clear();
    return ok;
}

} // namespace

bool dvProject::RemoveAddedFiles() { return RemoveListedFiles(m_addList); }
bool dvProject::RemoveDeletedFiles() { return RemoveListedFiles(m_deleteList); }

bool dvProject::ToBeDeleted(const wxString& name)
{
    for (const wxString& entry : m_deleteList)
        if (wxFileName(entry).GetFullName().IsSameAs(name, false))
            return true;
    dvProjectManager* manager = dvGetProjectManager();
    if (manager && manager->GetClipboardProject() == this && manager->GetTreeClipboard() &&
        manager->GetTreeClipboard()->GetFilename().IsSameAs(name, false))
        return true;
    return false;
}

// ---------------------------------------------------------------------------
// Finding documents
// ---------------------------------------------------------------------------

dvDocument* dvProject::FindDocumentForFilename(const wxString& filename)
{
    return m_projectRootNode ? FindDocumentForFilename(m_projectRootNode, filename) : nullptr;
}

dvDocument* dvProject::FindDocumentForFilename(dvDocument* document, const wxString& filename)
{
    if (document->GetFilename().IsSameAs(filename, false))
        return document;
    for (dvDocument* child : document->GetChildren())
        if (dvDocument* found = FindDocumentForFilename(child, filename))
            return found;
    return nullptr;
}

dvDocument* dvProject::FindDocumentForTitle(const wxString& title, bool recursive)
{
    return m_projectRootNode ? FindDocumentForTitle(0, m_projectRootNode, title, recursive) : nullptr;
}

dvDocument* dvProject::FindDocumentForTitle(int level, dvDocument* document, const wxString& title,
                                            bool recursive)
{
    if (document->GetName().IsSameAs(title, false))
        return document;
    if (level == 1 && !recursive)
        return nullptr;
    for (dvDocument* child : document->GetChildren())
        if (dvDocument* found = FindDocumentForTitle(level + 1, child, title, recursive))
            return found;
    return nullptr;
}

dvDocument* dvProject::FindDocumentForId(long id)
{
    dvProjectManager* manager = dvGetProjectManager();
    return manager ? manager->FindDocumentById(id, m_projectRootNode) : nullptr;
}

bool dvProject::FindModifiedDocuments(dvDocumentPtrArray& documents, bool promptingOnly)
{
    dvProjectManager* manager = dvGetProjectManager();
    for (dvDocument* doc = m_projectRootNode; doc;
         doc = manager ? manager->FindNextDocument(doc, m_projectRootNode) : nullptr)
    {
        if (doc->ShouldSave() && doc->IsModified() && (!promptingOnly || doc->MustPromptToSave()))
            documents.Add(doc);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Storage handler registry
// ---------------------------------------------------------------------------

void dvProject::AddHandler(dvProjectStorageHandler* handler)
{
    sm_handlers.Append(handler);
}

void dvProject::InsertHandler(dvProjectStorageHandler* handler)
{
    sm_handlers.Insert(handler);
}

bool dvProject::RemoveHandler(dvProjectStorageHandler* handler)
{
    if (!sm_handlers.DeleteObject(handler))
        return false;
    delete handler;
    return true;
}

dvProjectStorageHandler* dvProject::FindHandler(const wxString& filename)
{
    for (dvProjectStorageHandler* handler : sm_handlers)
        if (handler->HandlesProject(filename))
            return handler;
    return nullptr;
}

void dvProject::CleanUpHandlers()
{
    for (dvProjectStorageHandler* handler : sm_handlers)
        delete handler;
    sm_handlers.Clear();
}
