// Named styles (character, paragraph, list and box) and the style sheets that
// own them.
#pragma once

#include <wx/dynarray.h>
#include <wx/object.h>
#include <wx/string.h>

#include "richtext/richtextattr.h"
#include "richtext/richtextproperties.h"

class wxRichTextStyleSheet;

/**
    A named set of attributes, optionally based on another style of the same
    kind whose attributes it inherits. Abstract: the four kinds derive from it.
*/
class wxRichTextStyleDefinition : public wxObject
{
    wxDECLARE_CLASS(wxRichTextStyleDefinition);

public:
    wxRichTextStyleDefinition(const wxString& name = wxEmptyString) : m_name(name) {}
    wxRichTextStyleDefinition(const wxRichTextStyleDefinition& def) : wxObject() { Copy(def); }
    ~wxRichTextStyleDefinition() override {}

    wxRichTextStyleDefinition& operator=(const wxRichTextStyleDefinition& def)
    {
        Copy(def);
        return *this;
    }

    /// Name, base style, style, description and properties.
    void Copy(const wxRichTextStyleDefinition& def);

    /// Name, base style, style and properties; the description is not compared.
    bool Eq(const wxRichTextStyleDefinition& def) const;
    bool operator==(const wxRichTextStyleDefinition& def) const { return Eq(def); }

    /// A new definition of the same kind, a copy of this one.
    virtual wxRichTextStyleDefinition* Clone() const = 0;

    /// This definition's attributes over those of its chain of base styles,
    /// each base looked up by name in `sheet` (and the sheets after it) among
    /// the definitions of this kind. A name met twice ends the chain.
    virtual wxRichTextAttr GetStyleMergedWithBase(const wxRichTextStyleSheet* sheet) const;

    void SetName(const wxString& name) { m_name = name; }
    const wxString& GetName() const { return m_name; }

    void SetDescription(const wxString& descr) { m_description = descr; }
    const wxString& GetDescription() const { return m_description; }

    /// The name of the definition this one inherits from; empty for none.
    void SetBaseStyle(const wxString& name) { m_baseStyle = name; }
    const wxString& GetBaseStyle() const { return m_baseStyle; }

    void SetStyle(const wxRichTextAttr& style) { m_style = style; }
    const wxRichTextAttr& GetStyle() const { return m_style; }
    wxRichTextAttr& GetStyle() { return m_style; }

    void SetProperties(const wxRichTextProperties& props) { m_properties = props; }
    const wxRichTextProperties& GetProperties() const { return m_properties; }
    wxRichTextProperties& GetProperties() { return m_properties; }

protected:
    wxString m_name;
    wxString m_baseStyle;
    wxString m_description;
    wxRichTextAttr m_style;
    wxRichTextProperties m_properties;
};

/// A character style.
class wxRichTextCharacterStyleDefinition : public wxRichTextStyleDefinition
{
    wxDECLARE_CLASS(wxRichTextCharacterStyleDefinition);

public:
    wxRichTextCharacterStyleDefinition(const wxString& name = wxEmptyString) : wxRichTextStyleDefinition(name) {}
    wxRichTextCharacterStyleDefinition(const wxRichTextCharacterStyleDefinition& def)
        : wxRichTextStyleDefinition(def)
    {
    }

    wxRichTextCharacterStyleDefinition& operator=(const wxRichTextCharacterStyleDefinition& def)
    {
        Copy(def);
        return *this;
    }

    wxRichTextStyleDefinition* Clone() const override { return new wxRichTextCharacterStyleDefinition(*this); }
};

/// A paragraph style, which may name the style meant for the next paragraph.
class wxRichTextParagraphStyleDefinition : public wxRichTextStyleDefinition
{
    wxDECLARE_CLASS(wxRichTextParagraphStyleDefinition);

public:
    wxRichTextParagraphStyleDefinition(const wxString& name = wxEmptyString) : wxRichTextStyleDefinition(name) {}
    wxRichTextParagraphStyleDefinition(const wxRichTextParagraphStyleDefinition& def)
        : wxRichTextStyleDefinition(def), m_nextStyle(def.m_nextStyle)
    {
    }

    wxRichTextParagraphStyleDefinition& operator=(const wxRichTextParagraphStyleDefinition& def)
    {
        Copy(def);
        return *this;
    }

    /// The common members and the next style.
    void Copy(const wxRichTextParagraphStyleDefinition& def);

    /// The common members and the next style.
    bool Eq(const wxRichTextParagraphStyleDefinition& def) const;
    bool operator==(const wxRichTextParagraphStyleDefinition& def) const { return Eq(def); }

    wxRichTextStyleDefinition* Clone() const override { return new wxRichTextParagraphStyleDefinition(*this); }

    void SetNextStyle(const wxString& name) { m_nextStyle = name; }
    const wxString& GetNextStyle() const { return m_nextStyle; }

protected:
    wxString m_nextStyle;
};

/**
    A list style: a paragraph style with attributes for ten list levels
    (0 to 9). Every test of kind that must tell a list style from a paragraph
    style tests for the list kind first.
*/
class wxRichTextListStyleDefinition : public wxRichTextParagraphStyleDefinition
{
    wxDECLARE_CLASS(wxRichTextListStyleDefinition);

public:
    enum { LevelCount = 10 };

    wxRichTextListStyleDefinition(const wxString& name = wxEmptyString) : wxRichTextParagraphStyleDefinition(name) {}
    wxRichTextListStyleDefinition(const wxRichTextListStyleDefinition& def)
        : wxRichTextParagraphStyleDefinition(def)
    {
        for (int i = 0; i < LevelCount; i++)
            m_levelStyles[i] = def.m_levelStyles[i];
    }

    wxRichTextListStyleDefinition& operator=(const wxRichTextListStyleDefinition& def)
    {
        Copy(def);
        return *this;
    }

    /// The paragraph members and the ten level attributes.
    void Copy(const wxRichTextListStyleDefinition& def);

    /// The common members and the ten levels; the next style is not compared.
    bool Eq(const wxRichTextListStyleDefinition& def) const;
    bool operator==(const wxRichTextListStyleDefinition& def) const { return Eq(def); }

    wxRichTextStyleDefinition* Clone() const override { return new wxRichTextListStyleDefinition(*this); }

    /// Replaces the attributes of a level; a level outside 0 to 9 is ignored.
    void SetLevelAttributes(int level, const wxRichTextAttr& attr);
    /// The attributes of a level; null outside 0 to 9.
    wxRichTextAttr* GetLevelAttributes(int level);
    const wxRichTextAttr* GetLevelAttributes(int level) const;

    /// Fresh attributes for a level holding only the bullet style and the left
    /// indent with its sub-indent; a bullet symbol becomes the bullet text for
    /// symbol bullets, else the bullet name.
    void SetAttributes(int level, int leftIndent, int leftSubIndent, int bulletStyle,
                       const wxString& bulletSymbol = wxEmptyString);

    int GetLevelCount() const { return LevelCount; }

    /// The level a paragraph with this left indent (tenths of a millimetre)
    /// belongs to: the level before the first whose indent exceeds it, 0 when
    /// level 0's already does, 9 when none does.
    int FindLevelForIndent(int indent) const;

    /// The level's attributes for this indent with the list style and then
    /// `paraStyle` applied over them; the level's indents are kept.
    wxRichTextAttr CombineWithParagraphStyle(int indent, const wxRichTextAttr& paraStyle,
                                             const wxRichTextStyleSheet* styleSheet = nullptr) const;

    /// GetCombinedStyleForLevel(FindLevelForIndent(indent), styleSheet).
    wxRichTextAttr GetCombinedStyle(int indent, const wxRichTextStyleSheet* styleSheet = nullptr) const;

    /// The level's attributes with the list style (merged with its bases when
    /// a sheet is given) applied over them; the level's indents are kept.
    /// Empty attributes for a level outside 0 to 9.
    wxRichTextAttr GetCombinedStyleForLevel(int level, const wxRichTextStyleSheet* styleSheet = nullptr) const;

protected:
    wxRichTextAttr m_levelStyles[LevelCount];
};

/// A box style; its name is carried in the box part of its attributes.
class wxRichTextBoxStyleDefinition : public wxRichTextStyleDefinition
{
    wxDECLARE_CLASS(wxRichTextBoxStyleDefinition);

public:
    wxRichTextBoxStyleDefinition(const wxString& name = wxEmptyString) : wxRichTextStyleDefinition(name) {}
    wxRichTextBoxStyleDefinition(const wxRichTextBoxStyleDefinition& def) : wxRichTextStyleDefinition(def) {}

    wxRichTextBoxStyleDefinition& operator=(const wxRichTextBoxStyleDefinition& def)
    {
        Copy(def);
        return *this;
    }

    wxRichTextStyleDefinition* Clone() const override { return new wxRichTextBoxStyleDefinition(*this); }
};

WX_DEFINE_ARRAY_PTR(wxRichTextStyleDefinition*, wxRichTextStyleDefinitionPtrArray);

/**
    The named styles of one document or project: four ordered lists, one per
    kind, of definitions that the sheet owns. Sheets can be chained (previous
    and next links, not owned); lookups with recursion continue along the
    next links.
*/
class wxRichTextStyleSheet : public wxObject
{
    wxDECLARE_CLASS(wxRichTextStyleSheet);

public:
    wxRichTextStyleSheet() : m_previousSheet(nullptr), m_nextSheet(nullptr) {}
    wxRichTextStyleSheet(const wxRichTextStyleSheet& sheet) : wxObject(), m_previousSheet(nullptr), m_nextSheet(nullptr)
    {
        Copy(sheet);
    }
    /// Deletes every definition and unlinks the sheet from its chain.
    ~wxRichTextStyleSheet() override;

    wxRichTextStyleSheet& operator=(const wxRichTextStyleSheet& sheet)
    {
        Copy(sheet);
        return *this;
    }

    /// Replaces all definitions by copies of `sheet`'s (character, paragraph,
    /// list, box; each in list order) and takes its description, name and
    /// properties. The chain links are not copied.
    void Copy(const wxRichTextStyleSheet& sheet);

    /// Always false: a sheet never equals another sheet, not even its copy, so
    /// an edited copy always counts as changed.
    bool operator==(const wxRichTextStyleSheet& sheet) const;

    // Adding writes the definition's own name into its attributes and takes
    // ownership. The same object added again keeps one entry. A definition
    // that this sheet already holds in another list is refused (false), since
    // two entries would delete it twice.
    bool AddCharacterStyle(wxRichTextCharacterStyleDefinition* def);
    bool AddParagraphStyle(wxRichTextParagraphStyleDefinition* def);
    bool AddListStyle(wxRichTextListStyleDefinition* def);
    bool AddBoxStyle(wxRichTextBoxStyleDefinition* def);
    /// Adds by run-time kind, testing list, paragraph, character and box in
    /// that order; false for a definition of none of them.
    bool AddStyle(wxRichTextStyleDefinition* def);

    // Removing finds the definition by identity in the list of its kind; false
    // when it is not there. Without deleteStyle the caller owns it afterwards.
    bool RemoveCharacterStyle(wxRichTextStyleDefinition* def, bool deleteStyle = false);
    bool RemoveParagraphStyle(wxRichTextStyleDefinition* def, bool deleteStyle = false);
    bool RemoveListStyle(wxRichTextStyleDefinition* def, bool deleteStyle = false);
    bool RemoveBoxStyle(wxRichTextStyleDefinition* def, bool deleteStyle = false);
    /// Tries the paragraph, character, list and box lists in that order.
    bool RemoveStyle(wxRichTextStyleDefinition* def, bool deleteStyle = false);

    // Finding by exact, case-sensitive name: the first in list order; with
    // recursion the next sheets are searched the same way.
    wxRichTextCharacterStyleDefinition* FindCharacterStyle(const wxString& name, bool recurse = true) const;
    wxRichTextParagraphStyleDefinition* FindParagraphStyle(const wxString& name, bool recurse = true) const;
    wxRichTextListStyleDefinition* FindListStyle(const wxString& name, bool recurse = true) const;
    wxRichTextBoxStyleDefinition* FindBoxStyle(const wxString& name, bool recurse = true) const;
    /// Any kind, tried in the order list, paragraph, character, box.
    wxRichTextStyleDefinition* FindStyle(const wxString& name, bool recurse = true) const;

    /// Deletes every definition of the four lists.
    void DeleteStyles();

    size_t GetCharacterStyleCount() const { return m_characterStyleDefinitions.GetCount(); }
    size_t GetParagraphStyleCount() const { return m_paragraphStyleDefinitions.GetCount(); }
    size_t GetListStyleCount() const { return m_listStyleDefinitions.GetCount(); }
    size_t GetBoxStyleCount() const { return m_boxStyleDefinitions.GetCount(); }

    wxRichTextCharacterStyleDefinition* GetCharacterStyle(size_t n) const;
    wxRichTextParagraphStyleDefinition* GetParagraphStyle(size_t n) const;
    wxRichTextListStyleDefinition* GetListStyle(size_t n) const;
    wxRichTextBoxStyleDefinition* GetBoxStyle(size_t n) const;

    // A sheet already in a chain leaves it first, so no chain can loop.

    /// Puts this sheet into a chain just before `before`. False, linking
    /// nothing, when `before` is null or this sheet itself.
    bool InsertSheet(wxRichTextStyleSheet* before);
    /// Links this sheet after the last sheet of `after`'s chain. False, linking
    /// nothing, when `after` is null or this sheet itself.
    bool AppendSheet(wxRichTextStyleSheet* after);
    /// Joins the neighbours to each other and clears this sheet's links.
    void Unlink();

    wxRichTextStyleSheet* GetNextSheet() const { return m_nextSheet; }
    wxRichTextStyleSheet* GetPreviousSheet() const { return m_previousSheet; }

    void SetName(const wxString& name) { m_name = name; }
    const wxString& GetName() const { return m_name; }

    void SetDescription(const wxString& descr) { m_description = descr; }
    const wxString& GetDescription() const { return m_description; }

    const wxRichTextProperties& GetProperties() const { return m_properties; }
    wxRichTextProperties& GetProperties() { return m_properties; }
    void SetProperties(const wxRichTextProperties& props) { m_properties = props; }

protected:
    bool HoldsDefinition(const wxRichTextStyleDefinition* def) const;
    bool AddToList(wxRichTextStyleDefinitionPtrArray& list, wxRichTextStyleDefinition* def);
    static bool RemoveFromList(wxRichTextStyleDefinitionPtrArray& list, wxRichTextStyleDefinition* def,
                               bool deleteStyle);
    static void DeleteList(wxRichTextStyleDefinitionPtrArray& list);
    static wxRichTextStyleDefinition* FindInList(const wxRichTextStyleDefinitionPtrArray& list,
                                                 const wxString& name);

    wxString m_description;
    wxString m_name;

    wxRichTextStyleDefinitionPtrArray m_characterStyleDefinitions;
    wxRichTextStyleDefinitionPtrArray m_paragraphStyleDefinitions;
    wxRichTextStyleDefinitionPtrArray m_listStyleDefinitions;
    wxRichTextStyleDefinitionPtrArray m_boxStyleDefinitions;

    wxRichTextStyleSheet* m_previousSheet;
    wxRichTextStyleSheet* m_nextSheet;

    wxRichTextProperties m_properties;
};
