// Covers components/src/dovet/dvfileutils.cpp: safe writing, copies, blocks,
// stream output, read-only files, paths and extensions.
#include "dovet/dvfileutils.h"

#include "dovet/dvmodule.h"
#include "dvtestsupport.h"
#include "unprivileged.h"
#include "fileutils/fileutils.h"
#include "testbytes.h"
#include "testfiles.h"
#include "testlog.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using kovel::test::ByteStringOf;
using kovel::test::CapturedLog;
using kovel::test::ModeOf;
using kovel::test::ReadFileBytes;
using kovel::test::TempDir;
using kovel::test::WriteFileBytes;
using dvtest::ScriptedPrompts;

namespace {

// ---------------------------------------------------------------------------
// Temporary files and safe writing
// ---------------------------------------------------------------------------

TEST(dvCreateTempFileName, TakesTheModelsModeOrTheUmask)
{
    TempDir dir;
    const wxString model = dir.File(wxS("model.txt"));
    ASSERT_TRUE(WriteFileBytes(model, "m"));
    ASSERT_EQ(chmod(model.fn_str(), 0600), 0);

    const wxString fromModel = dvCreateTempFileName(dir.File(wxS("project")), model);
    ASSERT_FALSE(fromModel.empty());
    EXPECT_TRUE(fromModel.StartsWith(dir.File(wxS("project"))));
    EXPECT_EQ(ModeOf(fromModel), 0600);

    const mode_t previous = umask(022);
    const wxString fresh = dvCreateTempFileName(dir.File(wxS("project")), wxEmptyString);
    const wxString missingModel = dvCreateTempFileName(dir.File(wxS("project")), dir.File(wxS("none")));
    umask(previous);
    EXPECT_EQ(ModeOf(fresh), 0644);
    EXPECT_EQ(ModeOf(missingModel), 0644);
    EXPECT_NE(fresh, missingModel);
}

TEST(dvSafelyCopyFile, MovesIntoPlaceKeepingABackup)
{
    TempDir dir;
    const wxString target = dir.File(wxS("project.idx"));
    const wxString backup = target + wxS(".bak");

    // No target yet: renamed straight into place, no backup.
    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("t1")), "first"));
    EXPECT_TRUE(dvSafelyCopyFile(dir.File(wxS("t1")), target, backup, true));
    EXPECT_EQ(ReadFileBytes(target), "first");
    EXPECT_FALSE(wxFileName::Exists(backup));
    EXPECT_FALSE(wxFileName::Exists(dir.File(wxS("t1"))));

    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("t2")), "second"));
    EXPECT_TRUE(dvSafelyCopyFile(dir.File(wxS("t2")), target, backup, true));
    EXPECT_EQ(ReadFileBytes(target), "second");
    EXPECT_EQ(ReadFileBytes(backup), "first");

    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("t3")), "third"));
    EXPECT_TRUE(dvSafelyCopyFile(dir.File(wxS("t3")), target, backup, false));
    EXPECT_EQ(ReadFileBytes(target), "third");
    EXPECT_FALSE(wxFileName::Exists(backup)); // the old backup goes, none is made
}

TEST(dvSafelyCopyFile, FailureAnsweredNoKeepsTheOldTarget)
{
    // Before the fix the target was deleted first, so a failed move answered
    // No left no target at all.
    TempDir dir;
    const wxString target = dir.File(wxS("project.idx"));
    ASSERT_TRUE(WriteFileBytes(target, "old"));
    ScriptedPrompts prompts({false});
    CapturedLog log;
    EXPECT_FALSE(dvSafelyCopyFile(dir.File(wxS("vanished.tmp")), target, wxEmptyString, false));
    EXPECT_EQ(ReadFileBytes(target), "old");
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].first, wxS("Sorry, could not write to ") + target + wxS(".\nTry again?"));
    EXPECT_EQ(prompts.asked[0].second, wxS("File Saving"));
}

TEST(dvSafelyCreateFileOutputStream, RetriesUntilTheFileOpensOrNo)
{
    TempDir dir;
    const wxString file = dir.File(wxS("later/out.txt"));
    {
        ScriptedPrompts prompts({false});
        CapturedLog log;
        wxFileOutputStream* stream = reinterpret_cast<wxFileOutputStream*>(1);
        EXPECT_FALSE(dvSafelyCreateFileOutputStream(&stream, file));
        EXPECT_EQ(stream, nullptr);
        ASSERT_EQ(prompts.asked.size(), 1u);
        EXPECT_EQ(prompts.asked[0].first, wxS("Sorry, could not write to ") + file + wxS(".\nTry again?"));
        EXPECT_EQ(prompts.asked[0].second, wxS("File Saving Problem"));
    }
    {
        // The user fixes the cause and answers Yes.
        ScriptedPrompts prompts({true});
        prompts.OnAsk([&] { wxMkdir(dir.File(wxS("later"))); });
        wxFileOutputStream* stream = nullptr;
        EXPECT_TRUE(dvSafelyCreateFileOutputStream(&stream, file, NULL, wxS("Cannot write %s"), wxS("Caption")));
        ASSERT_NE(stream, nullptr);
        EXPECT_TRUE(stream->IsOk());
        delete stream;
        ASSERT_EQ(prompts.asked.size(), 1u);
        EXPECT_EQ(prompts.asked[0].first, wxS("Cannot write ") + file);
        EXPECT_EQ(prompts.asked[0].second, wxS("Caption"));
    }
    {
        ScriptedPrompts prompts({});
        wxFFile* ffile = nullptr;
        EXPECT_TRUE(dvSafelyCreateFile(&ffile, dir.File(wxS("f.txt"))));
        ASSERT_NE(ffile, nullptr);
        EXPECT_TRUE(ffile->IsOpened());
        delete ffile;
        wxFile* plain = nullptr;
        CapturedLog log;
        EXPECT_FALSE(dvSafelyCreateFile(&plain, dir.File(wxS("no/such/f.txt"))));
        EXPECT_EQ(plain, nullptr);
        EXPECT_EQ(prompts.asked.size(), 1u);
    }
}

// ---------------------------------------------------------------------------
// Copies and blocks
// ---------------------------------------------------------------------------

// Records the size of every write that reaches it; can be made to fail.
class RecordingOutput : public wxOutputStream
{
public:
    std::vector<size_t> writes;
    std::string bytes;
    size_t failAfter = SIZE_MAX;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        if (bytes.size() + size > failAfter)
        {
            m_lasterror = wxSTREAM_WRITE_ERROR;
            return 0;
        }
        writes.push_back(size);
        bytes.append(static_cast<const char*>(buffer), size);
        return size;
    }
};

TEST(dvBufferedCopy, CopiesInBlocksAndReportsShortReadsAndFailedWrites)
{
    std::string source(2500, '\0');
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = char(i * 7);
    {
        wxMemoryInputStream input(source.data(), source.size());
        RecordingOutput output;
        EXPECT_TRUE(dvBufferedCopy(input, output, 2500));
        EXPECT_EQ(output.writes, (std::vector<size_t>{1024, 1024, 452}));
        EXPECT_EQ(output.bytes, source);
    }
    {
        // Before the fix: three full blocks were written, the last with stale
        // buffer bytes, and the copy reported success.
        wxMemoryInputStream input(source.data(), 1500);
        RecordingOutput output;
        EXPECT_FALSE(dvBufferedCopy(input, output, 2500));
        EXPECT_EQ(output.bytes, source.substr(0, 1500));
    }
    {
        wxMemoryInputStream input(source.data(), source.size());
        RecordingOutput output;
        output.failAfter = 2000;
        EXPECT_FALSE(dvBufferedCopy(input, output, 2500));
    }
    {
        wxMemoryInputStream input("", 0);
        RecordingOutput output;
        EXPECT_TRUE(dvBufferedCopy(input, output, 0));
    }
}

TEST(dvCopyFiles, BetweenFilesAndStreams)
{
    TempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("in.bin")), "abcdef"));
    wxMemoryOutputStream out;
    out.Write("<", 1);
    EXPECT_TRUE(dvCopyFileToStream(out, dir.File(wxS("in.bin"))));
    EXPECT_EQ(ByteStringOf(out), "<abcdef");
    CapturedLog log;
    EXPECT_FALSE(dvCopyFileToStream(out, dir.File(wxS("missing.bin"))));

    wxMemoryInputStream input("0123456789", 10);
    EXPECT_TRUE(dvCopyStreamToFile(input, dir.File(wxS("out.bin")), 4));
    EXPECT_EQ(ReadFileBytes(dir.File(wxS("out.bin"))), "0123");
    EXPECT_FALSE(dvCopyStreamToFile(input, dir.File(wxS("no/such/out.bin")), 4));
}

TEST(dvReadBlock, FillsWhatTheSourceLacksWithZeros)
{
    // Before the fix: the bytes past the stream's end were uninitialised heap.
    wxMemoryInputStream input("xyz", 3);
    std::unique_ptr<unsigned char[]> block(dvReadBlock(input, 8));
    ASSERT_TRUE(block);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(block.get()), 8), std::string("xyz\0\0\0\0\0", 8));

    TempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("b.bin")), std::string("\x01\x02", 2)));
    std::unique_ptr<unsigned char[]> fromFile(dvReadBlock(dir.File(wxS("b.bin")), 4));
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(fromFile.get()), 4), std::string("\x01\x02\0\0", 4));
    EXPECT_EQ(dvReadBlock(dir.File(wxS("missing.bin")), 4), nullptr);
}

TEST(dvWriteBlock, ReportsTheStreamsStateAfterWriting)
{
    unsigned char data[] = {1, 2, 3, 4, 5, 6, 7, 8};
    wxMemoryOutputStream grows;
    EXPECT_TRUE(dvWriteBlock(grows, data, 8));
    EXPECT_EQ(grows.GetLength(), 8);

    RecordingOutput full;
    full.failAfter = 4;
    EXPECT_FALSE(dvWriteBlock(full, data, 8));

    TempDir dir;
    EXPECT_TRUE(dvWriteBlock(dir.File(wxS("b.bin")), data, 8));
    EXPECT_EQ(ReadFileBytes(dir.File(wxS("b.bin"))), std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
    CapturedLog log;
    EXPECT_FALSE(dvWriteBlock(dir.File(wxS("no/such/b.bin")), data, 8));
}

TEST(dvStreamOperators, WriteUtf8TextNumbersAndCharacters)
{
    // Before the fix the text went through the C library's conversion, which
    // in the "C" locale of a GUI program writes nothing for non-ASCII text.
    wxMemoryOutputStream out;
    out << wxString::FromUTF8("a\xC3\xA9" "b");
    EXPECT_EQ(ByteStringOf(out), "a\xC3\xA9" "b"); // three characters, four bytes

    wxMemoryOutputStream numbers;
    numbers << -42L << ' ' << 1234567890123L << 'x';
    EXPECT_EQ(ByteStringOf(numbers), "-42 1234567890123x");
}

// ---------------------------------------------------------------------------
// Read-only files and modules
// ---------------------------------------------------------------------------

TEST(dvIsReadOnly, MissingAndWritableFilesAreNotReadOnly)
{
    TempDir dir;
    EXPECT_FALSE(dvIsReadOnly(dir.File(wxS("missing.txt"))));
    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("w.txt")), "w"));
    EXPECT_FALSE(dvIsReadOnly(dir.File(wxS("w.txt"))));
    // Asked by a user whom the mode binds (root may write every file).
    ASSERT_EQ(chmod(dir.File(wxS("w.txt")).fn_str(), 0444), 0);
    for (const wxString& entry : {dir.Path(), dir.File(wxS("w.txt"))})
        ASSERT_EQ(chown(entry.fn_str(), kovel::test::UnprivilegedUid(), kovel::test::UnprivilegedGid()), 0);
    EXPECT_EQ(kovel::test::RunUnprivileged([&dir] {
                  return std::string(dvIsReadOnly(dir.File(wxS("w.txt"))) ? "read-only" : "writable");
              }),
              "read-only");
}

class CountingModule : public dvModule
{
public:
    CountingModule(std::vector<int>& calls, int id, bool handles)
        : m_calls(calls), m_id(id), m_handles(handles)
    {
        SetPriority(100 - id); // asked in the order of their ids
    }
    bool OnInit() override { return true; }
    bool OnInitUI() override { return true; }
    bool OnExit() override { return true; }
    bool OnFileReadOnly(dvProject*, const wxString& filename) override
    {
        m_calls.push_back(m_id);
        lastFile = filename;
        return m_handles;
    }
    wxString lastFile;

private:
    std::vector<int>& m_calls;
    int m_id;
    bool m_handles;
};

TEST(dvNotifyReadOnly, AsksModulesInOrderUntilOneHandlesIt)
{
    std::vector<int> calls;
    EXPECT_FALSE(dvNotifyReadOnly(nullptr, wxS("/p/book.kovel")));

    CountingModule first(calls, 1, false), second(calls, 2, true), third(calls, 3, true);
    dvModule::RegisterModule(&first);
    dvModule::RegisterModule(&second);
    dvModule::RegisterModule(&third);
    EXPECT_TRUE(dvNotifyReadOnly(nullptr, wxS("/p/book.kovel")));
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(second.lastFile, wxS("/p/book.kovel"));

    dvModule::UnregisterModule(&second);
    calls.clear();
    EXPECT_TRUE(dvNotifyReadOnly(nullptr, wxS("x")));
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));

    dvModule::UnregisterModule(&third);
    calls.clear();
    EXPECT_FALSE(dvNotifyReadOnly(nullptr, wxS("x")));
    EXPECT_EQ(calls, (std::vector<int>{1}));
    // first unregisters itself when it goes out of scope.
}

// ---------------------------------------------------------------------------
// Paths, applications, extensions
// ---------------------------------------------------------------------------

TEST(dvPaths, UrlsRoundTripAndStripExtension)
{
    const wxString path = wxString::FromUTF8("/tmp/My Books/caf\xC3\xA9 1.html");
    const wxString url = dvNativePathToURL(path);
    EXPECT_TRUE(url.StartsWith(wxS("file:")));
    EXPECT_FALSE(url.Contains(wxS(" ")));
    EXPECT_EQ(url, FileUtilities::NativePathToURL(path));
    EXPECT_EQ(dvURLToNativePath(url), path);

    struct
    {
        const char* name;
        const char* list;
        bool stripped;
        const char* after;
    } cases[] = {
        {"book.txt", "", true, "book"},
        {"notes", "", false, "notes"},
        {"notes", "txt", false, "notes"},
        {"page.htm", "html;xhtml", true, "page"},
        {"chapter.xhtml", "htm html", false, "chapter.xhtml"},
        {"/a.b/file.tar.gz", "", true, "/a.b/file.tar"},
    };
    for (const auto& c : cases)
    {
        wxString name = c.name;
        EXPECT_EQ(dvStripExtension(name, c.list), c.stripped) << c.name;
        EXPECT_EQ(name, c.after) << c.name;
    }
}

TEST(dvFindAppPath, VariableThenProgramFolderThenWorkingFolder)
{
    TempDir dir;
    ASSERT_TRUE(wxMkdir(dir.File(wxS("bin"))));
    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("bin/kovel")), ""));

    ASSERT_TRUE(wxSetEnv(wxS("KOVEL_TEST_APPDIR"), wxS("/opt/kovel")));
    EXPECT_EQ(dvFindAppPath(wxS("/usr/bin/kovel"), dir.Path(), wxS("KOVEL_TEST_APPDIR"), wxS("Kovel")),
              wxS("/opt/kovel"));
    wxUnsetEnv(wxS("KOVEL_TEST_APPDIR"));

    EXPECT_EQ(dvFindAppPath(wxS("/usr/local/bin/kovel"), dir.Path(), wxS("KOVEL_TEST_APPDIR"), wxS("Kovel")),
              wxS("/usr/local/bin"));
    EXPECT_EQ(dvFindAppPath(wxS("bin/kovel"), dir.Path() + wxS("/"), wxEmptyString, wxEmptyString),
              dir.File(wxS("bin")));
    EXPECT_EQ(dvFindAppPath(wxS("no-such-program-kovel"), dir.Path(), wxEmptyString, wxEmptyString),
              wxEmptyString);
}

} // namespace
