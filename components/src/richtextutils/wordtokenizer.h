#ifndef KOVEL_RICHTEXTUTILS_WORDTOKENIZER_H
#define KOVEL_RICHTEXTUTILS_WORDTOKENIZER_H

// Walks the text of a container word by word, paragraph by paragraph, with
// the buffer range of each word, for the live spell checker. Delimiters and
// digits separate words; web addresses, file names and dotted
// abbreviations ("e.g.") are skipped whole; apostrophes stay inside words,
// but one around a word and a possessive "'s" are cut off. Letters outside
// ASCII are ordinary word characters.
//
//     wxRichTextTokenizer tokenizer(&buffer);
//     wxRichTextRange range;
//     for (tokenizer.Start(); tokenizer.HasTokens();)
//     {
//         const wxString word = tokenizer.GetNextToken(range);
//         ...
//     }

#include "richtext/richtextobject.h"
#include "richtext/richtextrange.h"

#include <wx/string.h>

class wxRichTextParagraph;
class wxRichTextParagraphLayoutBox;

class wxRichTextTokenizer
{
public:
    explicit wxRichTextTokenizer(wxRichTextParagraphLayoutBox* container = nullptr);

    // No container, paragraph or position; the whole container as range.
    void Init();

    void SetContainer(wxRichTextParagraphLayoutBox* container) { m_container = container; }
    wxRichTextParagraphLayoutBox* GetContainer() const { return m_container; }

    // Limits the walk; (-1, -1) is the whole container.
    void SetValidRange(const wxRichTextRange& range) { m_validRange = range; }
    const wxRichTextRange& GetValidRange() const { return m_validRange; }
    void SetCurrentPosition(int position) { m_position = position; }
    int GetCurrentPosition() const { return m_position; }

    // Goes to the first paragraph (of the valid range); false without a
    // container or paragraph.
    bool Start();
    bool HasTokens() const;
    // The next word and its range; empty when the text is exhausted.
    wxString GetNextToken(wxRichTextRange& range);
    // Re-reads the current paragraph's text after the caller changed it.
    void Update();

    // The steps of the walk.
    bool AdvanceParagraph();
    bool AdvanceCharacter();
    wxString GetCurrentChar() const;
    bool EatDelimiters();
    bool EatURL();
    bool EatWhitespace();

    // The paragraph's text with one character per position: text runs as
    // they are, U+001D for each position of any other object, "\n" at the end.
    static wxString GetTextForParagraph(wxRichTextParagraph* para);

    static bool IsDelimiter(const wxString& ch);
    static bool IsApostrophe(wxUniChar ch);

private:
    wxRichTextParagraph* GetCurrentParagraph() const;

    wxRichTextParagraphLayoutBox* m_container;
    wxRichTextObjectList::compatibility_iterator m_paragraphNode;
    int m_position;
    wxString m_paragraphText;
    wxRichTextRange m_validRange;

    static wxString sm_delimiters;
    static wxString sm_apostrophes;
};

#endif
