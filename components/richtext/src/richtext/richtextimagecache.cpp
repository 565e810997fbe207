// wxRichTextImage: the display cache. Decoding the block, sizing the picture
// to its attributes and its container, and scaling it into a bitmap for the
// display, with a placeholder for pictures that cannot be shown.

#include "richtext/richtextimage.h"

#include <wx/dc.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextdrawingcontext.h"

namespace
{

// Pictures larger than this in both directions scale well in one step;
// smaller ones are first doubled so that the smoothing filter has pixels to
// work with.
const int kDirectScaleLimit = 400;

// The placeholder: a 24 x 24 checkerboard of 6-pixel squares.
const int kPlaceholderSize = 24;
const int kPlaceholderSquare = 6;

wxBitmap MakePlaceholder()
{
    const wxColour dark(0x7E, 0x97, 0xA9);
    const wxColour light(0xEB, 0xEB, 0xFF);
    wxImage image(kPlaceholderSize, kPlaceholderSize);
    for (int y = 0; y < kPlaceholderSize; y++)
    {
        for (int x = 0; x < kPlaceholderSize; x++)
        {
            const bool isDark = ((x / kPlaceholderSquare) + (y / kPlaceholderSquare)) % 2 == 0;
            const wxColour& colour = isDark ? dark : light;
            image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
        }
    }
    return wxBitmap(image);
}

/// A bitmap's size in display pixels (its pixels over its scale factor),
/// each side truncated.
wxSize ScaledSize(const wxBitmap& bitmap)
{
    return wxSize(static_cast<int>(bitmap.GetScaledWidth()),
                  static_cast<int>(bitmap.GetScaledHeight()));
}

/// The pixels of a dimension that is set, positive and at least 1 pixel
/// long; 0 otherwise.
int PositivePixels(const wxTextAttrDimensionConverter& converter, const wxTextAttrDimension& dim,
                   int direction)
{
    if (!dim.IsValid() || dim.GetValue() <= 0)
        return 0;
    const int pixels = converter.GetPixels(dim, direction);
    return pixels >= 1 ? pixels : 0;
}

/// from / fromTotal x toTotal in single precision, truncated: the other side
/// of a picture scaled in proportion.
int Proportional(int from, int fromTotal, int toTotal)
{
    return static_cast<int>(static_cast<float>(from) / static_cast<float>(fromTotal) *
                            static_cast<float>(toTotal));
}

} // namespace

void wxRichTextImage::ResetImageCache()
{
    m_imageCache = wxNullBitmap;
    m_originalImageSize = wxSize(-1, -1);
    m_imageState = ImageState_Unloaded;
}

wxTextAttrSize wxRichTextImage::GetNaturalSize() const
{
    wxTextAttrSize size;
    if (m_imageCache.IsOk())
    {
        const wxSize scaled = ScaledSize(m_imageCache);
        size.SetWidth(scaled.x, wxTEXT_ATTR_UNITS_PIXELS);
        size.SetHeight(scaled.y, wxTEXT_ATTR_UNITS_PIXELS);
    }
    return size;
}

bool wxRichTextImage::LoadImageCache(wxDC& dc, wxRichTextDrawingContext& context,
                                     wxSize& retImageSize, bool resetCache,
                                     const wxSize& parentSize)
{
    if (!m_imageBlock.IsOk())
    {
        m_imageState = ImageState_Bad;
        return false;
    }

    if (m_imageCache.IsOk() && !resetCache && !context.GetLayingOut())
    {
        retImageSize = ScaledSize(m_imageCache);
        return true;
    }

    wxRichTextAttr attr(GetAttributes());
    AdjustAttributes(attr, context);

    if (!context.GetImagesEnabled())
    {
        if (resetCache || !m_imageCache.IsOk())
        {
            m_imageCache = MakePlaceholder();
            m_imageState = ImageState_Loaded;
        }
        retImageSize = ScaledSize(m_imageCache);
        return true;
    }

    wxImage image;
    if (resetCache || m_originalImageSize.x <= 0 || m_originalImageSize.y <= 0)
    {
        m_imageCache = wxNullBitmap;
        m_imageState = ImageState_Unloaded;
        if (!m_imageBlock.Load(image))
        {
            m_imageCache = MakePlaceholder();
            m_originalImageSize = ScaledSize(m_imageCache);
            retImageSize = m_originalImageSize;
            m_imageState = ImageState_Bad;
            return false;
        }
        m_originalImageSize = image.GetSize();
    }

    // The space of the container the image sits in: given, or the cached
    // size of the paragraph's parent.
    wxSize availableSize = parentSize;
    wxRichTextObject* grandparent = GetParent() ? GetParent()->GetParent() : nullptr;
    if (availableSize == wxDefaultSize && grandparent)
        availableSize = grandparent->GetCachedSize();

    wxRichTextBuffer* buffer = GetBuffer();
    int maxWidth = -1;
    wxSize basis(0, 0);
    if (buffer && availableSize != wxDefaultSize)
    {
        wxRect marginRect, borderRect, contentRect, paddingRect, outlineRect;
        if (grandparent)
        {
            // Inside the container's own margins, borders and padding.
            marginRect = wxRect(wxPoint(0, 0), availableSize);
            GetBoxRects(dc, buffer, grandparent->GetAttributes(), marginRect, borderRect,
                        contentRect, paddingRect, outlineRect);
            availableSize = contentRect.GetSize();
        }

        // Less the image's own margins, borders and padding.
        marginRect = wxRect(0, 0, 100, 100);
        contentRect = wxRect();
        GetBoxRects(dc, buffer, attr, marginRect, borderRect, contentRect, paddingRect,
                    outlineRect);
        availableSize += contentRect.GetSize() - wxSize(100, 100);

        maxWidth = wxMax(100, availableSize.x);
        basis = wxSize(maxWidth, wxMax(100, availableSize.y));
    }

    const wxTextAttrDimensionConverter converter(dc, buffer ? buffer->GetScale() : 1.0, basis);
    const wxTextBoxAttr& box = attr.GetTextBoxAttr();
    const int originalWidth = m_originalImageSize.x;
    const int originalHeight = m_originalImageSize.y;

    int width = originalWidth;
    if (const int pixels = PositivePixels(converter, box.GetWidth(), wxHORIZONTAL))
        width = pixels;
    if (const int pixels = PositivePixels(converter, box.GetMaxSize().GetWidth(), wxHORIZONTAL))
        maxWidth = maxWidth > 0 ? wxMin(maxWidth, pixels) : pixels;
    if (maxWidth > 0 && width > maxWidth)
        width = maxWidth;

    int height = width != originalWidth ? Proportional(width, originalWidth, originalHeight)
                                        : originalHeight;
    if (const int pixels = PositivePixels(converter, box.GetHeight(), wxVERTICAL))
    {
        height = pixels;
        if (height != originalHeight)
            width = Proportional(height, originalHeight, originalWidth);
    }

    if (const int maxHeight = PositivePixels(converter, box.GetMaxSize().GetHeight(), wxVERTICAL))
    {
        if (height > maxHeight)
        {
            height = maxHeight;
            if (height != originalHeight)
                width = Proportional(height, originalHeight, originalWidth);
        }
    }

    const wxSize size(wxMax(1, width), wxMax(1, height));
    retImageSize = size;

    bool changed = false;
    return LoadAndScaleImageCache(image, size, context.GetDelayedImageLoading(), changed);
}

bool wxRichTextImage::LoadAndScaleImageCache(wxImage& image, const wxSize& size,
                                             bool delayLoading, bool& changed)
{
    if (m_imageCache.IsOk() && ScaledSize(m_imageCache) == size)
    {
        changed = false;
        m_imageState = ImageState_Loaded;
        return true;
    }
    changed = true;

    if (delayLoading)
    {
        m_imageCache = wxNullBitmap;
        m_imageState = ImageState_Unloaded;
        return true;
    }

    if (!image.IsOk() && !m_imageBlock.Load(image))
    {
        m_imageCache = MakePlaceholder();
        m_originalImageSize = m_imageCache.GetSize();
        m_imageState = ImageState_Bad;
        return false;
    }

    m_originalImageSize = image.GetSize();
    if (image.GetSize() == size)
    {
        m_imageCache = wxBitmap(image, wxBITMAP_SCREEN_DEPTH, 1.0);
    }
    else
    {
        // A high-resolution display gets twice the pixels, drawn at the same
        // size.
        double scaleFactor = 1.0;
        wxRichTextBuffer* buffer = GetBuffer();
        wxRichTextCtrl* ctrl = buffer ? buffer->GetRichTextCtrl() : nullptr;
        if (ctrl && ctrl->GetContentScaleFactor() > 1.0)
            scaleFactor = 2.0;
        const int targetWidth = static_cast<int>(size.x * scaleFactor);
        const int targetHeight = static_cast<int>(size.y * scaleFactor);

        wxImage scaled;
        if (image.GetWidth() > kDirectScaleLimit && image.GetHeight() > kDirectScaleLimit)
        {
            scaled = image.Scale(targetWidth, targetHeight, wxIMAGE_QUALITY_HIGH);
        }
        else
        {
            const wxImage doubled =
                image.Scale(image.GetWidth() * 2, image.GetHeight() * 2, wxIMAGE_QUALITY_NEAREST);
            scaled = doubled.Scale(targetWidth, targetHeight, wxIMAGE_QUALITY_HIGH);
        }
        m_imageCache = wxBitmap(scaled, wxBITMAP_SCREEN_DEPTH, scaleFactor);
    }

    m_imageState = m_imageCache.IsOk() ? ImageState_Loaded : ImageState_Bad;
    return m_imageCache.IsOk();
}
