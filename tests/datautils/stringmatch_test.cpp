// Covers components/src/datautils/stringmatch.cpp
#include "datautils/stringmatch.h"

#include <gtest/gtest.h>

namespace {

TEST(StringMatch, PlainListMatchesWholeTextsCaseSensitively)
{
    wxStringMatch match(wxS("Heading*|Title"));
    EXPECT_TRUE(match.Matches(wxS("Heading 1")));
    EXPECT_TRUE(match.Matches(wxS("Title")));
    EXPECT_FALSE(match.Matches(wxS("title")));
    EXPECT_FALSE(match.Matches(wxS("Subtitle")));

    int index = 99;
    EXPECT_TRUE(match.Matches(wxS("Title"), index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(match.Matches(wxS("Body"), index));
    EXPECT_EQ(index, -1);
}

TEST(StringMatch, NegationAndTrimmingFollowTheFlags)
{
    wxStringMatch negated(wxS("!Note*| Quote "), wxSTRING_MATCH_TRIM | wxSTRING_MATCH_ALLOW_NEGATION);
    EXPECT_TRUE(negated.IsNegated());
    ASSERT_EQ(negated.GetPatterns().GetCount(), 2u);
    EXPECT_EQ(negated.GetPatterns()[0], wxS("Note*"));
    EXPECT_EQ(negated.GetPatterns()[1], wxS("Quote"));
    EXPECT_FALSE(negated.Matches(wxS("Quote")));
    EXPECT_FALSE(negated.Matches(wxS("Notes")));
    EXPECT_TRUE(negated.Matches(wxS("Body")));

    int index = 99;
    EXPECT_FALSE(negated.Matches(wxS("Quote"), index));
    EXPECT_EQ(index, 1);

    // Without the negation flag the "!" is part of the only alternative.
    wxStringMatch literal(wxS("!Note*"), 0L);
    EXPECT_FALSE(literal.IsNegated());
    ASSERT_EQ(literal.GetPatterns().GetCount(), 1u);
    EXPECT_EQ(literal.GetPatterns()[0], wxS("!Note*"));
    EXPECT_TRUE(literal.Matches(wxS("!Note 2")));

    // Untrimmed alternatives keep their spaces.
    wxStringMatch untrimmed(wxS("a | b"));
    EXPECT_EQ(untrimmed.GetPatterns()[1], wxS(" b"));
    EXPECT_FALSE(untrimmed.Matches(wxS("b")));

    // The bool constructor's trim flag is remembered.
    wxStringMatch trimmed(wxS("a | b"), wxS("|"), true);
    EXPECT_EQ(trimmed.GetFlags() & wxSTRING_MATCH_TRIM, wxSTRING_MATCH_TRIM);
    EXPECT_TRUE(trimmed.Matches(wxS("b")));
}

TEST(StringMatch, SplittingKeepsEmptyAlternativesBetweenSeparators)
{
    struct Case
    {
        const char* patterns;
        std::vector<const char*> expected;
    };
    const Case cases[] = {
        {"", {}},
        {"a||b", {"a", "", "b"}},
        {"a|", {"a"}},
        {"|", {""}},
        {"one", {"one"}},
    };
    for (const Case& c : cases)
    {
        wxStringMatch match{wxString(c.patterns)};
        const wxArrayString& patterns = match.GetPatterns();
        ASSERT_EQ(patterns.GetCount(), c.expected.size()) << c.patterns;
        for (size_t i = 0; i < c.expected.size(); i++)
            EXPECT_EQ(patterns[i], wxString(c.expected[i])) << c.patterns;
    }

    // The empty alternative matches only an empty text.
    wxStringMatch withEmpty(wxS("a||b"));
    EXPECT_TRUE(withEmpty.Matches(wxString()));
    EXPECT_FALSE(withEmpty.Matches(wxS("c")));
}

TEST(StringMatch, EmptyListMatchesNothingUnlessNegated)
{
    wxStringMatch empty(wxString(), wxSTRING_MATCH_ALLOW_NEGATION);
    EXPECT_TRUE(empty.GetPatterns().IsEmpty());
    EXPECT_FALSE(empty.Matches(wxS("anything")));

    wxStringMatch negatedEmpty(wxS("!"), wxSTRING_MATCH_ALLOW_NEGATION);
    EXPECT_TRUE(negatedEmpty.IsNegated());
    EXPECT_TRUE(negatedEmpty.GetPatterns().IsEmpty());
    EXPECT_TRUE(negatedEmpty.Matches(wxS("anything")));

    wxStringMatch flagsOnly(wxSTRING_MATCH_ALLOW_NEGATION);
    EXPECT_TRUE(flagsOnly.GetPatterns().IsEmpty());
    EXPECT_EQ(flagsOnly.GetSeparators(), wxS("|"));
    EXPECT_EQ(flagsOnly.GetFlags(), long(wxSTRING_MATCH_ALLOW_NEGATION));
}

TEST(StringMatch, OtherSeparatorsClearAndCopy)
{
    wxStringMatch match(wxS("x*;y*,z"), wxS(";,"));
    ASSERT_EQ(match.GetPatterns().GetCount(), 3u);
    EXPECT_TRUE(match.Matches(wxS("yes")));

    // Recompiling replaces the list and the negation.
    match.Compile(wxS("only"));
    EXPECT_EQ(match.GetPatterns().GetCount(), 1u);
    EXPECT_FALSE(match.Matches(wxS("yes")));

    wxStringMatch negated(wxS("!Note*"), wxSTRING_MATCH_ALLOW_NEGATION);
    wxStringMatch copy(0L);
    copy.Copy(negated);
    EXPECT_TRUE(copy.IsNegated());
    EXPECT_EQ(copy.GetPatterns(), negated.GetPatterns());
    EXPECT_TRUE(copy.Matches(wxS("Body")));

    // Copy leaves the separators alone.
    match.Copy(negated);
    EXPECT_EQ(match.GetSeparators(), wxS(";,"));

    match.Clear();
    EXPECT_FALSE(match.IsNegated());
    EXPECT_TRUE(match.GetPatterns().IsEmpty());

    // Escaped wildcards are literal.
    wxStringMatch escaped(wxS("a\\*"));
    EXPECT_TRUE(escaped.Matches(wxS("a*")));
    EXPECT_FALSE(escaped.Matches(wxS("ab")));
}

} // namespace
