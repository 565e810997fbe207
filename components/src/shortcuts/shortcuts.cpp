// The shortcut collection: lookups, merging, sorting and its record stream.
#include "shortcuts/shortcuts.h"

#include "datautils/datainputstreamex.h"
#include "datautils/datastreamhelper.h"

#include <wx/variant.h>

#include <algorithm>
#include <numeric>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(wxShortcuts, wxObject);

namespace {

const wxString kCountRecord = wxS("shortcuts-count");

// The smallest shortcut block is its end record alone: the type name
// "string", the name "*END*" and the value "*END*", each a u32 length and
// its bytes.
constexpr wxFileOffset kSmallestBlockBytes = (4 + 6) + 2 * (4 + 5);

// The most shortcut blocks the rest of the stream could hold; -1 when the
// stream cannot tell its length.
wxFileOffset BlocksThatFit(wxInputStream& stream)
{
    const wxFileOffset length = stream.GetLength();
    const wxFileOffset position = length == wxInvalidOffset ? wxInvalidOffset : stream.TellI();
    if (position == wxInvalidOffset)
        return -1;
    return position < length ? (length - position) / kSmallestBlockBytes : 0;
}

// True when at least one more byte can be read.
bool HasMoreData(wxInputStream& stream)
{
    if (!stream.IsOk())
        return false;
    const wxFileOffset length = stream.GetLength();
    const wxFileOffset position = length == wxInvalidOffset ? wxInvalidOffset : stream.TellI();
    if (position != wxInvalidOffset)
        return position < length;
    stream.Peek(); // fails, setting the end-of-stream state, when nothing is left
    return stream.IsOk();
}

bool HasCombination(const wxShortcut& shortcut, int key, int flags, bool primary)
{
    const wxShortcutInfo& info = primary ? shortcut.GetPrimaryShortcut() : shortcut.GetSecondaryShortcut();
    return info.GetShortcutKey() == key && info.GetInternalShortcutFlags() == flags;
}

// What the sort compares, without regard to case.
wxString SortKey(const wxShortcut& shortcut)
{
    return shortcut.GetCategory() + wxS(" ") + shortcut.GetName();
}

template <typename Predicate>
int IndexOfFirst(const wxShortcutArray& shortcuts, Predicate matches)
{
    const auto found = std::find_if(shortcuts.begin(), shortcuts.end(), matches);
    return found == shortcuts.end() ? -1 : int(found - shortcuts.begin());
}

} // namespace

void wxShortcuts::Copy(const wxShortcuts& shortcuts)
{
    DeleteHashMap();
    m_shortcuts = shortcuts.m_shortcuts;
}

void wxShortcuts::AddShortcut(const wxShortcut& shortcut)
{
    m_shortcuts.push_back(shortcut);
    if (m_hashMap)
        (*m_hashMap)[MakeKey(shortcut.GetCategory(), shortcut.GetName())] = int(m_shortcuts.size() - 1);
}

bool wxShortcuts::RemoveShortcut(int index)
{
    if (index < 0 || size_t(index) >= m_shortcuts.size())
        return false;
    m_shortcuts.erase(m_shortcuts.begin() + index);
    DeleteHashMap();
    return true;
}

void wxShortcuts::Clear()
{
    m_shortcuts.clear();
    DeleteHashMap();
}

int wxShortcuts::FindByCmd(int cmd) const
{
    return IndexOfFirst(m_shortcuts, [cmd](const wxShortcut& s) { return s.GetCmd() == cmd; });
}

int wxShortcuts::FindByName(const wxString& name) const
{
    return IndexOfFirst(m_shortcuts, [&name](const wxShortcut& s) { return s.GetName() == name; });
}

int wxShortcuts::FindBySymbol(const wxString& symbol, const wxString& category) const
{
    return IndexOfFirst(m_shortcuts, [&](const wxShortcut& s) {
        return s.GetStringValue() == symbol && s.GetCategory() == category;
    });
}

int wxShortcuts::FindByShortcut(int key, int flags, bool primary) const
{
    return IndexOfFirst(m_shortcuts, [=](const wxShortcut& s) { return HasCombination(s, key, flags, primary); });
}

wxArrayInt wxShortcuts::FindCmdsByShortcut(int key, int flags, bool primary) const
{
    wxArrayInt cmds;
    for (const wxShortcut& s : m_shortcuts)
        if (HasCombination(s, key, flags, primary))
            cmds.Add(s.GetCmd());
    return cmds;
}

wxArrayInt wxShortcuts::FindIndexesByShortcut(int key, int flags, bool primary) const
{
    wxArrayInt indexes;
    for (size_t i = 0; i < m_shortcuts.size(); ++i)
        if (HasCombination(m_shortcuts[i], key, flags, primary))
            indexes.Add(int(i));
    return indexes;
}

int wxShortcuts::FindByCategoryAndName(const wxString& category, const wxString& name) const
{
    if (m_hashMap)
    {
        const auto found = m_hashMap->find(MakeKey(category, name));
        if (found == m_hashMap->end() || found->second < 0 || size_t(found->second) >= m_shortcuts.size())
            return -1;
        return found->second;
    }
    return IndexOfFirst(m_shortcuts, [&](const wxShortcut& s) {
        return s.GetCategory() == category && s.GetName() == name;
    });
}

template <typename Predicate>
bool wxShortcuts::RemoveIf(Predicate remove)
{
    const auto kept = std::remove_if(m_shortcuts.begin(), m_shortcuts.end(), remove);
    if (kept == m_shortcuts.end())
        return false;
    m_shortcuts.erase(kept, m_shortcuts.end());
    DeleteHashMap();
    return true;
}

bool wxShortcuts::DeleteByPartialCategory(const wxString& prefix)
{
    return RemoveIf([&prefix](const wxShortcut& s) { return s.GetCategory().StartsWith(prefix); });
}

bool wxShortcuts::DeleteExceptPartialCategoryWithShortcut(const wxString& prefix)
{
    return RemoveIf([&prefix](const wxShortcut& s) {
        return !(s.GetCategory().StartsWith(prefix) && s.HasKeyOrIsFavourite());
    });
}

bool wxShortcuts::Merge(const wxShortcuts& other)
{
    // Appending to the collection being read would invalidate the reading.
    if (&other == this)
        return Merge(wxShortcuts(other));
    if (other.m_shortcuts.empty())
        return false;
    DeleteHashMap();

    // Each incoming shortcut is matched with the first of this collection's
    // shortcuts of its category and name; one index of those first matches
    // spares a search of the whole collection per incoming shortcut.
    wxShortcutHashMap firstIndex(m_shortcuts.size() + other.m_shortcuts.size());
    for (size_t i = 0; i < m_shortcuts.size(); ++i)
        firstIndex.insert(wxShortcutHashMap::value_type(MakeKey(m_shortcuts[i].GetCategory(), m_shortcuts[i].GetName()), int(i)));

    bool changed = false;
    for (const wxShortcut& incoming : other.m_shortcuts)
    {
        const wxString key = MakeKey(incoming.GetCategory(), incoming.GetName());
        const auto found = firstIndex.find(key);
        wxShortcut* taken = nullptr;
        if (found == firstIndex.end())
        {
            m_shortcuts.push_back(incoming);
            firstIndex[key] = int(m_shortcuts.size() - 1);
            taken = &m_shortcuts.back();
        }
        else if (!m_shortcuts[found->second].MostlyEq(incoming))
        {
            taken = &m_shortcuts[found->second];
            *taken = incoming;
        }
        if (taken)
        {
            taken->SetCmd(0);
            changed = true;
        }
    }
    if (changed)
        Sort();
    return changed;
}

void wxShortcuts::Sort()
{
    // The keys are made once, not twice per comparison, and each shortcut
    // is copied once into its place rather than moved about by the sort.
    std::vector<wxString> keys;
    keys.reserve(m_shortcuts.size());
    for (const wxShortcut& shortcut : m_shortcuts)
        keys.push_back(SortKey(shortcut));
    std::vector<size_t> order(m_shortcuts.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(),
              [&keys](size_t a, size_t b) { return wxStricmp(keys[a], keys[b]) < 0; });

    wxShortcutArray sorted;
    sorted.reserve(m_shortcuts.size());
    for (size_t index : order)
        sorted.push_back(m_shortcuts[index]);
    m_shortcuts.swap(sorted);
    if (m_hashMap)
        CreateHashMap();
}

int wxShortcuts::CmpFunc(const wxShortcut& a, const wxShortcut& b)
{
    return wxStricmp(SortKey(a), SortKey(b));
}

void wxShortcuts::CreateHashMap()
{
    m_hashMap.reset(new wxShortcutHashMap(100));
    // In array order, so that of two equal keys the later index wins.
    for (size_t i = 0; i < m_shortcuts.size(); ++i)
        (*m_hashMap)[MakeKey(m_shortcuts[i].GetCategory(), m_shortcuts[i].GetName())] = int(i);
}

bool wxShortcuts::Save(wxOutputStream& stream, wxDataOutputStream& dataStream) const
{
    wxDataStreamHelper helper(stream, dataStream);
    helper.Write(long(m_shortcuts.size()), kCountRecord);
    helper.WriteEnd();
    for (const wxShortcut& shortcut : m_shortcuts)
        shortcut.Save(stream, dataStream);
    return true;
}

bool wxShortcuts::Load(wxInputStream& stream, wxDataInputStream& dataStream)
{
    Clear();

    long count = 0;
    wxDataStreamHelper helper(stream, dataStream);
    wxVariant record;
    while (helper.Read(record))
        if (record.GetName() == kCountRecord)
            record.Convert(&count);

    // The count comes from a file that may be damaged. Every block holds at
    // least its end record, so a count that the rest of the stream could not
    // hold is not believed: its blocks are read only to the end of the
    // stream, rather than filling memory with billions of empty shortcuts.
    // A believable count is kept even when the stream is cut short. Either
    // way a stream that ends before the announced blocks is left failed, so
    // that callers which load whole or not at all can tell.
    const wxFileOffset fit = BlocksThatFit(stream);
    const bool believable = fit >= 0 && count <= fit;
    for (long i = 0; i < count; ++i)
    {
        if (!believable && !HasMoreData(stream))
        {
            wxMarkRecordStreamFailed(stream);
            break;
        }
        wxShortcut shortcut;
        shortcut.Load(stream, dataStream);
        m_shortcuts.push_back(shortcut);
    }
    return true;
}
