#include "richtextutils/richtextutilities.h"

#include "richtext/richtextaction.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextcomposite.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextimageblock.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextparagraphlayoutbox.h"
#include "richtext/richtexttable.h"
#include "richtextutils/richtextimagefield.h"

#include <wx/tokenzr.h>

#include <climits>
#include <typeinfo>

namespace
{
wxString JoinAddress(const wxArrayInt& indices)
{
    wxString result;
    for (size_t i = 0; i < indices.GetCount(); ++i)
    {
        if (i > 0)
            result += wxS(".");
        result << indices[i];
    }
    return result;
}
} // namespace

wxString RichTextUtilities::CreateSubParagraphAddress(wxRichTextParagraph* top,
                                                      wxRichTextParagraph* inner)
{
    if (!top || !inner || inner == top)
        return wxString();
    wxArrayInt indices;
    wxRichTextObject* child = inner;
    while (true)
    {
        auto* parent = dynamic_cast<wxRichTextCompositeObject*>(child->GetParent());
        if (!parent)
            return wxString();
        const int index = parent->GetChildren().IndexOf(child);
        if (index == wxNOT_FOUND)
            return wxString();
        indices.Insert(index, 0);
        if (parent == top)
            return JoinAddress(indices);
        child = parent;
    }
}

wxString RichTextUtilities::CreateSubParagraphAddress(wxRichTextObject* obj)
{
    if (!obj)
        return wxString();
    auto* start = dynamic_cast<wxRichTextParagraph*>(obj);
    if (!start)
        start = dynamic_cast<wxRichTextParagraph*>(obj->GetParent());
    if (!start)
        return wxString();

    // The top-level paragraph is exactly a paragraph whose parent has no parent.
    wxRichTextParagraph* topLevel = nullptr;
    for (wxRichTextObject* o = start; o; o = o->GetParent())
    {
        if (typeid(*o) == typeid(wxRichTextParagraph) && o->GetParent() &&
            !o->GetParent()->GetParent())
        {
            topLevel = static_cast<wxRichTextParagraph*>(o);
            break;
        }
    }
    if (!topLevel || topLevel == start)
        return wxString();
    return CreateSubParagraphAddress(topLevel, start);
}

wxRichTextParagraph* RichTextUtilities::GetSubParagraphFromAddress(wxRichTextParagraph* top,
                                                                   const wxString& address)
{
    if (!top)
        return nullptr;
    if (address.empty())
        return top;
    wxRichTextObject* current = top;
    wxStringTokenizer tokens(address, wxS("."), wxTOKEN_RET_EMPTY_ALL);
    while (tokens.HasMoreTokens())
    {
        wxString piece = tokens.GetNextToken();
        piece.Trim(true).Trim(false);
        long index = -1;
        auto* composite = dynamic_cast<wxRichTextCompositeObject*>(current);
        if (!composite || !piece.ToLong(&index) || index < 0 ||
            static_cast<size_t>(index) >= composite->GetChildCount())
            return nullptr;
        current = composite->GetChild(static_cast<size_t>(index));
        if (!current || !current->IsComposite())
            return nullptr;
    }
    return dynamic_cast<wxRichTextParagraph*>(current);
}

wxString RichTextUtilities::CreateOverallAddress(wxRichTextObject* obj, wxRichTextBuffer& buffer,
                                                 wxRichTextObject* outer, long position, int index)
{
    wxString result;
    const wxRichTextObjectAddress inner(&buffer, obj);
    for (int i : inner.GetAddress())
        result << i << wxS(".");
    result << position << wxS(".") << index;
    if (outer)
    {
        const wxRichTextObjectAddress outerAddress(outer->GetBuffer(), outer);
        for (int i : outerAddress.GetAddress())
            result << wxS(".") << i;
    }
    return result;
}

wxString RichTextUtilities::CreateStringFromAddress(const wxRichTextObjectAddress& address)
{
    return JoinAddress(address.GetAddress());
}

wxRichTextObjectAddress RichTextUtilities::CreateAddressFromString(const wxString& str)
{
    wxRichTextObjectAddress address;
    if (str.empty())
        return address;
    wxStringTokenizer tokens(str, wxS("."), wxTOKEN_RET_EMPTY_ALL);
    while (tokens.HasMoreTokens())
    {
        wxString piece = tokens.GetNextToken();
        piece.Trim(true).Trim(false);
        long value = 0;
        if (!piece.ToLong(&value) || value < INT_MIN || value > INT_MAX)
            value = 0;
        address.GetAddress().Add(static_cast<int>(value));
    }
    return address;
}
