#include "dovet/dvmodule.h"

#include <algorithm>

wxIMPLEMENT_ABSTRACT_CLASS(dvModule, wxEvtHandler);

dvModule::~dvModule()
{
    // A module deleted by its owner while still registered must not leave a
    // dangling entry behind.
    UnregisterModule(this);
}

dvModuleList& dvModule::Registry()
{
    static dvModuleList modules;
    return modules;
}

void dvModule::RegisterModule(dvModule* module)
{
    wxCHECK_RET(module, "null module");
    dvModuleList& modules = Registry();
    if (std::find(modules.begin(), modules.end(), module) != modules.end())
        return;
    // Before the first module whose priority is not greater: higher
    // priorities first, the newest first among equals.
    const auto place = std::find_if(modules.begin(), modules.end(), [module](const dvModule* listed) {
        return listed->GetPriority() <= module->GetPriority();
    });
    modules.insert(place, module);
}

bool dvModule::UnregisterModule(dvModule* module)
{
    dvModuleList& modules = Registry();
    const auto found = std::find(modules.begin(), modules.end(), module);
    if (found == modules.end())
        return false;
    modules.erase(found);
    return true;
}

void dvModule::RegisterModules()
{
    wxClassInfo* const base = wxCLASSINFO(dvModule);
    for (const wxClassInfo* info = wxClassInfo::GetFirst(); info; info = info->GetNext())
    {
        if (info == base || !info->IsKindOf(base) || !info->IsDynamic())
            continue;
        wxObject* object = info->CreateObject();
        dvModule* module = dynamic_cast<dvModule*>(object);
        if (module)
            RegisterModule(module);
        else
            delete object;
    }
}

bool dvModule::InitializeModules()
{
    // A copy: a module's OnInit may register further modules.
    const dvModuleList modules = Registry();
    for (size_t i = 0; i < modules.size(); ++i)
    {
        if (modules[i]->Init())
            continue;
        // Undo the modules that did start, nearest first; the failing one
        // never started, so it gets no OnExit.
        for (size_t j = i; j > 0; --j)
            modules[j - 1]->OnExit();
        return false;
    }
    return true;
}

void dvModule::CleanUpModules()
{
    const dvModuleList exiting = Registry();
    for (dvModule* module : exiting)
        module->Exit();
    // Each destructor unregisters itself; take the list first so that the
    // walk is not disturbed.
    dvModuleList modules;
    modules.swap(Registry());
    for (dvModule* module : modules)
        delete module;
}

dvModule* dvModule::FindModule(wxClassInfo* classInfo)
{
    for (dvModule* module : Registry())
    {
        if (classInfo && module->GetClassInfo()->IsKindOf(classInfo))
            return module;
    }
    return nullptr;
}

const dvModuleList& dvModule::GetModules()
{
    return Registry();
}

// Base behaviour: every hook agrees, capabilities answer false.

bool dvModule::AddSettingsPages(dvSettingsDialog*, wxWindow*) { return true; }
bool dvModule::LoadConfig(wxConfigBase&) { return true; }
bool dvModule::SaveConfig(wxConfigBase&) { return true; }
bool dvModule::AddPermanentMenuItems(wxMenuBar*, bool) { return true; }
bool dvModule::AddPermanentToolBarItems(wxToolBar*, bool) { return true; }
bool dvModule::ProjectEnumerateAttributes(dvProject*, dvVariantArray&) { return true; }
bool dvModule::ProjectRecogniseAttribute(dvProject*, const wxVariant&) { return false; }
bool dvModule::OnProjectCreate(dvProject*) { return true; }
bool dvModule::OnProjectNewPre(dvProject*, const wxString&) { return true; }
bool dvModule::OnProjectNewPost(dvProject*, const wxString&) { return true; }
bool dvModule::OnProjectOpenPre(dvProject*, const wxString&) { return true; }
bool dvModule::OnProjectOpenPost(dvProject*, const wxString&) { return true; }
bool dvModule::OnProjectOpenPostDisplay(dvProject*, const wxString&) { return true; }
bool dvModule::OnProjectSavePre(dvProject*, const wxString&) { return true; }
bool dvModule::OnProjectSavePost(dvProject*, const wxString&) { return true; }
bool dvModule::OnProjectSaveAsPost(dvProject*, const wxString&) { return true; }
bool dvModule::OnProjectClosePre(dvProject*) { return true; }
void dvModule::OnProjectClosePreDeleteViews(dvProject*) {}
bool dvModule::OnProjectClosePost(dvProject*) { return true; }
bool dvModule::OnProjectDestroy(dvProject*) { return true; }
bool dvModule::OnActivateView(dvView*) { return true; }
bool dvModule::OnCloseMainWindow() { return true; }
bool dvModule::OnSearch(const wxString&, int, dvProjectManager*) { return false; }
bool dvModule::OnTouchNavigator(wxEvent&) { return true; }
bool dvModule::DisplaySearchItem(const dvSearchData&) { return false; }
bool dvModule::OnFileReadOnly(dvProject*, const wxString&) { return false; }
bool dvModule::OnChangeActiveProject(dvProject*, dvProject*) { return false; }
bool dvModule::OnChangeReadOnly(dvProject*, bool) { return true; }
