#include "datautils/datainputstreamex.h"

#include <wx/math.h>
#include <wx/strconv.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

// A count that the stream cannot hold is refused before anything is
// allocated. On a stream of unknown length the bytes are read in slices, so
// memory grows only as fast as data really arrives.
constexpr size_t kReadSlice = 64 * 1024;

bool ReadCountedBytes(wxInputStream& stream, size_t count, std::string& bytes)
{
    bytes.clear();
    if (count > wxRECORD_MAX_STRING_BYTES)
    {
        wxMarkRecordStreamFailed(stream);
        return false;
    }

    const wxFileOffset length = stream.GetLength();
    const wxFileOffset position = length != wxInvalidOffset ? stream.TellI() : wxInvalidOffset;
    if (length != wxInvalidOffset && position != wxInvalidOffset)
    {
        if (position > length || wxFileOffset(count) > length - position)
        {
            wxMarkRecordStreamFailed(stream);
            return false;
        }
        bytes.resize(count);
        return wxReadRecordBytes(stream, &bytes[0], count);
    }

    while (bytes.size() < count)
    {
        const size_t done = bytes.size();
        const size_t slice = std::min(count - done, kReadSlice);
        bytes.resize(done + slice);
        if (!wxReadRecordBytes(stream, &bytes[done], slice))
        {
            bytes.clear();
            return false;
        }
    }
    return true;
}

} // namespace

void wxMarkRecordStreamFailed(wxInputStream& stream)
{
    // Keep an end-of-stream state as it is: it already reads as failed.
    if (stream.IsOk())
        stream.Reset(wxSTREAM_READ_ERROR);
}

bool wxReadRecordBytes(wxInputStream& stream, void* buffer, size_t count)
{
    if (count == 0)
        return true;
    if (!stream.IsOk())
        return false;
    stream.Read(buffer, count);
    if (stream.LastRead() != count)
    {
        wxMarkRecordStreamFailed(stream);
        return false;
    }
    return true;
}

bool wxReadRecordU8(wxInputStream& stream, wxUint8& value)
{
    return wxReadRecordBytes(stream, &value, 1);
}

bool wxReadRecordU16(wxInputStream& stream, wxUint16& value)
{
    unsigned char b[2];
    if (!wxReadRecordBytes(stream, b, sizeof b))
        return false;
    value = wxUint16(b[0] | (b[1] << 8));
    return true;
}

bool wxReadRecordU32(wxInputStream& stream, wxUint32& value)
{
    unsigned char b[4];
    if (!wxReadRecordBytes(stream, b, sizeof b))
        return false;
    value = wxUint32(b[0]) | (wxUint32(b[1]) << 8) | (wxUint32(b[2]) << 16) | (wxUint32(b[3]) << 24);
    return true;
}

bool wxReadRecordI32(wxInputStream& stream, wxInt32& value)
{
    wxUint32 u;
    if (!wxReadRecordU32(stream, u))
        return false;
    value = wxInt32(u);
    return true;
}

bool wxReadRecordI64(wxInputStream& stream, wxInt64& value)
{
    unsigned char b[8];
    if (!wxReadRecordBytes(stream, b, sizeof b))
        return false;
    wxUint64 u = 0;
    for (int i = 7; i >= 0; --i)
        u = (u << 8) | b[i];
    value = wxInt64(u);
    return true;
}

bool wxReadRecordDouble(wxInputStream& stream, double& value)
{
    wxInt8 b[10];
    if (!wxReadRecordBytes(stream, b, sizeof b))
        return false;
    value = wxConvertFromIeeeExtended(b);
    return true;
}

bool wxReadRecordString(wxInputStream& stream, wxDataInputStream& dataStream, wxString& value, bool utf8)
{
    wxUint32 count;
    if (!wxReadRecordU32(stream, count))
        return false;
    if (count == 0)
    {
        value.clear();
        return true;
    }

    std::string bytes;
    if (!ReadCountedBytes(stream, count, bytes))
        return false;

    if (utf8)
    {
        const wxMBConv* conv = dataStream.GetConv();
        value = wxString(bytes.data(), conv ? *conv : static_cast<const wxMBConv&>(wxConvUTF8), bytes.size());
    }
    else
    {
        // Older streams hold 8-bit text; a zero byte ends it.
        const size_t length = strnlen(bytes.data(), bytes.size());
        value = wxString(bytes.data(), wxConvISO8859_1, length);
    }
    return true;
}

wxDataInputStreamEx::wxDataInputStreamEx(wxInputStream& stream, const wxMBConv& conv)
    : wxDataInputStream(stream, conv)
{
}

wxString wxDataInputStreamEx::ReadStringEx(bool utf8)
{
    wxString value;
    if (!wxReadRecordString(*m_input, *this, value, utf8))
        return wxString();
    return value;
}
