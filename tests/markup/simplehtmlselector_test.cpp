// Covers components/src/markup/simplehtmlselector.cpp
#include "markup/simplehtmlselector.h"

#include <gtest/gtest.h>

namespace {

std::string Joined(const wxArrayString& parts)
{
    std::string out;
    for (size_t i = 0; i < parts.size(); i++)
        out += (i ? "|" : "") + parts[i].utf8_string();
    return out;
}

TEST(SimpleHtmlSelector, ParseTakesSelectorsApart)
{
    const struct
    {
        const char* text;
        bool parsed;
        bool simple;
        const char* className;
        bool isClass;
        const char* nameSpace;
        const char* pseudoClass;
        const char* attributeName;
        const char* attributeValue;
    } cases[] = {
        {"p", true, true, "p", false, "", "", "", ""},
        {".note", true, true, "note", true, "", "", "", ""},
        {"p.note", true, true, "p.note", false, "", "", "", ""},
        {"div p", false, false, "", false, "", "", "", ""},
        {"ul>li", false, false, "", false, "", "", "", ""},
        {"h1+p", false, false, "", false, "", "", "", ""},
        {"a:hover", true, false, "a", false, "", "hover", "", ""},
        {"svg|rect", true, false, "rect", false, "svg", "", "", ""},
        {"input[type=text]", true, false, "input", false, "", "", "type", "text"},
        {".x[title]", true, false, "x", true, "", "", "title", ""},
        {"a[href", true, false, "a", false, "", "", "href", ""},
        {"svg|a.b[c=d]:first", true, false, "a.b", false, "svg", "first", "c", "d"},
    };
    for (const auto& c : cases)
    {
        wxSimpleHtmlSelector selector(c.text);
        EXPECT_EQ(c.parsed, selector.Parse(0)) << c.text;
        EXPECT_EQ(c.simple, selector.IsSimpleDefinition()) << c.text;
        EXPECT_EQ(c.className, selector.GetClassName()) << c.text;
        EXPECT_EQ(c.isClass, selector.IsClass()) << c.text;
        EXPECT_EQ(c.nameSpace, selector.GetNamespace()) << c.text;
        EXPECT_EQ(c.pseudoClass, selector.GetPseudoClass()) << c.text;
        EXPECT_EQ(c.attributeName, selector.GetAttributeName()) << c.text;
        EXPECT_EQ(c.attributeValue, selector.GetAttributeValue()) << c.text;
    }
}

TEST(SimpleHtmlSelector, GroupMembers)
{
    wxSimpleHtmlSelector selector(wxS("h1, ,h2 ,"));
    EXPECT_EQ(4, selector.GetSelectorCount());
    EXPECT_TRUE(selector.IsMultiple());
    EXPECT_EQ("h1", selector.GetCurrentSelector());
    EXPECT_TRUE(selector.Parse(2));
    EXPECT_EQ("h2", selector.GetClassName());
    selector.SetCurrentSelectorIndex(1);
    EXPECT_EQ("", selector.GetCurrentSelector());
    // Past the last member (a trailing empty one does not count).
    selector.SetCurrentSelectorIndex(0);
    selector.SetCurrentSelectorIndex(3);
    EXPECT_EQ("h1", selector.GetCurrentSelector());

    wxSimpleHtmlSelector single(wxS(" p "));
    EXPECT_FALSE(single.IsMultiple());
    single.SetCurrentSelectorIndex(5);
    EXPECT_EQ(" p ", single.GetCurrentSelector());
    EXPECT_EQ(1, wxSimpleHtmlSelector().GetSelectorCount());
}

TEST(SimpleHtmlSelector, ClassParts)
{
    const struct
    {
        const char* text;
        bool hasParents;
        const char* classes;
        const char* leaf;
    } cases[] = {
        {"note", false, "note", "note"},
        {".note", true, "|note", "note"},
        {"p.note", true, "p|note", "note"},
        {"div.a.b", true, "div|a|b", "b"},
        {"p..x", true, "p||x", "x"},
        {"p.", true, "p", "p."},
    };
    for (const auto& c : cases)
    {
        wxSimpleHtmlSelector selector(c.text);
        selector.Parse(0);
        EXPECT_EQ(c.hasParents, selector.HasParentClasses()) << c.text;
        EXPECT_EQ(c.classes, Joined(selector.GetAllClasses())) << c.text;
        EXPECT_EQ(c.leaf, selector.GetLeafClass()) << c.text;
    }
}

} // namespace
