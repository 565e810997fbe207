#include "richtextutils/richtextiterator.h"

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextcomposite.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextparagraphlayoutbox.h"
#include "richtext/richtexttable.h"

#include <algorithm>

namespace
{

wxRichTextCompositeObject* CompositeParent(const wxRichTextObject* obj)
{
    return obj ? dynamic_cast<wxRichTextCompositeObject*>(obj->GetParent()) : nullptr;
}

// Editable containers: focusable layout boxes. Tables are passed over even
// where the engine lets them take the focus: the caret goes into a cell.
bool IsEditableContainer(const wxRichTextObject* obj)
{
    return dynamic_cast<const wxRichTextParagraphLayoutBox*>(obj) && obj->AcceptsFocus() &&
           !dynamic_cast<const wxRichTextTable*>(obj);
}

} // namespace

wxRichTextIterator::wxRichTextIterator(wxRichTextParagraphLayoutBox* container, int flags)
{
    Init();
    Reset(container, flags);
}

wxRichTextIterator::wxRichTextIterator(const wxRichTextParagraphLayoutBox* container, int flags)
{
    Init();
    Reset(container, flags);
}

void wxRichTextIterator::Init()
{
    m_root = nullptr;
    m_current = nullptr;
    m_next = nullptr;
    m_notStarted = true;
    m_flags = 0;
    m_path.clear();
}

bool wxRichTextIterator::Reset(wxRichTextParagraphLayoutBox* container, int flags)
{
    m_flags = flags;
    m_root = container;
    m_current = nullptr;
    m_next = nullptr;
    m_notStarted = true;
    m_path.clear();
    return m_root != nullptr;
}

bool wxRichTextIterator::Reset(const wxRichTextParagraphLayoutBox* container, int flags)
{
    // The walk itself never changes the tree; only DeleteCurrent* do, and
    // callers that pass a const root don't call them.
    return Reset(const_cast<wxRichTextParagraphLayoutBox*>(container), flags);
}

bool wxRichTextIterator::Reset(int flags)
{
    return m_root ? Reset(m_root, flags) : false;
}

// ---- Paragraph walk --------------------------------------------------------

bool wxRichTextIterator::FirstParagraph()
{
    m_notStarted = false;
    m_current = FindNextParagraphObject(m_root);
    m_next = FindNextParagraphObject(m_current);
    return m_current != nullptr;
}

bool wxRichTextIterator::HasParagraph() const
{
    return dynamic_cast<wxRichTextParagraph*>(m_current) != nullptr;
}

wxRichTextParagraph* wxRichTextIterator::GetCurrentParagraph() const
{
    return dynamic_cast<wxRichTextParagraph*>(m_current);
}

bool wxRichTextIterator::NextParagraph()
{
    m_current = m_next;
    m_next = FindNextParagraphObject(m_current);
    return m_current != nullptr;
}

// ---- Object walk -----------------------------------------------------------

bool wxRichTextIterator::FirstObject(wxRichTextObject* start)
{
    m_notStarted = false;
    m_current = start ? start : FindNextLeafObject(m_root);
    m_next = FindNextLeafObject(m_current);
    return m_current != nullptr;
}

bool wxRichTextIterator::HasObject() const
{
    if (!m_current)
        return false;
    return HasFlag(wxRICHTEXT_ITERATE_ALL_OBJECTS) ||
           !dynamic_cast<wxRichTextParagraph*>(m_current);
}

bool wxRichTextIterator::NextObject()
{
    m_current = m_next;
    m_next = FindNextLeafObject(m_current);
    return m_current != nullptr;
}

// ---- Container walk --------------------------------------------------------

bool wxRichTextIterator::FirstContainer()
{
    m_notStarted = false;
    m_current = m_root;
    m_next = FindNextContainerObject(m_current);
    return m_current != nullptr;
}

bool wxRichTextIterator::HasContainer() const
{
    return m_current && m_current->IsTopLevel();
}

wxRichTextParagraphLayoutBox* wxRichTextIterator::GetCurrentContainer() const
{
    return dynamic_cast<wxRichTextParagraphLayoutBox*>(m_current);
}

bool wxRichTextIterator::NextContainer()
{
    m_current = m_next;
    m_next = FindNextContainerObject(m_current);
    return m_current != nullptr;
}

// ---- Deleting while walking ------------------------------------------------

bool wxRichTextIterator::DeleteCurrentObject()
{
    // The root belongs to the caller (often on the stack): never delete it.
    if (!m_current || m_current == m_root)
        return false;

    // The look-ahead must survive the deletion: step it out of the subtree.
    while (m_next && RichTextUtilities::IsDescendantOf(m_next, m_current))
        m_next = FindNextLeafObject(m_next);

    if (!m_next)
        m_path.clear();
    if (wxRichTextCompositeObject* parent = CompositeParent(m_current))
        parent->RemoveChild(m_current, false);
    delete m_current;
    m_current = nullptr;
    return true;
}

bool wxRichTextIterator::DeleteCurrentParagraph()
{
    if (m_current && HasFlag(wxRICHTEXT_ITERATE_INTO_CONTAINERS))
    {
        while (m_next && RichTextUtilities::IsDescendantOf(m_next, m_current))
            m_next = FindNextParagraphObject(m_next);
    }
    return DeleteCurrentObject();
}

// ---- Look-ahead and position -----------------------------------------------

wxRichTextParagraph* wxRichTextIterator::GetNextParagraph() const
{
    return dynamic_cast<wxRichTextParagraph*>(m_next);
}

wxRichTextParagraphLayoutBox* wxRichTextIterator::GetNextContainer() const
{
    return dynamic_cast<wxRichTextParagraphLayoutBox*>(m_next);
}

bool wxRichTextIterator::SetParagraphPosition(wxRichTextObjectList::compatibility_iterator node)
{
    if (!node)
        return false;
    m_notStarted = false;
    m_current = node->GetData();
    m_next = FindNextParagraphObject(m_current);
    return true;
}

bool wxRichTextIterator::SetObjectPosition(wxRichTextObjectList::compatibility_iterator node)
{
    if (!node)
        return false;
    m_notStarted = false;
    m_current = node->GetData();
    m_next = FindNextLeafObject(m_current);
    return true;
}

int wxRichTextIterator::GetParagraphNumber() const
{
    wxRichTextCompositeObject* parent = CompositeParent(m_current);
    return parent ? parent->GetChildren().IndexOf(m_current) : -1;
}

bool wxRichTextIterator::IsParagraphStart() const
{
    return m_current && !FindPreviousSibling(m_current);
}

bool wxRichTextIterator::IsParagraphEnd() const
{
    return m_current && !FindNextSibling(m_current);
}

// ---- One-step searches -----------------------------------------------------

wxRichTextObject* wxRichTextIterator::FindFirstChild(wxRichTextObject* obj) const
{
    auto* composite = dynamic_cast<wxRichTextCompositeObject*>(obj);
    if (!composite || composite->GetChildCount() == 0)
        return nullptr;
    return composite->GetChildren().GetFirst()->GetData();
}

wxRichTextObject* wxRichTextIterator::FindNextSibling(wxRichTextObject* obj) const
{
    wxRichTextCompositeObject* parent = CompositeParent(obj);
    if (!parent)
        return nullptr;
    wxRichTextObjectList::compatibility_iterator node = parent->GetChildren().Find(obj);
    if (!node || !node->GetNext())
        return nullptr;
    return node->GetNext()->GetData();
}

wxRichTextObject* wxRichTextIterator::FindPreviousSibling(wxRichTextObject* obj) const
{
    wxRichTextCompositeObject* parent = CompositeParent(obj);
    if (!parent)
        return nullptr;
    wxRichTextObjectList::compatibility_iterator node = parent->GetChildren().Find(obj);
    if (!node || !node->GetPrevious())
        return nullptr;
    return node->GetPrevious()->GetData();
}

void wxRichTextIterator::SyncPath(wxRichTextObject* obj) const
{
    if (obj == m_root)
    {
        m_path.clear();
        return;
    }
    if (!m_path.empty() && m_path.back().child == obj)
        return;

    // Climb once, searching each parent's list; later steps reuse the nodes.
    m_path.clear();
    for (wxRichTextObject* x = obj; x != m_root;)
    {
        wxRichTextCompositeObject* parent = CompositeParent(x);
        if (!parent)
            break;
        wxRichTextObjectList::compatibility_iterator node = parent->GetChildren().Find(x);
        if (!node)
            break;
        m_path.push_back({parent, x, node});
        x = parent;
    }
    std::reverse(m_path.begin(), m_path.end());
}

wxRichTextObject* wxRichTextIterator::FindNextObject(wxRichTextObject* obj) const
{
    if (!obj)
        return nullptr;
    SyncPath(obj);

    // Down: the root and everything that is not a nested container are
    // always entered; nested containers only when asked to.
    if (obj == m_root || HasFlag(wxRICHTEXT_ITERATE_INTO_CONTAINERS) || !obj->IsTopLevel())
    {
        auto* composite = dynamic_cast<wxRichTextCompositeObject*>(obj);
        if (composite && composite->GetChildCount() > 0)
        {
            wxRichTextObjectList::compatibility_iterator first = composite->GetChildren().GetFirst();
            m_path.push_back({composite, first->GetData(), first});
            return first->GetData();
        }
    }

    // Across, then up; the walk ends at the root or at an object without
    // parent.
    while (obj != m_root && !m_path.empty())
    {
        PathEntry& entry = m_path.back();
        if (wxRichTextObjectList::compatibility_iterator next = entry.node->GetNext())
        {
            entry.node = next;
            entry.child = next->GetData();
            return entry.child;
        }
        obj = entry.parent;
        m_path.pop_back();
    }
    return nullptr;
}

wxRichTextObject* wxRichTextIterator::FindNextLeafObject(wxRichTextObject* obj) const
{
    const bool all = HasFlag(wxRICHTEXT_ITERATE_ALL_OBJECTS);
    for (obj = FindNextObject(obj); obj; obj = FindNextObject(obj))
    {
        if (all ? obj->GetParent() != nullptr
                : dynamic_cast<wxRichTextParagraph*>(obj->GetParent()) != nullptr)
            return obj;
    }
    return nullptr;
}

wxRichTextObject* wxRichTextIterator::FindNextParagraphObject(wxRichTextObject* obj) const
{
    for (obj = FindNextObject(obj); obj; obj = FindNextObject(obj))
    {
        if (dynamic_cast<wxRichTextParagraph*>(obj))
            return obj;
    }
    return nullptr;
}

wxRichTextObject* wxRichTextIterator::FindNextContainerObject(wxRichTextObject* obj) const
{
    for (obj = FindNextObject(obj); obj; obj = FindNextObject(obj))
    {
        if (IsEditableContainer(obj))
            return obj;
    }
    return nullptr;
}
