// wxRichTextDrawingInfo: a drawing's code and picture.

#include "richtextutils/richtextdrawinginfo.h"

#include "richtextutils/richtextimagefield.h"

namespace
{
const wxChar* const kMathType = wxS("math");
}

void wxRichTextDrawingInfo::SetXML(const wxString& xml, const wxString& type)
{
    m_type = type;
    if (type == kMathType)
        m_mathML = xml;
    else
        m_svg = xml;
}

bool wxRichTextDrawingInfo::CopyTo(wxRichTextField* field) const
{
    auto* imageField = dynamic_cast<wxRichTextImageField*>(field);
    if (!imageField)
        return false;
    if (!m_svg.empty())
        imageField->SetXML(m_svg, wxS("svg"));
    if (!m_mathML.empty())
        imageField->SetXML(m_mathML, wxS("mathml"));
    if (m_imageBlock.IsOk())
        imageField->GetImageBlock() = m_imageBlock;
    imageField->UpdateAttributesForKindOfContent();
    return true;
}
