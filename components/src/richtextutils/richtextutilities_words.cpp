// Word counts and the division of paragraphs into words and sentences.

#include "richtextutils/richtextutilities.h"

#include "datautils/stringmatch.h"
#include "richtext/richtextbox.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtextutils/richtextiterator.h"

#include <wx/wxcrt.h>

namespace {

const wchar_t kPad = 0x0001;      // an embedded object's position
const wchar_t kLineBreak = 0x001D; // a line break inside a paragraph

// No word or sentence open.
const long kNone = -1;

bool IsChineseOrSeparator(wchar_t ch)
{
    return RichTextUtilities::IsSeparator(ch) || RichTextUtilities::IsChineseCharacter(ch);
}

// Collects inclusive ranges of a paragraph whose text starts at `start`.
class RangeCollector
{
public:
    RangeCollector(wxRichTextRangeArray& ranges, long start) : m_ranges(ranges), m_start(start) {}

    bool IsOpen() const { return m_open != kNone; }
    void Open(long index) { m_open = index; }
    // Closes the open range at `last`; a range left empty is dropped.
    void Close(long last)
    {
        if (IsOpen() && last >= m_open)
            m_ranges.Add(wxRichTextRange(m_start + m_open, m_start + last));
        m_open = kNone;
    }

private:
    wxRichTextRangeArray& m_ranges;
    long m_start;
    long m_open = kNone;
};

// The paragraph's text within `range`, footnotes included when asked. Text
// boxes and tables are left out: a word count covers the running text only,
// so their paragraphs must not come in through the paragraph that anchors them.
wxString ParagraphTextForCount(wxRichTextParagraph* para, const wxRichTextRange& range, bool footnotes)
{
    wxString text;
    for (wxRichTextObject* child : para->GetChildren())
    {
        if (dynamic_cast<wxRichTextBox*>(child) || child->GetRange().IsOutside(range))
            continue;
        wxRichTextRange limited = range;
        limited.LimitTo(child->GetRange());
        text += RichTextUtilities::GetTextForRange(child, limited, footnotes, true, false);
    }
    return text;
}

} // namespace

bool RichTextUtilities::IsSeparator(const wchar_t& ch)
{
    switch (ch)
    {
    case wxS('\t'): case wxS('\n'): case wxS('\r'): case wxS(' '):
    case wxS('!'): case wxS(','): case wxS('.'): case wxS(':'): case wxS(';'): case wxS('?'):
    case 0xFF1A: case 0x3002:
        return true;
    default:
        return ch >= 0x2000 && ch <= 0x206F && ch != 0x2019;
    }
}

bool RichTextUtilities::IsPunctuation(const wchar_t& ch)
{
    switch (ch)
    {
    case wxS('!'): case wxS(','): case wxS('.'): case wxS(':'): case wxS(';'): case wxS('?'):
    case wxS('"'): case wxS('\''): case 0xFF1A: case 0x3002:
        return true;
    default:
        return ch >= 0x2000 && ch <= 0x206F;
    }
}

bool RichTextUtilities::IsHyphen(const wchar_t& ch)
{
    return ch == wxS('-') || ch == 0x2011;
}

bool RichTextUtilities::IsChineseCharacter(const wchar_t& ch)
{
    return (ch >= 0x25A0 && ch <= 0x25FF) || (ch >= 0x4E00 && ch <= 0x9FFF);
}

bool RichTextUtilities::IsWordCharacter(int ch)
{
    return ch == '-' || wxIsalnum(static_cast<wxChar>(ch));
}

bool RichTextUtilities::IsSentenceEnd(int ch)
{
    return ch == '!' || ch == '"' || ch == '.' || ch == '?' || ch == 0x201D;
}

int RichTextUtilities::CountWordsInText(const wxString& text, int& chars)
{
    const std::wstring w = text.ToStdWstring();
    const size_t n = w.size();
    chars += static_cast<int>(n);
    int count = 0;
    size_t i = 0;
    while (i < n)
    {
        while (i < n && (IsSeparator(w[i]) || IsHyphen(w[i])))
            ++i;
        if (i >= n)
            break;
        if (!IsChineseCharacter(w[i]))
        {
            while (i < n && !IsChineseOrSeparator(w[i]))
                ++i;
        }
        // A Chinese character counts alone, or with the word it closes.
        if (i < n && IsChineseCharacter(w[i]))
            ++i;
        ++count;
    }
    return count;
}

int RichTextUtilities::CountWords(const wxRichTextParagraphLayoutBox& box, const wxString& excludedStyles, int& chars,
                                  const wxRichTextRange& range, bool footnotes)
{
    const wxStringMatch matcher(excludedStyles, wxS("|,"), true);
    const wxRichTextRange within = (range == wxRichTextRange(-1, -1)) ? box.GetOwnRange() : range;
    chars = 0;
    int count = 0;
    wxRichTextIterator it(&box, 0);
    for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
    {
        wxRichTextParagraph* para = it.GetCurrentParagraph();
        if (!excludedStyles.empty() && matcher.Matches(para->GetAttributes().GetParagraphStyleName()))
            continue;
        count += CountWordsInText(ParagraphTextForCount(para, within, footnotes), chars);
    }
    return count;
}

int RichTextUtilities::SplitParagraph(const wxRichTextParagraph& para, wxArrayString& words,
                                      wxRichTextRangeArray& ranges)
{
    const std::wstring w =
        RichTextParagraphToPlainTextPreservingPositions(const_cast<wxRichTextParagraph&>(para), kPad)
            .ToStdWstring();
    const long start = para.GetRange().GetStart();
    const size_t n = w.size();
    auto add = [&](size_t first, size_t last) {
        words.Add(wxString(w.substr(first, last - first + 1)));
        ranges.Add(wxRichTextRange(start + static_cast<long>(first), start + static_cast<long>(last)));
    };
    int count = 0;
    size_t i = 0;
    while (i < n)
    {
        while (i < n && IsSeparator(w[i]))
            ++i;
        if (i >= n)
            break;
        if (!IsChineseCharacter(w[i]))
        {
            const size_t first = i;
            while (i < n && !IsChineseOrSeparator(w[i]))
                ++i;
            add(first, i - 1);
        }
        // Added as a word of its own, but counted with the word it follows.
        if (i < n && IsChineseCharacter(w[i]))
        {
            add(i, i);
            ++i;
        }
        ++count;
    }
    return count;
}

bool RichTextUtilities::DivideIntoWordsOrSentences(wxRichTextRangeArray& ranges, wxRichTextParagraph* para, bool words,
                                                   const wxRichTextRange& limit)
{
    if (!para)
        return true;
    const std::wstring w = RichTextParagraphToPlainTextPreservingPositions(*para, kPad).ToStdWstring();
    const long start = para->GetRange().GetStart();
    const long n = static_cast<long>(w.size());
    const bool limited = limit != wxRichTextRange(-1, -1);
    const wxRichTextRange inner = limit.ToInternal();
    auto outside = [&](long i) { return limited && !inner.Contains(start + i); };
    auto skipSpaces = [&](long i) {
        while (i < n && w[i] == wxS(' '))
            ++i;
        return i;
    };

    RangeCollector found(ranges, start);
    long i = 0;
    while (i < n)
    {
        const wchar_t ch = w[i];
        if (outside(i))
        {
            found.Close(i - 1);
            ++i;
            continue;
        }
        if (words)
        {
            if (IsWordCharacter(ch))
            {
                if (!found.IsOpen())
                    found.Open(i);
            }
            else
                found.Close(i - 1);
            ++i;
            continue;
        }
        if (!found.IsOpen())
        {
            if (ch == kPad)
            {
                ++i;
                continue;
            }
            found.Open(i);
        }
        if (ch == kLineBreak)
        {
            found.Close(i - 1);
            i = skipSpaces(i + 1);
        }
        else if (IsSentenceEnd(ch))
        {
            // Further end marks and closing quotation marks stay in the sentence.
            long j = i + 1;
            while (j < n && !outside(j) && (IsSentenceEnd(w[j]) || w[j] == 0x2019))
                ++j;
            found.Close(j - 1);
            i = skipSpaces(j);
        }
        else
            ++i;
    }
    found.Close(n - 1);
    return true;
}
