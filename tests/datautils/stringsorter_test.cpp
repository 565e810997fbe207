// Covers components/src/datautils/stringsorter.cpp
#include "datautils/stringsorter.h"

#include "teststrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using kovel::test::ToArray;
using kovel::test::ToVector;

int Sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// The settings are process-wide: each test sets what it needs and puts the
// defaults back.
class StringSorterTest : public testing::Test
{
protected:
    void TearDown() override
    {
        wxStringSorter::SetOrdering(wxStringSorter::OrderNone);
        wxStringSorter::SetFullPath(false);
    }
};

TEST_F(StringSorterTest, PrefixAndSuffix)
{
    const struct
    {
        const char* text;
        bool fullPath;
        const char* prefix;
        const char* suffix;
    } cases[] = {
        { "12abc34.png", false, "12", "34" },
        { "page9.jpg", false, "", "9" },
        { "cover.png", false, "", "" },
        { "2 cats.png", false, "2", "" },
        { "007", false, "007", "007" },
        { "a.b12.c", false, "", "12" },
        { "12/page3.jpg", false, "12", "3" },
        { "12/page3.jpg", true, "", "3" },
        { "dir7/10.tif", true, "10", "10" },
        { "", false, "", "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        wxStringSorter::SetFullPath(c.fullPath);
        EXPECT_EQ(wxStringSorter::GetFullPath(), c.fullPath);
        EXPECT_EQ(std::string(wxStringSorter::GetPrefix(c.text).utf8_str()), c.prefix);
        EXPECT_EQ(std::string(wxStringSorter::GetSuffix(c.text).utf8_str()), c.suffix);
    }
}

TEST_F(StringSorterTest, Comparisons)
{
    const struct
    {
        int ordering;
        bool fullPath;
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        { 3, true, "dir/page10.jpg", "dir/page9.jpg", 1 },
        { 1, true, "dir/page10.jpg", "dir/page9.jpg", -1 },
        { 4, false, "2 cats.png", "10 dogs.png", -1 },
        { 4, false, "cover.png", "page1.png", -1 },   // alphabetical: no common number
        { 4, false, "page2.png", "page10.png", -1 },  // by suffix
        { 4, false, "3x.png", "page1.png", -1 },      // prefix on one side only: alphabetical
        { 2, false, "a1", "b2", 0 },                  // both prefixes read 0
        { 2, false, "10a", "9b", 1 },
        { 3, false, "x007.png", "y7.png", 0 },
        { 1, false, "B", "a", -1 },                   // case-sensitive
        // Camera-style stamps longer than an int still order by value.
        { 3, false, "IMG_20230101123456.jpg", "IMG_20230101123457.jpg", -1 },
        { 3, false, "IMG_99999999999.jpg", "IMG_100000000000.jpg", -1 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        wxStringSorter::SetOrdering(c.ordering);
        wxStringSorter::SetFullPath(c.fullPath);
        EXPECT_EQ(Sign(wxStringSorter::Cmp(c.a, c.b)), c.sign);
        EXPECT_EQ(Sign(wxStringSorter::Cmp(c.b, c.a)), -c.sign);
    }
}

TEST_F(StringSorterTest, SortsComicPages)
{
    const Strings pages = { "book/page10.jpg", "book/page2.jpg", "book/page1.jpg", "book/page9.jpg" };

    wxArrayString list = ToArray(pages);
    wxStringSorter::SetOrdering(wxStringSorter::OrderNone);
    wxStringSorter::Sort(list);
    EXPECT_EQ(ToVector(list), pages);

    wxStringSorter::SetOrdering(wxStringSorter::OrderSuffix);
    wxStringSorter::SetFullPath(true);
    wxStringSorter::Sort(list);
    EXPECT_EQ(ToVector(list),
              (Strings{ "book/page1.jpg", "book/page2.jpg", "book/page9.jpg", "book/page10.jpg" }));

    wxStringSorter::SetOrdering(wxStringSorter::OrderAlphabetical);
    wxStringSorter::Sort(list);
    EXPECT_EQ(ToVector(list),
              (Strings{ "book/page1.jpg", "book/page10.jpg", "book/page2.jpg", "book/page9.jpg" }));

    list = ToArray({ "10 end.png", "cover.png", "1 start.png", "2 middle.png" });
    wxStringSorter::SetOrdering(wxStringSorter::OrderSmart);
    wxStringSorter::SetFullPath(false);
    wxStringSorter::Sort(list);
    // The numbered pages keep their numeric order among themselves.
    const Strings sorted = ToVector(list);
    std::vector<size_t> at;
    for (const char* name : { "1 start.png", "2 middle.png", "10 end.png" })
        at.push_back(std::find(sorted.begin(), sorted.end(), name) - sorted.begin());
    EXPECT_LT(at[0], at[1]);
    EXPECT_LT(at[1], at[2]);
}

} // namespace
