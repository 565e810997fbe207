// Covers components/src/dovet/dvprojmgrconfig.cpp
#include "dvmgrtestsupport.h"

#include "dovet/dvautosave.h"

#include <wx/fdrepdlg.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>

#include <memory>

namespace {

using namespace dvmgr;

wxFileConfig* NewEmptyConfig()
{
    wxStringInputStream empty(wxEmptyString);
    return new wxFileConfig(empty);
}

class DvProjectManagerConfig : public ManagerTest
{
};

TEST_F(DvProjectManagerConfig, SingleKeysWithAndWithoutAStore)
{
    // No store: reads give the defaults, writes fail.
    EXPECT_EQ(manager->GetConfigValueInt(wxS("Missing/Key"), 7), 7);
    EXPECT_EQ(manager->GetConfigValueString(wxS("Missing/Key"), wxS("dflt")), wxS("dflt"));
    EXPECT_FALSE(manager->HasConfigEntry(wxS("Missing/Key")));
    EXPECT_FALSE(manager->SetConfigValue(wxS("Some/Key"), 3L));

    manager->SetConfig(NewEmptyConfig());
    EXPECT_EQ(manager->GetConfigValueInt(wxS("Missing/Key"), 7), 7);
    int untouched = 42;
    EXPECT_FALSE(manager->GetConfigValue(wxS("Missing/Key"), untouched));
    EXPECT_EQ(untouched, 42); // stored only when found

    EXPECT_TRUE(manager->SetConfigValue(wxS("Values/Flag"), true));
    EXPECT_TRUE(manager->SetConfigValue(wxS("Values/Count"), 12));
    EXPECT_TRUE(manager->SetConfigValue(wxS("Values/Big"), 1234567L));
    EXPECT_TRUE(manager->SetConfigValue(wxS("Values/Name"), "Draft")); // text, not bool
    EXPECT_TRUE(manager->HasConfigEntry(wxS("Values/Flag")));
    EXPECT_TRUE(manager->GetConfigValueBool(wxS("Values/Flag"), false));
    EXPECT_EQ(manager->GetConfigValueInt(wxS("Values/Count"), 0), 12);
    EXPECT_EQ(manager->GetConfigValueLong(wxS("Values/Big"), 0), 1234567L);
    EXPECT_EQ(manager->GetConfigValueString(wxS("Values/Name"), wxEmptyString), wxS("Draft"));
}

// An application without a store answers through the variant hook.
class HookManager : public RecordingManager
{
public:
    using dvProjectManager::GetConfigValue;
    bool GetConfigValue(const wxString& key, wxVariant& value) override
    {
        if (key == wxS("Hook/Count"))
        {
            value = 5L;
            return true;
        }
        if (key == wxS("Hook/Flag"))
        {
            value = true;
            return true;
        }
        return false;
    }
};

TEST(DvProjectManagerConfigHook, ValuesComeFromTheVariantHookWithoutAStore)
{
    HookManager hook;
    EXPECT_EQ(hook.GetConfigValueInt(wxS("Hook/Count"), 0), 5);
    EXPECT_EQ(hook.GetConfigValueLong(wxS("Hook/Count"), 0), 5);
    EXPECT_TRUE(hook.GetConfigValueBool(wxS("Hook/Flag"), false));
    EXPECT_EQ(hook.GetConfigValueInt(wxS("Hook/Missing"), 7), 7);
    EXPECT_EQ(hook.GetConfigValueVariant(wxS("Hook/Count"), wxVariant(0L)).GetLong(), 5);
    EXPECT_EQ(hook.GetConfigValueVariant(wxS("Hook/Missing"), wxVariant(9L)).GetLong(), 9);
}

TEST_F(DvProjectManagerConfig, FirstStartWritesTheWrapDefaults)
{
    std::unique_ptr<wxFileConfig> config(NewEmptyConfig());
    EXPECT_TRUE(manager->LoadConfig(*config));

    bool wrap = false, docWrapFind = true, docWrapReplace = true;
    EXPECT_TRUE(config->Read(wxS("FindReplace/WrapFind"), &wrap));
    EXPECT_TRUE(config->Read(wxS("FindReplace/DocWrapFind"), &docWrapFind));
    EXPECT_TRUE(config->Read(wxS("FindReplace/DocWrapReplace"), &docWrapReplace));
    EXPECT_TRUE(wrap);
    EXPECT_FALSE(docWrapFind);
    EXPECT_FALSE(docWrapReplace);
    EXPECT_EQ(manager->GetFindReplaceData()->GetFlags(), static_cast<wxUint32>(wxFR_DOWN));
    EXPECT_TRUE(manager->GetMultiDocumentMode());
    EXPECT_EQ(manager->GetWorkspaceSplitterSize(), 200);
    EXPECT_GE(manager->GetMainWindowRect().x, 0);
    EXPECT_GE(manager->GetMainWindowRect().y, 0);

    // Present wrap settings are left as the user set them.
    config->Write(wxS("FindReplace/WrapFind"), false);
    config->Write(wxS("FindReplace/DocWrapFind"), true);
    EXPECT_TRUE(manager->LoadConfig(*config));
    EXPECT_FALSE(config->ReadBool(wxS("FindReplace/WrapFind"), true));
    EXPECT_TRUE(config->ReadBool(wxS("FindReplace/DocWrapFind"), false));
}

TEST_F(DvProjectManagerConfig, DefaultMainWindowPlace)
{
    // A tall display: 94 percent, centred within the client area's size.
    EXPECT_EQ(dvProjectManager::DefaultMainWindowRectForClientArea(wxRect(0, 30, 1600, 1000)),
              wxRect(48, 30, 1504, 940));
    EXPECT_EQ(dvProjectManager::DefaultMainWindowRectForClientArea(wxRect(0, 0, 1001, 601)),
              wxRect(30, 18, 940, 564));
    // 600 pixels high or less: the whole client area.
    EXPECT_EQ(dvProjectManager::DefaultMainWindowRectForClientArea(wxRect(0, 24, 800, 600)),
              wxRect(0, 24, 800, 600));
}

TEST_F(DvProjectManagerConfig, SettingsRoundTripAndNegativePositionsBecomeZero)
{
    RefusingModule* module = AddModule();
    manager->SetMainWindowRect(wxRect(-20, 40, 900, 700));
    manager->SetMainWindowStatus(1);
    manager->SetMultiDocumentMode(false);
    manager->GetFindReplaceData()->SetFindString(wxS("needle"));
    manager->GetFindReplaceData()->SetReplaceString(wxString::FromUTF8("\xc3\xa9pingle"));
    manager->GetFindReplaceData()->SetFlags(wxFR_DOWN | wxFR_MATCHCASE);
    book->FindTemplateByType(wxS("test-note"))->SetPromptToSave(true);
    const wxString autoSaved = GoodFile(wxS("Story.book")); // listed only while the file exists
    manager->GetAutoSaveRegistry().Add(autoSaved, autoSaved);

    std::unique_ptr<wxFileConfig> config(NewEmptyConfig());
    EXPECT_TRUE(manager->SaveConfig(*config));
    EXPECT_TRUE(manager->GetAutoSaveRegistry().SaveRegistry(*config));
    EXPECT_EQ(module->configSaves, 1);
    EXPECT_EQ(config->ReadLong(wxS("Windows/MainWindowX"), 0), -20);
    EXPECT_TRUE(config->ReadBool(wxS("DocumentTemplateSettings/Book/Note/PromptToSave"), false));

    // A new manager (the only one) reads it all back.
    delete manager;
    manager = new RecordingManager;
    book = new dvProjectTemplate(wxCLASSINFO(dvProject), wxS("Book"), wxS("book"), wxS("book"), true, nullptr);
    auto* note = new dvDocumentTemplate(wxCLASSINFO(dvcore::TestNote), nullptr, wxS("Note"), wxS("test-note"),
                                        wxS("txt"), true);
    book->AddTemplate(note);
    manager->AddProjectTemplate(book);

    EXPECT_TRUE(manager->LoadConfig(*config));
    EXPECT_EQ(manager->GetMainWindowRect(), wxRect(0, 40, 900, 700)); // x -20 became 0
    EXPECT_EQ(manager->GetMainWindowStatus(), 1);
    EXPECT_FALSE(manager->GetMultiDocumentMode());
    EXPECT_EQ(manager->GetFindReplaceData()->GetFindString(), wxS("needle"));
    EXPECT_EQ(manager->GetFindReplaceData()->GetReplaceString(), wxString::FromUTF8("\xc3\xa9pingle"));
    EXPECT_EQ(manager->GetFindReplaceData()->GetFlags(), static_cast<wxUint32>(wxFR_DOWN | wxFR_MATCHCASE));
    EXPECT_TRUE(note->GetPromptToSave());
    EXPECT_EQ(module->configLoads, 1);
    EXPECT_EQ(manager->GetAutoSaveRegistry().GetCount(), 1u);

    // The manager's own store.
    EXPECT_FALSE(manager->SaveConfig());
    EXPECT_FALSE(manager->LoadConfig());
    manager->SetConfig(config.release());
    EXPECT_TRUE(manager->SaveConfig());
    EXPECT_TRUE(manager->LoadConfig());
}

} // namespace
