// wxRichTextBinaryStorage: one block of bytes holding a buffer in the binary
// rich-text format (or attribute records), and wxRichTextBufferBinaryDataObject,
// which carries a buffer over the clipboard in that format.
#pragma once

#include <string>

#include <wx/dataobj.h>
#include <wx/object.h>
#include <wx/string.h>

class wxInputStream;
class wxOutputStream;
class wxDataInputStream;
class wxDataOutputStream;
class wxRichTextAttr;
class wxRichTextAdvancedAttr;
class wxRichTextBuffer;
class wxRichTextTable;

/**
    An owned block of bytes (null and 0 when empty). Its stream form, inside
    other streams, is an unsigned 32-bit little-endian size followed by that
    many bytes.
*/
class wxRichTextBinaryStorage : public wxObject
{
public:
    wxRichTextBinaryStorage() {}
    wxRichTextBinaryStorage(const wxRichTextBinaryStorage& other) : wxObject() { Copy(other); }
    ~wxRichTextBinaryStorage() override { Clear(); }

    wxRichTextBinaryStorage& operator=(const wxRichTextBinaryStorage& other)
    {
        if (this != &other)
            Copy(other);
        return *this;
    }

    /// Frees the bytes.
    void Clear();
    /// A deep copy of other's bytes (empty when other is).
    void Copy(const wxRichTextBinaryStorage& other);
    bool IsOk() const { return m_data != nullptr; }

    unsigned char* GetData() const { return m_data; }
    int GetSize() const { return m_size; }

    /// Replaces the bytes with the buffer's binary stream; false, empty,
    /// when nothing could be written.
    bool FromBuffer(const wxRichTextBuffer& buffer, bool includeStyleSheet);
    /// Fills buffer from the bytes; false, buffer unchanged, when empty or
    /// when the bytes cannot be read whole.
    bool ToBuffer(wxRichTextBuffer& buffer, bool includeStyleSheet) const;

    /// The stream form; false when the storage is empty (the zero size is
    /// still written) or the stream fails.
    bool Write(wxOutputStream& stream) const;
    bool Write(wxOutputStream& stream, wxDataOutputStream& dataStream) const;
    /** Reads the stream form; false, empty, for a size of 0, a size beyond
        the signed 32-bit range or the bytes the stream holds, or bytes that
        do not all arrive. */
    bool Read(wxInputStream& stream);
    bool Read(wxInputStream& stream, wxDataInputStream& dataStream);

    /// Writes size raw bytes; false when the stream fails.
    static bool WriteBlock(wxOutputStream& stream, unsigned char* data, int size);
    /// Exactly size raw bytes in a new[] array owned by the caller; null when
    /// the stream holds fewer or size is not positive.
    static unsigned char* ReadBlock(wxInputStream& stream, int size);

    // Attribute records: the attribute and box records of attr (or the
    // property records of advanced attributes) and an end record, in the
    // named-value form.

    /// True when bytes were produced.
    bool FromAttr(const wxRichTextAttr& attr);
    /// False, attr unchanged, when empty; otherwise reads what it can.
    bool ToAttr(wxRichTextAttr& attr) const;
    bool FromAdvancedAttr(const wxRichTextAdvancedAttr& attr);
    bool ToAdvancedAttr(wxRichTextAdvancedAttr& attr) const;

    /// Two upper-case hex digits per byte; empty when the storage is.
    wxString ToHexString() const;
    /// Decodes pairs of hex digits (either case; an odd last one ignored).
    bool FromHexString(const wxString& hex);

private:
    /// Takes over a new[] block of size bytes.
    void Take(unsigned char* data, int size);
    /// Takes a copy of bytes; false, empty, when there are none.
    bool TakeCopy(const std::string& bytes);

    unsigned char* m_data = nullptr;
    int m_size = 0;

    wxDECLARE_DYNAMIC_CLASS(wxRichTextBinaryStorage);
};

/**
    A buffer on the clipboard or in drag and drop in the binary rich-text
    format, with its style sheet, under its own custom format. The subtype,
    a caller's code for the kind of content, travels in the buffer property
    "ClipboardSubtype" and is removed again on both sides.
*/
class wxRichTextBufferBinaryDataObject : public wxDataObjectSimple
{
public:
    /// Takes ownership of buffer (may be null) and of its style sheet.
    explicit wxRichTextBufferBinaryDataObject(wxRichTextBuffer* buffer = nullptr, int subType = 0);
    ~wxRichTextBufferBinaryDataObject() override;

    wxRichTextBufferBinaryDataObject(const wxRichTextBufferBinaryDataObject&) = delete;
    wxRichTextBufferBinaryDataObject& operator=(const wxRichTextBufferBinaryDataObject&) = delete;

    /// Hands the buffer (and its style sheet) to the caller.
    wxRichTextBuffer* GetRichTextBuffer();
    int GetSubType() const { return m_subType; }

    static const wxChar* GetRichTextBufferFormatId() { return ms_richTextBufferFormatId; }

    wxDataFormat GetPreferredFormat(Direction dir) const override;

    /// 0 without a buffer.
    size_t GetDataSize() const override;
    /// False with a null destination or without a buffer.
    bool GetDataHere(void* buf) const override;
    /// Replaces the held buffer with one read from the bytes; false, holding
    /// none, when they cannot be read.
    bool SetData(size_t len, const void* buf) override;

    size_t GetDataSize(const wxDataFormat&) const override { return GetDataSize(); }
    bool GetDataHere(const wxDataFormat&, void* buf) const override { return GetDataHere(buf); }
    bool SetData(const wxDataFormat&, size_t len, const void* buf) override { return SetData(len, buf); }

    /// The table of a table-only clipboard buffer: the first child of its
    /// first paragraph when that is a table; else null.
    static wxRichTextTable* GetTable(wxRichTextBuffer& buffer);

private:
    void DropBuffer();
    /// The buffer's bytes, written once and kept while the buffer is held.
    bool MakeBytes() const;

    wxDataFormat m_format;
    wxRichTextBuffer* m_buffer = nullptr;
    bool m_ownsStyleSheet = false;
    int m_subType = 0;
    mutable std::string m_bytes;
    mutable bool m_haveBytes = false;

    static const wxChar* ms_richTextBufferFormatId;
};
