// A collection of shortcuts with an optional lookup map by category and
// name, and its record stream: a count block, then one block per shortcut.
#pragma once

#include "shortcuts/shortcut.h"

#include <wx/dynarray.h>
#include <wx/hashmap.h>

#include <memory>
#include <vector>

/// The shortcuts of a collection, owned by value.
typedef std::vector<wxShortcut> wxShortcutArray;

/// Index of a shortcut under its category + "/" + name.
WX_DECLARE_STRING_HASH_MAP(int, wxShortcutHashMap);

/**
    An ordered collection of shortcuts. Indexes are int; -1 means not found.

    Callers that look shortcuts up by category and name many times build the
    lookup map first (CreateHashMap). While it exists it agrees with the
    array: appending records the new index, removing deletes the map,
    sorting rebuilds it, and a copy starts without one.
*/
class wxShortcuts : public wxObject
{
public:
    wxShortcuts() { Init(); }
    wxShortcuts(const wxShortcuts& shortcuts) : wxObject() { Init(); Copy(shortcuts); }
    ~wxShortcuts() override {}

    wxShortcuts& operator=(const wxShortcuts& shortcuts)
    {
        Copy(shortcuts);
        return *this;
    }

    void Init() { m_hashMap.reset(); }
    /// Takes copies of the other's shortcuts; the own map is deleted.
    void Copy(const wxShortcuts& shortcuts);

    /// Equal counts and equal shortcuts in the same order.
    bool operator==(const wxShortcuts& shortcuts) const { return m_shortcuts == shortcuts.m_shortcuts; }
    bool operator!=(const wxShortcuts& shortcuts) const { return !(*this == shortcuts); }

    size_t GetCount() const { return m_shortcuts.size(); }
    /// The shortcuts, for indexing and changes in place. Changing a
    /// category or name, or removing, through it leaves the map stale:
    /// delete it first.
    wxShortcutArray& GetShortcuts() { return m_shortcuts; }
    const wxShortcutArray& GetShortcuts() const { return m_shortcuts; }

    /// Appends a copy, recorded in the map when there is one.
    void AddShortcut(const wxShortcut& shortcut);
    /// Removes one shortcut and deletes the map; false for an index outside.
    bool RemoveShortcut(int index);
    /// Removes all shortcuts and deletes the map.
    void Clear();

    // Linear searches giving the first match.
    int FindByCmd(int cmd) const;
    int FindByName(const wxString& name) const;
    int FindBySymbol(const wxString& symbol, const wxString& category) const;
    /** The shortcut whose primary (or secondary) combination has this key
        code and this whole stored flag word, enabled or not. */
    int FindByShortcut(int key, int flags, bool primary) const;
    /// The commands of all shortcuts that FindByShortcut would match, in order.
    wxArrayInt FindCmdsByShortcut(int key, int flags, bool primary) const;
    /// The indexes of all shortcuts that FindByShortcut would match, in order.
    wxArrayInt FindIndexesByShortcut(int key, int flags, bool primary) const;

    /** Exact, case-sensitive lookup. Through the map when there is one (the
        last of two equal keys wins there), else the first match. */
    int FindByCategoryAndName(const wxString& category, const wxString& name) const;

    /// Removes every shortcut whose category begins with prefix. True when any was removed.
    bool DeleteByPartialCategory(const wxString& prefix);
    /** Keeps only the shortcuts whose category begins with prefix and that
        have an enabled key or are favourites. True when any was removed. */
    bool DeleteExceptPartialCategoryWithShortcut(const wxString& prefix);

    /** Takes in other's shortcuts: each one missing here (by category and
        name) is appended, each one that differs but for its command
        overwrites its match; both get command 0, so that the next rebuild
        gives them fresh identifiers. Sorts and returns true when anything
        changed; false for an empty other. The map is deleted. */
    bool Merge(const wxShortcuts& other);

    /// Orders by category and name (CmpFunc); rebuilds an existing map.
    void Sort();
    /** Compares category + " " + name without regard to case: the space
        sorts before "/", so a category comes before its subcategories. */
    static int CmpFunc(const wxShortcut& a, const wxShortcut& b);

    /// Builds the map afresh from the array.
    void CreateHashMap();
    void DeleteHashMap() { m_hashMap.reset(); }
    bool HasHashMap() const { return m_hashMap != nullptr; }

    /// The key of the map: category + "/" + name.
    static wxString MakeKey(const wxString& category, const wxString& name) { return category + wxS("/") + name; }

    /// Writes the count block and one block per shortcut. True.
    bool Save(wxOutputStream& stream, wxDataOutputStream& dataStream) const;
    /** Replaces the content from a stream written by Save. A stream cut
        short still gives the count it announced, the shortcuts past its end
        with their defaults; a count larger than the rest of the stream could
        hold (or any count, on a stream of unknown length) reads only up to
        the end of the stream. A stream that ends before the announced
        shortcuts is left failed (IsOk() false). True. */
    bool Load(wxInputStream& stream, wxDataInputStream& dataStream);

private:
    /// Removes the shortcuts for which remove is true, in one pass.
    template <typename Predicate>
    bool RemoveIf(Predicate remove);

    wxShortcutArray m_shortcuts;
    std::unique_ptr<wxShortcutHashMap> m_hashMap;

    wxDECLARE_DYNAMIC_CLASS(wxShortcuts);
};
