#include "datautils/variantproperties.h"

#include <wx/arrimpl.cpp>
#include <wx/datetime.h>

WX_DEFINE_OBJARRAY(wxVariantArray);

wxIMPLEMENT_DYNAMIC_CLASS(wxVariantProperties, wxObject);

// ---------------------------------------------------------------------------
// wxVariantProperties

bool wxVariantProperties::operator==(const wxVariantProperties& other) const
{
    if (GetCount() != other.GetCount())
        return false;
    for (size_t i = 0; i < m_properties.GetCount(); ++i)
    {
        const wxVariant& mine = m_properties[i];
        const int j = other.Find(mine.GetName());
        if (j == wxNOT_FOUND || !(other.m_properties[j] == mine))
            return false;
    }
    return true;
}

int wxVariantProperties::Find(const wxString& name) const
{
    for (size_t i = 0; i < m_properties.GetCount(); ++i)
    {
        if (m_properties[i].GetName() == name)
            return int(i);
    }
    return wxNOT_FOUND;
}

wxArrayString wxVariantProperties::GetPropertyNames() const
{
    wxArrayString names;
    names.reserve(m_properties.GetCount());
    for (size_t i = 0; i < m_properties.GetCount(); ++i)
        names.push_back(m_properties[i].GetName());
    return names;
}

const wxVariant& wxVariantProperties::GetProperty(const wxString& name) const
{
    static const wxVariant s_nullVariant;
    const int i = Find(name);
    return i == wxNOT_FOUND ? s_nullVariant : m_properties[i];
}

// The typed getters convert without the toolkit's assertion on values that
// do not convert: a property of another type simply gives the empty value.

wxString wxVariantProperties::GetPropertyString(const wxString& name) const
{
    const int i = Find(name);
    return i == wxNOT_FOUND ? wxString() : m_properties[i].GetString();
}

long wxVariantProperties::GetPropertyLong(const wxString& name) const
{
    long value = 0;
    const int i = Find(name);
    if (i == wxNOT_FOUND || !m_properties[i].Convert(&value))
        return 0;
    return value;
}

bool wxVariantProperties::GetPropertyBool(const wxString& name) const
{
    bool value = false;
    const int i = Find(name);
    if (i == wxNOT_FOUND || !m_properties[i].Convert(&value))
        return false;
    return value;
}

double wxVariantProperties::GetPropertyDouble(const wxString& name) const
{
    double value = 0.0;
    const int i = Find(name);
    if (i == wxNOT_FOUND || !m_properties[i].Convert(&value))
        return 0.0;
    return value;
}

void wxVariantProperties::SetProperty(const wxVariant& property)
{
    const int i = Find(property.GetName());
    if (i == wxNOT_FOUND)
        m_properties.Add(property);
    else
        m_properties[i] = property;
}

void wxVariantProperties::SetProperty(const wxString& name, const wxVariant& value)
{
    wxVariant property(value);
    property.SetName(name);
    SetProperty(property);
}

void wxVariantProperties::SetProperty(const wxString& name, const wxString& value)
{
    SetProperty(wxVariant(value, name));
}

void wxVariantProperties::SetProperty(const wxString& name, long value)
{
    SetProperty(wxVariant(value, name));
}

void wxVariantProperties::SetProperty(const wxString& name, double value)
{
    SetProperty(wxVariant(value, name));
}

void wxVariantProperties::SetProperty(const wxString& name, bool value)
{
    SetProperty(wxVariant(value, name));
}

wxVariant* wxVariantProperties::FindOrCreateProperty(const wxString& name)
{
    int i = Find(name);
    if (i == wxNOT_FOUND)
    {
        m_properties.Add(wxVariant(wxString(), name));
        i = int(m_properties.GetCount()) - 1;
    }
    return &m_properties[i];
}

// ---------------------------------------------------------------------------
// Copy-on-write

void wxVariantAllocExclusive(wxVariant& variant)
{
    if (variant.IsNull())
        return;
    wxVariantData* data = variant.GetData();
    if (!data || data->GetRefCount() < 2)
        return;

    if (const wxClonableVariantData* clonable = dynamic_cast<const wxClonableVariantData*>(data))
    {
        variant.SetData(clonable->Clone());
        return;
    }

    // Re-assigning the value after dropping the shared data gives the variant
    // new data of its own; the name belongs to the variant and stays.
    const wxString type = variant.GetType();
    if (type == wxS("string"))
    {
        const wxString value = variant.GetString();
        variant.MakeNull();
        variant = value;
    }
    else if (type == wxS("long"))
    {
        const long value = variant.GetLong();
        variant.MakeNull();
        variant = value;
    }
    else if (type == wxS("bool"))
    {
        const bool value = variant.GetBool();
        variant.MakeNull();
        variant = value;
    }
    else if (type == wxS("double"))
    {
        const double value = variant.GetDouble();
        variant.MakeNull();
        variant = value;
    }
    else if (type == wxS("char"))
    {
        const wxUniChar value = variant.GetChar();
        variant.MakeNull();
        variant = value;
    }
    else if (type == wxS("void*"))
    {
        void* value = variant.GetVoidPtr();
        variant.MakeNull();
        variant = value;
    }
    else if (type == wxS("datetime"))
    {
        const wxDateTime value = variant.GetDateTime();
        variant.MakeNull();
        variant = value;
    }
    else if (type == wxS("arrstring"))
    {
        const wxArrayString value = variant.GetArrayString();
        variant.MakeNull();
        variant = value;
    }
}

// ---------------------------------------------------------------------------
// wxRefCountingVariantData

void wxRefCountingVariantData::Ref(const wxRefCountingVariantData& source)
{
    if (m_refData == source.m_refData)
        return;
    Unref();
    if (source.m_refData)
    {
        m_refData = source.m_refData;
        m_refData->Inc();
    }
}

void wxRefCountingVariantData::Unref()
{
    if (!m_refData)
        return;
    m_refData->Dec();
    if (m_refData->GetCount() <= 0)
        m_refData->DecRef(); // the payload's own toolkit count is 1: this deletes it
    m_refData = nullptr;
}

void wxRefCountingVariantData::AllocExclusive()
{
    if (!m_refData)
    {
        m_refData = CreateVariantRefData();
        return;
    }
    if (m_refData->GetCount() < 2)
        return;
    wxVariantRefData* copy = CloneVariantRefData(m_refData);
    Unref();
    m_refData = copy;
}

wxVariantRefData* wxRefCountingVariantData::CloneVariantRefData(const wxVariantRefData* payload) const
{
    wxVariantRefData* copy = CreateVariantRefData();
    if (copy && payload)
        payload->CopyTo(*copy);
    return copy;
}

void wxRefCountingVariantData::Copy(wxVariantData& target)
{
    if (wxRefCountingVariantData* other = dynamic_cast<wxRefCountingVariantData*>(&target))
        other->Ref(*this);
}

bool wxRefCountingVariantData::Eq(wxVariantData& data) const
{
    const wxRefCountingVariantData* other = dynamic_cast<const wxRefCountingVariantData*>(&data);
    return other && other->m_refData == m_refData;
}

bool wxRefCountingVariantData::Write(wxString& str) const
{
    return m_refData ? m_refData->Write(str) : false;
}

bool wxRefCountingVariantData::Read(wxString& str)
{
    return m_refData ? m_refData->Read(str) : false;
}

wxString wxRefCountingVariantData::GetType() const
{
    return m_refData ? m_refData->GetType() : wxString(wxS("null"));
}
