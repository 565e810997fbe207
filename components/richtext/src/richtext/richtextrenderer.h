// wxRichTextRenderer: draws and measures paragraph bullets and text effects.
#pragma once

#include <wx/object.h>
#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;
class wxRichTextAttr;
class wxRichTextObject;
class wxRichTextParagraph;

/**
    Draws bullets and text effects for paragraphs and text runs. The buffer
    holds one renderer for the whole program (wxRichTextBuffer::SetRenderer);
    without one, bullets are simply not drawn.
*/
class wxRichTextRenderer : public wxObject
{
    wxDECLARE_ABSTRACT_CLASS(wxRichTextRenderer);

public:
    wxRichTextRenderer() = default;
    virtual ~wxRichTextRenderer() = default;

    // Virtual operations, in slot order.

    /// Draws a standard bullet shape, named by the attributes' bullet name.
    virtual bool DrawStandardBullet(wxRichTextParagraph* paragraph, wxDC& dc,
                                    const wxRichTextAttr& attr,
                                    const wxRect& rect) = 0;

    /// Draws bullet text (a number, letter or symbol).
    virtual bool DrawTextBullet(wxRichTextParagraph* paragraph, wxDC& dc,
                                const wxRichTextAttr& attr, const wxRect& rect,
                                const wxString& text) = 0;

    /// Draws a bitmap bullet.
    virtual bool DrawBitmapBullet(wxRichTextParagraph* paragraph, wxDC& dc,
                                  const wxRichTextAttr& attr,
                                  const wxRect& rect) = 0;

    /// Appends the names of the standard bullets.
    virtual bool EnumerateStandardBulletNames(wxArrayString& bulletNames) = 0;

    /// True and the bullet's size when the renderer can measure it.
    virtual bool MeasureBullet(wxRichTextParagraph* paragraph, wxDC& dc,
                               const wxRichTextAttr& attr, wxSize& sz) = 0;

    /** Called after a run's last text fragment is drawn when the attributes
        carry text effects; draws nothing here. */
    virtual bool DrawTextEffects(wxRichTextObject* WXUNUSED(obj),
                                 wxDC& WXUNUSED(dc),
                                 const wxRichTextAttr& WXUNUSED(attr),
                                 const wxRect& WXUNUSED(rect))
    {
        return false;
    }
};
