// Placeholder bodies for virtual operations of the object tree whose real
// definitions come with later files of this engine: the XML reading and
// writing, paragraph measuring, layout and drawing, text-run measuring and
// editing, and the layout box's content, style, list and layout operations.
//
// Every virtual operation needs a body for the class's vtable to link, so the
// declarations cannot simply wait. Each placeholder fails an assertion when
// reached and returns a neutral value. Whoever writes the real definition
// deletes the matching placeholder here; the file goes when it is empty.

#include <wx/debug.h>

#include "richtext/richtextparagraphlayoutbox.h"
#include "richtext/richtextimage.h"
#include "richtext/richtexttable.h"

#define RICHTEXT_PENDING() wxFAIL_MSG("this rich-text operation is not available yet")

// Paragraph drawing.

bool wxRichTextParagraph::Draw(wxDC&, wxRichTextDrawingContext&, const wxRichTextRange&,
                               const wxRichTextSelection&, const wxRect&, int, int)
{
    RICHTEXT_PENDING();
    return false;
}

// Box decorations. Objects draw their content without background, shadow,
// borders or outline until the decoration drawing arrives; this one does not
// assert, because every image and box draw reaches it.

bool wxRichTextObject::DrawBoxAttributes(wxDC&, wxRichTextBuffer*, const wxRichTextAttr&,
                                         const wxRect&, int, wxRichTextObject*)
{
    return true;
}

// Table layout and drawing: column widths, row heights, spans and borders.
// The attribute adjustments do not assert: without them a table is drawn
// with the cells' own borders and the table's spacing, as in separate-border
// mode.

bool wxRichTextTable::Layout(wxDC&, wxRichTextDrawingContext&, const wxRect&, const wxRect&, int)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextTable::Draw(wxDC&, wxRichTextDrawingContext&, const wxRichTextRange&,
                           const wxRichTextSelection&, const wxRect&, int, int)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextTable::AdjustAttributes(wxRichTextAttr& attr, wxRichTextDrawingContext& context)
{
    return wxRichTextBox::AdjustAttributes(attr, context);
}

bool wxRichTextCell::AdjustAttributes(wxRichTextAttr& attr, wxRichTextDrawingContext& context)
{
    return wxRichTextBox::AdjustAttributes(attr, context);
}
