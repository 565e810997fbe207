// The data input stream of the record readers, and checked reading of the
// primitive fields of untrusted record streams.
#pragma once

#include <wx/datstrm.h>
#include <wx/stream.h>
#include <wx/string.h>

// Records come from files other people made (shared string tables, templates,
// projects), so every field read here is checked: a field cut short by the end
// of the stream, or a string count larger than the bytes that remain, fails
// instead of yielding zeros, a huge allocation or a half-read value. A failed
// read also leaves the underlying stream in an error state (IsOk() false), so
// callers that only look at the stream still notice.
//
// The data stream and the input stream passed together must be the same
// stream: the data stream reads through the input stream.

// The largest number of bytes a string field may announce. Far above any
// real record, it only keeps a damaged count on a stream of unknown length
// from growing a buffer without end.
constexpr size_t wxRECORD_MAX_STRING_BYTES = 0x40000000u; // 1 GiB

// Numbers in the fixed record layout: little-endian integers, doubles as 10
// bytes of IEEE 754 80-bit extended precision, most significant byte first.
bool wxReadRecordU8(wxInputStream& stream, wxUint8& value);
bool wxReadRecordU16(wxInputStream& stream, wxUint16& value);
bool wxReadRecordU32(wxInputStream& stream, wxUint32& value);
bool wxReadRecordI32(wxInputStream& stream, wxInt32& value);
bool wxReadRecordI64(wxInputStream& stream, wxInt64& value);
bool wxReadRecordDouble(wxInputStream& stream, double& value);

// Reads a u32 byte count and that many bytes. With utf8 true the bytes are
// decoded with the data stream's conversion (bytes that do not convert give
// the empty string, as the toolkit's own reader does); with utf8 false they
// are taken as ISO-8859-1 up to the first zero byte.
bool wxReadRecordString(wxInputStream& stream, wxDataInputStream& dataStream,
                        wxString& value, bool utf8 = true);

// Reads exactly count raw bytes into buffer; false (and the stream marked as
// failed) when fewer arrive.
bool wxReadRecordBytes(wxInputStream& stream, void* buffer, size_t count);

// Marks the stream as failed, so that a caller that checks IsOk() after a
// record notices damage found by a reader.
void wxMarkRecordStreamFailed(wxInputStream& stream);

/// A wxDataInputStream that also reads strings of the older 8-bit form.
/// Constructed like its base; the conversion is UTF-8 throughout the system.
class wxDataInputStreamEx : public wxDataInputStream
{
public:
    wxDataInputStreamEx(wxInputStream& stream, const wxMBConv& conv = wxConvUTF8);

    /// Reads one string. With utf8 true: a u32 byte count and the bytes,
    /// decoded with the stream's conversion. With utf8 false: a u32 byte
    /// count and the bytes taken as ISO-8859-1 up to the first zero byte.
    /// A truncated or damaged string gives the empty string and leaves the
    /// underlying stream failed (IsOk() false).
    wxString ReadStringEx(bool utf8);

    /// The underlying input stream.
    wxInputStream& GetInputStream() const { return *m_input; }
};
