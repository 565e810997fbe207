// Style definitions: the four kinds, merging with base styles, list levels.

#include "richtext/richtextstyles.h"

#include <set>
#include <vector>

wxIMPLEMENT_ABSTRACT_CLASS(wxRichTextStyleDefinition, wxObject);
wxIMPLEMENT_CLASS(wxRichTextCharacterStyleDefinition, wxRichTextStyleDefinition);
wxIMPLEMENT_CLASS(wxRichTextParagraphStyleDefinition, wxRichTextStyleDefinition);
wxIMPLEMENT_CLASS(wxRichTextListStyleDefinition, wxRichTextParagraphStyleDefinition);
wxIMPLEMENT_CLASS(wxRichTextBoxStyleDefinition, wxRichTextStyleDefinition);

// ----------------------------------------------------------------------------
// wxRichTextStyleDefinition
// ----------------------------------------------------------------------------

void wxRichTextStyleDefinition::Copy(const wxRichTextStyleDefinition& def)
{
    m_name = def.m_name;
    m_baseStyle = def.m_baseStyle;
    m_style = def.m_style;
    m_description = def.m_description;
    m_properties = def.m_properties;
}

bool wxRichTextStyleDefinition::Eq(const wxRichTextStyleDefinition& def) const
{
    return m_name == def.m_name && m_baseStyle == def.m_baseStyle && m_style == def.m_style
           && m_properties == def.m_properties;
}

wxRichTextAttr wxRichTextStyleDefinition::GetStyleMergedWithBase(const wxRichTextStyleSheet* sheet) const
{
    if (m_baseStyle.empty())
        return m_style;

    // Bases are looked up among definitions of this one's kind; a list style
    // is also a paragraph style, so it is tested first.
    enum Kind
    {
        List,
        Paragraph,
        Character,
        Box,
        Other
    } kind = Other;
    if (IsKindOf(wxCLASSINFO(wxRichTextListStyleDefinition)))
        kind = List;
    else if (IsKindOf(wxCLASSINFO(wxRichTextParagraphStyleDefinition)))
        kind = Paragraph;
    else if (IsKindOf(wxCLASSINFO(wxRichTextCharacterStyleDefinition)))
        kind = Character;
    else if (IsKindOf(wxCLASSINFO(wxRichTextBoxStyleDefinition)))
        kind = Box;

    // Most basic style first; a name met twice ends the chain (A based on B
    // based on A merges each once).
    std::vector<const wxRichTextStyleDefinition*> chain;
    std::set<wxString> seen;
    const wxRichTextStyleDefinition* def = this;
    while (def)
    {
        chain.insert(chain.begin(), def);
        seen.insert(def->GetName());

        const wxString& baseName = def->GetBaseStyle();
        if (baseName.empty() || seen.count(baseName) || !sheet)
            break;

        switch (kind)
        {
        case List:
            def = sheet->FindListStyle(baseName, true);
            break;
        case Paragraph:
            def = sheet->FindParagraphStyle(baseName, true);
            break;
        case Character:
            def = sheet->FindCharacterStyle(baseName, true);
            break;
        case Box:
            def = sheet->FindBoxStyle(baseName, true);
            break;
        case Other:
            def = sheet->FindStyle(baseName, true);
            break;
        }
    }

    wxRichTextAttr attr;
    for (const wxRichTextStyleDefinition* d : chain)
        attr.Apply(d->GetStyle(), nullptr);
    return attr;
}

// ----------------------------------------------------------------------------
// wxRichTextParagraphStyleDefinition
// ----------------------------------------------------------------------------

void wxRichTextParagraphStyleDefinition::Copy(const wxRichTextParagraphStyleDefinition& def)
{
    wxRichTextStyleDefinition::Copy(def);
    m_nextStyle = def.m_nextStyle;
}

bool wxRichTextParagraphStyleDefinition::Eq(const wxRichTextParagraphStyleDefinition& def) const
{
    return wxRichTextStyleDefinition::Eq(def) && m_nextStyle == def.m_nextStyle;
}

// ----------------------------------------------------------------------------
// wxRichTextListStyleDefinition
// ----------------------------------------------------------------------------

void wxRichTextListStyleDefinition::Copy(const wxRichTextListStyleDefinition& def)
{
    wxRichTextParagraphStyleDefinition::Copy(def);
    for (int i = 0; i < LevelCount; i++)
        m_levelStyles[i] = def.m_levelStyles[i];
}

bool wxRichTextListStyleDefinition::Eq(const wxRichTextListStyleDefinition& def) const
{
    if (!wxRichTextStyleDefinition::Eq(def))
        return false;
    for (int i = 0; i < LevelCount; i++)
    {
        if (!(m_levelStyles[i] == def.m_levelStyles[i]))
            return false;
    }
    return true;
}

void wxRichTextListStyleDefinition::SetLevelAttributes(int level, const wxRichTextAttr& attr)
{
    if (level >= 0 && level < LevelCount)
        m_levelStyles[level] = attr;
}

wxRichTextAttr* wxRichTextListStyleDefinition::GetLevelAttributes(int level)
{
    if (level >= 0 && level < LevelCount)
        return &m_levelStyles[level];
    return nullptr;
}

const wxRichTextAttr* wxRichTextListStyleDefinition::GetLevelAttributes(int level) const
{
    if (level >= 0 && level < LevelCount)
        return &m_levelStyles[level];
    return nullptr;
}

void wxRichTextListStyleDefinition::SetAttributes(int level, int leftIndent, int leftSubIndent, int bulletStyle,
                                                  const wxString& bulletSymbol)
{
    if (level < 0 || level >= LevelCount)
        return;

    wxRichTextAttr attr;
    attr.SetBulletStyle(bulletStyle);
    attr.SetLeftIndent(leftIndent, leftSubIndent);
    if (!bulletSymbol.empty())
    {
        if (bulletStyle & wxTEXT_ATTR_BULLET_STYLE_SYMBOL)
            attr.SetBulletText(bulletSymbol);
        else
            attr.SetBulletName(bulletSymbol);
    }
    m_levelStyles[level] = attr;
}

int wxRichTextListStyleDefinition::FindLevelForIndent(int indent) const
{
    for (int i = 0; i < LevelCount; i++)
    {
        if (indent < m_levelStyles[i].GetLeftIndent())
            return i > 0 ? i - 1 : 0;
    }
    return LevelCount - 1;
}

wxRichTextAttr wxRichTextListStyleDefinition::CombineWithParagraphStyle(int indent, const wxRichTextAttr& paraStyle,
                                                                        const wxRichTextStyleSheet* styleSheet) const
{
    const int level = FindLevelForIndent(indent);
    wxRichTextAttr attr(m_levelStyles[level]);
    const long levelIndent = attr.GetLeftIndent();
    const long levelSubIndent = attr.GetLeftSubIndent();

    if (styleSheet)
        attr.Apply(GetStyleMergedWithBase(styleSheet), nullptr);
    else
        attr.Apply(m_style, nullptr);

    attr.Apply(paraStyle, nullptr);

    // The list level decides the indentation whatever the paragraph style says.
    attr.SetLeftIndent(int(levelIndent), int(levelSubIndent));
    return attr;
}

wxRichTextAttr wxRichTextListStyleDefinition::GetCombinedStyle(int indent,
                                                               const wxRichTextStyleSheet* styleSheet) const
{
    return GetCombinedStyleForLevel(FindLevelForIndent(indent), styleSheet);
}

wxRichTextAttr wxRichTextListStyleDefinition::GetCombinedStyleForLevel(int level,
                                                                       const wxRichTextStyleSheet* styleSheet) const
{
    if (level < 0 || level >= LevelCount)
        return wxRichTextAttr();

    wxRichTextAttr attr(m_levelStyles[level]);
    const long levelIndent = attr.GetLeftIndent();
    const long levelSubIndent = attr.GetLeftSubIndent();

    if (styleSheet)
        attr.Apply(GetStyleMergedWithBase(styleSheet), nullptr);
    else
        attr.Apply(m_style, nullptr);

    attr.SetLeftIndent(int(levelIndent), int(levelSubIndent));
    return attr;
}
