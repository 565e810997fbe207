#include "richtextutils/richtextimagewriter.h"

#include "fileutils/fileutils.h"
#include "richtext/richtextimageblock.h"
#include "richtextutils/richtextimageinfo.h"
#include "richtextutils/richtextutilities.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/wfstream.h>

namespace
{

bool IsGIF(const wxRichTextImageBlock& block)
{
    return block.GetImageType() == wxBITMAP_TYPE_GIF;
}

// A name built from a document must not climb out of the folder it is meant for.
bool ClimbsOut(const wxString& path)
{
    wxFileName fn(path);
    for (const wxString& dir : fn.GetDirs())
        if (dir == wxT(".."))
            return true;
    return fn.GetFullName() == wxT("..");
}

// Writes through a temporary file that is renamed over the target on
// success, so the target never holds a half-written picture.
template <typename WriteFn>
bool WriteSafely(const wxString& filename, WriteFn write)
{
    wxLogNull noLog;
    wxTempFileOutputStream stream(filename);
    if (!stream.IsOk())
        return false;
    if (!write(stream))
    {
        stream.Discard();
        return false;
    }
    return stream.Commit();
}

bool WriteBytes(const wxString& filename, const wxRichTextImageBlock& block)
{
    return WriteSafely(filename, [&block](wxOutputStream& stream) {
        return wxRichTextImageBlock::WriteBlock(stream, block.GetData(), block.GetDataSize());
    });
}

bool SaveImage(const wxString& filename, const wxImage& image, wxBitmapType type)
{
    return WriteSafely(filename, [&image, type](wxOutputStream& stream) {
        return image.SaveFile(stream, type) && stream.IsOk();
    });
}

wxColour FlattenBackground(const wxString& mode, wxRichTextObject* object)
{
    const wxString lower = mode.Lower();
    if (lower == wxT("black"))
        return *wxBLACK;
    if (lower == wxT("parent") && object)
        return RichTextUtilities::GetEffectiveBackgroundColour(object);
    if (lower.StartsWith(wxT("#")))
    {
        wxColour colour(lower);
        if (colour.IsOk())
            return colour;
    }
    return *wxWHITE;
}

// Paints the picture over a solid background: alpha is blended, masked
// pixels take the background, and the result is opaque.
void Flatten(wxImage& image, const wxColour& background)
{
    const int count = image.GetWidth() * image.GetHeight();
    unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    const bool hasMask = image.HasMask();
    const unsigned char mr = image.GetMaskRed(), mg = image.GetMaskGreen(),
                        mb = image.GetMaskBlue();
    const unsigned char bg[3] = {background.Red(), background.Green(), background.Blue()};
    for (int i = 0; i < count; ++i)
    {
        unsigned char* p = rgb + 3 * i;
        int a = alpha ? alpha[i] : 255;
        if (hasMask && p[0] == mr && p[1] == mg && p[2] == mb)
            a = 0;
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<unsigned char>((p[c] * a + bg[c] * (255 - a) + 127) / 255);
    }
    if (alpha)
        image.ClearAlpha();
    image.SetMask(false);
}

} // namespace

void wxRichTextImageWriter::Init()
{
    m_flattenImages = false;
    m_flattenImagesMode.clear();
    m_convertToJPEG = false;
    m_maxImageWidth = -1;
    m_maxImageHeight = -1;
    m_maxImageWidthForOptimization = -1;
    m_maxImageWidthPercentage = false;
    m_preserveGIFImages = false;
    m_convertGIFImagesToPNG = false;
    m_recompressJPEGImages = false;
    m_useSVGAlternatives = false;
    m_imageQuality = 80;
}

wxRichTextImageWriter::Decisions wxRichTextImageWriter::Decide(const wxRichTextImageInfo& info,
                                                               const wxRichTextImageBlock& block) const
{
    Decisions d;
    const bool keep = info.GetPreserveOriginalFormat();
    const wxBitmapType type = block.GetImageType();
    d.convertToJPEG = !keep && m_convertToJPEG &&
                      (type != wxBITMAP_TYPE_JPEG || m_recompressJPEGImages) &&
                      (type != wxBITMAP_TYPE_GIF || !m_preserveGIFImages);
    d.convertGIFToPNG = IsGIF(block) && !keep && m_convertGIFImagesToPNG;
    if (d.convertGIFToPNG)
        d.convertToJPEG = false;
    const bool staysGIF = IsGIF(block) && !d.convertToJPEG && !d.convertGIFToPNG;
    d.considerScaling = (m_maxImageWidth > 0 || m_maxImageHeight > 0) && !staysGIF;
    return d;
}

wxString wxRichTextImageWriter::MakeFilename(const wxString& baseName, const Decisions& decisions,
                                             const wxRichTextImageBlock& block) const
{
    wxString ext = block.GetExtension().Lower();
    if (decisions.convertToJPEG)
        ext = wxT("jpg");
    else if (decisions.convertGIFToPNG)
        ext = wxT("png");
    return baseName + wxT(".") + ext;
}

bool wxRichTextImageWriter::GetImageFilename(const wxString& baseName, wxString& filename,
                                             const wxRichTextImageInfo& info,
                                             wxRichTextImageBlock& block)
{
    if (!block.IsOk() || block.GetDataSize() == 0)
        return false;
    filename = MakeFilename(baseName, Decide(info, block), block);
    return true;
}

bool wxRichTextImageWriter::WriteImage(const wxString& baseName, wxString& filename,
                                       const wxRichTextImageInfo& info, wxRichTextImageBlock& block,
                                       wxRichTextObject* object)
{
    if (!block.IsOk() || block.GetDataSize() == 0)
        return false;
    const Decisions d = Decide(info, block);
    filename = MakeFilename(baseName, d, block);
    if (ClimbsOut(filename))
    {
        wxLogError(_("The picture file name \"%s\" leads outside its folder."), filename);
        return false;
    }
    const wxString folder = wxFileName(filename).GetPath();
    if (!folder.empty() && !wxDirExists(folder) && !FileUtilities::MkDirRecursively(folder))
        return false;

    const wxBitmapType type = block.GetImageType();
    const bool flattenApplies =
        m_flattenImages && (type == wxBITMAP_TYPE_PNG || type == wxBITMAP_TYPE_TIFF);
    if (!d.convertToJPEG && !d.convertGIFToPNG && !d.considerScaling && !flattenApplies)
        return WriteBytes(filename, block);

    wxImage image;
    {
        wxLogNull noLog;
        if (!block.Load(image) || !image.IsOk())
            return false;
    }

    bool scaled = false;
    if (d.considerScaling)
    {
        int width = image.GetWidth(), height = image.GetHeight();
        bool scale = false;
        if (m_maxImageWidthPercentage && m_maxImageWidth > 0)
        {
            width = width * m_maxImageWidth / 100;
            height = height * m_maxImageWidth / 100;
            scale = width > 0 && height > 0;
        }
        else
            scale = ScaleImageSize(m_maxImageWidth, m_maxImageHeight, width, height);
        if (scale)
        {
            // Small pictures shrink better in two steps: up first, then down.
            if (width < image.GetWidth() && m_maxImageWidthForOptimization > 0 &&
                image.GetWidth() <= m_maxImageWidthForOptimization)
                image.Rescale(image.GetWidth() * 2, image.GetHeight() * 2, wxIMAGE_QUALITY_NORMAL);
            image.Rescale(width, height, wxIMAGE_QUALITY_HIGH);
            scaled = true;
        }
    }

    image.SetOption(wxIMAGE_OPTION_QUALITY, m_imageQuality);
    image.SetOption(wxIMAGE_OPTION_PNG_BITDEPTH, d.convertGIFToPNG ? 8 : 16);
    const wxBitmapType saveType =
        d.convertToJPEG ? wxBITMAP_TYPE_JPEG : (d.convertGIFToPNG ? wxBITMAP_TYPE_PNG : type);

    const bool transparent = image.HasAlpha() || image.HasMask();
    if (transparent && m_flattenImages)
        Flatten(image, FlattenBackground(m_flattenImagesMode, object));
    else if (!transparent && !d.convertToJPEG && !d.convertGIFToPNG && !scaled)
        return WriteBytes(filename, block);
    return SaveImage(filename, image, saveType);
}

bool wxRichTextImageWriter::ScaleImageSize(int maxWidth, int maxHeight, int& width, int& height)
{
    if ((maxWidth <= 0 && maxHeight <= 0) || width < 6 || height < 6)
        return false;
    const double w = width, h = height;
    if (maxHeight <= 0)
    {
        if (width <= maxWidth)
            return false;
        width = maxWidth;
        height = static_cast<int>(maxWidth * h / w + 0.5);
        return true;
    }
    if (maxWidth <= 0)
    {
        if (height <= maxHeight)
            return false;
        width = static_cast<int>(maxHeight * w / h + 0.5);
        height = maxHeight;
        return true;
    }
    int newWidth = width, newHeight = height;
    if (newWidth > maxWidth)
    {
        newWidth = maxWidth;
        newHeight = static_cast<int>(maxWidth * h / w + 0.5);
    }
    if (newHeight > maxHeight)
    {
        newWidth = static_cast<int>(maxHeight * w / h + 0.5);
        newHeight = maxHeight;
    }
    if (newWidth < 1 || newHeight < 1 || (newWidth == width && newHeight == height))
        return false;
    width = newWidth;
    height = newHeight;
    return true;
}
