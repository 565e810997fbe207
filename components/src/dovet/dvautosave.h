// The auto-save registry: which project files have auto-saved work newer
// than their last save, and which projects were opened from a relocated
// copy; mirrored in the configuration under "/AutoSave/" and
// "/RelocatedFiles/".
#pragma once

#include <wx/dynarray.h>
#include <wx/object.h>
#include <wx/string.h>

class wxConfigBase;

/// One entry: the project file and where its newer data (or, in the
/// relocated list, the relocated copy) lies.
class dvAutoSaveItem : public wxObject
{
public:
    dvAutoSaveItem(const wxString& originalFilename = wxEmptyString,
                   const wxString& autoSaveFilename = wxEmptyString)
        : m_originalFilename(originalFilename), m_autoSaveFilename(autoSaveFilename)
    {
    }
    dvAutoSaveItem(const dvAutoSaveItem& other) : wxObject() { Copy(other); }
    dvAutoSaveItem& operator=(const dvAutoSaveItem& other)
    {
        Copy(other);
        return *this;
    }

    void Copy(const dvAutoSaveItem& other)
    {
        m_originalFilename = other.m_originalFilename;
        m_autoSaveFilename = other.m_autoSaveFilename;
    }

    const wxString& GetOriginalFilename() const { return m_originalFilename; }
    void SetOriginalFilename(const wxString& name) { m_originalFilename = name; }
    const wxString& GetAutoSaveFilename() const { return m_autoSaveFilename; }
    void SetAutoSaveFilename(const wxString& name) { m_autoSaveFilename = name; }

private:
    wxString m_originalFilename;
    wxString m_autoSaveFilename;

    wxDECLARE_DYNAMIC_CLASS(dvAutoSaveItem);
};

WX_DECLARE_OBJARRAY(dvAutoSaveItem, dvAutoSaveItemArray);

/// The registry. Adding by names keeps one item per original file name;
/// adding whole items and loading append.
class dvAutoSaveRegistry : public wxObject
{
public:
    dvAutoSaveRegistry() = default;
    dvAutoSaveRegistry(const dvAutoSaveRegistry& other);
    dvAutoSaveRegistry& operator=(const dvAutoSaveRegistry& other);

    void Copy(const dvAutoSaveRegistry& other);

    bool Add(const wxString& originalFilename, const wxString& autoSaveFilename);
    bool Add(const dvAutoSaveItem& item);
    dvAutoSaveItem* FindByOriginalFilename(const wxString& originalFilename) const;
    bool Remove(size_t index);
    bool RemoveByOriginalFilename(const wxString& originalFilename, bool deleteFile);

    bool AddRelocated(const wxString& originalFilename, const wxString& relocatedFilename);
    bool AddRelocated(const dvAutoSaveItem& item);
    dvAutoSaveItem* FindRelocatedByOriginalFilename(const wxString& originalFilename) const;
    bool RemoveRelocated(size_t index);
    bool RemoveRelocatedByOriginalFilename(const wxString& originalFilename, bool deleteFile);

    size_t GetCount() const { return m_items.GetCount(); }
    dvAutoSaveItem& GetItem(size_t index) const { return m_items[index]; }
    size_t GetRelocatedCount() const { return m_relocatedItems.GetCount(); }
    dvAutoSaveItem& GetRelocatedItem(size_t index) const { return m_relocatedItems[index]; }

    void Clear() { m_items.Clear(); }
    void ClearRelocated() { m_relocatedItems.Clear(); }

    bool SaveRegistry(wxConfigBase& config);
    bool LoadRegistry(wxConfigBase& config);
    /// Through the project manager's configuration store (false without one).
    bool SaveRegistry();
    bool LoadRegistry();

private:
    dvAutoSaveItemArray m_items;
    dvAutoSaveItemArray m_relocatedItems;

    wxDECLARE_DYNAMIC_CLASS(dvAutoSaveRegistry);
};
