// Parsing rich-text XML from untrusted streams: the document tree is built
// here from the parser's events, with the limits the toolkit's loader lacks.

#include "richtext/richtextxmlreader.h"

#include <expat.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/strconv.h>
#include <wx/xml/xml.h>

#include "richtext/richtextxmlhelper.h"

namespace
{

/// The state of one parse: the open elements and the character data not yet
/// put into a node.
class TreeBuilder
{
public:
    explicit TreeBuilder(XML_Parser parser)
        : m_parser(parser), m_docNode(new wxXmlNode(wxXML_DOCUMENT_NODE, wxEmptyString))
    {
        m_open.push_back(OpenNode{ m_docNode.get(), nullptr });
    }

    wxXmlNode* ReleaseDocNode() { return m_docNode.release(); }
    const wxString& GetFailure() const { return m_failure; }
    const wxString& GetVersion() const { return m_version; }
    const wxString& GetEncoding() const { return m_encoding; }

    void StartElement(const XML_Char* name, const XML_Char** attrs)
    {
        FlushText();
        // The document node is not an element: the root is at depth 1.
        if (int(m_open.size()) > wxRICHTEXT_XML_MAX_DEPTH)
        {
            Fail(wxString::Format(_("The XML document is nested more than %d levels deep."),
                                  wxRICHTEXT_XML_MAX_DEPTH));
            return;
        }
        wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, wxString::FromUTF8(name), wxEmptyString, Line());
        for (const XML_Char** attr = attrs; attr[0] && attr[1]; attr += 2)
            node->AddAttribute(wxString::FromUTF8(attr[0]), wxString::FromUTF8(attr[1]));
        Append(node);
        m_open.push_back(OpenNode{ node, nullptr });
    }

    void EndElement()
    {
        FlushText();
        if (m_open.size() > 1)
            m_open.pop_back();
    }

    void CharacterData(const XML_Char* s, int len)
    {
        if (len > 0)
            m_text.append(s, size_t(len));
    }

    void StartCdata()
    {
        FlushText();
        m_inCdata = true;
    }

    void EndCdata()
    {
        // An empty section still gives a node, as the toolkit's loader does.
        Append(new wxXmlNode(wxXML_CDATA_SECTION_NODE, wxS("cdata"), wxString::FromUTF8(m_text.data(), m_text.size()),
                             Line()));
        m_text.clear();
        m_inCdata = false;
    }

    void Comment(const XML_Char* data)
    {
        FlushText();
        Append(new wxXmlNode(wxXML_COMMENT_NODE, wxS("comment"), wxString::FromUTF8(data), Line()));
    }

    void ProcessingInstruction(const XML_Char* target, const XML_Char* data)
    {
        FlushText();
        Append(new wxXmlNode(wxXML_PI_NODE, wxString::FromUTF8(target), wxString::FromUTF8(data), Line()));
    }

    void Declaration(const XML_Char* version, const XML_Char* encoding)
    {
        if (version)
            m_version = wxString::FromUTF8(version);
        if (encoding)
            m_encoding = wxString::FromUTF8(encoding);
    }

    void Doctype()
    {
        // Without a document type declaration no entity can be declared, so
        // none can be expanded or fetched from elsewhere.
        Fail(_("The XML document has a document type declaration, which rich-text XML does not allow."));
    }

private:
    struct OpenNode
    {
        wxXmlNode* node;
        wxXmlNode* lastChild;
    };

    int Line() const { return int(XML_GetCurrentLineNumber(m_parser)); }

    void Fail(const wxString& reason)
    {
        if (m_failure.empty())
            m_failure = reason;
        XML_StopParser(m_parser, XML_FALSE);
    }

    /// Appends in constant time: AddChild walks the whole sibling list.
    void Append(wxXmlNode* child)
    {
        OpenNode& parent = m_open.back();
        if (parent.lastChild)
            parent.node->InsertChildAfter(child, parent.lastChild);
        else
            parent.node->AddChild(child);
        parent.lastChild = child;
    }

    void FlushText()
    {
        if (m_inCdata || m_text.empty())
            return;
        // Text of white space only is dropped, as the toolkit's loader drops
        // it without wxXMLDOC_KEEP_WHITESPACE_NODES.
        if (m_text.find_first_not_of(" \t\r\n") != std::string::npos)
            Append(new wxXmlNode(wxXML_TEXT_NODE, wxS("text"), wxString::FromUTF8(m_text.data(), m_text.size()),
                                 Line()));
        m_text.clear();
    }

    XML_Parser m_parser;
    std::unique_ptr<wxXmlNode> m_docNode;
    std::vector<OpenNode> m_open;
    std::string m_text;
    bool m_inCdata = false;
    wxString m_failure;
    wxString m_version;
    wxString m_encoding;
};

extern "C" {

static void OnStartElement(void* userData, const XML_Char* name, const XML_Char** attrs)
{
    static_cast<TreeBuilder*>(userData)->StartElement(name, attrs);
}

static void OnEndElement(void* userData, const XML_Char* WXUNUSED(name))
{
    static_cast<TreeBuilder*>(userData)->EndElement();
}

static void OnCharacterData(void* userData, const XML_Char* s, int len)
{
    static_cast<TreeBuilder*>(userData)->CharacterData(s, len);
}

static void OnStartCdata(void* userData)
{
    static_cast<TreeBuilder*>(userData)->StartCdata();
}

static void OnEndCdata(void* userData)
{
    static_cast<TreeBuilder*>(userData)->EndCdata();
}

static void OnComment(void* userData, const XML_Char* data)
{
    static_cast<TreeBuilder*>(userData)->Comment(data);
}

static void OnProcessingInstruction(void* userData, const XML_Char* target, const XML_Char* data)
{
    static_cast<TreeBuilder*>(userData)->ProcessingInstruction(target, data);
}

static void OnXmlDecl(void* userData, const XML_Char* version, const XML_Char* encoding, int WXUNUSED(standalone))
{
    static_cast<TreeBuilder*>(userData)->Declaration(version, encoding);
}

static void OnStartDoctype(void* userData, const XML_Char*, const XML_Char*, const XML_Char*, int)
{
    static_cast<TreeBuilder*>(userData)->Doctype();
}

/// Encodings the parser does not know itself: single-byte character sets,
/// mapped byte by byte through the toolkit's converters.
static int OnUnknownEncoding(void* WXUNUSED(data), const XML_Char* name, XML_Encoding* info)
{
    wxCSConv conv(wxString::FromUTF8(name));
    if (!conv.IsOk())
        return XML_STATUS_ERROR;
    for (int i = 0; i < 256; i++)
    {
        const char byte = char(i);
        wchar_t wide[2] = { 0, 0 };
        const size_t count = conv.ToWChar(wide, 2, &byte, 1);
        info->map[i] = (count == 1 && (i == 0 || wide[0] != 0)) ? int(wide[0]) : -1;
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

} // extern "C"

} // namespace

bool wxRichTextParseXMLDocument(wxInputStream& stream, wxXmlDocument& doc)
{
    doc.SetDocumentNode(nullptr);

    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser)
        return false;

    bool ok = true;
    wxXmlNode* docNode = nullptr;
    wxString version, encoding;
    {
        TreeBuilder builder(parser);
        XML_SetUserData(parser, &builder);
        XML_SetElementHandler(parser, OnStartElement, OnEndElement);
        XML_SetCharacterDataHandler(parser, OnCharacterData);
        XML_SetCdataSectionHandler(parser, OnStartCdata, OnEndCdata);
        XML_SetCommentHandler(parser, OnComment);
        XML_SetProcessingInstructionHandler(parser, OnProcessingInstruction);
        XML_SetXmlDeclHandler(parser, OnXmlDecl);
        XML_SetStartDoctypeDeclHandler(parser, OnStartDoctype);
        XML_SetUnknownEncodingHandler(parser, OnUnknownEncoding, nullptr);
        XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);

        std::vector<char> buffer(65536);
        bool done = false;
        while (ok && !done)
        {
            stream.Read(buffer.data(), buffer.size());
            const size_t got = stream.LastRead();
            const wxStreamError error = stream.GetLastError();
            if (error != wxSTREAM_NO_ERROR && error != wxSTREAM_EOF)
            {
                wxLogError(_("Could not read the XML document."));
                ok = false;
                break;
            }
            done = error == wxSTREAM_EOF || got == 0;
            if (XML_Parse(parser, buffer.data(), int(got), done) != XML_STATUS_OK)
            {
                if (!builder.GetFailure().empty())
                    wxLogError(wxS("%s"), builder.GetFailure());
                else
                    wxLogError(_("XML parsing error: '%s' at line %d"),
                               wxString::FromUTF8(XML_ErrorString(XML_GetErrorCode(parser))),
                               int(XML_GetCurrentLineNumber(parser)));
                ok = false;
            }
        }
        if (ok)
        {
            docNode = builder.ReleaseDocNode();
            version = builder.GetVersion();
            encoding = builder.GetEncoding();
        }
    }
    XML_ParserFree(parser);

    if (!ok)
        return false;

    doc.SetDocumentNode(docNode);
    if (!version.empty())
        doc.SetVersion(version);
    doc.SetFileEncoding(encoding.empty() ? wxString(wxS("UTF-8")) : encoding);
    return true;
}
