// Covers components/src/dovet/dvprojmgrfiles.cpp (opening real project files through the manager: read-only
// files and folders before locks, and the backup of a damaged file)
#include "dvsqlstoragetestsupport.h"
#include "unprivileged.h"
#include "testfiles.h"

#include "dovet/dvfilelock.h"

#include <sys/stat.h>

#include <functional>
#include <string>

using namespace dvsqlfile;
using kovel::test::RunUnprivileged;
using kovel::test::UnprivilegedGid;
using kovel::test::UnprivilegedUid;
using kovel::test::ReadFileBytes;

namespace {

class ManagerOpenTest : public SQLProjectTest
{
protected:
    void SetUp() override
    {
        SQLProjectTest::SetUp();
        dvProject::AddHandler(new dvProjectSQLStorageHandler(wxS("kovel")));
    }

    void TearDown() override
    {
        while (!manager->GetProjects().IsEmpty())
            delete manager->GetProjects().GetFirst()->GetData();
        SQLProjectTest::TearDown();
    }

    // A saved book whose one note "A" holds text.
    void WriteBook(const wxString& path, const wxString& text)
    {
        dvProject* project = Create(path);
        ASSERT_NE(project, nullptr);
        AddNote(project, project->GetProjectRootNode(), wxS("A"), text);
        ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
        Close(project);
    }

    // What opening the file through the manager did, answering its questions
    // from answers: whether it opened and how, whether it held a lock while
    // open, and every message and logged error in order.
    std::string OpenReport(const wxString& path, std::vector<int> answers)
    {
        kovel::test::CapturedLog openLog;
        manager->asked.clear();
        manager->answers = std::move(answers);
        dvProject* project = manager->Open(path, false, false);
        wxString report = !project ? wxS("not opened") : project->IsReadOnly() ? wxS("read-only") : wxS("writable");
        if (wxFileLockInfo::HasLock(path, wxS("lock")))
            report += wxS(", locked");
        for (const wxString& message : manager->asked)
            report += wxS(" | asked: ") + message;
        for (const wxString& error : openLog.Errors())
            report += wxS(" | logged: ") + error;
        if (project && !manager->Close(false))
            report += wxS(" | did not close");
        if (wxFileLockInfo::HasLock(path, wxS("lock")))
            report += wxS(" | lock left behind");
        return std::string(report.utf8_str());
    }
};

} // namespace

// A file the user may not write, or one in a folder the user may not write,
// is opened read-only when the user agrees, and read-only means no lock: the
// question comes before any lock is taken. Run as an unprivileged user, for
// whom the modes are in force.
TEST_F(ManagerOpenTest, ReadOnlyFileOrFolderIsSettledBeforeTheLock)
{
    manager->SetUseFileLocking(true);
    const std::string question = "This Book file is read-only. Do you still want to open it?";
    struct Case
    {
        const char* name;
        mode_t fileMode;
        mode_t folderMode;
        int answer;
        std::string report;
    };
    const Case cases[] = {
        {"read-only file", 0444, 0755, wxYES, "read-only | asked: " + question},
        {"read-only folder", 0644, 0555, wxYES, "read-only | asked: " + question},
        {"declined", 0444, 0755, wxNO, "not opened | asked: " + question},
        {"writable", 0644, 0755, wxYES, "writable, locked"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxString folder = File(wxString::FromUTF8(c.name));
        ASSERT_TRUE(wxMkdir(folder));
        const wxString path = folder + wxS("/Book.kovel");
        WriteBook(path, wxS("text"));
        const std::string before = ReadFileBytes(path);
        ASSERT_EQ(chown(temp.Path().fn_str(), UnprivilegedUid(), UnprivilegedGid()), 0);
        for (const wxString& entry : {path, folder})
            ASSERT_EQ(chown(entry.fn_str(), UnprivilegedUid(), UnprivilegedGid()), 0);
        ASSERT_EQ(chmod(path.fn_str(), c.fileMode), 0);
        ASSERT_EQ(chmod(folder.fn_str(), c.folderMode), 0);

        const std::string report = RunUnprivileged([&]() -> std::string {
            // The modes must bind the child, or the check proves nothing.
            const bool fileWritable = access(path.fn_str(), W_OK) == 0;
            const bool folderWritable = access(folder.fn_str(), W_OK) == 0;
            if (fileWritable != bool(c.fileMode & S_IWUSR) || folderWritable != bool(c.folderMode & S_IWUSR))
                return "the modes do not bind this user";
            return OpenReport(path, {c.answer});
        });
        EXPECT_EQ(report, c.report);
        chmod(folder.fn_str(), 0755);
        EXPECT_TRUE(ReadFileBytes(path) == before) << "opening changed the file";
    }
}

// A file that is damaged (its metadata or its index cannot be read) is
// offered its backup and opens as the backup holds it; a file whose index
// names what only a newer version knows is not damaged, and is neither
// replaced nor offered anything.
TEST_F(ManagerOpenTest, DamagedFileOffersItsBackupANewerOneDoesNot)
{
    const wxString backupQuestion = wxS("A backup file is available. Would you like to recover using this file?");
    const wxString metadataMessage = wxS("Sorry, cannot read the metadata in this Book file. It may be corrupt.");
    auto onFile = [](const wxString& sql) {
        return [sql](const wxString& path) {
            FileReader file(path);
            ASSERT_TRUE(file.Exec(sql));
        };
    };
    struct Case
    {
        const char* name;
        std::function<void(const wxString&)> damage;
        std::vector<int> answers;
        std::vector<wxString> asked; // the starts of the messages, in order
        bool restored;
    };
    const std::vector<Case> cases = {
        {"metadata gone", onFile(wxS("DELETE FROM ProjectVariables")), {wxOK, wxYES},
         {metadataMessage, backupQuestion}, true},
        {"index cut short",
         onFile(wxS("UPDATE ProjectIndex SET Data = substr(Data, 1, length(Data) / 2) WHERE Id = 'index'")),
         {wxYES}, {backupQuestion}, true},
        {"index from a newer version", NameAKindOnlyANewerVersionKnows,
         {wxYES},
         {wxS("Sorry, unable to open project ")},
         false},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxString path = File(wxString::Format(wxS("book%d.kovel"), ++n));
        WriteBook(path, wxS("as backed up"));
        ASSERT_TRUE(manager->AutoBackup(path, wxEmptyString, false));
        const std::string backup = ReadFileBytes(manager->GetAutoBackupFilename(path));
        WriteBook(path + wxS(".new"), wxS("as damaged"));
        ASSERT_TRUE(wxRenameFile(path + wxS(".new"), path, true));
        c.damage(path);
        const std::string damaged = ReadFileBytes(path);

        manager->asked.clear();
        manager->answers = c.answers;
        dvProject* project = manager->Open(path, false, false);
        ASSERT_EQ(manager->asked.size(), c.asked.size());
        for (size_t i = 0; i < c.asked.size(); ++i)
            EXPECT_TRUE(manager->asked[i].StartsWith(c.asked[i])) << manager->asked[i];
        if (c.restored)
        {
            ASSERT_NE(project, nullptr);
            EXPECT_EQ(LoadedText(Find(project->GetProjectRootNode(), wxS("A"))), wxS("as backed up"));
            EXPECT_TRUE(ReadFileBytes(path + wxS(".discarded")) == damaged);
            EXPECT_TRUE(manager->Close(false));
        }
        else
        {
            EXPECT_EQ(project, nullptr);
            EXPECT_TRUE(manager->asked.back().Contains(wxS("created by a newer version")));
            EXPECT_TRUE(ReadFileBytes(path) == damaged) << "the file was replaced";
            EXPECT_FALSE(wxFileExists(path + wxS(".discarded")));
        }
        EXPECT_TRUE(ReadFileBytes(manager->GetAutoBackupFilename(path)) == backup);
    }
}
