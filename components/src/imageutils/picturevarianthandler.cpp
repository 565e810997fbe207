// The record-stream handler of "image" values and the module that registers
// it. Nothing refers to this file by name: the image block code anchors it
// (wxFORCE_LINK_MODULE), so the linker keeps it in every program that uses
// images.
#include "imageutils/picturevariant.h"

#include <wx/link.h>

wxFORCE_LINK_THIS_MODULE(picturevarianthandler);

wxIMPLEMENT_DYNAMIC_CLASS(wxPictureVariantHandler, wxVariantHandler);
wxIMPLEMENT_DYNAMIC_CLASS(wxPictureVariantHandlerModule, wxModule);

bool wxPictureVariantHandler::CanHandle(const wxString& type)
{
    return type == wxT("image");
}

wxVariant wxPictureVariantHandler::GetDefaultValue(const wxString& type)
{
    if (!CanHandle(type))
        return wxVariant();
    return wxCreateImageVariant(wxEmptyString);
}

bool wxPictureVariantHandler::WriteValue(const wxVariant& variant, wxOutputStream& stream,
                                         wxDataOutputStream& dataStream)
{
    if (!CanHandle(variant.GetType()))
        return false;
    // Data that claims the type without being picture data has no bytes to
    // write; a record without its value would put the reader out of step.
    wxPictureVariantData* data = wxGetImageVariantData(variant);
    if (!data)
        return false;

    wxImageBlock& block = data->GetImageBlock();
    const bool hasBytes = block.GetData() && block.GetDataSize() > 0;
    const bool written = block.Write(stream, dataStream);
    // An empty block is a valid value: its header alone, which the block
    // itself reports as false.
    return hasBytes ? written : stream.IsOk();
}

bool wxPictureVariantHandler::ReadValue(const wxString& type, wxVariant& variant, wxInputStream& stream,
                                        wxDataInputStream& dataStream)
{
    if (!CanHandle(type))
        return false;

    wxPictureVariantData* data = new wxPictureVariantData;
    if (data->GetImageBlock().DoRead(stream, dataStream) == wxImageBlock::ReadResult::Damaged)
    {
        delete data;
        return false;
    }
    variant.SetData(data);
    return true;
}

bool wxPictureVariantHandlerModule::OnInit()
{
    wxVariantHandlers::AddHandler(new wxPictureVariantHandler);
    return true;
}
