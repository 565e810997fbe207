// Modules: plug-ins of the application into the document framework, told of
// every step of a project's life in priority order.
#pragma once

#include "dovet/dvvariantarray.h"

#include <wx/event.h>
#include <wx/string.h>

#include <vector>

class wxConfigBase;
class wxMenuBar;
class wxToolBar;
class wxWindow;

class dvModule;
class dvProject;
class dvProjectManager;
class dvSearchData;
class dvSettingsDialog;
class dvView;

/// The registered modules, highest priority first. Not owning while in use;
/// CleanUpModules deletes them.
typedef std::vector<dvModule*> dvModuleList;
typedef dvModuleList dvModuleArray;

/// A module. Abstract: a concrete module supplies OnInit, OnInitUI and
/// OnExit and registers its class creatable by name so that RegisterModules
/// finds it.
///
/// Hooks that run before a step (the ...Pre hooks) and the hooks that can
/// fail an operation are asked in list order and the first false stops the
/// step; notifications go to every module.
class dvModule : public wxEvtHandler
{
public:
    dvModule() = default;
    /// A module deleted while still registered takes itself out of the list.
    ~dvModule() override;

    int GetPriority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }

    /// OnInit's answer.
    bool Init() { return OnInit(); }
    void Exit() { OnExit(); }

    // --- Virtual operations, in slot order ---------------------------------

    virtual bool OnInit() = 0;
    virtual bool OnInitUI() = 0;
    virtual bool OnExit() = 0;
    virtual bool AddSettingsPages(dvSettingsDialog* dialog, wxWindow* parent);
    virtual bool LoadConfig(wxConfigBase& config);
    virtual bool SaveConfig(wxConfigBase& config);
    virtual bool AddPermanentMenuItems(wxMenuBar* menuBar, bool undocked);
    virtual bool AddPermanentToolBarItems(wxToolBar* toolBar, bool undocked);
    virtual bool ProjectEnumerateAttributes(dvProject* project, dvVariantArray& attributes);
    virtual bool ProjectRecogniseAttribute(dvProject* project, const wxVariant& variant);
    virtual bool OnProjectCreate(dvProject* project);
    virtual bool OnProjectNewPre(dvProject* project, const wxString& filename);
    virtual bool OnProjectNewPost(dvProject* project, const wxString& filename);
    virtual bool OnProjectOpenPre(dvProject* project, const wxString& filename);
    virtual bool OnProjectOpenPost(dvProject* project, const wxString& filename);
    virtual bool OnProjectOpenPostDisplay(dvProject* project, const wxString& filename);
    virtual bool OnProjectSavePre(dvProject* project, const wxString& filename);
    virtual bool OnProjectSavePost(dvProject* project, const wxString& filename);
    virtual bool OnProjectSaveAsPost(dvProject* project, const wxString& filename);
    virtual bool OnProjectClosePre(dvProject* project);
    virtual void OnProjectClosePreDeleteViews(dvProject* project);
    virtual bool OnProjectClosePost(dvProject* project);
    virtual bool OnProjectDestroy(dvProject* project);
    virtual bool OnActivateView(dvView* view);
    virtual bool OnCloseMainWindow();
    virtual bool OnSearch(const wxString& text, int flags, dvProjectManager* manager);
    virtual bool OnTouchNavigator(wxEvent& event);
    virtual bool DisplaySearchItem(const dvSearchData& data);
    virtual bool OnFileReadOnly(dvProject* project, const wxString& filename);
    virtual bool OnChangeActiveProject(dvProject* oldProject, dvProject* activeProject);
    virtual bool OnChangeReadOnly(dvProject* project, bool readOnly);

    // --- The module list ------------------------------------------------------

    /// Inserts the module before the first listed module whose priority is
    /// not greater than its own (so the newest comes first among equals). A
    /// module already listed keeps its place.
    static void RegisterModule(dvModule* module);
    /// Takes the module out of the list without deleting it; false when it
    /// was not listed.
    static bool UnregisterModule(dvModule* module);
    /// Creates and registers one module of every creatable class derived from
    /// dvModule in the toolkit's class registry.
    static void RegisterModules();
    /// Init() on every module in order; when one fails, OnExit() on each
    /// module before it (nearest first) and false.
    static bool InitializeModules();
    /// Exit() on every module in order, then deletes them all.
    static void CleanUpModules();
    /// The first module of the class or derived from it, or null.
    static dvModule* FindModule(wxClassInfo* classInfo);
    static const dvModuleList& GetModules();

private:
    static dvModuleList& Registry();

    int m_priority = 50;

    wxDECLARE_ABSTRACT_CLASS(dvModule);
    wxDECLARE_NO_COPY_CLASS(dvModule);
};
