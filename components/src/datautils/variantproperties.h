// Named lists of variants with typed access, and copy-on-write support for
// variant data.
#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/object.h>
#include <wx/variant.h>

/// An object array of variants: holds its own copies and deletes them.
WX_DECLARE_OBJARRAY(wxVariant, wxVariantArray);

/// A named list of variants. Each element is a named variant; there is at
/// most one element of a name (exact, case-sensitive comparison), and the
/// list keeps the order in which names were first set.
class wxVariantProperties : public wxObject
{
public:
    wxVariantProperties() {}
    wxVariantProperties(const wxVariantProperties& other) : wxObject() { Copy(other); }
    wxVariantProperties& operator=(const wxVariantProperties& other)
    {
        if (this != &other)
            Copy(other);
        return *this;
    }

    void Copy(const wxVariantProperties& other) { m_properties = other.m_properties; }
    void Clear() { m_properties.Clear(); }

    /// Same number of properties, and each of this list's properties has one
    /// of the same name and equal value in other; order does not matter.
    bool operator==(const wxVariantProperties& other) const;
    bool operator!=(const wxVariantProperties& other) const { return !(*this == other); }

    int Find(const wxString& name) const;
    bool HasProperty(const wxString& name) const { return Find(name) != wxNOT_FOUND; }
    wxArrayString GetPropertyNames() const;
    size_t GetCount() const { return m_properties.GetCount(); }

    /// The property, or a shared null variant when there is none.
    const wxVariant& GetProperty(const wxString& name) const;
    wxString GetPropertyString(const wxString& name) const;
    long GetPropertyLong(const wxString& name) const;
    bool GetPropertyBool(const wxString& name) const;
    double GetPropertyDouble(const wxString& name) const;

    /// Replaces the first property of the same name or appends a copy.
    void SetProperty(const wxVariant& property);
    void SetProperty(const wxString& name, const wxVariant& value);
    void SetProperty(const wxString& name, const wxString& value);
    void SetProperty(const wxString& name, const char* value) { SetProperty(name, wxString(value)); }
    void SetProperty(const wxString& name, const wchar_t* value) { SetProperty(name, wxString(value)); }
    void SetProperty(const wxString& name, long value);
    void SetProperty(const wxString& name, int value) { SetProperty(name, long(value)); }
    void SetProperty(const wxString& name, double value);
    void SetProperty(const wxString& name, bool value);

    /// The element of that name, first adding an empty string property when
    /// there is none. The pointer stays valid until the list changes size.
    wxVariant* FindOrCreateProperty(const wxString& name);

    const wxVariant& operator[](size_t i) const { return m_properties[i]; }
    wxVariant& operator[](size_t i) { return m_properties[i]; }
    const wxVariantArray& GetProperties() const { return m_properties; }
    wxVariantArray& GetProperties() { return m_properties; }

private:
    wxVariantArray m_properties;

    wxDECLARE_DYNAMIC_CLASS(wxVariantProperties);
};

/// Variant data that can make an independent copy of itself. Values whose
/// data is shared between variants derive from it so that
/// wxVariantAllocExclusive can give one variant its own copy.
class wxClonableVariantData : public wxVariantData
{
public:
    virtual wxClonableVariantData* Clone() const = 0;
};

/// Gives the variant its own copy of data that it shares with other
/// variants; the name stays. Clonable data is cloned; the plain types
/// "string", "long", "bool", "double", "char", "void*", "datetime" and
/// "arrstring" are re-assigned; other types (lists among them) stay shared.
/// Nothing happens to a null or unshared variant.
void wxVariantAllocExclusive(wxVariant& variant);

/// The payload of wxRefCountingVariantData: variant data with a use count of
/// its own, so that several variant data objects can share one payload that
/// is expensive to copy. Its toolkit reference count stays at 1; only the
/// use count decides its life.
class wxVariantRefData : public wxVariantData
{
public:
    wxVariantRefData() : m_count(1) {}
    ~wxVariantRefData() override {}

    void Inc() { m_count++; }
    void Dec() { m_count--; }
    int GetCount() const { return m_count; }

    /// Copies this payload's content into target, a payload of the same kind.
    virtual void CopyTo(wxVariantRefData& target) const = 0;

private:
    int m_count;
};

/// Variant data whose payload is shared by a use count of its own. Concrete
/// kinds create their empty payload in CreateVariantRefData.
class wxRefCountingVariantData : public wxVariantData
{
public:
    wxRefCountingVariantData() : m_refData(nullptr) {}
    ~wxRefCountingVariantData() override { Unref(); }

    /// Shares source's payload (dropping this object's own first).
    void Ref(const wxRefCountingVariantData& source);
    /// Lets go of the payload, deleting it when nobody else uses it.
    void Unref();
    /// Gives this object a payload of its own.
    void AllocExclusive();
    wxVariantRefData* CloneVariantRefData(const wxVariantRefData* payload) const;

    wxVariantRefData* GetVariantRefData() const { return m_refData; }

    /// Lets target share this object's payload when it is of this family.
    virtual void Copy(wxVariantData& target);
    virtual wxVariantRefData* CreateVariantRefData() const = 0;

    bool Eq(wxVariantData& data) const override;
    bool Write(wxString& str) const override;
    bool Read(wxString& str) override;
    wxString GetType() const override;

private:
    wxVariantRefData* m_refData;
};
