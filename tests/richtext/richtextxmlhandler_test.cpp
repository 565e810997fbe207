// Covers components/richtext/src/richtext/richtextxmlhandler.cpp
#include "richtext/richtextxmlhandler.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextbufferdataobject.h"
#include "richtext/richtextevent.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtexttable.h"
#include "richtextxmltestsupport.h"
#include "testfiles.h"
#include "testlog.h"
#include "testsupport.h"

#include <memory>

#include <gtest/gtest.h>
#include <wx/cmdproc.h>

using rtxml::BufferStartTag;
using rtxml::Document;
using rtxml::Head;
using rtxml::Load;
using rtxml::Save;

namespace {

class RichTextXMLHandlerTest : public testing::Test
{
protected:
    void SetUp() override { rtxml::RegisterNames(); }
};

class NoopCommand : public wxCommand
{
public:
    NoopCommand() : wxCommand(true, wxS("Typing")) {}
    bool Do() override { return true; }
    bool Undo() override { return true; }
};

wxRichTextPlainText* Run(const wxString& text)
{
    return new wxRichTextPlainText(text);
}

/// Three paragraphs: styled runs, a run with a tab, a paragraph with a
/// property and an empty run.
void BuildSample(wxRichTextBuffer& buffer)
{
    wxRichTextParagraph* first = new wxRichTextParagraph;
    first->GetAttributes().SetParagraphStyleName(wxS("Body"));
    wxRichTextPlainText* hello = Run(wxS("Hello, "));
    hello->GetAttributes().SetFontWeight(wxFONTWEIGHT_BOLD);
    first->AppendChild(hello);
    first->AppendChild(Run(wxS("world")));
    buffer.AppendChild(first);

    wxRichTextParagraph* second = new wxRichTextParagraph;
    second->AppendChild(Run(wxS("a\tb")));
    buffer.AppendChild(second);

    wxRichTextParagraph* third = new wxRichTextParagraph;
    third->GetProperties().SetProperty(wxS("id"), wxS("p3"));
    third->AppendChild(Run(wxEmptyString));
    buffer.AppendChild(third);
    buffer.UpdateRanges();
}

const char* const kSampleBody = "\n    <paragraph parstyle=\"Body\">"
                                "\n      <text fontweight=\"700\">\"Hello, \"</text>"
                                "\n      <text>world</text>"
                                "\n    </paragraph>"
                                "\n    <paragraph>"
                                "\n      <text>a</text>"
                                "\n      <symbol>9</symbol>"
                                "\n      <text>b</text>"
                                "\n    </paragraph>"
                                "\n    <paragraph>"
                                "\n      <properties>"
                                "\n        <property name=\"id\" type=\"string\" value=\"p3\"/>"
                                "\n      </properties>"
                                "\n      <text></text>"
                                "\n    </paragraph>"
                                "\n  </paragraphlayout>"
                                "\n</richtext>\n";

/// A buffer with content and one undoable step, to show a failed load
/// changes neither.
void BuildEdited(wxRichTextBuffer& buffer)
{
    buffer.AddParagraph(wxS("keep me"));
    buffer.GetCommandProcessor()->Submit(new NoopCommand);
}

void ExpectUntouched(wxRichTextBuffer& buffer, const std::string& what)
{
    EXPECT_EQ(buffer.GetText(), wxS("keep me")) << what;
    EXPECT_EQ(buffer.GetCommandProcessor()->GetCommands().GetCount(), 1u) << what;
    EXPECT_TRUE(buffer.GetCommandProcessor()->CanUndo()) << what;
}

} // namespace

TEST_F(RichTextXMLHandlerTest, EmptyBufferIsWrittenByteExact)
{
    wxRichTextBuffer buffer;
    bool ok = false;
    EXPECT_EQ(Save(buffer, 0, &ok), Head() + BufferStartTag() + "\n  </paragraphlayout>\n</richtext>\n");
    EXPECT_TRUE(ok);

    // Nor does the style-sheet flag write anything without a sheet.
    EXPECT_EQ(Save(buffer, wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET),
              Head() + BufferStartTag() + "\n  </paragraphlayout>\n</richtext>\n");
}

TEST_F(RichTextXMLHandlerTest, DocumentIsWrittenByteExactAndReadsBackIdentical)
{
    wxRichTextBuffer buffer;
    BuildSample(buffer);
    const std::string saved = Save(buffer);
    EXPECT_EQ(saved, Head() + BufferStartTag() + kSampleBody);

    wxRichTextBuffer loaded;
    ASSERT_TRUE(Load(loaded, saved));
    EXPECT_EQ(Save(loaded), saved);
    EXPECT_EQ(loaded.GetText(), buffer.GetText());
    EXPECT_EQ(loaded.GetOwnRange(), buffer.GetOwnRange());
    // The tab comes back as its own run.
    ASSERT_EQ(loaded.GetChildCount(), 3u);
    EXPECT_EQ(dynamic_cast<wxRichTextCompositeObject*>(loaded.GetChild(1))->GetChildCount(), 3u);
    EXPECT_FALSE(loaded.IsModified());
}

TEST_F(RichTextXMLHandlerTest, StyleSheetIsWrittenWithTheFlag)
{
    wxRichTextBuffer buffer;
    wxRichTextStyleSheet* sheet = new wxRichTextStyleSheet;
    sheet->SetName(wxS("Book"));
    sheet->SetDescription(wxS("A & B"));
    wxRichTextCharacterStyleDefinition* emphasis = new wxRichTextCharacterStyleDefinition(wxS("Emphasis"));
    emphasis->GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
    sheet->AddCharacterStyle(emphasis);
    sheet->AddBoxStyle(new wxRichTextBoxStyleDefinition(wxS("Frame")));
    buffer.SetStyleSheetAndNotify(sheet);

    const std::string sheetText = "\n  <stylesheet name=\"Book\" description=\"A &amp; B\">"
                                  "\n    <characterstyle name=\"Emphasis\">"
                                  "\n      <style  fontweight=\"700\" characterstyle=\"Emphasis\">"
                                  "\n      </style>"
                                  "\n    </characterstyle>"
                                  "\n    <boxstyle name=\"Frame\">"
                                  "\n      <style  boxstyle=\"Frame\">"
                                  "\n      </style>"
                                  "\n    </boxstyle>"
                                  "\n  </stylesheet>";
    const std::string end = "\n  </paragraphlayout>\n</richtext>\n";
    EXPECT_EQ(Save(buffer, 0), Head() + BufferStartTag() + end);
    const std::string saved = Save(buffer, wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET);
    EXPECT_EQ(saved, Head() + sheetText + BufferStartTag() + end);

    wxRichTextBuffer loaded;
    ASSERT_TRUE(Load(loaded, saved, wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET));
    ASSERT_NE(loaded.GetStyleSheet(), nullptr);
    EXPECT_EQ(loaded.GetOwnedStyleSheet(), loaded.GetStyleSheet());
    EXPECT_EQ(Save(loaded, wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET), saved);
}

TEST_F(RichTextXMLHandlerTest, StyleSheetIsReadOnlyWithTheFlag)
{
    const std::string xml = Document("<stylesheet name=\"S\"><characterstyle name=\"C\"><style fontweight=\"700\"/>"
                                     "<properties><property name=\"B\" type=\"string\" value=\"b\"/></properties>"
                                     "</characterstyle>"
                                     "<properties><property name=\"A\" type=\"string\" value=\"a\"/></properties>"
                                     "</stylesheet><paragraphlayout><paragraph><text>x</text></paragraph>"
                                     "</paragraphlayout>");

    wxRichTextBuffer withoutFlag;
    ASSERT_TRUE(Load(withoutFlag, xml, 0));
    EXPECT_EQ(withoutFlag.GetStyleSheet(), nullptr);
    EXPECT_EQ(withoutFlag.GetText(), wxS("x"));

    wxRichTextBuffer buffer;
    int replaced = 0;
    wxEvtHandler listener;
    listener.Bind(wxEVT_RICHTEXT_STYLESHEET_REPLACED, [&](wxRichTextEvent&) { replaced++; });
    buffer.AddEventHandler(&listener);
    ASSERT_TRUE(Load(buffer, xml, wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET));
    buffer.RemoveEventHandler(&listener);

    EXPECT_EQ(replaced, 1);
    wxRichTextStyleSheet* sheet = buffer.GetStyleSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetName(), wxS("S"));
    ASSERT_NE(sheet->FindCharacterStyle(wxS("C")), nullptr);
    EXPECT_EQ(sheet->FindCharacterStyle(wxS("C"))->GetProperties().GetPropertyString(wxS("B")), wxS("b"));
    EXPECT_EQ(sheet->GetProperties().GetPropertyString(wxS("A")), wxS("a"));
    // The buffer reads the sheet element as a container, properties included.
    EXPECT_EQ(buffer.GetProperties().GetPropertyString(wxS("A")), wxS("a"));
}

TEST_F(RichTextXMLHandlerTest, ContentElementsAndSkippedElements)
{
    wxRichTextBuffer buffer;
    ASSERT_TRUE(Load(buffer, Document("<richtext-version/><paragraphlayout><paragraph><text>one</text></paragraph>"
                                      "</paragraphlayout><!-- note --><paragraphlayout><paragraph>"
                                      "<text>a</text><unknown><text>lost</text></unknown><text>b</text>"
                                      "</paragraph></paragraphlayout>")));
    EXPECT_EQ(buffer.GetText(), wxS("one\nab"));
    ASSERT_EQ(buffer.GetChildCount(), 2u);
    EXPECT_EQ(dynamic_cast<wxRichTextCompositeObject*>(buffer.GetChild(1))->GetChildCount(), 2u);

    // Character data straight in a paragraph is an element named "text" to
    // the registry: an empty run.
    ASSERT_TRUE(Load(buffer, Document("<paragraphlayout><paragraph>stray<text>a</text></paragraph></paragraphlayout>")));
    wxRichTextCompositeObject* para = dynamic_cast<wxRichTextCompositeObject*>(buffer.GetChild(0));
    ASSERT_NE(para, nullptr);
    ASSERT_EQ(para->GetChildCount(), 2u);
    EXPECT_EQ(dynamic_cast<wxRichTextPlainText*>(para->GetChild(0))->GetText(), wxEmptyString);
    EXPECT_EQ(buffer.GetText(), wxS("a"));
}

TEST_F(RichTextXMLHandlerTest, FailedLoadLeavesBufferAndUndoUntouched)
{
    std::string tooDeep = "<?xml version=\"1.0\"?><richtext>";
    for (int i = 0; i < 300; i++)
        tooDeep += "<paragraphlayout>";
    for (int i = 0; i < 300; i++)
        tooDeep += "</paragraphlayout>";
    tooDeep += "</richtext>";

    const std::string cases[] = {
        "",
        "plain text, not XML",
        Document("<paragraphlayout>"),
        "<?xml version=\"1.0\"?><RichText><paragraphlayout/></RichText>",
        "<?xml version=\"1.0\"?><document><paragraphlayout/></document>",
        tooDeep,
        "<?xml version=\"1.0\"?><!DOCTYPE richtext [<!ENTITY e SYSTEM \"/etc/passwd\">]><richtext>&e;</richtext>",
    };
    for (const std::string& xml : cases)
    {
        wxRichTextBuffer buffer;
        BuildEdited(buffer);
        kovel::test::CapturedLog log;
        EXPECT_FALSE(Load(buffer, xml)) << xml.substr(0, 80);
        ExpectUntouched(buffer, xml.substr(0, 80));
        EXPECT_GE(log.Count(wxLOG_Error), 1u) << xml.substr(0, 80);
    }

    // A stream that is already bad is refused before anything is read.
    wxRichTextBuffer buffer;
    BuildEdited(buffer);
    wxMemoryInputStream empty("", 0);
    char c;
    empty.Read(&c, 1);
    wxRichTextXMLHandler handler;
    EXPECT_FALSE(handler.LoadFile(&buffer, empty));
    ExpectUntouched(buffer, "bad stream");
}

TEST_F(RichTextXMLHandlerTest, SuccessfulLoadReplacesContentAndHistory)
{
    wxRichTextBuffer buffer;
    BuildEdited(buffer);
    ASSERT_TRUE(Load(buffer, Document("<paragraphlayout><paragraph><text>new</text></paragraph></paragraphlayout>")));
    EXPECT_EQ(buffer.GetText(), wxS("new"));
    EXPECT_EQ(buffer.GetCommandProcessor()->GetCommands().GetCount(), 0u);
    EXPECT_EQ(buffer.GetOwnRange(), wxRichTextRange(0, 3));
}

TEST_F(RichTextXMLHandlerTest, WriteErrorsAreReported)
{
    wxRichTextBuffer buffer;
    BuildSample(buffer);
    const size_t size = Save(buffer).size();

    wxRichTextXMLHandler handler;
    for (size_t limit : { size_t(0), size_t(10), size / 2, size - 1 })
    {
        rtxml::FailingOutputStream out(limit);
        EXPECT_FALSE(handler.SaveFile(&buffer, out)) << limit;
    }
    rtxml::FailingOutputStream enough(size);
    EXPECT_TRUE(handler.SaveFile(&buffer, enough));

    kovel::test::CapturedLog log;
    handler.SetEncoding(wxS("UTF-16"));
    wxMemoryOutputStream out;
    EXPECT_FALSE(handler.SaveFile(&buffer, out));
    EXPECT_TRUE(log.Contains(wxS("UTF-16"))) << log.All();
}

TEST_F(RichTextXMLHandlerTest, EightBitEncodingReadsBack)
{
    wxRichTextBuffer buffer;
    buffer.AddParagraph(wxString::FromUTF8("caf\xC3\xA9 \xE2\x82\xAC"));
    wxRichTextXMLHandler handler;
    handler.SetEncoding(wxS("ISO-8859-15"));
    wxMemoryOutputStream out;
    ASSERT_TRUE(handler.SaveFile(&buffer, out));
    const std::string saved = rtxml::ToString(out);
    EXPECT_EQ(saved.substr(0, 45), "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n");
    EXPECT_NE(saved.find("caf&#233; &#8364;"), std::string::npos);

    wxRichTextBuffer loaded;
    ASSERT_TRUE(Load(loaded, saved));
    EXPECT_EQ(loaded.GetText(), buffer.GetText());
}

TEST_F(RichTextXMLHandlerTest, FilesThroughTheBuffer)
{
    wxRichTextBuffer::AddHandler(new wxRichTextXMLHandler);
    kovel::test::TempDir dir;
    const wxString path = dir.File(wxS("doc.xml"));

    wxRichTextBuffer buffer;
    BuildSample(buffer);
    EXPECT_TRUE(buffer.SaveFile(path, wxRICHTEXT_TYPE_ANY));
    EXPECT_EQ(kovel::test::ReadFileBytes(path), Head() + BufferStartTag() + kSampleBody);

    wxRichTextBuffer loaded;
    EXPECT_TRUE(loaded.LoadFile(path, wxRICHTEXT_TYPE_XML));
    EXPECT_EQ(Save(loaded), Save(buffer));

    // The clipboard carries the same document, with a terminating zero.
    wxRichTextBufferDataObject data(new wxRichTextBuffer(buffer));
    std::vector<char> bytes(data.GetDataSize());
    ASSERT_TRUE(data.GetDataHere(bytes.data()));
    wxRichTextBufferDataObject received;
    ASSERT_TRUE(received.SetData(bytes.size(), bytes.data()));
    std::unique_ptr<wxRichTextBuffer> pasted(received.GetRichTextBuffer());
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetText(), buffer.GetText());

    EXPECT_TRUE(wxRichTextBuffer::RemoveHandler(wxS("XML")));
}

TEST_F(RichTextXMLHandlerTest, RegistryCreatesObjectsByElementName)
{
    wxRichTextXMLHandler handler;
    EXPECT_EQ(handler.GetName(), wxS("XML"));
    EXPECT_EQ(handler.GetExtension(), wxS("xml"));
    EXPECT_EQ(handler.GetType(), wxRICHTEXT_TYPE_XML);
    EXPECT_TRUE(handler.CanLoad());
    EXPECT_TRUE(handler.CanSave());

    std::unique_ptr<wxObject> byClassName(wxCreateDynamicObject(wxS("wxRichTextXMLHandler")));
    ASSERT_NE(dynamic_cast<wxRichTextXMLHandler*>(byClassName.get()), nullptr);
    EXPECT_EQ(dynamic_cast<wxRichTextXMLHandler*>(byClassName.get())->GetType(), 2);

    struct Case
    {
        const wxChar* element;
        wxClassInfo* classInfo;
    };
    const Case cases[] = {
        { wxS("text"), wxCLASSINFO(wxRichTextPlainText) },
        { wxS("symbol"), wxCLASSINFO(wxRichTextPlainText) },
        { wxS("image"), wxCLASSINFO(wxRichTextImage) },
        { wxS("paragraph"), wxCLASSINFO(wxRichTextParagraph) },
        { wxS("paragraphlayout"), wxCLASSINFO(wxRichTextParagraphLayoutBox) },
        { wxS("textbox"), wxCLASSINFO(wxRichTextBox) },
        { wxS("cell"), wxCLASSINFO(wxRichTextCell) },
        { wxS("table"), wxCLASSINFO(wxRichTextTable) },
        { wxS("field"), wxCLASSINFO(wxRichTextField) },
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<wxRichTextObject> obj(handler.CreateObjectForXMLName(nullptr, c.element));
        ASSERT_NE(obj, nullptr) << c.element;
        EXPECT_EQ(obj->GetClassInfo(), c.classInfo) << c.element;
    }
    EXPECT_EQ(handler.CreateObjectForXMLName(nullptr, wxS("stylesheet")), nullptr);
    EXPECT_EQ(handler.CreateObjectForXMLName(nullptr, wxEmptyString), nullptr);

    // Names of classes that are no rich-text objects, or no classes at all.
    wxRichTextXMLHandler::RegisterNodeName(wxS("props"), wxS("wxRichTextProperties"));
    wxRichTextXMLHandler::RegisterNodeName(wxS("ghost"), wxS("wxNoSuchClass"));
    EXPECT_EQ(handler.CreateObjectForXMLName(nullptr, wxS("props")), nullptr);
    EXPECT_EQ(handler.CreateObjectForXMLName(nullptr, wxS("ghost")), nullptr);

    wxRichTextXMLHandler::ClearNodeToClassMap();
    EXPECT_TRUE(wxRichTextXMLHandler::GetNodeToClassMap().empty());
    EXPECT_EQ(handler.CreateObjectForXMLName(nullptr, wxS("paragraph")), nullptr);
    rtxml::RegisterNames();
    EXPECT_EQ(wxRichTextXMLHandler::GetNodeToClassMap().size(), 9u);
}
