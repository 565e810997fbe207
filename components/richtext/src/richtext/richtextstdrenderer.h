// wxRichTextStdRenderer: the standard drawing and measuring of paragraph
// bullets.
#pragma once

#include "richtext/richtextrenderer.h"

class wxRichTextBuffer;

/**
    Draws standard bullet shapes ("standard/circle", "standard/circle-outline",
    "standard/square", "standard/diamond", "standard/triangle") and bullet
    text, and measures both. Bitmap bullets and text effects are left to
    renderers that derive from it.
*/
class wxRichTextStdRenderer : public wxRichTextRenderer
{
    wxDECLARE_CLASS(wxRichTextStdRenderer);

public:
    wxRichTextStdRenderer() = default;

    /** A shape of the size of the character height times the bullet
        proportion, centred on the middle of the last character cell of rect
        and placed by the bullet alignment; an unknown name draws a filled
        circle. */
    bool DrawStandardBullet(wxRichTextParagraph* paragraph, wxDC& dc,
                            const wxRichTextAttr& attr, const wxRect& rect) override;

    /** The text (upper-cased for capitals and small capitals) at the foot of
        rect, placed by the bullet alignment; false for empty text. */
    bool DrawTextBullet(wxRichTextParagraph* paragraph, wxDC& dc, const wxRichTextAttr& attr,
                        const wxRect& rect, const wxString& text) override;

    /// Draws nothing: false.
    bool DrawBitmapBullet(wxRichTextParagraph* paragraph, wxDC& dc,
                          const wxRichTextAttr& attr, const wxRect& rect) override;

    bool EnumerateStandardBulletNames(wxArrayString& bulletNames) override;

    /** The width of a standard bullet (height unchanged), the size of the
        bullet text, 10 x 10 for a bitmap bullet, or the size of "8888." for
        a numbered bullet without text. Always true. */
    bool MeasureBullet(wxRichTextParagraph* paragraph, wxDC& dc, const wxRichTextAttr& attr,
                       wxSize& sz) override;

    /** Sets the bullet's font on dc: the bullet font's face for symbol
        bullets, else the attributes' font (through the buffer's font table
        when there is a buffer), else the normal font; reduced for
        superscript, subscript and small capitals. */
    void SetFontForBullet(wxRichTextBuffer* buffer, wxDC& dc, const wxRichTextAttr& attr);
};
