// Covers components/src/dovet/dvprojmgrautosave.cpp
#include "dvcoretestsupport.h"
#include "testsupport.h"

#include "dovet/dvautosave.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/utils.h>

#include <vector>

namespace {

using dvcore::CoreTest;
using dvcore::TestStorage;
using kovel::test::TempDir;

// A storage that can auto-save and records each auto-save in the registry,
// as the project file storage does.
class AutoSavingStorage : public TestStorage
{
public:
    bool canAutoSave = true;
    int autoSaves = 0;
    bool CanAutoSaveProjects(dvProjectManager*) override { return canAutoSave; }
    bool AutoSaveProject(dvProjectManager* manager, dvProject* project) override
    {
        ++autoSaves;
        manager->GetAutoSaveRegistry().Add(project->GetFilename(), project->GetFilename());
        return true;
    }
};

class AutoSaveTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        configPath = dir.File(wxS("kovel.ini"));
        manager->SetConfig(new wxFileConfig(wxS("kovel-test"), wxEmptyString, configPath, wxEmptyString,
                                            wxCONFIG_USE_LOCAL_FILE),
                           true);
    }

    AutoSavingStorage* AddProject(const wxString& name, bool modified)
    {
        dvProject* project = NewProject(dir.File(name));
        auto* store = new AutoSavingStorage;
        project->SetProjectStorage(store);
        manager->AddProject(project);
        project->SetContentModified(modified, false);
        return store;
    }

    // The registry's count as a fresh reader of the configuration file sees it.
    long CountOnDisk(const wxString& key = wxS("/AutoSave/AutoSaveCount"))
    {
        wxFileConfig disk(wxS("kovel-test"), wxEmptyString, configPath, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        return disk.ReadLong(key, -1);
    }

    TempDir dir;
    wxString configPath;
};

TEST_F(AutoSaveTest, APassRunsOnlyWhenDue)
{
    AutoSavingStorage* store = AddProject(wxS("A.kovel"), true);
    const long now = wxGetLocalTime();

    manager->SetAutoSave(false);
    manager->SetLastTryAutoSaveTime(0);
    EXPECT_FALSE(manager->AutoSave());
    EXPECT_EQ(manager->GetLastTryAutoSaveTime(), 0);

    manager->SetAutoSave(true);
    manager->SetLastTryAutoSaveTime(now - 290); // interval 5 minutes
    EXPECT_FALSE(manager->AutoSave());
    EXPECT_EQ(store->autoSaves, 0);
    EXPECT_EQ(manager->GetLastTryAutoSaveTime(), now - 290);

    manager->SetLastTryAutoSaveTime(now - 310);
    EXPECT_TRUE(manager->AutoSave());
    EXPECT_EQ(store->autoSaves, 1);
    EXPECT_GE(manager->GetLastTryAutoSaveTime(), now);
    EXPECT_EQ(CountOnDisk(), 1) << "the registry is written at once";

    // Straight after a pass, the next one is not due.
    EXPECT_FALSE(manager->AutoSave());
    EXPECT_EQ(store->autoSaves, 1);
}

TEST_F(AutoSaveTest, OnlyModifiedWritableProjectsWhoseStorageCanAreAutoSaved)
{
    AutoSavingStorage* modified = AddProject(wxS("A.kovel"), true);
    AutoSavingStorage* clean = AddProject(wxS("B.kovel"), false);
    AutoSavingStorage* unable = AddProject(wxS("C.kovel"), true);
    unable->canAutoSave = false;
    AutoSavingStorage* readOnly = AddProject(wxS("D.kovel"), true);
    manager->GetProjects().GetLast()->GetData()->SetReadOnly(true);

    EXPECT_TRUE(manager->AutoSave());
    EXPECT_EQ(modified->autoSaves, 1);
    EXPECT_EQ(clean->autoSaves, 0);
    EXPECT_EQ(unable->autoSaves, 0);
    EXPECT_EQ(readOnly->autoSaves, 0);
    ASSERT_EQ(manager->GetAutoSaveRegistry().GetCount(), 1u);
    EXPECT_EQ(manager->GetAutoSaveRegistry().GetItem(0).GetOriginalFilename(), dir.File(wxS("A.kovel")));

    // Nothing to write: the attempt time still moves on.
    modified->canAutoSave = false;
    manager->SetLastTryAutoSaveTime(0);
    EXPECT_TRUE(manager->AutoSave());
    EXPECT_GT(manager->GetLastTryAutoSaveTime(), 0);
}

// A handler that claims files by extension and records what it was given.
class RecordingHandler : public dvProjectStorageHandler
{
public:
    explicit RecordingHandler(const wxString& ext) : dvProjectStorageHandler(ext) {}
    std::vector<wxString> recovered, relocated;

    dvProjectStorage* CreateProjectStorage(const wxString&, dvProject*) override { return nullptr; }
    bool CanRecoverProject(const wxString& fileName) override { return HandlesProject(fileName); }
    bool RecoverProject(dvProjectManager*, const dvAutoSaveItem& item, dvAutoSaveRegistry& registry) override
    {
        recovered.push_back(item.GetOriginalFilename());
        // As a real recovery does: it removes the entry it handled.
        registry.RemoveByOriginalFilename(item.GetOriginalFilename(), false);
        return true;
    }
    bool RecoverRelocatedProject(dvProjectManager*, const dvAutoSaveItem& item, dvAutoSaveRegistry& registry) override
    {
        relocated.push_back(item.GetOriginalFilename());
        registry.RemoveRelocatedByOriginalFilename(item.GetOriginalFilename(), false);
        return false; // a failed recovery is dropped all the same
    }
};

TEST_F(AutoSaveTest, EachRecordedProjectIsOfferedOnceToTheFirstHandlerThatCanRecoverIt)
{
    EXPECT_FALSE(manager->CheckAutoSaveRecover());
    EXPECT_FALSE(manager->CheckRecoverRelocatedFiles());
    EXPECT_EQ(CountOnDisk(), -1) << "an empty registry writes nothing";

    auto* kovel = new RecordingHandler(wxS("kovel"));
    auto* second = new RecordingHandler(wxS("kovel"));
    auto* other = new RecordingHandler(wxS("other"));
    dvProject::AddHandler(kovel);
    dvProject::AddHandler(second);
    dvProject::AddHandler(other);

    dvAutoSaveRegistry& registry = manager->GetAutoSaveRegistry();
    registry.Add(wxS("/b/One.kovel"), wxS("/b/One.kovel"));
    registry.Add(wxS("/b/Two.other"), wxS("/b/Two.other"));
    registry.Add(wxS("/b/Three.unknown"), wxS("/b/Three.unknown"));
    registry.Add(wxS("/b/Four.kovel"), wxS("/b/Four.kovel"));
    registry.AddRelocated(wxS("/b/Moved.kovel"), wxS("/tmp/Moved.kovel"));
    registry.SaveRegistry(*manager->GetConfig());

    EXPECT_TRUE(manager->CheckAutoSaveRecover());
    EXPECT_EQ(kovel->recovered, (std::vector<wxString>{wxS("/b/One.kovel"), wxS("/b/Four.kovel")}));
    EXPECT_TRUE(second->recovered.empty());
    EXPECT_EQ(other->recovered, (std::vector<wxString>{wxS("/b/Two.other")}));
    EXPECT_EQ(registry.GetCount(), 0u) << "unclaimed items are dropped too";
    EXPECT_EQ(CountOnDisk(), 0);
    EXPECT_EQ(registry.GetRelocatedCount(), 1u) << "relocated items have their own pass";

    EXPECT_TRUE(manager->CheckRecoverRelocatedFiles());
    EXPECT_EQ(kovel->relocated, (std::vector<wxString>{wxS("/b/Moved.kovel")}));
    EXPECT_EQ(registry.GetRelocatedCount(), 0u);
    EXPECT_EQ(CountOnDisk(wxS("/RelocatedFiles/RelocatedFilesCount")), 0);
}

TEST_F(AutoSaveTest, ClearingForgetsEveryRecordedProject)
{
    dvAutoSaveRegistry& registry = manager->GetAutoSaveRegistry();
    registry.Add(wxS("/b/One.kovel"), wxS("/b/One.kovel"));
    registry.SaveRegistry(*manager->GetConfig());
    ASSERT_EQ(CountOnDisk(), 1);
    EXPECT_TRUE(manager->ClearAutoSave());
    EXPECT_EQ(registry.GetCount(), 0u);
    EXPECT_EQ(CountOnDisk(), 0);

    // Without a configuration store only memory is cleared.
    manager->SetConfig(nullptr, true);
    registry.Add(wxS("/b/One.kovel"), wxS("/b/One.kovel"));
    EXPECT_TRUE(manager->ClearAutoSave());
    EXPECT_EQ(registry.GetCount(), 0u);
}

} // namespace
