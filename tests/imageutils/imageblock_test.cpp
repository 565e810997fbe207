// Covers components/src/imageutils/imageblock.cpp
#include "imageutils/imageblock.h"

#include "../fileutils/retryhandlersetter.h"
#include "imageblocktestsupport.h"
#include "testfiles.h"
#include "testlog.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/datstrm.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using kovel::test::BlockOf;
using kovel::test::BytesOf;
using kovel::test::CapturedLog;
using kovel::test::ReadFileBytes;
using kovel::test::RetryHandlerSetter;
using kovel::test::UnsizedInputStream;
using kovel::test::WriteFileBytes;

// A file's bytes in the form a block holds them.
Bytes FileBytes(const wxString& path)
{
    const std::string bytes = ReadFileBytes(path);
    return Bytes(bytes.begin(), bytes.end());
}

wxImage SmallImage()
{
    wxImage image(4, 3);
    image.SetRGB(wxRect(0, 0, 4, 3), 200, 30, 40);
    image.SetRGB(1, 1, 0, 255, 0);
    return image;
}

} // namespace

TEST(ImageBlock, CopiesOwnBytesAndComparesBytesOnly)
{
    wxImageBlock empty;
    EXPECT_FALSE(empty.Ok());
    EXPECT_EQ(empty.GetDataSize(), 0u);
    EXPECT_EQ(empty.GetImageType(), -1);

    wxImageBlock png = BlockOf({1, 2, 3}, wxBITMAP_TYPE_PNG);
    wxImageBlock copy(png);
    EXPECT_NE(copy.GetData(), png.GetData());
    EXPECT_EQ(BytesOf(copy), Bytes({1, 2, 3}));
    EXPECT_EQ(copy.GetImageType(), wxBITMAP_TYPE_PNG);

    wxImageBlock assigned = BlockOf({9}, wxBITMAP_TYPE_GIF);
    assigned = png;
    assigned = assigned; // self-assignment keeps the bytes
    EXPECT_EQ(BytesOf(assigned), Bytes({1, 2, 3}));
    EXPECT_EQ(assigned.GetImageType(), wxBITMAP_TYPE_PNG);

    // The type takes no part in equality; the bytes do.
    wxImageBlock sameBytesAsJpeg = BlockOf({1, 2, 3}, wxBITMAP_TYPE_JPEG);
    EXPECT_TRUE(png == sameBytesAsJpeg);
    EXPECT_FALSE(png == BlockOf({1, 2, 4}, wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(png == BlockOf({1, 2}, wxBITMAP_TYPE_PNG));

    // An allocated buffer of size 0 is Ok and differs from a null block; a
    // copy of it has null data.
    wxImageBlock zeroSized = BlockOf({}, wxBITMAP_TYPE_PNG);
    EXPECT_TRUE(zeroSized.Ok());
    EXPECT_FALSE(zeroSized == empty);
    EXPECT_TRUE(empty == wxImageBlock());
    EXPECT_FALSE(wxImageBlock(zeroSized).Ok());

    png.Clear();
    EXPECT_FALSE(png.Ok());
    EXPECT_EQ(png.GetImageType(), -1);
    EXPECT_EQ(BytesOf(copy), Bytes({1, 2, 3}));
}

TEST(ImageBlock, StreamFormRoundTripsWithExactBytes)
{
    wxImageBlock block = BlockOf({0x89, 0x50, 0x4E}, wxBITMAP_TYPE_PNG);
    wxMemoryOutputStream out;
    ASSERT_TRUE(block.Write(out));
    EXPECT_EQ(BytesOf(out), Bytes({0x0F, 0, 0, 0, 0x03, 0, 0, 0, 0x89, 0x50, 0x4E}));

    const Bytes written = BytesOf(out);
    wxMemoryInputStream in(written.data(), written.size());
    wxImageBlock read = BlockOf({7, 7}, wxBITMAP_TYPE_GIF);
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(BytesOf(read), Bytes({0x89, 0x50, 0x4E}));
    EXPECT_EQ(read.GetImageType(), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(in.TellI(), static_cast<wxFileOffset>(written.size()));
}

TEST(ImageBlock, EmptyBlockWritesHeaderOnlyAndReadsBackAsFalse)
{
    wxImageBlock empty;
    wxMemoryOutputStream out;
    EXPECT_FALSE(empty.Write(out));
    EXPECT_EQ(BytesOf(out), Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));

    const Bytes written = BytesOf(out);
    wxMemoryInputStream in(written.data(), written.size());
    wxImageBlock read = BlockOf({1}, wxBITMAP_TYPE_PNG);
    EXPECT_FALSE(read.Read(in));
    EXPECT_FALSE(read.Ok());
    EXPECT_EQ(read.GetImageType(), -1);
}

TEST(ImageBlock, DamagedStreamFormFailsWithoutHugeAllocation)
{
    struct Case
    {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"no bytes", {}},
        {"type cut short", {0x0F, 0}},
        {"count cut short", {0x0F, 0, 0, 0, 0x03, 0}},
        {"bytes cut short", {0x0F, 0, 0, 0, 0x03, 0, 0, 0, 0xAA, 0xBB}},
        {"count far beyond the stream", {0x0F, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (int sized = 0; sized < 2; sized++)
        {
            wxImageBlock block = BlockOf({5, 6}, wxBITMAP_TYPE_GIF);
            bool ok;
            if (sized)
            {
                wxMemoryInputStream in(c.bytes.data(), c.bytes.size());
                ok = block.Read(in);
            }
            else
            {
                UnsizedInputStream in(c.bytes);
                ok = block.Read(in);
            }
            EXPECT_FALSE(ok);
            EXPECT_FALSE(block.Ok());
            EXPECT_EQ(block.GetDataSize(), 0u);
        }
    }

    // A stream of unknown length whose count is right reads in full.
    const Bytes good = {0x11, 0, 0, 0, 0x02, 0, 0, 0, 0xAB, 0xCD};
    UnsizedInputStream in(good);
    wxImageBlock block;
    ASSERT_TRUE(block.Read(in));
    EXPECT_EQ(BytesOf(block), Bytes({0xAB, 0xCD}));
    EXPECT_EQ(block.GetImageType(), wxBITMAP_TYPE_JPEG);
}

TEST(ImageBlock, HexFormWritesUpperCaseAndReadsBothCases)
{
    wxImageBlock block = BlockOf({0x0A, 0xFF, 0x5c}, wxBITMAP_TYPE_PNG);
    wxStringOutputStream out;
    EXPECT_TRUE(block.WriteHex(out));
    EXPECT_EQ(out.GetString(), wxS("0AFF5C"));

    wxStringOutputStream none;
    EXPECT_TRUE(wxImageBlock().WriteHex(none));
    EXPECT_TRUE(none.GetString().empty());

    for (const char* text : {"0AFF5C", "0aff5c", "0aFf5C"})
    {
        SCOPED_TRACE(text);
        wxMemoryInputStream in(text, strlen(text));
        wxImageBlock read;
        ASSERT_TRUE(read.ReadHex(in, 6, wxBITMAP_TYPE_JPEG));
        EXPECT_EQ(BytesOf(read), Bytes({0x0A, 0xFF, 0x5C}));
        EXPECT_EQ(read.GetImageType(), wxBITMAP_TYPE_JPEG);
    }

    // Only the given length is read.
    const char* longer = "0AFF5C77";
    wxMemoryInputStream in(longer, strlen(longer));
    wxImageBlock read;
    ASSERT_TRUE(read.ReadHex(in, 4, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(BytesOf(read), Bytes({0x0A, 0xFF}));
    EXPECT_EQ(in.TellI(), 4);
}

TEST(ImageBlock, BadHexIsAnErrorNeverSilentBytes)
{
    struct Case
    {
        const char* what;
        const char* text;
        int length;
    };
    const Case cases[] = {
        {"odd length", "0AF", 3},
        {"not a digit", "0AFG", 4},
        {"space between digits", "0A F", 4},
        {"negative length", "0AFF", -2},
        {"length beyond the text", "0AFF", 8},
        {"length far beyond the text", "0AFF", 0x7FFFFFFE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        wxMemoryInputStream in(c.text, strlen(c.text));
        wxImageBlock block = BlockOf({1, 2}, wxBITMAP_TYPE_PNG);
        EXPECT_FALSE(block.ReadHex(in, c.length, wxBITMAP_TYPE_PNG));
        EXPECT_FALSE(block.Ok());

        Bytes bytes(c.text, c.text + strlen(c.text));
        UnsizedInputStream unsized(bytes);
        EXPECT_FALSE(block.ReadHex(unsized, c.length, wxBITMAP_TYPE_PNG));
        EXPECT_FALSE(block.Ok());
    }
}

TEST(ImageBlock, ExtensionsAndTypes)
{
    const std::pair<const char*, int> names[] = {
        {"a.bmp", wxBITMAP_TYPE_BMP},   {"a.xpm", wxBITMAP_TYPE_XPM},  {"a.tif", wxBITMAP_TYPE_TIFF},
        {"a.TIFF", wxBITMAP_TYPE_TIFF}, {"a.gif", wxBITMAP_TYPE_GIF},  {"/x.y/a.Png", wxBITMAP_TYPE_PNG},
        {"a.jpg", wxBITMAP_TYPE_JPEG},  {"a.JPEG", wxBITMAP_TYPE_JPEG}, {"a.pcx", wxBITMAP_TYPE_PCX},
        {"a.ico", -1},                  {"a", -1},                     {"a.png.txt", -1},
    };
    for (const auto& n : names)
        EXPECT_EQ(wxImageBlock::DetermineImageType(n.first), n.second) << n.first;

    const std::pair<int, const char*> types[] = {
        {wxBITMAP_TYPE_BMP, "bmp"},  {wxBITMAP_TYPE_ICO, "ico"},  {wxBITMAP_TYPE_XPM, "xpm"},
        {wxBITMAP_TYPE_TIFF, "tif"}, {wxBITMAP_TYPE_GIF, "gif"},  {wxBITMAP_TYPE_PNG, "png"},
        {wxBITMAP_TYPE_JPEG, "jpg"}, {wxBITMAP_TYPE_PCX, "pcx"},  {2, "png"},
        {-1, "png"},
    };
    for (const auto& t : types)
        EXPECT_EQ(wxImageBlock::DetermineExtension(t.first), t.second) << t.first;

    EXPECT_EQ(BlockOf({1}, wxBITMAP_TYPE_PNG).GetExtension(), wxS("png"));
    EXPECT_EQ(BlockOf({1}, wxBITMAP_TYPE_JPEG).GetExtension(), wxS("jpg"));
    EXPECT_EQ(wxImageBlock().GetExtension(), wxString());
}

TEST(ImageBlock, MakeFromFileKeepsOrConvertsBytes)
{
    kovel::test::TempDir dir;
    const wxString pngPath = dir.File(wxS("picture.png"));
    const wxString jpegPath = dir.File(wxS("photo.jpg"));
    ASSERT_TRUE(SmallImage().SaveFile(pngPath, wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(SmallImage().SaveFile(jpegPath, wxBITMAP_TYPE_JPEG));

    // Kept as it is: the file's bytes, byte for byte.
    wxImageBlock kept;
    wxImage unused;
    ASSERT_TRUE(kept.MakeImageBlock(pngPath, wxBITMAP_TYPE_PNG, unused, false));
    EXPECT_EQ(BytesOf(kept), FileBytes(pngPath));
    EXPECT_EQ(kept.GetImageType(), wxBITMAP_TYPE_PNG);

    // Converted: a JPEG block that decodes to the picture's size.
    wxImageBlock converted;
    wxImage loaded;
    ASSERT_TRUE(converted.MakeImageBlock(pngPath, wxBITMAP_TYPE_PNG, loaded, true));
    EXPECT_EQ(converted.GetImageType(), wxBITMAP_TYPE_JPEG);
    ASSERT_GE(converted.GetDataSize(), 2u);
    EXPECT_EQ(converted.GetData()[0], 0xFF);
    EXPECT_EQ(converted.GetData()[1], 0xD8);
    EXPECT_TRUE(loaded.IsOk());
    wxImage decoded;
    ASSERT_TRUE(converted.Load(decoded));
    EXPECT_EQ(decoded.GetSize(), wxSize(4, 3));

    // A JPEG file is never converted, whatever the flag.
    wxImageBlock jpeg;
    wxImage none;
    ASSERT_TRUE(jpeg.MakeImageBlock(jpegPath, wxBITMAP_TYPE_JPEG, none, true));
    EXPECT_EQ(BytesOf(jpeg), FileBytes(jpegPath));

    // A picture that cannot be loaded is taken unconverted.
    const wxString junkPath = dir.File(wxS("junk.png"));
    ASSERT_TRUE(WriteFileBytes(junkPath, std::string("\x01\x02\x03\x04", 4)));
    wxImageBlock junk;
    wxImage notLoaded;
    ASSERT_TRUE(junk.MakeImageBlock(junkPath, wxBITMAP_TYPE_PNG, notLoaded, true));
    EXPECT_EQ(BytesOf(junk), Bytes({1, 2, 3, 4}));
    EXPECT_EQ(junk.GetImageType(), wxBITMAP_TYPE_PNG);
}

TEST(ImageBlock, MakeFromFileFailuresKeepEarlierBytes)
{
    kovel::test::TempDir dir;
    wxImageBlock block = BlockOf({1, 2, 3}, wxBITMAP_TYPE_GIF);
    wxImage image;

    EXPECT_FALSE(block.MakeImageBlock(dir.File(wxS("a.png")), -1, image, false));
    EXPECT_EQ(block.GetImageType(), -1);
    EXPECT_EQ(BytesOf(block), Bytes({1, 2, 3}));

    EXPECT_FALSE(block.MakeImageBlock(dir.File(wxS("missing.png")), wxBITMAP_TYPE_PNG, image, false));
    EXPECT_EQ(block.GetImageType(), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(BytesOf(block), Bytes({1, 2, 3}));

    // A folder is not a file to read.
    EXPECT_FALSE(block.MakeImageBlock(dir.Path(), wxBITMAP_TYPE_PNG, image, false));
    EXPECT_EQ(BytesOf(block), Bytes({1, 2, 3}));
}

TEST(ImageBlock, EncodesImagesAndDecodesThem)
{
    wxImageBlock block;
    EXPECT_FALSE(block.MakeImageBlock(SmallImage(), -1, 80));
    EXPECT_EQ(block.GetImageType(), -1);
    EXPECT_FALSE(block.Ok());

    wxImage image = SmallImage();
    ASSERT_TRUE(block.MakeImageBlock(image, wxBITMAP_TYPE_PNG, 80));
    EXPECT_EQ(block.GetImageType(), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(image.GetOptionInt(wxIMAGE_OPTION_QUALITY), 80);
    wxImage decoded;
    ASSERT_TRUE(block.Load(decoded));
    EXPECT_EQ(decoded.GetSize(), wxSize(4, 3));
    EXPECT_EQ(decoded.GetGreen(1, 1), 255); // PNG is lossless
    EXPECT_EQ(decoded.GetRed(0, 0), 200);

    wxImageBlock jpeg;
    ASSERT_TRUE(jpeg.MakeImageBlock(SmallImage(), wxBITMAP_TYPE_JPEG, 80));
    EXPECT_EQ(jpeg.GetData()[0], 0xFF);

    kovel::test::TempDir dir;
    const wxString bmpPath = dir.File(wxS("p.bmp"));
    ASSERT_TRUE(SmallImage().SaveFile(bmpPath, wxBITMAP_TYPE_BMP));
    wxImageBlock fromFile;
    wxImage loaded;
    ASSERT_TRUE(fromFile.MakeImageBlock(bmpPath, loaded, wxBITMAP_TYPE_BMP, 80));
    EXPECT_TRUE(loaded.IsOk());
    EXPECT_EQ(fromFile.GetImageType(), wxBITMAP_TYPE_BMP);
    {
        wxLogNull quiet;
        wxImage wrongType;
        EXPECT_FALSE(fromFile.MakeImageBlock(bmpPath, wrongType, wxBITMAP_TYPE_PNG, 80));
    }

    wxImage nothing;
    EXPECT_FALSE(wxImageBlock().Load(nothing));
    {
        wxLogNull quiet;
        EXPECT_FALSE(BlockOf({1, 2, 3, 4}, wxBITMAP_TYPE_PNG).Load(nothing));
    }
}

TEST(ImageBlock, ChecksContentAgainstClaimedType)
{
    kovel::test::TempDir dir;
    const wxString disguised = dir.File(wxS("photo.png"));
    ASSERT_TRUE(SmallImage().SaveFile(disguised, wxBITMAP_TYPE_JPEG));
    const wxString honest = dir.File(wxS("honest.png"));
    ASSERT_TRUE(SmallImage().SaveFile(honest, wxBITMAP_TYPE_PNG));
    const wxString junk = dir.File(wxS("junk.gif"));
    ASSERT_TRUE(WriteFileBytes(junk, "not an image"));

    {
        CapturedLog log;
        EXPECT_EQ(wxImageBlock::CheckTypeIsCorrect(disguised, wxBITMAP_TYPE_PNG), wxBITMAP_TYPE_JPEG);
        ASSERT_EQ(log.Records().size(), 1u);
        EXPECT_EQ(log.Records()[0].first, wxLOG_Warning);
        EXPECT_EQ(log.Records()[0].second, wxS("For your information only: photo.png was actually of type JPG."));
    }
    {
        CapturedLog log;
        EXPECT_EQ(wxImageBlock::CheckTypeIsCorrect(honest, wxBITMAP_TYPE_PNG), wxBITMAP_TYPE_PNG);
        EXPECT_EQ(wxImageBlock::CheckTypeIsCorrect(honest, wxBITMAP_TYPE_ANY), wxBITMAP_TYPE_PNG);
        EXPECT_TRUE(log.Records().empty());
    }
    for (const wxString& unreadable : {junk, dir.File(wxS("missing.png")), dir.File(wxS("noext"))})
    {
        SCOPED_TRACE(unreadable.utf8_str().data());
        CapturedLog log;
        EXPECT_EQ(wxImageBlock::CheckTypeIsCorrect(unreadable, wxBITMAP_TYPE_ANY), wxBITMAP_TYPE_INVALID);
        ASSERT_EQ(log.Records().size(), 1u);
        EXPECT_EQ(log.Records()[0].first, wxLOG_Error);
        EXPECT_EQ(log.Records()[0].second,
                  wxString::Format(wxS("Unfortunately the image %s could not be read.\nIt may be corrupt, or of an "
                                       "unrecognised type."),
                                   wxFileName(unreadable).GetFullName()));
    }
    EXPECT_EQ(wxImageBlock::CheckTypeIsCorrect(wxString(), wxBITMAP_TYPE_PNG), wxBITMAP_TYPE_INVALID);

    // On streams: the claimed type first, then any handler that can read it.
    const Bytes jpegBytes = FileBytes(disguised);
    wxMemoryInputStream seekable(jpegBytes.data(), jpegBytes.size());
    EXPECT_EQ(wxImageBlock::CheckTypeIsCorrect(seekable, wxBITMAP_TYPE_PNG), wxBITMAP_TYPE_JPEG);
    EXPECT_EQ(seekable.TellI(), 0);
    EXPECT_EQ(wxImageBlock::CheckTypeIsCorrect(seekable, wxBITMAP_TYPE_ANY), wxBITMAP_TYPE_JPEG);
    EXPECT_EQ(wxImageBlock::CheckTypeIsCorrect(seekable, static_cast<wxBitmapType>(77)), wxBITMAP_TYPE_INVALID);
    UnsizedInputStream unseekable(jpegBytes);
    EXPECT_EQ(wxImageBlock::CheckTypeIsCorrect(unseekable, wxBITMAP_TYPE_PNG), wxBITMAP_TYPE_PNG);
}

TEST(ImageBlock, WritesBytesToFiles)
{
    kovel::test::TempDir dir;
    const wxImageBlock block = BlockOf({0x47, 0x49, 0x46, 0x00, 0xFF}, wxBITMAP_TYPE_GIF);

    const wxString written = dir.File(wxS("written.gif"));
    EXPECT_TRUE(wxImageBlock(block).Write(written));
    EXPECT_EQ(FileBytes(written), BytesOf(block));

    const wxString saved = dir.File(wxS("saved.gif"));
    EXPECT_TRUE(wxImageBlock(block).Save(saved));
    EXPECT_EQ(FileBytes(saved), BytesOf(block));

    // Reading back a block of the file's size, and refusing more than it holds.
    unsigned char* data = wxImageBlock::ReadBlock(written, 5);
    ASSERT_TRUE(data);
    EXPECT_EQ(Bytes(data, data + 5), BytesOf(block));
    delete[] data;
    EXPECT_EQ(wxImageBlock::ReadBlock(written, 6), nullptr);
    EXPECT_EQ(wxImageBlock::ReadBlock(dir.File(wxS("missing")), 1), nullptr);
}

TEST(ImageBlock, UnwritableFileIsReportedNotClaimed)
{
    kovel::test::TempDir dir;
    const wxString nowhere = dir.File(wxS("no-such-folder/out.png"));
    wxImageBlock block = BlockOf({1, 2, 3}, wxBITMAP_TYPE_PNG);

    // Save asks nothing and says that it failed.
    EXPECT_FALSE(block.Save(nowhere));

    // Write asks whether to try again, and gives up on No; the failure goes
    // to the log.
    CapturedLog log;
    std::vector<wxString> asked;
    {
        RetryHandlerSetter setter([&asked](const wxString& message, const wxString& caption, wxWindow*) {
            asked.push_back(caption + wxS("|") + message);
            return false;
        });
        EXPECT_FALSE(block.Write(nowhere));
        EXPECT_FALSE(wxImageBlock::WriteBlock(nowhere, block.GetData(), block.GetDataSize()));
    }

    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], wxS("File Saving Problem|Sorry, could not write to ") + nowhere + wxS(".\nTry again?"));
    EXPECT_FALSE(wxFileName::FileExists(nowhere));
    ASSERT_FALSE(log.Records().empty());
    EXPECT_EQ(log.Records()[0].first, wxLOG_Error);
}
