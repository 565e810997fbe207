// Keyword substitution: texts written for covers and templates may hold
// keywords (literal texts such as "%TITLE%") that stand for values known only
// at output time. wxKeywordProvider is the base of every keyword source; its
// own table binds keywords to string variables owned by the caller, and
// derived providers that compute their values override the public entry
// points.
#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/object.h>
#include <wx/string.h>


/// One table entry: a keyword and the variable whose current text replaces
/// it. The variable is not owned; it must outlive the provider's use.
class wxKeywordEntry : public wxObject
{
public:
    wxKeywordEntry(const wxString& keyword, wxString* value)
        : m_keyword(keyword), m_value(value) {}

    const wxString& GetKeyword() const { return m_keyword; }
    wxString* GetValue() const { return m_value; }

private:
    wxString  m_keyword;
    wxString* m_value;
};

WX_DECLARE_OBJARRAY(wxKeywordEntry, wxKeywordEntryArray);

class wxKeywordProvider : public wxObject
{
public:
    wxKeywordProvider() { Init(); }

    void Init() {}

    /// Replaces the keywords in @a text; the entry point for consumers.
    virtual bool PerformSubstitutions(wxString& text) const { return DoKeywordSubstitutions(text); }
    /// The keywords this provider knows, for keyword menus and the like.
    virtual wxArrayString EnumerateKeywords() const { return DoKeywordEnumeration(); }
    /// The current text of the first entry whose keyword equals @a keyword
    /// exactly (case-sensitive); empty when there is none.
    virtual wxString GetKeywordValue(const wxString& keyword) const;
    /// Binds @a keyword to @a value, after the entries already there. An
    /// empty keyword (it would match everywhere) or a null variable is not
    /// added.
    virtual void AddKeyword(const wxString& keyword, wxString* value);

    /// Replaces the table's keywords in @a text: one replace-all pass per
    /// entry, in table order, each over the result of the one before, so a
    /// later keyword inside an earlier entry's value is replaced too. A
    /// value is never searched within its own pass, so nothing loops.
    /// Returns true.
    virtual bool DoKeywordSubstitutions(wxString& text) const;
    /// The table's keywords in ascending, case-sensitive order, duplicates
    /// kept.
    virtual wxArrayString DoKeywordEnumeration() const;

    const wxKeywordEntryArray& GetEntries() const { return m_entries; }

private:
    wxKeywordEntryArray m_entries;

    wxDECLARE_DYNAMIC_CLASS(wxKeywordProvider);
};
