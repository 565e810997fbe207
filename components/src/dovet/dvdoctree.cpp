// dvDocument: the document tree (linking, siblings, sorting, paths) and
// project membership (attaching, detaching, deleting, scheduled removal).
#include "dovet/dvdocument.h"

#include "dovet/dvproject.h"
#include "dovet/dvprojmgr.h"
#include "dovet/dvrootdoc.h"
#include "dovet/dvstorage.h"
#include "dovet/dvview.h"

void dvSetProjectPointers(dvDocument* document, dvProject* project)
{
    if (!document)
        return;
    document->SetProject(project);
    for (dvDocument* child : document->GetChildren())
        dvSetProjectPointers(child, project);
}

// ---------------------------------------------------------------------------
// Links
// ---------------------------------------------------------------------------

bool dvDocument::Link(dvDocument* parent, dvDocument* before)
{
    wxCHECK_MSG(parent, false, "no parent to link to");
    parent->AddChild(this, before);
    return true;
}

bool dvDocument::Unlink()
{
    if (!m_parent)
        return false;
    m_parent->RemoveChild(this);
    // A document may point at a parent that never listed it (a document of
    // an index whose parent was missing); it is unlinked all the same.
    m_parent = nullptr;
    return true;
}

void dvDocument::AddChild(dvDocument* child, dvDocument* before)
{
    wxCHECK_RET(child && child != this, "invalid child");
    if (before)
    {
        dvDocumentList::compatibility_iterator node = m_children.Find(before);
        if (node)
            m_children.Insert(node, child);
        else
            m_children.Insert(child); // not a child: goes first
    }
    else
        m_children.Append(child);
    child->SetParent(this);
}

void dvDocument::RemoveChild(dvDocument* child)
{
    if (m_children.DeleteObject(child) && child)
        child->SetParent(nullptr);
}

bool dvDocument::IsDescendant(dvDocument* other) const
{
    if (!other)
        return false;
    // Walk up iteratively: a deep tree must not exhaust the stack.
    for (const dvDocument* doc = this; doc; doc = doc->GetParent())
        if (doc == other)
            return true;
    return false;
}

const dvDocument* dvDocument::GetViewableDocument() const
{
    if (IsViewable())
        return this;
    return m_parent ? m_parent->GetViewableDocument() : nullptr;
}

dvDocument* dvDocument::GetViewableDocument()
{
    if (IsViewable())
        return this;
    return m_parent ? m_parent->GetViewableDocument() : nullptr;
}

dvDocument* dvDocument::FindPreviousSibling() const
{
    if (!m_parent)
        return nullptr;
    dvDocumentList::compatibility_iterator node = m_parent->GetChildren().Find(const_cast<dvDocument*>(this));
    return node && node->GetPrevious() ? node->GetPrevious()->GetData() : nullptr;
}

dvDocument* dvDocument::FindNextSibling() const
{
    if (!m_parent)
        return nullptr;
    dvDocumentList::compatibility_iterator node = m_parent->GetChildren().Find(const_cast<dvDocument*>(this));
    return node && node->GetNext() ? node->GetNext()->GetData() : nullptr;
}

dvDocument* dvDocument::FindChildByUniqueId(const wxString& id) const
{
    if (!m_project || !m_project->GetProjectStorage())
        return nullptr;
    dvProjectStorage* storage = m_project->GetProjectStorage();
    for (dvDocument* child : m_children)
        if (storage->GetUniqueIdentifier(dvGetProjectManager(), m_project, child) == id)
            return child;
    return nullptr;
}

wxString dvDocument::GetParentPath() const
{
    wxString path;
    bool first = true;
    for (const dvDocument* doc = m_parent; doc; doc = doc->GetParent())
    {
        // The manager's root is not part of a document's path.
        if (doc->IsKindOf(wxCLASSINFO(dvRootDocument)) && !doc->IsKindOf(wxCLASSINFO(dvProjectRootNode)))
            break;
        wxString name = doc->GetName();
        if (doc->IsKindOf(wxCLASSINFO(dvProjectRootNode)) && doc->GetProject())
            name = doc->GetProject()->GetProjectName();
        path = first ? name : name + wxS("/") + path;
        first = false;
    }
    return path;
}

bool dvDocument::SortChildren()
{
    dvDocumentList pending;
    for (dvDocument* child : m_children)
        pending.Append(child);
    m_children.Clear();
    for (dvDocument* doc : pending)
    {
        dvDocument* before = nullptr;
        for (dvDocument* child : m_children)
        {
            if (doc->GetName() < child->GetName())
            {
                before = child;
                break;
            }
        }
        AddChild(doc, before);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Project membership
// ---------------------------------------------------------------------------

bool dvDocument::Attach(dvDocument* parent, dvDocument* before, dvProject* project, int flags)
{
    SetProject(project);
    Link(parent, before);
    dvSetProjectPointers(this, project);
    if (project)
        project->SetAllModified(true, false);
    DoAttach(project, flags);
    if (dvProjectManager* manager = dvGetProjectManager())
        manager->AssociateDocument(this, m_parent);
    return true;
}

bool dvDocument::DoAttach(dvProject* project, int flags)
{
    SetProject(project);
    if (m_id == 0 && project)
        m_id = project->AllocateNewId();
    UnscheduleForDeletion();
    for (dvDocument* child : m_children)
        child->DoAttach(project, flags);
    return true;
}

bool dvDocument::Detach(int flags)
{
    Unlink();
    if (m_project)
        m_project->SetAllModified(true, false);
    return DoDetach(flags);
}

bool dvDocument::DoDetach(int flags)
{
    if (m_modified && !Save(dvSAVE_NO_PROMPT))
        return false;
    if (!m_loaded)
        Load(); // the content travels with the document
    ScheduleForDeletion();
    for (dvDocument* child : m_children)
        if (!child->DoDetach(flags))
            return false;
    dvProjectManager* manager = dvGetProjectManager();
    if (manager)
        manager->RemoveFromSearchResults(this);
    if (!HideDocument((flags & 1) ? 6 + 16 : 6))
        return false;
    SetProject(nullptr);
    // The navigator item goes with the framework windows.
    m_navigatorItem = nullptr;
    return true;
}

bool dvDocument::HideDocument(int flags)
{
    if (!m_view)
        return true;
    dvProjectManager* manager = dvGetProjectManager();
    return manager && manager->UndisplayDocument(this, m_view->GetMultiDocumentContainerWindow(), flags);
}

bool dvDocument::DeleteDocument(int flags)
{
    dvProjectManager* manager = dvGetProjectManager();
    if (m_view)
    {
        if (!manager || !manager->UndisplayDocument(this, m_view->GetMultiDocumentContainerWindow(), 14))
            return false;
    }
    if (manager)
        manager->RemoveFromSearchResults(this);
    if (flags & dvDELETE_REMOVE_FILE)
        RemoveFile();
    DeleteChildren(flags);
    // A child whose view refused to go stays, and so does this document: it
    // must not leave a child behind without its parent.
    if (!m_children.IsEmpty())
        return false;
    RefreshParentDisplay(false);
    m_navigatorItem = nullptr;
    delete this;
    return true;
}

void dvDocument::DeleteChildren(int flags)
{
    dvDocumentList::compatibility_iterator node = m_children.GetFirst();
    while (node)
    {
        // Take the next entry first: deleting the child unlinks it.
        dvDocumentList::compatibility_iterator next = node->GetNext();
        node->GetData()->DeleteDocument(flags);
        node = next;
    }
}

void dvDocument::PurgeFiles(dvProject* project)
{
    if (!project)
        return;
    RemoveFile();
    for (dvDocument* child : m_children)
        child->PurgeFiles(project);
}

void dvDocument::ScheduleForDeletion()
{
    if (m_project && m_project->GetProjectStorage())
        m_project->GetProjectStorage()->ScheduleObjectForDeletion(dvGetProjectManager(), m_project, this);
}

void dvDocument::UnscheduleForDeletion()
{
    if (m_project && m_project->GetProjectStorage())
        m_project->GetProjectStorage()->UnscheduleObjectForDeletion(dvGetProjectManager(), m_project, this);
}
