// Box formatting of objects: reading and writing it wherever an object's
// kind keeps it, comparing it, applying it with borders, and naming what an
// edit in the box properties dialog changed.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/autostyles.h"
#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextmediainfo.h"
#include "richtextutils/richtextspecial.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtexttable.h"

namespace
{

const wxString MediaObjectName = wxS("media-object");

bool IsMediaObject(wxRichTextObject* obj)
{
    return wxRichTextSpecialObject::IsSpecialObject(obj, MediaObjectName);
}

void ClearBoxStyleName(wxRichTextAttr& attr)
{
    attr.GetTextBoxAttr().SetBoxStyleName(wxEmptyString);
    attr.GetTextBoxAttr().RemoveFlag(wxTEXT_BOX_ATTR_BOX_STYLE_NAME);
}

void RemoveBackgroundColour(wxRichTextAttr& attr)
{
    attr.SetFlags(attr.GetFlags() & ~wxTEXT_ATTR_BACKGROUND_COLOUR);
}

bool HasBoxStyleName(const wxRichTextAttr& attr)
{
    return attr.GetTextBoxAttr().HasBoxStyleName() && !attr.GetTextBoxAttr().GetBoxStyleName().empty();
}

wxRichTextAttr MergedBoxStyle(wxRichTextStyleSheet* sheet, const wxString& name, bool& found)
{
    wxRichTextBoxStyleDefinition* def = sheet ? sheet->FindBoxStyle(name, true) : nullptr;
    found = def != nullptr;
    return def ? def->GetStyleMergedWithBase(sheet) : wxRichTextAttr();
}

} // namespace

wxRichTextAttr RichTextUtilities::GetBoxAttributes(wxRichTextObject* obj)
{
    if (!obj)
        return wxRichTextAttr();
    if (wxRichTextImageField* field = dynamic_cast<wxRichTextImageField*>(obj))
        return field->GetAttributesFromProperties();
    if (IsMediaObject(obj))
        return wxRichTextMediaInfo(wxRichTextSpecialObject(obj, MediaObjectName)).GetAttributes();
    return obj->GetAttributes();
}

bool RichTextUtilities::SetBoxAttributes(wxRichTextObject* obj, const wxRichTextAttr& attr)
{
    if (!obj)
        return false;

    wxRichTextAttr current = GetBoxAttributes(obj);
    current.GetTextBoxAttr() = attr.GetTextBoxAttr();
    if (attr.HasBackgroundColour())
        current.SetBackgroundColour(attr.GetBackgroundColour());
    else
        RemoveBackgroundColour(current);

    if (dynamic_cast<wxRichTextImageField*>(obj))
        SetImageAttributes(obj, current);
    else if (IsMediaObject(obj))
    {
        // The media record keeps the box formatting; it goes back into the
        // object's description and from there into the object.
        wxRichTextSpecialObject special(obj, MediaObjectName);
        wxRichTextMediaInfo info(special);
        info.SetAttributes(current);
        info.CopyTo(special);
        special.Apply(obj, true);
    }
    else
        obj->SetAttributes(current);
    return true;
}

wxRichTextAttr RichTextUtilities::GetImageAttributes(wxRichTextObject* obj)
{
    if (wxRichTextImage* image = dynamic_cast<wxRichTextImage*>(obj))
        return image->GetAttributes();
    if (wxRichTextImageField* field = dynamic_cast<wxRichTextImageField*>(obj))
        return field->GetAttributesFromProperties();
    return wxRichTextAttr();
}

void RichTextUtilities::SetImageAttributes(wxRichTextObject* obj, const wxRichTextAttr& attr)
{
    if (wxRichTextImage* image = dynamic_cast<wxRichTextImage*>(obj))
        image->SetAttributes(attr);
    else if (wxRichTextImageField* field = dynamic_cast<wxRichTextImageField*>(obj))
        field->SetAttributesToProperties(attr);
}

bool RichTextUtilities::BoxAttributesEq(const wxRichTextAttr& attr1, const wxRichTextAttr& attr2)
{
    if (attr1.GetTextBoxAttr() != attr2.GetTextBoxAttr())
        return false;
    if (attr1.HasBackgroundColour() != attr2.HasBackgroundColour())
        return false;
    return !attr1.HasBackgroundColour() || attr1.GetBackgroundColour() == attr2.GetBackgroundColour();
}

bool RichTextUtilities::HasBorders(const wxRichTextAttr& attr)
{
    const wxTextAttrBorders& borders = attr.GetTextBoxAttr().GetBorder();
    for (const wxTextAttrBorder* side : {&borders.GetLeft(), &borders.GetTop(), &borders.GetRight(),
                                         &borders.GetBottom()})
    {
        if (side->HasWidth() && side->GetWidth().GetValue() != 0)
            return true;
    }
    return false;
}

bool RichTextUtilities::CanHaveBoxStyle(wxRichTextObject* obj)
{
    if (!obj || !obj->GetParent())
        return false;
    if (dynamic_cast<wxRichTextImage*>(obj) || dynamic_cast<wxRichTextImageField*>(obj))
        return true;
    return dynamic_cast<wxRichTextParagraphLayoutBox*>(obj) && !dynamic_cast<wxRichTextTable*>(obj) &&
           !dynamic_cast<wxRichTextCell*>(obj);
}

bool RichTextUtilities::Apply(wxRichTextAttr& dest, const wxRichTextAttr& style,
                              const wxRichTextAttr* compareWith)
{
    dest.Apply(style, compareWith);

    wxTextBoxAttr& destBox = dest.GetTextBoxAttr();
    const wxTextBoxAttr& styleBox = style.GetTextBoxAttr();
    const wxTextBoxAttr* compareBox = compareWith ? &compareWith->GetTextBoxAttr() : nullptr;

    wxTextAttrBorder* destSides[] = {&destBox.GetLeftBorder(),  &destBox.GetTopBorder(),
                                     &destBox.GetRightBorder(), &destBox.GetBottomBorder(),
                                     &destBox.GetLeftOutline(), &destBox.GetTopOutline(),
                                     &destBox.GetRightOutline(), &destBox.GetBottomOutline()};
    const wxTextAttrBorder* styleSides[] = {&styleBox.GetLeftBorder(),  &styleBox.GetTopBorder(),
                                            &styleBox.GetRightBorder(), &styleBox.GetBottomBorder(),
                                            &styleBox.GetLeftOutline(), &styleBox.GetTopOutline(),
                                            &styleBox.GetRightOutline(), &styleBox.GetBottomOutline()};
    const wxTextAttrBorder* compareSides[] = {
        compareBox ? &compareBox->GetLeftBorder() : nullptr,   compareBox ? &compareBox->GetTopBorder() : nullptr,
        compareBox ? &compareBox->GetRightBorder() : nullptr,  compareBox ? &compareBox->GetBottomBorder() : nullptr,
        compareBox ? &compareBox->GetLeftOutline() : nullptr,  compareBox ? &compareBox->GetTopOutline() : nullptr,
        compareBox ? &compareBox->GetRightOutline() : nullptr, compareBox ? &compareBox->GetBottomOutline() : nullptr};

    for (size_t i = 0; i < WXSIZEOF(destSides); i++)
        ApplyFixBorder(*destSides[i], *styleSides[i], compareSides[i]);
    return true;
}

bool RichTextUtilities::ProcessBoxStyleNameandAttributeChanges(const wxRichTextAttr& attrBefore,
                                                               wxRichTextAttr& attrAfter,
                                                               wxRichTextStyleSheet* sheet)
{
    if (BoxAttributesEq(attrBefore, attrAfter))
        return false;

    if (HasBoxStyleName(attrAfter))
    {
        const wxString name = attrAfter.GetTextBoxAttr().GetBoxStyleName();
        wxRichTextAttr afterCopy(attrAfter);
        ClearBoxStyleName(afterCopy);

        bool found = false;
        wxRichTextAttr styleAttr = MergedBoxStyle(sheet, name, found);
        if (!found)
            return false;
        ClearBoxStyleName(styleAttr);
        if (BoxAttributesEq(styleAttr, afterCopy))
            return false; // the name still describes the box

        // What the edit adds is measured against the style's base when the
        // name is an automatic style, else against the named style itself.
        const bool automatic = wxAutomaticStylesHelper::IsAutomaticStyle(name);
        wxString baseName;
        wxRichTextAttr baseAttr;
        if (automatic)
        {
            baseName = sheet->FindBoxStyle(name, true)->GetBaseStyle();
            if (!baseName.empty())
            {
                baseAttr = MergedBoxStyle(sheet, baseName, found);
                if (found)
                    ClearBoxStyleName(baseAttr);
                else
                    baseName.clear();
            }
        }
        else
        {
            baseName = name;
            baseAttr = styleAttr;
        }

        wxRichTextAttr difference;
        Apply(difference, afterCopy, &baseAttr);
        if (difference.IsDefault())
        {
            if (automatic && !baseName.empty())
            {
                attrAfter = baseAttr;
                attrAfter.GetTextBoxAttr().SetBoxStyleName(baseName);
            }
            return false;
        }

        wxAutomaticStylesHelper helper(static_cast<wxRichTextBuffer*>(nullptr));
        bool created = false;
        wxRichTextBoxStyleDefinition* autoDef =
            helper.FindOrCreateAutoBoxStyle(sheet, difference, baseName, created);
        if (!autoDef)
            return false;

        attrAfter = baseAttr;
        Apply(attrAfter, difference);
        attrAfter.GetTextBoxAttr().SetBoxStyleName(autoDef->GetName());
        return true;
    }

    if (HasBoxStyleName(attrBefore))
    {
        // The user cleared the name: keep only what differs from the style.
        const wxString oldName = attrBefore.GetTextBoxAttr().GetBoxStyleName();
        wxRichTextBoxStyleDefinition* oldDef = sheet ? sheet->FindBoxStyle(oldName, true) : nullptr;
        if (!oldDef)
        {
            attrAfter.GetTextBoxAttr().Reset();
            attrAfter.SetBackgroundColour(wxColour());
            RemoveBackgroundColour(attrAfter);
            return false;
        }

        wxRichTextBoxStyleDefinition* baseDef = nullptr;
        if (wxAutomaticStylesHelper::IsAutomaticStyle(oldName) && !oldDef->GetBaseStyle().empty())
            baseDef = sheet->FindBoxStyle(oldDef->GetBaseStyle(), true);
        const wxRichTextAttr styleAttr = baseDef ? baseDef->GetStyle() : oldDef->GetStyleMergedWithBase(sheet);

        const wxTextBoxAttr edited = attrAfter.GetTextBoxAttr();
        attrAfter.GetTextBoxAttr().Reset();
        attrAfter.GetTextBoxAttr().Apply(edited, &styleAttr.GetTextBoxAttr());
        if (styleAttr.HasBackgroundColour())
            RemoveBackgroundColour(attrAfter);
    }
    return false;
}

