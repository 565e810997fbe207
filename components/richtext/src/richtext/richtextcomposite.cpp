// wxRichTextCompositeObject: the owned child list and the recursive
// operations every container shares.

#include "richtext/richtextcomposite.h"

#include <wx/txtstrm.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"

wxIMPLEMENT_CLASS(wxRichTextCompositeObject, wxRichTextObject);

wxRichTextCompositeObject::wxRichTextCompositeObject(wxRichTextObject* parent)
    : wxRichTextObject(parent)
{
}

wxRichTextCompositeObject::wxRichTextCompositeObject(const wxRichTextCompositeObject& obj)
    : wxRichTextObject()
{
    Copy(obj);
}

wxRichTextCompositeObject::~wxRichTextCompositeObject()
{
    DeleteChildren();
}

wxRichTextRange wxRichTextCompositeObject::ChildRangeToMeasure(const wxRichTextObject* child,
                                                               const wxRichTextRange& range)
{
    if (child->IsTopLevel())
        return child->GetOwnRange();
    wxRichTextRange limited = range;
    limited.LimitTo(child->GetRange());
    return limited;
}

wxRichTextObject* wxRichTextCompositeObject::GetChild(size_t n) const
{
    if (n >= m_children.GetCount())
        return nullptr;
    return m_children.Item(n)->GetData();
}

size_t wxRichTextCompositeObject::AppendChild(wxRichTextObject* child)
{
    m_children.Append(child);
    child->SetParent(this);
    return m_children.GetCount() - 1;
}

bool wxRichTextCompositeObject::InsertChild(wxRichTextObject* child,
                                            wxRichTextObject* inFrontOf)
{
    wxRichTextObjectList::compatibility_iterator node;
    if (inFrontOf)
        node = m_children.Find(inFrontOf);

    if (node)
        m_children.Insert(node, child);
    else
        m_children.Insert(child);
    child->SetParent(this);
    return true;
}

bool wxRichTextCompositeObject::RemoveChild(wxRichTextObject* child, bool deleteChild)
{
    wxRichTextObjectList::compatibility_iterator node = m_children.Find(child);
    if (!node)
        return false;

    m_children.Erase(node);
    if (deleteChild)
        delete child;
    return true;
}

bool wxRichTextCompositeObject::DeleteChildren()
{
    // Empty the list first so that no child is reachable through it while
    // the children are being released.
    wxRichTextObjectList children;
    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
         node; node = node->GetNext())
    {
        children.Append(node->GetData());
    }
    m_children.Clear();

    for (wxRichTextObjectList::compatibility_iterator node = children.GetFirst();
         node; node = node->GetNext())
    {
        node->GetData()->Dereference();
    }
    return true;
}

void wxRichTextCompositeObject::Copy(const wxRichTextCompositeObject& obj)
{
    wxRichTextObject::Copy(obj);

    DeleteChildren();

    for (wxRichTextObjectList::compatibility_iterator node = obj.m_children.GetFirst();
         node; node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData()->Clone();
        if (child)
        {
            child->SetParent(this);
            m_children.Append(child);
        }
    }
}

wxRichTextObject* wxRichTextCompositeObject::GetChildAtPosition(long pos) const
{
    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
         node; node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        if (child->GetRange().GetStart() == pos)
            return child;
    }
    return nullptr;
}

void wxRichTextCompositeObject::CalculateRange(long start, long& end)
{
    // A top-level object numbers its content from 0 and takes one position.
    long current = IsTopLevel() ? 0 : start;
    long lastEnd = current;

    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
         node; node = node->GetNext())
    {
        long childEnd = 0;
        node->GetData()->CalculateRange(current, childEnd);
        lastEnd = childEnd;
        current = childEnd + 1;
    }

    const bool empty = m_children.IsEmpty();
    if (IsTopLevel())
    {
        end = start;
        m_range.SetRange(start, start);
        m_ownRange.SetRange(0, empty ? -1 : lastEnd);
    }
    else
    {
        end = empty ? lastEnd - 1 : lastEnd;
        m_range.SetRange(start, end);
    }
}

bool wxRichTextCompositeObject::DeleteRange(const wxRichTextRange& range)
{
    wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
    while (node)
    {
        wxRichTextObjectList::compatibility_iterator next = node->GetNext();
        wxRichTextObject* child = node->GetData();

        if (!child->GetRange().IsOutside(range))
        {
            // A top-level child takes a single position: a range that touches
            // it covers it, so it goes whole and is not edited inside.
            if (!child->IsTopLevel())
                child->DeleteRange(range);

            if (child->IsEmpty()
                || (range.GetStart() <= child->GetRange().GetStart()
                    && range.GetEnd() >= child->GetRange().GetEnd()))
            {
                m_children.Erase(node);
                child->Dereference();
            }
        }
        node = next;
    }
    return true;
}

wxString wxRichTextCompositeObject::GetTextForRange(const wxRichTextRange& range) const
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
    }
    return text;
}

bool wxRichTextCompositeObject::GetRangeSize(const wxRichTextRange& range, wxSize& size,
                                             int& descent, wxDC& dc,
                                             wxRichTextDrawingContext& context,
                                             int flags, const wxPoint& position,
                                             const wxSize& parentSize,
                                             wxArrayInt* partialExtents) const
{
    if (!range.IsWithin(GetRange()))
        return false;

    wxSize sz;
    wxArrayInt childExtents;
    wxArrayInt* childExtentsPtr = partialExtents ? &childExtents : nullptr;

    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
         node; node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        if (child->GetRange().IsOutside(range))
            continue;

        // A float is placed by the float collector: it takes no room in the
        // line, but keeps the extents aligned with positions.
        if (child->IsFloating() && wxRichTextBuffer::GetFloatingLayoutMode())
        {
            if (partialExtents)
            {
                const int last = partialExtents->IsEmpty() ? 0 : partialExtents->Last();
                partialExtents->Add(last);
            }
            continue;
        }

        const wxRichTextRange rangeToUse = ChildRangeToMeasure(child, range);

        wxSize childSize;
        int childDescent = 0;
        bool used = false;
        if ((flags & wxRICHTEXT_HEIGHT_ONLY) && child->GetCachedSize().y != 0)
        {
            childSize = child->GetCachedSize();
            childDescent = child->GetDescent();
            used = true;
        }
        else if (child->GetRangeSize(rangeToUse, childSize, childDescent, dc, context,
                                     flags, wxPoint(position.x + sz.x, position.y),
                                     parentSize, childExtentsPtr))
        {
            used = true;
        }

        if (used)
        {
            sz.y = wxMax(sz.y, childSize.y);
            sz.x += childSize.x;
            descent = wxMax(descent, childDescent);

            if ((flags & wxRICHTEXT_CACHE_SIZE)
                && (rangeToUse == child->GetRange() || child->IsTopLevel()))
            {
                child->SetCachedSize(childSize);
                child->SetDescent(childDescent);
            }

            if (partialExtents)
            {
                const int last = partialExtents->IsEmpty() ? 0 : partialExtents->Last();
                for (size_t i = 0; i < childExtents.GetCount(); i++)
                    partialExtents->Add(childExtents[i] + last);
            }
        }
        childExtents.Clear();
    }

    size = sz;
    return true;
}

int wxRichTextCompositeObject::HitTest(wxDC& dc, wxRichTextDrawingContext& context,
                                       const wxPoint& pt, long& textPosition,
                                       wxRichTextObject** obj,
                                       wxRichTextObject** contextObj, int flags)
{
    if (!IsShown())
        return wxRICHTEXT_HITTEST_NONE;

    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
         node; node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        if (!child->IsShown())
            continue;

        int result;
        if (child->IsTopLevel() && (flags & wxRICHTEXT_HITTEST_NO_NESTED_OBJECTS))
            result = child->wxRichTextObject::HitTest(dc, context, pt, textPosition,
                                                      obj, contextObj, flags);
        else
            result = child->HitTest(dc, context, pt, textPosition, obj, contextObj,
                                    flags);
        if (result != wxRICHTEXT_HITTEST_NONE)
            return result;
    }
    return wxRICHTEXT_HITTEST_NONE;
}

bool wxRichTextCompositeObject::FindPosition(wxDC& dc, wxRichTextDrawingContext& context,
                                             long index, wxPoint& pt, int* height,
                                             bool forceLineStart)
{
    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
         node; node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        // A top-level child numbers its own positions.
        if (child->IsTopLevel())
            continue;
        if (child->FindPosition(dc, context, index, pt, height, forceLineStart))
            return true;
    }
    return false;
}

void wxRichTextCompositeObject::Invalidate(const wxRichTextRange& invalidRange)
{
    wxRichTextObject::Invalidate(invalidRange);

    const bool special = invalidRange == wxRICHTEXT_ALL || invalidRange == wxRICHTEXT_NONE;
    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
         node; node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        if (!special && child->GetRange().IsOutside(invalidRange))
            continue;

        // All of a nested box's content is laid out again.
        if (child->IsTopLevel())
            child->Invalidate(invalidRange == wxRICHTEXT_NONE ? wxRICHTEXT_NONE
                                                              : wxRICHTEXT_ALL);
        else
            child->Invalidate(invalidRange);
    }
}

void wxRichTextCompositeObject::Move(const wxPoint& pt)
{
    const wxPoint offset = pt - GetPosition();
    SetPosition(pt);

    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
         node; node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        child->Move(child->GetPosition() + offset);
    }
}

namespace
{

/// The node holding obj, searching forwards from `from`. Split pieces are
/// always inserted after the run they come from.
wxRichTextObjectList::compatibility_iterator
FindNodeFrom(wxRichTextObjectList::compatibility_iterator from, wxRichTextObject* obj)
{
    while (from && from->GetData() != obj)
        from = from->GetNext();
    return from;
}

} // namespace

bool wxRichTextCompositeObject::Defragment(wxRichTextDrawingContext& context,
                                           const wxRichTextRange& range)
{
    const bool all = range == wxRICHTEXT_ALL;

    wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
    while (node)
    {
        wxRichTextObject* child = node->GetData();
        if (!all && child->GetRange().IsOutside(range))
        {
            node = node->GetNext();
            continue;
        }

        if (wxRichTextCompositeObject* composite = dynamic_cast<wxRichTextCompositeObject*>(child))
        {
            composite->Defragment(context);
            node = node->GetNext();
            continue;
        }

        if (context.GetVirtualAttributesEnabled())
        {
            // Virtual sub-range attributes may break a run into pieces first;
            // the walk goes on from the last piece.
            if (child->CanSplit(context))
            {
                child = child->Split(context);
                node = FindNodeFrom(node, child);
                if (!node)
                    break;
            }

            wxRichTextObjectList::compatibility_iterator next = node->GetNext();
            if (!next)
            {
                node = node->GetNext();
                continue;
            }

            wxRichTextObject* nextChild = next->GetData();
            wxRichTextObject* nextChunk = nextChild;
            if (nextChild->CanSplit(context))
                nextChunk = nextChild->Split(context);

            if (child->CanMerge(nextChild, context) && child->Merge(nextChild, context))
            {
                m_children.Erase(next);
                nextChild->Dereference();
                // Stay on this node to take in further pieces, unless the
                // next child was split: then go on from its last piece.
                if (nextChunk != nextChild)
                    node = FindNodeFrom(node->GetNext(), nextChunk);
            }
            else if (nextChunk != nextChild)
                node = FindNodeFrom(next, nextChunk);
            else
                node = node->GetNext();
        }
        else
        {
            wxRichTextObjectList::compatibility_iterator next = node->GetNext();
            if (next && child->CanMerge(next->GetData(), context)
                && child->Merge(next->GetData(), context))
            {
                // Stay on this node, so that a whole run of mergeable pieces
                // collapses into the first.
                wxRichTextObject* nextChild = next->GetData();
                m_children.Erase(next);
                nextChild->Dereference();
            }
            else
                node = node->GetNext();
        }
    }

    // Drop the runs that lost all their text. A container stays even when it
    // is empty: an erased paragraph would make the next undo join the
    // paragraphs around it, and an erased cell would leave a hole in its
    // table's grid. The last child stays too, so that a paragraph always
    // keeps a run to type into.
    node = m_children.GetFirst();
    while (node && m_children.GetCount() > 1)
    {
        wxRichTextObjectList::compatibility_iterator next = node->GetNext();
        wxRichTextObject* child = node->GetData();
        if ((all || !child->GetRange().IsOutside(range)) && child->IsEmpty()
            && !child->IsComposite())
        {
            m_children.Erase(node);
            child->Dereference();
        }
        node = next;
    }
    return true;
}

void wxRichTextCompositeObject::Dump(wxTextOutputStream& stream)
{
    wxRichTextObject::Dump(stream);
    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst();
         node; node = node->GetNext())
    {
        node->GetData()->Dump(stream);
    }
}
