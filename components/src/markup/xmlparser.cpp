#include "markup/xmlparser.h"

#include <wx/log.h>
#include <wx/xml/xml.h>

#include <vector>

namespace {

wxString ResolveEscapes(const wxString& text)
{
    wxString resolved;
    resolved.reserve(text.length());
    for (auto it = text.begin(); it != text.end(); ++it)
    {
        if (*it != '\\' || it + 1 == text.end())
        {
            resolved += *it;
            continue;
        }
        const wxUniChar next = *(it + 1);
        if (next == 'n')
            resolved += '\n';
        else if (next == 'r')
            resolved += '\r';
        else if (next == 't')
            resolved += '\t';
        else
        {
            // Unknown sequences stay whole; the next character is then read
            // as plain text, so "\\n" keeps its second backslash and n.
            resolved += '\\';
            resolved += next;
        }
        ++it;
    }
    return resolved;
}

} // namespace

wxXmlNode* wxXMLParser::GetParamNode(wxXmlNode* node, const wxString& name)
{
    for (wxXmlNode* child = node ? node->GetChildren() : nullptr; child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    }
    return nullptr;
}

bool wxXMLParser::HasParam(wxXmlNode* node, const wxString& name)
{
    return GetParamNode(node, name) != nullptr;
}

wxXmlNode* wxXMLParser::FindChildNode(const wxString& name, const wxXmlNode* node)
{
    for (wxXmlNode* child = node ? node->GetChildren() : nullptr; child; child = child->GetNext())
    {
        if (child->GetName() == name)
            return child;
    }
    return nullptr;
}

wxString wxXMLParser::GetNodeContent(wxXmlNode* node)
{
    wxString content;
    if (!node)
        return content;

    // A walk with an explicit path instead of recursion: each entry is the
    // next node to visit at that depth.
    std::vector<const wxXmlNode*> path{node->GetChildren()};
    while (!path.empty())
    {
        const wxXmlNode* current = path.back();
        if (!current)
        {
            path.pop_back();
            continue;
        }
        path.back() = current->GetNext();
        switch (current->GetType())
        {
        case wxXML_TEXT_NODE:
        case wxXML_CDATA_SECTION_NODE:
            content += current->GetContent();
            break;
        case wxXML_ELEMENT_NODE:
            if (path.size() > size_t(MaxDepth))
            {
                wxLogError(_("The XML element \"%s\" is nested more than %d levels deep."),
                           node->GetName(), MaxDepth);
                return wxString();
            }
            path.push_back(current->GetChildren());
            break;
        default:
            break;
        }
    }
    return content;
}

wxString wxXMLParser::GetParamValue(wxXmlNode* node, const wxString& name)
{
    return GetNodeContent(name.empty() ? node : GetParamNode(node, name));
}

wxString wxXMLParser::GetText(wxXmlNode* node, const wxString& name)
{
    return ResolveEscapes(GetParamValue(node, name));
}

wxArrayString wxXMLParser::FindValues(wxXmlNode* node, const wxString& name)
{
    wxArrayString values;
    for (wxXmlNode* child = node ? node->GetChildren() : nullptr; child; child = child->GetNext())
    {
        if (child->GetName() != name)
            continue;
        const wxString text = GetText(child, wxEmptyString);
        if (!text.empty())
            values.Add(text);
    }
    return values;
}
