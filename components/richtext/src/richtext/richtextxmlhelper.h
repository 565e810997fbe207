// wxRichTextXMLHelper: what rich-text XML documents (and other XML documents
// that carry rich-text formatting) share: the file encoding, escaped output,
// the formatting attributes in both directions, style definitions,
// properties blocks and small utilities over parsed nodes.
#pragma once

#include <wx/colour.h>
#include <wx/object.h>
#include <wx/string.h>
#include <wx/variant.h>
#include <wx/xml/xml.h>

#include "richtext/richtextattr.h"
#include "richtext/richtextproperties.h"

class wxMBConv;
class wxOutputStream;
class wxXmlNode;
class wxRichTextObject;
class wxRichTextStyleDefinition;
class wxRichTextStyleSheet;

/// The deepest element nesting that rich-text XML may have (the root element
/// is at depth 1). Deeper documents are refused when read and cannot be
/// written, so that recursion over the document and the object tree stays
/// bounded.
const int wxRICHTEXT_XML_MAX_DEPTH = 256;

/**
    Writing and reading the pieces of rich-text XML. A handler owns one helper
    and copies its flags into it at every load and save; other XML documents
    may make their own.

    The stream writers escape as the format requires: the XML special
    characters become entities, every character from U+0080 up becomes a
    decimal character reference, tab, line feed and carriage return become
    "&#9;", "&#10;" and "&#13;" (so that attribute values keep them), and
    characters that XML cannot carry at all (other control characters,
    unpaired surrogates, U+FFFE and U+FFFF) are dropped. With the default
    UTF-8 encoding a written document is pure ASCII.

    Numbers are written without regard to the C library's locale: "%.2f"
    always gives "1.50", never "1,50".
*/
class wxRichTextXMLHelper : public wxObject
{
    wxDECLARE_CLASS(wxRichTextXMLHelper);

public:
    wxRichTextXMLHelper() { Init(); }
    ~wxRichTextXMLHelper() override { Clear(); }

    wxRichTextXMLHelper(const wxRichTextXMLHelper&) = delete;
    wxRichTextXMLHelper& operator=(const wxRichTextXMLHelper&) = delete;

    /// No converters, not owned, flags 0.
    void Init();

    /// Deletes an owned file converter and forgets both converters and the
    /// file encoding.
    void Clear();

    /** Chooses the file encoding: UTF-8 for an empty name or any spelling of
        "UTF-8"; the system's encoding for "<System>"; otherwise the name
        given, with a converter the helper owns. */
    void SetupForSaving(const wxString& enc);

    /** Whether the chosen file encoding writes every ASCII character as the
        single byte of its own value, as the document's markup needs. False
        for an unknown encoding name or one such as UTF-16. */
    bool CanWriteFileEncoding() const;

    const wxString& GetFileEncoding() const { return m_fileEncoding; }
    wxMBConv* GetFileConverter() const { return m_outputConvFile; }

    int GetFlags() const { return m_flags; }
    void SetFlags(int flags) { m_flags = flags; }

    // Virtual operations, in slot order.

    /// The text of a property's value (wxVariant::MakeString, with doubles
    /// written in the C locale's form).
    virtual wxString MakeStringFromProperty(const wxVariant& var);

    /// A string value named name holding value; the type is not used, so
    /// every property read back is a string.
    virtual wxVariant MakePropertyFromString(const wxString& name, const wxString& value,
                                             const wxString& type);

    /** Every "property" of every "properties" child of node, as string values
        set into properties (replacing values of the same name). Always true. */
    virtual bool ImportProperties(wxRichTextProperties& properties, wxXmlNode* node);

    /** Reads the formatting attributes of node into attr (only setting what
        the element has). Paragraph attributes only when isPara. Always true. */
    virtual bool ImportStyle(wxRichTextAttr& attr, wxXmlNode* node, bool isPara = false);

    /** Reads one style definition element into sheet. False when it has no
        name; true otherwise, also for an element of no known kind, which adds
        nothing. */
    virtual bool ImportStyleDefinition(wxRichTextStyleSheet* sheet, wxXmlNode* node);

    /// Writes one definition element at level. Always true.
    virtual bool ExportStyleDefinition(wxOutputStream& stream, wxRichTextStyleDefinition* def,
                                       int level);

    /** Writes the properties block of an owner written at level; nothing when
        there are no properties. Always true. */
    virtual bool WriteProperties(wxOutputStream& stream, const wxRichTextProperties& properties,
                                 int level);

    /// The tree form: the definition element as a child of parent.
    virtual bool ExportStyleDefinition(wxXmlNode* parent, wxRichTextStyleDefinition* def);

    /// The tree form: a "properties" child of node, when there are properties.
    virtual bool WriteProperties(wxXmlNode* node, const wxRichTextProperties& properties);

    // Text output in the file encoding.

    /// text converted to the file encoding (UTF-8 when none was chosen).
    bool OutputString(wxOutputStream& stream, const wxString& text);
    /// text escaped as the format requires, then as OutputString.
    bool OutputStringEnt(wxOutputStream& stream, const wxString& text);

    /** text converted with convFile (UTF-8 when null), no terminating zero;
        nothing for empty text. convMem is not used. False when text cannot
        be represented in the file encoding. */
    static bool OutputString(wxOutputStream& stream, const wxString& text, wxMBConv* convMem,
                             wxMBConv* convFile);
    static bool OutputStringEnt(wxOutputStream& stream, const wxString& text, wxMBConv* convMem,
                                wxMBConv* convFile);

    /// A line feed and two spaces per level (only the line feed below 1).
    static void OutputIndentation(wxOutputStream& stream, int indent);

    /// text escaped as OutputStringEnt writes it.
    static wxString AttributeToXML(const wxString& str);

    /** text with what an XML document cannot carry removed (control
        characters other than tab, line feed and carriage return, unpaired
        surrogates, U+FFFE, U+FFFF): for values put into parsed nodes. */
    static wxString MakeValidXMLText(const wxString& str);

    // Formatting attributes as start-tag text: each one space, the name, '='
    // and the value in double quotes. Text values must already be escaped.

    static void AddAttribute(wxString& str, const wxString& name, int value);
    static void AddAttribute(wxString& str, const wxString& name, long value);
    static void AddAttribute(wxString& str, const wxString& name, double value);
    static void AddAttribute(wxString& str, const wxString& name, const wxChar* s);
    static void AddAttribute(wxString& str, const wxString& name, const wxString& s);
    static void AddAttribute(wxString& str, const wxString& name, const wxColour& col);
    static void AddAttribute(wxString& str, const wxString& name, const wxTextAttrDimension& dim);
    static void AddAttribute(wxString& str, const wxString& rootName, const wxTextAttrDimensions& dims);
    static void AddAttribute(wxString& str, const wxString& rootName, const wxTextAttrBorder& border);
    static void AddAttribute(wxString& str, const wxString& rootName, const wxTextAttrBorders& borders);

    /// The attributes that attr sets, in the format's order.
    static wxString AddAttributes(const wxRichTextAttr& attr, bool isPara = false);
    /// The object's attributes, then " show=\"0\"" when it is hidden.
    static wxString AddAttributes(wxRichTextObject* obj, bool isPara = false);

    // The same attributes given to a parsed node, values unescaped.

    static void AddAttribute(wxXmlNode* node, const wxString& name, int value);
    static void AddAttribute(wxXmlNode* node, const wxString& name, long value);
    static void AddAttribute(wxXmlNode* node, const wxString& name, double value);
    static void AddAttribute(wxXmlNode* node, const wxString& name, const wxChar* s);
    static void AddAttribute(wxXmlNode* node, const wxString& name, const wxString& s);
    static void AddAttribute(wxXmlNode* node, const wxString& name, const wxColour& col);
    static void AddAttribute(wxXmlNode* node, const wxString& name, const wxTextAttrDimension& dim);
    static void AddAttribute(wxXmlNode* node, const wxString& rootName, const wxTextAttrDimensions& dims);
    static void AddAttribute(wxXmlNode* node, const wxString& rootName, const wxTextAttrBorder& border);
    static void AddAttribute(wxXmlNode* node, const wxString& rootName, const wxTextAttrBorders& borders);

    /// Always true.
    static bool AddAttributes(wxXmlNode* node, const wxRichTextAttr& attr, bool isPara = false);
    /// "show" first when the object is hidden, then its attributes.
    static bool AddAttributes(wxXmlNode* node, wxRichTextObject* obj, bool isPara = false);

    // Values.

    static wxString MakeString(const int& v);
    static wxString MakeString(const long& v);
    /// Two decimals with a point, whatever the locale.
    static wxString MakeString(const double& v);
    static wxString MakeString(const wxString& s) { return s; }
    /// "#RRGGBB".
    static wxString MakeString(const wxColour& col) { return wxS("#") + ColourToHexString(col); }

    /// Six upper-case hexadecimal digits, red, green, blue.
    static wxString ColourToHexString(const wxColour& col);
    /** The colour of six hexadecimal digits (opaque); an invalid colour when
        there are fewer digits or other characters. */
    static wxColour HexStringToColour(const wxString& hex);
    /// 0 for an empty value, else the colour parsed and packed as GetRGB does.
    static long ColourStringToLong(const wxString& colStr);
    /// "value,flags": a valid dimension with the value and the 16-bit flags.
    static wxTextAttrDimension ParseDimension(const wxString& dimStr);

    /** The character of a code read from a document; codes no text can hold
        (0 and below, surrogates, beyond U+10FFFF) give U+FFFD. */
    static wxString CharacterFromCode(int code);

    /** Whether an element written at level (the root element is level 0, at
        depth 1), with deeperLevels levels of content below it, stays within
        wxRICHTEXT_XML_MAX_DEPTH. */
    static bool IsWithinMaxDepth(int level, int deeperLevels = 0)
    {
        return level >= 0 && level + 1 + deeperLevels <= wxRICHTEXT_XML_MAX_DEPTH;
    }

    /** Whether a child element added under parent in a tree, with
        deeperLevels levels of content below it, stays within
        wxRICHTEXT_XML_MAX_DEPTH. */
    static bool IsChildWithinMaxDepth(const wxXmlNode* parent, int deeperLevels = 0)
    {
        int level = -1;
        for (const wxXmlNode* node = parent; node && node->GetType() != wxXML_DOCUMENT_NODE;
             node = node->GetParent())
            level++;
        return IsWithinMaxDepth(level + 1, deeperLevels);
    }

    /** Reads text as the C library's string-to-integer conversion does
        (leading blanks, an optional sign, digits up to the first other
        character; 0 without digits), limited to the range of int. */
    static int ParseInt(const wxString& text);

    /// "Times New Roman", "Arial" and "Courier New" become "Times",
    /// "Helvetica" and "Courier"; true when the name changed.
    static bool RichTextFixFaceName(wxString& facename);

    // Parsed nodes.

    /// node itself when name is "stylesheet" and node is named so; else its
    /// first child of that name, of any kind; else null.
    static wxXmlNode* FindNode(wxXmlNode* node, const wxString& name);
    /// The first element child of node with that name, or null.
    static wxXmlNode* GetParamNode(wxXmlNode* node, const wxString& param);
    static bool HasParam(wxXmlNode* node, const wxString& param) { return GetParamNode(node, param) != nullptr; }
    /// The content of the first text or CDATA child; empty when none.
    static wxString GetNodeContent(wxXmlNode* node);
    /// GetNodeContent of the child named param, or of node for an empty name.
    static wxString GetParamValue(wxXmlNode* node, const wxString& param);
    /// GetNodeContent of the child named param when there is one, else of node.
    static wxString GetText(wxXmlNode* node, const wxString& param = wxEmptyString);

protected:
    wxMBConv* m_outputConvMem;
    wxMBConv* m_outputConvFile;
    bool m_deleteConvFile;
    wxString m_fileEncoding;
    int m_flags;
};
