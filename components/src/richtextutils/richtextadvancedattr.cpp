// Drop-capital settings kept in the properties of styles and objects.

#include "richtextutils/richtextadvancedattr.h"

#include "richtext/richtextobject.h"
#include "richtext/richtextproperties.h"

namespace
{
const char* const kFlagsProperty = "AdvancedAttributes";
const char* const kEnabledProperty = "DropCapsEnabled";
const char* const kModeProperty = "DropCapsMode";
const char* const kWordCountProperty = "DropCapsWordCount";
const char* const kLineCountProperty = "DropCapsLineCount";
const char* const kCharCountProperty = "DropCapsCharCount";
const char* const kSpaceToTextProperty = "DropCapsSpaceToText";
const char* const kCharStyleProperty = "DropCapsCharStyle";
const char* const kCustomCSSProperty = "DropCapsCustomCSS";

// The eight properties written only while drop caps are specified.
const char* const kDropCapsProperties[] = {kEnabledProperty,   kModeProperty,        kWordCountProperty,
                                           kLineCountProperty, kCharCountProperty,   kSpaceToTextProperty,
                                           kCharStyleProperty, kCustomCSSProperty};
} // namespace

void wxRichTextAdvancedAttr::Init()
{
    m_flags = 0;
    ClearDropCapsValues();
}

void wxRichTextAdvancedAttr::Copy(const wxRichTextAdvancedAttr& attr)
{
    m_flags = attr.m_flags;
    AssignDropCapsValues(attr);
}

void wxRichTextAdvancedAttr::ClearDropCapsValues()
{
    m_dropCapsEnabled = false;
    m_dropCapsMode = 0;
    m_dropCapsWordCount = 0;
    m_dropCapsLineCount = 0;
    m_dropCapsCharCount = 0;
    m_dropCapsSpaceToText.clear();
    m_dropCapsCharStyle.clear();
    m_dropCapsCustomCSS.clear();
}

void wxRichTextAdvancedAttr::AssignDropCapsValues(const wxRichTextAdvancedAttr& attr)
{
    m_dropCapsEnabled = attr.m_dropCapsEnabled;
    m_dropCapsMode = attr.m_dropCapsMode;
    m_dropCapsWordCount = attr.m_dropCapsWordCount;
    m_dropCapsLineCount = attr.m_dropCapsLineCount;
    m_dropCapsCharCount = attr.m_dropCapsCharCount;
    m_dropCapsSpaceToText = attr.m_dropCapsSpaceToText;
    m_dropCapsCharStyle = attr.m_dropCapsCharStyle;
    m_dropCapsCustomCSS = attr.m_dropCapsCustomCSS;
}

bool wxRichTextAdvancedAttr::DropCapsValuesEqual(const wxRichTextAdvancedAttr& attr) const
{
    return m_dropCapsEnabled == attr.m_dropCapsEnabled && m_dropCapsMode == attr.m_dropCapsMode
           && m_dropCapsWordCount == attr.m_dropCapsWordCount && m_dropCapsLineCount == attr.m_dropCapsLineCount
           && m_dropCapsCharCount == attr.m_dropCapsCharCount && m_dropCapsSpaceToText == attr.m_dropCapsSpaceToText
           && m_dropCapsCharStyle == attr.m_dropCapsCharStyle && m_dropCapsCustomCSS == attr.m_dropCapsCustomCSS;
}

bool wxRichTextAdvancedAttr::operator==(const wxRichTextAdvancedAttr& attr) const
{
    return m_flags == attr.m_flags && DropCapsValuesEqual(attr);
}

void wxRichTextAdvancedAttr::CopyDropCapsValues(const wxRichTextAdvancedAttr& attr)
{
    AssignDropCapsValues(attr);
    AddFlag(wxRICHTEXT_ADVANCED_ATTR_DROP_CAPS);
}

void wxRichTextAdvancedAttr::ResetDropCaps()
{
    RemoveFlag(wxRICHTEXT_ADVANCED_ATTR_DROP_CAPS);
    ClearDropCapsValues();
}

void wxRichTextAdvancedAttr::CopyFrom(const wxRichTextProperties& props)
{
    Init();
    m_flags = int(props.GetPropertyLong(kFlagsProperty));
    if (m_flags == 0)
        return;

    if (props.HasProperty(kEnabledProperty))
        m_dropCapsEnabled = props.GetPropertyBool(kEnabledProperty);
    // The mode has two values only; stored forms read it as a truth value.
    if (props.HasProperty(kModeProperty))
        m_dropCapsMode = props.GetPropertyBool(kModeProperty) ? 1 : 0;
    if (props.HasProperty(kWordCountProperty))
        m_dropCapsWordCount = int(props.GetPropertyLong(kWordCountProperty));
    if (props.HasProperty(kLineCountProperty))
        m_dropCapsLineCount = int(props.GetPropertyLong(kLineCountProperty));
    // Older stores kept the character count as a floating value.
    if (props.HasProperty(kCharCountProperty))
        m_dropCapsCharCount = int(props.GetPropertyDouble(kCharCountProperty));
    if (props.HasProperty(kSpaceToTextProperty))
        m_dropCapsSpaceToText = props.GetPropertyString(kSpaceToTextProperty);
    if (props.HasProperty(kCharStyleProperty))
        m_dropCapsCharStyle = props.GetPropertyString(kCharStyleProperty);
    if (props.HasProperty(kCustomCSSProperty))
        m_dropCapsCustomCSS = props.GetPropertyString(kCustomCSSProperty);
}

void wxRichTextAdvancedAttr::CopyFrom(const wxRichTextObject* obj)
{
    if (obj)
        CopyFrom(obj->GetProperties());
    else
        Init();
}

void wxRichTextAdvancedAttr::CopyTo(wxRichTextProperties& props) const
{
    if (m_flags != 0)
        props.SetProperty(kFlagsProperty, long(m_flags));
    else
        props.Remove(kFlagsProperty);

    if (!HasDropCaps())
    {
        for (const char* name : kDropCapsProperties)
            props.Remove(name);
        return;
    }
    props.SetProperty(kEnabledProperty, m_dropCapsEnabled);
    props.SetProperty(kModeProperty, long(m_dropCapsMode));
    props.SetProperty(kWordCountProperty, long(m_dropCapsWordCount));
    props.SetProperty(kLineCountProperty, long(m_dropCapsLineCount));
    props.SetProperty(kCharCountProperty, long(m_dropCapsCharCount));
    props.SetProperty(kSpaceToTextProperty, m_dropCapsSpaceToText);
    props.SetProperty(kCharStyleProperty, m_dropCapsCharStyle);
    props.SetProperty(kCustomCSSProperty, m_dropCapsCustomCSS);
}

bool wxRichTextAdvancedAttr::Apply(const wxRichTextAdvancedAttr& style, const wxRichTextAdvancedAttr* compareWith)
{
    if (!style.HasDropCaps())
        return true;
    if (compareWith && compareWith->HasDropCaps() && compareWith->DropCapsValuesEqual(style))
        return true;
    CopyDropCapsValues(style);
    return true;
}

bool wxRichTextAdvancedAttr::EqPartial(const wxRichTextAdvancedAttr& attr, bool weakTest) const
{
    if (!weakTest && !HasDropCaps() && attr.HasDropCaps())
        return false;
    if (!HasDropCaps() || !attr.HasDropCaps())
        return true;
    return DropCapsValuesEqual(attr);
}

bool wxRichTextAdvancedAttr::RemoveStyle(const wxRichTextAdvancedAttr& style)
{
    if (style.HasDropCaps())
        ResetDropCaps();
    return true;
}

void wxRichTextAdvancedAttr::CollectCommonAttributes(const wxRichTextAdvancedAttr& attr,
                                                     wxRichTextAdvancedAttr& clashingAttr,
                                                     wxRichTextAdvancedAttr& absentAttr)
{
    if (!attr.HasDropCaps())
    {
        absentAttr.AddFlag(wxRICHTEXT_ADVANCED_ATTR_DROP_CAPS);
        m_dropCapsEnabled = false;
        RemoveFlag(wxRICHTEXT_ADVANCED_ATTR_DROP_CAPS);
        return;
    }
    if (clashingAttr.HasDropCaps() || absentAttr.HasDropCaps())
        return;
    if (!HasDropCaps())
        CopyDropCapsValues(attr);
    else if (!DropCapsValuesEqual(attr))
    {
        clashingAttr.AddFlag(wxRICHTEXT_ADVANCED_ATTR_DROP_CAPS);
        m_dropCapsEnabled = false;
        RemoveFlag(wxRICHTEXT_ADVANCED_ATTR_DROP_CAPS);
    }
}

bool wxRichTextAdvancedAttr::IsAdvancedAttrProperty(const wxString& name)
{
    if (name == kFlagsProperty)
        return true;
    for (const char* propName : kDropCapsProperties)
    {
        if (name == propName)
            return true;
    }
    return false;
}
