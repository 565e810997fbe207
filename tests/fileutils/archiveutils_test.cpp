// Covers components/src/fileutils/archiveutils.cpp
#include "fileutils/archiveutils.h"

#include "archivetestsupport.h"
#include "fileutils/fileutils.h"
#include "testbytes.h"
#include "testfiles.h"
#include "testlog.h"
#include "testsupport.h"
#include "unprivileged.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>
#include <wx/zstream.h>

#include <sys/stat.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using kovel::test::ByteStringOf;
using kovel::test::CapturedLog;
using kovel::test::FolderEntries;
using kovel::test::ReadFileBytes;
using kovel::test::TempDir;
using kovel::test::WriteFileBytes;
using namespace archivetest;

namespace {

// ---------------------------------------------------------------------------
// Single entries
// ---------------------------------------------------------------------------

TEST(FindEntry, FindsByExactInternalName)
{
    TempDir dir;
    const wxString zip = dir.File(wxS("doc.odt"));
    MakeZip(zip, {{wxS("mimetype"), "application/x"}, {wxS("content.xml"), "<c/>"}, {wxS("styles.xml"), "<s/>"}});

    {
        wxFileInputStream file(zip);
        wxZipInputStream stream(file);
        std::unique_ptr<wxZipEntry> entry(ArchiveUtilities::FindEntry(stream, wxS("content.xml")));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->GetInternalName(), wxS("content.xml"));
        wxString text = wxS("kept:");
        EXPECT_TRUE(ArchiveUtilities::CopyEntryToText(stream, text, entry.get()));
        EXPECT_EQ(text, wxS("kept:<c/>"));
        // The search goes on from here: styles.xml is next, mimetype is gone.
        EXPECT_FALSE(ArchiveUtilities::FindEntry(stream, wxS("mimetype")));
    }
    {
        wxFileInputStream file(zip);
        wxZipInputStream stream(file);
        EXPECT_FALSE(ArchiveUtilities::FindEntry(stream, wxS("Content.xml")));
    }
}

TEST(CopyEntry, CopiesToFileAndRejectsDamage)
{
    TempDir dir;
    const wxString out = dir.File(wxS("second.txt"));
    {
        wxFileInputStream file(DataFile("entry-bad-crc.zip"));
        wxZipInputStream stream(file);
        std::unique_ptr<wxZipEntry> good(ArchiveUtilities::FindEntry(stream, wxS("good.txt")));
        ASSERT_TRUE(good);
        EXPECT_TRUE(ArchiveUtilities::CopyEntryToFile(stream, dir.File(wxS("good.txt")), good.get()));
        EXPECT_EQ(ReadFileBytes(dir.File(wxS("good.txt"))), "good\n");

        std::unique_ptr<wxZipEntry> damaged(ArchiveUtilities::FindEntry(stream, wxS("second.txt")));
        ASSERT_TRUE(damaged);
        CapturedLog log;
        EXPECT_FALSE(ArchiveUtilities::CopyEntryToFile(stream, out, damaged.get()));
        EXPECT_FALSE(wxFileName::Exists(out));
        EXPECT_TRUE(log.Has(wxLOG_Error, wxS("damaged")));
    }
    {
        wxFileInputStream file(DataFile("entry-size-mismatch.zip"));
        wxZipInputStream stream(file);
        std::unique_ptr<wxZipEntry> damaged(ArchiveUtilities::FindEntry(stream, wxS("second.txt")));
        ASSERT_TRUE(damaged);
        CapturedLog log;
        wxString text = wxS("before");
        EXPECT_FALSE(ArchiveUtilities::CopyEntryToText(stream, text, damaged.get()));
        EXPECT_EQ(text, wxS("before"));
    }
}

TEST(CopyEntry, AFailedCopyKeepsTheFileItWouldReplace)
{
    // Before the fix the file was truncated, then removed.
    TempDir dir;
    const wxString bomb = dir.File(wxS("bomb.zip"));
    MakeZip(bomb, {{wxS("zeros.bin"), std::string(5 * 1024 * 1024, '\0')}});
    const wxString damaged = DataFile("entry-bad-crc.zip");
    const struct
    {
        wxString zip;
        wxString entry;
        const char* why;
    } cases[] = {{damaged, wxS("second.txt"), "damaged"}, {bomb, wxS("zeros.bin"), "expands more than"}};
    const wxString out = dir.File(wxS("mine.txt"));
    for (const auto& c : cases)
    {
        ASSERT_TRUE(WriteFileBytes(out, "the user's own notes"));
        wxFileInputStream file(c.zip);
        wxZipInputStream stream(file);
        std::unique_ptr<wxZipEntry> entry(ArchiveUtilities::FindEntry(stream, c.entry));
        ASSERT_TRUE(entry);
        CapturedLog log;
        EXPECT_FALSE(ArchiveUtilities::CopyEntryToFile(stream, out, entry.get())) << c.why;
        EXPECT_TRUE(log.Has(wxLOG_Error, c.why)) << log.All();
        EXPECT_EQ(ReadFileBytes(out), "the user's own notes") << c.why;
        EXPECT_EQ(FolderEntries(dir.Path()), (std::set<wxString>{wxS("bomb.zip"), wxS("mine.txt")})) << c.why;
    }
}

TEST(GetZipEntryCount, CountsTheCentralDirectory)
{
    TempDir dir;
    EXPECT_EQ(ArchiveUtilities::GetZipEntryCount(dir.File(wxS("missing.zip"))), 0);
    const wxString zip = dir.File(wxS("three.zip"));
    MakeZip(zip, {{wxS("a/"), ""}, {wxS("a/b"), "b"}, {wxS("c"), "c"}});
    EXPECT_EQ(ArchiveUtilities::GetZipEntryCount(zip), 3);
    CapturedLog log;
    EXPECT_EQ(ArchiveUtilities::GetZipEntryCount(DataFile("archive-truncated.zip")), 0);
}

// ---------------------------------------------------------------------------
// gzip, images, copies, writing zips
// ---------------------------------------------------------------------------

std::string Compress(const std::string& text, int flags)
{
    wxMemoryOutputStream memory;
    {
        wxZlibOutputStream zlib(memory, -1, flags);
        zlib.Write(text.data(), text.size());
        zlib.Close();
    }
    return ByteStringOf(memory);
}

TEST(GUnzipTo, DecompressesGzipAndZlib)
{
    TempDir dir;
    const std::string text = "Chapter one.\n" + std::string(3000, 'x');
    for (int flags : {wxZLIB_GZIP, wxZLIB_ZLIB})
    {
        const wxString input = dir.File(wxS("in.gz"));
        ASSERT_TRUE(WriteFileBytes(input, Compress(text, flags)));
        const wxString output = dir.File(wxS("out.txt"));
        ASSERT_TRUE(WriteFileBytes(output, "old content that is longer than nothing"));
        EXPECT_TRUE(ArchiveUtilities::GUnzipTo(input, output));
        EXPECT_EQ(ReadFileBytes(output), text);
    }
}

TEST(GUnzipTo, DamagedOrMissingInputFailsAndKeepsTheOutput)
{
    TempDir dir;
    const wxString output = dir.File(wxS("out.txt"));
    ASSERT_TRUE(WriteFileBytes(output, "keep me"));
    CapturedLog log;

    EXPECT_FALSE(ArchiveUtilities::GUnzipTo(dir.File(wxS("missing.gz")), output));

    std::string gz = Compress(std::string(5000, 'y') + "end", wxZLIB_GZIP);
    const wxString truncated = dir.File(wxS("truncated.gz"));
    ASSERT_TRUE(WriteFileBytes(truncated, gz.substr(0, gz.size() / 2)));
    EXPECT_FALSE(ArchiveUtilities::GUnzipTo(truncated, output));

    gz[gz.size() - 6] ^= 0x55; // the CRC in the gzip trailer
    const wxString badCrc = dir.File(wxS("bad-crc.gz"));
    ASSERT_TRUE(WriteFileBytes(badCrc, gz));
    EXPECT_FALSE(ArchiveUtilities::GUnzipTo(badCrc, output));

    EXPECT_EQ(ReadFileBytes(output), "keep me");
    EXPECT_EQ(FilesUnder(dir.Path()),
              (std::vector<std::string>{"bad-crc.gz", "out.txt", "truncated.gz"}));
    EXPECT_GE(log.Count(wxLOG_Error), 2u);
}

TEST(ExtractImage, LoadsFromAFileAndFromInsideAZip)
{
    TempDir dir;
    wxImage picture(4, 3);
    picture.SetRGB(1, 1, 10, 20, 30);
    wxMemoryOutputStream png;
    ASSERT_TRUE(picture.SaveFile(png, wxBITMAP_TYPE_PNG));
    const std::string bytes = ByteStringOf(png);
    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("loose.png")), bytes));
    const wxString zip = dir.File(wxS("pictures.cbz"));
    MakeZip(zip, {{wxS("pages/p1.png"), bytes}});

    wxImage loaded;
    EXPECT_TRUE(ArchiveUtilities::ExtractImage(dir.File(wxS("loose.png")), loaded, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(loaded.GetSize(), wxSize(4, 3));

    wxImage fromZip;
    const wxString location = FileUtilities::NativePathToURL(zip) + wxS("#zip:pages/p1.png");
    EXPECT_TRUE(ArchiveUtilities::ExtractImage(location, fromZip, wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(fromZip.IsOk());
    EXPECT_EQ(fromZip.GetGreen(1, 1), 20);

    wxImage none;
    EXPECT_FALSE(ArchiveUtilities::ExtractImage(FileUtilities::NativePathToURL(zip) + wxS("#zip:nope.png"),
                                                none, wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(ArchiveUtilities::ExtractImage(zip, none, wxBITMAP_TYPE_PNG)); // not an image
}

TEST(CopyTo, KeepsRelativePlacesAndReportsProgress)
{
    TempDir dir;
    const wxString base = dir.File(wxS("book"));
    ASSERT_TRUE(FileUtilities::MkDirRecursively(base + wxS("/images/small")));
    ASSERT_TRUE(WriteFileBytes(base + wxS("/index.html"), "i"));
    ASSERT_TRUE(WriteFileBytes(base + wxS("/images/small/a.png"), "a"));

    wxArrayString files;
    files.Add(base + wxS("/index.html"));
    files.Add(base + wxS("/images/small/a.png"));
    const wxString target = dir.File(wxS("help"));
    EXPECT_TRUE(ArchiveUtilities::CopyTo(base, wxArrayString(), target));
    {
        RecordingProgress progress;
        EXPECT_TRUE(ArchiveUtilities::CopyTo(base, files, target, &progress));
        EXPECT_EQ(progress.values, (std::vector<int>{0, 1}));
        EXPECT_EQ(progress.messages[1], wxS("Writing images/small/a.png"));
    }
    EXPECT_EQ(FilesUnder(target), (std::vector<std::string>{"images/small/a.png", "index.html"}));
}

TEST(CopyTo, RefusesAFileOutsideTheBase)
{
    TempDir dir;
    const wxString base = dir.File(wxS("book"));
    ASSERT_TRUE(wxMkdir(base));
    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("elsewhere.txt")), "e"));
    wxArrayString files;
    files.Add(dir.File(wxS("elsewhere.txt")));

    CapturedLog log;
    const wxString target = dir.File(wxS("deep/help"));
    EXPECT_FALSE(ArchiveUtilities::CopyTo(base, files, target));
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("is not inside")));
    EXPECT_FALSE(wxFileName::Exists(dir.File(wxS("deep/elsewhere.txt"))));
}

TEST(CreateZipArchive, SkipsMissingFilesAndReplacesAnOldZip)
{
    TempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("b.txt")), "bee"));
    const wxString zip = dir.File(wxS("out.zip"));
    MakeZip(zip, {{wxS("old.txt"), "old"}});

    wxArrayString files, names;
    files.Add(dir.File(wxS("missing.txt")));
    names.Add(wxS("first.txt"));
    files.Add(dir.File(wxS("b.txt")));
    names.Add(wxS("folder/second.txt"));
    CapturedLog log;
    EXPECT_TRUE(ArchiveUtilities::CreateZipArchive(zip, files, names));
    EXPECT_EQ(log.Count(wxLOG_Error), 0u);

    wxFileInputStream file(zip);
    wxZipInputStream stream(file);
    std::unique_ptr<wxZipEntry> entry(stream.GetNextEntry());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetInternalName(), wxS("folder/second.txt"));
    wxString text;
    EXPECT_TRUE(ArchiveUtilities::CopyEntryToText(stream, text, entry.get()));
    EXPECT_EQ(text, wxS("bee"));
    EXPECT_FALSE(stream.GetNextEntry());
    EXPECT_EQ(FilesUnder(dir.Path()), (std::vector<std::string>{"b.txt", "out.zip"}));
}

TEST(CreateZipArchive, MissingFolderFailsWithoutWritingAnything)
{
    TempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("a.txt")), "a"));
    wxArrayString files, names;
    files.Add(dir.File(wxS("a.txt")));
    names.Add(wxS("a.txt"));
    CapturedLog log;
    EXPECT_FALSE(ArchiveUtilities::CreateZipArchive(dir.File(wxS("no/such/folder/out.zip")), files, names));
}

TEST(CreateZipArchive, UnreadableFileIsReportedAndTheRestWritten)
{
    TempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("a.txt")), "a"));
    ASSERT_EQ(chmod(dir.File(wxS("a.txt")).fn_str(), 0644), 0);
    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("secret.txt")), "s"));
    ASSERT_EQ(chmod(dir.File(wxS("secret.txt")).fn_str(), 0), 0);
    wxArrayString files, names;
    files.Add(dir.File(wxS("a.txt")));
    names.Add(wxS("a.txt"));
    files.Add(dir.File(wxS("secret.txt")));
    names.Add(wxS("secret.txt"));
    kovel::test::RunWithoutPrivileges(dir.Path(), [&] {
        CapturedLog log;
        const wxString zip = dir.File(wxS("out.zip"));
        EXPECT_FALSE(ArchiveUtilities::CreateZipArchive(zip, files, names));
        EXPECT_TRUE(log.Has(wxLOG_Error, wxS("Could not add ") + dir.File(wxS("secret.txt")) + wxS(" to archive.")));
        EXPECT_EQ(ArchiveUtilities::GetZipEntryCount(zip), 1);
    });
}

} // namespace
