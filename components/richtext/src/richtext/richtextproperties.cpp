// Named property lists and selections.

#include "richtext/richtextproperties.h"

#include <wx/arrimpl.cpp>

WX_DEFINE_OBJARRAY(wxRichTextVariantArray);
WX_DEFINE_OBJARRAY(wxRichTextRangeArray);

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextProperties, wxObject);

// ----------------------------------------------------------------------------
// wxRichTextProperties
// ----------------------------------------------------------------------------

void wxRichTextProperties::Copy(const wxRichTextProperties& props)
{
    if (&props != this)
        m_properties = props.m_properties;
}

bool wxRichTextProperties::operator==(const wxRichTextProperties& props) const
{
    if (GetCount() != props.GetCount())
        return false;

    for (size_t i = 0; i < m_properties.GetCount(); i++)
    {
        const wxVariant& var = m_properties[i];
        const int idx = props.Find(var.GetName());
        if (idx == -1)
            return false;
        const wxVariant& other = props.m_properties[idx];
        // wxVariant's data comparison asserts on mismatched types; values of
        // different types are simply different.
        if (var.IsNull() != other.IsNull())
            return false;
        if (!var.IsNull() && (var.GetType() != other.GetType() || !(var == other)))
            return false;
    }
    return true;
}

wxArrayString wxRichTextProperties::GetPropertyNames() const
{
    wxArrayString names;
    for (size_t i = 0; i < m_properties.GetCount(); i++)
        names.Add(m_properties[i].GetName());
    return names;
}

int wxRichTextProperties::Find(const wxString& name) const
{
    for (size_t i = 0; i < m_properties.GetCount(); i++)
    {
        if (m_properties[i].GetName() == name)
            return int(i);
    }
    return -1;
}

bool wxRichTextProperties::Remove(const wxString& name)
{
    const int idx = Find(name);
    if (idx == -1)
        return false;
    m_properties.RemoveAt(size_t(idx));
    return true;
}

const wxVariant& wxRichTextProperties::GetProperty(const wxString& name) const
{
    const int idx = Find(name);
    if (idx != -1)
        return m_properties[idx];

    static const wxVariant nullVariant;
    return nullVariant;
}

wxVariant* wxRichTextProperties::FindOrCreateProperty(const wxString& name)
{
    int idx = Find(name);
    if (idx == -1)
    {
        SetProperty(name, wxString());
        idx = Find(name);
    }
    return &m_properties[idx];
}

// The toolkit's getters assert when a value does not convert (a null variant,
// an array read as a number); these read such values as empty instead.

wxString wxRichTextProperties::GetPropertyString(const wxString& name) const
{
    const wxVariant& var = GetProperty(name);
    wxString value;
    if (var.IsNull() || !var.Convert(&value))
        return wxString();
    return value;
}

long wxRichTextProperties::GetPropertyLong(const wxString& name) const
{
    const wxVariant& var = GetProperty(name);
    long value = 0;
    if (var.IsNull() || !var.Convert(&value))
        return 0;
    return value;
}

double wxRichTextProperties::GetPropertyDouble(const wxString& name) const
{
    const wxVariant& var = GetProperty(name);
    double value = 0.0;
    if (var.IsNull())
        return 0.0;
    // Documents store numbers as text with a '.', whatever the locale; the
    // toolkit would read that text in the current locale, and "1.5" would
    // come out as 1 under a decimal comma. Like the toolkit, the number at
    // the start of the text is read and anything unreadable gives 0.
    if (var.GetType() == wxS("string"))
    {
        var.GetString().ToCDouble(&value);
        return value;
    }
    if (!var.Convert(&value))
        return 0.0;
    return value;
}

bool wxRichTextProperties::GetPropertyBool(const wxString& name) const
{
    const wxVariant& var = GetProperty(name);
    bool value = false;
    if (var.IsNull() || !var.Convert(&value))
        return false;
    return value;
}

void wxRichTextProperties::SetProperty(const wxString& name, const wxVariant& variant)
{
    wxVariant var(variant);
    var.SetName(name);
    SetProperty(var);
}

void wxRichTextProperties::SetProperty(const wxVariant& variant)
{
    const int idx = Find(variant.GetName());
    if (idx == -1)
        m_properties.Add(variant);
    else
        m_properties[idx] = variant;
}

void wxRichTextProperties::SetProperty(const wxString& name, const wxString& value)
{
    SetProperty(name, wxVariant(value, name));
}

void wxRichTextProperties::SetProperty(const wxString& name, const wxChar* value)
{
    SetProperty(name, wxVariant(wxString(value), name));
}

void wxRichTextProperties::SetProperty(const wxString& name, const char* value)
{
    SetProperty(name, wxVariant(wxString::FromUTF8(value), name));
}

void wxRichTextProperties::SetProperty(const wxString& name, long value)
{
    SetProperty(name, wxVariant(value, name));
}

void wxRichTextProperties::SetProperty(const wxString& name, double value)
{
    SetProperty(name, wxVariant(value, name));
}

void wxRichTextProperties::SetProperty(const wxString& name, bool value)
{
    SetProperty(name, wxVariant(value, name));
}

void wxRichTextProperties::MergeProperties(const wxRichTextProperties& props)
{
    // Copy first: merging a list into itself must not walk a changing array.
    const wxRichTextVariantArray values(props.m_properties);
    for (size_t i = 0; i < values.GetCount(); i++)
        SetProperty(values[i]);
}

void wxRichTextProperties::RemoveProperties(const wxRichTextProperties& props)
{
    const wxArrayString names = props.GetPropertyNames();
    for (size_t i = 0; i < names.GetCount(); i++)
        Remove(names[i]);
}

// ----------------------------------------------------------------------------
// wxRichTextSelection
// ----------------------------------------------------------------------------

bool wxRichTextSelection::operator==(const wxRichTextSelection& sel) const
{
    if (m_container != sel.m_container || m_ranges.GetCount() != sel.m_ranges.GetCount())
        return false;
    for (size_t i = 0; i < m_ranges.GetCount(); i++)
    {
        if (m_ranges[i] != sel.m_ranges[i])
            return false;
    }
    return true;
}

bool wxRichTextSelection::WithinSelection(long pos, const wxRichTextRangeArray& ranges)
{
    for (size_t i = 0; i < ranges.GetCount(); i++)
    {
        if (ranges[i].GetStart() <= pos && ranges[i].GetEnd() >= pos)
            return true;
    }
    return false;
}

bool wxRichTextSelection::WithinSelection(const wxRichTextRange& range, const wxRichTextRangeArray& ranges)
{
    for (size_t i = 0; i < ranges.GetCount(); i++)
    {
        if (range.IsWithin(ranges[i]))
            return true;
    }
    return false;
}
