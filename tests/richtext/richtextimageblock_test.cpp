// Covers components/richtext/src/richtext/richtextimageblock.cpp
#include "richtext/richtextimageblock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include "testsupport.h"

namespace {

/// A picture with a different colour in every pixel, so that any change of
/// the pixels shows.
wxImage PatternImage(int width, int height)
{
    wxImage image(width, height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            image.SetRGB(x, y, (x * 7) & 0xFF, (y * 13) & 0xFF, ((x + y) * 5) & 0xFF);
    return image;
}

std::vector<unsigned char> Encode(const wxImage& image, wxBitmapType type)
{
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, type));
    std::vector<unsigned char> bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

void WriteFile(const wxString& path, const std::vector<unsigned char>& bytes)
{
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened());
    ASSERT_EQ(file.Write(bytes.data(), bytes.size()), bytes.size());
}

std::vector<unsigned char> Bytes(const wxRichTextImageBlock& block)
{
    return std::vector<unsigned char>(block.GetData(), block.GetData() + block.GetDataSize());
}

wxRichTextImageBlock BlockOf(const std::vector<unsigned char>& bytes, wxBitmapType type)
{
    wxRichTextImageBlock block;
    unsigned char* data = new unsigned char[bytes.size()];
    memcpy(data, bytes.data(), bytes.size());
    block.SetData(data);
    block.SetDataSize(bytes.size());
    block.SetImageType(type);
    return block;
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.GetSize() == b.GetSize() &&
           memcmp(a.GetData(), b.GetData(), size_t(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

/// Records the size of every write it is given; fails from the given write
/// on when asked to.
class RecordingStream : public wxOutputStream
{
public:
    explicit RecordingStream(int failFrom = -1) : m_failFrom(failFrom) {}
    std::vector<size_t> m_writes;
    wxString m_text;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        if (m_failFrom >= 0 && int(m_writes.size()) >= m_failFrom)
        {
            m_lasterror = wxSTREAM_WRITE_ERROR;
            return 0;
        }
        m_writes.push_back(size);
        m_text += wxString::FromAscii(static_cast<const char*>(buffer), size);
        return size;
    }

private:
    int m_failFrom;
};

wxString Hex(const wxRichTextImageBlock& block)
{
    wxStringOutputStream out;
    EXPECT_TRUE(const_cast<wxRichTextImageBlock&>(block).WriteHex(out));
    return out.GetString();
}

} // namespace

TEST(RichTextImageBlock, NewBlockIsEmptyWithInvalidType)
{
    wxRichTextImageBlock block;
    EXPECT_FALSE(block.IsOk());
    EXPECT_FALSE(block.Ok());
    EXPECT_EQ(block.GetData(), nullptr);
    EXPECT_EQ(block.GetDataSize(), 0u);
    EXPECT_EQ(block.GetImageType(), wxBITMAP_TYPE_INVALID);
    EXPECT_EQ(block.GetExtension(), wxString());
}

TEST(RichTextImageBlock, MakeFromFileKeepsTheFileBytes)
{
    kovel::test::TempDir dir;
    const std::vector<unsigned char> png = Encode(PatternImage(20, 10), wxBITMAP_TYPE_PNG);
    WriteFile(dir.File("a.png"), png);

    wxRichTextImageBlock block;
    wxImage unused;
    ASSERT_TRUE(block.MakeImageBlock(dir.File("a.png"), wxBITMAP_TYPE_PNG, unused, false));
    EXPECT_EQ(Bytes(block), png);
    EXPECT_EQ(block.GetImageType(), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(block.GetExtension(), wxS("png"));
}

TEST(RichTextImageBlock, MakeFromPngFileConvertingToJpeg)
{
    kovel::test::TempDir dir;
    WriteFile(dir.File("a.png"), Encode(PatternImage(40, 30), wxBITMAP_TYPE_PNG));

    wxRichTextImageBlock block;
    wxImage image;
    ASSERT_TRUE(block.MakeImageBlock(dir.File("a.png"), wxBITMAP_TYPE_PNG, image, true));
    EXPECT_EQ(block.GetImageType(), wxBITMAP_TYPE_JPEG);
    ASSERT_GE(block.GetDataSize(), 2u);
    EXPECT_EQ(block.GetData()[0], 0xFF);
    EXPECT_EQ(block.GetData()[1], 0xD8);
    wxImage decoded;
    ASSERT_TRUE(block.Load(decoded));
    EXPECT_EQ(decoded.GetSize(), wxSize(40, 30));

    // No temporary file is left beside the picture.
    wxArrayString files;
    wxDir::GetAllFiles(dir.Path(), &files);
    EXPECT_EQ(files.size(), 1u);
}

TEST(RichTextImageBlock, MakeFromFileFailures)
{
    kovel::test::TempDir dir;
    const std::vector<unsigned char> png = Encode(PatternImage(8, 8), wxBITMAP_TYPE_PNG);
    WriteFile(dir.File("a.png"), png);
    wxImage image;

    wxRichTextImageBlock block;
    EXPECT_FALSE(block.MakeImageBlock(dir.File("a.png"), wxBITMAP_TYPE_INVALID, image, false));
    EXPECT_FALSE(block.IsOk());

    // A missing file keeps the bytes the block had.
    ASSERT_TRUE(block.MakeImageBlock(dir.File("a.png"), wxBITMAP_TYPE_PNG, image, false));
    EXPECT_FALSE(block.MakeImageBlock(dir.File("missing.png"), wxBITMAP_TYPE_PNG, image, false));
    EXPECT_EQ(Bytes(block), png);
}

TEST(RichTextImageBlock, MakeFromImageRoundTripsThePixels)
{
    const wxImage image = PatternImage(33, 17);
    wxRichTextImageBlock block;
    ASSERT_TRUE(block.MakeImageBlockDefaultQuality(image, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(block.GetImageType(), wxBITMAP_TYPE_PNG);

    wxImage decoded;
    ASSERT_TRUE(block.Load(decoded));
    EXPECT_TRUE(SamePixels(decoded, image));
}

TEST(RichTextImageBlock, JpegQualityIsSetOnTheImage)
{
    wxImage low = PatternImage(64, 64);
    wxImage high = PatternImage(64, 64);
    wxRichTextImageBlock lowBlock, highBlock;
    ASSERT_TRUE(lowBlock.MakeImageBlock(low, wxBITMAP_TYPE_JPEG, 10));
    ASSERT_TRUE(highBlock.MakeImageBlock(high, wxBITMAP_TYPE_JPEG, 95));
    EXPECT_EQ(low.GetOptionInt(wxIMAGE_OPTION_QUALITY), 10);
    EXPECT_LT(lowBlock.GetDataSize(), highBlock.GetDataSize());
    EXPECT_EQ(lowBlock.GetImageType(), wxBITMAP_TYPE_JPEG);
}

TEST(RichTextImageBlock, FailedEncodingLeavesTheBlockAsItWas)
{
    const std::vector<unsigned char> png = Encode(PatternImage(5, 5), wxBITMAP_TYPE_PNG);
    wxRichTextImageBlock block = BlockOf(png, wxBITMAP_TYPE_PNG);
    wxImage image = PatternImage(4, 4);

    EXPECT_FALSE(block.MakeImageBlock(image, wxBITMAP_TYPE_INVALID, 80));
    EXPECT_FALSE(block.MakeImageBlockDefaultQuality(wxImage(), wxBITMAP_TYPE_PNG));
    // No handler on this platform writes this type.
    EXPECT_FALSE(block.DoMakeImageBlock(image, wxBITMAP_TYPE_MACCURSOR));
    EXPECT_EQ(Bytes(block), png);
    EXPECT_EQ(block.GetImageType(), wxBITMAP_TYPE_PNG);
}

TEST(RichTextImageBlock, WriteHexIsUpperCaseWithoutSeparators)
{
    EXPECT_EQ(Hex(BlockOf({0x00, 0xAB, 0x7F}, wxBITMAP_TYPE_PNG)), wxS("00AB7F"));
    EXPECT_EQ(Hex(BlockOf({0xFF, 0x10, 0x09, 0xC3}, wxBITMAP_TYPE_PNG)), wxS("FF1009C3"));

    RecordingStream out;
    wxRichTextImageBlock empty;
    EXPECT_TRUE(empty.WriteHex(out));
    EXPECT_TRUE(out.m_writes.empty());
}

TEST(RichTextImageBlock, WriteHexHandsOverChunksOf100000Characters)
{
    std::vector<unsigned char> bytes(60000);
    for (size_t i = 0; i < bytes.size(); i++)
        bytes[i] = static_cast<unsigned char>(i * 31);
    wxRichTextImageBlock block = BlockOf(bytes, wxBITMAP_TYPE_PNG);

    RecordingStream out;
    ASSERT_TRUE(block.WriteHex(out));
    EXPECT_EQ(out.m_writes, (std::vector<size_t>{100000, 20000}));

    // And the text reads back to the same bytes.
    const wxScopedCharBuffer text = out.m_text.ToAscii();
    wxMemoryInputStream in(text.data(), text.length());
    wxRichTextImageBlock back;
    ASSERT_TRUE(back.ReadHex(in, int(text.length()), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(Bytes(back), bytes);
}

TEST(RichTextImageBlock, WriteHexReportsAFailingStream)
{
    wxRichTextImageBlock block = BlockOf(std::vector<unsigned char>(70000, 0x5A), wxBITMAP_TYPE_PNG);
    RecordingStream out(0);
    EXPECT_FALSE(block.WriteHex(out));
}

TEST(RichTextImageBlock, ReadHexAcceptsBothCases)
{
    struct Case
    {
        const char* text;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {"00ab", {0x00, 0xAB}},
        {"00AB", {0x00, 0xAB}},
        {"fF0a9B", {0xFF, 0x0A, 0x9B}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        wxMemoryInputStream in(c.text, strlen(c.text));
        wxRichTextImageBlock block;
        ASSERT_TRUE(block.ReadHex(in, int(strlen(c.text)), wxBITMAP_TYPE_JPEG));
        EXPECT_EQ(Bytes(block), c.bytes);
        EXPECT_EQ(block.GetImageType(), wxBITMAP_TYPE_JPEG);
    }
}

TEST(RichTextImageBlock, ReadHexRejectsDamagedText)
{
    struct Case
    {
        const char* text;
        int length;
    };
    const Case cases[] = {
        {"0G12", 4},   // not a digit
        {"00 1", 4},   // space
        {"00A", 3},    // odd length
        {"00AB", -2},  // negative length
        {"00AB", 8},   // the text ends early
        {"0\xC3" "A9", 4}, // a byte beyond ASCII
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        wxMemoryInputStream in(c.text, strlen(c.text));
        wxRichTextImageBlock block = BlockOf({1, 2, 3}, wxBITMAP_TYPE_PNG);
        EXPECT_FALSE(block.ReadHex(in, c.length, wxBITMAP_TYPE_PNG));
        EXPECT_FALSE(block.IsOk());
        EXPECT_EQ(block.GetDataSize(), 0u);
        EXPECT_EQ(block.GetImageType(), wxBITMAP_TYPE_INVALID);
    }
}

TEST(RichTextImageBlock, RealPictureSurvivesHexRoundTrip)
{
    const wxImage image = PatternImage(31, 29);
    wxRichTextImageBlock block;
    ASSERT_TRUE(block.MakeImageBlockDefaultQuality(image, wxBITMAP_TYPE_PNG));

    const wxString hex = Hex(block);
    EXPECT_EQ(hex.length(), block.GetDataSize() * 2);
    const wxString lower = hex.Lower();
    const wxScopedCharBuffer text = lower.ToAscii();
    wxMemoryInputStream in(text.data(), text.length());

    wxRichTextImageBlock back;
    ASSERT_TRUE(back.ReadHex(in, int(text.length()), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(Bytes(back), Bytes(block));
    wxImage decoded;
    ASSERT_TRUE(back.Load(decoded));
    EXPECT_TRUE(SamePixels(decoded, image));
}

TEST(RichTextImageBlock, CopyAssignAndClear)
{
    wxRichTextImageBlock block = BlockOf({9, 8, 7}, wxBITMAP_TYPE_GIF);
    wxRichTextImageBlock copy(block);
    EXPECT_EQ(Bytes(copy), Bytes(block));
    EXPECT_NE(copy.GetData(), block.GetData());
    EXPECT_EQ(copy.GetImageType(), wxBITMAP_TYPE_GIF);

    wxRichTextImageBlock assigned = BlockOf({1}, wxBITMAP_TYPE_PNG);
    assigned = block;
    EXPECT_EQ(Bytes(assigned), Bytes(block));
    EXPECT_EQ(assigned.GetImageType(), wxBITMAP_TYPE_GIF);

    assigned = wxRichTextImageBlock();
    EXPECT_FALSE(assigned.IsOk());
    EXPECT_EQ(assigned.GetImageType(), wxBITMAP_TYPE_INVALID);

    block.Clear();
    EXPECT_FALSE(block.IsOk());
    EXPECT_EQ(block.GetDataSize(), 0u);
    EXPECT_EQ(block.GetImageType(), wxBITMAP_TYPE_INVALID);
    EXPECT_EQ(Bytes(copy), (std::vector<unsigned char>{9, 8, 7}));
}

TEST(RichTextImageBlock, LoadFailsCleanlyOnBadData)
{
    const std::vector<unsigned char> png = Encode(PatternImage(30, 30), wxBITMAP_TYPE_PNG);
    const std::vector<unsigned char> truncated(png.begin(), png.begin() + png.size() / 2);
    const std::vector<unsigned char> garbage(200, 0x42);

    wxImage image;
    EXPECT_FALSE(wxRichTextImageBlock().Load(image));
    EXPECT_FALSE(BlockOf(truncated, wxBITMAP_TYPE_PNG).Load(image));
    EXPECT_FALSE(BlockOf(garbage, wxBITMAP_TYPE_PNG).Load(image));
    EXPECT_FALSE(BlockOf(png, wxBITMAP_TYPE_INVALID).Load(image));
    EXPECT_TRUE(BlockOf(png, wxBITMAP_TYPE_PNG).Load(image));

    // A JPEG cut short may decode partly; either way it is handled.
    const std::vector<unsigned char> jpeg = Encode(PatternImage(64, 64), wxBITMAP_TYPE_JPEG);
    const std::vector<unsigned char> shortJpeg(jpeg.begin(), jpeg.begin() + jpeg.size() / 3);
    wxImage partial;
    if (BlockOf(shortJpeg, wxBITMAP_TYPE_JPEG).Load(partial))
    {
        EXPECT_EQ(partial.GetSize(), wxSize(64, 64));
    }
}

TEST(RichTextImageBlock, WriteAndReadBlocks)
{
    kovel::test::TempDir dir;
    const std::vector<unsigned char> png = Encode(PatternImage(12, 12), wxBITMAP_TYPE_PNG);
    wxRichTextImageBlock block = BlockOf(png, wxBITMAP_TYPE_PNG);

    ASSERT_TRUE(block.Write(dir.File("out.png")));
    unsigned char* read = wxRichTextImageBlock::ReadBlock(dir.File("out.png"), png.size());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::vector<unsigned char>(read, read + png.size()), png);
    delete[] read;

    EXPECT_EQ(wxRichTextImageBlock::ReadBlock(dir.File("out.png"), png.size() + 1), nullptr);
    EXPECT_EQ(wxRichTextImageBlock::ReadBlock(dir.File("missing.png"), 1), nullptr);

    wxMemoryOutputStream out;
    ASSERT_TRUE(wxRichTextImageBlock::WriteBlock(out, block.GetData(), block.GetDataSize()));
    wxMemoryInputStream in(out);
    read = wxRichTextImageBlock::ReadBlock(in, png.size());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::vector<unsigned char>(read, read + png.size()), png);
    delete[] read;

    RecordingStream failing(0);
    EXPECT_FALSE(wxRichTextImageBlock::WriteBlock(failing, block.GetData(), block.GetDataSize()));
}
