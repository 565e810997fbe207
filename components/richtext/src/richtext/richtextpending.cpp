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

#define RICHTEXT_PENDING() wxFAIL_MSG("this rich-text operation is not available yet")

// Rich-text XML of the base object.

bool wxRichTextObject::ImportFromXML(wxRichTextBuffer*, wxXmlNode*, wxRichTextXMLHandler*, bool*)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextObject::ExportXML(wxOutputStream&, int, wxRichTextXMLHandler*)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextObject::ExportXML(wxXmlNode*, wxRichTextXMLHandler*)
{
    RICHTEXT_PENDING();
    return false;
}

// Paragraph drawing, layout, measuring, positions and editing.

bool wxRichTextParagraph::Draw(wxDC&, wxRichTextDrawingContext&, const wxRichTextRange&,
                               const wxRichTextSelection&, const wxRect&, int, int)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraph::Layout(wxDC&, wxRichTextDrawingContext&, const wxRect&,
                                 const wxRect&, int)
{
    RICHTEXT_PENDING();
    return false;
}

int wxRichTextParagraph::HitTest(wxDC&, wxRichTextDrawingContext&, const wxPoint&, long&,
                                 wxRichTextObject**, wxRichTextObject**, int)
{
    RICHTEXT_PENDING();
    return wxRICHTEXT_HITTEST_NONE;
}

bool wxRichTextParagraph::FindPosition(wxDC&, wxRichTextDrawingContext&, long, wxPoint&,
                                       int*, bool)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraph::GetRangeSize(const wxRichTextRange&, wxSize&, int&, wxDC&,
                                       wxRichTextDrawingContext&, int, const wxPoint&,
                                       const wxSize&, wxArrayInt*) const
{
    RICHTEXT_PENDING();
    return false;
}

void wxRichTextParagraph::CalculateRange(long start, long& end)
{
    RICHTEXT_PENDING();
    end = start;
}

void wxRichTextParagraph::ApplyParagraphStyle(wxRichTextLine*, const wxRichTextAttr&,
                                              const wxRect&, wxDC&)
{
    RICHTEXT_PENDING();
}

bool wxRichTextParagraph::InsertText(long, const wxString&)
{
    RICHTEXT_PENDING();
    return false;
}

wxRichTextObject* wxRichTextParagraph::SplitAt(long, wxRichTextObject**)
{
    RICHTEXT_PENDING();
    return nullptr;
}

void wxRichTextParagraph::MoveToList(wxRichTextObject*, wxRichTextObjectList&)
{
    RICHTEXT_PENDING();
}

void wxRichTextParagraph::MoveFromList(wxRichTextObjectList&)
{
    RICHTEXT_PENDING();
}

// Text runs: measuring, drawing, splitting, merging and XML.

bool wxRichTextPlainText::Draw(wxDC&, wxRichTextDrawingContext&, const wxRichTextRange&,
                               const wxRichTextSelection&, const wxRect&, int, int)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextPlainText::Layout(wxDC&, wxRichTextDrawingContext&, const wxRect&,
                                 const wxRect&, int)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextPlainText::GetRangeSize(const wxRichTextRange&, wxSize&, int&, wxDC&,
                                       wxRichTextDrawingContext&, int, const wxPoint&,
                                       const wxSize&, wxArrayInt*) const
{
    RICHTEXT_PENDING();
    return false;
}

wxRichTextObject* wxRichTextPlainText::DoSplit(long)
{
    RICHTEXT_PENDING();
    return nullptr;
}

void wxRichTextPlainText::CalculateRange(long start, long& end)
{
    RICHTEXT_PENDING();
    end = start;
}

bool wxRichTextPlainText::DeleteRange(const wxRichTextRange&)
{
    RICHTEXT_PENDING();
    return false;
}

wxString wxRichTextPlainText::GetTextForRange(const wxRichTextRange&) const
{
    RICHTEXT_PENDING();
    return wxString();
}

bool wxRichTextPlainText::CanMerge(wxRichTextObject*, wxRichTextDrawingContext&) const
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextPlainText::Merge(wxRichTextObject*, wxRichTextDrawingContext&)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextPlainText::CanSplit(wxRichTextDrawingContext&) const
{
    RICHTEXT_PENDING();
    return false;
}

wxRichTextObject* wxRichTextPlainText::Split(wxRichTextDrawingContext&)
{
    RICHTEXT_PENDING();
    return this;
}

void wxRichTextPlainText::Dump(wxTextOutputStream&)
{
    RICHTEXT_PENDING();
}

bool wxRichTextPlainText::ImportFromXML(wxRichTextBuffer*, wxXmlNode*, wxRichTextXMLHandler*,
                                        bool*)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextPlainText::ExportXML(wxOutputStream&, int, wxRichTextXMLHandler*)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextPlainText::ExportXML(wxXmlNode*, wxRichTextXMLHandler*)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextPlainText::AdjustAttributes(wxRichTextAttr&, wxRichTextDrawingContext&)
{
    RICHTEXT_PENDING();
    return false;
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

// Paragraph layout box: building and copying content, lookups.

wxRichTextRange wxRichTextParagraphLayoutBox::AddParagraph(const wxString&, wxRichTextAttr*)
{
    RICHTEXT_PENDING();
    return wxRICHTEXT_NONE;
}

wxRichTextRange wxRichTextParagraphLayoutBox::AddImage(const wxImage&, wxRichTextAttr*)
{
    RICHTEXT_PENDING();
    return wxRICHTEXT_NONE;
}

wxRichTextRange wxRichTextParagraphLayoutBox::AddParagraphs(const wxString&, wxRichTextAttr*)
{
    RICHTEXT_PENDING();
    return wxRICHTEXT_NONE;
}

bool wxRichTextParagraphLayoutBox::InsertFragment(long, wxRichTextParagraphLayoutBox&)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::CopyFragment(const wxRichTextRange&,
                                                wxRichTextParagraphLayoutBox&)
{
    RICHTEXT_PENDING();
    return false;
}

wxRichTextParagraph* wxRichTextParagraphLayoutBox::GetParagraphAtPosition(long, bool) const
{
    RICHTEXT_PENDING();
    return nullptr;
}

wxRichTextLine* wxRichTextParagraphLayoutBox::GetLineAtPosition(long, bool) const
{
    RICHTEXT_PENDING();
    return nullptr;
}

wxRichTextLine* wxRichTextParagraphLayoutBox::GetLineAtYPosition(int) const
{
    RICHTEXT_PENDING();
    return nullptr;
}

wxSize wxRichTextParagraphLayoutBox::GetLineSizeAtPosition(long, bool) const
{
    RICHTEXT_PENDING();
    return wxSize(0, 0);
}

int wxRichTextParagraphLayoutBox::GetLineCount() const
{
    RICHTEXT_PENDING();
    return 0;
}

wxRichTextParagraph* wxRichTextParagraphLayoutBox::GetParagraphForLine(wxRichTextLine*) const
{
    RICHTEXT_PENDING();
    return nullptr;
}

// Paragraph layout box: deleting, text, positions and lines.

bool wxRichTextParagraphLayoutBox::DeleteRange(const wxRichTextRange&)
{
    RICHTEXT_PENDING();
    return false;
}

void wxRichTextParagraphLayoutBox::Reset()
{
    RICHTEXT_PENDING();
}

void wxRichTextParagraphLayoutBox::PrepareContent(wxRichTextParagraphLayoutBox&)
{
    RICHTEXT_PENDING();
}

long wxRichTextParagraphLayoutBox::GetVisibleLineNumber(long, bool, bool) const
{
    RICHTEXT_PENDING();
    return -1;
}

wxRichTextLine* wxRichTextParagraphLayoutBox::GetLineForVisibleLineNumber(long) const
{
    RICHTEXT_PENDING();
    return nullptr;
}

wxRichTextObject* wxRichTextParagraphLayoutBox::GetLeafObjectAtPosition(long) const
{
    RICHTEXT_PENDING();
    return nullptr;
}

wxRichTextParagraph* wxRichTextParagraphLayoutBox::GetParagraphAtLine(long) const
{
    RICHTEXT_PENDING();
    return nullptr;
}

int wxRichTextParagraphLayoutBox::GetParagraphLength(long) const
{
    RICHTEXT_PENDING();
    return 0;
}

wxString wxRichTextParagraphLayoutBox::GetParagraphText(long) const
{
    RICHTEXT_PENDING();
    return wxString();
}

long wxRichTextParagraphLayoutBox::XYToPosition(long, long) const
{
    RICHTEXT_PENDING();
    return -1;
}

bool wxRichTextParagraphLayoutBox::PositionToXY(long, long*, long*) const
{
    RICHTEXT_PENDING();
    return false;
}

// Paragraph layout box: styles and properties.

bool wxRichTextParagraphLayoutBox::SetStyle(const wxRichTextRange&, const wxRichTextAttr&, int)
{
    RICHTEXT_PENDING();
    return false;
}

void wxRichTextParagraphLayoutBox::SetStyle(wxRichTextObject*, const wxRichTextAttr&, int)
{
    RICHTEXT_PENDING();
}

bool wxRichTextParagraphLayoutBox::GetStyle(long, wxRichTextAttr&)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::GetUncombinedStyle(long, wxRichTextAttr&)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::DoGetStyle(long, wxRichTextAttr&, bool)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::GetStyleForRange(const wxRichTextRange&, wxRichTextAttr&)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::SetProperties(const wxRichTextRange&,
                                                 const wxRichTextProperties&, int)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::HasCharacterAttributes(const wxRichTextRange&,
                                                          const wxRichTextAttr&) const
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::HasParagraphAttributes(const wxRichTextRange&,
                                                          const wxRichTextAttr&) const
{
    RICHTEXT_PENDING();
    return false;
}

// Paragraph layout box: style sheets, lists and numbering.

bool wxRichTextParagraphLayoutBox::ApplyStyleSheet(wxRichTextStyleSheet*)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::SetListStyle(const wxRichTextRange&,
                                                wxRichTextListStyleDefinition*, int, int, int)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::SetListStyle(const wxRichTextRange&, const wxString&, int,
                                                int, int)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::ClearListStyle(const wxRichTextRange&, int)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::NumberList(const wxRichTextRange&,
                                              wxRichTextListStyleDefinition*, int, int, int)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::NumberList(const wxRichTextRange&, const wxString&, int, int,
                                              int)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::PromoteList(int, const wxRichTextRange&,
                                               wxRichTextListStyleDefinition*, int, int)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::PromoteList(int, const wxRichTextRange&, const wxString&,
                                               int, int)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::DoNumberList(const wxRichTextRange&, const wxRichTextRange&,
                                                int, wxRichTextListStyleDefinition*, int, int,
                                                int)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::FindNextParagraphNumber(wxRichTextParagraph*,
                                                           wxRichTextAttr&) const
{
    RICHTEXT_PENDING();
    return false;
}

// Paragraph layout box: undoable property change and XML.

bool wxRichTextParagraphLayoutBox::SetObjectPropertiesWithUndo(wxRichTextObject&,
                                                               const wxRichTextProperties&,
                                                               wxRichTextObject*)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::ImportFromXML(wxRichTextBuffer*, wxXmlNode*,
                                                 wxRichTextXMLHandler*, bool*)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::ExportXML(wxOutputStream&, int, wxRichTextXMLHandler*)
{
    RICHTEXT_PENDING();
    return false;
}

bool wxRichTextParagraphLayoutBox::ExportXML(wxXmlNode*, wxRichTextXMLHandler*)
{
    RICHTEXT_PENDING();
    return false;
}
