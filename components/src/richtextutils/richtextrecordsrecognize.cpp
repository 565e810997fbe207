// Applying single attribute records to attributes, and the value forms of
// the records: dimensions, colours and typed values.
//
// The records come from files and the clipboard: a value of an unexpected
// type is taken for what it converts to (or dropped), never asserted on.

#include "richtextutils/richtextrecords.h"
#include "richtextutils/richtextutilities.h"

#include "datautils/datainputstreamex.h"
#include "datautils/datautils.h"
#include "dovet/dvattributes.h"

#include <wx/stream.h>
#include <wx/variant.h>

namespace
{

wxTextAttrDimension RecordDimension(const wxVariant& record)
{
    return wxRichTextParseDimension(wxRichTextRecordString(record));
}

// A size of at least 2: smaller sizes are not usable fonts.
int RecordFontSize(const wxVariant& record)
{
    const long size = wxRichTextRecordLong(record);
    return size > 1 ? int(size) : 2;
}

// Reads the bare tab positions that follow "attr-tab-count". Each position
// is read as it arrives, so a damaged count costs no more memory than the
// stream really holds.
bool ReadTabs(wxInputStream& stream, long count, wxArrayInt& tabs)
{
    if (count < 0)
    {
        wxMarkRecordStreamFailed(stream);
        return false;
    }
    for (long i = 0; i < count; i++)
    {
        wxInt32 position;
        if (!wxReadRecordI32(stream, position))
            return false;
        tabs.Add(position);
    }
    return true;
}

// The record's value when it lies in [lowest, highest]: enum-valued records
// come from files and the clipboard, and a value outside the enum would be
// undefined behaviour wherever the attribute is read.
bool RecordInRange(const wxVariant& record, long lowest, long highest, long& value)
{
    value = wxRichTextRecordLong(record);
    return value >= lowest && value <= highest;
}

bool IsFontStyle(long value)
{
    return value == wxFONTSTYLE_NORMAL || value == wxFONTSTYLE_ITALIC || value == wxFONTSTYLE_SLANT;
}

bool ApplyBorderRecord(wxTextAttrBorders& borders, const wxString& group, const wxVariant& record)
{
    const wxString& name = record.GetName();
    static const wxChar* const sides[] = {wxS("left"), wxS("right"), wxS("top"), wxS("bottom")};
    wxTextAttrBorder* parts[] = {&borders.GetLeft(), &borders.GetRight(), &borders.GetTop(), &borders.GetBottom()};
    for (int i = 0; i < 4; i++)
    {
        const wxString stem = group + sides[i];
        if (name == stem + wxS("-style"))
            parts[i]->SetStyle(int(wxRichTextRecordLong(record)));
        else if (name == stem + wxS("-colour"))
            parts[i]->SetColour(wxRichTextColourStringToLong(wxRichTextRecordString(record)));
        else if (name == stem + wxS("-width"))
            parts[i]->SetWidth(RecordDimension(record));
    }
    // Any other name of the group is recognised and ignored.
    return true;
}

bool ApplyDimensionsRecord(wxTextAttrDimensions& dims, const wxString& group, const wxVariant& record)
{
    const wxString& name = record.GetName();
    if (name == group + wxS("left"))
        dims.GetLeft() = RecordDimension(record);
    else if (name == group + wxS("right"))
        dims.GetRight() = RecordDimension(record);
    else if (name == group + wxS("top"))
        dims.GetTop() = RecordDimension(record);
    else if (name == group + wxS("bottom"))
        dims.GetBottom() = RecordDimension(record);
    return true;
}

} // namespace

long wxRichTextRecordLong(const wxVariant& record)
{
    long value = 0;
    return dvVariantToLong(record, value) ? value : 0;
}

wxString wxRichTextRecordString(const wxVariant& record)
{
    if (record.GetType() == wxS("string"))
        return record.GetString();
    wxString text;
    if (!record.IsNull() && record.Convert(&text))
        return text;
    return wxString();
}

wxTextAttrDimension wxRichTextParseDimension(const wxString& text)
{
    wxTextAttrDimension dim;
    const int comma = text.Find(wxS(','));
    const int value = wxAtoi(comma == wxNOT_FOUND ? text : text.Left(comma));
    const int flags = comma == wxNOT_FOUND ? 0 : wxAtoi(text.Mid(comma + 1)) & 0xFFFF;
    dim.SetValue(value, static_cast<wxTextAttrDimensionFlags>(flags));
    return dim;
}

unsigned long wxRichTextColourStringToLong(const wxString& text)
{
    if (text.empty())
        return 0;
    wxColour colour;
    // A text that names no colour gives black rather than an assertion.
    if (!colour.Set(text))
        return 0;
    return static_cast<unsigned long>(colour.GetRGB());
}

bool RichTextUtilities::RecognizeRichTextAttribute(wxRichTextAttr& attr, const wxVariant& record,
                                                   wxInputStream& stream, wxDataInputStreamEx& WXUNUSED(dataStream),
                                                   wxStringTable* fontTable, bool* ok)
{
    if (ok)
        *ok = true;
    const wxString& name = record.GetName();
    if (!name.StartsWith(wxS("attr-")))
        return false;

    const long flags = attr.GetFlags();
    auto has = [flags](long flag) { return (flags & flag) != 0; };

    if (name == wxS("attr-flags"))
        attr.SetFlags(wxRichTextRecordLong(record) & ~long(wxTEXT_ATTR_FONT_STRIKETHROUGH));
    else if (name == wxS("attr-text-colour") || name == wxS("attr-background-colour"))
    {
        const bool text = name == wxS("attr-text-colour");
        wxColour colour;
        const wxString value = wxRichTextRecordString(record);
        if (has(text ? wxTEXT_ATTR_TEXT_COLOUR : wxTEXT_ATTR_BACKGROUND_COLOUR) && !value.empty()
            && colour.Set(value))
        {
            if (text)
                attr.SetTextColour(colour);
            else
                attr.SetBackgroundColour(colour);
        }
    }
    else if (name == wxS("attr-font-weight"))
    {
        // Old weight codes (90 to 92) become weights; a font weight lies
        // between 1 and 1000. Anything else leaves the weight unset.
        long value = 0;
        if (has(wxTEXT_ATTR_FONT_WEIGHT))
        {
            if (RecordInRange(record, 1, wxFONTWEIGHT_MAX, value))
                attr.SetFontWeight(static_cast<wxFontWeight>(DataUtilities::ConvertBoldToCurrentValue(int(value))));
            else
                attr.RemoveFlag(wxTEXT_ATTR_FONT_WEIGHT);
        }
    }
    else if (name == wxS("attr-font-style"))
    {
        if (has(wxTEXT_ATTR_FONT_ITALIC))
        {
            const long value = wxRichTextRecordLong(record);
            if (IsFontStyle(value))
                attr.SetFontStyle(static_cast<wxFontStyle>(value));
            else
                attr.RemoveFlag(wxTEXT_ATTR_FONT_ITALIC);
        }
    }
    else if (name == wxS("attr-font-underlined"))
    {
        if (has(wxTEXT_ATTR_FONT_UNDERLINE))
            attr.SetFontUnderlined(wxRichTextRecordLong(record) != 0);
    }
    else if (name == wxS("attr-font-point-size") || name == wxS("attr-font-size"))
    {
        if (has(wxTEXT_ATTR_FONT_SIZE))
            attr.SetFontPointSize(RecordFontSize(record));
    }
    else if (name == wxS("attr-font-pixel-size"))
    {
        if (has(wxTEXT_ATTR_FONT_PIXEL_SIZE))
            attr.SetFontPixelSize(RecordFontSize(record));
    }
    else if (name == wxS("attr-font-facename"))
    {
        if (has(wxTEXT_ATTR_FONT_FACE))
        {
            const wxString face = wxRichTextRecordString(record);
            attr.SetFontFaceName(fontTable ? SubstituteFont(fontTable, face) : face);
        }
    }
    else if (name == wxS("attr-character-style-name"))
    {
        if (has(wxTEXT_ATTR_CHARACTER_STYLE_NAME))
            attr.SetCharacterStyleName(wxRichTextRecordString(record));
    }
    else if (name == wxS("attr-paragraph-style-name"))
    {
        if (has(wxTEXT_ATTR_PARAGRAPH_STYLE_NAME))
            attr.SetParagraphStyleName(wxRichTextRecordString(record));
    }
    else if (name == wxS("attr-list-style-name"))
    {
        if (has(wxTEXT_ATTR_LIST_STYLE_NAME))
            attr.SetListStyleName(wxRichTextRecordString(record));
    }
    else if (name == wxS("attr-text-effect-flags"))
    {
        if (has(wxTEXT_ATTR_EFFECTS))
            attr.SetTextEffectFlags(int(wxRichTextRecordLong(record)));
    }
    else if (name == wxS("attr-text-effects"))
    {
        if (has(wxTEXT_ATTR_EFFECTS))
            attr.SetTextEffects(int(wxRichTextRecordLong(record)));
    }
    else if (name == wxS("attr-alignment"))
    {
        long value = 0;
        if (has(wxTEXT_ATTR_ALIGNMENT))
        {
            if (RecordInRange(record, wxTEXT_ALIGNMENT_DEFAULT, wxTEXT_ALIGNMENT_JUSTIFIED, value))
                attr.SetAlignment(static_cast<wxTextAttrAlignment>(value));
            else
                attr.RemoveFlag(wxTEXT_ATTR_ALIGNMENT);
        }
    }
    else if (name == wxS("attr-left-indent"))
    {
        if (has(wxTEXT_ATTR_LEFT_INDENT))
            attr.SetLeftIndent(int(wxRichTextRecordLong(record)), attr.GetLeftSubIndent());
    }
    else if (name == wxS("attr-left-subindent"))
    {
        if (has(wxTEXT_ATTR_LEFT_INDENT))
            attr.SetLeftIndent(attr.GetLeftIndent(), int(wxRichTextRecordLong(record)));
    }
    else if (name == wxS("attr-right-indent"))
    {
        if (has(wxTEXT_ATTR_RIGHT_INDENT))
            attr.SetRightIndent(int(wxRichTextRecordLong(record)));
    }
    else if (name == wxS("attr-para-spacing-before"))
    {
        if (has(wxTEXT_ATTR_PARA_SPACING_BEFORE))
            attr.SetParagraphSpacingBefore(int(wxRichTextRecordLong(record)));
    }
    else if (name == wxS("attr-para-spacing-after"))
    {
        if (has(wxTEXT_ATTR_PARA_SPACING_AFTER))
            attr.SetParagraphSpacingAfter(int(wxRichTextRecordLong(record)));
    }
    else if (name == wxS("attr-line-spacing"))
    {
        if (has(wxTEXT_ATTR_LINE_SPACING))
            attr.SetLineSpacing(int(wxRichTextRecordLong(record)));
    }
    else if (name == wxS("attr-bullet-style"))
    {
        if (has(wxTEXT_ATTR_BULLET_STYLE))
            attr.SetBulletStyle(int(wxRichTextRecordLong(record)));
    }
    else if (name == wxS("attr-bullet-font"))
    {
        if (has(wxTEXT_ATTR_BULLET_STYLE))
            attr.SetBulletFont(wxRichTextRecordString(record));
    }
    else if (name == wxS("attr-bullet-number"))
    {
        if (has(wxTEXT_ATTR_BULLET_NUMBER))
            attr.SetBulletNumber(int(wxRichTextRecordLong(record)));
    }
    else if (name == wxS("attr-bullet-text"))
    {
        if (has(wxTEXT_ATTR_BULLET_TEXT))
            attr.SetBulletText(wxRichTextRecordString(record));
    }
    else if (name == wxS("attr-bullet-name"))
    {
        if (has(wxTEXT_ATTR_BULLET_NAME))
            attr.SetBulletName(wxRichTextRecordString(record));
    }
    else if (name == wxS("attr-url"))
    {
        if (has(wxTEXT_ATTR_URL))
            attr.SetURL(wxRichTextRecordString(record));
    }
    else if (name == wxS("attr-outline-level"))
    {
        if (has(wxTEXT_ATTR_OUTLINE_LEVEL))
            attr.SetOutlineLevel(int(wxRichTextRecordLong(record)));
    }
    else if (name == wxS("attr-tab-count"))
    {
        // The positions are read whether or not they are kept, so that the
        // stream stays in step.
        wxArrayInt tabs;
        if (!ReadTabs(stream, wxRichTextRecordLong(record), tabs))
        {
            if (ok)
                *ok = false;
        }
        else if (has(wxTEXT_ATTR_TABS))
            attr.SetTabs(tabs);
    }
    else
        return false;
    return true;
}

bool RichTextUtilities::RecognizeRichTextBoxAttribute(wxRichTextAttr& attr, const wxVariant& record,
                                                      wxInputStream& WXUNUSED(stream),
                                                      wxDataInputStreamEx& WXUNUSED(dataStream))
{
    wxTextBoxAttr& box = attr.GetTextBoxAttr();
    const wxString& name = record.GetName();

    if (name == wxS("width"))
        box.GetWidth() = RecordDimension(record);
    else if (name == wxS("height"))
        box.GetHeight() = RecordDimension(record);
    else if (name == wxS("minwidth"))
        box.GetMinSize().GetWidth() = RecordDimension(record);
    else if (name == wxS("minheight"))
        box.GetMinSize().GetHeight() = RecordDimension(record);
    else if (name == wxS("maxwidth"))
        box.GetMaxSize().GetWidth() = RecordDimension(record);
    else if (name == wxS("maxheight"))
        box.GetMaxSize().GetHeight() = RecordDimension(record);
    else if (name == wxS("corner-radius"))
        box.SetCornerRadius(RecordDimension(record));
    else if (name == wxS("boxstyle"))
    {
        const wxString style = wxRichTextRecordString(record);
        if (!style.empty())
            box.SetBoxStyleName(style);
    }
    else if (name == wxS("verticalalignment"))
    {
        const wxString word = wxRichTextRecordString(record);
        if (word == wxS("top"))
            box.SetVerticalAlignment(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_TOP);
        else if (word == wxS("centre"))
            box.SetVerticalAlignment(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_CENTRE);
        else if (word == wxS("bottom"))
            box.SetVerticalAlignment(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_BOTTOM);
        else if (word == wxS("none"))
            box.SetVerticalAlignment(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_NONE);
    }
    else if (name == wxS("float"))
    {
        const wxString word = wxRichTextRecordString(record);
        if (word == wxS("left"))
            box.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
        else if (word == wxS("right"))
            box.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_RIGHT);
        else if (word == wxS("none"))
            box.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_NONE);
    }
    else if (name == wxS("clear"))
    {
        const wxString word = wxRichTextRecordString(record);
        if (word == wxS("left"))
            box.SetClearMode(wxTEXT_BOX_ATTR_CLEAR_LEFT);
        else if (word == wxS("right"))
            box.SetClearMode(wxTEXT_BOX_ATTR_CLEAR_RIGHT);
        else if (word == wxS("both"))
            box.SetClearMode(wxTEXT_BOX_ATTR_CLEAR_BOTH);
        else if (word == wxS("none"))
            box.SetClearMode(wxTEXT_BOX_ATTR_CLEAR_NONE);
    }
    else if (name == wxS("collapse-borders"))
    {
        long value = 0;
        if (RecordInRange(record, wxTEXT_BOX_ATTR_COLLAPSE_NONE, wxTEXT_BOX_ATTR_COLLAPSE_FULL, value))
            box.SetCollapseBorders(static_cast<wxTextBoxAttrCollapseMode>(value));
    }
    else if (name == wxS("whitespace-mode"))
    {
        long value = 0;
        if (RecordInRange(record, wxTEXT_BOX_ATTR_WHITESPACE_NONE, wxTEXT_BOX_ATTR_WHITESPACE_PREFORMATTED_WRAP, value))
            box.SetWhitespaceMode(static_cast<wxTextBoxAttrWhitespaceMode>(value));
    }
    else if (name.Contains(wxS("border-")))
        return ApplyBorderRecord(box.GetBorder(), wxS("border-"), record);
    else if (name.Contains(wxS("outline-")))
        return ApplyBorderRecord(box.GetOutline(), wxS("outline-"), record);
    else if (name.Contains(wxS("margin-")))
        return ApplyDimensionsRecord(box.GetMargins(), wxS("margin-"), record);
    else if (name.Contains(wxS("padding-")))
        return ApplyDimensionsRecord(box.GetPadding(), wxS("padding-"), record);
    else if (name.Contains(wxS("position-")))
        return ApplyDimensionsRecord(box.GetPosition(), wxS("position-"), record);
    else if (name == wxS("has-shadow"))
        box.GetShadow().SetValid(true);
    else if (name == wxS("shadow-offset-x"))
        box.GetShadow().SetOffsetX(RecordDimension(record));
    else if (name == wxS("shadow-offset-y"))
        box.GetShadow().SetOffsetY(RecordDimension(record));
    else if (name == wxS("shadow-spread"))
        box.GetShadow().SetSpread(RecordDimension(record));
    else if (name == wxS("shadow-blur-distance"))
        box.GetShadow().SetBlurDistance(RecordDimension(record));
    else if (name == wxS("shadow-opacity"))
        box.GetShadow().SetOpacity(RecordDimension(record));
    else if (name == wxS("shadow-colour"))
        box.GetShadow().SetColour(static_cast<unsigned long>(wxRichTextRecordLong(record)));
    else
        return false;
    return true;
}

