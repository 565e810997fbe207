// Covers components/src/richtextutils/richtextdrawingclipboard.cpp

#include <gtest/gtest.h>

#include "richtextdrawingclipboardtestsupport.h"

#include "richtextutils/richtextdrawingclipboard.h"

#include "../support/testlog.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <string>

namespace
{

const wxString kDeclaration = wxS("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");

std::string BytesOf(const wxDataObjectSimple& data)
{
    std::string bytes(data.GetDataSize(), '\0');
    EXPECT_TRUE(data.GetDataHere(bytes.empty() ? nullptr : &bytes[0]));
    return bytes;
}

TEST(RichTextDrawingClipboard, TextObjectsAddTheDeclarationOnlyWhenMissing)
{
    const wxString math = wxS("<math><mi>x</mi></math>");
    EXPECT_EQ(wxMathMLDataObject(math).GetMathML(), kDeclaration + math);
    const wxString declared = wxS("<?xml version=\"1.0\"?><svg/>");
    EXPECT_EQ(wxSVGDataObject(declared).GetSVG(), declared);
    EXPECT_TRUE(wxMathMLDataObject().GetMathML().empty());

    EXPECT_EQ(wxMathMLDataObject().GetPreferredFormat().GetId(), wxS("MathML"));
    EXPECT_EQ(wxSVGDataObject().GetPreferredFormat(wxDataObject::Set).GetId(), wxS("image/svg+xml"));
    EXPECT_EQ(wxPNGDataObject().GetPreferredFormat().GetId(), wxS("public.png"));
    EXPECT_EQ(wxEmbeddedODTDataObject().GetPreferredFormat().GetId(), wxS("Star Embed Source (XML)"));
}

TEST(RichTextDrawingClipboard, TextGoesOutAsUtf8WithAZeroByteAndComesBack)
{
    const wxString svg = wxS("<?xml version=\"1.0\"?><svg><text>") + wxString::FromUTF8("\xC3\xA9t\xC3\xA9") +
                         wxS("</text></svg>");
    wxSVGDataObject out(svg);
    const std::string bytes = BytesOf(out);
    ASSERT_EQ(bytes.size(), svg.utf8_str().length() + 1);
    EXPECT_EQ(bytes.back(), '\0');

    wxSVGDataObject in;
    ASSERT_TRUE(in.SetData(bytes.size(), bytes.data()));
    EXPECT_EQ(in.GetSVG(), svg);
}

TEST(RichTextDrawingClipboard, ByteOrderMarksAndUtf16DeclarationsAreRead)
{
    const wxString math = wxS("<?xml version=\"1.0\" encoding=\"UTF-16\"?><math><mi>") +
                          wxString::FromUTF8("\xCE\xB1") + wxS("</mi></math>");
    const wxString expected = wxS("<?xml version=\"1.0\" encoding=\"UTF-8\"?><math><mi>") +
                              wxString::FromUTF8("\xCE\xB1") + wxS("</mi></math>");

    // UTF-16 little-endian after FF FE, with no terminator of its own.
    wxMBConvUTF16LE utf16;
    const wxCharBuffer encoded = math.mb_str(utf16);
    std::string utf16Bytes("\xFF\xFE", 2);
    utf16Bytes.append(encoded.data(), encoded.length());
    wxMathMLDataObject fromUtf16;
    ASSERT_TRUE(fromUtf16.SetData(utf16Bytes.size(), utf16Bytes.data()));
    EXPECT_EQ(fromUtf16.GetMathML(), expected);

    // UTF-8 after EF BB BF loses the mark; the text ends at a zero byte.
    std::string utf8Bytes("\xEF\xBB\xBF");
    utf8Bytes += std::string(expected.utf8_str()) + std::string("\0junk", 5);
    wxMathMLDataObject fromUtf8;
    ASSERT_TRUE(fromUtf8.SetData(utf8Bytes.size(), utf8Bytes.data()));
    EXPECT_EQ(fromUtf8.GetMathML(), expected);
}

TEST(RichTextDrawingClipboard, UndecodableTextIsRefused)
{
    wxMathMLDataObject data(wxS("<math/>"));
    // Lone continuation bytes are not UTF-8; an odd byte after FF FE leaves
    // nothing to decode.
    EXPECT_FALSE(data.SetData(3, "\x80\x81\x82"));
    EXPECT_TRUE(data.GetMathML().empty());
    EXPECT_TRUE(data.SetData(3, "\xFF\xFE\x41"));
    EXPECT_TRUE(data.GetMathML().empty());
}

TEST(RichTextDrawingClipboard, PngObjectTypesAnyBytesAsPng)
{
    wxPNGDataObject empty;
    EXPECT_EQ(empty.GetDataSize(), 0u);
    char sink[4];
    EXPECT_FALSE(empty.GetDataHere(sink));

    wxPNGDataObject in;
    ASSERT_TRUE(in.SetData(5, "bytes"));
    EXPECT_EQ(in.GetImageBlock().GetImageType(), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(in.GetImageBlock().GetDataSize(), 5u);

    const std::string png = drawclip::MakePNG(3, 2);
    ASSERT_TRUE(in.SetData(png.size(), png.data()));
    wxPNGDataObject copy(in.GetImageBlock());
    EXPECT_EQ(BytesOf(copy), png);
}

TEST(RichTextDrawingClipboard, EmbeddedObjectRoundTripAndEntries)
{
    const std::string package = drawclip::MakePackage(
        {{wxS("mimetype"), "application/vnd.oasis.opendocument.formula"},
         {wxS("content.xml"), "<math:math>\xC3\xA9</math:math>"}});

    wxEmbeddedODTDataObject in;
    ASSERT_TRUE(in.SetData(package.size(), package.data()));
    ASSERT_TRUE(in.GetODTData().IsOk());
    EXPECT_EQ(in.GetODTData().GetMimeType(), wxS("application/vnd.oasis.opendocument.formula"));
    EXPECT_EQ(in.GetODTData().GetContentXML(), wxString::FromUTF8("<math:math>\xC3\xA9</math:math>"));

    wxEmbeddedODTDataObject out(in.GetODTData());
    EXPECT_EQ(BytesOf(out), package);
    EXPECT_FALSE(out.GetDataHere(nullptr));
    EXPECT_FALSE(wxEmbeddedODTDataObject().GetDataHere(&BytesOf(out)[0]));

    wxEmbeddedODTData data = in.GetODTData();
    data.Clear();
    EXPECT_FALSE(data.IsOk());
    EXPECT_EQ(data.GetSize(), 0);
    EXPECT_TRUE(in.GetODTData().IsOk());
}

TEST(RichTextDrawingClipboard, DamagedOrIncompletePackagesYieldEmptyText)
{
    const std::string noMimeType = drawclip::MakePackage({{wxS("content.xml"), "<x/>"}});
    std::string truncated = drawclip::MakePackage({{wxS("mimetype"), std::string(4000, 'm')}});
    truncated.resize(truncated.size() / 2);

    struct Case
    {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"no mimetype entry", noMimeType},
        {"not a zip", "this is not a zip package at all"},
        {"truncated", truncated},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        kovel::test::CapturedLog log;
        wxEmbeddedODTData data;
        data.CopyData(reinterpret_cast<const unsigned char*>(c.bytes.data()), int(c.bytes.size()));
        EXPECT_TRUE(data.IsOk());
        EXPECT_TRUE(data.GetMimeType().empty());
    }
    EXPECT_TRUE(wxEmbeddedODTData().GetContentXML().empty());
}

} // namespace
