// Number, colour, font, date, identifier and system members of DataUtilities.

#include "datautils/datautils.h"

#include <wx/settings.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <sys/random.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <random>
#include <unistd.h>

namespace
{

const char hexDigits[] = "0123456789ABCDEF";

// Larger sizes only come from damaged text; the toolkit overflows on them.
const int maxPointSize = 2000;

// One upper-case hex digit (0-9, A-F only), or -1.
int HexDigitValue(wxUniChar ch)
{
    const wxUniChar::value_type c = ch.GetValue();
    if (c >= '0' && c <= '9')
        return int(c - '0');
    if (c >= 'A' && c <= 'F')
        return int(c - 'A' + 10);
    return -1;
}

// A byte from two hex digits at @a pos, or -1 when they are not both upper-case
// hex digits or the text is too short. Unlike the toolkit's reader this does
// not raise an assertion on bad input, which is ordinary here.
int HexPairValue(const wxString& text, size_t pos)
{
    if (pos + 1 >= text.length())
        return -1;
    const int hi = HexDigitValue(text[pos]);
    const int lo = HexDigitValue(text[pos + 1]);
    if (hi < 0 || lo < 0)
        return -1;
    return hi * 16 + lo;
}

// 16 random bits from the system's random source. Identifiers made from these
// end up in lock files and book identifiers, so they must differ between runs
// without anyone seeding anything.
unsigned int Random16()
{
    unsigned short value = 0;
    if (getrandom(&value, sizeof(value), 0) == ssize_t(sizeof(value)))
        return value;

    // No kernel source (very old kernels or a sandbox): a generator seeded once
    // from the clock and process id is the best that is left.
    static std::mt19937 fallback(static_cast<unsigned int>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count() ^
        (static_cast<long long>(getpid()) << 16)));
    return fallback() & 0xFFFF;
}

int ClampToInt(double value)
{
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

wxString FormatIfValid(const wxDateTime& dt, const wxString& format,
                       const wxDateTime::TimeZone& tz = wxDateTime::Local)
{
    return dt.IsValid() ? dt.Format(format, tz) : wxString();
}

/// The whole number at the start of the text as atoi reads it (blanks, a
/// sign, then digits up to the first other character), but held to the
/// range of an int: atoi's overflow on a long digit string is undefined and
/// turned "99999999999999999999" into a small negative number.
int ReadClampedInt(const wxString& text)
{
    size_t i = 0;
    while (i < text.length() && wxIsspace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.length() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(limit, value * 10 + (text[i].GetValue() - '0'));
    return static_cast<int>(negative ? -value : value);
}

} // namespace

// ---------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------

double DataUtilities::LocaleIndependentStringToDouble(const wxString& text)
{
    const wxString str = NormalizeDecimal(text);

    const double integerPart = ReadClampedInt(str.BeforeFirst(wxUniChar('.')));

    double fraction = 0.0;
    const int lastDot = str.Find(wxUniChar('.'), true);
    if (lastDot != wxNOT_FOUND)
    {
        double divisor = 1.0;
        for (size_t i = size_t(lastDot) + 1; i < str.length(); ++i)
        {
            const wxUniChar::value_type c = str[i].GetValue();
            if (c >= '0' && c <= '9')
            {
                divisor *= 10.0;
                fraction += double(c - '0') / divisor;
            }
        }
    }

    // "-0.5" has an integer part of 0, so the sign must come from the text.
    wxString trimmed(str);
    trimmed.Trim(false);
    if (trimmed.StartsWith(wxS("-")))
        return -(std::fabs(integerPart) + fraction);
    return integerPart + fraction;
}

wxString DataUtilities::NormalizeDecimal(const wxString& text)
{
    wxString result(text);
    result.Replace(wxS(","), wxS("."));
    return result;
}

double DataUtilities::Round(double value, int places)
{
    double x = value;
    for (int i = 0; i < places; ++i)
        x *= 10.0;
    x = std::floor(x + 0.5);
    for (int i = 0; i < places; ++i)
        x /= 10.0;
    return x;
}

int DataUtilities::RoundToInt(float value)
{
    return RoundToInt(double(value));
}

int DataUtilities::RoundToInt(double value)
{
    return ClampToInt(value > 0 ? value + 0.5 : value - 0.5);
}

bool DataUtilities::ApproxEq(int a, int b, int tolerance)
{
    const long long diff = static_cast<long long>(a) - static_cast<long long>(b);
    return (diff < 0 ? -diff : diff) <= tolerance;
}

bool DataUtilities::Eq(const wxArrayInt& a, const wxArrayInt& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    for (size_t i = 0; i < a.GetCount(); ++i)
    {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

wxArrayString DataUtilities::IntegerArrayToStringArray(const wxArrayInt& array)
{
    wxArrayString result;
    result.Alloc(array.GetCount());
    for (size_t i = 0; i < array.GetCount(); ++i)
        result.Add(wxString::Format(wxS("%d"), array[i]));
    return result;
}

wxArrayInt DataUtilities::StringArrayToIntegerArray(const wxArrayString& array)
{
    wxArrayInt result;
    result.Alloc(array.GetCount());
    for (const wxString& item : array)
        result.Add(wxAtoi(item));
    return result;
}

long DataUtilities::StringToLong(const wxString& text)
{
    return wxAtol(text);
}

bool DataUtilities::StringToBool(const wxString& text)
{
    const wxString lower = text.Lower();
    return lower == wxS("true") || lower == wxS("yes") || lower == wxS("1");
}

// ---------------------------------------------------------------------------
// Hexadecimal
// ---------------------------------------------------------------------------

void DataUtilities::DecToHex(int value, char* buf)
{
    // Callers keep to 0..255; anything else is reduced to its low byte so that
    // the digit table is never indexed out of range.
    value &= 0xFF;
    const int first = int(value * 0.0625);
    buf[0] = hexDigits[first];
    buf[1] = hexDigits[value - 16 * first];
}

wxString DataUtilities::DecToHex4(int value)
{
    value &= 0xFFFF;
    char buf[5];
    DecToHex(value / 256, buf);
    DecToHex(value % 256, buf + 2);
    buf[4] = '\0';
    return wxString::FromAscii(buf);
}

int DataUtilities::HexToDec(const wxString& text)
{
    const size_t len = text.length();
    if (len == 1 || len == 2)
        return HexPairValue(len == 1 ? wxS("0") + text : text, 0);
    if (len == 3 || len == 4)
    {
        const wxString padded = len == 3 ? wxS("0") + text : text;
        return HexPairValue(padded, 0) * 256 + HexPairValue(padded, 2);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Letters and numerals
// ---------------------------------------------------------------------------

wxString DataUtilities::ConvertNumberToLetter(int n)
{
    if (n < 1 || n > 26)
        return wxString();
    return wxString(wxUniChar('a' + n - 1));
}

wxString DataUtilities::ConvertNumberToRomanNumeral(int n)
{
    static wxArrayInt values;
    static wxArrayString numerals;

    if (n == -1)
    {
        values.Clear();
        numerals.Clear();
        return wxString();
    }
    if (n <= 0)
        return wxS("0");

    if (values.IsEmpty())
    {
        static const struct { int value; const char* numeral; } pairs[] = {
            { 1000, "M" }, { 900, "CM" }, { 500, "D" }, { 400, "CD" },
            { 100, "C" },  { 90, "XC" },  { 50, "L" },  { 40, "XL" },
            { 10, "X" },   { 9, "IX" },   { 5, "V" },   { 4, "IV" },
            { 1, "I" },
        };
        for (const auto& pair : pairs)
        {
            values.Add(pair.value);
            numerals.Add(wxString::FromAscii(pair.numeral));
        }
    }

    wxString result;
    int remaining = n;
    for (size_t i = 0; i < values.GetCount(); ++i)
    {
        while (remaining >= values[i])
        {
            result += numerals[i];
            remaining -= values[i];
        }
    }
    return result;
}

// ---------------------------------------------------------------------------
// Identifiers
// ---------------------------------------------------------------------------

wxString DataUtilities::GenerateUUID()
{
    wxString uuid;
    uuid << DecToHex4(Random16()) << DecToHex4(Random16()) << wxS("-")
         << DecToHex4(Random16()) << wxS("-")
         << DecToHex4((Random16() & 0x0FFF) | 0x4000) << wxS("-")
         << DecToHex4(32768 + (Random16() % 16383)) << wxS("-")
         << DecToHex4(Random16()) << DecToHex4(Random16()) << DecToHex4(Random16());
    return uuid.Lower();
}

bool DataUtilities::IsValidUUID(const wxString& uuid)
{
    for (wxString::const_iterator it = uuid.begin(); it != uuid.end(); ++it)
    {
        const wxUniChar ch = *it;
        if (ch != wxUniChar('-') && !wxIsdigit(ch) && !wxIsalpha(ch))
            return false;
    }
    return true;
}

wxString DataUtilities::GenerateRandomHexNumber(int groups)
{
    wxString result;
    for (int i = 0; i < groups; ++i)
        result += DecToHex4(Random16());
    return result;
}

// ---------------------------------------------------------------------------
// Rectangles and sizes
// ---------------------------------------------------------------------------

bool DataUtilities::PtInRect(const wxRect& rect, const wxPoint& pt)
{
    return pt.x >= rect.x && pt.x <= rect.GetRight() &&
           pt.y >= rect.y && pt.y <= rect.GetBottom();
}

bool DataUtilities::WhollyContains(const wxRect& outer, const wxRect& inner)
{
    return PtInRect(outer, wxPoint(inner.x, inner.y)) &&
           PtInRect(outer, wxPoint(inner.GetRight(), inner.y)) &&
           PtInRect(outer, wxPoint(inner.GetRight(), inner.GetBottom())) &&
           PtInRect(outer, wxPoint(inner.x, inner.GetBottom()));
}

wxRect DataUtilities::CombineRectangles(const wxRect& r1, const wxRect& r2)
{
    const int left = wxMin(r1.x, r2.x);
    const int top = wxMin(r1.y, r2.y);
    const int right = wxMax(r1.GetRight(), r2.GetRight());
    const int bottom = wxMax(r1.GetBottom(), r2.GetBottom());
    return wxRect(left, top, right - left + 1, bottom - top + 1);
}

wxSize DataUtilities::ScaleSizeToFit(const wxSize& size, const wxSize& maxSize)
{
    if (size.x <= maxSize.x && size.y <= maxSize.y)
        return size;
    if (size.x <= 0 || size.y <= 0)
        return size;

    // Multiply before dividing, so that the scaled side comes out exactly at
    // the limit instead of one pixel short through rounding of the factor.
    if (size.x <= size.y)
        return wxSize(int(double(size.x) * maxSize.y / size.y), maxSize.y);
    return wxSize(maxSize.x, int(double(size.y) * maxSize.x / size.x));
}

// ---------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------

wxString DataUtilities::ColourToHexString(const wxColour& colour)
{
    // "No colour" is stored as an empty text, as the toolkit itself does.
    if (!colour.IsOk())
        return wxString();
    return wxDecToHex(colour.Red()) + wxDecToHex(colour.Green()) + wxDecToHex(colour.Blue());
}

wxColour DataUtilities::HexStringToColour(const wxString& hex)
{
    if (hex.empty())
        return wxNullColour;

    int channels[3];
    for (int i = 0; i < 3; ++i)
    {
        const int value = HexPairValue(hex, size_t(i) * 2);
        channels[i] = value < 0 ? 255 : value;
    }
    return wxColour(channels[0], channels[1], channels[2]);
}

wxString DataUtilities::GetHtmlSystemBackgroundColour()
{
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW).GetAsString(wxC2S_HTML_SYNTAX);
}

wxString DataUtilities::GetHtmlSystemTextColour()
{
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT).GetAsString(wxC2S_HTML_SYNTAX);
}

wxString DataUtilities::GetHtmlSystemBodyColours()
{
    return wxString::Format(wxS("bgcolor=\"%s\" text=\"%s\""),
                            GetHtmlSystemBackgroundColour(), GetHtmlSystemTextColour());
}

// ---------------------------------------------------------------------------
// Fonts
// ---------------------------------------------------------------------------

wxString DataUtilities::FontToString(const wxFont& font)
{
    if (!font.IsOk())
        return wxString();
    return wxString::Format(wxS("%d,%d,%d,%d,%d,%s"), font.GetPointSize(),
                            int(font.GetFamily()), int(font.GetStyle()),
                            font.GetNumericWeight(), font.GetUnderlined() ? 1 : 0,
                            font.GetFaceName());
}

wxFont DataUtilities::StringToFont(const wxString& text)
{
    int pointSize = 12;
    int family = wxFONTFAMILY_SWISS;
    int style = wxFONTSTYLE_NORMAL;
    int weight = wxFONTWEIGHT_NORMAL;
    bool underlined = false;
    wxString faceName;

    wxStringTokenizer tokenizer(text, wxS(","));
    int index = 0;
    while (tokenizer.HasMoreTokens() && index < 6)
    {
        const wxString item = tokenizer.GetNextToken();
        switch (index)
        {
        case 0: pointSize = wxAtoi(item); break;
        case 1: family = wxAtoi(item); break;
        case 2: style = wxAtoi(item); break;
        case 3: weight = ConvertBoldToCurrentValue(wxAtoi(item)); break;
        case 4: underlined = wxAtoi(item) != 0; break;
        case 5: faceName = item; break;
        }
        ++index;
    }

    if (pointSize < 9)
        pointSize = 9;
    else if (pointSize > maxPointSize)
        pointSize = 12;

    // Values that no font can have (damaged settings) fall back to the
    // defaults instead of reaching the toolkit, which asserts on them.
    if (family < wxFONTFAMILY_DEFAULT || family > wxFONTFAMILY_TELETYPE)
        family = wxFONTFAMILY_SWISS;
    if (style != wxFONTSTYLE_ITALIC && style != wxFONTSTYLE_SLANT)
        style = wxFONTSTYLE_NORMAL;
    if (weight < 1)
        weight = wxFONTWEIGHT_NORMAL;
    else if (weight > wxFONTWEIGHT_MAX)
        weight = wxFONTWEIGHT_MAX;

    wxFontInfo info(pointSize);
    info.Family(static_cast<wxFontFamily>(family))
        .Style(static_cast<wxFontStyle>(style))
        .Weight(weight)
        .Underlined(underlined)
        .Encoding(wxFONTENCODING_DEFAULT);
    if (!faceName.empty())
        info.FaceName(faceName);
    return wxFont(info);
}

int DataUtilities::ConvertBoldToCurrentValue(int weight)
{
    switch (weight)
    {
    case 90: return 400;
    case 91: return 300;
    case 92: return 700;
    default: return weight;
    }
}

int DataUtilities::ConvertBoldToStandardValue(int weight)
{
    if (weight == 700)
        return 92;
    if (weight == 400)
        return 90;
    if (weight == 300)
        return 91;
    if (weight >= 100 && weight <= 299)
        return 91;
    if (weight >= 301 && weight <= 399)
        return 90;
    if (weight >= 401 && weight <= 999)
        return 92;
    return weight;
}

// ---------------------------------------------------------------------------
// Dates
// ---------------------------------------------------------------------------

wxString DataUtilities::FormatISODateTime(const wxDateTime& dt)
{
    return FormatIfValid(dt, wxS("%Y-%m-%d %H:%M:%S"));
}

wxString DataUtilities::FormatISODateTTime(const wxDateTime& dt)
{
    return FormatIfValid(dt, wxS("%Y-%m-%dT%H:%M:%S"));
}

wxString DataUtilities::FormatISODateTimeUTC(const wxDateTime& dt)
{
    return FormatIfValid(dt, wxS("%Y-%m-%dT%H:%M:%SZ"), wxDateTime::UTC);
}

// ---------------------------------------------------------------------------
// Operating system and diagnostics
// ---------------------------------------------------------------------------

wxString DataUtilities::GetOsDescription()
{
    return wxGetOsDescription();
}

wxString DataUtilities::GetMoreHelpfulOSVersion(const wxString& description)
{
    // Lock files and project statistics may come from another machine, so the
    // Windows names are translated on every platform.
    static const char* const names[][2] = {
        { "Windows NT 5.0", "Windows 2000" },
        { "Windows NT 5.1", "Windows XP (32-bit)" },
        { "Windows NT 5.2", "Windows XP (64-bit)" },
        { "Windows NT 6.0", "Windows Vista" },
        { "Windows NT 6.1", "Windows 7" },
        { "Windows NT 6.2", "Windows 8+" },
        { "Windows NT 6.3", "Windows 8.1" },
        { "Windows NT 10.0", "Windows 10" },
    };

    wxString result(description);
    for (const auto& name : names)
        result.Replace(wxString::FromAscii(name[0]), wxString::FromAscii(name[1]));

    const int build = result.Find(wxS(" (build"));
    if (build != wxNOT_FOUND)
        result.Truncate(build);
    return result;
}

bool DataUtilities::HeapCheck()
{
    // Nothing to check with the system allocator; memory faults are found by
    // the sanitizer build instead.
    return true;
}
