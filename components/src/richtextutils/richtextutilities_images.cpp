// The images of a buffer: caching wide images at a smaller width, and
// emptying large images in private copies that only need the text.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextiterator.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextimage.h"

#include <wx/bitmap.h>
#include <wx/image.h>

void RichTextUtilities::ResizeImages(wxRichTextBuffer& buffer, int maxWidth)
{
    if (maxWidth <= 0)
        return;

    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        wxRichTextImage* image = dynamic_cast<wxRichTextImage*>(it.GetCurrentObject());
        if (!image || !image->GetImageBlock().IsOk())
            continue;

        wxImage picture;
        if (!image->GetImageBlock().Load(picture) || !picture.IsOk() || picture.GetWidth() <= maxWidth)
            continue;

        const int height =
            wxMax(1, static_cast<int>(double(maxWidth) / double(picture.GetWidth()) * double(picture.GetHeight())));
        picture.Rescale(maxWidth, height, wxIMAGE_QUALITY_HIGH);

        // Only the cache shrinks: the stored picture keeps its full size.
        const wxBitmap bitmap(picture);
        image->SetImageCache(bitmap);
        image->SetOriginalImageSize(bitmap.GetSize());
        image->SetImageState(wxRichTextImage::ImageState_Loaded);
    }
}

bool RichTextUtilities::DeleteLargeImages(wxRichTextBuffer& buffer, int maxSize)
{
    wxImage pixel(1, 1);
    wxRichTextImageBlock pixelBlock;
    pixelBlock.MakeImageBlock(pixel, wxBITMAP_TYPE_PNG, 80);
    const wxSize pixelSize(1, 1);

    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        wxRichTextObject* obj = it.GetCurrentObject();
        if (wxRichTextImage* image = dynamic_cast<wxRichTextImage*>(obj))
        {
            if (image->GetOriginalImageSize().GetWidth() <= maxSize)
                continue;
            image->GetImageBlock() = pixelBlock;
            image->SetImageCache(wxNullBitmap);
            image->SetOriginalImageSize(pixelSize);
        }
        else if (wxRichTextImageField* field = dynamic_cast<wxRichTextImageField*>(obj))
        {
            if (field->GetOriginalImageSize().GetWidth() <= maxSize)
                continue;
            field->GetImageBlock() = pixelBlock;
            field->SetOriginalImageSize(pixelSize);
        }
    }
    return true;
}
