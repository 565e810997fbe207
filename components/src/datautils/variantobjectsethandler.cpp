// The record-stream handler of "objectset" values and the module that
// registers it. Nothing refers to this file by name: the registry's list of
// handler modules anchors it (wxFORCE_LINK_MODULE), so every program that
// reads or writes records can read object sets.
#include "datautils/variantobjectset.h"

#include "datautils/datainputstreamex.h"

#include <wx/link.h>

wxFORCE_LINK_THIS_MODULE(variantobjectsethandler);

wxIMPLEMENT_DYNAMIC_CLASS(wxObjectSetVariantHandler, wxVariantHandler);
wxIMPLEMENT_DYNAMIC_CLASS(wxObjectSetVariantHandlerModule, wxModule);

bool wxObjectSetVariantHandler::CanHandle(const wxString& type)
{
    return type == wxT("objectset");
}

wxVariant wxObjectSetVariantHandler::GetDefaultValue(const wxString& type)
{
    if (!CanHandle(type))
        return wxVariant();
    return wxCreateVariantObjectSetVariant();
}

bool wxObjectSetVariantHandler::WriteValue(const wxVariant& variant, wxOutputStream& stream,
                                           wxDataOutputStream& dataStream)
{
    if (!CanHandle(variant.GetType()))
        return false;
    const wxVariantObjectSetData* data = wxGetVariantObjectSetData(variant);
    if (!data)
        return false;
    // The count is 16 bits: a larger set is refused rather than cut short.
    if (data->GetCount() > wxVARIANT_MAX_ELEMENTS)
        return false;

    dataStream.Write16(static_cast<wxUint16>(data->GetCount()));
    for (wxList::compatibility_iterator node = data->GetObjects().GetFirst(); node; node = node->GetNext())
    {
        if (!wxVariantHandlers::Write(*static_cast<wxVariant*>(node->GetData()), stream, dataStream))
            return false;
    }
    return stream.IsOk();
}

bool wxObjectSetVariantHandler::ReadValue(const wxString& type, wxVariant& variant, wxInputStream& stream,
                                          wxDataInputStream& dataStream)
{
    if (!CanHandle(type))
        return false;

    wxUint16 count = 0;
    if (!wxReadRecordU16(stream, count))
        return false;

    wxVariantObjectSetData* data = new wxVariantObjectSetData;
    for (wxUint16 i = 0; i < count; i++)
    {
        wxVariant* object = new wxVariant;
        if (!wxVariantHandlers::Read(*object, stream, dataStream))
        {
            delete object;
            delete data;
            wxMarkRecordStreamFailed(stream);
            return false;
        }
        data->AddObject(object);
    }

    // A fresh set: a variant that shared the old one with this variant
    // keeps it unchanged.
    variant.SetData(data);
    return true;
}

bool wxObjectSetVariantHandlerModule::OnInit()
{
    wxVariantHandlers::AddHandler(new wxObjectSetVariantHandler);
    return true;
}
