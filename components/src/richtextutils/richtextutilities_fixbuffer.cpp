// Rewriting the style names that a document uses after a style-sheet merge
// renamed styles, and the attribute access it shares with the merges.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/richtextfootnotes.h"
#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextiterator.h"
#include "richtextutils/richtextspecial.h"

#include "richtext/richtextimage.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextparagraphlayoutbox.h"

namespace
{
// The rename lists of one fix-up, looked up by kind.
struct Renames
{
    const wxArrayString& oldPara;
    const wxArrayString& newPara;
    const wxArrayString& oldChar;
    const wxArrayString& newChar;
    const wxArrayString& oldBox;
    const wxArrayString& newBox;
    const wxArrayString& oldList;
    const wxArrayString& newList;
};

// The new name for `name`, or false when the old list does not hold it.
bool Renamed(const wxString& name, const wxArrayString& oldNames, const wxArrayString& newNames, wxString& newName)
{
    if (name.empty())
        return false;
    const int idx = oldNames.Index(name, true);
    if (idx == wxNOT_FOUND || size_t(idx) >= newNames.GetCount())
        return false;
    newName = newNames[size_t(idx)];
    return true;
}

// Renames the character and box style names of `attr`; true when one changed.
bool FixLeafAttributes(wxRichTextAttr& attr, const Renames& renames)
{
    bool changed = false;
    wxString newName;
    if (Renamed(attr.GetCharacterStyleName(), renames.oldChar, renames.newChar, newName))
    {
        attr.SetCharacterStyleName(newName);
        changed = true;
    }
    if (Renamed(attr.GetTextBoxAttr().GetBoxStyleName(), renames.oldBox, renames.newBox, newName))
    {
        attr.GetTextBoxAttr().SetBoxStyleName(newName);
        changed = true;
    }
    return changed;
}

// A footnote's own content is renamed in its scratch buffer and stored back.
void FixFootnote(wxRichTextObject* obj, const Renames& renames)
{
    if (!dynamic_cast<wxRichTextImage*>(obj) && !dynamic_cast<wxRichTextField*>(obj))
        return;
    if (!wxRichTextSpecialObject::IsSpecialObject(obj, wxS("footnote")))
        return;
    wxRichTextSpecialObject special(obj, wxString());
    wxRichTextFootnote note(true, special);
    RichTextUtilities::FixBuffer(note.GetParagraphs(), renames.oldPara, renames.newPara, renames.oldChar,
                                 renames.newChar, renames.oldBox, renames.newBox, renames.oldList, renames.newList);
    note.CopyTo(special);
    special.Apply(obj, true);
}

void FixParagraph(wxRichTextParagraph* para, const Renames& renames)
{
    wxRichTextAttr& attr = para->GetAttributes();
    wxString newName;
    if (Renamed(attr.GetParagraphStyleName(), renames.oldPara, renames.newPara, newName))
        attr.SetParagraphStyleName(newName);
    if (Renamed(attr.GetListStyleName(), renames.oldList, renames.newList, newName))
        attr.SetListStyleName(newName);

    for (wxRichTextObject* child : para->GetChildren())
    {
        if (dynamic_cast<wxRichTextImageField*>(child))
        {
            // An image field keeps its formatting in its properties.
            wxRichTextAttr fieldAttr = RichTextUtilities::GetAttributes(child);
            if (FixLeafAttributes(fieldAttr, renames))
                RichTextUtilities::SetAttributes(child, fieldAttr);
        }
        else
        {
            FixLeafAttributes(child->GetAttributes(), renames);
            FixFootnote(child, renames);
        }
    }
}
} // namespace

bool RichTextUtilities::FixBuffer(wxRichTextParagraphLayoutBox& box, const wxArrayString& oldParaNames,
                                  const wxArrayString& newParaNames, const wxArrayString& oldCharNames,
                                  const wxArrayString& newCharNames, const wxArrayString& oldBoxNames,
                                  const wxArrayString& newBoxNames, const wxArrayString& oldListNames,
                                  const wxArrayString& newListNames)
{
    if (oldParaNames.IsEmpty() && oldCharNames.IsEmpty() && oldListNames.IsEmpty() && oldBoxNames.IsEmpty())
        return true;

    const Renames renames = {oldParaNames, newParaNames, oldCharNames, newCharNames,
                             oldBoxNames,  newBoxNames,  oldListNames, newListNames};
    wxRichTextIterator it(&box, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
        FixParagraph(it.GetCurrentParagraph(), renames);
    return true;
}

wxRichTextAttr RichTextUtilities::GetAttributes(wxRichTextObject* obj)
{
    if (const wxRichTextImageField* field = dynamic_cast<const wxRichTextImageField*>(obj))
        return field->GetAttributesFromProperties();
    return obj ? obj->GetAttributes() : wxRichTextAttr();
}

void RichTextUtilities::SetAttributes(wxRichTextObject* obj, const wxRichTextAttr& attr)
{
    if (wxRichTextImageField* field = dynamic_cast<wxRichTextImageField*>(obj))
        field->SetAttributesToProperties(attr);
    else if (obj)
        obj->SetAttributes(attr);
}
