#include "datautils/datastreamhelper.h"

#include "datautils/varianthandlers.h"

namespace
{
const wxString kEndMarker = wxS("*END*");
}

wxDataStreamHelper::wxDataStreamHelper(wxOutputStream& stream, wxDataOutputStream& dataStream)
{
    Init();
    m_outputStream = &stream;
    m_dataOutputStream = &dataStream;
}

wxDataStreamHelper::wxDataStreamHelper(wxInputStream& stream, wxDataInputStream& dataStream)
{
    Init();
    m_inputStream = &stream;
    m_dataInputStream = &dataStream;
}

void wxDataStreamHelper::Init()
{
    m_outputStream = nullptr;
    m_dataOutputStream = nullptr;
    m_inputStream = nullptr;
    m_dataInputStream = nullptr;
}

bool wxDataStreamHelper::IsEndRecord(const wxVariant& variant)
{
    return variant.GetName() == kEndMarker && variant.GetType() == wxS("string") &&
           variant.GetString() == kEndMarker;
}

bool wxDataStreamHelper::Read(wxVariant& variant)
{
    if (!m_inputStream || !m_dataInputStream)
        return false;
    if (!wxVariantHandlers::Read(variant, *m_inputStream, *m_dataInputStream))
        return false;
    return !IsEndRecord(variant);
}

bool wxDataStreamHelper::Write(const wxVariant& variant)
{
    if (!m_outputStream || !m_dataOutputStream)
        return false;
    return wxVariantHandlers::Write(variant, *m_outputStream, *m_dataOutputStream);
}

bool wxDataStreamHelper::Write(const wxString& value, const wxString& name)
{
    return Write(wxVariant(value, name));
}

bool wxDataStreamHelper::WriteIfNotEmpty(const wxString& value, const wxString& name)
{
    if (value.empty())
        return true;
    return Write(value, name);
}

bool wxDataStreamHelper::Write(double value, const wxString& name)
{
    return Write(wxVariant(value, name));
}

bool wxDataStreamHelper::Write(long value, const wxString& name)
{
    return Write(wxVariant(value, name));
}

bool wxDataStreamHelper::Write(int value, const wxString& name)
{
    return Write(wxVariant(long(value), name));
}

bool wxDataStreamHelper::Write(bool value, const wxString& name)
{
    return Write(wxVariant(value, name));
}

bool wxDataStreamHelper::WriteEnd()
{
    return Write(kEndMarker, kEndMarker);
}
