// wxRichTextImage: construction, copying, layout, measuring, drawing and
// editing; and the layout box's AddImage. The display cache is in
// richtextimagecache.cpp.

#include "richtext/richtextimage.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/toplevel.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextformatdlg.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextImage, wxRichTextObject);

wxRichTextImage::wxRichTextImage(wxRichTextObject* parent) : wxRichTextObject(parent)
{
    Init();
}

wxRichTextImage::wxRichTextImage(const wxImage& image, wxRichTextObject* parent,
                                 wxRichTextAttr* charStyle)
    : wxRichTextObject(parent)
{
    Init();
    m_imageBlock.MakeImageBlockDefaultQuality(image, wxBITMAP_TYPE_PNG);
    if (charStyle)
        SetAttributes(*charStyle);
}

wxRichTextImage::wxRichTextImage(const wxRichTextImageBlock& imageBlock, wxRichTextObject* parent,
                                 wxRichTextAttr* charStyle)
    : wxRichTextObject(parent)
{
    Init();
    m_imageBlock = imageBlock;
    if (charStyle)
        SetAttributes(*charStyle);
}

wxRichTextImage::wxRichTextImage(const wxRichTextImage& obj) : wxRichTextObject(obj)
{
    Init();
    Copy(obj);
}

wxRichTextImage::~wxRichTextImage() {}

void wxRichTextImage::Init()
{
    m_originalImageSize = wxSize(-1, -1);
    m_imageState = ImageState_Unloaded;
}

void wxRichTextImage::Copy(const wxRichTextImage& obj)
{
    wxRichTextObject::Copy(obj);
    m_imageBlock = obj.m_imageBlock;
    m_originalImageSize = obj.m_originalImageSize;
}

wxString wxRichTextImage::GetPropertiesMenuLabel() const
{
    return _("&Picture");
}

bool wxRichTextImage::Layout(wxDC& dc, wxRichTextDrawingContext& context, const wxRect& rect,
                             const wxRect& parentRect, int WXUNUSED(style))
{
    wxSize imageSize;
    if (!LoadImageCache(dc, context, imageSize, false, parentRect.GetSize()))
        return false;

    wxRichTextAttr attr(GetAttributes());
    AdjustAttributes(attr, context);

    wxRect marginRect, borderRect, contentRect(wxPoint(0, 0), imageSize), paddingRect, outlineRect;
    GetBoxRects(dc, GetBuffer(), attr, marginRect, borderRect, contentRect, paddingRect,
                outlineRect);

    const wxSize objectSize = marginRect.GetSize();
    SetCachedSize(objectSize);
    SetMaxSize(objectSize);
    SetMinSize(objectSize);
    SetPosition(rect.GetPosition());
    return true;
}

bool wxRichTextImage::GetRangeSize(const wxRichTextRange& range, wxSize& size, int& descent,
                                   wxDC& dc, wxRichTextDrawingContext& context,
                                   int WXUNUSED(flags), const wxPoint& WXUNUSED(position),
                                   const wxSize& parentSize, wxArrayInt* partialExtents) const
{
    if (!range.IsWithin(GetRange()))
        return false;

    descent = 0;

    // Measuring fills the cache as layout would.
    wxRichTextImage* self = const_cast<wxRichTextImage*>(this);
    wxSize imageSize;
    if (!self->LoadImageCache(dc, context, imageSize, false, parentSize))
    {
        size = wxSize(0, 0);
        if (partialExtents)
            partialExtents->Add(0);
        return true;
    }

    wxRichTextAttr attr(GetAttributes());
    self->AdjustAttributes(attr, context);

    wxRect marginRect, borderRect, contentRect(wxPoint(0, 0), imageSize), paddingRect, outlineRect;
    GetBoxRects(dc, GetBuffer(), attr, marginRect, borderRect, contentRect, paddingRect,
                outlineRect);

    size = marginRect.GetSize();
    if (partialExtents)
        partialExtents->Add(size.x);
    return true;
}

bool wxRichTextImage::Draw(wxDC& dc, wxRichTextDrawingContext& context,
                           const wxRichTextRange& WXUNUSED(range),
                           const wxRichTextSelection& selection, const wxRect& rect,
                           int WXUNUSED(descent), int WXUNUSED(style))
{
    if (!IsShown())
        return true;

    wxRichTextAttr attr(GetAttributes());
    AdjustAttributes(attr, context);

    wxPoint position = rect.GetPosition();
    const int spare = rect.height - GetCachedSize().y;
    const wxTextBoxAttr& box = attr.GetTextBoxAttr();
    if (box.HasVerticalAlignment() && spare > 0)
    {
        if (box.GetVerticalAlignment() == wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_CENTRE)
            position.y += spare / 2;
        else if (box.GetVerticalAlignment() == wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_BOTTOM)
            position.y += spare;
    }

    wxRichTextBuffer* buffer = GetBuffer();
    wxRect marginRect(position, GetCachedSize());
    DrawBoxAttributes(dc, buffer, attr, marginRect);

    wxRect borderRect, contentRect, paddingRect, outlineRect;
    GetBoxRects(dc, buffer, attr, marginRect, borderRect, contentRect, paddingRect, outlineRect);

    const bool selected = selection.WithinSelection(GetRange().GetStart(), this);
    if (m_imageCache.IsOk())
    {
        if (selected)
            dc.DrawBitmap(m_imageCache.ConvertToDisabled(255), contentRect.GetTopLeft(), true);
        else
            dc.DrawBitmap(m_imageCache, contentRect.GetTopLeft(), true);
    }
    else
    {
        dc.SetPen(selected ? *wxMEDIUM_GREY_PEN : *wxLIGHT_GREY_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(contentRect);
    }
    return true;
}

bool wxRichTextImage::EditProperties(wxWindow* parent, wxRichTextBuffer* buffer)
{
    return wxRichTextObjectPropertiesDialog::EditObject(this, parent, buffer, _("Picture Properties"));
}

// The layout box's picture paragraph. The paragraph is made as AddParagraph
// makes one, so that it takes the same paragraph style and box reset; its
// empty text run carries the character style over to the image that takes
// its place.

wxRichTextRange wxRichTextParagraphLayoutBox::AddImage(const wxImage& image,
                                                       wxRichTextAttr* paraStyle)
{
    wxRichTextParagraphLayoutBox::AddParagraph(wxEmptyString, paraStyle);
    wxRichTextParagraph* para = dynamic_cast<wxRichTextParagraph*>(GetChildren().GetLast()->GetData());
    if (!para)
        return wxRICHTEXT_NONE;

    wxRichTextAttr charStyle;
    if (wxRichTextObject* run = para->GetChild(0))
    {
        charStyle = run->GetAttributes();
        para->RemoveChild(run, true);
    }
    para->AppendChild(new wxRichTextImage(image, para, &charStyle));
    UpdateRanges();
    return para->GetRange();
}
