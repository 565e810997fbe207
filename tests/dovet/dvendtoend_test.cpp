// Covers components/src/dovet/dvprojmgrfiles.cpp, dvsqlopen.cpp and dvsqlsave.cpp end to end, on a real file
#include "dvsqlstoragetestsupport.h"
#include "teststrings.h"

#include <wx/filefn.h>
#include <wx/process.h>
#include <wx/stream.h>
#include <wx/utils.h>

#include <map>
#include <string>
#include <vector>

using namespace dvsqlfile;
using dvcore::TestNote;
using kovel::test::S;

namespace {

/// The SQLite shell on the PATH; empty when there is none.
wxString FindShell()
{
    wxPathList paths;
    paths.AddEnvList(wxS("PATH"));
    return paths.FindAbsoluteValidPath(wxS("sqlite3"));
}

/// Runs the shell read-only on the file with one text of SQL, as an argument
/// vector. The output lines (UTF-8) go to lines; false when the shell did not run or
/// failed (what it said is in errors).
bool RunShell(const wxString& shell, const wxString& file, const wxString& sql, std::vector<std::string>& lines,
              std::string& errors)
{
    const wxScopedCharBuffer shellPath = shell.utf8_str();
    const wxScopedCharBuffer filePath = file.utf8_str();
    const wxScopedCharBuffer statements = sql.utf8_str();
    const char* const argv[] = {shellPath.data(), "-readonly", "-batch", "-bail", "-list", "-noheader",
                                filePath.data(), statements.data(), nullptr};
    wxProcess process;
    process.Redirect();
    const long exitCode = wxExecute(argv, wxEXEC_SYNC | wxEXEC_NODISABLE, &process);

    auto readAll = [](wxInputStream* stream) {
        std::string bytes;
        char buffer[4096];
        while (stream && stream->CanRead())
        {
            stream->Read(buffer, sizeof buffer);
            if (stream->LastRead() == 0)
                break;
            bytes.append(buffer, stream->LastRead());
        }
        return bytes;
    };
    const std::string output = readAll(process.GetInputStream());
    errors = readAll(process.GetErrorStream());
    lines.clear();
    size_t start = 0;
    while (start < output.size())
    {
        size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        lines.push_back(output.substr(start, end - start));
        start = end + 1;
    }
    return exitCode == 0;
}

} // namespace

class EndToEndTest : public SQLProjectTest
{
protected:
    void SetUp() override
    {
        SQLProjectTest::SetUp();
        // As the application does: every ".kovel" file goes through the
        // SQLite storage.
        dvProject::AddHandler(new dvProjectSQLStorageHandler(wxS("kovel")));
    }

    void TearDown() override
    {
        // A check that failed half-way may leave projects with the manager.
        if (manager)
            while (!manager->GetProjects().IsEmpty())
                delete manager->GetProjects().GetFirst()->GetData();
        SQLProjectTest::TearDown();
    }

    /// Makes the book through the manager, with a tree of notes of both
    /// kinds, saves it, and closes it; ids are the documents' keys by title.
    void WriteBook()
    {
        dvProject* project = manager->New(File(), false);
        ASSERT_NE(project, nullptr);
        ASSERT_NE(Storage(project), nullptr);
        dvDocument* root = project->GetProjectRootNode();
        TestNote* partOne = AddNote(project, root, wxS("Part One"), wxS("Opening words"));
        TestNote* chapter = AddNote(project, partOne, chapterTitle, wxS("first draft"));
        SizedNote* sized = AddNote<SizedNote>(project, partOne, wxS("Chapter 2"), wxS("sized text"));
        TestNote* scene = AddNote(project, sized, wxS("Scene"), sceneText);
        TestNote* partTwo = AddNote(project, root, wxS("Part Two"));
        // A later edit, saved with the project.
        chapter->text = chapterText;
        chapter->SetModified(true);
        ASSERT_TRUE(manager->Save(true));
        EXPECT_FALSE(project->IsModified());

        for (const dvDocument* doc : {root, static_cast<dvDocument*>(partOne), static_cast<dvDocument*>(chapter),
                                      static_cast<dvDocument*>(sized), static_cast<dvDocument*>(scene),
                                      static_cast<dvDocument*>(partTwo)})
            ids[doc == root ? wxString(wxS("root")) : doc->GetName()] = wxString::Format(wxS("%ld"), doc->GetId());
        outline = Outline(root);
        projectName = project->GetProjectName();

        // Closing asks nothing: everything is saved.
        ASSERT_TRUE(manager->Close(false));
        EXPECT_TRUE(manager->GetProjects().IsEmpty());
        EXPECT_TRUE(manager->asked.empty());
        EXPECT_TRUE(log.Errors().empty()) << log.All();
    }

    const wxString chapterTitle = wxString::FromUTF8("Chapter \xC3\xA9");
    const wxString chapterText = wxString::FromUTF8("Caf\xC3\xA9 \xE2\x80\x98quoted\xE2\x80\x99 \"text\" and it's");
    const wxString sceneText = wxS("scene ") + wxString(wxS('s'), 6000);
    std::map<wxString, wxString> ids;
    wxString outline;
    wxString projectName;
};

TEST_F(EndToEndTest, TreeAndContentComeBackInANewManager)
{
    ASSERT_NO_FATAL_FAILURE(WriteBook());
    EXPECT_EQ(outline, wxS("Part One;.") + chapterTitle + wxS(";.Chapter 2;..Scene;Part Two;"));

    // A new manager, as after a restart, opens the file as it was.
    delete manager;
    manager = MakeManager();
    dvProject* project = manager->Open(File(), false, false);
    ASSERT_NE(project, nullptr);
    EXPECT_TRUE(manager->asked.empty());
    dvDocument* root = project->GetProjectRootNode();
    EXPECT_EQ(Outline(root), outline);
    EXPECT_EQ(project->GetProjectName(), projectName);
    for (const auto& [title, id] : ids)
    {
        dvDocument* doc = title == wxS("root") ? root : Find(root, title);
        ASSERT_NE(doc, nullptr) << title;
        EXPECT_EQ(wxString::Format(wxS("%ld"), doc->GetId()), id) << title;
    }
    EXPECT_TRUE(dynamic_cast<SizedNote*>(Find(root, wxS("Chapter 2"))));
    EXPECT_EQ(LoadedText(Find(root, wxS("Part One"))), wxS("Opening words"));
    EXPECT_EQ(LoadedText(Find(root, chapterTitle)), chapterText);
    EXPECT_EQ(LoadedText(Find(root, wxS("Chapter 2"))), wxS("sized text"));
    EXPECT_EQ(LoadedText(Find(root, wxS("Scene"))), sceneText);
    EXPECT_EQ(LoadedText(Find(root, wxS("Part Two"))), wxEmptyString);
    ASSERT_TRUE(manager->Close(false));
    EXPECT_TRUE(log.Errors().empty()) << log.All();
}

TEST_F(EndToEndTest, TheSQLiteShellSeesTheTablesAndRows)
{
    const wxString shell = FindShell();
    if (shell.empty())
        GTEST_SKIP() << "the sqlite3 shell is not installed (scripts/install-deps.sh installs it)";
    ASSERT_NO_FATAL_FAILURE(WriteBook());

    std::vector<std::string> lines;
    std::string errors;
    ASSERT_TRUE(RunShell(shell, File(), wxS("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name;"),
                         lines, errors))
        << errors;
    EXPECT_EQ(lines, (std::vector<std::string>{"ProjectIndex", "ProjectIndexAutoSave", "ProjectObjects",
                                               "ProjectObjectsAutoSave", "ProjectVariables"}));

    // One row a document: its key, its parent's key, its class, its title
    // and its content (sized notes hold a 4-byte little-endian length before
    // their text); no thumbnail stored.
    ASSERT_TRUE(RunShell(shell, File(),
                         wxS("SELECT Id, ParentId, DataType, Title, CASE WHEN DataType LIKE '%SizedNote' ")
                             wxS("THEN hex(substr(Data, 1, 4)) || ' ' || CAST(substr(Data, 5) AS TEXT) ")
                             wxS("ELSE CAST(Data AS TEXT) END, typeof(Thumbnail) ")
                             wxS("FROM ProjectObjects ORDER BY CAST(Id AS INTEGER);"),
                         lines, errors))
        << errors;
    const wxString note = wxCLASSINFO(TestNote)->GetClassName();
    const wxString sized = wxCLASSINFO(SizedNote)->GetClassName();
    auto row = [this](const wxString& title, const wxString& parent, const wxString& type, const wxString& data) {
        return S(ids.at(title) + wxS("|") + ids.at(parent) + wxS("|") + type + wxS("|") + title + wxS("|") + data +
                 wxS("|null"));
    };
    EXPECT_EQ(lines, (std::vector<std::string>{
                         row(wxS("Part One"), wxS("root"), note, wxS("Opening words")),
                         row(chapterTitle, wxS("Part One"), note, chapterText),
                         row(wxS("Chapter 2"), wxS("Part One"), sized, wxS("0A000000 sized text")),
                         row(wxS("Scene"), wxS("Chapter 2"), note, sceneText),
                         row(wxS("Part Two"), wxS("root"), note, wxEmptyString),
                     }));

    // The index row, the metadata row of a file saved by hand, and empty
    // auto-save tables.
    ASSERT_TRUE(RunShell(shell, File(),
                         wxS("SELECT Id, ParentId, DataType, Title, typeof(Data), length(Data) > 0 FROM ProjectIndex; ")
                             wxS("SELECT Id, DbFormatVersion, HasAutoSave, AutoSaveAddedObjects, ")
                             wxS("AutoSaveDeletedObjects FROM ProjectVariables; ")
                             wxS("SELECT count(*) FROM ProjectIndexAutoSave; ")
                             wxS("SELECT count(*) FROM ProjectObjectsAutoSave;"),
                         lines, errors))
        << errors;
    EXPECT_EQ(lines, (std::vector<std::string>{"index||Index|" + S(projectName) + "|blob|1", "Current|1.0|0||", "0",
                                               "0"}));
}
