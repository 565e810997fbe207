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

TEST(KeywordProvider, SubstitutedValuesAreNeverSearchedAgain)
{
    // Values holding keywords, their own included, come out literally in
    // either table order: nothing loops or grows.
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

    EXPECT_EQ("x%B%y z %S%%S%", Substituted(aFirst, "%A% %B% %S%"));
    EXPECT_EQ("x%B%y z", Substituted(bFirst, "%A% %B%"));
}

TEST(KeywordProvider, WhereKeywordsStartTogetherTheEarliestAddedWins)
{
    struct Case
    {
        std::vector<const char*> keywords; // bound to "1", "2", ... in order
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {{"%A", "%AB"}, "%AB", "1B"},
        {{"%AB", "%A"}, "%AB %A", "1 2"},
        {{"%K%", "%K%"}, "%K%", "1"}, // a duplicate never sees its keyword
        {{"aa"}, "aaa", "1a"},        // scanning resumes after a replacement
        {{"%A%", "A%"}, "%A%%", "1%"},
    };
    for (const Case& c : cases)
    {
        std::vector<wxString> values(c.keywords.size());
        wxKeywordProvider provider;
        for (size_t i = 0; i < c.keywords.size(); ++i)
        {
            values[i] = wxString::Format("%zu", i + 1);
            provider.AddKeyword(c.keywords[i], &values[i]);
        }
        EXPECT_EQ(c.expected, Substituted(provider, c.text)) << c.text;
    }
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

// A provider that computes its values, as the book-metadata provider does,
// and keeps the table for keywords added to it.
class ComputedProvider : public wxKeywordProvider
{
public:
    bool PerformSubstitutions(wxString& text) const override
    {
        std::vector<KeywordValue> values{{"%COUNT%", wxString::Format("%d", ++m_calls)}};
        for (size_t i = 0; i < GetEntries().size(); ++i)
            values.emplace_back(GetEntries()[i].GetKeyword(), *GetEntries()[i].GetValue());
        SubstituteKeywords(text, values);
        return true;
    }

private:
    mutable int m_calls = 0;
};

TEST(KeywordProvider, DerivedProvidersSubstituteThroughTheBase)
{
    wxString extra = "%COUNT%";
    ComputedProvider computed;
    computed.AddKeyword("%EXTRA%", &extra);
    const wxKeywordProvider& provider = computed;

    EXPECT_EQ("1 1 %COUNT%", Substituted(provider, "%COUNT% %COUNT% %EXTRA%"));
    EXPECT_EQ("2", Substituted(provider, "%COUNT%"));
}

} // namespace
