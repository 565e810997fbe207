// wxImageBlock: the bytes of an image file kept exactly as they are in the
// file, together with the image type that says how to decode them.
//
// Documents, caches and record streams store pictures as image blocks so that
// they are never re-encoded on the way through: the bytes can be written out
// again unchanged and are decoded only when the picture is shown.
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/object.h>
#include <wx/stream.h>
#include <wx/string.h>

class wxDataInputStream;
class wxDataOutputStream;

/// Image types are the toolkit's wxBitmapType numbers kept as plain integers
/// (1 BMP, 3 ICO, 9 XPM, 11 TIFF, 13 GIF, 15 PNG, 17 JPEG, 21 PCX, 50 any);
/// a block that has no type holds -1.
class wxImageBlock : public wxObject
{
public:
    wxImageBlock();
    wxImageBlock(const wxImageBlock& block);
    ~wxImageBlock() override;

    wxImageBlock& operator=(const wxImageBlock& block);

    /// Equal when both are empty, or both hold the same bytes; the image type
    /// takes no part. A block with null data and one holding an allocated
    /// buffer of size 0 differ.
    bool operator==(const wxImageBlock& block) const;
    bool operator!=(const wxImageBlock& block) const { return !(*this == block); }

    /// True when the block owns a buffer (even one of size 0).
    bool Ok() const { return m_data != NULL; }
    bool IsOk() const { return Ok(); }

    unsigned char* GetData() const { return m_data; }
    /// Takes ownership of a buffer allocated with new[]; does not release the
    /// old one (call Clear first).
    void SetData(unsigned char* data) { m_data = data; }
    size_t GetDataSize() const { return m_dataSize; }
    void SetDataSize(size_t size) { m_dataSize = size; }
    int GetImageType() const { return m_imageType; }
    void SetImageType(int imageType) { m_imageType = imageType; }

    /// Takes the bytes of a file as they are, in imageType. With convertToJPEG
    /// and a type other than JPEG, the picture (loaded into image unless image
    /// already holds one) is re-encoded as JPEG and the block becomes a JPEG
    /// block; when it cannot be loaded the file is taken unchanged. The type
    /// is set even when the call fails; the earlier bytes are kept then.
    virtual bool MakeImageBlock(const wxString& filename, int imageType, wxImage& image,
                                bool convertToJPEG);

    /// Loads the file into image with imageType and encodes image in the
    /// same type with the given JPEG quality (0-100).
    virtual bool MakeImageBlock(const wxString& filename, wxImage& image, int imageType,
                                int quality);

    /// Encodes image in imageType; quality is the JPEG quality (0-100) and is
    /// set on image as its "quality" option.
    virtual bool MakeImageBlock(wxImage& image, int imageType, int quality);

    /// As above on a copy of image.
    virtual bool MakeImageBlock(const wxImage& image, int imageType, int quality);

    /// Decodes the bytes with the block's type into image.
    bool Load(wxImage& image);

    /// Writes the bytes alone to a file, asking whether to try again while the
    /// file cannot be created (FileUtilities::SafelyCreateFileOutputStream);
    /// false when the answer is No or writing fails.
    bool Write(const wxString& filename);

    /// Writes the bytes alone to a file without asking; false when the file
    /// cannot be created or written.
    bool Save(const wxString& filename);

    /// The stream form: int32 image type, u32 byte count n, then the n bytes
    /// straight to the underlying stream (dataStream must write to stream).
    /// An empty block writes the header only and gives false.
    bool Write(wxOutputStream& stream);
    bool Write(wxOutputStream& stream, wxDataOutputStream& dataStream);

    /// Reads the stream form. A truncated header or fewer bytes than the count
    /// claims give false and an empty block; a count beyond what the stream
    /// holds is refused before anything is allocated. An empty block read
    /// back also gives false.
    bool Read(wxInputStream& stream);
    bool Read(wxInputStream& stream, wxDataInputStream& dataStream);

    /// Every byte as two upper-case hexadecimal digits, nothing between them.
    bool WriteHex(wxOutputStream& stream);

    /// Reads length hexadecimal digits (upper or lower case) as length/2
    /// bytes of an image of imageType; a length of 0 gives an empty block of
    /// that type. A negative or odd length, a character that is not a
    /// hexadecimal digit or a short stream gives false and an empty block;
    /// a length beyond what a stream of known size holds is refused before
    /// anything is read.
    bool ReadHex(wxInputStream& stream, int length, int imageType);

    /// Releases the bytes; size 0, type -1.
    void Clear();

    /// Forgets the bytes without releasing them (after handing them on);
    /// size 0, type -1.
    void Null();

    /// The extension the toolkit's image handler for the block's type
    /// reports; empty when there is no handler for it.
    wxString GetExtension() const;

    /// The image type a file name's extension names (case-insensitive); -1
    /// when it names none. Looks only at the name.
    static int DetermineImageType(const wxString& filename);

    /// The usual extension for an image type; "png" for unknown types.
    static wxString DetermineExtension(int imageType);

    /// The type the content of a seekable stream really has, trying the
    /// claimed type first; wxBITMAP_TYPE_INVALID when no handler can read it.
    /// A stream that cannot seek gets the claimed type back unchecked.
    static wxBitmapType CheckTypeIsCorrect(wxInputStream& stream, wxBitmapType imageType);

    /// As above for a file; wxBITMAP_TYPE_ANY takes the type from the file's
    /// extension. Unreadable content is logged as an error and gives
    /// wxBITMAP_TYPE_INVALID; content of another readable type is reported as
    /// a warning and that type returned.
    static wxBitmapType CheckTypeIsCorrect(const wxString& filename, wxBitmapType imageType);

    /// Reads size bytes of a file or stream into a new[] buffer owned by the
    /// caller; null when the file cannot be opened, the stream holds fewer
    /// bytes or a read fails.
    static unsigned char* ReadBlock(const wxString& filename, size_t size);
    static unsigned char* ReadBlock(wxInputStream& stream, size_t size);

    /// Writes the bytes to a file (asking whether to try again while it cannot
    /// be created) or to a stream; false when anything fails.
    static bool WriteBlock(const wxString& filename, unsigned char* data, size_t size);
    static bool WriteBlock(wxOutputStream& stream, unsigned char* data, size_t size);

private:
    // The image value of the record stream must tell a block written empty
    // (a valid record) from a damaged one; Read reports both as false.
    friend class wxPictureVariantHandler;
    enum class ReadResult
    {
        Bytes,
        Empty,
        Damaged
    };
    ReadResult DoRead(wxInputStream& stream, wxDataInputStream& dataStream);

    void Init();
    void DoCopy(const wxImageBlock& block);
    // Replaces the bytes with a buffer of this size (new[]), releasing the old.
    void TakeBuffer(unsigned char* data, size_t size);

    unsigned char* m_data;
    size_t m_dataSize;
    int m_imageType;
};
