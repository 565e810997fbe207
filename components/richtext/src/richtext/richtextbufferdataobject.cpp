// wxRichTextBufferDataObject: rich-text buffers through the clipboard.

#include "richtext/richtextbufferdataobject.h"

#include <cstring>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextfilehandler.h"

const wxChar* wxRichTextBufferDataObject::ms_richTextBufferFormatId = wxS("wxRichText");

wxRichTextBufferDataObject::wxRichTextBufferDataObject(wxRichTextBuffer* richTextBuffer)
    : m_formatRichTextBuffer(GetRichTextBufferFormatId()),
      m_richTextBuffer(richTextBuffer),
      m_haveXml(false)
{
    SetFormat(m_formatRichTextBuffer);
}

wxRichTextBufferDataObject::~wxRichTextBufferDataObject()
{
    delete m_richTextBuffer;
}

wxRichTextBuffer* wxRichTextBufferDataObject::GetRichTextBuffer()
{
    wxRichTextBuffer* richTextBuffer = m_richTextBuffer;
    m_richTextBuffer = nullptr;
    m_xml.clear();
    m_haveXml = false;
    return richTextBuffer;
}

wxDataFormat wxRichTextBufferDataObject::GetPreferredFormat(Direction WXUNUSED(dir)) const
{
    return m_formatRichTextBuffer;
}

bool wxRichTextBufferDataObject::MakeXML() const
{
    if (m_haveXml)
        return true;
    if (!m_richTextBuffer)
        return false;

    m_richTextBuffer->SetHandlerFlags(wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET);
    wxMemoryOutputStream stream;
    if (!m_richTextBuffer->SaveFile(stream, wxRICHTEXT_TYPE_XML))
    {
        wxLogError(_("Could not write the buffer to an XML stream.\nYou may have forgotten to "
                     "add the XML file handler."));
        return false;
    }

    const size_t size = stream.GetLength();
    m_xml.resize(size);
    if (size > 0)
        stream.CopyTo(&m_xml[0], size);
    m_haveXml = true;
    return true;
}

size_t wxRichTextBufferDataObject::GetDataSize() const
{
    if (!MakeXML())
        return 0;
    return m_xml.size() + 1;
}

bool wxRichTextBufferDataObject::GetDataHere(void* pBuf) const
{
    if (!pBuf || !MakeXML())
        return false;
    char* dest = static_cast<char*>(pBuf);
    if (!m_xml.empty())
        memcpy(dest, m_xml.data(), m_xml.size());
    dest[m_xml.size()] = '\0';
    return true;
}

bool wxRichTextBufferDataObject::SetData(size_t len, const void* buf)
{
    delete m_richTextBuffer;
    m_richTextBuffer = nullptr;
    m_xml.clear();
    m_haveXml = false;

    // The text ends at its zero byte, but never beyond the data given.
    size_t length = 0;
    if (buf)
    {
        const char* data = static_cast<const char*>(buf);
        const void* zero = memchr(data, 0, len);
        length = zero ? size_t(static_cast<const char*>(zero) - data) : len;
    }

    wxRichTextBuffer* richTextBuffer = new wxRichTextBuffer;
    richTextBuffer->SetHandlerFlags(wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET);
    wxMemoryInputStream stream(buf ? buf : "", length);
    if (!richTextBuffer->LoadFile(stream, wxRICHTEXT_TYPE_XML))
    {
        wxLogError(_("Could not read the buffer from an XML stream.\nYou may have forgotten to "
                     "add the XML file handler."));
        delete richTextBuffer;
        return false;
    }

    m_richTextBuffer = richTextBuffer;
    return true;
}
