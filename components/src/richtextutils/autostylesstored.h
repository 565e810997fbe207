#ifndef KOVEL_RICHTEXTUTILS_AUTOSTYLESSTORED_H
#define KOVEL_RICHTEXTUTILS_AUTOSTYLESSTORED_H

// Lists of the automatic style names that some rich text uses. Owners of
// rich text that share one style sheet (shapes on a board, cards of a
// storyboard) each keep the names their text uses; the document merges the
// lists and purges the shared sheet of every automatic style none of them
// names:
//     wxRichTextStoredAutomaticStyles all;
//     for (Card* card : cards)
//         all.Merge(card->GetStoredStyles());
//     all.PurgeUnused(sheet);
// Names are compared exactly, and each list holds a name at most once.
// Styles used in footnote text count as used.

#include <wx/arrstr.h>
#include <wx/string.h>

class wxRichTextBuffer;
class wxRichTextCtrl;
class wxRichTextParagraphLayoutBox;
class wxRichTextStyleSheet;

/// The automatic paragraph and character style names found in some text.
class wxAutoStyleLists
{
public:
    wxAutoStyleLists() = default;
    wxAutoStyleLists(const wxAutoStyleLists& lists) { Copy(lists); }
    wxAutoStyleLists& operator=(const wxAutoStyleLists& lists)
    {
        Copy(lists);
        return *this;
    }

    void Copy(const wxAutoStyleLists& lists);

    /// Adds the name unless the list has it.
    void AddParagraphStyle(const wxString& name);
    void AddCharacterStyle(const wxString& name);
    /// Adds each of the other's paragraph names, then each character name.
    void Merge(const wxAutoStyleLists& lists);
    void Clear();

    /// The names in use in the control's buffer, and only those; false
    /// (lists unchanged) for a null control.
    bool GetAutoStyles(wxRichTextCtrl* ctrl);
    /// Adds the names in use in the container; the lists are not emptied.
    void GetAutoStyles(const wxRichTextParagraphLayoutBox& container);

    const wxArrayString& GetParagraphStyles() const { return m_paragraphStyles; }
    const wxArrayString& GetCharacterStyles() const { return m_characterStyles; }

private:
    wxArrayString m_paragraphStyles;
    wxArrayString m_characterStyles;
};

/// The automatic paragraph, character and box style names that an owner of
/// rich text records for purging a shared sheet.
class wxRichTextStoredAutomaticStyles
{
public:
    wxRichTextStoredAutomaticStyles() { Init(); }
    wxRichTextStoredAutomaticStyles(const wxRichTextStoredAutomaticStyles& styles) { Copy(styles); }
    ~wxRichTextStoredAutomaticStyles() = default;
    wxRichTextStoredAutomaticStyles& operator=(const wxRichTextStoredAutomaticStyles& styles)
    {
        Copy(styles);
        return *this;
    }

    /// Empty lists.
    void Init();
    /// Each list becomes a copy of the other's list of the same kind.
    void Copy(const wxRichTextStoredAutomaticStyles& styles);
    void Clear() { Init(); }
    /// For each kind, adds the other's names that this list lacks, in the
    /// other's order.
    void Merge(const wxRichTextStoredAutomaticStyles& styles);

    /// Adds the automatic names the buffer uses (it is not changed); true.
    bool Populate(const wxRichTextBuffer& buffer);
    /// Clear, then Populate; true.
    bool ClearAndPopulate(const wxRichTextBuffer& buffer);

    /// Deletes the automatic paragraph, character and box styles of the
    /// sheet that the lists (with the base chains of the named styles) do
    /// not name. False for a null sheet.
    bool PurgeUnused(wxRichTextStyleSheet* sheet) const;

    const wxArrayString& GetAutomaticParagraphStyles() const { return m_automaticParagraphStyles; }
    void SetAutomaticParagraphStyles(const wxArrayString& names) { m_automaticParagraphStyles = names; }
    const wxArrayString& GetAutomaticCharacterStyles() const { return m_automaticCharacterStyles; }
    void SetAutomaticCharacterStyles(const wxArrayString& names) { m_automaticCharacterStyles = names; }
    const wxArrayString& GetAutomaticBoxStyles() const { return m_automaticBoxStyles; }
    void SetAutomaticBoxStyles(const wxArrayString& names) { m_automaticBoxStyles = names; }

private:
    wxArrayString m_automaticParagraphStyles;
    wxArrayString m_automaticCharacterStyles;
    wxArrayString m_automaticBoxStyles;
};

#endif
