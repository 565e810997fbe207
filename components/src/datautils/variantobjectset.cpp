#include "datautils/variantobjectset.h"

namespace {

// A copy of a property or object that shares nothing that can be changed in
// place: lists are rebuilt element by element, clonable data (images, object
// sets) is cloned. Plain values may stay shared, because assigning to a
// variant never changes data another variant holds.
wxVariant IndependentCopy(const wxVariant& variant)
{
    if (variant.GetType() == wxT("list"))
    {
        wxVariant copy;
        copy.NullList();
        copy.SetName(variant.GetName());
        const wxVariantList& elements = variant.GetList();
        for (wxVariantList::const_iterator it = elements.begin(); it != elements.end(); ++it)
            copy.Append(IndependentCopy(**it));
        return copy;
    }
    wxVariant copy(variant);
    wxVariantAllocExclusive(copy);
    return copy;
}

bool IsList(const wxVariant& variant)
{
    return !variant.IsNull() && variant.GetType() == wxT("list");
}

} // namespace

// ---------------------------------------------------------------------------
// The set

wxVariantObjectSetData::wxVariantObjectSetData(const wxVariantObjectSetData& data) : wxClonableVariantData()
{
    for (wxList::compatibility_iterator node = data.m_objects.GetFirst(); node; node = node->GetNext())
        m_objects.Append(new wxVariant(IndependentCopy(*static_cast<wxVariant*>(node->GetData()))));
}

void wxVariantObjectSetData::AddObject(wxVariant* object)
{
    if (object)
        m_objects.Append(object);
}

wxVariant* wxVariantObjectSetData::GetObject(size_t n) const
{
    if (n >= m_objects.GetCount())
        return NULL;
    return static_cast<wxVariant*>(m_objects.Item(n)->GetData());
}

bool wxVariantObjectSetData::DeleteObject(size_t n)
{
    if (n >= m_objects.GetCount())
        return false;
    wxList::compatibility_iterator node = m_objects.Item(n);
    delete static_cast<wxVariant*>(node->GetData());
    m_objects.Erase(node);
    return true;
}

wxVariant* wxVariantObjectSetData::FindObject(const wxString& propertyName, const wxString& value) const
{
    for (wxList::compatibility_iterator node = m_objects.GetFirst(); node; node = node->GetNext())
    {
        wxVariant* object = static_cast<wxVariant*>(node->GetData());
        const wxVariant* property = wxVariantFindPropertyPtr(*object, propertyName);
        if (property && property->MakeString() == value)
            return object;
    }
    return NULL;
}

void wxVariantObjectSetData::Clear()
{
    for (wxList::compatibility_iterator node = m_objects.GetFirst(); node; node = node->GetNext())
        delete static_cast<wxVariant*>(node->GetData());
    m_objects.Clear();
}

bool wxVariantObjectSetData::Eq(wxVariantData& data) const
{
    if (data.GetType() != GetType())
        return false;
    const wxVariantObjectSetData* other = dynamic_cast<const wxVariantObjectSetData*>(&data);
    return other && other->GetCount() == GetCount();
}

// ---------------------------------------------------------------------------
// Objects and their properties

void wxVariantSetProperty(wxVariant& object, const wxString& name, const wxVariant& value)
{
    if (!IsList(object))
        return;
    if (wxVariant* property = wxVariantFindPropertyPtr(object, name))
    {
        *property = value;
        property->SetName(name);
        return;
    }
    wxVariant copy(value);
    copy.SetName(name);
    object.Append(copy);
}

void wxVariantSetProperty(wxVariant& object, const wxString& name, const wxString& value)
{
    wxVariantSetProperty(object, name, wxVariant(value, name));
}

void wxVariantSetProperty(wxVariant& object, int index, const wxVariant& value)
{
    wxVariant* property = wxVariantGetPropertyPtr(object, index);
    if (!property)
        return;
    const wxString name = property->GetName();
    *property = value;
    property->SetName(name);
}

void wxVariantSetProperty(wxVariant& object, int index, const wxString& value)
{
    wxVariantSetProperty(object, index, wxVariant(value));
}

wxVariant* wxVariantGetPropertyPtr(const wxVariant& object, int index)
{
    if (!IsList(object) || index < 0 || static_cast<size_t>(index) >= object.GetCount())
        return NULL;
    return object.GetList().Item(index)->GetData();
}

wxVariant* wxVariantFindPropertyPtr(const wxVariant& object, const wxString& name)
{
    if (!IsList(object))
        return NULL;
    const wxVariantList& properties = object.GetList();
    for (wxVariantList::const_iterator it = properties.begin(); it != properties.end(); ++it)
    {
        if ((*it)->GetName() == name)
            return *it;
    }
    return NULL;
}

wxVariant wxVariantGetProperty(const wxVariant& object, int index)
{
    const wxVariant* property = wxVariantGetPropertyPtr(object, index);
    return property ? *property : wxVariant();
}

wxVariant wxVariantFindProperty(const wxVariant& object, const wxString& name)
{
    const wxVariant* property = wxVariantFindPropertyPtr(object, name);
    return property ? *property : wxVariant();
}

wxString wxVariantFindPropertyString(const wxVariant& object, const wxString& name)
{
    const wxVariant* property = wxVariantFindPropertyPtr(object, name);
    return property ? property->MakeString() : wxString();
}

bool wxIsVariantObjectSetData(const wxVariant& variant)
{
    return variant.GetType() == wxT("objectset");
}

wxVariantObjectSetData* wxGetVariantObjectSetData(const wxVariant& variant)
{
    wxVariantData* data = variant.GetData();
    if (!data || data->GetType() != wxT("objectset"))
        return NULL;
    return dynamic_cast<wxVariantObjectSetData*>(data);
}

wxVariant wxCreateVariantObjectSetVariant()
{
    return wxVariant(new wxVariantObjectSetData, wxEmptyString);
}

// ---------------------------------------------------------------------------
// The accessor

wxVariantObjectSetData* wxVariantObjectSetAccessor::GetData() const
{
    return m_variant ? wxGetVariantObjectSetData(*m_variant) : NULL;
}

bool wxVariantObjectSetAccessor::MakeObjectSet()
{
    if (m_variant && m_variant->IsNull())
        m_variant->SetData(new wxVariantObjectSetData);
    return true;
}

void wxVariantObjectSetAccessor::AllocExclusive()
{
    if (!m_variant)
        return;
    if (!GetData())
        m_variant->SetData(new wxVariantObjectSetData);
    wxVariantAllocExclusive(*m_variant);
}

size_t wxVariantObjectSetAccessor::GetCount() const
{
    const wxVariantObjectSetData* data = GetData();
    return data ? data->GetCount() : 0;
}

wxVariant* wxVariantObjectSetAccessor::GetVariant(int i)
{
    return ObjectAt(i);
}

wxVariant wxVariantObjectSetAccessor::GetVariant(int i) const
{
    const wxVariant* object = ObjectAt(i);
    return object ? *object : wxVariant();
}

// Changes check that their target exists before the set is made exclusive,
// so that a change that cannot happen leaves the sharing as it was.

void wxVariantObjectSetAccessor::SetVariant(int i, const wxVariant& object)
{
    if (!ObjectAt(i))
        return;
    AllocExclusive();
    *ObjectAt(i) = object;
}

void wxVariantObjectSetAccessor::AddVariant(wxVariant* object)
{
    if (!object)
        return;
    if (!m_variant)
    {
        delete object; // the set would have owned it
        return;
    }
    AllocExclusive();
    GetData()->AddObject(object);
}

void wxVariantObjectSetAccessor::InsertVariant(wxVariant* object, int WXUNUSED(index))
{
    AddVariant(object);
}

bool wxVariantObjectSetAccessor::DeleteVariant(int i)
{
    if (!ObjectAt(i))
        return false;
    AllocExclusive();
    return GetData()->DeleteObject(static_cast<size_t>(i));
}

wxVariant* wxVariantObjectSetAccessor::FindVariant(const wxString& propertyName, const wxString& value) const
{
    const wxVariantObjectSetData* data = GetData();
    return data ? data->FindObject(propertyName, value) : NULL;
}

wxVariant* wxVariantObjectSetAccessor::FindVariant(const wxString& propertyName, const wxVariant& value) const
{
    return FindVariant(propertyName, value.MakeString());
}

int wxVariantObjectSetAccessor::FindVariantIndex(wxVariant* object) const
{
    const wxVariantObjectSetData* data = GetData();
    if (!data || !object)
        return -1;
    return data->GetObjects().IndexOf(object);
}

wxVariant* wxVariantObjectSetAccessor::ObjectAt(int i) const
{
    const wxVariantObjectSetData* data = GetData();
    if (!data || i < 0)
        return NULL;
    return data->GetObject(static_cast<size_t>(i));
}

wxVariant* wxVariantObjectSetAccessor::GetProperty(int i, int j) const
{
    wxVariant* object = ObjectAt(i);
    return object ? wxVariantGetPropertyPtr(*object, j) : NULL;
}

wxVariant* wxVariantObjectSetAccessor::FindProperty(int i, const wxString& name) const
{
    wxVariant* object = ObjectAt(i);
    return object ? wxVariantFindPropertyPtr(*object, name) : NULL;
}

int wxVariantObjectSetAccessor::GetPropertyIndex(int i, const wxString& name) const
{
    wxVariant* object = ObjectAt(i);
    if (!object || !IsList(*object))
        return -1;
    int index = 0;
    const wxVariantList& properties = object->GetList();
    for (wxVariantList::const_iterator it = properties.begin(); it != properties.end(); ++it, ++index)
    {
        if ((*it)->GetName() == name)
            return index;
    }
    return -1;
}

bool wxVariantObjectSetAccessor::SetProperty(int i, const wxString& name, const wxVariant& value)
{
    if (!ObjectAt(i))
        return false;
    AllocExclusive();
    wxVariantSetProperty(*ObjectAt(i), name, value);
    return true;
}

bool wxVariantObjectSetAccessor::SetProperty(int i, const wxString& name, const wxString& value)
{
    return SetProperty(i, name, wxVariant(value, name));
}

bool wxVariantObjectSetAccessor::SetProperty(int i, int j, const wxVariant& value)
{
    if (!GetProperty(i, j))
        return false;
    AllocExclusive();
    wxVariantSetProperty(*ObjectAt(i), j, value);
    return true;
}

bool wxVariantObjectSetAccessor::SetProperty(int i, int j, const wxString& value)
{
    return SetProperty(i, j, wxVariant(value));
}

wxVariant wxVariantObjectSetAccessor::Copy() const
{
    return m_variant ? *m_variant : wxVariant();
}

bool wxVariantObjectSetAccessor::Clear()
{
    if (wxVariantObjectSetData* data = GetData())
        data->Clear();
    return true;
}
