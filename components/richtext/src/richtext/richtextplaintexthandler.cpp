// wxRichTextPlainTextHandler: plain-text files.

#include "richtext/richtextfilehandler.h"

#include <string>

#include <wx/stream.h>
#include <wx/strconv.h>

#include "richtext/richtextbuffer.h"

wxIMPLEMENT_CLASS(wxRichTextPlainTextHandler, wxRichTextFileHandler);

namespace
{

wxString DecodeWith(const wxMBConv& conv, const char* data, size_t length, bool* ok)
{
    *ok = true;
    if (length == 0)
        return wxString();
    const size_t count = conv.ToWChar(nullptr, 0, data, length);
    if (count == wxCONV_FAILED)
    {
        *ok = false;
        return wxString();
    }
    wxWCharBuffer wide(count);
    conv.ToWChar(wide.data(), count, data, length);
    return wxString(wide.data(), count);
}

wxString DecodeLatin1(const char* data, size_t length)
{
    wxString text;
    text.reserve(length);
    for (size_t i = 0; i < length; i++)
        text += wchar_t(static_cast<unsigned char>(data[i]));
    return text;
}

} // namespace

wxString wxRichTextPlainTextHandler::DecodeText(const char* data, size_t length)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data);
    wxString decoded;
    bool ok = false;

    if (length >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
    {
        decoded = DecodeWith(wxConvUTF8, data + 3, length - 3, &ok);
        if (!ok)
            decoded = DecodeLatin1(data + 3, length - 3);
    }
    else if (length >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
        decoded = DecodeWith(wxMBConvUTF16LE(), data + 2, length - 2, &ok);
    else if (length >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
        decoded = DecodeWith(wxMBConvUTF16BE(), data + 2, length - 2, &ok);
    else
        decoded = DecodeWith(wxConvUTF8, data, length, &ok);

    if (!ok)
        decoded = DecodeLatin1(data, length);

    // Zero characters are dropped, and CR LF becomes a single break: CR, LF
    // and CR LF all end a paragraph.
    wxString text;
    text.reserve(decoded.length());
    wxUniChar previous = 0;
    for (wxString::const_iterator it = decoded.begin(); it != decoded.end(); ++it)
    {
        const wxUniChar ch = *it;
        if (ch == 0)
            continue;
        if (ch == wxS('\n') && previous == wxS('\r'))
        {
            previous = ch;
            continue;
        }
        text += ch;
        previous = ch;
    }
    return text;
}

bool wxRichTextPlainTextHandler::DoLoadFile(wxRichTextBuffer* buffer, wxInputStream& stream)
{
    if (!buffer || !stream.IsOk())
        return false;

    std::string bytes;
    char block[65536];
    while (true)
    {
        stream.Read(block, sizeof(block));
        const size_t count = stream.LastRead();
        if (count > 0)
            bytes.append(block, count);
        if (stream.GetLastError() == wxSTREAM_READ_ERROR)
            return false;
        if (count == 0 || stream.Eof() || stream.GetLastError() == wxSTREAM_EOF)
            break;
    }

    const wxString text = DecodeText(bytes.data(), bytes.size());

    buffer->ResetAndClearCommands();
    buffer->Clear();
    buffer->AddParagraphs(text);
    buffer->UpdateRanges();
    return true;
}

bool wxRichTextPlainTextHandler::DoSaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream)
{
    if (!buffer || !stream.IsOk())
        return false;

    wxString text = buffer->GetText();
    // A forced line break inside a paragraph becomes a line end.
    text.Replace(wxString(wxRichTextLineBreakChar), wxS("\n"));

    const wxScopedCharBuffer utf8 = text.utf8_str();
    if (utf8.length() == 0)
        return true;
    stream.Write(utf8.data(), utf8.length());
    return stream.LastWrite() == utf8.length() && stream.GetLastError() == wxSTREAM_NO_ERROR;
}
