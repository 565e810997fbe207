// wxRichTextImage: a picture shown inline in a paragraph.
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

#include "richtext/richtextimageblock.h"
#include "richtext/richtextobject.h"

/**
    The rich-text object that shows an image block inline. It decodes the
    block into a cached bitmap at the size its box attributes and its
    container allow, remembers the picture's own pixel size, and shows a
    small checkerboard placeholder when images are switched off or the bytes
    cannot be decoded.

    With delayed loading (a drawing context setting) the cache stays empty
    until the editor asks again without delay. Nothing is ever reported to
    the user: a picture that cannot be decoded leaves the image in the bad
    state.
*/
class wxRichTextImage : public wxRichTextObject
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextImage);

public:
    enum
    {
        ImageState_Unloaded = 0,
        ImageState_Loaded = 1,
        ImageState_Bad = 2
    };

    explicit wxRichTextImage(wxRichTextObject* parent = nullptr);
    /// Holds the image encoded as PNG.
    wxRichTextImage(const wxImage& image, wxRichTextObject* parent = nullptr,
                    wxRichTextAttr* charStyle = nullptr);
    /// Holds a copy of the block.
    wxRichTextImage(const wxRichTextImageBlock& imageBlock, wxRichTextObject* parent = nullptr,
                    wxRichTextAttr* charStyle = nullptr);
    wxRichTextImage(const wxRichTextImage& obj);
    ~wxRichTextImage() override;

    wxRichTextImage& operator=(const wxRichTextImage& obj)
    {
        if (this != &obj)
            Copy(obj);
        return *this;
    }

    void Init();

    // Overrides.

    /** Draws the box attributes around the cached size and the cached bitmap
        in the content rectangle, greyed when the image is selected; without a
        cache, outlines the content rectangle. A vertical alignment of centre
        or bottom moves the image down within a taller rectangle. */
    bool Draw(wxDC& dc, wxRichTextDrawingContext& context, const wxRichTextRange& range,
              const wxRichTextSelection& selection, const wxRect& rect, int descent,
              int style) override;

    /** Loads the cache for the parent rectangle's size; false, changing
        nothing, when that fails. The margin box around the image becomes
        the cached, minimum and maximum size; rect's position the position. */
    bool Layout(wxDC& dc, wxRichTextDrawingContext& context, const wxRect& rect,
                const wxRect& parentRect, int style) override;

    /** The margin box around the image. A picture that cannot be loaded
        measures 0 x 0 and still succeeds; false only for a range outside the
        image's. */
    bool GetRangeSize(const wxRichTextRange& range, wxSize& size, int& descent, wxDC& dc,
                      wxRichTextDrawingContext& context, int flags,
                      const wxPoint& position = wxPoint(0, 0),
                      const wxSize& parentSize = wxDefaultSize,
                      wxArrayInt* partialExtents = nullptr) const override;

    /// The cached bitmap's scaled size in pixels; empty without a cache.
    wxTextAttrSize GetNaturalSize() const override;

    bool IsFloatable() const override { return true; }
    bool IsAtomic() const override { return true; }

    bool CanEditProperties() const override { return true; }
    /** Shows the object properties dialog for the image; on OK, applies its
        attributes through the buffer's control (with undo, replacing the
        image's attributes) when the control is editable. */
    bool EditProperties(wxWindow* parent, wxRichTextBuffer* buffer) override;
    wxString GetPropertiesMenuLabel() const override;

    bool ImportFromXML(wxRichTextBuffer* buffer, wxXmlNode* node,
                       wxRichTextXMLHandler* handler, bool* recurse) override;
    bool ExportXML(wxOutputStream& stream, int indent, wxRichTextXMLHandler* handler) override;
    bool ExportXML(wxXmlNode* parent, wxRichTextXMLHandler* handler) override;
    wxString GetXMLNodeName() const override { return wxS("image"); }

    wxRichTextObject* Clone() const override { return new wxRichTextImage(*this); }

    // Added virtual operations, in slot order.

    /** Makes the cache match the size the image may take now; true when a
        usable picture is cached (or, with delayed loading, will be). The
        size the image takes is returned in retImageSize. resetCache decodes
        again; parentSize, when given, is the size of the container the image
        sits in (else the grandparent's cached size is used). */
    virtual bool LoadImageCache(wxDC& dc, wxRichTextDrawingContext& context,
                                wxSize& retImageSize, bool resetCache = false,
                                const wxSize& parentSize = wxDefaultSize);

    /** Scales image (decoded from the block when not valid) into the cache at
        size. changed says whether the cache had to be remade. With
        delayLoading the cache is only emptied. */
    virtual bool LoadAndScaleImageCache(wxImage& image, const wxSize& size, bool delayLoading,
                                        bool& changed);

    // Accessors.

    /// The object part, the block and the picture's own size; the cache is
    /// not copied.
    void Copy(const wxRichTextImage& obj);

    const wxRichTextImageBlock& GetImageBlock() const { return m_imageBlock; }
    wxRichTextImageBlock& GetImageBlock() { return m_imageBlock; }

    const wxBitmap& GetImageCache() const { return m_imageCache; }
    void SetImageCache(const wxBitmap& bitmap) { m_imageCache = bitmap; }

    /// Empties the cache and forgets the picture's size: the image is
    /// unloaded again.
    void ResetImageCache();

    /// The decoded picture's own pixel size; (-1, -1) until first decoded.
    wxSize GetOriginalImageSize() const { return m_originalImageSize; }
    void SetOriginalImageSize(const wxSize& sz) { m_originalImageSize = sz; }

    int GetImageState() const { return m_imageState; }
    void SetImageState(int state) { m_imageState = state; }

protected:
    wxRichTextImageBlock m_imageBlock;
    wxBitmap m_imageCache;
    wxSize m_originalImageSize;
    int m_imageState;
};
