// Covers components/richtext/src/richtext/richtextxmlhandler.cpp (the engine end to end: style sheet, editing with undo, XML and plain-text files)
#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextfilehandler.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

#include "richtextedittestsupport.h"
#include "testfiles.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/frame.h>

#include <vector>

using rbtest::Paragraphs;

namespace {

/// A control in a frame whose buffer owns a style sheet with a heading, a
/// body style and an emphasis character style.
class EndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("end to end"));
        m_ctrl = new wxRichTextCtrl(m_frame);

        auto* sheet = new wxRichTextStyleSheet;
        sheet->SetName(wxS("Book"));

        auto* body = new wxRichTextParagraphStyleDefinition(wxS("Body"));
        wxRichTextAttr bodyAttr;
        bodyAttr.SetFontFaceName(wxS("Serif"));
        bodyAttr.SetFontSize(11);
        bodyAttr.SetLeftIndent(50);
        body->SetStyle(bodyAttr);
        sheet->AddParagraphStyle(body);

        auto* heading = new wxRichTextParagraphStyleDefinition(wxS("Heading"));
        wxRichTextAttr headingAttr;
        headingAttr.SetFontSize(18);
        headingAttr.SetFontWeight(wxFONTWEIGHT_BOLD);
        headingAttr.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
        heading->SetStyle(headingAttr);
        heading->SetBaseStyle(wxS("Body"));
        heading->SetNextStyle(wxS("Body"));
        sheet->AddParagraphStyle(heading);

        auto* emphasis = new wxRichTextCharacterStyleDefinition(wxS("Emphasis"));
        wxRichTextAttr emphasisAttr;
        emphasisAttr.SetFontStyle(wxFONTSTYLE_ITALIC);
        emphasisAttr.SetTextColour(wxColour(0x80, 0x00, 0x20));
        emphasis->SetStyle(emphasisAttr);
        sheet->AddCharacterStyle(emphasis);

        Buffer().SetStyleSheetAndNotify(sheet);
        Buffer().Clear(); // no paragraph yet
    }
    void TearDown() override { delete m_frame; }

    wxRichTextBuffer& Buffer() { return m_ctrl->GetBuffer(); }

    wxRichTextParagraph* Para(wxRichTextBuffer& buffer, size_t i)
    {
        return dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(i));
    }

    /// Applies the named paragraph style to paragraph i, as one undoable step.
    void ApplyParagraphStyle(size_t i, const wxString& name)
    {
        wxRichTextStyleSheet* sheet = Buffer().GetStyleSheet();
        wxRichTextAttr attr = sheet->FindParagraphStyle(name)->GetStyleMergedWithBase(sheet);
        attr.SetParagraphStyleName(name);
        ASSERT_TRUE(Buffer().SetStyle(Para(Buffer(), i)->GetRange(), attr,
                                      wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY));
    }

    /// The rich-text XML of buffer with its style sheet, written to a file
    /// through the registered handler.
    std::string SaveXml(wxRichTextBuffer& buffer, const wxString& name)
    {
        buffer.SetHandlerFlags(wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET);
        EXPECT_TRUE(buffer.SaveFile(m_dir.File(name), wxRICHTEXT_TYPE_XML));
        return kovel::test::ReadFileBytes(m_dir.File(name));
    }

    /// Splits and undo leave empty and mergeable runs until the next layout
    /// merges them; this does the same.
    static wxRichTextBuffer& Defragmented(wxRichTextBuffer& buffer)
    {
        wxRichTextDrawingContext context(&buffer);
        buffer.Defragment(context);
        return buffer;
    }

    kovel::test::TempDir m_dir;
    wxFrame* m_frame = nullptr;
    wxRichTextCtrl* m_ctrl = nullptr;
};

} // namespace

TEST_F(EndToEnd, StyledEditedDocumentSurvivesAnXmlRoundTripByteForByte)
{
    wxRichTextBuffer& buffer = Buffer();
    buffer.AddParagraph(wxS("Chapter One"));
    buffer.AddParagraph(wxString::FromUTF8("It was a dark night in \xC3\x86r\xC3\xB8sk\xC3\xB8" "bing."));
    buffer.AddParagraph(wxS("The end & \"after\" <more>."));
    buffer.UpdateRanges();

    // Named styles applied through SetStyle, each an undoable step.
    ApplyParagraphStyle(0, wxS("Heading"));
    ApplyParagraphStyle(1, wxS("Body"));
    ApplyParagraphStyle(2, wxS("Body"));
    const long darkStart = Para(buffer, 1)->GetRange().GetStart() + 9;
    wxRichTextAttr emphasis;
    emphasis.SetCharacterStyleName(wxS("Emphasis"));
    emphasis.Apply(buffer.GetStyleSheet()->FindCharacterStyle(wxS("Emphasis"))->GetStyle());
    ASSERT_TRUE(buffer.SetStyle(wxRichTextRange(darkStart, darkStart + 3), emphasis,
                                wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY));

    // A change to the sheet reaches the text through ApplyStyleSheet.
    wxRichTextAttr bigger = buffer.GetStyleSheet()->FindParagraphStyle(wxS("Body"))->GetStyle();
    bigger.SetFontSize(12);
    buffer.GetStyleSheet()->FindParagraphStyle(wxS("Body"))->SetStyle(bigger);
    ASSERT_TRUE(buffer.ApplyStyleSheet(buffer.GetStyleSheet()));
    EXPECT_EQ(Para(buffer, 0)->GetAttributes().GetFontSize(), 18);
    EXPECT_EQ(Para(buffer, 0)->GetAttributes().GetLeftIndent(), 50); // from the base style
    EXPECT_EQ(Para(buffer, 2)->GetAttributes().GetFontSize(), 12);

    wxRichTextAttr at;
    ASSERT_TRUE(buffer.GetStyle(darkStart + 1, at));
    EXPECT_EQ(at.GetCharacterStyleName(), wxS("Emphasis"));
    EXPECT_EQ(at.GetFontStyle(), wxFONTSTYLE_ITALIC);
    at = wxRichTextAttr();
    ASSERT_TRUE(buffer.GetStyle(darkStart - 2, at));
    EXPECT_NE(at.GetFontStyle(), wxFONTSTYLE_ITALIC);

    // Editing through the control, then undo and redo.
    const wxString textBefore = Paragraphs(buffer);
    std::vector<wxRichTextAttr> paraAttrsBefore;
    for (size_t i = 0; i < buffer.GetChildCount(); i++)
        paraAttrsBefore.push_back(Para(buffer, i)->GetAttributes());
    const long endOfFirst = Para(buffer, 0)->GetRange().GetEnd() - 1;
    ASSERT_TRUE(buffer.InsertTextWithUndo(endOfFirst + 1, wxString::FromUTF8(": \xE2\x80\x9CThe Storm\xE2\x80\x9D"), m_ctrl));
    const long thirdStart = Para(buffer, 2)->GetRange().GetStart();
    ASSERT_TRUE(buffer.DeleteRangeWithUndo(wxRichTextRange(thirdStart, thirdStart + 3), m_ctrl));
    // As typing Return does: the new paragraph takes the style of the one it splits.
    const long breakAt = Para(buffer, 1)->GetRange().GetStart() + 20; // before "in"
    ASSERT_TRUE(buffer.InsertNewlineWithUndo(breakAt, m_ctrl, wxRICHTEXT_INSERT_FLAG_PREVIOUS_PARAGRAPH_STYLE));
    const wxString textEdited = Paragraphs(buffer);
    EXPECT_EQ(textEdited, wxString::FromUTF8("Chapter One: \xE2\x80\x9CThe Storm\xE2\x80\x9D|It was a dark night |in \xC3\x86r\xC3\xB8sk\xC3\xB8" "bing.|end & \"after\" <more>."))
        << "edit positions moved";
    const std::string edited = SaveXml(Defragmented(buffer), wxS("edited.xml"));

    wxCommandProcessor* processor = buffer.GetCommandProcessor();
    for (int i = 0; i < 3; i++)
        ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(Paragraphs(buffer), textBefore);
    ASSERT_EQ(buffer.GetChildCount(), 3u);
    for (size_t i = 0; i < 3; i++)
        EXPECT_EQ(Para(buffer, i)->GetAttributes(), paraAttrsBefore[i]) << "paragraph " << i;
    for (int i = 0; i < 3; i++)
        ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(Paragraphs(buffer), textEdited);
    const std::string first = SaveXml(Defragmented(buffer), wxS("first.xml"));
    EXPECT_EQ(first, edited);

    // Loaded into a new buffer and saved again: the same bytes.
    wxRichTextBuffer reloaded;
    reloaded.SetHandlerFlags(wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET);
    ASSERT_TRUE(reloaded.LoadFile(m_dir.File(wxS("first.xml")), wxRICHTEXT_TYPE_XML));
    EXPECT_EQ(Paragraphs(reloaded), textEdited);
    ASSERT_NE(reloaded.GetStyleSheet(), nullptr);
    EXPECT_EQ(reloaded.GetStyleSheet()->GetName(), wxS("Book"));
    ASSERT_NE(reloaded.GetStyleSheet()->FindParagraphStyle(wxS("Heading")), nullptr);
    EXPECT_EQ(reloaded.GetStyleSheet()->FindParagraphStyle(wxS("Heading"))->GetBaseStyle(), wxS("Body"));
    EXPECT_EQ(Para(reloaded, 0)->GetAttributes().GetParagraphStyleName(), wxS("Heading"));
    wxRichTextAttr reloadedAt; // empty: a set with paragraph attributes asks about the paragraph
    ASSERT_TRUE(reloaded.GetStyle(Para(reloaded, 1)->GetRange().GetStart() + 10, reloadedAt));
    EXPECT_EQ(reloadedAt.GetCharacterStyleName(), wxS("Emphasis"));
    EXPECT_EQ(reloadedAt.GetFontStyle(), wxFONTSTYLE_ITALIC);

    const std::string second = SaveXml(reloaded, wxS("second.xml"));
    EXPECT_EQ(second, first);
    EXPECT_NE(first.find("<stylesheet name=\"Book\">"), std::string::npos);
}

TEST_F(EndToEnd, NonAsciiPlainTextRoundTrip)
{
    const wxString lines[] = {
        wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln \xE2\x80\x94 na\xC3\xAFve caf\xC3\xA9"),
        wxString(),
        wxString::FromUTF8("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xCE\xB1\xCE\xB2\xCE\xB3 \xD0\xB4\xD0\xB0"),
        wxString::FromUTF8("\xF0\x9F\x93\x96 beyond the basic plane"),
    };
    wxRichTextBuffer& buffer = Buffer();
    for (const wxString& line : lines)
        buffer.AddParagraph(line);
    buffer.UpdateRanges();

    // Chosen by the extension: the handler start-up registered.
    const wxString path = m_dir.File(wxS("book.txt"));
    ASSERT_TRUE(buffer.SaveFile(path));
    const std::string bytes = kovel::test::ReadFileBytes(path);
    EXPECT_EQ(bytes, std::string(lines[0].utf8_str()) + "\n\n" + std::string(lines[2].utf8_str()) + "\n"
                         + std::string(lines[3].utf8_str()));

    wxRichTextBuffer loaded;
    ASSERT_TRUE(loaded.LoadFile(path));
    EXPECT_EQ(loaded.GetText(), buffer.GetText());
    EXPECT_EQ(loaded.GetChildCount(), buffer.GetChildCount());
}
