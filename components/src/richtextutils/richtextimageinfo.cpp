#include "richtextutils/richtextimageinfo.h"

#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextspecial.h"

#include "datautils/datautils.h"
#include "richtext/richtextimage.h"

namespace
{

// A string property when present; `value` is left alone otherwise.
void ReadIfPresent(const wxRichTextProperties& props, const wxString& name, wxString& value)
{
    if (props.HasProperty(name))
        value = props.GetPropertyString(name);
}

} // namespace

wxRichTextImageInfo::wxRichTextImageInfo(const wxRichTextSpecialObject& special)
    : m_originalPixelSize(0, 0)
{
    CopyFrom(special);
}

wxRichTextImageInfo::wxRichTextImageInfo(wxRichTextObject* picture) : m_originalPixelSize(0, 0)
{
    if (picture)
        PropertiesToInfo(picture->GetProperties(), *this, picture);
}

void wxRichTextImageInfo::Init()
{
    EmptyOldDimensions();
    m_alignment = wxS("none");
    m_svg.clear();
    m_id.clear();
    m_class.clear();
    m_preserveOriginalFormat = false;
    m_originalPixelSize = wxSize(-1, -1);
}

bool wxRichTextImageInfo::Eq(const wxRichTextImageInfo& info) const
{
    return m_leftPadding == info.m_leftPadding && m_rightPadding == info.m_rightPadding &&
           m_topPadding == info.m_topPadding && m_bottomPadding == info.m_bottomPadding &&
           m_altText == info.m_altText && m_title == info.m_title && m_url == info.m_url &&
           m_alignment == info.m_alignment && m_width == info.m_width && m_height == info.m_height &&
           m_maxWidth == info.m_maxWidth && m_maxHeight == info.m_maxHeight && m_name == info.m_name &&
           m_class == info.m_class && m_svg == info.m_svg &&
           m_embeddedObjectName == info.m_embeddedObjectName && m_id == info.m_id &&
           m_preserveOriginalFormat == info.m_preserveOriginalFormat &&
           m_properties == info.m_properties && m_originalPixelSize == info.m_originalPixelSize;
}

bool wxRichTextImageInfo::PropertiesToInfo(const wxRichTextProperties& props, wxRichTextImageInfo& info,
                                           wxRichTextObject* obj)
{
    info.m_properties = props;
    info.m_id = props.HasProperty(wxS("Id")) ? props.GetPropertyString(wxS("Id")) : wxString();
    ReadIfPresent(props, wxS("Name"), info.m_name);
    ReadIfPresent(props, wxS("Class"), info.m_class);
    ReadIfPresent(props, wxS("Alt"), info.m_altText);
    ReadIfPresent(props, wxS("Title"), info.m_title);
    if (props.HasProperty(wxS("PreserveOriginalFormat")))
        info.m_preserveOriginalFormat = props.GetPropertyBool(wxS("PreserveOriginalFormat"));
    ReadIfPresent(props, wxS("SVG"), info.m_svg);
    if (obj)
    {
        info.m_url = wxRichTextSpecialObject::GetActualURL(obj);
        if (auto* image = dynamic_cast<wxRichTextImage*>(obj))
            info.m_originalPixelSize = image->GetOriginalImageSize();
        else if (auto* field = dynamic_cast<wxRichTextImageField*>(obj))
            info.m_originalPixelSize = field->GetOriginalImageSize();
    }
    return true;
}

bool wxRichTextImageInfo::InfoToProperties(const wxRichTextImageInfo& info, wxRichTextProperties& props,
                                           wxRichTextObject* WXUNUSED(obj))
{
    for (size_t i = 0; i < info.m_properties.GetCount(); ++i)
        props.SetProperty(info.m_properties.GetProperties()[i]);
    props.SetProperty(wxS("Id"), info.m_id);
    props.SetProperty(wxS("Name"), info.m_name);
    props.SetProperty(wxS("Alt"), info.m_altText);
    props.SetProperty(wxS("Title"), info.m_title);
    props.SetProperty(wxS("PreserveOriginalFormat"), info.m_preserveOriginalFormat);
    props.SetProperty(wxS("SVG"), info.m_svg);
    props.SetProperty(wxS("Class"), info.m_class);
    return true;
}

void wxRichTextImageInfo::CopyFrom(const wxRichTextSpecialObject& special)
{
    m_leftPadding = special.GetProperty(wxS("LeftPadding"));
    m_rightPadding = special.GetProperty(wxS("RightPadding"));
    m_topPadding = special.GetProperty(wxS("TopPadding"));
    m_bottomPadding = special.GetProperty(wxS("BottomPadding"));
    m_altText = special.GetProperty(wxS("Alt"));
    m_title = special.GetProperty(wxS("Title"));
    m_alignment = special.GetProperty(wxS("Alignment"));
    m_url = special.GetProperty(wxS("URL"));
    m_width = special.GetProperty(wxS("Width"));
    m_height = special.GetProperty(wxS("Height"));
    m_maxWidth = special.GetProperty(wxS("MaxWidth"));
    m_maxHeight = special.GetProperty(wxS("MaxHeight"));
    m_name = special.GetProperty(wxS("Name"));
    m_preserveOriginalFormat = special.GetProperty(wxS("PreserveOriginalFormat")) == wxS("true");
    m_svg = special.GetProperty(wxS("SVG"));
    m_id = special.GetProperty(wxS("Id"));
    m_class = special.GetProperty(wxS("Class"));
}

void wxRichTextImageInfo::CopyTo(wxRichTextSpecialObject& special) const
{
    special.SetProperty(wxS("LeftPadding"), m_leftPadding);
    special.SetProperty(wxS("RightPadding"), m_rightPadding);
    special.SetProperty(wxS("TopPadding"), m_topPadding);
    special.SetProperty(wxS("BottomPadding"), m_bottomPadding);
    special.SetProperty(wxS("Alt"), m_altText);
    special.SetProperty(wxS("Title"), m_title);
    special.SetProperty(wxS("Alignment"), m_alignment);
    special.SetProperty(wxS("URL"), m_url);
    special.SetProperty(wxS("Id"), m_id);
    special.SetProperty(wxS("Width"), m_width);
    special.SetProperty(wxS("Height"), m_height);
    special.SetProperty(wxS("MaxWidth"), m_maxWidth);
    special.SetProperty(wxS("MaxHeight"), m_maxHeight);
    special.SetProperty(wxS("PreserveOriginalFormat"), m_preserveOriginalFormat ? wxS("true") : wxS("false"));
    special.SetProperty(wxS("Name"), m_name);
    special.SetProperty(wxS("SVG"), m_svg);
    special.SetProperty(wxS("Class"), m_class);
}

void wxRichTextImageInfo::CopyTo(wxRichTextObject* picture) const
{
    if (!picture)
        return;
    wxRichTextSpecialObject special(picture, wxS("image-properties"));
    special.SetName(wxS("image-properties"));
    InfoToProperties(*this, picture->GetProperties(), picture);
    ConvertToStandardAttributes(*this, picture);
    special.Apply(picture, true);
}

bool wxRichTextImageInfo::ConvertToStandardAttributes(const wxRichTextImageInfo& info, wxRichTextAttr& attr)
{
    wxTextBoxAttr& box = attr.GetTextBoxAttr();
    ConvertDimension(info.m_leftPadding, box.GetPadding().GetLeft());
    ConvertDimension(info.m_rightPadding, box.GetPadding().GetRight());
    ConvertDimension(info.m_topPadding, box.GetPadding().GetTop());
    ConvertDimension(info.m_bottomPadding, box.GetPadding().GetBottom());
    ConvertDimension(info.m_width, box.GetWidth());
    ConvertDimension(info.m_height, box.GetHeight());
    ConvertDimension(info.m_maxWidth, box.GetMaxSize().GetWidth());
    ConvertDimension(info.m_maxHeight, box.GetMaxSize().GetHeight());
    const wxString alignment = info.m_alignment.Lower();
    if (alignment == wxS("left"))
        box.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    else if (alignment == wxS("right"))
        box.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_RIGHT);
    return true;
}

bool wxRichTextImageInfo::ConvertToStandardAttributes(const wxRichTextImageInfo& info, wxRichTextObject* obj)
{
    return obj ? ConvertToStandardAttributes(info, obj->GetAttributes()) : true;
}

int wxRichTextImageInfo::ConvertStringToDimension(const wxString& text, int& value)
{
    if (text.empty())
        return 0;
    const float number = static_cast<float>(DataUtilities::LocaleIndependentStringToDouble(text));
    const wxString lower = text.Lower();
    if (lower.Contains(wxS("mm")))
    {
        value = static_cast<int>(number * 10.0f);
        return 1;
    }
    if (lower.Contains(wxS("cm")))
    {
        value = static_cast<int>(number * 100.0f);
        return 1;
    }
    if (lower.Contains(wxS("in")))
    {
        value = static_cast<int>(number * 254.0f);
        return 1;
    }
    value = static_cast<int>(number);
    return lower.Contains(wxS("%")) ? 2 : 3;
}

bool wxRichTextImageInfo::ConvertDimension(const wxString& text, wxTextAttrDimension& dim)
{
    int value = 0;
    switch (ConvertStringToDimension(text, value))
    {
    case 0:
        return false;
    case 1:
        dim.SetValue(value, wxTEXT_ATTR_UNITS_TENTHS_MM);
        break;
    case 2:
        dim.SetValue(value, wxTEXT_ATTR_UNITS_PERCENTAGE);
        break;
    default:
        dim.SetValue(value, wxTEXT_ATTR_UNITS_PIXELS);
        break;
    }
    return true;
}

bool wxRichTextImageInfo::HasOldDimensions() const
{
    return !m_leftPadding.empty() || !m_rightPadding.empty() || !m_topPadding.empty() ||
           !m_bottomPadding.empty() || !m_width.empty() || !m_height.empty() || !m_maxWidth.empty() ||
           !m_maxHeight.empty();
}

void wxRichTextImageInfo::EmptyOldDimensions()
{
    m_leftPadding.clear();
    m_rightPadding.clear();
    m_topPadding.clear();
    m_bottomPadding.clear();
    m_alignment.clear();
    m_width.clear();
    m_height.clear();
    m_maxWidth.clear();
    m_maxHeight.clear();
}
