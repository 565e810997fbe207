// Covers components/src/markup/simplehtmlstylesheet.cpp and simplehtmlstyle.cpp
#include "markup/simplehtmlstylesheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// "name{prop=value;...}" for one style.
std::string Dump(const wxSimpleHtmlTag& style)
{
    wxString out = style.GetName() + wxS("{");
    for (const wxSimpleHtmlAttribute* attr = style.GetFirstAttribute(); attr; attr = attr->GetNextAttribute())
        out += attr->GetName() + wxS("=") + attr->GetValue() + wxS(";");
    return (out + wxS("}")).utf8_string();
}

std::string Joined(const wxArrayString& parts)
{
    std::string out;
    for (size_t i = 0; i < parts.size(); i++)
        out += (i ? "|" : "") + parts[i].utf8_string();
    return out;
}

// Every style of the sheet, in order, separated by "|".
std::string Dump(const wxSimpleHtmlStyleSheet& sheet)
{
    std::string out;
    for (const wxSimpleHtmlTag* style = sheet.GetChildren(); style; style = style->GetNext())
        out += (out.empty() ? "" : "|") + Dump(*style);
    return out;
}

std::string Parsed(const char* css)
{
    wxSimpleHtmlStyleSheet sheet;
    EXPECT_TRUE(sheet.ParseStyleDefinitions(wxString::FromUTF8(css)));
    return Dump(sheet);
}

TEST(SimpleHtmlStyleSheet, ReadsRulesAsStylesBySelector)
{
    const struct
    {
        const char* css;
        const char* styles;
    } cases[] = {
        {"", ""},
        {"  /* only a comment */ ", ""},
        // A group becomes one style per member, the later members added first.
        {"h1, h2 { color: red }", "h2{color=red;}|h1{color=red;}"},
        // Rules of one selector merge, later declarations after earlier ones.
        {"p { color: red } p { font-size: 10pt; color: blue }", "p{color=red;font-size=10pt;color=blue;}"},
        {"@import url(x.css); p {a:b}", "p{a=b;}"},
        {"@CHARSET \"utf-8\"; @namespace svg url(x); p{a:b}", "p{a=b;}"},
        // Comments are skipped between the pieces of a rule only.
        {"p /* c */ { a : b /* d */ ; }", "p /* c */{a=b /* d */;}"},
        {"@font-face { font-family: A } @font-face { font-family: B }",
         "@font-face{font-family=A;}|@font-face{font-family=B;}"},
        // A bare name merges into an earlier class, not the other way round.
        {".note {a:1} note {b:2}", ".note{a=1;b=2;}"},
        {"note {a:1} .note {b:2}", "note{a=1;}|.note{b=2;}"},
        // Compound selectors are kept but never merged.
        {"div p {a:1} div p {b:2}", "div p{a=1;}|div p{b=2;}"},
        {"p { font-family: 'A B', serif ; color: red !important }",
         "p{font-family='A B', serif;color=red !important;}"},
        // Nested blocks are not recognised: the inner rule's "}" ends the
        // at-rule, and the outer "}" is read as a selector.
        {"@media print { p { a:b } }", "@media print{p { a=b;}|}{}"},
        {"p { a:b", "p{a=b;}"},
        {"p { a; b: c }", "p{a; b=c;}"},
        {"p { :x; a:b }", "p{a=b;}"},
        {"p {a:b} { c:d } h1 {e:f}", "p{a=b;}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.styles, Parsed(c.css)) << c.css;
}

TEST(SimpleHtmlStyleSheet, RulesAccumulateOverSeveralTexts)
{
    wxSimpleHtmlStyleSheet sheet;
    sheet.ParseStyleDefinitions(wxS("p {a:1} .x {b:2}"));
    sheet.ParseStyleDefinitions(wxS("p {c:3} x {d:4}"));
    EXPECT_EQ("p{a=1;c=3;}|.x{b=2;d=4;}", Dump(sheet));
}

TEST(SimpleHtmlStyleSheet, ReadsInlineDeclarations)
{
    const struct
    {
        const char* css;
        const char* style;
    } cases[] = {
        {"color : red; margin:0", "s{color=red;margin=0;}"},
        // A blank ends the name.
        {"font family: x", "s{font=family: x;}"},
        {"/* c */ a:b;;c:d", "s{a=b;;c=d;}"},
        {": x; a:b", "s{}"},
        {"", "s{}"},
    };
    for (const auto& c : cases)
    {
        wxSimpleHtmlStyle style(wxS("s"), wxS("old:1"));
        wxSimpleHtmlStyleSheet sheet;
        EXPECT_TRUE(sheet.ParseInlineStyle(&style, wxString::FromUTF8(c.css)));
        EXPECT_EQ(c.style, Dump(style)) << c.css;
    }
}

TEST(SimpleHtmlStyleSheet, HostileTextEndsAndKeepsWhatItRead)
{
    const char* texts[] = {"{", "}}}}", ":::", ";;;", "/*", "/*/", "p{a:b", "@import", "@import url(",
                           "p{;;;;}", "p{}}}{", "a{b{c{d", "\"unclosed {", "p{a:'b;c'}", "@font-face"};
    for (const char* text : texts)
    {
        Parsed(text);
        wxSimpleHtmlStyle style;
        wxSimpleHtmlStyleSheet().ParseInlineStyle(&style, wxString::FromUTF8(text));
    }

    // Random text over the characters that steer the reader.
    std::mt19937 random(1234);
    const char alphabet[] = "{}:;/*@,. ab\"'\n.";
    std::string text;
    for (int i = 0; i < 20000; i++)
        text += alphabet[random() % (sizeof alphabet - 1)];
    wxSimpleHtmlStyleSheet sheet;
    EXPECT_TRUE(sheet.ParseStyleDefinitions(wxString::FromUTF8(text)));
    wxSimpleHtmlStyle style;
    EXPECT_TRUE(sheet.ParseInlineStyle(&style, wxString::FromUTF8(text)));
}

TEST(SimpleHtmlStyleSheet, FindClassByNameOrClassName)
{
    wxSimpleHtmlStyleSheet sheet;
    sheet.ParseStyleDefinitions(wxS("div.note {a:1} .note {b:2} em {c:3} span.x {d:4}"));
    EXPECT_EQ(sheet.GetChild(1), sheet.FindClass(wxS("note")));
    EXPECT_EQ(sheet.GetChild(0), sheet.FindClass(wxS("div.note")));
    EXPECT_EQ(sheet.GetChild(2), sheet.FindClass(wxS("em")));
    EXPECT_EQ(nullptr, sheet.FindClass(wxS("x")));
    EXPECT_EQ(nullptr, sheet.FindClass(wxS("EM")));

    // The earlier of "name" and ".name" wins.
    wxSimpleHtmlStyleSheet both;
    both.ParseStyleDefinitions(wxS(".x {a:1} x {b:2}"));
    both.AddStyle(new wxSimpleHtmlStyle(wxS("x"), wxS("c:3")), false);
    EXPECT_EQ(both.GetChild(0), both.FindClass(wxS("x")));
}

TEST(SimpleHtmlStyleSheet, FindClassWithParents)
{
    wxArrayString parents;
    wxSimpleHtmlStyleSheet elementWithClass;
    elementWithClass.ParseStyleDefinitions(wxS("div .note {x:0} a:hover {x:0} div.a.note {a:1}"));
    EXPECT_EQ(elementWithClass.GetChild(2), elementWithClass.FindClass(wxS("note"), parents));
    EXPECT_EQ("div|a", Joined(parents));
    EXPECT_EQ(nullptr, elementWithClass.FindClass(wxS("hover"), parents));
    EXPECT_EQ(nullptr, elementWithClass.FindClass(wxS("a"), parents));

    parents.assign(1, wxS("kept"));
    wxSimpleHtmlStyleSheet classOnly;
    classOnly.ParseStyleDefinitions(wxS(".note {a:1} p.note {b:2}"));
    EXPECT_EQ(classOnly.GetChild(0), classOnly.FindClass(wxS("note"), parents));
    EXPECT_EQ("kept", Joined(parents));
    EXPECT_EQ(classOnly.GetChild(1), classOnly.FindClass(wxS("p.note"), parents));

    // The first style in order matches, whichever way it matches.
    wxSimpleHtmlStyleSheet leafFirst;
    leafFirst.ParseStyleDefinitions(wxS("p.note {b:2} .note {a:1}"));
    EXPECT_EQ(leafFirst.GetChild(0), leafFirst.FindClass(wxS("note"), parents));
    EXPECT_EQ("p", Joined(parents));
}

TEST(SimpleHtmlStyleSheet, CombinedClassTakesEachClassInTurn)
{
    wxSimpleHtmlStyleSheet sheet;
    sheet.ParseStyleDefinitions(wxS(".a {x:1} p.b {y:2} div.c {z:3} span.c {w:4}"));
    wxSimpleHtmlStyle* combined = sheet.CreateCombinedClass(wxS(" a  b c missing "), wxS("a_b"));
    ASSERT_NE(nullptr, combined);
    EXPECT_EQ("a_b{x=1;y=2;w=4;}", Dump(*combined));
    EXPECT_TRUE(combined->IsParagraphStyle());
    EXPECT_EQ(combined, sheet.GetChild(4));
    EXPECT_EQ(combined, sheet.FindClass(wxS("a_b")));
}

TEST(SimpleHtmlStyleSheet, StandardSheet)
{
    std::unique_ptr<wxSimpleHtmlStyleSheet> sheet(wxSimpleHtmlStyleSheet::CreateStandardSheet());
    EXPECT_EQ("StyleSheet", sheet->GetName());
    EXPECT_EQ(wxSimpleHtmlTag::StyleSheet, sheet->GetType());
    EXPECT_EQ(13, sheet->GetChildCount());
    EXPECT_EQ("body{font-family='Times New Roman';margin-bottom=8pt;}", Dump(*sheet->GetChild(0)));
    ASSERT_NE(nullptr, sheet->FindClass(wxS("p")));
    EXPECT_EQ("p{font-size=12pt;}", Dump(*sheet->FindClass(wxS("p"))));
    EXPECT_EQ("caption{margin-bottom=0;margin-top=0;text-align=center;}", Dump(*sheet->FindClass(wxS("caption"))));
    EXPECT_EQ(nullptr, sheet->FindClass(wxS("note")));
}

TEST(SimpleHtmlStyleSheet, MergeAppendsCopiesEvenIntoItself)
{
    wxSimpleHtmlStyle target(wxS("t"), wxS("a:1"));
    const wxSimpleHtmlStyle source(wxS("s"), wxS("b:2;c:3"));
    wxSimpleHtmlStyleSheet::Merge(&target, &source);
    EXPECT_EQ("t{a=1;b=2;c=3;}", Dump(target));
    wxSimpleHtmlStyleSheet::Merge(&target, &target);
    EXPECT_EQ("t{a=1;b=2;c=3;a=1;b=2;c=3;}", Dump(target));
}

TEST(SimpleHtmlStyle, CopiesCarryDeclarationsAndExtraInformation)
{
    wxSimpleHtmlStyle style(wxS("em"), wxS("font-style: italic"), false);
    EXPECT_EQ(wxSimpleHtmlTag::Style, style.GetType());
    EXPECT_FALSE(style.IsParagraphStyle());
    EXPECT_TRUE(wxSimpleHtmlStyle().IsParagraphStyle());
    style.GetExtraInfo().SetValue(7);

    const wxSimpleHtmlStyle copy(style);
    wxSimpleHtmlStyle assigned;
    assigned = style;
    for (const wxSimpleHtmlStyle* s : {&copy, static_cast<const wxSimpleHtmlStyle*>(&assigned)})
    {
        EXPECT_EQ("em{font-style=italic;}", Dump(*s));
        EXPECT_EQ(7, s->GetExtraInfo().GetValue());
        EXPECT_FALSE(s->IsParagraphStyle());
    }

    // Applying a style that says nothing keeps the earlier value.
    wxSimpleHtmlExtraCSSInfo info(3);
    info.Apply(wxSimpleHtmlExtraCSSInfo());
    EXPECT_EQ(3, info.GetValue());
    info.Apply(wxSimpleHtmlExtraCSSInfo(5));
    EXPECT_EQ(5, info.GetValue());
}

TEST(SimpleHtmlStyleSheet, ScanningPrimitives)
{
    wxSimpleHtmlStyleSheet sheet;
    EXPECT_TRUE(sheet.Eof());
    EXPECT_EQ(-1, sheet.GetChar());

    // A block without a selector ends the parse on its "{", which leaves the
    // rest of the text to scan.
    sheet.ParseStyleDefinitions(wxS("p{} {'q'  /* c */ x y:z"));
    EXPECT_TRUE(sheet.Matches(wxS("{'Q'"), false));
    EXPECT_TRUE(sheet.Matches(wxS("{"), true));
    wxString text;
    EXPECT_TRUE(sheet.ReadString(text));
    EXPECT_EQ("q", text);
    EXPECT_FALSE(sheet.ReadString(text));
    sheet.EatWhitespace(false);
    EXPECT_EQ(' ', sheet.GetChar());
    sheet.EatWhitespace(true);
    text.clear();
    sheet.ReadLiteral(text, wxS(":"), false);
    EXPECT_EQ("x", text);
    sheet.EatWhitespace(true);
    text.clear();
    sheet.ReadLiteral(text, wxS(":"), true);
    EXPECT_EQ("y", text);
    EXPECT_EQ(':', sheet.GetChar());

    // No step back after a line feed.
    wxSimpleHtmlStyleSheet afterLineFeed;
    afterLineFeed.ParseStyleDefinitions(wxS("{ \nx"));
    afterLineFeed.Matches(wxS("{"), true);
    afterLineFeed.EatWhitespace(false);
    EXPECT_EQ('x', afterLineFeed.GetChar());
}

} // namespace
