// Covers components/src/dovet/dvsqlsave.cpp (saving in one transaction, the close question, cancelling, added and deleted rows)
#include "dvsqlstoragetestsupport.h"
#include "testfiles.h"

using namespace dvsqlfile;
using dvcore::TestNote;

namespace {

class RefusingModule : public dvModule
{
public:
    explicit RefusingModule(bool refusePre) : m_refusePre(refusePre) {}
    bool OnInit() override { return true; }
    bool OnInitUI() override { return true; }
    bool OnExit() override { return true; }
    bool OnProjectSavePre(dvProject*, const wxString&) override { return !m_refusePre; }
    bool OnProjectSavePost(dvProject*, const wxString&) override { return m_refusePre; }

private:
    bool m_refusePre;
};

wxString Key(const dvDocument* doc)
{
    return wxString::Format(wxS("%ld"), doc->GetId());
}

// A saved project with three notes; the test then changes it.
class SQLSaveTest : public SQLProjectTest
{
protected:
    void SetUp() override
    {
        SQLProjectTest::SetUp();
        project = Create(File());
        dvDocument* root = project->GetProjectRootNode();
        a = AddNote(project, root, wxS("A"), wxS("old a"));
        b = AddNote(project, root, wxS("B"), wxS("old b"));
        c = AddNote(project, root, wxS("C"), wxS("old c"));
        ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
        bKey = Key(b);
    }

    // Edits A, deletes B and adds D: every kind of change a save writes.
    void Change()
    {
        a->text = wxS("new a");
        a->SetModified(true);
        ASSERT_TRUE(b->DeleteDocument(dvDELETE_REMOVE_FILE));
        b = nullptr;
        project->SetIndexModified(true, false);
        d = AddNote(project, project->GetProjectRootNode(), wxS("D"), wxS("new d"));
    }

    wxString Row(const wxString& key)
    {
        FileReader file(File());
        const dvsqltest::Cell cell = file.Cell(wxS("ProjectObjects"), wxS("Data"), key);
        return cell.type.empty() ? wxString(wxS("<no row>")) : wxString::FromUTF8(cell.bytes.data(), cell.bytes.size());
    }

    std::string IndexBlob()
    {
        FileReader file(File());
        return file.Cell(wxS("ProjectIndex"), wxS("Data"), wxS("index")).bytes;
    }

    dvProject* project = nullptr;
    TestNote* a = nullptr;
    TestNote* b = nullptr;
    TestNote* c = nullptr;
    TestNote* d = nullptr;
    wxString bKey;
};

} // namespace

TEST_F(SQLSaveTest, SavedProjectClearsItsBooks)
{
    Change();
    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
    EXPECT_FALSE(project->IsModified());
    EXPECT_FALSE(a->IsModified());
    EXPECT_TRUE(project->GetAddList().IsEmpty());
    EXPECT_TRUE(project->GetDeleteList().IsEmpty());
    EXPECT_EQ(Row(Key(a)), wxS("new a"));
    EXPECT_EQ(Row(bKey), wxS("<no row>")); // purged with the index that forgets it
    EXPECT_EQ(Row(Key(d)), wxS("new d"));
    Close(project);

    dvProject* reopened = Open(File());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Outline(reopened->GetProjectRootNode()), wxS("A;C;D;"));
}

// A save that cannot finish leaves the file exactly as the last save left it,
// and the project still knows what it has to write: a later save then does it
// all.
TEST_F(SQLSaveTest, SaveThatFailsPartWayChangesNothing)
{
    struct Case
    {
        const char* name;
        std::function<void()> obstruct;
        std::function<void()> clear;
    };
    RefusingModule* module = nullptr;
    const std::vector<Case> cases = {
        {"module refuses before the index",
         [&] { dvModule::RegisterModule(module = new RefusingModule(true)); },
         [&] { delete module; }},
        {"module refuses after the index",
         [&] { dvModule::RegisterModule(module = new RefusingModule(false)); },
         [&] { delete module; }},
        {"the index row cannot be written",
         [&] {
             FileReader file(File());
             ASSERT_TRUE(file.Exec(wxS("CREATE TRIGGER jam BEFORE UPDATE ON ProjectIndex BEGIN SELECT RAISE(ABORT, 'disk trouble'); END")));
         },
         [&] {
             FileReader file(File());
             ASSERT_TRUE(file.Exec(wxS("DROP TRIGGER jam")));
         }},
    };
    Change();
    const std::string index = IndexBlob();
    const wxString metadata = FileReader(File()).Text(wxS("SELECT HasAutoSave || LastSaveTime FROM ProjectVariables"));
    const wxArrayString added = project->GetAddList();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.obstruct();
        EXPECT_FALSE(project->Save(dvSAVE_NO_PROMPT));
        c.clear();

        // Documents written before the index went back with it.
        EXPECT_EQ(Row(Key(a)), wxS("old a"));
        EXPECT_EQ(Row(bKey), wxS("old b"));
        EXPECT_TRUE(dvsqltest::SameBytes(index, IndexBlob()));
        FileReader file(File());
        EXPECT_EQ(file.Text(wxS("SELECT HasAutoSave || LastSaveTime FROM ProjectVariables")), metadata);
        EXPECT_TRUE(a->IsModified());
        EXPECT_TRUE(project->IsIndexModified());
        EXPECT_TRUE(project->IsContentModified());
        EXPECT_EQ(project->GetDeleteList(), wxArrayString(1, &bKey));
        EXPECT_EQ(project->GetAddList(), added);
    }
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("Could not save")));

    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
    EXPECT_EQ(Row(Key(a)), wxS("new a"));
    EXPECT_EQ(Row(bKey), wxS("<no row>"));
}

TEST_F(SQLSaveTest, SavingAnUnchangedProjectLeavesTheFileAlone)
{
    const std::string before = kovel::test::ReadFileBytes(File());
    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
    EXPECT_TRUE(before == kovel::test::ReadFileBytes(File()));
}

TEST_F(SQLSaveTest, CancellingForgetsAddedRowsAndKeepsDeletedOnes)
{
    Change();
    const wxString dKey = Key(d);
    EXPECT_EQ(Row(dKey), wxS("new d")); // a new document is stored at once
    EXPECT_TRUE(project->CancelProjectIndexChanges());
    EXPECT_FALSE(project->IsModified());
    EXPECT_TRUE(project->GetAddList().IsEmpty());
    EXPECT_TRUE(project->GetDeleteList().IsEmpty());
    EXPECT_EQ(Row(dKey), wxS("<no row>"));
    EXPECT_EQ(Row(bKey), wxS("old b")); // the saved index still lists it
    Close(project);

    dvProject* reopened = Open(File());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Outline(reopened->GetProjectRootNode()), wxS("A;B;C;"));
    EXPECT_EQ(LoadedText(Find(reopened->GetProjectRootNode(), wxS("B"))), wxS("old b"));
}

TEST_F(SQLProjectTest, CloseQuestionSavesDiscardsOrStays)
{
    struct Case
    {
        int answer;
        bool result;
        const char* a;
        bool dStored;
    };
    int n = 0;
    for (const Case& c : {Case{wxYES, true, "new a", true}, Case{wxNO, true, "old a", false},
                          Case{wxCANCEL, false, "old a", true}})
    {
        SCOPED_TRACE(c.answer);
        const wxString path = File(wxString::Format(wxS("close%d.kovel"), ++n));
        dvProject* project = Create(path);
        TestNote* a = AddNote(project, project->GetProjectRootNode(), wxS("A"), wxS("old a"));
        ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
        a->text = wxS("new a");
        a->SetModified(true);
        TestNote* d = AddNote(project, project->GetProjectRootNode(), wxS("D"), wxS("new d"));

        manager->asked.clear();
        manager->answers = {c.answer};
        EXPECT_EQ(project->SaveModified(true), c.result);
        EXPECT_TRUE(manager->Asked(wxS("Do you want to save changes to ") + path));
        EXPECT_EQ(project->IsModified(), c.answer == wxCANCEL);
        FileReader file(path);
        EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("Data"), Key(a)).bytes, c.a);
        EXPECT_EQ(!file.Cell(wxS("ProjectObjects"), wxS("Data"), Key(d)).type.empty(), c.dStored);
    }
}

TEST_F(SQLSaveTest, ClosingAnUnchangedProjectDropsOutdatedAutoSavedWork)
{
    a->text = wxS("auto a");
    a->SetModified(true);
    dvProjectSQLStorage* storage = Storage(project);
    ASSERT_TRUE(storage->AutoSaveProject(manager, project));
    {
        FileReader file(File());
        EXPECT_EQ(file.Count(wxS("ProjectObjectsAutoSave")), 1);
        EXPECT_EQ(file.Text(wxS("SELECT HasAutoSave FROM ProjectVariables")), wxS("1"));
    }
    // Saved by hand since: the auto-saved copy is older than the file.
    a->SetModified(false);
    project->SetAllModified(false, false);
    EXPECT_TRUE(project->SaveModified(true));
    EXPECT_TRUE(manager->asked.empty());
    FileReader file(File());
    EXPECT_EQ(file.Count(wxS("ProjectObjectsAutoSave")), 0);
    EXPECT_EQ(file.Text(wxS("SELECT HasAutoSave || '[' || AutoSaveAddedObjects || ']' FROM ProjectVariables")),
              wxS("0[]"));
}

TEST_F(SQLSaveTest, DocumentSaveThatFailsKeepsTheDocumentModified)
{
    {
        FileReader file(File());
        ASSERT_TRUE(file.Exec(wxS("CREATE TRIGGER jam BEFORE UPDATE ON ProjectObjects BEGIN SELECT RAISE(ABORT, 'disk trouble'); END")));
    }
    a->text = wxS("new a");
    a->SetModified(true);
    EXPECT_FALSE(a->Save(dvSAVE_NO_PROMPT));
    EXPECT_TRUE(a->IsModified());
    EXPECT_EQ(Row(Key(a)), wxS("old a"));
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("Could not save ") + File()));
    {
        FileReader file(File());
        ASSERT_TRUE(file.Exec(wxS("DROP TRIGGER jam")));
    }
    EXPECT_TRUE(a->Save(dvSAVE_NO_PROMPT));
    EXPECT_EQ(Row(Key(a)), wxS("new a"));
}

// Closing saves what the prompt left modified together with the index, as
// Save does: a close that cannot finish writes nothing, and the project stays
// open with everything still to save.
TEST_F(SQLSaveTest, CloseThatFailsPartWayChangesNothing)
{
    Change();
    c->text = wxS("new c");
    c->SetModified(true);
    const std::string index = IndexBlob();
    {
        FileReader file(File());
        ASSERT_TRUE(file.Exec(wxS("CREATE TRIGGER jam BEFORE UPDATE ON ProjectObjects WHEN NEW.Title = 'C' ")
                              wxS("BEGIN SELECT RAISE(ABORT, 'disk trouble'); END")));
    }
    owned.erase(std::remove(owned.begin(), owned.end(), project), owned.end());
    manager->answers = {wxYES}; // save the changed index
    EXPECT_FALSE(project->Close(false));

    // A was written before C failed; it went back with the rest.
    EXPECT_EQ(Row(Key(a)), wxS("old a"));
    EXPECT_EQ(Row(Key(c)), wxS("old c"));
    EXPECT_EQ(Row(bKey), wxS("old b"));
    EXPECT_TRUE(dvsqltest::SameBytes(index, IndexBlob()));
    EXPECT_TRUE(a->IsModified());
    EXPECT_TRUE(c->IsModified());
    EXPECT_TRUE(project->IsIndexModified());
    EXPECT_FALSE(manager->IsProjectClosing());
    {
        FileReader file(File());
        ASSERT_TRUE(file.Exec(wxS("DROP TRIGGER jam")));
    }

    manager->asked.clear();
    manager->answers = {wxYES};
    ASSERT_TRUE(project->Close(false));
    dvProject* reopened = Open(File());
    ASSERT_NE(reopened, nullptr);
    dvDocument* root = reopened->GetProjectRootNode();
    EXPECT_EQ(Outline(root), wxS("A;C;D;"));
    EXPECT_EQ(LoadedText(Find(root, wxS("A"))), wxS("new a"));
    EXPECT_EQ(LoadedText(Find(root, wxS("C"))), wxS("new c"));
}
