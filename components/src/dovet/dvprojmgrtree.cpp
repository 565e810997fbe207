// dvProjectManager: the tree clipboard, the navigator's and the document
// area's commands and the project-level commands.
//
// Creating, pasting, moving and renaming documents need the framework's
// windows (navigator, document area, dialogs), which are not built yet:
// those commands answer false or null, as they do when no such window
// exists. The clipboard and the plain document commands work in full.
#include "dovet/dvprojmgr.h"

#include "dovet/dvmodule.h"
#include "dovet/dvrootdoc.h"
#include "dovet/dvstorage.h"

#include <wx/intl.h>

#include <vector>

// ---------------------------------------------------------------------------
// Creating and deleting documents
// ---------------------------------------------------------------------------

dvDocument* dvProjectManager::CreateNewDocument(const wxString&, dvDocumentTemplate*, dvDocument*, dvDocument*,
                                                dvMultiDocumentContainerWindow*, const wxString&, int, dvDocumentData*)
{
    return nullptr;
}

dvDocument* dvProjectManager::CreateNewDocument(const wxString& title, wxClassInfo* classInfo, dvDocument* parent,
                                                dvDocument* before, dvMultiDocumentContainerWindow* container,
                                                const wxString& name, int flags, dvDocumentData* data)
{
    dvDocumentTemplate* docTemplate = FindTemplateByInfo(classInfo, parent ? parent->GetProject() : nullptr);
    if (!docTemplate)
        return nullptr;
    return CreateNewDocument(title, docTemplate, parent, before, container, name, flags, data);
}

dvDocument* dvProjectManager::CreateNewDocument(const wxString& title, dvDocumentTemplate* docTemplate,
                                                dvDocument* parent, dvMultiDocumentContainerWindow* container,
                                                const wxString& name, int flags, dvDocumentData* data)
{
    return CreateNewDocument(title, docTemplate, parent, nullptr, container, name, flags, data);
}

dvDocument* dvProjectManager::CreateNewDocument(const wxString& title, wxClassInfo* classInfo, dvDocument* parent,
                                                dvMultiDocumentContainerWindow* container, const wxString& name,
                                                int flags, dvDocumentData* data)
{
    return CreateNewDocument(title, classInfo, parent, nullptr, container, name, flags, data);
}

bool dvProjectManager::DeleteDocument(dvDocument*)
{
    return false;
}

dvDocument* dvProjectManager::NewDocument(dvDocumentTemplate*, dvMultiDocumentContainerWindow*, const wxString&, int,
                                          dvDocumentData*, dvDocument*)
{
    return nullptr;
}

dvDocument* dvProjectManager::NewDocument(wxClassInfo* classInfo, dvMultiDocumentContainerWindow* container,
                                          const wxString& name, int flags, dvDocumentData* data, dvDocument* parent)
{
    dvDocumentTemplate* docTemplate = FindTemplateByInfo(classInfo, nullptr);
    return docTemplate ? NewDocument(docTemplate, container, name, flags, data, parent) : nullptr;
}

bool dvProjectManager::NewDocument(wxWindow*, dvMultiDocumentContainerWindow*, dvProject*, int)
{
    return false;
}

bool dvProjectManager::CanCreateNewDocument()
{
    return false;
}

dvDocument* dvProjectManager::DetermineParentForNewNote()
{
    if (m_projects.IsEmpty())
        return nullptr;
    dvDocument* selected = GetSelectedDocument(2);
    if (!selected || selected == m_rootNode)
        return nullptr;
    if (selected->IsFolder() || dynamic_cast<dvProjectRootNode*>(selected))
        return selected;
    return selected->GetParent();
}

bool dvProjectManager::PreviousDocument(dvMultiDocumentContainerWindow*)
{
    return false;
}

bool dvProjectManager::NextDocument(dvMultiDocumentContainerWindow*)
{
    return false;
}

bool dvProjectManager::DeleteDocument(dvMultiDocumentContainerWindow*)
{
    return false;
}

bool dvProjectManager::CanPasteNewNote(dvMultiDocumentContainerWindow*)
{
    return false;
}

bool dvProjectManager::PasteNewNote(dvMultiDocumentContainerWindow*)
{
    return false;
}

// ---------------------------------------------------------------------------
// Tree editing
// ---------------------------------------------------------------------------

bool dvProjectManager::CutNote(dvDocument* document)
{
    return document && document->Cut();
}

bool dvProjectManager::DeleteNote(dvDocument* document)
{
    return document && document->Delete();
}

bool dvProjectManager::CopyNote(dvDocument* document)
{
    return document && document->Copy();
}

bool dvProjectManager::RenameDocument(dvDocument*)
{
    // Asking for the new title needs a dialog.
    return false;
}

dvDocument* dvProjectManager::PasteNote(dvDocument*, dvDocument*)
{
    return nullptr;
}

bool dvProjectManager::CanPasteNote(dvDocument* parent, dvDocument* before)
{
    return m_treeClipboard && m_treeClipboard->CanPaste(parent, before);
}

bool dvProjectManager::CanCutNote(dvDocument* document)
{
    return document && document->CanCut();
}

bool dvProjectManager::CanDeleteNote(dvDocument* document)
{
    return document && document->CanDelete();
}

bool dvProjectManager::CanCopyNote(dvDocument* document)
{
    return document && document->CanCopy();
}

bool dvProjectManager::CanRenameDocument(dvDocument* document)
{
    return document && document->GetParent() && !document->GetLocked() &&
           !(document->GetProject() && document->GetProject()->IsReadOnly());
}

bool dvProjectManager::SetClipboard(dvDocument* document)
{
    m_treeClipboard = document;
    m_clipboardProject = document ? document->GetProject() : nullptr;
    if (document && m_clipboardProject && !m_pasteInDrag)
        document->PurgeFiles(m_clipboardProject);
    return true;
}

bool dvProjectManager::ClearClipboard()
{
    dvDocument* document = m_treeClipboard;
    m_treeClipboard = nullptr;
    m_clipboardProject = nullptr;
    if (document)
        document->DeleteDocument(dvDELETE_DEFAULT);
    return true;
}

bool dvProjectManager::ClearClipboardIfFromProject(dvProject* project)
{
    if (!m_treeClipboard || m_clipboardProject != project)
        return false;
    return ClearClipboard();
}

bool dvProjectManager::CanSortChildren()
{
    return false;
}

bool dvProjectManager::SortChildren(bool)
{
    return false;
}

// ---------------------------------------------------------------------------
// Navigator commands, on the context or selected document
// ---------------------------------------------------------------------------

bool dvProjectManager::TreePasteBefore()
{
    dvDocument* sel = GetContextOrSelectedDocument(nullptr, 2);
    return sel && sel->GetParent() && CanPasteNote(sel->GetParent(), sel) && PasteNote(sel->GetParent(), sel);
}

bool dvProjectManager::TreePasteAfter()
{
    dvDocument* sel = GetContextOrSelectedDocument(nullptr, 2);
    if (!sel || !sel->GetParent())
        return false;
    dvDocument* next = sel->FindNextSibling();
    return CanPasteNote(sel->GetParent(), next) && PasteNote(sel->GetParent(), next);
}

bool dvProjectManager::TreePasteAsChild()
{
    dvDocument* sel = GetContextOrSelectedDocument(nullptr, 2);
    return CanPasteNote(sel, nullptr) && PasteNote(sel, nullptr);
}

bool dvProjectManager::TreeMoveUnderHere()
{
    // Choosing the documents to move needs a dialog.
    return false;
}

bool dvProjectManager::TreeSwapPrevious()
{
    return false;
}

bool dvProjectManager::TreeSwapNext()
{
    return false;
}

bool dvProjectManager::TreeCut()
{
    dvDocument* sel = GetContextOrSelectedDocument(nullptr, 2);
    return CanCutNote(sel) && CutNote(sel);
}

bool dvProjectManager::TreeCopy()
{
    dvDocument* sel = GetContextOrSelectedDocument(nullptr, 2);
    return CanCopyNote(sel) && CopyNote(sel);
}

bool dvProjectManager::TreeDelete()
{
    dvDocument* sel = GetContextOrSelectedDocument(nullptr, 2);
    return CanDeleteNote(sel) && DeleteNote(sel);
}

bool dvProjectManager::TreeRename()
{
    dvDocument* sel = GetContextOrSelectedDocument(nullptr, 2);
    return CanRenameDocument(sel) && RenameDocument(sel);
}

bool dvProjectManager::TreeCloseProject()
{
    dvDocument* sel = GetContextOrSelectedDocument(nullptr, 2);
    dvProject* project = sel ? sel->GetProject() : nullptr;
    if (!project)
        return false;
    SetContextDocument(nullptr);
    return project->Close(false);
}

bool dvProjectManager::TreeCanPasteBefore()
{
    dvDocument* sel = GetContextOrSelectedDocument(nullptr, 2);
    return sel && sel->GetParent() && CanPasteNote(sel->GetParent(), sel);
}

bool dvProjectManager::TreeCanPasteAfter()
{
    dvDocument* sel = GetContextOrSelectedDocument(nullptr, 2);
    return sel && sel->GetParent() && CanPasteNote(sel->GetParent(), sel->FindNextSibling());
}

bool dvProjectManager::TreeCanPasteAsChild()
{
    return CanPasteNote(GetContextOrSelectedDocument(nullptr, 2), nullptr);
}

bool dvProjectManager::TreeCanMoveUnderHere()
{
    return false;
}

bool dvProjectManager::TreeCanSwapPrevious()
{
    return false;
}

bool dvProjectManager::TreeCanSwapNext()
{
    return false;
}

bool dvProjectManager::TreeCanCut()
{
    return CanCutNote(GetContextOrSelectedDocument(nullptr, 2));
}

bool dvProjectManager::TreeCanCopy()
{
    return CanCopyNote(GetContextOrSelectedDocument(nullptr, 2));
}

bool dvProjectManager::TreeCanDelete()
{
    return CanDeleteNote(GetContextOrSelectedDocument(nullptr, 2));
}

bool dvProjectManager::TreeCanRename()
{
    return CanRenameDocument(GetContextOrSelectedDocument(nullptr, 2));
}

// ---------------------------------------------------------------------------
// Project-level commands
// ---------------------------------------------------------------------------

bool dvProjectManager::CanImport()
{
    return false;
}

bool dvProjectManager::Import(dvDocument*)
{
    return false;
}

bool dvProjectManager::CanExplore()
{
    return false;
}

bool dvProjectManager::Explore()
{
    MsgBox(_("Sorry, this feature only implemented under Windows."), GetAppTitle(), wxOK | wxICON_WARNING, nullptr);
    return false;
}

bool dvProjectManager::CanViewProjectProperties()
{
    dvProject* project = GetSelectedProject();
    return project && project->CanViewProjectProperties();
}

bool dvProjectManager::ViewProjectProperties(wxWindow* parent)
{
    dvProject* project = GetSelectedProject();
    return project && project->ViewProjectProperties(parent);
}

bool dvProjectManager::CanExportHTML()
{
    return GetSelectedProject() != nullptr;
}

bool dvProjectManager::ExportHTML()
{
    dvProject* project = GetSelectedProject();
    return project && project->ExportHTML();
}

wxMenu* dvProjectManager::CreateDocumentContextMenu(dvDocument* document)
{
    return document ? document->CreateMenu() : nullptr;
}
