// One key combination and one keyboard shortcut, with the shortcut's block
// of named-value records. The block is a file format: the shortcut file, the
// project data, style-sheet databases and storyboard templates embed it.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

class wxAcceleratorEntry;
class wxArrayString;
class wxDataInputStream;
class wxDataOutputStream;
class wxInputStream;
class wxOutputStream;
class wxVariant;

// The modifier bits of a stored flag word. They are our own values: outside
// macOS the toolkit's wxACCEL_RAW_CTRL equals wxACCEL_CTRL, so its constants
// cannot tell the physical Control key from Ctrl. Convert with
// wxShortcutInfo::GetAcceleratorFlags before building a toolkit entry.
constexpr int kShortcutAlt = 1;
constexpr int kShortcutCtrl = 2; // the Command key on macOS
constexpr int kShortcutShift = 4;
constexpr int kShortcutRawCtrl = 8; // the physical Control key on macOS
/// The accelerator bits of a flag word; higher bits are stored but never used.
constexpr int kShortcutFlagsMask = 15;

/// One key combination: a flag word, a key code (a character code or a WXK_
/// value) and whether the combination is in use. A disabled combination is
/// ignored by accelerator tables, texts and menus whatever it holds.
class wxShortcutInfo
{
public:
    wxShortcutInfo() { Init(); }

    void Init()
    {
        m_flags = 0;
        m_keyCode = 0;
        m_enabled = false;
    }

    bool operator==(const wxShortcutInfo& info) const
    {
        return m_flags == info.m_flags && m_enabled == info.m_enabled && m_keyCode == info.m_keyCode;
    }
    bool operator!=(const wxShortcutInfo& info) const { return !(*this == info); }

    /// The flag word as stored, higher bits included.
    int GetInternalShortcutFlags() const { return m_flags; }
    void SetInternalShortcutFlags(int flags) { m_flags = flags; }

    /// The accelerator bits of the flag word.
    int GetTranslatedShortcutFlags() const { return m_flags & kShortcutFlagsMask; }
    /// Stores only the accelerator bits of flags; higher bits are cleared.
    void SetTranslatedShortcutFlags(int flags) { m_flags = flags & kShortcutFlagsMask; }

    /// The translated flags as the toolkit's wxACCEL_ bits.
    int GetAcceleratorFlags() const;

    int GetShortcutKey() const { return m_keyCode; }
    void SetShortcutKey(int keyCode) { m_keyCode = keyCode; }

    bool IsEnabled() const { return m_enabled; }
    void Enable(bool enable) { m_enabled = enable; }

    /// The toolkit's text of the combination, "+" between the parts; empty
    /// without a key the toolkit can name. Its key names depend on the
    /// platform and the language.
    wxString GetAccelString() const;

    /** Parses a menu accelerator text such as "Ctrl+B". On success takes its
        flags and key and enables the combination; on failure, or for an
        empty text, disables it and keeps flags and key. Returns the enabled
        state. */
    bool ParseShortcut(const wxString& text);

private:
    int m_flags;
    int m_keyCode;
    bool m_enabled;
};

/**
    One shortcut: a command, its names and its primary, secondary and default
    key combinations. Command shortcuts have an empty type; style shortcuts
    sit under "Styles/"; symbol shortcuts have the type "symbol" and insert
    their string value in their font.
*/
class wxShortcut : public wxObject
{
public:
    wxShortcut() { Init(); }
    wxShortcut(const wxShortcut& shortcut) : wxObject() { Init(); Copy(shortcut); }
    ~wxShortcut() override {}

    wxShortcut& operator=(const wxShortcut& shortcut)
    {
        Copy(shortcut);
        return *this;
    }

    void Init();
    void Copy(const wxShortcut& shortcut);

    /// Every field equal.
    bool operator==(const wxShortcut& shortcut) const;
    bool operator!=(const wxShortcut& shortcut) const { return !(*this == shortcut); }
    /// Every field but the command identifier equal.
    bool MostlyEq(const wxShortcut& shortcut) const;

    const wxString& GetType() const { return m_type; }
    void SetType(const wxString& type) { m_type = type; }

    /// The command fired; 0 when none is assigned.
    int GetCmd() const { return m_cmd; }
    void SetCmd(int cmd) { m_cmd = cmd; }

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }

    /// A path of names separated by "/".
    const wxString& GetCategory() const { return m_category; }
    void SetCategory(const wxString& category) { m_category = category; }

    const wxString& GetMenuLabel() const { return m_menuLabel; }
    void SetMenuLabel(const wxString& label) { m_menuLabel = label; }

    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }

    /// Shared by the items of one dynamically built menu.
    const wxString& GetDynamicMenuGroup() const { return m_dynamicMenuGroup; }
    void SetDynamicMenuGroup(const wxString& group) { m_dynamicMenuGroup = group; }

    wxShortcutInfo& GetPrimaryShortcut() { return m_primary; }
    const wxShortcutInfo& GetPrimaryShortcut() const { return m_primary; }
    void SetPrimaryShortcut(const wxShortcutInfo& info) { m_primary = info; }

    /// Typed in the secondary-shortcut window.
    wxShortcutInfo& GetSecondaryShortcut() { return m_secondary; }
    const wxShortcutInfo& GetSecondaryShortcut() const { return m_secondary; }

    /// The factory primary combination.
    wxShortcutInfo& GetDefaultShortcut() { return m_default; }
    const wxShortcutInfo& GetDefaultShortcut() const { return m_default; }
    void SetDefaultShortcut(const wxShortcutInfo& info) { m_default = info; }

    bool IsFavourite() const { return m_favourite; }
    void SetFavourite(bool favourite) { m_favourite = favourite; }

    /// The command has a menu item that shows the primary combination.
    bool IsMenuItem() const { return m_menuItem; }
    void SetMenuItem(bool menuItem) { m_menuItem = menuItem; }

    /// The toolkit's item kind of that menu item (1 for a check item).
    int GetItemKind() const { return m_itemKind; }
    void SetItemKind(int kind) { m_itemKind = kind; }

    /// What a symbol shortcut inserts.
    const wxString& GetStringValue() const { return m_stringValue; }
    void SetStringValue(const wxString& value) { m_stringValue = value; }

    /// The face of the string value; empty for the current font.
    const wxString& GetFontName() const { return m_fontName; }
    void SetFontName(const wxString& fontName) { m_fontName = fontName; }

    /// True when the shortcut carries an enabled key or is a favourite.
    bool HasKeyOrIsFavourite() const { return m_primary.IsEnabled() || m_secondary.IsEnabled() || m_favourite; }

    /** Fills entry from an enabled primary combination, with the shortcut's
        own command when cmd is -1, and returns true; returns false and
        leaves entry alone when the primary is disabled. */
    bool SetPrimary(wxAcceleratorEntry& entry, int cmd = -1) const;

    /// The levels of a category path, split at "/" and trimmed.
    static wxArrayString GetCategoryArray(const wxString& path);

    /// Writes the shortcut's block of records and its end record. True.
    bool Save(wxOutputStream& stream, wxDataOutputStream& dataStream) const;
    /** Reads one block to its end record or the end of the stream. Records
        set their fields in any order; fields without a record, and unknown
        records, change nothing. True. */
    bool Load(wxInputStream& stream, wxDataInputStream& dataStream);

private:
    /// Sets the field that one record of a block names.
    void ApplyRecord(const wxVariant& record);

    wxString m_type;
    int m_cmd;
    wxString m_name;
    wxString m_category;
    wxString m_menuLabel;
    wxString m_description;
    wxString m_dynamicMenuGroup;
    wxShortcutInfo m_primary;
    wxShortcutInfo m_secondary;
    wxShortcutInfo m_default;
    bool m_favourite;
    bool m_menuItem;
    int m_itemKind;
    wxString m_stringValue;
    wxString m_fontName;

    wxDECLARE_DYNAMIC_CLASS(wxShortcut);
};
