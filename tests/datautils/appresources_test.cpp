// Covers components/src/datautils/appresources.cpp
#include "datautils/appresources.h"

#include "resourcezip.h"
#include "testfiles.h"
#include "testlog.h"
#include "testsupport.h"
#include "uiutils/hidpi.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>

#include <memory>

namespace {

using kovel::test::CapturedLog;
using kovel::test::MakePng;
using kovel::test::ReadFileBytes;
using kovel::test::TempDir;
using kovel::test::WriteFileBytes;
using kovel::test::WriteZip;
using kovel::test::ZipEntry;

// Puts the bitmap scale into a fixed mode for one test.
class BitmapModeScope
{
public:
    explicit BitmapModeScope(int mode) : m_previous(HiDPI::GetRetinaBitmapMode())
    {
        HiDPI::SetRetinaBitmapMode(mode);
    }
    ~BitmapModeScope() { HiDPI::SetRetinaBitmapMode(m_previous); }

private:
    int m_previous;
};

class AppResources : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wxMkdir(m_dir.File(wxS("Resources"))));
        ASSERT_TRUE(WriteZip(m_dir.File(wxS("kovel.bin")), Entries()));
        ASSERT_TRUE(m_resources.Init(m_dir.Path(), wxS("kovel.bin")));
    }

    virtual std::vector<ZipEntry> Entries()
    {
        return {
            {wxS("Resources/pic.png"), MakePng(4, 3)},
            {wxS("Resources/pic@2x.png"), MakePng(8, 6)},
            {wxS("Resources/plain.png"), MakePng(5, 5)},
            {wxS("Resources/nodot"), MakePng(2, 2)},
            {wxS("Resources/nodot@2x"), MakePng(9, 9)},
            {wxS("Resources/broken.png"), "not a png"},
            {wxS("Resources/hello.txt"), "h\xc3\xa9llo\nworld"},
            {wxS("Resources/latin1.txt"), "caf\xe9"},
            {wxS("Resources/zero.txt"), std::string("ab\0cd", 5)},
            {wxS("Resources/empty.txt"), ""},
            {wxS("Resources/list.txt"), "one\r\n\r\ntwo\rthree\n   \nlast"},
            {wxS("Resources/binary.dat"), std::string("\x00\xff\x80 zero\x00", 9)},
            {wxS("Resources/damaged.txt"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ", true},
        };
    }

    TempDir m_dir;
    wxAppResources m_resources;
};

TEST_F(AppResources, PathsAndURLs)
{
    EXPECT_EQ(m_resources.GetAppResourcesFilename(), m_dir.File(wxS("kovel.bin")));
    const wxString url = m_resources.GetAppResourcesURL();
    EXPECT_TRUE(url.StartsWith(wxS("file:"))) << url;
    EXPECT_EQ(m_resources.GetFullResourceName(wxS("Resources/a b.png")), url + wxS("#zip:Resources/a b.png"));

    wxAppResources absolute;
    absolute.Init(wxS("/app"), wxS("/elsewhere/x.bin"));
    EXPECT_EQ(absolute.GetAppResourcesFilename(), wxS("/elsewhere/x.bin"));

    // Exactly one slash between folder and path, no normalising.
    struct Case
    {
        const char* folder;
        const char* path;
        const char* full;
    };
    const Case cases[] = {
        {"/app", "x/y", "/app/x/y"},
        {"/app/", "x", "/app/x"},
        {"/app", "/x", "/app/x"},
        {"/app", "../x", "/app/../x"},
    };
    for (const Case& c : cases)
    {
        wxAppResources resources;
        resources.Init(c.folder, wxS("r.bin"));
        EXPECT_EQ(resources.GetFullAppPath(c.path), wxString(c.full));
    }
}

TEST_F(AppResources, LoadsBitmapsFromTheArchiveBeforeLooseFiles)
{
    // A loose file of another size shows which one was taken.
    ASSERT_TRUE(WriteFileBytes(m_dir.File(wxS("Resources/pic.png")), MakePng(7, 7)));
    ASSERT_TRUE(WriteFileBytes(m_dir.File(wxS("Resources/loose.png")), MakePng(6, 2)));

    CapturedLog log;
    wxBitmap bitmap;
    EXPECT_TRUE(m_resources.LoadBitmapResource(bitmap, wxS("Resources/pic.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(bitmap.GetSize(), wxSize(4, 3));
    EXPECT_TRUE(log.Errors().empty());

    // Missing from the archive: the loose file loads and the error is logged all the same.
    EXPECT_TRUE(m_resources.LoadBitmapResource(bitmap, wxS("Resources/loose.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(bitmap.GetSize(), wxSize(6, 2));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], wxS("Failed to load bitmap from resources: ") +
                                   m_resources.GetFullResourceName(wxS("Resources/loose.png")));

    // In neither place: false and an invalid bitmap, even when it was valid before.
    EXPECT_FALSE(m_resources.LoadBitmapResource(bitmap, wxS("Resources/none.png"), wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(bitmap.IsOk());

    // An entry that does not decode falls through to the loose file.
    ASSERT_TRUE(WriteFileBytes(m_dir.File(wxS("Resources/broken.png")), MakePng(3, 3)));
    EXPECT_TRUE(m_resources.LoadBitmapResource(bitmap, wxS("Resources/broken.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(bitmap.GetSize(), wxSize(3, 3));
}

TEST_F(AppResources, MissingArchiveBehavesLikeMissingEntries)
{
    wxAppResources missing;
    missing.Init(m_dir.Path(), wxS("absent.bin"));
    CapturedLog log;
    wxString text = wxS("untouched");
    EXPECT_FALSE(missing.LoadTextResource(text, wxS("Resources/hello.txt")));
    EXPECT_EQ(text, wxS("untouched"));
    wxArrayString array;
    EXPECT_FALSE(missing.GetArray(wxS("Resources/list.txt"), array));
    wxImage image;
    EXPECT_FALSE(missing.LoadImageResource(image, wxS("Resources/pic.png"), wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AppResources, ScalingPrefersTheDoubleResolutionTwinOnHighResolutionScreens)
{
    CapturedLog log;
    wxBitmap bitmap;
    {
        BitmapModeScope hiRes(2);
        EXPECT_TRUE(m_resources.LoadBitmapResourceWithScaling(bitmap, wxS("Resources/pic.png"),
                                                              wxBITMAP_TYPE_PNG, 1.25));
        EXPECT_EQ(bitmap.GetScaleFactor(), 2.0);
        EXPECT_EQ(bitmap.GetSize(), wxSize(8, 6));

        // No twin: the normal entry at scale 1.0.
        EXPECT_TRUE(m_resources.LoadBitmapResourceWithScaling(bitmap, wxS("Resources/plain.png"),
                                                              wxBITMAP_TYPE_PNG, 1.25));
        EXPECT_EQ(bitmap.GetScaleFactor(), 1.0);
        EXPECT_EQ(bitmap.GetSize(), wxSize(5, 5));

        // A name without an extension has no twin, though "nodot@2x" exists.
        EXPECT_TRUE(m_resources.LoadBitmapResourceWithScaling(bitmap, wxS("Resources/nodot"),
                                                              wxBITMAP_TYPE_PNG, 1.25));
        EXPECT_EQ(bitmap.GetSize(), wxSize(2, 2));
    }
    {
        BitmapModeScope plain(1);
        EXPECT_TRUE(m_resources.LoadBitmapResourceWithScaling(bitmap, wxS("Resources/pic.png"),
                                                              wxBITMAP_TYPE_PNG, 1.25));
        EXPECT_EQ(bitmap.GetScaleFactor(), 1.0);
        EXPECT_EQ(bitmap.GetSize(), wxSize(4, 3));
    }
    EXPECT_TRUE(log.Errors().empty());

    // Missing everywhere: one error and false.
    EXPECT_FALSE(m_resources.LoadBitmapResourceWithScaling(bitmap, wxS("Resources/none.png"),
                                                           wxBITMAP_TYPE_PNG, 1.25));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(AppResources, IconsAndImagesLoadWithoutMessages)
{
    ASSERT_TRUE(WriteFileBytes(m_dir.File(wxS("Resources/looseimage.png")), MakePng(3, 2)));
    CapturedLog log;

    wxIcon icon;
    EXPECT_TRUE(m_resources.LoadIconResource(icon, wxS("Resources/pic.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(icon.GetSize(), wxSize(4, 3));
    EXPECT_TRUE(m_resources.LoadIconResource(icon, wxS("Resources/looseimage.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(icon.GetSize(), wxSize(3, 2));
    EXPECT_FALSE(m_resources.LoadIconResource(icon, wxS("Resources/broken.png"), wxBITMAP_TYPE_PNG));

    wxImage image;
    EXPECT_TRUE(m_resources.LoadImageResource(image, wxS("Resources/pic.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetSize(), wxSize(4, 3));
    EXPECT_TRUE(m_resources.LoadImageResource(image, wxS("Resources/looseimage.png"), wxBITMAP_TYPE_ANY));
    EXPECT_EQ(image.GetSize(), wxSize(3, 2));
    EXPECT_FALSE(m_resources.LoadImageResource(image, wxS("Resources/none.png"), wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(image.IsOk());

    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AppResources, TextsDecodeAsUtf8WithLatin1Fallback)
{
    wxString text;
    EXPECT_TRUE(m_resources.LoadTextResource(text, wxS("Resources/hello.txt")));
    EXPECT_EQ(text, wxString::FromUTF8("h\xc3\xa9llo\nworld"));

    EXPECT_TRUE(m_resources.LoadTextResource(text, wxS("Resources/latin1.txt")));
    EXPECT_EQ(text, wxString::FromUTF8("caf\xc3\xa9"));

    // Decoding stops at the first zero byte.
    EXPECT_TRUE(m_resources.LoadTextResource(text, wxS("Resources/zero.txt")));
    EXPECT_EQ(text, wxS("ab"));

    EXPECT_TRUE(m_resources.LoadTextResource(text, wxS("Resources/empty.txt")));
    EXPECT_TRUE(text.empty());

    // Before the fix a loose Latin-1 file came back empty while reported as read.
    ASSERT_TRUE(WriteFileBytes(m_dir.File(wxS("Resources/loose.txt")), "na\xefve"));
    EXPECT_TRUE(m_resources.LoadTextResource(text, wxS("Resources/loose.txt")));
    EXPECT_EQ(text, wxString::FromUTF8("na\xc3\xafve"));

    text = wxS("untouched");
    EXPECT_FALSE(m_resources.LoadTextResource(text, wxS("Resources/none.txt")));
    EXPECT_EQ(text, wxS("untouched"));

    EXPECT_FALSE(m_resources.GetMemoryTextResource(wxS("Resources/hello.txt"), text));
    EXPECT_EQ(text, wxS("untouched"));
}

TEST_F(AppResources, LoadedResourcesCanGoToTheMemoryFileSystem)
{
    // Unique names: the memory file system lives for the whole process.
    const wxString textName = wxS("Resources/hello.txt");
    wxString text;
    ASSERT_TRUE(m_resources.LoadTextResource(text, textName, true));
    ASSERT_TRUE(m_resources.LoadTextResource(text, textName, true)); // a second time is no error

    wxBitmap bitmap;
    ASSERT_TRUE(m_resources.LoadBitmapResource(bitmap, wxS("Resources/plain.png"), wxBITMAP_TYPE_PNG, true));

    if (!wxFileSystem::HasHandlerForPath(wxS("memory:x")))
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> file(fs.OpenFile(wxS("memory:") + textName));
    ASSERT_TRUE(file);
    char buffer[64] = {};
    file->GetStream()->Read(buffer, sizeof(buffer) - 1);
    EXPECT_EQ(std::string(buffer), "h\xc3\xa9llo\nworld");

    std::unique_ptr<wxFSFile> picture(fs.OpenFile(wxS("memory:Resources/plain.png")));
    ASSERT_TRUE(picture);
    wxImage image(*picture->GetStream(), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(image.GetSize(), wxSize(5, 5));
}

TEST_F(AppResources, CopiesEntriesByteForByteAndOnlyFromTheArchive)
{
    const wxString target = m_dir.File(wxS("out.dat"));
    EXPECT_TRUE(m_resources.CopyTextResourceToFile(wxS("Resources/binary.dat"), target));
    EXPECT_EQ(ReadFileBytes(target), std::string("\x00\xff\x80 zero\x00", 9));

    // Replaces an existing file.
    EXPECT_TRUE(m_resources.CopyTextResourceToFile(wxS("Resources/hello.txt"), target));
    EXPECT_EQ(ReadFileBytes(target), "h\xc3\xa9llo\nworld");

    // A loose file does not count, and the destination stays as it was.
    ASSERT_TRUE(WriteFileBytes(m_dir.File(wxS("Resources/loose.txt")), "loose"));
    EXPECT_FALSE(m_resources.CopyTextResourceToFile(wxS("Resources/loose.txt"), target));
    EXPECT_EQ(ReadFileBytes(target), "h\xc3\xa9llo\nworld");

    // A destination that cannot be created.
    EXPECT_FALSE(m_resources.CopyTextResourceToFile(wxS("Resources/hello.txt"),
                                                    m_dir.File(wxS("no/such/folder/x.txt"))));
}

TEST_F(AppResources, DamagedEntryIsAnErrorAndLeavesTheDestinationAlone)
{
    // Flip one stored byte, so the entry's CRC no longer matches.
    const wxString archive = m_dir.File(wxS("kovel.bin"));
    std::string bytes = ReadFileBytes(archive);
    const size_t at = bytes.find("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 3] = 'x';
    ASSERT_TRUE(WriteFileBytes(archive, bytes));

    wxAppResources resources;
    resources.Init(m_dir.Path(), wxS("kovel.bin"));

    const wxString target = m_dir.File(wxS("keep.txt"));
    ASSERT_TRUE(WriteFileBytes(target, "old"));
    EXPECT_FALSE(resources.CopyTextResourceToFile(wxS("Resources/damaged.txt"), target));
    EXPECT_EQ(ReadFileBytes(target), "old");

    wxString text = wxS("untouched");
    EXPECT_FALSE(resources.LoadTextResource(text, wxS("Resources/damaged.txt")));
    EXPECT_EQ(text, wxS("untouched"));

    // The rest of the archive still reads.
    EXPECT_TRUE(resources.LoadTextResource(text, wxS("Resources/hello.txt")));
}

TEST_F(AppResources, GetArrayReadsNonEmptyLines)
{
    wxArrayString array;
    array.Add(wxS("stale"));
    EXPECT_TRUE(m_resources.GetArray(wxS("Resources/list.txt"), array));
    ASSERT_EQ(array.GetCount(), 5u);
    EXPECT_EQ(array[0], wxS("one"));
    EXPECT_EQ(array[1], wxS("two"));
    EXPECT_EQ(array[2], wxS("three"));
    EXPECT_EQ(array[3], wxS("   "));
    EXPECT_EQ(array[4], wxS("last"));

    EXPECT_TRUE(m_resources.GetArray(wxS("Resources/empty.txt"), array));
    EXPECT_TRUE(array.IsEmpty());

    // A missing entry empties the array; loose files do not count.
    array.Add(wxS("stale"));
    ASSERT_TRUE(WriteFileBytes(m_dir.File(wxS("Resources/looselist.txt")), "a\nb"));
    EXPECT_FALSE(m_resources.GetArray(wxS("Resources/looselist.txt"), array));
    EXPECT_TRUE(array.IsEmpty());
}

TEST(AppResourcesLimits, EntrySizeLimitFollowsTheArchiveSize)
{
    const std::uint64_t MiB = 1024 * 1024;
    EXPECT_EQ(wxAppResources::GetEntrySizeLimit(wxS("/no/such/archive")), 64 * MiB);

    TempDir dir;
    const wxString path = dir.File(wxS("a.bin"));
    ASSERT_TRUE(WriteFileBytes(path, std::string(1024 * 1024, 'x')));
    EXPECT_EQ(wxAppResources::GetEntrySizeLimit(path), 100 * MiB);
}

TEST(AppResourcesLimits, EntryLargerThanTheLimitIsRefused)
{
    TempDir dir;
    const wxString archive = dir.File(wxS("big.bin"));
    ASSERT_TRUE(WriteZip(archive, {{wxS("big.txt"), std::string(100000, 'a')}}));
    wxAppResources resources;
    resources.Init(dir.Path(), wxS("big.bin"));

    wxFileSystem fs;
    wxMemoryBuffer data;
    CapturedLog log;
    EXPECT_FALSE(wxAppResources::ReadEntry(fs, resources.GetFullResourceName(wxS("big.txt")), data, 5000));
    EXPECT_EQ(data.GetDataLen(), 0u);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(wxAppResources::ReadEntry(fs, resources.GetFullResourceName(wxS("big.txt")), data, 100000));
    EXPECT_EQ(data.GetDataLen(), 100000u);
}

} // namespace
