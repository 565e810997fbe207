// Covers components/src/dovet/dvprojmgrrecovery.cpp (locks)
#include "dvrecoverytestsupport.h"
#include "testlog.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using dvrecovery::ActingManager;
using dvrecovery::kLock;
using kovel::test::CapturedLog;
using kovel::test::ReadFileBytes;
using kovel::test::TempDir;
using kovel::test::WriteFileBytes;

class LockTest : public dvrecovery::RecoveryTest
{
};

// ---------------------------------------------------------------------------------------
// Locks
// ---------------------------------------------------------------------------------------

TEST_F(LockTest, WithLockingOffNoLockFileIsWritten)
{
    dvProject* project = NewProject(projectFile);
    ASSERT_FALSE(manager->GetUseFileLocking());
    EXPECT_TRUE(manager->CheckForLock(project, projectFile));
    EXPECT_FALSE(wxFileLockInfo::HasLock(projectFile, kLock));
    EXPECT_TRUE(project->GetFileLockInfo().GetSessionId().empty());
    EXPECT_TRUE(manager->asked.empty());
}

TEST_F(LockTest, TakesAndReleasesItsOwnLock)
{
    manager->SetUseFileLocking(true);
    dvProject* project = NewProject(projectFile);
    ASSERT_TRUE(manager->CheckForLock(project, projectFile));
    EXPECT_TRUE(manager->asked.empty());

    const wxFileLockInfo own = project->GetFileLockInfo();
    wxFileLockInfo inFile;
    ASSERT_TRUE(inFile.LoadLockForFile(projectFile, kLock));
    EXPECT_TRUE(inFile == own);
    EXPECT_EQ(own.GetSessionId().length(), 36u);
    EXPECT_EQ(own.GetSystemUserName(), wxGetUserName());
    EXPECT_EQ(own.GetHostName(), wxGetHostName());
    EXPECT_FALSE(own.GetTimeOpened().empty());

    EXPECT_TRUE(manager->CloseLock(project, projectFile));
    EXPECT_FALSE(wxFileLockInfo::HasLock(projectFile, kLock));
    EXPECT_TRUE(project->GetFileLockInfo().GetSessionId().empty());
}

TEST_F(LockTest, ALockOfAnotherSessionIsReportedAndOnlyBrokenOnYes)
{
    manager->SetUseFileLocking(true);
    dvProject* project = NewProject(projectFile);
    ASSERT_TRUE(ForeignRecord().SaveLockForFile(projectFile, kLock));
    const std::string foreignBytes = ReadFileBytes(projectFile + wxS(".lock"));

    for (int answer : {wxNO, wxCANCEL})
    {
        manager->asked.clear();
        manager->answers = {answer};
        EXPECT_FALSE(manager->CheckForLock(project, projectFile));
        EXPECT_EQ(ReadFileBytes(projectFile + wxS(".lock")), foreignBytes) << "the lock is not stolen";
        EXPECT_TRUE(project->GetFileLockInfo().GetSessionId().empty());
    }
    ASSERT_EQ(manager->asked.size(), 1u);
    EXPECT_EQ(manager->asked[0], wxS("This file is currently locked.\n\n"
                                     "File: ") + projectFile + wxS("\n"
                                     "User: Ann\n"
                                     "Host: desk\n"
                                     "Operating system: Windows 10\n"
                                     "Opened at: Mon Dec 16 09:00:00 2024\n\n"
                                     "Do you want to break the lock and open the file anyway?\n"
                                     "Note that you can open the file in read-only mode which does not require a lock."));

    manager->asked.clear();
    manager->answers = {wxYES};
    ASSERT_TRUE(manager->CheckForLock(project, projectFile));
    wxFileLockInfo inFile;
    ASSERT_TRUE(inFile.LoadLockForFile(projectFile, kLock));
    EXPECT_EQ(inFile.GetSessionId(), project->GetFileLockInfo().GetSessionId());
    EXPECT_NE(inFile.GetSessionId(), ForeignRecord().GetSessionId());
}

TEST_F(LockTest, AnUnreadableLockIsStillReportedAndCanBeBroken)
{
    manager->SetUseFileLocking(true);
    dvProject* project = NewProject(projectFile);
    ASSERT_TRUE(WriteFileBytes(projectFile + wxS(".lock"), "garbage"));

    CapturedLog log;
    manager->answers = {wxYES};
    EXPECT_TRUE(manager->CheckForLock(project, projectFile));
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("Could not load file lock.")));
    ASSERT_EQ(manager->asked.size(), 1u);
    EXPECT_TRUE(manager->asked[0].StartsWith(wxS("This file is currently locked.")));
    EXPECT_FALSE(manager->asked[0].Contains(wxS("User:")));
    EXPECT_FALSE(manager->asked[0].Contains(wxS("System user:")));
    wxFileLockInfo inFile;
    ASSERT_TRUE(inFile.LoadLockForFile(projectFile, kLock));
    EXPECT_EQ(inFile.GetSessionId(), project->GetFileLockInfo().GetSessionId());
}

TEST_F(LockTest, BreakingRemovesOnlyTheLockThatWasShown)
{
    // While the question is open, another copy breaks the lock and takes a
    // new one: answering Yes must not remove that one, whether the new file
    // was renamed into place or (same size, same inode) rewritten in place.
    ActingManager* acting = UseActingManager();
    manager->SetUseFileLocking(true);
    wxFileLockInfo third = ForeignRecord();
    third.SetSessionId(wxS("99999999-2222-4333-8444-555555555555"));
    const wxString lockPath = projectFile + wxS(".lock");

    for (bool inPlace : {false, true})
    {
        dvProject* project = NewProject(projectFile);
        ASSERT_TRUE(ForeignRecord().SaveLockForFile(projectFile, kLock));
        acting->onAsk = [&] {
            if (!inPlace)
            {
                ASSERT_TRUE(third.SaveLockForFile(projectFile, kLock));
                return;
            }
            TempDir scratch;
            ASSERT_TRUE(third.SaveLock(scratch.File(wxS("l"))));
            const std::string bytes = ReadFileBytes(scratch.File(wxS("l")));
            ASSERT_EQ(bytes.size(), ReadFileBytes(lockPath).size());
            wxFFile file(lockPath, wxS("r+b"));
            ASSERT_EQ(file.Write(bytes.data(), bytes.size()), bytes.size());
        };
        acting->asked.clear();
        acting->answers = {wxYES};

        CapturedLog log;
        EXPECT_FALSE(manager->CheckForLock(project, projectFile)) << inPlace;
        EXPECT_TRUE(log.Has(wxLOG_Error, wxS("Could not remove file lock."))) << inPlace;
        wxFileLockInfo inFile;
        ASSERT_TRUE(inFile.LoadLockForFile(projectFile, kLock));
        EXPECT_EQ(inFile.GetSessionId(), third.GetSessionId()) << inPlace;
        EXPECT_TRUE(project->GetFileLockInfo().GetSessionId().empty()) << inPlace;
    }
}

TEST_F(LockTest, ReleasingLeavesALockThatIsNoLongerOurs)
{
    manager->SetUseFileLocking(true);
    dvProject* project = NewProject(projectFile);
    ASSERT_TRUE(manager->CheckForLock(project, projectFile));
    const wxString ours = project->GetFileLockInfo().GetSessionId();

    ASSERT_TRUE(ForeignRecord().SaveLockForFile(projectFile, kLock));
    EXPECT_TRUE(manager->CloseLock(project, projectFile));
    wxFileLockInfo inFile;
    ASSERT_TRUE(inFile.LoadLockForFile(projectFile, kLock));
    EXPECT_EQ(inFile.GetSessionId(), ForeignRecord().GetSessionId());
    EXPECT_EQ(project->GetFileLockInfo().GetSessionId(), ours);

    // A damaged lock file is not ours either.
    ASSERT_TRUE(WriteFileBytes(projectFile + wxS(".lock"), "garbage"));
    EXPECT_TRUE(manager->CloseLock(project, projectFile));
    EXPECT_TRUE(wxFileLockInfo::HasLock(projectFile, kLock));
}

TEST_F(LockTest, AReadOnlyProjectTakesNoLock)
{
    manager->SetUseFileLocking(true);
    dvProject* project = NewProject(projectFile);
    project->SetReadOnly(true);
    EXPECT_TRUE(manager->CheckForLock(project, projectFile));
    EXPECT_FALSE(wxFileLockInfo::HasLock(projectFile, kLock));
}

TEST_F(LockTest, AnotherProcessNeverTakesALockThisOneHolds)
{
    manager->SetUseFileLocking(true);
    dvProject* first = NewProject(projectFile);
    dvProject* second = NewProject(projectFile);

    // A child process takes the lock and ends without releasing it, as a
    // crashed copy of the program would.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
        ::_exit(manager->CheckForLock(second, projectFile) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    wxFileLockInfo childLock;
    ASSERT_TRUE(childLock.LoadLockForFile(projectFile, kLock));

    // Its stale lock is reported to this process, not taken over silently.
    EXPECT_FALSE(manager->CheckForLock(first, projectFile));
    EXPECT_EQ(manager->asked.size(), 1u);
    wxFileLockInfo inFile;
    ASSERT_TRUE(inFile.LoadLockForFile(projectFile, kLock));
    EXPECT_TRUE(inFile == childLock);

    // Once this process holds the lock, a child is refused in turn.
    manager->asked.clear();
    manager->answers = {wxYES};
    ASSERT_TRUE(manager->CheckForLock(first, projectFile));
    const wxFileLockInfo parentLock = first->GetFileLockInfo();
    pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
        ::_exit(manager->CheckForLock(second, projectFile) ? 0 : 1); // its question is answered No
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    ASSERT_TRUE(inFile.LoadLockForFile(projectFile, kLock));
    EXPECT_TRUE(inFile == parentLock);
}

} // namespace
