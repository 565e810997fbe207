// The light HTML parser: a forgiving single-pass tokenizer.
//
// Any text is accepted. Every character ends up in a token or is skipped by a
// fixed rule, so callers see a predictable sequence even for broken pages. The
// tokens are the children, in source order, of one root tag "TOPLEVEL"; callers
// match start and end tags themselves, helped by wxSimpleHtmlRecursionHelper.
#pragma once

#include "markup/simplehtmltag.h"

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/hashmap.h>
#include <wx/object.h>

#include <unordered_map>

class wxInputStream;
class wxOutputStream;

class wxSimpleHtmlParser : public wxObject
{
public:
    wxSimpleHtmlParser() = default;
    ~wxSimpleHtmlParser() override;

    /// Reads a text file in `encoding` (UTF-8 when empty) and parses its
    /// lines joined by line feeds; false, keeping the previous tree, when the
    /// file cannot be read or holds bytes that are not valid in the encoding.
    bool ParseFile(const wxString& path, const wxString& encoding = wxEmptyString);
    /// Reads the stream to its end in `encoding` (UTF-8 when empty) and parses
    /// its lines, each followed by a line feed; false, keeping the previous
    /// tree, on a read error or bytes that are not valid in the encoding.
    bool ParseStream(wxInputStream& stream, const wxString& encoding = wxEmptyString);
    /// Parses `text`, replacing the previous tree.
    bool ParseString(const wxString& text);

    wxSimpleHtmlTag* GetTopLevelTag() const { return m_topLevel; }

    /// Deletes the tree and forgets the text.
    void Clear();

    /// Writes the tree back as markup, in UTF-8.
    bool Write(wxOutputStream& stream);
    /// Writes the markup to `path` through a temporary file beside it; false
    /// when the file cannot be written.
    bool WriteFile(const wxString& path);

    // Walking operations for callers.

    /// Moves `tag` forward while it points at a "TEXT" token.
    static void EatText(wxSimpleHtmlTag** tag);
    /// Strips leading whitespace from the "TEXT" tokens after `tag`, stopping at
    /// the first that keeps some text or at the first other token.
    static void EatWhitespaceTagsAfter(wxSimpleHtmlTag* tag);
    /// Removes one leading line feed from the text token after `tag` (passing
    /// over one empty text token).
    static void EatNewLineAfter(wxSimpleHtmlTag* tag);

    // Scanning steps, each working at the current position.

    /// The character at the position (or `index`), or -1 at the end.
    int GetChar() const { return GetChar(m_pos); }
    int GetChar(int index) const;
    bool Eof() const { return Eof(m_pos); }
    bool Eof(int index) const { return index < 0 || index >= m_length; }
    /// Whether `text` follows, ignoring case; moves past it when `consume`.
    bool Matches(const wxString& text, bool consume);
    /// Skips whitespace; with `all` false the last whitespace character of
    /// the run is left unread.
    void EatWhitespace(bool all = true);
    void EatWhitespace(int& index);

    static bool IsWhitespace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool IsAlpha(int c);
    static bool IsNumeric(int c);
    static bool IsWordChar(int c);
    static bool IsTagStartBracket(int c) { return c == '<'; }
    static bool IsTagEndBracket(int c) { return c == '>'; }
    bool IsWord() const { return IsAlpha(GetChar()); }
    bool IsString() const { return GetChar() == '"' || GetChar() == '\''; }
    bool IsPreformatted() const { return m_preDepth > 0; }
    bool IsComment() { return Matches(wxS("<!--"), false); }
    bool IsDirective() { return Matches(wxS("<!"), false); }
    bool IsTagClose() { return Matches(wxS("</"), false); }

    /// An element name: a letter or ":", then letters, digits, "-", "_", "."
    /// or ":". False, reading nothing, when no name starts at the position.
    bool ReadWord(wxString& word, bool consume = true);
    /// A quoted string without its quotes; runs to the end when unclosed.
    bool ReadString(wxString& str, bool consume = true);
    /// A run of digits, "-" and ".".
    bool ReadNumber(wxString& number, bool consume = true);
    /// Characters up to whitespace, ">", "=" or the end; always true.
    bool ReadLiteral(wxString& literal, bool consume = true);

    /// A comment; a text token while a style element is open, else null.
    wxSimpleHtmlTag* ParseComment();
    wxSimpleHtmlTag* ParseDirective();
    wxSimpleHtmlTag* ParseTagClose();
    wxSimpleHtmlTag* ParseTagHeader(bool& selfClosed);
    bool ParseAttributes(wxSimpleHtmlTag* tag);
    bool ParseText(wxString& text);
    /// The token loop: appends every token of the text to `parent`.
    bool ParseHtml(wxSimpleHtmlTag* parent);

private:
    wxSimpleHtmlTag* ParseEntity();

    wxSimpleHtmlTag*    m_topLevel = nullptr;
    int                 m_pos = 0;
    int                 m_length = 0;
    wxString            m_text;
    wxSimpleHtmlTag*    m_currentStyle = nullptr;
    int                 m_preDepth = 0;

    wxDECLARE_NO_COPY_CLASS(wxSimpleHtmlParser);
};

/// Gives start and end tags a nesting level per element name, so that a
/// caller walking the flat token list can skip a whole nested element.
class wxSimpleHtmlRecursionHelper
{
public:
    /// Adds 1 to the counter of `name` and returns the new value.
    int StartTag(const wxString& name);
    /// 0 when `name` was never started; otherwise the counter, which is then
    /// lowered by 1.
    int EndTag(const wxString& name);
    int GetTagCount(const wxString& name) const;

    /// Sets the level of every start and end tag among the children of the
    /// parser's root. Names count apart by case ("TD" is not "td").
    void AssignLevels(wxSimpleHtmlParser& parser);

    /// When `*tag` is a start tag named `name` (any case) deeper than `level`,
    /// moves it past the end tag of the same name and level and returns true;
    /// if none follows `*tag` becomes null and the result is false. Otherwise
    /// leaves `*tag` alone and returns false.
    static bool SkipDeeperElement(wxSimpleHtmlTag** tag, const wxString& name, int level);

private:
    int FindName(const wxString& name) const;

    wxArrayString   m_names;
    wxArrayInt      m_counts;
    // Index into the two arrays by name, so that a page with many distinct
    // element names is not counted in quadratic time.
    std::unordered_map<wxString, int, wxStringHash, wxStringEqual> m_index;
};
