// Document and project templates: creating documents and projects by class,
// looking document kinds up, the open-file filter and the per-kind settings
// kept in the configuration.
#include "dovet/dvtemplate.h"

#include "dovet/dvdocument.h"
#include "dovet/dvproject.h"
#include "dovet/dvprojmgr.h"
#include "dovet/dvview.h"

#include <wx/confbase.h>
#include <wx/intl.h>
#include <wx/listimpl.cpp>

WX_DEFINE_LIST(dvDocumentTemplateList);

wxIMPLEMENT_ABSTRACT_CLASS(dvDocumentTemplate, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(dvProjectTemplate, wxObject);

namespace {

// An object of the class, or null when the class cannot create objects or
// does not make the expected kind.
template <class T>
T* CreateOfKind(wxClassInfo* classInfo)
{
    if (!classInfo)
        return nullptr;
    wxObject* object = classInfo->CreateObject();
    T* typed = dynamic_cast<T*>(object);
    if (!typed)
        delete object;
    return typed;
}

wxString NameAt(const wxString* names, int count, int index)
{
    if (index < 0 || index >= count || index >= dvMAX_TEMPLATE_DISPLAY_NAMES)
        return wxEmptyString;
    return names[index];
}

void StoreNameAt(wxString* names, int& count, const wxString& name, int index)
{
    wxCHECK_RET(index >= 0 && index < dvMAX_TEMPLATE_DISPLAY_NAMES, "display name index out of range");
    if (index >= count)
        count = index + 1;
    names[index] = name;
}

} // namespace

// ---------------------------------------------------------------------------
// dvDocumentTemplate
// ---------------------------------------------------------------------------

dvDocumentTemplate::dvDocumentTemplate(wxClassInfo* documentClass, wxClassInfo* viewClass,
                                       const wxString& displayName, const wxString& typeName,
                                       const wxString& defaultExtension, bool visible)
    : m_docClassInfo(documentClass),
      m_viewClassInfo(viewClass),
      m_typeName(typeName),
      m_defaultExtension(defaultExtension),
      m_visible(visible)
{
    m_displayNames[0] = displayName;
}

bool dvDocumentTemplate::PasteNewFromClipboard(dvDocument*)
{
    return false;
}

bool dvDocumentTemplate::CanPasteNewFromClipboard(dvDocument*)
{
    return false;
}

dvDocument* dvDocumentTemplate::CreateDocumentForExtension(const wxString& extension)
{
    if (!m_docClassInfo || extension.CmpNoCase(m_defaultExtension) != 0)
        return nullptr;
    dvDocument* document = CreateOfKind<dvDocument>(m_docClassInfo);
    if (document)
        document->SetTemplate(this);
    return document;
}

dvDocument* dvDocumentTemplate::CreateDocument()
{
    dvDocument* document = CreateOfKind<dvDocument>(m_docClassInfo);
    if (document)
    {
        document->SetTemplate(this);
        document->SetTypeName(GetTypeName());
    }
    return document;
}

dvDocument* dvDocumentTemplate::CreateDocumentForName(const wxString&)
{
    return CreateDocument();
}

bool dvDocumentTemplate::CanCreateAsChild(dvDocument*, dvDocument*, const wxString&, const wxString&,
                                          wxString&)
{
    return true;
}

dvView* dvDocumentTemplate::CreateView()
{
    return CreateOfKind<dvView>(m_viewClassInfo);
}

wxMenu* dvDocumentTemplate::CreateMenu(dvDocument* document)
{
    dvProjectManager* manager = dvGetProjectManager();
    return manager ? manager->CreateDocumentContextMenu(document) : nullptr;
}

void dvDocumentTemplate::OnNewDocument(dvDocument*, dvDocument* document)
{
    if (document && document->GetView())
        document->GetView()->SetFocus();
}

dvDocument* dvDocumentTemplate::CreateNewDocument(dvProjectManager* manager, const wxString& name,
                                                  dvDocument* parent, dvDocument* before,
                                                  dvMultiDocumentContainerWindow* container,
                                                  const wxString& str, int flags)
{
    if (!manager)
        return nullptr;
    return manager->CreateNewDocument(name, this, parent, before, container, str, flags, nullptr);
}

int dvDocumentTemplate::GetDisplayNameCount() const
{
    return m_displayNameCount;
}

wxString dvDocumentTemplate::GetDisplayName(int index) const
{
    return NameAt(m_displayNames, m_displayNameCount, index);
}

void dvDocumentTemplate::SetDisplayName(const wxString& name, int index)
{
    StoreNameAt(m_displayNames, m_displayNameCount, name, index);
}

wxString dvDocumentTemplate::GetDefaultExtension() const
{
    return m_defaultExtension;
}

wxString dvDocumentTemplate::GetTypeName() const
{
    return m_typeName;
}

bool dvDocumentTemplate::IsVisible() const
{
    return m_visible;
}

void dvDocumentTemplate::SetUseFileNameAsTitle(bool use)
{
    m_useFileNameAsTitle = use;
}

bool dvDocumentTemplate::GetUseFileNameAsTitle() const
{
    return m_useFileNameAsTitle;
}

int dvDocumentTemplate::GetPromptToSaveCapability(dvDocument* document) const
{
    return document && document->ShouldSave() ? dvPROMPT_TO_SAVE_TEMPLATE : dvPROMPT_TO_SAVE_NEVER;
}

bool dvDocumentTemplate::GetPromptToSave() const
{
    return m_promptToSave;
}

void dvDocumentTemplate::SetPromptToSave(bool prompt)
{
    m_promptToSave = prompt;
}

bool dvDocumentTemplate::IsTransient() const
{
    return m_transient;
}

void dvDocumentTemplate::SetTransient(bool transient)
{
    m_transient = transient;
}

bool dvDocumentTemplate::HasUniqueTab() const
{
    return m_uniqueTab;
}

void dvDocumentTemplate::SetUniqueTab(bool unique)
{
    m_uniqueTab = unique;
}

// ---------------------------------------------------------------------------
// dvProjectTemplate
// ---------------------------------------------------------------------------

dvProjectTemplate::dvProjectTemplate() = default;

dvProjectTemplate::dvProjectTemplate(wxClassInfo* projectClass, const wxString& displayName,
                                     const wxString& typeName, const wxString& defaultExtension,
                                     bool visible, dvDocumentTemplate* defaultDocumentTemplate)
    : m_projectClassInfo(projectClass),
      m_typeName(typeName),
      m_defaultExtension(defaultExtension),
      m_visible(visible),
      m_defaultDocumentTemplate(defaultDocumentTemplate)
{
    m_displayNames[0] = displayName;
    m_extensions.Add(defaultExtension);
}

dvProjectTemplate::~dvProjectTemplate()
{
    ClearTemplates();
}

dvProject* dvProjectTemplate::CreateProjectForExtension(const wxString& extension)
{
    if (!m_projectClassInfo)
        return nullptr;
    if (m_extensions.Index(extension.Lower(), true) == wxNOT_FOUND)
        return nullptr;
    return CreateProject();
}

dvProject* dvProjectTemplate::CreateProject()
{
    return CreateOfKind<dvProject>(m_projectClassInfo);
}

dvProject* dvProjectTemplate::CreateProjectForName(const wxString&)
{
    return CreateProject();
}

void dvProjectTemplate::AddTemplate(dvDocumentTemplate* docTemplate)
{
    if (docTemplate)
        m_documentTemplates.Append(docTemplate);
}

dvDocumentTemplate* dvProjectTemplate::FindTemplateByInfo(wxClassInfo* classInfo)
{
    for (dvDocumentTemplate* docTemplate : m_documentTemplates)
        if (docTemplate->GetDocInfo() == classInfo)
            return docTemplate;
    return nullptr;
}

dvDocumentTemplate* dvProjectTemplate::FindTemplateByType(const wxString& type)
{
    for (dvDocumentTemplate* docTemplate : m_documentTemplates)
        if (docTemplate->GetTypeName() == type)
            return docTemplate;
    return nullptr;
}

dvDocumentTemplate* dvProjectTemplate::FindTemplateByExtension(const wxString& extension)
{
    for (dvDocumentTemplate* docTemplate : m_documentTemplates)
        if (docTemplate->GetDefaultExtension() == extension)
            return docTemplate;
    return nullptr;
}

dvDocumentTemplate* dvProjectTemplate::FindTemplateByDisplayName(const wxString& name)
{
    for (dvDocumentTemplate* docTemplate : m_documentTemplates)
        if (docTemplate->GetDisplayName(0) == name)
            return docTemplate;
    return nullptr;
}

dvDocument* dvProjectTemplate::FindPrimaryDocument(dvProject* project) const
{
    if (!m_defaultDocumentTemplate || !project || !project->GetProjectRootNode())
        return nullptr;
    wxClassInfo* primary = m_defaultDocumentTemplate->GetDocInfo();
    if (!primary)
        return nullptr;
    // Tree order, exactly the primary class: kinds derived from it are other
    // kinds.
    return dvFindInTree(project->GetProjectRootNode(),
                        [primary](dvDocument* doc) { return doc->GetClassInfo() == primary; });
}

void dvProjectTemplate::ClearTemplates()
{
    for (dvDocumentTemplate* docTemplate : m_documentTemplates)
        delete docTemplate;
    m_documentTemplates.Clear();
    m_defaultDocumentTemplate = nullptr;
}

namespace {

wxString SettingsGroup(const dvProjectTemplate& projectTemplate, const dvDocumentTemplate& docTemplate)
{
    return wxS("DocumentTemplateSettings/") + projectTemplate.GetDisplayName(0) + wxS("/") +
           docTemplate.GetDisplayName(0);
}

} // namespace

bool dvProjectTemplate::SaveConfig(wxConfigBase& config)
{
    for (dvDocumentTemplate* docTemplate : m_documentTemplates)
    {
        const wxString group = SettingsGroup(*this, *docTemplate);
        const wxRect& rect = docTemplate->GetUndockedRect();
        config.Write(group + wxS("/UniqueTabs"), docTemplate->HasUniqueTab());
        config.Write(group + wxS("/PromptToSave"), docTemplate->GetPromptToSave());
        config.Write(group + wxS("/UndockedX"), rect.x);
        config.Write(group + wxS("/UndockedY"), rect.y);
        config.Write(group + wxS("/UndockedWidth"), rect.width);
        config.Write(group + wxS("/UndockedHeight"), rect.height);
        config.Write(group + wxS("/UndockedWindowStatus"), docTemplate->GetUndockedWindowStatus());
    }
    return true;
}

bool dvProjectTemplate::LoadConfig(wxConfigBase& config)
{
    for (dvDocumentTemplate* docTemplate : m_documentTemplates)
    {
        const wxString group = SettingsGroup(*this, *docTemplate);
        bool uniqueTab = docTemplate->HasUniqueTab();
        bool promptToSave = docTemplate->GetPromptToSave();
        int x = -1, y = -1, width = -1, height = -1, status = 3;
        config.Read(group + wxS("/UniqueTabs"), &uniqueTab);
        config.Read(group + wxS("/PromptToSave"), &promptToSave);
        config.Read(group + wxS("/UndockedX"), &x);
        config.Read(group + wxS("/UndockedY"), &y);
        config.Read(group + wxS("/UndockedWidth"), &width);
        config.Read(group + wxS("/UndockedHeight"), &height);
        config.Read(group + wxS("/UndockedWindowStatus"), &status);
        docTemplate->SetUniqueTab(uniqueTab);
        docTemplate->SetPromptToSave(promptToSave);
        docTemplate->SetUndockedRect(wxRect(x, y, width, height));
        docTemplate->SetUndockedWindowStatus(status);
    }
    return true;
}

int dvProjectTemplate::GetDisplayNameCount() const
{
    return m_displayNameCount;
}

wxString dvProjectTemplate::GetDisplayName(int index) const
{
    return NameAt(m_displayNames, m_displayNameCount, index);
}

void dvProjectTemplate::SetDisplayName(const wxString& name, int index)
{
    StoreNameAt(m_displayNames, m_displayNameCount, name, index);
}

wxString dvProjectTemplate::GetDefaultExtension() const
{
    return m_defaultExtension;
}

wxString dvProjectTemplate::GetFilter() const
{
    wxString label = GetDisplayName(0);
    if (!label.empty())
        label[0] = wxToupper(label[0]);
    wxString patterns;
    for (size_t i = 0; i < m_extensions.GetCount(); ++i)
    {
        if (i > 0)
            patterns += wxS(";");
        patterns += wxS("*.") + m_extensions[i];
    }
    return label + wxS(" ") + _("files") + wxS(" (") + patterns + wxS(")|") + patterns;
}

wxString dvProjectTemplate::GetTypeName() const
{
    return m_typeName;
}

bool dvProjectTemplate::IsVisible() const
{
    return m_visible;
}
