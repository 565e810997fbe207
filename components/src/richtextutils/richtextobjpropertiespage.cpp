// Filling object properties data through the HTML property registry.

#include "richtextutils/richtextobjpropertiespage.h"

#include "richtextutils/richtexthtml_properties.h"

void wxRichTextObjectPropertiesData::CopyFromProperties(const wxRichTextProperties& props, int kinds)
{
    const wxRichTextHTMLPropertyDescriptionRegistry* registry = wxRichTextHTMLPropertyDescriptionRegistry::Get();
    if (!registry)
        return;
    for (size_t i = 0; i < registry->GetCount(); i++)
    {
        const wxRichTextHTMLPropertyDescription& description = registry->GetDescription(i);
        if ((description.GetKind() & kinds) == 0 ||
            !wxRichTextHTMLPropertyDescriptionRegistry::MatchesGroup(m_groups, description.GetGroupName()))
            continue;
        const int found = props.Find(description.GetName());
        if (found != -1)
            m_properties.SetProperty(description.GetName(), props[size_t(found)]);
        else
            m_properties.SetProperty(description.GetName(), wxString());
    }
}
