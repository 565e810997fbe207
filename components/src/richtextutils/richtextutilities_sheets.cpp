// Property matching, plain attribute copies and the advanced attributes kept
// in the properties of objects and style definitions.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/richtextadvancedattr.h"

#include "richtext/richtextparagraph.h"
#include "richtext/richtextparagraphlayoutbox.h"
#include "richtext/richtextproperties.h"
#include "richtext/richtextstyles.h"

wxTextAttr wxMakeTextAttrEx(const wxRichTextAttr& attr, wxRichTextFontTable* WXUNUSED(fontTable))
{
    return wxTextAttr(attr);
}

bool RichTextUtilities::PartialPropertyMatch(const wxRichTextProperties& wanted, const wxRichTextProperties& other)
{
    for (size_t i = 0; i < wanted.GetCount(); i++)
    {
        const int idx = other.Find(wanted[i].GetName());
        if (idx != -1 && other[size_t(idx)] != wanted[i])
            return false;
    }
    return true;
}

wxRichTextAdvancedAttr RichTextUtilities::GetAdvancedAttributes(wxRichTextObject* obj)
{
    wxRichTextAdvancedAttr attr;
    attr.CopyFrom(obj);
    return attr;
}

void RichTextUtilities::SetAdvancedAttributes(wxRichTextObject* obj, const wxRichTextAdvancedAttr& attr)
{
    if (obj)
        attr.CopyTo(obj->GetProperties());
}

void RichTextUtilities::SetAdvancedAttributes(wxRichTextStyleDefinition* def, const wxRichTextAdvancedAttr& attr)
{
    if (def)
        attr.CopyTo(def->GetProperties());
}

bool RichTextUtilities::GetAdvancedStyleForRange(wxRichTextParagraphLayoutBox* box, const wxRichTextRange& range,
                                                 wxRichTextAdvancedAttr& attr)
{
    attr.Init();
    if (!box)
        return false;

    // Paragraphs and their children collect against separate clashing and
    // absent records, so that a run without drop caps does not cancel its
    // paragraph's.
    wxRichTextAdvancedAttr paraClashing, paraAbsent, childClashing, childAbsent;
    for (wxRichTextObject* child : box->GetChildren())
    {
        wxRichTextParagraph* para = dynamic_cast<wxRichTextParagraph*>(child);
        if (!para || para->GetRange().IsOutside(range))
            continue;
        attr.CollectCommonAttributes(GetAdvancedAttributes(para), paraClashing, paraAbsent);
        for (wxRichTextObject* leaf : para->GetChildren())
        {
            if (leaf->GetRange().IsOutside(range))
                continue;
            const wxRichTextAdvancedAttr leafAttr = GetAdvancedAttributes(leaf);
            if (!leafAttr.IsDefault())
                attr.CollectCommonAttributes(leafAttr, childClashing, childAbsent);
        }
    }
    return true;
}
