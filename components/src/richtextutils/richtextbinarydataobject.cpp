// wxRichTextBufferBinaryDataObject: rich-text buffers through the clipboard
// and drag and drop in the binary rich-text format.

#include "richtextutils/richtextbinarystorage.h"

#include "richtextutils/richtextbinaryio.h"

#include "datautils/bytebufferstream.h"
#include "datautils/datainputstreamex.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtexttable.h"

#include <wx/datstrm.h>
#include <wx/mstream.h>

#include <cstring>

namespace
{
const wxChar* const kSubtypeProperty = wxS("ClipboardSubtype");
}

const wxChar* wxRichTextBufferBinaryDataObject::ms_richTextBufferFormatId = wxS("org.kovel.richtextbinary");

wxRichTextBufferBinaryDataObject::wxRichTextBufferBinaryDataObject(wxRichTextBuffer* buffer, int subType)
    : m_format(GetRichTextBufferFormatId()),
      m_buffer(buffer),
      m_ownsStyleSheet(buffer && buffer->GetStyleSheet()),
      m_subType(subType)
{
    SetFormat(m_format);
}

wxRichTextBufferBinaryDataObject::~wxRichTextBufferBinaryDataObject()
{
    DropBuffer();
}

void wxRichTextBufferBinaryDataObject::DropBuffer()
{
    if (m_buffer)
    {
        // A sheet the buffer owns goes with the buffer; deleting it here as
        // well would free it twice.
        wxRichTextStyleSheet* sheet = m_buffer->GetStyleSheet();
        if (m_ownsStyleSheet && sheet && sheet != m_buffer->GetOwnedStyleSheet())
        {
            m_buffer->SetStyleSheet(nullptr);
            delete sheet;
        }
        delete m_buffer;
    }
    m_buffer = nullptr;
    m_ownsStyleSheet = false;
    m_bytes.clear();
    m_haveBytes = false;
}

wxRichTextBuffer* wxRichTextBufferBinaryDataObject::GetRichTextBuffer()
{
    wxRichTextBuffer* buffer = m_buffer;
    m_buffer = nullptr;
    m_ownsStyleSheet = false;
    m_bytes.clear();
    m_haveBytes = false;
    return buffer;
}

wxDataFormat wxRichTextBufferBinaryDataObject::GetPreferredFormat(Direction WXUNUSED(dir)) const
{
    return m_format;
}

bool wxRichTextBufferBinaryDataObject::MakeBytes() const
{
    if (m_haveBytes)
        return true;
    if (!m_buffer)
        return false;

    // The clipboard asks for the size and then the bytes: the buffer is
    // written once and the bytes kept while it is held.
    m_buffer->GetProperties().SetProperty(kSubtypeProperty, long(m_subType));
    wxByteBufferOutputStream output;
    wxDataOutputStream dataStream(output, wxConvUTF8);
    wxRichTextBinaryIO io(m_buffer, true);
    const bool saved = io.Save(output, dataStream);
    m_buffer->GetProperties().Remove(kSubtypeProperty);
    if (!saved)
        return false;

    m_bytes = output.TakeBytes();
    m_haveBytes = true;
    return true;
}

size_t wxRichTextBufferBinaryDataObject::GetDataSize() const
{
    return MakeBytes() ? m_bytes.size() : 0;
}

bool wxRichTextBufferBinaryDataObject::GetDataHere(void* buf) const
{
    if (!buf || !MakeBytes())
        return false;
    std::memcpy(buf, m_bytes.data(), m_bytes.size());
    return true;
}

bool wxRichTextBufferBinaryDataObject::SetData(size_t len, const void* buf)
{
    DropBuffer();
    if (!buf || len == 0)
        return false;

    auto* buffer = new wxRichTextBuffer;
    wxMemoryInputStream input(buf, len);
    wxDataInputStreamEx dataStream(input, wxConvUTF8);
    wxRichTextBinaryIO io(buffer, true);
    if (!io.Load(input, dataStream))
    {
        delete buffer;
        return false;
    }

    m_buffer = buffer;
    m_ownsStyleSheet = buffer->GetStyleSheet() != nullptr;
    if (buffer->GetProperties().HasProperty(kSubtypeProperty))
    {
        m_subType = int(buffer->GetProperties().GetPropertyLong(kSubtypeProperty));
        buffer->GetProperties().Remove(kSubtypeProperty);
    }
    return true;
}

wxRichTextTable* wxRichTextBufferBinaryDataObject::GetTable(wxRichTextBuffer& buffer)
{
    auto* paragraph = buffer.GetChildCount() > 0 ? dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(0)) : nullptr;
    if (!paragraph || paragraph->GetChildCount() == 0)
        return nullptr;
    return dynamic_cast<wxRichTextTable*>(paragraph->GetChild(0));
}
