// Covers components/src/imageutils/objectsetimages.cpp
#include "datautils/variantobjectset.h"
#include "imageutils/picturevariant.h"

#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>

namespace {

wxVariant OneObjectSet()
{
    wxVariant set = wxCreateVariantObjectSetVariant();
    wxVariant* object = new wxVariant;
    object->NullList();
    object->Append(wxVariant(wxS("card"), wxS("Name")));
    object->Append(wxCreateImageVariant(wxS("Photo")));
    wxGetVariantObjectSetData(set)->AddObject(object);
    return set;
}

wxImage SmallImage(unsigned char red)
{
    wxImage image(3, 3);
    image.SetRGB(wxRect(0, 0, 3, 3), red, 0, 0);
    return image;
}

} // namespace

TEST(ObjectSetImages, SetsImagesOnImageProperties)
{
    wxVariant set = OneObjectSet();
    wxVariantObjectSetAccessor accessor(set);

    // A new "Picture" property is added and the picture encoded as PNG.
    ASSERT_TRUE(accessor.SetPropertyImage(0, wxS("Picture"), SmallImage(90), wxBITMAP_TYPE_PNG));
    ASSERT_EQ(accessor.GetPropertyIndex(0, wxS("Picture")), 2);
    EXPECT_TRUE(wxIsImageVariant(*accessor.GetProperty(0, 2)));
    wxImageBlock* block = accessor.FindPropertyImageBlock(0, wxS("Picture"));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GetImageType(), wxBITMAP_TYPE_PNG);
    ASSERT_GE(block->GetDataSize(), 4u);
    EXPECT_EQ(block->GetData()[0], 0x89);
    EXPECT_EQ(block->GetData()[1], 'P');
    EXPECT_EQ(accessor.FindPropertyImage(0, wxS("Picture"))->GetRed(1, 1), 90);

    // An existing image property by index, and one by name.
    ASSERT_TRUE(accessor.SetPropertyImage(0, 1, SmallImage(40), wxBITMAP_TYPE_BMP));
    EXPECT_EQ(accessor.GetPropertyImageBlock(0, 1)->GetImageType(), wxBITMAP_TYPE_BMP);
    EXPECT_EQ(accessor.GetPropertyImage(0, 1)->GetRed(0, 0), 40);
    EXPECT_TRUE(accessor.SetPropertyImage(0, wxS("Photo"), SmallImage(41), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(accessor.GetPropertyImage(0, 1)->GetRed(0, 0), 41);
    EXPECT_EQ(accessor.GetPropertyIndex(0, wxS("Photo")), 1);

    // Not an image, or not there.
    EXPECT_FALSE(accessor.SetPropertyImage(0, 0, SmallImage(1), wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(accessor.SetPropertyImage(0, wxS("Name"), SmallImage(1), wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(accessor.SetPropertyImage(0, 9, SmallImage(1), wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(accessor.SetPropertyImage(3, wxS("Picture"), SmallImage(1), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(accessor.GetPropertyImage(0, 0), nullptr);
    EXPECT_EQ(accessor.FindPropertyImage(0, wxS("Missing")), nullptr);
    EXPECT_EQ(accessor.GetPropertyImageBlock(5, 1), nullptr);
    EXPECT_EQ(accessor.FindPropertyImageBlock(0, wxS("Name")), nullptr);
    EXPECT_FALSE(accessor.MakePropertyImage(0, 0, true));
    EXPECT_FALSE(accessor.MakePropertyImage(0, wxS("Missing"), true));
    EXPECT_EQ(accessor.GetVariant(0)->GetCount(), 3u);
}

TEST(ObjectSetImages, SetsImagesFromFiles)
{
    kovel::test::TempDir dir;
    const wxString path = dir.File(wxS("p.bmp"));
    ASSERT_TRUE(SmallImage(120).SaveFile(path, wxBITMAP_TYPE_BMP));
    const wxString junk = dir.File(wxS("junk.png"));
    {
        wxFFile file(junk, wxS("wb"));
        file.Write(wxS("not a picture"));
    }

    wxVariant set = OneObjectSet();
    wxVariantObjectSetAccessor accessor(set);
    ASSERT_TRUE(accessor.SetPropertyImage(0, wxS("Scan"), path, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(accessor.FindPropertyImage(0, wxS("Scan"))->GetRed(2, 2), 120);
    EXPECT_EQ(accessor.FindPropertyImageBlock(0, wxS("Scan"))->GetImageType(), wxBITMAP_TYPE_PNG);

    // A file that cannot be loaded still counts as set; the image is empty.
    EXPECT_TRUE(accessor.SetPropertyImage(0, 1, junk, wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(accessor.GetPropertyImage(0, 1)->IsOk());
    EXPECT_FALSE(accessor.SetPropertyImage(0, 0, path, wxBITMAP_TYPE_PNG));
}

TEST(ObjectSetImages, MakesDecodedImagesFromBlocks)
{
    wxVariant set = OneObjectSet();
    wxVariantObjectSetAccessor accessor(set);
    ASSERT_TRUE(accessor.SetPropertyImage(0, 1, SmallImage(77), wxBITMAP_TYPE_PNG));

    *accessor.GetPropertyImage(0, 1) = wxImage();
    EXPECT_FALSE(accessor.GetPropertyImage(0, 1)->IsOk());
    ASSERT_TRUE(accessor.MakePropertyImage(0, wxS("Photo"), false));
    EXPECT_EQ(accessor.GetPropertyImage(0, 1)->GetRed(0, 0), 77);
    EXPECT_TRUE(accessor.MakePropertyImage(0, 1, true));
}

TEST(ObjectSetImages, SettingAnImageNeverChangesAnotherVariant)
{
    wxVariant original = OneObjectSet();
    wxVariantObjectSetAccessor originalAccessor(original);
    ASSERT_TRUE(originalAccessor.SetPropertyImage(0, 1, SmallImage(10), wxBITMAP_TYPE_PNG));

    // A copy of the whole set, and a copy of the property itself.
    wxVariant copy = original;
    wxVariant property = *originalAccessor.GetProperty(0, 1);

    wxVariantObjectSetAccessor copyAccessor(copy);
    ASSERT_TRUE(copyAccessor.SetPropertyImage(0, 1, SmallImage(200), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(originalAccessor.SetPropertyImage(0, 1, SmallImage(30), wxBITMAP_TYPE_PNG));

    EXPECT_EQ(copyAccessor.GetPropertyImage(0, 1)->GetRed(0, 0), 200);
    EXPECT_EQ(originalAccessor.GetPropertyImage(0, 1)->GetRed(0, 0), 30);
    EXPECT_EQ(wxGetImageVariantData(property)->GetImage().GetRed(0, 0), 10);
}
