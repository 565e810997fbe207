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

// Roman numerals, for list numbering.

namespace {

// The conversion tables, built on first use and released at exit.
wxArrayInt* g_romanValues = nullptr;
wxArrayString* g_romanDigits = nullptr;

} // namespace

wxString wxRichTextDecimalToRoman(long n)
{
    if (n == -1)
    {
        delete g_romanValues;
        delete g_romanDigits;
        g_romanValues = nullptr;
        g_romanDigits = nullptr;
        return wxString();
    }
    if (n <= 0)
        return wxS("0");
    // Roman numerals have no digit above M: a larger number would be a run of
    // n / 1000 Ms, millions of characters for a hostile bullet number.
    if (n > 3999)
        return wxString::Format(wxS("%ld"), n);

    if (!g_romanValues)
    {
        static const int values[] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
        static const wxChar* const digits[] = {wxS("M"),  wxS("CM"), wxS("D"),  wxS("CD"), wxS("C"),
                                               wxS("XC"), wxS("L"),  wxS("XL"), wxS("X"),  wxS("IX"),
                                               wxS("V"),  wxS("IV"), wxS("I")};
        g_romanValues = new wxArrayInt;
        g_romanDigits = new wxArrayString;
        for (size_t i = 0; i < WXSIZEOF(values); i++)
        {
            g_romanValues->Add(values[i]);
            g_romanDigits->Add(digits[i]);
        }
    }

    wxString roman;
    for (size_t i = 0; i < g_romanValues->GetCount(); i++)
    {
        while (n >= (*g_romanValues)[i])
        {
            roman += (*g_romanDigits)[i];
            n -= (*g_romanValues)[i];
        }
    }
    return roman;
}
