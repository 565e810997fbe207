// Covers components/richtext/src/richtext/richtextxmlreader.cpp
#include "richtext/richtextxmlreader.h"

#include "richtext/richtextxmlhelper.h"
#include "richtextxmltestsupport.h"
#include "testlog.h"
#include "testsupport.h"
#include "testfiles.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace {

std::string Nested(int depth, const std::string& inner = std::string())
{
    std::string xml;
    for (int i = 0; i < depth; i++)
        xml += "<e>";
    xml += inner;
    for (int i = 0; i < depth; i++)
        xml += "</e>";
    return xml;
}

/// An input stream that delivers some bytes and then a read error.
class BrokenInputStream : public wxInputStream
{
public:
    explicit BrokenInputStream(const std::string& start) : m_start(start) {}

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        if (m_pos < m_start.size())
        {
            const size_t count = std::min(size, m_start.size() - m_pos);
            memcpy(buffer, m_start.data() + m_pos, count);
            m_pos += count;
            return count;
        }
        m_lasterror = wxSTREAM_READ_ERROR;
        return 0;
    }

private:
    std::string m_start;
    size_t m_pos = 0;
};

} // namespace

TEST(RichTextXMLReader, BuildsTheNodesTheToolkitWould)
{
    wxXmlDocument doc;
    wxXmlNode* root = rtxml::Parse(doc, "<?xml version=\"1.0\"?>\n<!-- top --><a x=\"1\" y=\"&lt;2&gt;\">  \n"
                                        "  <?pi data?><b>  x  <![CDATA[ cd ]]> y&amp;z</b><!-- c --><c><![CDATA[]]></c>\n</a>");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(doc.GetVersion(), wxS("1.0"));
    EXPECT_EQ(doc.GetFileEncoding(), wxS("UTF-8"));
    EXPECT_EQ(doc.GetDocumentNode()->GetChildren()->GetType(), wxXML_COMMENT_NODE);

    EXPECT_EQ(root->GetName(), wxS("a"));
    ASSERT_NE(root->GetAttributes(), nullptr);
    EXPECT_EQ(root->GetAttributes()->GetName(), wxS("x"));
    EXPECT_EQ(root->GetAttribute(wxS("y")), wxS("<2>"));

    // White-space text is dropped; everything else keeps its order.
    wxXmlNode* pi = root->GetChildren();
    ASSERT_NE(pi, nullptr);
    EXPECT_EQ(pi->GetType(), wxXML_PI_NODE);
    EXPECT_EQ(pi->GetName(), wxS("pi"));
    EXPECT_EQ(pi->GetContent(), wxS("data"));

    wxXmlNode* b = pi->GetNext();
    ASSERT_NE(b, nullptr);
    wxXmlNode* text = b->GetChildren();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetType(), wxXML_TEXT_NODE);
    EXPECT_EQ(text->GetName(), wxS("text"));
    EXPECT_EQ(text->GetContent(), wxS("  x  "));
    ASSERT_NE(text->GetNext(), nullptr);
    EXPECT_EQ(text->GetNext()->GetType(), wxXML_CDATA_SECTION_NODE);
    EXPECT_EQ(text->GetNext()->GetName(), wxS("cdata"));
    EXPECT_EQ(text->GetNext()->GetContent(), wxS(" cd "));
    ASSERT_NE(text->GetNext()->GetNext(), nullptr);
    EXPECT_EQ(text->GetNext()->GetNext()->GetContent(), wxS(" y&z"));
    EXPECT_EQ(text->GetNext()->GetNext()->GetParent(), b);

    wxXmlNode* comment = b->GetNext();
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->GetType(), wxXML_COMMENT_NODE);
    wxXmlNode* c = comment->GetNext();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->GetChildren(), nullptr);
    EXPECT_EQ(c->GetChildren()->GetType(), wxXML_CDATA_SECTION_NODE);
    EXPECT_EQ(c->GetNext(), nullptr);
}

TEST(RichTextXMLReader, NestingIsLimited)
{
    wxXmlDocument doc;
    EXPECT_NE(rtxml::Parse(doc, Nested(wxRICHTEXT_XML_MAX_DEPTH)), nullptr);

    kovel::test::CapturedLog log;
    EXPECT_EQ(rtxml::Parse(doc, Nested(wxRICHTEXT_XML_MAX_DEPTH + 1)), nullptr);
    EXPECT_FALSE(doc.IsOk());
    EXPECT_TRUE(log.Contains(wxS("nested more than 256 levels"))) << log.All();

    // Far beyond what the toolkit's loader can free without overflowing the
    // stack; refused long before that, on a small stack too.
    const std::string deep = Nested(200000);
    kovel::test::RunWithSmallStack([&] { EXPECT_EQ(rtxml::Parse(doc, deep), nullptr); });
}

TEST(RichTextXMLReader, DocumentTypeDeclarationsAreRefused)
{
    kovel::test::TempDir dir;
    const wxString secret = dir.File(wxS("secret.txt"));
    ASSERT_TRUE(kovel::test::WriteFileBytes(secret, "SECRET"));

    const std::string external = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file://" +
                                 std::string(secret.utf8_str()) + "\">]><r>&x;</r>";
    std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">";
    std::string previous = "a";
    for (char name = 'b'; name <= 'k'; name++)
    {
        laughs += std::string("<!ENTITY ") + name + " \"";
        for (int i = 0; i < 10; i++)
            laughs += "&" + previous + ";";
        laughs += "\">";
        previous = std::string(1, name);
    }
    laughs += "]><r>&k;</r>";

    for (const std::string& xml : { external, laughs, std::string("<!DOCTYPE r><r/>") })
    {
        kovel::test::CapturedLog log;
        wxXmlDocument doc;
        EXPECT_EQ(rtxml::Parse(doc, xml), nullptr);
        EXPECT_TRUE(log.Contains(wxS("document type declaration"))) << log.All();
    }

    // Without a declaration an entity reference is an error, never dropped.
    kovel::test::CapturedLog log;
    wxXmlDocument doc;
    EXPECT_EQ(rtxml::Parse(doc, "<r>a&nbsp;b</r>"), nullptr);
    EXPECT_TRUE(log.Contains(wxS("XML parsing error"))) << log.All();
}

TEST(RichTextXMLReader, MalformedAndUnreadableInputFails)
{
    for (const std::string& xml : { std::string(), std::string("   "), std::string("<a>"), std::string("<a></b>"),
                                   std::string("<a x=1/>"), std::string("<a/><b/>"), std::string("not xml") })
    {
        kovel::test::CapturedLog log;
        wxXmlDocument doc;
        EXPECT_EQ(rtxml::Parse(doc, xml), nullptr) << xml;
        EXPECT_EQ(doc.GetDocumentNode(), nullptr) << xml;
        EXPECT_FALSE(log.Empty()) << xml;
    }

    kovel::test::CapturedLog log;
    BrokenInputStream broken("<a><b>");
    wxXmlDocument doc;
    EXPECT_FALSE(wxRichTextParseXMLDocument(broken, doc));
    EXPECT_TRUE(log.Contains(wxS("Could not read"))) << log.All();
}

TEST(RichTextXMLReader, HugeTextNodesAreReadInOnePiece)
{
    // 8 MB in one node, with line breaks: the toolkit's loader appends each
    // line to the whole node so far and takes minutes here.
    std::string content;
    content.reserve(8 * 1024 * 1024);
    while (content.size() < 8 * 1024 * 1024)
        content += "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDE\n";
    wxXmlDocument doc;
    wxXmlNode* root = rtxml::Parse(doc, "<data>" + content + "</data>");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetChildren(), nullptr);
    EXPECT_EQ(root->GetChildren()->GetContent().length(), content.size());
    EXPECT_EQ(root->GetChildren()->GetNext(), nullptr);
}

TEST(RichTextXMLReader, DeclaredEncodingsAreHonoured)
{
    // e-acute in Latin-1, which the parser knows, and the euro sign in
    // Latin-9, which goes through the toolkit's converters.
    wxXmlDocument doc;
    wxXmlNode* root = rtxml::Parse(doc, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a v=\"\xE9\">\xE9</a>");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetAttribute(wxS("v")), wxString(wxUniChar(0xE9)));
    EXPECT_EQ(root->GetNodeContent(), wxString(wxUniChar(0xE9)));
    EXPECT_EQ(doc.GetFileEncoding(), wxS("ISO-8859-1"));

    root = rtxml::Parse(doc, "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><a>\xA4</a>");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetNodeContent(), wxString(wxUniChar(0x20AC)));

    kovel::test::CapturedLog log;
    EXPECT_EQ(rtxml::Parse(doc, "<?xml version=\"1.0\" encoding=\"no-such-charset\"?><a/>"), nullptr);
    EXPECT_EQ(rtxml::Parse(doc, "<a>\xFF\xFE</a>"), nullptr); // not UTF-8
}

TEST(RichTextXMLReader, ManySiblingsAreAppendedInOrder)
{
    std::string xml = "<r>";
    for (int i = 0; i < 50000; i++)
        xml += "<p n=\"" + std::to_string(i) + "\"/>";
    xml += "</r>";
    wxXmlDocument doc;
    wxXmlNode* root = rtxml::Parse(doc, xml);
    ASSERT_NE(root, nullptr);
    int expected = 0;
    for (wxXmlNode* child = root->GetChildren(); child; child = child->GetNext(), expected++)
        ASSERT_EQ(child->GetAttribute(wxS("n")), wxString::Format(wxS("%d"), expected));
    EXPECT_EQ(expected, 50000);
}
