// The project's collection of named style sheets and the keyboard shortcuts
// of their styles, in a stream of its own (the project's data stream and
// ".stylesheet" files).
#pragma once

#include "shortcuts/shortcuts.h"

#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class wxInputStream;
class wxOutputStream;
class wxRichTextStyleSheet;
class wxStringTable;

/// An ordered list of owned style sheets plus the shortcuts of their styles.
/// Sheet names need not be unique; lookups give the first match. Copies
/// take the other's sheets but keep their own shortcuts.
class wxStyleSheetDatabase : public wxObject
{
public:
    wxStyleSheetDatabase() { Init(); }
    wxStyleSheetDatabase(const wxStyleSheetDatabase& db) : wxObject() { Init(); Copy(db); }
    ~wxStyleSheetDatabase() override;

    wxStyleSheetDatabase& operator=(const wxStyleSheetDatabase& db)
    {
        Copy(db);
        return *this;
    }
    /// Same count of sheets and each equal to its counterpart; shortcuts are not compared.
    bool operator==(const wxStyleSheetDatabase& db) const;

    void Init() {}
    /// Destroys all sheets; the shortcuts stay.
    void Clear();
    /// Replaces the sheets with copies of db's; the shortcuts stay.
    void Copy(const wxStyleSheetDatabase& db);

    wxRichTextStyleSheet* FindStyleSheet(const wxString& name) const;
    int GetStyleSheetIndex(const wxString& name) const;
    /// Appends a copy of sheet; returns the stored copy.
    wxRichTextStyleSheet* Add(const wxRichTextStyleSheet& sheet);
    /// Destroys the sheet at index; an index out of range does nothing. True.
    bool Delete(int index);

    size_t GetCount() const { return m_styleSheets.size(); }
    wxRichTextStyleSheet* GetStyleSheet(size_t n) const { return n < m_styleSheets.size() ? m_styleSheets[n] : nullptr; }

    const wxShortcuts& GetStyleShortcuts() const { return m_shortcuts; }
    wxShortcuts& GetStyleShortcuts() { return m_shortcuts; }

    /// Writes the database stream. True.
    bool Save(wxOutputStream& stream) const;
    /** Replaces the content from a database stream; the font table (may be
        null) substitutes face names. False, with the database unchanged,
        for a count out of range or a damaged or truncated stream. */
    bool Load(wxInputStream& stream, wxStringTable* fontTable);
    /// Writes the stream to a file, safely; false when it cannot be written.
    bool Save(const wxString& filename) const;
    /// Checks the file's header, then loads it; false, unchanged, when it cannot be read or fails.
    bool Load(const wxString& filename, wxStringTable* fontTable);

    /** Rebuilds the shortcut list from all of the application's shortcuts:
        the used paragraph- and character-style shortcuts whose style one of
        the sheets holds, each category and name once. */
    void AssignStyleShortcuts(const wxShortcuts& shortcuts);

    /// The most sheets a stream may announce.
    static const int MaxSheets = 10000;

private:
    std::vector<wxRichTextStyleSheet*> m_styleSheets;
    wxShortcuts m_shortcuts;

    wxDECLARE_CLASS(wxStyleSheetDatabase);
};
