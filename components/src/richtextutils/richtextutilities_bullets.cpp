// List bullet labels, object identifiers, tag paragraphs, custom property
// groups and line numbers.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/richtexthtmlelement.h"
#include "richtextutils/richtextobjpropertiespage.h"

#include "datautils/datautils.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextparagraph.h"

namespace
{

// Symbol, bitmap and standard bullets carry no number.
const int kUnnumberedBullets =
    wxTEXT_ATTR_BULLET_STYLE_SYMBOL | wxTEXT_ATTR_BULLET_STYLE_BITMAP | wxTEXT_ATTR_BULLET_STYLE_STANDARD;

int BulletStyleOf(const wxRichTextAttr& attr)
{
    return attr.HasBulletStyle() ? attr.GetBulletStyle() : 0;
}

bool IsContinuation(const wxRichTextAttr& attr)
{
    return (BulletStyleOf(attr) & wxTEXT_ATTR_BULLET_STYLE_CONTINUATION) != 0;
}

// The item has a number that its bullet style shows.
bool IsNumbered(const wxRichTextAttr& attr)
{
    return attr.HasBulletNumber() && (BulletStyleOf(attr) & kUnnumberedBullets) == 0;
}

bool IsUnnumbered(const wxRichTextAttr& attr)
{
    return (BulletStyleOf(attr) & kUnnumberedBullets) != 0;
}

// The top-level child of `buffer` that holds `obj` (or is it), or null.
wxRichTextObject* TopLevelChild(wxRichTextBuffer& buffer, wxRichTextObject* obj)
{
    while (obj && obj->GetParent() != &buffer)
        obj = obj->GetParent();
    return obj;
}

} // namespace

wxString RichTextUtilities::GetListBulletText(const wxRichTextAttr& attr)
{
    wxString text;
    const int style = BulletStyleOf(attr);
    if (!IsContinuation(attr))
    {
        if (IsNumbered(attr))
        {
            const int number = attr.GetBulletNumber();
            if (number < 1)
                text = wxString::Format(wxS("%d"), number);
            else if (style & wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER)
                text = DataUtilities::ConvertNumberToLetter(number).Upper();
            else if (style & wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER)
                text = DataUtilities::ConvertNumberToLetter(number);
            else if (style & wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER)
                text = DataUtilities::ConvertNumberToRomanNumeral(number);
            else if (style & wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER)
                text = DataUtilities::ConvertNumberToRomanNumeral(number).Lower();
            else if (style & wxTEXT_ATTR_BULLET_STYLE_ARABIC)
                text = wxString::Format(wxS("%d"), number);
        }
        else if (IsUnnumbered(attr))
            text = wxS("*");
    }

    if (!attr.HasBulletStyle())
        return text;
    if (style & wxTEXT_ATTR_BULLET_STYLE_PARENTHESES)
        text = wxS("(") + text + wxS(")");
    else if (style & wxTEXT_ATTR_BULLET_STYLE_RIGHT_PARENTHESIS)
        text += wxS(")");
    if (style & wxTEXT_ATTR_BULLET_STYLE_PERIOD)
        text += wxS(".");
    return text;
}

wxString RichTextUtilities::GetListBulletText(int number, int bulletStyle)
{
    wxRichTextAttr attr;
    attr.SetBulletNumber(number);
    attr.SetBulletStyle(bulletStyle);
    return GetListBulletText(attr);
}

wxString RichTextUtilities::GetTTSListBulletText(const wxRichTextAttr& attr, const wxString& orderedPrefix,
                                                 const wxString& unorderedPrefix)
{
    wxString text;
    const int style = BulletStyleOf(attr);
    if (!IsContinuation(attr))
    {
        if (IsNumbered(attr))
        {
            const int number = attr.GetBulletNumber();
            wxString label;
            if (number < 1)
                label = wxString::Format(wxS("%d"), number);
            else if (style & (wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER | wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER))
                label = DataUtilities::ConvertNumberToLetter(number).Upper();
            else if (style & (wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER | wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER |
                              wxTEXT_ATTR_BULLET_STYLE_ARABIC))
                label = wxString::Format(wxS("%d"), number);
            if (!label.empty())
            {
                if (!orderedPrefix.empty())
                    text << orderedPrefix << wxS(" ");
                text += label;
            }
        }
        else if (IsUnnumbered(attr))
            text = unorderedPrefix;
    }
    if (!text.empty())
        text += wxS(". ");
    return text;
}

void RichTextUtilities::SetId(wxRichTextObject* obj, const wxString& id)
{
    if (obj)
        obj->GetProperties().SetProperty(wxS("Id"), id);
}

wxString RichTextUtilities::GetId(wxRichTextObject* obj)
{
    return obj ? obj->GetProperties().GetPropertyString(wxS("Id")) : wxString();
}

wxRichTextField* RichTextUtilities::InsertTag(const wxString& tagName, bool isStart,
                                              wxRichTextParagraphLayoutBox& container, wxRichTextParagraph* before,
                                              const wxString& paragraphStyleName, const wxString& epubType)
{
    auto* element = dynamic_cast<wxRichTextHTMLElementTemplate*>(
        wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates()->FindObjectTemplate(wxS("element")));
    if (!element)
        return nullptr;

    wxRichTextField* field = element->CreateTagField(tagName, isStart, wxEmptyString);
    if (!field)
        return nullptr;
    if (!epubType.empty())
        field->GetProperties().SetProperty(wxS("Epub type"), epubType);

    auto* paragraph = new wxRichTextParagraph;
    if (!paragraphStyleName.empty())
        paragraph->GetAttributes().SetParagraphStyleName(paragraphStyleName);
    paragraph->AppendChild(field);
    if (before && before->GetParent() == &container)
        container.InsertChild(paragraph, before);
    else
        container.AppendChild(paragraph);
    return field;
}

void RichTextUtilities::RemoveCustomProperties(wxRichTextObject* obj, const wxString& groups)
{
    if (!obj)
        return;
    wxRichTextObjectPropertiesData data;
    data.SetPropertyGroups(DataUtilities::StringToArray(groups, wxS(",")));
    data.CopyFromProperties(obj->GetProperties(), 15);

    const wxRichTextProperties& described = data.GetProperties();
    for (size_t i = 0; i < described.GetCount(); i++)
        obj->GetProperties().Remove(described[i].GetName());
}

int RichTextUtilities::GetLineNumber(wxRichTextBuffer& buffer, wxRichTextObject* obj)
{
    wxRichTextObject* child = TopLevelChild(buffer, obj);
    return child ? buffer.GetChildren().IndexOf(child) : -1;
}

int RichTextUtilities::GetLineNumber(const wxRichTextObjectToLineNumberMap& lines, wxRichTextObject* obj)
{
    for (; obj; obj = obj->GetParent())
    {
        const auto found = lines.find(obj);
        if (found != lines.end())
            return found->second;
    }
    return -1;
}

void RichTextUtilities::PopulateLineNumbers(wxRichTextObjectToLineNumberMap& lines, wxRichTextBuffer& buffer)
{
    int index = int(lines.size());
    for (const wxRichTextObject* child : buffer.GetChildren())
        lines.emplace(child, index++);
}
