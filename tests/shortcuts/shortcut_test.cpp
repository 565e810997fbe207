// Covers components/src/shortcuts/shortcut.cpp
#include <gtest/gtest.h>

#include "shortcuts/shortcut.h"

#include "shortcutstestsupport.h"

#include "datautils/datastreamhelper.h"

#include <wx/accel.h>
#include <wx/arrstr.h>
#include <wx/defs.h>

#include <functional>
#include <string>
#include <vector>

using kovel::test::LoadBytes;
using kovel::test::SavedBytes;

namespace {

// Every field away from its default, and the combinations' flag words with
// bits above the accelerator bits, which must survive the stream.
wxShortcut FullShortcut(const wxString& fontName)
{
    wxShortcut s;
    s.SetType(wxS("symbol"));
    s.SetCmd(5123);
    s.SetName(wxString::FromUTF8("Em dash \xE2\x80\x94 long"));
    s.SetCategory(wxS("Symbols/Punctuation"));
    s.SetMenuLabel(wxS("Em &Dash"));
    s.SetDescription(wxS("Inserts an em dash"));
    s.SetDynamicMenuGroup(wxS("recent"));
    s.GetPrimaryShortcut().SetInternalShortcutFlags(kShortcutAlt | 16);
    s.GetPrimaryShortcut().SetShortcutKey('M');
    s.GetPrimaryShortcut().Enable(true);
    s.GetSecondaryShortcut().SetInternalShortcutFlags(kShortcutShift);
    s.GetSecondaryShortcut().SetShortcutKey(WXK_F5);
    s.GetSecondaryShortcut().Enable(true);
    s.GetDefaultShortcut().SetInternalShortcutFlags(kShortcutCtrl | kShortcutRawCtrl);
    s.GetDefaultShortcut().SetShortcutKey('D');
    s.SetFavourite(true);
    s.SetMenuItem(true);
    s.SetItemKind(1);
    s.SetStringValue(wxString::FromUTF8("\xE2\x80\x94"));
    s.SetFontName(fontName);
    return s;
}

// The records of one block as "name:type", the end record included.
std::vector<std::string> RecordsOf(const std::string& bytes, bool* endsWithEndRecord)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStream data(in);
    wxDataStreamHelper helper(in, data);
    std::vector<std::string> records;
    wxVariant record;
    while (helper.Read(record))
        records.push_back((record.GetName() + wxS(":") + record.GetType()).ToStdString());
    *endsWithEndRecord = wxDataStreamHelper::IsEndRecord(record) && in.TellI() == wxFileOffset(bytes.size());
    return records;
}

} // namespace

TEST(ShortcutTest, BlockHoldsTheRecordsInTheirOrder)
{
    const std::vector<std::string> withFont = {
        "shortcut-name:string", "shortcut-type:string", "shortcut-category:string",
        "shortcut-cmd:long", "shortcut-favourite:bool", "shortcut-is-menu-item:bool",
        "shortcut-item-kind:long", "shortcut-menu-label:string", "shortcut-description:string",
        "shortcut-string-value:string", "shortcut-font-name:string", "shortcut-dynamic-menu-group:string",
        "primary-shortcut-flags:long", "primary-shortcut-key:long", "primary-shortcut-enabled:bool",
        "secondary-shortcut-flags:long", "secondary-shortcut-key:long", "secondary-shortcut-enabled:bool",
        "default-shortcut-flags:long", "default-shortcut-key:long", "default-shortcut-enabled:bool",
    };
    std::vector<std::string> withoutFont = withFont;
    withoutFont.erase(withoutFont.begin() + 10);

    bool ended = false;
    EXPECT_EQ(RecordsOf(SavedBytes(FullShortcut(wxS("DejaVu Serif"))), &ended), withFont);
    EXPECT_TRUE(ended);
    EXPECT_EQ(RecordsOf(SavedBytes(FullShortcut(wxEmptyString)), &ended), withoutFont);
    EXPECT_TRUE(ended);
}

TEST(ShortcutTest, RoundTripKeepsEveryField)
{
    for (const wxString& font : {wxString(wxS("DejaVu Serif")), wxString()})
    {
        SCOPED_TRACE(font.ToStdString());
        const wxShortcut saved = FullShortcut(font);
        wxShortcut loaded;
        LoadBytes(loaded, SavedBytes(saved));
        EXPECT_TRUE(loaded == saved);
        EXPECT_EQ(loaded.GetPrimaryShortcut().GetInternalShortcutFlags(), 17);
        EXPECT_EQ(loaded.GetPrimaryShortcut().GetTranslatedShortcutFlags(), kShortcutAlt);
        EXPECT_EQ(SavedBytes(loaded), SavedBytes(saved));
    }

    // A block without a font record leaves the font of a reused shortcut.
    wxShortcut reused = FullShortcut(wxS("Old Font"));
    LoadBytes(reused, SavedBytes(FullShortcut(wxEmptyString)));
    EXPECT_EQ(reused.GetFontName(), wxS("Old Font"));
}

TEST(ShortcutTest, LoadTakesKnownRecordsInAnyOrder)
{
    wxMemoryOutputStream out;
    wxDataOutputStream data(out);
    wxDataStreamHelper helper(out, data);
    helper.Write(wxS("Edit"), wxS("shortcut-category"));
    helper.Write(7L, wxS("unknown-record"));
    helper.Write(3L, wxS("primary-shortcut-unknown"));
    helper.Write(true, wxS("secondary-shortcut-enabled"));
    helper.Write(wxS("not a number"), wxS("shortcut-item-kind")); // wrong type: ignored
    helper.Write(wxS("Copy"), wxS("shortcut-name"));
    helper.WriteEnd();
    const std::string bytes = kovel::test::ByteStringOf(out);

    wxShortcut fresh;
    LoadBytes(fresh, bytes);
    EXPECT_EQ(fresh.GetName(), wxS("Copy"));
    EXPECT_EQ(fresh.GetCategory(), wxS("Edit"));
    EXPECT_TRUE(fresh.GetSecondaryShortcut().IsEnabled());
    EXPECT_EQ(fresh.GetCmd(), 0);
    EXPECT_EQ(fresh.GetItemKind(), 0);
    EXPECT_EQ(fresh.GetPrimaryShortcut(), wxShortcutInfo());

    // Fields without a record keep what the shortcut held.
    wxShortcut used = FullShortcut(wxS("Serif"));
    LoadBytes(used, bytes);
    EXPECT_EQ(used.GetName(), wxS("Copy"));
    EXPECT_EQ(used.GetCmd(), 5123);
    EXPECT_EQ(used.GetItemKind(), 1);
    EXPECT_EQ(used.GetFontName(), wxS("Serif"));
}

TEST(ShortcutTest, EqualityCoversEveryFieldAndMostlyEqIgnoresTheCommand)
{
    const wxShortcut base = FullShortcut(wxS("Serif"));
    EXPECT_TRUE(wxShortcut(base) == base);

    const std::vector<std::pair<const char*, std::function<void(wxShortcut&)>>> changes = {
        {"type", [](wxShortcut& s) { s.SetType(wxEmptyString); }},
        {"name", [](wxShortcut& s) { s.SetName(wxS("x")); }},
        {"category", [](wxShortcut& s) { s.SetCategory(wxS("x")); }},
        {"menu label", [](wxShortcut& s) { s.SetMenuLabel(wxS("x")); }},
        {"description", [](wxShortcut& s) { s.SetDescription(wxS("x")); }},
        {"dynamic menu group", [](wxShortcut& s) { s.SetDynamicMenuGroup(wxS("x")); }},
        {"primary", [](wxShortcut& s) { s.GetPrimaryShortcut().Enable(false); }},
        {"secondary", [](wxShortcut& s) { s.GetSecondaryShortcut().SetShortcutKey('Q'); }},
        {"default", [](wxShortcut& s) { s.GetDefaultShortcut().SetInternalShortcutFlags(0); }},
        {"favourite", [](wxShortcut& s) { s.SetFavourite(false); }},
        {"menu item", [](wxShortcut& s) { s.SetMenuItem(false); }},
        {"item kind", [](wxShortcut& s) { s.SetItemKind(0); }},
        {"string value", [](wxShortcut& s) { s.SetStringValue(wxS("x")); }},
        {"font name", [](wxShortcut& s) { s.SetFontName(wxEmptyString); }},
    };
    for (const auto& change : changes)
    {
        wxShortcut changed = base;
        change.second(changed);
        EXPECT_FALSE(changed == base) << change.first;
        EXPECT_FALSE(changed.MostlyEq(base)) << change.first;
    }

    wxShortcut otherCmd = base;
    otherCmd.SetCmd(1);
    EXPECT_FALSE(otherCmd == base);
    EXPECT_TRUE(otherCmd.MostlyEq(base));
}

TEST(ShortcutInfoTest, FlagWordKeepsHighBitsButTranslatesWithout)
{
    wxShortcutInfo info;
    EXPECT_EQ(info, wxShortcutInfo());
    EXPECT_FALSE(info.IsEnabled());
    info.SetInternalShortcutFlags(17);
    EXPECT_EQ(info.GetInternalShortcutFlags(), 17);
    EXPECT_EQ(info.GetTranslatedShortcutFlags(), 1);
    info.SetTranslatedShortcutFlags(17);
    EXPECT_EQ(info.GetInternalShortcutFlags(), 1);

    // The physical Control key must reach the toolkit as a modifier, even
    // where the toolkit has no separate bit for it.
    info.SetInternalShortcutFlags(kShortcutRawCtrl | kShortcutShift | 32);
    EXPECT_EQ(info.GetAcceleratorFlags(), wxACCEL_RAW_CTRL | wxACCEL_SHIFT);
}

TEST(ShortcutInfoTest, ParseShortcut)
{
    struct Case
    {
        const char* text;
        bool parsed;
        int flags;
        int key;
    };
    // Unparsable text keeps the previous flags 4 and key 'Z'.
    const Case cases[] = {
        {"", false, kShortcutShift, 'Z'},
        {"Ctrl+B", true, kShortcutCtrl, 'B'},
        {"Alt+Shift+F5", true, kShortcutAlt | kShortcutShift, WXK_F5},
        {"Ctrl+NoSuchKey", false, kShortcutShift, 'Z'},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        wxShortcutInfo info;
        info.SetInternalShortcutFlags(kShortcutShift);
        info.SetShortcutKey('Z');
        info.Enable(true);
        EXPECT_EQ(info.ParseShortcut(c.text), c.parsed);
        EXPECT_EQ(info.IsEnabled(), c.parsed);
        EXPECT_EQ(info.GetInternalShortcutFlags(), c.flags);
        EXPECT_EQ(info.GetShortcutKey(), c.key);
    }
}

TEST(ShortcutInfoTest, AccelStringParsesBack)
{
    wxShortcutInfo info;
    ASSERT_TRUE(info.ParseShortcut(wxS("Ctrl+Shift+B")));
    const wxString text = info.GetAccelString();
    EXPECT_FALSE(text.Contains(wxS("-"))) << text;

    wxShortcutInfo back;
    ASSERT_TRUE(back.ParseShortcut(text)) << text;
    EXPECT_EQ(back, info);

    // No key, or a key the toolkit cannot name (it would assert): no text.
    for (int key : {0, 233, -5})
    {
        info.SetShortcutKey(key);
        EXPECT_EQ(info.GetAccelString(), wxString()) << key;
    }
}

TEST(ShortcutTest, SetPrimaryFillsAnEntryOnlyFromAnEnabledPrimary)
{
    wxShortcut s = kovel::test::MakeShortcut(wxS("Edit"), wxS("Copy"), 'C', 200);
    s.GetPrimaryShortcut().SetInternalShortcutFlags(kShortcutCtrl | 64);

    wxAcceleratorEntry entry;
    ASSERT_TRUE(s.SetPrimary(entry));
    EXPECT_EQ(entry.GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(entry.GetKeyCode(), 'C');
    EXPECT_EQ(entry.GetCommand(), 200);
    ASSERT_TRUE(s.SetPrimary(entry, 300));
    EXPECT_EQ(entry.GetCommand(), 300);

    s.GetPrimaryShortcut().Enable(false);
    wxAcceleratorEntry untouched(wxACCEL_ALT, 'X', 7);
    EXPECT_FALSE(s.SetPrimary(untouched));
    EXPECT_EQ(untouched.GetFlags(), wxACCEL_ALT);
    EXPECT_EQ(untouched.GetKeyCode(), 'X');
    EXPECT_EQ(untouched.GetCommand(), 7);
}

TEST(ShortcutTest, CategoryArraySplitsAtSlashesAndTrims)
{
    const std::pair<const char*, std::vector<wxString>> cases[] = {
        {"Styles/Paragraph Styles", {wxS("Styles"), wxS("Paragraph Styles")}},
        {" Edit / Find ", {wxS("Edit"), wxS("Find")}},
        {"a//b", {wxS("a"), wxS(""), wxS("b")}},
        {"a/", {wxS("a")}},
        {"", {}},
    };
    for (const auto& c : cases)
    {
        const wxArrayString levels = wxShortcut::GetCategoryArray(c.first);
        EXPECT_EQ(std::vector<wxString>(levels.begin(), levels.end()), c.second) << c.first;
    }
}
