// Tag fields of HTML elements: creation, pairing and closing-tag rules.

#include "richtextutils/richtexthtmlelement.h"

#include "richtextutils/richtexthtml_properties.h"
#include "richtextutils/richtextiterator.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextfield.h"

#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

namespace
{

const wxString kElement = wxS("element");

// What pairs an opening tag with a closing one: "ActualTag" and "TagId".
using TagKey = std::pair<wxString, wxString>;

TagKey KeyOf(const wxRichTextObject* tag)
{
    const wxRichTextProperties& props = tag->GetProperties();
    return {props.GetPropertyString(wxS("ActualTag")), props.GetPropertyString(wxS("TagId"))};
}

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
    // Seen from a tag of the buffer, the partner lookups search the whole
    // buffer: an opening tag anywhere, a closing tag from the tag on. One
    // walk collects the tags in document order and the keys of the opening
    // tags; a walk back over them then knows which closing tags lie at or
    // after each tag. That pairs exactly as the lookups do, without a walk
    // per tag.
    struct TagInfo
    {
        wxRichTextField* field;
        TagKey key;
        bool start;
        bool end;
    };
    std::vector<TagInfo> tags;
    std::set<TagKey> startKeys;
    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        auto* field = dynamic_cast<wxRichTextField*>(it.GetCurrentObject());
        if (!field)
            continue;
        const bool start = IsStartTag(field);
        const bool end = IsEndTag(field);
        if (!start && !end)
            continue;
        tags.push_back({field, KeyOf(field), start, end});
        if (start)
            startKeys.insert(tags.back().key);
    }

    std::set<TagKey> endKeysFromHere;
    std::unordered_set<const wxRichTextObject*> unpaired;
    std::unordered_set<wxRichTextCompositeObject*> parents;
    for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag)
    {
        if (tag->end)
            endKeysFromHere.insert(tag->key);
        // A closing tag needs an opening tag somewhere; an opening tag a
        // closing tag at or after it, when its element needs one. A tag
        // that is both is its own partner.
        const bool drop = tag->end ? startKeys.count(tag->key) == 0
                                   : endKeysFromHere.count(tag->key) == 0 && RequiresEndTag(tag->field);
        if (drop)
        {
            unpaired.insert(tag->field);
            parents.insert(dynamic_cast<wxRichTextCompositeObject*>(tag->field->GetParent()));
        }
    }

    // Each paragraph's list is walked once, whatever number of tags it loses.
    for (wxRichTextCompositeObject* parent : parents)
    {
        if (!parent)
            continue;
        wxRichTextObjectList& children = parent->GetChildren();
        for (wxRichTextObjectList::compatibility_iterator node = children.GetFirst(); node;)
        {
            wxRichTextObjectList::compatibility_iterator next = node->GetNext();
            wxRichTextObject* child = node->GetData();
            if (unpaired.count(child))
            {
                children.Erase(node);
                delete child;
            }
            node = next;
        }
    }
}

bool wxRichTextHTMLElementTemplate::IsStartTag(const wxRichTextObject* obj)
{
    return obj->GetProperties().GetPropertyString(wxS("StartTag")) == wxS("yes");
}

bool wxRichTextHTMLElementTemplate::IsEndTag(const wxRichTextObject* obj)
{
    return obj->GetProperties().GetPropertyString(wxS("EndTag")) == wxS("yes");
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
