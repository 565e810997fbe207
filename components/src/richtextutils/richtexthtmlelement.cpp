// Tag fields of HTML elements: creation, pairing and closing-tag rules.

#include "richtextutils/richtexthtmlelement.h"

#include "richtextutils/richtexthtml_properties.h"
#include "richtextutils/richtextiterator.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextfield.h"

namespace
{

const wxString kElement = wxS("element");

bool IsPartner(const wxRichTextObject* obj, const wxString& kindProperty, const wxString& tag,
               const wxString& id)
{
    const wxRichTextProperties& props = obj->GetProperties();
    return dynamic_cast<const wxRichTextField*>(obj) && props.GetPropertyString(wxS("ActualTag")) == tag &&
           props.GetPropertyString(kindProperty) == wxS("yes") && props.GetPropertyString(wxS("TagId")) == id;
}

// The first partner met walking the leaf objects of `scope` (nested
// containers included) from `from`, or from the scope's start when null.
wxRichTextField* FindPartnerIn(wxRichTextParagraphLayoutBox* scope, wxRichTextObject* from,
                               const wxString& kindProperty, const wxString& tag, const wxString& id)
{
    wxRichTextIterator it(scope, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(from); it.HasObject(); it.NextObject())
    {
        if (IsPartner(it.GetCurrentObject(), kindProperty, tag, id))
            return static_cast<wxRichTextField*>(it.GetCurrentObject());
    }
    return nullptr;
}

wxRichTextField* FindPartner(wxRichTextField* field, const wxString& kindProperty, bool fromField)
{
    if (!field)
        return nullptr;
    const wxString tag = field->GetProperties().GetPropertyString(wxS("ActualTag"));
    const wxString id = field->GetProperties().GetPropertyString(wxS("TagId"));

    wxRichTextParagraphLayoutBox* container = field->GetParentContainer();
    if (container)
    {
        if (wxRichTextField* found =
                FindPartnerIn(container, fromField ? field : nullptr, kindProperty, tag, id))
            return found;
        if (!container->GetParent())
            return nullptr;
    }
    wxRichTextBuffer* buffer = field->GetBuffer();
    if (!buffer || buffer == container)
        return nullptr;
    return FindPartnerIn(buffer, fromField ? field : nullptr, kindProperty, tag, id);
}

} // namespace

wxRichTextHTMLElementTemplate::wxRichTextHTMLElementTemplate() : wxRichTextSpecialObjectTemplate(kElement)
{
    if (!wxRichTextBuffer::FindFieldType(kElement))
        wxRichTextBuffer::AddFieldType(
            new wxRichTextFieldTypeStandard(kElement, kElement, wxRICHTEXT_FIELD_STYLE_RECTANGLE));
}

wxRichTextField* wxRichTextHTMLElementTemplate::CreateTagField(const wxString& tagName, bool start,
                                                               const wxString& identity) const
{
    wxRichTextSpecialObject special;
    special.SetName(GetName());
    special.SetProperty(wxS("Tag"), tagName);
    special.SetProperty(wxS("ActualTag"), tagName);
    if (!identity.empty())
        special.SetProperty(wxS("TagId"), identity);
    special.SetProperty(wxS("FieldObjectNameOverride"), tagName);
    special.SetProperty(start ? wxS("StartTag") : wxS("EndTag"), wxS("yes"));

    auto* field = new wxRichTextField(GetName());
    special.TransferTo(field->GetProperties());
    return field;
}

wxRichTextField* wxRichTextHTMLElementTemplate::FindEndTagById(wxRichTextField* startTag)
{
    return FindPartner(startTag, wxS("EndTag"), true);
}

wxRichTextField* wxRichTextHTMLElementTemplate::FindStartTagById(wxRichTextField* endTag)
{
    return FindPartner(endTag, wxS("StartTag"), false);
}

void wxRichTextHTMLElementTemplate::DropUnpairedTags(wxRichTextBuffer& buffer)
{
    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        auto* field = dynamic_cast<wxRichTextField*>(it.GetCurrentObject());
        if (!field)
            continue;
        const wxRichTextProperties& props = field->GetProperties();
        if (props.GetPropertyString(wxS("EndTag")) == wxS("yes") && !FindStartTagById(field))
            it.DeleteCurrentObject();
        else if (props.GetPropertyString(wxS("StartTag")) == wxS("yes") && RequiresEndTag(field) &&
                 !FindEndTagById(field))
            it.DeleteCurrentObject();
    }
}

bool wxRichTextHTMLElementTemplate::RequiresEndTag(wxRichTextField* tag)
{
    if (!tag)
        return false;
    const wxString name = tag->GetProperties().GetPropertyString(wxS("ActualTag"));
    wxRichTextHTMLTagDescriptionRegistry* registry = wxRichTextHTMLTagDescriptionRegistry::Get();
    if (name.empty() || !registry)
        return false;
    const wxRichTextHTMLTagDescription* description = registry->FindDescriptionByName(name);
    return description && description->GetNeedsEndTag();
}
