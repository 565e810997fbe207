#include "richtextutils/richtextspecial.h"

#include "richtext/richtextattr.h"
#include "richtext/richtextobject.h"
#include "richtext/richtextparagraph.h"

#include <wx/tokenzr.h>

namespace
{

const wxString kPrefix = wxS("object:");

bool IsNameChar(wxUniChar c)
{
    return wxIsalnum(c) || c == wxS('-') || c == wxS('_');
}

wxString AttributeURL(const wxRichTextObject* obj)
{
    const wxRichTextAttr& attr = obj->GetAttributes();
    return attr.HasURL() ? attr.GetURL() : wxString();
}

} // namespace

// ---- wxRichTextSpecialObject -----------------------------------------------

wxRichTextSpecialObject::wxRichTextSpecialObject(const wxString& url)
{
    Parse(url);
}

wxRichTextSpecialObject::wxRichTextSpecialObject(wxRichTextObject* obj, const wxString& name)
{
    if (!Parse(obj))
        m_valid = false;
    if (m_name.empty())
        m_name = name;
}

bool wxRichTextSpecialObject::Parse(const wxString& url)
{
    if (url.empty())
        return false;
    if (!url.StartsWith(kPrefix))
    {
        m_valid = false;
        return false;
    }

    const wxString text = url.Mid(kPrefix.length());
    const size_t n = text.length();
    size_t i = 0;
    auto skipSpaces = [&]() {
        while (i < n && text[i] == wxS(' '))
            ++i;
    };
    for (;;)
    {
        skipSpaces();
        if (i >= n)
            break;

        const size_t nameStart = i;
        while (i < n && IsNameChar(text[i]))
            ++i;
        const wxString name = text.Mid(nameStart, i - nameStart);
        if (name.empty())
        {
            m_valid = false;
            return false;
        }

        skipSpaces();
        if (i < n && text[i] == wxS('='))
            ++i;
        skipSpaces();

        wxString value;
        if (i < n && text[i] == wxS('\''))
        {
            ++i;
            while (i < n && text[i] != wxS('\''))
            {
                const wxUniChar c = text[i];
                if (c == wxS('\\') && i + 1 < n && (text[i + 1] == wxS('\\') || text[i + 1] == wxS('\'')))
                {
                    value += text[i + 1];
                    i += 2;
                    continue;
                }
                value += c;
                ++i;
            }
            if (i < n)
                ++i; // closing apostrophe
        }
        if (i < n && text[i] == wxS(';'))
            ++i;

        SetProperty(name, value);
        if (name == wxS("type"))
            m_name = value;
    }
    m_valid = true;
    return true;
}

bool wxRichTextSpecialObject::Parse(wxRichTextObject* obj)
{
    if (!obj)
        return false;
    if (obj->GetProperties().HasProperty(wxS("object-name")))
    {
        TransferFrom(obj->GetProperties());
        return true;
    }
    return Parse(AttributeURL(obj));
}

wxString wxRichTextSpecialObject::CreateURL()
{
    if (!m_properties.HasProperty(wxS("type")) && !m_name.empty())
        m_properties.SetProperty(wxS("type"), m_name);

    wxString url = kPrefix;
    for (size_t i = 0; i < m_properties.GetCount(); ++i)
    {
        const wxVariant& var = m_properties.GetProperties()[i];
        wxString value = var.GetString();
        value.Replace(wxS("\\"), wxS("\\\\"));
        value.Replace(wxS("'"), wxS("\\'"));
        if (i > 0)
            url += wxS(";");
        url += var.GetName() + wxS("='") + value + wxS("'");
    }
    return url;
}

void wxRichTextSpecialObject::TransferTo(wxRichTextProperties& props) const
{
    props.SetProperty(wxS("object-name"), m_name);
    props.SetProperty(wxS("FieldType"), m_name);
    for (size_t i = 0; i < m_properties.GetCount(); ++i)
        props.SetProperty(m_properties.GetProperties()[i]);
}

void wxRichTextSpecialObject::TransferFrom(const wxRichTextProperties& props)
{
    m_properties.Clear();
    for (size_t i = 0; i < props.GetCount(); ++i)
    {
        const wxVariant& var = props.GetProperties()[i];
        if (var.GetName() == wxS("object-name"))
            m_name = var.GetString();
        else
            m_properties.SetProperty(var);
    }
}

bool wxRichTextSpecialObject::Apply(wxRichTextObject* obj, bool keepURL) const
{
    if (!obj)
        return false;
    TransferTo(obj->GetProperties());

    // The older URL form gives way to the properties; only a plain link it
    // stood for survives, and only when asked to.
    wxRichTextAttr& attr = obj->GetAttributes();
    if (IsSpecialObject(attr))
    {
        const wxString actual = GetActualURL(attr.GetURL());
        if (actual.empty() || !keepURL)
        {
            attr.SetURL(wxString());
            attr.SetFlags(attr.GetFlags() & ~wxTEXT_ATTR_URL);
        }
        else
            attr.SetURL(actual);
    }
    return true;
}

wxString wxRichTextSpecialObject::GetProperty(const wxString& name) const
{
    return m_properties.HasProperty(name) ? m_properties.GetPropertyString(name) : wxString();
}

void wxRichTextSpecialObject::SetProperty(const wxString& name, const wxString& value)
{
    m_properties.SetProperty(name, value);
}

bool wxRichTextSpecialObject::IsSpecialObject(const wxString& url)
{
    return url.StartsWith(kPrefix);
}

bool wxRichTextSpecialObject::IsSpecialObject(const wxRichTextAttr& attr)
{
    return attr.HasURL() && IsSpecialObject(attr.GetURL());
}

bool wxRichTextSpecialObject::IsSpecialObject(wxRichTextObject* obj, const wxString& name)
{
    if (!obj || dynamic_cast<wxRichTextPlainText*>(obj))
        return false;
    const wxRichTextProperties& props = obj->GetProperties();
    if (props.HasProperty(wxS("object-name")))
        return name.empty() || props.GetPropertyString(wxS("object-name")) == name;
    if (IsSpecialObject(obj->GetAttributes()))
        return name.empty() || wxRichTextSpecialObject(obj->GetAttributes().GetURL()).GetName() == name;
    return false;
}

bool wxRichTextSpecialObject::IsBufferObject(wxRichTextObject* obj)
{
    if (!IsSpecialObject(obj))
        return false;
    const wxRichTextSpecialObjectTemplate* t =
        wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates()->FindObjectTemplate(
            obj->GetProperties().GetPropertyString(wxS("object-name")));
    return t && t->IsBufferObject(obj);
}

wxString wxRichTextSpecialObject::GetActualURL(const wxString& url)
{
    if (!IsSpecialObject(url))
        return url;
    return wxRichTextSpecialObject(url).GetProperty(wxS("URL"));
}

wxString wxRichTextSpecialObject::GetActualURL(wxRichTextObject* obj)
{
    if (!obj)
        return wxString();
    if (obj->GetProperties().HasProperty(wxS("URL")))
        return obj->GetProperties().GetPropertyString(wxS("URL"));
    return GetActualURL(AttributeURL(obj));
}

wxString wxRichTextSpecialObject::SetActualURL(const wxString& url, const wxString& actual)
{
    if (!IsSpecialObject(url))
        return actual;
    wxRichTextSpecialObject special(url);
    special.SetProperty(wxS("URL"), actual);
    return special.CreateURL();
}

bool wxRichTextSpecialObject::SetActualURL(wxRichTextObject* obj, const wxString& actual)
{
    if (!obj)
        return false;
    wxRichTextProperties& props = obj->GetProperties();
    if (props.HasProperty(wxS("URL")))
        props.SetProperty(wxS("URL"), actual);
    else
    {
        wxRichTextAttr& attr = obj->GetAttributes();
        const wxString url = SetActualURL(AttributeURL(obj), actual);
        attr.SetURL(url);
        if (url.empty())
            attr.SetFlags(attr.GetFlags() & ~wxTEXT_ATTR_URL);
    }
    return true;
}

wxString wxRichTextSpecialObject::GetBookmark(wxRichTextObject* obj)
{
    if (!obj)
        return wxString();
    const wxString id = obj->GetProperties().GetPropertyString(wxS("Id"));
    if (!id.empty())
        return id;
    return wxRichTextURLParser(GetActualURL(obj)).GetBookmark();
}

// ---- Templates -------------------------------------------------------------

void wxRichTextSpecialObjectTemplates::AddObjectTemplate(wxRichTextSpecialObjectTemplate* t)
{
    if (t)
        m_templates.emplace_back(t);
}

wxRichTextSpecialObjectTemplate*
wxRichTextSpecialObjectTemplates::FindObjectTemplate(const wxString& name) const
{
    for (const auto& t : m_templates)
    {
        if (t->GetName() == name)
            return t.get();
    }
    return nullptr;
}

wxRichTextSpecialObjectTemplates* wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates()
{
    static wxRichTextSpecialObjectTemplates templates;
    return &templates;
}

// ---- wxRichTextURLParser ---------------------------------------------------

wxRichTextURLParser::wxRichTextURLParser(wxRichTextObject* obj)
{
    Parse(wxRichTextSpecialObject::GetActualURL(obj));
}

void wxRichTextURLParser::Clear()
{
    m_source.clear();
    m_url.clear();
    m_bookmark.clear();
    m_epubType.clear();
    m_linkStyle.clear();
    m_characterStyle.clear();
}

bool wxRichTextURLParser::Parse(const wxString& url)
{
    Clear();
    if (url.empty())
        return false;
    m_source = url;

    const struct
    {
        const wxChar* prefix;
        wxString wxRichTextURLParser::*field;
    } parts[] = {
        {wxS("bookmark:"), &wxRichTextURLParser::m_bookmark},
        {wxS("epubtype:"), &wxRichTextURLParser::m_epubType},
        {wxS("linkstyle:"), &wxRichTextURLParser::m_linkStyle},
        {wxS("charstyle:"), &wxRichTextURLParser::m_characterStyle},
    };
    wxStringTokenizer tokens(url, wxS(";"));
    while (tokens.HasMoreTokens())
    {
        const wxString part = tokens.GetNextToken();
        if (part.empty())
            continue;
        bool named = false;
        for (const auto& p : parts)
        {
            if (part.Find(p.prefix) != wxNOT_FOUND)
            {
                this->*p.field = part.AfterFirst(wxS(':'));
                named = true;
                break;
            }
        }
        if (!named)
        {
            if (!m_url.empty())
                m_url += wxS(";");
            m_url += part;
        }
    }
    return IsValid();
}

wxString wxRichTextURLParser::CreateContainerURL() const
{
    wxString result = m_url;
    auto add = [&result](const wxChar* prefix, const wxString& value) {
        if (value.empty())
            return;
        if (!result.empty())
            result += wxS(";");
        result += prefix + value;
    };
    add(wxS("bookmark:"), m_bookmark);
    add(wxS("epubtype:"), m_epubType);
    add(wxS("linkstyle:"), m_linkStyle);
    add(wxS("charstyle:"), m_characterStyle);
    return result;
}

wxString wxRichTextURLParser::GetBookmarkName(const wxString& s)
{
    const int at = s.Find(wxS("bookmark:"));
    return at == wxNOT_FOUND ? s : s.Mid(static_cast<size_t>(at) + 9);
}
