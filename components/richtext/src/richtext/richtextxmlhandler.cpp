// wxRichTextXMLHandler: loading and saving buffers as rich-text XML, and the
// element-name registry.

#include "richtext/richtextxmlhandler.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/xml/xml.h>

#include "richtext/richtextbox.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtexttable.h"
#include "richtext/richtextxmlreader.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextXMLHandler, wxRichTextFileHandler);

wxStringToStringHashMap wxRichTextXMLHandler::sm_nodeNameToClassMap(100);

/// The namespace written on the root element; readers do not look at it.
const wxChar* const wxRichTextXMLNamespace = wxS("urn:kovel:richtext");

// ----------------------------------------------------------------------------
// Registry
// ----------------------------------------------------------------------------

void wxRichTextXMLHandler::RegisterNodeName(const wxString& nodeName, const wxString& className)
{
    sm_nodeNameToClassMap[nodeName] = className;
}

void wxRichTextXMLHandler::ClearNodeToClassMap()
{
    sm_nodeNameToClassMap.clear();
}

void wxRichTextXMLHandler::RegisterStandardNodeNames()
{
    // wxCLASSINFO refers to each class's own object file, so the linker
    // keeps it even when nothing else in the program names the class.
    RegisterNodeName(wxS("text"), wxCLASSINFO(wxRichTextPlainText)->GetClassName());
    RegisterNodeName(wxS("symbol"), wxCLASSINFO(wxRichTextPlainText)->GetClassName());
    RegisterNodeName(wxS("image"), wxCLASSINFO(wxRichTextImage)->GetClassName());
    RegisterNodeName(wxS("paragraph"), wxCLASSINFO(wxRichTextParagraph)->GetClassName());
    RegisterNodeName(wxS("paragraphlayout"), wxCLASSINFO(wxRichTextParagraphLayoutBox)->GetClassName());
    RegisterNodeName(wxS("textbox"), wxCLASSINFO(wxRichTextBox)->GetClassName());
    RegisterNodeName(wxS("cell"), wxCLASSINFO(wxRichTextCell)->GetClassName());
    RegisterNodeName(wxS("table"), wxCLASSINFO(wxRichTextTable)->GetClassName());
    RegisterNodeName(wxS("field"), wxCLASSINFO(wxRichTextField)->GetClassName());
}

wxRichTextObject* wxRichTextXMLHandler::CreateObjectForXMLName(wxRichTextObject* WXUNUSED(parent),
                                                               const wxString& name) const
{
    wxStringToStringHashMap::const_iterator it = sm_nodeNameToClassMap.find(name);
    if (it == sm_nodeNameToClassMap.end())
        return nullptr;

    wxObject* obj = wxCreateDynamicObject(it->second);
    wxRichTextObject* richTextObj = dynamic_cast<wxRichTextObject*>(obj);
    if (!richTextObj)
        delete obj;
    return richTextObj;
}

// ----------------------------------------------------------------------------
// Objects
// ----------------------------------------------------------------------------

bool wxRichTextXMLHandler::ImportXML(wxRichTextBuffer* buffer, wxRichTextObject* obj, wxXmlNode* node)
{
    if (!obj || !node)
        return true;

    bool recurse = false;
    obj->ImportFromXML(buffer, node, this, &recurse);

    wxRichTextCompositeObject* composite = dynamic_cast<wxRichTextCompositeObject*>(obj);
    if (!recurse || !composite || m_importDepth >= wxRICHTEXT_XML_MAX_DEPTH)
        return true;

    ++m_importDepth;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        // Character data straight inside a container counts as a (possibly
        // empty) text run; comments, sections and instructions do not.
        if (child->GetType() != wxXML_ELEMENT_NODE && child->GetType() != wxXML_TEXT_NODE)
            continue;
        if (child->GetName() == wxS("stylesheet"))
            continue;
        wxRichTextObject* childObj = CreateObjectForXMLName(obj, child->GetName());
        if (!childObj)
            continue;
        composite->AppendChild(childObj);
        ImportXML(buffer, childObj, child);
    }
    --m_importDepth;
    return true;
}

bool wxRichTextXMLHandler::ExportXML(wxOutputStream& stream, wxRichTextObject* obj, int indent)
{
    return obj && obj->ExportXML(stream, indent, this);
}

bool wxRichTextXMLHandler::ExportXML(wxXmlNode* parent, wxRichTextObject* obj)
{
    return obj && obj->ExportXML(parent, this);
}

// ----------------------------------------------------------------------------
// Loading and saving
// ----------------------------------------------------------------------------

bool wxRichTextXMLHandler::DoLoadFile(wxRichTextBuffer* buffer, wxInputStream& stream)
{
    if (!buffer || !stream.IsOk())
        return false;

    m_helper.SetFlags(GetFlags());

    // The whole document is parsed and checked before the buffer changes, so
    // a file that cannot be read costs the user nothing.
    wxXmlDocument doc;
    if (!wxRichTextParseXMLDocument(stream, doc))
        return false;

    wxXmlNode* root = doc.GetRoot();
    if (!root || root->GetType() != wxXML_ELEMENT_NODE || root->GetName() != wxS("richtext"))
    {
        wxLogError(_("The document is not rich-text XML."));
        return false;
    }

    buffer->ResetAndClearCommands();
    buffer->Clear();

    m_importDepth = 0;
    for (wxXmlNode* child = root->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() != wxS("richtext-version"))
            ImportXML(buffer, buffer, child);
    }

    buffer->UpdateRanges();
    return true;
}

bool wxRichTextXMLHandler::DoSaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream)
{
    if (!buffer || !stream.IsOk())
        return false;

    m_helper.SetupForSaving(GetEncoding());
    m_helper.SetFlags(GetFlags());
    if (!m_helper.CanWriteFileEncoding())
    {
        wxLogError(_("Rich-text XML cannot be written in the encoding \"%s\"."), m_helper.GetFileEncoding());
        return false;
    }

    m_helper.OutputString(stream, wxS("<?xml version=\"1.0\" encoding=\"")
                                      + wxRichTextXMLHelper::AttributeToXML(m_helper.GetFileEncoding())
                                      + wxS("\"?>\n"));
    m_helper.OutputString(stream, wxString(wxS("<richtext version=\"1.0.0.0\" xmlns=\"")) + wxRichTextXMLNamespace
                                      + wxS("\">"));

    wxRichTextStyleSheet* sheet = buffer->GetStyleSheet();
    if (sheet && (GetFlags() & wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET))
    {
        wxString startTag = wxS("<stylesheet");
        if (!sheet->GetName().empty())
            startTag << wxS(" name=\"") << wxRichTextXMLHelper::AttributeToXML(sheet->GetName()) << wxS('"');
        if (!sheet->GetDescription().empty())
            startTag << wxS(" description=\"") << wxRichTextXMLHelper::AttributeToXML(sheet->GetDescription())
                     << wxS('"');
        startTag << wxS('>');
        wxRichTextXMLHelper::OutputIndentation(stream, 1);
        m_helper.OutputString(stream, startTag);

        for (size_t i = 0; i < sheet->GetCharacterStyleCount(); i++)
            m_helper.ExportStyleDefinition(stream, sheet->GetCharacterStyle(i), 2);
        for (size_t i = 0; i < sheet->GetParagraphStyleCount(); i++)
            m_helper.ExportStyleDefinition(stream, sheet->GetParagraphStyle(i), 2);
        for (size_t i = 0; i < sheet->GetListStyleCount(); i++)
            m_helper.ExportStyleDefinition(stream, sheet->GetListStyle(i), 2);
        for (size_t i = 0; i < sheet->GetBoxStyleCount(); i++)
            m_helper.ExportStyleDefinition(stream, sheet->GetBoxStyle(i), 2);

        m_helper.WriteProperties(stream, sheet->GetProperties(), 1);
        wxRichTextXMLHelper::OutputIndentation(stream, 1);
        m_helper.OutputString(stream, wxS("</stylesheet>"));
    }

    const bool exported = ExportXML(stream, buffer, 1);

    m_helper.OutputString(stream, wxS("\n</richtext>\n"));

    if (stream.GetLastError() != wxSTREAM_NO_ERROR)
        return false;
    if (!exported)
    {
        wxLogError(_("The document is nested too deeply to be written as rich-text XML."));
        return false;
    }
    return true;
}
