// wxRichTextXMLHelper::ImportStyle: reading the formatting attributes of an
// element into a wxRichTextAttr.

#include "richtext/richtextxmlhelper.h"

#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include "richtext/richtextfilehandler.h"

namespace
{

/// Reads an enumerated value; false, for a number outside the values the
/// enumeration defines, which a document may hold but no attribute can.
bool ReadEnum(const wxString& text, int lowest, int highest, int& value)
{
    value = wxRichTextXMLHelper::ParseInt(text);
    return value >= lowest && value <= highest;
}

/// The colour of a "textcolor" or "bgcolor" value; invalid when unreadable.
wxColour ReadColour(const wxString& value)
{
    if (value.StartsWith(wxS("#")))
        return wxRichTextXMLHelper::HexStringToColour(value.Mid(1));
    wxColour col;
    col.Set(value);
    return col;
}

bool ReadBorderPart(wxTextAttrBorder& border, const wxString& part, const wxString& value)
{
    if (part == wxS("-style"))
        border.SetStyle(wxRichTextXMLHelper::ParseInt(value));
    else if (part == wxS("-color"))
        border.SetColour(static_cast<unsigned long>(wxRichTextXMLHelper::ColourStringToLong(value)));
    else if (part == wxS("-width"))
        border.SetWidth(wxRichTextXMLHelper::ParseDimension(value));
    else
        return false;
    return true;
}

/// "border-left-style" and its kin; false when the name is none of them.
bool ReadBorders(wxTextAttrBorders& borders, const wxString& rootName, const wxString& name,
                 const wxString& value)
{
    static const wxChar* const sides[] = { wxS("-left"), wxS("-right"), wxS("-top"), wxS("-bottom") };
    wxTextAttrBorder* const targets[] = { &borders.GetLeft(), &borders.GetRight(), &borders.GetTop(),
                                          &borders.GetBottom() };
    for (int i = 0; i < 4; i++)
    {
        const wxString prefix = rootName + sides[i];
        if (name.StartsWith(prefix) && ReadBorderPart(*targets[i], name.Mid(prefix.length()), value))
            return true;
    }
    return false;
}

/// "margin-left" and its kin; false when the name is none of them.
bool ReadDimensions(wxTextAttrDimensions& dims, const wxString& rootName, const wxString& name,
                    const wxString& value)
{
    wxTextAttrDimension* target = nullptr;
    if (name == rootName + wxS("-left"))
        target = &dims.GetLeft();
    else if (name == rootName + wxS("-right"))
        target = &dims.GetRight();
    else if (name == rootName + wxS("-top"))
        target = &dims.GetTop();
    else if (name == rootName + wxS("-bottom"))
        target = &dims.GetBottom();
    if (!target)
        return false;
    *target = wxRichTextXMLHelper::ParseDimension(value);
    return true;
}

/// Box attributes are taken even when their value is empty.
void ReadBoxAttribute(wxTextBoxAttr& box, const wxString& name, const wxString& value)
{
    if (name.Contains(wxS("border-")))
        ReadBorders(box.GetBorder(), wxS("border"), name, value);
    else if (name.Contains(wxS("outline-")))
        ReadBorders(box.GetOutline(), wxS("outline"), name, value);
    else if (name.Contains(wxS("margin-")))
        ReadDimensions(box.GetMargins(), wxS("margin"), name, value);
    else if (name.Contains(wxS("padding-")))
        ReadDimensions(box.GetPadding(), wxS("padding"), name, value);
    else if (name.Contains(wxS("position-")))
        ReadDimensions(box.GetPosition(), wxS("position"), name, value);
    else if (name == wxS("width"))
        box.GetSize().SetWidth(wxRichTextXMLHelper::ParseDimension(value));
    else if (name == wxS("height"))
        box.GetSize().SetHeight(wxRichTextXMLHelper::ParseDimension(value));
    else if (name == wxS("minwidth"))
        box.GetMinSize().SetWidth(wxRichTextXMLHelper::ParseDimension(value));
    else if (name == wxS("minheight"))
        box.GetMinSize().SetHeight(wxRichTextXMLHelper::ParseDimension(value));
    else if (name == wxS("maxwidth"))
        box.GetMaxSize().SetWidth(wxRichTextXMLHelper::ParseDimension(value));
    else if (name == wxS("maxheight"))
        box.GetMaxSize().SetHeight(wxRichTextXMLHelper::ParseDimension(value));
    else if (name == wxS("corner-radius"))
        box.SetCornerRadius(wxRichTextXMLHelper::ParseDimension(value));
    else if (name == wxS("verticalalignment"))
    {
        if (value == wxS("top"))
            box.SetVerticalAlignment(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_TOP);
        else if (value == wxS("centre"))
            box.SetVerticalAlignment(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_CENTRE);
        else if (value == wxS("bottom"))
            box.SetVerticalAlignment(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_BOTTOM);
        else if (value == wxS("none"))
            box.SetVerticalAlignment(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_NONE);
    }
    else if (name == wxS("float"))
    {
        if (value == wxS("left"))
            box.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
        else if (value == wxS("right"))
            box.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_RIGHT);
        else if (value == wxS("none"))
            box.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_NONE);
    }
    else if (name == wxS("clear"))
    {
        if (value == wxS("left"))
            box.SetClearMode(wxTEXT_BOX_ATTR_CLEAR_LEFT);
        else if (value == wxS("right"))
            box.SetClearMode(wxTEXT_BOX_ATTR_CLEAR_RIGHT);
        else if (value == wxS("both"))
            box.SetClearMode(wxTEXT_BOX_ATTR_CLEAR_BOTH);
        else if (value == wxS("none"))
            box.SetClearMode(wxTEXT_BOX_ATTR_CLEAR_NONE);
    }
    else if (name == wxS("collapse-borders"))
    {
        int mode;
        if (ReadEnum(value, wxTEXT_BOX_ATTR_COLLAPSE_NONE, wxTEXT_BOX_ATTR_COLLAPSE_FULL, mode))
            box.SetCollapseBorders(wxTextBoxAttrCollapseMode(mode));
    }
    else if (name == wxS("whitespace-mode"))
    {
        int mode;
        if (ReadEnum(value, wxTEXT_BOX_ATTR_WHITESPACE_NONE, wxTEXT_BOX_ATTR_WHITESPACE_PREFORMATTED_WRAP, mode))
            box.SetWhitespaceMode(wxTextBoxAttrWhitespaceMode(mode));
    }
    else if (name == wxS("has-shadow"))
        box.GetShadow().SetValid(true);
    else if (name == wxS("shadow-offset-x"))
        box.GetShadow().SetOffsetX(wxRichTextXMLHelper::ParseDimension(value));
    else if (name == wxS("shadow-offset-y"))
        box.GetShadow().SetOffsetY(wxRichTextXMLHelper::ParseDimension(value));
    else if (name == wxS("shadow-spread"))
        box.GetShadow().SetSpread(wxRichTextXMLHelper::ParseDimension(value));
    else if (name == wxS("shadow-blur-distance"))
        box.GetShadow().SetBlurDistance(wxRichTextXMLHelper::ParseDimension(value));
    else if (name == wxS("shadow-opacity"))
        box.GetShadow().SetOpacity(wxRichTextXMLHelper::ParseDimension(value));
    else if (name == wxS("shadow-colour"))
        box.GetShadow().SetColour(static_cast<unsigned long>(wxRichTextXMLHelper::ColourStringToLong(value)));
}

/// Character attributes; false when the name is not one of them.
bool ReadCharacterAttribute(wxRichTextAttr& attr, const wxString& name, const wxString& value, int flags)
{
    if (name == wxS("fontface"))
    {
        wxString face(value);
        if (flags & wxRICHTEXT_HANDLER_CONVERT_FACENAMES)
            wxRichTextXMLHelper::RichTextFixFaceName(face);
        attr.SetFontFaceName(face);
    }
    else if (name == wxS("fontfamily"))
    {
        int family;
        if (ReadEnum(value, wxFONTFAMILY_DEFAULT, wxFONTFAMILY_UNKNOWN, family))
            attr.SetFontFamily(wxFontFamily(family));
    }
    else if (name == wxS("fontstyle"))
    {
        int style;
        if (ReadEnum(value, wxFONTSTYLE_NORMAL, wxFONTSTYLE_MAX, style))
            attr.SetFontStyle(wxFontStyle(style));
    }
    else if (name == wxS("fontsize") || name == wxS("fontpointsize"))
        attr.SetFontSize(wxRichTextXMLHelper::ParseInt(value));
    else if (name == wxS("fontpixelsize"))
        attr.SetFontPixelSize(wxRichTextXMLHelper::ParseInt(value));
    else if (name == wxS("fontweight"))
    {
        int weight;
        if (ReadEnum(value, wxFONTWEIGHT_INVALID, wxFONTWEIGHT_MAX, weight))
            attr.SetFontWeight(wxFontWeight(weight));
    }
    else if (name == wxS("fontunderlined"))
        attr.SetFontUnderlined(wxRichTextXMLHelper::ParseInt(value) != 0);
    else if (name == wxS("textcolor") || name == wxS("bgcolor"))
    {
        const wxColour col = ReadColour(value);
        if (!col.IsOk())
            return true;
        if (name == wxS("textcolor"))
            attr.SetTextColour(col);
        else
            attr.SetBackgroundColour(col);
    }
    else if (name == wxS("characterstyle"))
        attr.SetCharacterStyleName(value);
    else if (name == wxS("texteffects"))
        attr.SetTextEffects(wxRichTextXMLHelper::ParseInt(value));
    else if (name == wxS("texteffectflags"))
        attr.SetTextEffectFlags(wxRichTextXMLHelper::ParseInt(value));
    else if (name == wxS("url"))
        attr.SetURL(value);
    else
        return false;
    return true;
}

/// Paragraph attributes; false when the name is not one of them.
bool ReadParagraphAttribute(wxRichTextAttr& attr, const wxString& name, const wxString& value)
{
    if (name == wxS("alignment"))
    {
        int alignment;
        if (ReadEnum(value, wxTEXT_ALIGNMENT_DEFAULT, wxTEXT_ALIGNMENT_JUSTIFIED, alignment))
            attr.SetAlignment(wxTextAttrAlignment(alignment));
    }
    else if (name == wxS("leftindent"))
        attr.SetLeftIndent(wxRichTextXMLHelper::ParseInt(value), attr.GetLeftSubIndent());
    else if (name == wxS("leftsubindent"))
        attr.SetLeftIndent(attr.GetLeftIndent(), wxRichTextXMLHelper::ParseInt(value));
    else if (name == wxS("rightindent"))
        attr.SetRightIndent(wxRichTextXMLHelper::ParseInt(value));
    else if (name == wxS("parspacingbefore"))
        attr.SetParagraphSpacingBefore(wxRichTextXMLHelper::ParseInt(value));
    else if (name == wxS("parspacingafter"))
        attr.SetParagraphSpacingAfter(wxRichTextXMLHelper::ParseInt(value));
    else if (name == wxS("linespacing"))
        attr.SetLineSpacing(wxRichTextXMLHelper::ParseInt(value));
    else if (name == wxS("bulletstyle"))
        attr.SetBulletStyle(wxRichTextXMLHelper::ParseInt(value));
    else if (name == wxS("bulletnumber"))
        attr.SetBulletNumber(wxRichTextXMLHelper::ParseInt(value));
    else if (name == wxS("bulletsymbol"))
        attr.SetBulletText(wxRichTextXMLHelper::CharacterFromCode(wxRichTextXMLHelper::ParseInt(value)));
    else if (name == wxS("bullettext"))
        attr.SetBulletText(value);
    else if (name == wxS("bulletfont"))
        attr.SetBulletFont(value);
    else if (name == wxS("bulletname"))
        attr.SetBulletName(value);
    else if (name == wxS("parstyle"))
        attr.SetParagraphStyleName(value);
    else if (name == wxS("liststyle"))
        attr.SetListStyleName(value);
    else if (name == wxS("boxstyle"))
        attr.GetTextBoxAttr().SetBoxStyleName(value);
    else if (name == wxS("tabs"))
    {
        wxArrayInt tabs;
        wxStringTokenizer tokens(value, wxS(","));
        while (tokens.HasMoreTokens())
            tabs.Add(wxRichTextXMLHelper::ParseInt(tokens.GetNextToken()));
        attr.SetTabs(tabs);
    }
    else if (name == wxS("pagebreak"))
        attr.SetPageBreak(wxRichTextXMLHelper::ParseInt(value) != 0);
    else if (name == wxS("outlinelevel"))
        attr.SetOutlineLevel(wxRichTextXMLHelper::ParseInt(value));
    else
        return false;
    return true;
}

} // namespace

bool wxRichTextXMLHelper::ImportStyle(wxRichTextAttr& attr, wxXmlNode* node, bool isPara)
{
    if (!node)
        return true;

    for (wxXmlAttribute* xmlAttr = node->GetAttributes(); xmlAttr; xmlAttr = xmlAttr->GetNext())
    {
        const wxString& name = xmlAttr->GetName();
        const wxString& value = xmlAttr->GetValue();

        if (!value.empty())
        {
            if (ReadCharacterAttribute(attr, name, value, GetFlags()))
                continue;
            if (isPara && ReadParagraphAttribute(attr, name, value))
                continue;
        }
        ReadBoxAttribute(attr.GetTextBoxAttr(), name, value);
    }
    return true;
}
