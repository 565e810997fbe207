#include "datautils/kwattributes.h"

#include "datautils/datastreamhelper.h"
#include "datautils/varianthandlers.h"

namespace
{

const wxString kEndName = wxS("END");

// A plain data stream does not show its source stream. Naming the member
// through a derived class gives a pointer to the base's member, which may be
// applied to any wxDataInputStream.
struct DataInputStreamAccess : wxDataInputStream
{
    static wxInputStream& SourceOf(wxDataInputStream& dataStream)
    {
        wxInputStream* wxDataInputStream::*source = &DataInputStreamAccess::m_input;
        return *(dataStream.*source);
    }
};

bool ReadRecord(wxVariant& variant, wxInputStream& stream, wxDataInputStream& dataStream, bool utf8,
                bool* ok)
{
    if (ok)
        *ok = false;

    wxString name;
    wxInt32 code;
    if (!wxReadRecordString(stream, dataStream, name) || !wxReadRecordI32(stream, code))
        return false;

    wxVariant value;
    switch (code)
    {
        case kwATTRIBUTE_LONG:
        {
            wxInt32 number;
            if (!wxReadRecordI32(stream, number))
                return false;
            value = wxVariant(long(number), name);
            break;
        }
        case kwATTRIBUTE_DOUBLE:
        {
            double number;
            if (!wxReadRecordDouble(stream, number))
                return false;
            value = wxVariant(number, name);
            break;
        }
        case kwATTRIBUTE_STRING:
        {
            wxString text;
            if (!wxReadRecordString(stream, dataStream, text, utf8))
                return false;
            value = wxVariant(text, name);
            break;
        }
        case kwATTRIBUTE_BOOL:
        {
            wxInt32 flag;
            if (!wxReadRecordI32(stream, flag))
                return false;
            value = wxVariant(flag != 0, name);
            break;
        }
        default:
            // The size of an unknown value is not known: the caller gives up
            // on the rest of the block.
            return false;
    }

    variant = value;
    if (ok)
        *ok = true;
    return name != kEndName;
}

} // namespace

// ---------------------------------------------------------------------------
// Typed attribute records

bool kwWriteAttributeValue(const wxVariant& variant, wxDataOutputStream& stream)
{
    const wxString type = variant.GetType();
    if (type == wxS("string"))
    {
        stream.WriteString(variant.GetName());
        stream.Write32(kwATTRIBUTE_STRING);
        stream.WriteString(variant.GetString());
    }
    else if (type == wxS("long"))
    {
        // The record holds 32 bits: larger values lose their high bits.
        stream.WriteString(variant.GetName());
        stream.Write32(kwATTRIBUTE_LONG);
        stream.Write32(wxUint32(wxUint64(wxInt64(variant.GetLong())) & 0xFFFFFFFFu));
    }
    else if (type == wxS("bool"))
    {
        stream.WriteString(variant.GetName());
        stream.Write32(kwATTRIBUTE_BOOL);
        stream.Write32(variant.GetBool() ? 1 : 0);
    }
    else if (type == wxS("double"))
    {
        stream.WriteString(variant.GetName());
        stream.Write32(kwATTRIBUTE_DOUBLE);
        stream.WriteDouble(variant.GetDouble());
    }
    else
    {
        return false;
    }
    return stream.IsOk();
}

bool kwWriteAttributeValue(const wxString& value, const wxString& name, wxDataOutputStream& stream)
{
    return kwWriteAttributeValue(wxVariant(value, name), stream);
}

bool kwWriteAttributeValue(const char* value, const wxString& name, wxDataOutputStream& stream)
{
    return kwWriteAttributeValue(wxString(value), name, stream);
}

bool kwWriteAttributeValue(const wchar_t* value, const wxString& name, wxDataOutputStream& stream)
{
    return kwWriteAttributeValue(wxString(value), name, stream);
}

bool kwWriteAttributeValue(long value, const wxString& name, wxDataOutputStream& stream)
{
    return kwWriteAttributeValue(wxVariant(value, name), stream);
}

bool kwWriteAttributeValue(int value, const wxString& name, wxDataOutputStream& stream)
{
    return kwWriteAttributeValue(wxVariant(long(value), name), stream);
}

bool kwWriteAttributeValue(double value, const wxString& name, wxDataOutputStream& stream)
{
    return kwWriteAttributeValue(wxVariant(value, name), stream);
}

bool kwWriteAttributeValue(bool value, const wxString& name, wxDataOutputStream& stream)
{
    return kwWriteAttributeValue(wxVariant(value, name), stream);
}

bool kwWriteAttributeEnd(wxDataOutputStream& stream)
{
    return kwWriteAttributeValue(wxVariant(kEndName, kEndName), stream);
}

bool kwReadAttributeValue(wxVariant& variant, wxDataInputStreamEx& stream, bool utf8, bool* ok)
{
    return ReadRecord(variant, stream.GetInputStream(), stream, utf8, ok);
}

bool kwReadAttributeValue(wxVariant& variant, wxDataInputStream& stream, bool* ok)
{
    return ReadRecord(variant, DataInputStreamAccess::SourceOf(stream), stream, true, ok);
}

// ---------------------------------------------------------------------------
// Named-value records

bool wxWriteAttributeValue(const wxVariant& variant, wxOutputStream& stream, wxDataOutputStream& dataStream)
{
    return wxWriteVariant(variant, stream, dataStream);
}

bool wxWriteAttributeValue(const wxString& value, const wxString& name, wxOutputStream& stream,
                           wxDataOutputStream& dataStream)
{
    return wxWriteVariant(wxVariant(value, name), stream, dataStream);
}

bool wxWriteAttributeValue(const char* value, const wxString& name, wxOutputStream& stream,
                           wxDataOutputStream& dataStream)
{
    return wxWriteAttributeValue(wxString(value), name, stream, dataStream);
}

bool wxWriteAttributeValue(const wchar_t* value, const wxString& name, wxOutputStream& stream,
                           wxDataOutputStream& dataStream)
{
    return wxWriteAttributeValue(wxString(value), name, stream, dataStream);
}

bool wxWriteAttributeValue(long value, const wxString& name, wxOutputStream& stream,
                           wxDataOutputStream& dataStream)
{
    return wxWriteVariant(wxVariant(value, name), stream, dataStream);
}

bool wxWriteAttributeValue(int value, const wxString& name, wxOutputStream& stream,
                           wxDataOutputStream& dataStream)
{
    return wxWriteVariant(wxVariant(long(value), name), stream, dataStream);
}

bool wxWriteAttributeValue(double value, const wxString& name, wxOutputStream& stream,
                           wxDataOutputStream& dataStream)
{
    return wxWriteVariant(wxVariant(value, name), stream, dataStream);
}

bool wxWriteAttributeValue(bool value, const wxString& name, wxOutputStream& stream,
                           wxDataOutputStream& dataStream)
{
    return wxWriteVariant(wxVariant(value, name), stream, dataStream);
}

bool wxWriteAttributeEnd(wxOutputStream& stream, wxDataOutputStream& dataStream)
{
    wxDataStreamHelper helper(stream, dataStream);
    return helper.WriteEnd();
}

bool wxReadAttributeValue(wxVariant& variant, wxInputStream& stream, wxDataInputStreamEx& dataStream,
                          bool WXUNUSED(utf8))
{
    if (!wxReadVariant(variant, stream, dataStream))
        return false;
    return !wxDataStreamHelper::IsEndRecord(variant);
}
