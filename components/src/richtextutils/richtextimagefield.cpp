#include "richtextutils/richtextimagefield.h"

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextmodule.h"
#include "richtext/richtextxmlhandler.h"

#include <wx/link.h>
#include <wx/module.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextImageField, wxRichTextField);

namespace
{

// Lets documents name image fields by their element, "image-field", once
// the engine has registered its own element names. Any program that uses
// image fields links this file, and with it this module.
class wxRichTextImageFieldModule : public wxModule
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextImageFieldModule);

public:
    wxRichTextImageFieldModule() { AddDependency(wxCLASSINFO(wxRichTextModule)); }

    bool OnInit() override
    {
        wxRichTextXMLHandler::RegisterNodeName(wxS("image-field"),
                                               wxCLASSINFO(wxRichTextImageField)->GetClassName());
        return true;
    }
    void OnExit() override {}
};

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextImageFieldModule, wxModule);

} // namespace

wxFORCE_LINK_THIS_MODULE(richtextimagefield)

wxRichTextImageField::wxRichTextImageField(const wxString& fieldType, wxRichTextObject* parent)
    : wxRichTextField(fieldType, parent)
{
}

wxRichTextImageField::wxRichTextImageField(const wxRichTextImageField& field)
    : wxRichTextField(field),
      m_imageBlock(field.m_imageBlock),
      m_originalImageSize(field.m_originalImageSize),
      m_xmlContent(field.m_xmlContent),
      m_xmlContentTypes(field.m_xmlContentTypes)
{
}

void wxRichTextImageField::Copy(const wxRichTextImageField& field)
{
    wxRichTextField::Copy(field);
    m_imageBlock = field.m_imageBlock;
    m_originalImageSize = field.m_originalImageSize;
    m_xmlContent = field.m_xmlContent;
    m_xmlContentTypes = field.m_xmlContentTypes;
}

void wxRichTextImageField::SetXML(const wxString& content, const wxString& type)
{
    const int index = m_xmlContentTypes.Index(type);
    if (index != wxNOT_FOUND)
        m_xmlContent[static_cast<size_t>(index)] = content;
    else
    {
        m_xmlContentTypes.Add(type);
        m_xmlContent.Add(content);
    }
}

wxString wxRichTextImageField::GetXML(const wxString& type) const
{
    const int index = m_xmlContentTypes.Index(type);
    return index == wxNOT_FOUND ? wxString() : m_xmlContent[static_cast<size_t>(index)];
}

wxRichTextAttr wxRichTextImageField::GetAttributesFromProperties() const
{
    return RichTextUtilities::HexStringToAttributes(GetProperties().GetPropertyString(wxS("Attributes")));
}

void wxRichTextImageField::SetAttributesToProperties(const wxRichTextAttr& attr)
{
    GetProperties().SetProperty(wxS("Attributes"), RichTextUtilities::AttributesToHexString(attr));
}

void wxRichTextImageField::UpdateAttributesForKindOfContent()
{
    SetAttributes(GetAttributesFromProperties());
    if (!m_imageBlock.IsOk())
        GetAttributes().GetTextBoxAttr().Reset();
}
