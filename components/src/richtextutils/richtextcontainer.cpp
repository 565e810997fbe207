#include "richtextutils/richtextcontainer.h"

#include "richtextutils/richtextdrawingclipboard.h"
#include "richtextutils/richtextdrawinginfo.h"

#include <wx/clipbrd.h>
#include <wx/intl.h>

// ----------------------------------------------------------------------------
// wxRichTextEditorContainerWindow
// ----------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextEditorContainerWindow, wxPanel);

int wxRichTextEditorContainerWindow::sm_insertedPictureWidth = 600;

wxRichTextEditorContainerWindow::wxRichTextEditorContainerWindow(wxWindow* parent, wxWindowID id,
                                                                 const wxPoint& pos,
                                                                 const wxSize& size, long style,
                                                                 const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
}

int wxRichTextEditorContainerWindow::DoGetInsertedPictureSize(const wxImage& WXUNUSED(image),
                                                              wxRichTextEditorContainerWindow* WXUNUSED(container))
{
    return sm_insertedPictureWidth;
}

// ----------------------------------------------------------------------------
// wxRichTextCtrlEx
// ----------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextCtrlEx, wxRichTextCtrl);

wxBitmapType wxRichTextCtrlEx::sm_preferredBitmapType = wxBITMAP_TYPE_ANY;

bool wxRichTextCtrlEx::HTMLToBuffer(wxHTMLDataObject& WXUNUSED(data), wxRichTextBuffer& WXUNUSED(buffer),
                                    wxRichTextStyleSheet& WXUNUSED(styleSheet), wxString& error,
                                    wxRichTextStyleSheet* WXUNUSED(otherStyleSheet))
{
    error = _("HTML cannot be converted to rich text in this version.");
    return false;
}

bool wxRichTextCtrlEx::ODTToBuffer(const wxEmbeddedODTData& WXUNUSED(data), wxRichTextBuffer& WXUNUSED(buffer),
                                   wxRichTextStyleSheet& WXUNUSED(styleSheet), wxString& error,
                                   wxRichTextStyleSheet* WXUNUSED(otherStyleSheet))
{
    error = _("OpenDocument text cannot be converted to rich text in this version.");
    return false;
}

bool wxRichTextCtrlEx::PasteAdditionalDrawingObjectFormats(wxRichTextDrawingInfo& info)
{
    if (info.GetImageBlock().IsOk())
        return false;

    // Called while a paste holds the clipboard open; on its own it opens it.
    const bool openHere = !wxTheClipboard->IsOpened();
    if (openHere && !wxTheClipboard->Open())
        return false;

    bool added = false;
    if (wxTheClipboard->IsSupported(wxDataFormat(wxPNGDataObject::GetPNGFormatId())))
    {
        wxPNGDataObject png;
        if (wxTheClipboard->GetData(png) && png.GetImageBlock().IsOk())
        {
            info.GetImageBlock() = png.GetImageBlock();
            added = true;
        }
    }

    if (openHere)
        wxTheClipboard->Close();
    return added;
}

// ----------------------------------------------------------------------------
// wxOldRichTextBufferDataObject
// ----------------------------------------------------------------------------

const wxChar* wxOldRichTextBufferDataObject::ms_oldRichTextBufferFormatId = wxS("wxShape");

wxOldRichTextBufferDataObject::wxOldRichTextBufferDataObject(wxRichTextBuffer* richTextBuffer)
    : wxRichTextBufferDataObject(richTextBuffer),
      m_oldFormat(GetRichTextBufferFormatId())
{
    SetFormat(m_oldFormat);
}

wxDataFormat wxOldRichTextBufferDataObject::GetPreferredFormat(Direction WXUNUSED(dir)) const
{
    return m_oldFormat;
}
