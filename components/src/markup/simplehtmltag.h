// Tokens of the light HTML parser: attributes and tags.
//
// A parsed page is one root tag ("TOPLEVEL") whose children are the tokens in
// source order; nesting is not built into the tree. The same classes store CSS
// style sheets (a sheet is a tag whose children are styles, a style keeps its
// declarations as attributes), which is why the tag has a virtual destructor.
#pragma once

#include <wx/string.h>

class wxOutputStream;

/// One attribute of a tag: name and value as written, quotes removed, nothing
/// decoded. The owning tag deletes the whole list.
class wxSimpleHtmlAttribute
{
public:
    wxSimpleHtmlAttribute(const wxString& name, const wxString& value)
        : m_name(name), m_value(value) {}
    /// A copy starts with no next attribute.
    wxSimpleHtmlAttribute(const wxSimpleHtmlAttribute& attr)
        : m_name(attr.m_name), m_value(attr.m_value) {}
    /// Copies name and value; the place in a list is kept.
    wxSimpleHtmlAttribute& operator=(const wxSimpleHtmlAttribute& attr) { Copy(attr); return *this; }

    void Copy(const wxSimpleHtmlAttribute& attr) { m_name = attr.m_name; m_value = attr.m_value; }

    const wxString& GetName() const { return m_name; }
    const wxString& GetValue() const { return m_value; }
    wxSimpleHtmlAttribute* GetNextAttribute() const { return m_next; }

private:
    friend class wxSimpleHtmlTag;

    wxString                m_name;
    wxString                m_value;
    wxSimpleHtmlAttribute*  m_next = nullptr;
};

/// One token of a parsed page, or the root of a token list.
class wxSimpleHtmlTag
{
public:
    /// Kinds of token (the type field).
    enum
    {
        Text = 0,       ///< a run of text, name "TEXT"
        TopLevel = 1,   ///< the root made by the parser, name "TOPLEVEL"
        Open = 2,       ///< a start tag (also an XML declaration)
        Close = 3,      ///< an end tag
        Directive = 4,  ///< "<!" markup other than a comment
        Entity = 5,     ///< an entity reference, named by what stood between "&" and ";"
        StyleSheet = 6, ///< a CSS style sheet
        Style = 7,      ///< one CSS rule
        Unset = 8       ///< made by the default constructor
    };

    wxSimpleHtmlTag() = default;
    wxSimpleHtmlTag(const wxString& name, int type) : m_name(name), m_type(type) {}
    /// Deep copy; the copy takes the source's parent link but is in no list.
    wxSimpleHtmlTag(const wxSimpleHtmlTag& tag);
    wxSimpleHtmlTag& operator=(const wxSimpleHtmlTag& tag);
    /// Virtual because style sheets and styles derive from the tag and are
    /// deleted by their parents through tag pointers.
    virtual ~wxSimpleHtmlTag();

    /// Replaces everything but the parent and next links by a deep copy of
    /// `tag`: name, type, level, text, attributes and children in order.
    void Copy(const wxSimpleHtmlTag& tag);

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    /// Compares the name ignoring case.
    bool NameIs(const wxString& name) const { return m_name.IsSameAs(name, false); }

    int GetType() const { return m_type; }
    bool IsOpen() const { return m_type == Open; }
    bool IsClose() const { return m_type == Close; }

    const wxString& GetText() const { return m_text; }
    void SetText(const wxString& text) { m_text = text; }
    int GetLevel() const { return m_level; }
    void SetLevel(int level) { m_level = level; }

    wxSimpleHtmlTag* GetNext() const { return m_next; }
    wxSimpleHtmlTag* GetParent() const { return m_parent; }
    wxSimpleHtmlTag* GetChildren() const { return m_children; }
    wxSimpleHtmlAttribute* GetFirstAttribute() const { return m_attributes; }

    /// Appends `tag` (owned from now on) to the children and becomes its parent.
    void AppendTag(wxSimpleHtmlTag* tag);
    /// Appends a new attribute; a name already present is added again.
    void AppendAttribute(const wxString& name, const wxString& value);

    /// The first attribute whose name equals `name` ignoring case, or null.
    wxSimpleHtmlAttribute* FindAttribute(const wxString& name) const;
    bool HasAttribute(const wxString& name) const { return FindAttribute(name) != nullptr; }
    /// True when the attribute exists and its value equals `value` ignoring case.
    bool HasAttribute(const wxString& name, const wxString& value) const;
    /// Copies the first matching attribute's value into `value`; false, leaving
    /// `value` alone, when there is none.
    bool GetAttributeValue(wxString& value, const wxString& name) const;
    wxString GetAttributeValue(const wxString& name) const;

    int GetAttributeCount() const;
    wxSimpleHtmlAttribute* GetAttribute(int index) const;
    int GetChildCount() const;
    wxSimpleHtmlTag* GetChild(int index) const;

    /// The child of `parent` just before this tag; null when this is the first
    /// child or not a child of `parent`.
    wxSimpleHtmlTag* GetPrevious(const wxSimpleHtmlTag* parent) const;

    /// The first tag after this one along the next links whose name matches
    /// ignoring case and, when `attributeName` is not empty, that has that
    /// attribute. This tag is not examined.
    wxSimpleHtmlTag* FindTag(const wxString& name, const wxString& attributeName = wxEmptyString) const;

    /// From this tag along the next links, appends the text of every text
    /// token to `text` until an end tag named `name` (any case) or the end.
    bool FindTextUntilTagClose(wxString& text, const wxString& name) const;

    /// All the text below this tag (entity references left out); the tag's own
    /// text for a childless text token.
    wxString GetTagText() const;

    void ClearAttributes();
    void ClearChildren();

    /// Writes this tag and its children back as markup, in UTF-8; false when
    /// the stream failed.
    bool Write(wxOutputStream& stream) const;

private:
    // Name, type, level, text and attributes of `tag`; no children, no links.
    void CopyOwnFields(const wxSimpleHtmlTag& tag);
    // The markup of this tag alone, without its children.
    void WriteOwnMarkup(wxString& out) const;

    wxString                m_name;
    int                     m_type = Unset;
    int                     m_level = 0;
    wxString                m_text;
    wxSimpleHtmlAttribute*  m_attributes = nullptr;
    // Not in the written model: appending stays constant-time even for a
    // hand-written tag with a huge attribute list.
    wxSimpleHtmlAttribute*  m_lastAttribute = nullptr;
    wxSimpleHtmlTag*        m_children = nullptr;
    wxSimpleHtmlTag*        m_lastChild = nullptr;
    wxSimpleHtmlTag*        m_next = nullptr;
    wxSimpleHtmlTag*        m_parent = nullptr;
};
