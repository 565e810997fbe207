// Covers components/src/datautils/accentfolding.cpp
#include "datautils/datautils.h"

#include "teststrings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using kovel::test::S;
using kovel::test::U;

TEST(AccentFolding, TableHasTheExpectedShape)
{
    DataUtilities::RemoveAccents(wxS("x")); // fills the table on first use
    const wxGeneralPurposeStringHashMap& table = DataUtilities::sm_accentNormalizerHashMap;

    EXPECT_EQ(table.size(), 922u);

    std::set<std::string> distinct;
    for (const auto& entry : table)
    {
        ASSERT_EQ(entry.first.length(), 1u);
        const std::string replacement = S(entry.second);
        ASSERT_FALSE(replacement.empty());
        for (char c : replacement)
            ASSERT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
                << "U+" << std::hex << int(entry.first[0].GetValue()) << " -> " << replacement;
        distinct.insert(replacement);
    }
    size_t singles = 0, doubles = 0;
    for (const std::string& r : distinct)
    {
        if (r.size() == 1)
            ++singles;
        else if (r.size() == 2)
            ++doubles;
    }
    EXPECT_EQ(distinct.size(), 79u);
    EXPECT_EQ(singles, 52u);
    EXPECT_EQ(doubles, 27u);
}

TEST(AccentFolding, SingleCharacters)
{
    // Code point -> replacement; an empty replacement means "not in the table".
    const std::map<unsigned int, const char*> cases = {
        { 0x00E9, "e" },  { 0x1EA0, "A" },  { 0x01C5, "Dz" }, { 0x2071, "i" },
        { 0x0067, "g" },  { 0x0131, "i" },  { 0x0130, "i" },  { 0x00C6, "AE" },
        { 0x0152, "OE" }, { 0x0110, "D" },  { 0x0141, "L" },  { 0x0132, "IJ" },
        { 0x1E9E, "" },   { 0x00D0, "" },   { 0x00F0, "" },   { 0x00DE, "" },
        { 0x00FE, "" },   { 0x00D7, "" },   { 0x00F7, "" },   { 0x01C4, "" },
        { 0x01C7, "" },   { 0x01CA, "" },   { 0x01F1, "" },   { 0xA7FF, "M" },
        { 0x1E68, "SS" }, { 0x1D6B, "ue" }, { 0x2C6E, "M" },
    };
    for (const auto& c : cases)
    {
        const wxString ch(wxUniChar(c.first));
        const std::string expected = *c.second ? c.second : S(ch);
        EXPECT_EQ(S(DataUtilities::RemoveAccents(ch, false)), expected) << "U+" << std::hex << c.first;
    }
}

TEST(AccentFolding, Texts)
{
    const struct
    {
        const char* text;
        const char* folded;
        const char* sameLength;
    } cases[] = {
        { "\xC3\x86r\xC3\xB8sk\xC3\xB8" "bing Caf\xC3\xA9", "AEroskobing Cafe",
          "\xC3\x86roskobing Cafe" },
        { "Stra\xC3\x9F" "e", "Strasse", "Stra\xC3\x9F" "e" },
        { "\xC3\x9E\xC3\xB3r", "\xC3\x9Eor", "\xC3\x9Eor" },
        { "\xC4\x90\xC3\xACnh Di\xE1\xBB\x87m", "Dinh Diem", "Dinh Diem" },
        { "Dvo\xC5\x99\xC3\xA1k \xC5\x81\xC3\xB3" "d\xC5\xBA", "Dvorak Lodz", "Dvorak Lodz" },
        { "plain ASCII 123 !?", "plain ASCII 123 !?", "plain ASCII 123 !?" },
        { "\xE2\x80\x9C\xE2\x82\xAC\xE2\x80\x9D", "\xE2\x80\x9C\xE2\x82\xAC\xE2\x80\x9D",
          "\xE2\x80\x9C\xE2\x82\xAC\xE2\x80\x9D" },
        { "", "", "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(S(DataUtilities::RemoveAccents(U(c.text), false)), c.folded);
        const wxString kept = DataUtilities::RemoveAccents(U(c.text), true);
        EXPECT_EQ(S(kept), c.sameLength);
        EXPECT_EQ(kept.length(), U(c.text).length());
    }
}

TEST(AccentFolding, RemoveUnwantedCharactersForSorting)
{
    EXPECT_EQ(S(DataUtilities::RemoveUnwantedCharactersForSorting(
                  U("\xE2\x80\x9CHello,\xE2\x80\x9D she said; \xE2\x80\x98" "bye\xE2\x80\x99"))),
              "Hello she said bye");
    EXPECT_EQ(S(DataUtilities::RemoveUnwantedCharactersForSorting(
                  U("\xC2\xAB" "Don't\xC2\xBB \"x\""))),
              "Dont x");
    EXPECT_EQ(S(DataUtilities::RemoveUnwantedCharactersForSorting(wxS("a-b.c"))), "a-b.c");
}

} // namespace
