// String and string-array members of DataUtilities.

#include "datautils/datautils.h"

#include <wx/tokenzr.h>

#include <string>

namespace
{

bool InStripSet(wxUniChar ch)
{
    switch (ch.GetValue())
    {
    case 9: case 10: case 13: case 32: case 160:
        return true;
    default:
        return false;
    }
}

bool InLineEndSet(wxUniChar ch)
{
    return ch == wxUniChar(10) || ch == wxUniChar(13);
}

// Number of characters to strip from the start and from the end of the text.
void CountStrippable(const wxString& text, int mode, bool lineEndsOnly,
                     size_t& lead, size_t& trail)
{
    bool (*member)(wxUniChar) = lineEndsOnly ? InLineEndSet : InStripSet;
    const size_t len = text.length();
    lead = 0;
    trail = 0;
    if (mode & 1)
    {
        while (lead < len && member(text[lead]))
            ++lead;
    }
    if (mode & 2)
    {
        // Don't count characters twice when the whole text is strippable.
        while (trail < len - lead && member(text[len - 1 - trail]))
            ++trail;
    }
}

void AppendPercentByte(wxString& out, unsigned int byte)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    out += wxUniChar('%');
    out += wxUniChar(hexDigits[(byte >> 4) & 0x0F]);
    out += wxUniChar(hexDigits[byte & 0x0F]);
}

} // namespace

// ---------------------------------------------------------------------------
// White space
// ---------------------------------------------------------------------------

wxString DataUtilities::StripWhitespace(const wxString& text, int mode, bool lineEndsOnly)
{
    if ((mode & 3) == 0 || text.empty())
        return text;

    size_t lead, trail;
    CountStrippable(text, mode, lineEndsOnly, lead, trail);
    if (lead == 0 && trail == 0)
        return text;
    return text.Mid(lead, text.length() - lead - trail);
}

wxString DataUtilities::GetAndStripWhitespace(wxString& text, int mode)
{
    if ((mode & 3) == 0 || text.empty())
        return wxString();

    size_t lead, trail;
    CountStrippable(text, mode, false, lead, trail);
    if (lead == 0 && trail == 0)
        return wxString();

    const size_t len = text.length();
    wxString removed = text.Mid(len - trail, trail) + text.Left(lead);
    text = text.Mid(lead, len - lead - trail);
    return removed;
}

wxString DataUtilities::NormaliseWhitespace(const wxString& text)
{
    wxString result(text);
    for (wxString::iterator it = result.begin(); it != result.end(); ++it)
    {
        switch ((*it).GetValue())
        {
        case 9: case 10: case 13: case 29: case 160:
            *it = wxUniChar(32);
            break;
        default:
            break;
        }
    }
    return result;
}

bool DataUtilities::Iswhitespace(wchar_t ch)
{
    switch (ch)
    {
    case 9: case 10: case 32: case 160: case 8198: case 8201: case 8239:
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------
// Matching
// ---------------------------------------------------------------------------

bool DataUtilities::MatchString(const wxString& text, const wxString& word, bool wholeWord,
                                bool caseSensitive, int* pos)
{
    if (pos)
        *pos = -1;

    wxString copy(text);
    wxString target(word);
    if (!caseSensitive)
    {
        copy.MakeLower();
        target.MakeLower();
    }

    if (!wholeWord)
    {
        const int found = copy.Find(target);
        if (pos)
            *pos = found;
        return found != wxNOT_FOUND;
    }

    // Try each occurrence in turn, overlapping ones included, until one stands
    // between non-alphanumeric characters. The neighbours are always taken
    // from the whole text: an occurrence that starts right after an earlier,
    // rejected one is still preceded by a letter.
    size_t start = 0;
    while (start < copy.length())
    {
        const size_t found = copy.find(target, start);
        if (found == wxString::npos)
            return false;

        const size_t end = found + target.length();
        const bool startOk = (found == 0) || !wxIsalnum(copy[found - 1]);
        const bool endOk = (end >= copy.length()) || !wxIsalnum(copy[end]);
        if (startOk && endOk)
        {
            if (pos)
                *pos = int(found);
            return true;
        }
        start = found + 1;
    }
    return false;
}

bool DataUtilities::MatchString(const wxString& text, const wxString& word, bool wholeWord, int* pos)
{
    return MatchString(text, word, wholeWord, true, pos);
}

bool DataUtilities::MatchesWild(const wxString& pattern, const wxString& text)
{
    // Escaped wildcards in the pattern and literal ones in the text become the
    // same two control codes, so they match each other and nothing else.
    const wxString star(wxUniChar(1));
    const wxString question(wxUniChar(2));

    wxString pat(pattern);
    pat.Replace(wxS("\\*"), star);
    pat.Replace(wxS("\\?"), question);

    wxString txt(text);
    txt.Replace(wxS("*"), star);
    txt.Replace(wxS("?"), question);

    return txt.Matches(pat);
}

// ---------------------------------------------------------------------------
// Splitting and joining
// ---------------------------------------------------------------------------

wxArrayString DataUtilities::StringToArray(const wxString& text, const wxString& separators)
{
    wxArrayString items;
    wxStringTokenizer tokenizer(text, separators);
    while (tokenizer.HasMoreTokens())
    {
        wxString item = tokenizer.GetNextToken();
        item.Trim(true);
        item.Trim(false);
        items.Add(item);
    }
    return items;
}

wxString DataUtilities::ArrayToString(const wxArrayString& array, const wxString& separator)
{
    wxString result;
    for (const wxString& item : array)
    {
        if (!result.empty())
            result += separator;
        result += item;
    }
    return result;
}

wxArrayString DataUtilities::SplitString(const wxString& text, const wxString& separator)
{
    wxArrayString items;
    if (text.empty())
        return items;
    if (separator.empty())
    {
        items.Add(text);
        return items;
    }

    size_t start = 0;
    const size_t len = text.length();
    while (start < len)
    {
        const size_t found = text.find(separator, start);
        if (found == wxString::npos)
        {
            items.Add(text.Mid(start));
            break;
        }
        items.Add(text.Mid(start, found - start));
        start = found + separator.length();
    }
    return items;
}

wxArrayString DataUtilities::StringToLines(const wxString& text)
{
    return SplitString(text, wxS("\n"));
}

int DataUtilities::ArrayElementsInString(const wxString& text, const wxArrayString& array,
                                         bool ignoreCase)
{
    wxString haystack(text);
    if (ignoreCase)
        haystack.MakeLower();

    for (size_t i = 0; i < array.GetCount(); ++i)
    {
        wxString item(array[i]);
        if (ignoreCase)
            item.MakeLower();
        if (haystack.Find(item) != wxNOT_FOUND)
            return int(i);
    }
    return -1;
}

void DataUtilities::AppendArray(wxArrayString& to, const wxArrayString& from)
{
    // Copy first: appending a list to itself must not see its own growth.
    const wxArrayString source(from);
    for (const wxString& item : source)
        to.Add(item);
}

void DataUtilities::MergeArrays(wxArrayString& to, const wxArrayString& from)
{
    const wxArrayString source(from);
    for (const wxString& item : source)
    {
        if (to.Index(item, true) == wxNOT_FOUND)
            to.Add(item);
    }
}

void DataUtilities::RemoveDuplicates(wxArrayString& array)
{
    wxArrayString unique;
    MergeArrays(unique, array);
    array = unique;
}

wxArrayString DataUtilities::ReverseArray(const wxArrayString& array)
{
    wxArrayString reversed;
    reversed.Alloc(array.GetCount());
    for (size_t i = array.GetCount(); i > 0; --i)
        reversed.Add(array[i - 1]);
    return reversed;
}

int DataUtilities::FindCaseInsensitive(const wxArrayString& array, const wxString& text)
{
    for (size_t i = 0; i < array.GetCount(); ++i)
    {
        if (array[i].IsSameAs(text, false))
            return int(i);
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Escaping
// ---------------------------------------------------------------------------

void DataUtilities::ConvertTextToHTML(wxString& text)
{
    text.Replace(wxS("&"), wxS("&amp;"));
    text.Replace(wxS("<"), wxS("&lt;"));
    text.Replace(wxS(">"), wxS("&gt;"));
}

wxString DataUtilities::TextToHTML(const wxString& text)
{
    wxString result(text);
    ConvertTextToHTML(result);
    return result;
}

wxString DataUtilities::EscapeText(const wxString& text)
{
    wxString result;
    result.reserve(text.length() * 3);
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUniChar ch = *it;
        const wxUniChar::value_type code = ch.GetValue();
        if (code <= 255)
        {
            if (wxIsalnum(ch))
                result += ch;
            else
                AppendPercentByte(result, code);
        }
        else
        {
            // Beyond Latin-1 the only valid address form is the character's
            // UTF-8 bytes, each percent-encoded.
            const std::string utf8 = wxString(ch).utf8_string();
            for (const char byte : utf8)
                AppendPercentByte(result, static_cast<unsigned char>(byte));
        }
    }
    return result;
}

wxString DataUtilities::EscapeText2(const wxString& text)
{
    // "%" must go first, or the escapes added later would be escaped again.
    static const char* const replacements[][2] = {
        { "%", "%25" }, { "#", "%23" }, { ":", "%3A" }, { "&", "%26" },
        { "!", "%21" }, { "$", "%24" }, { "'", "%27" }, { "(", "%28" },
        { ")", "%29" }, { "*", "%2A" }, { "+", "%2B" }, { ",", "%2C" },
        { "/", "%2F" }, { ";", "%3B" }, { "=", "%3D" }, { "?", "%3F" },
        { "@", "%40" }, { "[", "%5B" }, { "]", "%5D" }, { "\"", "%22" },
    };

    wxString result(text);
    for (const auto& pair : replacements)
        result.Replace(wxString::FromAscii(pair[0]), wxString::FromAscii(pair[1]));
    return result;
}

// ---------------------------------------------------------------------------
// Small predicates and edits
// ---------------------------------------------------------------------------

int DataUtilities::Freq(const wxString& text, wchar_t ch)
{
    int count = 0;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        if (*it == ch)
            ++count;
    }
    return count;
}

bool DataUtilities::IsAllDigits(const wxString& text)
{
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        if (!wxIsdigit(*it))
            return false;
    }
    return true;
}

bool DataUtilities::IsAllAlpha(const wxString& text)
{
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        if (!wxIsalpha(*it))
            return false;
    }
    return true;
}

void DataUtilities::TrimLeadingZeroes(wxString& text)
{
    size_t n = 0;
    while (n < text.length() && text[n] == wxUniChar('0'))
        ++n;
    if (n > 0)
        text.Remove(0, n);
}

int DataUtilities::FindFrom(const wxString& text, int start, const wxString& search)
{
    if (start < 0)
        start = 0;
    if (size_t(start) >= text.length())
        return -1;
    const size_t found = text.find(search, size_t(start));
    return found == wxString::npos ? -1 : int(found);
}

wxString DataUtilities::MakeTitleCase(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    wxUniChar previous(0);
    bool first = true;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUniChar ch = *it;
        if (wxIsalpha(ch))
        {
            const bool startsWord = first || previous == wxUniChar(' ') ||
                                    previous == wxUniChar('-') || previous == wxUniChar('/');
            result += wxUniChar(startsWord ? wxToupper(ch) : wxTolower(ch));
        }
        else
            result += ch;
        previous = ch;
        first = false;
    }
    return result;
}

void DataUtilities::RemoveBadCharacters(wxString& text)
{
    text.Replace(wxString(wxUniChar(29)), wxEmptyString);
}

wxString DataUtilities::BeforeFirstIfPresent(const wxString& text, const wchar_t& ch)
{
    const int pos = text.Find(wxUniChar(ch));
    return pos == wxNOT_FOUND ? text : text.Left(pos);
}

wxString DataUtilities::BeforeLastIfPresent(const wxString& text, const wchar_t& ch)
{
    const int pos = text.Find(wxUniChar(ch), true);
    return pos == wxNOT_FOUND ? text : text.Left(pos);
}

wxString DataUtilities::AfterFirstIfPresent(const wxString& text, const wchar_t& ch)
{
    const int pos = text.Find(wxUniChar(ch));
    return pos == wxNOT_FOUND ? text : text.Mid(pos + 1);
}

wxString DataUtilities::AfterLastIfPresent(const wxString& text, const wchar_t& ch)
{
    const int pos = text.Find(wxUniChar(ch), true);
    return pos == wxNOT_FOUND ? text : text.Mid(pos + 1);
}

wxString DataUtilities::GetInitialsForName(const wxString& name)
{
    wxString initials;
    const wxArrayString parts = StringToArray(name, wxS(" "));
    for (const wxString& part : parts)
    {
        if (part.empty())
            continue;
        const wxUniChar initial(wxToupper(part[0]));
        if (wxIsalnum(initial))
            initials += initial;
    }
    return initials;
}
