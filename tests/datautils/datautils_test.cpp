// Covers components/src/datautils/datautils.cpp
#include "datautils/datautils.h"

#include "teststrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using kovel::test::S;
using kovel::test::ToArray;
using kovel::test::ToVector;
using kovel::test::U;

// ---------------------------------------------------------------------------

TEST(DataUtilitiesWhitespace, StripWhitespace)
{
    const struct
    {
        const char* text;
        int mode;
        bool lineEndsOnly;
        const char* expected;
    } cases[] = {
        { " \t a b \r\n", 3, false, "a b" },
        { " \t a b \r\n", 3, true, " \t a b " },
        { "\r\n a \n", 1, true, " a \n" },
        { "  x  ", 1, false, "x  " },
        { "  x  ", 2, false, "  x" },
        { "  x  ", 0, false, "  x  " },
        { "  x  ", 4, false, "  x  " },         // unknown bits ignored
        { "\xC2\xA0x\xC2\xA0", 3, false, "x" }, // no-break space is stripped
        { "\xE2\x80\x89x", 3, false, "\xE2\x80\x89x" }, // thin space is not
        { " \t\r\n ", 3, false, "" },
        { "", 3, false, "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(S(DataUtilities::StripWhitespace(U(c.text), c.mode, c.lineEndsOnly)), c.expected);
    }
}

TEST(DataUtilitiesWhitespace, GetAndStripWhitespaceReturnsWhatWasRemoved)
{
    const struct
    {
        const char* text;
        int mode;
        const char* left;
        const char* removed;
    } cases[] = {
        { "  x", 1, "x", "  " },
        { "x", 3, "x", "" },
        { " a\t", 1, "a\t", " " },
        { " a\t", 2, " a", "\t" },
        { " a\t", 3, "a", "\t " }, // trailing run first, then leading
        { "   ", 3, "", "   " },
        { " a ", 0, " a ", "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        wxString text = U(c.text);
        EXPECT_EQ(S(DataUtilities::GetAndStripWhitespace(text, c.mode)), c.removed);
        EXPECT_EQ(S(text), c.left);
    }
}

TEST(DataUtilitiesWhitespace, NormaliseWhitespaceKeepsLength)
{
    EXPECT_EQ(S(DataUtilities::NormaliseWhitespace(U("a\tb\r\nc"))), "a b  c");
    const wxString withOddSpaces = wxString(wxS("a")) + wxUniChar(29) + wxUniChar(160) + wxS("b");
    EXPECT_EQ(S(DataUtilities::NormaliseWhitespace(withOddSpaces)), "a  b");
}

TEST(DataUtilitiesWhitespace, Iswhitespace)
{
    for (wchar_t ch : { L'\t', L'\n', L' ', L'\u00A0', L'\u2006', L'\u2009', L'\u202F' })
        EXPECT_TRUE(DataUtilities::Iswhitespace(ch)) << int(ch);
    for (wchar_t ch : { L'\r', L'\0', L'a', L'\u2008', wchar_t(29) })
        EXPECT_FALSE(DataUtilities::Iswhitespace(ch)) << int(ch);
}

// ---------------------------------------------------------------------------

TEST(DataUtilitiesMatching, WholeWordAndCase)
{
    const struct
    {
        const char* text;
        const char* word;
        bool wholeWord;
        bool caseSensitive;
        bool matches;
        int pos;
    } cases[] = {
        { "cat concatenate cat", "cat", true, true, true, 0 },
        { "concatenate cat", "cat", true, true, true, 12 },
        { "concatenate", "cat", true, true, false, -1 },
        { "Cat", "cat", false, false, true, 0 },
        { "Cat", "cat", false, true, false, -1 },
        { "the Cat sat", "CAT", true, false, true, 4 },
        { "cats, cat.", "cat", true, true, true, 6 },
        { "aaa a", "a", true, true, true, 4 },
        { "aaa", "aa", true, true, false, -1 }, // no occurrence stands alone
        { "aaa aa", "aa", true, true, true, 4 },
        { "bobcat cat", "cat", true, true, true, 7 },
        { "", "cat", true, true, false, -1 },
        // é is a letter in the UTF-8 character locale, so 'caf' is no word of 'café'
        { "caf\xC3\xA9 caf", "caf", true, true, true, 5 },
        { "na\xC3\xAFve", "na", true, true, false, -1 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " / " + c.word);
        int pos = 99;
        EXPECT_EQ(DataUtilities::MatchString(U(c.text), U(c.word), c.wholeWord, c.caseSensitive, &pos),
                  c.matches);
        EXPECT_EQ(pos, c.pos);
    }
    // The short form is case-sensitive and may be called without a position.
    EXPECT_FALSE(DataUtilities::MatchString(wxS("Cat"), wxS("cat"), false));
    EXPECT_TRUE(DataUtilities::MatchString(wxS("a cat"), wxS("cat"), true));
}

TEST(DataUtilitiesMatching, MatchesWild)
{
    const struct
    {
        const char* pattern;
        const char* text;
        bool matches;
    } cases[] = {
        { "*.txt", "a.txt", true },
        { "*.txt", "a.txt.bak", false },
        { "a\\*b", "a*b", true },
        { "a\\*b", "axb", false },
        { "a\\?b", "a?b", true },
        { "a\\?b", "axb", false },
        { "a?b", "a?b", true },  // an unescaped wildcard still matches anything
        { "a*", "a*b", true },
        { "A*", "apple", false },
        { "?", "", false },
        { "*", "", true },
        { "ch?p*r", "chapter", true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.text);
        EXPECT_EQ(DataUtilities::MatchesWild(U(c.pattern), U(c.text)), c.matches);
    }
}

// ---------------------------------------------------------------------------

TEST(DataUtilitiesSplitting, StringToArray)
{
    const struct
    {
        const char* text;
        const char* separators;
        Strings expected;
    } cases[] = {
        { "a, b,,c,", ",", { "a", "b", "", "c" } },
        { "a,b,,", ",", { "a", "b" } },
        { ",a", ",", { "", "a" } },
        { ",", ",", { "" } },
        { ",,,", ",", { "" } },
        { "", ",", {} },
        { "a  b", " ", { "a", "b" } },
        { "  a b  ", " ", { "a", "b" } },
        { "*.png;*.jpg", ";", { "*.png", "*.jpg" } },
        { "x; y ,z", ";,", { "x", "y", "z" } },
        { "a, ,b", ",", { "a", "", "b" } }, // trimmed to empty, still kept
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string("'") + c.text + "' by '" + c.separators + "'");
        EXPECT_EQ(ToVector(DataUtilities::StringToArray(U(c.text), U(c.separators))), c.expected);
    }
}

TEST(DataUtilitiesSplitting, SplitStringAndLines)
{
    EXPECT_EQ(ToVector(DataUtilities::SplitString(wxS("a::b::::c"), wxS("::"))),
              (Strings{ "a", "b", "", "c" }));
    EXPECT_EQ(ToVector(DataUtilities::SplitString(wxS(""), wxS(";"))), Strings{});
    EXPECT_EQ(ToVector(DataUtilities::SplitString(wxS("a;"), wxS(";"))), Strings{ "a" });
    EXPECT_EQ(ToVector(DataUtilities::SplitString(wxS(";a"), wxS(";"))), (Strings{ "", "a" }));
    EXPECT_EQ(ToVector(DataUtilities::SplitString(wxS(" a , b "), wxS(","))), (Strings{ " a ", " b " }));
    EXPECT_EQ(ToVector(DataUtilities::SplitString(wxS("abc"), wxS(""))), Strings{ "abc" });

    EXPECT_EQ(ToVector(DataUtilities::StringToLines(wxS("l1\r\nl2\n"))), (Strings{ "l1\r", "l2" }));
    EXPECT_EQ(ToVector(DataUtilities::StringToLines(wxS("\n\nx"))), (Strings{ "", "", "x" }));
}

TEST(DataUtilitiesSplitting, ArrayToStringSkipsLeadingSeparators)
{
    EXPECT_EQ(S(DataUtilities::ArrayToString(ToArray({ "", "a", "", "b" }), wxS(","))), "a,,b");
    EXPECT_EQ(S(DataUtilities::ArrayToString(ToArray({ "a", "b" }), wxS(", "))), "a, b");
    EXPECT_EQ(S(DataUtilities::ArrayToString(wxArrayString(), wxS(","))), "");
}

TEST(DataUtilitiesArrays, SearchAndMerge)
{
    const wxArrayString words = ToArray({ "dog", "Cat", "bird" });
    EXPECT_EQ(DataUtilities::ArrayElementsInString(wxS("a cat and a bird"), words, false), 2);
    EXPECT_EQ(DataUtilities::ArrayElementsInString(wxS("a cat and a bird"), words, true), 1);
    EXPECT_EQ(DataUtilities::ArrayElementsInString(wxS("nothing"), words, true), -1);
    EXPECT_EQ(DataUtilities::ArrayElementsInString(wxS("text"), wxArrayString(), true), -1);

    EXPECT_EQ(DataUtilities::FindCaseInsensitive(words, wxS("CAT")), 1);
    EXPECT_EQ(DataUtilities::FindCaseInsensitive(words, wxS("ca")), -1);
    EXPECT_EQ(DataUtilities::FindCaseInsensitive(ToArray({ "\xC3\x89t\xC3\xA9" }), U("\xC3\xA9T\xC3\x89")), 0);

    wxArrayString merged = ToArray({ "a", "b" });
    DataUtilities::MergeArrays(merged, ToArray({ "B", "c", "a", "c" }));
    EXPECT_EQ(ToVector(merged), (Strings{ "a", "b", "B", "c" }));

    wxArrayString list = ToArray({ "x", "y", "x", "X", "y" });
    DataUtilities::RemoveDuplicates(list);
    EXPECT_EQ(ToVector(list), (Strings{ "x", "y", "X" }));

    wxArrayString self = ToArray({ "a", "b" });
    DataUtilities::AppendArray(self, self);
    EXPECT_EQ(ToVector(self), (Strings{ "a", "b", "a", "b" }));

    EXPECT_EQ(ToVector(DataUtilities::ReverseArray(ToArray({ "1", "2", "3" }))), (Strings{ "3", "2", "1" }));
    EXPECT_EQ(ToVector(DataUtilities::ReverseArray(wxArrayString())), Strings{});
}

// ---------------------------------------------------------------------------

TEST(DataUtilitiesEscaping, Html)
{
    wxString text = wxS("a<b & c>d \"q\"");
    DataUtilities::ConvertTextToHTML(text);
    EXPECT_EQ(S(text), "a&lt;b &amp; c&gt;d \"q\"");
    EXPECT_EQ(S(DataUtilities::TextToHTML(wxS("&lt;"))), "&amp;lt;");
}

TEST(DataUtilitiesEscaping, EscapeTextGivesValidAddressComponents)
{
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        { "a b", "a%20b" },
        { "Ab9", "Ab9" },
        { "a/b?c=d&e", "a%2Fb%3Fc%3Dd%26e" },
        { "%", "%25" },
        { "\xC2\xAB", "%AB" },        // non-alphanumeric Latin-1 keeps its one-byte escape
        { "caf\xC3\xA9", "caf\xC3\xA9" }, // alphanumeric Latin-1 is copied
        { "\xE2\x82\xAC", "%E2%82%AC" },  // euro sign: its UTF-8 bytes
        { "\xE2\x80\x9Cq\xE2\x80\x9D", "%E2%80%9Cq%E2%80%9D" },
        { "\xF0\x9F\x98\x80", "%F0%9F%98%80" }, // beyond the BMP
        { "", "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(S(DataUtilities::EscapeText(U(c.text))), c.expected);
    }
}

TEST(DataUtilitiesEscaping, EscapeText2)
{
    EXPECT_EQ(S(DataUtilities::EscapeText2(wxS("100% sure?"))), "100%25 sure%3F");
    EXPECT_EQ(S(DataUtilities::EscapeText2(wxS("#:&!$'()*+,/;=?@[]\""))),
              "%23%3A%26%21%24%27%28%29%2A%2B%2C%2F%3B%3D%3F%40%5B%5D%22");
    EXPECT_EQ(S(DataUtilities::EscapeText2(wxS("%23"))), "%2523"); // not double-escaped
}

// ---------------------------------------------------------------------------

TEST(DataUtilitiesSmallEdits, Predicates)
{
    EXPECT_EQ(DataUtilities::Freq(wxS("banana"), 'a'), 3);
    EXPECT_EQ(DataUtilities::Freq(wxS(""), 'a'), 0);

    EXPECT_TRUE(DataUtilities::IsAllDigits(wxS("0123")));
    EXPECT_TRUE(DataUtilities::IsAllDigits(wxS("")));
    EXPECT_FALSE(DataUtilities::IsAllDigits(wxS("12a")));
    EXPECT_FALSE(DataUtilities::IsAllDigits(wxS("-1")));

    EXPECT_TRUE(DataUtilities::IsAllAlpha(U("\xC3\xA9l\xC3\xA8ve")));
    EXPECT_TRUE(DataUtilities::IsAllAlpha(wxS("")));
    EXPECT_FALSE(DataUtilities::IsAllAlpha(wxS("ab c")));
}

TEST(DataUtilitiesSmallEdits, TrimLeadingZeroesAndRemoveBadCharacters)
{
    const struct { const char* text; const char* expected; } zeroes[] = {
        { "007", "7" }, { "000", "" }, { "100", "100" }, { "", "" },
    };
    for (const auto& c : zeroes)
    {
        wxString text = U(c.text);
        DataUtilities::TrimLeadingZeroes(text);
        EXPECT_EQ(S(text), c.expected) << c.text;
    }

    wxString name = wxString(wxS("book")) + wxUniChar(29) + wxS("mark") + wxUniChar(29);
    DataUtilities::RemoveBadCharacters(name);
    EXPECT_EQ(S(name), "bookmark");
}

TEST(DataUtilitiesSmallEdits, FindFrom)
{
    EXPECT_EQ(DataUtilities::FindFrom(wxS("abcabc"), 1, wxS("abc")), 3);
    EXPECT_EQ(DataUtilities::FindFrom(wxS("abc"), 2, wxS("c")), 2);
    EXPECT_EQ(DataUtilities::FindFrom(wxS("abc"), 3, wxS("c")), -1);
    EXPECT_EQ(DataUtilities::FindFrom(wxS("abc"), 1, wxS("")), 1);
    EXPECT_EQ(DataUtilities::FindFrom(wxS("abc"), 0, wxS("x")), -1);
    EXPECT_EQ(DataUtilities::FindFrom(wxS(""), 0, wxS("")), -1);
}

TEST(DataUtilitiesSmallEdits, MakeTitleCase)
{
    const struct { const char* text; const char* expected; } cases[] = {
        { "ANNE-MARIE/JOHN SMITH", "Anne-Marie/John Smith" },
        { "the lord of the rings", "The Lord Of The Rings" },
        { "3RD o'NEIL", "3rd O'neil" },
        { "\xC3\x89MILE \xC3\x89LAN", "\xC3\x89mile \xC3\x89lan" },
        { "\xC3\xA9mile", "\xC3\x89mile" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(S(DataUtilities::MakeTitleCase(U(c.text))), c.expected) << c.text;
}

TEST(DataUtilitiesSmallEdits, BeforeAndAfterIfPresent)
{
    EXPECT_EQ(S(DataUtilities::AfterLastIfPresent(wxS("name"), '.')), "name");
    EXPECT_EQ(S(DataUtilities::AfterLastIfPresent(wxS("a.b.c"), '.')), "c");
    EXPECT_EQ(S(DataUtilities::AfterFirstIfPresent(wxS("a.b.c"), '.')), "b.c");
    EXPECT_EQ(S(DataUtilities::AfterFirstIfPresent(wxS("abc"), '.')), "abc");
    EXPECT_EQ(S(DataUtilities::BeforeFirstIfPresent(wxS("a.b.c"), '.')), "a");
    EXPECT_EQ(S(DataUtilities::BeforeFirstIfPresent(wxS("abc"), '.')), "abc");
    EXPECT_EQ(S(DataUtilities::BeforeLastIfPresent(wxS("a.b.c"), '.')), "a.b");
    EXPECT_EQ(S(DataUtilities::BeforeLastIfPresent(wxS("abc"), '.')), "abc");
    EXPECT_EQ(S(DataUtilities::BeforeLastIfPresent(wxS("abc."), '.')), "abc");
}

TEST(DataUtilitiesSmallEdits, GetInitialsForName)
{
    const struct { const char* name; const char* expected; } cases[] = {
        { "jane q. public", "JQP" },
        { "(anon)", "" },
        { "  ada   lovelace ", "AL" },
        { "\xC3\xA9mile zola", "\xC3\x89Z" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(S(DataUtilities::GetInitialsForName(U(c.name))), c.expected) << c.name;
}

} // namespace
