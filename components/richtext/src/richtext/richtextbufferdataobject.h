// wxRichTextBufferDataObject: a whole rich-text buffer on the clipboard or in
// drag and drop, carried as rich-text XML.
#pragma once

#include <string>

#include <wx/dataobj.h>

class wxRichTextBuffer;

/**
    A clipboard data object with one custom format, "wxRichText": the buffer
    saved as rich-text XML with its style sheet, in UTF-8, followed by a zero
    byte. It owns the buffer it holds.
*/
class wxRichTextBufferDataObject : public wxDataObjectSimple
{
public:
    /// Takes ownership of the buffer (may be null).
    explicit wxRichTextBufferDataObject(wxRichTextBuffer* richTextBuffer = nullptr);
    ~wxRichTextBufferDataObject() override;

    wxRichTextBufferDataObject(const wxRichTextBufferDataObject&) = delete;
    wxRichTextBufferDataObject& operator=(const wxRichTextBufferDataObject&) = delete;

    /// Hands the buffer to the caller; the data object then holds none.
    wxRichTextBuffer* GetRichTextBuffer();

    /// The identifier of the custom format.
    static const wxChar* GetRichTextBufferFormatId() { return ms_richTextBufferFormatId; }

    wxDataFormat GetPreferredFormat(Direction dir) const override;

    /// The size of the XML text plus its zero byte; 0 without a buffer or XML.
    size_t GetDataSize() const override;
    /// The XML text and a zero byte; false without a buffer or XML.
    bool GetDataHere(void* pBuf) const override;
    /** Replaces the held buffer by one loaded from the first len bytes (up to
        a zero byte); false, holding none, when they are not rich-text XML. */
    bool SetData(size_t len, const void* buf) override;

    size_t GetDataSize(const wxDataFormat&) const override { return GetDataSize(); }
    bool GetDataHere(const wxDataFormat&, void* buf) const override { return GetDataHere(buf); }
    bool SetData(const wxDataFormat&, size_t len, const void* buf) override
    {
        return SetData(len, buf);
    }

private:
    /// The buffer's XML, made once and kept while the buffer stays.
    bool MakeXML() const;

    wxDataFormat m_formatRichTextBuffer;
    wxRichTextBuffer* m_richTextBuffer;
    mutable std::string m_xml;
    mutable bool m_haveXml;

    static const wxChar* ms_richTextBufferFormatId;
};
