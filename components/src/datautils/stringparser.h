// Reading a text from the front, one character, space run, word or quoted
// string at a time: used for the field instructions of imported documents.
#pragma once

#include <wx/string.h>

/**
    Holds the unread rest of a text and consumes it from the front.
    Inside words and strings, a backslash followed by a double quotation mark
    stands for the quotation mark; any other backslash is kept as it is.
*/
class wxStringParser
{
public:
    explicit wxStringParser(const wxString& text = wxEmptyString) : m_text(text), m_pos(0) {}

    /// The first unread character, or 0 when nothing remains.
    wchar_t GetFirst() const;

    /// True when something remains and it starts with \a ch.
    bool StartCharacterIs(const wchar_t& ch) const;

    /// Removes and returns the first character; 0 when nothing remains.
    wchar_t ConsumeFirst();

    /// Removes leading spaces (code 32 only); always true.
    bool ConsumeSpace();

    /**
        Reads a string that may be enclosed in double quotation marks. An
        unquoted string ends before a space; a quoted one at its closing mark,
        which is consumed. A non-empty \a terminator ends the string where the
        rest begins with it, and is not consumed. Always true.
    */
    bool ConsumeString(wxString& result, const wxString& terminator = wxEmptyString);

    /**
        Skips leading spaces and reads one unquoted word; the space that ends
        it is consumed, a terminator (when not empty) is not. Quotation marks
        are ordinary characters here. Always true.
    */
    bool ConsumeSymbol(wxString& result, const wxString& terminator = wxEmptyString);

    bool IsEmpty() const { return m_pos >= m_text.length(); }

    /// The unread rest.
    wxString GetRest() const { return m_text.Mid(m_pos); }

private:
    // True when the unread rest begins with the text.
    bool RestStartsWith(const wxString& text) const;

    // Appends the character (or escaped quotation mark) at the front to the
    // result and consumes it.
    void ConsumeCharacterInto(wxString& result);

    // The whole text and the position of the first unread character: reading
    // moves the position instead of copying the rest for every character.
    wxString m_text;
    size_t m_pos;
};
