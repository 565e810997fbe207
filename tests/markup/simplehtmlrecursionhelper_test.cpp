// Covers components/src/markup/simplehtmlrecursionhelper.cpp
#include "markup/simplehtmlparser.h"

#include <gtest/gtest.h>

namespace {

TEST(SimpleHtmlRecursionHelper, AssignsLevelsPerName)
{
    wxSimpleHtmlParser parser;
    parser.ParseString("<div><div></div></div><td></TD><p></p></p><p></p>");
    wxSimpleHtmlRecursionHelper helper;
    helper.AssignLevels(parser);
    wxString levels;
    for (wxSimpleHtmlTag* tag = parser.GetTopLevelTag()->GetChildren(); tag; tag = tag->GetNext())
        levels << tag->GetLevel();
    // A stray end tag gets 0 and leaves the next "p" at level 1.
    EXPECT_EQ("1221" "10" "11011", levels);
    EXPECT_EQ(1, helper.GetTagCount("td"));
    EXPECT_EQ(0, helper.GetTagCount("TD"));
    EXPECT_EQ(0, helper.GetTagCount("none"));
    EXPECT_EQ(0, helper.EndTag("none"));
    EXPECT_EQ(1, helper.StartTag("x"));
    EXPECT_EQ(2, helper.StartTag("x"));
    EXPECT_EQ(2, helper.EndTag("x"));
    EXPECT_EQ(1, helper.GetTagCount("x"));
}

TEST(SimpleHtmlRecursionHelper, SkipDeeperElement)
{
    wxSimpleHtmlParser parser;
    parser.ParseString("<ul><li><ul><li>a</li></ul></li></ul>x<ul><li>");
    wxSimpleHtmlRecursionHelper helper;
    helper.AssignLevels(parser);
    wxSimpleHtmlTag* outer = parser.GetTopLevelTag()->GetChildren();
    wxSimpleHtmlTag* inner = outer->FindTag("UL");
    ASSERT_EQ(2, inner->GetLevel());

    wxSimpleHtmlTag* tag = inner;
    EXPECT_FALSE(wxSimpleHtmlRecursionHelper::SkipDeeperElement(&tag, "ul", 2));
    EXPECT_EQ(inner, tag);
    EXPECT_FALSE(wxSimpleHtmlRecursionHelper::SkipDeeperElement(&tag, "li", 0));
    EXPECT_EQ(inner, tag);
    EXPECT_TRUE(wxSimpleHtmlRecursionHelper::SkipDeeperElement(&tag, "ul", 1));
    ASSERT_TRUE(tag);
    EXPECT_TRUE(tag->IsClose());
    EXPECT_EQ("li", tag->GetName());

    tag = outer;
    EXPECT_TRUE(wxSimpleHtmlRecursionHelper::SkipDeeperElement(&tag, "ul", 0));
    EXPECT_EQ("x", tag->GetText());

    // No matching end tag: the pointer runs off the end.
    tag = tag->FindTag("ul");
    EXPECT_FALSE(wxSimpleHtmlRecursionHelper::SkipDeeperElement(&tag, "ul", 0));
    EXPECT_EQ(nullptr, tag);
}

} // namespace
