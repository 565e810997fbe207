// Word-wrapping text into a rectangle (UIUtilities::FormatText).
#include "uiutils/uiutilities.h"

#include <wx/dc.h>

#include <algorithm>
#include <vector>

namespace {

struct TextToken
{
    bool lineBreak;
    wxString word;
};

// Words and line breaks: spaces separate words, line feeds, carriage
// returns and "%n" break lines, and a "%" before any other character keeps
// both characters in the word.
std::vector<TextToken> Tokenize(const wxString& text)
{
    std::vector<TextToken> tokens;
    wxString word;
    auto endWord = [&]() {
        if (!word.empty())
        {
            tokens.push_back({false, word});
            word.clear();
        }
    };
    auto addBreak = [&]() {
        endWord();
        tokens.push_back({true, wxString()});
    };

    const size_t len = text.length();
    for (size_t i = 0; i < len; i++)
    {
        const wxUniChar ch = text[i];
        if (ch == wxS('\n') || ch == wxS('\r'))
        {
            // CR LF pairs are already single line feeds here; a lone carriage
            // return is a line break of its own and keeps the next character.
            addBreak();
        }
        else if (ch == wxS(' '))
        {
            endWord();
        }
        else if (ch == wxS('%'))
        {
            if (i + 1 < len)
            {
                const wxUniChar next = text[i + 1];
                i++;
                if (next == wxS('n'))
                    addBreak();
                else
                {
                    word += ch;
                    word += next;
                }
            }
            else
                word += ch;
        }
        else
            word += ch;
    }
    endWord();
    return tokens;
}

int TextWidth(wxDC& dc, const wxString& text)
{
    return dc.GetTextExtent(text).x;
}

std::vector<wxString> BuildLines(wxDC& dc, const std::vector<TextToken>& tokens, int maxWidth)
{
    std::vector<wxString> lines;
    wxString line;
    for (const TextToken& token : tokens)
    {
        if (token.lineBreak)
        {
            lines.push_back(line);
            line.clear();
            continue;
        }

        const wxString candidate = line.empty() ? token.word : line + wxS(" ") + token.word;
        if (TextWidth(dc, candidate) <= maxWidth)
        {
            line = candidate;
            continue;
        }
        if (TextWidth(dc, token.word) <= maxWidth)
        {
            if (!line.empty())
                lines.push_back(line);
            line = token.word;
            continue;
        }

        // The word alone is too wide: break it by characters.
        wxString current = line.empty() ? wxString() : line + wxS(" ");
        for (const wxUniChar ch : token.word)
        {
            if (!current.empty() && TextWidth(dc, current + ch) > maxWidth)
            {
                lines.push_back(current);
                current.clear();
            }
            current += ch;
        }
        line = current;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

bool UIUtilities::FormatText(wxDC& dc, const wxString& text, const wxRect& rect, int flags,
                             bool measureOnly, int* height)
{
    wxString normalised = text;
    normalised.Replace(wxS("\r\n"), wxS("\n"));

    const std::vector<wxString> lines = BuildLines(dc, Tokenize(normalised), rect.width);
    const int lineHeight = dc.GetTextExtent(wxS("X")).y;
    const int lineCount = static_cast<int>(lines.size());
    const int textHeight = lineCount * lineHeight;

    if (!measureOnly && lineCount > 0)
    {
        dc.SetClippingRegion(rect);

        int y = rect.y;
        if (flags & FormatTextAlignBottom)
            y = rect.y + rect.height - textHeight;
        else if (flags & FormatTextAlignCentreVertical)
            y = std::max(rect.y, rect.y + (rect.height - textHeight) / 2);

        for (const wxString& line : lines)
        {
            int x = rect.x;
            const int lineWidth = TextWidth(dc, line);
            if (flags & FormatTextAlignRight)
                x = std::max(rect.x, rect.x + rect.width - lineWidth);
            else if (flags & FormatTextAlignCentre)
                x = std::max(rect.x, rect.x + (rect.width - lineWidth) / 2);
            dc.DrawText(line, x, y);
            y += lineHeight;
        }

        dc.DestroyClippingRegion();
    }

    if (height)
        *height = textHeight;
    return true;
}
