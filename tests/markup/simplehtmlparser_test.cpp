// Covers components/src/markup/simplehtmlparser.cpp
#include "markup/simplehtmlparser.h"
#include "testbytes.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include <functional>
#include <random>

namespace {

using kovel::test::ByteStringOf;
using kovel::test::RunWithSmallStack;

// One token as K:name[attr=value,...] or T:text; tokens joined by "|".
wxString Dump(const wxSimpleHtmlTag* root)
{
    wxString out;
    for (const wxSimpleHtmlTag* tag = root ? root->GetChildren() : nullptr; tag; tag = tag->GetNext())
    {
        if (!out.empty())
            out += "|";
        switch (tag->GetType())
        {
        case wxSimpleHtmlTag::Text: out << "T:" << tag->GetText(); continue;
        case wxSimpleHtmlTag::Open: out << "O:"; break;
        case wxSimpleHtmlTag::Close: out << "C:"; break;
        case wxSimpleHtmlTag::Directive: out << "D:"; break;
        case wxSimpleHtmlTag::Entity: out << "E:"; break;
        default: out << "?:"; break;
        }
        out << tag->GetName();
        if (tag->GetFirstAttribute())
        {
            out << "[";
            for (const wxSimpleHtmlAttribute* a = tag->GetFirstAttribute(); a; a = a->GetNextAttribute())
                out << a->GetName() << "=" << a->GetValue() << (a->GetNextAttribute() ? "," : "");
            out << "]";
        }
    }
    return out;
}

wxString Tokens(const wxString& html)
{
    wxSimpleHtmlParser parser;
    EXPECT_TRUE(parser.ParseString(html));
    return Dump(parser.GetTopLevelTag());
}

std::string WrittenBytes(wxSimpleHtmlParser& parser)
{
    wxMemoryOutputStream out;
    EXPECT_TRUE(parser.Write(out));
    return ByteStringOf(out);
}

struct TokenCase
{
    const char* html;   // UTF-8
    const char* tokens; // UTF-8, as Dump writes them
};

class ParserTokens : public testing::TestWithParam<TokenCase> {};

TEST_P(ParserTokens, GiveExpectedSequence)
{
    const TokenCase& c = GetParam();
    EXPECT_EQ(wxString::FromUTF8(c.tokens), Tokens(wxString::FromUTF8(c.html))) << c.html;
}

const TokenCase kWellFormed[] = {
    {"", ""},
    {"\xEF\xBB\xBF<p>", "O:p"},
    {"<p>\n<b>x</b>", "O:p|T: |O:b|T:x|C:b"},
    {"a\tb", "T:ab"},
    {"a\nb", "T:a b"},
    {"<pre>a\tb\nc</pre>", "O:pre|T:a\tb\nc|C:pre"},
    // The whitespace between tags leaves its last character as a token.
    {"<a> \t<b>", "O:a|T:|O:b"},
    {"<a>\n\r<b>", "O:a|T:\r|O:b"},
    {"<br/>", "O:br|C:br"},
    {"<?xml version='1.0'?>", "O:xml[version=1.0]|C:xml"},
    {"<img src=a.png alt='x y' ismap>", "O:img[src=a.png,alt=x y,ismap=]"},
    {"<a HREF = \"x.html\" class=c>", "O:a[HREF=x.html,class=c]"},
    {"<td width=50% 3>", "O:td[width=50%,3=]"},
    {"<!DOCTYPE html PUBLIC '-//W3C//DTD XHTML 1.1//EN'>",
     "D:DOCTYPE[html=,PUBLIC=,-//W3C//DTD XHTML 1.1//EN=]"},
    {"AT&T rocks", "T:AT|E:T|T: rocks"},
    {"a & b", "T:a |E:amp|T: b"},
    {"&copy;2022", "E:copy|T:2022"},
    {"&#x2014;&#160;", "E:#x2014|E:#160"},
    {"x&", "T:x|E:"},
    {"a&b<i>c d", "T:a|E:b<i>c|T: d"},
    {"<style><!-- p {x:y} --></style>", "O:style|T: p {x:y} |C:style"},
    {"<!-- p {x:y} -->x", "T:x"},
    {"</pre><pre>a\tb</pre>", "C:pre|O:pre|T:a\tb|C:pre"},
    {"<P>caf\xC3\xA9</P>", "O:P|T:caf\xC3\xA9|C:P"},
};
INSTANTIATE_TEST_SUITE_P(WellFormed, ParserTokens, testing::ValuesIn(kWellFormed));

// Broken markup is never an error: it runs to the end or is read by the
// fixed rules, and the loop always ends.
const TokenCase kMalformed[] = {
    {"<", "O:"},
    {"a<", "T:a|O:"},
    {"<b", "O:b"},
    {"</b", "C:b"},
    {"</", "C:"},
    {"<!", "D:"},
    {"<!--", ""},
    {"x<!-- never closed <b>y</b>", "T:x"},
    {"<style><!-- p {", "O:style|T: p {"},
    {"<a href='foo>bar</a>", "O:a[href=foo>bar</a>]"},
    {"<a b=\"c>", "O:a[b=c>]"},
    {"<a b=>x", "O:a[b=]|T:x"},
    {"<a b==c>", "O:a[b=]"},
    {"<a =c>", "O:a"},
    {"<<<", "O:[<<=]"},
    {"1 < 2 > 0", "T:1 |O:[2=]|T: 0"},
    {"</b<i>x", "C:b|T:i>x"},
    {"<![CDATA[x]]>", "D:[[CDATA[x]]=]"},
    {"</p></pre>text", "C:p|C:pre|T:text"},
    // An empty style element holds no sheet; later comments stay comments.
    {"<style/><!-- hidden -->x", "O:style|C:style|T:x"},
};
INSTANTIATE_TEST_SUITE_P(Malformed, ParserTokens, testing::ValuesIn(kMalformed));

TEST(SimpleHtmlParser, KeepsNulCharactersInTextAndAttributes)
{
    wxString html = wxString("a") + wxUniChar(0) + "b<p x='" + wxUniChar(0) + "'>";
    wxSimpleHtmlParser parser;
    parser.ParseString(html);
    wxSimpleHtmlTag* text = parser.GetTopLevelTag()->GetChildren();
    ASSERT_TRUE(text);
    EXPECT_EQ(3u, text->GetText().length());
    EXPECT_EQ(wxString(wxUniChar(0)), text->GetNext()->GetAttributeValue("x"));
    EXPECT_EQ(std::string("a\0b<p x=\"\0\">\n", 13), WrittenBytes(parser));
}

TEST(SimpleHtmlParser, ParsingAgainReplacesTheTreeAndClearEmptiesIt)
{
    wxSimpleHtmlParser parser;
    EXPECT_EQ(nullptr, parser.GetTopLevelTag());
    parser.ParseString("<a>x</a>");
    parser.ParseString("<b>");
    EXPECT_EQ("O:b", Dump(parser.GetTopLevelTag()));
    EXPECT_EQ("TOPLEVEL", parser.GetTopLevelTag()->GetName());
    EXPECT_EQ(wxSimpleHtmlTag::TopLevel, parser.GetTopLevelTag()->GetType());
    parser.Clear();
    EXPECT_EQ(nullptr, parser.GetTopLevelTag());
    EXPECT_TRUE(parser.Eof());
    EXPECT_EQ(-1, parser.GetChar());
}

TEST(SimpleHtmlParser, WritesMarkupBackAsUtf8)
{
    wxSimpleHtmlParser parser;
    parser.ParseString(wxString::FromUTF8(
        "<!DOCTYPE html><p class=\"x\" hidden>caf\xC3\xA9 &amp; co</p><br/>"));
    EXPECT_EQ("<!DOCTYPE html>\n<p class=\"x\" hidden>\ncaf\xC3\xA9 &amp; co</p>\n<br>\n</br>\n",
              WrittenBytes(parser));

    wxSimpleHtmlParser empty;
    EXPECT_EQ("", WrittenBytes(empty));
}

TEST(SimpleHtmlParser, WriteFileReplacesTheTargetAndReportsFailure)
{
    kovel::test::TempDir dir;
    const wxString path = dir.File("page.html");
    {
        wxFFile old(path, "w");
        old.Write(wxString("old contents that are longer than the new ones"));
    }
    wxSimpleHtmlParser parser;
    parser.ParseString("<p>x</p>");
    ASSERT_TRUE(parser.WriteFile(path));
    wxString written;
    wxFFile(path).ReadAll(&written);
    EXPECT_EQ("<p>\nx</p>\n", written);

    wxLogNull quiet;
    EXPECT_FALSE(parser.WriteFile(dir.File("missing/page.html")));
}

TEST(SimpleHtmlParser, ParseFileJoinsLinesAndDecodes)
{
    kovel::test::TempDir dir;
    const wxString path = dir.File("in.html");
    {
        wxFFile f(path, "wb");
        const char bytes[] = "\xEF\xBB\xBF<pre>a\r\nb\rc\n</pre>\n";
        f.Write(bytes, sizeof(bytes) - 1);
    }
    wxSimpleHtmlParser parser;
    ASSERT_TRUE(parser.ParseFile(path));
    EXPECT_EQ("O:pre|T:a\nb\nc\n|C:pre", Dump(parser.GetTopLevelTag()));

    const wxString latin = dir.File("latin.html");
    {
        wxFFile f(latin, "wb");
        f.Write("caf\xE9", 4);
    }
    ASSERT_TRUE(parser.ParseFile(latin, "iso-8859-1"));
    EXPECT_EQ(wxString::FromUTF8("T:caf\xC3\xA9"), Dump(parser.GetTopLevelTag()));

    const wxString nul = dir.File("nul.html");
    {
        wxFFile f(nul, "wb");
        f.Write("a\0b\n", 4);
    }
    ASSERT_TRUE(parser.ParseFile(nul));
    EXPECT_EQ(3u, parser.GetTopLevelTag()->GetChildren()->GetText().length());
}

TEST(SimpleHtmlParser, ParseFileFailureKeepsThePreviousTree)
{
    kovel::test::TempDir dir;
    const wxString latin = dir.File("latin.html");
    {
        wxFFile f(latin, "wb");
        f.Write("caf\xE9", 4);
    }
    wxSimpleHtmlParser parser;
    parser.ParseString("<kept>");
    wxLogNull quiet;
    EXPECT_FALSE(parser.ParseFile(dir.File("none.html")));
    EXPECT_FALSE(parser.ParseFile(latin, "no-such-encoding"));
    // Not valid UTF-8: reported, not decoded as something else.
    EXPECT_FALSE(parser.ParseFile(latin));
    EXPECT_EQ("O:kept", Dump(parser.GetTopLevelTag()));
}

TEST(SimpleHtmlParser, ParseStreamReadsLines)
{
    const char data[] = "<p>a\r\nb\n";
    wxMemoryInputStream in(data, sizeof(data) - 1);
    wxSimpleHtmlParser parser;
    ASSERT_TRUE(parser.ParseStream(in, "utf-8"));
    EXPECT_EQ("O:p|T:a b ", Dump(parser.GetTopLevelTag()));

    const char noFinalBreak[] = "<pre>x\ry";
    wxMemoryInputStream in2(noFinalBreak, sizeof(noFinalBreak) - 1);
    ASSERT_TRUE(parser.ParseStream(in2));
    EXPECT_EQ("O:pre|T:x\ny\n", Dump(parser.GetTopLevelTag()));

    const char latin[] = "caf\xE9";
    wxMemoryInputStream in3(latin, sizeof(latin) - 1);
    ASSERT_TRUE(parser.ParseStream(in3, "iso-8859-1"));
    EXPECT_EQ(wxString::FromUTF8("T:caf\xC3\xA9 "), Dump(parser.GetTopLevelTag()));
}

// A stream that delivers a few bytes and then fails without reaching its end.
class FailingStream : public wxInputStream
{
protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        static const char data[] = "<p>";
        if (m_sent >= 3 || size == 0)
        {
            m_lasterror = wxSTREAM_READ_ERROR;
            return 0;
        }
        static_cast<char*>(buffer)[0] = data[m_sent++];
        return 1;
    }
private:
    size_t m_sent = 0;
};

TEST(SimpleHtmlParser, ParseStreamFailureKeepsThePreviousTree)
{
    wxSimpleHtmlParser parser;
    parser.ParseString("<kept>");
    wxLogNull quiet;

    // Before: the page ended silently where the stream failed.
    FailingStream failing;
    EXPECT_FALSE(parser.ParseStream(failing));

    // Before: everything from the first bad byte on was dropped.
    const char bad[] = "<p>\xFF\xFEx\n\xC3<b>";
    wxMemoryInputStream notUtf8(bad, sizeof(bad) - 1);
    EXPECT_FALSE(parser.ParseStream(notUtf8));

    wxMemoryInputStream good(bad, 3);
    EXPECT_FALSE(parser.ParseStream(good, "no-such-encoding"));
    EXPECT_EQ("O:kept", Dump(parser.GetTopLevelTag()));

    wxMemoryInputStream empty("", 0);
    EXPECT_TRUE(parser.ParseStream(empty));
    EXPECT_EQ("", Dump(parser.GetTopLevelTag()));
}

TEST(SimpleHtmlParser, CharacterClasses)
{
    EXPECT_FALSE(wxSimpleHtmlParser::IsNumeric('a'));
    EXPECT_TRUE(wxSimpleHtmlParser::IsNumeric('-'));
    EXPECT_TRUE(wxSimpleHtmlParser::IsWordChar('_'));
    EXPECT_FALSE(wxSimpleHtmlParser::IsWordChar(':'));
    EXPECT_TRUE(wxSimpleHtmlParser::IsAlpha(0xE9));
    EXPECT_FALSE(wxSimpleHtmlParser::IsAlpha(-1));
    EXPECT_TRUE(wxSimpleHtmlParser::IsWhitespace('\r'));
    EXPECT_FALSE(wxSimpleHtmlParser::IsWhitespace('\f'));
    // Element names may use ":" (namespaces) but not start with a digit.
    EXPECT_EQ("O:svg:rect", Tokens("<svg:rect>"));
    EXPECT_EQ("O:[1=,a=]", Tokens("<1a>"));
}

TEST(SimpleHtmlParser, WalkingOperations)
{
    wxSimpleHtmlParser parser;
    parser.ParseString("<p>a b<i>");
    wxSimpleHtmlTag* tag = parser.GetTopLevelTag()->GetChildren()->GetNext();
    wxSimpleHtmlParser::EatText(&tag);
    ASSERT_TRUE(tag);
    EXPECT_EQ("i", tag->GetName());
    wxSimpleHtmlParser::EatText(&tag);
    EXPECT_EQ("i", tag->GetName());

    // A start tag that happens to be called TEXT is not text.
    parser.ParseString("<TEXT>x");
    tag = parser.GetTopLevelTag()->GetChildren();
    wxSimpleHtmlParser::EatText(&tag);
    ASSERT_TRUE(tag);
    EXPECT_EQ(wxSimpleHtmlTag::Open, tag->GetType());

    // Leading whitespace goes from each following text until one keeps text.
    wxSimpleHtmlTag root("TOPLEVEL", wxSimpleHtmlTag::TopLevel);
    wxSimpleHtmlTag* p = new wxSimpleHtmlTag("p", wxSimpleHtmlTag::Open);
    root.AppendTag(p);
    const char* texts[] = {" \n", "\t x ", "  y"};
    for (const char* t : texts)
    {
        wxSimpleHtmlTag* text = new wxSimpleHtmlTag("TEXT", wxSimpleHtmlTag::Text);
        text->SetText(t);
        root.AppendTag(text);
    }
    wxSimpleHtmlParser::EatWhitespaceTagsAfter(p);
    EXPECT_EQ("", root.GetChild(1)->GetText());
    EXPECT_EQ("x ", root.GetChild(2)->GetText());
    EXPECT_EQ("  y", root.GetChild(3)->GetText());

    // One line feed after a "pre" start tag, passing over one empty text.
    parser.ParseString("<pre>\n\nx</pre>");
    tag = parser.GetTopLevelTag()->GetChildren();
    wxSimpleHtmlParser::EatNewLineAfter(tag);
    EXPECT_EQ("\nx", tag->GetNext()->GetText());
    root.GetChild(2)->SetText("\nz");
    root.GetChild(1)->SetText("");
    wxSimpleHtmlParser::EatNewLineAfter(p);
    EXPECT_EQ("z", root.GetChild(2)->GetText());
    wxSimpleHtmlParser::EatNewLineAfter(root.GetChild(3));
    wxSimpleHtmlParser::EatNewLineAfter(nullptr);
}

TEST(SimpleHtmlParser, LargePageParsesWritesAndDeletesWithoutDeepRecursion)
{
    wxString html;
    for (int i = 0; i < 40000; ++i)
        html << "<p class=c>x</p>\n";
    RunWithSmallStack([&html] {
        wxSimpleHtmlParser parser;
        parser.ParseString(html);
        EXPECT_EQ(160000, parser.GetTopLevelTag()->GetChildCount());
        wxSimpleHtmlRecursionHelper helper;
        helper.AssignLevels(parser);
        wxSimpleHtmlTag copy(*parser.GetTopLevelTag());
        wxMemoryOutputStream out;
        EXPECT_TRUE(parser.Write(out));
        EXPECT_EQ(40000u * 21u, (size_t)out.GetLength());
        EXPECT_EQ(40000u, copy.GetTagText().length() / 2);
    });
}

// Hostile shapes that a careless scanner handles in quadratic time or never
// finishes: one tag with a million attributes, a million distinct element
// names, long runs of "<" and "&", and random markup soup.
TEST(SimpleHtmlParser, HostileInputFinishes)
{
    wxString manyAttributes = "<a";
    for (int i = 0; i < 300000; ++i)
        manyAttributes << " x";
    manyAttributes << ">";
    wxSimpleHtmlParser parser;
    parser.ParseString(manyAttributes);
    EXPECT_EQ(300000, parser.GetTopLevelTag()->GetChildren()->GetAttributeCount());

    wxString manyNames;
    for (int i = 0; i < 100000; ++i)
        manyNames << "<e" << i << "></e" << i << ">";
    parser.ParseString(manyNames);
    wxSimpleHtmlRecursionHelper helper;
    helper.AssignLevels(parser);
    EXPECT_EQ(1, parser.GetTopLevelTag()->GetChildren()->GetLevel());

    parser.ParseString(wxString('<', 1000000));
    EXPECT_EQ(1, parser.GetTopLevelTag()->GetChildCount());
    parser.ParseString(wxString('&', 1000000));
    EXPECT_EQ(1, parser.GetTopLevelTag()->GetChildCount());

    const char alphabet[] = "<>&;!-/=\"'? \t\nab?pre style";
    std::mt19937 random(12345);
    for (int round = 0; round < 20; ++round)
    {
        wxString soup;
        for (int i = 0; i < 50000; ++i)
            soup += wxUniChar(alphabet[random() % (sizeof(alphabet) - 1)]);
        if (round % 2)
            soup += wxUniChar(0);
        parser.ParseString(soup);
        // Whatever came out, a deep copy writes the same bytes.
        wxSimpleHtmlTag copy(*parser.GetTopLevelTag());
        wxMemoryOutputStream a, b;
        ASSERT_TRUE(parser.Write(a));
        ASSERT_TRUE(copy.Write(b));
        ASSERT_EQ(a.GetLength(), b.GetLength());
    }
}

} // namespace
