// The drawing clipboard formats: MathML and SVG text, PNG blocks and
// embedded office objects.

#include "richtextutils/richtextdrawingclipboard.h"

#include "fileutils/archiveutils.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <climits>
#include <cstring>
#include <memory>

const wxChar* wxMathMLDataObject::ms_mathMLFormatId = wxS("MathML");
const wxChar* wxSVGDataObject::ms_svgFormatId = wxS("image/svg+xml");
const wxChar* wxPNGDataObject::ms_pngFormatId = wxS("public.png");
const wxChar* wxEmbeddedODTDataObject::ms_odtDataFormatId = wxS("Star Embed Source (XML)");

namespace
{

/// The text of clipboard bytes: UTF-16 little-endian after FF FE, UTF-8
/// after EF BB BF, else UTF-8; it ends at the first zero character or at
/// the end of the bytes. False when the bytes do not decode.
bool DecodeClipboardText(const unsigned char* bytes, size_t length, wxString& text)
{
    text.clear();
    if (length >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
    {
        const unsigned char* start = bytes + 2;
        const size_t available = (length - 2) & ~size_t(1);
        size_t used = 0;
        while (used < available && (start[used] != 0 || start[used + 1] != 0))
            used += 2;
        if (used == 0)
            return true;
        wxMBConvUTF16LE utf16;
        text = wxString(reinterpret_cast<const char*>(start), utf16, used);
        return !text.empty();
    }

    size_t offset = 0;
    if (length >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        offset = 3;
    const char* start = reinterpret_cast<const char*>(bytes + offset);
    const void* zero = std::memchr(start, 0, length - offset);
    const size_t used = zero ? size_t(static_cast<const char*>(zero) - start) : length - offset;
    if (used == 0)
        return true;
    text = wxString::FromUTF8(start, used);
    return !text.empty();
}

} // namespace

// ----------------------------------------------------------------------------
// wxEmbeddedODTData
// ----------------------------------------------------------------------------

void wxEmbeddedODTData::Copy(const wxEmbeddedODTData& data)
{
    m_data = data.m_data;
}

void wxEmbeddedODTData::CopyData(const unsigned char* data, int size)
{
    if (!data || size < 1)
        m_data.clear();
    else
        m_data.assign(data, data + size);
}

wxString wxEmbeddedODTData::GetFileText(const wxString& name) const
{
    wxString text;
    if (!IsOk())
        return text;

    wxMemoryInputStream input(m_data.data(), m_data.size());
    wxZipInputStream zip(input, wxConvUTF8);
    if (!zip.IsOk())
        return text;
    // Bytes from another program: a damaged package is simply not one.
    wxLogNull noLog;
    std::unique_ptr<wxZipEntry> entry(ArchiveUtilities::FindEntry(zip, name));
    if (!entry || !ArchiveUtilities::CopyEntryToText(zip, text, entry.get()))
        text.clear();
    return text;
}

// ----------------------------------------------------------------------------
// wxDrawingTextDataObject
// ----------------------------------------------------------------------------

wxDrawingTextDataObject::wxDrawingTextDataObject(const wxChar* formatId, const wxString& text)
    : wxDataObjectSimple(wxDataFormat(formatId)), m_text(text)
{
    if (!m_text.empty() && !m_text.Contains(wxS("<?xml ")))
        m_text.Prepend(wxS("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
}

size_t wxDrawingTextDataObject::GetDataSize() const
{
    return m_text.utf8_str().length() + 1;
}

bool wxDrawingTextDataObject::GetDataHere(void* buffer) const
{
    if (!buffer)
        return false;
    const wxScopedCharBuffer utf8 = m_text.utf8_str();
    std::memcpy(buffer, utf8.data(), utf8.length());
    static_cast<char*>(buffer)[utf8.length()] = '\0';
    return true;
}

bool wxDrawingTextDataObject::SetData(size_t length, const void* data)
{
    m_text.clear();
    if (!data || length == 0)
        return true;
    wxString text;
    if (!DecodeClipboardText(static_cast<const unsigned char*>(data), length, text))
        return false;
    text.Replace(wxS("encoding=\"UTF-16\""), wxS("encoding=\"UTF-8\""));
    m_text = text;
    return true;
}

// ----------------------------------------------------------------------------
// wxPNGDataObject
// ----------------------------------------------------------------------------

wxPNGDataObject::wxPNGDataObject() : wxDataObjectSimple(wxDataFormat(ms_pngFormatId))
{
}

wxPNGDataObject::wxPNGDataObject(const wxRichTextImageBlock& block) : wxPNGDataObject()
{
    m_imageBlock = block;
}

size_t wxPNGDataObject::GetDataSize() const
{
    return m_imageBlock.GetDataSize();
}

bool wxPNGDataObject::GetDataHere(void* buffer) const
{
    if (!buffer || !m_imageBlock.IsOk())
        return false;
    std::memcpy(buffer, m_imageBlock.GetData(), m_imageBlock.GetDataSize());
    return true;
}

bool wxPNGDataObject::SetData(size_t length, const void* data)
{
    m_imageBlock.Clear();
    if (data && length > 0)
    {
        auto* bytes = new unsigned char[length];
        std::memcpy(bytes, data, length);
        m_imageBlock.SetData(bytes);
        m_imageBlock.SetDataSize(length);
    }
    m_imageBlock.SetImageType(wxBITMAP_TYPE_PNG);
    return true;
}

// ----------------------------------------------------------------------------
// wxEmbeddedODTDataObject
// ----------------------------------------------------------------------------

wxEmbeddedODTDataObject::wxEmbeddedODTDataObject() : wxDataObjectSimple(wxDataFormat(ms_odtDataFormatId))
{
}

wxEmbeddedODTDataObject::wxEmbeddedODTDataObject(const wxEmbeddedODTData& data) : wxEmbeddedODTDataObject()
{
    m_data = data;
}

bool wxEmbeddedODTDataObject::GetDataHere(void* buffer) const
{
    if (!buffer || !m_data.IsOk())
        return false;
    std::memcpy(buffer, m_data.GetData(), size_t(m_data.GetSize()));
    return true;
}

bool wxEmbeddedODTDataObject::SetData(size_t length, const void* data)
{
    // Larger than an int can count: no embedded object is that big.
    if (length > size_t(INT_MAX))
    {
        m_data.Clear();
        return false;
    }
    m_data.CopyData(static_cast<const unsigned char*>(data), int(length));
    return true;
}
