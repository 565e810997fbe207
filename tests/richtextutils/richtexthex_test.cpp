// Covers components/src/richtextutils/richtexthex.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtexthex.h"

namespace {

TEST(RichTextHexTest, TwoAndFourDigitCodecsRoundTrip)
{
    EXPECT_EQ("417A", wxRichTextStringToHex(wxS("Az")));
    EXPECT_EQ("0041007A", wxRichTextStringToHex4(wxS("Az")));
    EXPECT_EQ("Az", wxRichTextHexToString(wxS("417A")));
    EXPECT_EQ("Az", wxRichTextHexToString(wxS("417a")));
    EXPECT_EQ("Az", wxRichTextHexToString4(wxS("0041007a")));
    EXPECT_EQ("A", wxRichTextHexToString(wxS("417")));
    EXPECT_EQ("A", wxRichTextHexToString4(wxS("004100")));
    EXPECT_EQ("", wxRichTextStringToHex(wxEmptyString));
    EXPECT_EQ("", wxRichTextHexToString4(wxEmptyString));

    const wxString latin = wxString::FromUTF8("caf\xC3\xA9");
    EXPECT_EQ("636166E9", wxRichTextStringToHex(latin));
    EXPECT_EQ(latin, wxRichTextHexToString(wxRichTextStringToHex(latin)));

    // Longer than one block of the writer.
    wxString longText;
    for (int i = 0; i < 1000; ++i)
        longText += wxUniChar(0x20 + i % 90);
    EXPECT_EQ(longText, wxRichTextHexToString(wxRichTextStringToHex(longText)));
    EXPECT_EQ(longText, wxRichTextHexToString4(wxRichTextStringToHex4(longText)));
}

TEST(RichTextHexTest, WideCharactersAreNeverTruncated)
{
    // Beyond the 2-digit unit: refused rather than cut to the low byte.
    EXPECT_EQ("", wxRichTextStringToHex(wxString::FromUTF8("\xE2\x82\xAC")));

    // Beyond U+FFFF: a surrogate pair in the 4-digit form.
    const wxString emoji = wxString::FromUTF8("a\xF0\x9F\x98\x80" "b");
    const wxString hex = wxRichTextStringToHex4(emoji);
    EXPECT_EQ("0061D83DDE000062", hex);
    EXPECT_EQ(emoji, wxRichTextHexToString4(hex));
    EXPECT_EQ(wxString(wxUniChar(0xFFFD)) + wxS("a"), wxRichTextHexToString4(wxS("D83D0061")));
}

TEST(RichTextHexTest, SingleValues)
{
    char buf[4];
    wxRichTextDecToHex(0xAB, buf);
    EXPECT_EQ("AB", std::string(buf, 2));
    wxRichTextDecToHex4(0x12CD, buf);
    EXPECT_EQ("12CD", std::string(buf, 4));
    EXPECT_EQ(0xAB, wxRichTextHexToDec(L"ab"));
    EXPECT_EQ(0xAB, wxRichTextHexToDec(L"AB"));
    EXPECT_EQ(0x12CD, wxRichTextHexToDec4(L"12cD"));
}

} // namespace
