// wxRichTextParagraphLayoutBox: construction, copying, range numbering, text
// and invalidation.

#include "richtext/richtextparagraphlayoutbox.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextfloatcollector.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextParagraphLayoutBox, wxRichTextCompositeObject);

wxRichTextParagraphLayoutBox::wxRichTextParagraphLayoutBox(wxRichTextObject* parent)
    : wxRichTextCompositeObject(parent)
{
    Init();
}

wxRichTextParagraphLayoutBox::wxRichTextParagraphLayoutBox(const wxRichTextParagraphLayoutBox& obj)
    : wxRichTextCompositeObject()
{
    Init();
    Copy(obj);
}

wxRichTextParagraphLayoutBox::~wxRichTextParagraphLayoutBox()
{
    delete m_floatCollector;
}

void wxRichTextParagraphLayoutBox::Init()
{
    m_ctrl = nullptr;
    m_defaultAttributes = wxRichTextAttr();
    m_invalidRange = wxRICHTEXT_ALL;
    m_partialParagraph = false;
    m_floatCollector = nullptr;

    // An empty box.
    m_range.SetRange(0, -1);
    m_ownRange.SetRange(0, -1);
}

void wxRichTextParagraphLayoutBox::Copy(const wxRichTextParagraphLayoutBox& obj)
{
    Clear();
    wxRichTextCompositeObject::Copy(obj);
    m_partialParagraph = obj.m_partialParagraph;
    m_defaultAttributes = obj.m_defaultAttributes;
}

void wxRichTextParagraphLayoutBox::Clear()
{
    // Only the buffer a control shows knows its control; the control may
    // point into the content that goes.
    if (m_ctrl)
        m_ctrl->ForgetBufferContent();
    DeleteChildren();
    delete m_floatCollector;
    m_floatCollector = nullptr;
    m_partialParagraph = false;
}

wxRichTextStyleSheet* wxRichTextParagraphLayoutBox::GetStyleSheet() const
{
    const wxRichTextBuffer* buffer = GetBuffer();
    return buffer ? buffer->GetStyleSheet() : nullptr;
}

void wxRichTextParagraphLayoutBox::UpdateRanges()
{
    // A nested box keeps its place in its parent; its content is numbered
    // from 0 either way.
    const long start = GetParent() ? GetRange().GetStart() : 0;
    long end = 0;
    CalculateRange(start, end);
}

int wxRichTextParagraphLayoutBox::GetParagraphCount() const
{
    return int(m_children.GetCount());
}

bool wxRichTextParagraphLayoutBox::SetDefaultStyle(const wxRichTextAttr& style)
{
    m_defaultAttributes = style;
    return true;
}

wxString wxRichTextParagraphLayoutBox::GetText() const
{
    return GetTextForRange(GetOwnRange());
}

wxString wxRichTextParagraphLayoutBox::GetTextForRange(const wxRichTextRange& range) const
{
    wxString text;
    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
         node; node = node->GetNext())
    {
        const wxRichTextObject* child = node->GetData();
        if (child->GetRange().IsOutside(range))
            continue;

        wxRichTextRange childRange = range;
        if (child->IsTopLevel())
            childRange = child->GetOwnRange();
        else
            childRange.LimitTo(child->GetRange());

        text += child->GetTextForRange(childRange);

        // A range that takes in a paragraph's end takes in its line break;
        // the last paragraph never gets one.
        if (childRange.GetEnd() == child->GetRange().GetEnd() && node->GetNext())
            text += wxS("\n");
    }
    return text;
}

void wxRichTextParagraphLayoutBox::Invalidate(const wxRichTextRange& invalidRange)
{
    wxRichTextCompositeObject::Invalidate(invalidRange);
    DoInvalidate(invalidRange);
}

void wxRichTextParagraphLayoutBox::DoInvalidate(const wxRichTextRange& invalidRange)
{
    // Invalidating nothing must not widen the range to start at -1.
    if (invalidRange == wxRICHTEXT_NONE)
        return;

    if (invalidRange == wxRICHTEXT_ALL)
    {
        m_invalidRange = wxRICHTEXT_ALL;
        return;
    }
    if (m_invalidRange == wxRICHTEXT_ALL)
        return;

    if (invalidRange.GetStart() < m_invalidRange.GetStart() || m_invalidRange.GetStart() == -1)
        m_invalidRange.SetStart(invalidRange.GetStart());
    if (invalidRange.GetEnd() > m_invalidRange.GetEnd())
        m_invalidRange.SetEnd(invalidRange.GetEnd());
}

wxRichTextRange wxRichTextParagraphLayoutBox::GetInvalidRange(bool wholeParagraphs) const
{
    if (m_invalidRange == wxRICHTEXT_ALL || m_invalidRange == wxRICHTEXT_NONE || !wholeParagraphs)
        return m_invalidRange;

    wxRichTextRange range = m_invalidRange;
    if (const wxRichTextParagraph* para = GetParagraphAtPosition(range.GetStart()))
        range.SetStart(para->GetRange().GetStart());
    if (const wxRichTextParagraph* para = GetParagraphAtPosition(range.GetEnd()))
        range.SetEnd(para->GetRange().GetEnd());
    return range;
}

void wxRichTextParagraphLayoutBox::InvalidateHierarchy(const wxRichTextRange& invalidRange)
{
    Invalidate(invalidRange);

    if (invalidRange == wxRICHTEXT_NONE)
        return;

    // Each enclosing box is told about the child through which it holds this
    // box, in its own positions.
    const wxRichTextObject* child = this;
    for (wxRichTextObject* parent = GetParent(); parent; parent = parent->GetParent())
    {
        if (wxRichTextParagraphLayoutBox* box = dynamic_cast<wxRichTextParagraphLayoutBox*>(parent))
            box->DoInvalidate(child->GetRange());
        child = parent;
    }
}

int wxRichTextParagraphLayoutBox::GetFloatingObjectCount() const
{
    return m_floatCollector ? m_floatCollector->GetFloatingObjectCount() : 0;
}

bool wxRichTextParagraphLayoutBox::GetFloatingObjects(wxRichTextObjectList& objects) const
{
    if (!m_floatCollector)
        return false;
    return m_floatCollector->GetFloatingObjects(objects);
}
