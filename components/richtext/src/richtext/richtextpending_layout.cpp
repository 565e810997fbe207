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

// Paragraph layout.

bool wxRichTextParagraph::Layout(wxDC&, wxRichTextDrawingContext&, const wxRect&,
                                 const wxRect&, int)
{
    RICHTEXT_PENDING();
    return false;
}

void wxRichTextParagraph::ApplyParagraphStyle(wxRichTextLine*, const wxRichTextAttr&,
                                              const wxRect&, wxDC&)
{
    RICHTEXT_PENDING();
}

// Paragraph layout box: layout, drawing and hit-testing.

bool wxRichTextParagraphLayoutBox::Draw(wxDC&, wxRichTextDrawingContext&,
                                        const wxRichTextRange&, const wxRichTextSelection&,
                                        const wxRect&, int, int)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::Layout(wxDC&, wxRichTextDrawingContext&, const wxRect&,
                                          const wxRect&, int)
{
    RICHTEXT_PENDING();
    return false;
}

int wxRichTextParagraphLayoutBox::HitTest(wxDC&, wxRichTextDrawingContext&, const wxPoint&,
                                          long&, wxRichTextObject**, wxRichTextObject**, int)
{
    RICHTEXT_PENDING();
    return wxRICHTEXT_HITTEST_NONE;
}

bool wxRichTextParagraphLayoutBox::GetRangeSize(const wxRichTextRange&, wxSize&, int&, wxDC&,
                                                wxRichTextDrawingContext&, int,
                                                const wxPoint&, const wxSize&,
                                                wxArrayInt*) const
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::UpdateFloatingObjects(const wxRect&, wxRichTextObject*)
{
    RICHTEXT_PENDING();
    return false;
}
