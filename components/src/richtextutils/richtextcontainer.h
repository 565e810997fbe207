#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTCONTAINER_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTCONTAINER_H

// The window around an editing control that carries its format tool bar and
// style lists, and the editor's own control. Code below the editor only
// tests for the container by run-time type and reads some of its settings,
// and calls a few of the control's conversions; the editor itself fills
// the rest in.

#include "richtext/richtextbufferdataobject.h"
#include "richtext/richtextctrl.h"

#include <wx/bitmap.h>
#include <wx/panel.h>

class wxEmbeddedODTData;
class wxHTMLDataObject;
class wxImage;
class wxRichTextBuffer;
class wxRichTextDrawingInfo;
class wxRichTextStyleSheet;

class wxRichTextEditorContainerWindow : public wxPanel
{
public:
    wxRichTextEditorContainerWindow() = default;
    wxRichTextEditorContainerWindow(wxWindow* parent, wxWindowID id = wxID_ANY,
                                    const wxPoint& pos = wxDefaultPosition,
                                    const wxSize& size = wxDefaultSize,
                                    long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                                    const wxString& name = wxASCII_STR(wxPanelNameStr));

    /** Points by which the editor enlarges text on screen; automatic style
        names subtract it so that they describe the stored size. */
    int GetFontSizeIncrement() const { return m_fontSizeIncrement; }
    void SetFontSizeIncrement(int increment) { m_fontSizeIncrement = increment; }

    /** Whether typing styles are set through automatic styles. */
    bool GetUseAutomaticStyles() const { return m_useAutomaticStyles; }
    void SetUseAutomaticStyles(bool useAutomaticStyles) { m_useAutomaticStyles = useAutomaticStyles; }

    /** The largest width in pixels that an inserted picture gets, from the
        editor settings (the image and the container may be used to refine
        it). */
    static int DoGetInsertedPictureSize(const wxImage& image, wxRichTextEditorContainerWindow* container);

    /** The editor setting behind DoGetInsertedPictureSize; 600 by default. */
    static int GetInsertedPictureWidth() { return sm_insertedPictureWidth; }
    static void SetInsertedPictureWidth(int width) { sm_insertedPictureWidth = width; }

private:
    int m_fontSizeIncrement = 0;
    bool m_useAutomaticStyles = true;

    static int sm_insertedPictureWidth;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(wxRichTextEditorContainerWindow);
};

/**
    The editor's control. Only its conversions of clipboard content live
    here so far; importing HTML and ODF text belongs to the importers, and
    until they exist those conversions fail with an error text.
*/
class wxRichTextCtrlEx : public wxRichTextCtrl
{
public:
    wxRichTextCtrlEx() = default;

    /** The image type that pasted bitmaps are stored in; wxBITMAP_TYPE_ANY
        (the default) leaves the choice to the caller, which takes PNG. */
    static wxBitmapType GetPreferredBitmapType() { return sm_preferredBitmapType; }
    static void SetPreferredBitmapType(wxBitmapType type) { sm_preferredBitmapType = type; }

    /** Converts clipboard HTML into the buffer; false with `error` set when
        it cannot. */
    static bool HTMLToBuffer(wxHTMLDataObject& data, wxRichTextBuffer& buffer, wxRichTextStyleSheet& styleSheet,
                             wxString& error, wxRichTextStyleSheet* otherStyleSheet = nullptr);

    /** Converts an embedded ODF text document into the buffer, its styles
        going into `styleSheet`; false with `error` set when it cannot. */
    static bool ODTToBuffer(const wxEmbeddedODTData& data, wxRichTextBuffer& buffer,
                            wxRichTextStyleSheet& styleSheet, wxString& error,
                            wxRichTextStyleSheet* otherStyleSheet = nullptr);

    /** Adds to a drawing pasted from the clipboard what other formats on the
        clipboard offer for it: a PNG picture when the drawing has none.
        Whether anything was added. */
    static bool PasteAdditionalDrawingObjectFormats(wxRichTextDrawingInfo& info);

private:
    static wxBitmapType sm_preferredBitmapType;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(wxRichTextCtrlEx);
};

/**
    A rich-text buffer on the clipboard in the older format "wxShape": the
    same rich-text XML as "wxRichText" under the earlier name.
*/
class wxOldRichTextBufferDataObject : public wxRichTextBufferDataObject
{
public:
    /// Takes ownership of the buffer (may be null).
    explicit wxOldRichTextBufferDataObject(wxRichTextBuffer* richTextBuffer = nullptr);

    static const wxChar* GetRichTextBufferFormatId() { return ms_oldRichTextBufferFormatId; }

    wxDataFormat GetPreferredFormat(Direction dir = Get) const override;

private:
    wxDataFormat m_oldFormat;

    static const wxChar* ms_oldRichTextBufferFormatId;
};

#endif
