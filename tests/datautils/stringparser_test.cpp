// Covers components/src/datautils/stringparser.cpp
#include "datautils/stringparser.h"

#include <gtest/gtest.h>

namespace {

TEST(StringParser, ConsumesCharactersAndSpaces)
{
    wxStringParser parser(wxS("  ab"));
    EXPECT_FALSE(parser.IsEmpty());
    EXPECT_TRUE(parser.StartCharacterIs(L' '));
    EXPECT_TRUE(parser.ConsumeSpace());
    EXPECT_EQ(parser.GetFirst(), L'a');
    EXPECT_EQ(parser.ConsumeFirst(), L'a');
    EXPECT_EQ(parser.ConsumeFirst(), L'b');
    EXPECT_TRUE(parser.IsEmpty());
    EXPECT_EQ(parser.GetFirst(), 0);
    EXPECT_EQ(parser.ConsumeFirst(), 0);
    EXPECT_FALSE(parser.StartCharacterIs(0));

    // Only code 32 counts as a space.
    wxStringParser tab(wxS("\t x"));
    tab.ConsumeSpace();
    EXPECT_EQ(tab.GetFirst(), L'\t');

    wxStringParser unicode(wxString::FromUTF8("\xc3\xa9t\xc3\xa9"));
    EXPECT_EQ(unicode.ConsumeFirst(), wchar_t(0xE9));
}

TEST(StringParser, ConsumeStringReadsQuotedAndPlainStrings)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* terminator;
        const wchar_t* result;
        const wchar_t* rest;
    };
    const Case cases[] = {
        {L"\"a \\\"b\\\" c\" rest", L"", L"a \"b\" c", L" rest"},
        {L"word rest", L"", L"word", L" rest"},
        {L"abc\\* MERGEFORMAT", L"\\*", L"abc", L"\\* MERGEFORMAT"},
        {L"back\\slash", L"", L"back\\slash", L""},
        {L"\"unterminated text", L"", L"unterminated text", L""},
        {L"trailing\\", L"", L"trailing\\", L""},
        {L"", L"", L"", L""},
        // A quotation mark inside an unquoted string ends it and is consumed.
        {L"ab\"cd", L"", L"ab", L"cd"},
    };
    for (const Case& c : cases)
    {
        wxStringParser parser{wxString(c.text)};
        wxString result = wxS("old");
        EXPECT_TRUE(parser.ConsumeString(result, c.terminator));
        EXPECT_EQ(result, wxString(c.result)) << wxString(c.text);
        EXPECT_EQ(parser.GetRest(), wxString(c.rest)) << wxString(c.text);
    }
}

TEST(StringParser, ConsumeSymbolReadsOneWord)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* terminator;
        const wchar_t* result;
        const wchar_t* rest;
    };
    const Case cases[] = {
        // The space after the word is consumed.
        {L"   \\l \"x\"", L"", L"\\l", L"\"x\""},
        // Quotation marks are ordinary characters here; escaped ones lose the backslash.
        {L"a\"b\\\"c d", L"", L"a\"b\"c", L"d"},
        {L"name\\* x", L"\\*", L"name", L"\\* x"},
        {L"    ", L"", L"", L""},
    };
    for (const Case& c : cases)
    {
        wxStringParser parser{wxString(c.text)};
        wxString result;
        EXPECT_TRUE(parser.ConsumeSymbol(result, c.terminator));
        EXPECT_EQ(result, wxString(c.result)) << wxString(c.text);
        EXPECT_EQ(parser.GetRest(), wxString(c.rest)) << wxString(c.text);
    }
}

TEST(StringParser, ReadsAFieldInstructionInSteps)
{
    wxStringParser parser(wxS(" HYPERLINK \\l \"Chapter 1\" \\o \"tip\""));
    wxString word;
    parser.ConsumeSymbol(word);
    EXPECT_EQ(word, wxS("HYPERLINK"));
    parser.ConsumeSymbol(word);
    EXPECT_EQ(word, wxS("\\l"));
    parser.ConsumeSpace();
    parser.ConsumeString(word);
    EXPECT_EQ(word, wxS("Chapter 1"));
    parser.ConsumeSymbol(word);
    EXPECT_EQ(word, wxS("\\o"));
    parser.ConsumeString(word);
    EXPECT_EQ(word, wxS("tip"));
    EXPECT_TRUE(parser.IsEmpty());
}

} // namespace
