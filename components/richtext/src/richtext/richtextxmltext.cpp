// Rich-text XML of text runs: "text" elements for the characters a document
// can carry as text, "symbol" elements (the code in decimal) for the others.

#include <wx/stream.h>
#include <wx/xml/xml.h>

#include "richtext/richtextparagraph.h"
#include "richtext/richtextxmlhandler.h"

namespace
{

/// Characters written as text: not the double quote (it wraps content that
/// starts or ends with a space) and none that XML cannot carry as text.
bool IsPlainChar(wxUint32 c)
{
    return c != '"' && ((c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD));
}

/// Where the tree form cuts a run. Line feed and carriage return stay in
/// the text there; characters XML cannot carry become symbols, so the
/// document stays readable.
bool IsPlainCharInTree(wxUint32 c)
{
    if (c == '"')
        return false;
    if (c < 0x20)
        return c == '\n' || c == '\r';
    return !((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF);
}

bool NeedsQuotes(const wxString& text)
{
    return !text.empty() && (text[0] == wxS(' ') || text.Last() == wxS(' '));
}

/// Calls piece(text, isSymbol, code) for each element of the run, in order:
/// stretches of plain characters and single symbols; one empty text piece
/// for an empty run.
template <typename IsPlain, typename Piece>
void SplitRun(const wxString& text, IsPlain isPlain, Piece piece)
{
    if (text.empty())
    {
        piece(wxString(), false, 0);
        return;
    }
    wxString::const_iterator stretchStart = text.begin();
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUint32 c = wxUint32((*it).GetValue());
        if (isPlain(c))
            continue;
        if (it != stretchStart)
            piece(wxString(stretchStart, it), false, 0);
        piece(wxString(), true, c);
        stretchStart = it + 1;
    }
    if (stretchStart != text.end())
        piece(wxString(stretchStart, text.end()), false, 0);
}

/// The run's string from a "text" element.
wxString ReadTextElement(wxXmlNode* node)
{
    wxXmlNode* start = node->GetChildren();
    bool trimFirst = false;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == wxS("properties"))
        {
            // The properties block is followed by a line break and the
            // indentation before the content.
            start = child->GetNext();
            trimFirst = true;
            break;
        }
    }
    if (trimFirst)
    {
        while (start && start->GetType() == wxXML_TEXT_NODE && start->GetContent().Strip(wxString::both).empty())
            start = start->GetNext();
    }

    wxString text;
    for (wxXmlNode* child = start; child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_TEXT_NODE && child->GetType() != wxXML_CDATA_SECTION_NODE)
            continue;
        wxString piece = child->GetContent();
        if (trimFirst && child == start)
            piece.Trim(true).Trim(false);
        if (piece.EndsWith(wxS("\n")))
            piece.RemoveLast();
        if (piece.StartsWith(wxS("\"")))
            piece.Remove(0, 1);
        if (piece.EndsWith(wxS("\"")))
            piece.RemoveLast();
        text += piece;
    }
    return text;
}

/// The run's string from a "symbol" element: one character.
wxString ReadSymbolElement(wxXmlNode* node)
{
    wxString code;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE)
            code += child->GetContent();
    return wxRichTextXMLHelper::CharacterFromCode(wxRichTextXMLHelper::ParseInt(code));
}

} // namespace

bool wxRichTextPlainText::ImportFromXML(wxRichTextBuffer* buffer, wxXmlNode* node,
                                        wxRichTextXMLHandler* handler, bool* recurse)
{
    if (!wxRichTextObject::ImportFromXML(buffer, node, handler, recurse))
        return false;

    if (node->GetName() == wxS("text"))
        SetText(ReadTextElement(node));
    else if (node->GetName() == wxS("symbol"))
        SetText(ReadSymbolElement(node));
    else
        return false;
    return true;
}

bool wxRichTextPlainText::ExportXML(wxOutputStream& stream, int indent, wxRichTextXMLHandler* handler)
{
    if (!handler)
        return false;
    const bool hasProperties = GetProperties().GetCount() > 0;
    if (!wxRichTextXMLHelper::IsWithinMaxDepth(indent, hasProperties ? 2 : 0))
        return false;

    wxRichTextXMLHelper& helper = handler->GetHelper();
    const wxString attrText = wxRichTextXMLHelper::AddAttributes(this, false);

    // Every piece repeats the run's attributes and properties.
    auto writePiece = [&](const wxString& content, bool isSymbol, wxUint32 code) {
        wxRichTextXMLHelper::OutputIndentation(stream, indent);
        if (isSymbol)
        {
            helper.OutputString(stream, wxS("<symbol") + attrText + wxS(">") + wxString::Format(wxS("%d"), int(code)));
            if (hasProperties)
            {
                helper.WriteProperties(stream, GetProperties(), indent);
                wxRichTextXMLHelper::OutputIndentation(stream, indent);
            }
            helper.OutputString(stream, wxS("</symbol>"));
            return;
        }

        helper.OutputString(stream, wxS("<text") + attrText + wxS(">"));
        if (hasProperties)
        {
            helper.WriteProperties(stream, GetProperties(), indent);
            wxRichTextXMLHelper::OutputIndentation(stream, indent);
        }
        // The parser drops text of spaces alone and a reader may trim it, so
        // content with a space at either end is quoted.
        const bool quoted = NeedsQuotes(content);
        if (quoted)
            helper.OutputString(stream, wxS("\""));
        helper.OutputStringEnt(stream, content);
        if (quoted)
            helper.OutputString(stream, wxS("\""));
        helper.OutputString(stream, wxS("</text>"));
    };
    SplitRun(GetText(), IsPlainChar, writePiece);
    return true;
}

bool wxRichTextPlainText::ExportXML(wxXmlNode* parent, wxRichTextXMLHandler* handler)
{
    if (!parent || !handler)
        return false;

    if (!wxRichTextXMLHelper::IsChildWithinMaxDepth(parent, GetProperties().GetCount() > 0 ? 2 : 0))
        return false;

    wxRichTextXMLHelper& helper = handler->GetHelper();
    auto addPiece = [&](const wxString& content, bool isSymbol, wxUint32 code) {
        wxXmlNode* elementNode = new wxXmlNode(wxXML_ELEMENT_NODE, isSymbol ? wxS("symbol") : wxS("text"));
        parent->AddChild(elementNode);
        helper.AddAttributes(elementNode, this, false);
        helper.WriteProperties(elementNode, GetProperties());

        wxString nodeText;
        if (isSymbol)
            nodeText = wxString::Format(wxS("%d"), int(code));
        else if (NeedsQuotes(content))
            nodeText = wxS("\"") + content + wxS("\"");
        else
            nodeText = content;
        if (!nodeText.empty())
            elementNode->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxS("text"), nodeText));
    };
    SplitRun(GetText(), IsPlainCharInTree, addPiece);
    return true;
}
