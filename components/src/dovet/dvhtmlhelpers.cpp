#include "dovet/dvhtmlhelpers.h"

#include <wx/txtstrm.h>

namespace
{

bool IsTrimmedSpace(wxUniChar c)
{
    return c == wxS(' ') || c == wxS('\t') || c == wxS('\r') || c == wxS('\n');
}

// Spaces, tabs and line breaks off both ends (wxString::Trim would also take
// form feeds and vertical tabs).
wxString TrimSpaces(const wxString& text)
{
    size_t start = 0;
    size_t end = text.length();
    while (start < end && IsTrimmedSpace(text[start]))
        ++start;
    while (end > start && IsTrimmedSpace(text[end - 1]))
        --end;
    return text.substr(start, end - start);
}

// Finds the element as dvFindTag does, from `from` on, without cutting
// anything: `lowerHtml` is `html` in lower case, made once by the caller so
// that a walk over many tags stays linear. On success `end` is the position
// just past the element.
bool FindTagFrom(const wxString& html, const wxString& lowerHtml, size_t from,
                 const wxString& tagName, wxString& result, size_t& end)
{
    const wxString open = wxS("<") + tagName.Lower();
    const size_t start = lowerHtml.find(open, from);
    if (start == wxString::npos)
        return false;

    size_t rest = start + open.length();
    if (rest < html.length() && html[rest] == wxS('>'))
    {
        // A container: the content up to the end tag.
        ++rest;
        const wxString close = wxS("</") + tagName.Lower() + wxS(">");
        const size_t closePos = lowerHtml.find(close, rest);
        if (closePos == wxString::npos)
            return false;
        result = html.substr(rest, closePos - rest);
        end = closePos + close.length();
    }
    else
    {
        // A single tag: its attribute text up to the first ">".
        if (rest < html.length() && html[rest] == wxS(' '))
            ++rest;
        const size_t closePos = html.find(wxS('>'), rest);
        if (closePos == wxString::npos)
            return false;
        result = html.substr(rest, closePos - rest);
        end = closePos + 1;
    }
    result = TrimSpaces(result);
    return true;
}

void AppendCharacterAsHTML(wxString& out, wxUniChar c)
{
    switch (c.GetValue())
    {
    case '&': out += wxS("&amp;"); break;
    case '<': out += wxS("&lt;"); break;
    case '>': out += wxS("&gt;"); break;
    default: out += c; break;
    }
}

// One character of plain text written as HTML; a tab becomes eight
// non-breaking spaces (written as entities, not escaped again).
void AppendTextCharacter(wxString& out, wxUniChar c)
{
    if (c == wxS('\t'))
        out += wxS("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
    else
        AppendCharacterAsHTML(out, c);
}

// Replaces every occurrence of `lineBreak` by a space when the character
// written before it and the one after it are both not spaces (a missing
// following character counts as not a space), and removes it otherwise. At
// the very start there is nothing to separate, so it is removed.
wxString ReplaceLineBreaks(const wxString& text, const wxString& lineBreak)
{
    wxString out;
    out.reserve(text.length());
    const size_t count = lineBreak.length();
    for (size_t i = 0; i < text.length();)
    {
        if (text.compare(i, count, lineBreak) != 0)
        {
            out += text[i++];
            continue;
        }
        const size_t next = i + count;
        const bool spaceBefore = out.empty() || out.Last() == wxS(' ');
        const bool spaceAfter = next < text.length() && text[next] == wxS(' ');
        if (!spaceBefore && !spaceAfter)
            out += wxS(' ');
        i = next;
    }
    return out;
}

} // namespace

int dvStringFindInsens(const wxString& text, const wxString& sub)
{
    if (text.empty())
        return -1;
    if (sub.empty())
        return 0;
    const size_t pos = text.Lower().find(sub.Lower());
    return pos == wxString::npos ? -1 : (int)pos;
}

bool dvStartsWith(const wxString& text, const wxString& prefix)
{
    if (prefix.length() > text.length())
        return false;
    return text.substr(0, prefix.length()).IsSameAs(prefix, false);
}

wxString dvFindTag(wxString& html, const wxString& tagName)
{
    wxString result;
    size_t end = 0;
    if (!FindTagFrom(html, html.Lower(), 0, tagName, result, end))
        return wxEmptyString;
    html = html.Mid(end);
    return result;
}

bool dvFindTagAttributeValue(const wxString& tagText, const wxString& attrName, wxString& value)
{
    value.clear();
    const int pos = dvStringFindInsens(tagText, attrName);
    if (pos < 0)
        return false;
    const size_t equals = (size_t)pos + attrName.length();
    if (equals >= tagText.length() || tagText[equals] != wxS('='))
        return false;

    const size_t start = equals + 1;
    if (start < tagText.length() && tagText[start] == wxS('"'))
    {
        const size_t close = tagText.find(wxS('"'), start + 1);
        value = tagText.substr(start + 1, close == wxString::npos ? wxString::npos : close - start - 1);
    }
    else
    {
        const size_t space = tagText.find(wxS(' '), start);
        value = tagText.substr(start, space == wxString::npos ? wxString::npos : space - start);
    }
    return true;
}

wxString dvFindMatchingTag(wxString& html, const wxString& tagName, const wxString& attrName,
                           const wxString& attrValue)
{
    // The same as calling dvFindTag until a tag matches, but the text is
    // cut once at the end instead of once per tag.
    const wxString lowerHtml = html.Lower();
    size_t consumed = 0;
    wxString result;
    size_t end = 0;
    bool found = false;
    while (FindTagFrom(html, lowerHtml, consumed, tagName, result, end))
    {
        consumed = end;
        wxString value;
        dvFindTagAttributeValue(result, attrName, value);
        if (value.IsSameAs(attrValue, false))
        {
            found = true;
            break;
        }
    }
    html = html.Mid(consumed);
    return found ? result : wxString();
}

void dvRemoveNewlines(wxString& text)
{
    text = ReplaceLineBreaks(ReplaceLineBreaks(text, wxS("\r\n")), wxS("\n"));
}

wxString dvConvertCharacterToHTML(wchar_t ch)
{
    wxString out;
    AppendCharacterAsHTML(out, wxUniChar(ch));
    return out;
}

wxString dvConvertToHTML(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
        AppendCharacterAsHTML(out, *it);
    return out;
}

void dvOutputTextAsHTML(wxTextOutputStream& stream, const wxString& text)
{
    wxString out;
    out.reserve(text.length() + text.length() / 8);
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i)
    {
        const wxUniChar c = text[i];
        if (c != wxS('\n'))
        {
            AppendTextCharacter(out, c);
            continue;
        }
        if (i + 1 >= length)
        {
            out += wxS("<BR>\n");
            break;
        }
        const wxUniChar next = text[++i];
        if (next == wxS('\r') || next == wxS('\n'))
            out += wxS("<P>\n");
        else
        {
            out += wxS("<BR>\n");
            AppendTextCharacter(out, next);
        }
    }
    if (!out.empty())
        stream.WriteString(out);
}

bool dvMatchTags(const wxArrayString& documentTags, const wxArrayString& wanted, int flags)
{
    const bool all = (flags & 16) != 0;
    for (const wxString& tag : documentTags)
    {
        const bool found = wanted.Index(tag, true) != wxNOT_FOUND;
        if (all && !found)
            return false;
        if (!all && found)
            return true;
    }
    return all;
}
