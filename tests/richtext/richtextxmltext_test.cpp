// Covers components/richtext/src/richtext/richtextxmltext.cpp
#include "richtext/richtextparagraph.h"
#include "richtext/richtextxmlhandler.h"

#include "richtextxmltestsupport.h"
#include "testsupport.h"

#include <vector>

#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

namespace {

class RichTextXMLTextTest : public testing::Test
{
protected:
    void SetUp() override { rtxml::RegisterNames(); }

    /// The run's elements at level 3.
    std::string Written(wxRichTextPlainText& run)
    {
        wxRichTextXMLHandler handler;
        handler.GetHelper().SetupForSaving(wxEmptyString);
        wxMemoryOutputStream out;
        EXPECT_TRUE(handler.ExportXML(out, &run, 3));
        return rtxml::ToString(out);
    }

    /// The runs read from elements inside a paragraph element.
    std::vector<wxRichTextPlainText*> Read(const std::string& elements)
    {
        wxXmlDocument doc;
        wxXmlNode* root = rtxml::Parse(doc, "<paragraph>" + elements + "</paragraph>");
        EXPECT_NE(root, nullptr) << elements;
        m_para.reset(new wxRichTextParagraph);
        wxRichTextXMLHandler handler;
        handler.ImportXML(nullptr, m_para.get(), root);
        std::vector<wxRichTextPlainText*> runs;
        for (size_t i = 0; i < m_para->GetChildCount(); i++)
            runs.push_back(dynamic_cast<wxRichTextPlainText*>(m_para->GetChild(i)));
        return runs;
    }

    wxString ReadText(const std::string& elements)
    {
        wxString text;
        for (wxRichTextPlainText* run : Read(elements))
            text += run ? run->GetText() : wxString(wxS("<not a run>"));
        return text;
    }

    std::unique_ptr<wxRichTextParagraph> m_para;
};

} // namespace

TEST_F(RichTextXMLTextTest, RunsAreSplitAtSymbolsAndReadBack)
{
    struct Case
    {
        wxString text;
        const char* written;
    };
    const Case cases[] = {
        { wxS("a\tb"), "\n      <text>a</text>\n      <symbol>9</symbol>\n      <text>b</text>" },
        { wxS(" x "), "\n      <text>\" x \"</text>" },
        { wxS(" "), "\n      <text>\" \"</text>" },
        { wxS("say \"hi\""),
          "\n      <text>\"say \"</text>\n      <symbol>34</symbol>\n      <text>hi</text>\n      <symbol>34</symbol>" },
        { wxS("<&>") + wxString(wxUniChar(0xE9)), "\n      <text>&lt;&amp;&gt;&#233;</text>" },
        { wxS("x") + wxString(wxUniChar(0x1F600)), "\n      <text>x</text>\n      <symbol>128512</symbol>" },
        { wxS("\r\n"), "\n      <symbol>13</symbol>\n      <symbol>10</symbol>" },
        { wxString(wxUniChar(0xFFFE)) + wxString(wxUniChar(0xE000)), "\n      <symbol>65534</symbol>\n      <text>&#57344;</text>" },
        { wxEmptyString, "\n      <text></text>" },
    };
    for (const Case& c : cases)
    {
        wxRichTextPlainText run(c.text);
        EXPECT_EQ(Written(run), c.written) << c.written;
        EXPECT_EQ(ReadText(c.written), c.text) << c.written;
    }
    EXPECT_EQ(Read("<text>a</text><symbol>9</symbol><text>b</text>").size(), 3u);
}

TEST_F(RichTextXMLTextTest, EveryPieceCarriesAttributesAndProperties)
{
    wxRichTextPlainText run(wxS("x\ty"));
    run.GetAttributes().SetFontWeight(wxFONTWEIGHT_BOLD);
    run.GetProperties().SetProperty(wxS("k"), wxS("v"));
    run.Show(false);

    const std::string props = "\n        <properties>"
                              "\n          <property name=\"k\" type=\"string\" value=\"v\"/>"
                              "\n        </properties>";
    EXPECT_EQ(Written(run), "\n      <text fontweight=\"700\" show=\"0\">" + props + "\n      x</text>"
                            "\n      <symbol fontweight=\"700\" show=\"0\">9" + props + "\n      </symbol>"
                            "\n      <text fontweight=\"700\" show=\"0\">" + props + "\n      y</text>");

    const std::vector<wxRichTextPlainText*> runs = Read(Written(run));
    ASSERT_EQ(runs.size(), 3u);
    const wxChar* texts[] = { wxS("x"), wxS("\t"), wxS("y") };
    for (size_t i = 0; i < 3; i++)
    {
        ASSERT_NE(runs[i], nullptr);
        EXPECT_EQ(runs[i]->GetText(), texts[i]);
        EXPECT_EQ(runs[i]->GetProperties().GetPropertyString(wxS("k")), wxS("v"));
        EXPECT_EQ(runs[i]->GetAttributes().GetFontWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_FALSE(runs[i]->IsShown());
    }
}

TEST_F(RichTextXMLTextTest, QuotedContentWithPropertiesKeepsItsSpaces)
{
    wxRichTextPlainText run(wxS("  two spaces  "));
    run.GetProperties().SetProperty(wxS("k"), wxS("v"));
    EXPECT_EQ(ReadText(Written(run)), wxS("  two spaces  "));
}

TEST_F(RichTextXMLTextTest, HandMadeTextElements)
{
    EXPECT_EQ(ReadText("<text>plain</text>"), wxS("plain"));
    EXPECT_EQ(ReadText("<text>line\n</text>"), wxS("line"));
    EXPECT_EQ(ReadText("<text>a\"</text>"), wxS("a"));
    EXPECT_EQ(ReadText("<text>\"\"</text>"), wxEmptyString);
    EXPECT_EQ(ReadText("<text>a<![CDATA[<b>]]>c</text>"), wxS("a<b>c"));
    EXPECT_EQ(ReadText("<text>  unquoted  </text>"), wxS("  unquoted  "));
    // Text of white space alone is dropped by the parser, however written;
    // the writer never puts a line feed in a "text" element.
    EXPECT_EQ(ReadText("<text>&#10;</text>"), wxEmptyString);
}

TEST_F(RichTextXMLTextTest, SymbolsNoTextCanHoldBecomeReplacementCharacters)
{
    EXPECT_EQ(ReadText("<symbol>65</symbol>"), wxS("A"));
    EXPECT_EQ(ReadText("<symbol> 66 </symbol>"), wxS("B"));
    EXPECT_EQ(ReadText("<symbol>67<properties/></symbol>"), wxS("C"));
    const wxString replacement(wxUniChar(0xFFFD));
    for (const char* code : { "0", "-1", "55296", "57343", "1114112", "4294967296", "abc", "" })
        EXPECT_EQ(ReadText(std::string("<symbol>") + code + "</symbol>"), replacement) << code;
}

TEST_F(RichTextXMLTextTest, OtherElementsAreNotRuns)
{
    wxXmlDocument doc;
    wxXmlNode* root = rtxml::Parse(doc, "<image/>");
    ASSERT_NE(root, nullptr);
    wxRichTextXMLHandler handler;
    wxRichTextPlainText run(wxS("kept"));
    bool recurse = false;
    EXPECT_FALSE(run.ImportFromXML(nullptr, root, &handler, &recurse));
    EXPECT_EQ(run.GetText(), wxS("kept"));
}

TEST_F(RichTextXMLTextTest, TreeFormReadsBack)
{
    // Line feeds stay in the text there; what XML cannot carry still becomes
    // a symbol, so the saved tree parses.
    const wxString text = wxS(" a\tb\"c\nd") + wxString(wxUniChar(0xFFFF)) + wxString(wxUniChar(0x1F600)) + wxS(" ");
    wxRichTextPlainText run(text);
    run.GetProperties().SetProperty(wxS("k"), wxS("v"));

    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, wxS("paragraph"));
    wxXmlDocument doc;
    doc.SetRoot(root);
    wxRichTextXMLHandler handler;
    ASSERT_TRUE(handler.ExportXML(root, &run));

    std::vector<wxString> names;
    for (wxXmlNode* child = root->GetChildren(); child; child = child->GetNext())
    {
        names.push_back(child->GetName());
        ASSERT_NE(child->GetChildren(), nullptr);
        EXPECT_EQ(child->GetChildren()->GetName(), wxS("properties"));
    }
    EXPECT_EQ(names, (std::vector<wxString>{ wxS("text"), wxS("symbol"), wxS("text"), wxS("symbol"), wxS("text"),
                                            wxS("symbol"), wxS("text") }));

    wxStringOutputStream saved;
    ASSERT_TRUE(doc.Save(saved));
    const std::string savedText(saved.GetString().utf8_str());
    const std::string body = savedText.substr(savedText.find("<paragraph>") + 11);
    EXPECT_EQ(ReadText(body.substr(0, body.rfind("</paragraph>"))), text);
}
