#include "imageutils/picturevariant.h"

#include <wx/log.h>

wxPictureVariantData::wxPictureVariantData(const wxPictureVariantData& data)
    : wxClonableVariantData(), m_imageBlock(data.m_imageBlock), m_image(data.m_image)
{
}

void wxPictureVariantData::SetImage(const wxImage& image, int imageType)
{
    m_image = image;
    m_imageBlock.MakeImageBlock(m_image, imageType, 80);
}

void wxPictureVariantData::SetImageBlock(const wxImageBlock& block)
{
    m_imageBlock = block;
}

bool wxPictureVariantData::MakeImage(bool force)
{
    if (m_image.IsOk() && !force)
        return true;
    // A block that cannot be decoded is the caller's to handle; nothing is
    // shown to the user.
    wxLogNull noLog;
    return m_imageBlock.Load(m_image);
}

bool wxPictureVariantData::Eq(wxVariantData& data) const
{
    if (data.GetType() != GetType())
        return false;
    const wxPictureVariantData* other = dynamic_cast<const wxPictureVariantData*>(&data);
    return other && other->m_imageBlock.GetDataSize() == m_imageBlock.GetDataSize();
}

wxVariant wxCreateImageVariant(const wxString& name)
{
    return wxVariant(new wxPictureVariantData, name);
}

wxVariant wxCreateImageVariant(const wxImage& image, const wxString& name, int imageType)
{
    wxPictureVariantData* data = new wxPictureVariantData;
    data->SetImage(image, imageType);
    return wxVariant(data, name);
}

wxVariant wxCreateImageVariant(const wxImageBlock& block, const wxString& name)
{
    wxPictureVariantData* data = new wxPictureVariantData;
    data->SetImageBlock(block);
    return wxVariant(data, name);
}

bool wxIsImageVariant(const wxVariant& variant)
{
    return variant.GetType() == wxT("image");
}

wxPictureVariantData* wxGetImageVariantData(const wxVariant& variant)
{
    wxVariantData* data = variant.GetData();
    if (!data || data->GetType() != wxT("image"))
        return NULL;
    return dynamic_cast<wxPictureVariantData*>(data);
}
