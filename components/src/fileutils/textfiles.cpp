// Text files: writing them safely in a chosen character set and line-end
// convention, reading them whole, and sniffing a file's character set, byte
// order mark and document type.
#include "fileutils/fileutils.h"

#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/xml/xml.h>

#include <functional>
#include <string>

namespace {

const wxString kSystemCharset = wxS("<System>");

bool IsUTF8Charset(const wxString& charset)
{
    return charset.empty() || charset == kSystemCharset || charset.IsSameAs(wxS("utf-8"), false);
}

// A converter made from an unknown charset name still "converts", as
// Latin-1: treat it as the failure it is.
bool IsUsableConv(const wxMBConv& conv)
{
    const wxCSConv* named = dynamic_cast<const wxCSConv*>(&conv);
    return !named || named->IsOk();
}

// Converts to bytes; false when a character cannot be represented (an empty
// text is no failure, although its buffer is as empty as a failed one).
bool Encode(const wxString& text, const wxMBConv& conv, std::string& bytes)
{
    bytes.clear();
    if (text.empty())
        return true;
    if (!IsUsableConv(conv))
        return false;
    const wxWX2WCbuf wide = text.wc_str();
    size_t length = 0;
    const wxCharBuffer converted = conv.cWC2MB(wide, text.length(), &length);
    if (!converted.data() || length == wxCONV_FAILED)
        return false;
    bytes.assign(converted.data(), length);
    return true;
}

// Reads a whole text file as lines, accepting LF, CR LF and CR line ends.
// (The toolkit's text-file reader reports success with no lines when the
// bytes do not convert, which would make every file look like UTF-8.)
bool ReadLines(const wxString& filename, const wxMBConv& conv, wxArrayString& lines)
{
    lines.clear();
    if (!IsUsableConv(conv))
        return false;
    wxLogNull noLog;
    wxFFile file(filename, wxS("rb"));
    if (!file.IsOpened())
        return false;
    std::string bytes;
    char buffer[16384];
    for (;;)
    {
        const size_t count = file.Read(buffer, sizeof buffer);
        bytes.append(buffer, count);
        if (file.Error())
            return false;
        if (count == 0 || file.Eof())
            break;
    }
    if (bytes.empty())
        return true;
    const wxString text(bytes.data(), conv, bytes.size());
    if (text.empty())
        return false;

    wxString line;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUniChar ch = *it;
        if (ch == wxS('\n') || ch == wxS('\r'))
        {
            lines.Add(line);
            line.clear();
            wxString::const_iterator next = it + 1;
            if (ch == wxS('\r') && next != text.end() && *next == wxS('\n'))
                ++it;
        }
        else
            line += ch;
    }
    if (!line.empty())
        lines.Add(line);
    return true;
}

// The first bytes of a file, for the declarations near its start.
bool ReadHead(const wxString& filename, size_t maxBytes, wxCharBuffer& head, size_t& count)
{
    wxLogNull noLog;
    wxFFile file(filename, wxS("rb"));
    if (!file.IsOpened())
        return false;
    head = wxCharBuffer(maxBytes);
    count = file.Read(head.data(), maxBytes);
    head.data()[count] = '\0';
    return true;
}

// Reads the start of the file in turn as bytes, ISO8859-1, UTF-8 and UTF-16,
// each up to its first zero character, and hands each non-empty reading to
// @a look until it finds what it looks for. A UTF-16 file gives only its
// first character to the 8-bit readings.
wxString SearchHead(const wxString& filename, const std::function<bool(const wxString&, wxString&)>& look)
{
    wxCharBuffer head;
    size_t count = 0;
    if (!ReadHead(filename, 1000, head, count))
        return wxEmptyString;

    const size_t narrowLength = strlen(head.data());
    size_t wideLength = 0;
    while (wideLength + 1 < count && (head.data()[wideLength] != 0 || head.data()[wideLength + 1] != 0))
        wideLength += 2;

    // A byte-order mark decides the UTF-16 reading's byte order; without
    // one it is the platform's.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(head.data());
    size_t wideStart = 0;
    const wxMBConvUTF16LE utf16le;
    const wxMBConvUTF16BE utf16be;
    const wxMBConv* utf16 = &utf16le;
    if (wideLength >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
        wideStart = 2;
    else if (wideLength >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
    {
        wideStart = 2;
        utf16 = &utf16be;
    }

    wxLogNull noLog;
    const wxCSConv latin1(wxS("ISO8859-1"));
    const wxString readings[] = {
        wxString(head.data(), wxConvISO8859_1, narrowLength),
        wxString(head.data(), latin1, narrowLength),
        wxString::FromUTF8(head.data(), narrowLength),
        wxString(head.data() + wideStart, *utf16, wideLength - wideStart),
    };
    wxString found;
    for (const wxString& text : readings)
        if (!text.empty() && look(text, found))
            return found;
    return wxEmptyString;
}

} // namespace

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

FileUtilities::TextFileType FileUtilities::ResolveTextFileType(TextFileType type)
{
    return type == TextFileType_Native ? TextFileType_Unix : type;
}

void FileUtilities::ApplyTextFileType(wxString& text, TextFileType type)
{
    if (type == TextFileType_None || text.empty())
        return;
    const bool dos = ResolveTextFileType(type) == TextFileType_DOS;
    wxString result;
    result.reserve(text.length() + text.length() / 32);
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUniChar ch = *it;
        if (ch == wxS('\r'))
            continue;
        if (ch == wxS('\n') && dos)
            result += wxS("\r\n");
        else
            result += ch;
    }
    text.swap(result);
}

bool FileUtilities::WriteText(const wxString& filename, const wxString& text, wxWindow* parent,
                              const wxString& charset, TextFileType type, int flags)
{
    // One attempt. The new text goes to a temporary file beside the target,
    // which is renamed over the target only when complete: until then the
    // old file is untouched, and after a failure no temporary file remains.
    auto writeOnce = [&]() -> bool
    {
        if (filename.empty())
            return false;
        if (IsReadOnly(filename))
        {
            wxLogError(wxS("%s is not writeable; not writing to this file."), filename);
            return false;
        }

        wxString content = text;
        ApplyTextFileType(content, type);

        std::string bytes;
        bool asUTF8 = IsUTF8Charset(charset);
        if (!asUTF8 && !Encode(content, wxCSConv(charset), bytes))
        {
            wxLogError(_("There was a problem converting to encoding %s while writing to %s. Using UTF-8 instead."),
                       charset, filename);
            asUTF8 = true;
        }
        if (asUTF8 && !Encode(content, wxConvUTF8, bytes))
        {
            wxLogError(_("There was a problem converting to encoding %s while writing to %s."), charset, filename);
            return false;
        }

        const wxString temp = CreateSiblingTempFile(filename);
        wxFile out;
        {
            wxLogNull noLog;
            if (!temp.empty())
                out.Open(temp, wxFile::write);
        }
        if (!out.IsOpened())
        {
            wxLogError(wxS("Temporary file %s is not writeable.\nNot replacing %s."), temp, filename);
            if (!temp.empty())
                wxRemoveFile(temp);
            return false;
        }

        bool written = true;
        if ((flags & WriteText_UTF8Mark) && IsUTF8Charset(charset))
            written = out.Write("\xEF\xBB\xBF", 3) == 3;
        written = written && out.Write(bytes.data(), bytes.size()) == bytes.size();
        written = out.Close() && written;
        if (!written)
        {
            wxLogError(wxS("Could not write to %s."), filename);
            wxRemoveFile(temp);
            return false;
        }

        if (wxRename(temp, filename) != 0)
        {
            wxLogError(wxS("Could not rename %s to %s."), temp, filename);
            wxRemoveFile(temp);
            return false;
        }
        return true;
    };

    while (!writeOnce())
    {
        if (!AskToRetry(wxString::Format(_("Could not save %s.\nTry again?"), filename),
                        _("File Save Problem"), parent))
            return false;
    }
    return true;
}

bool FileUtilities::ConvertEncoding(const wxString& filename, const wxMBConv& from, const wxMBConv& to)
{
    wxArrayString lines;
    if (!ReadLines(filename, from, lines))
        return false;
    wxString text;
    for (const wxString& line : lines)
        text << line << wxS('\n');

    // A text the new character set cannot hold leaves the file as it was.
    std::string bytes;
    if (!Encode(text, to, bytes))
        return false;

    const wxString temp = CreateSiblingTempFile(filename);
    if (temp.empty())
        return false;
    bool ok;
    {
        wxLogNull noLog;
        wxFile out(temp, wxFile::write);
        ok = out.IsOpened() && out.Write(bytes.data(), bytes.size()) == bytes.size();
        ok = out.Close() && ok;
        ok = ok && wxRename(temp, filename) == 0;
    }
    if (!ok)
        wxRemoveFile(temp);
    return ok;
}

bool FileUtilities::TidyXML(const wxString& filename)
{
    wxXmlDocument doc;
    if (!doc.Load(filename, wxS("UTF-8")))
        return false;
    const wxString temp = CreateSiblingTempFile(filename);
    if (temp.empty())
        return false;
    const bool ok = doc.Save(temp, 2) && wxRename(temp, filename) == 0;
    if (!ok)
        wxRemoveFile(temp);
    return ok;
}

bool FileUtilities::ConvertFileToCData(const wxString& inputFile, const wxString& outputFile,
                                       bool makeConst, bool zeroTerminate)
{
    wxFFile in(inputFile, wxS("rb"));
    if (!in.IsOpened())
        return false;
    wxFFile out(outputFile, wxS("wb"));
    if (!out.IsOpened())
        return false;

    wxString baseName = inputFile.AfterLast(wxS('/'));
    if (baseName == inputFile)
        baseName = inputFile.AfterLast(wxS('\\'));
    std::string arrayName(baseName.utf8_str().data());
    for (char& c : arrayName)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            c = '_';

    bool ok = out.Write(wxString::Format("static %sunsigned char %s[] = {\n", makeConst ? "const " : "",
                                         arrayName.c_str()));
    int column = 1;
    auto writeValue = [&](unsigned char value)
    {
        if (column >= 72)
        {
            ok = out.Write("\n", 1) == 1 && ok;
            column = 1;
        }
        char text[8];
        snprintf(text, sizeof text, "0x%.2x, ", value);
        ok = out.Write(text, 6) == 6 && ok;
        column += 6;
    };

    unsigned char buffer[4096];
    for (;;)
    {
        const size_t count = in.Read(buffer, sizeof buffer);
        for (size_t i = 0; i < count; ++i)
            writeValue(buffer[i]);
        if (in.Error())
            return false;
        if (count == 0 || in.Eof())
            break;
    }
    if (zeroTerminate)
        writeValue(0);
    ok = out.Write("\n};\n", 4) == 4 && ok;
    return out.Close() && ok;
}

// ---------------------------------------------------------------------------
// Reading and sniffing
// ---------------------------------------------------------------------------

wxString FileUtilities::LoadTextFileIntoString(const wxString& filename, const wxMBConv& conv)
{
    wxArrayString lines;
    if (!ReadLines(filename, conv, lines))
        return wxEmptyString;
    wxString text;
    for (const wxString& line : lines)
        text << line << wxS('\n');
    return text;
}

wxString FileUtilities::FindHtmlEncoding(const wxString& filename)
{
    return SearchHead(filename, [](const wxString& text, wxString& found)
    {
        size_t pos = text.find(wxS("encoding="));
        size_t keyLength = 9;
        if (pos == wxString::npos)
        {
            pos = text.find(wxS("charset="));
            keyLength = 8;
        }
        if (pos == wxString::npos)
            return false;
        size_t start = pos + keyLength;
        while (start < text.length() && wxString(wxS("\"' ")).Find(text[start]) != wxNOT_FOUND)
            ++start;
        size_t end = text.find_first_of(wxS("\"' ;\n\r"), start);
        if (end == wxString::npos)
            end = text.length();
        found = text.substr(start, end - start);
        return true;
    });
}

wxString FileUtilities::FindDocType(const wxString& filename)
{
    return SearchHead(filename, [](const wxString& text, wxString& found)
    {
        const size_t pos = text.find(wxS("<!DOCTYPE"));
        if (pos == wxString::npos)
            return false;
        const size_t end = text.find(wxS('>'), pos);
        found = text.substr(pos, end == wxString::npos ? wxString::npos : end - pos) + wxS(">");
        return true;
    });
}

bool FileUtilities::FileHasUTF8Mark(const wxString& filename)
{
    wxCharBuffer head;
    size_t count = 0;
    if (!ReadHead(filename, 4, head, count) || count < 3)
        return false;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(head.data());
    return bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
}

wxString FileUtilities::GuessEncoding(const wxString& filename)
{
    wxCharBuffer head;
    size_t count = 0;
    if (ReadHead(filename, 4, head, count))
    {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(head.data());
        if (count >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
            return wxS("UTF-8");
        if (count >= 2 && ((bytes[0] == 0xFE && bytes[1] == 0xFF) || (bytes[0] == 0xFF && bytes[1] == 0xFE)))
            return wxS("UTF-16");
    }
    // Latin-2 reads nearly any bytes, so 8-bit files that are not UTF-8 come
    // out as "ISO8859-2".
    for (const wxString& name : { wxString(wxS("UTF-8")), wxString(wxS("ISO8859-2")), wxString(wxS("UTF-16")) })
    {
        wxArrayString lines;
        if (ReadLines(filename, wxCSConv(name), lines))
            return name;
    }
    return wxEmptyString;
}

bool FileUtilities::IsUTF8(const wxString& filename)
{
    if (FileHasUTF8Mark(filename))
        return true;
    wxArrayString lines;
    return ReadLines(filename, wxConvUTF8, lines);
}

wxString FileUtilities::TryConvertFromUTF8(const wxString& text)
{
    std::string bytes;
    bytes.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUint32 code = (*it).GetValue();
        if (code > 255)
            return text;
        bytes += char(code);
    }
    const wxString decoded = wxString::FromUTF8(bytes.data(), bytes.length());
    return decoded.empty() ? text : decoded;
}
