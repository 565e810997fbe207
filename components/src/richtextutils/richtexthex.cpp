#include "richtextutils/richtexthex.h"

#include "datautils/datautils.h"

namespace
{

// Digits are written through a fixed buffer and appended in blocks.
class HexWriter
{
public:
    explicit HexWriter(size_t digits) { m_result.reserve(digits); }

    void Put2(int value)
    {
        Flush(2);
        wxRichTextDecToHex(value, m_buf + m_used);
        m_used += 2;
    }
    void Put4(int value)
    {
        Flush(4);
        wxRichTextDecToHex4(value, m_buf + m_used);
        m_used += 4;
    }
    wxString Finish()
    {
        Flush(sizeof(m_buf));
        return m_result;
    }

private:
    void Flush(size_t room)
    {
        if (m_used + room <= sizeof(m_buf))
            return;
        m_result.append(wxString::FromAscii(m_buf, m_used));
        m_used = 0;
    }

    char m_buf[512];
    size_t m_used = 0;
    wxString m_result;
};

int HexDigit(wchar_t c)
{
    return (static_cast<int>(c) + (c <= L'@' ? 64 : 9)) & 0xF;
}

bool IsHighSurrogate(int v) { return v >= 0xD800 && v <= 0xDBFF; }
bool IsLowSurrogate(int v) { return v >= 0xDC00 && v <= 0xDFFF; }

} // namespace

void wxRichTextDecToHex(int value, char* buf)
{
    DataUtilities::DecToHex(value & 0xFF, buf);
}

void wxRichTextDecToHex4(int value, char* buf)
{
    DataUtilities::DecToHex((value >> 8) & 0xFF, buf);
    DataUtilities::DecToHex(value & 0xFF, buf + 2);
}

int wxRichTextHexToDec(const wchar_t* buf)
{
    return HexDigit(buf[0]) * 16 + HexDigit(buf[1]);
}

int wxRichTextHexToDec4(const wchar_t* buf)
{
    return wxRichTextHexToDec(buf) * 256 + wxRichTextHexToDec(buf + 2);
}

wxString wxRichTextStringToHex(const wxString& text)
{
    HexWriter writer(text.length() * 2);
    for (wxUniChar c : text)
    {
        // A wider character has no 2-digit form; writing its low byte would
        // silently change the text.
        if (c.GetValue() > 0xFF)
            return wxString();
        writer.Put2(static_cast<int>(c.GetValue()));
    }
    return writer.Finish();
}

wxString wxRichTextStringToHex4(const wxString& text)
{
    HexWriter writer(text.length() * 4);
    for (wxUniChar c : text)
    {
        const unsigned long v = c.GetValue();
        if (v > 0xFFFF)
        {
            const unsigned long u = v - 0x10000;
            writer.Put4(static_cast<int>(0xD800 + (u >> 10)));
            writer.Put4(static_cast<int>(0xDC00 + (u & 0x3FF)));
        }
        else
            writer.Put4(static_cast<int>(v));
    }
    return writer.Finish();
}

wxString wxRichTextHexToString(const wxString& hex)
{
    const wxWCharBuffer buf = hex.wc_str();
    const size_t len = hex.length();
    wxString result;
    result.reserve(len / 2);
    for (size_t i = 0; i + 2 <= len; i += 2)
        result += wxUniChar(static_cast<unsigned>(wxRichTextHexToDec(buf.data() + i)));
    return result;
}

wxString wxRichTextHexToString4(const wxString& hex)
{
    const wxWCharBuffer buf = hex.wc_str();
    const size_t len = hex.length();
    wxString result;
    result.reserve(len / 4);
    for (size_t i = 0; i + 4 <= len; i += 4)
    {
        int v = wxRichTextHexToDec4(buf.data() + i);
        if (IsHighSurrogate(v) && i + 8 <= len)
        {
            const int low = wxRichTextHexToDec4(buf.data() + i + 4);
            if (IsLowSurrogate(low))
            {
                result += wxUniChar(static_cast<unsigned>(0x10000 + ((v - 0xD800) << 10) + (low - 0xDC00)));
                i += 4;
                continue;
            }
        }
        if (IsHighSurrogate(v) || IsLowSurrogate(v))
            v = 0xFFFD;
        result += wxUniChar(static_cast<unsigned>(v));
    }
    return result;
}
