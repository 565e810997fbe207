// Document and project templates: the kinds of document (by type name) and
// the kinds of project (by file extension) that the framework can create.
#pragma once

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/list.h>
#include <wx/object.h>
#include <wx/string.h>

class wxConfigBase;
class wxMenu;

class dvDocument;
class dvDocumentTemplate;
class dvMultiDocumentContainerWindow;
class dvProject;
class dvProjectManager;
class dvView;

/// Display names a template can hold (indices 0 to 49).
constexpr int dvMAX_TEMPLATE_DISPLAY_NAMES = 50;

WX_DECLARE_LIST(dvDocumentTemplate, dvDocumentTemplateList);

/// One kind of document: its document and view classes, type name, display
/// names, default extension and per-kind settings. Owned by a project
/// template; owns nothing (the class records are static).
class dvDocumentTemplate : public wxObject
{
public:
    dvDocumentTemplate(wxClassInfo* documentClass, wxClassInfo* viewClass,
                       const wxString& displayName, const wxString& typeName,
                       const wxString& defaultExtension, bool visible);

    virtual bool PasteNewFromClipboard(dvDocument* parent);
    virtual bool CanPasteNewFromClipboard(dvDocument* parent);
    virtual dvDocument* CreateDocumentForExtension(const wxString& extension);
    /// A new document of the class, with this template and its type name;
    /// null when the class cannot create objects.
    virtual dvDocument* CreateDocument();
    virtual dvDocument* CreateDocumentForName(const wxString& name);
    virtual bool CanCreateAsChild(dvDocument* parent, dvDocument* before, const wxString& title,
                                  const wxString& name, wxString& message);
    virtual dvView* CreateView();
    virtual wxMenu* CreateMenu(dvDocument* document);
    virtual void OnNewDocument(dvDocument* parent, dvDocument* document);
    virtual dvDocument* CreateNewDocument(dvProjectManager* manager, const wxString& name,
                                          dvDocument* parent, dvDocument* before,
                                          dvMultiDocumentContainerWindow* container,
                                          const wxString& str, int flags);
    virtual int GetDisplayNameCount() const;
    virtual wxString GetDisplayName(int index = 0) const;
    virtual wxString GetDefaultExtension() const;
    virtual wxString GetTypeName() const;
    virtual bool IsVisible() const;
    virtual void SetUseFileNameAsTitle(bool use);
    virtual bool GetUseFileNameAsTitle() const;
    /// 3 when the document should be saved, else 2.
    virtual int GetPromptToSaveCapability(dvDocument* document) const;
    virtual bool GetPromptToSave() const;
    virtual void SetPromptToSave(bool prompt);
    virtual bool IsTransient() const;
    virtual void SetTransient(bool transient);
    virtual bool HasUniqueTab() const;
    virtual void SetUniqueTab(bool unique);

    void SetDisplayName(const wxString& name, int index);
    wxClassInfo* GetDocInfo() const { return m_docClassInfo; }
    wxClassInfo* GetViewInfo() const { return m_viewClassInfo; }
    const wxRect& GetUndockedRect() const { return m_undockedRect; }
    void SetUndockedRect(const wxRect& rect) { m_undockedRect = rect; }
    int GetUndockedWindowStatus() const { return m_undockedWindowStatus; }
    void SetUndockedWindowStatus(int status) { m_undockedWindowStatus = status; }

protected:
    wxClassInfo* m_docClassInfo;
    wxClassInfo* m_viewClassInfo;
    wxString m_typeName;
    int m_displayNameCount = 1;
    wxString m_displayNames[dvMAX_TEMPLATE_DISPLAY_NAMES];
    wxString m_defaultExtension;
    bool m_visible;
    bool m_transient = false;
    bool m_uniqueTab = true;
    bool m_useFileNameAsTitle = false;
    bool m_promptToSave = false;
    wxRect m_undockedRect{-1, -1, -1, -1};
    int m_undockedWindowStatus = 3;

private:
    wxDECLARE_ABSTRACT_CLASS(dvDocumentTemplate);
    wxDECLARE_NO_COPY_CLASS(dvDocumentTemplate);
};

/// One kind of project: its project class, names, file extensions and the
/// document templates of the kinds it can hold. Owns its document templates.
class dvProjectTemplate : public wxObject
{
public:
    dvProjectTemplate();
    dvProjectTemplate(wxClassInfo* projectClass, const wxString& displayName,
                      const wxString& typeName, const wxString& defaultExtension, bool visible,
                      dvDocumentTemplate* defaultDocumentTemplate);
    /// Deletes the document templates.
    ~dvProjectTemplate() override;

    virtual dvProject* CreateProjectForExtension(const wxString& extension);
    virtual dvProject* CreateProject();
    virtual dvProject* CreateProjectForName(const wxString& name);
    /// Appends the template (no duplicate check); the project template owns it.
    virtual void AddTemplate(dvDocumentTemplate* docTemplate);
    virtual dvDocumentTemplate* FindTemplateByInfo(wxClassInfo* classInfo);
    virtual dvDocumentTemplate* FindTemplateByType(const wxString& type);
    virtual dvDocumentTemplate* FindTemplateByExtension(const wxString& extension);
    virtual dvDocumentTemplate* FindTemplateByDisplayName(const wxString& name);
    virtual dvDocument* FindPrimaryDocument(dvProject* project) const;
    virtual void ClearTemplates();
    virtual bool SaveConfig(wxConfigBase& config);
    virtual bool LoadConfig(wxConfigBase& config);
    virtual int GetDisplayNameCount() const;
    virtual wxString GetDisplayName(int index = 0) const;
    virtual wxString GetDefaultExtension() const;
    /// "Project files (*.kovel;*.kov)|*.kovel;*.kov"
    virtual wxString GetFilter() const;
    virtual wxString GetTypeName() const;
    virtual bool IsVisible() const;

    void SetDisplayName(const wxString& name, int index);
    wxClassInfo* GetProjectInfo() const { return m_projectClassInfo; }
    wxArrayString& GetExtensions() { return m_extensions; }
    const wxArrayString& GetExtensions() const { return m_extensions; }
    dvDocumentTemplateList& GetDocumentTemplates() { return m_documentTemplates; }
    dvDocumentTemplate* GetDefaultDocumentTemplate() const { return m_defaultDocumentTemplate; }

protected:
    wxClassInfo* m_projectClassInfo = nullptr;
    wxString m_typeName;
    int m_displayNameCount = 1;
    wxString m_displayNames[dvMAX_TEMPLATE_DISPLAY_NAMES];
    wxString m_defaultExtension;
    wxArrayString m_extensions;
    bool m_visible = false;
    dvDocumentTemplateList m_documentTemplates;
    dvDocumentTemplate* m_defaultDocumentTemplate = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS(dvProjectTemplate);
    wxDECLARE_NO_COPY_CLASS(dvProjectTemplate);
};
