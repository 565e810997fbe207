// Covers components/src/dovet/dvsqlstorage.cpp and dvsqlopen.cpp (the file's tables, metadata, creating, opening, reading documents)
#include "dvsqlstoragetestsupport.h"
#include "unprivileged.h"
#include "testfiles.h"

#include <functional>
#include <vector>

using namespace dvsqlfile;
using dvcore::TestNote;
using kovel::test::ReadFileBytes;
using kovel::test::WriteFileBytes;

wxIMPLEMENT_DYNAMIC_CLASS(dvsqlfile::SizedNote, dvDocument);

// ---------------------------------------------------------------------------
// Metadata record
// ---------------------------------------------------------------------------

TEST(SQLMetaData, ListsJoinAndSplitOnBars)
{
    struct Case
    {
        const char* text;
        size_t count;
    };
    for (const Case& c : {Case{"4|12|x'y", 3}, Case{"", 0}, Case{"7", 1}})
    {
        wxArrayString items;
        items.Add(wxS("kept")); // a list is appended to, not replaced
        dvSQLMetaData::StringToArray(wxString::FromUTF8(c.text), items);
        ASSERT_EQ(items.size(), c.count + 1) << c.text;
        items.RemoveAt(0);
        EXPECT_EQ(dvSQLMetaData::ArrayToString(items), wxString::FromUTF8(c.text));
    }

    // An id holding a bar would read back as two other ids: it is left out.
    kovel::test::CapturedLog log;
    wxArrayString items;
    items.Add(wxS("3"));
    items.Add(wxS("a|5"));
    items.Add(wxS("9"));
    EXPECT_EQ(dvSQLMetaData::ArrayToString(items), wxS("3|9"));
    EXPECT_TRUE(log.Has(wxLOG_Warning, wxS("a|5")));

    dvSQLMetaData record;
    EXPECT_EQ(record.DbFormatVersion, 0.0f);
    EXPECT_FALSE(record.HasAutoSave);
    record.HasAutoSave = true;
    record.AutoSaveAddedObjects = items;
    const dvSQLMetaData copy(record);
    EXPECT_TRUE(copy.HasAutoSave);
    EXPECT_EQ(copy.AutoSaveAddedObjects.size(), 3u);
}

// ---------------------------------------------------------------------------
// Creating
// ---------------------------------------------------------------------------

TEST_F(SQLProjectTest, NewFileHasTheFiveTablesAndOpensWithoutEverBeingSaved)
{
    dvProject* project = Create(File());
    EXPECT_TRUE(project->IsProjectNamed());
    EXPECT_TRUE(project->IsIndexModified() && project->IsContentModified());
    Close(project); // never saved

    {
        FileReader file(File());
        ASSERT_TRUE(file.IsOk());
        EXPECT_EQ(file.Text(wxS("SELECT group_concat(name || ' ' || type || ' ' || pk, ', ') FROM pragma_table_info('ProjectObjects')")),
                  wxS("Id TEXT 1, ParentId TEXT 0, DataType TEXT 0, Title TEXT 0, Data BLOB 0, Thumbnail BLOB 0"));
        EXPECT_EQ(file.Text(wxS("SELECT group_concat(name, ',') FROM pragma_table_info('ProjectObjectsAutoSave')")),
                  wxS("Id,ParentId,DataType,Title,Data,Thumbnail"));
        for (const wxChar* table : {wxS("ProjectIndex"), wxS("ProjectIndexAutoSave")})
            EXPECT_EQ(file.Text(wxString(wxS("SELECT group_concat(name, ',') FROM pragma_table_info('")) + table + wxS("')")),
                      wxS("Id,ParentId,DataType,Title,Data"));
        EXPECT_EQ(file.Text(wxS("SELECT group_concat(name || ' ' || type, ', ') FROM pragma_table_info('ProjectVariables')")),
                  wxS("Id TEXT, DbFormatVersion DOUBLE, HasAutoSave INTEGER, LastSaveTime TEXT, LastAutoSaveTime TEXT, ")
                  wxS("AutoSaveAddedObjects TEXT, AutoSaveDeletedObjects TEXT"));
        EXPECT_EQ(file.Text(wxS("SELECT count(*) FROM sqlite_master WHERE type <> 'table' AND sql IS NOT NULL")), wxS("0"));
        EXPECT_EQ(file.Text(wxS("SELECT DataType || '/' || typeof(Data) FROM ProjectIndex WHERE Id = 'index'")),
                  wxS("Index/blob"));
        EXPECT_EQ(file.Text(wxS("SELECT DbFormatVersion || '/' || HasAutoSave || '/' || AutoSaveAddedObjects FROM ProjectVariables WHERE Id = 'Current'")),
                  wxS("1.0/0/"));
        EXPECT_EQ(file.Text(wxS("PRAGMA journal_mode")), wxS("delete"));
    }

    dvProject* reopened = Open(File());
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->GetProjectRootNode()->GetChildren().IsEmpty());
    EXPECT_FALSE(reopened->IsModified());
}

TEST_F(SQLProjectTest, NewProjectNeverReplacesAnExistingFile)
{
    ASSERT_TRUE(WriteFileBytes(File(), "somebody's book"));
    dvProject* project = NewProjectObject();
    EXPECT_FALSE(Storage(project)->NewProject(manager, project, File(), nullptr));
    EXPECT_EQ(Storage(project)->GetDatabase(), nullptr);
    EXPECT_EQ(ReadFileBytes(File()), "somebody's book");
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("already exists")));
}

TEST_F(SQLProjectTest, StaleJournalBesideANewFileIsNotPlayedIntoIt)
{
    // A journal whose database is gone must not end up inside the new file.
    ASSERT_TRUE(WriteFileBytes(File() + wxS("-journal"), std::string(4096, '\x5a')));
    Close(Create(File()));
    EXPECT_FALSE(wxFileExists(File() + wxS("-journal")));
    EXPECT_NE(Open(File()), nullptr);
}

// ---------------------------------------------------------------------------
// Round trip
// ---------------------------------------------------------------------------

TEST_F(SQLProjectTest, TreeAndContentSurviveSaveCloseAndReopen)
{
    dvProject* project = Create(File());
    project->SetTitle(wxS("My \"Book\""));
    dvDocument* root = project->GetProjectRootNode();
    TestNote* one = AddNote(project, root, wxS("Chapter 'One'"), wxS("It was a dark night."));
    AddNote(project, one, wxS("Scene 1"), wxString::FromUTF8("Caf\xC3\xA9 \xE2\x80\x94 na\xC3\xAFve"));
    AddNote(project, one, wxS("Scene 2"), wxEmptyString);
    AddNote<SizedNote>(project, root, wxS("Notes"), wxS("sized content"));
    const long oneId = one->GetId();
    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
    EXPECT_FALSE(project->IsModified());
    EXPECT_TRUE(project->GetAddList().IsEmpty());
    Close(project);

    {
        FileReader file(File());
        const wxString key = wxString::Format(wxS("%ld"), oneId);
        EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("Title"), key).bytes, "Chapter 'One'");
        EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("DataType"), key).bytes, "dvcore::TestNote"); // the class name
        EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("ParentId"), key).bytes, "2"); // the project root node
        EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("Data"), key).bytes, "It was a dark night.");
        EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("Thumbnail"), key).type, wxS("null"));
        EXPECT_EQ(file.Text(wxS("SELECT typeof(Data) || length(Data) FROM ProjectObjects WHERE Title = 'Scene 2'")),
                  wxS("blob0")); // empty content is an empty blob, not NULL
        EXPECT_EQ(file.Text(wxS("SELECT ParentId FROM ProjectObjects WHERE Title = 'Scene 1'")),
                  wxString::Format(wxS("%ld"), oneId));
        EXPECT_EQ(file.Cell(wxS("ProjectIndex"), wxS("Title"), wxS("index")).bytes, "My \"Book\"");
        EXPECT_EQ(file.Text(wxS("SELECT HasAutoSave || '/' || (length(LastSaveTime) > 0) FROM ProjectVariables")),
                  wxS("0/1"));
    }

    dvProject* reopened = Open(File());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetTitle(), wxS("My \"Book\""));
    dvDocument* newRoot = reopened->GetProjectRootNode();
    EXPECT_EQ(Outline(newRoot), wxS("Chapter 'One';.Scene 1;.Scene 2;Notes;"));
    EXPECT_EQ(LoadedText(Find(newRoot, wxS("Chapter 'One'"))), wxS("It was a dark night."));
    EXPECT_EQ(LoadedText(Find(newRoot, wxS("Scene 1"))), wxString::FromUTF8("Caf\xC3\xA9 \xE2\x80\x94 na\xC3\xAFve"));
    EXPECT_EQ(LoadedText(Find(newRoot, wxS("Scene 2"))), wxEmptyString);
    EXPECT_EQ(LoadedText(Find(newRoot, wxS("Notes"))), wxS("sized content"));
    EXPECT_FALSE(log.Has(wxLOG_Error, wxEmptyString));
}

// ---------------------------------------------------------------------------
// Files that are not what they claim
// ---------------------------------------------------------------------------

TEST_F(SQLProjectTest, DamagedFilesFailWithAClearMessage)
{
    // A good file to start from.
    {
        dvProject* project = Create(File(wxS("good.kovel")));
        AddNote(project, project->GetProjectRootNode(), wxS("A"), wxString(wxS('a'), 20000));
        AddNote(project, project->GetProjectRootNode(), wxS("B"), wxS("b"));
        ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
        Close(project);
    }
    const std::string good = ReadFileBytes(File(wxS("good.kovel")));
    ASSERT_GT(good.size(), 8192u);

    const wxString metadata = wxS("Sorry, cannot read the metadata in this Book file. It may be corrupt.");
    struct Case
    {
        const char* name;
        std::function<void(const wxString&)> damage;
        int reason; // -1: the index or the metadata, whichever SQLite reaches first
        wxString message;
    };
    auto sql = [&](const wxString& statement) {
        return [statement, &good](const wxString& path) {
            ASSERT_TRUE(WriteFileBytes(path, good));
            FileReader file(path);
            ASSERT_TRUE(file.db.IsOpen());
            ASSERT_TRUE(file.Exec(statement));
        };
    };
    const std::vector<Case> cases = {
        {"not a database",
         [](const wxString& path) { ASSERT_TRUE(WriteFileBytes(path, std::string(5000, 'x'))); },
         dvProject::dvProjectFailureRecords, metadata},
        {"empty file", [](const wxString& path) { ASSERT_TRUE(WriteFileBytes(path, std::string())); },
         dvProject::dvProjectFailureRecords, metadata},
        {"truncated",
         [&good](const wxString& path) { ASSERT_TRUE(WriteFileBytes(path, good.substr(0, good.size() / 3))); }, -1,
         wxEmptyString},
        {"no metadata table", sql(wxS("DROP TABLE ProjectVariables")), dvProject::dvProjectFailureRecords, metadata},
        {"no Current row", sql(wxS("DELETE FROM ProjectVariables")), dvProject::dvProjectFailureRecords, metadata},
        {"columns swapped",
         sql(wxS("DROP TABLE ProjectObjectsAutoSave; CREATE TABLE ProjectObjectsAutoSave (Id TEXT PRIMARY KEY, ")
             wxS("DataType TEXT, ParentId TEXT, Title TEXT, Data BLOB, Thumbnail BLOB)")),
         dvProject::dvProjectFailureRecords, metadata},
        {"trigger", sql(wxS("CREATE TRIGGER wipe AFTER UPDATE ON ProjectIndex BEGIN DELETE FROM ProjectObjects; END")),
         dvProject::dvProjectFailureRecords, metadata},
        // A damaged index is damage, not a newer version.
        {"NULL index", sql(wxS("UPDATE ProjectIndex SET Data = NULL WHERE Id = 'index'")), dvProject::dvProjectFailureRecords,
         wxEmptyString},
        {"garbage index", sql(wxS("UPDATE ProjectIndex SET Data = randomblob(300) WHERE Id = 'index'")),
         dvProject::dvProjectFailureRecords, wxEmptyString},
        {"index cut short", sql(wxS("UPDATE ProjectIndex SET Data = substr(Data, 1, length(Data) / 2) WHERE Id = 'index'")),
         dvProject::dvProjectFailureRecords, wxEmptyString},
        {"kind only a newer version knows",
         [&good](const wxString& path) {
             ASSERT_TRUE(WriteFileBytes(path, good));
             NameAKindOnlyANewerVersionKnows(path);
         },
         dvProject::dvProjectFailureIndex, wxEmptyString},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxString path = File(wxString::Format(wxS("bad%d.kovel"), ++n));
        c.damage(path);
        manager->asked.clear();
        dvProject::dvProjectFailureReason reason = dvProject::dvProjectFailureNone;
        EXPECT_EQ(Open(path, reason), nullptr);
        if (c.reason < 0)
        {
            EXPECT_TRUE(reason == dvProject::dvProjectFailureIndex || reason == dvProject::dvProjectFailureRecords);
        }
        else
        {
            EXPECT_EQ(int(reason), c.reason);
        }
        if (!c.message.empty())
        {
            EXPECT_TRUE(manager->Asked(c.message));
        }
        EXPECT_EQ(dvcore::LiveNotes(), 0) << "documents of a failed open were left alive";
    }

    manager->asked.clear();
    dvProject::dvProjectFailureReason reason = dvProject::dvProjectFailureCancelled;
    EXPECT_EQ(Open(File(wxS("missing.kovel")), reason), nullptr);
    EXPECT_EQ(reason, dvProject::dvProjectFailureNone);
    EXPECT_TRUE(manager->Asked(wxS("Sorry, cannot open this Book file.")));
}

TEST_F(SQLProjectTest, FailedOpenLeavesNoConnection)
{
    // The storage may be asked to open again after a failure (the backup put
    // in place of a damaged file): nothing of an earlier open may survive
    // a failed one.
    Close(Create(File(wxS("good.kovel"))));
    ASSERT_TRUE(WriteFileBytes(File(wxS("junk.kovel")), std::string(5000, 'x')));
    for (const wxString& bad : {File(wxS("missing.kovel")), File(wxS("junk.kovel"))})
    {
        SCOPED_TRACE(bad.utf8_str().data());
        dvProject* project = NewProjectObject();
        dvProjectSQLStorage* storage = Storage(project);
        dvProject::dvProjectFailureReason reason = dvProject::dvProjectFailureNone;
        ASSERT_TRUE(storage->OpenProject(manager, project, File(wxS("good.kovel")), reason));
        ASSERT_NE(storage->GetDatabase(), nullptr);
        EXPECT_FALSE(storage->OpenProject(manager, project, bad, reason));
        EXPECT_EQ(storage->GetDatabase(), nullptr);
        Close(project);
    }
    EXPECT_TRUE(manager->Asked(wxS("Sorry, cannot open this Book file.")));
}

TEST_F(SQLProjectTest, FileWithTablesButNoIndexRowOpensEmpty)
{
    Close(Create(File()));
    {
        FileReader file(File());
        ASSERT_TRUE(file.Exec(wxS("DELETE FROM ProjectIndex")));
    }
    dvProject* project = Open(File());
    ASSERT_NE(project, nullptr);
    EXPECT_TRUE(project->GetProjectRootNode()->GetChildren().IsEmpty());
}

TEST_F(SQLProjectTest, UnreadableDocumentRowsFailTheLoadAndMissingRowsReset)
{
    dvProject* project = Create(File());
    dvDocument* root = project->GetProjectRootNode();
    AddNote<SizedNote>(project, root, wxS("Cut"), wxString(wxS('c'), 5000));
    AddNote(project, root, wxS("Null"), wxS("n"));
    AddNote(project, root, wxS("Gone"), wxS("g"));
    AddNote(project, root, wxS("Fine"), wxS("f"));
    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
    Close(project);
    {
        FileReader file(File());
        ASSERT_TRUE(file.Exec(wxS("UPDATE ProjectObjects SET Data = substr(Data, 1, 100) WHERE Title = 'Cut'")));
        ASSERT_TRUE(file.Exec(wxS("UPDATE ProjectObjects SET Data = NULL WHERE Title = 'Null'")));
        ASSERT_TRUE(file.Exec(wxS("DELETE FROM ProjectObjects WHERE Title = 'Gone'")));
    }

    project = Open(File());
    ASSERT_NE(project, nullptr);
    root = project->GetProjectRootNode();
    for (const wxChar* title : {wxS("Cut"), wxS("Null")})
    {
        dvDocument* doc = Find(root, title);
        ASSERT_NE(doc, nullptr);
        EXPECT_FALSE(doc->Load()) << title;
        EXPECT_FALSE(doc->IsLoaded()) << title;
        EXPECT_TRUE(log.Has(wxLOG_Error, wxString::Format(wxS("Could not load %s."), title)));
    }
    dvDocument* gone = Find(root, wxS("Gone"));
    EXPECT_TRUE(gone->Load()); // the document agrees to start afresh
    EXPECT_TRUE(gone->IsLoaded());
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("Could not load Gone; the document was reset.")));
    EXPECT_EQ(LoadedText(Find(root, wxS("Fine"))), wxS("f"));
}

// Run as a user whom the file's mode binds (root passes every permission
// check).
TEST_F(SQLProjectTest, ReadOnlyFileAsksAndOpensWithoutTouchingIt)
{
    Close(Create(File()));
    for (const wxString& entry : {temp.Path(), File()})
        ASSERT_EQ(chown(entry.fn_str(), kovel::test::UnprivilegedUid(), kovel::test::UnprivilegedGid()), 0);
    ASSERT_EQ(chmod(File().fn_str(), 0444), 0);
    const std::string before = ReadFileBytes(File());

    const std::string report = kovel::test::RunUnprivileged([this]() -> std::string {
        if (access(File().fn_str(), W_OK) == 0)
            return "the mode does not bind this user";
        std::string result;
        manager->answers = {wxNO};
        dvProject::dvProjectFailureReason reason = dvProject::dvProjectFailureNone;
        result += Open(File(), reason) ? "opened" : "refused";
        result += reason == dvProject::dvProjectFailureCancelled ? " as cancelled" : " for another reason";
        if (!manager->Asked(wxS("This Book file is read-only. Do you still want to open it?")))
            result += " without asking";

        manager->asked.clear();
        manager->answers = {wxYES};
        dvProject* project = Open(File(), reason);
        if (!project)
            return result + "; then not opened";
        result += project->IsReadOnly() ? "; then opened read-only" : "; then opened writable";
        project->SetAllModified(true, false);
        result += project->Save(dvSAVE_NO_PROMPT) ? ", saved" : ", not saved"; // counts as saved, writes nothing
        Close(project);
        return result;
    });
    EXPECT_EQ(report, "refused as cancelled; then opened read-only, saved");
    EXPECT_EQ(ReadFileBytes(File()), before);
}

// ---------------------------------------------------------------------------
// Rows that cannot be written
// ---------------------------------------------------------------------------

// A statement that fails as it runs (here a trigger of the file refuses the
// row, as a full disk or a broken file would) fails the save as before, and
// SQLite's own reason reaches the log beside "Could not save".
TEST_F(SQLProjectTest, FailedRowWriteLogsTheDatabaseReason)
{
    dvProject* project = Create(File());
    TestNote* note = AddNote(project, project->GetProjectRootNode(), wxS("A"), wxS("old a"));
    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));

    const auto onFile = [this](const wxString& sql) {
        FileReader file(File());
        ASSERT_TRUE(file.Exec(sql));
    };
    const auto saveEdit = [note] {
        note->text = wxS("new a");
        note->SetModified(true);
        return note->Save(dvSAVE_NO_PROMPT);
    };
    const auto saveNew = [this, project] {
        auto* fresh = dynamic_cast<TestNote*>(project->CreateDocumentFromType(wxS("test-note")));
        if (!fresh)
            return true;
        fresh->SetName(wxS("B"));
        fresh->SetProject(project);
        project->GetProjectRootNode()->AddChild(fresh);
        return Storage(project)->InitializeNewDocument(manager, project, fresh, 0, nullptr);
    };
    struct Case
    {
        const char* name;
        std::function<void()> obstruct;
        std::function<bool()> save;
        std::function<void()> clear;
        const char* prefix;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"update refused by the file",
         [&] { onFile(wxS("CREATE TRIGGER jam BEFORE UPDATE ON ProjectObjects BEGIN SELECT RAISE(ABORT, 'disk trouble'); END")); },
         saveEdit, [&] { onFile(wxS("DROP TRIGGER jam")); }, "dvProjectSQLStorage::UpdateRow - ", "disk trouble"},
        {"insert refused by the file",
         [&] { onFile(wxS("CREATE TRIGGER jam BEFORE INSERT ON ProjectObjects BEGIN SELECT RAISE(ABORT, 'no room'); END")); },
         saveNew, [&] { onFile(wxS("DROP TRIGGER jam")); }, "dvProjectSQLStorage::InsertRow - ", "no room"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        kovel::test::CapturedLog caseLog;
        c.obstruct();
        EXPECT_FALSE(c.save());
        c.clear();
        EXPECT_TRUE(caseLog.Has(wxLOG_Error, wxS("Could not save"))) << caseLog.All();
        bool detailed = false;
        for (const wxString& message : caseLog.Errors())
            detailed = detailed || (message.StartsWith(wxString::FromUTF8(c.prefix)) &&
                                    message.Contains(wxString::FromUTF8(c.reason)) &&
                                    message.Contains(wxS("ProjectObjects")));
        EXPECT_TRUE(detailed) << caseLog.All();
    }

    // Nothing is logged when the row goes in.
    kovel::test::CapturedLog afterwards;
    EXPECT_TRUE(saveEdit());
    EXPECT_EQ(LoadedText(note), wxS("new a"));
    EXPECT_TRUE(afterwards.Errors().empty()) << afterwards.All();
}
