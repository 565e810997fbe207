#include "dovet/dvproject.h"

#include "dovet/dvmodule.h"
#include "dovet/dvprojmgr.h"
#include "dovet/dvrootdoc.h"
#include "dovet/dvstorage.h"
#include "dovet/dvtemplate.h"

#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/listimpl.cpp>

WX_DEFINE_LIST(dvProjectStorageHandlerList);
WX_DEFINE_LIST(dvProjectClientDataList);

wxIMPLEMENT_DYNAMIC_CLASS(dvProject, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(dvStorageContext, wxObject);

dvProjectStorageHandlerList dvProject::sm_handlers;

// ---------------------------------------------------------------------------
// Client data
// ---------------------------------------------------------------------------

dvProjectClientData::~dvProjectClientData()
{
    delete m_object;
}

void dvProjectClientData::SetObject(wxObject* object)
{
    if (object != m_object)
        delete m_object;
    m_object = object;
}

dvProjectClientDataStore::~dvProjectClientDataStore()
{
    Clear();
}

wxObject* dvProjectClientDataStore::GetClientData(wxClassInfo* classInfo) const
{
    for (const dvProjectClientData* entry : m_entries)
        if (entry->GetClassInfo() == classInfo)
            return entry->GetObject();
    return nullptr;
}

void dvProjectClientDataStore::SetClientData(wxClassInfo* classInfo, wxObject* object)
{
    for (dvProjectClientData* entry : m_entries)
    {
        if (entry->GetClassInfo() == classInfo)
        {
            entry->SetObject(object);
            return;
        }
    }
    m_entries.Append(new dvProjectClientData(classInfo, object));
}

bool dvProjectClientDataStore::DestroyClientData(wxClassInfo* classInfo)
{
    for (dvProjectClientData* entry : m_entries)
    {
        if (entry->GetClassInfo() == classInfo)
        {
            m_entries.DeleteObject(entry);
            delete entry;
            return true;
        }
    }
    return false;
}

void dvProjectClientDataStore::Clear()
{
    for (dvProjectClientData* entry : m_entries)
        delete entry;
    m_entries.Clear();
}

// ---------------------------------------------------------------------------
// Construction and the two trees
// ---------------------------------------------------------------------------

dvProject::dvProject()
{
    dvProjectManager* manager = dvGetProjectManager();
    if (manager)
        m_filename = manager->GetNewProjectName();
    m_fileFormat = (manager && manager->GetIOMethod() == 1) ? 2 : 1;
    m_identifierSymbols.Add(wxS("dovet-utf8"));
    m_identifierSymbols.Add(wxS("dovet"));
    m_lastAutoSavedTime = long(wxGetLocalTime());
}

bool dvProject::InitProject()
{
    if (!m_commandProcessor)
        m_commandProcessor = CreateCommandProcessor();
    if (!m_projectRootNode)
    {
        m_projectRootNode = CreateRootNode();
        m_projectRootNode->SetProject(this);
    }
    if (!m_dataRootNode)
    {
        m_dataRootNode = CreateDataRootNode();
        m_dataRootNode->SetProject(this);
    }
    return true;
}

dvDocument* dvProject::CreateRootNode()
{
    dvDocument* node = new dvProjectRootNode;
    if (dvProjectManager* manager = dvGetProjectManager())
        node->SetTemplate(manager->FindTemplateByInfo(wxCLASSINFO(dvProjectRootNode), this));
    node->SetId(AllocateNewId());
    return node;
}

dvDocument* dvProject::CreateDataRootNode()
{
    dvDocument* node = new dvDataDocument(wxEmptyString);
    if (dvProjectManager* manager = dvGetProjectManager())
        node->SetTemplate(manager->FindTemplateByInfo(wxCLASSINFO(dvDataDocument), this));
    node->SetId(AllocateNewId());
    return node;
}

dvDocument* dvProject::CreateDocumentFromType(const wxString& type)
{
    dvProjectManager* manager = dvGetProjectManager();
    if (!manager)
        return nullptr;
    dvDocumentTemplate* docTemplate = manager->FindTemplateByType(type, this);
    return docTemplate ? docTemplate->CreateDocument() : nullptr;
}

wxCommandProcessor* dvProject::CreateCommandProcessor()
{
    return new wxCommandProcessor(-1);
}

void dvProject::SetProjectStorage(dvProjectStorage* storage)
{
    if (storage != m_storage)
        delete m_storage;
    m_storage = storage;
}

bool dvProject::ClearAllDocuments()
{
    SetClosing(true);
    if (m_projectRootNode)
        m_projectRootNode->DeleteChildren(dvDELETE_DEFAULT);
    SetClosing(false);
    return true;
}

bool dvProject::ClearAllData()
{
    if (m_dataRootNode)
        m_dataRootNode->DeleteChildren(dvDELETE_DEFAULT);
    return true;
}

int dvProject::GetCount()
{
    int count = 0;
    if (m_dataRootNode)
        CountDocuments(m_dataRootNode, count);
    if (m_projectRootNode)
        CountDocuments(m_projectRootNode, count);
    return count;
}

void dvProject::CountDocuments(dvDocument* document, int& count)
{
    ++count;
    for (dvDocument* child : document->GetChildren())
        CountDocuments(child, count);
}

void dvProject::GetDocumentOrdering(wxArrayInt& ids)
{
    dvProjectManager* manager = dvGetProjectManager();
    for (dvDocument* doc = m_projectRootNode; doc;
         doc = manager ? manager->FindNextDocument(doc, m_projectRootNode) : nullptr)
        ids.Add(int(doc->GetId()));
}

// ---------------------------------------------------------------------------
// Attributes
// ---------------------------------------------------------------------------

bool dvProject::EnumerateAttributes(dvVariantArray& attributes)
{
    attributes.Add(wxVariant(m_nameCounter, wxS("name_counter")));
    attributes.Add(wxVariant(m_htmlPath, wxS("html_path")));
    attributes.Add(wxVariant(m_title, wxS("title")));
    attributes.Add(wxVariant(m_author, wxS("author")));
    attributes.Add(wxVariant(m_description, wxS("description")));
    attributes.Add(wxVariant(long(GetCount()), wxS("doc_count")));
    for (dvModule* module : dvModuleList(dvModule::GetModules()))
        module->ProjectEnumerateAttributes(this, attributes);
    return true;
}

bool dvProject::RecogniseAttribute(const wxVariant& variant)
{
    const wxString& name = variant.GetName();
    if (name == wxS("doc_count"))
        return true;
    if (name == wxS("name_counter"))
    {
        long counter = 0;
        if (variant.GetType() == wxS("long"))
            counter = variant.GetLong();
        else if (variant.GetType() != wxS("string") || !variant.GetString().ToLong(&counter))
            return false;
        m_nameCounter = counter;
        return true;
    }
    if (name == wxS("html_path"))
        m_htmlPath = variant.GetString();
    else if (name == wxS("title"))
        m_title = variant.GetString();
    else if (name == wxS("author"))
        m_author = variant.GetString();
    else if (name == wxS("description"))
        m_description = variant.GetString();
    else
    {
        for (dvModule* module : dvModuleList(dvModule::GetModules()))
            if (module->ProjectRecogniseAttribute(this, variant))
                return true;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Storage operations
// ---------------------------------------------------------------------------

bool dvProject::SaveModified(bool prompt)
{
    return m_storage && m_storage->SaveProjectIfModified(dvGetProjectManager(), this, prompt);
}

bool dvProject::Save(int flags)
{
    return m_storage && m_storage->SaveProject(dvGetProjectManager(), this, flags);
}

bool dvProject::SaveAs()
{
    return m_storage && m_storage->SaveProjectAs(dvGetProjectManager(), this);
}

bool dvProject::SaveMemoDataNow()
{
    return m_storage && m_storage->SaveMemoData(this);
}

bool dvProject::CancelProjectIndexChanges()
{
    return m_storage && m_storage->CancelProjectIndexChanges(dvGetProjectManager(), this);
}

bool dvProject::PurgeDeletingObjects(dvDocument* document)
{
    return m_storage && m_storage->PurgeDeletingObjects(this, document);
}

bool dvProject::IsSingleFileBasedStorage() const
{
    return m_storage && m_storage->IsSingleFileBasedStorage();
}

dvStorageContext dvProject::GetStorageContext(dvStorageContextType type)
{
    if (!m_storage)
        return dvStorageContext();
    return m_storage->GetStorageContext(this, type);
}

bool dvProject::CanSaveProjectData() { return false; }
bool dvProject::SaveProjectData(wxOutputStream&) { return false; }
bool dvProject::LoadProjectData(wxInputStream&) { return false; }
bool dvProject::CanSaveMemoData() { return false; }
bool dvProject::MemoDataChanged() { return false; }
bool dvProject::SaveMemoData(wxOutputStream&) { return false; }
bool dvProject::LoadMemoData(wxInputStream&) { return false; }
void dvProject::OnNewProject() {}
void dvProject::OnDeleteDocument(dvDocument*) {}
void dvProject::OnModifyStructure() {}
bool dvProject::CreateSpecialDocuments() { return true; }
bool dvProject::PerformVersionCheck() { return true; }
void dvProject::NotifyCombinedSave() {}

void dvProject::NotifyFileWritten()
{
    m_projectFileLastWritten = wxDateTime::Now();
    m_projectFileWritten = true;
}

namespace {

// The size of a file in bytes; 0 when it cannot be measured.
wxULongLongNative SizeOfFile(const wxString& path)
{
    if (path.empty() || !wxFileExists(path))
        return 0;
    const wxULongLong size = wxFileName::GetSize(path);
    return size == wxInvalidSize ? wxULongLongNative(0) : wxULongLongNative(size.GetHi(), size.GetLo());
}

} // namespace

bool dvProject::Compact(wxULongLongNative& before, wxULongLongNative& after)
{
    // The connection works on the working copy when there is one.
    const wxString file = m_tempFilename.empty() ? m_filename : m_tempFilename;
    before = SizeOfFile(file);
    after = 0;
    if (!m_storage)
        return false;
    wxBusyCursor busy;
    // Unsaved work goes into the file first: the compacted file is the
    // project as it stands.
    if (IsModified())
        Save(dvSAVE_NO_PROMPT);
    const bool compacted = m_storage->Compact(dvGetProjectManager(), this);
    after = SizeOfFile(file);
    return compacted;
}

// Maintenance and HTML export come with their own commands; until then the
// project offers none of them.
bool dvProject::ExportHTML() { return false; }
bool dvProject::ResaveAll() { return false; }
bool dvProject::ResaveAll(dvDocument*) { return false; }
bool dvProject::Clean(const wxArrayString&, wxWindow*) { return false; }
bool dvProject::Clean(wxWindow*) { return false; }
bool dvProject::ViewProjectProperties(wxWindow*) { return false; }
bool dvProject::CanViewProjectProperties() { return false; }
bool dvProject::AddFilesToDocument(dvDocument*, const wxArrayString&) { return false; }
bool dvProject::RecoverFiles(const wxArrayString&) { return false; }
bool dvProject::ExportHTMLOutputIndex(const wxString&) { return false; }
bool dvProject::ExportHTMLOutputToolbarHeader(const wxString&) { return false; }
bool dvProject::ExportHTMLOutputToolbarFooter(const wxString&) { return false; }
bool dvProject::ExportHTMLOutputFrontPage(const wxString&) { return false; }
bool dvProject::ExportHTMLGenerateNotes(const wxString&) { return false; }
bool dvProject::SortByTitle(dvDocument*, bool, bool) { return false; }

// ---------------------------------------------------------------------------
// Modified state
// ---------------------------------------------------------------------------

bool dvProject::IsModified() const { return IsIndexModified() || IsContentModified(); }

bool dvProject::IsIndexModified() const
{
    return m_indexModified || (IsSingleFileBasedStorage() && m_contentModified);
}

bool dvProject::IsContentModified() const { return m_contentModified; }

namespace {

void RefreshManagerTitles()
{
    if (dvProjectManager* manager = dvGetProjectManager())
        manager->RefreshTitles();
}

} // namespace

void dvProject::SetIndexModified(bool modified, bool refresh)
{
    if (modified)
        m_lastModified = long(wxGetLocalTime());
    m_indexModified = modified;
    if (refresh)
        RefreshManagerTitles();
}

void dvProject::SetContentModified(bool modified, bool refresh)
{
    if (modified)
        m_lastModified = long(wxGetLocalTime());
    m_contentModified = modified;
    if (refresh)
        RefreshManagerTitles();
}

void dvProject::SetAllModified(bool modified, bool refresh)
{
    if (modified)
        m_lastModified = long(wxGetLocalTime());
    m_indexModified = modified;
    m_contentModified = modified;
    if (refresh)
        RefreshManagerTitles();
}

bool dvProject::CheckResetContentModified()
{
    if (!m_contentModified)
        return false;
    dvProjectManager* manager = dvGetProjectManager();
    for (dvDocument* doc = m_projectRootNode; doc;
         doc = manager ? manager->FindNextDocument(doc, m_projectRootNode) : nullptr)
    {
        if (doc->ShouldSave() && doc->IsModified())
            return false;
    }
    SetContentModified(false, false);
    RefreshManagerTitles();
    return true;
}

bool dvProject::SaveDocuments(int flags)
{
    if (!m_contentModified || IsSingleFileBasedStorage())
        return true;
    if (m_projectRootNode && !SaveDocuments(m_projectRootNode, flags))
        return false;
    SetContentModified(false, false);
    RefreshManagerTitles();
    return true;
}

bool dvProject::SaveDocuments(dvDocument* document, int flags)
{
    if (!m_readOnly && (document->IsModified() || (flags & dvSAVE_ALWAYS)))
    {
        if (!document->Save(flags))
            return false;
        document->SetModified(false);
    }
    for (dvDocument* child : document->GetChildren())
        if (!SaveDocuments(child, flags))
            return false;
    return true;
}

void dvProject::SetReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    for (dvModule* module : dvModuleList(dvModule::GetModules()))
        module->OnChangeReadOnly(this, readOnly);
}

// ---------------------------------------------------------------------------
// Accessors
// ---------------------------------------------------------------------------

void dvProject::SetFilename(const wxString& filename) { m_filename = filename; }
wxString dvProject::GetFilename() const { return m_filename; }
void dvProject::SetTitle(const wxString& title) { m_title = title; }
wxString dvProject::GetTitle() const { return m_title; }
void dvProject::SetAuthor(const wxString& author) { m_author = author; }
wxString dvProject::GetAuthor() const { return m_author; }
void dvProject::SetDescription(const wxString& description) { m_description = description; }
wxString dvProject::GetDescription() const { return m_description; }
dvDocument* dvProject::GetProjectRootNode() const { return m_projectRootNode; }
void dvProject::SetProjectRootNode(dvDocument* node) { m_projectRootNode = node; }
dvDocument* dvProject::GetDataRootNode() const { return m_dataRootNode; }
void dvProject::SetDataRootNode(dvDocument* node) { m_dataRootNode = node; }
bool dvProject::IsProjectNamed() const { return m_projectNamed; }
void dvProject::SetProjectNamed(bool named) { m_projectNamed = named; }
bool dvProject::IsClosing() const { return m_closing; }
void dvProject::SetClosing(bool closing) { m_closing = closing; }
wxString dvProject::GetCurrentHTMLFilename() const { return m_currentHTMLFilename; }
void dvProject::SetCurrentHTMLFilename(const wxString& filename) { m_currentHTMLFilename = filename; }
int dvProject::GetFileFormat() const { return m_fileFormat; }
void dvProject::SetFileFormat(int format) { m_fileFormat = format; }
wxString dvProject::GetXmlEncoding() const { return m_xmlEncoding; }
void dvProject::SetXmlEncoding(const wxString& encoding) { m_xmlEncoding = encoding; }
dvProjectTemplate* dvProject::GetTemplate() const { return m_template; }
void dvProject::SetTemplate(dvProjectTemplate* projectTemplate) { m_template = projectTemplate; }
wxString dvProject::GetHTMLPath() const { return m_htmlPath; }
void dvProject::SetHTMLPath(const wxString& path) { m_htmlPath = path; }

wxString dvProject::GetProjectName() const
{
    if (!m_title.empty())
        return m_title;
    return MakeNameFromFileName(m_filename, true);
}

wxString dvProject::MakeNameFromFileName(const wxString& path, bool stripExtension)
{
    const wxFileName name(path);
    return stripExtension ? name.GetName() : name.GetFullName();
}
