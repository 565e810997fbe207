// Pasting the clipboard into a stand-alone buffer: the clipboard's best
// format becomes a buffer (and style sheet) of its own, for new documents
// made from the clipboard and for replacing with the clipboard. Also the
// paragraph style that text pasted inside a paragraph takes.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/richtextbinarystorage.h"
#include "richtextutils/richtextcontainer.h"
#include "richtextutils/richtextdrawingclipboard.h"
#include "richtextutils/richtextdrawinginfo.h"
#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextspecial.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextbufferdataobject.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/image.h>

#include <algorithm>
#include <memory>

namespace
{

const wxChar* const kDrawingTemplate = wxS("drawing-object");
const wxChar* const kNormalStyle = wxS("Normal");
const wxChar* const kMathType = wxS("math");
const wxChar* const kDrawingType = wxS("drawing");

bool ClipboardHas(const wxDataFormat& format)
{
    return wxTheClipboard->IsSupported(format);
}

bool ClipboardHas(const wxChar* formatId)
{
    return ClipboardHas(wxDataFormat(formatId));
}

bool ClipboardHasRichText()
{
    return ClipboardHas(wxRichTextBufferDataObject::GetRichTextBufferFormatId()) ||
           ClipboardHas(wxOldRichTextBufferDataObject::GetRichTextBufferFormatId());
}

bool ClipboardHasPlainText()
{
    return ClipboardHas(wxDataFormat(wxDF_TEXT)) || ClipboardHas(wxDataFormat(wxDF_UNICODETEXT));
}

bool DrawingTemplateRegistered()
{
    return wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates()->FindObjectTemplate(
               kDrawingTemplate) != nullptr;
}

// A new paragraph of the "Normal" style at the end of the buffer.
wxRichTextParagraph* AppendNormalParagraph(wxRichTextBuffer& buffer, const wxString& text = wxEmptyString)
{
    wxRichTextAttr attr;
    attr.SetParagraphStyleName(kNormalStyle);
    auto* para = text.empty() ? new wxRichTextParagraph(&buffer, &attr) : new wxRichTextParagraph(text, &buffer, &attr);
    buffer.AppendChild(para);
    return para;
}

// The content and style sheet of a buffer that came from elsewhere become
// `buffer`'s content and `styleSheet`; the foreign sheet is destroyed (or
// left to the buffer that owns it) and detached.
void TakeOverContent(wxRichTextBuffer& from, wxRichTextBuffer& buffer, wxRichTextStyleSheet& styleSheet)
{
    wxRichTextStyleSheet* sheet = from.GetStyleSheet();
    if (sheet && sheet != &styleSheet)
    {
        styleSheet = *sheet;
        from.SetStyleSheet(nullptr);
        if (sheet != from.GetOwnedStyleSheet())
            delete sheet;
    }
    buffer.wxRichTextParagraphLayoutBox::Copy(from);
}

// A buffer handed over by a rich-text data object: tag identifiers made
// unique, then its content taken over.
void TakeOverClipboardBuffer(wxRichTextBuffer* pasted, wxRichTextBuffer& buffer, wxRichTextStyleSheet& styleSheet)
{
    std::unique_ptr<wxRichTextBuffer> owned(pasted);
    RichTextUtilities::MakeTagIdsUnique(*owned);
    TakeOverContent(*owned, buffer, styleSheet);
}

template <typename DataObject> bool PasteRichTextObject(wxRichTextBuffer& buffer, wxRichTextStyleSheet& styleSheet)
{
    DataObject data;
    if (!wxTheClipboard->GetData(data))
        return false;
    wxRichTextBuffer* pasted = data.GetRichTextBuffer();
    if (!pasted)
        return false;
    TakeOverClipboardBuffer(pasted, buffer, styleSheet);
    return true;
}

// A drawing object alone in a new "Normal" paragraph.
void AppendDrawing(wxRichTextBuffer& buffer, const wxString& xml, const wxString& type)
{
    wxRichTextDrawingInfo info(xml, type);
    wxRichTextCtrlEx::PasteAdditionalDrawingObjectFormats(info);

    auto* field = new wxRichTextImageField(wxEmptyString, nullptr);
    field->GetProperties().SetProperty(wxS("object-name"), kDrawingTemplate);
    field->GetProperties().SetProperty(wxS("FieldType"), kDrawingTemplate);
    info.CopyTo(field);
    AppendNormalParagraph(buffer)->AppendChild(field);
}

void AppendImage(wxRichTextBuffer& buffer, const wxRichTextImageBlock& block)
{
    wxRichTextParagraph* para = AppendNormalParagraph(buffer);
    para->AppendChild(new wxRichTextImage(block, para));
    buffer.SetPartialParagraph(true);
}

bool PasteEmbeddedODT(wxRichTextBuffer& buffer, wxRichTextStyleSheet& styleSheet)
{
    wxEmbeddedODTDataObject data;
    if (!wxTheClipboard->GetData(data) || !data.GetODTData().IsOk())
        return false;

    const wxString mimeType = data.GetODTData().GetMimeType().Strip(wxString::both);
    if (mimeType == wxS("application/vnd.oasis.opendocument.formula"))
    {
        const wxString xml = data.GetODTData().GetContentXML();
        if (xml.empty())
            return false;
        AppendDrawing(buffer, xml, kMathType);
        return true;
    }
    if (mimeType == wxS("application/vnd.oasis.opendocument.text"))
    {
        wxRichTextBuffer converted;
        wxString error;
        if (!wxRichTextCtrlEx::ODTToBuffer(data.GetODTData(), converted, styleSheet, error))
            return false;
        TakeOverContent(converted, buffer, styleSheet);
        return true;
    }
    return false;
}

template <typename DataObject> bool PasteDrawingText(wxRichTextBuffer& buffer, const wxString& type)
{
    DataObject data;
    if (!wxTheClipboard->GetData(data))
        return false;
    const wxString xml = data.GetText();
    if (xml.empty())
        return false;
    AppendDrawing(buffer, xml, type);
    buffer.SetPartialParagraph(true);
    return true;
}

bool PasteHTML(wxRichTextBuffer& buffer, wxRichTextStyleSheet& styleSheet)
{
    wxHTMLDataObject data;
    if (!wxTheClipboard->GetData(data))
        return false;
    buffer.SetStyleSheet(&styleSheet);
    wxString error;
    return wxRichTextCtrlEx::HTMLToBuffer(data, buffer, styleSheet, error);
}

bool PastePlainText(wxRichTextBuffer& buffer)
{
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data))
        return false;
    const wxString text = data.GetText();
    if (text.empty())
        return false;

    if ((text.StartsWith(wxS("<mathml ")) || text.StartsWith(wxS("<mml:mathml "))) && DrawingTemplateRegistered())
    {
        AppendDrawing(buffer, text, kMathType);
        buffer.SetPartialParagraph(true);
        return true;
    }

    const wxArrayString lines = wxSplit(text, wxS('\n'), wxS('\0'));
    const bool endsWithLineFeed = text.Last() == wxS('\n');
    const size_t count = endsWithLineFeed ? lines.size() - 1 : lines.size();
    for (size_t i = 0; i < count; ++i)
        AppendNormalParagraph(buffer, lines[i]);
    buffer.SetPartialParagraph(!endsWithLineFeed);
    return true;
}

bool PastePNG(wxRichTextBuffer& buffer)
{
    wxPNGDataObject data;
    if (!wxTheClipboard->GetData(data))
        return false;
    // The bytes come from another program: only a picture that decodes is one.
    wxRichTextImageBlock block(data.GetImageBlock());
    wxImage image;
    if (!block.IsOk() || !block.Load(image))
        return false;
    AppendImage(buffer, block);
    return true;
}

bool PasteBitmap(wxRichTextBuffer& buffer)
{
    wxBitmapDataObject data;
    if (!wxTheClipboard->GetData(data) || !data.GetBitmap().IsOk())
        return false;
    wxImage image = data.GetBitmap().ConvertToImage();
    if (!image.IsOk())
        return false;

    const int maxWidth = wxRichTextEditorContainerWindow::DoGetInsertedPictureSize(image, nullptr);
    if (maxWidth > 0 && image.GetWidth() > maxWidth)
    {
        const long long height = (long long)maxWidth * image.GetHeight() / image.GetWidth();
        // A very wide strip would otherwise come out with no height at all.
        image.Rescale(maxWidth, int(std::max(1LL, height)), wxIMAGE_QUALITY_HIGH);
    }

    wxBitmapType type = wxRichTextCtrlEx::GetPreferredBitmapType();
    if (type == wxBITMAP_TYPE_ANY)
        type = wxBITMAP_TYPE_PNG;
    wxRichTextImageBlock block;
    if (!block.MakeImageBlock(image, type, 80))
        return false;
    AppendImage(buffer, block);
    return true;
}

// The rows in order; the first that yields content wins.
void PasteBestFormat(wxRichTextBuffer& buffer, wxRichTextStyleSheet& styleSheet, int kinds)
{
    if (kinds & RichTextUtilities::PasteKindText)
    {
        if (ClipboardHas(wxRichTextBufferBinaryDataObject::GetRichTextBufferFormatId()) &&
            PasteRichTextObject<wxRichTextBufferBinaryDataObject>(buffer, styleSheet))
            return;
        if (ClipboardHas(wxOldRichTextBufferDataObject::GetRichTextBufferFormatId()))
        {
            if (PasteRichTextObject<wxOldRichTextBufferDataObject>(buffer, styleSheet))
                return;
        }
        else if (ClipboardHas(wxRichTextBufferDataObject::GetRichTextBufferFormatId()) &&
                 PasteRichTextObject<wxRichTextBufferDataObject>(buffer, styleSheet))
            return;

        const bool drawings = DrawingTemplateRegistered();
        if (drawings && ClipboardHas(wxEmbeddedODTDataObject::GetODTDataFormatId()) &&
            PasteEmbeddedODT(buffer, styleSheet))
            return;
        if (drawings && ClipboardHas(wxMathMLDataObject::GetMathMLFormatId()) &&
            PasteDrawingText<wxMathMLDataObject>(buffer, kMathType))
            return;
        if (ClipboardHas(wxDataFormat(wxDF_HTML)) && PasteHTML(buffer, styleSheet))
            return;
        if (drawings && ClipboardHas(wxSVGDataObject::GetSVGFormatId()) &&
            PasteDrawingText<wxSVGDataObject>(buffer, kDrawingType))
            return;
        if (ClipboardHasPlainText() && PastePlainText(buffer))
            return;
    }
    if (kinds & RichTextUtilities::PasteKindImages)
    {
        if (ClipboardHas(wxPNGDataObject::GetPNGFormatId()) && PastePNG(buffer))
            return;
        if (ClipboardHas(wxDataFormat(wxDF_BITMAP)))
            PasteBitmap(buffer);
    }
}

} // namespace

bool RichTextUtilities::CanPasteFromClipboard(int kinds)
{
    if (wxTheClipboard->IsOpened() || !wxTheClipboard->Open())
        return false;

    bool canPaste = false;
    if (kinds & PasteKindText)
        canPaste = ClipboardHas(wxRichTextBufferBinaryDataObject::GetRichTextBufferFormatId()) ||
                   ClipboardHasRichText() || ClipboardHas(wxEmbeddedODTDataObject::GetODTDataFormatId()) ||
                   ClipboardHas(wxMathMLDataObject::GetMathMLFormatId()) || ClipboardHas(wxDataFormat(wxDF_HTML)) ||
                   ClipboardHas(wxSVGDataObject::GetSVGFormatId()) || ClipboardHasPlainText();
    if (!canPaste && (kinds & PasteKindImages))
        canPaste = ClipboardHas(wxPNGDataObject::GetPNGFormatId()) || ClipboardHas(wxDataFormat(wxDF_BITMAP));

    wxTheClipboard->Close();
    return canPaste;
}

bool RichTextUtilities::PasteFromClipboard(wxRichTextBuffer& buffer, wxRichTextStyleSheet& styleSheet, int kinds)
{
    if (!CanPasteFromClipboard(kinds) || !wxTheClipboard->Open())
        return false;

    PasteBestFormat(buffer, styleSheet, kinds);
    buffer.UpdateRanges();

    wxTheClipboard->Close();
    return buffer.GetChildCount() > 0;
}

bool RichTextUtilities::CheckAndSetFirstParagraphStyleToCurrentParagraphStyle(wxRichTextBuffer& pasted,
                                                                              wxRichTextCtrl* ctrl, int position)
{
    // The caret position names the paragraph that the text goes into; read
    // as a character position it would be the previous paragraph when the
    // caret stands at the start of one.
    wxRichTextParagraph* para = GetParagraphAtPositionSafe(ctrl, position, true);
    if (!para)
        return false;
    const wxString styleName = para->GetAttributes().GetParagraphStyleName();
    if (styleName.empty())
        return false;

    auto* first = pasted.GetChildCount() > 0 ? dynamic_cast<wxRichTextParagraph*>(pasted.GetChild(0)) : nullptr;
    if (!first)
        return false;
    pasted.UpdateRanges();
    if (first->GetRange().GetLength() < 2 || long(position) + 1 == para->GetRange().GetStart())
        return false;

    first->GetAttributes().SetParagraphStyleName(styleName);
    return true;
}
