#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTDRAWINGCLIPBOARD_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTDRAWINGCLIPBOARD_H

// The clipboard formats that drawings travel in between programs: MathML
// text, SVG text, PNG images and the embedded objects of office suites
// (a zip package of an ODF document). Each is a single-format data object.

#include "richtext/richtextimageblock.h"

#include <wx/dataobj.h>
#include <wx/object.h>
#include <wx/string.h>

#include <vector>

/**
    The bytes of an embedded office object: an ODF package (a zip) as
    office suites put it on the clipboard. The bytes come from other
    programs, so reading files out of them fails cleanly on damage.
*/
class wxEmbeddedODTData : public wxObject
{
public:
    wxEmbeddedODTData() = default;
    wxEmbeddedODTData(const wxEmbeddedODTData& data) : wxObject() { Copy(data); }
    wxEmbeddedODTData& operator=(const wxEmbeddedODTData& data)
    {
        if (this != &data)
            Copy(data);
        return *this;
    }

    void Init() { Clear(); }
    /// Frees the bytes; size 0.
    void Clear() { m_data.clear(); }
    void Copy(const wxEmbeddedODTData& data);

    /// Replaces the bytes by a copy of `size` bytes (none for a null pointer
    /// or a size below 1).
    void CopyData(const unsigned char* data, int size);

    /// Null when there are no bytes.
    const unsigned char* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    int GetSize() const { return int(m_data.size()); }
    bool IsOk() const { return !m_data.empty(); }

    /// The text (UTF-8) of the package entry of that name; empty when the
    /// data is not valid, is not a readable package or lacks the entry.
    wxString GetFileText(const wxString& name) const;
    /// The "mimetype" entry.
    wxString GetMimeType() const { return GetFileText(wxS("mimetype")); }
    /// The "content.xml" entry.
    wxString GetContentXML() const { return GetFileText(wxS("content.xml")); }

private:
    std::vector<unsigned char> m_data;
};

/**
    The common form of the two XML text formats: the text goes out as UTF-8
    with a zero byte; it comes in as UTF-8 or, after a byte-order mark,
    UTF-16 little-endian, and an "encoding" declaration of UTF-16 is
    rewritten to UTF-8 since the text no longer is.
*/
class wxDrawingTextDataObject : public wxDataObjectSimple
{
public:
    /// A text without an XML declaration gets one; an empty text stays empty.
    wxDrawingTextDataObject(const wxChar* formatId, const wxString& text);

    const wxString& GetText() const { return m_text; }

    /// The UTF-8 length plus the zero byte.
    size_t GetDataSize() const override;
    bool GetDataHere(void* buffer) const override;
    bool SetData(size_t length, const void* data) override;

    // The format-taking forms of the base forward to the plain ones.
    using wxDataObjectSimple::GetDataSize;
    using wxDataObjectSimple::GetDataHere;
    using wxDataObjectSimple::SetData;

private:
    wxString m_text;
};

/// MathML text, format "MathML".
class wxMathMLDataObject : public wxDrawingTextDataObject
{
public:
    explicit wxMathMLDataObject(const wxString& mathML = wxEmptyString)
        : wxDrawingTextDataObject(ms_mathMLFormatId, mathML)
    {
    }

    const wxString& GetMathML() const { return GetText(); }
    static const wxChar* GetMathMLFormatId() { return ms_mathMLFormatId; }

private:
    static const wxChar* ms_mathMLFormatId;
};

/// SVG text, format "image/svg+xml".
class wxSVGDataObject : public wxDrawingTextDataObject
{
public:
    explicit wxSVGDataObject(const wxString& svg = wxEmptyString)
        : wxDrawingTextDataObject(ms_svgFormatId, svg)
    {
    }

    const wxString& GetSVG() const { return GetText(); }
    static const wxChar* GetSVGFormatId() { return ms_svgFormatId; }

private:
    static const wxChar* ms_svgFormatId;
};

/// A PNG image block, format "public.png".
class wxPNGDataObject : public wxDataObjectSimple
{
public:
    wxPNGDataObject();
    /// Holds a copy of the block.
    explicit wxPNGDataObject(const wxRichTextImageBlock& block);

    const wxRichTextImageBlock& GetImageBlock() const { return m_imageBlock; }
    static const wxChar* GetPNGFormatId() { return ms_pngFormatId; }

    size_t GetDataSize() const override;
    /// False when the block holds no bytes.
    bool GetDataHere(void* buffer) const override;
    /// The bytes become the block, typed PNG whatever they hold.
    bool SetData(size_t length, const void* data) override;

    // The format-taking forms of the base forward to the plain ones.
    using wxDataObjectSimple::GetDataSize;
    using wxDataObjectSimple::GetDataHere;
    using wxDataObjectSimple::SetData;

private:
    wxRichTextImageBlock m_imageBlock;

    static const wxChar* ms_pngFormatId;
};

/// An embedded office object, format "Star Embed Source (XML)".
class wxEmbeddedODTDataObject : public wxDataObjectSimple
{
public:
    wxEmbeddedODTDataObject();
    /// Holds a copy of the data.
    explicit wxEmbeddedODTDataObject(const wxEmbeddedODTData& data);

    const wxEmbeddedODTData& GetODTData() const { return m_data; }
    static const wxChar* GetODTDataFormatId() { return ms_odtDataFormatId; }

    size_t GetDataSize() const override { return size_t(m_data.GetSize()); }
    /// False for a null buffer or data that is not valid.
    bool GetDataHere(void* buffer) const override;
    bool SetData(size_t length, const void* data) override;

    // The format-taking forms of the base forward to the plain ones.
    using wxDataObjectSimple::GetDataSize;
    using wxDataObjectSimple::GetDataHere;
    using wxDataObjectSimple::SetData;

private:
    wxEmbeddedODTData m_data;

    static const wxChar* ms_odtDataFormatId;
};

#endif
