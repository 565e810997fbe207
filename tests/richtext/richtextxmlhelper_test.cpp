// Covers components/richtext/src/richtext/richtextxmlhelper.cpp
#include "richtext/richtextxmlhelper.h"

#include "richtextxmltestsupport.h"
#include "testlocale.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/intl.h>

using rtxml::ToString;

namespace {

std::string Written(const std::function<void(wxOutputStream&)>& write)
{
    wxMemoryOutputStream out;
    write(out);
    return ToString(out);
}

} // namespace

TEST(RichTextXMLHelper, SetupForSavingChoosesTheEncoding)
{
    wxRichTextXMLHelper helper;
    EXPECT_EQ(helper.GetFileConverter(), nullptr);

    for (const wxString& utf8 : { wxString(), wxString(wxS("utf-8")), wxString(wxS("UTF-8")) })
    {
        helper.SetupForSaving(utf8);
        EXPECT_EQ(helper.GetFileEncoding(), wxS("UTF-8"));
        EXPECT_EQ(helper.GetFileConverter(), &wxConvUTF8);
        EXPECT_TRUE(helper.CanWriteFileEncoding());
    }

    helper.SetupForSaving(wxS("<System>"));
    const wxString systemName = wxLocale::GetSystemEncodingName();
    EXPECT_EQ(helper.GetFileEncoding(), systemName.empty() ? wxString(wxS("UTF-8")) : systemName);
    EXPECT_NE(helper.GetFileConverter(), &wxConvUTF8); // owned, and replaced below
    helper.SetupForSaving(wxS("ISO-8859-1"));
    EXPECT_EQ(helper.GetFileEncoding(), wxS("ISO-8859-1"));
    EXPECT_TRUE(helper.CanWriteFileEncoding());

    // Markup is written as ASCII bytes, which these encodings cannot take.
    helper.SetupForSaving(wxS("UTF-16"));
    EXPECT_FALSE(helper.CanWriteFileEncoding());
    helper.SetupForSaving(wxS("no-such-charset"));
    EXPECT_FALSE(helper.CanWriteFileEncoding());

    helper.Clear();
    EXPECT_EQ(helper.GetFileConverter(), nullptr);
    EXPECT_TRUE(helper.GetFileEncoding().empty());
}

TEST(RichTextXMLHelper, OutputIndentation)
{
    EXPECT_EQ(Written([](wxOutputStream& s) { wxRichTextXMLHelper::OutputIndentation(s, 3); }), "\n      ");
    EXPECT_EQ(Written([](wxOutputStream& s) { wxRichTextXMLHelper::OutputIndentation(s, 0); }), "\n");
    EXPECT_EQ(Written([](wxOutputStream& s) { wxRichTextXMLHelper::OutputIndentation(s, -2); }), "\n");
}

TEST(RichTextXMLHelper, EscapingKeepsDocumentsReadable)
{
    struct Case
    {
        wxString text;
        const char* escaped;
    };
    const Case cases[] = {
        { wxS("a<b") + wxString(wxUniChar(0xE9)), "a&lt;b&#233;" },
        { wxS("\"&<>'"), "&quot;&amp;&lt;&gt;'" },
        { wxString(wxUniChar(0x1F600)), "&#128512;" },
        // Attribute values would lose these to spaces without references.
        { wxS("a\tb\nc\rd"), "a&#9;b&#10;c&#13;d" },
        // Characters no XML document can hold are dropped.
        { wxS("x") + wxString(wxUniChar(1)) + wxS("y") + wxString(wxUniChar(0x1F)), "xy" },
        { wxString(wxUniChar(0xFFFE)) + wxString(wxUniChar(0xFFFF)) + wxString(wxUniChar(0xD800)) + wxS("z"), "z" },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(wxRichTextXMLHelper::AttributeToXML(c.text), wxString::FromAscii(c.escaped));
        EXPECT_EQ(Written([&](wxOutputStream& s) { wxRichTextXMLHelper::OutputStringEnt(s, c.text, nullptr, nullptr); }),
                  c.escaped);
    }

    // Control characters survive an attribute value through a parser.
    const wxString value = wxS("tab\there\nline\rreturn");
    wxXmlDocument doc;
    wxXmlNode* root = rtxml::Parse(doc, "<a v=\"" + std::string(wxRichTextXMLHelper::AttributeToXML(value).ToAscii()) + "\"/>");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetAttribute(wxS("v")), value);

    EXPECT_EQ(wxRichTextXMLHelper::MakeValidXMLText(wxS("a") + wxString(wxUniChar(2)) + wxS("\tb")), wxS("a\tb"));
}

TEST(RichTextXMLHelper, OutputInAnEightBitEncoding)
{
    wxRichTextXMLHelper helper;
    helper.SetupForSaving(wxS("ISO-8859-1"));
    const std::string bytes = Written([&](wxOutputStream& s) {
        helper.OutputString(s, wxS("<a>"));
        helper.OutputStringEnt(s, wxString::FromUTF8("caf\xC3\xA9"));
    });
    EXPECT_EQ(bytes, "<a>caf&#233;");
}

TEST(RichTextXMLHelper, WriteProperties)
{
    wxRichTextXMLHelper helper;
    helper.SetupForSaving(wxEmptyString);

    wxRichTextProperties empty;
    EXPECT_EQ(Written([&](wxOutputStream& s) { helper.WriteProperties(s, empty, 1); }), "");

    wxRichTextProperties props;
    props.SetProperty(wxS("A"), wxS("x<y"));
    props.SetProperty(wxS("n"), 5L);
    props.SetProperty(wxS("flag"), true);
    EXPECT_EQ(Written([&](wxOutputStream& s) { helper.WriteProperties(s, props, 1); }),
              "\n    <properties>"
              "\n      <property name=\"A\" type=\"string\" value=\"x&lt;y\"/>"
              "\n      <property name=\"n\" type=\"long\" value=\"5\"/>"
              "\n      <property name=\"flag\" type=\"bool\" value=\"1\"/>"
              "\n    </properties>");
}

TEST(RichTextXMLHelper, NumbersIgnoreTheLocale)
{
    KOVEL_UNDER_COMMA_DECIMAL_LOCALE(locale);

    EXPECT_EQ(wxRichTextXMLHelper::MakeString(1.5), wxS("1.50"));
    wxString str;
    wxRichTextXMLHelper::AddAttribute(str, wxS("font-scale"), 0.25);
    EXPECT_EQ(str, wxS(" font-scale=\"0.25\""));

    wxRichTextXMLHelper helper;
    EXPECT_EQ(helper.MakeStringFromProperty(wxVariant(1.5)), wxS("1.5"));
    EXPECT_EQ(helper.MakeStringFromProperty(wxVariant(1.0 / 3.0)), wxS("0.33333333333333"));
}

TEST(RichTextXMLHelper, ImportPropertiesReadsEveryBlockAsStrings)
{
    wxXmlDocument doc;
    wxXmlNode* root = rtxml::Parse(doc, "<obj><properties><property name=\"a\" type=\"long\" value=\"5\"/></properties>"
                                        "<properties><property type=\"string\" value=\"x\"/>"
                                        "<other name=\"b\" value=\"1\"/></properties></obj>");
    ASSERT_NE(root, nullptr);

    wxRichTextXMLHelper helper;
    wxRichTextProperties props;
    props.SetProperty(wxS("a"), 1L);
    EXPECT_TRUE(helper.ImportProperties(props, root));
    ASSERT_EQ(props.GetCount(), 2u);
    EXPECT_EQ(props.GetProperty(wxS("a")).GetType(), wxS("string"));
    EXPECT_EQ(props.GetPropertyString(wxS("a")), wxS("5"));
    EXPECT_EQ(props.GetPropertyLong(wxS("a")), 5);
    EXPECT_EQ(props.GetPropertyString(wxEmptyString), wxS("x"));
}

TEST(RichTextXMLHelper, NodeUtilities)
{
    wxXmlDocument doc;
    wxXmlNode* root = rtxml::Parse(doc, "<a><b>bee</b>text-a<![CDATA[c]]><stylesheet/></a>");
    ASSERT_NE(root, nullptr);
    wxXmlNode* sheet = wxRichTextXMLHelper::FindNode(root, wxS("stylesheet"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetParent(), root);
    EXPECT_EQ(wxRichTextXMLHelper::FindNode(sheet, wxS("stylesheet")), sheet);
    EXPECT_EQ(wxRichTextXMLHelper::FindNode(root, wxS("missing")), nullptr);
    EXPECT_EQ(wxRichTextXMLHelper::FindNode(root, wxS("a")), nullptr);

    EXPECT_TRUE(wxRichTextXMLHelper::HasParam(root, wxS("b")));
    EXPECT_FALSE(wxRichTextXMLHelper::HasParam(root, wxS("text"))); // a text node is no parameter
    EXPECT_EQ(wxRichTextXMLHelper::GetParamNode(nullptr, wxS("b")), nullptr);
    EXPECT_EQ(wxRichTextXMLHelper::GetNodeContent(root), wxS("text-a"));
    EXPECT_EQ(wxRichTextXMLHelper::GetNodeContent(nullptr), wxEmptyString);
    EXPECT_EQ(wxRichTextXMLHelper::GetParamValue(root, wxS("b")), wxS("bee"));
    EXPECT_EQ(wxRichTextXMLHelper::GetParamValue(root, wxEmptyString), wxS("text-a"));
    EXPECT_EQ(wxRichTextXMLHelper::GetText(root, wxS("b")), wxS("bee"));
    EXPECT_EQ(wxRichTextXMLHelper::GetText(root, wxS("zz")), wxS("text-a"));
}
