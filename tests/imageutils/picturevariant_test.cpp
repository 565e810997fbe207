// Covers components/src/imageutils/picturevariant.cpp
#include "imageutils/picturevariant.h"

#include "datautils/datastreamhelper.h"

#include "imageblocktestsupport.h"

#include <gtest/gtest.h>
#include <wx/datstrm.h>
#include <wx/mstream.h>

#include <string>
#include <vector>

// The "image" handler lives in its own object file that nothing here refers
// to; these tests read and write through the registry only, so they also
// show that the image block code anchors it and that it registers itself.

namespace {

using Bytes = std::vector<unsigned char>;
using kovel::test::BlockOf;
using kovel::test::BytesOf;

Bytes WriteRecords(std::initializer_list<wxVariant> variants)
{
    wxMemoryOutputStream out;
    wxDataOutputStream data(out);
    for (const wxVariant& variant : variants)
        EXPECT_TRUE(wxVariantHandlers::Write(variant, out, data));
    return BytesOf(out);
}

void AppendString(Bytes& bytes, const std::string& text)
{
    bytes.insert(bytes.end(), {static_cast<unsigned char>(text.size()), 0, 0, 0});
    bytes.insert(bytes.end(), text.begin(), text.end());
}

wxImage SmallImage(unsigned char red)
{
    wxImage image(5, 2);
    image.SetRGB(wxRect(0, 0, 5, 2), red, 20, 30);
    return image;
}

} // namespace

TEST(PictureVariant, HandlerIsRegisteredAtStartUp)
{
    EXPECT_NE(wxVariantHandlers::FindHandlerByType(wxS("image")), nullptr);
    EXPECT_NE(wxClassInfo::FindClass(wxS("wxPictureVariantHandlerModule")), nullptr);

    const wxVariant empty = wxVariantHandlers::GetDefaultValue(wxS("image"));
    ASSERT_TRUE(wxIsImageVariant(empty));
    EXPECT_FALSE(wxGetImageVariantData(empty)->GetImageBlock().Ok());
}

TEST(PictureVariant, RecordBytesAndRoundTrip)
{
    const wxVariant picture = wxCreateImageVariant(BlockOf({0x89, 0x50, 0x4E}, wxBITMAP_TYPE_PNG), wxS("pic"));

    Bytes expected;
    AppendString(expected, "image");
    AppendString(expected, "pic");
    expected.insert(expected.end(), {0x0F, 0, 0, 0, 0x03, 0, 0, 0, 0x89, 0x50, 0x4E});
    const Bytes bytes = WriteRecords({picture, wxVariant(wxS("s"), wxS("after"))});
    ASSERT_GE(bytes.size(), expected.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + expected.size()), expected);

    // Read into a variant that still holds the previous record's string:
    // exactly the image record is consumed.
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStream data(in);
    wxDataStreamHelper reader(in, data);
    wxVariant read(wxS("previous"), wxS("old"));
    ASSERT_TRUE(reader.Read(read));
    EXPECT_EQ(read.GetName(), wxS("pic"));
    ASSERT_TRUE(wxIsImageVariant(read));
    wxPictureVariantData* picData = wxGetImageVariantData(read);
    ASSERT_NE(picData, nullptr);
    EXPECT_EQ(picData->GetImageBlock().GetImageType(), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(BytesOf(picData->GetImageBlock()), Bytes({0x89, 0x50, 0x4E}));
    EXPECT_FALSE(picData->GetImage().IsOk());
    EXPECT_EQ(in.TellI(), static_cast<wxFileOffset>(expected.size()));
    ASSERT_TRUE(reader.Read(read));
    EXPECT_EQ(read.GetName(), wxS("after"));
    EXPECT_EQ(read.GetString(), wxS("s"));
}

TEST(PictureVariant, DecodedImageIsMadeOnDemand)
{
    const wxVariant picture = wxCreateImageVariant(SmallImage(200), wxS("pic"), wxBITMAP_TYPE_PNG);
    wxPictureVariantData* source = wxGetImageVariantData(picture);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->GetImage().IsOk());
    EXPECT_EQ(source->GetImageBlock().GetImageType(), wxBITMAP_TYPE_PNG);

    const Bytes bytes = WriteRecords({picture});
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStream data(in);
    wxVariant read;
    ASSERT_TRUE(wxVariantHandlers::Read(read, in, data));
    wxPictureVariantData* readData = wxGetImageVariantData(read);
    ASSERT_NE(readData, nullptr);
    EXPECT_FALSE(readData->GetImage().IsOk());
    ASSERT_TRUE(readData->MakeImage(false));
    EXPECT_EQ(readData->GetImage().GetSize(), wxSize(5, 2));
    EXPECT_EQ(readData->GetImage().GetRed(0, 0), 200);

    // Without force a valid image stays; with force the block is decoded again.
    readData->GetImage().SetRGB(0, 0, 1, 1, 1);
    EXPECT_TRUE(readData->MakeImage(false));
    EXPECT_EQ(readData->GetImage().GetRed(0, 0), 1);
    EXPECT_TRUE(readData->MakeImage(true));
    EXPECT_EQ(readData->GetImage().GetRed(0, 0), 200);

    // Bytes that do not decode: false, and the block stays as it was.
    wxPictureVariantData junk;
    junk.SetImageBlock(BlockOf({1, 2, 3}, wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(junk.MakeImage(true));
    EXPECT_EQ(BytesOf(junk.GetImageBlock()), Bytes({1, 2, 3}));
    wxPictureVariantData empty;
    EXPECT_FALSE(empty.MakeImage(false));
}

TEST(PictureVariant, EmptyBlockIsAValidRecord)
{
    wxVariant empty = wxCreateImageVariant(wxS("none"));
    const Bytes bytes = WriteRecords({empty});
    Bytes expected;
    AppendString(expected, "image");
    AppendString(expected, "none");
    expected.insert(expected.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
    EXPECT_EQ(bytes, expected);

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStream data(in);
    wxVariant read(5L);
    ASSERT_TRUE(wxVariantHandlers::Read(read, in, data));
    ASSERT_TRUE(wxIsImageVariant(read));
    EXPECT_FALSE(wxGetImageVariantData(read)->GetImageBlock().Ok());
}

TEST(PictureVariant, DamagedRecordsFailAndKeepTheValue)
{
    const Bytes good = WriteRecords({wxCreateImageVariant(BlockOf({1, 2, 3, 4}, wxBITMAP_TYPE_GIF), wxS("p"))});
    for (size_t cut = 0; cut < good.size(); cut++)
    {
        SCOPED_TRACE(cut);
        const Bytes part(good.begin(), good.begin() + cut);
        wxMemoryInputStream in(part.data(), part.size());
        wxDataInputStream data(in);
        wxVariant previous = wxCreateImageVariant(BlockOf({9}, wxBITMAP_TYPE_PNG), wxS("prev"));
        wxVariant target = previous;
        EXPECT_FALSE(wxVariantHandlers::Read(target, in, data));
        EXPECT_EQ(wxGetImageVariantData(target), wxGetImageVariantData(previous));
        EXPECT_EQ(BytesOf(wxGetImageVariantData(previous)->GetImageBlock()), Bytes({9}));
    }

    // A count far beyond the stream fails before anything is allocated.
    Bytes huge;
    AppendString(huge, "image");
    AppendString(huge, "");
    huge.insert(huge.end(), {0x0F, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2});
    wxMemoryInputStream in(huge.data(), huge.size());
    wxDataInputStream data(in);
    wxVariant target;
    EXPECT_FALSE(wxVariantHandlers::Read(target, in, data));
}

TEST(PictureVariant, ReadingNeverChangesAnotherVariantsPicture)
{
    const Bytes bytes = WriteRecords({wxCreateImageVariant(BlockOf({7, 7, 7}, wxBITMAP_TYPE_GIF), wxS("p"))});

    wxVariant other = wxCreateImageVariant(SmallImage(10), wxS("other"), wxBITMAP_TYPE_PNG);
    const Bytes otherBytes = BytesOf(wxGetImageVariantData(other)->GetImageBlock());
    wxVariant target = other; // shares the picture data

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStream data(in);
    ASSERT_TRUE(wxVariantHandlers::Read(target, in, data));

    EXPECT_EQ(BytesOf(wxGetImageVariantData(target)->GetImageBlock()), Bytes({7, 7, 7}));
    // No decoded image of the earlier value lingers beside the new block.
    EXPECT_FALSE(wxGetImageVariantData(target)->GetImage().IsOk());
    EXPECT_EQ(BytesOf(wxGetImageVariantData(other)->GetImageBlock()), otherBytes);
    EXPECT_TRUE(wxGetImageVariantData(other)->GetImage().IsOk());
}

TEST(PictureVariant, EqualityComparesBlockSizesOnly)
{
    const wxVariant a = wxCreateImageVariant(BlockOf({1, 2, 3}, wxBITMAP_TYPE_PNG), wxS("a"));
    const wxVariant sameSize = wxCreateImageVariant(BlockOf({9, 9, 9}, wxBITMAP_TYPE_JPEG), wxS("b"));
    const wxVariant otherSize = wxCreateImageVariant(BlockOf({1, 2}, wxBITMAP_TYPE_PNG), wxS("a"));
    EXPECT_TRUE(a == sameSize);
    EXPECT_FALSE(a == otherSize);
    EXPECT_FALSE(a == wxVariant(wxS("image")));
}

TEST(PictureVariant, DataAndFreeFunctions)
{
    const wxVariant named = wxCreateImageVariant(wxS("n"));
    EXPECT_EQ(named.GetName(), wxS("n"));
    EXPECT_EQ(named.GetType(), wxS("image"));
    EXPECT_TRUE(wxIsImageVariant(named));
    EXPECT_FALSE(wxIsImageVariant(wxVariant(wxS("image"))));
    EXPECT_EQ(wxGetImageVariantData(wxVariant(wxS("image"))), nullptr);
    EXPECT_EQ(wxGetImageVariantData(wxVariant()), nullptr);

    wxPictureVariantData* data = wxGetImageVariantData(named);
    wxString text;
    EXPECT_FALSE(data->Write(text));
    EXPECT_FALSE(data->Read(text));

    // SetImage keeps the picture and encodes it; SetImageBlock leaves the
    // picture as it was.
    data->SetImage(SmallImage(50), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(data->GetImage().GetRed(0, 0), 50);
    ASSERT_GE(data->GetImageBlock().GetDataSize(), 4u);
    EXPECT_EQ(data->GetImageBlock().GetData()[1], 'P');
    data->SetImageBlock(BlockOf({4, 5}, wxBITMAP_TYPE_GIF));
    EXPECT_EQ(BytesOf(data->GetImageBlock()), Bytes({4, 5}));
    EXPECT_EQ(data->GetImage().GetRed(0, 0), 50);

    // Clones own their bytes.
    wxPictureVariantData* clone = data->Clone();
    EXPECT_NE(clone->GetImageBlock().GetData(), data->GetImageBlock().GetData());
    EXPECT_EQ(BytesOf(clone->GetImageBlock()), Bytes({4, 5}));
    data->GetImageBlock().GetData()[0] = 99;
    EXPECT_EQ(clone->GetImageBlock().GetData()[0], 4);
    delete clone;

    // A shared picture can be made exclusive to one variant.
    wxVariant first = wxCreateImageVariant(BlockOf({1}, wxBITMAP_TYPE_PNG), wxS("f"));
    wxVariant second = first;
    wxVariantAllocExclusive(second);
    ASSERT_NE(wxGetImageVariantData(first), wxGetImageVariantData(second));
    wxGetImageVariantData(second)->SetImageBlock(BlockOf({2}, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(BytesOf(wxGetImageVariantData(first)->GetImageBlock()), Bytes({1}));
    EXPECT_EQ(second.GetName(), wxS("f"));
}
