// The project manager's auto-save pass, run from idle time, and the
// start-up passes that hand auto-saved and relocated projects of a crashed
// run to the storage handlers that can recover them.

#include "dovet/dvprojmgr.h"

#include "dovet/dvautosave.h"
#include "dovet/dvproject.h"
#include "dovet/dvstorage.h"

#include <wx/confbase.h>
#include <wx/utils.h>

#include <vector>

// ---------------------------------------------------------------------------
// Auto-save and crash recovery
// ---------------------------------------------------------------------------

bool dvProjectManager::AutoSave()
{
    if (!GetAutoSave())
        return false;

    // Called on every idle event: when not due, this is all it does.
    const long now = wxGetLocalTime();
    if ((long long)now <= (long long)GetLastTryAutoSaveTime() + (long long)GetAutoSaveInterval() * 60)
        return false;

    std::vector<dvProject*> due;
    for (dvProject* project : m_projects)
    {
        // A read-only project writes nothing, auto-saved data included.
        if (!project || project->IsReadOnly() || !project->IsModified())
            continue;
        dvProjectStorage* storage = project->GetProjectStorage();
        if (storage && storage->CanAutoSaveProjects(this))
            due.push_back(project);
    }

    SetLastTryAutoSaveTime(now);
    if (due.empty())
        return true;

    for (dvProject* project : due)
        project->GetProjectStorage()->AutoSaveProject(this, project); // each reports its own failure

    if (m_autoSaveRegistry && GetConfig())
        m_autoSaveRegistry->SaveRegistry(*GetConfig());
    return true;
}

bool dvProjectManager::CheckAutoSaveRecover()
{
    if (!m_autoSaveRegistry || m_autoSaveRegistry->GetCount() == 0)
        return false;

    // Handlers may change the live registry while recovering, so the pass
    // walks a copy.
    const dvAutoSaveRegistry pending(*m_autoSaveRegistry);
    for (size_t i = 0; i < pending.GetCount(); ++i)
    {
        const dvAutoSaveItem& item = pending.GetItem(i);
        for (dvProjectStorageHandler* handler : dvProject::GetHandlers())
        {
            if (handler && handler->CanRecoverProject(item.GetOriginalFilename()))
            {
                handler->RecoverProject(this, item, *m_autoSaveRegistry);
                break;
            }
        }
    }

    // Each entry is offered once: whatever the handlers did, it is gone now.
    m_autoSaveRegistry->Clear();
    if (GetConfig())
        m_autoSaveRegistry->SaveRegistry(*GetConfig());
    return true;
}

bool dvProjectManager::ClearAutoSave()
{
    if (!m_autoSaveRegistry)
        return true;
    m_autoSaveRegistry->Clear();
    if (GetConfig())
        m_autoSaveRegistry->SaveRegistry(*GetConfig());
    return true;
}

bool dvProjectManager::CheckRecoverRelocatedFiles()
{
    if (!m_autoSaveRegistry || m_autoSaveRegistry->GetRelocatedCount() == 0)
        return false;

    const dvAutoSaveRegistry pending(*m_autoSaveRegistry);
    for (size_t i = 0; i < pending.GetRelocatedCount(); ++i)
    {
        const dvAutoSaveItem& item = pending.GetRelocatedItem(i);
        for (dvProjectStorageHandler* handler : dvProject::GetHandlers())
        {
            if (handler && handler->CanRecoverProject(item.GetOriginalFilename()))
            {
                handler->RecoverRelocatedProject(this, item, *m_autoSaveRegistry);
                break;
            }
        }
    }

    m_autoSaveRegistry->ClearRelocated();
    if (GetConfig())
        m_autoSaveRegistry->SaveRegistry(*GetConfig());
    return true;
}
