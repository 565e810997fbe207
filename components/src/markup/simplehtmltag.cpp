#include "markup/simplehtmltag.h"

#include <wx/stream.h>

#include <string>

namespace
{

// Markup is written in UTF-8 whatever the process locale: under the "C"
// locale a narrow conversion would silently drop every non-ASCII character.
// Encoded by hand so that no character can make the conversion fail; values
// that are not Unicode scalar values become U+FFFD.
void AppendUTF8(std::string& out, const wxString& text)
{
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        wxUint32 c = (wxUint32)(*it).GetValue();
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = 0xFFFD;
        if (c < 0x80)
            out += char(c);
        else if (c < 0x800)
        {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
        else if (c < 0x10000)
        {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
        else
        {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
}

bool WriteAll(wxOutputStream& stream, const std::string& bytes)
{
    if (bytes.empty())
        return stream.IsOk();
    stream.Write(bytes.data(), bytes.size());
    return stream.IsOk() && stream.LastWrite() == bytes.size();
}

void AppendAttributeList(wxString& out, const wxSimpleHtmlAttribute* attr)
{
    for (bool first = true; attr; attr = attr->GetNextAttribute(), first = false)
    {
        if (!first)
            out += wxS(' ');
        out += attr->GetName();
        if (!attr->GetValue().empty())
            out << wxS("=\"") << attr->GetValue() << wxS('"');
    }
}

// Visits `start` and everything below it in document order (a tag before its
// children) without recursion, so that neither a long token list nor a deep
// tree can exhaust the stack. Children are reached through the parent links
// that AppendTag sets; the walk never climbs above `start`.
template <typename Visitor>
void WalkTree(const wxSimpleHtmlTag* start, Visitor visit)
{
    const wxSimpleHtmlTag* tag = start;
    for (;;)
    {
        visit(tag);
        if (tag->GetChildren())
        {
            tag = tag->GetChildren();
            continue;
        }
        while (tag != start && !tag->GetNext())
            tag = tag->GetParent();
        if (tag == start)
            return;
        tag = tag->GetNext();
    }
}

} // namespace

wxSimpleHtmlTag::wxSimpleHtmlTag(const wxSimpleHtmlTag& tag)
{
    Copy(tag);
    m_parent = tag.m_parent;
}

wxSimpleHtmlTag& wxSimpleHtmlTag::operator=(const wxSimpleHtmlTag& tag)
{
    Copy(tag);
    return *this;
}

wxSimpleHtmlTag::~wxSimpleHtmlTag()
{
    ClearAttributes();
    ClearChildren();
}

void wxSimpleHtmlTag::CopyOwnFields(const wxSimpleHtmlTag& tag)
{
    m_name = tag.m_name;
    m_type = tag.m_type;
    m_level = tag.m_level;
    m_text = tag.m_text;
    for (const wxSimpleHtmlAttribute* attr = tag.m_attributes; attr; attr = attr->m_next)
        AppendAttribute(attr->m_name, attr->m_value);
}

void wxSimpleHtmlTag::Copy(const wxSimpleHtmlTag& tag)
{
    if (&tag == this)
        return;
    ClearAttributes();
    ClearChildren();
    CopyOwnFields(tag);

    // Copy the subtree in document order, following the source down and up
    // and the copy's parent links alongside.
    const wxSimpleHtmlTag* src = tag.m_children;
    wxSimpleHtmlTag* destParent = this;
    while (src)
    {
        wxSimpleHtmlTag* copy = new wxSimpleHtmlTag;
        copy->CopyOwnFields(*src);
        destParent->AppendTag(copy);
        if (src->m_children)
        {
            destParent = copy;
            src = src->m_children;
            continue;
        }
        while (src && !src->m_next)
        {
            src = src->m_parent;
            if (src == &tag)
                return;
            destParent = destParent->m_parent;
        }
        if (src)
            src = src->m_next;
    }
}

void wxSimpleHtmlTag::AppendTag(wxSimpleHtmlTag* tag)
{
    if (!tag)
        return;
    tag->m_parent = this;
    tag->m_next = nullptr;
    if (m_lastChild)
        m_lastChild->m_next = tag;
    else
        m_children = tag;
    m_lastChild = tag;
}

void wxSimpleHtmlTag::AppendAttribute(const wxString& name, const wxString& value)
{
    wxSimpleHtmlAttribute* attr = new wxSimpleHtmlAttribute(name, value);
    if (m_lastAttribute)
        m_lastAttribute->m_next = attr;
    else
        m_attributes = attr;
    m_lastAttribute = attr;
}

wxSimpleHtmlAttribute* wxSimpleHtmlTag::FindAttribute(const wxString& name) const
{
    for (wxSimpleHtmlAttribute* attr = m_attributes; attr; attr = attr->m_next)
        if (attr->m_name.IsSameAs(name, false))
            return attr;
    return nullptr;
}

bool wxSimpleHtmlTag::HasAttribute(const wxString& name, const wxString& value) const
{
    const wxSimpleHtmlAttribute* attr = FindAttribute(name);
    return attr && attr->m_value.IsSameAs(value, false);
}

bool wxSimpleHtmlTag::GetAttributeValue(wxString& value, const wxString& name) const
{
    const wxSimpleHtmlAttribute* attr = FindAttribute(name);
    if (!attr)
        return false;
    value = attr->m_value;
    return true;
}

wxString wxSimpleHtmlTag::GetAttributeValue(const wxString& name) const
{
    wxString value;
    GetAttributeValue(value, name);
    return value;
}

int wxSimpleHtmlTag::GetAttributeCount() const
{
    int count = 0;
    for (const wxSimpleHtmlAttribute* attr = m_attributes; attr; attr = attr->m_next)
        ++count;
    return count;
}

wxSimpleHtmlAttribute* wxSimpleHtmlTag::GetAttribute(int index) const
{
    if (index < 0)
        return nullptr;
    wxSimpleHtmlAttribute* attr = m_attributes;
    for (; attr && index > 0; --index)
        attr = attr->m_next;
    return attr;
}

int wxSimpleHtmlTag::GetChildCount() const
{
    int count = 0;
    for (const wxSimpleHtmlTag* child = m_children; child; child = child->m_next)
        ++count;
    return count;
}

wxSimpleHtmlTag* wxSimpleHtmlTag::GetChild(int index) const
{
    if (index < 0)
        return nullptr;
    wxSimpleHtmlTag* child = m_children;
    for (; child && index > 0; --index)
        child = child->m_next;
    return child;
}

wxSimpleHtmlTag* wxSimpleHtmlTag::GetPrevious(const wxSimpleHtmlTag* parent) const
{
    if (!parent)
        return nullptr;
    wxSimpleHtmlTag* previous = nullptr;
    for (wxSimpleHtmlTag* child = parent->m_children; child; child = child->m_next)
    {
        if (child == this)
            return previous;
        previous = child;
    }
    return nullptr;
}

wxSimpleHtmlTag* wxSimpleHtmlTag::FindTag(const wxString& name, const wxString& attributeName) const
{
    for (wxSimpleHtmlTag* tag = m_next; tag; tag = tag->m_next)
    {
        if (tag->NameIs(name) && (attributeName.empty() || tag->HasAttribute(attributeName)))
            return tag;
    }
    return nullptr;
}

bool wxSimpleHtmlTag::FindTextUntilTagClose(wxString& text, const wxString& name) const
{
    for (const wxSimpleHtmlTag* tag = this; tag; tag = tag->m_next)
    {
        if (tag->m_type == Close && tag->NameIs(name))
            break;
        if (tag->m_type == Text)
            text += tag->m_text;
    }
    return true;
}

wxString wxSimpleHtmlTag::GetTagText() const
{
    wxString text;
    WalkTree(this, [&text](const wxSimpleHtmlTag* tag) {
        if (!tag->m_children && tag->m_type == Text)
            text += tag->m_text;
    });
    return text;
}

void wxSimpleHtmlTag::ClearAttributes()
{
    wxSimpleHtmlAttribute* attr = m_attributes;
    m_attributes = m_lastAttribute = nullptr;
    while (attr)
    {
        wxSimpleHtmlAttribute* next = attr->m_next;
        delete attr;
        attr = next;
    }
}

void wxSimpleHtmlTag::ClearChildren()
{
    // Deleted one by one in a loop: a page of 100,000 tokens is one long
    // sibling chain, and deleting it recursively would overflow the stack.
    // A child's own children are spliced into the chain in its place before
    // it goes, so depth costs no recursion either.
    wxSimpleHtmlTag* tag = m_children;
    m_children = m_lastChild = nullptr;
    while (tag)
    {
        wxSimpleHtmlTag* next = tag->m_next;
        if (tag->m_children)
        {
            wxSimpleHtmlTag* last = tag->m_lastChild;
            if (!last)
                for (last = tag->m_children; last->m_next; last = last->m_next) {}
            last->m_next = next;
            next = tag->m_children;
            tag->m_children = tag->m_lastChild = nullptr;
        }
        delete tag;
        tag = next;
    }
}

void wxSimpleHtmlTag::WriteOwnMarkup(wxString& out) const
{
    switch (m_type)
    {
    case Text:
        out += m_text;
        break;
    case Open:
        out << wxS('<') << m_name;
        if (m_attributes)
        {
            out += wxS(' ');
            AppendAttributeList(out, m_attributes);
        }
        out += wxS(">\n");
        break;
    case Close:
        out << wxS("</") << m_name << wxS(">\n");
        break;
    case Directive:
        out << wxS("<!") << m_name << wxS(' ');
        AppendAttributeList(out, m_attributes);
        out += wxS(">\n");
        break;
    case Entity:
        out << wxS('&') << m_name << wxS(';');
        break;
    default:
        break;
    }
}

bool wxSimpleHtmlTag::Write(wxOutputStream& stream) const
{
    // Collected in pieces and written in blocks: one stream write per token
    // would be slow on an unbuffered file stream.
    const size_t blockSize = 64 * 1024;
    bool ok = true;
    wxString markup;
    std::string bytes;
    WalkTree(this, [&](const wxSimpleHtmlTag* tag) {
        if (!ok)
            return;
        markup.clear();
        tag->WriteOwnMarkup(markup);
        AppendUTF8(bytes, markup);
        if (bytes.size() >= blockSize)
        {
            ok = WriteAll(stream, bytes);
            bytes.clear();
        }
    });
    return ok && WriteAll(stream, bytes);
}
