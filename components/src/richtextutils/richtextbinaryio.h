// wxRichTextBinaryIO: a rich-text buffer as a compact stream of named-value
// records, the form in which projects, the clipboard and other documents keep
// rich text (through wxRichTextBinaryStorage).
#pragma once

#include <memory>

#include <wx/object.h>
#include <wx/string.h>

class wxInputStream;
class wxOutputStream;
class wxDataOutputStream;
class wxDataInputStreamEx;
class wxDataStreamHelper;
class wxRichTextBuffer;
class wxRichTextObject;
class wxRichTextCompositeObject;
class wxRichTextStyleSheet;

/**
    Writes a buffer's object tree as one object group per object (header run,
    attribute run, data run, then the groups of its children) and reads it
    back. Image bytes and the style-sheet block are spliced raw between
    records.

    Loading reads the whole stream into a scratch buffer first. Only a stream
    read through to its last record replaces the attached buffer's content
    (and, with include style sheet, its style sheet); a truncated or damaged
    stream, an unknown object class, an oversized image or child count, a
    table with more rows or columns than cells, or a tree nested deeper than
    the limit leaves the buffer as it was and returns false.
*/
class wxRichTextBinaryIO : public wxObject
{
public:
    /// Objects nested deeper than this in a stream are refused.
    static constexpr int MaxDepth = 256;

    explicit wxRichTextBinaryIO(wxRichTextBuffer* buffer = nullptr, bool includeStyleSheet = false);
    virtual ~wxRichTextBinaryIO() {}

    /// Replaces the attached buffer's content with the stream's; false (the
    /// buffer unchanged) when the stream cannot be read whole.
    virtual bool Load(wxInputStream& stream, wxDataInputStreamEx& dataStream);
    /// Writes the attached buffer; false when there is none, or the stream
    /// fails.
    virtual bool Save(wxOutputStream& stream, wxDataOutputStream& dataStream);

    /// One object group, then the groups of its children.
    virtual bool SaveObject(wxOutputStream& stream, wxDataOutputStream& dataStream, wxDataStreamHelper& helper,
                            wxRichTextObject* obj);
    /// The attribute run's records, without its end record.
    virtual bool SaveAttributes(wxOutputStream& stream, wxDataOutputStream& dataStream, wxDataStreamHelper& helper,
                                wxRichTextObject* obj);
    /// The data run, with its end record.
    virtual bool SaveObjectData(wxOutputStream& stream, wxDataOutputStream& dataStream, wxDataStreamHelper& helper,
                                wxRichTextObject* obj);

    /** Reads one object group and its children, appending the object to
        parent; a null parent reads the root group into the buffer being
        filled. False when the group cannot be read whole. */
    virtual bool LoadObject(wxInputStream& stream, wxDataInputStreamEx& dataStream, wxDataStreamHelper& helper,
                            wxRichTextCompositeObject* parent);
    virtual bool LoadAttributes(wxInputStream& stream, wxDataInputStreamEx& dataStream, wxDataStreamHelper& helper,
                                wxRichTextObject* obj);
    virtual bool LoadObjectData(wxInputStream& stream, wxDataInputStreamEx& dataStream, wxDataStreamHelper& helper,
                                wxRichTextObject* obj);
    /** Rebuilds the cell grid of a table from its children; a table without
        rows or columns gets an empty grid (and both counts 0). False for a
        row or column count beyond the table's children. */
    virtual bool ObjectLoadPostProcessing(wxInputStream& stream, wxDataInputStreamEx& dataStream,
                                          wxDataStreamHelper& helper, wxRichTextObject* obj);

    /// The object's rich-text XML node name.
    virtual wxString GetObjectName(wxRichTextObject* obj);
    /// A new empty object for a node name, owned by the caller; null for a
    /// name the XML handler's registry does not know.
    virtual wxRichTextObject* CreateObject(const wxString& name);

    void SetIncludeStyleSheet(bool include) { m_includeStyleSheet = include; }
    bool GetIncludeStyleSheet() const { return m_includeStyleSheet; }

    wxRichTextBuffer* GetBuffer() const { return m_buffer; }
    void SetBuffer(wxRichTextBuffer* buffer) { m_buffer = buffer; }

    /// The version read from the stream (0 until "binary-io-version").
    int GetVersion() const { return m_version; }

protected:
    /// Skips records up to and including the end record; false on damage.
    bool SkipToEnd(wxDataStreamHelper& helper);

    wxRichTextBuffer* m_buffer;
    bool m_includeStyleSheet;
    int m_version;

    // While loading: the scratch buffer being filled and the style sheet
    // read from the stream. While saving and loading: the nesting depth.
    wxRichTextBuffer* m_target = nullptr;
    std::unique_ptr<wxRichTextStyleSheet>* m_sheet = nullptr;
    int m_depth = 0;

    wxDECLARE_CLASS(wxRichTextBinaryIO);
};
