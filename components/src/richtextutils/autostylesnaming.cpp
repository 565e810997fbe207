#include "richtextutils/autostyles.h"

#include "richtext/richtextstyles.h"
#include "richtextutils/richtextadvancedattr.h"
#include "richtextutils/richtextcontainer.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/intl.h>

namespace
{

struct FlagWord
{
    long flag;
    const char* word;
};

// Paragraph attributes that a name mentions only by kind, in name order.
const FlagWord kParagraphWords[] = {
    {wxTEXT_ATTR_LEFT_INDENT, "Left Indent"},
    {wxTEXT_ATTR_RIGHT_INDENT, "Right Indent"},
    {wxTEXT_ATTR_PARA_SPACING_AFTER, "Spacing After"},
    {wxTEXT_ATTR_PARA_SPACING_BEFORE, "Spacing Before"},
    {wxTEXT_ATTR_LINE_SPACING, "Line Spacing"},
    {wxTEXT_ATTR_BULLET_STYLE, "Bullet Style"},
    {wxTEXT_ATTR_BULLET_NUMBER, "Bullet Number"},
    {wxTEXT_ATTR_BULLET_TEXT, "Bullet Text"},
    {wxTEXT_ATTR_BULLET_NAME, "Bullet Name"},
    {wxTEXT_ATTR_TABS, "Tabs"},
    {wxTEXT_ATTR_PAGE_BREAK, "Page Break"},
    {wxTEXT_ATTR_OUTLINE_LEVEL, "Outline Level"},
};

// Every kind of attribute a set can carry, in description order.
const FlagWord kPresentWords[] = {
    {wxTEXT_ATTR_TEXT_COLOUR, "Text Colour"},
    {wxTEXT_ATTR_BACKGROUND_COLOUR, "Background Colour"},
    {wxTEXT_ATTR_FONT_FACE, "Font Face"},
    {wxTEXT_ATTR_FONT_SIZE, "Text Size"},
    {wxTEXT_ATTR_FONT_WEIGHT, "Weight"},
    {wxTEXT_ATTR_FONT_ITALIC, "Italic"},
    {wxTEXT_ATTR_FONT_UNDERLINE, "Underline"},
    {wxTEXT_ATTR_EFFECTS, "Effects"},
    {wxTEXT_ATTR_ALIGNMENT, "Alignment"},
    {wxTEXT_ATTR_LEFT_INDENT, "Left Indent"},
    {wxTEXT_ATTR_RIGHT_INDENT, "Right Indent"},
    {wxTEXT_ATTR_PARA_SPACING_AFTER, "Spacing After"},
    {wxTEXT_ATTR_PARA_SPACING_BEFORE, "Spacing Before"},
    {wxTEXT_ATTR_LINE_SPACING, "Line Spacing"},
    {wxTEXT_ATTR_BULLET_STYLE, "Bullet Style"},
    {wxTEXT_ATTR_BULLET_NUMBER, "Bullet Number"},
    {wxTEXT_ATTR_BULLET_TEXT, "Bullet Text"},
    {wxTEXT_ATTR_BULLET_NAME, "Bullet Name"},
    {wxTEXT_ATTR_TABS, "Tabs"},
    {wxTEXT_ATTR_PAGE_BREAK, "Page Break"},
    {wxTEXT_ATTR_OUTLINE_LEVEL, "Outline Level"},
    {wxTEXT_ATTR_LIST_STYLE_NAME, "List Style"},
    {wxTEXT_ATTR_URL, "URL"},
};

const FlagWord kEffectWords[] = {
    {wxTEXT_ATTR_EFFECT_CAPITALS, "Capitals"},
    {wxTEXT_ATTR_EFFECT_SMALL_CAPITALS, "Small Capitals"},
    {wxTEXT_ATTR_EFFECT_STRIKETHROUGH, "Strikethrough"},
    {wxTEXT_ATTR_EFFECT_DOUBLE_STRIKETHROUGH, "Double Strikethrough"},
    {wxTEXT_ATTR_EFFECT_SHADOW, "Shadow"},
    {wxTEXT_ATTR_EFFECT_EMBOSS, "Emboss"},
    {wxTEXT_ATTR_EFFECT_OUTLINE, "Outline"},
    {wxTEXT_ATTR_EFFECT_ENGRAVE, "Engrave"},
    {wxTEXT_ATTR_EFFECT_SUPERSCRIPT, "Superscript"},
    {wxTEXT_ATTR_EFFECT_SUBSCRIPT, "Subscript"},
    {wxTEXT_ATTR_EFFECT_RTL, "RTL"},
    {wxTEXT_ATTR_EFFECT_SUPPRESS_HYPHENATION, "No Hyphenation"},
};

void AddPart(wxString& name, const wxString& word)
{
    name << wxS(" + ") << word;
}

// "Red", or "Coloured" for a colour the database has no name for.
wxString ColourWord(const wxColour& colour)
{
    wxString word = wxTheColourDatabase ? wxTheColourDatabase->FindName(colour) : wxString();
    word.MakeLower();
    if (word.empty())
        word = _("coloured");
    if (!word.empty())
        word[0] = wxToupper(word[0]);
    return word;
}

// Four box sides: one word for all of them, else a word per side.
void AddSides(wxString& name, const bool present[4], const wxString& all, const char* const sides[4])
{
    if (present[0] && present[1] && present[2] && present[3])
    {
        AddPart(name, all);
        return;
    }
    for (int i = 0; i < 4; ++i)
    {
        if (present[i])
            AddPart(name, sides[i]);
    }
}

void AddBorderParts(wxString& name, const wxTextAttrBorders& borders, const wxString& all,
                    const char* const sides[4])
{
    const bool present[4] = {!borders.GetLeft().IsDefault(), !borders.GetRight().IsDefault(),
                             !borders.GetTop().IsDefault(), !borders.GetBottom().IsDefault()};
    AddSides(name, present, all, sides);
}

void AddDimensionParts(wxString& name, const wxTextAttrDimensions& dims, const wxString& all,
                       const char* const sides[4])
{
    const bool present[4] = {dims.GetLeft().IsValid(), dims.GetRight().IsValid(), dims.GetTop().IsValid(),
                             dims.GetBottom().IsValid()};
    AddSides(name, present, all, sides);
}

void AddSizeParts(wxString& name, const wxTextAttrSize& size, const wxString& both, const wxString& width,
                  const wxString& height)
{
    if (size.GetWidth().IsValid() && size.GetHeight().IsValid())
        AddPart(name, both);
    else if (size.GetWidth().IsValid())
        AddPart(name, width);
    else if (size.GetHeight().IsValid())
        AddPart(name, height);
}

void AddBoxParts(wxString& name, const wxTextBoxAttr& box)
{
    static const char* const borders[4] = {"Left Border", "Right Border", "Top Border", "Bottom Border"};
    static const char* const outlines[4] = {"Left Outline", "Right Outline", "Top Outline", "Bottom Outline"};
    static const char* const paddings[4] = {"Left Padding", "Right Padding", "Top Padding", "Bottom Padding"};
    static const char* const margins[4] = {"Left Margin", "Right Margin", "Top Margin", "Bottom Margin"};
    static const char* const positions[4] = {"Left", "Right", "Top", "Bottom"};

    AddBorderParts(name, box.GetBorder(), wxS("All Borders"), borders);
    AddBorderParts(name, box.GetOutline(), wxS("Outline"), outlines);
    if (box.HasCornerRadius())
        AddPart(name, wxS("Corner Radius"));
    AddDimensionParts(name, box.GetPadding(), wxS("All Padding"), paddings);
    AddDimensionParts(name, box.GetMargins(), wxS("All Margins"), margins);
    if (box.HasVerticalAlignment())
        AddPart(name, wxS("Vertical Alignment"));
    if (box.HasCollapseBorders())
        AddPart(name, wxS("Collapse Borders"));
    if (box.HasFloatMode())
        AddPart(name, wxS("Float Mode"));
    if (box.HasClearMode())
        AddPart(name, wxS("Clear Mode"));
    if (box.HasWhitespaceMode())
        AddPart(name, wxS("Text Wrap Mode"));
    AddSizeParts(name, box.GetSize(), wxS("Size"), wxS("Width"), wxS("Height"));
    AddSizeParts(name, box.GetMaxSize(), wxS("Max Size"), wxS("Max Width"), wxS("Max Height"));
    AddSizeParts(name, box.GetMinSize(), wxS("Min Size"), wxS("Min Width"), wxS("Min Height"));
    AddDimensionParts(name, box.GetPosition(), wxS("Position"), positions);
}

void AddShadowParts(wxString& name, const wxTextAttrShadow& shadow)
{
    if (!shadow.IsValid())
        return;
    if (shadow.GetOffsetX().IsValid())
        AddPart(name, wxS("Shadow Offset X"));
    if (shadow.GetOffsetY().IsValid())
        AddPart(name, wxS("Shadow Offset Y"));
    if (shadow.GetSpread().IsValid())
        AddPart(name, wxS("Shadow Spread"));
    if (shadow.GetBlurDistance().IsValid())
        AddPart(name, wxS("Shadow Blur Distance"));
    if (shadow.GetOpacity().IsValid())
        AddPart(name, wxS("Shadow Opacity"));
    if (shadow.HasColour())
        AddPart(name, wxS("Shadow Colour"));
}

void AddCharacterParts(wxString& name, const wxRichTextAttr& attr, int fontSizeIncrement)
{
    if (attr.HasTextColour())
        AddPart(name, ColourWord(attr.GetTextColour()) + wxS(" Text"));
    if (attr.HasBackgroundColour())
        AddPart(name, ColourWord(attr.GetBackgroundColour()) + wxS(" Background"));
    if (attr.HasFontFaceName())
        AddPart(name, attr.GetFontFaceName().empty() ? wxString(_("Face")) : attr.GetFontFaceName());
    if (attr.HasFontPointSize())
        AddPart(name, wxString::Format(wxS("%dpt"), attr.GetFontSize() - fontSizeIncrement));
    else if (attr.HasFontPixelSize())
        AddPart(name, wxString::Format(wxS("%dpx"), attr.GetFontSize()));
    if (attr.HasFontWeight())
    {
        const int weight = attr.GetFontWeight();
        AddPart(name, weight == wxFONTWEIGHT_BOLD ? wxS("Bold")
                      : weight == wxFONTWEIGHT_LIGHT ? wxS("Light")
                                                     : wxS("No Bold"));
    }
    if (attr.HasFontItalic())
    {
        const wxFontStyle style = attr.GetFontStyle();
        AddPart(name, style == wxFONTSTYLE_ITALIC  ? wxS("Italic")
                      : style == wxFONTSTYLE_SLANT ? wxS("Slant")
                                                   : wxS("No Italic"));
    }
    if (attr.HasFontUnderlined())
        AddPart(name, attr.GetFontUnderlined() ? wxS("Underline") : wxS("No Underline"));
    if (attr.HasTextEffects())
    {
        bool any = false;
        for (const FlagWord& effect : kEffectWords)
        {
            if (attr.GetTextEffects() & effect.flag)
            {
                AddPart(name, effect.word);
                any = true;
            }
        }
        if (!any)
            AddPart(name, wxS("Effects"));
    }
}

void AddParagraphParts(wxString& name, const wxRichTextAttr& attr)
{
    if (attr.HasAlignment())
    {
        // An alignment outside the four named ones adds no word at all,
        // rather than a separator with nothing after it.
        switch (attr.GetAlignment())
        {
            case wxTEXT_ALIGNMENT_LEFT: AddPart(name, wxS("Left Alignment")); break;
            case wxTEXT_ALIGNMENT_CENTRE: AddPart(name, wxS("Centre Alignment")); break;
            case wxTEXT_ALIGNMENT_RIGHT: AddPart(name, wxS("Right Alignment")); break;
            case wxTEXT_ALIGNMENT_JUSTIFIED: AddPart(name, wxS("Justification")); break;
            default: break;
        }
    }
    for (const FlagWord& part : kParagraphWords)
    {
        if (attr.HasFlag(part.flag))
            AddPart(name, part.word);
    }
    if (attr.HasListStyleName())
        AddPart(name, wxS("List Style"));
    if (attr.HasURL())
        AddPart(name, wxS("URL"));
}

} // namespace

wxString wxAutomaticStylesHelper::DoCreateAutoStyleName(const wxRichTextAttr& attr,
                                                        const wxRichTextAdvancedAttr& advancedAttr,
                                                        const wxString& baseStyleName,
                                                        const wxString& prefix, int fontSizeIncrement)
{
    wxString name = prefix.empty() ? baseStyleName : prefix;
    if (name.empty())
        name = wxS("Current");

    AddCharacterParts(name, attr, fontSizeIncrement);
    AddParagraphParts(name, attr);
    AddBoxParts(name, attr.GetTextBoxAttr());
    if (attr.HasFlag(wxTEXT_ATTR_AVOID_PAGE_BREAK_AFTER))
        AddPart(name, wxS("Avoid Page Break After"));
    if (attr.HasFlag(wxTEXT_ATTR_AVOID_PAGE_BREAK_BEFORE))
        AddPart(name, wxS("Avoid Page Break Before"));
    AddShadowParts(name, attr.GetTextBoxAttr().GetShadow());
    if (advancedAttr.HasDropCaps())
        AddPart(name, wxS("Drop Caps"));
    return name;
}

wxString wxAutomaticStylesHelper::DoCreateAutoStyleName(const wxRichTextAttr& attr,
                                                        const wxString& baseStyleName,
                                                        const wxString& prefix, int fontSizeIncrement)
{
    return DoCreateAutoStyleName(attr, wxRichTextAdvancedAttr(), baseStyleName, prefix, fontSizeIncrement);
}

wxString wxAutomaticStylesHelper::CreateAttributesPresentString(const wxRichTextAttr& attr,
                                                                const wxRichTextAdvancedAttr& advancedAttr)
{
    wxString text = wxS("Current");
    for (const FlagWord& part : kPresentWords)
    {
        if (attr.HasFlag(part.flag))
            AddPart(text, part.word);
    }
    if (advancedAttr.HasDropCaps())
        AddPart(text, wxS("Drop Caps"));
    return text;
}

wxString wxAutomaticStylesHelper::CreateAttributesPresentString(const wxRichTextAttr& attr)
{
    return CreateAttributesPresentString(attr, wxRichTextAdvancedAttr());
}

wxString wxAutomaticStylesHelper::CreateAutoStyleName(const wxRichTextAttr& attr, const wxString& baseStyleName,
                                                      const wxString& prefix)
{
    return CreateAutoStyleName(attr, wxRichTextAdvancedAttr(), baseStyleName, prefix);
}

wxString wxAutomaticStylesHelper::CreateAutoStyleName(const wxRichTextAttr& attr,
                                                      const wxRichTextAdvancedAttr& advancedAttr,
                                                      const wxString& baseStyleName, const wxString& prefix)
{
    // Names describe the stored size, not the enlarged one the editor shows.
    const int increment = m_editorWindow ? m_editorWindow->GetFontSizeIncrement() : 0;
    return DoCreateAutoStyleName(attr, advancedAttr, baseStyleName, prefix, increment);
}

bool wxAutomaticStylesHelper::ParagraphStyleNameClashes(wxRichTextStyleSheet* sheet, const wxString& name)
{
    return sheet && sheet->FindParagraphStyle(name, true);
}

bool wxAutomaticStylesHelper::CharacterStyleNameClashes(wxRichTextStyleSheet* sheet, const wxString& name)
{
    return sheet && sheet->FindCharacterStyle(name, true);
}

bool wxAutomaticStylesHelper::BoxStyleNameClashes(wxRichTextStyleSheet* sheet, const wxString& name)
{
    return sheet && sheet->FindBoxStyle(name, true);
}
