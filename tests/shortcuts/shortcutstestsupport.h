// Shortcut fixtures and the byte round trips of their record streams, for
// the tests of the shortcut model and of the streams that embed it.
#pragma once

#include "shortcuts/shortcuts.h"

#include "testbytes.h"

#include <wx/datstrm.h>
#include <wx/mstream.h>

#include <string>

namespace kovel::test {

/// A shortcut with a category, a name and, when key is not 0, an enabled
/// primary combination of Ctrl and key.
inline wxShortcut MakeShortcut(const wxString& category, const wxString& name, int key = 0, int cmd = 0)
{
    wxShortcut shortcut;
    shortcut.SetCategory(category);
    shortcut.SetName(name);
    shortcut.SetCmd(cmd);
    if (key)
    {
        shortcut.GetPrimaryShortcut().SetTranslatedShortcutFlags(kShortcutCtrl);
        shortcut.GetPrimaryShortcut().SetShortcutKey(key);
        shortcut.GetPrimaryShortcut().Enable(true);
    }
    return shortcut;
}

/// A collection of the given shortcuts, in order.
inline wxShortcuts MakeShortcuts(std::initializer_list<wxShortcut> list)
{
    wxShortcuts shortcuts;
    for (const wxShortcut& shortcut : list)
        shortcuts.AddShortcut(shortcut);
    return shortcuts;
}

/// What Save writes, as bytes; works for a shortcut and a collection.
template <typename T>
std::string SavedBytes(const T& saved)
{
    wxMemoryOutputStream out;
    wxDataOutputStream data(out);
    saved.Save(out, data);
    return ByteStringOf(out);
}

/// Loads from bytes through a memory stream, whose length is known.
template <typename T>
void LoadBytes(T& loaded, const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStream data(in);
    loaded.Load(in, data);
}

} // namespace kovel::test
