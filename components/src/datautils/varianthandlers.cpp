#include "datautils/varianthandlers.h"

#include "datautils/bytebufferstream.h"
#include "datautils/datainputstreamex.h"

#include <wx/datetime.h>
#include <wx/link.h>
#include <wx/stream.h>

#include <string>

// Handler modules elsewhere in this library, each anchored with
// wxFORCE_LINK_THIS_MODULE(<name>) in its own .cpp, are listed here with
// wxFORCE_LINK_MODULE(<name>): any program that uses the registry links this
// file, and through this list every handler module with it. Handlers in
// higher libraries (the image value in imageutils) cannot be listed here and
// anchor themselves from their own library.
wxFORCE_LINK_MODULE(variantobjectsethandler)

wxFORCE_LINK_THIS_MODULE(varianthandlers)

wxIMPLEMENT_ABSTRACT_CLASS(wxVariantHandler, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(wxStandardVariantHandler, wxVariantHandler);
wxIMPLEMENT_DYNAMIC_CLASS(wxVariantHandlersModule, wxModule);

wxList wxVariantHandlers::sm_handlers;

namespace
{

// How many records are open on the current read and write path. Records are
// read and written on the GUI thread only, so a plain counter serves.
int s_readDepth = 0;
int s_writeDepth = 0;

class DepthGuard
{
public:
    explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

bool WriteRecord(wxVariantHandler* handler, const wxString& type, const wxVariant& variant,
                 wxOutputStream& stream, wxDataOutputStream& dataStream)
{
    dataStream.WriteString(type);
    dataStream.WriteString(variant.GetName());
    return handler->WriteValue(variant, stream, dataStream) && stream.IsOk();
}

const wxMBConv& ConvOf(const wxDataOutputStream& dataStream)
{
    const wxMBConv* conv = dataStream.GetConv();
    return conv ? *conv : static_cast<const wxMBConv&>(wxConvUTF8);
}

wxDateTime ParseRecordDateTime(const wxString& text)
{
    wxDateTime date;
    if (text.empty())
        return date;

    // The text was written as "%c". The free-form parser is tried first, and
    // accepted only when it takes the whole text: on some locales it cannot
    // read "%c" at all, so the exact format is the fallback.
    wxString::const_iterator end;
    if (date.ParseDateTime(text, &end))
    {
        wxString rest(end, text.end());
        if (rest.Trim().empty())
            return date;
    }
    date = wxDateTime();
    if (date.ParseFormat(text, wxS("%c"), &end))
        return date;
    return wxDateTime();
}

} // namespace

// ---------------------------------------------------------------------------
// Registry

void wxVariantHandlers::AddHandler(wxVariantHandler* handler)
{
    if (handler)
        sm_handlers.Append(handler);
}

void wxVariantHandlers::InsertHandler(wxVariantHandler* handler)
{
    if (handler)
        sm_handlers.Insert(handler);
}

bool wxVariantHandlers::RemoveHandler(const wxString& name)
{
    wxVariantHandler* handler = FindHandlerByName(name);
    if (!handler)
        return false;
    sm_handlers.DeleteObject(handler);
    delete handler;
    return true;
}

wxVariantHandler* wxVariantHandlers::FindHandlerByName(const wxString& name)
{
    for (wxList::compatibility_iterator node = sm_handlers.GetFirst(); node; node = node->GetNext())
    {
        wxVariantHandler* handler = static_cast<wxVariantHandler*>(node->GetData());
        if (handler->GetName() == name)
            return handler;
    }
    return nullptr;
}

wxVariantHandler* wxVariantHandlers::FindHandlerByType(const wxString& type)
{
    for (wxList::compatibility_iterator node = sm_handlers.GetFirst(); node; node = node->GetNext())
    {
        wxVariantHandler* handler = static_cast<wxVariantHandler*>(node->GetData());
        if (handler->CanHandle(type))
            return handler;
    }
    return nullptr;
}

bool wxVariantHandlers::CanHandle(const wxString& type)
{
    return FindHandlerByType(type) != nullptr;
}

bool wxVariantHandlers::Read(wxVariant& variant, wxInputStream& stream, wxDataInputStream& dataStream)
{
    if (s_readDepth >= wxVARIANT_MAX_NESTING)
    {
        wxMarkRecordStreamFailed(stream);
        return false;
    }
    DepthGuard guard(s_readDepth);

    wxString type, name;
    if (!wxReadRecordString(stream, dataStream, type) || !wxReadRecordString(stream, dataStream, name))
        return false;

    variant.SetName(name);

    wxVariantHandler* handler = FindHandlerByType(type);
    if (!handler)
        return false;
    return handler->ReadValue(type, variant, stream, dataStream);
}

bool wxVariantHandlers::Write(const wxVariant& variant, wxOutputStream& stream, wxDataOutputStream& dataStream)
{
    if (s_writeDepth >= wxVARIANT_MAX_NESTING)
        return false;

    const wxString type = variant.GetType();
    wxVariantHandler* handler = FindHandlerByType(type);
    if (!handler)
        return false;

    DepthGuard guard(s_writeDepth);
    if (s_writeDepth > 1)
        return WriteRecord(handler, type, variant, stream, dataStream);

    // The outermost record is put together in memory and reaches the stream
    // only when all of it, nested records included, could be written: a
    // failure half-way must not leave a record the reader would stumble on.
    wxByteBufferOutputStream buffer;
    wxDataOutputStream bufferData(buffer, ConvOf(dataStream));
    if (!WriteRecord(handler, type, variant, buffer, bufferData))
        return false;

    const std::string& bytes = buffer.GetString();
    if (bytes.empty())
        return stream.IsOk();
    stream.Write(bytes.data(), bytes.size());
    return stream.LastWrite() == bytes.size() && stream.IsOk();
}

wxVariant wxVariantHandlers::GetDefaultValue(const wxString& type)
{
    wxVariantHandler* handler = FindHandlerByType(type);
    if (!handler)
        return wxVariant();
    return handler->GetDefaultValue(type);
}

void wxVariantHandlers::InitStandardHandlers()
{
    AddHandler(new wxStandardVariantHandler(wxT("Standard wxVariant handler")));
}

void wxVariantHandlers::CleanUpHandlers()
{
    for (wxList::compatibility_iterator node = sm_handlers.GetFirst(); node; node = node->GetNext())
        delete static_cast<wxVariantHandler*>(node->GetData());
    sm_handlers.Clear();
}

// ---------------------------------------------------------------------------
// Standard handler

bool wxStandardVariantHandler::CanHandle(const wxString& type)
{
    return type == wxT("string") || type == wxT("null") || type == wxT("list") || type == wxT("stringlist") ||
           type == wxT("arrstring") || type == wxT("long") || type == wxT("double") || type == wxT("bool") ||
           type == wxT("char") || type == wxT("void*") || type == wxT("datetime");
}

bool wxStandardVariantHandler::WriteValue(const wxVariant& variant, wxOutputStream& stream,
                                          wxDataOutputStream& dataStream)
{
    const wxString type = variant.GetType();
    if (type == wxT("string"))
    {
        dataStream.WriteString(variant.GetString());
        return true;
    }
    if (type == wxT("null") || type == wxT("void*"))
        return true;
    if (type == wxT("list"))
    {
        const wxVariantList& list = variant.GetList();
        if (list.GetCount() > wxVARIANT_MAX_ELEMENTS)
            return false;
        dataStream.Write16(wxUint16(list.GetCount()));
        for (wxVariantList::compatibility_iterator node = list.GetFirst(); node; node = node->GetNext())
        {
            if (!wxVariantHandlers::Write(*node->GetData(), stream, dataStream))
                return false;
        }
        return true;
    }
    if (type == wxT("arrstring"))
    {
        const wxArrayString strings = variant.GetArrayString();
        if (strings.GetCount() > wxVARIANT_MAX_ELEMENTS)
            return false;
        dataStream.Write16(wxUint16(strings.GetCount()));
        for (const wxString& s : strings)
            dataStream.WriteString(s);
        return true;
    }
    if (type == wxT("long"))
    {
        dataStream.Write64(wxUint64(wxInt64(variant.GetLong())));
        return true;
    }
    if (type == wxT("double"))
    {
        dataStream.WriteDouble(variant.GetDouble());
        return true;
    }
    if (type == wxT("bool"))
    {
        dataStream.Write8(variant.GetBool() ? 1 : 0);
        return true;
    }
    if (type == wxT("char"))
    {
        const wxUniChar ch = variant.GetChar();
        char byte = '?';
        if (ch.IsAscii())
            byte = char(ch.GetValue());
        else if (!ch.GetAsChar(&byte))
            byte = '?';
        dataStream.Write8(wxUint8(byte));
        return true;
    }
    if (type == wxT("datetime"))
    {
        const wxDateTime date = variant.GetDateTime();
        dataStream.WriteString(date.IsValid() ? date.Format(wxS("%c")) : wxString());
        return true;
    }
    return false;
}

bool wxStandardVariantHandler::ReadValue(const wxString& type, wxVariant& variant, wxInputStream& stream,
                                         wxDataInputStream& dataStream)
{
    if (type == wxT("string"))
    {
        wxString value;
        if (!wxReadRecordString(stream, dataStream, value))
            return false;
        variant = value;
        return true;
    }
    if (type == wxT("null") || type == wxT("void*"))
    {
        variant.MakeNull();
        return true;
    }
    if (type == wxT("list"))
    {
        wxUint16 count;
        if (!wxReadRecordU16(stream, count))
            return false;
        wxVariant list;
        list.NullList();
        for (wxUint16 i = 0; i < count; ++i)
        {
            // An element that cannot be read leaves the stream out of step, so
            // the whole list fails.
            wxVariant element;
            if (!wxVariantHandlers::Read(element, stream, dataStream))
                return false;
            list.Append(element);
        }
        list.SetName(variant.GetName());
        variant = list;
        return true;
    }
    if (type == wxT("arrstring") || type == wxT("stringlist"))
    {
        wxUint16 count;
        if (!wxReadRecordU16(stream, count))
            return false;
        wxArrayString strings;
        strings.reserve(count);
        for (wxUint16 i = 0; i < count; ++i)
        {
            wxString s;
            if (!wxReadRecordString(stream, dataStream, s))
                return false;
            strings.push_back(s);
        }
        variant = strings;
        return true;
    }
    if (type == wxT("long"))
    {
        wxInt64 value;
        if (!wxReadRecordI64(stream, value))
            return false;
        variant = long(value);
        return true;
    }
    if (type == wxT("double"))
    {
        double value;
        if (!wxReadRecordDouble(stream, value))
            return false;
        variant = value;
        return true;
    }
    if (type == wxT("bool"))
    {
        wxUint8 value;
        if (!wxReadRecordU8(stream, value))
            return false;
        variant = value != 0;
        return true;
    }
    if (type == wxT("char"))
    {
        wxUint8 value;
        if (!wxReadRecordU8(stream, value))
            return false;
        // Bytes above 127 come from an 8-bit character set; they are taken as
        // ISO-8859-1 rather than as negative character codes.
        variant = wxUniChar(unsigned(value));
        return true;
    }
    if (type == wxT("datetime"))
    {
        wxString text;
        if (!wxReadRecordString(stream, dataStream, text))
            return false;
        variant = ParseRecordDateTime(text);
        return true;
    }
    return false;
}

wxVariant wxStandardVariantHandler::GetDefaultValue(const wxString& type)
{
    wxVariant value;
    if (type == wxT("string"))
        value = wxString();
    else if (type == wxT("list"))
        value.NullList();
    else if (type == wxT("stringlist") || type == wxT("arrstring"))
        value = wxArrayString();
    else if (type == wxT("long"))
        value = 0L;
    else if (type == wxT("double"))
        value = 0.0;
    else if (type == wxT("bool"))
        value = false;
    else if (type == wxT("char"))
        value = wxUniChar(' ');
    else if (type == wxT("void*"))
        value = static_cast<void*>(nullptr);
    else if (type == wxT("datetime"))
        value = wxDateTime();
    return value;
}

// ---------------------------------------------------------------------------
// Module, free functions and stream operators

bool wxVariantHandlersModule::OnInit()
{
    wxVariantHandlers::InitStandardHandlers();
    return true;
}

void wxVariantHandlersModule::OnExit()
{
    wxVariantHandlers::CleanUpHandlers();
}

bool wxReadVariant(wxVariant& variant, wxInputStream& stream, wxDataInputStream& dataStream)
{
    return wxVariantHandlers::Read(variant, stream, dataStream);
}

bool wxWriteVariant(const wxVariant& variant, wxOutputStream& stream, wxDataOutputStream& dataStream)
{
    return wxVariantHandlers::Write(variant, stream, dataStream);
}

wxOutputStream& operator<<(wxOutputStream& stream, const wxVariant& variant)
{
    wxDataOutputStream dataStream(stream, wxConvUTF8);
    wxVariantHandlers::Write(variant, stream, dataStream);
    return stream;
}

wxInputStream& operator>>(wxInputStream& stream, wxVariant& variant)
{
    wxDataInputStream dataStream(stream, wxConvUTF8);
    wxVariantHandlers::Read(variant, stream, dataStream);
    return stream;
}
