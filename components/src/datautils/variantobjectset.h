// The "objectset" value type: an ordered set of objects, each object a list
// variant whose elements are its named properties (strings, images, other
// values). Record tables and the object-set editor keep their rows in it.
#pragma once

#include "datautils/varianthandlers.h"
#include "datautils/variantproperties.h"

#include <wx/list.h>
#include <wx/module.h>
#include <wx/variant.h>

class wxImage;
class wxImageBlock;

/// Variant data of type "objectset": owns its objects (variants) and
/// deletes them when cleared or destroyed.
///
/// A copy (and so Clone, and with it wxVariantAllocExclusive) is
/// independent of its source all the way down: each object's property list
/// and each image in it are copied too, so that changing a property of one
/// copy in place never shows through another.
class wxVariantObjectSetData : public wxClonableVariantData
{
public:
    wxVariantObjectSetData() {}
    wxVariantObjectSetData(const wxVariantObjectSetData& data);
    ~wxVariantObjectSetData() override { Clear(); }

    wxVariantObjectSetData& operator=(const wxVariantObjectSetData&) = delete;

    /// Appends the object; the set takes ownership.
    void AddObject(wxVariant* object);
    /// The n-th object; null when n is out of range.
    wxVariant* GetObject(size_t n) const;
    /// Deletes the n-th object; false when n is out of range.
    bool DeleteObject(size_t n);
    /// The first object whose property propertyName, taken as a string,
    /// equals value exactly; null when none.
    wxVariant* FindObject(const wxString& propertyName, const wxString& value) const;
    /// Deletes all objects.
    void Clear();
    size_t GetCount() const { return m_objects.GetCount(); }
    /// The objects (wxVariant pointers), in order.
    const wxList& GetObjects() const { return m_objects; }

    /// Equal to another object set holding the same number of objects; the
    /// objects themselves are not compared.
    bool Eq(wxVariantData& data) const override;

    // Object sets have no text form.
    bool Write(wxString& WXUNUSED(str)) const override { return false; }
    bool Read(wxString& WXUNUSED(str)) override { return false; }

    wxString GetType() const override { return wxT("objectset"); }
    wxVariantObjectSetData* Clone() const override { return new wxVariantObjectSetData(*this); }

private:
    wxList m_objects;
};

// Objects are list variants whose elements are named properties. A variant
// that is not a list has no properties: the getters give null, a null variant
// or "", and the setters do nothing. Name lookups are exact and take the
// first match.

/// Gives the first property named name the value (keeping its name), or
/// appends a copy of value named name.
void wxVariantSetProperty(wxVariant& object, const wxString& name, const wxVariant& value);
void wxVariantSetProperty(wxVariant& object, const wxString& name, const wxString& value);
inline void wxVariantSetProperty(wxVariant& object, const wxString& name, const char* value)
{
    wxVariantSetProperty(object, name, wxString(value));
}
inline void wxVariantSetProperty(wxVariant& object, const wxString& name, const wchar_t* value)
{
    wxVariantSetProperty(object, name, wxString(value));
}
/// Gives the index-th property the value, keeping the property's name;
/// nothing when index is out of range.
void wxVariantSetProperty(wxVariant& object, int index, const wxVariant& value);
void wxVariantSetProperty(wxVariant& object, int index, const wxString& value);
inline void wxVariantSetProperty(wxVariant& object, int index, const char* value)
{
    wxVariantSetProperty(object, index, wxString(value));
}
inline void wxVariantSetProperty(wxVariant& object, int index, const wchar_t* value)
{
    wxVariantSetProperty(object, index, wxString(value));
}

/// The index-th property; null when index is negative or not below the count.
wxVariant* wxVariantGetPropertyPtr(const wxVariant& object, int index);
/// The first property named name; null when none.
wxVariant* wxVariantFindPropertyPtr(const wxVariant& object, const wxString& name);
/// Copies of those properties; a null variant when there is none.
wxVariant wxVariantGetProperty(const wxVariant& object, int index);
wxVariant wxVariantFindProperty(const wxVariant& object, const wxString& name);
/// The named property taken as a string; "" when there is none.
wxString wxVariantFindPropertyString(const wxVariant& object, const wxString& name);

/// True when the variant's type name is "objectset".
bool wxIsVariantObjectSetData(const wxVariant& variant);
/// The variant's object-set data; null when it holds none.
wxVariantObjectSetData* wxGetVariantObjectSetData(const wxVariant& variant);
/// A variant with an empty object set and an empty name.
wxVariant wxCreateVariantObjectSetVariant();

/// Works on the object set inside a variant whose address it keeps (the
/// variant must outlive it). Every operation that changes the set first
/// gives the variant its own set (copy-on-write); reads do not. Pointers
/// returned earlier may point into the shared set of another variant after
/// a change.
///
/// The image members are defined with the image value type in imageutils:
/// a program that calls them links that component.
class wxVariantObjectSetAccessor
{
public:
    explicit wxVariantObjectSetAccessor(wxVariant* variant) : m_variant(variant) {}
    explicit wxVariantObjectSetAccessor(wxVariant& variant) : m_variant(&variant) {}

    bool IsValid() const { return GetData() != NULL; }
    /// The variant's object-set data; null when it holds none.
    wxVariantObjectSetData* GetData() const;
    /// Gives a null variant an empty object set; always true.
    bool MakeObjectSet();
    /// Gives the variant an empty set when it holds none, then its own copy
    /// of the set when the set is shared.
    void AllocExclusive();

    size_t GetCount() const;
    /// The i-th object; null without a set or out of range.
    wxVariant* GetVariant(int i);
    /// A copy of the i-th object; a null variant when there is none.
    wxVariant GetVariant(int i) const;
    /// Replaces the i-th object (name and value); nothing when there is none.
    void SetVariant(int i, const wxVariant& object);
    /// Appends; the set takes ownership.
    void AddVariant(wxVariant* object);
    /// Appends like AddVariant; the index is not used.
    void InsertVariant(wxVariant* object, int index);
    /// Deletes the i-th object; false without a set or out of range.
    bool DeleteVariant(int i);
    wxVariant* FindVariant(const wxString& propertyName, const wxString& value) const;
    wxVariant* FindVariant(const wxString& propertyName, const wxVariant& value) const;
    wxVariant* FindVariant(const wxString& propertyName, const char* value) const
    {
        return FindVariant(propertyName, wxString(value));
    }
    wxVariant* FindVariant(const wxString& propertyName, const wchar_t* value) const
    {
        return FindVariant(propertyName, wxString(value));
    }
    /// The position of that very object in the set; -1 when it is not there.
    int FindVariantIndex(wxVariant* object) const;

    /// The j-th property of the i-th object; null when either is missing.
    wxVariant* GetProperty(int i, int j) const;
    /// The named property of the i-th object; null when either is missing.
    wxVariant* FindProperty(int i, const wxString& name) const;
    /// The position of the named property in the i-th object; -1 when the
    /// object or the property is missing.
    int GetPropertyIndex(int i, const wxString& name) const;

    /// wxVariantSetProperty on the i-th object; false when there is none.
    bool SetProperty(int i, const wxString& name, const wxVariant& value);
    bool SetProperty(int i, const wxString& name, const wxString& value);
    bool SetProperty(int i, const wxString& name, const char* value)
    {
        return SetProperty(i, name, wxString(value));
    }
    bool SetProperty(int i, const wxString& name, const wchar_t* value)
    {
        return SetProperty(i, name, wxString(value));
    }
    /// Gives the j-th property of the i-th object the value, keeping its
    /// name; false when there is no such property.
    bool SetProperty(int i, int j, const wxVariant& value);
    bool SetProperty(int i, int j, const wxString& value);
    bool SetProperty(int i, int j, const char* value) { return SetProperty(i, j, wxString(value)); }
    bool SetProperty(int i, int j, const wchar_t* value) { return SetProperty(i, j, wxString(value)); }

    /// When the j-th property is an "image" value, encodes image into it in
    /// imageType and gives true; false otherwise.
    bool SetPropertyImage(int i, int j, const wxImage& image, int imageType);
    /// As above with the picture loaded from a file (any image type); a
    /// file that cannot be loaded leaves the property with an empty image
    /// and still gives true.
    bool SetPropertyImage(int i, int j, const wxString& filename, int imageType);
    /// False when there is no i-th object. When the object has no property
    /// of that name, first appends an empty "image" property named name;
    /// then as above (false when the property is not an image).
    bool SetPropertyImage(int i, const wxString& name, const wxImage& image, int imageType);
    bool SetPropertyImage(int i, const wxString& name, const wxString& filename, int imageType);

    /// The decoded image or the image block of an "image" property; null when
    /// the property is missing or not an image.
    wxImage* GetPropertyImage(int i, int j) const;
    wxImage* FindPropertyImage(int i, const wxString& name) const;
    wxImageBlock* GetPropertyImageBlock(int i, int j) const;
    wxImageBlock* FindPropertyImageBlock(int i, const wxString& name) const;
    /// Decodes an "image" property's block (see wxPictureVariantData::
    /// MakeImage); false when the property is missing, not an image or cannot
    /// be decoded.
    bool MakePropertyImage(int i, int j, bool force);
    bool MakePropertyImage(int i, const wxString& name, bool force);

    /// A copy of the variant, sharing its set.
    wxVariant Copy() const;
    /// Deletes all objects of the set when there is one, in place (the set
    /// is not made exclusive first); always true.
    bool Clear();

    wxVariant* GetVariantPtr() const { return m_variant; }

private:
    // The i-th object; null without a set or out of range.
    wxVariant* ObjectAt(int i) const;

    wxVariant* m_variant;
};

/// Record-stream handler of "objectset" values: a u16 object count, then one
/// complete record per object in set order. At most 65,535 objects.
///
/// The handler and its module live in variantobjectsethandler.cpp, which the
/// registry's list of handler modules anchors.
class wxObjectSetVariantHandler : public wxVariantHandler
{
public:
    wxObjectSetVariantHandler() : wxVariantHandler(wxEmptyString) {}

    /// Reads the objects into a new set that replaces the variant's value
    /// only once every object has been read; another variant that shared the
    /// old set keeps it. A damaged or truncated value gives false and leaves
    /// the value unchanged.
    bool ReadValue(const wxString& type, wxVariant& variant, wxInputStream& stream,
                   wxDataInputStream& dataStream) override;
    /// False, writing nothing, for more than 65,535 objects or an object
    /// that cannot be written.
    bool WriteValue(const wxVariant& variant, wxOutputStream& stream, wxDataOutputStream& dataStream) override;
    bool CanHandle(const wxString& type) override;
    wxVariant GetDefaultValue(const wxString& type) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxObjectSetVariantHandler);
};

/// Adds the "objectset" handler to the registry at start-up; the registry
/// deletes it at shut-down.
class wxObjectSetVariantHandlerModule : public wxModule
{
public:
    wxObjectSetVariantHandlerModule() {}
    bool OnInit() override;
    void OnExit() override {}

private:
    wxDECLARE_DYNAMIC_CLASS(wxObjectSetVariantHandlerModule);
};
