// wxRichTextSelection: the ranges of a selection that apply inside one object.
// It walks the object's enclosing containers, so it lives apart from the
// selection's plain list handling.

#include "richtext/richtextproperties.h"

#include "richtext/richtextparagraphlayoutbox.h"

wxRichTextRangeArray wxRichTextSelection::GetSelectionForObject(wxRichTextObject* obj) const
{
    wxRichTextRangeArray ranges;
    if (!IsValid() || !obj)
        return ranges;

    if (obj->GetParentContainer() == m_container)
        return m_ranges;

    // An object inside a nested box (a text box or table cell) counts as
    // selected as a whole when that box lies selected in the selection's
    // container.
    for (wxRichTextParagraphLayoutBox* container = obj->GetContainer();
         container && container->GetParent();)
    {
        wxRichTextParagraphLayoutBox* parentContainer = container->GetParentContainer();
        if (parentContainer == m_container
            && WithinSelection(container->GetRange().GetStart(), m_ranges))
        {
            ranges.Add(obj->GetRange());
            return ranges;
        }
        container = parentContainer;
    }
    return ranges;
}
