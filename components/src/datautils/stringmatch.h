// Lists of wildcard patterns, such as "Heading*|Title" or "!Note*|Quote",
// that settings and build options use to name styles, presets and folders.
#pragma once

#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>

/// Flag bits of wxStringMatch.
enum
{
    /// Trim white space around each alternative when compiling.
    wxSTRING_MATCH_TRIM = 0x01,
    /// A leading "!" negates the whole list.
    wxSTRING_MATCH_ALLOW_NEGATION = 0x02
};

/**
    A list of alternatives, each a wildcard pattern ("*", "?", with "\*" and
    "\?" for the literal characters), separated by "|" or by other separator
    characters. A text matches the list when it matches any alternative as a
    whole (case-sensitive); a negated list turns the answer round.
*/
class wxStringMatch : public wxObject
{
public:
    /// No patterns, the given flags, separators "|".
    explicit wxStringMatch(long flags = 0);

    /// Compiles the pattern text; \a trim sets wxSTRING_MATCH_TRIM.
    wxStringMatch(const wxString& patterns, const wxString& separators = wxT("|"), bool trim = false);

    /// Compiles the pattern text with the given flags.
    wxStringMatch(const wxString& patterns, long flags, const wxString& separators = wxT("|"));

    ~wxStringMatch() override = default;

    /// Replaces the patterns with those of the text; always true.
    bool Compile(const wxString& patterns, bool trim = false);

    /// True when the text matches an alternative (false when negated).
    bool Matches(const wxString& text) const;

    /// As Matches(text); \a index receives the matching alternative's index or -1.
    bool Matches(const wxString& text, int& index) const;

    /// Removes all patterns and the negation.
    void Clear();

    /// Copies the negation, flags and patterns (the separators stay).
    void Copy(const wxStringMatch& other);

    /// Flags 0, no negation, separators "|".
    void Init();

    const wxArrayString& GetPatterns() const { return m_patterns; }
    const wxString& GetSeparators() const { return m_separators; }
    long GetFlags() const { return m_flags; }
    bool IsNegated() const { return m_negated; }

private:
    wxArrayString m_patterns;
    wxString m_separators;
    long m_flags;
    bool m_negated;
};
