// The image members of wxVariantObjectSetAccessor. The accessor belongs to
// the record layer, which knows nothing of image blocks; its image members
// live here, beside the image value they work on.
#include "datautils/variantobjectset.h"
#include "imageutils/picturevariant.h"

#include <wx/log.h>

namespace {

wxPictureVariantData* PictureOf(const wxVariant* property)
{
    return property ? wxGetImageVariantData(*property) : NULL;
}

} // namespace

bool wxVariantObjectSetAccessor::SetPropertyImage(int i, int j, const wxImage& image, int imageType)
{
    if (!PictureOf(GetProperty(i, j)))
        return false;
    AllocExclusive();
    wxVariant* property = GetProperty(i, j);
    // The picture may also be held by a copy of the property elsewhere;
    // that copy keeps its picture.
    wxVariantAllocExclusive(*property);
    PictureOf(property)->SetImage(image, imageType);
    return true;
}

bool wxVariantObjectSetAccessor::SetPropertyImage(int i, int j, const wxString& filename, int imageType)
{
    wxImage image;
    {
        wxLogNull noLog;
        image.LoadFile(filename, wxBITMAP_TYPE_ANY, -1);
    }
    return SetPropertyImage(i, j, image, imageType);
}

bool wxVariantObjectSetAccessor::SetPropertyImage(int i, const wxString& name, const wxImage& image,
                                                  int imageType)
{
    if (!ObjectAt(i))
        return false;
    if (!FindProperty(i, name))
    {
        AllocExclusive();
        wxVariantSetProperty(*ObjectAt(i), name, wxCreateImageVariant(name));
    }
    const int j = GetPropertyIndex(i, name);
    if (j < 0)
        return false;
    return SetPropertyImage(i, j, image, imageType);
}

bool wxVariantObjectSetAccessor::SetPropertyImage(int i, const wxString& name, const wxString& filename,
                                                  int imageType)
{
    wxImage image;
    if (ObjectAt(i))
    {
        wxLogNull noLog;
        image.LoadFile(filename, wxBITMAP_TYPE_ANY, -1);
    }
    return SetPropertyImage(i, name, image, imageType);
}

wxImage* wxVariantObjectSetAccessor::GetPropertyImage(int i, int j) const
{
    wxPictureVariantData* picture = PictureOf(GetProperty(i, j));
    return picture ? &picture->GetImage() : NULL;
}

wxImage* wxVariantObjectSetAccessor::FindPropertyImage(int i, const wxString& name) const
{
    wxPictureVariantData* picture = PictureOf(FindProperty(i, name));
    return picture ? &picture->GetImage() : NULL;
}

wxImageBlock* wxVariantObjectSetAccessor::GetPropertyImageBlock(int i, int j) const
{
    wxPictureVariantData* picture = PictureOf(GetProperty(i, j));
    return picture ? &picture->GetImageBlock() : NULL;
}

wxImageBlock* wxVariantObjectSetAccessor::FindPropertyImageBlock(int i, const wxString& name) const
{
    wxPictureVariantData* picture = PictureOf(FindProperty(i, name));
    return picture ? &picture->GetImageBlock() : NULL;
}

bool wxVariantObjectSetAccessor::MakePropertyImage(int i, int j, bool force)
{
    wxPictureVariantData* picture = PictureOf(GetProperty(i, j));
    return picture && picture->MakeImage(force);
}

bool wxVariantObjectSetAccessor::MakePropertyImage(int i, const wxString& name, bool force)
{
    wxPictureVariantData* picture = PictureOf(FindProperty(i, name));
    return picture && picture->MakeImage(force);
}
