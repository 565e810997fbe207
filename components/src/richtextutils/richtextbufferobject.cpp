#include "richtextutils/richtextbufferobject.h"

#include "richtextutils/richtexthex.h"
#include "richtextutils/richtextspecial.h"
#include "richtextutils/richtextutilities.h"

#include <wx/sstream.h>

namespace
{

// Replaces the content of `dest` with copies of the children of `source`.
void CopyContent(const wxRichTextParagraphLayoutBox& source, wxRichTextParagraphLayoutBox& dest)
{
    dest.Clear();
    RichTextUtilities::AppendBuffer(source, dest);
    dest.UpdateRanges();
}

} // namespace

wxRichTextBufferObjectInfo::wxRichTextBufferObjectInfo(const wxRichTextSpecialObject& special)
{
    m_paragraphs.Clear();
    CopyFrom(special);
}

wxRichTextBufferObjectInfo::wxRichTextBufferObjectInfo(wxRichTextObject* obj, wxRichTextBuffer* buffer)
{
    m_paragraphs.Clear();
    CopyFrom(wxRichTextSpecialObject(obj, wxEmptyString));
    if (buffer)
        CopyToBuffer(*buffer);
}

void wxRichTextBufferObjectInfo::Copy(const wxRichTextBufferObjectInfo& info)
{
    CopyContent(info.m_paragraphs, m_paragraphs);
    m_version = info.m_version;
}

bool wxRichTextBufferObjectInfo::operator==(const wxRichTextBufferObjectInfo& info) const
{
    return m_version == info.m_version && ParagraphsToHexString() == info.ParagraphsToHexString();
}

void wxRichTextBufferObjectInfo::CopyFrom(const wxRichTextSpecialObject& special)
{
    long version = 0;
    if (!special.GetProperty(wxS("Version")).ToLong(&version))
        version = 0;
    m_version = static_cast<int>(version);
    m_paragraphs.Clear();
    HexStringToParagraphs(special.GetProperty(wxS("Content")));
}

void wxRichTextBufferObjectInfo::CopyTo(wxRichTextSpecialObject& special) const
{
    special.SetProperty(wxS("Content"), ParagraphsToHexString());
    special.SetProperty(wxS("Version"), wxS("1"));
}

bool wxRichTextBufferObjectInfo::CopyToBuffer(wxRichTextBuffer& buffer) const
{
    CopyContent(m_paragraphs, buffer);
    return true;
}

bool wxRichTextBufferObjectInfo::CopyFromBuffer(const wxRichTextBuffer& buffer)
{
    CopyContent(buffer, m_paragraphs);
    return true;
}

wxString wxRichTextBufferObjectInfo::ParagraphsToHexString() const
{
    if (m_paragraphs.GetChildCount() == 0)
        return wxString();
    wxRichTextBuffer fresh;
    CopyContent(m_paragraphs, fresh);
    wxString xml;
    wxStringOutputStream stream(&xml);
    if (!fresh.SaveFile(stream, wxRICHTEXT_TYPE_XML))
        return wxString();
    return wxRichTextStringToHex4(xml);
}

bool wxRichTextBufferObjectInfo::HexStringToParagraphs(const wxString& hex)
{
    if (hex.empty())
        return false;
    const wxString xml = m_version < 1 ? wxRichTextHexToString(hex) : wxRichTextHexToString4(hex);
    wxRichTextBuffer loaded;
    wxStringInputStream stream(xml);
    if (loaded.LoadFile(stream, wxRICHTEXT_TYPE_XML))
        CopyContent(loaded, m_paragraphs);
    return true;
}
