// wxRichTextObject: tree navigation, reference counting, invalidation and
// unit conversion. The box model is in richtextboxmodel.cpp.

#include "richtext/richtextobject.h"

#include <wx/dc.h>
#include <wx/txtstrm.h>
#include <wx/listimpl.cpp>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"

WX_DEFINE_LIST(wxRichTextObjectList);

wxIMPLEMENT_CLASS(wxRichTextObject, wxObject);

wxRichTextObject::wxRichTextObject(wxRichTextObject* parent)
    : m_descent(0),
      m_refCount(1),
      m_show(true),
      m_parent(parent),
      m_range(0, 0),
      m_ownRange(0, 0)
{
}

wxRichTextObject::wxRichTextObject(const wxRichTextObject& obj)
    : wxObject(),
      m_descent(0),
      m_refCount(1),
      m_show(true),
      m_parent(nullptr)
{
    Copy(obj);
}

wxRichTextObject::~wxRichTextObject() = default;

void wxRichTextObject::Copy(const wxRichTextObject& obj)
{
    m_size = obj.m_size;
    m_maxSize = obj.m_maxSize;
    m_minSize = obj.m_minSize;
    m_pos = obj.m_pos;
    m_range = obj.m_range;
    m_ownRange = obj.m_ownRange;
    m_attributes = obj.m_attributes;
    m_properties = obj.m_properties;
    m_descent = obj.m_descent;
    m_show = obj.m_show;
}

void wxRichTextObject::Dereference()
{
    --m_refCount;
    if (m_refCount <= 0)
        delete this;
}

int wxRichTextObject::HitTest(wxDC& WXUNUSED(dc),
                              wxRichTextDrawingContext& WXUNUSED(context),
                              const wxPoint& pt, long& textPosition,
                              wxRichTextObject** obj,
                              wxRichTextObject** contextObj, int WXUNUSED(flags))
{
    if (!IsShown())
        return wxRICHTEXT_HITTEST_NONE;

    const wxRect rect = GetRect();
    if (pt.x >= rect.x && pt.x < rect.x + rect.width && pt.y >= rect.y
        && pt.y < rect.y + rect.height)
    {
        if (obj)
            *obj = this;
        if (contextObj)
            *contextObj = GetParentContainer();
        textPosition = GetRange().GetStart();
        return wxRICHTEXT_HITTEST_ON;
    }
    return wxRICHTEXT_HITTEST_NONE;
}

bool wxRichTextObject::FindPosition(wxDC& WXUNUSED(dc),
                                    wxRichTextDrawingContext& WXUNUSED(context),
                                    long WXUNUSED(index), wxPoint& WXUNUSED(pt),
                                    int* WXUNUSED(height),
                                    bool WXUNUSED(forceLineStart))
{
    return false;
}

void wxRichTextObject::CalculateRange(long start, long& end)
{
    end = start;
    m_range.SetRange(start, start);
}

bool wxRichTextObject::IsFloating() const
{
    return GetAttributes().GetTextBoxAttr().IsFloating();
}

int wxRichTextObject::GetFloatDirection() const
{
    return GetAttributes().GetTextBoxAttr().GetFloatMode();
}

void wxRichTextObject::Dump(wxTextOutputStream& stream)
{
    stream << GetClassInfo()->GetClassName() << wxS("\n");
    stream << wxString::Format(wxS("Size: %d,%d. Position: %d,%d, Range: %ld,%ld"),
                               m_size.x, m_size.y, m_pos.x, m_pos.y,
                               m_range.GetStart(), m_range.GetEnd())
           << wxS("\n");

    // An object without a text colour has an invalid colour, whose channels
    // must not be read.
    const wxColour colour = m_attributes.GetTextColour();
    const int red = colour.IsOk() ? colour.Red() : 0;
    const int green = colour.IsOk() ? colour.Green() : 0;
    const int blue = colour.IsOk() ? colour.Blue() : 0;
    stream << wxString::Format(wxS("Text colour: %d,%d,%d."), red, green, blue)
           << wxS("\n");
}

void wxRichTextObject::Invalidate(const wxRichTextRange& invalidRange)
{
    if (invalidRange == wxRICHTEXT_NONE)
        return;

    // Floats are collected early in a layout pass and must keep their size.
    if (!(IsFloating() && wxRichTextBuffer::GetFloatingLayoutMode()))
        SetCachedSize(wxSize(-1, -1));
    SetMaxSize(wxSize(-1, -1));
    SetMinSize(wxSize(-1, -1));
}

wxPoint wxRichTextObject::GetAbsolutePosition() const
{
    wxPoint pt = GetPosition();
    for (const wxRichTextObject* p = GetParent(); p; p = p->GetParent())
        pt += p->GetPosition();
    return pt;
}

// Kind tests in the tree use dynamic_cast: wxDynamicCast static_casts to the
// target class before checking, which is undefined behaviour (and reported by
// the sanitizers) whenever the object is of another class.

wxRichTextParagraphLayoutBox* wxRichTextObject::GetContainer() const
{
    const wxRichTextObject* p = this;
    while (p && !p->IsTopLevel())
        p = p->GetParent();
    if (!p)
        return nullptr;
    return dynamic_cast<wxRichTextParagraphLayoutBox*>(const_cast<wxRichTextObject*>(p));
}

wxRichTextParagraphLayoutBox* wxRichTextObject::GetParentContainer() const
{
    if (GetParent())
        return GetParent()->GetContainer();
    return GetContainer();
}

wxRichTextBuffer* wxRichTextObject::GetBuffer() const
{
    for (const wxRichTextObject* p = this; p; p = p->GetParent())
    {
        wxRichTextBuffer* buffer =
            dynamic_cast<wxRichTextBuffer*>(const_cast<wxRichTextObject*>(p));
        if (buffer)
            return buffer;
    }
    return nullptr;
}

void wxRichTextObject::SetMargins(int margin)
{
    SetMargins(margin, margin, margin, margin);
}

void wxRichTextObject::SetMargins(int leftMargin, int rightMargin, int topMargin,
                                  int bottomMargin)
{
    wxTextAttrDimensions& margins = GetAttributes().GetTextBoxAttr().GetMargins();
    margins.GetLeft().SetValue(leftMargin, wxTEXT_ATTR_UNITS_PIXELS);
    margins.GetRight().SetValue(rightMargin, wxTEXT_ATTR_UNITS_PIXELS);
    margins.GetTop().SetValue(topMargin, wxTEXT_ATTR_UNITS_PIXELS);
    margins.GetBottom().SetValue(bottomMargin, wxTEXT_ATTR_UNITS_PIXELS);
}

int wxRichTextObject::GetLeftMargin() const
{
    return GetAttributes().GetTextBoxAttr().GetMargins().GetLeft().GetValue();
}

int wxRichTextObject::GetRightMargin() const
{
    return GetAttributes().GetTextBoxAttr().GetMargins().GetRight().GetValue();
}

int wxRichTextObject::GetTopMargin() const
{
    return GetAttributes().GetTextBoxAttr().GetMargins().GetTop().GetValue();
}

int wxRichTextObject::GetBottomMargin() const
{
    return GetAttributes().GetTextBoxAttr().GetMargins().GetBottom().GetValue();
}

bool wxRichTextObject::AdjustAttributes(wxRichTextAttr& attr,
                                        wxRichTextDrawingContext& context)
{
    context.ApplyVirtualAttributes(attr, this);
    return true;
}

// Unit conversion. The arithmetic lives with the dimension converter so that
// objects and box attributes convert alike.

int wxRichTextObject::ConvertTenthsMMToPixels(int ppi, int units, double scale)
{
    return wxTextAttrDimensionConverter::ConvertTenthsMMToPixels(ppi, units, scale);
}

int wxRichTextObject::ConvertPixelsToTenthsMM(int ppi, int pixels, double scale)
{
    return wxTextAttrDimensionConverter::ConvertPixelsToTenthsMM(ppi, pixels, scale);
}

int wxRichTextObject::ConvertTenthsMMToPixels(wxDC& dc, int units) const
{
    double scale = 1.0;
    if (const wxRichTextBuffer* buffer = GetBuffer())
        scale = buffer->GetScale() / buffer->GetDimensionScale();
    return ConvertTenthsMMToPixels(wxTextAttrDimensionConverter::GetResolution(dc),
                                   units, scale);
}

int wxRichTextObject::ConvertPixelsToTenthsMM(wxDC& dc, int pixels) const
{
    double scale = 1.0;
    if (const wxRichTextBuffer* buffer = GetBuffer())
        scale = buffer->GetScale();
    return ConvertPixelsToTenthsMM(wxTextAttrDimensionConverter::GetResolution(dc),
                                   pixels, scale);
}

void wxRichTextInvalidateAllExceptFloats(wxRichTextObject* obj)
{
    if (!obj || obj->IsFloating())
        return;

    // The base rule on the object itself, not a composite's recursive one.
    obj->wxRichTextObject::Invalidate(wxRICHTEXT_ALL);

    if (wxRichTextParagraphLayoutBox* box = dynamic_cast<wxRichTextParagraphLayoutBox*>(obj))
        box->DoInvalidate(wxRICHTEXT_ALL);

    if (wxRichTextCompositeObject* composite = dynamic_cast<wxRichTextCompositeObject*>(obj))
    {
        for (wxRichTextObjectList::compatibility_iterator node =
                 composite->GetChildren().GetFirst();
             node; node = node->GetNext())
        {
            wxRichTextObject* child = node->GetData();
            if (child->IsTopLevel() && !child->IsFloating())
                child->Invalidate(wxRICHTEXT_ALL);
            else
                wxRichTextInvalidateAllExceptFloats(child);
        }
    }
}
