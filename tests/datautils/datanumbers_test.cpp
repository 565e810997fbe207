// Covers components/src/datautils/datanumbers.cpp
#include "datautils/datautils.h"

#include "teststrings.h"

#include <gtest/gtest.h>
#include <wx/utils.h>

#include <climits>
#include <set>
#include <string>

namespace {

using kovel::test::S;

TEST(DataUtilitiesNumbers, LocaleIndependentStringToDouble)
{
    const struct
    {
        const char* text;
        double expected;
    } cases[] = {
        { "1,5", 1.5 },   { ".5", 0.5 },     { "3.", 3.0 },      { "1.2.3", 1.3 },
        { "1.5x5", 1.55 }, { "-2.5", -2.5 }, { "-2", -2.0 },     { " -0.25", -0.25 },
        { "-0.5", -0.5 }, { "abc", 0.0 },    { "", 0.0 },        { "1e3", 1.0 },
        { "12", 12.0 },   { "+4.25", 4.25 }, { "0,125", 0.125 },
        // The integer part is held to the range of an int, never wrapped.
        { "99999999999999999999.5", 2147483647.5 },
        { "-99999999999999999999", -2147483648.0 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DataUtilities::LocaleIndependentStringToDouble(wxString::FromUTF8(c.text)),
                         c.expected) << c.text;
}

TEST(DataUtilitiesNumbers, NormalizeDecimalAndRounding)
{
    EXPECT_EQ(S(DataUtilities::NormalizeDecimal(wxS("1,5,6"))), "1.5.6");

    EXPECT_NEAR(DataUtilities::Round(2.345, 2), 2.35, 1e-9);
    EXPECT_DOUBLE_EQ(DataUtilities::Round(-1.5, 0), -1.0);
    EXPECT_DOUBLE_EQ(DataUtilities::Round(2.5, -3), 3.0);
    EXPECT_NEAR(DataUtilities::Round(0.12349, 4), 0.1235, 1e-12);

    EXPECT_EQ(DataUtilities::RoundToInt(0.5), 1);
    EXPECT_EQ(DataUtilities::RoundToInt(-0.5), -1);
    EXPECT_EQ(DataUtilities::RoundToInt(0.49), 0);
    EXPECT_EQ(DataUtilities::RoundToInt(2.5), 3);
    EXPECT_EQ(DataUtilities::RoundToInt(-2.5), -3);
    EXPECT_EQ(DataUtilities::RoundToInt(2.5f), 3);
    EXPECT_EQ(DataUtilities::RoundToInt(-0.4f), 0);
    EXPECT_EQ(DataUtilities::RoundToInt(1e300), INT_MAX); // no undefined conversion
}

TEST(DataUtilitiesNumbers, ComparisonsAndConversions)
{
    EXPECT_TRUE(DataUtilities::ApproxEq(10, 12, 2));
    EXPECT_FALSE(DataUtilities::ApproxEq(10, 13, 2));
    EXPECT_TRUE(DataUtilities::ApproxEq(-3, 3, 6));

    wxArrayInt a, b;
    a.Add(1); a.Add(2);
    b.Add(1); b.Add(2);
    EXPECT_TRUE(DataUtilities::Eq(a, b));
    b.Add(3);
    EXPECT_FALSE(DataUtilities::Eq(a, b));
    b.RemoveAt(2); b[1] = 5;
    EXPECT_FALSE(DataUtilities::Eq(a, b));

    wxArrayInt ints;
    ints.Add(-4); ints.Add(0); ints.Add(123);
    const wxArrayString texts = DataUtilities::IntegerArrayToStringArray(ints);
    ASSERT_EQ(texts.GetCount(), 3u);
    EXPECT_EQ(S(texts[0]), "-4");
    EXPECT_EQ(S(texts[2]), "123");
    wxArrayString mixed = texts;
    mixed.Add(wxS("x7"));
    const wxArrayInt back = DataUtilities::StringArrayToIntegerArray(mixed);
    ASSERT_EQ(back.GetCount(), 4u);
    EXPECT_EQ(back[0], -4);
    EXPECT_EQ(back[2], 123);
    EXPECT_EQ(back[3], 0);

    EXPECT_EQ(DataUtilities::StringToLong(wxS("-1234567")), -1234567L);

    for (const char* t : { "true", "Yes", "TRUE", "1" })
        EXPECT_TRUE(DataUtilities::StringToBool(wxString::FromUTF8(t))) << t;
    for (const char* t : { "on", "false", "", "2", "y" })
        EXPECT_FALSE(DataUtilities::StringToBool(wxString::FromUTF8(t))) << t;
}

// ---------------------------------------------------------------------------

TEST(DataUtilitiesHex, DecToHex)
{
    char buf[3] = { 0, 0, 0 };
    DataUtilities::DecToHex(0, buf);
    EXPECT_STREQ(buf, "00");
    DataUtilities::DecToHex(171, buf);
    EXPECT_STREQ(buf, "AB");
    DataUtilities::DecToHex(255, buf);
    EXPECT_STREQ(buf, "FF");

    EXPECT_EQ(S(DataUtilities::DecToHex4(4095)), "0FFF");
    EXPECT_EQ(S(DataUtilities::DecToHex4(0)), "0000");
    EXPECT_EQ(S(DataUtilities::DecToHex4(65535)), "FFFF");
}

TEST(DataUtilitiesHex, HexToDec)
{
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {
        { "F", 15 },   { "FF", 255 },  { "ff", -1 },   { "1FF", 511 }, { "12345", 0 },
        { "", 0 },     { "0A0B", 2571 }, { "G0", -1 }, { ":0", -1 },   { "ABCD", 43981 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataUtilities::HexToDec(wxString::FromUTF8(c.text)), c.expected) << c.text;
}

TEST(DataUtilitiesNumerals, LettersAndRomanNumerals)
{
    EXPECT_EQ(S(DataUtilities::ConvertNumberToLetter(1)), "a");
    EXPECT_EQ(S(DataUtilities::ConvertNumberToLetter(26)), "z");
    EXPECT_EQ(S(DataUtilities::ConvertNumberToLetter(27)), "");
    EXPECT_EQ(S(DataUtilities::ConvertNumberToLetter(0)), "");

    const struct
    {
        int n;
        const char* expected;
    } cases[] = {
        { 1994, "MCMXCIV" }, { 4, "IV" }, { 9, "IX" }, { 14, "XIV" }, { 40, "XL" },
        { 3999, "MMMCMXCIX" }, { 4000, "MMMM" }, { 0, "0" }, { -5, "0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(S(DataUtilities::ConvertNumberToRomanNumeral(c.n)), c.expected) << c.n;

    // -1 empties the cached tables; they are rebuilt on the next call.
    EXPECT_EQ(S(DataUtilities::ConvertNumberToRomanNumeral(-1)), "");
    EXPECT_EQ(S(DataUtilities::ConvertNumberToRomanNumeral(12)), "XII");
}

// ---------------------------------------------------------------------------

TEST(DataUtilitiesIdentifiers, GenerateUUIDHasVersion4Shape)
{
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
    {
        const std::string uuid = S(DataUtilities::GenerateUUID());
        ASSERT_EQ(uuid.size(), 36u) << uuid;
        for (size_t p : { 8, 13, 18, 23 })
            EXPECT_EQ(uuid[p], '-') << uuid;
        EXPECT_EQ(uuid[14], '4') << uuid;
        EXPECT_NE(std::string("89ab").find(uuid[19]), std::string::npos) << uuid;
        EXPECT_EQ(uuid.find_first_not_of("0123456789abcdef-"), std::string::npos) << uuid;
        EXPECT_TRUE(DataUtilities::IsValidUUID(wxString::FromUTF8(uuid.c_str())));
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(DataUtilitiesIdentifiers, RandomSourceIsNotTheUnseededCLibrary)
{
    // Identifiers recorded in lock files must differ between program runs;
    // with the C library's unseeded rand() they would repeat.
    std::srand(1);
    const wxString first = DataUtilities::GenerateRandomHexNumber(4);
    std::srand(1);
    const wxString second = DataUtilities::GenerateRandomHexNumber(4);
    EXPECT_NE(first, second);
}

TEST(DataUtilitiesIdentifiers, RandomHexAndValidation)
{
    const std::string hex = S(DataUtilities::GenerateRandomHexNumber(3));
    EXPECT_EQ(hex.size(), 12u);
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hex;
    EXPECT_EQ(S(DataUtilities::GenerateRandomHexNumber(0)), "");
    EXPECT_EQ(S(DataUtilities::GenerateRandomHexNumber(-2)), "");

    EXPECT_TRUE(DataUtilities::IsValidUUID(wxS("zz-top")));
    EXPECT_TRUE(DataUtilities::IsValidUUID(wxS("")));
    EXPECT_FALSE(DataUtilities::IsValidUUID(wxS("a b")));
    EXPECT_FALSE(DataUtilities::IsValidUUID(wxS("urn:uuid:1234")));
}

// ---------------------------------------------------------------------------

TEST(DataUtilitiesRects, PointsAndRectangles)
{
    const wxRect r(10, 20, 5, 5); // right 14, bottom 24
    EXPECT_TRUE(DataUtilities::PtInRect(r, wxPoint(10, 20)));
    EXPECT_TRUE(DataUtilities::PtInRect(r, wxPoint(14, 24)));
    EXPECT_FALSE(DataUtilities::PtInRect(r, wxPoint(15, 24)));
    EXPECT_FALSE(DataUtilities::PtInRect(r, wxPoint(9, 22)));

    EXPECT_TRUE(DataUtilities::WhollyContains(wxRect(0, 0, 10, 10), wxRect(0, 0, 10, 10)));
    EXPECT_TRUE(DataUtilities::WhollyContains(wxRect(0, 0, 10, 10), wxRect(2, 2, 3, 3)));
    EXPECT_FALSE(DataUtilities::WhollyContains(wxRect(0, 0, 10, 10), wxRect(2, 2, 9, 3)));

    EXPECT_EQ(DataUtilities::CombineRectangles(wxRect(0, 0, 10, 10), wxRect(5, 5, 10, 10)),
              wxRect(0, 0, 15, 15));
    EXPECT_EQ(DataUtilities::CombineRectangles(wxRect(5, -3, 2, 2), wxRect(-1, 0, 1, 1)),
              wxRect(-1, -3, 8, 4));
}

TEST(DataUtilitiesRects, ScaleSizeToFit)
{
    const struct
    {
        wxSize size, max, expected;
    } cases[] = {
        { wxSize(200, 100), wxSize(100, 100), wxSize(100, 50) },
        { wxSize(100, 300), wxSize(50, 50), wxSize(16, 50) },
        { wxSize(40, 40), wxSize(50, 50), wxSize(40, 40) },
        { wxSize(300, 300), wxSize(100, 100), wxSize(100, 100) },
        { wxSize(3000, 7), wxSize(49, 100), wxSize(49, 0) },
        { wxSize(700, 300), wxSize(70, 1000), wxSize(70, 30) },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(DataUtilities::ScaleSizeToFit(c.size, c.max), c.expected)
            << c.size.x << "x" << c.size.y << " into " << c.max.x << "x" << c.max.y;
    }
}

// ---------------------------------------------------------------------------

TEST(DataUtilitiesColours, HexStrings)
{
    EXPECT_EQ(S(DataUtilities::ColourToHexString(wxColour(255, 8, 0))), "FF0800");
    EXPECT_EQ(S(DataUtilities::ColourToHexString(wxColour(0, 0, 0))), "000000");
    EXPECT_EQ(DataUtilities::HexStringToColour(wxS("FF0800")), wxColour(255, 8, 0));
    EXPECT_EQ(DataUtilities::HexStringToColour(wxS("ab0000")), wxColour(255, 0, 0));
    EXPECT_EQ(DataUtilities::HexStringToColour(wxS("12")), wxColour(0x12, 255, 255));
    EXPECT_EQ(DataUtilities::HexStringToColour(wxS("0A0B0CFF")), wxColour(10, 11, 12));

    // "No colour" survives a round trip instead of turning white or asserting.
    EXPECT_EQ(S(DataUtilities::ColourToHexString(wxNullColour)), "");
    EXPECT_FALSE(DataUtilities::HexStringToColour(wxS("")).IsOk());
}

TEST(DataUtilitiesColours, HtmlSystemColours)
{
    const wxString bg = DataUtilities::GetHtmlSystemBackgroundColour();
    const wxString fg = DataUtilities::GetHtmlSystemTextColour();
    EXPECT_TRUE(bg.Matches(wxS("#??????"))) << bg;
    EXPECT_TRUE(fg.Matches(wxS("#??????"))) << fg;
    EXPECT_EQ(DataUtilities::GetHtmlSystemBodyColours(),
              wxS("bgcolor=\"") + bg + wxS("\" text=\"") + fg + wxS("\""));
}

// ---------------------------------------------------------------------------

TEST(DataUtilitiesFonts, FontToString)
{
    // GTK reports the family from the face name, so a face that says "Sans"
    // is reported as swiss.
    wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS).FaceName(wxS("DejaVu Sans")).Bold().Italic());
    ASSERT_TRUE(font.IsOk());
    EXPECT_EQ(S(DataUtilities::FontToString(font)), "10,74,93,700,0,DejaVu Sans");

    font.SetUnderlined(true);
    font.SetWeight(wxFONTWEIGHT_NORMAL);
    font.SetStyle(wxFONTSTYLE_NORMAL);
    EXPECT_EQ(S(DataUtilities::FontToString(font)), "10,74,90,400,1,DejaVu Sans");

    EXPECT_EQ(S(DataUtilities::FontToString(wxNullFont)), "");
}

TEST(DataUtilitiesFonts, StringToFont)
{
    const wxFont legacy = DataUtilities::StringToFont(wxS("7,74,90,92,1,Times"));
    ASSERT_TRUE(legacy.IsOk());
    EXPECT_EQ(legacy.GetPointSize(), 9);
    EXPECT_EQ(legacy.GetNumericWeight(), 700);
    EXPECT_TRUE(legacy.GetUnderlined());
    EXPECT_EQ(S(legacy.GetFaceName()), "Times");

    const wxFont defaults = DataUtilities::StringToFont(wxS(""));
    ASSERT_TRUE(defaults.IsOk());
    EXPECT_EQ(defaults.GetPointSize(), 12);
    EXPECT_EQ(defaults.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(defaults.GetNumericWeight(), 400);
    EXPECT_FALSE(defaults.GetUnderlined());

    const wxFont italic = DataUtilities::StringToFont(wxS("14,74,93,300"));
    EXPECT_EQ(italic.GetPointSize(), 14);
    EXPECT_EQ(italic.GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(italic.GetNumericWeight(), 300);
    EXPECT_FALSE(italic.GetUnderlined());
}

TEST(DataUtilitiesFonts, StringToFontRoundTripsFontToString)
{
    const wxString text = wxS("11,74,93,700,1,DejaVu Sans");
    EXPECT_EQ(DataUtilities::FontToString(DataUtilities::StringToFont(text)), text);
}

TEST(DataUtilitiesFonts, StringToFontSurvivesDamagedText)
{
    // Damaged settings must give a usable font, not an assertion.
    for (const char* text : { "x,y,z,w", "12,5,1,550,0,Sans", "10,74,90,5000", "10,74,90,-3",
                              ",,,,,", "99999999999,74" })
    {
        const wxFont font = DataUtilities::StringToFont(wxString::FromUTF8(text));
        EXPECT_TRUE(font.IsOk()) << text;
        EXPECT_GE(font.GetPointSize(), 9) << text;
    }
}

TEST(DataUtilitiesFonts, WeightCodes)
{
    const struct
    {
        int in, current, standard;
    } cases[] = {
        { 90, 400, 90 },    { 91, 300, 91 },   { 92, 700, 92 },  { 700, 700, 92 },
        { 400, 400, 90 },   { 300, 300, 91 },  { 100, 100, 91 }, { 299, 299, 91 },
        { 350, 350, 90 },   { 550, 550, 92 },  { 999, 999, 92 }, { 1000, 1000, 1000 },
        { 0, 0, 0 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(DataUtilities::ConvertBoldToCurrentValue(c.in), c.current) << c.in;
        EXPECT_EQ(DataUtilities::ConvertBoldToStandardValue(c.in), c.standard) << c.in;
    }
}

// ---------------------------------------------------------------------------

TEST(DataUtilitiesDates, IsoFormats)
{
    const wxDateTime local(14, wxDateTime::Mar, 2024, 9, 5, 7);
    EXPECT_EQ(S(DataUtilities::FormatISODateTime(local)), "2024-03-14 09:05:07");
    EXPECT_EQ(S(DataUtilities::FormatISODateTTime(local)), "2024-03-14T09:05:07");

    // The UTC form must describe the same instant as the local time.
    const wxString utc = DataUtilities::FormatISODateTimeUTC(local);
    EXPECT_TRUE(utc.EndsWith(wxS("Z"))) << utc;
    wxDateTime parsed;
    ASSERT_TRUE(parsed.ParseFormat(utc, wxS("%Y-%m-%dT%H:%M:%SZ")));
    EXPECT_EQ(parsed.MakeFromTimezone(wxDateTime::UTC), local);

    EXPECT_EQ(S(DataUtilities::FormatISODateTime(wxInvalidDateTime)), "");
    EXPECT_EQ(S(DataUtilities::FormatISODateTimeUTC(wxInvalidDateTime)), "");
}

// ---------------------------------------------------------------------------

TEST(DataUtilitiesSystem, OsVersionNames)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        { "Windows NT 6.1 (build 7601, Service Pack 1)", "Windows 7" },
        { "Windows NT 10.0 (build 19045)", "Windows 10" },
        { "Windows NT 5.1", "Windows XP (32-bit)" },
        { "Windows NT 6.3 64-bit", "Windows 8.1 64-bit" },
        { "Linux 6.1.0-18-amd64 x86_64", "Linux 6.1.0-18-amd64 x86_64" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(S(DataUtilities::GetMoreHelpfulOSVersion(wxString::FromUTF8(c.in))), c.out) << c.in;

    EXPECT_EQ(DataUtilities::GetOsDescription(), wxGetOsDescription());
    EXPECT_FALSE(DataUtilities::GetOsDescription().empty());
    EXPECT_TRUE(DataUtilities::HeapCheck());
}

} // namespace
