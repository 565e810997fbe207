#ifndef KOVEL_RICHTEXTUTILS_FASTSTYLESHEET_H
#define KOVEL_RICHTEXTUTILS_FASTSTYLESHEET_H

// A hash index over one style sheet, for the tools that look styles up by name
// thousands of times (merging, applying and transferring sheets, importers).
//
// The view does not own the sheet, and the sheet keeps owning its
// definitions. The index holds only definitions that the viewed sheet itself
// owns (never those of sheets chained after it), under keys made of a kind
// prefix and the exact name: "Paragraph:", "Character:", "List:", "Box:".
// Styles added or removed through the view keep the index in step; changes
// made to the sheet directly are seen only after Refresh or SetStyleSheet.
//
//     wxRichTextFastStyleSheet fast(buffer.GetStyleSheet());
//     if (wxRichTextParagraphStyleDefinition* def = fast.FindParagraphStyle(name))
//         ...

#include "richtextutils/richtextadvancedattr.h"

#include "richtext/richtextattr.h"

#include <wx/hashmap.h>
#include <wx/object.h>
#include <wx/vector.h>
#include <wx/string.h>

class wxRichTextStyleSheet;
class wxRichTextStyleDefinition;
class wxRichTextParagraphStyleDefinition;
class wxRichTextCharacterStyleDefinition;
class wxRichTextListStyleDefinition;
class wxRichTextBoxStyleDefinition;

WX_DECLARE_STRING_HASH_MAP(wxRichTextStyleDefinition*, wxRichTextStyleHashMap);

class wxRichTextFastStyleSheet : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(wxRichTextFastStyleSheet);

public:
    /// Indexes the sheet's own definitions; a null sheet gives an empty view
    /// without a sheet, whose counts are 0 and whose changes fail.
    explicit wxRichTextFastStyleSheet(wxRichTextStyleSheet* sheet = nullptr);
    /// Deletes the index, not the sheet.
    ~wxRichTextFastStyleSheet() override;

    /// Empties the index, takes the sheet and indexes it.
    void SetStyleSheet(wxRichTextStyleSheet* sheet);
    wxRichTextStyleSheet* GetStyleSheet() const { return m_styleSheet; }
    /// Empties the index and forgets the sheet.
    void Clear();
    /// Re-indexes the current sheet, after it was changed directly.
    void Refresh();

    // Per-kind counts and indexed access forward to the sheet (0 and null
    // without one); they do not use the index.
    size_t GetParagraphStyleCount() const;
    size_t GetCharacterStyleCount() const;
    size_t GetListStyleCount() const;
    size_t GetBoxStyleCount() const;
    wxRichTextParagraphStyleDefinition* GetParagraphStyle(size_t n) const;
    wxRichTextCharacterStyleDefinition* GetCharacterStyle(size_t n) const;
    wxRichTextListStyleDefinition* GetListStyle(size_t n) const;
    wxRichTextBoxStyleDefinition* GetBoxStyle(size_t n) const;

    /// All kinds together: paragraph, character, list, then box styles.
    size_t GetStyleCount() const;
    wxRichTextStyleDefinition* GetStyle(size_t n) const;

    // Exact lookups in the index. `recurse` has no effect: sheets chained
    // after the viewed one are never searched.
    wxRichTextParagraphStyleDefinition* FindParagraphStyle(const wxString& name, bool recurse = true) const;
    wxRichTextCharacterStyleDefinition* FindCharacterStyle(const wxString& name, bool recurse = true) const;
    wxRichTextListStyleDefinition* FindListStyle(const wxString& name, bool recurse = true) const;
    wxRichTextBoxStyleDefinition* FindBoxStyle(const wxString& name, bool recurse = true) const;
    /// Tries the paragraph, character, list and box keys in that order.
    wxRichTextStyleDefinition* FindStyle(const wxString& name, bool recurse = true) const;

    // Adding a definition of a name that the sheet (or a sheet chained after
    // it) already has of that kind adds nothing and returns false: the
    // definition stays the caller's. Otherwise the sheet takes it and the
    // index enters it unless its key is taken.
    bool AddParagraphStyle(wxRichTextParagraphStyleDefinition* def);
    bool AddCharacterStyle(wxRichTextCharacterStyleDefinition* def);
    bool AddListStyle(wxRichTextListStyleDefinition* def);
    bool AddBoxStyle(wxRichTextBoxStyleDefinition* def);
    /// Adds by run-time kind (list, character, box, else paragraph) without
    /// the name test: the sheet takes the definition even when it already
    /// has that name, and the index keeps its first entry for the key.
    bool AddStyle(wxRichTextStyleDefinition* def);

    // Removing takes the definition out of the sheet (deleting it with
    // `deleteStyle`) and drops its index entry; an entry that maps to another
    // definition is left alone. False when the sheet does not hold it.
    bool RemoveParagraphStyle(wxRichTextStyleDefinition* def, bool deleteStyle = false);
    bool RemoveCharacterStyle(wxRichTextStyleDefinition* def, bool deleteStyle = false);
    bool RemoveListStyle(wxRichTextStyleDefinition* def, bool deleteStyle = false);
    bool RemoveBoxStyle(wxRichTextStyleDefinition* def, bool deleteStyle = false);
    /// By kind (list, paragraph, character, box); false for no known kind.
    bool RemoveStyle(wxRichTextStyleDefinition* def, bool deleteStyle = false);

    // Moves an entry after the caller renamed a definition of the viewed
    // sheet: the old key is dropped when it maps to `def`, and `def` is
    // entered under the new one. Neither the definition nor the sheet changes.
    void ReplaceParagraphStyleName(wxRichTextStyleDefinition* def, const wxString& oldName, const wxString& newName);
    void ReplaceCharacterStyleName(wxRichTextStyleDefinition* def, const wxString& oldName, const wxString& newName);

    /// The definition's attributes over those of its base chain, each base
    /// found through the index among styles of the definition's kind. A
    /// missing base or a name met twice ends the chain. Empty for null.
    wxRichTextAttr GetStyleMergedWithBase(const wxRichTextStyleDefinition* def) const;
    /// The same chain, merging the advanced attributes kept in the
    /// definitions' properties; a default record for null.
    wxRichTextAdvancedAttr GetAdvancedStyleMergedWithBase(const wxRichTextStyleDefinition* def) const;

private:
    /// Enters every own definition of the viewed sheet; later ones of the
    /// same key replace earlier ones.
    void AddStyles();
    /// The key prefix of a definition's kind, testing list before paragraph.
    static wxString GetKindPrefix(const wxRichTextStyleDefinition* def);
    wxRichTextStyleDefinition* FindByKey(const wxString& prefix, const wxString& name) const;
    /// The typed add and removal, `kind` being a kovel::stylekinds::Kind.
    bool AddOwned(int kind, wxRichTextStyleDefinition* def);
    bool RemoveOwned(int kind, wxRichTextStyleDefinition* def, bool deleteStyle);
    /// Enters `def` under the key unless the key is taken.
    void IndexIfAbsent(const wxString& prefix, wxRichTextStyleDefinition* def);
    /// Drops the key when it maps to `def`.
    void UnindexOwnEntry(const wxString& prefix, const wxString& name, const wxRichTextStyleDefinition* def);
    /// `def` and its bases, the furthest base first.
    void GetBaseChain(const wxRichTextStyleDefinition* def, wxVector<const wxRichTextStyleDefinition*>& chain) const;

    wxRichTextStyleHashMap* m_index;
    wxRichTextStyleSheet* m_styleSheet;
};

#endif
