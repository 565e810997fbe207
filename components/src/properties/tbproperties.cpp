#include "properties/tbproperties.h"

#include <wx/intl.h>

#include <algorithm>
#include <climits>
#include <tuple>

wxIMPLEMENT_CLASS(tbProperty, wxObject);
wxIMPLEMENT_CLASS(tbProperties, wxObject);

wxString tbPropertyCategory::sm_category;

namespace
{

// Conversions that never assert: a value that does not convert counts as the
// type's empty value, as a missing property does.
bool VariantToBool(const wxVariant& value)
{
    bool result = false;
    if (value.IsNull() || !value.Convert(&result))
        return false;
    return result;
}

long VariantToLong(const wxVariant& value)
{
    long result = 0;
    if (value.IsNull() || !value.Convert(&result))
        return 0;
    return result;
}

double VariantToDouble(const wxVariant& value)
{
    double result = 0.0;
    if (value.IsNull() || !value.Convert(&result))
        return 0.0;
    return result;
}

// A version component: "x" is 0, anything else its leading decimal integer
// (0 when there is none), saturated rather than overflowing.
long ParseVersionComponent(const wxString& text)
{
    if (text == wxS("x"))
        return 0;
    wxString::const_iterator it = text.begin();
    while (it != text.end() && (*it == wxS(' ') || *it == wxS('\t')))
        ++it;
    bool negative = false;
    if (it != text.end() && (*it == wxS('-') || *it == wxS('+')))
    {
        negative = (*it == wxS('-'));
        ++it;
    }
    long value = 0;
    for (; it != text.end() && *it >= wxS('0') && *it <= wxS('9'); ++it)
    {
        const long digit = (long)((*it).GetValue() - '0');
        value = (value > (LONG_MAX - digit) / 10) ? LONG_MAX : value * 10 + digit;
    }
    return negative ? -value : value;
}

typedef std::tuple<long, long, long> Version;

Version ParseVersion(const wxString& text)
{
    long major = 0, minor = 0, patch = 0;
    tbParseVersion(text, major, minor, patch);
    return Version(major, minor, patch);
}

} // namespace

// --------------------------------------------------------------------------
// tbProperty

tbProperty::tbProperty()
    : m_parentName(tbPropertyCategory::sm_category)
{
}

tbProperty::tbProperty(const wxString& description, const wxVariant& value, const wxString& editorType,
                       const wxString& groupName, const wxString& exclusivityGroupName, long styleValue)
    : m_value(value),
      m_translatedName(wxGetTranslation(value.GetName())),
      m_editorType(editorType),
      m_groupName(groupName),
      m_parentName(tbPropertyCategory::sm_category),
      m_exclusivityGroupName(exclusivityGroupName),
      m_styleValue(styleValue),
      m_description(description)
{
}

tbProperty::tbProperty(const wxString& name, const wxString& value)
    : m_value(value, name),
      m_translatedName(wxGetTranslation(name))
{
}

tbProperty::tbProperty(const tbProperty& prop)
    : wxObject()
{
    Copy(prop);
}

tbProperty& tbProperty::operator=(const tbProperty& prop)
{
    Copy(prop);
    return *this;
}

void tbProperty::Copy(const tbProperty& prop)
{
    if (&prop == this)
        return;
    m_value = prop.m_value;
    m_translatedName = prop.m_translatedName;
    m_editorType = prop.m_editorType;
    m_groupName = prop.m_groupName;
    m_parentName = prop.m_parentName;
    m_exclusivityGroupName = prop.m_exclusivityGroupName;
    m_styleValue = prop.m_styleValue;
    m_choices = prop.m_choices;
    m_description = prop.m_description;
    m_minVersion = prop.m_minVersion;
    m_maxVersion = prop.m_maxVersion;
    m_shown = prop.m_shown;
    m_implied = prop.m_implied;
}

bool tbProperty::operator==(const tbProperty& prop) const
{
    // wxVariant's comparison looks at type and data, not at the name.
    return m_value == prop.m_value &&
           m_groupName == prop.m_groupName &&
           m_parentName == prop.m_parentName &&
           m_exclusivityGroupName == prop.m_exclusivityGroupName &&
           m_styleValue == prop.m_styleValue &&
           m_editorType == prop.m_editorType &&
           m_description == prop.m_description &&
           m_shown == prop.m_shown &&
           m_minVersion == prop.m_minVersion &&
           m_maxVersion == prop.m_maxVersion &&
           m_translatedName == prop.m_translatedName &&
           m_choices == prop.m_choices &&
           m_implied == prop.m_implied;
}

void tbProperty::SetValue(const wxVariant& value)
{
    // An unnamed variant (a plain wxVariant(true), say) would otherwise
    // rename the property to "", and no lookup would find it again.
    const wxString name = m_value.GetName();
    m_value = value;
    if (value.GetName().empty())
        m_value.SetName(name);
}

bool tbProperty::IsApplicableToVersion(const wxString& version) const
{
    if (tbVersionAny(version))
        return true;
    if (!m_minVersion.empty() && tbVersionGt(m_minVersion, version))
        return false;
    if (m_maxVersion.empty())
        return true;
    return tbVersionGe(m_maxVersion, version);
}

// --------------------------------------------------------------------------
// tbPropertyCategory

tbPropertyCategory::tbPropertyCategory(const wxString& category)
    : m_previous(sm_category)
{
    sm_category = category;
}

tbPropertyCategory::~tbPropertyCategory()
{
    sm_category = m_previous;
}

// --------------------------------------------------------------------------
// tbProperties

tbProperties::tbProperties(const tbProperties& props)
    : wxObject()
{
    Copy(props);
}

tbProperties::~tbProperties()
{
    Clear();
}

tbProperties& tbProperties::operator=(const tbProperties& props)
{
    if (&props != this)
    {
        Clear();
        Copy(props);
    }
    return *this;
}

bool tbProperties::operator==(const tbProperties& props) const
{
    if (m_list.size() != props.m_list.size())
        return false;
    for (size_t i = 0; i < m_list.size(); ++i)
        if (!(*m_list[i] == *props.m_list[i]))
            return false;
    return true;
}

tbProperty* tbProperties::AddProperty(tbProperty* prop, const wxString& insertAfter)
{
    if (!prop)
        return nullptr;

    tbProperty* old = FindProperty(prop->GetName());
    if (old)
        RemoveProperty(old);

    tbPropertyList::iterator where = m_list.end();
    if (!insertAfter.empty())
    {
        for (tbPropertyList::iterator it = m_list.begin(); it != m_list.end(); ++it)
            if ((*it)->GetName() == insertAfter)
            {
                where = it + 1;
                break;
            }
    }
    m_list.insert(where, prop);

    // Re-declaring a property replaces its definition but keeps its value.
    // Adding the same object twice only moves it.
    if (old && old != prop)
    {
        prop->GetVariant() = old->GetVariant();
        delete old;
    }
    return prop;
}

tbProperty* tbProperties::FindProperty(const wxString& name) const
{
    for (tbProperty* prop : m_list)
        if (prop->GetName() == name)
            return prop;
    return nullptr;
}

tbProperty* tbProperties::FindPropertyByDisplayName(const wxString& displayName) const
{
    for (tbProperty* prop : m_list)
        if (prop->GetDisplayName() == displayName)
            return prop;
    return nullptr;
}

bool tbProperties::RemoveProperty(tbProperty* prop)
{
    tbPropertyList::iterator it = std::find(m_list.begin(), m_list.end(), prop);
    if (it == m_list.end())
        return false;
    m_list.erase(it);
    return true;
}

bool tbProperties::DeleteProperty(tbProperty* prop)
{
    if (!prop || !RemoveProperty(prop))
        return false;
    delete prop;
    return true;
}

bool tbProperties::DeleteProperty(int index)
{
    return DeleteProperty(GetNth(index));
}

bool tbProperties::DeleteProperty(const wxString& name)
{
    return DeleteProperty(FindProperty(name));
}

tbProperty* tbProperties::GetNth(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_list[(size_t)index];
}

wxArrayString tbProperties::GetPropertyNames() const
{
    wxArrayString names;
    names.reserve(m_list.size());
    for (const tbProperty* prop : m_list)
        names.Add(prop->GetName());
    return names;
}

wxVariant tbProperties::FindPropertyValue(const wxString& name) const
{
    const tbProperty* prop = FindProperty(name);
    return prop ? prop->GetVariant() : wxVariant(wxString());
}

wxString tbProperties::FindPropertyValueString(const wxString& name) const
{
    const tbProperty* prop = FindProperty(name);
    return prop ? prop->GetValue() : wxString();
}

bool tbProperties::FindPropertyValueBool(const wxString& name) const
{
    const tbProperty* prop = FindProperty(name);
    return prop && VariantToBool(prop->GetVariant());
}

long tbProperties::FindPropertyValueLong(const wxString& name) const
{
    const tbProperty* prop = FindProperty(name);
    return prop ? VariantToLong(prop->GetVariant()) : 0;
}

double tbProperties::FindPropertyValueDouble(const wxString& name) const
{
    const tbProperty* prop = FindProperty(name);
    return prop ? VariantToDouble(prop->GetVariant()) : 0.0;
}

tbProperty* tbProperties::FindOrCreateProperty(const wxString& name)
{
    tbProperty* prop = FindProperty(name);
    if (!prop)
    {
        prop = new tbProperty(name, wxString());
        m_list.push_back(prop);
    }
    return prop;
}

void tbProperties::SetProperty(const wxString& name, const wxString& value)
{
    FindOrCreateProperty(name)->SetValue(value);
}

void tbProperties::SetProperty(const wxString& name, long value)
{
    FindOrCreateProperty(name)->GetVariant() = value;
}

void tbProperties::SetProperty(const wxString& name, double value)
{
    FindOrCreateProperty(name)->GetVariant() = value;
}

void tbProperties::SetProperty(const wxString& name, bool value)
{
    FindOrCreateProperty(name)->GetVariant() = value;
}

void tbProperties::SetProperty(const wxString& name, const wxVariant& value)
{
    // The key names the property: a variant carrying another name (or none)
    // must not rename it, or the next lookup by this name would miss it and
    // create a duplicate.
    wxVariant named(value);
    named.SetName(name);
    FindOrCreateProperty(name)->SetValue(named);
}

void tbProperties::Clear()
{
    for (tbProperty* prop : m_list)
        delete prop;
    m_list.clear();
}

void tbProperties::Copy(const tbProperties& props)
{
    // Copying a set onto itself appends a copy of each of its own properties.
    const tbPropertyList source = props.m_list;
    m_list.reserve(m_list.size() + source.size());
    for (const tbProperty* prop : source)
        m_list.push_back(new tbProperty(*prop));
}

void tbProperties::RemoveHiddenProperties()
{
    tbPropertyList kept;
    kept.reserve(m_list.size());
    for (tbProperty* prop : m_list)
    {
        if (prop->IsShown())
            kept.push_back(prop);
        else
            delete prop;
    }
    m_list.swap(kept);
}

long tbProperties::CombineStyles(const wxString& group, const wxString& version) const
{
    long styles = 0;
    for (const tbProperty* prop : m_list)
    {
        if (prop->GetGroupName() == group && VariantToBool(prop->GetVariant()) &&
            prop->IsApplicableToVersion(version))
            styles |= prop->GetStyleValue();
    }
    return styles;
}

wxString tbProperties::CombineStylesString(const wxString& group, const wxString& version) const
{
    wxString styles;
    for (const tbProperty* prop : m_list)
    {
        if (prop->GetGroupName() != group || !VariantToBool(prop->GetVariant()) ||
            !prop->IsApplicableToVersion(version))
            continue;
        if (prop->GetName() == wxS("wxDIALOG_MODAL") && prop->GetMinVersion().empty() &&
            prop->GetMaxVersion().empty())
            continue;
        if (!styles.empty())
            styles += wxS('|');
        styles += prop->GetName();
    }
    if (group == wxS("window-style"))
    {
        const wxString custom = FindPropertyValueString(wxS("Custom styles"));
        if (!custom.empty())
        {
            if (!styles.empty())
                styles += wxS('|');
            styles += custom;
        }
    }
    return styles;
}

// --------------------------------------------------------------------------
// Versions

void tbParseVersion(const wxString& version, long& major, long& minor, long& patch)
{
    wxString rest;
    const wxString majorText = version.BeforeFirst(wxS('.'), &rest);
    wxString patchText;
    const wxString minorText = rest.BeforeFirst(wxS('.'), &patchText);
    major = ParseVersionComponent(majorText);
    minor = ParseVersionComponent(minorText);
    patch = ParseVersionComponent(patchText);
}

bool tbVersionGt(int major1, int minor1, int patch1, int major2, int minor2, int patch2)
{
    return std::make_tuple(major1, minor1, patch1) > std::make_tuple(major2, minor2, patch2);
}

bool tbVersionEq(int major1, int minor1, int patch1, int major2, int minor2, int patch2)
{
    return major1 == major2 && minor1 == minor2 && patch1 == patch2;
}

bool tbVersionGe(int major1, int minor1, int patch1, int major2, int minor2, int patch2)
{
    return std::make_tuple(major1, minor1, patch1) >= std::make_tuple(major2, minor2, patch2);
}

bool tbVersionGt(const wxString& version1, const wxString& version2)
{
    return ParseVersion(version1) > ParseVersion(version2);
}

bool tbVersionEq(const wxString& version1, const wxString& version2)
{
    return ParseVersion(version1) == ParseVersion(version2);
}

bool tbVersionGe(const wxString& version1, const wxString& version2)
{
    return ParseVersion(version1) >= ParseVersion(version2);
}

bool tbVersionAny(const wxString& version)
{
    return version.empty() || version == wxS("<Any>");
}
