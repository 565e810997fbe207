// The pixel metrics of one paragraph layout: spacing, indents, line spacing,
// the room a bullet takes and the paragraph's own margins, borders and
// padding, resolved once from its attributes; and the sizes a laid-out
// paragraph reports. Used by paragraph layout only.
#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>

#include "richtext/richtextattr.h"

class wxDC;
class wxRichTextBuffer;
class wxRichTextParagraph;

class wxRichTextParagraphMetrics
{
public:
    /** Resolves attr (the paragraph's combined attributes, adjusted) for dc:
        lengths in tenths of a millimetre become pixels. */
    wxRichTextParagraphMetrics(wxRichTextParagraph& para, wxDC& dc, const wxRichTextAttr& attr);

    /** Sets the paragraph's cached size (widest line end maxWidth, content
        bottom contentBottom), its maximum size (oneLineWidth: all its text on
        one line) and its minimum size, each as a margin box. */
    void SetSizes(wxRichTextParagraph& para, wxDC& dc, int maxWidth, int contentBottom,
                  int oneLineWidth) const;

    /// Sets attr's font (through the buffer's font table) on dc when valid.
    static wxFont SetFont(wxDC& dc, wxRichTextBuffer* buffer, const wxRichTextAttr& attr);

    /// The descent of "X" in the device context's current font.
    static int DescentOfX(wxDC& dc);

    const wxRichTextAttr& attr;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int leftIndent = 0;
    int leftSubIndent = 0; ///< with the bullet's room when it takes one
    int rightIndent = 0;
    int lineSpacing = 0;   ///< added below each line

    // The paragraph's margins, borders and padding together.
    int leftExtra = 0;
    int topExtra = 0;
    int rightExtra = 0;
    int verticalExtra = 0;

    // Where lines start, from the paragraph's outer (margin) edge.
    int startFirst = 0;
    int startSubsequent = 0;

private:
    wxSize MarginBoxSize(wxDC& dc, wxRichTextBuffer* buffer, const wxSize& contentSize) const;
};
