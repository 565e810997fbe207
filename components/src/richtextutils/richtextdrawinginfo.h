#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTDRAWINGINFO_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTDRAWINGINFO_H

// The description of a drawing held in an image field: its SVG or MathML
// code and the picture that shows it. Only what pasting a drawing needs is
// here; the drawing editor adds labels, resources and time stamps.

#include "richtext/richtextimageblock.h"

#include <wx/string.h>

class wxRichTextField;

class wxRichTextDrawingInfo
{
public:
    wxRichTextDrawingInfo() = default;
    /// `type` is "math" for MathML code, "drawing" for SVG code.
    wxRichTextDrawingInfo(const wxString& xml, const wxString& type) { SetXML(xml, type); }

    /// Sets the code of that kind; the type becomes the drawing's type.
    void SetXML(const wxString& xml, const wxString& type);

    /// "math" or "drawing".
    const wxString& GetType() const { return m_type; }
    const wxString& GetSVG() const { return m_svg; }
    const wxString& GetMathML() const { return m_mathML; }

    /// The picture shown for the drawing; empty until one is known.
    wxRichTextImageBlock& GetImageBlock() { return m_imageBlock; }
    const wxRichTextImageBlock& GetImageBlock() const { return m_imageBlock; }

    /// Writes the code (payloads "svg" and "mathml") and the picture into an
    /// image field; false, changing nothing, for any other field.
    bool CopyTo(wxRichTextField* field) const;

private:
    wxString m_type;
    wxString m_svg;
    wxString m_mathML;
    wxRichTextImageBlock m_imageBlock;
};

#endif
