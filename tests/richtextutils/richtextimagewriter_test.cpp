// Covers components/src/richtextutils/richtextimagewriter.cpp
#include <gtest/gtest.h>

#include <cstring>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/palette.h>

#include "../support/testsupport.h"
#include "richtext/richtextimageblock.h"
#include "richtextutils/richtextimageinfo.h"
#include "richtextutils/richtextimagewriter.h"

namespace
{

wxRichTextImageBlock MakeBlock(int width, int height, wxBitmapType type, bool alpha = false)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF))
        wxInitAllImageHandlers();
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 200, 30, 40);
    if (alpha)
    {
        image.InitAlpha();
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                image.SetAlpha(x, y, x < width / 2 ? 0 : 255);
    }
    // The bytes come straight from the encoder, so every type (GIF too)
    // makes a block of its own kind.
    image.SetOption(wxIMAGE_OPTION_QUALITY, 90);
    if (type == wxBITMAP_TYPE_GIF)
    {
        // The GIF encoder wants a palette holding the picture's colours.
        unsigned char red[2] = {200, 0}, green[2] = {30, 0}, blue[2] = {40, 0};
        image.SetPalette(wxPalette(2, red, green, blue));
    }
    wxMemoryOutputStream stream;
    EXPECT_TRUE(image.SaveFile(stream, type));
    wxRichTextImageBlock block;
    const size_t size = stream.GetLength();
    auto* data = new unsigned char[size];
    stream.CopyTo(data, size);
    block.SetData(data);
    block.SetDataSize(size);
    block.SetImageType(type);
    return block;
}

wxString ReadBytes(const wxString& filename)
{
    wxFFile file(filename, wxT("rb"));
    wxString bytes;
    file.ReadAll(&bytes, wxConvISO8859_1);
    return bytes;
}

wxString BlockBytes(const wxRichTextImageBlock& block)
{
    return wxString(reinterpret_cast<const char*>(block.GetData()), wxConvISO8859_1,
                    block.GetDataSize());
}

wxImage LoadFile(const wxString& filename, wxBitmapType type)
{
    wxImage image;
    image.LoadFile(filename, type);
    return image;
}

struct Written
{
    bool ok = false;
    wxString filename;
    wxString predicted;
};

Written Write(wxRichTextImageWriter& writer, wxRichTextImageBlock& block, const wxString& base,
              bool keepFormat = false)
{
    wxRichTextImageInfo info;
    info.SetPreserveOriginalFormat(keepFormat);
    Written w;
    writer.GetImageFilename(base, w.predicted, info, block);
    w.ok = writer.WriteImage(base, w.filename, info, block, nullptr);
    return w;
}

} // namespace

TEST(RichTextImageWriterTest, ChoosesConversionAndExtension)
{
    kovel::test::TempDir dir;
    struct Case
    {
        wxBitmapType type;
        bool convertToJPEG, recompress, preserveGIF, toPNG, keepFormat;
        const char* ext;
        bool unchanged;
        wxBitmapType written;
    };
    const Case cases[] = {
        {wxBITMAP_TYPE_PNG, false, false, false, false, false, "png", true, wxBITMAP_TYPE_PNG},
        {wxBITMAP_TYPE_PNG, true, false, false, false, false, "jpg", false, wxBITMAP_TYPE_JPEG},
        {wxBITMAP_TYPE_PNG, true, false, false, false, true, "png", true, wxBITMAP_TYPE_PNG},
        {wxBITMAP_TYPE_JPEG, true, false, false, false, false, "jpg", true, wxBITMAP_TYPE_JPEG},
        {wxBITMAP_TYPE_JPEG, true, true, false, false, false, "jpg", false, wxBITMAP_TYPE_JPEG},
        {wxBITMAP_TYPE_GIF, true, false, true, false, false, "gif", true, wxBITMAP_TYPE_GIF},
        {wxBITMAP_TYPE_GIF, true, false, false, false, false, "jpg", false, wxBITMAP_TYPE_JPEG},
        {wxBITMAP_TYPE_GIF, true, false, false, true, false, "png", false, wxBITMAP_TYPE_PNG},
        {wxBITMAP_TYPE_GIF, false, false, false, true, true, "gif", true, wxBITMAP_TYPE_GIF},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(n);
        wxRichTextImageBlock block = MakeBlock(40, 30, c.type);
        ASSERT_TRUE(block.IsOk());
        wxRichTextImageWriter writer;
        writer.SetConvertToJPEG(c.convertToJPEG);
        writer.SetRecompressJPEGImages(c.recompress);
        writer.SetPreserveGIFImages(c.preserveGIF);
        writer.SetConvertGIFImagesToPNG(c.toPNG);
        const wxString base = dir.File(wxString::Format(wxT("img%d"), n++));
        const Written w = Write(writer, block, base, c.keepFormat);
        ASSERT_TRUE(w.ok);
        EXPECT_EQ(base + wxT(".") + c.ext, w.filename);
        EXPECT_EQ(w.filename, w.predicted);
        EXPECT_EQ(c.unchanged, ReadBytes(w.filename) == BlockBytes(block));
        const wxImage image = LoadFile(w.filename, c.written);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(40, image.GetWidth());
    }
}

TEST(RichTextImageWriterTest, ScalesToMaximumSize)
{
    kovel::test::TempDir dir;
    struct Case
    {
        int width, height, maxWidth;
        bool percentage;
        int optimizeBelow;
        wxBitmapType type;
        int expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        {1200, 800, 600, false, -1, wxBITMAP_TYPE_PNG, 600, 400},
        {1200, 800, 600, false, 1500, wxBITMAP_TYPE_PNG, 600, 400},
        {500, 300, 600, false, -1, wxBITMAP_TYPE_PNG, 500, 300},
        {5, 5, 2, false, -1, wxBITMAP_TYPE_PNG, 5, 5},
        {1200, 800, 50, true, -1, wxBITMAP_TYPE_PNG, 600, 400},
        {100, 80, 150, true, -1, wxBITMAP_TYPE_PNG, 150, 120},
        // A GIF that stays a GIF keeps its size (and any animation).
        {1200, 800, 600, false, -1, wxBITMAP_TYPE_GIF, 1200, 800},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(n);
        wxRichTextImageBlock block = MakeBlock(c.width, c.height, c.type);
        wxRichTextImageWriter writer;
        writer.SetMaxImageWidth(c.maxWidth);
        writer.SetMaxImageWidthPercentage(c.percentage);
        writer.SetMaxImageWidthForOptimization(c.optimizeBelow);
        writer.SetConvertToJPEG(c.type == wxBITMAP_TYPE_GIF);
        writer.SetPreserveGIFImages(true);
        const Written w = Write(writer, block, dir.File(wxString::Format(wxT("s%d"), n++)));
        ASSERT_TRUE(w.ok);
        const wxImage image = LoadFile(w.filename, c.type);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(c.expectedWidth, image.GetWidth());
        EXPECT_EQ(c.expectedHeight, image.GetHeight());
        if (c.expectedWidth == c.width && !c.percentage)
        {
            EXPECT_EQ(BlockBytes(block), ReadBytes(w.filename));
        }
    }
}

TEST(RichTextImageWriterTest, ScaleImageSizeOnlyShrinks)
{
    struct Case
    {
        int maxWidth, maxHeight, width, height;
        bool result;
        int expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        {600, -1, 1200, 800, true, 600, 400},
        {-1, 200, 1200, 800, true, 300, 200},
        {600, -1, 500, 300, false, 500, 300},
        {-1, -1, 1200, 800, false, 1200, 800},
        {2, -1, 5, 100, false, 5, 100},
        {600, 300, 1200, 800, true, 450, 300},
        {600, 500, 1200, 800, true, 600, 400},
        {1300, 900, 1200, 800, false, 1200, 800},
        {100, -1, 301, 200, true, 100, 66},
        {100, -1, 299, 200, true, 100, 67},
    };
    for (const Case& c : cases)
    {
        int width = c.width, height = c.height;
        EXPECT_EQ(c.result, wxRichTextImageWriter::ScaleImageSize(c.maxWidth, c.maxHeight, width, height))
            << c.width << "x" << c.height;
        EXPECT_EQ(c.expectedWidth, width);
        EXPECT_EQ(c.expectedHeight, height);
    }
}

TEST(RichTextImageWriterTest, FlattensTransparencyOntoBackground)
{
    kovel::test::TempDir dir;
    struct Case
    {
        const char* mode;
        unsigned char red, green, blue;
    };
    const Case cases[] = {
        {"black", 0, 0, 0},
        {"BLACK", 0, 0, 0},
        {"", 255, 255, 255},
        {"purple-ish", 255, 255, 255},
        {"#00ff00", 0, 255, 0},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        wxRichTextImageBlock block = MakeBlock(20, 10, wxBITMAP_TYPE_PNG, true);
        wxRichTextImageWriter writer;
        writer.SetFlattenImages(true);
        writer.SetFlattenImagesMode(wxString::FromUTF8(c.mode));
        const Written w = Write(writer, block, dir.File(wxString::Format(wxT("f%d"), n++)));
        ASSERT_TRUE(w.ok);
        EXPECT_TRUE(w.filename.EndsWith(wxT(".png")));
        const wxImage image = LoadFile(w.filename, wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(image.IsOk());
        EXPECT_FALSE(image.HasAlpha());
        EXPECT_EQ(c.red, image.GetRed(1, 1));
        EXPECT_EQ(c.green, image.GetGreen(1, 1));
        EXPECT_EQ(c.blue, image.GetBlue(1, 1));
        EXPECT_EQ(200, image.GetRed(15, 1));
    }
}

TEST(RichTextImageWriterTest, FailsCleanlyWithoutLeavingFiles)
{
    kovel::test::TempDir dir;
    wxRichTextImageWriter writer;
    wxRichTextImageInfo info;
    wxString filename;

    wxRichTextImageBlock empty;
    EXPECT_FALSE(writer.GetImageFilename(dir.File(wxT("e")), filename, info, empty));
    EXPECT_FALSE(writer.WriteImage(dir.File(wxT("e")), filename, info, empty, nullptr));

    // Bytes that claim to be a PNG but cannot be decoded for conversion.
    wxRichTextImageBlock broken;
    auto* data = new unsigned char[8];
    std::memcpy(data, "notimage", 8);
    broken.SetData(data);
    broken.SetDataSize(8);
    broken.SetImageType(wxBITMAP_TYPE_PNG);
    writer.SetConvertToJPEG(true);
    EXPECT_FALSE(writer.WriteImage(dir.File(wxT("b")), filename, info, broken, nullptr));

    // A name built from a document may not leave its folder.
    wxRichTextImageBlock block = MakeBlock(10, 10, wxBITMAP_TYPE_PNG);
    writer.SetConvertToJPEG(false);
    wxLogNull noLog;
    EXPECT_FALSE(writer.WriteImage(dir.File(wxT("sub/../../escaped")), filename, info, block, nullptr));

    wxArrayString files;
    wxDir::GetAllFiles(dir.Path(), &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    EXPECT_TRUE(files.empty()) << files.size();
    EXPECT_FALSE(wxFileExists(wxFileName(dir.Path()).GetPath() + wxT("/escaped.png")));
}

TEST(RichTextImageWriterTest, CreatesFoldersAndReplacesFiles)
{
    kovel::test::TempDir dir;
    wxRichTextImageWriter writer;
    wxRichTextImageBlock first = MakeBlock(10, 10, wxBITMAP_TYPE_PNG);
    wxRichTextImageBlock second = MakeBlock(12, 10, wxBITMAP_TYPE_PNG);
    const wxString base = dir.File(wxT("images/deep/pic"));
    ASSERT_TRUE(Write(writer, first, base).ok);
    const Written w = Write(writer, second, base);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(BlockBytes(second), ReadBytes(w.filename));
    wxArrayString files;
    wxDir::GetAllFiles(dir.File(wxT("images/deep")), &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(1u, files.size());
}
