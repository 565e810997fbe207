// wxRichTextImageBlock: encoding pictures into blocks and the rich-text
// conventions over the foundation's image block.

#include "richtext/richtextimageblock.h"

#include <wx/log.h>
#include <wx/mstream.h>

wxIMPLEMENT_CLASS(wxRichTextImageBlock, wxObject);

namespace
{

// Hexadecimal text goes to the stream in pieces of this many characters, so
// that a large picture costs a few big writes rather than many small ones.
const size_t kHexChunkChars = 100000;

} // namespace

wxRichTextImageBlock::wxRichTextImageBlock()
{
    m_block.SetImageType(wxBITMAP_TYPE_INVALID);
}

wxRichTextImageBlock::wxRichTextImageBlock(const wxRichTextImageBlock& block) : wxObject()
{
    Copy(block);
}

wxRichTextImageBlock::~wxRichTextImageBlock() {}

bool wxRichTextImageBlock::MakeImageBlock(const wxString& filename, wxBitmapType imageType,
                                          wxImage& image, bool convertToJPEG)
{
    SetImageType(imageType);
    if (imageType == wxBITMAP_TYPE_INVALID)
        return false;
    return m_block.MakeImageBlock(filename, imageType, image, convertToJPEG);
}

bool wxRichTextImageBlock::MakeImageBlock(wxImage& image, wxBitmapType imageType, int quality)
{
    if (image.IsOk())
        image.SetOption(wxIMAGE_OPTION_QUALITY, quality);
    if (imageType == wxBITMAP_TYPE_INVALID)
        return false;
    return DoMakeImageBlock(image, imageType);
}

bool wxRichTextImageBlock::MakeImageBlockDefaultQuality(const wxImage& image,
                                                        wxBitmapType imageType)
{
    if (imageType == wxBITMAP_TYPE_INVALID)
        return false;
    return DoMakeImageBlock(image, imageType);
}

bool wxRichTextImageBlock::DoMakeImageBlock(const wxImage& image, wxBitmapType imageType)
{
    if (!image.IsOk())
        return false;

    // Encoded in memory: the bytes are those of a saved file, without a
    // temporary file to clean up.
    wxMemoryOutputStream encoded;
    {
        wxLogNull noLog;
        if (!image.SaveFile(encoded, imageType))
            return false;
    }
    const size_t size = static_cast<size_t>(encoded.GetLength());
    if (size == 0)
        return false;

    unsigned char* data = new unsigned char[size];
    encoded.CopyTo(data, size);
    m_block.Clear();
    m_block.SetData(data);
    m_block.SetDataSize(size);
    SetImageType(imageType);
    return true;
}

bool wxRichTextImageBlock::Load(wxImage& image)
{
    if (!IsOk() || GetDataSize() == 0)
        return false;
    // Damaged or foreign bytes are the caller's to handle (a placeholder is
    // shown); the decoders' own complaints would only confuse the user.
    wxLogNull noLog;
    return m_block.Load(image);
}

bool wxRichTextImageBlock::Write(const wxString& filename)
{
    return m_block.Write(filename);
}

bool wxRichTextImageBlock::WriteHex(wxOutputStream& stream)
{
    if (!IsOk() || GetDataSize() == 0)
        return true;

    // The foundation encodes in small pieces; a buffer of the chunk size in
    // between hands them to the stream as full chunks and one remainder.
    wxBufferedOutputStream chunked(stream, kHexChunkChars);
    const bool encoded = m_block.WriteHex(chunked);
    chunked.Sync();
    return encoded && chunked.IsOk() && stream.IsOk();
}

bool wxRichTextImageBlock::ReadHex(wxInputStream& stream, int length, wxBitmapType imageType)
{
    if (m_block.ReadHex(stream, length, imageType))
        return true;
    Clear();
    return false;
}

wxString wxRichTextImageBlock::GetExtension() const
{
    return m_block.GetExtension();
}

void wxRichTextImageBlock::Copy(const wxRichTextImageBlock& block)
{
    m_block = block.m_block;
}

void wxRichTextImageBlock::Clear()
{
    m_block.Clear();
    SetImageType(wxBITMAP_TYPE_INVALID);
}

unsigned char* wxRichTextImageBlock::ReadBlock(const wxString& filename, size_t size)
{
    return wxImageBlock::ReadBlock(filename, size);
}

unsigned char* wxRichTextImageBlock::ReadBlock(wxInputStream& stream, size_t size)
{
    return wxImageBlock::ReadBlock(stream, size);
}

bool wxRichTextImageBlock::WriteBlock(const wxString& filename, unsigned char* data, size_t size)
{
    return wxImageBlock::WriteBlock(filename, data, size);
}

bool wxRichTextImageBlock::WriteBlock(wxOutputStream& stream, unsigned char* data, size_t size)
{
    return wxImageBlock::WriteBlock(stream, data, size);
}
