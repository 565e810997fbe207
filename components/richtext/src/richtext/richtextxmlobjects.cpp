// Rich-text XML of the object base (paragraphs and unknown objects) and of
// paragraph layout boxes (the buffer, text boxes, fields and cells).

#include <wx/stream.h>
#include <wx/xml/xml.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtexttable.h"
#include "richtext/richtextxmlhandler.h"

namespace
{

/// The XML depth of the element that contains parent, counted as the
/// export counts levels (a node without a parent is level 0).
int LevelOfParentNode(wxXmlNode* parent)
{
    int level = -1;
    for (wxXmlNode* node = parent; node && node->GetType() != wxXML_DOCUMENT_NODE; node = node->GetParent())
        level++;
    return level;
}

/** The element of an object at level indent: start tag with attrText, the
    properties block, the children one level deeper, the end tag. False when
    it, or something inside it, would be nested too deeply to read back. */
bool ExportElement(wxRichTextObject* obj, wxOutputStream& stream, int indent, wxRichTextXMLHandler* handler,
                   const wxString& attrText)
{
    const bool hasProperties = obj->GetProperties().GetCount() > 0;
    if (!wxRichTextXMLHelper::IsWithinMaxDepth(indent, hasProperties ? 2 : 0))
        return false;

    wxRichTextXMLHelper& helper = handler->GetHelper();
    const wxString name = obj->GetXMLNodeName();

    wxRichTextXMLHelper::OutputIndentation(stream, indent);
    helper.OutputString(stream, wxS("<") + name + attrText + wxS(">"));

    if (hasProperties)
        helper.WriteProperties(stream, obj->GetProperties(), indent);

    bool ok = true;
    if (wxRichTextCompositeObject* composite = dynamic_cast<wxRichTextCompositeObject*>(obj))
    {
        for (wxRichTextObjectList::compatibility_iterator node = composite->GetChildren().GetFirst();
             node && ok; node = node->GetNext())
            ok = node->GetData()->ExportXML(stream, indent + 1, handler);
    }

    wxRichTextXMLHelper::OutputIndentation(stream, indent);
    helper.OutputString(stream, wxS("</") + name + wxS(">"));
    return ok;
}

/// The tree form of ExportElement, as a child of parent.
bool ExportElement(wxRichTextObject* obj, wxXmlNode* parent, wxRichTextXMLHandler* handler, bool partialParagraph)
{
    const bool hasProperties = obj->GetProperties().GetCount() > 0;
    if (!wxRichTextXMLHelper::IsWithinMaxDepth(LevelOfParentNode(parent) + 1, hasProperties ? 2 : 0))
        return false;

    wxRichTextXMLHelper& helper = handler->GetHelper();
    wxXmlNode* elementNode = new wxXmlNode(wxXML_ELEMENT_NODE, obj->GetXMLNodeName());
    parent->AddChild(elementNode);
    helper.AddAttributes(elementNode, obj, true);
    if (partialParagraph)
        elementNode->AddAttribute(wxS("partialparagraph"), wxS("true"));
    helper.WriteProperties(elementNode, obj->GetProperties());

    bool ok = true;
    if (wxRichTextCompositeObject* composite = dynamic_cast<wxRichTextCompositeObject*>(obj))
    {
        for (wxRichTextObjectList::compatibility_iterator node = composite->GetChildren().GetFirst();
             node && ok; node = node->GetNext())
            ok = node->GetData()->ExportXML(elementNode, handler);
    }
    return ok;
}

/// The style sheet of a "stylesheet" element, handed to the buffer.
void ImportStyleSheet(wxRichTextBuffer* buffer, wxXmlNode* sheetNode, wxRichTextXMLHandler* handler)
{
    wxRichTextXMLHelper& helper = handler->GetHelper();
    wxRichTextStyleSheet* sheet = new wxRichTextStyleSheet;
    sheet->SetName(sheetNode->GetAttribute(wxS("name"), wxEmptyString));
    sheet->SetDescription(sheetNode->GetAttribute(wxS("description"), wxEmptyString));
    for (wxXmlNode* child = sheetNode->GetChildren(); child; child = child->GetNext())
        helper.ImportStyleDefinition(sheet, child);
    helper.ImportProperties(sheet->GetProperties(), sheetNode);
    // The buffer takes the sheet, or deletes it when a handler vetoes it.
    buffer->SetStyleSheetAndNotify(sheet);
}

/// A span attribute of a cell element; SetColSpan and SetRowSpan ignore
/// values below 1.
bool ReadSpan(wxXmlNode* node, const wxString& name, long& span)
{
    wxString value;
    if (!node->GetAttribute(name, &value))
        return false;
    span = wxRichTextXMLHelper::ParseInt(value);
    return true;
}

} // namespace

// ----------------------------------------------------------------------------
// wxRichTextObject: the common import and export
// ----------------------------------------------------------------------------

bool wxRichTextObject::ImportFromXML(wxRichTextBuffer* WXUNUSED(buffer), wxXmlNode* node,
                                     wxRichTextXMLHandler* handler, bool* recurse)
{
    if (!node || !handler)
        return false;

    wxRichTextXMLHelper& helper = handler->GetHelper();
    helper.ImportProperties(GetProperties(), node);
    helper.ImportStyle(GetAttributes(), node, UsesParagraphAttributes());

    const wxString show = node->GetAttribute(wxS("show"), wxEmptyString);
    if (!show.empty())
        Show(show == wxS("1"));

    if (recurse)
        *recurse = true;
    return true;
}

bool wxRichTextObject::ExportXML(wxOutputStream& stream, int indent, wxRichTextXMLHandler* handler)
{
    if (!handler)
        return false;
    return ExportElement(this, stream, indent, handler, wxRichTextXMLHelper::AddAttributes(this, true));
}

bool wxRichTextObject::ExportXML(wxXmlNode* parent, wxRichTextXMLHandler* handler)
{
    if (!parent || !handler)
        return false;
    return ExportElement(this, parent, handler, false);
}

// ----------------------------------------------------------------------------
// wxRichTextParagraphLayoutBox: the container import and export
// ----------------------------------------------------------------------------

bool wxRichTextParagraphLayoutBox::ImportFromXML(wxRichTextBuffer* buffer, wxXmlNode* node,
                                                 wxRichTextXMLHandler* handler, bool* recurse)
{
    if (!wxRichTextObject::ImportFromXML(buffer, node, handler, recurse))
        return false;

    if (node->GetAttribute(wxS("partialparagraph"), wxEmptyString) == wxS("true"))
        SetPartialParagraph(true);

    if (wxRichTextCell* cell = dynamic_cast<wxRichTextCell*>(this))
    {
        long span;
        if (ReadSpan(node, wxS("colspan"), span))
            cell->SetColSpan(span);
        if (ReadSpan(node, wxS("rowspan"), span))
            cell->SetRowSpan(span);
    }

    wxXmlNode* sheetNode = wxRichTextXMLHelper::FindNode(node, wxS("stylesheet"));
    if (sheetNode && buffer && (handler->GetFlags() & wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET))
        ImportStyleSheet(buffer, sheetNode, handler);

    return true;
}

bool wxRichTextParagraphLayoutBox::ExportXML(wxOutputStream& stream, int indent, wxRichTextXMLHandler* handler)
{
    if (!handler)
        return false;
    wxString attrText = wxRichTextXMLHelper::AddAttributes(this, true);
    if (GetPartialParagraph())
        attrText << wxS(" partialparagraph=\"true\"");
    return ExportElement(this, stream, indent, handler, attrText);
}

bool wxRichTextParagraphLayoutBox::ExportXML(wxXmlNode* parent, wxRichTextXMLHandler* handler)
{
    if (!parent || !handler)
        return false;
    return ExportElement(this, parent, handler, GetPartialParagraph());
}
