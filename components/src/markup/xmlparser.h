// Static helpers for reading simple, configuration-like XML from the
// toolkit's document tree: find a named child, collect the text inside an
// element, read a child's text with backslash escapes, and gather the texts
// of all children of one name. Every helper accepts a null node and then
// finds nothing.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxXmlNode;

class wxXMLParser
{
public:
    /// Element nesting below a node that GetNodeContent follows; deeper
    /// content comes from hostile or broken input.
    static constexpr int MaxDepth = 256;

    wxXMLParser() { Init(); }

    void Init() {}

    /// The first child of @a node that is an element named @a name exactly.
    static wxXmlNode* GetParamNode(wxXmlNode* node, const wxString& name);
    static bool HasParam(wxXmlNode* node, const wxString& name);
    /// The first child of @a node, of any node type, named @a name.
    static wxXmlNode* FindChildNode(const wxString& name, const wxXmlNode* node);

    /// The text inside @a node in document order: text and CDATA children as
    /// they are, element children by this same rule; comments, processing
    /// instructions and attributes add nothing. Content nested deeper than
    /// MaxDepth elements is refused with an error and gives the empty string.
    static wxString GetNodeContent(wxXmlNode* node);
    /// The content of @a node itself when @a name is empty, otherwise of its
    /// child element @a name (empty when there is none).
    static wxString GetParamValue(wxXmlNode* node, const wxString& name);
    /// GetParamValue with \n, \r and \t resolved; a backslash before any other
    /// character, or at the end, stays as it is.
    static wxString GetText(wxXmlNode* node, const wxString& name);
    /// The texts (escapes resolved) of the children named @a name, in
    /// document order, leaving out the empty ones.
    static wxArrayString FindValues(wxXmlNode* node, const wxString& name);
};
