// wxRichTextBinaryStorage: a block of bytes holding a buffer in the binary
// rich-text format or a set of attribute records, with its stream and
// hexadecimal forms.

#include "richtextutils/richtextbinarystorage.h"

#include "richtextutils/richtextadvancedattr.h"
#include "richtextutils/richtextbinaryio.h"
#include "richtextutils/richtexthex.h"
#include "richtextutils/richtextutilities.h"

#include "datautils/bytebufferstream.h"
#include "datautils/datainputstreamex.h"
#include "datautils/kwattributes.h"
#include "imageutils/imageblock.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextproperties.h"

#include <wx/datstrm.h>
#include <wx/mstream.h>

#include <climits>
#include <cstring>

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextBinaryStorage, wxObject);

void wxRichTextBinaryStorage::Clear()
{
    delete[] m_data;
    m_data = nullptr;
    m_size = 0;
}

void wxRichTextBinaryStorage::Take(unsigned char* data, int size)
{
    Clear();
    m_data = data;
    m_size = data ? size : 0;
}

bool wxRichTextBinaryStorage::TakeCopy(const std::string& bytes)
{
    Clear();
    if (bytes.empty() || bytes.size() > size_t(INT_MAX))
        return false;
    auto* data = new unsigned char[bytes.size()];
    std::memcpy(data, bytes.data(), bytes.size());
    Take(data, int(bytes.size()));
    return true;
}

void wxRichTextBinaryStorage::Copy(const wxRichTextBinaryStorage& other)
{
    Clear();
    if (!other.m_data || other.m_size <= 0)
        return;
    auto* data = new unsigned char[size_t(other.m_size)];
    std::memcpy(data, other.m_data, size_t(other.m_size));
    Take(data, other.m_size);
}

// ---------------------------------------------------------------------------
// Buffers

bool wxRichTextBinaryStorage::FromBuffer(const wxRichTextBuffer& buffer, bool includeStyleSheet)
{
    Clear();
    wxByteBufferOutputStream output;
    wxDataOutputStream dataStream(output, wxConvUTF8);
    // Saving reads the buffer only.
    wxRichTextBinaryIO io(const_cast<wxRichTextBuffer*>(&buffer), includeStyleSheet);
    if (!io.Save(output, dataStream))
        return false;
    return TakeCopy(output.GetString());
}

bool wxRichTextBinaryStorage::ToBuffer(wxRichTextBuffer& buffer, bool includeStyleSheet) const
{
    if (!m_data || m_size < 1)
        return false;
    wxMemoryInputStream input(m_data, size_t(m_size));
    wxDataInputStreamEx dataStream(input, wxConvUTF8);
    wxRichTextBinaryIO io(&buffer, includeStyleSheet);
    return io.Load(input, dataStream);
}

// ---------------------------------------------------------------------------
// Stream form

bool wxRichTextBinaryStorage::Write(wxOutputStream& stream) const
{
    wxDataOutputStream dataStream(stream, wxConvUTF8);
    return Write(stream, dataStream);
}

bool wxRichTextBinaryStorage::Write(wxOutputStream& stream, wxDataOutputStream& dataStream) const
{
    const int size = m_data ? m_size : 0;
    dataStream.Write32(wxUint32(size));
    if (size <= 0)
        return false;
    return dataStream.IsOk() && WriteBlock(stream, m_data, size);
}

bool wxRichTextBinaryStorage::Read(wxInputStream& stream)
{
    wxDataInputStream dataStream(stream, wxConvUTF8);
    return Read(stream, dataStream);
}

bool wxRichTextBinaryStorage::Read(wxInputStream& stream, wxDataInputStream& WXUNUSED(dataStream))
{
    Clear();
    // The size field is read with the checked reader: a stream cut short is
    // an error, not a size of zero.
    wxUint32 size = 0;
    if (!wxReadRecordU32(stream, size) || size == 0)
        return false;
    if (size > wxUint32(INT_MAX))
    {
        wxMarkRecordStreamFailed(stream);
        return false;
    }
    Take(ReadBlock(stream, int(size)), int(size));
    return IsOk();
}

bool wxRichTextBinaryStorage::WriteBlock(wxOutputStream& stream, unsigned char* data, int size)
{
    if (size <= 0 || !data)
        return stream.IsOk();
    stream.Write(data, size_t(size));
    return stream.IsOk() && stream.LastWrite() == size_t(size);
}

unsigned char* wxRichTextBinaryStorage::ReadBlock(wxInputStream& stream, int size)
{
    if (size <= 0)
        return nullptr;
    // Refuses a size beyond what a stream of known length holds before
    // allocating anything.
    unsigned char* data = wxImageBlock::ReadBlock(stream, size_t(size));
    if (!data)
        wxMarkRecordStreamFailed(stream);
    return data;
}

// ---------------------------------------------------------------------------
// Attribute records

bool wxRichTextBinaryStorage::FromAttr(const wxRichTextAttr& attr)
{
    Clear();
    wxByteBufferOutputStream output;
    wxDataOutputStream dataStream(output, wxConvUTF8);
    RichTextUtilities::WriteRichTextAttributes(attr, output, dataStream, true);
    RichTextUtilities::WriteRichTextBoxAttributes(attr, output, dataStream, true);
    RichTextUtilities::WriteAttributeEnd(output, dataStream, true);
    return TakeCopy(output.GetString());
}

bool wxRichTextBinaryStorage::ToAttr(wxRichTextAttr& attr) const
{
    if (!m_data || m_size < 1)
        return false;
    // Damaged records end the read; what came before them stays.
    wxMemoryInputStream input(m_data, size_t(m_size));
    wxDataInputStreamEx dataStream(input, wxConvUTF8);
    RichTextUtilities::ReadRichTextAttributes(attr, input, dataStream, true, true, nullptr);
    return true;
}

bool wxRichTextBinaryStorage::FromAdvancedAttr(const wxRichTextAdvancedAttr& attr)
{
    Clear();
    wxRichTextProperties props;
    attr.CopyTo(props);
    wxByteBufferOutputStream output;
    wxDataOutputStream dataStream(output, wxConvUTF8);
    for (size_t i = 0; i < props.GetCount(); i++)
        wxWriteAttributeValue(props[i], output, dataStream);
    wxWriteAttributeEnd(output, dataStream);
    return TakeCopy(output.GetString());
}

bool wxRichTextBinaryStorage::ToAdvancedAttr(wxRichTextAdvancedAttr& attr) const
{
    if (!m_data || m_size < 1)
        return false;
    wxMemoryInputStream input(m_data, size_t(m_size));
    wxDataInputStreamEx dataStream(input, wxConvUTF8);
    wxRichTextProperties props;
    wxVariant record;
    while (wxReadAttributeValue(record, input, dataStream, true))
        props.SetProperty(record);
    attr.CopyFrom(props);
    return true;
}

// ---------------------------------------------------------------------------
// Hexadecimal text

wxString wxRichTextBinaryStorage::ToHexString() const
{
    if (!m_data || m_size <= 0)
        return wxString();

    // Converted in slices, so that the text grows in a few large steps.
    const int slice = 256;
    char digits[slice * 2];
    wxString result;
    result.reserve(size_t(m_size) * 2);
    for (int start = 0; start < m_size; start += slice)
    {
        const int count = wxMin(slice, m_size - start);
        for (int i = 0; i < count; i++)
            wxRichTextDecToHex(m_data[start + i], digits + i * 2);
        result.append(wxString::FromAscii(digits, size_t(count) * 2));
    }
    return result;
}

bool wxRichTextBinaryStorage::FromHexString(const wxString& hex)
{
    Clear();
    const size_t size = hex.length() / 2;
    if (size == 0 || size > size_t(INT_MAX))
        return true;

    const wxWCharBuffer text = hex.wc_str();
    auto* data = new unsigned char[size];
    for (size_t k = 0; k < size; k++)
        data[k] = static_cast<unsigned char>(wxRichTextHexToDec(text.data() + 2 * k));
    Take(data, int(size));
    return true;
}
