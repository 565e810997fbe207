// Writing style sheets, style definitions and attribute sets as blocks of
// named records, in the typed or the named-value form.

#include "richtextutils/richtextrecords.h"
#include "richtextutils/richtextutilities.h"

#include "datautils/datautils.h"
#include "datautils/kwattributes.h"

#include "richtext/richtextstyles.h"

#include <wx/datstrm.h>
#include <wx/stream.h>
#include <wx/variant.h>

namespace
{

// The colour of an attribute: "#RRGGBB", or empty when not valid.
wxString AttributeColourString(const wxColour& colour)
{
    if (!colour.IsOk())
        return wxString();
    return wxS("#") + DataUtilities::ColourToHexString(colour);
}

bool WriteLong(wxOutputStream& stream, wxDataOutputStream& dataStream, const wxString& name, long value,
               bool namedValueForm)
{
    return RichTextUtilities::WriteAttributeValue(wxVariant(value, name), stream, dataStream, namedValueForm);
}

bool WriteBool(wxOutputStream& stream, wxDataOutputStream& dataStream, const wxString& name, bool value,
               bool namedValueForm)
{
    return RichTextUtilities::WriteAttributeValue(wxVariant(value, name), stream, dataStream, namedValueForm);
}

const wxChar* VerticalAlignmentWord(int alignment)
{
    switch (alignment)
    {
        case wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_TOP: return wxS("top");
        case wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_CENTRE: return wxS("centre");
        case wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_BOTTOM: return wxS("bottom");
        default: return wxS("none");
    }
}

const wxChar* FloatWord(int mode)
{
    switch (mode)
    {
        case wxTEXT_BOX_ATTR_FLOAT_LEFT: return wxS("left");
        case wxTEXT_BOX_ATTR_FLOAT_RIGHT: return wxS("right");
        default: return wxS("none");
    }
}

const wxChar* ClearWord(int mode)
{
    switch (mode)
    {
        case wxTEXT_BOX_ATTR_CLEAR_LEFT: return wxS("left");
        case wxTEXT_BOX_ATTR_CLEAR_RIGHT: return wxS("right");
        case wxTEXT_BOX_ATTR_CLEAR_BOTH: return wxS("both");
        default: return wxS("none");
    }
}

// The style type word; list first, since a list style is a paragraph style.
wxString StyleTypeWord(const wxRichTextStyleDefinition* def)
{
    if (dynamic_cast<const wxRichTextListStyleDefinition*>(def))
        return wxS("list");
    if (dynamic_cast<const wxRichTextParagraphStyleDefinition*>(def))
        return wxS("paragraph");
    if (dynamic_cast<const wxRichTextCharacterStyleDefinition*>(def))
        return wxS("character");
    if (dynamic_cast<const wxRichTextBoxStyleDefinition*>(def))
        return wxS("box");
    return wxString();
}

// Each property under prefix + its name, with its own value type.
void WriteProperties(const wxRichTextProperties& props, const wxString& prefix, wxOutputStream& stream,
                     wxDataOutputStream& dataStream, bool namedValueForm)
{
    for (size_t i = 0; i < props.GetCount(); i++)
    {
        wxVariant record(props[i]);
        record.SetName(prefix + props[i].GetName());
        RichTextUtilities::WriteAttributeValue(record, stream, dataStream, namedValueForm);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Blocks

bool RichTextUtilities::WriteRichTextAttributes(const wxRichTextAttr& attr, wxOutputStream& stream,
                                                wxDataOutputStream& dataStream, bool namedValueForm)
{
    const bool f = namedValueForm;
    wxOutputStream& s = stream;
    wxDataOutputStream& d = dataStream;

    WriteLong(s, d, wxS("attr-flags"), attr.GetFlags(), f);
    if (attr.HasTextColour())
        AddAttribute(s, d, wxS("attr-text-colour"), AttributeColourString(attr.GetTextColour()), f);
    if (attr.HasBackgroundColour())
        AddAttribute(s, d, wxS("attr-background-colour"), AttributeColourString(attr.GetBackgroundColour()), f);
    if (attr.HasFontWeight())
        WriteLong(s, d, wxS("attr-font-weight"), DataUtilities::ConvertBoldToStandardValue(attr.GetFontWeight()), f);
    if (attr.HasFontItalic())
        WriteLong(s, d, wxS("attr-font-style"), attr.GetFontStyle(), f);
    if (attr.HasFontUnderlined())
        WriteBool(s, d, wxS("attr-font-underlined"), attr.GetFontUnderlined(), f);
    if (attr.HasFontFaceName())
        AddAttribute(s, d, wxS("attr-font-facename"), attr.GetFontFaceName(), f);
    if (attr.HasFontPointSize())
        WriteLong(s, d, wxS("attr-font-point-size"), attr.GetFontSize(), f);
    else if (attr.HasFontPixelSize())
        WriteLong(s, d, wxS("attr-font-pixel-size"), attr.GetFontSize(), f);
    if (attr.HasCharacterStyleName())
        AddAttribute(s, d, wxS("attr-character-style-name"), attr.GetCharacterStyleName(), f);
    if (attr.HasParagraphStyleName())
        AddAttribute(s, d, wxS("attr-paragraph-style-name"), attr.GetParagraphStyleName(), f);
    if (attr.HasListStyleName())
        AddAttribute(s, d, wxS("attr-list-style-name"), attr.GetListStyleName(), f);
    if (attr.HasTextEffects())
    {
        WriteLong(s, d, wxS("attr-text-effect-flags"), attr.GetTextEffectFlags(), f);
        WriteLong(s, d, wxS("attr-text-effects"), attr.GetTextEffects(), f);
    }
    if (attr.HasAlignment())
        WriteLong(s, d, wxS("attr-alignment"), attr.GetAlignment(), f);
    if (attr.HasLeftIndent())
    {
        WriteLong(s, d, wxS("attr-left-indent"), attr.GetLeftIndent(), f);
        WriteLong(s, d, wxS("attr-left-subindent"), attr.GetLeftSubIndent(), f);
    }
    if (attr.HasRightIndent())
        WriteLong(s, d, wxS("attr-right-indent"), attr.GetRightIndent(), f);
    if (attr.HasParagraphSpacingBefore())
        WriteLong(s, d, wxS("attr-para-spacing-before"), attr.GetParagraphSpacingBefore(), f);
    if (attr.HasParagraphSpacingAfter())
        WriteLong(s, d, wxS("attr-para-spacing-after"), attr.GetParagraphSpacingAfter(), f);
    if (attr.HasLineSpacing())
        WriteLong(s, d, wxS("attr-line-spacing"), attr.GetLineSpacing(), f);
    if (attr.HasBulletStyle())
    {
        WriteLong(s, d, wxS("attr-bullet-style"), attr.GetBulletStyle(), f);
        AddAttribute(s, d, wxS("attr-bullet-font"), attr.GetBulletFont(), f);
    }
    if (attr.HasBulletNumber())
        WriteLong(s, d, wxS("attr-bullet-number"), attr.GetBulletNumber(), f);
    if (attr.HasBulletText())
        AddAttribute(s, d, wxS("attr-bullet-text"), attr.GetBulletText(), f);
    if (attr.HasBulletName())
        AddAttribute(s, d, wxS("attr-bullet-name"), attr.GetBulletName(), f);
    if (attr.HasOutlineLevel())
        WriteLong(s, d, wxS("attr-outline-level"), attr.GetOutlineLevel(), f);
    if (attr.HasURL())
        AddAttribute(s, d, wxS("attr-url"), attr.GetURL(), f);
    if (attr.HasTabs())
    {
        // The positions follow the count bare, outside any record.
        const wxArrayInt& tabs = attr.GetTabs();
        WriteLong(s, d, wxS("attr-tab-count"), long(tabs.GetCount()), f);
        for (size_t i = 0; i < tabs.GetCount(); i++)
            d.Write32(wxUint32(wxInt32(tabs[i])));
    }
    return d.IsOk() && s.IsOk();
}

bool RichTextUtilities::WriteRichTextBoxAttributes(const wxRichTextAttr& attr, wxOutputStream& stream,
                                                   wxDataOutputStream& dataStream, bool namedValueForm)
{
    const bool f = namedValueForm;
    wxOutputStream& s = stream;
    wxDataOutputStream& d = dataStream;
    const wxTextBoxAttr& box = attr.GetTextBoxAttr();

    if (box.HasBoxStyleName())
        AddAttribute(s, d, wxS("boxstyle"), box.GetBoxStyleName(), f);
    AddAttribute(s, d, wxS("margin"), box.GetMargins(), f);
    AddAttribute(s, d, wxS("padding"), box.GetPadding(), f);
    AddAttribute(s, d, wxS("position"), box.GetPosition(), f);
    AddAttribute(s, d, wxS("border"), box.GetBorder(), f);
    AddAttribute(s, d, wxS("outline"), box.GetOutline(), f);
    AddAttribute(s, d, wxS("width"), box.GetWidth(), f);
    AddAttribute(s, d, wxS("height"), box.GetHeight(), f);
    AddAttribute(s, d, wxS("minwidth"), box.GetMinSize().GetWidth(), f);
    AddAttribute(s, d, wxS("minheight"), box.GetMinSize().GetHeight(), f);
    AddAttribute(s, d, wxS("maxwidth"), box.GetMaxSize().GetWidth(), f);
    AddAttribute(s, d, wxS("maxheight"), box.GetMaxSize().GetHeight(), f);
    AddAttribute(s, d, wxS("corner-radius"), box.GetCornerRadius(), f);
    if (box.HasVerticalAlignment())
        AddAttribute(s, d, wxS("verticalalignment"), wxString(VerticalAlignmentWord(box.GetVerticalAlignment())), f);
    if (box.HasFloatMode())
        AddAttribute(s, d, wxS("float"), wxString(FloatWord(box.GetFloatMode())), f);
    if (box.HasClearMode())
        AddAttribute(s, d, wxS("clear"), wxString(ClearWord(box.GetClearMode())), f);
    if (box.HasCollapseBorders())
        WriteLong(s, d, wxS("collapse-borders"), box.GetCollapseBorders(), f);
    if (box.HasWhitespaceMode())
        WriteLong(s, d, wxS("whitespace-mode"), box.GetWhitespaceMode(), f);

    const wxTextAttrShadow& shadow = box.GetShadow();
    if (shadow.IsValid())
    {
        WriteLong(s, d, wxS("has-shadow"), 1, f);
        AddAttribute(s, d, wxS("shadow-offset-x"), shadow.GetOffsetX(), f);
        AddAttribute(s, d, wxS("shadow-offset-y"), shadow.GetOffsetY(), f);
        AddAttribute(s, d, wxS("shadow-spread"), shadow.GetSpread(), f);
        AddAttribute(s, d, wxS("shadow-blur-distance"), shadow.GetBlurDistance(), f);
        AddAttribute(s, d, wxS("shadow-opacity"), shadow.GetOpacity(), f);
        if (shadow.HasColour())
            WriteLong(s, d, wxS("shadow-colour"), long(shadow.GetColourLong()), f);
    }
    return d.IsOk() && s.IsOk();
}

bool RichTextUtilities::WriteRichTextStyle(wxRichTextStyleDefinition* def, wxOutputStream& stream,
                                           wxDataOutputStream& dataStream, bool namedValueForm)
{
    if (!def)
        return false;
    const bool f = namedValueForm;
    wxOutputStream& s = stream;
    wxDataOutputStream& d = dataStream;

    AddAttribute(s, d, wxS("style-type"), StyleTypeWord(def), f);
    AddAttribute(s, d, wxS("style-name"), def->GetName(), f);
    AddAttribute(s, d, wxS("style-description"), def->GetDescription(), f);
    AddAttribute(s, d, wxS("style-based-on"), def->GetBaseStyle(), f);
    if (auto* paraDef = dynamic_cast<wxRichTextParagraphStyleDefinition*>(def))
        AddAttribute(s, d, wxS("style-next-style"), paraDef->GetNextStyle(), f);

    AddAttribute(s, d, wxS("style-attributes"), wxString(), f);
    WriteRichTextAttributes(def->GetStyle(), s, d, f);
    WriteAttributeEnd(s, d, f);

    if (auto* listDef = dynamic_cast<wxRichTextListStyleDefinition*>(def))
    {
        WriteLong(s, d, wxS("style-level-count"), 10, f);
        for (int level = 0; level < 10; level++)
        {
            const wxRichTextAttr* levelAttr = listDef->GetLevelAttributes(level);
            WriteRichTextAttributes(levelAttr ? *levelAttr : wxRichTextAttr(), s, d, f);
            WriteAttributeEnd(s, d, f);
        }
    }

    if (dynamic_cast<wxRichTextBoxStyleDefinition*>(def))
    {
        AddAttribute(s, d, wxS("box-attributes"), wxString(), f);
        WriteRichTextBoxAttributes(def->GetStyle(), s, d, f);
        WriteAttributeEnd(s, d, f);
    }

    WriteProperties(def->GetProperties(), wxS("property-"), s, d, f);
    return WriteAttributeEnd(s, d, f);
}

bool RichTextUtilities::WriteRichTextStyleSheet(wxRichTextStyleSheet* sheet, wxOutputStream& stream,
                                                wxDataOutputStream& dataStream, bool namedValueForm)
{
    if (!sheet)
        return false;
    const bool f = namedValueForm;

    AddAttribute(stream, dataStream, wxS("sheet-name"), sheet->GetName(), f);
    AddAttribute(stream, dataStream, wxS("sheet-description"), sheet->GetDescription(), f);
    WriteProperties(sheet->GetProperties(), wxS("sheet-property-"), stream, dataStream, f);

    const size_t count = sheet->GetCharacterStyleCount() + sheet->GetParagraphStyleCount()
                         + sheet->GetListStyleCount() + sheet->GetBoxStyleCount();
    WriteLong(stream, dataStream, wxS("sheet-style-count"), long(count), f);

    for (size_t i = 0; i < sheet->GetCharacterStyleCount(); i++)
        WriteRichTextStyle(sheet->GetCharacterStyle(i), stream, dataStream, f);
    for (size_t i = 0; i < sheet->GetParagraphStyleCount(); i++)
        WriteRichTextStyle(sheet->GetParagraphStyle(i), stream, dataStream, f);
    for (size_t i = 0; i < sheet->GetListStyleCount(); i++)
        WriteRichTextStyle(sheet->GetListStyle(i), stream, dataStream, f);
    for (size_t i = 0; i < sheet->GetBoxStyleCount(); i++)
        WriteRichTextStyle(sheet->GetBoxStyle(i), stream, dataStream, f);

    return WriteAttributeEnd(stream, dataStream, f);
}
