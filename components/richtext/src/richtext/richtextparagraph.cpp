// wxRichTextParagraph: construction, copying and the services paragraphs,
// runs and layout boxes share. Measuring, layout, drawing and editing of
// paragraphs, and the text run (richtextplaintext*.cpp), live in their own
// files.

#include "richtext/richtextparagraph.h"

#include <wx/dc.h>

#include "richtext/richtextparagraphlayoutbox.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextParagraph, wxRichTextCompositeObject);

const wxChar wxRichTextLineBreakChar = static_cast<wxChar>(29);

wxArrayInt wxRichTextParagraph::sm_defaultTabs;

// wxRichTextParagraph

wxRichTextParagraph::wxRichTextParagraph(wxRichTextObject* parent, wxRichTextAttr* style)
    : wxRichTextCompositeObject(parent),
      m_impactedByFloatingObjects(-1)
{
    if (style)
        SetAttributes(*style);
}

wxRichTextParagraph::wxRichTextParagraph(const wxString& text, wxRichTextObject* parent,
                                         wxRichTextAttr* paraStyle,
                                         wxRichTextAttr* charStyle)
    : wxRichTextCompositeObject(parent),
      m_impactedByFloatingObjects(-1)
{
    if (paraStyle)
        SetAttributes(*paraStyle);

    AppendChild(new wxRichTextPlainText(text, this, charStyle));
}

wxRichTextParagraph::wxRichTextParagraph(const wxRichTextParagraph& obj)
    : wxRichTextCompositeObject(),
      m_impactedByFloatingObjects(-1)
{
    Copy(obj);
}

wxRichTextParagraph::~wxRichTextParagraph()
{
    ClearLines();
}

void wxRichTextParagraph::ClearLines()
{
    WX_CLEAR_LIST(wxRichTextLineList, m_cachedLines);
}

void wxRichTextParagraph::Copy(const wxRichTextParagraph& obj)
{
    wxRichTextCompositeObject::Copy(obj);
}

wxRichTextAttr wxRichTextParagraph::GetCombinedAttributes(bool includingBoxAttr) const
{
    wxRichTextAttr attr;
    wxRichTextParagraphLayoutBox* box = dynamic_cast<wxRichTextParagraphLayoutBox*>(GetParent());
    if (box)
    {
        attr = box->GetBasicStyle();
        if (!includingBoxAttr)
        {
            // The container draws its own box and background.
            attr.GetTextBoxAttr().Reset();
            if (attr.HasBackgroundColour())
            {
                attr.SetBackgroundColour(wxColour());
                attr.RemoveFlag(wxTEXT_ATTR_BACKGROUND_COLOUR);
            }
        }
        wxRichTextApplyStyle(attr, GetAttributes());
    }
    else
        attr = GetAttributes();

    return attr;
}

wxRichTextAttr wxRichTextParagraph::GetCombinedAttributes(const wxRichTextAttr& contentStyle,
                                                          bool includingBoxAttr) const
{
    wxRichTextAttr attr = GetCombinedAttributes(includingBoxAttr);
    wxRichTextApplyStyle(attr, contentStyle);
    return attr;
}

wxRichTextObject* wxRichTextParagraph::FindObjectAtPosition(long position)
{
    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
         node; node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        const wxRichTextRange& range = child->GetRange();
        // Testing the ends as well finds an empty child at the position.
        if (range.Contains(position) || range.GetStart() == position
            || range.GetEnd() == position)
        {
            return child;
        }
    }
    return nullptr;
}

void wxRichTextParagraph::InitDefaultTabs()
{
    // Every centimetre from 0 to 19 cm, in tenths of a millimetre. Starting
    // from an empty array keeps a second start-up from doubling the stops.
    sm_defaultTabs.Clear();
    for (int i = 0; i < 20; i++)
        sm_defaultTabs.Add(i * 100);
}

void wxRichTextParagraph::ClearDefaultTabs()
{
    sm_defaultTabs.Clear();
}

// Device-context setters.

void wxCheckSetFont(wxDC& dc, const wxFont& font)
{
    dc.SetFont(font);
}

void wxCheckSetBrush(wxDC& dc, const wxBrush& brush)
{
    const wxBrush& current = dc.GetBrush();
    if (current.IsOk() && brush.IsOk() && current.GetStyle() == brush.GetStyle()
        && current.GetColour() == brush.GetColour())
    {
        return;
    }
    dc.SetBrush(brush);
}

void wxCheckSetPen(wxDC& dc, const wxPen& pen)
{
    const wxPen& current = dc.GetPen();
    if (current.IsOk() && pen.IsOk() && current.GetWidth() == pen.GetWidth()
        && current.GetStyle() == pen.GetStyle() && current.GetColour() == pen.GetColour())
    {
        return;
    }
    dc.SetPen(pen);
}
