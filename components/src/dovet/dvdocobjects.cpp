// Small classes beside dvDocument: creation data, the title command, the
// document loader and custom objects.
#include "dovet/dvdocument.h"

#include "dovet/dvproject.h"
#include "dovet/dvprojmgr.h"
#include "dovet/dvstorage.h"

wxIMPLEMENT_DYNAMIC_CLASS(dvDocumentData, wxObject);
wxIMPLEMENT_ABSTRACT_CLASS(dvCustomObject, wxObject);

// ---------------------------------------------------------------------------
// dvTitleChangeCommand
// ---------------------------------------------------------------------------

dvTitleChangeCommand::dvTitleChangeCommand(const wxString& name, const wxString& title, dvDocument* document)
    : wxCommand(true, name), m_title(title), m_document(document)
{
}

bool dvTitleChangeCommand::Do()
{
    if (!m_document)
        return false;
    const wxString previous = m_document->GetName();
    if (previous != m_title)
    {
        m_document->DoChangeTitle(m_title);
        m_title = previous;
        m_document->SetModified(true);
    }
    return true;
}

bool dvTitleChangeCommand::Undo()
{
    return Do();
}

// ---------------------------------------------------------------------------
// dvDocumentLoader
// ---------------------------------------------------------------------------

dvDocumentLoader::dvDocumentLoader(dvDocument* document, bool keepLoaded)
    : m_document(document), m_wasLoaded(document && document->IsLoaded()), m_keepLoaded(keepLoaded)
{
    if (m_document && !m_wasLoaded)
        m_document->Load();
}

dvDocumentLoader::~dvDocumentLoader()
{
    if (ShouldUnload())
        m_document->Unload();
}

bool dvDocumentLoader::ShouldUnload() const
{
    if (m_wasLoaded || !m_document || !m_document->IsLoaded() || m_document->GetView())
        return false;
    dvProjectManager* manager = dvGetProjectManager();
    if (manager && manager->GetKeepDocumentsInMemory())
        return false;
    return !m_keepLoaded;
}

// ---------------------------------------------------------------------------
// dvCustomObject
// ---------------------------------------------------------------------------

namespace {

dvProjectStorage* StorageOf(const dvStorageContext& context)
{
    return context.GetProject() ? context.GetProject()->GetProjectStorage() : nullptr;
}

} // namespace

bool dvCustomObject::Load(const dvStorageContext& context)
{
    dvProjectStorage* storage = StorageOf(context);
    return storage && storage->LoadCustomObject(context.GetProject(), this, context);
}

bool dvCustomObject::Save(const dvStorageContext& context)
{
    dvProjectStorage* storage = StorageOf(context);
    return storage && storage->SaveCustomObject(context.GetProject(), this, context);
}

bool dvCustomObject::Delete(const dvStorageContext& context)
{
    dvProjectStorage* storage = StorageOf(context);
    return storage && storage->DeleteCustomObject(context.GetProject(), this, context);
}

bool dvCustomObject::Exists(const dvStorageContext& context)
{
    dvProjectStorage* storage = StorageOf(context);
    return storage && storage->CustomObjectExists(context.GetProject(), this, context);
}

bool dvCustomObject::GetChildren(dvDocument* document, wxArrayString& names)
{
    if (!document || !document->GetProject() || !document->GetProject()->GetProjectStorage())
        return false;
    return document->GetProject()->GetProjectStorage()->GetChildren(document->GetProject(), document, names);
}
