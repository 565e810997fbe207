// The auto-save registry and its copy in the configuration store.

#include "dovet/dvautosave.h"

#include "dovet/dvprojmgr.h"

#include <wx/arrimpl.cpp>
#include <wx/confbase.h>
#include <wx/filefn.h>
#include <wx/filename.h>

WX_DEFINE_OBJARRAY(dvAutoSaveItemArray);

wxIMPLEMENT_DYNAMIC_CLASS(dvAutoSaveItem, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(dvAutoSaveRegistry, wxObject);

namespace {

// Keys are written with absolute paths, so the caller's current group in
// the configuration is never changed.
const wxString kAutoSaveGroup = wxS("/AutoSave/");
const wxString kRelocatedGroup = wxS("/RelocatedFiles/");

int FindByOriginal(const dvAutoSaveItemArray& items, const wxString& originalFilename)
{
    for (size_t i = 0; i < items.GetCount(); ++i)
        if (items[i].GetOriginalFilename() == originalFilename)
            return int(i);
    return wxNOT_FOUND;
}

bool AddOrReplace(dvAutoSaveItemArray& items, const wxString& originalFilename,
                  const wxString& secondFilename)
{
    const int index = FindByOriginal(items, originalFilename);
    if (index != wxNOT_FOUND)
        items[size_t(index)].SetAutoSaveFilename(secondFilename);
    else
        items.Add(dvAutoSaveItem(originalFilename, secondFilename));
    return true;
}

bool RemoveAt(dvAutoSaveItemArray& items, size_t index)
{
    if (index >= items.GetCount())
        return false;
    items.RemoveAt(index);
    return true;
}

// Whether the two names lead to the same file: equal text, or (for names
// that differ only in spelling: "./", "..", links) the same file on disk.
bool IsSameFile(const wxString& a, const wxString& b)
{
    if (a == b)
        return true;
    return wxFileName(a).SameAs(wxFileName(b));
}

bool RemoveByOriginal(dvAutoSaveItemArray& items, const wxString& originalFilename, bool deleteFile)
{
    const int index = FindByOriginal(items, originalFilename);
    if (index == wxNOT_FOUND)
        return false;
    const wxString other = items[size_t(index)].GetAutoSaveFilename();
    // The second file is deleted only when it is a file of its own: for the
    // SQLite form it is the project file itself, which must survive.
    if (deleteFile && !other.empty() && wxFileExists(other) && !IsSameFile(other, originalFilename))
        wxRemoveFile(other); // a failed deletion is not reported
    items.RemoveAt(size_t(index));
    return true;
}

void SaveItems(wxConfigBase& config, const dvAutoSaveItemArray& items, const wxString& group,
               const wxString& countKey, const wxString& secondKey)
{
    config.Write(group + countKey, long(items.GetCount()));
    for (size_t i = 0; i < items.GetCount(); ++i)
    {
        config.Write(group + wxString::Format(wxS("OriginalFilename%d"), int(i)),
                     items[i].GetOriginalFilename());
        config.Write(group + wxString::Format(secondKey, int(i)), items[i].GetAutoSaveFilename());
    }
}

// Reads one array. A count that is not a whole number of zero or more marks
// the group as damaged: nothing is read from it and the result is false. A
// count larger than the group's entries is cut to them, so that a damaged
// count cannot make the loop run for billions of keys.
bool LoadItems(wxConfigBase& config, dvAutoSaveItemArray& items, const wxString& group,
               const wxString& countKey, const wxString& secondKey, bool needOriginal)
{
    if (!config.HasEntry(group + countKey))
        return true;
    long count = 0;
    if (!config.Read(group + countKey, &count) || count < 0)
        return false;

    const wxString oldPath = config.GetPath();
    config.SetPath(group);
    const long entries = long(config.GetNumberOfEntries());
    config.SetPath(oldPath);
    if (count > entries)
        count = entries;

    for (long i = 0; i < count; ++i)
    {
        wxString original, second;
        config.Read(group + wxString::Format(wxS("OriginalFilename%d"), int(i)), &original);
        config.Read(group + wxString::Format(secondKey, int(i)), &second);
        if (original.empty() || second.empty() || !wxFileExists(second))
            continue;
        if (needOriginal && !wxFileExists(original))
            continue;
        items.Add(dvAutoSaveItem(original, second));
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Copying
// ---------------------------------------------------------------------------

dvAutoSaveRegistry::dvAutoSaveRegistry(const dvAutoSaveRegistry& other) : wxObject()
{
    Copy(other);
}

dvAutoSaveRegistry& dvAutoSaveRegistry::operator=(const dvAutoSaveRegistry& other)
{
    if (this != &other)
        Copy(other);
    return *this;
}

void dvAutoSaveRegistry::Copy(const dvAutoSaveRegistry& other)
{
    if (this == &other)
        return;
    // The object arrays copy element by element, so both hold their own items.
    m_items = other.m_items;
    m_relocatedItems = other.m_relocatedItems;
}

// ---------------------------------------------------------------------------
// Auto-saved projects
// ---------------------------------------------------------------------------

bool dvAutoSaveRegistry::Add(const wxString& originalFilename, const wxString& autoSaveFilename)
{
    return AddOrReplace(m_items, originalFilename, autoSaveFilename);
}

bool dvAutoSaveRegistry::Add(const dvAutoSaveItem& item)
{
    m_items.Add(item);
    return true;
}

dvAutoSaveItem* dvAutoSaveRegistry::FindByOriginalFilename(const wxString& originalFilename) const
{
    const int index = FindByOriginal(m_items, originalFilename);
    return index == wxNOT_FOUND ? nullptr : &m_items[size_t(index)];
}

bool dvAutoSaveRegistry::Remove(size_t index)
{
    return RemoveAt(m_items, index);
}

bool dvAutoSaveRegistry::RemoveByOriginalFilename(const wxString& originalFilename, bool deleteFile)
{
    return RemoveByOriginal(m_items, originalFilename, deleteFile);
}

// ---------------------------------------------------------------------------
// Relocated projects
// ---------------------------------------------------------------------------

bool dvAutoSaveRegistry::AddRelocated(const wxString& originalFilename, const wxString& relocatedFilename)
{
    return AddOrReplace(m_relocatedItems, originalFilename, relocatedFilename);
}

bool dvAutoSaveRegistry::AddRelocated(const dvAutoSaveItem& item)
{
    m_relocatedItems.Add(item);
    return true;
}

dvAutoSaveItem* dvAutoSaveRegistry::FindRelocatedByOriginalFilename(const wxString& originalFilename) const
{
    const int index = FindByOriginal(m_relocatedItems, originalFilename);
    return index == wxNOT_FOUND ? nullptr : &m_relocatedItems[size_t(index)];
}

bool dvAutoSaveRegistry::RemoveRelocated(size_t index)
{
    return RemoveAt(m_relocatedItems, index);
}

bool dvAutoSaveRegistry::RemoveRelocatedByOriginalFilename(const wxString& originalFilename, bool deleteFile)
{
    return RemoveByOriginal(m_relocatedItems, originalFilename, deleteFile);
}

// ---------------------------------------------------------------------------
// Configuration
// ---------------------------------------------------------------------------

bool dvAutoSaveRegistry::SaveRegistry(wxConfigBase& config)
{
    SaveItems(config, m_items, kAutoSaveGroup, wxS("AutoSaveCount"), wxS("AutoSaveFilename%d"));
    SaveItems(config, m_relocatedItems, kRelocatedGroup, wxS("RelocatedFilesCount"),
              wxS("RelocatedFilename%d"));
    // All groups, so the entries are on disk before anything else happens.
    config.Flush(false);
    return true;
}

bool dvAutoSaveRegistry::LoadRegistry(wxConfigBase& config)
{
    const bool itemsOk = LoadItems(config, m_items, kAutoSaveGroup, wxS("AutoSaveCount"),
                                   wxS("AutoSaveFilename%d"), true);
    const bool relocatedOk = LoadItems(config, m_relocatedItems, kRelocatedGroup,
                                       wxS("RelocatedFilesCount"), wxS("RelocatedFilename%d"), false);
    return itemsOk && relocatedOk;
}

bool dvAutoSaveRegistry::SaveRegistry()
{
    dvProjectManager* manager = dvGetProjectManager();
    wxConfigBase* config = manager ? manager->GetConfig() : nullptr;
    return config && SaveRegistry(*config);
}

bool dvAutoSaveRegistry::LoadRegistry()
{
    dvProjectManager* manager = dvGetProjectManager();
    wxConfigBase* config = manager ? manager->GetConfig() : nullptr;
    return config && LoadRegistry(*config);
}
