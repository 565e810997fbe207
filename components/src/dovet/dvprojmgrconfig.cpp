// dvProjectManager: the configuration store: typed access to single keys,
// and loading and saving the manager's own settings, the modules' and the
// templates' settings and the auto-save registry in one pass.
#include "dovet/dvprojmgr.h"

#include "dovet/dvautosave.h"
#include "dovet/dvmodule.h"

#include <wx/app.h>
#include <wx/confbase.h>
#include <wx/display.h>
#include <wx/fdrepdlg.h>

namespace {

// The manager's own keys.
const wxChar* const KEY_MAIN_X = wxS("Windows/MainWindowX");
const wxChar* const KEY_MAIN_Y = wxS("Windows/MainWindowY");
const wxChar* const KEY_MAIN_WIDTH = wxS("Windows/MainWindowWidth");
const wxChar* const KEY_MAIN_HEIGHT = wxS("Windows/MainWindowHeight");
const wxChar* const KEY_MAIN_STATUS = wxS("Windows/MainWindowStatus");
const wxChar* const KEY_WORKSPACE_SPLITTER = wxS("Windows/WorkspaceSplitterSize");
const wxChar* const KEY_TOP_SPLITTER = wxS("Windows/TopLevelSplitterSize");
const wxChar* const KEY_MULTI_DOCUMENT = wxS("View/MultiDocumentMode");
const wxChar* const KEY_FIND_TEXT = wxS("FindReplace/FindText");
const wxChar* const KEY_REPLACE_TEXT = wxS("FindReplace/ReplaceText");
const wxChar* const KEY_FIND_FLAGS = wxS("FindReplace/FindReplaceFlags");
const wxChar* const KEY_WRAP_FIND = wxS("FindReplace/WrapFind");
const wxChar* const KEY_DOC_WRAP_FIND = wxS("FindReplace/DocWrapFind");
const wxChar* const KEY_DOC_WRAP_REPLACE = wxS("FindReplace/DocWrapReplace");

} // namespace

// ---------------------------------------------------------------------------
// Single keys
// ---------------------------------------------------------------------------

bool dvProjectManager::HasConfigEntry(const wxString& key) const
{
    return m_config && m_config->HasEntry(key);
}

bool dvProjectManager::GetConfigValue(const wxString& key, bool& value)
{
    if (m_config)
        return m_config->Read(key, &value);
    wxVariant variant;
    if (!GetConfigValue(key, variant) || variant.IsNull())
        return false;
    bool converted = false;
    if (!variant.Convert(&converted))
        return false;
    value = converted;
    return true;
}

bool dvProjectManager::GetConfigValue(const wxString& key, long& value)
{
    if (m_config)
        return m_config->Read(key, &value);
    wxVariant variant;
    if (!GetConfigValue(key, variant) || variant.IsNull())
        return false;
    long converted = 0;
    if (!variant.Convert(&converted))
        return false;
    value = converted;
    return true;
}

bool dvProjectManager::GetConfigValue(const wxString& key, int& value)
{
    long longValue = value;
    if (!GetConfigValue(key, longValue))
        return false;
    value = static_cast<int>(longValue);
    return true;
}

bool dvProjectManager::GetConfigValue(const wxString& key, wxString& value)
{
    if (m_config)
        return m_config->Read(key, &value);
    wxVariant variant;
    if (!GetConfigValue(key, variant) || variant.IsNull())
        return false;
    value = variant.GetString();
    return true;
}

bool dvProjectManager::GetConfigValueBool(const wxString& key, bool defaultValue)
{
    bool value = defaultValue;
    GetConfigValue(key, value);
    return value;
}

long dvProjectManager::GetConfigValueLong(const wxString& key, long defaultValue)
{
    long value = defaultValue;
    GetConfigValue(key, value);
    return value;
}

int dvProjectManager::GetConfigValueInt(const wxString& key, int defaultValue)
{
    int value = defaultValue;
    GetConfigValue(key, value);
    return value;
}

wxString dvProjectManager::GetConfigValueString(const wxString& key, const wxString& defaultValue)
{
    wxString value = defaultValue;
    GetConfigValue(key, value);
    return value;
}

wxVariant dvProjectManager::GetConfigValueVariant(const wxString& key, const wxVariant& defaultValue)
{
    wxVariant value;
    if (GetConfigValue(key, value))
        return value;
    return defaultValue;
}

bool dvProjectManager::SetConfigValue(const wxString& key, bool value)
{
    return m_config && m_config->Write(key, value);
}

bool dvProjectManager::SetConfigValue(const wxString& key, long value)
{
    return m_config && m_config->Write(key, value);
}

bool dvProjectManager::SetConfigValue(const wxString& key, int value)
{
    return m_config && m_config->Write(key, static_cast<long>(value));
}

bool dvProjectManager::SetConfigValue(const wxString& key, const wxString& value)
{
    return m_config && m_config->Write(key, value);
}

// ---------------------------------------------------------------------------
// The whole configuration
// ---------------------------------------------------------------------------

bool dvProjectManager::SaveConfig()
{
    return m_config && SaveConfig(*m_config);
}

bool dvProjectManager::LoadConfig()
{
    return m_config && LoadConfig(*m_config);
}

bool dvProjectManager::SaveConfig(wxConfigBase& config)
{
    config.Write(KEY_MAIN_X, static_cast<long>(m_mainWindowRect.x));
    config.Write(KEY_MAIN_Y, static_cast<long>(m_mainWindowRect.y));
    config.Write(KEY_MAIN_WIDTH, static_cast<long>(m_mainWindowRect.width));
    config.Write(KEY_MAIN_HEIGHT, static_cast<long>(m_mainWindowRect.height));
    config.Write(KEY_MAIN_STATUS, static_cast<long>(m_mainWindowStatus));
    config.Write(KEY_WORKSPACE_SPLITTER, static_cast<long>(m_workspaceSplitterSize));
    config.Write(KEY_TOP_SPLITTER, static_cast<long>(m_topLevelSplitterSize));
    config.Write(KEY_MULTI_DOCUMENT, m_multiDocumentMode);
    if (m_findReplaceData)
    {
        config.Write(KEY_FIND_TEXT, m_findReplaceData->GetFindString());
        config.Write(KEY_REPLACE_TEXT, m_findReplaceData->GetReplaceString());
        config.Write(KEY_FIND_FLAGS, static_cast<long>(m_findReplaceData->GetFlags()));
    }

    for (dvModule* module : dvModuleList(dvModule::GetModules()))
        module->SaveConfig(config);
    SaveTemplateSettings(config);
    return true;
}

wxRect dvProjectManager::DefaultMainWindowRectForClientArea(const wxRect& clientArea)
{
    if (clientArea.height <= 600)
        return clientArea;
    const int width = clientArea.width * 94 / 100;
    const int height = clientArea.height * 94 / 100;
    // Centred within the client area's size, measured from 0.
    return wxRect((clientArea.width - width) / 2, (clientArea.height - height) / 2, width, height);
}

bool dvProjectManager::LoadConfig(wxConfigBase& config)
{
    long value = 0;
    if (config.Read(KEY_MAIN_X, &value))
        m_mainWindowRect.x = static_cast<int>(value);
    else
    {
        m_mainWindowRect = m_defaultMainWindowRect;
        // Only a GUI has a display to measure.
        if (m_mainWindowRect == wxRect(-1, -1, -1, -1) && wxTheApp && wxTheApp->IsGUI() &&
            wxDisplay::GetCount() > 0)
            m_mainWindowRect = DefaultMainWindowRectForClientArea(wxDisplay(0u).GetClientArea());
    }
    if (config.Read(KEY_MAIN_Y, &value))
        m_mainWindowRect.y = static_cast<int>(value);
    if (m_mainWindowRect.x < 0)
        m_mainWindowRect.x = 0;
    if (m_mainWindowRect.y < 0)
        m_mainWindowRect.y = 0;

    if (config.Read(KEY_MAIN_WIDTH, &value))
        m_mainWindowRect.width = static_cast<int>(value);
    if (config.Read(KEY_MAIN_HEIGHT, &value))
        m_mainWindowRect.height = static_cast<int>(value);
    if (config.Read(KEY_MAIN_STATUS, &value))
        m_mainWindowStatus = static_cast<int>(value);
    if (config.Read(KEY_WORKSPACE_SPLITTER, &value))
        m_workspaceSplitterSize = static_cast<int>(value);
    if (config.Read(KEY_TOP_SPLITTER, &value))
        m_topLevelSplitterSize = static_cast<int>(value);
    config.Read(KEY_MULTI_DOCUMENT, &m_multiDocumentMode);

    if (m_findReplaceData)
    {
        wxString text;
        if (config.Read(KEY_FIND_TEXT, &text))
            m_findReplaceData->SetFindString(text);
        if (config.Read(KEY_REPLACE_TEXT, &text))
            m_findReplaceData->SetReplaceString(text);
        m_findReplaceData->SetFlags(static_cast<wxUint32>(config.ReadLong(KEY_FIND_FLAGS, wxFR_DOWN)));
    }

    bool wrapFind = true;
    if (!config.Read(KEY_WRAP_FIND, &wrapFind))
    {
        config.Write(KEY_WRAP_FIND, true);
        config.Write(KEY_DOC_WRAP_FIND, false);
        config.Write(KEY_DOC_WRAP_REPLACE, false);
    }

    for (dvModule* module : dvModuleList(dvModule::GetModules()))
        module->LoadConfig(config);
    LoadTemplateSettings(config);

    if (m_autoSaveRegistry)
        m_autoSaveRegistry->LoadRegistry(config);
    return true;
}
