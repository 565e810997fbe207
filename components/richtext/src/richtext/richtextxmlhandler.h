// wxRichTextXMLHandler: loading and saving buffers as rich-text XML, and the
// registry that turns element names into object classes.
#pragma once

#include <wx/hashmap.h>

#include "richtext/richtextfilehandler.h"
#include "richtext/richtextxmlhelper.h"

class wxXmlNode;
class wxRichTextObject;

/// The namespace URI written on the root element ("xmlns"); readers do not
/// examine it.
extern const wxChar* const wxRichTextXMLNamespace;

/**
    The rich-text XML file handler ("XML", extension "xml", type 2).

    Loading parses the whole document first; a stream that is not readable
    rich-text XML (not well formed, nested too deeply, with a document type
    declaration, or whose root is not "richtext") is refused with a logged
    error and leaves the buffer, its content and its undo history untouched.
    Saving returns false when the stream fails, also part way through.

    Element names become objects through a class-wide registry of class
    names, filled at start-up (RegisterStandardNodeNames) and emptied at exit.
*/
class wxRichTextXMLHandler : public wxRichTextFileHandler
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextXMLHandler);

public:
    wxRichTextXMLHandler(const wxString& name = wxS("XML"), const wxString& ext = wxS("xml"),
                         int type = 2)
        : wxRichTextFileHandler(name, ext, type)
    {
        Init();
    }

    void Init() {}

    bool CanSave() const override { return true; }
    bool CanLoad() const override { return true; }

    /// The object for an element name, made by class name from the registry;
    /// null for an unregistered name or a class that is not a rich-text
    /// object. The caller owns it. parent is not used.
    virtual wxRichTextObject* CreateObjectForXMLName(wxRichTextObject* parent, const wxString& name) const;

    /** Reads node into obj and, when the object asks for it, creates, appends
        and reads the objects of the node's element and text children. Always
        true; children below the depth limit are not read. */
    bool ImportXML(wxRichTextBuffer* buffer, wxRichTextObject* obj, wxXmlNode* node);

    /// The object's stream export at level indent.
    bool ExportXML(wxOutputStream& stream, wxRichTextObject* obj, int indent);
    /// The object's tree export as a child of parent.
    bool ExportXML(wxXmlNode* parent, wxRichTextObject* obj);

    wxRichTextXMLHelper& GetHelper() { return m_helper; }
    const wxRichTextXMLHelper& GetHelper() const { return m_helper; }

    // The element-name registry.

    /// Maps nodeName to className, replacing an earlier entry.
    static void RegisterNodeName(const wxString& nodeName, const wxString& className);
    /// Empties the registry.
    static void ClearNodeToClassMap();
    /** Registers the nine element names of the object tree ("text" and
        "symbol", "image", "paragraph", "paragraphlayout", "textbox", "cell",
        "table", "field"). The classes are named through their class
        information, which also keeps them linked in from the static library:
        otherwise a class nothing else refers to would be dropped by the
        linker and silently missing when a document is read. */
    static void RegisterStandardNodeNames();
    static const wxStringToStringHashMap& GetNodeToClassMap() { return sm_nodeNameToClassMap; }

protected:
    bool DoLoadFile(wxRichTextBuffer* buffer, wxInputStream& stream) override;
    bool DoSaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream) override;

    wxRichTextXMLHelper m_helper;

    /// How deep ImportXML has gone; bounds the recursion for trees that did
    /// not come from the parser's depth check.
    int m_importDepth = 0;

    static wxStringToStringHashMap sm_nodeNameToClassMap;
};
