// Covers components/src/richtextutils/richtextutilities_clipboardpaste.cpp

#include <gtest/gtest.h>

#include "richtextclipboardpastetestsupport.h"
#include "richtextdrawingclipboardtestsupport.h"
#include "richtexttexttestsupport.h"

#include "richtextutils/richtextbinarystorage.h"
#include "richtextutils/richtextcontainer.h"
#include "richtextutils/richtextdrawingclipboard.h"
#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextutilities.h"

#include "../richtext/richtextedittestsupport.h"

#include "richtext/richtextbufferdataobject.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextparagraph.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using clippaste::ClipboardPasteTest;
using rbtest::Paragraphs;

/// HTML offered as another program would offer it. The toolkit's own HTML
/// data object writes one byte past the size it announces when it provides
/// data, so the tests offer the bytes themselves.
class OfferedHTML : public wxDataObjectSimple
{
public:
    explicit OfferedHTML(const wxString& html) : wxDataObjectSimple(wxDataFormat(wxDF_HTML)), m_bytes(html.utf8_str()) {}
    size_t GetDataSize() const override { return m_bytes.size(); }
    bool GetDataHere(void* buffer) const override
    {
        std::copy(m_bytes.begin(), m_bytes.end(), static_cast<char*>(buffer));
        return true;
    }

private:
    std::string m_bytes;
};

const wxString kMathML = wxS("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>x</mi></math>");

TEST_F(ClipboardPasteTest, RichTextIsTakenBeforePlainTextWithItsStyleSheet)
{
    PutOnClipboard({new wxTextDataObject(wxS("plain")), new wxRichTextBufferDataObject(BufferWithText(wxS("Rich"), true))});

    ASSERT_TRUE(RichTextUtilities::PasteFromClipboard(m_buffer, m_sheet, 3));
    EXPECT_EQ(Paragraphs(m_buffer), wxS("Rich"));
    EXPECT_NE(m_sheet.FindParagraphStyle(wxS("Body")), nullptr);
    EXPECT_EQ(m_buffer.GetStyleSheet(), nullptr);
    EXPECT_FALSE(wxTheClipboard->IsOpened());
}

TEST_F(ClipboardPasteTest, OlderRichTextNameIsReadWhenPresent)
{
    PutOnClipboard({new wxOldRichTextBufferDataObject(BufferWithText(wxS("Old"), false)),
                    new wxRichTextBufferDataObject(BufferWithText(wxS("New"), false))});
    ASSERT_TRUE(RichTextUtilities::PasteFromClipboard(m_buffer, m_sheet, 1));
    EXPECT_EQ(Paragraphs(m_buffer), wxS("Old"));
}

TEST_F(ClipboardPasteTest, BinaryBufferStopsTheSearchEvenWhenEmpty)
{
    PutOnClipboard({new wxRichTextBufferBinaryDataObject(BufferWithText(wxS("Binary"), true)),
                    new wxRichTextBufferDataObject(BufferWithText(wxS("Rich"), false))});
    ASSERT_TRUE(RichTextUtilities::PasteFromClipboard(m_buffer, m_sheet, 3));
    EXPECT_EQ(Paragraphs(m_buffer), wxS("Binary"));
    EXPECT_NE(m_sheet.FindCharacterStyle(wxS("Strong")), nullptr);

    wxRichTextBuffer second;
    PutOnClipboard({new wxRichTextBufferBinaryDataObject(new wxRichTextBuffer), new wxTextDataObject(wxS("plain"))});
    EXPECT_FALSE(RichTextUtilities::PasteFromClipboard(second, m_sheet, 3));
    EXPECT_EQ(second.GetChildCount(), 0u);
}

TEST_F(ClipboardPasteTest, PastedTagPairsGetNewIdentifiers)
{
    // Pasting the same copy twice must not give two tag pairs one identifier.
    rtutext::ElementSetup elements;
    auto* copied = new wxRichTextBuffer;
    rtutext::AddPara(*copied, {rtutext::Tag(wxS("b"), true, wxS("AAAAAAAAAAAA")), new wxRichTextPlainText(wxS("t")),
                               rtutext::Tag(wxS("b"), false, wxS("AAAAAAAAAAAA"))});
    PutOnClipboard({new wxRichTextBufferBinaryDataObject(copied)});

    ASSERT_TRUE(RichTextUtilities::PasteFromClipboard(m_buffer, m_sheet, 1));
    wxRichTextParagraph* para = Para(m_buffer, 0);
    ASSERT_NE(para, nullptr);
    ASSERT_EQ(para->GetChildCount(), 3u);
    const wxString startId = para->GetChild(0)->GetProperties().GetPropertyString(wxS("TagId"));
    EXPECT_EQ(startId.length(), 12u);
    EXPECT_NE(startId, wxS("AAAAAAAAAAAA"));
    EXPECT_EQ(para->GetChild(2)->GetProperties().GetPropertyString(wxS("TagId")), startId);
}

TEST_F(ClipboardPasteTest, PlainTextBecomesNormalParagraphs)
{
    RegisterDrawingTemplate();
    struct Case
    {
        const char* text;
        const wchar_t* paragraphs;
        size_t count;
        bool partial;
    };
    const Case cases[] = {
        {"a\nb", L"a|b", 2, true},
        {"a\nb\n", L"a|b", 2, false},
        {"one line", L"one line", 1, true},
        {"a\r\nb", L"a\r|b", 2, true},
        {" <mathml x=\"1\"/>", L" <mathml x=\"1\"/>", 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        PutOnClipboard({new wxTextDataObject(wxString::FromUTF8(c.text))});
        wxRichTextBuffer buffer;
        ASSERT_TRUE(RichTextUtilities::PasteFromClipboard(buffer, m_sheet, 3));
        EXPECT_EQ(Paragraphs(buffer), wxString(c.paragraphs));
        EXPECT_EQ(StyleNames(buffer), std::vector<wxString>(c.count, wxS("Normal")));
        EXPECT_EQ(buffer.GetPartialParagraph(), c.partial);
        EXPECT_EQ(Drawing(buffer), nullptr);
    }
}

TEST_F(ClipboardPasteTest, MathMLTextIsADrawingOnlyWithTheTemplate)
{
    const wxString text = wxS("<mml:mathml xmlns:mml=\"m\"><mml:mi>y</mml:mi></mml:mathml>");
    PutOnClipboard({new wxTextDataObject(text)});
    ASSERT_TRUE(RichTextUtilities::PasteFromClipboard(m_buffer, m_sheet, 3));
    EXPECT_EQ(Drawing(m_buffer), nullptr);
    EXPECT_EQ(Paragraphs(m_buffer), text);

    RegisterDrawingTemplate();
    wxRichTextBuffer buffer;
    ASSERT_TRUE(RichTextUtilities::PasteFromClipboard(buffer, m_sheet, 3));
    wxRichTextImageField* field = Drawing(buffer);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetXML(wxS("mathml")), text);
    EXPECT_EQ(field->GetProperties().GetPropertyString(wxS("object-name")), wxS("drawing-object"));
    EXPECT_EQ(field->GetProperties().GetPropertyString(wxS("FieldType")), wxS("drawing-object"));
    EXPECT_EQ(StyleNames(buffer), std::vector<wxString>{wxS("Normal")});
    EXPECT_TRUE(buffer.GetPartialParagraph());
}

TEST_F(ClipboardPasteTest, MathMLFormatTakesThePngOfferedBesideIt)
{
    RegisterDrawingTemplate();
    const std::string png = drawclip::MakePNG(5, 4);
    wxPNGDataObject pngData;
    pngData.SetData(png.size(), png.data());
    PutOnClipboard({new wxMathMLDataObject(kMathML), new wxPNGDataObject(pngData.GetImageBlock()),
                    new wxTextDataObject(wxS("text form"))});

    ASSERT_TRUE(RichTextUtilities::PasteFromClipboard(m_buffer, m_sheet, 3));
    wxRichTextImageField* field = Drawing(m_buffer);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetXML(wxS("mathml")), wxS("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + kMathML);
    EXPECT_TRUE(field->GetXML(wxS("svg")).empty());
    wxImage image;
    ASSERT_TRUE(field->GetImageBlock().Load(image));
    EXPECT_EQ(image.GetSize(), wxSize(5, 4));
    EXPECT_TRUE(m_buffer.GetPartialParagraph());
}

TEST_F(ClipboardPasteTest, SvgIsADrawingAndNothingWithoutTheTemplate)
{
    const wxString svg = wxS("<?xml version=\"1.0\"?><svg width=\"2\"/>");
    PutOnClipboard({new wxSVGDataObject(svg)});
    EXPECT_TRUE(RichTextUtilities::CanPasteFromClipboard(1));
    EXPECT_FALSE(RichTextUtilities::PasteFromClipboard(m_buffer, m_sheet, 3));

    RegisterDrawingTemplate();
    ASSERT_TRUE(RichTextUtilities::PasteFromClipboard(m_buffer, m_sheet, 3));
    wxRichTextImageField* field = Drawing(m_buffer);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetXML(wxS("svg")), svg);
    EXPECT_FALSE(field->GetImageBlock().IsOk());
    EXPECT_TRUE(m_buffer.GetPartialParagraph());
}

TEST_F(ClipboardPasteTest, EmbeddedFormulaIsADrawingOfItsOwn)
{
    RegisterDrawingTemplate();
    const std::string formula = drawclip::MakePackage(
        {{wxS("mimetype"), "application/vnd.oasis.opendocument.formula\n"}, {wxS("content.xml"), "<math>f</math>"}});
    wxEmbeddedODTData data;
    data.CopyData(reinterpret_cast<const unsigned char*>(formula.data()), int(formula.size()));
    PutOnClipboard({new wxEmbeddedODTDataObject(data), new wxTextDataObject(wxS("f"))});

    ASSERT_TRUE(RichTextUtilities::PasteFromClipboard(m_buffer, m_sheet, 3));
    wxRichTextImageField* field = Drawing(m_buffer);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetXML(wxS("mathml")), wxS("<math>f</math>"));
    EXPECT_FALSE(m_buffer.GetPartialParagraph());
}

TEST_F(ClipboardPasteTest, FormatsThatYieldNothingFallThroughToText)
{
    // ODF text and HTML have no converter yet; a damaged package is no
    // formula. Each leaves the text beside it to be pasted.
    RegisterDrawingTemplate();
    const std::string text = drawclip::MakePackage({{wxS("mimetype"), "application/vnd.oasis.opendocument.text"},
                                                    {wxS("content.xml"), "<office:document-content/>"}});
    const std::string damaged = "PK\x03\x04 not really a zip";
    for (const std::string& bytes : {text, damaged})
    {
        wxEmbeddedODTData data;
        data.CopyData(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
        PutOnClipboard({new wxEmbeddedODTDataObject(data), new OfferedHTML(wxS("<p>html</p>")),
                        new wxTextDataObject(wxS("fallback"))});
        wxRichTextBuffer buffer;
        ASSERT_TRUE(RichTextUtilities::PasteFromClipboard(buffer, m_sheet, 3));
        EXPECT_EQ(Paragraphs(buffer), wxS("fallback"));
    }

    PutOnClipboard({new OfferedHTML(wxS("<p>only html</p>"))});
    EXPECT_TRUE(RichTextUtilities::CanPasteFromClipboard(1));
    EXPECT_FALSE(RichTextUtilities::PasteFromClipboard(m_buffer, m_sheet, 3));
}

TEST_F(ClipboardPasteTest, BitmapsAreScaledToTheInsertedPictureWidth)
{
    wxRichTextEditorContainerWindow::SetInsertedPictureWidth(600);
    struct Case
    {
        wxSize bitmap;
        wxSize pasted;
    };
    const Case cases[] = {{{3000, 1000}, {600, 200}}, {{3000, 7}, {600, 1}}, {{400, 300}, {400, 300}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bitmap.x);
        PutOnClipboard({new wxBitmapDataObject(wxBitmap(wxImage(c.bitmap)))});
        wxRichTextBuffer buffer;
        ASSERT_TRUE(RichTextUtilities::PasteFromClipboard(buffer, m_sheet, 3));
        EXPECT_EQ(PastedImage(buffer).GetSize(), c.pasted);
        EXPECT_EQ(StyleNames(buffer), std::vector<wxString>{wxS("Normal")});
        EXPECT_TRUE(buffer.GetPartialParagraph());
        auto* image = dynamic_cast<wxRichTextImage*>(Para(buffer, 0)->GetChild(0));
        EXPECT_EQ(image->GetImageBlock().GetImageType(), wxBITMAP_TYPE_PNG);
    }

    wxRichTextCtrlEx::SetPreferredBitmapType(wxBITMAP_TYPE_JPEG);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    PutOnClipboard({new wxBitmapDataObject(wxBitmap(wxImage(20, 10)))});
    ASSERT_TRUE(RichTextUtilities::PasteFromClipboard(m_buffer, m_sheet, 3));
    auto* image = dynamic_cast<wxRichTextImage*>(Para(m_buffer, 0)->GetChild(0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetImageBlock().GetImageType(), wxBITMAP_TYPE_JPEG);
}

TEST_F(ClipboardPasteTest, PngFormatNeedsAPictureThatDecodes)
{
    const std::string png = drawclip::MakePNG(7, 3);
    wxPNGDataObject good;
    good.SetData(png.size(), png.data());
    PutOnClipboard({new wxPNGDataObject(good.GetImageBlock())});
    ASSERT_TRUE(RichTextUtilities::PasteFromClipboard(m_buffer, m_sheet, 2));
    EXPECT_EQ(PastedImage(m_buffer).GetSize(), wxSize(7, 3));
    EXPECT_TRUE(m_buffer.GetPartialParagraph());

    wxPNGDataObject junk;
    junk.SetData(9, "not a png");
    PutOnClipboard({new wxPNGDataObject(junk.GetImageBlock())});
    wxRichTextBuffer buffer;
    EXPECT_FALSE(RichTextUtilities::PasteFromClipboard(buffer, m_sheet, 3));
    EXPECT_EQ(buffer.GetChildCount(), 0u);
}

TEST_F(ClipboardPasteTest, TextKindIgnoresImages)
{
    PutOnClipboard({new wxBitmapDataObject(wxBitmap(wxImage(10, 10)))});
    EXPECT_FALSE(RichTextUtilities::CanPasteFromClipboard(1));
    EXPECT_TRUE(RichTextUtilities::CanPasteFromClipboard(2));
    EXPECT_FALSE(RichTextUtilities::PasteFromClipboard(m_buffer, m_sheet, 1));
    EXPECT_EQ(m_buffer.GetChildCount(), 0u);

    PutOnClipboard({new wxTextDataObject(wxS("text"))});
    EXPECT_FALSE(RichTextUtilities::CanPasteFromClipboard(2));
}

TEST_F(ClipboardPasteTest, ClipboardHeldOpenPastesNothing)
{
    PutOnClipboard({new wxTextDataObject(wxS("text"))});
    m_buffer.AddParagraph(wxS("kept"));
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_FALSE(RichTextUtilities::CanPasteFromClipboard(3));
    EXPECT_FALSE(RichTextUtilities::PasteFromClipboard(m_buffer, m_sheet, 3));
    EXPECT_EQ(Paragraphs(m_buffer), wxS("kept"));
    EXPECT_TRUE(wxTheClipboard->IsOpened());
    wxTheClipboard->Close();
}

} // namespace
