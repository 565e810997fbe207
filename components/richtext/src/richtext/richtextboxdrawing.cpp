// wxRichTextParagraphLayoutBox: drawing the box, its floats and the visible
// paragraphs, and hit-testing them. Both rely on the positions and sizes of
// the last layout, with paragraphs ordered from top to bottom.

#include "richtext/richtextparagraphlayoutbox.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextfloatcollector.h"

bool wxRichTextParagraphLayoutBox::Draw(wxDC& dc, wxRichTextDrawingContext& context,
                                        const wxRichTextRange& range,
                                        const wxRichTextSelection& selection,
                                        const wxRect& rect, int descent, int style)
{
    context.SetLayingOut(false);

    if (!IsShown())
        return true;

    wxRichTextAttr attr(GetAttributes());
    AdjustAttributes(attr, context);
    const wxRect boxRect(GetPosition(), GetCachedSize());

    // A nested box lying in a selected range of its container is drawn as
    // selected.
    int flags = style;
    if (selection.IsValid() && GetParentContainer() != this
        && selection.GetContainer() == GetParentContainer()
        && selection.WithinSelection(GetRange().GetStart(), this))
        flags |= wxRICHTEXT_DRAW_SELECTED;

    // The document itself never gets guidelines.
    if (!GetParent())
        flags &= ~wxRICHTEXT_DRAW_GUIDELINES;
    DrawBoxAttributes(dc, GetBuffer(), attr, boxRect, flags, this);

    DrawFloats(dc, context, range, selection, rect, descent, style);

    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        if (!child || !child->IsShown() || child->GetRange().IsOutside(range))
            continue;

        const wxRect childRect(child->GetPosition(), child->GetCachedSize());
        const wxRichTextRange childRange = child->IsTopLevel() ? child->GetOwnRange() : range;

        if (!(style & wxRICHTEXT_DRAW_IGNORE_CACHE))
        {
            // Paragraphs go down the page: the first below the visible area
            // ends the drawing; those above it are passed over.
            if (childRect.GetTop() > rect.GetBottom())
                break;
            if (childRect.GetBottom() < rect.GetTop())
                continue;
        }
        child->Draw(dc, context, childRange, selection, rect, descent, style);
    }
    return true;
}

void wxRichTextParagraphLayoutBox::DrawFloats(wxDC& dc, wxRichTextDrawingContext& context,
                                              const wxRichTextRange& range,
                                              const wxRichTextSelection& selection,
                                              const wxRect& rect, int descent, int style)
{
    if (wxRichTextBuffer::GetFloatingLayoutMode() && m_floatCollector)
        m_floatCollector->Draw(dc, context, range, selection, rect, descent, style);
}

int wxRichTextParagraphLayoutBox::HitTest(wxDC& dc, wxRichTextDrawingContext& context,
                                          const wxPoint& pt, long& textPosition,
                                          wxRichTextObject** obj,
                                          wxRichTextObject** contextObj, int flags)
{
    if (!IsShown())
        return wxRICHTEXT_HITTEST_NONE;

    // Floats lie over the text beside them: they are asked first.
    if (wxRichTextBuffer::GetFloatingLayoutMode() && m_floatCollector
        && !(flags & wxRICHTEXT_HITTEST_NO_FLOATING_OBJECTS))
    {
        const int result =
            m_floatCollector->HitTest(dc, context, pt, textPosition, obj, contextObj, flags);
        if (result != wxRICHTEXT_HITTEST_NONE)
            return result;
    }

    return wxRichTextCompositeObject::HitTest(dc, context, pt, textPosition, obj, contextObj,
                                              flags);
}
