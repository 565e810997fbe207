#include "imageutils/imageblock.h"

#include "datautils/bytebufferstream.h"
#include "datautils/datainputstreamex.h"
#include "fileutils/fileutils.h"

#include <wx/datstrm.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/link.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cstring>
#include <vector>

// The record-stream handler of image values sits in an object file nothing
// else refers to; every program that uses image blocks keeps it.
wxFORCE_LINK_MODULE(picturevarianthandler)

namespace {

// Bytes left in a stream that knows its length and position; -1 when it
// cannot tell (pipes, decompressors).
wxFileOffset BytesRemaining(wxInputStream& stream)
{
    const wxFileOffset length = stream.GetLength();
    if (length == wxInvalidOffset)
        return -1;
    const wxFileOffset pos = stream.TellI();
    if (pos == wxInvalidOffset)
        return -1;
    return length > pos ? length - pos : 0;
}

// Streams of unknown length are read in chunks of this size, so that a
// damaged count costs no more memory than the bytes that really arrive.
const size_t kReadChunk = 1024 * 1024;

// Reads exactly size bytes into a new[] buffer; null when fewer arrive. A
// count beyond what a stream of known length holds is refused before any
// allocation.
unsigned char* ReadExactly(wxInputStream& stream, size_t size)
{
    const wxFileOffset remaining = BytesRemaining(stream);
    if (remaining >= 0 && static_cast<wxULongLong_t>(size) > static_cast<wxULongLong_t>(remaining))
        return NULL;

    if (remaining >= 0 || size <= kReadChunk)
    {
        unsigned char* data = new unsigned char[size];
        if (size > 0 && !stream.ReadAll(data, size))
        {
            delete[] data;
            return NULL;
        }
        return data;
    }

    std::vector<unsigned char> bytes;
    while (bytes.size() < size)
    {
        const size_t chunk = wxMin(kReadChunk, size - bytes.size());
        const size_t oldSize = bytes.size();
        bytes.resize(oldSize + chunk);
        if (!stream.ReadAll(bytes.data() + oldSize, chunk))
            return NULL;
    }
    unsigned char* data = new unsigned char[size];
    memcpy(data, bytes.data(), size);
    return data;
}

int HexDigitValue(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

wxString FileNameOnly(const wxString& filename)
{
    return wxFileName(filename).GetFullName();
}

} // namespace

wxImageBlock::wxImageBlock()
{
    Init();
}

wxImageBlock::wxImageBlock(const wxImageBlock& block) : wxObject()
{
    Init();
    DoCopy(block);
}

wxImageBlock::~wxImageBlock()
{
    Clear();
}

wxImageBlock& wxImageBlock::operator=(const wxImageBlock& block)
{
    if (this != &block)
    {
        Clear();
        DoCopy(block);
    }
    return *this;
}

void wxImageBlock::Init()
{
    m_data = NULL;
    m_dataSize = 0;
    m_imageType = -1;
}

void wxImageBlock::DoCopy(const wxImageBlock& block)
{
    m_imageType = block.m_imageType;
    if (block.m_data && block.m_dataSize > 0)
    {
        m_data = new unsigned char[block.m_dataSize];
        memcpy(m_data, block.m_data, block.m_dataSize);
        m_dataSize = block.m_dataSize;
    }
    else
    {
        m_data = NULL;
        m_dataSize = 0;
    }
}

void wxImageBlock::TakeBuffer(unsigned char* data, size_t size)
{
    delete[] m_data;
    m_data = data;
    m_dataSize = size;
}

void wxImageBlock::Clear()
{
    delete[] m_data;
    Init();
}

void wxImageBlock::Null()
{
    Init();
}

bool wxImageBlock::operator==(const wxImageBlock& block) const
{
    if (Ok() != block.Ok())
        return false;
    if (!Ok())
        return true;
    if (m_dataSize != block.m_dataSize)
        return false;
    return m_dataSize == 0 || memcmp(m_data, block.m_data, m_dataSize) == 0;
}

bool wxImageBlock::MakeImageBlock(const wxString& filename, int imageType, wxImage& image,
                                  bool convertToJPEG)
{
    m_imageType = imageType;
    if (imageType == -1)
        return false;

    if (imageType != wxBITMAP_TYPE_JPEG && convertToJPEG)
    {
        if (!image.IsOk())
        {
            // A picture that cannot be loaded is taken as it is, unconverted.
            wxLogNull noLog;
            image.LoadFile(filename, static_cast<wxBitmapType>(imageType), -1);
        }
        if (image.IsOk())
        {
            wxByteBufferOutputStream jpeg;
            bool saved;
            {
                wxLogNull noLog;
                saved = image.SaveFile(jpeg, wxBITMAP_TYPE_JPEG);
            }
            const size_t size = jpeg.GetSize();
            if (saved && size > 0)
            {
                unsigned char* data = new unsigned char[size];
                memcpy(data, jpeg.GetBytes(), size);
                TakeBuffer(data, size);
                m_imageType = wxBITMAP_TYPE_JPEG;
                return true;
            }
        }
    }

    wxFile file;
    {
        wxLogNull noLog;
        if (!wxFileName::FileExists(filename) || !file.Open(filename, wxFile::read))
            return false;
    }
    const wxFileOffset length = file.Length();
    file.Close();
    if (length == wxInvalidOffset)
        return false;

    // The earlier bytes stay until the new ones have been read in full.
    unsigned char* data = ReadBlock(filename, static_cast<size_t>(length));
    if (!data)
        return false;
    TakeBuffer(data, static_cast<size_t>(length));
    return true;
}

bool wxImageBlock::MakeImageBlock(const wxString& filename, wxImage& image, int imageType,
                                  int quality)
{
    if (!image.LoadFile(filename, static_cast<wxBitmapType>(imageType), -1))
        return false;
    return MakeImageBlock(image, imageType, quality);
}

bool wxImageBlock::MakeImageBlock(wxImage& image, int imageType, int quality)
{
    m_imageType = imageType;
    if (!image.IsOk())
        return false;
    image.SetOption(wxIMAGE_OPTION_QUALITY, quality);
    if (imageType == -1)
        return false;

    // Encoded in memory: the bytes are the same as a saved file's, without a
    // temporary file to clean up.
    wxByteBufferOutputStream encoded;
    if (!image.SaveFile(encoded, static_cast<wxBitmapType>(imageType)))
        return false;
    const size_t size = encoded.GetSize();
    unsigned char* data = new unsigned char[size];
    if (size > 0)
        memcpy(data, encoded.GetBytes(), size);
    TakeBuffer(data, size);
    return true;
}

bool wxImageBlock::MakeImageBlock(const wxImage& image, int imageType, int quality)
{
    wxImage copy(image);
    return MakeImageBlock(copy, imageType, quality);
}

bool wxImageBlock::Load(wxImage& image)
{
    if (!m_data)
        return false;
    wxMemoryInputStream stream(m_data, m_dataSize);
    return image.LoadFile(stream, static_cast<wxBitmapType>(m_imageType), -1);
}

bool wxImageBlock::Write(const wxString& filename)
{
    return WriteBlock(filename, m_data, m_data ? m_dataSize : 0);
}

bool wxImageBlock::Save(const wxString& filename)
{
    wxFFile file;
    {
        wxLogNull noLog;
        if (!file.Open(filename, wxT("wb")))
            return false;
    }
    bool ok = true;
    if (m_data && m_dataSize > 0)
        ok = file.Write(m_data, m_dataSize) == m_dataSize;
    return file.Close() && ok;
}

bool wxImageBlock::Write(wxOutputStream& stream)
{
    wxDataOutputStream dataStream(stream, wxConvUTF8);
    return Write(stream, dataStream);
}

bool wxImageBlock::Write(wxOutputStream& stream, wxDataOutputStream& dataStream)
{
    const size_t size = m_data ? m_dataSize : 0;
    // The count field is 32 bits; a larger block cannot be described, so
    // nothing is written rather than a header that lies.
    if (static_cast<wxULongLong_t>(size) > 0xFFFFFFFFull)
        return false;

    dataStream.Write32(static_cast<wxUint32>(static_cast<wxInt32>(m_imageType)));
    dataStream.Write32(static_cast<wxUint32>(size));
    if (size == 0)
        return false;
    stream.Write(m_data, size);
    return stream.IsOk() && stream.LastWrite() == size;
}

bool wxImageBlock::Read(wxInputStream& stream)
{
    wxDataInputStream dataStream(stream, wxConvUTF8);
    return Read(stream, dataStream);
}

bool wxImageBlock::Read(wxInputStream& stream, wxDataInputStream& dataStream)
{
    return DoRead(stream, dataStream) == ReadResult::Bytes;
}

// The header fields are read with the record stream's checked readers, which
// take the same little-endian layout straight from the stream the data
// stream reads; a field cut short is then an error instead of a zero.
wxImageBlock::ReadResult wxImageBlock::DoRead(wxInputStream& stream, wxDataInputStream& WXUNUSED(dataStream))
{
    Clear();

    wxInt32 imageType = 0;
    wxUint32 count = 0;
    if (!wxReadRecordI32(stream, imageType) || !wxReadRecordU32(stream, count))
        return ReadResult::Damaged;

    if (count == 0)
    {
        m_imageType = imageType;
        return ReadResult::Empty;
    }

    unsigned char* data = ReadExactly(stream, count);
    if (!data)
    {
        wxMarkRecordStreamFailed(stream);
        return ReadResult::Damaged;
    }
    TakeBuffer(data, count);
    m_imageType = imageType;
    return ReadResult::Bytes;
}

bool wxImageBlock::WriteHex(wxOutputStream& stream)
{
    static const char digits[] = "0123456789ABCDEF";
    if (!m_data || m_dataSize == 0)
        return true;

    const size_t chunk = 4096;
    char text[chunk * 2];
    for (size_t start = 0; start < m_dataSize; start += chunk)
    {
        const size_t count = wxMin(chunk, m_dataSize - start);
        for (size_t i = 0; i < count; i++)
        {
            const unsigned char byte = m_data[start + i];
            text[i * 2] = digits[byte >> 4];
            text[i * 2 + 1] = digits[byte & 0x0F];
        }
        stream.Write(text, count * 2);
        if (!stream.IsOk() || stream.LastWrite() != count * 2)
            return false;
    }
    return true;
}

bool wxImageBlock::ReadHex(wxInputStream& stream, int length, int imageType)
{
    Clear();
    if (length < 0 || length % 2 != 0)
        return false;

    const wxFileOffset remaining = BytesRemaining(stream);
    if (remaining >= 0 && static_cast<wxFileOffset>(length) > remaining)
        return false;

    const size_t size = static_cast<size_t>(length) / 2;
    if (size == 0)
    {
        m_imageType = imageType;
        return true;
    }

    // The buffer grows with the text actually read, so a wrong length on a
    // stream of unknown size cannot claim memory that never arrives.
    std::vector<unsigned char> bytes;
    if (remaining >= 0)
        bytes.reserve(size);
    const size_t chunk = 8192;
    unsigned char text[chunk];
    size_t left = static_cast<size_t>(length);
    while (left > 0)
    {
        const size_t count = wxMin(chunk, left);
        if (!stream.ReadAll(text, count))
            return false;
        for (size_t i = 0; i < count; i += 2)
        {
            const int high = HexDigitValue(text[i]);
            const int low = HexDigitValue(text[i + 1]);
            if (high < 0 || low < 0)
                return false;
            bytes.push_back(static_cast<unsigned char>((high << 4) | low));
        }
        left -= count;
    }

    unsigned char* data = new unsigned char[size];
    memcpy(data, bytes.data(), size);
    TakeBuffer(data, size);
    m_imageType = imageType;
    return true;
}

wxString wxImageBlock::GetExtension() const
{
    wxImageHandler* handler = wxImage::FindHandler(static_cast<wxBitmapType>(m_imageType));
    return handler ? handler->GetExtension() : wxString();
}

int wxImageBlock::DetermineImageType(const wxString& filename)
{
    wxString ext;
    wxFileName::SplitPath(filename, NULL, NULL, &ext, wxPATH_NATIVE);
    ext.MakeLower();

    if (ext == wxT("jpg") || ext == wxT("jpeg"))
        return wxBITMAP_TYPE_JPEG;
    if (ext == wxT("gif"))
        return wxBITMAP_TYPE_GIF;
    if (ext == wxT("bmp"))
        return wxBITMAP_TYPE_BMP;
    if (ext == wxT("png"))
        return wxBITMAP_TYPE_PNG;
    if (ext == wxT("pcx"))
        return wxBITMAP_TYPE_PCX;
    if (ext == wxT("xpm"))
        return wxBITMAP_TYPE_XPM;
    if (ext == wxT("tif") || ext == wxT("tiff"))
        return wxBITMAP_TYPE_TIFF;
    return -1;
}

wxString wxImageBlock::DetermineExtension(int imageType)
{
    switch (imageType)
    {
    case wxBITMAP_TYPE_JPEG:
        return wxT("jpg");
    case wxBITMAP_TYPE_GIF:
        return wxT("gif");
    case wxBITMAP_TYPE_BMP:
        return wxT("bmp");
    case wxBITMAP_TYPE_PCX:
        return wxT("pcx");
    case wxBITMAP_TYPE_XPM:
        return wxT("xpm");
    case wxBITMAP_TYPE_TIFF:
        return wxT("tif");
    case wxBITMAP_TYPE_ICO:
        return wxT("ico");
    default:
        return wxT("png");
    }
}

namespace {

// The type of the first registered handler, in registration order, that
// can read the stream; invalid when none can.
wxBitmapType FirstHandlerThatCanRead(wxInputStream& stream)
{
    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node;
         node = node->GetNext())
    {
        wxImageHandler* handler = static_cast<wxImageHandler*>(node->GetData());
        if (handler->CanRead(stream))
            return handler->GetType();
    }
    return wxBITMAP_TYPE_INVALID;
}

} // namespace

wxBitmapType wxImageBlock::CheckTypeIsCorrect(wxInputStream& stream, wxBitmapType imageType)
{
    if (!stream.IsSeekable())
        return imageType;

    if (imageType == wxBITMAP_TYPE_ANY)
        return FirstHandlerThatCanRead(stream);

    wxImageHandler* handler = wxImage::FindHandler(imageType);
    if (!handler)
        return wxBITMAP_TYPE_INVALID;
    if (handler->CanRead(stream))
        return imageType;
    return FirstHandlerThatCanRead(stream);
}

wxBitmapType wxImageBlock::CheckTypeIsCorrect(const wxString& filename, wxBitmapType imageType)
{
    if (filename.empty())
        return wxBITMAP_TYPE_INVALID;

    wxFile file;
    {
        wxLogNull noLog;
        if (wxFileName::FileExists(filename))
            file.Open(filename, wxFile::read);
    }
    wxFileInputStream stream(file);

    if (imageType == wxBITMAP_TYPE_ANY)
    {
        const int fromName = DetermineImageType(filename);
        imageType = fromName == -1 ? wxBITMAP_TYPE_INVALID : static_cast<wxBitmapType>(fromName);
    }

    wxBitmapType actual = wxBITMAP_TYPE_INVALID;
    // A file that cannot be opened has no readable content at all.
    if (imageType != wxBITMAP_TYPE_INVALID && stream.IsOk())
        actual = CheckTypeIsCorrect(stream, imageType);

    if (imageType == wxBITMAP_TYPE_INVALID || actual == wxBITMAP_TYPE_INVALID)
    {
        wxLogError(_("Unfortunately the image %s could not be read.\nIt may be corrupt, or of an unrecognised type."),
                   FileNameOnly(filename));
        return wxBITMAP_TYPE_INVALID;
    }

    if (actual != imageType)
    {
        wxString actualName;
        if (wxImageHandler* handler = wxImage::FindHandler(actual))
            actualName = handler->GetExtension().Upper();
        wxLogWarning(_("For your information only: %s was actually of type %s."), FileNameOnly(filename),
                     actualName);
    }
    return actual;
}

unsigned char* wxImageBlock::ReadBlock(const wxString& filename, size_t size)
{
    wxFile file;
    {
        wxLogNull noLog;
        if (!wxFileName::FileExists(filename) || !file.Open(filename, wxFile::read))
            return NULL;
    }
    wxFileInputStream stream(file);
    return ReadBlock(stream, size);
}

unsigned char* wxImageBlock::ReadBlock(wxInputStream& stream, size_t size)
{
    return ReadExactly(stream, size);
}

bool wxImageBlock::WriteBlock(const wxString& filename, unsigned char* data, size_t size)
{
    wxFileOutputStream* stream = NULL;
    if (!FileUtilities::SafelyCreateFileOutputStream(&stream, filename, NULL, wxEmptyString, wxEmptyString) ||
        !stream)
        return false;
    const bool written = WriteBlock(*stream, data, size);
    const bool closed = stream->Close();
    delete stream;
    return written && closed;
}

bool wxImageBlock::WriteBlock(wxOutputStream& stream, unsigned char* data, size_t size)
{
    if (data && size > 0)
    {
        stream.Write(data, size);
        if (stream.LastWrite() != size)
            return false;
    }
    return stream.IsOk();
}
