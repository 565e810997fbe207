// Covers components/src/markup/keywordprovider.cpp
#include "markup/keywordprovider.h"

#include <gtest/gtest.h>

#include <vector>


namespace {

wxString Substituted(const wxKeywordProvider& provider, const wxString& text)
{
    wxString result = text;
    EXPECT_TRUE(provider.PerformSubstitutions(result));
    return result;
}

TEST(KeywordProvider, ReplacesEveryOccurrenceWithTheVariablesCurrentText)
{
    wxString title = "Moby Dick";
    wxString author = "Melville";
    wxKeywordProvider provider;
    provider.AddKeyword("%TITLE%", &title);
    provider.AddKeyword("%AUTHOR%", &author);

    EXPECT_EQ("no keywords, 100% plain", Substituted(provider, "no keywords, 100% plain"));
    EXPECT_EQ("", Substituted(provider, ""));
    EXPECT_EQ("Moby Dick by Melville (Moby Dick)",
              Substituted(provider, "%TITLE% by %AUTHOR% (%TITLE%)"));
    EXPECT_EQ("%title% %TITLE", Substituted(provider, "%title% %TITLE"));

    title = "Typee";
    EXPECT_EQ("Typee", Substituted(provider, "%TITLE%"));
    title.clear();
    EXPECT_EQ("[]", Substituted(provider, "[%TITLE%]"));
}

TEST(KeywordProvider, EntriesAreAppliedInTableOrder)
{
    // Each entry is one pass over the result of the one before: a later
    // keyword inside an earlier value is replaced, an earlier one is not,
    // and a value holding its own keyword comes out once.
    wxString a = "x%B%y";
    wxString b = "z";
    wxString self = "%S%%S%";
    wxKeywordProvider aFirst;
    aFirst.AddKeyword("%A%", &a);
    aFirst.AddKeyword("%B%", &b);
    aFirst.AddKeyword("%S%", &self);
    wxKeywordProvider bFirst;
    bFirst.AddKeyword("%B%", &b);
    bFirst.AddKeyword("%A%", &a);

    EXPECT_EQ("xzy z %S%%S%", Substituted(aFirst, "%A% %B% %S%"));
    EXPECT_EQ("x%B%y z", Substituted(bFirst, "%A% %B%"));

    // A keyword added twice: the second pass finds nothing left.
    wxString first = "1", second = "2";
    wxKeywordProvider twice;
    twice.AddKeyword("%K%", &first);
    twice.AddKeyword("%K%", &second);
    EXPECT_EQ("1 1", Substituted(twice, "%K% %K%"));
}

TEST(KeywordProvider, LooksUpAndListsKeywordsCaseSensitively)
{
    wxString title = "T", author = "A", date = "D", second = "second";
    wxKeywordProvider provider;
    provider.AddKeyword("%TITLE%", &title);
    provider.AddKeyword("%AUTHOR%", &author);
    provider.AddKeyword("%DATE%", &date);
    provider.AddKeyword("%TITLE%", &second);
    provider.AddKeyword("%author%", &author);

    EXPECT_EQ("T", provider.GetKeywordValue("%TITLE%"));
    EXPECT_EQ("", provider.GetKeywordValue("%Title%"));
    EXPECT_EQ("", provider.GetKeywordValue("%MISSING%"));

    const wxArrayString keywords = provider.EnumerateKeywords();
    const std::vector<wxString> listed(keywords.begin(), keywords.end());
    EXPECT_EQ((std::vector<wxString>{"%AUTHOR%", "%DATE%", "%TITLE%", "%TITLE%", "%author%"}), listed);
}

TEST(KeywordProvider, AnEmptyKeywordOrAMissingVariableIsNotAdded)
{
    wxString value = "v";
    wxKeywordProvider provider;
    provider.AddKeyword("", &value);
    provider.AddKeyword("%K%", nullptr);

    EXPECT_EQ(0u, provider.GetEntries().size());
    EXPECT_EQ("a %K% b", Substituted(provider, "a %K% b"));
    EXPECT_TRUE(provider.EnumerateKeywords().empty());
}

TEST(KeywordProvider, FillsATextOfManyKeywordsAndLongValues)
{
    wxString word = "word";
    wxString chapter(wxUniChar('c'), 200);
    wxKeywordProvider provider;
    provider.AddKeyword("%W%", &word);
    provider.AddKeyword("%C%", &chapter);

    wxString text;
    wxString expected;
    for (int i = 0; i < 20000; ++i)
    {
        text += "%W% %C%,";
        expected += word + " " + chapter + ",";
    }
    EXPECT_EQ(expected, Substituted(provider, text));
}

} // namespace
