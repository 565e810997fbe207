// Named properties of rich-text objects and styles, and selections.
#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/object.h>
#include <wx/variant.h>

#include "richtext/richtextrange.h"

class wxRichTextObject;
class wxRichTextParagraphLayoutBox;

WX_DECLARE_OBJARRAY(wxVariant, wxRichTextVariantArray);

/**
    An ordered list of named values attached to a rich-text object, a style
    definition or a style sheet. Each value carries its own name
    (wxVariant::GetName). Names are unique and compared case-sensitively:
    setting an existing name replaces its value in place, a new name is
    appended at the end.
*/
class wxRichTextProperties : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextProperties);

public:
    wxRichTextProperties() {}
    wxRichTextProperties(const wxRichTextProperties& props) : wxObject() { Copy(props); }

    wxRichTextProperties& operator=(const wxRichTextProperties& props)
    {
        Copy(props);
        return *this;
    }

    void Copy(const wxRichTextProperties& props);

    /// Same number of values, and every value of this list found by name in
    /// the other with an equal value; the order does not matter.
    bool operator==(const wxRichTextProperties& props) const;
    bool operator!=(const wxRichTextProperties& props) const { return !(*this == props); }

    const wxRichTextVariantArray& GetProperties() const { return m_properties; }
    wxRichTextVariantArray& GetProperties() { return m_properties; }
    void SetProperties(const wxRichTextVariantArray& props) { m_properties = props; }

    /// All names in list order.
    wxArrayString GetPropertyNames() const;

    size_t GetCount() const { return m_properties.GetCount(); }
    const wxVariant& operator[](size_t idx) const { return m_properties[idx]; }
    wxVariant& operator[](size_t idx) { return m_properties[idx]; }

    void Clear() { m_properties.Clear(); }

    /// Removes the value of this name; false when there is none.
    bool Remove(const wxString& name);

    /// The index of the value with this name, or -1.
    int Find(const wxString& name) const;
    bool HasProperty(const wxString& name) const { return Find(name) != -1; }

    /// The value of this name; a shared null variant when there is none.
    const wxVariant& GetProperty(const wxString& name) const;

    /// The value of this name, created as an empty string when missing.
    wxVariant* FindOrCreateProperty(const wxString& name);

    /// The value converted; a missing name, or a value that does not convert,
    /// reads as an empty string, 0, 0.0 or false.
    wxString GetPropertyString(const wxString& name) const;
    long GetPropertyLong(const wxString& name) const;
    double GetPropertyDouble(const wxString& name) const;
    bool GetPropertyBool(const wxString& name) const;

    /// Stores a copy of `variant` under `name`, whatever name it had.
    void SetProperty(const wxString& name, const wxVariant& variant);
    /// Stores `variant` under its own name.
    void SetProperty(const wxVariant& variant);

    // Typed setters: the stored value takes the type of the setter used last.
    void SetProperty(const wxString& name, const wxString& value);
    void SetProperty(const wxString& name, const wxChar* value);
    // A narrow literal would otherwise pick the bool overload.
    void SetProperty(const wxString& name, const char* value);
    void SetProperty(const wxString& name, long value);
    // An int would otherwise be ambiguous between long, double and bool; it is stored as a long.
    void SetProperty(const wxString& name, int value) { SetProperty(name, long(value)); }
    void SetProperty(const wxString& name, double value);
    void SetProperty(const wxString& name, bool value);

    /// For each value of `props` in order, SetProperty(value).
    void MergeProperties(const wxRichTextProperties& props);
    /// For each name in `props`, removes the value of that name when present.
    void RemoveProperties(const wxRichTextProperties& props);

protected:
    wxRichTextVariantArray m_properties;
};

/**
    A selection: one or more character ranges inside one container (the
    buffer, a text box or a table cell). The range (-2, -2) stands for no
    selection.
*/
class wxRichTextSelection
{
public:
    wxRichTextSelection() : m_container(nullptr) {}
    wxRichTextSelection(const wxRichTextRange& range, wxRichTextParagraphLayoutBox* container)
    {
        m_ranges.Add(range);
        m_container = container;
    }
    wxRichTextSelection(const wxRichTextSelection& sel) { Copy(sel); }

    wxRichTextSelection& operator=(const wxRichTextSelection& sel)
    {
        Copy(sel);
        return *this;
    }

    void Copy(const wxRichTextSelection& sel)
    {
        m_ranges = sel.m_ranges;
        m_container = sel.m_container;
    }

    /// Same container (by pointer) and the same ranges in the same order.
    bool operator==(const wxRichTextSelection& sel) const;

    wxRichTextRange operator[](size_t i) const { return GetRange(i); }

    void Add(const wxRichTextRange& range) { m_ranges.Add(range); }

    /// The single range and the container.
    void Set(const wxRichTextRange& range, wxRichTextParagraphLayoutBox* container)
    {
        m_ranges.Clear();
        m_ranges.Add(range);
        m_container = container;
    }
    /// The single range; the container is kept.
    void SetRange(const wxRichTextRange& range)
    {
        m_ranges.Clear();
        m_ranges.Add(range);
    }

    /// No ranges and no container.
    void Reset()
    {
        m_ranges.Clear();
        m_container = nullptr;
    }

    /// The first range, or (-2, -2) when there is none.
    wxRichTextRange GetRange() const { return m_ranges.IsEmpty() ? wxRICHTEXT_ALL : m_ranges[0]; }
    wxRichTextRange GetRange(size_t i) const { return m_ranges[i]; }

    const wxRichTextRangeArray& GetRanges() const { return m_ranges; }
    wxRichTextRangeArray& GetRanges() { return m_ranges; }
    void SetRanges(const wxRichTextRangeArray& ranges) { m_ranges = ranges; }

    size_t GetCount() const { return m_ranges.GetCount(); }

    wxRichTextParagraphLayoutBox* GetContainer() const { return m_container; }
    void SetContainer(wxRichTextParagraphLayoutBox* container) { m_container = container; }

    /// At least one range and a container.
    bool IsValid() const { return !m_ranges.IsEmpty() && m_container != nullptr; }

    /// The ranges of this selection that apply inside `obj`: all of them when
    /// `obj` is edited in the selection's container, the object's own whole
    /// range when one of its enclosing containers lies selected in it, else none.
    wxRichTextRangeArray GetSelectionForObject(wxRichTextObject* obj) const;

    bool WithinSelection(long pos) const { return WithinSelection(pos, m_ranges); }
    /// Whether `pos` lies in the ranges that apply to `obj`.
    bool WithinSelection(long pos, wxRichTextObject* obj) const
    {
        return WithinSelection(pos, GetSelectionForObject(obj));
    }

    /// True when some range holds `pos` (both ends included).
    static bool WithinSelection(long pos, const wxRichTextRangeArray& ranges);
    /// True when `range` lies within some range of `ranges`.
    static bool WithinSelection(const wxRichTextRange& range, const wxRichTextRangeArray& ranges);

    wxRichTextRangeArray m_ranges;
    wxRichTextParagraphLayoutBox* m_container;
};
