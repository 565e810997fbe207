// wxRichTextXMLHelper: style definitions to and from rich-text XML.

#include "richtext/richtextxmlhelper.h"

#include <memory>

#include <wx/stream.h>
#include <wx/xml/xml.h>

#include "richtext/richtextstyles.h"

namespace
{

/// The element name of a definition's kind; empty for a kind the format
/// does not know. A list style is also a paragraph style, so it is tested
/// before it.
wxString ElementNameFor(const wxRichTextStyleDefinition* def)
{
    if (dynamic_cast<const wxRichTextCharacterStyleDefinition*>(def))
        return wxS("characterstyle");
    if (dynamic_cast<const wxRichTextListStyleDefinition*>(def))
        return wxS("liststyle");
    if (dynamic_cast<const wxRichTextParagraphStyleDefinition*>(def))
        return wxS("paragraphstyle");
    if (dynamic_cast<const wxRichTextBoxStyleDefinition*>(def))
        return wxS("boxstyle");
    return wxString();
}

/// The next style of paragraph and list definitions; empty for the others.
wxString NextStyleOf(const wxRichTextStyleDefinition* def)
{
    const wxRichTextParagraphStyleDefinition* paraDef = dynamic_cast<const wxRichTextParagraphStyleDefinition*>(def);
    return paraDef ? paraDef->GetNextStyle() : wxString();
}

} // namespace

bool wxRichTextXMLHelper::ImportStyleDefinition(wxRichTextStyleSheet* sheet, wxXmlNode* node)
{
    if (!sheet || !node)
        return false;

    const wxString styleType = node->GetName();
    const wxString styleName = node->GetAttribute(wxS("name"), wxEmptyString);
    const wxString baseStyleName = node->GetAttribute(wxS("basestyle"), wxEmptyString);
    if (styleName.empty())
        return false;

    std::unique_ptr<wxRichTextStyleDefinition> def;
    bool isPara = true;
    if (styleType == wxS("characterstyle"))
    {
        def.reset(new wxRichTextCharacterStyleDefinition(styleName));
        isPara = false;
    }
    else if (styleType == wxS("paragraphstyle"))
        def.reset(new wxRichTextParagraphStyleDefinition(styleName));
    else if (styleType == wxS("liststyle"))
        def.reset(new wxRichTextListStyleDefinition(styleName));
    else if (styleType == wxS("boxstyle"))
        def.reset(new wxRichTextBoxStyleDefinition(styleName));
    else
        return true;

    def->SetBaseStyle(baseStyleName);
    if (wxRichTextParagraphStyleDefinition* paraDef = dynamic_cast<wxRichTextParagraphStyleDefinition*>(def.get()))
        paraDef->SetNextStyle(node->GetAttribute(wxS("nextstyle"), wxEmptyString));
    wxRichTextListStyleDefinition* listDef = dynamic_cast<wxRichTextListStyleDefinition*>(def.get());

    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetName() != wxS("style"))
            continue;
        wxRichTextAttr attr;
        ImportStyle(attr, child, isPara);

        wxString levelStr;
        if (listDef && child->GetAttribute(wxS("level"), &levelStr))
        {
            // Levels are numbered from 1 in the document, from 0 in the list.
            const int level = ParseInt(levelStr);
            if (level >= 1 && level <= wxRichTextListStyleDefinition::LevelCount)
                listDef->SetLevelAttributes(level - 1, attr);
        }
        else
            def->SetStyle(attr);
    }

    ImportProperties(def->GetProperties(), node);

    if (sheet->AddStyle(def.get()))
        def.release();
    return true;
}

bool wxRichTextXMLHelper::ExportStyleDefinition(wxOutputStream& stream, wxRichTextStyleDefinition* def, int level)
{
    const wxString elementName = ElementNameFor(def);
    if (elementName.empty())
        return true;
    const bool isPara = elementName != wxS("characterstyle");

    wxString startTag = wxS("<") + elementName;
    if (!def->GetName().empty())
        startTag << wxS(" name=\"") << AttributeToXML(def->GetName()) << wxS('"');
    if (!def->GetBaseStyle().empty())
        startTag << wxS(" basestyle=\"") << AttributeToXML(def->GetBaseStyle()) << wxS('"');
    const wxString nextStyle = NextStyleOf(def);
    if (!nextStyle.empty())
        startTag << wxS(" nextstyle=\"") << AttributeToXML(nextStyle) << wxS('"');
    if (!def->GetDescription().empty())
        startTag << wxS(" description=\"") << AttributeToXML(def->GetDescription()) << wxS('"');
    startTag << wxS('>');

    OutputIndentation(stream, level);
    OutputString(stream, startTag);

    OutputIndentation(stream, level + 1);
    OutputString(stream, wxS("<style ") + AddAttributes(def->GetStyle(), isPara) + wxS(">"));
    OutputIndentation(stream, level + 1);
    OutputString(stream, wxS("</style>"));

    if (wxRichTextListStyleDefinition* listDef = dynamic_cast<wxRichTextListStyleDefinition*>(def))
    {
        for (int i = 0; i < wxRichTextListStyleDefinition::LevelCount; i++)
        {
            const wxRichTextAttr* levelAttr = listDef->GetLevelAttributes(i);
            if (!levelAttr)
                continue;
            wxString levelTag = wxS("<style ");
            AddAttribute(levelTag, wxS("level"), i + 1);
            levelTag << wxS(' ') << AddAttributes(*levelAttr, true) << wxS('>');
            OutputIndentation(stream, level + 1);
            OutputString(stream, levelTag);
            OutputIndentation(stream, level + 1);
            OutputString(stream, wxS("</style>"));
        }
    }

    WriteProperties(stream, def->GetProperties(), level);

    OutputIndentation(stream, level);
    OutputString(stream, wxS("</") + elementName + wxS(">"));
    return true;
}

bool wxRichTextXMLHelper::ExportStyleDefinition(wxXmlNode* parent, wxRichTextStyleDefinition* def)
{
    const wxString elementName = ElementNameFor(def);
    if (!parent || elementName.empty())
        return true;
    const bool isPara = elementName != wxS("characterstyle");

    wxXmlNode* defNode = new wxXmlNode(wxXML_ELEMENT_NODE, elementName);
    parent->AddChild(defNode);
    if (!def->GetName().empty())
        defNode->AddAttribute(wxS("name"), MakeValidXMLText(def->GetName()));
    if (!def->GetBaseStyle().empty())
        defNode->AddAttribute(wxS("basestyle"), MakeValidXMLText(def->GetBaseStyle()));
    const wxString nextStyle = NextStyleOf(def);
    if (!nextStyle.empty())
        defNode->AddAttribute(wxS("nextstyle"), MakeValidXMLText(nextStyle));
    if (!def->GetDescription().empty())
        defNode->AddAttribute(wxS("description"), MakeValidXMLText(def->GetDescription()));

    wxXmlNode* styleNode = new wxXmlNode(wxXML_ELEMENT_NODE, wxS("style"));
    AddAttributes(styleNode, def->GetStyle(), isPara);
    defNode->AddChild(styleNode);

    if (wxRichTextListStyleDefinition* listDef = dynamic_cast<wxRichTextListStyleDefinition*>(def))
    {
        for (int i = 0; i < wxRichTextListStyleDefinition::LevelCount; i++)
        {
            const wxRichTextAttr* levelAttr = listDef->GetLevelAttributes(i);
            if (!levelAttr)
                continue;
            wxXmlNode* levelNode = new wxXmlNode(wxXML_ELEMENT_NODE, wxS("style"));
            AddAttribute(levelNode, wxS("level"), i + 1);
            AddAttributes(levelNode, *levelAttr, true);
            defNode->AddChild(levelNode);
        }
    }

    WriteProperties(defNode, def->GetProperties());
    return true;
}
