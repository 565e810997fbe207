#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTBUFFEROBJECT_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTBUFFEROBJECT_H

// The rich-text content that a buffer object (a footnote, for one) carries
// inside its special-object properties: "Content" holds the content as
// rich-text XML, hex-encoded (four digits per character from version 1 on,
// two before), and "Version" the encoding version.
//
// Callers read the content into a scratch buffer, change it there, and
// store it back:
//     wxRichTextBufferObjectInfo info(obj, &scratch);
//     ... edit scratch ...
//     info.CopyFromBuffer(scratch);
//     wxRichTextSpecialObject special(obj, wxEmptyString);
//     info.CopyTo(special);
//     special.Apply(obj, true);

#include "richtext/richtextbuffer.h"

class wxRichTextObject;
class wxRichTextSpecialObject;

class wxRichTextBufferObjectInfo
{
public:
    wxRichTextBufferObjectInfo() { m_paragraphs.Clear(); }
    explicit wxRichTextBufferObjectInfo(const wxRichTextSpecialObject& special);
    // Reads the object's content; copies it into `buffer` when given.
    wxRichTextBufferObjectInfo(wxRichTextObject* obj, wxRichTextBuffer* buffer);
    virtual ~wxRichTextBufferObjectInfo() = default;

    wxRichTextBufferObjectInfo(const wxRichTextBufferObjectInfo& info) { Copy(info); }
    wxRichTextBufferObjectInfo& operator=(const wxRichTextBufferObjectInfo& info)
    {
        if (this != &info)
            Copy(info);
        return *this;
    }
    void Copy(const wxRichTextBufferObjectInfo& info);
    // The same stored form and version.
    bool operator==(const wxRichTextBufferObjectInfo& info) const;

    // Reads "Version" and "Content"; undecodable content leaves the
    // paragraphs empty.
    void CopyFrom(const wxRichTextSpecialObject& special);
    // Writes "Content" and "Version" "1".
    void CopyTo(wxRichTextSpecialObject& special) const;

    // The buffer's content becomes a copy of the paragraphs, and back.
    bool CopyToBuffer(wxRichTextBuffer& buffer) const;
    bool CopyFromBuffer(const wxRichTextBuffer& buffer);

    // The content as hex-encoded XML; empty when it cannot be written.
    wxString ParagraphsToHexString() const;
    // False for empty text; content that does not load leaves the
    // paragraphs as they were.
    bool HexStringToParagraphs(const wxString& hex);

    wxRichTextBuffer& GetParagraphs() { return m_paragraphs; }
    const wxRichTextBuffer& GetParagraphs() const { return m_paragraphs; }
    int GetVersion() const { return m_version; }
    void SetVersion(int version) { m_version = version; }

private:
    wxRichTextBuffer m_paragraphs;
    int m_version = 0;
};

#endif
