// Covers components/src/dovet/dvfilelock.cpp
#include "dovet/dvfilelock.h"

#include "testfiles.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/regex.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using kovel::test::FolderEntries;
using kovel::test::ReadFileBytes;
using kovel::test::TempDir;
using kovel::test::WriteFileBytes;

std::string Repeat(const std::string& unit, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += unit;
    return s;
}

wxFileLockInfo SampleRecord()
{
    wxFileLockInfo info;
    info.SetSessionId(wxS("0a1b2c3d-0000-4000-8000-000000000001"));
    info.SetUserName(wxS("Ann"));
    info.SetSystemUserName(wxS("ann"));
    info.SetHostName(wxS("desk"));
    info.SetOperatingSystem(wxS("Linux 6.1"));
    info.SetTimeOpened(wxS("Tue Dec 17 20:00:00 2024"));
    return info;
}

TEST(FileLockInfo, WritesTheLockDocumentAttributesInOrderAndOmitsEmptyNames)
{
    TempDir dir;
    const wxString path = dir.File(wxS("Book.kovel.lock"));

    ASSERT_TRUE(SampleRecord().SaveLock(path));
    EXPECT_EQ(ReadFileBytes(path),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<lock sessionid=\"0a1b2c3d-0000-4000-8000-000000000001\" username=\"Ann\" "
              "systemusername=\"ann\" hostname=\"desk\" os=\"Linux 6.1\" time=\"Tue Dec 17 20:00:00 2024\"/>\n");

    // Empty user names are left out; host, os and time are always there.
    wxFileLockInfo bare;
    bare.SetSessionId(wxS("s"));
    ASSERT_TRUE(bare.SaveLock(path));
    EXPECT_EQ(ReadFileBytes(path), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<lock sessionid=\"s\" hostname=\"\" os=\"\" time=\"\"/>\n");
}

TEST(FileLockInfo, RoundTripsEveryFieldIncludingMarkupAndNonAscii)
{
    TempDir dir;
    const wxString path = dir.File(wxS("lock"));
    wxFileLockInfo written = SampleRecord();
    written.SetUserName(wxString::FromUTF8("Zo\xC3\xAB \"<&>\" O'Brien"));
    written.SetHostName(wxS("HOST"));
    ASSERT_TRUE(written.SaveLock(path));

    wxFileLockInfo read;
    ASSERT_TRUE(read.LoadLock(path));
    EXPECT_TRUE(read == written);

    // A missing attribute reads as an empty field.
    ASSERT_TRUE(WriteFileBytes(path, "<?xml version=\"1.0\"?><lock sessionid=\"x\" hostname=\"h\"/>"));
    ASSERT_TRUE(read.LoadLock(path));
    EXPECT_EQ(read.GetSessionId(), wxS("x"));
    EXPECT_EQ(read.GetHostName(), wxS("h"));
    EXPECT_TRUE(read.GetUserName().empty());
    EXPECT_TRUE(read.GetSystemUserName().empty());
    EXPECT_TRUE(read.GetTimeOpened().empty());
}

TEST(FileLockInfo, DamagedOrForeignLockFilesLoadAsFalseAndLeaveTheRecordUntouched)
{
    TempDir dir;
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"not xml", "this is not a lock"},
        {"truncated", "<?xml version=\"1.0\"?><lock sessionid=\"abc"},
        {"other root", "<?xml version=\"1.0\"?><unlock sessionid=\"x\"/>"},
        {"too large", "<lock sessionid=\"x\" hostname=\"" + std::string(70000, 'h') + "\"/>"},
        // Deep enough to break the toolkit's XML loader, were it handed over.
        {"deeply nested", Repeat("<a>", 200000)},
    };
    for (const Case& c : cases)
    {
        const wxString base = dir.File(wxString::FromUTF8(c.name));
        const wxString path = base + wxS(".lock");
        ASSERT_TRUE(WriteFileBytes(path, c.bytes));
        wxFileLockInfo record = SampleRecord();
        EXPECT_FALSE(record.LoadLock(path)) << c.name;
        EXPECT_TRUE(record == SampleRecord()) << c.name;
        // Existence alone makes a file locked, whatever it holds.
        EXPECT_TRUE(wxFileLockInfo::HasLock(base, wxS("lock"))) << c.name;
    }

    wxFileLockInfo record = SampleRecord();
    EXPECT_FALSE(record.LoadLock(dir.File(wxS("missing.lock"))));
    ASSERT_TRUE(wxMkdir(dir.File(wxS("folder.lock"))));
    EXPECT_FALSE(record.LoadLock(dir.File(wxS("folder.lock"))));
    // A FIFO under the lock's name must neither hang nor load.
    ASSERT_EQ(::mkfifo(dir.File(wxS("fifo.lock")).fn_str(), 0600), 0);
    EXPECT_FALSE(record.LoadLock(dir.File(wxS("fifo.lock"))));
    EXPECT_TRUE(record == SampleRecord());
}

TEST(FileLockInfo, NamesExistenceAndRemoval)
{
    TempDir dir;
    const wxString project = dir.File(wxS("Book.kovel"));
    EXPECT_EQ(wxFileLockInfo::GetLockFilename(project, wxS("lock")), project + wxS(".lock"));
    EXPECT_FALSE(wxFileLockInfo::HasLock(project, wxS("lock")));

    wxFileLockInfo info = SampleRecord();
    EXPECT_FALSE(info.RemoveLockForFile(project, wxS("lock"))) << "no file to remove";
    ASSERT_TRUE(info.SaveLockForFile(project, wxS("lock")));
    EXPECT_TRUE(wxFileLockInfo::HasLock(project, wxS("lock")));
    wxFileLockInfo loaded;
    ASSERT_TRUE(loaded.LoadLockForFile(project, wxS("lock")));
    EXPECT_TRUE(loaded == info);
    EXPECT_TRUE(info.RemoveLockForFile(project, wxS("lock")));
    EXPECT_FALSE(wxFileLockInfo::HasLock(project, wxS("lock")));

    // A dangling link counts as a lock; removing never takes a folder.
    ASSERT_EQ(::symlink("nowhere", (project + wxS(".lock")).fn_str()), 0);
    EXPECT_TRUE(wxFileLockInfo::HasLock(project, wxS("lock")));
    ASSERT_TRUE(info.RemoveLockForFile(project, wxS("lock")));
    ASSERT_TRUE(wxMkdir(project + wxS(".lock")));
    EXPECT_FALSE(info.RemoveLockForFile(project, wxS("lock")));
    EXPECT_TRUE(wxDirExists(project + wxS(".lock")));
}

TEST(FileLockInfo, SavingOverAnExistingLockReplacesItWholeAndLeavesNoTemporaryFile)
{
    TempDir dir;
    const wxString path = dir.File(wxS("Book.kovel.lock"));
    ASSERT_TRUE(WriteFileBytes(path, std::string(5000, 'x')));

    wxFileLockInfo info;
    info.SetSessionId(wxS("new"));
    ASSERT_TRUE(info.SaveLock(path));
    wxFileLockInfo read;
    ASSERT_TRUE(read.LoadLock(path));
    EXPECT_EQ(read.GetSessionId(), wxS("new"));
    EXPECT_LT(ReadFileBytes(path).size(), 200u);
    EXPECT_EQ(FolderEntries(dir.Path()).size(), 1u);

    // No folder to write into: false, nothing created.
    EXPECT_FALSE(info.SaveLock(dir.File(wxS("no/such/folder/x.lock"))));
}

TEST(FileLockInfo, CreateLockIsExclusiveAndKeepsTheRecordWhenItFails)
{
    TempDir dir;
    const wxString project = dir.File(wxS("Book.kovel"));

    wxFileLockInfo first;
    ASSERT_TRUE(first.CreateLock(project, wxS("lock")));
    const wxString firstId = first.GetSessionId();
    EXPECT_FALSE(firstId.empty());
    const std::string bytes = ReadFileBytes(project + wxS(".lock"));

    // A second taker, even one with a record of its own, fails and changes
    // neither the file nor its record.
    wxFileLockInfo second = SampleRecord();
    EXPECT_FALSE(second.CreateLock(project, wxS("lock")));
    EXPECT_TRUE(second == SampleRecord());
    EXPECT_FALSE(second.SaveLockExclusive(project + wxS(".lock")));
    EXPECT_EQ(ReadFileBytes(project + wxS(".lock")), bytes);

    wxFileLockInfo inFile;
    ASSERT_TRUE(inFile.LoadLockForFile(project, wxS("lock")));
    EXPECT_EQ(inFile.GetSessionId(), firstId);

    // Into a folder that does not exist: false, the record keeps its id.
    EXPECT_FALSE(first.CreateLock(dir.File(wxS("gone/Book.kovel")), wxS("lock")));
    EXPECT_EQ(first.GetSessionId(), firstId);
}

TEST(FileLockInfo, ProcessesRacingForOneLockNeverBothTakeIt)
{
    TempDir dir;
    const int kRounds = 25;
    const int kChildren = 4;
    for (int round = 0; round < kRounds; ++round)
    {
        const wxString project = dir.File(wxString::Format(wxS("Book%d.kovel"), round));

        // The children wait on the pipe so that all of them (and this
        // process) try at the same moment.
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> children;
        for (int c = 0; c < kChildren; ++c)
        {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0)
            {
                ::close(gate[1]);
                char go;
                if (::read(gate[0], &go, 1) < 0)
                    ::_exit(3);
                wxFileLockInfo mine;
                ::_exit(mine.CreateLock(project, wxS("lock")) ? 0 : 1);
            }
            children.push_back(pid);
        }
        ::close(gate[0]);
        ::close(gate[1]); // releases every child at once

        wxFileLockInfo mine;
        int winners = mine.CreateLock(project, wxS("lock")) ? 1 : 0;
        for (pid_t pid : children)
        {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_NE(WEXITSTATUS(status), 3);
            if (WEXITSTATUS(status) == 0)
                ++winners;
        }
        EXPECT_EQ(winners, 1) << "round " << round;

        // The file holds the winner's complete record.
        wxFileLockInfo inFile;
        ASSERT_TRUE(inFile.LoadLockForFile(project, wxS("lock")));
        EXPECT_EQ(inFile.GetSessionId().length(), 36u);
        if (!mine.GetSessionId().empty())
        {
            EXPECT_EQ(inFile.GetSessionId(), mine.GetSessionId());
        }
    }
}

TEST(FileLockInfo, SessionIdsAreFreshUuidsAndRecordsCompareExactly)
{
    const wxRegEx shape(wxS("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"), wxRE_EXTENDED);
    const wxString a = wxFileLockInfo::GenerateSessionId();
    const wxString b = wxFileLockInfo::GenerateSessionId();
    EXPECT_TRUE(shape.Matches(a)) << a;
    EXPECT_NE(a, b);

    wxFileLockInfo one = SampleRecord();
    wxFileLockInfo two;
    two.Copy(one);
    EXPECT_TRUE(one == two);
    two.SetHostName(wxS("DESK"));
    EXPECT_FALSE(one == two) << "host names differing in case are different";
    two.Clear();
    EXPECT_TRUE(two == wxFileLockInfo());
}

} // namespace
