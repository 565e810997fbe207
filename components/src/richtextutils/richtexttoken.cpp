#include "richtextutils/richtexttoken.h"

#include "richtextutils/richtextutilities.h"

namespace
{

const wxString& Delimiters()
{
    static const wxString delimiters = wxString(wxS(" \t\r\n.,?!@#$%^&*()-=_+[]{}\\|;:<>/~\"0123456789")) +
                                       wxS("\u201C\u201D\u201E\u201A\u00BB\u2013\u2039\u203A\u00AB") +
                                       wxS("\u2012\u2014\u2015\u2053\u00A0\u00A3\u00A9\u00AE\u00B0") +
                                       wxS("\u2122\u2026\u001D");
    return delimiters;
}

const wxString& Apostrophes()
{
    static const wxString apostrophes = wxS("'\u2018\u2019");
    return apostrophes;
}

bool IsApostrophe(wxUniChar c)
{
    return Apostrophes().Find(c) != wxNOT_FOUND;
}

} // namespace

bool RichTextUtilities::Iswhitespace(wxChar ch)
{
    switch (ch)
    {
    case 0x0009:
    case 0x000A:
    case 0x0020:
    case 0x00A0:
    case 0x2006:
    case 0x2009:
    case 0x202F:
        return true;
    default:
        return false;
    }
}

wxString wxGetRichTextToken(wxRichTextParagraphLayoutBox& container, long& pos,
                            wxRichTextRange& range, long endPos)
{
    auto textAt = [&container](long p) {
        return RichTextUtilities::GetTextForRangeTopLevel(container, wxRichTextRange(p, p));
    };
    auto isDelimiter = [](const wxString& text) {
        return text.empty() || Delimiters().Find(text) != wxNOT_FOUND;
    };

    const long from = pos;
    long start = pos;
    while (start <= endPos && isDelimiter(textAt(start)))
        ++start;
    if (start > endPos)
    {
        range = wxRichTextRange(endPos + 1, endPos + 1);
        pos = endPos + 2;
        return wxString();
    }

    wxString token;
    long end = start;
    bool atDelimiter = false;
    for (long p = start;; ++p)
    {
        if (p > endPos)
        {
            end = endPos;
            break;
        }
        const wxString text = textAt(p);
        if (text.empty())
        {
            end = p;
            break;
        }
        if (isDelimiter(text))
        {
            end = p - 1;
            atDelimiter = true;
            break;
        }
        token += text;
    }

    if (atDelimiter)
    {
        while (!token.empty() && IsApostrophe(token[0]))
        {
            token.erase(0, 1);
            ++start;
        }
        while (!token.empty() && IsApostrophe(token.Last()) && end > start)
        {
            token.RemoveLast();
            --end;
        }
    }
    range = wxRichTextRange(start, end);

    // A possessive "'s" is cut off; the next search starts at its apostrophe.
    // A field can hold a whole word at one position: the search never steps
    // back to where it began, so a caller's loop always ends.
    int apostrophe = token.Find(wxS('\''));
    if (apostrophe == wxNOT_FOUND)
        apostrophe = token.Find(wxUniChar(0x2019));
    if (apostrophe > 0 && token.Mid(static_cast<size_t>(apostrophe) + 1).Lower() == wxS("s"))
    {
        token.Truncate(static_cast<size_t>(apostrophe));
        pos = end - 1 > from ? end - 1 : end + 1;
    }
    else
        pos = end + 1;
    return token;
}
