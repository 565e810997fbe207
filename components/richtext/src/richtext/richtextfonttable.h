// The shared cache of fonts made for character attributes.
#pragma once

#include <wx/font.h>
#include <wx/hashmap.h>
#include <wx/object.h>

#include "richtext/richtextattr.h"

WX_DECLARE_STRING_HASH_MAP(wxFont, wxRichTextFontTableHashMap);

/// The data shared by copies of a font table: fonts keyed by a description
/// of the attributes they were made for.
class wxRichTextFontTableData : public wxObjectRefData
{
public:
    wxRichTextFontTableData() : m_hashMap(100) {}

    /// The font for the character attributes at `fontScale`, made once for
    /// each distinct description and kept.
    wxFont FindFont(const wxRichTextAttr& fontSpec, double fontScale);

    wxRichTextFontTableHashMap m_hashMap;
};

/**
    A reference-counted font cache: copies share the cached fonts and each
    keeps its own font scale, which multiplies every font size handed out.
*/
class wxRichTextFontTable : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextFontTable);

public:
    wxRichTextFontTable();
    wxRichTextFontTable(const wxRichTextFontTable& table);
    ~wxRichTextFontTable() override {}

    wxRichTextFontTable& operator=(const wxRichTextFontTable& table);

    /// True when both tables share the same data.
    bool operator==(const wxRichTextFontTable& table) const;
    bool operator!=(const wxRichTextFontTable& table) const { return !(*this == table); }

    bool IsOk() const { return m_refData != nullptr; }

    /// The font for the character attributes at this table's scale; an
    /// invalid font when the table has no data.
    wxFont FindFont(const wxRichTextAttr& fontSpec);

    /// Empties the shared cache.
    void Clear();

    /// Stores the scale; the cache is emptied when the scale changes.
    void SetFontScale(double fontScale);
    double GetFontScale() const { return m_fontScale; }

protected:
    double m_fontScale;
};
