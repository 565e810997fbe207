// Covers components/src/fileutils/archiveextract.cpp (and the guards of archiveguards.cpp)
#include "fileutils/archiveutils.h"

#include "archivetestsupport.h"
#include "fileutils/fileutils.h"
#include "testfiles.h"
#include "testlog.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/tarstrm.h>
#include <wx/wfstream.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

using kovel::test::CapturedLog;
using kovel::test::ReadFileBytes;
using kovel::test::TempDir;
using kovel::test::WriteFileBytes;
using namespace archivetest;

namespace {

// ---------------------------------------------------------------------------
// Extracting zips
// ---------------------------------------------------------------------------

TEST(UnzipTo, ExtractsFilesIntoNewSubFolders)
{
    TempDir dir;
    const wxString zip = dir.File(wxS("book.zip"));
    const wxString accented = wxString::FromUTF8("caf\xC3\xA9.txt");
    MakeZip(zip, {{wxS("a/"), ""}, {wxS("a/b/c.txt"), "deep"}, {accented, "utf8 name"}, {wxS("top.txt"), ""}});

    CapturedLog log;
    const wxString target = dir.File(wxS("out"));
    EXPECT_TRUE(ArchiveUtilities::UnzipTo(zip, target));
    EXPECT_EQ(ReadFileBytes(target + wxS("/a/b/c.txt")), "deep");
    EXPECT_EQ(ReadFileBytes(target + wxS("/") + accented), "utf8 name");
    EXPECT_TRUE(wxFileName::FileExists(target + wxS("/top.txt")));
    EXPECT_EQ(log.Count(wxLOG_Error) + log.Count(wxLOG_Warning), 0u);
}

TEST(UnzipTo, MissingArchiveCreatesNothingAndFolderEntriesWriteNothing)
{
    TempDir dir;
    CapturedLog log;
    EXPECT_FALSE(ArchiveUtilities::UnzipTo(dir.File(wxS("missing.zip")), dir.File(wxS("out"))));
    EXPECT_FALSE(wxFileName::DirExists(dir.File(wxS("out"))));

    const wxString zip = dir.File(wxS("folders.zip"));
    MakeZip(zip, {{wxS("one/"), ""}, {wxS("one/two/"), ""}});
    EXPECT_TRUE(ArchiveUtilities::UnzipTo(zip, dir.File(wxS("out"))));
    EXPECT_TRUE(FilesUnder(dir.File(wxS("out"))).empty());
}

// Each fixture holds "good.txt" and one entry whose name must not be written.
class UnzipHostileName : public testing::TestWithParam<const char*>
{
};

TEST_P(UnzipHostileName, WritesOnlyTheHarmlessEntry)
{
    TempDir dir;
    const wxString target = dir.File(wxS("inner/out"));
    ASSERT_TRUE(FileUtilities::MkDirRecursively(target));

    CapturedLog log;
    EXPECT_TRUE(ArchiveUtilities::UnzipTo(DataFile(GetParam()), target));
    EXPECT_EQ(ReadFileBytes(target + wxS("/good.txt")), "good\n");
    // Nothing anywhere else: not beside the target, not above it.
    EXPECT_EQ(FilesUnder(dir.Path()), std::vector<std::string>{"inner/out/good.txt"});
    EXPECT_TRUE(log.Has(wxLOG_Warning, wxS("was not extracted")));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, UnzipHostileName,
                         testing::Values("entry-escapes-folder.zip", "entry-absolute-name.zip",
                                         "entry-backslash-name.zip", "entry-drive-letter.zip",
                                         "entry-nul-in-name.zip"),
                         FixtureName);

TEST(UnzipTo, DoesNotWriteThroughASymbolicLinkInTheFolder)
{
    TempDir dir;
    const wxString target = dir.File(wxS("out"));
    const wxString outside = dir.File(wxS("outside"));
    ASSERT_TRUE(wxMkdir(target) && wxMkdir(outside));
    ASSERT_EQ(symlink(outside.fn_str(), (target + wxS("/linked")).fn_str()), 0);
    const wxString zip = dir.File(wxS("through-link.zip"));
    MakeZip(zip, {{wxS("linked/planted.txt"), "x"}, {wxS("fine.txt"), "y"}});

    CapturedLog log;
    EXPECT_TRUE(ArchiveUtilities::UnzipTo(zip, target));
    EXPECT_FALSE(wxFileName::Exists(outside + wxS("/planted.txt")));
    EXPECT_EQ(ReadFileBytes(target + wxS("/fine.txt")), "y");
    EXPECT_TRUE(log.Has(wxLOG_Warning, wxS("linked/planted.txt")));
}

// The second entry of each fixture is damaged; the first, intact one stays.
class UnzipDamaged : public testing::TestWithParam<const char*>
{
};

TEST_P(UnzipDamaged, FailsWithAnErrorAndLeavesNoHalfFile)
{
    TempDir dir;
    const wxString target = dir.File(wxS("out"));
    CapturedLog log;
    EXPECT_FALSE(ArchiveUtilities::UnzipTo(DataFile(GetParam()), target));
    EXPECT_FALSE(wxFileName::Exists(target + wxS("/second.txt")));
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("damaged")));
}

TEST_P(UnzipDamaged, KeepsTheFileTheDamagedEntryWouldReplace)
{
    // Before the fix the user's file was truncated, then removed.
    TempDir dir;
    const wxString target = dir.File(wxS("out"));
    ASSERT_TRUE(wxMkdir(target));
    ASSERT_TRUE(WriteFileBytes(target + wxS("/second.txt"), "the user's own notes"));
    CapturedLog log;
    EXPECT_FALSE(ArchiveUtilities::UnzipTo(DataFile(GetParam()), target));
    EXPECT_EQ(ReadFileBytes(target + wxS("/second.txt")), "the user's own notes");
    for (const std::string& name : FilesUnder(target))
        EXPECT_TRUE(name == "good.txt" || name == "second.txt") << "left behind: " << name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, UnzipDamaged,
                         testing::Values("entry-bad-crc.zip", "entry-size-mismatch.zip",
                                         "archive-truncated.zip"),
                         FixtureName);

TEST(UnzipTo, CancelStopsBeforeTheNextEntryAndKeepsTheEarlierOnes)
{
    TempDir dir;
    const wxString zip = dir.File(wxS("three.zip"));
    MakeZip(zip, {{wxS("d/"), ""}, {wxS("one.txt"), "1"}, {wxS("two.txt"), "2"}, {wxS("three.txt"), "3"}});

    CapturedLog log;
    const wxString target = dir.File(wxS("out"));
    {
        RecordingProgress progress(2);
        EXPECT_FALSE(ArchiveUtilities::UnzipTo(zip, target, &progress));
        // Folder entries count, so the files are entries 1, 2 and 3.
        EXPECT_EQ(progress.values, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(progress.messages[0], wxS("Writing one.txt"));
    }
    EXPECT_EQ(FilesUnder(target), (std::vector<std::string>{"one.txt", "two.txt"}));
}

TEST(UnzipTo, RefusesAnEntryThatExpandsTooFar)
{
    TempDir dir;
    const wxString zip = dir.File(wxS("bomb.zip"));
    // 5 MiB of zeros deflate to a few kilobytes: far beyond 200 to 1.
    MakeZip(zip, {{wxS("small.txt"), "fine"}, {wxS("zeros.bin"), std::string(5 * 1024 * 1024, '\0')}});

    CapturedLog log;
    const wxString target = dir.File(wxS("out"));
    EXPECT_FALSE(ArchiveUtilities::UnzipTo(zip, target));
    EXPECT_EQ(FilesUnder(target), std::vector<std::string>{"small.txt"});
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("expands more than 200 times")));
}

TEST(UnzipTo, RefusesMoreContentThanTheTotalLimit)
{
    EXPECT_EQ(ArchiveUtilities::MaxTotalUncompressedSize(0), 64ull << 20);
    EXPECT_EQ(ArchiveUtilities::MaxTotalUncompressedSize(1ull << 20), 100ull << 20);
    EXPECT_EQ(ArchiveUtilities::MaxTotalUncompressedSize(1ull << 40), 4ull << 30);

    TempDir dir;
    const wxString zip = dir.File(wxS("large.zip"));
    // 17 entries of exactly 4 MiB (none is over the ratio threshold): 68 MiB
    // from an archive of some 70 KB, above the 64 MiB floor.
    std::vector<std::pair<wxString, std::string>> entries;
    for (int i = 0; i < 17; ++i)
        entries.emplace_back(wxString::Format(wxS("part%02d.bin"), i), std::string(4 * 1024 * 1024, 'a'));
    MakeZip(zip, entries);
    entries.clear();

    CapturedLog log;
    const wxString target = dir.File(wxS("out"));
    EXPECT_FALSE(ArchiveUtilities::UnzipTo(zip, target));
    EXPECT_EQ(FilesUnder(target).size(), 16u); // the 17th is removed when the limit hits
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("was not extracted completely")));
}

TEST(UnzipTo, RefusesTooManyEntriesBeforeWritingAnything)
{
    TempDir dir;
    const wxString zip = dir.File(wxS("many.zip"));
    std::vector<std::pair<wxString, std::string>> entries;
    for (int i = 0; i < 10001; ++i)
        entries.emplace_back(wxString::Format(wxS("f%05d"), i), "");
    MakeZip(zip, entries);
    EXPECT_EQ(ArchiveUtilities::GetZipEntryCount(zip), 10001);

    CapturedLog log;
    EXPECT_FALSE(ArchiveUtilities::UnzipTo(zip, dir.File(wxS("out"))));
    EXPECT_FALSE(wxFileName::DirExists(dir.File(wxS("out"))));
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("more than 10000 entries")));
}

// ---------------------------------------------------------------------------
// Extracting tars
// ---------------------------------------------------------------------------

TEST(UntarTo, WritesRegularFilesWithTheirMode)
{
    TempDir dir;
    const wxString tar = dir.File(wxS("tools.tar"));
    {
        wxFileOutputStream file(tar);
        wxTarOutputStream out(file);
        auto* script = new wxTarEntry(wxS("bin/run.sh"));
        script->SetMode(0755);
        out.PutNextEntry(script);
        out.Write("#!/bin/sh\n", 10);
        auto* notes = new wxTarEntry(wxS("notes.txt"));
        notes->SetMode(0600);
        out.PutNextEntry(notes);
        out.Write("n", 1);
        ASSERT_TRUE(out.Close());
    }
    CapturedLog log;
    const wxString target = dir.File(wxS("out"));
    EXPECT_TRUE(ArchiveUtilities::UntarTo(tar, target));
    EXPECT_EQ(ReadFileBytes(target + wxS("/bin/run.sh")), "#!/bin/sh\n");
    EXPECT_EQ(FileUtilities::GetFileMode(target + wxS("/bin/run.sh")) & 07777, 0755);
    EXPECT_EQ(FileUtilities::GetFileMode(target + wxS("/notes.txt")) & 07777, 0600);
}

TEST(UntarTo, CreatesNoLinksOrSpecialFilesAndDropsSetIdBits)
{
    TempDir dir;
    const wxString target = dir.File(wxS("out"));
    CapturedLog log;
    EXPECT_TRUE(ArchiveUtilities::UntarTo(DataFile("tar-special-entries.tar"), target));
    EXPECT_EQ(FilesUnder(target), (std::vector<std::string>{"good.txt", "run.sh"}));
    // Stored as 04755: the set-user-id bit of a foreign archive is not kept.
    EXPECT_EQ(FileUtilities::GetFileMode(target + wxS("/run.sh")) & 07777, 0755);
    struct stat st;
    EXPECT_NE(lstat((target + wxS("/link-to-passwd")).fn_str(), &st), 0);
    EXPECT_NE(lstat((target + wxS("/fifo")).fn_str(), &st), 0);
}

class UntarHostileName : public testing::TestWithParam<const char*>
{
};

TEST_P(UntarHostileName, WritesOnlyTheHarmlessEntry)
{
    TempDir dir;
    const wxString target = dir.File(wxS("inner/out"));
    ASSERT_TRUE(FileUtilities::MkDirRecursively(target));
    CapturedLog log;
    EXPECT_TRUE(ArchiveUtilities::UntarTo(DataFile(GetParam()), target));
    EXPECT_EQ(FilesUnder(dir.Path()), std::vector<std::string>{"inner/out/good.txt"});
    EXPECT_TRUE(log.Has(wxLOG_Warning, wxS("was not extracted")));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, UntarHostileName,
                         testing::Values("tar-escapes-folder.tar", "tar-absolute-name.tar"),
                         FixtureName);

TEST(UntarTo, TruncatedTarFails)
{
    TempDir dir;
    const std::string tar = ReadFileBytes(DataFile("tar-special-entries.tar"));
    const wxString cut = dir.File(wxS("cut.tar"));
    ASSERT_TRUE(WriteFileBytes(cut, tar.substr(0, 512 + 4))); // header of run.sh and 4 of its 10 bytes
    CapturedLog log;
    EXPECT_FALSE(ArchiveUtilities::UntarTo(cut, dir.File(wxS("out"))));
    EXPECT_FALSE(wxFileName::Exists(dir.File(wxS("out/run.sh"))));
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("damaged")));

    // A file of that name already there survives the damaged entry.
    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("out/run.sh")), "mine"));
    EXPECT_FALSE(ArchiveUtilities::UntarTo(cut, dir.File(wxS("out"))));
    EXPECT_EQ(ReadFileBytes(dir.File(wxS("out/run.sh"))), "mine");
    EXPECT_EQ(FilesUnder(dir.File(wxS("out"))), std::vector<std::string>{"run.sh"});
}

} // namespace
