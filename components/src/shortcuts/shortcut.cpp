// Key combinations, shortcuts and the shortcut's block of records.
#include "shortcuts/shortcut.h"

#include "datautils/datastreamhelper.h"

#include <wx/accel.h>
#include <wx/arrstr.h>
#include <wx/tokenzr.h>
#include <wx/variant.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxShortcut, wxObject);

namespace {

// The records of one shortcut block, in the order they are written.
const wxString kNameRecord = wxS("shortcut-name");
const wxString kTypeRecord = wxS("shortcut-type");
const wxString kCategoryRecord = wxS("shortcut-category");
const wxString kCmdRecord = wxS("shortcut-cmd");
const wxString kFavouriteRecord = wxS("shortcut-favourite");
const wxString kMenuItemRecord = wxS("shortcut-is-menu-item");
const wxString kItemKindRecord = wxS("shortcut-item-kind");
const wxString kMenuLabelRecord = wxS("shortcut-menu-label");
const wxString kDescriptionRecord = wxS("shortcut-description");
const wxString kStringValueRecord = wxS("shortcut-string-value");
const wxString kFontNameRecord = wxS("shortcut-font-name");
const wxString kDynamicMenuGroupRecord = wxS("shortcut-dynamic-menu-group");
// Each combination's three records are "<which>-shortcut-" + field.
const wxString kPrimaryPrefix = wxS("primary-shortcut-");
const wxString kSecondaryPrefix = wxS("secondary-shortcut-");
const wxString kDefaultPrefix = wxS("default-shortcut-");
const wxString kFlagsField = wxS("flags");
const wxString kKeyField = wxS("key");
const wxString kEnabledField = wxS("enabled");

void WriteCombination(wxDataStreamHelper& helper, const wxString& prefix, const wxShortcutInfo& info)
{
    helper.Write(info.GetInternalShortcutFlags(), prefix + kFlagsField);
    helper.Write(info.GetShortcutKey(), prefix + kKeyField);
    helper.Write(info.IsEnabled(), prefix + kEnabledField);
}

// A record of another type than its field's (a damaged stream) changes
// nothing: the toolkit's conversions would turn any text into 0 or false.
void ApplyInt(int& field, const wxVariant& record)
{
    if (record.GetType() == wxS("long"))
        field = int(record.GetLong());
}

void ApplyBool(bool& field, const wxVariant& record)
{
    if (record.GetType() == wxS("bool"))
        field = record.GetBool();
}

void ApplyString(wxString& field, const wxVariant& record)
{
    if (record.GetType() == wxS("string"))
        field = record.GetString();
}

void ApplyCombinationRecord(wxShortcutInfo& info, const wxString& field, const wxVariant& record)
{
    int flags = info.GetInternalShortcutFlags();
    int key = info.GetShortcutKey();
    bool enabled = info.IsEnabled();
    if (field == kFlagsField)
        ApplyInt(flags, record);
    else if (field == kKeyField)
        ApplyInt(key, record);
    else if (field == kEnabledField)
        ApplyBool(enabled, record);
    info.SetInternalShortcutFlags(flags);
    info.SetShortcutKey(key);
    info.Enable(enabled);
}

int ShortcutFlagsFromAccelerator(int accelFlags)
{
    int flags = 0;
    if (accelFlags & wxACCEL_ALT)
        flags |= kShortcutAlt;
    if (accelFlags & wxACCEL_CTRL)
        flags |= kShortcutCtrl;
    if (accelFlags & wxACCEL_SHIFT)
        flags |= kShortcutShift;
    // Only where the toolkit has a Control key of its own (macOS).
    if (wxACCEL_RAW_CTRL != wxACCEL_CTRL && (accelFlags & wxACCEL_RAW_CTRL))
        flags |= kShortcutRawCtrl;
    return flags;
}

} // namespace

// wxShortcutInfo

int wxShortcutInfo::GetAcceleratorFlags() const
{
    int flags = wxACCEL_NORMAL;
    if (m_flags & kShortcutAlt)
        flags |= wxACCEL_ALT;
    if (m_flags & kShortcutCtrl)
        flags |= wxACCEL_CTRL;
    if (m_flags & kShortcutShift)
        flags |= wxACCEL_SHIFT;
    // Outside macOS this is Ctrl: the physical Control key is the only one.
    if (m_flags & kShortcutRawCtrl)
        flags |= wxACCEL_RAW_CTRL;
    return flags;
}

wxString wxShortcutInfo::GetAccelString() const
{
    // The toolkit asserts on key codes it has no name for: none at all, and
    // characters beyond ASCII, which only a damaged file can hold (its own
    // parser refuses them).
    if (m_keyCode <= 0 || (m_keyCode >= 128 && m_keyCode < WXK_START))
        return wxString();
    wxString text = wxAcceleratorEntry(GetAcceleratorFlags(), m_keyCode).ToString();
    text.Replace(wxS("-"), wxS("+"));
    return text;
}

bool wxShortcutInfo::ParseShortcut(const wxString& text)
{
    wxAcceleratorEntry entry;
    // The toolkit parses the accelerator part of a menu label, after a tab.
    m_enabled = !text.empty() && entry.FromString(wxS("\t") + text);
    if (m_enabled)
    {
        SetTranslatedShortcutFlags(ShortcutFlagsFromAccelerator(entry.GetFlags()));
        m_keyCode = entry.GetKeyCode();
    }
    return m_enabled;
}

// wxShortcut

void wxShortcut::Init()
{
    m_type.clear();
    m_cmd = 0;
    m_name.clear();
    m_category.clear();
    m_menuLabel.clear();
    m_description.clear();
    m_dynamicMenuGroup.clear();
    m_primary.Init();
    m_secondary.Init();
    m_default.Init();
    m_favourite = false;
    m_menuItem = false;
    m_itemKind = 0;
    m_stringValue.clear();
    m_fontName.clear();
}

void wxShortcut::Copy(const wxShortcut& shortcut)
{
    m_type = shortcut.m_type;
    m_cmd = shortcut.m_cmd;
    m_name = shortcut.m_name;
    m_category = shortcut.m_category;
    m_menuLabel = shortcut.m_menuLabel;
    m_description = shortcut.m_description;
    m_dynamicMenuGroup = shortcut.m_dynamicMenuGroup;
    m_primary = shortcut.m_primary;
    m_secondary = shortcut.m_secondary;
    m_default = shortcut.m_default;
    m_favourite = shortcut.m_favourite;
    m_menuItem = shortcut.m_menuItem;
    m_itemKind = shortcut.m_itemKind;
    m_stringValue = shortcut.m_stringValue;
    m_fontName = shortcut.m_fontName;
}

bool wxShortcut::operator==(const wxShortcut& shortcut) const
{
    return m_cmd == shortcut.m_cmd && MostlyEq(shortcut);
}

bool wxShortcut::MostlyEq(const wxShortcut& shortcut) const
{
    return m_primary == shortcut.m_primary && m_secondary == shortcut.m_secondary &&
           m_default == shortcut.m_default && m_favourite == shortcut.m_favourite &&
           m_menuItem == shortcut.m_menuItem && m_name == shortcut.m_name && m_type == shortcut.m_type &&
           m_category == shortcut.m_category && m_menuLabel == shortcut.m_menuLabel &&
           m_description == shortcut.m_description && m_dynamicMenuGroup == shortcut.m_dynamicMenuGroup &&
           m_stringValue == shortcut.m_stringValue && m_fontName == shortcut.m_fontName &&
           m_itemKind == shortcut.m_itemKind;
}

bool wxShortcut::SetPrimary(wxAcceleratorEntry& entry, int cmd) const
{
    if (!m_primary.IsEnabled())
        return false;
    entry.Set(m_primary.GetAcceleratorFlags(), m_primary.GetShortcutKey(), cmd == -1 ? m_cmd : cmd);
    return true;
}

wxArrayString wxShortcut::GetCategoryArray(const wxString& path)
{
    wxArrayString levels;
    wxStringTokenizer tokenizer(path, wxS("/"));
    while (tokenizer.HasMoreTokens())
    {
        wxString level = tokenizer.GetNextToken();
        levels.Add(level.Trim(true).Trim(false));
    }
    return levels;
}

bool wxShortcut::Save(wxOutputStream& stream, wxDataOutputStream& dataStream) const
{
    wxDataStreamHelper helper(stream, dataStream);
    helper.Write(m_name, kNameRecord);
    helper.Write(m_type, kTypeRecord);
    helper.Write(m_category, kCategoryRecord);
    helper.Write(m_cmd, kCmdRecord);
    helper.Write(m_favourite, kFavouriteRecord);
    helper.Write(m_menuItem, kMenuItemRecord);
    helper.Write(m_itemKind, kItemKindRecord);
    helper.Write(m_menuLabel, kMenuLabelRecord);
    helper.Write(m_description, kDescriptionRecord);
    helper.Write(m_stringValue, kStringValueRecord);
    helper.WriteIfNotEmpty(m_fontName, kFontNameRecord);
    helper.Write(m_dynamicMenuGroup, kDynamicMenuGroupRecord);
    WriteCombination(helper, kPrimaryPrefix, m_primary);
    WriteCombination(helper, kSecondaryPrefix, m_secondary);
    WriteCombination(helper, kDefaultPrefix, m_default);
    helper.WriteEnd();
    return true;
}

bool wxShortcut::Load(wxInputStream& stream, wxDataInputStream& dataStream)
{
    wxDataStreamHelper helper(stream, dataStream);
    wxVariant record;
    while (helper.Read(record))
        ApplyRecord(record);
    return true;
}

void wxShortcut::ApplyRecord(const wxVariant& record)
{
    const wxString& name = record.GetName();
    wxString field;
    if (name.StartsWith(kPrimaryPrefix, &field))
        ApplyCombinationRecord(m_primary, field, record);
    else if (name.StartsWith(kSecondaryPrefix, &field))
        ApplyCombinationRecord(m_secondary, field, record);
    else if (name.StartsWith(kDefaultPrefix, &field))
        ApplyCombinationRecord(m_default, field, record);
    else if (name == kNameRecord)
        ApplyString(m_name, record);
    else if (name == kTypeRecord)
        ApplyString(m_type, record);
    else if (name == kCategoryRecord)
        ApplyString(m_category, record);
    else if (name == kCmdRecord)
        ApplyInt(m_cmd, record);
    else if (name == kFavouriteRecord)
        ApplyBool(m_favourite, record);
    else if (name == kMenuItemRecord)
        ApplyBool(m_menuItem, record);
    else if (name == kItemKindRecord)
        ApplyInt(m_itemKind, record);
    else if (name == kMenuLabelRecord)
        ApplyString(m_menuLabel, record);
    else if (name == kDescriptionRecord)
        ApplyString(m_description, record);
    else if (name == kStringValueRecord)
        ApplyString(m_stringValue, record);
    else if (name == kFontNameRecord)
        ApplyString(m_fontName, record);
    else if (name == kDynamicMenuGroupRecord)
        ApplyString(m_dynamicMenuGroup, record);
}
