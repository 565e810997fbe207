// The defaults a style sheet keeps in its own properties.

#include "richtextutils/richtextstylesheetdefaults.h"

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextstyles.h"

namespace
{
const char* const kDefaultAttributesProperty = "DefaultAttributes";
const char* const kDefaultParagraphStyleProperty = "DefaultParagraphStyle";

// Defaults never fix colours: they would override the colours of the
// document's own formatting.
bool ApplyWithoutColours(wxRichTextAttr& attr, wxRichTextAttr defaults)
{
    defaults.RemoveFlag(wxTEXT_ATTR_TEXT_COLOUR | wxTEXT_ATTR_BACKGROUND_COLOUR);
    if (defaults.IsDefault())
        return false;
    attr.Apply(defaults);
    return true;
}
} // namespace

wxRichTextAttr wxRichTextStyleSheetDefaults::GetDefaultAttributes() const
{
    if (!m_styleSheet)
        return wxRichTextAttr();
    return RichTextUtilities::HexStringToAttributes(
        m_styleSheet->GetProperties().GetPropertyString(kDefaultAttributesProperty));
}

void wxRichTextStyleSheetDefaults::SetDefaultAttributes(const wxRichTextAttr& attr)
{
    if (m_styleSheet)
        m_styleSheet->GetProperties().SetProperty(kDefaultAttributesProperty,
                                                  RichTextUtilities::AttributesToHexString(attr));
}

wxString wxRichTextStyleSheetDefaults::GetDefaultParagraphStyle() const
{
    return m_styleSheet ? m_styleSheet->GetProperties().GetPropertyString(kDefaultParagraphStyleProperty)
                        : wxString();
}

void wxRichTextStyleSheetDefaults::SetDefaultParagraphStyle(const wxString& name)
{
    if (m_styleSheet)
        m_styleSheet->GetProperties().SetProperty(kDefaultParagraphStyleProperty, name);
}

bool wxRichTextStyleSheetDefaults::ApplyDefaults(wxRichTextAttr& attr) const
{
    if (!m_styleSheet)
        return false;

    bool applied = false;
    const wxString styleName = GetDefaultParagraphStyle();
    if (!styleName.empty())
    {
        if (const wxRichTextParagraphStyleDefinition* def = m_styleSheet->FindParagraphStyle(styleName, true))
        {
            // The default style is not named on the text it formats.
            wxRichTextAttr styleAttr = def->GetStyleMergedWithBase(m_styleSheet);
            styleAttr.SetParagraphStyleName(wxEmptyString);
            styleAttr.RemoveFlag(wxTEXT_ATTR_PARAGRAPH_STYLE_NAME);
            applied = ApplyWithoutColours(attr, styleAttr);
        }
    }
    if (ApplyWithoutColours(attr, GetDefaultAttributes()))
        applied = true;
    return applied;
}
