// dvProject: the XML project index (root element "tarrow-project").
#include "dovet/dvproject.h"

#include "dovet/dvprojmgr.h"
#include "dovet/dvtemplate.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/strconv.h>
#include <wx/xml/xml.h>

#include <charconv>
#include <memory>
#include <vector>

namespace {

const char* const kNamespace = "urn:kovel:tarrow-project";

// The toolkit's XML loader cannot free documents nested very deeply, so the
// nesting is checked before the text reaches it.
constexpr int kMaxXMLDepth = 256;
// An index is small; anything beyond this is not one.
constexpr size_t kMaxXMLBytes = 256u * 1024u * 1024u;

// Writes text through the converter; a string it cannot represent is
// reported and left out.
void WriteConverted(wxOutputStream& stream, const wxString& text, const wxMBConv& conv)
{
    if (text.empty())
        return;
    const wxCharBuffer buffer = text.mb_str(conv);
    if (!buffer.data() || buffer.length() == 0)
    {
        wxLogError(_("Problem converting string, please check encoding settings."));
        return;
    }
    stream.Write(buffer.data(), buffer.length());
}

void WriteIndent(wxOutputStream& stream, int level)
{
    const std::string text = "\n" + std::string(size_t(2 * level), ' ');
    stream.Write(text.data(), text.size());
}

wxString EscapeXMLText(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    for (const wxUniChar ch : text)
    {
        switch (ch.GetValue())
        {
            case '&': result += wxS("&amp;"); break;
            case '<': result += wxS("&lt;"); break;
            case '>': result += wxS("&gt;"); break;
            case '"': result += wxS("&quot;"); break;
            default: result += ch;
        }
    }
    return result;
}

wxString FormatDouble(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 14);
    return wxString::FromAscii(buffer, size_t(result.ptr - buffer));
}

// Skips from position i (just past an opening "<...") to the end marker.
bool SkipTo(const std::string& text, size_t& i, const char* marker)
{
    const size_t found = text.find(marker, i);
    if (found == std::string::npos)
        return false;
    i = found + strlen(marker);
    return true;
}

// Checks the nesting depth of the markup without building a tree. Document
// type declarations are refused: an index has none, and entity definitions
// are the classic way to make a small file expand without end.
bool CheckXMLShape(const std::string& text)
{
    int depth = 0;
    size_t i = 0;
    while ((i = text.find('<', i)) != std::string::npos)
    {
        ++i;
        if (i >= text.size())
            return false;
        const char next = text[i];
        if (next == '?')
        {
            if (!SkipTo(text, i, "?>"))
                return false;
        }
        else if (next == '!')
        {
            if (text.compare(i, 3, "!--") == 0)
            {
                if (!SkipTo(text, i, "-->"))
                    return false;
            }
            else if (text.compare(i, 8, "![CDATA[") == 0)
            {
                if (!SkipTo(text, i, "]]>"))
                    return false;
            }
            else
                return false; // <!DOCTYPE and the like
        }
        else if (next == '/')
        {
            if (!SkipTo(text, i, ">"))
                return false;
            --depth;
        }
        else
        {
            // A start tag: find its end outside quoted attribute values.
            char quote = 0;
            size_t j = i;
            for (; j < text.size(); ++j)
            {
                const char ch = text[j];
                if (quote)
                {
                    if (ch == quote)
                        quote = 0;
                }
                else if (ch == '"' || ch == '\'')
                    quote = ch;
                else if (ch == '>')
                    break;
            }
            if (j >= text.size())
                return false;
            if (text[j - 1] != '/' && ++depth > kMaxXMLDepth)
                return false;
            i = j + 1;
        }
    }
    return true;
}

bool ReadAll(wxInputStream& stream, std::string& bytes)
{
    char buffer[16384];
    while (true)
    {
        stream.Read(buffer, sizeof buffer);
        const size_t count = stream.LastRead();
        if (count == 0)
            break;
        bytes.append(buffer, count);
        if (bytes.size() > kMaxXMLBytes)
            return false;
    }
    return stream.GetLastError() == wxSTREAM_NO_ERROR || stream.GetLastError() == wxSTREAM_EOF;
}

long HighestId(dvDocument* doc)
{
    long highest = doc->GetId();
    for (dvDocument* child : doc->GetChildren())
        highest = std::max(highest, HighestId(child));
    return highest;
}

} // namespace

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

bool dvProject::SaveIndexXML(wxOutputStream& stream)
{
    wxString encoding = wxS("UTF-8");
    std::unique_ptr<wxCSConv> converter;
    if (!m_xmlEncoding.empty() && !m_xmlEncoding.IsSameAs(wxS("UTF-8"), false) &&
        m_xmlEncoding != wxS("<System>"))
    {
        encoding = m_xmlEncoding;
        converter = std::make_unique<wxCSConv>(encoding);
        if (!converter->IsOk())
        {
            wxLogError(_("Unknown encoding \"%s\": the project index was not written."), encoding);
            return false;
        }
    }
    wxMBConv& convFile = converter ? static_cast<wxMBConv&>(*converter) : static_cast<wxMBConv&>(wxConvUTF8);
    wxMBConv& convMem = wxConvUTF8;

    WriteConverted(stream, wxString::Format(wxS("<?xml version=\"%s\" encoding=\"%s\"?>%s"), wxS("1.0"),
                                            encoding, wxS("\n")),
                   wxConvUTF8);
    WriteConverted(stream, wxString::Format(wxS("<tarrow-project version=\"1.0.0.0\" xmlns=\"%s\">"), kNamespace),
                   wxConvUTF8);

    WriteXMLProjectAttributes(stream, convMem, convFile, 1);

    WriteIndent(stream, 1);
    WriteConverted(stream, wxS("<data>"), convFile);
    if (m_dataRootNode)
        WriteXMLDocuments(stream, convMem, convFile, m_dataRootNode, 2);
    WriteIndent(stream, 1);
    WriteConverted(stream, wxS("</data>\n"), convFile);

    WriteIndent(stream, 1);
    WriteConverted(stream, wxS("<documents>"), convFile);
    if (m_projectRootNode)
        WriteXMLDocuments(stream, convMem, convFile, m_projectRootNode, 2);
    WriteIndent(stream, 1);
    WriteConverted(stream, wxS("</documents>\n"), convFile);
    WriteConverted(stream, wxS("\n\n</tarrow-project>\n"), convFile);
    return stream.IsOk();
}

bool dvProject::WriteXMLProjectAttributes(wxOutputStream& stream, wxMBConv& convMem, wxMBConv& convFile,
                                          int indent)
{
    WriteIndent(stream, indent);
    WriteConverted(stream, wxS("<header>"), convFile);
    dvVariantArray attributes;
    EnumerateAttributes(attributes);
    bool skippedCount = false;
    for (size_t i = 0; i < attributes.GetCount(); ++i)
    {
        const wxVariant& attribute = attributes[i];
        if (!skippedCount && attribute.GetName() == wxS("doc_count"))
        {
            skippedCount = true;
            continue;
        }
        WriteXMLAttribute(stream, convMem, convFile, attribute, indent + 1);
    }
    WriteIndent(stream, indent);
    WriteConverted(stream, wxS("</header>"), convFile);
    return true;
}

bool dvProject::WriteXMLDocuments(wxOutputStream& stream, wxMBConv& convMem, wxMBConv& convFile,
                                  dvDocument* document, int indent)
{
    WriteIndent(stream, indent);
    WriteConverted(stream, wxS("<document>"), convFile);
    dvVariantArray attributes;
    document->EnumerateAttributes(attributes);
    for (size_t i = 0; i < attributes.GetCount(); ++i)
        if (attributes[i].GetName() != wxS("parent"))
            WriteXMLAttribute(stream, convMem, convFile, attributes[i], indent + 1);
    for (dvDocument* child : document->GetChildren())
        WriteXMLDocuments(stream, convMem, convFile, child, indent + 1);
    WriteIndent(stream, indent);
    WriteConverted(stream, wxS("</document>"), convFile);
    return true;
}

bool dvProject::WriteXMLAttribute(wxOutputStream& stream, wxMBConv&, wxMBConv& convFile, const wxVariant& value,
                                  int indent)
{
    const wxString type = value.GetType();
    wxString text;
    if (type == wxS("string"))
        text = wxS("\"") + EscapeXMLText(value.GetString()) + wxS("\"");
    else if (type == wxS("long"))
        text = wxString::Format(wxS("%ld"), value.GetLong());
    else if (type == wxS("double"))
        text = FormatDouble(value.GetDouble());
    else if (type == wxS("bool"))
        text = value.GetBool() ? wxS("1") : wxS("0");
    else
        return false;
    WriteIndent(stream, indent);
    WriteConverted(stream, wxString::Format(wxS("<%s name=\"%s\">"), type, value.GetName()), convFile);
    WriteConverted(stream, text, convFile);
    WriteConverted(stream, wxString::Format(wxS("</%s>"), type), convFile);
    return true;
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

bool dvProject::ReadIndexXML(wxInputStream& stream)
{
    if (!m_projectRootNode || !m_dataRootNode)
    {
        wxLogError(_("The project has not been initialised."));
        return false;
    }
    std::string bytes;
    if (!ReadAll(stream, bytes))
    {
        wxLogError(_("The project index could not be read."));
        return false;
    }
    if (!CheckXMLShape(bytes))
    {
        wxLogError(_("The project index is damaged or nested too deeply."));
        return false;
    }
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    wxXmlDocument xml;
    {
        wxLogNull quiet; // the failure is reported below, once
        if (!xml.Load(memory) || !xml.GetRoot() || xml.GetRoot()->GetName() != wxS("tarrow-project"))
        {
            wxLogError(_("The project index is not a valid project file."));
            return false;
        }
    }

    for (wxXmlNode* child = xml.GetRoot()->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        if (name == wxS("header"))
            ReadXMLProjectAttributes(child);
        else if (name == wxS("data") || name == wxS("documents"))
        {
            // Only the first document inside is read.
            for (wxXmlNode* first = child->GetChildren(); first; first = first->GetNext())
            {
                if (first->GetType() == wxXML_ELEMENT_NODE)
                {
                    ReadXMLDocuments(first, nullptr, name == wxS("data"));
                    break;
                }
            }
        }
    }

    const long highest = std::max(HighestId(m_projectRootNode), HighestId(m_dataRootNode));
    if (m_nameCounter < highest)
        m_nameCounter = highest;
    return true;
}

bool dvProject::ReadXMLProjectAttributes(wxXmlNode* node)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        wxVariant value;
        if (child->GetType() == wxXML_ELEMENT_NODE && ReadXMLAttribute(child, value))
            RecogniseAttribute(value);
    }
    return true;
}

bool dvProject::ReadXMLDocuments(wxXmlNode* node, dvDocument* parent, bool isData)
{
    if (node->GetType() != wxXML_ELEMENT_NODE || node->GetName() != wxS("document"))
        return false;

    std::vector<wxVariant> attributes;
    wxString title, type;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() == wxS("document"))
            continue;
        wxVariant value;
        if (!ReadXMLAttribute(child, value))
            continue;
        if (value.GetName() == wxS("title"))
            title = value.GetString();
        else if (value.GetName() == wxS("type"))
        {
            type = value.GetString();
            // The obsolete plain folder is read as a text folder.
            if (type == wxS("folder-document"))
            {
                type = wxS("text-folder-document");
                value = wxVariant(type, value.GetName());
            }
        }
        attributes.push_back(value);
    }
    if (type.empty())
        return false;

    dvDocument* doc = nullptr;
    if (!parent)
    {
        doc = isData ? m_dataRootNode : m_projectRootNode;
        doc->SetName(title, false);
    }
    else
    {
        dvProjectManager* manager = dvGetProjectManager();
        dvDocumentTemplate* docTemplate = manager ? manager->FindTemplateByType(type, this) : nullptr;
        doc = docTemplate ? docTemplate->CreateDocument() : nullptr;
        if (!doc)
            return false;
        doc->SetProject(this);
        for (const wxVariant& value : attributes)
            doc->RecogniseAttribute(value);
        parent->AddChild(doc, nullptr);
    }

    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == wxS("document"))
            ReadXMLDocuments(child, doc, isData);
    return true;
}

bool dvProject::ReadXMLAttribute(wxXmlNode* node, wxVariant& value)
{
    const wxString type = node->GetName();
    if (type != wxS("string") && type != wxS("long") && type != wxS("double") && type != wxS("bool"))
        return false;
    const wxString name = node->GetAttribute(wxS("name"), wxEmptyString);

    wxString text;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_TEXT_NODE && child->GetType() != wxXML_CDATA_SECTION_NODE)
            continue;
        wxString piece = child->GetContent();
        if (piece.EndsWith(wxS("\n")))
            piece.RemoveLast();
        if (piece.StartsWith(wxS("\"")))
            piece.Remove(0, 1);
        if (piece.EndsWith(wxS("\"")))
            piece.RemoveLast();
        text += piece;
    }

    if (type == wxS("string"))
        value = wxVariant(text, name);
    else if (type == wxS("bool"))
    {
        long number = 0;
        text.ToLong(&number);
        value = wxVariant(number != 0, name);
    }
    else if (type == wxS("double"))
    {
        double number = 0.0;
        text.ToCDouble(&number);
        value = wxVariant(number, name);
    }
    else
    {
        long number = 0;
        text.ToLong(&number);
        value = wxVariant(number, name);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Node accessors
// ---------------------------------------------------------------------------

bool dvProject::HasParam(wxXmlNode* node, const wxString& name)
{
    return GetParamNode(node, name) != nullptr;
}

wxXmlNode* dvProject::GetParamNode(wxXmlNode* node, const wxString& name)
{
    for (wxXmlNode* child = node ? node->GetChildren() : nullptr; child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    return nullptr;
}

wxString dvProject::GetNodeContent(wxXmlNode* node)
{
    for (wxXmlNode* child = node ? node->GetChildren() : nullptr; child; child = child->GetNext())
        if (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE)
            return child->GetContent();
    return wxString();
}

wxString dvProject::GetParamValue(wxXmlNode* node, const wxString& name)
{
    if (name.empty())
        return GetNodeContent(node);
    return GetNodeContent(GetParamNode(node, name));
}

wxString dvProject::GetText(wxXmlNode* node, const wxString& name)
{
    wxXmlNode* param = name.empty() ? nullptr : GetParamNode(node, name);
    return GetNodeContent(param ? param : node);
}
