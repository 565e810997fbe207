// wxRichTextXMLHelper: the value forms of rich-text XML (numbers, colours,
// dimensions, character codes, face names), written and read without regard
// to the C library's locale.

#include "richtext/richtextxmlhelper.h"

#include <climits>
#include <locale>
#include <sstream>

wxString wxRichTextXMLHelper::MakeString(const int& v)
{
    return wxString::Format(wxS("%d"), v);
}

wxString wxRichTextXMLHelper::MakeString(const long& v)
{
    return wxString::Format(wxS("%ld"), v);
}

wxString wxRichTextXMLHelper::MakeString(const double& v)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.precision(2);
    out << v;
    return wxString::FromAscii(out.str().c_str());
}

wxString wxRichTextXMLHelper::ColourToHexString(const wxColour& col)
{
    if (!col.IsOk())
        return wxS("000000");
    return wxString::Format(wxS("%02X%02X%02X"), int(col.Red()), int(col.Green()), int(col.Blue()));
}

wxColour wxRichTextXMLHelper::HexStringToColour(const wxString& hex)
{
    if (hex.length() < 6)
        return wxColour();
    int rgb[3];
    for (int i = 0; i < 3; i++)
    {
        int value = 0;
        for (int j = 0; j < 2; j++)
        {
            const wxChar c = hex[size_t(i * 2 + j)];
            int digit;
            if (c >= wxS('0') && c <= wxS('9'))
                digit = c - wxS('0');
            else if (c >= wxS('A') && c <= wxS('F'))
                digit = c - wxS('A') + 10;
            else if (c >= wxS('a') && c <= wxS('f'))
                digit = c - wxS('a') + 10;
            else
                return wxColour();
            value = value * 16 + digit;
        }
        rgb[i] = value;
    }
    return wxColour((unsigned char)rgb[0], (unsigned char)rgb[1], (unsigned char)rgb[2]);
}

long wxRichTextXMLHelper::ColourStringToLong(const wxString& colStr)
{
    if (colStr.empty())
        return 0;
    wxColour col;
    if (!col.Set(colStr) || !col.IsOk())
        return 0;
    return long(col.GetRGB());
}

int wxRichTextXMLHelper::ParseInt(const wxString& text)
{
    const size_t length = text.length();
    size_t i = 0;
    while (i < length && (text[i] == wxS(' ') || (text[i] >= wxS('\t') && text[i] <= wxS('\r'))))
        i++;
    bool negative = false;
    if (i < length && (text[i] == wxS('-') || text[i] == wxS('+')))
        negative = text[i++] == wxS('-');
    long long value = 0;
    for (; i < length && text[i] >= wxS('0') && text[i] <= wxS('9'); i++)
    {
        // Saturates instead of overflowing, as strtol does.
        value = value * 10 + (wxUint32(text[i].GetValue()) - '0');
        if (value > (long long)INT_MAX + 1)
            value = (long long)INT_MAX + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return int(value);
}

wxString wxRichTextXMLHelper::CharacterFromCode(int code)
{
    if (code <= 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    return wxString(wxUniChar(wxUint32(code)));
}

wxTextAttrDimension wxRichTextXMLHelper::ParseDimension(const wxString& dimStr)
{
    const wxString valuePart = dimStr.BeforeFirst(wxS(','));
    const wxString flagsPart = dimStr.Find(wxS(',')) == wxNOT_FOUND ? wxString() : dimStr.AfterFirst(wxS(','));
    wxTextAttrDimension dim;
    dim.SetValue(ParseInt(valuePart), wxTextAttrDimensionFlags(ParseInt(flagsPart) & 0xFFFF));
    return dim;
}

bool wxRichTextXMLHelper::RichTextFixFaceName(wxString& facename)
{
    if (facename == wxS("Times New Roman"))
        facename = wxS("Times");
    else if (facename == wxS("Arial"))
        facename = wxS("Helvetica");
    else if (facename == wxS("Courier New"))
        facename = wxS("Courier");
    else
        return false;
    return true;
}
