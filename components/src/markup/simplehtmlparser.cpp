#include "markup/simplehtmlparser.h"

#include <wx/buffer.h>
#include <wx/file.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

#include <climits>
#include <memory>

namespace
{

const wchar_t kByteOrderMark = 0xFEFF;

// The converter for an encoding name; UTF-8 when the name is empty. Null, with
// an error logged, for a name the platform does not know: decoding with such
// a converter would silently fall back to Latin-1.
std::unique_ptr<wxMBConv> MakeConverter(const wxString& encoding)
{
    if (encoding.empty())
        return std::make_unique<wxMBConvUTF8>();
    auto conv = std::make_unique<wxCSConv>(encoding);
    if (!conv->IsOk())
    {
        wxLogError(_("Unknown character encoding \"%s\"."), encoding);
        return nullptr;
    }
    return conv;
}

// Far beyond any page; keeps character positions within 32 bits.
const wxFileOffset kMaxInputBytes = INT_MAX / 2;

// Decodes `bytes` and turns line ends of every convention into one line feed.
// Bytes that are not valid in the encoding are an error: a page must not come
// out empty or cut short without a word.
bool DecodeLines(const wxMemoryBuffer& bytes, const wxMBConv& conv, const wxString& encoding,
                 const wxString& source, wxString& text)
{
    text.clear();
    const size_t size = bytes.GetDataLen();
    if (size == 0)
        return true;
    const wxString decoded((const char*)bytes.GetData(), conv, size);
    if (decoded.empty())
    {
        const wxString name = encoding.empty() ? wxString(wxS("UTF-8")) : encoding;
        if (source.empty())
            wxLogError(_("The HTML text is not valid %s."), name);
        else
            wxLogError(_("\"%s\" is not valid %s text."), source, name);
        return false;
    }
    text.reserve(decoded.length());
    const size_t length = decoded.length();
    for (size_t i = 0; i < length; ++i)
    {
        const wxUniChar c = decoded[i];
        if (c == wxS('\r'))
        {
            if (i + 1 < length && decoded[i + 1] == wxS('\n'))
                ++i;
            text += wxS('\n');
        }
        else
            text += c;
    }
    return true;
}

bool IsTextToken(const wxSimpleHtmlTag* tag)
{
    return tag && tag->GetType() == wxSimpleHtmlTag::Text;
}

} // namespace

// --------------------------------------------------------------------------
// Loading and writing

wxSimpleHtmlParser::~wxSimpleHtmlParser()
{
    Clear();
}

void wxSimpleHtmlParser::Clear()
{
    delete m_topLevel;
    m_topLevel = nullptr;
    m_currentStyle = nullptr;
    m_text.clear();
    m_pos = 0;
    m_length = 0;
    m_preDepth = 0;
}

bool wxSimpleHtmlParser::ParseFile(const wxString& path, const wxString& encoding)
{
    std::unique_ptr<wxMBConv> conv = MakeConverter(encoding);
    if (!conv)
        return false;

    wxFile file;
    bool opened;
    {
        wxLogNull quiet; // one message of our own instead of the system's
        opened = file.Open(path);
    }
    if (!opened)
    {
        wxLogError(_("Could not open \"%s\"."), path);
        return false;
    }
    const wxFileOffset size = file.Length();
    wxMemoryBuffer bytes;
    if (size < 0 || size > kMaxInputBytes ||
        (size > 0 && file.Read(bytes.GetWriteBuf((size_t)size), (size_t)size) != (ssize_t)size))
    {
        wxLogError(_("Could not read \"%s\"."), path);
        return false;
    }
    bytes.SetDataLen((size_t)size);

    wxString text;
    if (!DecodeLines(bytes, *conv, encoding, path, text))
        return false;
    // The lines joined by line feeds: none after the last.
    if (!text.empty() && text.Last() == wxS('\n'))
        text.RemoveLast();
    return ParseString(text);
}

bool wxSimpleHtmlParser::ParseStream(wxInputStream& stream, const wxString& encoding)
{
    std::unique_ptr<wxMBConv> conv = MakeConverter(encoding);
    if (!conv)
        return false;

    // Read whole, then decoded: a read error or bytes that are not valid in
    // the encoding would otherwise end the page silently where they occur.
    wxMemoryBuffer bytes;
    char chunk[64 * 1024];
    for (;;)
    {
        stream.Read(chunk, sizeof(chunk));
        const size_t got = stream.LastRead();
        if (bytes.GetDataLen() + got > (size_t)kMaxInputBytes)
        {
            wxLogError(_("The HTML text is too large to read."));
            return false;
        }
        bytes.AppendData(chunk, got);
        if (stream.GetLastError() == wxSTREAM_READ_ERROR)
        {
            wxLogError(_("Could not read the HTML text."));
            return false;
        }
        if (got == 0 || stream.Eof())
            break;
    }

    wxString text;
    if (!DecodeLines(bytes, *conv, encoding, wxString(), text))
        return false;
    // Every line is followed by a line feed.
    if (!text.empty() && text.Last() != wxS('\n'))
        text += wxS('\n');
    return ParseString(text);
}

bool wxSimpleHtmlParser::ParseString(const wxString& text)
{
    Clear();
    if (text.length() > (size_t)INT_MAX)
    {
        // Positions are 32-bit; such a text is far beyond any page anyway.
        wxLogError(_("The HTML text is too large to read."));
        m_topLevel = new wxSimpleHtmlTag(wxS("TOPLEVEL"), wxSimpleHtmlTag::TopLevel);
        return false;
    }

    if (!text.empty() && text[0] == kByteOrderMark)
        m_text = text.Mid(1);
    else
        m_text = text;
    m_length = (int)m_text.length();

    m_topLevel = new wxSimpleHtmlTag(wxS("TOPLEVEL"), wxSimpleHtmlTag::TopLevel);
    ParseHtml(m_topLevel);
    m_currentStyle = nullptr;
    return true;
}

bool wxSimpleHtmlParser::Write(wxOutputStream& stream)
{
    return m_topLevel ? m_topLevel->Write(stream) : true;
}

bool wxSimpleHtmlParser::WriteFile(const wxString& path)
{
    // Written beside the target and renamed over it, so that a failed write
    // never leaves half a page in place of the old file.
    wxTempFileOutputStream out(path);
    if (!out.IsOk())
        return false;
    if (!Write(out))
    {
        out.Discard();
        wxLogError(_("Could not write to \"%s\"."), path);
        return false;
    }
    return out.Commit();
}

// --------------------------------------------------------------------------
// Walking operations

void wxSimpleHtmlParser::EatText(wxSimpleHtmlTag** tag)
{
    if (!tag)
        return;
    while (IsTextToken(*tag))
        *tag = (*tag)->GetNext();
}

void wxSimpleHtmlParser::EatWhitespaceTagsAfter(wxSimpleHtmlTag* tag)
{
    if (!tag)
        return;
    for (wxSimpleHtmlTag* next = tag->GetNext(); IsTextToken(next); next = next->GetNext())
    {
        const wxString& text = next->GetText();
        size_t start = 0;
        while (start < text.length() && IsWhitespace(text[start].GetValue()))
            ++start;
        if (start > 0)
            next->SetText(text.Mid(start));
        if (!next->GetText().empty())
            break;
    }
}

void wxSimpleHtmlParser::EatNewLineAfter(wxSimpleHtmlTag* tag)
{
    if (!tag)
        return;
    wxSimpleHtmlTag* next = tag->GetNext();
    if (IsTextToken(next) && next->GetText().empty())
        next = next->GetNext();
    if (IsTextToken(next) && next->GetText().StartsWith(wxS("\n")))
        next->SetText(next->GetText().Mid(1));
}

// --------------------------------------------------------------------------
// Scanning steps

int wxSimpleHtmlParser::GetChar(int index) const
{
    if (Eof(index))
        return -1;
    return (int)m_text[(size_t)index].GetValue();
}

bool wxSimpleHtmlParser::Matches(const wxString& text, bool consume)
{
    const int count = (int)text.length();
    if (count > m_length - m_pos)
        return false;
    for (int i = 0; i < count; ++i)
    {
        if (wxTolower((wxChar)GetChar(m_pos + i)) != wxTolower(text[(size_t)i]))
            return false;
    }
    if (consume)
        m_pos += count;
    return true;
}

void wxSimpleHtmlParser::EatWhitespace(bool all)
{
    if (all)
    {
        EatWhitespace(m_pos);
        return;
    }
    // Leaves the run's last character: the token loop turns it into the
    // single space (or empty text) that separates two tags.
    while (IsWhitespace(GetChar()) && IsWhitespace(GetChar(m_pos + 1)))
        ++m_pos;
}

void wxSimpleHtmlParser::EatWhitespace(int& index)
{
    while (IsWhitespace(GetChar(index)))
        ++index;
}

bool wxSimpleHtmlParser::IsAlpha(int c)
{
    return c > 0 && wxIsalpha((wxChar)c);
}

bool wxSimpleHtmlParser::IsNumeric(int c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool wxSimpleHtmlParser::IsWordChar(int c)
{
    return IsAlpha(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

bool wxSimpleHtmlParser::ReadWord(wxString& word, bool consume)
{
    int c = GetChar();
    if (!IsAlpha(c) && c != ':')
        return false;
    int end = m_pos + 1;
    while (IsWordChar(GetChar(end)) || GetChar(end) == ':')
        ++end;
    word = m_text.substr((size_t)m_pos, (size_t)(end - m_pos));
    if (consume)
        m_pos = end;
    return true;
}

bool wxSimpleHtmlParser::ReadString(wxString& str, bool consume)
{
    if (!IsString())
        return false;
    const int quote = GetChar();
    int end = m_pos + 1;
    while (!Eof(end) && GetChar(end) != quote)
        ++end;
    str = m_text.substr((size_t)m_pos + 1, (size_t)(end - m_pos - 1));
    if (consume)
        m_pos = Eof(end) ? end : end + 1;
    return true;
}

bool wxSimpleHtmlParser::ReadNumber(wxString& number, bool consume)
{
    if (!IsNumeric(GetChar()))
        return false;
    int end = m_pos + 1;
    while (IsNumeric(GetChar(end)))
        ++end;
    number = m_text.substr((size_t)m_pos, (size_t)(end - m_pos));
    if (consume)
        m_pos = end;
    return true;
}

bool wxSimpleHtmlParser::ReadLiteral(wxString& literal, bool consume)
{
    int end = m_pos;
    for (int c = GetChar(end); c != -1 && !IsWhitespace(c) && c != '>' && c != '='; c = GetChar(end))
        ++end;
    literal = m_text.substr((size_t)m_pos, (size_t)(end - m_pos));
    if (consume)
        m_pos = end;
    return true;
}

// --------------------------------------------------------------------------
// Tokens

wxSimpleHtmlTag* wxSimpleHtmlParser::ParseComment()
{
    Matches(wxS("<!--"), true);
    size_t end = m_text.find(wxS("-->"), (size_t)m_pos);
    wxString content;
    if (end == wxString::npos)
    {
        content = m_text.substr((size_t)m_pos);
        m_pos = m_length;
    }
    else
    {
        content = m_text.substr((size_t)m_pos, end - (size_t)m_pos);
        m_pos = (int)end + 3;
    }
    EatWhitespace(true);

    // Pages hide their style sheets from old browsers inside a comment; the
    // style element must still receive them as its text.
    if (!m_currentStyle)
        return nullptr;
    wxSimpleHtmlTag* tag = new wxSimpleHtmlTag(wxS("TEXT"), wxSimpleHtmlTag::Text);
    tag->SetText(content);
    return tag;
}

wxSimpleHtmlTag* wxSimpleHtmlParser::ParseDirective()
{
    Matches(wxS("<!"), true);
    EatWhitespace(true);
    wxString name;
    ReadWord(name);
    EatWhitespace(true);
    wxSimpleHtmlTag* tag = new wxSimpleHtmlTag(name, wxSimpleHtmlTag::Directive);
    ParseAttributes(tag);
    EatWhitespace(true);
    if (IsTagEndBracket(GetChar()))
        ++m_pos;
    return tag;
}

wxSimpleHtmlTag* wxSimpleHtmlParser::ParseTagClose()
{
    Matches(wxS("</"), true);
    EatWhitespace(true);
    wxString name;
    ReadWord(name);
    EatWhitespace(true);
    if (!Eof())
        ++m_pos;
    return new wxSimpleHtmlTag(name, wxSimpleHtmlTag::Close);
}

wxSimpleHtmlTag* wxSimpleHtmlParser::ParseTagHeader(bool& selfClosed)
{
    selfClosed = false;
    if (IsTagStartBracket(GetChar()))
        ++m_pos;
    EatWhitespace(true);
    if (GetChar() == '?')
        ++m_pos;
    wxString name;
    ReadWord(name);
    EatWhitespace(true);
    wxSimpleHtmlTag* tag = new wxSimpleHtmlTag(name, wxSimpleHtmlTag::Open);
    ParseAttributes(tag);
    EatWhitespace(true);
    if (Matches(wxS("/>"), true) || Matches(wxS("?>"), true))
        selfClosed = true;
    else if (IsTagEndBracket(GetChar()))
        ++m_pos;
    return tag;
}

bool wxSimpleHtmlParser::ParseAttributes(wxSimpleHtmlTag* tag)
{
    // Every pass consumes at least one character or stops, so broken markup
    // cannot keep the loop from ending.
    for (;;)
    {
        int c = GetChar();
        if (c == -1 || c == '/' || c == '?' || c == '>')
            break;
        EatWhitespace(true);

        wxString name;
        if (IsString())
        {
            // Document types carry their public and system identifiers so.
            ReadString(name);
            tag->AppendAttribute(name, wxEmptyString);
            continue;
        }
        if (ReadNumber(name))
        {
            tag->AppendAttribute(name, wxEmptyString);
            continue;
        }
        c = GetChar();
        if (c == '/' || c == '?')
            break;

        ReadLiteral(name);
        EatWhitespace(true);
        wxString value;
        if (GetChar() == '=')
        {
            ++m_pos;
            EatWhitespace(true);
            if (IsString())
                ReadString(value);
            else if (!Eof() && !IsTagEndBracket(GetChar()))
                ReadLiteral(value);
        }
        if (!name.empty())
            tag->AppendAttribute(name, value);
    }
    return true;
}

bool wxSimpleHtmlParser::ParseText(wxString& text)
{
    int end = m_pos;
    for (int c = GetChar(end); c != -1 && c != '<' && c != '&'; c = GetChar(end))
        ++end;

    if (IsPreformatted())
    {
        text = m_text.substr((size_t)m_pos, (size_t)(end - m_pos));
    }
    else
    {
        text.clear();
        text.reserve((size_t)(end - m_pos));
        for (int i = m_pos; i < end; ++i)
        {
            const wxUniChar c = m_text[(size_t)i];
            if (c == wxS('\t'))
                continue;
            text += (c == wxS('\n')) ? wxUniChar(' ') : c;
        }
    }
    m_pos = end;
    return true;
}

wxSimpleHtmlTag* wxSimpleHtmlParser::ParseEntity()
{
    ++m_pos; // the "&"
    wxString name;
    if (IsWhitespace(GetChar()))
    {
        // A lone ampersand in running text.
        name = wxS("amp");
    }
    else
    {
        int end = m_pos;
        for (int c = GetChar(end); c != -1 && c != ';' && !IsWhitespace(c); c = GetChar(end))
            ++end;
        name = m_text.substr((size_t)m_pos, (size_t)(end - m_pos));
        m_pos = (GetChar(end) == ';') ? end + 1 : end;
    }
    return new wxSimpleHtmlTag(name, wxSimpleHtmlTag::Entity);
}

bool wxSimpleHtmlParser::ParseHtml(wxSimpleHtmlTag* parent)
{
    // The token list is flat, so this loop never recurses: neither long nor
    // deeply nested pages can exhaust the stack.
    while (!Eof())
    {
        if (!IsPreformatted())
            EatWhitespace(false);

        if (IsComment())
        {
            if (wxSimpleHtmlTag* tag = ParseComment())
                parent->AppendTag(tag);
        }
        else if (IsDirective())
        {
            parent->AppendTag(ParseDirective());
        }
        else if (IsTagClose())
        {
            wxSimpleHtmlTag* tag = ParseTagClose();
            parent->AppendTag(tag);
            if (tag->NameIs(wxS("pre")))
            {
                if (m_preDepth > 0)
                    --m_preDepth;
            }
            else if (tag->NameIs(wxS("style")))
                m_currentStyle = nullptr;
        }
        else if (IsTagStartBracket(GetChar()))
        {
            bool selfClosed = false;
            wxSimpleHtmlTag* tag = ParseTagHeader(selfClosed);
            parent->AppendTag(tag);
            if (selfClosed)
            {
                // An empty style element holds no style sheet: it must not
                // turn the page's later comments into text.
                parent->AppendTag(new wxSimpleHtmlTag(tag->GetName(), wxSimpleHtmlTag::Close));
            }
            else if (tag->NameIs(wxS("style")))
                m_currentStyle = tag;
            else if (tag->NameIs(wxS("pre")))
                ++m_preDepth;
        }
        else if (GetChar() == '&')
        {
            parent->AppendTag(ParseEntity());
        }
        else
        {
            wxString text;
            ParseText(text);
            wxSimpleHtmlTag* tag = new wxSimpleHtmlTag(wxS("TEXT"), wxSimpleHtmlTag::Text);
            tag->SetText(text);
            parent->AppendTag(tag);
        }
    }
    return true;
}
