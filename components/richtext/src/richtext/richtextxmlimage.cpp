// Rich-text XML of images: the image type, the attributes and the picture's
// bytes as hexadecimal digits in a "data" element.

#include <climits>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "richtext/richtextimage.h"
#include "richtext/richtextxmlhandler.h"

bool wxRichTextImage::ImportFromXML(wxRichTextBuffer* buffer, wxXmlNode* node, wxRichTextXMLHandler* handler,
                                    bool* recurse)
{
    if (!wxRichTextObject::ImportFromXML(buffer, node, handler, recurse))
        return false;

    wxBitmapType imageType = wxBITMAP_TYPE_PNG;
    wxString value;
    if (node->GetAttribute(wxS("imagetype"), &value))
    {
        const int type = wxRichTextXMLHelper::ParseInt(value);
        if (type < 1 || type > 31)
            wxLogWarning(_("Invalid bitmap type specified for <image> tag: %d"), type);
        else
            imageType = wxBitmapType(type);
    }

    wxString data;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != wxS("data"))
            continue;
        for (wxXmlNode* dataChild = child->GetChildren(); dataChild; dataChild = dataChild->GetNext())
            if (dataChild->GetType() == wxXML_TEXT_NODE || dataChild->GetType() == wxXML_CDATA_SECTION_NODE)
                data = dataChild->GetContent();
    }
    if (data.empty() || data.length() > size_t(INT_MAX))
        return false;

    // Digits are ASCII; anything else is refused by the hexadecimal reader.
    const wxScopedCharBuffer digits = data.ToAscii();
    wxMemoryInputStream stream(digits.data(), digits.length());
    return GetImageBlock().ReadHex(stream, int(digits.length()), imageType);
}

bool wxRichTextImage::ExportXML(wxOutputStream& stream, int indent, wxRichTextXMLHandler* handler)
{
    if (!handler)
        return false;
    const bool hasProperties = GetProperties().GetCount() > 0;
    if (!wxRichTextXMLHelper::IsWithinMaxDepth(indent, hasProperties ? 2 : 1))
        return false;

    wxRichTextXMLHelper& helper = handler->GetHelper();
    wxString startTag = wxS("<image");
    if (GetImageBlock().IsOk())
        startTag << wxS(" imagetype=\"") << int(GetImageBlock().GetImageType()) << wxS('"');
    startTag << wxRichTextXMLHelper::AddAttributes(this, false) << wxS('>');

    wxRichTextXMLHelper::OutputIndentation(stream, indent);
    helper.OutputString(stream, startTag);
    if (hasProperties)
    {
        helper.WriteProperties(stream, GetProperties(), indent);
        wxRichTextXMLHelper::OutputIndentation(stream, indent);
    }

    wxRichTextXMLHelper::OutputIndentation(stream, indent + 1);
    helper.OutputString(stream, wxS("<data>"));
    if (GetImageBlock().IsOk())
        GetImageBlock().WriteHex(stream);
    helper.OutputString(stream, wxS("</data>\n"));

    wxRichTextXMLHelper::OutputIndentation(stream, indent);
    helper.OutputString(stream, wxS("</image>"));
    return true;
}

bool wxRichTextImage::ExportXML(wxXmlNode* parent, wxRichTextXMLHandler* handler)
{
    if (!parent || !handler)
        return false;

    if (!wxRichTextXMLHelper::IsChildWithinMaxDepth(parent, GetProperties().GetCount() > 0 ? 2 : 1))
        return false;

    wxRichTextXMLHelper& helper = handler->GetHelper();
    wxXmlNode* elementNode = new wxXmlNode(wxXML_ELEMENT_NODE, wxS("image"));
    parent->AddChild(elementNode);
    if (GetImageBlock().IsOk())
        wxRichTextXMLHelper::AddAttribute(elementNode, wxS("imagetype"), int(GetImageBlock().GetImageType()));
    helper.AddAttributes(elementNode, this, false);
    helper.WriteProperties(elementNode, GetProperties());

    wxXmlNode* dataNode = new wxXmlNode(wxXML_ELEMENT_NODE, wxS("data"));
    elementNode->AddChild(dataNode);
    if (GetImageBlock().IsOk())
    {
        wxMemoryOutputStream hex;
        GetImageBlock().WriteHex(hex);
        wxString digits;
        const size_t length = hex.GetLength();
        if (length > 0)
        {
            wxCharBuffer buffer(length);
            hex.CopyTo(buffer.data(), length);
            digits = wxString::FromAscii(buffer.data(), length);
        }
        wxXmlNode* textNode = new wxXmlNode(wxXML_TEXT_NODE, wxS("text"), digits);
        textNode->SetNoConversion(true);
        dataNode->AddChild(textNode);
    }
    return true;
}
