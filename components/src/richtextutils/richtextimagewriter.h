#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTIMAGEWRITER_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTIMAGEWRITER_H

// Writes the pictures of a book's output as files: choosing the extension,
// converting to JPEG or GIF to PNG, scaling down to a maximum size and
// flattening transparency onto a background, as a build's options say.

#include <wx/string.h>

class wxRichTextImageInfo;
class wxRichTextImageBlock;
class wxRichTextObject;

class wxRichTextImageWriter
{
public:
    wxRichTextImageWriter() { Init(); }

    void Init();
    void Copy(const wxRichTextImageWriter& writer) { *this = writer; }

    /// Writes the block to baseName + "." + extension (the name is returned in
    /// filename), creating missing folders; object (may be null) gives the
    /// background for the "parent" flatten mode. False when the block holds
    /// no data, cannot be decoded where that is needed, the name climbs out of
    /// its folder ("..") or the file cannot be written.
    bool WriteImage(const wxString& baseName, wxString& filename, const wxRichTextImageInfo& info,
                    wxRichTextImageBlock& block, wxRichTextObject* object);

    /// The name WriteImage would use, without writing; false without data.
    bool GetImageFilename(const wxString& baseName, wxString& filename,
                          const wxRichTextImageInfo& info, wxRichTextImageBlock& block);

    /// Shrinks width and height to fit the maxima (a maximum <= 0 is none),
    /// keeping the aspect ratio; false when nothing changes or the picture is
    /// under 6 pixels either way.
    static bool ScaleImageSize(int maxWidth, int maxHeight, int& width, int& height);

    bool GetFlattenImages() const { return m_flattenImages; }
    void SetFlattenImages(bool flatten) { m_flattenImages = flatten; }
    const wxString& GetFlattenImagesMode() const { return m_flattenImagesMode; }
    void SetFlattenImagesMode(const wxString& mode) { m_flattenImagesMode = mode; }
    bool GetConvertToJPEG() const { return m_convertToJPEG; }
    void SetConvertToJPEG(bool convert) { m_convertToJPEG = convert; }
    int GetMaxImageWidth() const { return m_maxImageWidth; }
    void SetMaxImageWidth(int width) { m_maxImageWidth = width; }
    int GetMaxImageHeight() const { return m_maxImageHeight; }
    void SetMaxImageHeight(int height) { m_maxImageHeight = height; }
    int GetMaxImageWidthForOptimization() const { return m_maxImageWidthForOptimization; }
    void SetMaxImageWidthForOptimization(int width) { m_maxImageWidthForOptimization = width; }
    bool GetMaxImageWidthPercentage() const { return m_maxImageWidthPercentage; }
    void SetMaxImageWidthPercentage(bool percentage) { m_maxImageWidthPercentage = percentage; }
    bool GetPreserveGIFImages() const { return m_preserveGIFImages; }
    void SetPreserveGIFImages(bool preserve) { m_preserveGIFImages = preserve; }
    bool GetConvertGIFImagesToPNG() const { return m_convertGIFImagesToPNG; }
    void SetConvertGIFImagesToPNG(bool convert) { m_convertGIFImagesToPNG = convert; }
    bool GetRecompressJPEGImages() const { return m_recompressJPEGImages; }
    void SetRecompressJPEGImages(bool recompress) { m_recompressJPEGImages = recompress; }
    bool GetUseSVGAlternatives() const { return m_useSVGAlternatives; }
    void SetUseSVGAlternatives(bool use) { m_useSVGAlternatives = use; }
    int GetImageQuality() const { return m_imageQuality; }
    void SetImageQuality(int quality) { m_imageQuality = quality; }

private:
    struct Decisions
    {
        bool convertToJPEG = false;
        bool convertGIFToPNG = false;
        bool considerScaling = false;
    };
    Decisions Decide(const wxRichTextImageInfo& info, const wxRichTextImageBlock& block) const;
    wxString MakeFilename(const wxString& baseName, const Decisions& decisions,
                          const wxRichTextImageBlock& block) const;

    bool m_flattenImages;
    wxString m_flattenImagesMode;
    bool m_convertToJPEG;
    int m_maxImageWidth;
    int m_maxImageHeight;
    int m_maxImageWidthForOptimization;
    bool m_maxImageWidthPercentage;
    bool m_preserveGIFImages;
    bool m_convertGIFImagesToPNG;
    bool m_recompressJPEGImages;
    bool m_useSVGAlternatives;
    int m_imageQuality;
};

#endif
