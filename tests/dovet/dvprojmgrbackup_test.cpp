// Covers components/src/dovet/dvprojmgrrecovery.cpp (backups)
#include "dvrecoverytestsupport.h"
#include "unprivileged.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <sqlite3.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using dvcore::TestStorage;
using kovel::test::ReadFileBytes;
using kovel::test::TempDir;
using kovel::test::WriteFileBytes;

class BackupTest : public dvrecovery::RecoveryTest
{
};

std::vector<wxString> FilesIn(const wxString& folder)
{
    wxArrayString paths;
    wxDir::GetAllFiles(folder, &paths, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    paths.Sort();
    std::vector<wxString> names;
    for (const wxString& path : paths)
        names.push_back(path.AfterLast('/'));
    return names;
}

// --- SQLite files made and read with SQLite's own API ------------------------

bool Exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A database with one table of rows, each a blob of the given size.
void MakeDatabase(const wxString& path, int rows, int blobSize)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.utf8_str(), &db), SQLITE_OK);
    ASSERT_TRUE(Exec(db, "CREATE TABLE t(id INTEGER PRIMARY KEY, data BLOB)"));
    ASSERT_TRUE(Exec(db, "BEGIN"));
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO t(data) VALUES (zeroblob(?))", -1, &stmt, nullptr), SQLITE_OK);
    for (int i = 0; i < rows; ++i)
    {
        sqlite3_bind_int(stmt, 1, blobSize);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_DONE);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    ASSERT_TRUE(Exec(db, "COMMIT"));
    sqlite3_close(db);
}

// "rows/ok" of a database: its row count and whether it passes the
// integrity check; "unreadable" when it cannot be read.
std::string DatabaseState(const wxString& path)
{
    sqlite3* db = nullptr;
    std::string state = "unreadable";
    if (sqlite3_open_v2(path.utf8_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* stmt = nullptr;
        std::string integrity, count;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            integrity = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM t", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            count = std::to_string(sqlite3_column_int(stmt, 0));
        sqlite3_finalize(stmt);
        if (!count.empty())
            state = count + "/" + integrity;
    }
    sqlite3_close(db);
    return state;
}

// Starts a write transaction big enough to spill into the database file,
// on a connection of this process; the caller ends it.
sqlite3* StartSpillingTransaction(const wxString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.utf8_str(), &db) != SQLITE_OK || !Exec(db, "PRAGMA cache_size=5") ||
        !Exec(db, "BEGIN") || !Exec(db, "UPDATE t SET data = randomblob(length(data))"))
    {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// Leaves the state a crash leaves: a child process is killed halfway through
// a spilled write transaction, so the file holds uncommitted pages and a hot
// rollback journal lies beside it.
void CrashDuringWrite(const wxString& path)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        ::close(ready[0]);
        const bool started = StartSpillingTransaction(path) != nullptr;
        const char flag = started ? '1' : '0';
        if (::write(ready[1], &flag, 1) != 1)
            ::_exit(2);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char flag = 0;
    ASSERT_EQ(::read(ready[0], &flag, 1), 1);
    ::close(ready[0]);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ASSERT_EQ(flag, '1');
    ASSERT_TRUE(wxFileExists(path + wxS("-journal")));
}

// ---------------------------------------------------------------------------------------
// Backups
// ---------------------------------------------------------------------------------------

TEST_F(BackupTest, BackupNames)
{
    EXPECT_EQ(manager->GetAutoBackupFilename(wxS("/books/Book.kovel")), wxS("/books/Book.kovelbak"));
    EXPECT_EQ(manager->GetAutoBackupFilename(wxS("/books/Book")), wxS("/books/Book.bak"));
}

TEST_F(BackupTest, BackupIsRefreshedOnlyWhenTheProjectIsNewer)
{
    const wxString backup = dir.File(wxS("Book.kovelbak"));
    ASSERT_TRUE(WriteFileBytes(backup, "older backup"));
    const wxDateTime when(1, wxDateTime::Jan, 2024, 12, 0, 0);
    ASSERT_TRUE(wxFileName(projectFile).SetTimes(nullptr, &when, nullptr));
    ASSERT_TRUE(wxFileName(backup).SetTimes(nullptr, &when, nullptr));

    // Exactly as old as the project: nothing copied.
    EXPECT_TRUE(manager->AutoBackup(projectFile, wxEmptyString, true));
    EXPECT_EQ(ReadFileBytes(backup), "older backup");

    const wxDateTime later = when + wxTimeSpan::Minutes(1);
    ASSERT_TRUE(wxFileName(projectFile).SetTimes(nullptr, &later, nullptr));
    EXPECT_TRUE(manager->AutoBackup(projectFile, wxEmptyString, true));
    EXPECT_EQ(ReadFileBytes(backup), "project");
    // Replaced in one step: no ".old" or temporary file is left.
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<wxString>{wxS("Book.kovel"), wxS("Book.kovelbak")}));

    // To a name of the caller's choosing, and unconditionally.
    EXPECT_TRUE(manager->AutoBackup(projectFile, dir.File(wxS("copy")), false));
    EXPECT_EQ(ReadFileBytes(dir.File(wxS("copy"))), "project");

    EXPECT_FALSE(manager->AutoBackup(dir.File(wxS("missing.kovel")), wxEmptyString, false));
    EXPECT_FALSE(wxFileExists(dir.File(wxS("missing.kovelbak"))));
}

// Run as a user whom the modes bind (root may write anywhere).
TEST_F(BackupTest, BackupRefusesAReadOnlyFolderOrBackup)
{
    const wxString backup = dir.File(wxS("Book.kovelbak"));
    ASSERT_TRUE(WriteFileBytes(backup, "old"));
    TempDir other;
    for (const wxString& entry : {dir.Path(), projectFile, backup, other.Path()})
        ASSERT_EQ(::chown(entry.fn_str(), kovel::test::UnprivilegedUid(), kovel::test::UnprivilegedGid()), 0);
    ASSERT_EQ(::chmod(backup.fn_str(), 0444), 0);
    ASSERT_EQ(::chmod(other.Path().fn_str(), 0555), 0);

    const std::string report = kovel::test::RunUnprivileged([&] {
        std::string result = manager->AutoBackup(projectFile, wxEmptyString, false) ? "replaced the read-only backup"
                                                                                      : "kept the read-only backup";
        if (ReadFileBytes(backup) != "old")
            result += ", which changed";
        result += manager->AutoBackup(projectFile, other.File(wxS("b")), false) ? "; wrote into the read-only folder"
                                                                                : "; left the read-only folder";
        return result;
    });
    ::chmod(other.Path().fn_str(), 0755);
    EXPECT_EQ(report, "kept the read-only backup; left the read-only folder");
    EXPECT_EQ(ReadFileBytes(backup), "old");
    EXPECT_FALSE(wxFileExists(other.File(wxS("b"))));
}

TEST_F(BackupTest, BackupOfAnOpenDatabaseHoldsOnlyCommittedData)
{
    ::unlink(projectFile.fn_str());
    MakeDatabase(projectFile, 50, 2000);
    const wxString backup = dir.File(wxS("Book.kovelbak"));

    // A connection of this process has the file open, as the storage does.
    sqlite3* open = nullptr;
    ASSERT_EQ(sqlite3_open(projectFile.utf8_str(), &open), SQLITE_OK);
    ASSERT_TRUE(Exec(open, "INSERT INTO t(data) VALUES (x'00')"));
    EXPECT_TRUE(manager->AutoBackup(projectFile, wxEmptyString, false));
    EXPECT_EQ(DatabaseState(backup), "51/ok");
    const std::string goodBackup = ReadFileBytes(backup);

    // Mid-way through a write that has spilled into the file, the bytes on
    // disk are no database state at all: the backup waits and gives up,
    // keeping the previous one, rather than copy them.
    sqlite3* writer = StartSpillingTransaction(projectFile);
    ASSERT_NE(writer, nullptr);
    EXPECT_FALSE(manager->AutoBackup(projectFile, wxEmptyString, false));
    EXPECT_TRUE(ReadFileBytes(backup) == goodBackup) << "the previous backup is kept";
    ASSERT_TRUE(Exec(writer, "ROLLBACK"));
    sqlite3_close(writer);
    sqlite3_close(open);

    EXPECT_TRUE(manager->AutoBackup(projectFile, wxEmptyString, false));
    EXPECT_EQ(DatabaseState(backup), "51/ok");
    EXPECT_FALSE(wxFileExists(backup + wxS("-journal")));
}

TEST_F(BackupTest, RecoveryNeedsABackupAndAYes)
{
    dvProject* project = NewProject(projectFile);
    dvProject::dvProjectFailureReason reason = dvProject::dvProjectFailureNone;
    EXPECT_FALSE(manager->TryRecoverFromBackup(project, projectFile, 0, reason));
    EXPECT_TRUE(manager->asked.empty()) << "no backup, no question";

    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("Book.kovelbak")), "backup"));
    manager->answers = {wxNO};
    EXPECT_FALSE(manager->TryRecoverFromBackup(project, projectFile, 0, reason));
    ASSERT_EQ(manager->asked.size(), 1u);
    EXPECT_EQ(manager->asked[0], wxS("A backup file is available. Would you like to recover using this file?\n\n"
                                     "The old file will be given the suffix \".discarded\"."));
    EXPECT_EQ(ReadFileBytes(projectFile), "project");
    EXPECT_FALSE(wxFileExists(projectFile + wxS(".discarded")));
}

TEST_F(BackupTest, RestoringABackupNeverReplaysTheCrashedRunsJournal)
{
    // The project crashed halfway through a write; the backup is an older,
    // different database.
    ::unlink(projectFile.fn_str());
    MakeDatabase(projectFile, 200, 3000);
    CrashDuringWrite(projectFile);
    const wxString backup = dir.File(wxS("Book.kovelbak"));
    MakeDatabase(backup, 7, 100);
    const std::string backupBytes = ReadFileBytes(backup);

    dvProject* project = NewProject(projectFile);
    manager->answers = {wxYES};
    dvProject::dvProjectFailureReason reason = dvProject::dvProjectFailureNone;
    ASSERT_TRUE(manager->TryRecoverFromBackup(project, projectFile, 0, reason));

    // The restored file is the backup, and no journal waits beside it.
    EXPECT_FALSE(wxFileExists(projectFile + wxS("-journal")));
    EXPECT_TRUE(ReadFileBytes(projectFile) == backupBytes);
    EXPECT_EQ(DatabaseState(projectFile), "7/ok");
    EXPECT_TRUE(ReadFileBytes(backup) == backupBytes) << "the backup itself is kept";
    EXPECT_GE(wxFileModificationTime(backup), wxFileModificationTime(projectFile));

    // The discarded file keeps its journal, so it still rolls back to its
    // last committed state.
    EXPECT_TRUE(wxFileExists(projectFile + wxS(".discarded-journal")));
    EXPECT_EQ(DatabaseState(projectFile + wxS(".discarded")), "200/ok");
}

// A storage whose open fails, as a damaged file's would.
class FailingStorage : public TestStorage
{
public:
    dvProject::dvProjectFailureReason failWith = dvProject::dvProjectFailureNone;
    bool OpenProject(dvProjectManager*, dvProject*, const wxString&,
                     dvProject::dvProjectFailureReason& reason) override
    {
        reason = failWith;
        return false;
    }
};

TEST_F(BackupTest, ABackupThatFailsToOpenToo)
{
    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("Book.kovelbak")), "backup"));
    dvProject* project = NewProject(projectFile);
    auto* failing = new FailingStorage;
    project->SetProjectStorage(failing);

    manager->answers = {wxYES};
    dvProject::dvProjectFailureReason reason = dvProject::dvProjectFailureNone;
    EXPECT_FALSE(manager->TryRecoverFromBackup(project, projectFile, 0, reason));
    ASSERT_EQ(manager->asked.size(), 2u);
    EXPECT_TRUE(manager->asked[1].StartsWith(wxS("Sorry, the backup file was not valid either.")));
    EXPECT_EQ(ReadFileBytes(projectFile + wxS(".discarded")), "project");
    EXPECT_EQ(ReadFileBytes(projectFile), "backup");

    // Cancelled by a module: no further message.
    failing->failWith = dvProject::dvProjectFailureCancelled;
    manager->asked.clear();
    manager->answers = {wxYES};
    EXPECT_FALSE(manager->TryRecoverFromBackup(project, projectFile, 0, reason));
    EXPECT_EQ(manager->asked.size(), 1u);
}

} // namespace
