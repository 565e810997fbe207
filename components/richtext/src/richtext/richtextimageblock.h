// wxRichTextImageBlock: the encoded bytes of one picture in a rich-text
// document, with the image type that says how to decode them.
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/object.h>
#include <wx/stream.h>
#include <wx/string.h>

#include "imageutils/imageblock.h"

/**
    The picture of a rich-text image as documents store it: the bytes of a
    PNG, JPEG, GIF or other image file, kept as they are, and the toolkit's
    bitmap type of those bytes (wxBITMAP_TYPE_INVALID, 0, when there is none).
    Rich-text XML writes the bytes as hexadecimal text; exporters write them
    out as files.

    The bytes, files, hexadecimal text and streams are handled by the
    foundation's wxImageBlock, which this block keeps inside; the rich-text
    block adds the encoding of pictures and the type conventions of rich text.
*/
class wxRichTextImageBlock : public wxObject
{
    wxDECLARE_CLASS(wxRichTextImageBlock);

public:
    wxRichTextImageBlock();
    wxRichTextImageBlock(const wxRichTextImageBlock& block);
    ~wxRichTextImageBlock() override;

    wxRichTextImageBlock& operator=(const wxRichTextImageBlock& block)
    {
        if (this != &block)
            Copy(block);
        return *this;
    }

    // Virtual operations, in slot order.

    /** Takes the bytes of a file of imageType. With convertToJPEG and a type
        other than JPEG, the picture (loaded from the file into image unless
        image already holds one) is encoded as JPEG instead and the block
        becomes a JPEG block; a picture that cannot be loaded or encoded is
        taken from the file unchanged. The type is set even when the call
        fails; an invalid type fails. The earlier bytes are kept until the new
        ones are read in full. */
    virtual bool MakeImageBlock(const wxString& filename, wxBitmapType imageType,
                                wxImage& image, bool convertToJPEG);

    /** Sets quality (0-100, used by JPEG) as the image's "quality" option and
        encodes the image in imageType. */
    virtual bool MakeImageBlock(wxImage& image, wxBitmapType imageType, int quality);

    /// Encodes the image in imageType with the image's own options.
    virtual bool MakeImageBlockDefaultQuality(const wxImage& image, wxBitmapType imageType);

    /** Encodes the image in imageType in memory. When that fails (no image,
        no handler for the type, an encoder error) the block is left as it
        was and the result is false. */
    virtual bool DoMakeImageBlock(const wxImage& image, wxBitmapType imageType);

    // The picture.

    /// Decodes the bytes into image; false, silently, when there are none or
    /// they cannot be decoded as the block's type.
    bool Load(wxImage& image);

    /// Writes the bytes alone to a file; false when it cannot be written.
    bool Write(const wxString& filename);

    /** Every byte as two upper-case hexadecimal digits, high nibble first,
        nothing between them, handed to the stream in pieces of at most
        100,000 characters. An empty block writes nothing. False when the
        stream fails. */
    bool WriteHex(wxOutputStream& stream);

    /** Reads length hexadecimal digits (upper or lower case) from the stream
        as length / 2 bytes of imageType. An odd or negative length, a
        character that is not a hexadecimal digit or a stream that ends early
        gives false and an empty block; nothing half-read is kept. */
    bool ReadHex(wxInputStream& stream, int length, wxBitmapType imageType);

    /// The extension of the toolkit's image handler for the block's type;
    /// empty when there is none.
    wxString GetExtension() const;

    /// Takes block's type and a copy of its bytes.
    void Copy(const wxRichTextImageBlock& block);

    /// Releases the bytes; size 0, type invalid.
    void Clear();

    // Accessors.

    /// True when the block holds bytes.
    bool IsOk() const { return m_block.GetData() != nullptr; }
    bool Ok() const { return IsOk(); }

    unsigned char* GetData() const { return m_block.GetData(); }
    /// Takes ownership of a buffer allocated with new[] without releasing
    /// the old one (call Clear first).
    void SetData(unsigned char* data) { m_block.SetData(data); }

    size_t GetDataSize() const { return m_block.GetDataSize(); }
    void SetDataSize(size_t size) { m_block.SetDataSize(size); }

    wxBitmapType GetImageType() const { return static_cast<wxBitmapType>(m_block.GetImageType()); }
    void SetImageType(wxBitmapType imageType) { m_block.SetImageType(imageType); }

    // Raw byte transfer.

    /// size bytes of a file or stream in a new[] buffer owned by the caller;
    /// null when the file cannot be opened or fewer bytes are there.
    static unsigned char* ReadBlock(const wxString& filename, size_t size);
    static unsigned char* ReadBlock(wxInputStream& stream, size_t size);

    /// Writes the bytes to a file or a stream; false when anything fails.
    static bool WriteBlock(const wxString& filename, unsigned char* data, size_t size);
    static bool WriteBlock(wxOutputStream& stream, unsigned char* data, size_t size);

private:
    wxImageBlock m_block;
};
