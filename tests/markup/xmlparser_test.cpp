// Covers components/src/markup/xmlparser.cpp
#include "markup/xmlparser.h"

#include "testlog.h"

#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <memory>
#include <vector>


namespace {

using kovel::test::CapturedLog;

// Parses a small document; the test fails when it is not well formed.
std::unique_ptr<wxXmlDocument> Load(const char* xml)
{
    auto document = std::make_unique<wxXmlDocument>();
    wxStringInputStream input(wxString::FromUTF8(xml));
    EXPECT_TRUE(document->Load(input)) << xml;
    return document;
}

std::vector<wxString> Listed(const wxArrayString& values)
{
    return std::vector<wxString>(values.begin(), values.end());
}

TEST(XMLParser, NodeContentJoinsTextCdataAndElementsInDocumentOrder)
{
    const auto document = Load("<a id='attr'>x<b>y<!--comment--><c>1</c></b><![CDATA[z<>]]>"
                               "<?pi data?><d/>!</a>");
    wxXmlNode* a = document->GetRoot();

    ASSERT_EQ(wxXML_COMMENT_NODE, a->GetChildren()->GetNext()->GetChildren()->GetNext()->GetType());
    EXPECT_EQ("xy1z<>!", wxXMLParser::GetNodeContent(a));
    EXPECT_EQ("y1", wxXMLParser::GetParamValue(a, "b"));
    EXPECT_EQ("xy1z<>!", wxXMLParser::GetParamValue(a, ""));
    EXPECT_EQ("", wxXMLParser::GetParamValue(a, "d"));
    EXPECT_EQ("", wxXMLParser::GetNodeContent(nullptr));
}

TEST(XMLParser, MissingChildrenAndNullNodesGiveNothing)
{
    const auto document = Load("<a><b>y</b></a>");
    wxXmlNode* a = document->GetRoot();

    EXPECT_TRUE(wxXMLParser::HasParam(a, "b"));
    EXPECT_FALSE(wxXMLParser::HasParam(a, "B"));
    EXPECT_FALSE(wxXMLParser::HasParam(a, "missing"));
    EXPECT_EQ("", wxXMLParser::GetParamValue(a, "missing"));
    EXPECT_EQ("", wxXMLParser::GetText(a, "missing"));
    EXPECT_EQ(nullptr, wxXMLParser::GetParamNode(nullptr, "b"));
    EXPECT_EQ(nullptr, wxXMLParser::FindChildNode("b", nullptr));
    EXPECT_EQ("", wxXMLParser::GetParamValue(nullptr, "b"));
    EXPECT_TRUE(wxXMLParser::FindValues(nullptr, "b").empty());
}

TEST(XMLParser, ParamNodeIsAnElementWhileFindChildNodeTakesAnyType)
{
    wxXmlNode root(wxXML_ELEMENT_NODE, "root");
    // A comment of the same name put before the element.
    wxXmlNode* element = new wxXmlNode(&root, wxXML_ELEMENT_NODE, "item");
    new wxXmlNode(element, wxXML_TEXT_NODE, "text", "element text");
    wxXmlNode* comment = new wxXmlNode(wxXML_COMMENT_NODE, "item", "comment text");
    root.InsertChild(comment, element);

    EXPECT_EQ(element, wxXMLParser::GetParamNode(&root, "item"));
    EXPECT_EQ(comment, wxXMLParser::FindChildNode("item", &root));
    EXPECT_EQ("element text", wxXMLParser::GetParamValue(&root, "item"));
}

TEST(XMLParser, TextResolvesLineFeedReturnAndTabEscapesOnly)
{
    struct Case
    {
        const char* stored;
        const char* expected;
    };
    const Case cases[] = {
        {R"(one\ntwo)", "one\ntwo"},
        {R"(\r\t)", "\r\t"},
        {R"(a\q)", R"(a\q)"},
        {R"(ends\)", R"(ends\)"},
        {R"(\\n)", R"(\\n)"}, // the second backslash is taken with the first
        {R"(\)", R"(\)"},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        wxXmlNode root(wxXML_ELEMENT_NODE, "root");
        wxXmlNode* value = new wxXmlNode(&root, wxXML_ELEMENT_NODE, "value");
        new wxXmlNode(value, wxXML_TEXT_NODE, "text", c.stored);
        EXPECT_EQ(c.expected, wxXMLParser::GetText(&root, "value")) << c.stored;
        EXPECT_EQ(c.expected, wxXMLParser::GetText(value, "")) << c.stored;
    }
}

TEST(XMLParser, FindValuesKeepsTheNonEmptyTextsOfNamedChildrenInOrder)
{
    const auto document = Load(R"(<r><v>a</v><w>other</w><v/><v><!--only a comment--></v>)"
                               R"(<v>b<i>\t</i></v></r>)");

    EXPECT_EQ((std::vector<wxString>{"a", "b\t"}), Listed(wxXMLParser::FindValues(document->GetRoot(), "v")));
    EXPECT_TRUE(wxXMLParser::FindValues(document->GetRoot(), "x").empty());
}

// A chain of `depth` elements below a root element, the deepest holding
// "deep". The tree is freed from the bottom up.
class NestedElements
{
public:
    explicit NestedElements(int depth) : m_root(wxXML_ELEMENT_NODE, "root")
    {
        wxXmlNode* parent = &m_root;
        for (int i = 0; i < depth; ++i)
        {
            parent = new wxXmlNode(parent, wxXML_ELEMENT_NODE, "e");
            m_chain.push_back(parent);
        }
        new wxXmlNode(parent, wxXML_TEXT_NODE, "text", "deep");
    }
    ~NestedElements()
    {
        for (size_t i = m_chain.size(); i-- > 0;)
        {
            m_chain[i]->GetParent()->RemoveChild(m_chain[i]);
            delete m_chain[i];
        }
    }
    wxXmlNode* Root() { return &m_root; }

private:
    wxXmlNode m_root;
    std::vector<wxXmlNode*> m_chain;
};

TEST(XMLParser, ContentNestedTooDeeplyIsRefusedWithAnError)
{
    NestedElements deepest(wxXMLParser::MaxDepth);
    NestedElements tooDeep(wxXMLParser::MaxDepth + 1);
    NestedElements hostile(100000);
    CapturedLog log;

    EXPECT_EQ("deep", wxXMLParser::GetNodeContent(deepest.Root()));
    EXPECT_TRUE(log.Empty()) << log.All();

    EXPECT_EQ("", wxXMLParser::GetNodeContent(tooDeep.Root()));
    EXPECT_TRUE(log.Has(wxLOG_Error, "nested more than 256 levels")) << log.All();
    EXPECT_EQ("", wxXMLParser::GetText(hostile.Root(), ""));
    EXPECT_EQ(2u, log.Count(wxLOG_Error));
}

} // namespace
