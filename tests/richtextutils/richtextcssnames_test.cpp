// Covers components/src/richtextutils/richtextcssnames.cpp
#include <gtest/gtest.h>

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextproperties.h"
#include "richtext/richtextstyles.h"

#include <wx/xml/xml.h>

namespace {

bool IsPlainIdentifier(const wxString& name)
{
    for (wxUniChar ch : name)
    {
        const auto v = ch.GetValue();
        const bool ok = (v >= 'a' && v <= 'z') || (v >= 'A' && v <= 'Z') || (v >= '0' && v <= '9') || v == '_' ||
                        v == '-';
        if (!ok)
            return false;
    }
    return true;
}

wxString Prop(const wxRichTextProperties& props, const wxString& name)
{
    return props.HasProperty(name) ? props.GetPropertyString(name) : wxString(wxS("<absent>"));
}

} // namespace

TEST(RichTextCSSNamesTest, SpellsOutPunctuationAndDropsAccents)
{
    struct Case
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"Heading 1", "Heading_1"},
        {"Q&A (short)", "Q_AMPERSAND_A__OPENPAR_short_CLOSEPAR_"},
        {"Caf\xC3\xA9", "Cafe"},
        {"C++ Code", "C_And__And__Code"},
        {"a.b,c;d:e#f[g]{h}|i", "a_STOP_b_COMMA_c_SEMICOLON_d_COLON_e_HASH_f_OPENSQ_g_CLOSESQ__OPENCURLY_h_CLOSECURLY__PIPE_i"},
        {"%*$\"'/\\@~<>?!", "_PERCENT__STAR__DOLLAR__DOUBLEQUOTE__SINGLEQUOTE__SLASH__BACKSLASH__AT__TILDE__LT__GT__QUERY__EXCLAMATION_"},
        {"keep-this_1", "keep-this_1"},
        {"1st", "1st"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichTextUtilities::EnsureValidCSSName(wxString::FromUTF8(c.in)), wxString::FromUTF8(c.out)) << c.in;

    // Non-ASCII letters stay: they are valid in CSS identifiers.
    const wxString cyrillic = wxString::FromUTF8("\xD0\x93\xD0\xBB\xD0\xB0\xD0\xB2\xD0\xB0");
    EXPECT_EQ(RichTextUtilities::EnsureValidCSSName(cyrillic), cyrillic);
}

TEST(RichTextCSSNamesTest, HostileStyleNamesGiveAPlainIdentifier)
{
    const char* hostile[] = {
        "}</style><script>alert(1)</script>",
        "x { color: red } .y",
        "a\"b'c;d",
        "/* comment */ p",
        "line\nbreak\r\tand\x01" "control",
        "a=b^c`d",
        "</style>",
        "-->",
    };
    for (const char* in : hostile)
    {
        const wxString name = RichTextUtilities::EnsureValidCSSName(wxString::FromUTF8(in));
        EXPECT_TRUE(IsPlainIdentifier(name)) << in << " -> " << name;
        wxString expected;
        EXPECT_FALSE(RichTextUtilities::IsValidCSSName(wxString::FromUTF8(in), wxString::FromUTF8(in), wxS("P_"),
                                                       expected));
        EXPECT_TRUE(IsPlainIdentifier(expected.Mid(1))) << in << " -> " << expected;
    }
    EXPECT_EQ(RichTextUtilities::EnsureValidCSSName(wxS("a\nb=c")), wxS("a_U0A_b_U3D_c"));
}

TEST(RichTextCSSNamesTest, ChecksSelectorsAgainstTheStyleClass)
{
    struct Case
    {
        const char* selector;
        const char* prefix;
        bool valid;
    } cases[] = {
        {".P_Body_Text", "P_", true},   {"p.P_Body_Text", "P_", true},  {".Body_Text", "P_", false},
        {"p.C_Body_Text", "C_", false}, {".C_Body_Text", "C_", true},   {"div.P_Body_Text", "P_", false},
        {".P_Body Text", "P_", false},  {"}</style><script>", "P_", false},
    };
    for (const Case& c : cases)
    {
        wxString expected;
        EXPECT_EQ(RichTextUtilities::IsValidCSSName(wxS("Body Text"), wxString::FromUTF8(c.selector),
                                                    wxString::FromUTF8(c.prefix), expected),
                  c.valid)
            << c.selector;
        EXPECT_EQ(expected, wxS(".") + wxString::FromUTF8(c.prefix) + wxS("Body_Text"));
    }
    wxString untouched = wxS("keep");
    EXPECT_TRUE(RichTextUtilities::IsValidCSSName(wxS("Body Text"), wxS("@media"), wxS("P_"), untouched));
    EXPECT_EQ(untouched, wxS("keep"));
}

TEST(RichTextCSSNamesTest, ReadsTheSelectorOfCustomCSS)
{
    struct Case
    {
        const char* css;
        const char* name;
    } cases[] = {
        {".P_Quote{margin:0}", ".P_Quote"},
        {".P_Quote", ""},
        {"\n\t  .P_Quote  {margin:0}", ".P_Quote"},
        {"p.P_Quote\n{margin:0}", "p.P_Quote"},
        {".P_A .P_B { }", ".P_A"},
        {"}</style><script>{x}", "}</style><script>"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichTextUtilities::GetStyleNameFromCustomCSS(wxString::FromUTF8(c.css)), wxString::FromUTF8(c.name))
            << c.css;

    // A hostile selector never passes as a style's class.
    wxString expected;
    EXPECT_FALSE(RichTextUtilities::IsValidCSSName(
        wxS("Quote"), RichTextUtilities::GetStyleNameFromCustomCSS(wxS(".P_Quote</style><script>{}")), wxS("P_"),
        expected));
}

TEST(RichTextCSSNamesTest, SplitsTheDescriptionField)
{
    struct Case
    {
        const char* field;
        const char* description;
        const char* css;
    } cases[] = {
        {"Quoted text|.P_Quote{margin:0}", "Quoted text", ".P_Quote{margin:0}"},
        {"a|b|c", "a|b", "b|c"},
        {"Only a description", "Only a description", ""},
        {"|.P_X{}", "", ".P_X{}"},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        wxRichTextParagraphStyleDefinition def(wxS("Quote"));
        def.SetDescription(wxString::FromUTF8(c.field));
        EXPECT_EQ(RichTextUtilities::GetDescription(&def), wxString::FromUTF8(c.description)) << c.field;
        EXPECT_EQ(RichTextUtilities::GetCustomCSS(&def), wxString::FromUTF8(c.css)) << c.field;
    }
    EXPECT_TRUE(RichTextUtilities::GetDescription(nullptr).empty());
    EXPECT_TRUE(RichTextUtilities::GetCustomCSS(nullptr).empty());
}

TEST(RichTextCSSNamesTest, ParsesParameterStrings)
{
    wxRichTextProperties props;
    EXPECT_TRUE(RichTextUtilities::ParseParameters(wxS("width: 20; caption: \"He said \\\"hi\\\"\""), props));
    EXPECT_EQ(Prop(props, wxS("width")), wxS("20"));
    EXPECT_EQ(Prop(props, wxS("caption")), wxS("He said \"hi\""));

    wxRichTextProperties partial;
    EXPECT_FALSE(RichTextUtilities::ParseParameters(wxS("a: 1; b: 2; c:   "), partial));
    EXPECT_EQ(Prop(partial, wxS("a")), wxS("1"));
    EXPECT_EQ(Prop(partial, wxS("b")), wxS("2"));
    EXPECT_EQ(Prop(partial, wxS("c")), wxS("<absent>"));

    wxRichTextProperties bare;
    EXPECT_TRUE(RichTextUtilities::ParseParameters(wxS("  \"just a value\"  "), bare));
    EXPECT_EQ(Prop(bare, wxS("value")), wxS("just a value"));

    wxRichTextProperties misc;
    EXPECT_TRUE(RichTextUtilities::ParseParameters(wxS("x: 1; x: 2; : anon; empty:;"), misc));
    EXPECT_EQ(Prop(misc, wxS("x")), wxS("2"));
    EXPECT_EQ(Prop(misc, wxEmptyString), wxS("anon"));
    EXPECT_EQ(Prop(misc, wxS("empty")), wxEmptyString);
    EXPECT_TRUE(RichTextUtilities::ParseParameters(wxEmptyString, misc));
}

// Hostile values stay inside their own pair: a quoted value may hold ";",
// quotes, braces, markup and line breaks without starting another pair, and
// an unclosed quote stops the parse instead of swallowing the rest.
TEST(RichTextCSSNamesTest, HostileParameterValuesStayInTheirPair)
{
    wxRichTextProperties props;
    EXPECT_TRUE(RichTextUtilities::ParseParameters(
        wxS("caption: \"a\\\"; evil: 1; }</style><script>\n/* x */\"; width: 20"), props));
    EXPECT_EQ(Prop(props, wxS("caption")), wxS("a\"; evil: 1; }</style><script>\n/* x */"));
    EXPECT_EQ(Prop(props, wxS("evil")), wxS("<absent>"));
    EXPECT_EQ(Prop(props, wxS("width")), wxS("20"));
    EXPECT_EQ(props.GetCount(), 2u);

    wxRichTextProperties unclosed;
    EXPECT_FALSE(RichTextUtilities::ParseParameters(wxS("ok: 1; title: \"never closed; more: 2"), unclosed));
    EXPECT_EQ(Prop(unclosed, wxS("ok")), wxS("1"));
    EXPECT_EQ(unclosed.GetCount(), 1u);

    wxRichTextProperties trailingBackslash;
    EXPECT_FALSE(RichTextUtilities::ParseParameters(wxS("t: \"abc\\\""), trailingBackslash));
    EXPECT_EQ(trailingBackslash.GetCount(), 0u);
}

TEST(RichTextCSSNamesTest, ParsesCustomCSSDeclarations)
{
    wxRichTextProperties props;
    EXPECT_TRUE(RichTextUtilities::ParseCustomCSS(wxS("p.x { color: red; font-weight: bold; }"), props));
    EXPECT_EQ(Prop(props, wxS("color")), wxS("red"));
    EXPECT_EQ(Prop(props, wxS("font-weight")), wxS("bold"));
    EXPECT_EQ(props.GetCount(), 2u);

    wxRichTextProperties noRule;
    EXPECT_TRUE(RichTextUtilities::ParseCustomCSS(wxS("margin: 0"), noRule));
    EXPECT_EQ(Prop(noRule, wxS("margin")), wxS("0"));

    // Closing braces inside the rule cannot end it early and start another.
    wxRichTextProperties hostile;
    RichTextUtilities::ParseCustomCSS(wxS(".P_A { color: red}</style><script>x</script>{ }"), hostile);
    EXPECT_EQ(Prop(hostile, wxS("color")), wxS("red</style><script>x</script>{"));
    EXPECT_EQ(hostile.GetCount(), 1u);
}

TEST(RichTextCSSNamesTest, RemovesTheFirstNamespacePrefix)
{
    wxString svg = wxS("<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns:x=\"urn:x\" width=\"10\">"
                       "<svg:g svg:id=\"a\"><svg:rect x:w=\"1\"/><other/></svg:g></svg:svg>");
    ASSERT_TRUE(RichTextUtilities::RemoveNamespacePrefixes(svg));
    EXPECT_NE(svg.Find(wxS("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\">")), wxNOT_FOUND) << svg;
    EXPECT_NE(svg.Find(wxS("<g svg:id=\"a\">")), wxNOT_FOUND) << svg;
    EXPECT_NE(svg.Find(wxS("<rect x:w=\"1\"/>")), wxNOT_FOUND) << svg;
    EXPECT_EQ(svg.Find(wxS("<svg:")), wxNOT_FOUND) << svg;
    EXPECT_EQ(svg.Find(wxS("xmlns:x")), wxNOT_FOUND) << svg;

    // A later plain "xmlns" goes; the renamed first declaration stays.
    wxString twice = wxS("<m:math xmlns:m=\"urn:m\" xmlns=\"urn:other\"><m:mi>x</m:mi></m:math>");
    ASSERT_TRUE(RichTextUtilities::RemoveNamespacePrefixes(twice));
    EXPECT_NE(twice.Find(wxS("<math xmlns=\"urn:m\">")), wxNOT_FOUND) << twice;
    EXPECT_EQ(twice.Find(wxS("urn:other")), wxNOT_FOUND) << twice;

    const wxString plainFirst = wxS("<svg xmlns=\"urn:a\" xmlns:s=\"urn:s\"><s:g/></svg>");
    wxString unchanged = plainFirst;
    EXPECT_TRUE(RichTextUtilities::RemoveNamespacePrefixes(unchanged));
    EXPECT_EQ(unchanged, plainFirst);

    const char* broken[] = {"<svg:svg xmlns:svg=\"u\">", "", "not xml", "<a><b></a>"};
    for (const char* in : broken)
    {
        wxString text = wxString::FromUTF8(in);
        EXPECT_FALSE(RichTextUtilities::RemoveNamespacePrefixes(text)) << in;
        EXPECT_EQ(text, wxString::FromUTF8(in));
    }
}

TEST(RichTextCSSNamesTest, RemovesPrefixesFromANodeTree)
{
    wxXmlNode root(wxXML_ELEMENT_NODE, wxS("a:root"));
    wxXmlNode* child = new wxXmlNode(&root, wxXML_ELEMENT_NODE, wxS("b:child"));
    wxXmlNode* grandchild = new wxXmlNode(child, wxXML_ELEMENT_NODE, wxS("c:leaf"));
    new wxXmlNode(grandchild, wxXML_TEXT_NODE, wxEmptyString, wxS("a:text"));
    wxArrayString prefixes;
    prefixes.Add(wxS("a"));
    prefixes.Add(wxS("b"));
    EXPECT_TRUE(RichTextUtilities::RemoveNamespacePrefixes(&root, prefixes));
    EXPECT_EQ(root.GetName(), wxS("root"));
    EXPECT_EQ(child->GetName(), wxS("child"));
    EXPECT_EQ(grandchild->GetName(), wxS("c:leaf"));
    EXPECT_EQ(grandchild->GetChildren()->GetContent(), wxS("a:text"));
    EXPECT_TRUE(RichTextUtilities::RemoveNamespacePrefixes(nullptr, prefixes));
}
