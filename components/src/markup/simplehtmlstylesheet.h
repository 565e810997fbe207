// A light CSS style sheet: the rules of style elements, linked sheets and
// style attributes, read into styles the HTML importer looks up by element or
// class name. The sheet is a tag whose children are its styles, in the order
// they were added. Rules of the same simple selector merge into one style,
// later declarations after earlier ones, so applying them in order lets the
// later ones win.
#pragma once

#include "markup/simplehtmlstyle.h"

#include <wx/arrstr.h>
#include <wx/hashmap.h>

#include <unordered_map>

class wxSimpleHtmlStyleSheet : public wxSimpleHtmlTag
{
public:
    explicit wxSimpleHtmlStyleSheet(const wxString& name = wxS("StyleSheet"))
        : wxSimpleHtmlTag(name, StyleSheet) {}
    // The name index points into this sheet's own styles.
    wxSimpleHtmlStyleSheet(const wxSimpleHtmlStyleSheet&) = delete;
    wxSimpleHtmlStyleSheet& operator=(const wxSimpleHtmlStyleSheet&) = delete;

    /// Reads the rules of a style sheet text and adds them. No CSS is
    /// rejected; always true.
    bool ParseStyleDefinitions(const wxString& css);
    /// Replaces the declarations of `style` by those of a declaration list
    /// such as a "style" attribute. Always true.
    bool ParseInlineStyle(wxSimpleHtmlTag* style, const wxString& css);

    /// Takes ownership of `style`. With `merge`, a simple selector that
    /// FindClass already knows has its declarations appended to the known
    /// style, and `style` is deleted; otherwise it is appended to the sheet.
    void AddStyle(wxSimpleHtmlStyle* style, bool merge);

    /// The first style named exactly `name` or "." followed by `name`.
    wxSimpleHtmlStyle* FindClass(const wxString& name) const;
    /// The first style of a simple selector whose element or class name is
    /// `name`, or whose last "."-part is `name`; in the second case `parents`
    /// receives the parts before it ("p.note" gives "p" for "note").
    wxSimpleHtmlStyle* FindClass(const wxString& name, wxArrayString& parents) const;

    /// Appends copies of the declarations of `source` after those of `target`.
    static void Merge(wxSimpleHtmlTag* target, const wxSimpleHtmlTag* source);

    /// Builds and appends a style named `name` for an element carrying the
    /// blank-separated `classes`: the declarations of each class's style in
    /// turn. The sheet owns the result.
    wxSimpleHtmlStyle* CreateCombinedClass(const wxString& classes, const wxString& name);

    /// A new sheet with the look of plain HTML elements; the caller owns it.
    static wxSimpleHtmlStyleSheet* CreateStandardSheet();

    // Scanning of the CSS being read, at the position.
    bool Eof() const { return Eof(m_position); }
    bool Eof(int index) const { return index < 0 || index >= m_length; }
    int GetChar() const { return GetChar(m_position); }
    int GetChar(int index) const { return Eof(index) ? -1 : static_cast<int>(m_text[index].GetValue()); }
    static bool IsWhitespace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    /// Skips whitespace and comments. Unless `all`, then steps back one
    /// character, except when nothing was skipped, a "<" follows or a line
    /// feed was the last character skipped.
    void EatWhitespace(bool all = true);
    /// Skips whitespace and comments from a caller's index.
    void EatWhitespace(int& index);
    /// Compares the next characters with `text` ignoring case; moves past
    /// them when equal and `consume` is set.
    bool Matches(const wxString& text, bool consume = false);
    /// Appends characters up to one of `stops`, the end or, unless
    /// `allowBlanks`, whitespace; the stopping character is left unread.
    void ReadLiteral(wxString& out, const wxString& stops, bool allowBlanks);
    /// Reads a quoted string (either quote, no escapes, closing quote
    /// consumed); false, reading nothing, when no quote is at the position.
    bool ReadString(wxString& out);

private:
    // The index of names kept beside the child list, so that looking a style
    // up never walks the sheet.
    struct IndexEntry
    {
        wxSimpleHtmlStyle*  style = nullptr;
        size_t              order = 0;
        bool                byLeafClass = false;
    };
    using NameIndex = std::unordered_map<wxString, IndexEntry, wxStringHash, wxStringEqual>;

    // Styles are added only through AddStyle and CreateCombinedClass, which
    // keep the indexes up to date. A style is indexed under the name it had
    // when added: the importer never renames the styles of a sheet.
    using wxSimpleHtmlTag::AppendTag;
    using wxSimpleHtmlTag::ClearChildren;

    void AppendStyle(wxSimpleHtmlStyle* style);
    void StartReading(const wxString& css);
    // Skips an at-rule that holds no declarations, up to and past its ";".
    bool SkipStatementAtRule();
    // Reads one "{...}" declaration block into `style`.
    void ReadDeclarationBlock(wxSimpleHtmlTag* style);

    int         m_position = -1;
    int         m_length = 0;
    wxString    m_text;

    size_t      m_styleCount = 0;
    // The first style of each exact name.
    NameIndex   m_byName;
    // The first simple-selector style of each element or class name, or of
    // each last "."-part: what FindClass(name, parents) looks for.
    NameIndex   m_byClass;
};
