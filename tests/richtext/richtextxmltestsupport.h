// Shared by the rich-text XML tests: the element-name registry, saving and
// loading buffers through memory, and streams that fail on purpose.
#pragma once

#include <string>

#include <wx/mstream.h>
#include <wx/stream.h>
#include <wx/xml/xml.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextxmlhandler.h"
#include "richtext/richtextxmlreader.h"

namespace rtxml {

/// Character attributes with every field set, including a face name and a
/// URL that need escaping.
inline wxRichTextAttr CharacterAttributes()
{
    wxRichTextAttr attr;
    attr.SetTextColour(wxColour(255, 0, 0));
    attr.SetBackgroundColour(wxColour(0, 0, 255));
    attr.SetFontPointSize(12);
    attr.SetFontFamily(wxFONTFAMILY_SWISS);
    attr.SetFontStyle(wxFONTSTYLE_ITALIC);
    attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    attr.SetFontUnderlined(true);
    attr.SetFontFaceName(wxString::FromUTF8("Caf\xC3\xA9 & Co"));
    attr.SetTextEffects(4);
    attr.SetTextEffectFlags(4);
    attr.SetCharacterStyleName(wxS("Emphasis"));
    attr.SetURL(wxS("http://x/?a=1&b=2"));
    return attr;
}

/// The declaration and root start tag every saved document begins with.
inline std::string Head()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<richtext version=\"1.0.0.0\" xmlns=\"urn:kovel:richtext\">";
}

/// The start of a buffer's own element: a new buffer has 4-pixel margins.
inline std::string BufferStartTag(const std::string& extra = std::string())
{
    return "\n  <paragraphlayout margin-left=\"4,4098\" margin-right=\"4,4098\" margin-top=\"4,4098\" "
           "margin-bottom=\"4,4098\""
           + extra + ">";
}

/// The element names that start-up registers; the engine's module does the same.
inline void RegisterNames()
{
    wxRichTextXMLHandler::RegisterStandardNodeNames();
}

inline std::string ToString(wxMemoryOutputStream& out)
{
    std::string bytes(out.GetLength(), '\0');
    if (!bytes.empty())
        out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

/// The document the handler writes for the buffer; ok receives the result.
inline std::string Save(wxRichTextBuffer& buffer, int flags = 0, bool* ok = nullptr)
{
    wxRichTextXMLHandler handler;
    handler.SetFlags(flags);
    wxMemoryOutputStream out;
    const bool result = handler.SaveFile(&buffer, out);
    if (ok)
        *ok = result;
    return ToString(out);
}

inline bool Load(wxRichTextBuffer& buffer, const std::string& xml, int flags = 0)
{
    wxRichTextXMLHandler handler;
    handler.SetFlags(flags);
    wxMemoryInputStream in(xml.data(), xml.size());
    return handler.LoadFile(&buffer, in);
}

/// A document holding body as the buffer's content.
inline std::string Document(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<richtext version=\"1.0.0.0\">" + body + "</richtext>";
}

/// Parses xml with the engine's reader; the document's root or null.
inline wxXmlNode* Parse(wxXmlDocument& doc, const std::string& xml)
{
    wxMemoryInputStream in(xml.data(), xml.size());
    return wxRichTextParseXMLDocument(in, doc) ? doc.GetRoot() : nullptr;
}

/// An output stream that accepts limit bytes and then fails.
class FailingOutputStream : public wxOutputStream
{
public:
    explicit FailingOutputStream(size_t limit) : m_limit(limit) {}

protected:
    size_t OnSysWrite(const void* WXUNUSED(buffer), size_t size) override
    {
        if (m_written + size > m_limit)
        {
            m_lasterror = wxSTREAM_WRITE_ERROR;
            return 0;
        }
        m_written += size;
        return size;
    }

private:
    size_t m_limit;
    size_t m_written = 0;
};

} // namespace rtxml
