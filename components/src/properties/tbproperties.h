// Typed property sets: ordered, owning lists of named values, each with what an
// editor needs to show it (label, category, editor hint, choices, help text,
// exclusivity group, implied properties and a version range).
//
// Option tables declare their properties inside tbPropertyCategory scopes and
// append them with AddProperty; the grid editor displays the set. A set has no
// stream form: each owner writes the values it keeps in its own format.
#pragma once

#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>
#include <wx/variant.h>

#include <vector>

class tbProperty : public wxObject
{
    wxDECLARE_CLASS(tbProperty);

public:
    /// Every text and list empty; the category is the current one.
    tbProperty();
    /// The declaration form of option tables. `value` carries the property's
    /// name; the label is the translation of that name and the category the
    /// current one.
    tbProperty(const wxString& description, const wxVariant& value, const wxString& editorType,
               const wxString& groupName = wxEmptyString,
               const wxString& exclusivityGroupName = wxEmptyString, long styleValue = 0);
    /// A string property outside any category.
    tbProperty(const wxString& name, const wxString& value);
    tbProperty(const tbProperty& prop);
    tbProperty& operator=(const tbProperty& prop);

    void Copy(const tbProperty& prop);

    /// Compares everything but the variant's name.
    bool operator==(const tbProperty& prop) const;
    bool operator!=(const tbProperty& prop) const { return !(*this == prop); }

    wxString GetName() const { return m_value.GetName(); }
    /// The label, or the name when there is no label.
    wxString GetDisplayName() const { return m_translatedName.empty() ? GetName() : m_translatedName; }
    const wxString& GetTranslatedName() const { return m_translatedName; }

    /// The value as text.
    wxString GetValue() const { return m_value.MakeString(); }
    void SetValue(const wxString& value) { m_value = value; }
    void SetValue(const char* value) { SetValue(wxString(value)); }
    void SetValue(const wchar_t* value) { SetValue(wxString(value)); }
    /// Assigns the whole variant, its name included; an unnamed variant
    /// keeps the property's name.
    void SetValue(const wxVariant& value);
    wxVariant& GetVariant() { return m_value; }
    const wxVariant& GetVariant() const { return m_value; }

    const wxString& GetEditorType() const { return m_editorType; }
    void SetEditorType(const wxString& type) { m_editorType = type; }
    const wxString& GetGroupName() const { return m_groupName; }
    void SetGroupName(const wxString& name) { m_groupName = name; }
    const wxString& GetParentName() const { return m_parentName; }
    const wxString& GetExclusivityGroupName() const { return m_exclusivityGroupName; }
    long GetStyleValue() const { return m_styleValue; }
    const wxArrayString& GetChoices() const { return m_choices; }
    void SetChoices(const wxArrayString& choices) { m_choices = choices; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }
    const wxString& GetMinVersion() const { return m_minVersion; }
    const wxString& GetMaxVersion() const { return m_maxVersion; }
    void SetMinVersion(const wxString& version) { m_minVersion = version; }
    void SetMaxVersion(const wxString& version) { m_maxVersion = version; }
    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }
    /// Boolean properties that take this property's value when it changes.
    wxArrayString& GetImplied() { return m_implied; }
    const wxArrayString& GetImplied() const { return m_implied; }

    /// True for an empty or "<Any>" version, else whether the version lies in
    /// the inclusive range (an empty bound is open).
    bool IsApplicableToVersion(const wxString& version) const;

private:
    wxVariant       m_value;
    wxString        m_translatedName;
    wxString        m_editorType;
    wxString        m_groupName;
    wxString        m_parentName;
    wxString        m_exclusivityGroupName;
    long            m_styleValue = 0;
    wxArrayString   m_choices;
    wxString        m_description;
    wxString        m_minVersion;
    wxString        m_maxVersion;
    bool            m_shown = true;
    wxArrayString   m_implied;
};

/// Sets the category of the properties constructed while it lives; scopes
/// nest, each restoring the category it replaced.
class tbPropertyCategory
{
public:
    explicit tbPropertyCategory(const wxString& category);
    ~tbPropertyCategory();
    tbPropertyCategory(const tbPropertyCategory&) = delete;
    tbPropertyCategory& operator=(const tbPropertyCategory&) = delete;

    /// The current category, process-wide; empty outside every scope.
    static wxString sm_category;

private:
    wxString m_previous;
};

typedef std::vector<tbProperty*> tbPropertyList;

class tbProperties : public wxObject
{
    wxDECLARE_CLASS(tbProperties);

public:
    tbProperties() = default;
    tbProperties(const tbProperties& props);
    ~tbProperties() override;
    /// Clear, then Copy.
    tbProperties& operator=(const tbProperties& props);
    /// Equal counts and pairwise equal properties in order.
    bool operator==(const tbProperties& props) const;
    bool operator!=(const tbProperties& props) const { return !(*this == props); }

    /// The properties in display order; the set owns them.
    const tbPropertyList& GetList() const { return m_list; }

    /// Adds `prop` (owned from now on) after the property named `insertAfter`,
    /// or at the end when there is none. A property of the same name already
    /// in the set is replaced, and its value (the whole variant) is kept.
    tbProperty* AddProperty(tbProperty* prop, const wxString& insertAfter = wxEmptyString);

    /// The first property of that exact (case-sensitive) name, or null.
    tbProperty* FindProperty(const wxString& name) const;
    bool HasProperty(const wxString& name) const { return FindProperty(name) != nullptr; }
    tbProperty* FindPropertyByDisplayName(const wxString& displayName) const;

    /// Unlinks without deleting; false when it is not in the set.
    bool RemoveProperty(tbProperty* prop);
    /// Unlink and delete; nothing happens when the property is not found.
    bool DeleteProperty(tbProperty* prop);
    bool DeleteProperty(int index);
    bool DeleteProperty(const wxString& name);

    /// The property at `index`, or null outside 0 to count - 1.
    tbProperty* GetNth(int index) const;
    tbProperty* GetProperty(int index) const { return GetNth(index); }
    int GetCount() const { return (int)m_list.size(); }

    wxArrayString GetPropertyNames() const;

    /// A copy of the property's variant, or an empty string variant.
    wxVariant FindPropertyValue(const wxString& name) const;
    /// The value converted; "", false, 0 and 0.0 when the property is missing
    /// or its value does not convert.
    wxString FindPropertyValueString(const wxString& name) const;
    bool FindPropertyValueBool(const wxString& name) const;
    long FindPropertyValueLong(const wxString& name) const;
    double FindPropertyValueDouble(const wxString& name) const;

    /// The property, or a new empty string property appended at the end.
    tbProperty* FindOrCreateProperty(const wxString& name);

    /// Find or create the property and assign the value.
    void SetProperty(const wxString& name, const wxString& value);
    void SetProperty(const wxString& name, const char* value) { SetProperty(name, wxString(value)); }
    void SetProperty(const wxString& name, const wchar_t* value) { SetProperty(name, wxString(value)); }
    void SetProperty(const wxString& name, long value);
    void SetProperty(const wxString& name, int value) { SetProperty(name, (long)value); }
    void SetProperty(const wxString& name, double value);
    void SetProperty(const wxString& name, bool value);
    /// Stores the variant whole, but under `name` whatever the variant's own
    /// name, so the property is never renamed by an unnamed variant.
    void SetProperty(const wxString& name, const wxVariant& value);

    /// Deletes every property.
    void Clear();
    /// Appends deep copies of `props`' properties; does not clear first.
    void Copy(const tbProperties& props);

    /// Deletes every property whose shown flag is false.
    void RemoveHiddenProperties();

    /// The OR of the style values of the true boolean properties of `group`
    /// that apply to `version`.
    long CombineStyles(const wxString& group, const wxString& version) const;
    /// The names of those properties joined by "|", for window styles
    /// followed by the text of "Custom styles".
    wxString CombineStylesString(const wxString& group, const wxString& version) const;

private:
    tbPropertyList m_list;
};

/// Splits a version text "major.minor.patch" into numbers; a missing or
/// non-numeric component, and "x", count 0.
void tbParseVersion(const wxString& version, long& major, long& minor, long& patch);

bool tbVersionGt(int major1, int minor1, int patch1, int major2, int minor2, int patch2);
bool tbVersionEq(int major1, int minor1, int patch1, int major2, int minor2, int patch2);
bool tbVersionGe(int major1, int minor1, int patch1, int major2, int minor2, int patch2);
bool tbVersionGt(const wxString& version1, const wxString& version2);
bool tbVersionEq(const wxString& version1, const wxString& version2);
bool tbVersionGe(const wxString& version1, const wxString& version2);
/// True for an empty version or "<Any>".
bool tbVersionAny(const wxString& version);
