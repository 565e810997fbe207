// Covers components/src/dovet/dvhtmlhelpers.cpp
#include "dovet/dvhtmlhelpers.h"

#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

namespace {

wxString AsHTML(const wxString& text)
{
    wxString result;
    wxStringOutputStream out(&result);
    wxTextOutputStream stream(out);
    dvOutputTextAsHTML(stream, text);
    stream.Flush();
    return result;
}

TEST(dvHtmlHelpers, FindInsensitiveAndStartsWith)
{
    EXPECT_EQ(2, dvStringFindInsens("abCDef", "cd"));
    EXPECT_EQ(-1, dvStringFindInsens("abc", "x"));
    EXPECT_EQ(-1, dvStringFindInsens("", ""));
    EXPECT_EQ(-1, dvStringFindInsens("", "a"));
    EXPECT_EQ(0, dvStringFindInsens("a", ""));
    EXPECT_EQ(1, dvStringFindInsens(wxString::FromUTF8("x\xC3\x89t\xC3\xA9"), wxString::FromUTF8("\xC3\xA9T")));

    EXPECT_TRUE(dvStartsWith("HTTP://x", "http://"));
    EXPECT_TRUE(dvStartsWith("abc", ""));
    EXPECT_FALSE(dvStartsWith("ab", "abc"));
    EXPECT_FALSE(dvStartsWith("xabc", "abc"));
}

TEST(dvHtmlHelpers, FindTag)
{
    struct Case { const char* html; const char* name; const char* result; const char* rest; };
    const Case cases[] = {
        {"a<b>bold</b>c", "b", "bold", "c"},
        {"a<b>bold</b>c", "i", "", "a<b>bold</b>c"},
        {"<img src=x.png>", "img", "src=x.png", ""},
        {"x<IMG  src=y>z", "img", "src=y", "z"},
        {"<TITLE>\n  My page \t</title>rest", "title", "My page", "rest"},
        // A name that only starts the real one matches as a single tag.
        {"<pre x>y</pre>", "p", "re x", "y</pre>"},
        // Missing end tag or ">": nothing found, nothing cut.
        {"<b>never closed", "b", "", "<b>never closed"},
        {"<img src=x", "img", "", "<img src=x"},
        {"", "b", "", ""},
    };
    for (const Case& c : cases)
    {
        wxString html = c.html;
        EXPECT_EQ(c.result, dvFindTag(html, c.name)) << c.html;
        EXPECT_EQ(c.rest, html) << c.html;
    }
}

TEST(dvHtmlHelpers, FindTagAttributeValue)
{
    struct Case { const char* tag; const char* name; bool found; const char* value; };
    const Case cases[] = {
        {"src=x.png", "src", true, "x.png"},
        {"src=\"a b.png\" alt=x", "SRC", true, "a b.png"},
        {"src=\"unclosed", "src", true, "unclosed"},
        {"href=a.html target=_new", "href", true, "a.html"},
        {"href=a.html target=_new", "target", true, "_new"},
        {"width = 3", "width", false, ""},
        {"width", "width", false, ""},
        {"alt=x", "src", false, ""},
        {"src=", "src", true, ""},
    };
    for (const Case& c : cases)
    {
        wxString value = "old";
        EXPECT_EQ(c.found, dvFindTagAttributeValue(c.tag, c.name, value)) << c.tag;
        EXPECT_EQ(c.value, value) << c.tag;
    }
}

TEST(dvHtmlHelpers, FindMatchingTag)
{
    wxString html = "<meta name=author content=x><meta name=\"Generator\" content=y><p>tail";
    EXPECT_EQ("name=\"Generator\" content=y", dvFindMatchingTag(html, "meta", "name", "generator"));
    EXPECT_EQ("<p>tail", html);

    html = "<meta name=a><meta name=b>tail";
    EXPECT_EQ("", dvFindMatchingTag(html, "meta", "name", "c"));
    // Every tag looked at was consumed, as by repeated dvFindTag.
    EXPECT_EQ("tail", html);

    html = "no tags";
    EXPECT_EQ("", dvFindMatchingTag(html, "meta", "name", "c"));
    EXPECT_EQ("no tags", html);

    // Many tags: the text is scanned once, not copied per tag.
    html.clear();
    for (int i = 0; i < 50000; ++i)
        html << "<a id=n" << i << ">";
    html << "<a id=last>end";
    EXPECT_EQ("id=last", dvFindMatchingTag(html, "a", "id", "LAST"));
    EXPECT_EQ("end", html);
}

TEST(dvHtmlHelpers, RemoveNewlines)
{
    struct Case { const char* text; const char* result; };
    const Case cases[] = {
        {"one\r\ntwo", "one two"},
        {"one \ntwo", "one two"},
        {"one\n two", "one two"},
        {"one\rtwo", "one\rtwo"},
        {"one\n\ntwo", "one two"},
        {"one\r\n\r\ntwo", "one two"},
        {"end\n", "end "},
        {"\nstart", "start"},
        {"\r\n", ""},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        wxString text = c.text;
        dvRemoveNewlines(text);
        EXPECT_EQ(c.result, text) << c.text;
    }
}

TEST(dvHtmlHelpers, ConvertToHTML)
{
    EXPECT_EQ("a&amp;b&lt;c&gt;", dvConvertToHTML("a&b<c>"));
    EXPECT_EQ("&amp;amp; \"q\"", dvConvertToHTML("&amp; \"q\""));
    EXPECT_EQ("&amp;", dvConvertCharacterToHTML(L'&'));
    EXPECT_EQ("&lt;", dvConvertCharacterToHTML(L'<'));
    EXPECT_EQ("&gt;", dvConvertCharacterToHTML(L'>'));
    EXPECT_EQ(wxString::FromUTF8("\xC3\xA9"), dvConvertCharacterToHTML(0xE9));
}

TEST(dvHtmlHelpers, OutputTextAsHTML)
{
    EXPECT_EQ("a<P>\nb", AsHTML("a\n\nb"));
    EXPECT_EQ("a<BR>\nb", AsHTML("a\nb"));
    EXPECT_EQ("a<P>\nb", AsHTML("a\n\rb"));
    EXPECT_EQ("a<BR>\n", AsHTML("a\n"));
    EXPECT_EQ("a\r<BR>\nb", AsHTML("a\r\nb"));
    EXPECT_EQ("<P>\n<BR>\n", AsHTML("\n\n\n"));
    // Tabs become entities that are not escaped again, also right after a
    // line feed.
    const wxString nbsp8 = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
    EXPECT_EQ("x" + nbsp8 + "y", AsHTML("x\ty"));
    EXPECT_EQ("<BR>\n" + nbsp8 + "&lt;", AsHTML("\n\t<"));
    EXPECT_EQ("&lt;b&gt; &amp; <BR>\n&amp;", AsHTML("<b> & \n&"));
    EXPECT_EQ(wxString::FromUTF8("caf\xC3\xA9"), AsHTML(wxString::FromUTF8("caf\xC3\xA9")));
    EXPECT_EQ("", AsHTML(""));
}

TEST(dvHtmlHelpers, MatchTags)
{
    wxArrayString none;
    wxArrayString doc;
    doc.Add("draft");
    doc.Add("Chapter");
    wxArrayString wanted;
    wanted.Add("draft");
    wanted.Add("final");

    EXPECT_TRUE(dvMatchTags(doc, wanted, 0));
    EXPECT_FALSE(dvMatchTags(doc, wanted, 16));
    wanted.Add("Chapter");
    EXPECT_TRUE(dvMatchTags(doc, wanted, 16 | 4));

    wxArrayString other;
    other.Add("DRAFT");
    EXPECT_FALSE(dvMatchTags(doc, other, 0));

    EXPECT_FALSE(dvMatchTags(none, wanted, 0));
    EXPECT_TRUE(dvMatchTags(none, wanted, 16));
    EXPECT_FALSE(dvMatchTags(doc, none, 0));
}

} // namespace
