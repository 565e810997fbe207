// Covers components/src/dovet/dvsqlautosave.cpp (auto-saving into the twin tables and the recovery question on open)
#include "dvsqlstoragetestsupport.h"
#include "testfiles.h"

#include "dovet/dvautosave.h"

using namespace dvsqlfile;
using dvcore::TestNote;

namespace {

wxString Key(const dvDocument* doc)
{
    return wxString::Format(wxS("%ld"), doc->GetId());
}

// A saved project (A, B), then unsaved work: A edited, B deleted, D added;
// auto-saved, and left without saving as a crash leaves it.
class SQLAutoSaveTest : public SQLProjectTest
{
protected:
    void Crash(const wxString& path)
    {
        dvProject* project = Create(path);
        dvDocument* root = project->GetProjectRootNode();
        TestNote* a = AddNote(project, root, wxS("A"), wxS("old a"));
        TestNote* b = AddNote(project, root, wxS("B"), wxS("old b"));
        ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
        aKey = Key(a);
        bKey = Key(b);

        a->text = wxS("auto a");
        a->SetModified(true);
        ASSERT_TRUE(b->DeleteDocument(dvDELETE_REMOVE_FILE));
        project->SetIndexModified(true, false);
        dKey = Key(AddNote(project, root, wxS("D"), wxS("new d")));
        project->SetLastAutoSavedTime(0); // the index is due too
        ASSERT_TRUE(Storage(project)->AutoSaveProject(manager, project));
        EXPECT_TRUE(a->IsModified()); // auto-saving is not saving
        Close(project);
    }

    wxString aKey, bKey, dKey;
};

} // namespace

TEST_F(SQLAutoSaveTest, AutoSaveWritesTheTwinTablesAndTheMetadataOnly)
{
    Crash(File());
    FileReader file(File());
    EXPECT_EQ(file.Cell(wxS("ProjectObjectsAutoSave"), wxS("Data"), aKey).bytes, "auto a");
    EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("Data"), aKey).bytes, "old a");
    EXPECT_EQ(file.Count(wxS("ProjectIndexAutoSave")), 1);
    EXPECT_EQ(file.Text(wxS("SELECT HasAutoSave || '+' || AutoSaveAddedObjects || '-' || AutoSaveDeletedObjects ")
                        wxS("FROM ProjectVariables")),
              wxS("1+") + dKey + wxS("-") + bKey);
    EXPECT_EQ(file.Text(wxS("SELECT length(LastAutoSaveTime) > 0 AND length(LastSaveTime) > 0 FROM ProjectVariables")),
              wxS("1"));
    EXPECT_NE(manager->GetAutoSaveRegistry().FindByOriginalFilename(File()), nullptr);
}

TEST_F(SQLAutoSaveTest, OnlyWhatChangedSinceTheLastAutoSaveIsWritten)
{
    dvProject* project = Create(File());
    TestNote* a = AddNote(project, project->GetProjectRootNode(), wxS("A"), wxS("a"));
    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
    a->text = wxS("a2");
    a->SetModified(true);
    project->SetLastAutoSavedTime(project->GetLastModified()); // the index is not due
    ASSERT_TRUE(Storage(project)->AutoSaveProject(manager, project));
    {
        FileReader file(File());
        EXPECT_EQ(file.Count(wxS("ProjectIndexAutoSave")), 0);
        EXPECT_EQ(file.Count(wxS("ProjectObjectsAutoSave")), 1);
    }
    EXPECT_EQ(manager->GetAutoSaveRegistry().GetCount(), 0u);

    // Saving the document by hand supersedes its auto-saved row.
    ASSERT_TRUE(a->Save(dvSAVE_NO_PROMPT));
    FileReader file(File());
    EXPECT_EQ(file.Count(wxS("ProjectObjectsAutoSave")), 0);
    EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("Data"), Key(a)).bytes, "a2");
}

TEST_F(SQLAutoSaveTest, OpeningAfterACrashOffersTheAutoSavedWork)
{
    struct Case
    {
        int answer;
        const char* outline;
        const char* a;
    };
    int n = 0;
    for (const Case& c : {Case{wxYES, "A;D;", "auto a"}, Case{wxNO, "A;B;", "old a"}})
    {
        SCOPED_TRACE(c.answer);
        const wxString path = File(wxString::Format(wxS("crash%d.kovel"), ++n));
        Crash(path);
        manager->asked.clear();
        manager->answers = {c.answer};
        dvProject* project = Open(path);
        ASSERT_NE(project, nullptr);
        EXPECT_TRUE(manager->Asked(wxS("auto-save data is available")));
        EXPECT_TRUE(manager->Asked(wxS("The project was last manually saved at ")));
        EXPECT_EQ(Outline(project->GetProjectRootNode()), wxString::FromUTF8(c.outline));
        EXPECT_EQ(LoadedText(Find(project->GetProjectRootNode(), wxS("A"))), wxString::FromUTF8(c.a));
        EXPECT_FALSE(project->IsModified());
        Close(project);

        FileReader file(path);
        EXPECT_EQ(file.Count(wxS("ProjectObjectsAutoSave")), 0);
        EXPECT_EQ(file.Count(wxS("ProjectIndexAutoSave")), 0);
        EXPECT_EQ(file.Text(wxS("SELECT HasAutoSave || AutoSaveAddedObjects || AutoSaveDeletedObjects FROM ProjectVariables")),
                  wxS("0"));
        // Yes forgets the deleted document, No the added one.
        const wxString gone = c.answer == wxYES ? bKey : dKey;
        EXPECT_TRUE(file.Cell(wxS("ProjectObjects"), wxS("Data"), gone).type.empty());

        // Asked once: the next open is quiet.
        manager->asked.clear();
        Close(Open(path));
        EXPECT_TRUE(manager->asked.empty());
    }
}

TEST_F(SQLAutoSaveTest, CancelKeepsTheFileForNextTimeAndReadOnlyNeverAsks)
{
    Crash(File());
    const std::string before = kovel::test::ReadFileBytes(File());
    manager->answers = {wxCANCEL};
    dvProject::dvProjectFailureReason reason = dvProject::dvProjectFailureNone;
    EXPECT_EQ(Open(File(), reason), nullptr);
    EXPECT_EQ(reason, dvProject::dvProjectFailureCancelled);
    EXPECT_TRUE(before == kovel::test::ReadFileBytes(File()));

    // Opened read-only, the project shows the last save and the auto-saved
    // work stays where it is.
    manager->asked.clear();
    dvProject* project = NewProjectObject();
    project->SetReadOnly(true);
    ASSERT_TRUE(project->OpenIndex(File(), reason));
    EXPECT_TRUE(manager->asked.empty());
    EXPECT_EQ(Outline(project->GetProjectRootNode()), wxS("A;B;"));
    EXPECT_TRUE(project->SaveModified(false));
    Close(project);
    EXPECT_TRUE(before == kovel::test::ReadFileBytes(File()));
}

TEST_F(SQLAutoSaveTest, StartUpRecoveryReopensTheCrashedProject)
{
    dvProject::AddHandler(new dvProjectSQLStorageHandler(wxS("kovel")));
    Crash(File());
    dvAutoSaveRegistry& registry = manager->GetAutoSaveRegistry();
    ASSERT_EQ(registry.GetCount(), 1u);
    const dvAutoSaveItem item = registry.GetItem(0);
    dvProjectSQLStorageHandler* handler = dynamic_cast<dvProjectSQLStorageHandler*>(dvProject::FindHandler(File()));
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(handler->CanRecoverProject(File()));

    manager->answers = {wxYES};
    ASSERT_TRUE(handler->RecoverProject(manager, item, registry));
    EXPECT_EQ(registry.GetCount(), 0u);
    dvProject* project = manager->FindProjectByFilename(File());
    ASSERT_NE(project, nullptr);
    owned.push_back(project);
    EXPECT_TRUE(manager->Asked(wxS("auto-save data is available")));
    EXPECT_EQ(Outline(project->GetProjectRootNode()), wxS("A;D;"));
    // Already open: nothing more to do.
    EXPECT_TRUE(handler->RecoverProject(manager, item, registry));
}

TEST_F(SQLAutoSaveTest, RelocatedCopyGoesBackWhereItCameFrom)
{
    dvProject::AddHandler(new dvProjectSQLStorageHandler(wxS("kovel")));
    // The crashed session worked on a copy; the original location is empty.
    const wxString copy = File(wxS("editing.kovel"));
    {
        dvProject* project = Create(copy);
        AddNote(project, project->GetProjectRootNode(), wxS("Only in the copy"), wxS("c"));
        ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
        Close(project);
    }
    dvAutoSaveRegistry& registry = manager->GetAutoSaveRegistry();
    registry.AddRelocated(File(), copy);
    dvProjectSQLStorageHandler handler(wxS("kovel"));
    ASSERT_TRUE(handler.RecoverRelocatedProject(manager, dvAutoSaveItem(File(), copy), registry));
    EXPECT_TRUE(manager->asked.empty()); // nothing to weigh against
    EXPECT_EQ(registry.GetRelocatedCount(), 0u);
    EXPECT_FALSE(wxFileExists(copy));
    dvProject* project = manager->FindProjectByFilename(File());
    ASSERT_NE(project, nullptr);
    owned.push_back(project);
    EXPECT_EQ(Outline(project->GetProjectRootNode()), wxS("Only in the copy;"));

    // A vanished copy is simply dropped.
    registry.AddRelocated(File(wxS("other.kovel")), File(wxS("gone.kovel")));
    EXPECT_FALSE(handler.RecoverRelocatedProject(manager, dvAutoSaveItem(File(wxS("other.kovel")), File(wxS("gone.kovel"))),
                                                 registry));
    EXPECT_EQ(registry.GetRelocatedCount(), 0u);
}

// Regression: an auto-save ran, then a manual save added B, then an edit in
// the same second was auto-saved without a new index. Recovery restored the
// older auto-saved index over the manual save, and B dropped out of the tree.
TEST_F(SQLProjectTest, RecoveryNeverBringsBackAnIndexOlderThanTheLastSave)
{
    dvProject* project = Create(File());
    dvDocument* root = project->GetProjectRootNode();
    TestNote* a = AddNote(project, root, wxS("A"), wxS("a1"));
    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
    a->text = wxS("a2");
    a->SetModified(true);
    project->SetLastAutoSavedTime(0);
    ASSERT_TRUE(Storage(project)->AutoSaveProject(manager, project));

    AddNote(project, root, wxS("B"), wxS("b"));
    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
    a->text = wxS("a3");
    a->SetModified(true);
    a->SetTimeLastSaved(0);
    project->SetLastAutoSavedTime(project->GetLastModified()); // edited within the second of the save
    ASSERT_TRUE(Storage(project)->AutoSaveProject(manager, project));
    Close(project);

    manager->answers = {wxYES};
    project = Open(File());
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(manager->asked.size(), 1u);
    EXPECT_EQ(Outline(project->GetProjectRootNode()), wxS("A;B;"));
    EXPECT_EQ(LoadedText(Find(project->GetProjectRootNode(), wxS("A"))), wxS("a3"));
    Close(project);
}
