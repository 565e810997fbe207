#include "richtextutils/wordtokenizer.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextparagraphlayoutbox.h"
#include "richtextutils/richtextutilities.h"

wxString wxRichTextTokenizer::sm_delimiters;
wxString wxRichTextTokenizer::sm_apostrophes;

namespace
{
const wxUniChar LineBreakChar(0x1D);
}

wxRichTextTokenizer::wxRichTextTokenizer(wxRichTextParagraphLayoutBox* container)
{
    Init();
    m_container = container;
}

void wxRichTextTokenizer::Init()
{
    m_container = nullptr;
    m_paragraphNode = wxRichTextObjectList::compatibility_iterator();
    m_position = -1;
    m_paragraphText.clear();
    m_validRange = wxRichTextRange(-1, -1);

    if (sm_delimiters.empty())
    {
        sm_delimiters = wxString(wxS(" \t\r\n.,?!@#$%^&*()-=_+[]{}\\|;:\"<>/~0123456789"))
                        + wxS("\u201C\u201D\u201E\u201A\u00BB\u2013\u2039\u203A\u00AB\u00BB")
                        + wxS("\u2012\u2013\u2014\u2015\u2053\u00A0\u2026") + wxString(LineBreakChar);
        sm_apostrophes = wxS("'\u2018\u2019");
    }
}

bool wxRichTextTokenizer::IsDelimiter(const wxString& ch)
{
    return !ch.empty() && sm_delimiters.Find(ch) != wxNOT_FOUND;
}

bool wxRichTextTokenizer::IsApostrophe(wxUniChar ch)
{
    return sm_apostrophes.Find(ch) != wxNOT_FOUND;
}

wxRichTextParagraph* wxRichTextTokenizer::GetCurrentParagraph() const
{
    return m_paragraphNode ? dynamic_cast<wxRichTextParagraph*>(m_paragraphNode->GetData()) : nullptr;
}

wxString wxRichTextTokenizer::GetTextForParagraph(wxRichTextParagraph* para)
{
    wxString text;
    if (!para)
        return text;
    for (wxRichTextObject* child : para->GetChildren())
    {
        if (const wxRichTextPlainText* run = dynamic_cast<const wxRichTextPlainText*>(child))
            text += run->GetText();
        else
            text.Append(LineBreakChar, size_t(std::max(0L, child->GetRange().GetLength())));
    }
    text += wxS('\n');
    return text;
}

bool wxRichTextTokenizer::Start()
{
    m_position = -1;
    m_paragraphNode = wxRichTextObjectList::compatibility_iterator();
    if (!m_container)
        return false;
    return AdvanceParagraph();
}

bool wxRichTextTokenizer::AdvanceParagraph()
{
    if (!m_container)
        return false;

    if (m_paragraphNode)
        m_paragraphNode = m_paragraphNode->GetNext();
    else if (m_validRange.GetStart() == -1)
        m_paragraphNode = m_container->GetChildren().GetFirst();
    else
    {
        wxRichTextParagraph* para = m_container->GetParagraphAtPosition(m_validRange.GetStart());
        if (!para)
            return false;
        m_paragraphNode = m_container->GetChildren().Find(para);
    }

    wxRichTextParagraph* para = GetCurrentParagraph();
    if (!para)
        return false;
    if (m_validRange.GetEnd() != -1 && para->GetRange().GetStart() > m_validRange.GetEnd())
    {
        m_paragraphNode = wxRichTextObjectList::compatibility_iterator();
        m_position = -1;
        return false;
    }

    m_paragraphText = GetTextForParagraph(para);
    m_position = int(para->GetRange().GetStart());
    return true;
}

void wxRichTextTokenizer::Update()
{
    m_paragraphText = GetTextForParagraph(GetCurrentParagraph());
}

bool wxRichTextTokenizer::HasTokens() const
{
    if (!m_container || m_position == -1 || m_container->GetChildren().IsEmpty())
        return false;
    // The last paragraph's end is the container's last position.
    if (m_position >= m_container->GetChildren().GetLast()->GetData()->GetRange().GetEnd())
        return false;
    return m_validRange.GetEnd() == -1 || m_position < m_validRange.GetEnd();
}

wxString wxRichTextTokenizer::GetCurrentChar() const
{
    wxRichTextParagraph* para = GetCurrentParagraph();
    if (!para || m_position == -1 || !para->GetRange().Contains(m_position))
        return wxString();
    const size_t index = size_t(m_position - para->GetRange().GetStart());
    return index < m_paragraphText.length() ? wxString(m_paragraphText[index]) : wxString();
}

bool wxRichTextTokenizer::AdvanceCharacter()
{
    wxRichTextParagraph* para = GetCurrentParagraph();
    if (m_position == -1 || !para || m_position < para->GetRange().GetStart())
        return false;
    if (m_position >= para->GetRange().GetEnd())
        return AdvanceParagraph();
    m_position++;
    return true;
}

bool wxRichTextTokenizer::EatDelimiters()
{
    while (HasTokens())
    {
        const wxString ch = GetCurrentChar();
        if (!ch.empty() && !IsDelimiter(ch))
            break;
        if (!AdvanceCharacter())
            break;
    }
    return true;
}

bool wxRichTextTokenizer::EatURL()
{
    wxRichTextParagraph* para = GetCurrentParagraph();
    if (!para || m_position == -1 || m_position < para->GetRange().GetStart())
        return false;

    const size_t from = size_t(m_position - para->GetRange().GetStart());
    size_t end = from;
    while (end < m_paragraphText.length())
    {
        const wxUniChar ch = m_paragraphText[end];
        if (ch.GetValue() > 127 || RichTextUtilities::Iswhitespace(wxChar(ch.GetValue())))
            break;
        end++;
    }
    const wxString run = m_paragraphText.Mid(from, end - from);

    // A point inside the run, not at its start or only at its end: an
    // address, a file name or an abbreviation such as "e.g.".
    const int dot = run.Find(wxS('.'));
    if (dot <= 0 || size_t(dot) >= run.length() - 1)
        return false;

    m_position += int(run.length());
    EatDelimiters();
    return true;
}

bool wxRichTextTokenizer::EatWhitespace()
{
    while (HasTokens())
    {
        const wxString ch = GetCurrentChar();
        if (ch.empty())
            return false;
        if (!RichTextUtilities::Iswhitespace(wxChar(ch[0].GetValue())))
            return true;
        if (!AdvanceCharacter())
            return false;
    }
    return true;
}

wxString wxRichTextTokenizer::GetNextToken(wxRichTextRange& range)
{
    EatDelimiters();
    while (HasTokens() && EatURL())
    {
    }

    wxString token;
    range = wxRichTextRange(m_position, m_position);
    while (HasTokens())
    {
        const wxString ch = GetCurrentChar();
        if (ch.empty())
            break;
        if (IsDelimiter(ch))
        {
            AdvanceCharacter();
            break;
        }
        token += ch;
        range.SetEnd(m_position);
        // At the end of the container nothing moves: stop rather than read
        // the same character again.
        if (!AdvanceCharacter())
            break;
    }

    if (!token.empty() && IsApostrophe(token[0]))
    {
        token.erase(0, 1);
        range.SetStart(range.GetStart() + 1);
    }
    if (!token.empty() && IsApostrophe(token.Last()))
    {
        token.RemoveLast();
        range.SetEnd(range.GetEnd() - 1);
    }

    int apostrophe = token.Find(wxS('\''));
    if (apostrophe == wxNOT_FOUND)
        apostrophe = token.Find(wxUniChar(0x2019));
    if (apostrophe != wxNOT_FOUND && token.length() >= 2 && size_t(apostrophe) == token.length() - 2
        && (token.Last() == wxS('s') || token.Last() == wxS('S')))
    {
        token.Truncate(size_t(apostrophe));
        range.SetEnd(range.GetEnd() - 2);
    }
    return token;
}
