// Covers components/src/fileutils/fileoperations.cpp, folderoperations.cpp and fileprompt.cpp
#include "fileutils/fileutils.h"

#include "retryhandlersetter.h"
#include "testbytes.h"
#include "testfiles.h"
#include "testlog.h"
#include "testsupport.h"
#include "unprivileged.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/testing.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <set>
#include <string>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using kovel::test::ByteStringOf;
using kovel::test::CapturedLog;
using kovel::test::FolderEntries;
using kovel::test::ModeOf;
using kovel::test::ReadFileBytes;
using kovel::test::RetryHandlerSetter;
using kovel::test::RunWithoutPrivileges;
using kovel::test::TempDir;
using kovel::test::WriteFileBytes;

std::string Pattern(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// Expects the retry question box and notes what it showed.
class ExpectRetryBox : public wxExpectModal<wxMessageDialog>
{
public:
    ExpectRetryBox(int answer, wxString* message, wxString* caption, long* style)
        : wxExpectModal<wxMessageDialog>(answer), m_message(message), m_caption(caption), m_style(style) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        *m_message = dialog->GetMessage();
        *m_caption = dialog->GetTitle();
        *m_style = dialog->GetMessageDialogStyle();
        return wxExpectModal<wxMessageDialog>::OnInvoked(dialog);
    }

private:
    wxString* m_message;
    wxString* m_caption;
    long* m_style;
};

class FileOperationsTest : public testing::Test
{
protected:
    TempDir dir;
    CapturedLog log;
};

// An output stream that takes @a capacity bytes and then fails.
class FailingOutputStream : public wxOutputStream
{
public:
    explicit FailingOutputStream(size_t capacity) : m_capacity(capacity) {}
    std::string written;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        const size_t accepted = std::min(size, m_capacity - written.size());
        written.append(static_cast<const char*>(buffer), accepted);
        if (accepted < size)
            m_lasterror = wxSTREAM_WRITE_ERROR;
        return accepted;
    }

private:
    size_t m_capacity;
};

} // namespace

// ---------------------------------------------------------------------------
// Comparing, copying, moving, appending
// ---------------------------------------------------------------------------

TEST_F(FileOperationsTest, FilesEqual)
{
    const std::string big = Pattern(3000);
    std::string changed = big;
    changed[2500] ^= 1;
    ASSERT_TRUE(WriteFileBytes(dir.File("a"), std::string("ab\0cd", 5)));
    ASSERT_TRUE(WriteFileBytes(dir.File("b"), std::string("ab\0ce", 5)));
    ASSERT_TRUE(WriteFileBytes(dir.File("empty1"), ""));
    ASSERT_TRUE(WriteFileBytes(dir.File("empty2"), ""));
    ASSERT_TRUE(WriteFileBytes(dir.File("big1"), big));
    ASSERT_TRUE(WriteFileBytes(dir.File("big2"), big));
    ASSERT_TRUE(WriteFileBytes(dir.File("big3"), changed));
    ASSERT_TRUE(WriteFileBytes(dir.File("short"), big.substr(0, 2999)));

    EXPECT_FALSE(FileUtilities::FilesEqual(dir.File("a"), dir.File("b"))); // differs after a zero byte
    EXPECT_TRUE(FileUtilities::FilesEqual(dir.File("empty1"), dir.File("empty2")));
    EXPECT_TRUE(FileUtilities::FilesEqual(dir.File("big1"), dir.File("big2")));
    EXPECT_FALSE(FileUtilities::FilesEqual(dir.File("big1"), dir.File("big3")));
    EXPECT_FALSE(FileUtilities::FilesEqual(dir.File("big1"), dir.File("short")));
    EXPECT_FALSE(FileUtilities::FilesEqual(dir.File("big1"), dir.File("missing")));
}

TEST_F(FileOperationsTest, CopyFileCopiesBytesAndMode)
{
    const std::string bytes = Pattern(10000);
    ASSERT_TRUE(WriteFileBytes(dir.File("src"), bytes));
    ASSERT_EQ(chmod(dir.File("src").fn_str(), 0750), 0);

    EXPECT_TRUE(FileUtilities::CopyFile(dir.File("src"), dir.File("new"), 3));
    EXPECT_EQ(ReadFileBytes(dir.File("new")), bytes);
    EXPECT_EQ(ModeOf(dir.File("new")), 0750);

    // Flag 1 replaces even a read-only target; the copy carries the source's mode.
    ASSERT_TRUE(WriteFileBytes(dir.File("ro"), "old"));
    ASSERT_EQ(chmod(dir.File("ro").fn_str(), 0444), 0);
    EXPECT_TRUE(FileUtilities::CopyFile(dir.File("src"), dir.File("ro"), 1));
    EXPECT_EQ(ReadFileBytes(dir.File("ro")), bytes);
    EXPECT_EQ(ModeOf(dir.File("ro")), 0750);
}

TEST_F(FileOperationsTest, CopyFileRefusals)
{
    ASSERT_TRUE(WriteFileBytes(dir.File("src"), "new"));
    ASSERT_TRUE(WriteFileBytes(dir.File("target"), "keep me"));

    EXPECT_FALSE(FileUtilities::CopyFile(dir.File("src"), dir.File("target"), 0));
    EXPECT_EQ(ReadFileBytes(dir.File("target")), "keep me");
    EXPECT_TRUE(log.Contains("Impossible to overwrite the file")) << log.All();

    EXPECT_FALSE(FileUtilities::CopyFile(dir.File("missing"), dir.File("x"), 0));
    EXPECT_TRUE(log.Contains("Impossible to get permissions for file")) << log.All();
    EXPECT_FALSE(FileUtilities::CopyFile(dir.File("missing"), dir.File("x"), 3));
    EXPECT_FALSE(wxFileExists(dir.File("x")));
}

TEST_F(FileOperationsTest, RenameOrCopyFileReplacesTheTarget)
{
    ASSERT_TRUE(WriteFileBytes(dir.File("src"), "new"));
    ASSERT_TRUE(WriteFileBytes(dir.File("target"), "old"));
    EXPECT_TRUE(FileUtilities::RenameOrCopyFile(dir.File("src"), dir.File("target")));
    EXPECT_EQ(ReadFileBytes(dir.File("target")), "new");
    EXPECT_FALSE(wxFileExists(dir.File("src")));
}

TEST_F(FileOperationsTest, RenameOrCopyFileAcrossFileSystems)
{
    // /dev/shm is a tmpfs; the temporary folder may or may not be another file system.
    struct stat shm, tmp;
    if (stat("/dev/shm", &shm) != 0 || stat(dir.Path().fn_str(), &tmp) != 0 || shm.st_dev == tmp.st_dev ||
        access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "no second writable file system";
    TempDir unused;
    const wxString source = wxString::Format("/dev/shm/kovel-test-%d", int(getpid()));
    ASSERT_TRUE(WriteFileBytes(source, "moved"));
    ASSERT_TRUE(WriteFileBytes(dir.File("target"), "old"));
    EXPECT_TRUE(FileUtilities::RenameOrCopyFile(source, dir.File("target")));
    EXPECT_EQ(ReadFileBytes(dir.File("target")), "moved");
    EXPECT_FALSE(wxFileExists(source));
    EXPECT_EQ(FolderEntries(dir.Path()), std::set<wxString>{ "target" });
}

TEST_F(FileOperationsTest, RenameOrCopyFileFailureKeepsBothFiles)
{
    // Before the fix: the target was deleted first, so a failed move lost it.
    ASSERT_TRUE(WriteFileBytes(dir.File("src"), "new"));
    ASSERT_TRUE(wxMkdir(dir.File("target")));
    ASSERT_TRUE(WriteFileBytes(dir.File("target/inside"), "old"));

    EXPECT_FALSE(FileUtilities::RenameOrCopyFile(dir.File("src"), dir.File("target")));
    EXPECT_TRUE(log.Contains("Could not rename")) << log.All();
    EXPECT_EQ(ReadFileBytes(dir.File("src")), "new");
    EXPECT_EQ(ReadFileBytes(dir.File("target/inside")), "old");
    EXPECT_EQ(FolderEntries(dir.Path()), (std::set<wxString>{ "src", "target" }));
}

TEST_F(FileOperationsTest, AppendFile)
{
    ASSERT_TRUE(WriteFileBytes(dir.File("dest"), "abc"));
    ASSERT_TRUE(WriteFileBytes(dir.File("src"), Pattern(5000)));
    ASSERT_TRUE(WriteFileBytes(dir.File("empty"), ""));

    EXPECT_TRUE(FileUtilities::AppendFile(dir.File("src"), dir.File("dest")));
    EXPECT_EQ(ReadFileBytes(dir.File("dest")), "abc" + Pattern(5000));
    EXPECT_TRUE(FileUtilities::AppendFile(dir.File("empty"), dir.File("dest")));
    EXPECT_EQ(ReadFileBytes(dir.File("dest")).size(), 5003u);

    EXPECT_FALSE(FileUtilities::AppendFile(dir.File("missing"), dir.File("dest")));
    EXPECT_FALSE(FileUtilities::AppendFile(dir.File("src"), dir.File("nofolder/dest")));
    // Appending a file to itself would never reach its end.
    EXPECT_FALSE(FileUtilities::AppendFile(dir.File("dest"), dir.File("dest")));
    EXPECT_EQ(ReadFileBytes(dir.File("dest")).size(), 5003u);
}

// ---------------------------------------------------------------------------
// Putting a written file in place, and the retry prompt
// ---------------------------------------------------------------------------

TEST_F(FileOperationsTest, SafelyCopyFileKeepsABackup)
{
    ASSERT_TRUE(WriteFileBytes(dir.File("new.tmp"), "new"));
    ASSERT_TRUE(WriteFileBytes(dir.File("book"), "old"));
    ASSERT_TRUE(WriteFileBytes(dir.File("book.bak"), "older"));

    EXPECT_TRUE(FileUtilities::SafelyCopyFile(dir.File("new.tmp"), dir.File("book"), dir.File("book.bak"), true));
    EXPECT_EQ(ReadFileBytes(dir.File("book")), "new");
    EXPECT_EQ(ReadFileBytes(dir.File("book.bak")), "old");
    EXPECT_EQ(FolderEntries(dir.Path()), (std::set<wxString>{ "book", "book.bak" }));

    // Without a target there is nothing to back up.
    ASSERT_TRUE(WriteFileBytes(dir.File("other.tmp"), "first"));
    EXPECT_TRUE(FileUtilities::SafelyCopyFile(dir.File("other.tmp"), dir.File("other"), dir.File("other.bak"), true));
    EXPECT_EQ(ReadFileBytes(dir.File("other")), "first");
    EXPECT_FALSE(wxFileExists(dir.File("other.bak")));

    // Without keeping one, a stale backup goes.
    ASSERT_TRUE(WriteFileBytes(dir.File("again.tmp"), "newest"));
    EXPECT_TRUE(FileUtilities::SafelyCopyFile(dir.File("again.tmp"), dir.File("book"), dir.File("book.bak"), false));
    EXPECT_EQ(ReadFileBytes(dir.File("book")), "newest");
    EXPECT_EQ(FolderEntries(dir.Path()), (std::set<wxString>{ "book", "other" }));
}

// Backups that cannot be made, as root too: a backup name below a regular
// file, and one that is taken by a folder.
class SafelyCopyFileWithoutBackup : public FileOperationsTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteFileBytes(dir.File("new.tmp"), "new"));
        ASSERT_TRUE(WriteFileBytes(dir.File("book"), "old"));
        ASSERT_TRUE(WriteFileBytes(dir.File("plain"), "a file, not a folder"));
        ASSERT_TRUE(wxMkdir(dir.File("book.bak")));
        backup = dir.File(GetParam());
    }

    bool Save() { return FileUtilities::SafelyCopyFile(dir.File("new.tmp"), dir.File("book"), backup, true); }

    wxString backup;
    const std::set<wxString> before{ "new.tmp", "book", "plain", "book.bak" };
    const std::set<wxString> after{ "book", "plain", "book.bak" };
};

TEST_P(SafelyCopyFileWithoutBackup, AsksAndKeepsEverythingOnNo)
{
    // Before the fix the target was replaced without a word.
    int asked = 0;
    wxString message, caption;
    RetryHandlerSetter setter([&](const wxString& m, const wxString& c, wxWindow*) {
        ++asked;
        message = m;
        caption = c;
        return false;
    });
    EXPECT_FALSE(Save());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(message, "Could not keep the old " + dir.File("book") + " as " + backup + ".\nSave without a backup?");
    EXPECT_EQ(caption, "File Saving");
    EXPECT_EQ(ReadFileBytes(dir.File("book")), "old");
    EXPECT_EQ(ReadFileBytes(dir.File("new.tmp")), "new");
    EXPECT_EQ(FolderEntries(dir.Path()), before);
    EXPECT_TRUE(log.Has(wxLOG_Error, "Could not keep the old")) << log.All();
}

TEST_P(SafelyCopyFileWithoutBackup, ReplacesWithAWarningWhenNobodyCanAnswer)
{
    // No handler and no window (tests), and quiet mode even over a handler's No.
    EXPECT_TRUE(Save());
    EXPECT_EQ(ReadFileBytes(dir.File("book")), "new");
    EXPECT_EQ(FolderEntries(dir.Path()), after);
    EXPECT_TRUE(log.Has(wxLOG_Warning, "Could not keep the old " + dir.File("book") + " as " + backup + ".")) << log.All();
    EXPECT_EQ(log.Count(wxLOG_Error), 0u) << log.All();

    ASSERT_TRUE(WriteFileBytes(dir.File("new.tmp"), "newer"));
    RetryHandlerSetter no([](const wxString&, const wxString&, wxWindow*) { return false; });
    const bool wasQuiet = FileUtilities::SetQuietMode(true);
    const bool saved = Save();
    FileUtilities::SetQuietMode(wasQuiet);
    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadFileBytes(dir.File("book")), "newer");
    EXPECT_EQ(FolderEntries(dir.Path()), after);
}

INSTANTIATE_TEST_SUITE_P(Backups, SafelyCopyFileWithoutBackup, testing::Values("plain/book.bak", "book.bak"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "UnderAFile" : "TakenByAFolder");
                         });

TEST_F(FileOperationsTest, SafelyCopyFileFailureAnswersNoWhenNobodyCanAnswer)
{
    // Before the fix: the target was deleted before the new file was in
    // place, so a failure lost it.
    ASSERT_TRUE(WriteFileBytes(dir.File("new.tmp"), "new"));
    ASSERT_TRUE(wxMkdir(dir.File("book")));
    ASSERT_TRUE(WriteFileBytes(dir.File("book/inside"), "old"));

    // No handler, no top window (tests): the answer is No, and it is logged.
    EXPECT_FALSE(FileUtilities::SafelyCopyFile(dir.File("new.tmp"), dir.File("book"), "", false));
    EXPECT_TRUE(log.Contains("Sorry, could not write to " + dir.File("book") + ".")) << log.All();
    EXPECT_FALSE(log.Contains("Try again?")) << log.All();
    EXPECT_EQ(ReadFileBytes(dir.File("new.tmp")), "new");
    EXPECT_EQ(ReadFileBytes(dir.File("book/inside")), "old");
    EXPECT_EQ(FolderEntries(dir.Path()), (std::set<wxString>{ "new.tmp", "book" }));
}

TEST_F(FileOperationsTest, SafelyCopyFileRetriesWhileTheHandlerSaysYes)
{
    ASSERT_TRUE(WriteFileBytes(dir.File("new.tmp"), "new"));
    ASSERT_TRUE(wxMkdir(dir.File("book")));

    int asked = 0;
    wxString message, caption;
    RetryHandlerSetter setter([&](const wxString& m, const wxString& c, wxWindow*) {
        ++asked;
        message = m;
        caption = c;
        wxRmdir(dir.File("book")); // the user removes the cause, then says Yes
        return true;
    });
    EXPECT_TRUE(FileUtilities::SafelyCopyFile(dir.File("new.tmp"), dir.File("book"), "", false));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(message, "Sorry, could not write to " + dir.File("book") + ".\nTry again?");
    EXPECT_EQ(caption, "File Saving");
    EXPECT_EQ(ReadFileBytes(dir.File("book")), "new");
    EXPECT_EQ(FolderEntries(dir.Path()), std::set<wxString>{ "book" });
}

TEST_F(FileOperationsTest, QuietModeAnswersNoWithoutAsking)
{
    int asked = 0;
    RetryHandlerSetter setter([&](const wxString&, const wxString&, wxWindow*) { ++asked; return true; });
    const bool wasQuiet = FileUtilities::SetQuietMode(true);
    EXPECT_TRUE(FileUtilities::IsQuietMode());
    const bool retry = FileUtilities::AskToRetry("Could not save x.\nTry again?", "File Save Problem");
    FileUtilities::SetQuietMode(wasQuiet);

    EXPECT_FALSE(retry);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(log.Contains("Could not save x.")) << log.All();

    // A handler's No is logged too; a message without a line break is logged whole.
    RetryHandlerSetter no([](const wxString&, const wxString&, wxWindow*) { return false; });
    EXPECT_FALSE(FileUtilities::AskToRetry("Disk full", "Caption"));
    EXPECT_TRUE(log.Contains("Disk full")) << log.All();
}

TEST_F(FileOperationsTest, DefaultPromptAsksOverTheTopWindow)
{
    wxFrame* frame = new wxFrame(NULL, wxID_ANY, "Kovel");
    wxTheApp->SetTopWindow(frame);
    wxString message, caption;
    long style = 0;
    bool retry = true;
    wxTEST_DIALOG(retry = FileUtilities::AskToRetry("Could not save x.\nTry again?", "File Save Problem"),
                  ExpectRetryBox(wxID_NO, &message, &caption, &style));
    EXPECT_FALSE(retry);
    EXPECT_EQ(message, "Could not save x.\nTry again?");
    EXPECT_EQ(caption, "File Save Problem");
    EXPECT_EQ(style & (wxYES_NO | wxICON_QUESTION), long(wxYES_NO | wxICON_QUESTION));
    EXPECT_FALSE(log.Contains("Could not save x.")) << "the person has already read it";

    wxTEST_DIALOG(retry = FileUtilities::AskToRetry("Could not save x.\nTry again?", "File Save Problem"),
                  ExpectRetryBox(wxID_YES, &message, &caption, &style));
    EXPECT_TRUE(retry);

    wxTheApp->SetTopWindow(NULL);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

TEST_F(FileOperationsTest, SafelyCreateFileOutputStream)
{
    wxFileOutputStream* stream = reinterpret_cast<wxFileOutputStream*>(1);
    EXPECT_FALSE(FileUtilities::SafelyCreateFileOutputStream(&stream, dir.File("sub/out.bin")));
    EXPECT_EQ(stream, nullptr);
    EXPECT_TRUE(log.Contains("Sorry, could not write to " + dir.File("sub/out.bin") + ".")) << log.All();

    wxString caption;
    RetryHandlerSetter setter([&](const wxString&, const wxString& c, wxWindow*) {
        caption = c;
        return wxMkdir(dir.File("sub"));
    });
    ASSERT_TRUE(FileUtilities::SafelyCreateFileOutputStream(&stream, dir.File("sub/out.bin")));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(caption, "File Saving Problem");
    stream->Write("abc", 3);
    delete stream;
    EXPECT_EQ(ReadFileBytes(dir.File("sub/out.bin")), "abc");
}

TEST_F(FileOperationsTest, SafelyCreateFileForms)
{
    wxString message;
    RetryHandlerSetter setter([&](const wxString& m, const wxString&, wxWindow*) {
        message = m;
        return false;
    });
    wxFFile* ffile = NULL;
    EXPECT_FALSE(FileUtilities::SafelyCreateFile(&ffile, dir.File("no/a"), NULL, "Cannot write %s", "Mine"));
    EXPECT_EQ(ffile, nullptr);
    EXPECT_EQ(message, "Cannot write " + dir.File("no/a"));

    wxFile* file = NULL;
    EXPECT_FALSE(FileUtilities::SafelyCreateFile(&file, dir.File("no/b")));
    EXPECT_EQ(file, nullptr);

    ASSERT_TRUE(FileUtilities::SafelyCreateFile(&ffile, dir.File("a")));
    EXPECT_TRUE(ffile->IsOpened());
    delete ffile;
    ASSERT_TRUE(FileUtilities::SafelyCreateFile(&file, dir.File("b")));
    EXPECT_TRUE(file->IsOpened());
    delete file;
}

// ---------------------------------------------------------------------------
// Folders
// ---------------------------------------------------------------------------

TEST_F(FileOperationsTest, MkDirRecursively)
{
    ASSERT_TRUE(wxMkdir(dir.File("a")));
    EXPECT_TRUE(FileUtilities::MkDirRecursively(dir.File("a/b/c")));
    EXPECT_TRUE(wxDirExists(dir.File("a/b/c")));
    EXPECT_TRUE(FileUtilities::MkDirRecursively(dir.File("x\\y\\z")));
    EXPECT_TRUE(wxDirExists(dir.File("x/y/z")));
    EXPECT_TRUE(FileUtilities::MkDirRecursively(dir.File("a/b/c")));

    ASSERT_TRUE(WriteFileBytes(dir.File("file"), "x"));
    EXPECT_FALSE(FileUtilities::MkDirRecursively(dir.File("file/sub")));
    EXPECT_FALSE(FileUtilities::MkDirRecursively(""));

    // Before the fix: a relative path's first folder was never made, and a
    // single relative name reported success without making anything.
    const wxString cwd = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(dir.Path()));
    const bool nested = FileUtilities::MkDirRecursively("rel/one");
    const bool single = FileUtilities::MkDirRecursively("alone");
    wxSetWorkingDirectory(cwd);
    EXPECT_TRUE(nested);
    EXPECT_TRUE(single);
    EXPECT_TRUE(wxDirExists(dir.File("rel/one")));
    EXPECT_TRUE(wxDirExists(dir.File("alone")));
}

TEST_F(FileOperationsTest, RemoveDirRecursivelyLeavesHiddenEntries)
{
    EXPECT_FALSE(FileUtilities::RemoveDirRecursively(dir.File("missing")));

    ASSERT_TRUE(FileUtilities::MkDirRecursively(dir.File("tree/keep/deep")));
    ASSERT_TRUE(FileUtilities::MkDirRecursively(dir.File("tree/gone/deeper")));
    ASSERT_TRUE(WriteFileBytes(dir.File("tree/keep/deep/.hidden"), "x"));
    ASSERT_TRUE(WriteFileBytes(dir.File("tree/keep/visible"), "x"));
    ASSERT_TRUE(WriteFileBytes(dir.File("tree/gone/deeper/f"), "x"));
    ASSERT_TRUE(WriteFileBytes(dir.File("tree/top"), "x"));

    EXPECT_TRUE(FileUtilities::RemoveDirRecursively(dir.File("tree")));
    EXPECT_TRUE(wxFileExists(dir.File("tree/keep/deep/.hidden")));
    EXPECT_FALSE(wxFileExists(dir.File("tree/keep/visible")));
    EXPECT_FALSE(wxDirExists(dir.File("tree/gone")));
    EXPECT_FALSE(wxFileExists(dir.File("tree/top")));
    EXPECT_EQ(FolderEntries(dir.File("tree")), std::set<wxString>{ "keep" });
}

TEST_F(FileOperationsTest, RemoveDirRecursivelyDoesNotFollowLinks)
{
    // Before the fix: a link to a folder was walked into, so removing a tree
    // emptied the folder it pointed to.
    ASSERT_TRUE(WriteFileBytes(dir.File("precious"), "x"));
    ASSERT_TRUE(wxMkdir(dir.File("outside")));
    ASSERT_TRUE(WriteFileBytes(dir.File("outside/precious"), "x"));
    ASSERT_TRUE(FileUtilities::MkDirRecursively(dir.File("tree/sub")));
    ASSERT_EQ(symlink(dir.File("outside").fn_str(), dir.File("tree/link").fn_str()), 0);
    ASSERT_EQ(symlink(dir.File("precious").fn_str(), dir.File("tree/sub/filelink").fn_str()), 0);
    ASSERT_EQ(symlink("..", dir.File("tree/sub/loop").fn_str()), 0);

    ASSERT_EQ(symlink(dir.File("outside").fn_str(), dir.File("toplink").fn_str()), 0);

    EXPECT_TRUE(FileUtilities::RemoveDirRecursively(dir.File("tree")));
    EXPECT_TRUE(FileUtilities::RemoveDirRecursively(dir.File("toplink")));
    EXPECT_FALSE(wxFileName::Exists(dir.File("tree"), wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW));
    EXPECT_FALSE(wxFileName::Exists(dir.File("toplink"), wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW));
    EXPECT_EQ(ReadFileBytes(dir.File("outside/precious")), "x");
    EXPECT_EQ(ReadFileBytes(dir.File("precious")), "x");
}

TEST_F(FileOperationsTest, CopyDir)
{
    // A missing source copies nothing, but the target folder is made.
    EXPECT_TRUE(FileUtilities::CopyDir(dir.File("missing"), dir.File("made")));
    EXPECT_TRUE(wxDirExists(dir.File("made")));

    ASSERT_TRUE(FileUtilities::MkDirRecursively(dir.File("src/sub")));
    ASSERT_TRUE(WriteFileBytes(dir.File("src/a.txt"), "new a"));
    ASSERT_TRUE(WriteFileBytes(dir.File("src/b.txt"), "new b"));
    ASSERT_TRUE(WriteFileBytes(dir.File("src/c.png"), "png"));
    ASSERT_TRUE(WriteFileBytes(dir.File("src/sub/d.txt"), "d"));
    ASSERT_TRUE(wxMkdir(dir.File("dst")));
    ASSERT_TRUE(WriteFileBytes(dir.File("dst/a.txt"), "mine"));

    EXPECT_TRUE(FileUtilities::CopyDir(dir.File("src"), dir.File("dst"), true, "*.txt"));
    EXPECT_EQ(ReadFileBytes(dir.File("dst/a.txt")), "mine"); // skipped: it exists
    EXPECT_EQ(ReadFileBytes(dir.File("dst/b.txt")), "new b");
    EXPECT_FALSE(wxFileExists(dir.File("dst/c.png")));
    EXPECT_EQ(ReadFileBytes(dir.File("dst/sub/d.txt")), "d");

    // Without the sub-folder flag, only the top level.
    EXPECT_TRUE(FileUtilities::CopyDir(dir.File("src"), dir.File("flat"), false, "*", wxDIR_FILES));
    EXPECT_EQ(FolderEntries(dir.File("flat")), (std::set<wxString>{ "a.txt", "b.txt", "c.png" }));
}

TEST_F(FileOperationsTest, CopyDirReportsAFailureInAnySubFolder)
{
    ASSERT_TRUE(FileUtilities::MkDirRecursively(dir.File("src/sub1")));
    ASSERT_TRUE(FileUtilities::MkDirRecursively(dir.File("src/sub2")));
    ASSERT_TRUE(WriteFileBytes(dir.File("src/sub1/x"), "x"));
    ASSERT_TRUE(WriteFileBytes(dir.File("src/sub2/y"), "y"));
    ASSERT_TRUE(FileUtilities::MkDirRecursively(dir.File("dst/sub1/x"))); // a folder where the file goes
    ASSERT_EQ(symlink(dir.File("src").fn_str(), dir.File("src/sub2/loop").fn_str()), 0);

    EXPECT_FALSE(FileUtilities::CopyDir(dir.File("src"), dir.File("dst")));
    EXPECT_EQ(ReadFileBytes(dir.File("dst/sub2/y")), "y");
    EXPECT_FALSE(wxFileName::Exists(dir.File("dst/sub2/loop"), wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW));
}

TEST_F(FileOperationsTest, RecursiveCopy)
{
    ASSERT_TRUE(FileUtilities::MkDirRecursively(dir.File("src/a/b")));
    ASSERT_TRUE(WriteFileBytes(dir.File("src/top"), "1"));
    ASSERT_TRUE(WriteFileBytes(dir.File("src/a/b/deep"), "2"));
    ASSERT_TRUE(WriteFileBytes(dir.File("src/.hidden"), "3"));
    ASSERT_EQ(symlink("..", dir.File("src/a/up").fn_str()), 0);

    wxString error;
    EXPECT_TRUE(FileUtilities::RecursiveCopy(dir.File("src"), dir.File("dst"), &error)) << error;
    EXPECT_EQ(ReadFileBytes(dir.File("dst/top")), "1");
    EXPECT_EQ(ReadFileBytes(dir.File("dst/a/b/deep")), "2");
    EXPECT_FALSE(wxFileExists(dir.File("dst/.hidden")));
    EXPECT_EQ(FolderEntries(dir.File("dst/a")), std::set<wxString>{ "b" });

    EXPECT_FALSE(FileUtilities::RecursiveCopy(dir.File("src"), dir.File("no/parent"), &error));
    EXPECT_EQ(error, "Could not create folder " + dir.File("no/parent"));
    EXPECT_FALSE(FileUtilities::RecursiveCopy(dir.File("missing"), dir.File("dst2"), &error));
    EXPECT_EQ(error, "Could not open folder " + dir.File("missing"));
    EXPECT_FALSE(FileUtilities::RecursiveCopy(dir.File("missing"), dir.File("dst3"), NULL));
}

TEST_F(FileOperationsTest, GetSubFoldersAndDirExists)
{
    ASSERT_TRUE(FileUtilities::MkDirRecursively(dir.File("f/one")));
    ASSERT_TRUE(FileUtilities::MkDirRecursively(dir.File("f/two")));
    ASSERT_TRUE(FileUtilities::MkDirRecursively(dir.File("f/.hidden")));
    ASSERT_TRUE(WriteFileBytes(dir.File("f/file"), "x"));

    wxArrayString names;
    names.Add("earlier");
    EXPECT_TRUE(FileUtilities::GetSubFolders(dir.File("f"), names));
    names.Sort();
    EXPECT_EQ(wxJoin(names, ','), "earlier,one,two");
    wxArrayString matching;
    EXPECT_TRUE(FileUtilities::GetSubFolders(dir.File("f"), matching, "t*"));
    EXPECT_EQ(wxJoin(matching, ','), "two");
    EXPECT_FALSE(FileUtilities::GetSubFolders(dir.File("missing"), matching));

    EXPECT_TRUE(FileUtilities::DirExists(dir.File("f")));
    EXPECT_TRUE(FileUtilities::DirExists(dir.File("f/file")));
    EXPECT_FALSE(FileUtilities::DirExists(dir.File("missing")));
}

TEST_F(FileOperationsTest, ExploreFolderPassesThePathAsOneArgument)
{
    // A stand-in xdg-open on PATH records its arguments; the real one never runs.
    const wxString record = dir.File("args.txt");
    const wxString script = dir.File("xdg-open");
    ASSERT_TRUE(WriteFileBytes(script, ("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + record + ".part'; mv '" +
                                    record + ".part' '" + record + "'\n").ToStdString()));
    ASSERT_EQ(chmod(script.fn_str(), 0755), 0);
    const wxString folder = dir.File("my \"book\" $(touch pwned); x");
    ASSERT_TRUE(wxMkdir(folder));

    wxString oldPath;
    wxGetEnv("PATH", &oldPath);
    wxSetEnv("PATH", dir.Path() + ":" + oldPath);
    const wxString cwd = wxGetCwd();
    wxSetWorkingDirectory(dir.Path());
    EXPECT_TRUE(FileUtilities::ExploreFolder(folder));
    wxSetEnv("PATH", oldPath);
    wxSetWorkingDirectory(cwd);

    for (int i = 0; i < 100 && !wxFileExists(record); ++i)
        wxMilliSleep(50);
    EXPECT_EQ(ReadFileBytes(record), ("1|" + folder + "|").ToStdString());
    EXPECT_FALSE(wxFileExists(dir.File("pwned")));
}

// ---------------------------------------------------------------------------
// Permissions and access
// ---------------------------------------------------------------------------

TEST_F(FileOperationsTest, ModesAndChmod)
{
    ASSERT_TRUE(WriteFileBytes(dir.File("f"), "x"));
    EXPECT_TRUE(FileUtilities::Chmod(dir.File("f"), 0600));
    EXPECT_EQ(FileUtilities::GetFileMode(dir.File("f")) & 07777, 0600);
    EXPECT_TRUE(S_ISREG(FileUtilities::GetFileMode(dir.File("f"))));
    EXPECT_TRUE(FileUtilities::Chmod(dir.File("f"), 0555, true));
    EXPECT_EQ(ModeOf(dir.File("f")), 0555);

    const mode_t oldMask = umask(027);
    const int defaultMode = FileUtilities::GetFileMode(dir.File("missing"));
    const int emptyMode = FileUtilities::GetFileMode("");
    const mode_t maskAfter = umask(oldMask);
    EXPECT_EQ(defaultMode, 0640);
    EXPECT_EQ(emptyMode, 0640);
    EXPECT_EQ(maskAfter, mode_t(027)); // reading the umask leaves it as it was

    EXPECT_FALSE(FileUtilities::Chmod(dir.File("missing"), 0600));
    EXPECT_TRUE(log.Contains("Failed to set file permission for " + dir.File("missing"))) << log.All();
}

TEST_F(FileOperationsTest, FindAndChmod)
{
    ASSERT_TRUE(FileUtilities::MkDirRecursively(dir.File("t/sub/.hid")));
    for (const char* name : { "t/run.sh", "t/sub/.hid/run.sh", "t/sub/run.sh.bak", "t/other" })
    {
        ASSERT_TRUE(WriteFileBytes(dir.File(name), "x"));
        ASSERT_EQ(chmod(dir.File(name).fn_str(), 0644), 0);
    }
    EXPECT_TRUE(FileUtilities::FindAndChmod(dir.File("t"), "run.sh", 0755));
    EXPECT_EQ(ModeOf(dir.File("t/run.sh")), 0755);
    EXPECT_EQ(ModeOf(dir.File("t/sub/.hid/run.sh")), 0755);
    EXPECT_EQ(ModeOf(dir.File("t/sub/run.sh.bak")), 0644);
    EXPECT_EQ(ModeOf(dir.File("t/other")), 0644);

    EXPECT_FALSE(FileUtilities::FindAndChmod(dir.File("t"), "absent", 0755));
    ASSERT_TRUE(wxMkdir(dir.File("empty")));
    EXPECT_FALSE(FileUtilities::FindAndChmod(dir.File("empty"), "run.sh", 0755));
}

TEST_F(FileOperationsTest, ReadOnlyChecks)
{
    EXPECT_FALSE(FileUtilities::IsReadOnly(dir.File("missing")));
    EXPECT_FALSE(FileUtilities::IsDirReadOnly(dir.File("missing")));
    ASSERT_TRUE(WriteFileBytes(dir.File("f"), "x"));
    EXPECT_FALSE(FileUtilities::IsReadOnly(dir.File("f")));
    EXPECT_FALSE(FileUtilities::IsDirReadOnly(dir.Path()));
    ASSERT_EQ(chmod(dir.File("f").fn_str(), 0444), 0);
    ASSERT_TRUE(wxMkdir(dir.File("ro")));
    ASSERT_EQ(chmod(dir.File("ro").fn_str(), 0555), 0);
    RunWithoutPrivileges(dir.Path(), [&] {
        EXPECT_TRUE(FileUtilities::IsReadOnly(dir.File("f")));
        EXPECT_TRUE(FileUtilities::IsDirReadOnly(dir.File("ro")));
        EXPECT_FALSE(FileUtilities::CanWriteTo(dir.File("ro")));
    });
}

TEST_F(FileOperationsTest, CanWriteToLeavesTheUsersFilesAlone)
{
    // Before the fix: the probe was folder/test.txt, overwritten and deleted.
    ASSERT_TRUE(WriteFileBytes(dir.File("test.txt"), "the user's notes"));
    EXPECT_TRUE(FileUtilities::CanWriteTo(dir.Path()));
    EXPECT_EQ(ReadFileBytes(dir.File("test.txt")), "the user's notes");
    EXPECT_EQ(FolderEntries(dir.Path()), std::set<wxString>{ "test.txt" });
    EXPECT_FALSE(FileUtilities::CanWriteTo(dir.File("missing")));
}

TEST_F(FileOperationsTest, GetExtendedAttribute)
{
    ASSERT_TRUE(WriteFileBytes(dir.File("f"), "x"));
    const std::string value = "h\xC3\xA9llo";
    if (setxattr(dir.File("f").fn_str(), "user.kovel.test", value.data(), value.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes";
    wxString read;
    EXPECT_TRUE(FileUtilities::GetExtendedAttribute(dir.File("f"), "user.kovel.test", read));
    EXPECT_EQ(read, wxString::FromUTF8(value.c_str()));
    EXPECT_FALSE(FileUtilities::GetExtendedAttribute(dir.File("f"), "user.kovel.none", read));
    EXPECT_FALSE(FileUtilities::GetExtendedAttribute(dir.File("missing"), "user.kovel.test", read));
}

// ---------------------------------------------------------------------------
// Stream copies
// ---------------------------------------------------------------------------

TEST_F(FileOperationsTest, SizedCopiesWriteOnlyWhatWasRead)
{
    const std::string bytes = Pattern(2500);
    {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxMemoryOutputStream out;
        EXPECT_TRUE(FileUtilities::BufferedCopy(in, out, size_t(2500)));
        ASSERT_EQ(out.GetLength(), 2500);
        EXPECT_EQ(ByteStringOf(out), bytes);
    }
    {
        // Before the fix: a short input was padded with stale buffer bytes
        // and the copy reported success.
        wxMemoryInputStream in(bytes.data(), 1500);
        wxMemoryOutputStream out;
        EXPECT_FALSE(FileUtilities::BufferedCopy2(in, out, wxLongLong(2500)));
        EXPECT_EQ(out.GetLength(), 1500);
    }
    {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxMemoryOutputStream out;
        EXPECT_TRUE(FileUtilities::BufferedCopy(in, out, size_t(0)));
        EXPECT_EQ(out.GetLength(), 0);
    }
    {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        FailingOutputStream out(1000);
        EXPECT_FALSE(FileUtilities::BufferedCopy(in, out, size_t(2500)));
    }
}

TEST_F(FileOperationsTest, UnsizedCopyRunsToTheEnd)
{
    const std::string bytes = Pattern(3333);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxMemoryOutputStream out;
    EXPECT_TRUE(FileUtilities::BufferedCopy(in, out));
    EXPECT_EQ(out.GetLength(), 3333);

    wxMemoryInputStream empty("", 0);
    EXPECT_TRUE(FileUtilities::BufferedCopy(empty, out));
    EXPECT_EQ(out.GetLength(), 3333);

    wxMemoryInputStream again(bytes.data(), bytes.size());
    FailingOutputStream failing(100);
    EXPECT_FALSE(FileUtilities::BufferedCopy(again, failing));
}

TEST_F(FileOperationsTest, FileAndStreamCopies)
{
    const std::string bytes = Pattern(5000);
    ASSERT_TRUE(WriteFileBytes(dir.File("src"), bytes));

    wxMemoryOutputStream out;
    EXPECT_TRUE(FileUtilities::CopyFileToStream(out, dir.File("src")));
    EXPECT_EQ(out.GetLength(), 5000);
    EXPECT_FALSE(FileUtilities::CopyFileToStream(out, dir.File("missing")));

    wxMemoryInputStream in(bytes.data(), bytes.size());
    ASSERT_TRUE(WriteFileBytes(dir.File("dst"), "longer old content that must go away entirely......"));
    EXPECT_TRUE(FileUtilities::CopyStreamToFile(in, dir.File("dst"), 4000));
    EXPECT_EQ(ReadFileBytes(dir.File("dst")), bytes.substr(0, 4000));

    wxMemoryInputStream shortIn(bytes.data(), 10);
    EXPECT_FALSE(FileUtilities::CopyStreamToFile2(shortIn, dir.File("dst2"), wxLongLong(20)));
    wxMemoryInputStream in2(bytes.data(), bytes.size());
    EXPECT_FALSE(FileUtilities::CopyStreamToFile(in2, dir.File("no/dst"), 10));
}
