// The project manager: the one application-wide owner of the open projects,
// views, project templates, the manager-wide root document, configuration
// store, navigator, main frame and auto-save registry; and the scope object
// that makes a project the active one.
#pragma once

#include "dovet/dvdocument.h"
#include "dovet/dvproject.h"
#include "dovet/dvview.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/icon.h>
#include <wx/list.h>
#include <wx/object.h>
#include <wx/string.h>
#include <wx/variant.h>

#include <functional>

class wxAuiManager;
class wxBitmap;
class wxBitmapBundle;
class wxBitmapBundleStore;
class wxConfigBase;
class wxDC;
class wxEvent;
class wxFileHistory;
class wxFindReplaceData;
class wxFrame;
class wxHtmlEasyPrinting;
class wxMenu;
class wxMenuBar;
class wxSplitterWindow;
class wxToolBar;
class wxUITheme;
class wxWindow;

class dvAutoSaveRegistry;
class dvContainerWindow;
class dvDocumentTemplate;
class dvFrame;
class dvMultiDocumentContainerWindow;
class dvProjectNavigator;
class dvProjectTemplate;
class dvSearchData;
class dvSearchReportCtrl;
class dvView;

/// One search hit: what the search report list shows of a document (or of
/// an object a module found) and the object itself (not owned).
class dvSearchData : public wxObject
{
public:
    dvSearchData(const wxString& title = wxEmptyString, const wxString& date = wxEmptyString,
                 const wxString& location = wxEmptyString, const wxString& iconName = wxEmptyString,
                 wxObject* object = nullptr)
    {
        Assign(title, date, location, iconName, object);
    }
    dvSearchData(const dvSearchData& other) : wxObject() { Copy(other); }
    dvSearchData& operator=(const dvSearchData& other)
    {
        Copy(other);
        return *this;
    }

    void Assign(const wxString& title, const wxString& date, const wxString& location,
                const wxString& iconName, wxObject* object)
    {
        m_title = title;
        m_date = date;
        m_location = location;
        m_iconName = iconName;
        m_object = object;
    }
    void Copy(const dvSearchData& other)
    {
        Assign(other.m_title, other.m_date, other.m_location, other.m_iconName, other.m_object);
    }

    const wxString& GetTitle() const { return m_title; }
    const wxString& GetDate() const { return m_date; }
    const wxString& GetLocation() const { return m_location; }
    const wxString& GetIconName() const { return m_iconName; }
    wxObject* GetObject() const { return m_object; }
    void SetObject(wxObject* object) { m_object = object; }

private:
    wxString m_title;
    wxString m_date;
    wxString m_location;
    wxString m_iconName;
    wxObject* m_object = nullptr;

    wxDECLARE_DYNAMIC_CLASS(dvSearchData);
};

/// Visits start and every document below it in tree order (start first,
/// then depth first, children in order: the order of
/// dvProjectManager::FindNextDocument bounded by start) and returns the first
/// document for which match is true, or null. Iterative and linear in the
/// size of the tree.
dvDocument* dvFindInTree(dvDocument* start, const std::function<bool(dvDocument*)>& match);

WX_DECLARE_LIST(dvProject, dvProjectList);
WX_DECLARE_LIST(dvProjectTemplate, dvProjectTemplateList);
WX_DECLARE_LIST(dvSearchData, dvSearchDataList);

/// Which term GetStandardTerminology gives.
enum
{
    dvTERM_PROJECTS = 5,
    dvTERM_PROJECT = 6,
    dvTERM_DOCUMENTS = 7,
    dvTERM_DOCUMENT = 8
};

/// Answers of OnDocumentSaveFailure and OnProjectSaveFailure.
enum
{
    dvSAVE_FAILURE_RETURN = 1,    ///< Yes: return to the document
    dvSAVE_FAILURE_CANCEL = 2,    ///< Cancel: abandon the operation
    dvSAVE_FAILURE_CONTINUE = 3   ///< No: carry on with the other files
};

/// The project manager. Exactly one exists per process: the constructor
/// registers it (dvGetProjectManager, Get), the destructor unregisters it.
///
/// Ownership: the manager owns its root node, the project templates (and
/// through them the document templates), the global template, the search
/// results, the tab context menu, the navigator, the auto-save registry and,
/// when told so, the configuration store. It does not own the projects in
/// its list (a project's Close deletes the project, whose destructor calls
/// RemoveProject) nor the views in its list; deleting the manager while
/// projects are open leaves them their own root nodes.
///
/// Every user message goes through the virtual MsgBox, so tests and batch
/// runs can answer them.
class dvProjectManager : public wxObject
{
public:
    dvProjectManager();
    ~dvProjectManager() override;

    static dvProjectManager* Get() { return sm_projectManager; }

    // --- 1. Document and project queries -------------------------------------

    virtual dvMultiDocumentContainerWindow* GetMultiDocumentContainerWindowForFrame(wxFrame* frame);
    virtual dvDocument* GetSelectedDocument(int flags = 2);
    virtual dvDocument* GetActiveDocument();
    virtual dvDocument* GetContextDocument() const;
    virtual dvDocument* GetContextOrSelectedDocument(dvProject* project, int flags = 2);
    virtual void SetContextDocument(dvDocument* document);
    virtual dvProject* GetSelectedProject();
    virtual dvProject* GetActiveProject();
    virtual dvDocument* GetEffectiveRootNode();
    virtual wxString GetAppTitle() const;
    virtual wxString GetAppDir() const;
    virtual wxString GetAppURL() const;
    virtual wxIcon GetAppIcon() const;
    virtual wxString GetProjectExtension() const;

    // --- 2. Life cycle and configuration --------------------------------------

    virtual bool Initialize(const wxString& appDir);
    virtual bool Cleanup();
    virtual bool SaveConfig(wxConfigBase& config);
    virtual bool LoadConfig(wxConfigBase& config);
    virtual bool LoadTemplateSettings(wxConfigBase& config);
    virtual bool SaveTemplateSettings(wxConfigBase& config);
    virtual bool InitializeRoot();
    virtual void SetDockArt();
    virtual wxFrame* GetMainFrame() const;
    virtual dvFrame* CreateMainFrame(int id, const wxString& title, const wxIcon& icon, long style);
    virtual bool CreateMainFrameElements(dvFrame* frame, int flags);
    virtual bool CreateMenuBar(dvFrame* frame, bool flag);
    virtual bool CreateToolBar(dvFrame* frame, bool flag);
    virtual wxWindow* CreateOutputWindow(dvFrame* frame, wxWindow* parent);

    // --- 3. Document creation and views ---------------------------------------

    virtual dvDocument* CreateNewDocument(const wxString& title, dvDocumentTemplate* docTemplate,
                                          dvDocument* parent, dvDocument* before,
                                          dvMultiDocumentContainerWindow* container,
                                          const wxString& name, int flags, dvDocumentData* data);
    virtual dvDocument* CreateNewDocument(const wxString& title, wxClassInfo* classInfo,
                                          dvDocument* parent, dvDocument* before,
                                          dvMultiDocumentContainerWindow* container,
                                          const wxString& name, int flags, dvDocumentData* data);
    virtual dvDocument* CreateNewDocument(const wxString& title, dvDocumentTemplate* docTemplate,
                                          dvDocument* parent,
                                          dvMultiDocumentContainerWindow* container,
                                          const wxString& name, int flags, dvDocumentData* data);
    virtual dvDocument* CreateNewDocument(const wxString& title, wxClassInfo* classInfo,
                                          dvDocument* parent,
                                          dvMultiDocumentContainerWindow* container,
                                          const wxString& name, int flags, dvDocumentData* data);
    virtual bool DeleteDocument(dvDocument* document);
    virtual dvDocument* GetNewDocumentParent(wxClassInfo* classInfo, bool asChild, int flag,
                                             const wxString& name);
    virtual bool AddView(dvView* view);
    virtual bool RemoveView(dvView* view);

    // --- 4. Templates ----------------------------------------------------------

    /// Adds to the first registered project template (logged error when there
    /// is none).
    virtual void AddTemplate(dvDocumentTemplate* docTemplate);
    virtual dvDocumentTemplate* FindTemplateByInfo(wxClassInfo* classInfo, dvProject* project = nullptr);
    virtual dvDocumentTemplate* FindTemplateByType(const wxString& type, dvProject* project = nullptr);
    virtual dvDocumentTemplate* FindTemplateByExtension(const wxString& extension,
                                                        dvProject* project = nullptr);
    virtual dvDocumentTemplate* FindTemplateByDisplayName(const wxString& name,
                                                          dvProject* project = nullptr);
    virtual dvProjectTemplate* AddProjectTemplate(dvProjectTemplate* projectTemplate);
    virtual dvProjectTemplate* FindProjectTemplateByInfo(wxClassInfo* classInfo);
    virtual dvProjectTemplate* FindProjectTemplateByType(const wxString& type);
    virtual dvProjectTemplate* FindProjectTemplateByExtension(const wxString& extension);
    virtual dvProjectTemplate* FindProjectTemplateByDisplayName(const wxString& name);
    virtual void ClearTemplates();

    // --- 5. Projects -----------------------------------------------------------

    virtual bool IsProjectFilenameUsed(const wxString& filename);
    virtual dvProject* FindProjectByFilename(const wxString& filename);
    virtual bool GetTemporaryEditingFile(const wxString& filename, wxString& copy);
    virtual bool GetTemporaryEditingSyncOnAutoSave();
    virtual bool GetTemporaryEditingSyncOnSaveProject();
    virtual bool AddProject(dvProject* project);
    virtual bool RemoveProject(dvProject* project);
    virtual bool ProjectExists(dvProject* project);
    virtual bool SaveProjects();
    virtual bool LoadProjects();
    virtual bool LoadLastProject();

    // --- 6. Navigator and display ------------------------------------------------

    virtual bool ExpandDocument(dvDocument* document, int flags);
    virtual bool AssociateDocument(dvDocument* document, dvDocument* parent);
    virtual bool CollapseDocument(dvDocument* document);
    virtual bool InsertDocument(dvDocument* document, dvDocument* parent);
    virtual bool ClearAllDocuments();
    virtual bool ClearAllViews();
    virtual void RefreshTitles();
    virtual void RefreshAppearance();
    virtual bool OnHelp(const wxString& topic, wxWindow* window);
    virtual bool OnLinkClicked(const wxString& link);
    virtual void OnTouchNavigator(wxEvent& event);
    virtual wxString FilterEditedTitle(const wxString& title);
    virtual wxMenu* CreateDocumentContextMenu(dvDocument* document);
    virtual bool DisplayDocument(dvDocument* document, dvMultiDocumentContainerWindow* container,
                                 bool select, dvDocument* navigatorDocument);
    virtual bool DisplayDocument(dvDocument* document, bool select, dvDocument* navigatorDocument);
    virtual bool UndisplayDocument(dvDocument* document, dvMultiDocumentContainerWindow* container,
                                   int flags);
    virtual bool RestoreAnyHiddenViewInThisContainer(dvView* view, dvContainerWindow* container,
                                                     dvMultiDocumentContainerWindow* mdc);
    virtual bool ShowDocument(dvDocument* document, bool select, dvDocument* childDocument);
    virtual bool MoveToContainer(dvDocument* document, dvContainerWindow* from,
                                 dvContainerWindow* to, int flags);
    virtual bool Dock(dvDocument* document);
    virtual bool Undock(dvDocument* document, const wxRect* rect);
    virtual bool CanToggleDocking(dvView* view);
    virtual void AdjustUI();
    virtual void UpdateViewLayouts();
    virtual bool PrintOrPreviewDocument(dvDocument* document, bool preview);
    virtual bool DoPrintOrPreviewDocument(dvDocument* document, bool preview);

    // --- 7. Tree editing ---------------------------------------------------------

    virtual bool CutNote(dvDocument* document);
    virtual bool DeleteNote(dvDocument* document);
    virtual bool CopyNote(dvDocument* document);
    virtual bool RenameDocument(dvDocument* document);
    virtual dvDocument* PasteNote(dvDocument* parent, dvDocument* before);
    virtual bool CanPasteNote(dvDocument* parent, dvDocument* before);
    virtual bool CanCutNote(dvDocument* document);
    virtual bool CanDeleteNote(dvDocument* document);
    virtual bool CanCopyNote(dvDocument* document);
    virtual bool CanRenameDocument(dvDocument* document);
    virtual bool CanPrint(dvDocument* document);
    virtual bool ClearClipboard();
    virtual bool CanSortChildren();
    virtual bool SortChildren(bool recursive);
    virtual bool ClearClipboardIfFromProject(dvProject* project);
    virtual bool SetClipboard(dvDocument* document);

    // --- 8. Project-level commands --------------------------------------------------

    virtual bool CanImport();
    virtual bool Import(dvDocument* parent);
    virtual bool CanExplore();
    virtual bool Explore();
    virtual bool CanViewProjectProperties();
    virtual bool ViewProjectProperties(wxWindow* parent);
    virtual bool CanExportHTML();
    virtual bool ExportHTML();
    virtual wxString GetHTMLIconName(const wxString& artName) const;
    virtual dvDocument* FindDocumentById(long id, dvDocument* start = nullptr);
    /// Yes, No, Cancel prompt; dvSAVE_FAILURE_RETURN, _CONTINUE or _CANCEL.
    virtual int OnDocumentSaveFailure(dvDocument* document, const wxString& filename);
    virtual int OnProjectSaveFailure(dvProject* project, const wxString& filename);

    // --- 9. File commands --------------------------------------------------------------

    virtual dvProject* Open(const wxString& filename, bool closeCurrent, bool readOnly);
    virtual dvProject* Open(bool closeCurrent);
    virtual bool Save(bool noPrompt);
    virtual bool SaveModifiedAll();
    virtual bool SaveAs();
    virtual bool New(bool closeCurrent);
    virtual dvProject* New(const wxString& filename, bool closeCurrent);
    virtual bool CloseProject();
    virtual bool Close(bool force);
    virtual bool Print();
    virtual bool CanPrint();
    virtual bool PrintPreview();
    virtual bool PageSetup();

    // --- 10. Titles and locks --------------------------------------------------------------

    virtual bool EditTitle(dvContainerWindow* container);
    virtual bool EditTitle(dvMultiDocumentContainerWindow* container);
    virtual bool CreateLock(dvProject* project, const wxString& filename);
    /// Removes the lock file only when its session id is the project's own.
    virtual bool CloseLock(dvProject* project, const wxString& filename);
    /// True while file locking is off; else takes the lock (asking when
    /// another one exists).
    virtual bool CheckForLock(dvProject* project, const wxString& filename);

    // --- 11. Navigator commands ---------------------------------------------------------------

    virtual bool TreePasteBefore();
    virtual bool TreePasteAfter();
    virtual bool TreePasteAsChild();
    virtual bool TreeMoveUnderHere();
    virtual bool TreeSwapPrevious();
    virtual bool TreeSwapNext();
    virtual bool TreeCut();
    virtual bool TreeCopy();
    virtual bool TreeDelete();
    virtual bool TreeRename();
    virtual bool TreeCloseProject();
    virtual bool TreeCanPasteBefore();
    virtual bool TreeCanPasteAfter();
    virtual bool TreeCanPasteAsChild();
    virtual bool TreeCanMoveUnderHere();
    virtual bool TreeCanSwapPrevious();
    virtual bool TreeCanSwapNext();
    virtual bool TreeCanCut();
    virtual bool TreeCanCopy();
    virtual bool TreeCanDelete();
    virtual bool TreeCanRename();

    // --- 12. Search -------------------------------------------------------------------------

    virtual bool Search(const wxString& text);
    virtual bool SearchFirst();
    virtual bool SearchLast();
    virtual bool SearchNext();
    virtual bool SearchPrevious();
    virtual bool DisplaySearchItem(const dvSearchData& data);
    virtual bool CanSearch();
    virtual bool CanSearchFirst();
    virtual bool CanSearchLast();
    virtual bool CanSearchNext();
    virtual bool CanSearchPrevious();
    virtual bool SearchOptions(wxWindow* parent);
    virtual dvSearchDataList& GetSearchResults();
    virtual dvSearchDataList::compatibility_iterator GetSearchPosition() const;
    virtual void SetSearchPosition(dvSearchDataList::compatibility_iterator node);
    /// Drops every search result that refers to the object (a document).
    virtual bool RemoveFromSearchResults(wxObject* object);
    virtual bool ClearSearchResults();
    virtual bool AddSearchItem(const dvSearchData& data);

    // --- 13. Document area commands ------------------------------------------------------------

    virtual dvDocument* NewDocument(dvDocumentTemplate* docTemplate,
                                    dvMultiDocumentContainerWindow* container, const wxString& name,
                                    int flags, dvDocumentData* data, dvDocument* parent);
    virtual dvDocument* NewDocument(wxClassInfo* classInfo, dvMultiDocumentContainerWindow* container,
                                    const wxString& name, int flags, dvDocumentData* data,
                                    dvDocument* parent);
    virtual bool NewDocument(wxWindow* parentWindow, dvMultiDocumentContainerWindow* container,
                             dvProject* project, int flags);
    virtual bool CanCreateNewDocument();
    virtual dvDocument* DetermineParentForNewNote();
    virtual bool PreviousDocument(dvMultiDocumentContainerWindow* container);
    virtual bool NextDocument(dvMultiDocumentContainerWindow* container);
    virtual bool DeleteDocument(dvMultiDocumentContainerWindow* container);
    virtual bool CanPasteNewNote(dvMultiDocumentContainerWindow* container);
    virtual bool PasteNewNote(dvMultiDocumentContainerWindow* container);

    // --- 14. Resources and utilities ---------------------------------------------------------------

    virtual bool AddIcon(const wxString& name, const wxIcon& icon);
    virtual bool AddIcon(const wxString& name, const wxBitmap& bitmap);
    virtual bool AddIcon(const wxBitmapBundle& bundle);
    virtual wxIcon FindIcon(const wxString& name, const wxSize& size = wxDefaultSize);
    virtual wxBitmap FindBitmap(const wxString& name, const wxSize& size = wxDefaultSize);
    /// Shows a message box and returns its answer (wxYES, wxNO, wxOK,
    /// wxCANCEL). Every user message of the framework goes through here. In
    /// quiet (batch) mode or without a GUI nobody is asked: the message is
    /// logged and the answer is Cancel when offered, else No, else OK.
    virtual int MsgBox(const wxString& message, const wxString& caption = wxEmptyString,
                       long style = wxOK | wxCENTRE, wxWindow* parent = nullptr,
                       int x = wxDefaultCoord, int y = wxDefaultCoord);
    /// Starts the command (an argument vector, never a shell string built
    /// from data) asynchronously; the process id, 0 on failure.
    virtual long ExecuteFile(const wxString& command, wxWindow* parent);
    virtual wxFrame* CreateUndockedFrame(dvDocument* document, const wxRect& rect);
    /// A new project object for the file (template by extension, InitProject,
    /// storage from the handler registry or the folder fallback); null with
    /// "Sorry, this is an unrecognised project type." when no template knows
    /// the extension. Not added to the list.
    virtual dvProject* CreateProject(const wxString& filename);
    virtual dvDocument* CreateRootNode();
    /// A value for the key when there is no configuration store; false here.
    /// A class that overrides it should bring the typed overloads back into
    /// scope (using dvProjectManager::GetConfigValue).
    virtual bool GetConfigValue(const wxString& key, wxVariant& value);
    virtual wxString GetFrameTitle(dvDocument* document);
    virtual void OnCompleteSearch();
    virtual wxFont GetStandardFont(int kind);
    virtual wxColour GetStandardColour(int kind);
    /// kind 5 "projects", 6 "project", 7 "documents", 8 "document"; others
    /// empty.
    virtual wxString GetStandardTerminology(int kind, bool capitalise);
    virtual void OnSelProject(dvProject* project);
    /// Pre-order successor of the document, staying below stop (null at the
    /// end).
    virtual dvDocument* FindNextDocument(dvDocument* document, dvDocument* stop);
    virtual dvDocument* FindNextSibling(dvDocument* document);
    virtual dvDocument* FindFirstChild(dvDocument* document);
    virtual dvDocument* FindPreviousDocument(dvDocument* document, dvDocument* stop);
    virtual dvDocument* FindPreviousSibling(dvDocument* document);
    virtual dvDocument* FindLastChild(dvDocument* document);
    virtual int CompareItems(dvSearchData* a, dvSearchData* b, int column);
    virtual bool TileBitmap(const wxRect& rect, wxDC& dc, const wxBitmap& bitmap);
    virtual bool ViewHTMLFile(const wxString& filename);
    virtual bool SupportsTags(dvProject* project);
    /// The project's tag manager; null until projects carry one.
    virtual wxObject* GetTagManager(dvProject* project);

    // --- 15. Auto-save and backup ----------------------------------------------------------------

    virtual bool AutoSave();
    virtual bool CheckAutoSaveRecover();
    virtual bool ClearAutoSave();
    virtual bool CheckRecoverRelocatedFiles();
    virtual bool AutoBackup(const wxString& filename, const wxString& backupFilename, bool onlyIfNewer);
    virtual bool TryRecoverFromBackup(dvProject* project, const wxString& filename, int flag,
                                      dvProject::dvProjectFailureReason& reason);
    virtual wxString GetAutoBackupFilename(const wxString& filename);

    // --- Display helpers --------------------------------------------------------------------------

    virtual bool CheckActiveProjectChange(dvProject* project);
    virtual wxFrame* GetCurrentFrame();
    virtual dvMultiDocumentContainerWindow* GetCurrentMultiDocumentContainerWindow();
    virtual dvContainerWindow* GetCurrentContainerWindow();

    // --- Non-virtual ---------------------------------------------------------------------------

    size_t AddTemporaryFile(const wxString& path);
    void ClearTemporaryFiles();
    void DeleteTemporaryFiles();
    const wxArrayString& GetTemporaryFiles() const { return m_temporaryFiles; }
    void ClearFileHistory();
    /// "project%d" with the counter, then increments it (first call: 1).
    wxString GetNewProjectName() { return wxString::Format(wxS("project%d"), m_newProjectCounter++); }
    void AddGlobalDocumentTemplate(dvDocumentTemplate* docTemplate);
    dvProjectTemplate* GetGlobalTemplate() const { return m_globalTemplate; }
    dvProjectTemplateList& GetProjectTemplates() { return m_projectTemplates; }

    dvDocument* GetRootNode() const { return m_rootNode; }
    dvProjectList& GetProjects() { return m_projects; }
    /// Appends every open project; the count.
    size_t GetProjects(wxArrayPtrVoid& projects) const;
    dvViewList& GetViews() { return m_views; }

    const wxString& GetResourcePrefix() const { return m_resourcePrefix; }
    void SetResourcePrefix(const wxString& prefix) { m_resourcePrefix = prefix; }
    void SetRootView(dvView* view) { m_rootView = view; }
    dvDocument* GetTreeClipboard() const { return m_treeClipboard; }
    void SetTreeClipboard(dvDocument* document) { m_treeClipboard = document; }
    dvProject* GetClipboardProject() const { return m_clipboardProject; }
    void SetClipboardProject(dvProject* project) { m_clipboardProject = project; }
    dvProject* GetLastActiveProject() const { return m_lastActiveProject; }
    void SetLastActiveProject(dvProject* project) { m_lastActiveProject = project; }

    void SetAppTitle(const wxString& title) { m_appTitle = title; }
    void SetProjectExtension(const wxString& ext) { m_projectExtension = ext; }
    void SetAppURL(const wxString& url) { m_appURL = url; }
    wxBitmapBundleStore* GetImageStore() const { return m_imageStore; }

    dvSearchReportCtrl* GetListCtrl() const { return m_listCtrl; }
    void SetListCtrl(dvSearchReportCtrl* list) { m_listCtrl = list; }
    void SetWorkspaceWindow(wxWindow* window) { m_workspaceWindow = window; }
    wxHtmlEasyPrinting* GetHTMLPrinting() const { return m_htmlPrinting; }
    wxFileHistory* GetFileHistory() const { return m_fileHistory; }
    wxArrayString& GetProjectFiles() { return m_projectFiles; }

    bool GetSeparateDataFolder() const { return m_separateDataFolder; }
    void SetSeparateDataFolder(bool separate) { m_separateDataFolder = separate; }
    bool GetMultiDocumentMode() const { return m_multiDocumentMode; }
    /// Stores the flag and switches the main frame's document area too.
    void SetMultiDocumentMode(bool multi);
    const wxRect& GetMainWindowRect() const { return m_mainWindowRect; }
    void SetMainWindowRect(const wxRect& rect) { m_mainWindowRect = rect; }
    int GetMainWindowStatus() const { return m_mainWindowStatus; }
    void SetMainWindowStatus(int status) { m_mainWindowStatus = status; }
    int GetWorkspaceSplitterSize() const { return m_workspaceSplitterSize; }
    int GetTopLevelSplitterSize() const { return m_topLevelSplitterSize; }
    /// The main window's place on a first start, for a display whose client
    /// area is given: 94 percent of it, centred, on displays more than 600
    /// pixels high; else the whole client area.
    static wxRect DefaultMainWindowRectForClientArea(const wxRect& clientArea);
    int GetMaxTabs() const { return m_maxTabs; }
    void SetMaxTabs(int count) { m_maxTabs = count; }

    wxConfigBase* GetConfig() const { return m_config; }
    /// Sets the store; with owns, the manager deletes it in its destructor.
    void SetConfig(wxConfigBase* config, bool owns = true);
    wxFindReplaceData* GetFindReplaceData() const { return m_findReplaceData; }
    const wxColour& GetDocumentTitleColour() const { return m_documentTitleColour; }
    void SetDocumentTitleColour(const wxColour& colour) { m_documentTitleColour = colour; }
    long GetIOMethod() const { return m_ioMethod; }
    void SetIOMethod(long method) { m_ioMethod = method; }
    bool GetPasteInDrag() const { return m_pasteInDrag; }
    void SetPasteInDrag(bool paste) { m_pasteInDrag = paste; }
    bool GetPromptForAllModifiedDocumentsOnClose() const { return m_promptForAllModifiedDocumentsOnClose; }
    void SetPromptForAllModifiedDocumentsOnClose(bool prompt) { m_promptForAllModifiedDocumentsOnClose = prompt; }
    /// Created by the main frame's construction; null before.
    wxAuiManager* GetAuiManager() const { return m_auiManager; }
    void SetMainFrame(wxFrame* frame) { m_mainFrame = frame; }
    int GetTitleStyle() const { return m_titleStyle; }
    void SetTitleStyle(int style) { m_titleStyle = style; }
    bool GetDockingAllowed() const { return m_dockingAllowed; }
    void SetDockingAllowed(bool allowed) { m_dockingAllowed = allowed; }
    bool GetAutoSetFrameTitle() const { return m_autoSetFrameTitle; }
    int GetExportFlags() const { return m_exportFlags; }
    void SetExportFlags(int flags) { m_exportFlags = flags; }
    wxArrayString& GetExportTags() { return m_exportTags; }
    wxMenu* GetTabContextMenu() const { return m_tabContextMenu; }
    /// Takes ownership, deleting the previous menu.
    void SetTabContextMenu(wxMenu* menu);
    bool GetAutoSave() const { return m_autoSave; }
    void SetAutoSave(bool autoSave) { m_autoSave = autoSave; }
    int GetAutoSaveInterval() const { return m_autoSaveInterval; }
    void SetAutoSaveInterval(int minutes) { m_autoSaveInterval = minutes; }
    long GetLastTryAutoSaveTime() const { return m_lastTryAutoSaveTime; }
    void SetLastTryAutoSaveTime(long seconds) { m_lastTryAutoSaveTime = seconds; }
    bool GetAutoBackup() const { return m_autoBackup; }
    void SetAutoBackup(bool backup) { m_autoBackup = backup; }
    dvProjectNavigator* GetNavigator() const { return m_navigator; }
    /// Stores the navigator. The manager is to own it (and delete a replaced
    /// one) once the navigator window class exists; until then none can be
    /// made and nothing is deleted.
    void SetNavigator(dvProjectNavigator* navigator);
    const wxSize& GetThumbnailSize() const { return m_thumbnailSize; }
    dvAutoSaveRegistry& GetAutoSaveRegistry() { return *m_autoSaveRegistry; }
    wxUITheme* GetUITheme() const { return m_uiTheme; }
    void SetUITheme(wxUITheme* theme) { m_uiTheme = theme; }
    bool IsProjectClosing() const { return m_projectClosing; }
    void SetProjectClosing(bool closing) { m_projectClosing = closing; }
    void SetLogging(bool logging) { m_logging = logging; }
    bool GetKeepDocumentsInMemory() const { return m_keepDocumentsInMemory; }
    void SetKeepDocumentsInMemory(bool keep) { m_keepDocumentsInMemory = keep; }
    bool GetUseFileLocking() const { return m_useFileLocking; }
    void SetUseFileLocking(bool use) { m_useFileLocking = use; }
    bool GetProjectStructureUndo() const { return m_projectStructureUndo; }
    void SetProjectStructureUndo(bool undo) { m_projectStructureUndo = undo; }

    static int GetProcessEventStyle() { return sm_processEventStyle; }

    // --- Configuration access ----------------------------------------------------------------------

    bool HasConfigEntry(const wxString& key) const;
    bool GetConfigValue(const wxString& key, bool& value);
    bool GetConfigValue(const wxString& key, long& value);
    bool GetConfigValue(const wxString& key, int& value);
    bool GetConfigValue(const wxString& key, wxString& value);
    bool GetConfigValueBool(const wxString& key, bool defaultValue);
    long GetConfigValueLong(const wxString& key, long defaultValue);
    int GetConfigValueInt(const wxString& key, int defaultValue);
    wxString GetConfigValueString(const wxString& key, const wxString& defaultValue);
    wxVariant GetConfigValueVariant(const wxString& key, const wxVariant& defaultValue);
    bool SetConfigValue(const wxString& key, bool value);
    bool SetConfigValue(const wxString& key, long value);
    bool SetConfigValue(const wxString& key, int value);
    bool SetConfigValue(const wxString& key, const wxString& value);
    // Text literals are text, not bool.
    bool SetConfigValue(const wxString& key, const char* value) { return SetConfigValue(key, wxString(value)); }
    bool SetConfigValue(const wxString& key, const wchar_t* value) { return SetConfigValue(key, wxString(value)); }
    bool SaveConfig();
    bool LoadConfig();

protected:
    /// Interactive New over a file the user agreed to replace: the old file
    /// is moved aside and put back when the new project cannot be made.
    dvProject* NewReplacingFile(const wxString& filename, bool closeCurrent);
    /// Closes a project that failed to open or to be created; a project that
    /// refuses to close is deleted all the same, so that no half-open project
    /// stays in the list.
    void DiscardProject(dvProject* project, bool force);

    dvDocument* m_rootNode = nullptr;
    dvDocument* m_contextDocument = nullptr;
    int m_newProjectCounter = 1;
    dvProjectList m_projects;
    wxString m_resourcePrefix;
    dvView* m_rootView = nullptr;
    dvSearchDataList m_searchResults;
    dvSearchDataList::compatibility_iterator m_searchPosition;
    dvDocument* m_treeClipboard = nullptr;
    dvProject* m_clipboardProject = nullptr;
    dvProject* m_lastActiveProject = nullptr;
    dvViewList m_views;
    dvProjectTemplateList m_projectTemplates;
    wxString m_appTitle;
    wxString m_projectExtension;
    wxIcon m_appIcon;
    wxString m_appURL;
    wxString m_appDir;
    wxBitmapBundleStore* m_imageStore = nullptr;
    wxSplitterWindow* m_documentWorkspaceSplitter = nullptr;
    wxSplitterWindow* m_topLevelSplitter = nullptr;
    dvSearchReportCtrl* m_listCtrl = nullptr;
    wxWindow* m_workspaceWindow = nullptr;
    wxWindow* m_outputWindow = nullptr;
    wxArrayString m_temporaryFiles;
    wxHtmlEasyPrinting* m_htmlPrinting = nullptr;
    wxFileHistory* m_fileHistory = nullptr;
    wxArrayString m_projectFiles;
    bool m_separateDataFolder = false;
    bool m_multiDocumentMode = true;
    wxRect m_mainWindowRect{-1, -1, -1, -1};
    wxRect m_defaultMainWindowRect{-1, -1, -1, -1};
    int m_mainWindowStatus = 0;
    int m_workspaceSplitterSize = 200;
    int m_topLevelSplitterSize = 300;
    int m_maxTabs = 40;
    wxConfigBase* m_config = nullptr;
    bool m_ownsConfig = true;
    wxFindReplaceData* m_findReplaceData = nullptr;
    wxColour m_documentTitleColour{140, 172, 179};
    bool m_clientAreaNotebook = false;
    long m_ioMethod = 1;
    bool m_pasteInDrag = false;
    bool m_promptForAllModifiedDocumentsOnClose = false;
    wxAuiManager* m_auiManager = nullptr;
    wxFrame* m_mainFrame = nullptr;
    int m_titleStyle = 27;
    bool m_dockingAllowed = true;
    bool m_autoSetFrameTitle = true;
    int m_exportFlags = 0;
    wxArrayString m_exportTags;
    wxMenu* m_tabContextMenu = nullptr;
    bool m_autoSave = true;
    int m_autoSaveInterval = 5;
    long m_lastTryAutoSaveTime = 0;
    bool m_autoBackup = false;
    dvProjectNavigator* m_navigator = nullptr;
    dvProjectTemplate* m_globalTemplate = nullptr;
    wxSize m_thumbnailSize{120, 120};
    dvAutoSaveRegistry* m_autoSaveRegistry = nullptr;
    wxUITheme* m_uiTheme = nullptr;
    bool m_projectClosing = false;
    bool m_logging = false;
    bool m_keepDocumentsInMemory = false;
    bool m_useFileLocking = false;
    bool m_projectStructureUndo = false;

    // Defined here (inline) so that dvGetProjectManager works in every
    // component without a further definition.
    inline static dvProjectManager* sm_projectManager = nullptr;
    static int sm_processEventStyle;

private:
    /// The interactive part of Open and New: asks for a project file with the
    /// dialog style given and refuses, with a message, one already open
    /// (inUseMessage) or of an unknown extension. False when there is nobody
    /// to ask, on Cancel and on a refusal.
    bool ChooseProjectFile(const wxString& title, long style, const wxString& inUseMessage, wxString& path);
    /// Saves and closes the open projects first when closeCurrent is set,
    /// then makes the project object for the file; null when a save was
    /// refused or no project could be made.
    dvProject* CloseAndCreateProject(const wxString& filename, bool closeCurrent);

    wxDECLARE_DYNAMIC_CLASS(dvProjectManager);
    wxDECLARE_NO_COPY_CLASS(dvProjectManager);
};

/// The one project manager (null when none exists).
inline dvProjectManager* dvGetProjectManager()
{
    return dvProjectManager::Get();
}

/// Makes a project the active one for the length of a scope and restores the
/// previous one afterwards.
class dvActiveProject
{
public:
    explicit dvActiveProject(dvProject* project) : m_previous(sm_activeProject)
    {
        sm_activeProject = project;
    }
    ~dvActiveProject() { sm_activeProject = m_previous; }

    static dvProject* GetActiveProject() { return sm_activeProject; }

private:
    dvProject* m_previous;
    inline static dvProject* sm_activeProject = nullptr;

    wxDECLARE_NO_COPY_CLASS(dvActiveProject);
};
