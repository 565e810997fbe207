// wxRichTextXMLHelper: file encoding, escaped output, properties blocks and
// utilities over parsed nodes.

#include "richtext/richtextxmlhelper.h"

#include <locale>
#include <sstream>
#include <string>

#include <wx/intl.h>
#include <wx/stream.h>
#include <wx/strconv.h>
#include <wx/xml/xml.h>

wxIMPLEMENT_CLASS(wxRichTextXMLHelper, wxObject);

namespace
{

bool IsUtf8Converter(const wxMBConv* conv)
{
    return conv == nullptr || conv == &wxConvUTF8;
}

/// Characters that an XML 1.0 document cannot hold, even as references.
bool IsInvalidXMLChar(wxUint32 c)
{
    if (c < 0x20)
        return c != 0x09 && c != 0x0A && c != 0x0D;
    return (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF;
}

/// The escaped form of text: pure ASCII.
std::string EscapeText(const wxString& text)
{
    std::string out;
    out.reserve(text.length() + 16);
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUint32 c = wxUint32((*it).GetValue());
        switch (c)
        {
            case '"':
                out += "&quot;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            // A parser turns these into spaces inside attribute values, and
            // a carriage return into a line feed anywhere; references keep them.
            case '\t':
                out += "&#9;";
                break;
            case '\n':
                out += "&#10;";
                break;
            case '\r':
                out += "&#13;";
                break;
            default:
                if (IsInvalidXMLChar(c))
                    break;
                if (c >= 0x80)
                {
                    out += "&#";
                    out += std::to_string(c);
                    out += ';';
                }
                else
                    out += char(c);
                break;
        }
    }
    return out;
}

void WriteRaw(wxOutputStream& stream, const char* text, size_t length)
{
    if (length > 0)
        stream.Write(text, length);
}

} // namespace

void wxRichTextXMLHelper::Init()
{
    m_outputConvMem = nullptr;
    m_outputConvFile = nullptr;
    m_deleteConvFile = false;
    m_flags = 0;
}

void wxRichTextXMLHelper::Clear()
{
    if (m_deleteConvFile)
        delete m_outputConvFile;
    m_outputConvMem = nullptr;
    m_outputConvFile = nullptr;
    m_deleteConvFile = false;
    m_fileEncoding.clear();
}

void wxRichTextXMLHelper::SetupForSaving(const wxString& enc)
{
    Clear();
    m_fileEncoding = wxS("UTF-8");
    m_outputConvFile = &wxConvUTF8;
    m_deleteConvFile = false;

    if (!enc.empty() && enc.Lower() != wxS("utf-8"))
    {
        m_fileEncoding = enc == wxS("<System>") ? wxLocale::GetSystemEncodingName() : enc;
        if (m_fileEncoding.empty())
            m_fileEncoding = wxS("UTF-8");
        m_outputConvFile = new wxCSConv(m_fileEncoding);
        m_deleteConvFile = true;
    }
    m_outputConvMem = nullptr;
}

bool wxRichTextXMLHelper::CanWriteFileEncoding() const
{
    if (IsUtf8Converter(m_outputConvFile))
        return true;
    const wxCSConv* csConv = dynamic_cast<const wxCSConv*>(m_outputConvFile);
    if (csConv && !csConv->IsOk())
        return false;

    std::string ascii;
    for (int c = 0x20; c < 0x7F; c++)
        ascii += char(c);
    ascii += '\n';
    const wxCharBuffer converted = wxString::FromAscii(ascii.c_str()).mb_str(*m_outputConvFile);
    return converted.length() == ascii.length() && ascii.compare(0, ascii.length(), converted.data(), converted.length()) == 0;
}

// ----------------------------------------------------------------------------
// Output
// ----------------------------------------------------------------------------

bool wxRichTextXMLHelper::OutputString(wxOutputStream& stream, const wxString& text)
{
    return OutputString(stream, text, m_outputConvMem, m_outputConvFile);
}

bool wxRichTextXMLHelper::OutputStringEnt(wxOutputStream& stream, const wxString& text)
{
    return OutputStringEnt(stream, text, m_outputConvMem, m_outputConvFile);
}

bool wxRichTextXMLHelper::OutputString(wxOutputStream& stream, const wxString& text,
                                       wxMBConv* WXUNUSED(convMem), wxMBConv* convFile)
{
    if (text.empty())
        return true;
    if (IsUtf8Converter(convFile))
    {
        const wxScopedCharBuffer buf = text.utf8_str();
        if (buf.length() == 0)
            return false;
        WriteRaw(stream, buf.data(), buf.length());
        return true;
    }
    const wxCharBuffer buf = text.mb_str(*convFile);
    if (buf.length() == 0)
        return false;
    WriteRaw(stream, buf.data(), buf.length());
    return true;
}

bool wxRichTextXMLHelper::OutputStringEnt(wxOutputStream& stream, const wxString& text,
                                          wxMBConv* convMem, wxMBConv* convFile)
{
    const std::string escaped = EscapeText(text);
    if (IsUtf8Converter(convFile))
    {
        WriteRaw(stream, escaped.data(), escaped.size());
        return true;
    }
    return OutputString(stream, wxString::FromAscii(escaped.c_str()), convMem, convFile);
}

void wxRichTextXMLHelper::OutputIndentation(wxOutputStream& stream, int indent)
{
    std::string str("\n");
    if (indent > 0)
        str.append(size_t(indent) * 2, ' ');
    WriteRaw(stream, str.data(), str.size());
}

wxString wxRichTextXMLHelper::AttributeToXML(const wxString& str)
{
    return wxString::FromAscii(EscapeText(str).c_str());
}

wxString wxRichTextXMLHelper::MakeValidXMLText(const wxString& str)
{
    bool clean = true;
    for (wxString::const_iterator it = str.begin(); it != str.end() && clean; ++it)
        clean = !IsInvalidXMLChar(wxUint32((*it).GetValue()));
    if (clean)
        return str;

    wxString result;
    result.reserve(str.length());
    for (wxString::const_iterator it = str.begin(); it != str.end(); ++it)
        if (!IsInvalidXMLChar(wxUint32((*it).GetValue())))
            result += *it;
    return result;
}

// ----------------------------------------------------------------------------
// Properties
// ----------------------------------------------------------------------------

wxString wxRichTextXMLHelper::MakeStringFromProperty(const wxVariant& var)
{
    // The toolkit formats doubles in the current locale ("1,5" in German);
    // a document must read back anywhere.
    if (var.GetType() == wxS("double"))
    {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out.precision(14);
        out << var.GetDouble();
        return wxString::FromAscii(out.str().c_str());
    }
    return var.MakeString();
}

wxVariant wxRichTextXMLHelper::MakePropertyFromString(const wxString& name, const wxString& value,
                                                      const wxString& WXUNUSED(type))
{
    return wxVariant(value, name);
}

bool wxRichTextXMLHelper::ImportProperties(wxRichTextProperties& properties, wxXmlNode* node)
{
    if (!node)
        return true;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetName() != wxS("properties"))
            continue;
        for (wxXmlNode* propNode = child->GetChildren(); propNode; propNode = propNode->GetNext())
        {
            if (propNode->GetName() != wxS("property"))
                continue;
            const wxString name = propNode->GetAttribute(wxS("name"), wxEmptyString);
            const wxString value = propNode->GetAttribute(wxS("value"), wxEmptyString);
            const wxString type = propNode->GetAttribute(wxS("type"), wxEmptyString);
            const wxVariant var = MakePropertyFromString(name, value, type);
            if (!var.IsNull())
                properties.SetProperty(var);
        }
    }
    return true;
}

bool wxRichTextXMLHelper::WriteProperties(wxOutputStream& stream, const wxRichTextProperties& properties,
                                          int level)
{
    if (properties.GetCount() == 0)
        return true;

    OutputIndentation(stream, level + 1);
    OutputString(stream, wxS("<properties>"));
    for (size_t i = 0; i < properties.GetCount(); i++)
    {
        const wxVariant& var = properties[i];
        if (var.IsNull())
            continue;
        OutputIndentation(stream, level + 2);
        OutputString(stream, wxS("<property name=\"") + AttributeToXML(var.GetName()) + wxS("\" type=\"")
                                 + AttributeToXML(var.GetType()) + wxS("\" value=\""));
        OutputStringEnt(stream, MakeStringFromProperty(var));
        OutputString(stream, wxS("\"/>"));
    }
    OutputIndentation(stream, level + 1);
    OutputString(stream, wxS("</properties>"));
    return true;
}

bool wxRichTextXMLHelper::WriteProperties(wxXmlNode* node, const wxRichTextProperties& properties)
{
    if (!node || properties.GetCount() == 0)
        return true;

    wxXmlNode* propertiesNode = new wxXmlNode(wxXML_ELEMENT_NODE, wxS("properties"));
    for (size_t i = 0; i < properties.GetCount(); i++)
    {
        const wxVariant& var = properties[i];
        if (var.IsNull())
            continue;
        wxXmlNode* propertyNode = new wxXmlNode(wxXML_ELEMENT_NODE, wxS("property"));
        propertyNode->AddAttribute(wxS("name"), MakeValidXMLText(var.GetName()));
        propertyNode->AddAttribute(wxS("type"), MakeValidXMLText(var.GetType()));
        propertyNode->AddAttribute(wxS("value"), MakeValidXMLText(MakeStringFromProperty(var)));
        propertiesNode->AddChild(propertyNode);
    }
    // The tree form puts the properties block first.
    if (node->GetChildren())
        node->InsertChild(propertiesNode, node->GetChildren());
    else
        node->AddChild(propertiesNode);
    return true;
}

// ----------------------------------------------------------------------------
// Parsed nodes
// ----------------------------------------------------------------------------

wxXmlNode* wxRichTextXMLHelper::FindNode(wxXmlNode* node, const wxString& name)
{
    if (!node)
        return nullptr;
    if (name == wxS("stylesheet") && node->GetName() == name)
        return node;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetName() == name)
            return child;
    return nullptr;
}

wxXmlNode* wxRichTextXMLHelper::GetParamNode(wxXmlNode* node, const wxString& param)
{
    if (!node)
        return nullptr;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == param)
            return child;
    return nullptr;
}

wxString wxRichTextXMLHelper::GetNodeContent(wxXmlNode* node)
{
    if (!node)
        return wxEmptyString;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE)
            return child->GetContent();
    return wxEmptyString;
}

wxString wxRichTextXMLHelper::GetParamValue(wxXmlNode* node, const wxString& param)
{
    if (param.empty())
        return GetNodeContent(node);
    return GetNodeContent(GetParamNode(node, param));
}

wxString wxRichTextXMLHelper::GetText(wxXmlNode* node, const wxString& param)
{
    wxXmlNode* paramNode = param.empty() ? nullptr : GetParamNode(node, param);
    return GetNodeContent(paramNode ? paramNode : node);
}
