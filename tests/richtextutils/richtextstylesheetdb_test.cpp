// Covers components/src/richtextutils/richtextstylesheetdb.cpp
#include <gtest/gtest.h>

#include "richtextutils/richtextstylesheetdb.h"

#include "testbytes.h"
#include "testsupport.h"
#include "datautils/bytebufferstream.h"
#include "richtext/richtextstyles.h"

#include <wx/datstrm.h>
#include <wx/ffile.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <string>

namespace {

wxRichTextStyleSheet MakeSheet(const wxString& name, const wxString& paragraphStyle, const wxString& characterStyle)
{
    wxRichTextStyleSheet sheet;
    sheet.SetName(name);
    sheet.SetDescription(wxS("Sheet ") + name);
    auto* para = new wxRichTextParagraphStyleDefinition(paragraphStyle);
    wxRichTextAttr attr;
    attr.SetFontSize(13);
    attr.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    para->SetStyle(attr);
    sheet.AddParagraphStyle(para);
    auto* chr = new wxRichTextCharacterStyleDefinition(characterStyle);
    wxRichTextAttr bold;
    bold.SetFontWeight(wxFONTWEIGHT_BOLD);
    chr->SetStyle(bold);
    sheet.AddCharacterStyle(chr);
    return sheet;
}

wxShortcut MakeShortcut(const wxString& category, const wxString& name, int keyCode, bool enabled,
                        bool favourite = false)
{
    wxShortcut s;
    s.SetCategory(category);
    s.SetName(name);
    s.GetPrimaryShortcut().SetTranslatedShortcutFlags(kShortcutCtrl);
    s.GetPrimaryShortcut().SetShortcutKey(keyCode);
    s.GetPrimaryShortcut().Enable(enabled);
    s.GetSecondaryShortcut().SetShortcutKey(keyCode + 1);
    s.SetFavourite(favourite);
    return s;
}

const wxString Paragraphs = wxS("Styles/Paragraph Styles");
const wxString Characters = wxS("Styles/Character Styles");

std::string Bytes(const wxStyleSheetDatabase& db)
{
    wxMemoryOutputStream out;
    EXPECT_TRUE(db.Save(out));
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

bool LoadBytes(wxStyleSheetDatabase& db, const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return db.Load(in, nullptr);
}

// A database of two sheets with a shortcut, the fixture of most tests.
void Fill(wxStyleSheetDatabase& db)
{
    db.Add(MakeSheet(wxS("Novel"), wxS("Body"), wxS("Emphasis")));
    db.Add(MakeSheet(wxS("Poetry"), wxS("Verse"), wxS("Strong")));
    db.GetStyleShortcuts().AddShortcut(MakeShortcut(Paragraphs, wxS("Body"), 'B', true));
}

} // namespace

TEST(StyleSheetDatabaseTest, KeepsOwnedSheetsInOrder)
{
    wxStyleSheetDatabase db;
    const wxRichTextStyleSheet original = MakeSheet(wxS("Same"), wxS("A"), wxS("B"));
    wxRichTextStyleSheet* first = db.Add(original);
    EXPECT_NE(first, &original);
    db.Add(MakeSheet(wxS("Same"), wxS("C"), wxS("D")));
    db.Add(MakeSheet(wxS("Other"), wxS("E"), wxS("F")));
    EXPECT_EQ(db.FindStyleSheet(wxS("Same")), first);
    EXPECT_EQ(db.GetStyleSheetIndex(wxS("Same")), 0);
    EXPECT_EQ(db.GetStyleSheetIndex(wxS("other")), -1);
    EXPECT_EQ(db.FindStyleSheet(wxS("Missing")), nullptr);

    EXPECT_TRUE(db.Delete(3));
    EXPECT_TRUE(db.Delete(-1));
    EXPECT_EQ(db.GetCount(), 3u);
    EXPECT_TRUE(db.Delete(0));
    EXPECT_EQ(db.GetCount(), 2u);
    EXPECT_TRUE(db.GetStyleSheet(0)->FindParagraphStyle(wxS("C")));
    EXPECT_EQ(db.GetStyleSheet(2), nullptr);
}

TEST(StyleSheetDatabaseTest, CopiesSheetsButNotShortcuts)
{
    wxStyleSheetDatabase db;
    Fill(db);

    wxStyleSheetDatabase copied(db);
    EXPECT_TRUE(copied == db);
    EXPECT_TRUE(copied.GetStyleShortcuts().GetCount() == 0);
    EXPECT_NE(copied.GetStyleSheet(0), db.GetStyleSheet(0));

    wxStyleSheetDatabase assigned;
    assigned.GetStyleShortcuts().AddShortcut(MakeShortcut(Characters, wxS("Mine"), 'M', true));
    assigned = db;
    EXPECT_TRUE(assigned == db);
    ASSERT_EQ(assigned.GetStyleShortcuts().GetCount(), 1u);
    EXPECT_EQ(assigned.GetStyleShortcuts().GetShortcuts()[0].GetName(), wxS("Mine"));

    assigned.GetStyleSheet(1)->FindParagraphStyle(wxS("Verse"))->GetStyle().SetFontSize(20);
    EXPECT_FALSE(assigned == db);
    assigned.Delete(1);
    EXPECT_FALSE(assigned == db);

    assigned.Clear();
    EXPECT_EQ(assigned.GetCount(), 0u);
    EXPECT_EQ(assigned.GetStyleShortcuts().GetCount(), 1u);
}

TEST(StyleSheetDatabaseTest, StreamRoundTripKeepsSheetsAndShortcuts)
{
    wxStyleSheetDatabase db;
    Fill(db);
    wxShortcut full = MakeShortcut(Characters, wxS("Strong"), 'S', false, true);
    full.SetCmd(4711);
    full.SetType(wxS("symbol"));
    full.SetDescription(wxS("Strong emphasis"));
    full.SetStringValue(wxS("!"));
    full.SetFontName(wxS("DejaVu Sans"));
    full.GetDefaultShortcut().SetInternalShortcutFlags(kShortcutShift | 16);
    db.GetStyleShortcuts().AddShortcut(full);
    const std::string bytes = Bytes(db);
    ASSERT_GE(bytes.size(), 20u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x02\x00\x00\x00", 4));
    EXPECT_EQ(bytes.substr(4, 10), std::string("\x06\x00\x00\x00string", 10));

    // The shortcuts close the stream, in their own stream form.
    wxMemoryOutputStream shortcutsOut;
    wxDataOutputStream shortcutsData(shortcutsOut, wxConvUTF8);
    db.GetStyleShortcuts().Save(shortcutsOut, shortcutsData);
    const std::string shortcutBytes = kovel::test::ByteStringOf(shortcutsOut);
    ASSERT_GT(bytes.size(), shortcutBytes.size());
    EXPECT_EQ(bytes.substr(bytes.size() - shortcutBytes.size()), shortcutBytes);

    wxStyleSheetDatabase loaded;
    loaded.Add(MakeSheet(wxS("Replaced"), wxS("X"), wxS("Y")));
    ASSERT_TRUE(LoadBytes(loaded, bytes));
    EXPECT_TRUE(loaded == db);
    EXPECT_EQ(loaded.GetStyleSheet(1)->GetName(), wxS("Poetry"));
    EXPECT_EQ(loaded.GetStyleSheet(1)->GetDescription(), wxS("Sheet Poetry"));
    EXPECT_TRUE(loaded.GetStyleShortcuts() == db.GetStyleShortcuts());
    EXPECT_EQ(Bytes(loaded), bytes);
}

TEST(StyleSheetDatabaseTest, ShortcutsAreWrittenOnlyWithSheets)
{
    wxStyleSheetDatabase empty;
    empty.GetStyleShortcuts().AddShortcut(MakeShortcut(Paragraphs, wxS("Body"), 'B', true));
    EXPECT_EQ(Bytes(empty), std::string(4, '\0'));
    wxStyleSheetDatabase loaded;
    Fill(loaded);
    EXPECT_TRUE(LoadBytes(loaded, std::string(4, '\0')));
    EXPECT_EQ(loaded.GetCount(), 0u);
    EXPECT_TRUE(loaded.GetStyleShortcuts().GetCount() == 0);

    // Without shortcuts the stream ends with the last sheet.
    wxStyleSheetDatabase noShortcuts;
    noShortcuts.Add(MakeSheet(wxS("Novel"), wxS("Body"), wxS("Emphasis")));
    wxStyleSheetDatabase withShortcuts(noShortcuts);
    withShortcuts.GetStyleShortcuts().AddShortcut(MakeShortcut(Paragraphs, wxS("Body"), 'B', true));
    const std::string plain = Bytes(noShortcuts);
    const std::string full = Bytes(withShortcuts);
    EXPECT_GT(full.size(), plain.size());
    wxMemoryInputStream in(plain.data(), plain.size());
    wxStyleSheetDatabase back;
    ASSERT_TRUE(back.Load(in, nullptr));
    EXPECT_EQ(in.TellI(), wxFileOffset(plain.size()));
    EXPECT_TRUE(back.GetStyleShortcuts().GetCount() == 0);
}

TEST(StyleSheetDatabaseTest, NamesUnnamedSheets)
{
    wxStyleSheetDatabase db;
    db.Add(MakeSheet(wxEmptyString, wxS("Body"), wxS("Emphasis")));
    wxStyleSheetDatabase loaded;
    ASSERT_TRUE(LoadBytes(loaded, Bytes(db)));
    EXPECT_EQ(loaded.GetStyleSheet(0)->GetName(), wxS("Unnamed style sheet"));
}

TEST(StyleSheetDatabaseTest, SheetCountIsBounded)
{
    // One empty sheet's block, repeated to make a stream of any count.
    wxStyleSheetDatabase one;
    one.Add(wxRichTextStyleSheet());
    const std::string block = Bytes(one).substr(4);

    wxByteBufferOutputStream out;
    wxDataOutputStream data(out);
    data.Write32(wxStyleSheetDatabase::MaxSheets);
    for (int i = 0; i < wxStyleSheetDatabase::MaxSheets; ++i)
        out.Write(block.data(), block.size());
    wxMemoryInputStream in(out.GetBytes(), out.GetSize());
    wxStyleSheetDatabase db;
    ASSERT_TRUE(db.Load(in, nullptr));
    EXPECT_EQ(db.GetCount(), size_t(wxStyleSheetDatabase::MaxSheets));

    const char* counts[] = {"\x11\x27\x00\x00", "\xff\xff\xff\xff", "\x00\x00\x00\x80"};
    for (const char* count : counts)
    {
        wxStyleSheetDatabase kept;
        Fill(kept);
        const wxStyleSheetDatabase before(kept);
        EXPECT_FALSE(LoadBytes(kept, std::string(count, 4) + block));
        EXPECT_TRUE(kept == before);
        EXPECT_EQ(kept.GetStyleShortcuts().GetCount(), 1u);
    }
}

// Loaded files are untrusted: every truncation and damaged bytes fail
// without a crash, and a failed load leaves the database as it was.
TEST(StyleSheetDatabaseTest, TruncatedOrDamagedStreamsFailCleanly)
{
    wxStyleSheetDatabase db;
    Fill(db);
    const std::string bytes = Bytes(db);
    for (size_t cut = 0; cut < bytes.size(); ++cut)
    {
        wxStyleSheetDatabase target;
        target.Add(MakeSheet(wxS("Keep"), wxS("K"), wxS("L")));
        EXPECT_FALSE(LoadBytes(target, bytes.substr(0, cut))) << "cut at " << cut;
        ASSERT_EQ(target.GetCount(), 1u);
        EXPECT_EQ(target.GetStyleSheet(0)->GetName(), wxS("Keep"));
    }

    // A huge shortcut count or a sheet count beyond the data.
    std::string hugeCount = bytes;
    const size_t at = hugeCount.find("shortcuts-count");
    ASSERT_NE(at, std::string::npos);
    hugeCount.replace(at + 15, 4, "\xff\xff\xff\x7f", 4);
    wxStyleSheetDatabase target;
    EXPECT_FALSE(LoadBytes(target, hugeCount));
    EXPECT_FALSE(LoadBytes(target, std::string("\x10\x27\x00\x00", 4) + bytes.substr(4)));
    EXPECT_EQ(target.GetCount(), 0u);

    for (size_t i = 4; i < bytes.size(); i += 7)
    {
        std::string damaged = bytes;
        damaged[i] = char(damaged[i] ^ 0xA5);
        wxStyleSheetDatabase any;
        LoadBytes(any, damaged);
    }
}

TEST(StyleSheetDatabaseTest, FilesRoundTripAndAreChecked)
{
    kovel::test::TempDir dir;
    wxStyleSheetDatabase db;
    Fill(db);
    const wxString path = dir.File(wxS("styles.stylesheet"));
    ASSERT_TRUE(db.Save(path));
    wxStyleSheetDatabase loaded;
    ASSERT_TRUE(loaded.Load(path, nullptr));
    EXPECT_TRUE(loaded == db);
    EXPECT_TRUE(loaded.GetStyleShortcuts() == db.GetStyleShortcuts());

    // An empty database is four bytes: too short for the check.
    const wxString emptyPath = dir.File(wxS("empty.stylesheet"));
    ASSERT_TRUE(wxStyleSheetDatabase().Save(emptyPath));
    EXPECT_FALSE(loaded.Load(emptyPath, nullptr));
    EXPECT_TRUE(loaded == db);

    const wxString wrongPath = dir.File(wxS("wrong.stylesheet"));
    {
        wxFFile wrong(wrongPath, wxS("wb"));
        const std::string text = "this is not a style sheet database at all";
        wrong.Write(text.data(), text.size());
    }
    EXPECT_FALSE(loaded.Load(wrongPath, nullptr));
    EXPECT_FALSE(loaded.Load(dir.File(wxS("missing.stylesheet")), nullptr));
    EXPECT_TRUE(loaded == db);

    EXPECT_FALSE(db.Save(dir.File(wxS("no/such/folder/x.stylesheet"))));
}

TEST(StyleSheetDatabaseTest, AssignsOnlyUsedShortcutsOfExistingStyles)
{
    wxStyleSheetDatabase db;
    db.Add(MakeSheet(wxS("One"), wxS("Body"), wxS("Emphasis")));
    db.Add(MakeSheet(wxS("Two"), wxS("Body"), wxS("Strong")));
    db.GetStyleShortcuts().AddShortcut(MakeShortcut(Paragraphs, wxS("Old"), 'O', true));

    wxShortcut secondaryOnly = MakeShortcut(Characters, wxS("Strong"), 'S', false);
    secondaryOnly.GetSecondaryShortcut().Enable(true);
    wxShortcuts all;
    for (const wxShortcut& s : {
             MakeShortcut(Paragraphs, wxS("Body"), 'B', true),            // in both sheets: once
             MakeShortcut(Characters, wxS("Emphasis"), 'E', false),       // no key, no favourite
             secondaryOnly,                                               // secondary key counts
             MakeShortcut(Characters, wxS("Body"), 'C', true),            // Body is a paragraph style
             MakeShortcut(Paragraphs, wxS("Missing"), 'M', true),         // no such style
             MakeShortcut(wxS("Edit"), wxS("Body"), 'X', true),           // not a style category
             MakeShortcut(Characters, wxS("Emphasis"), 'F', false, true), // favourite counts
         })
        all.AddShortcut(s);
    db.AssignStyleShortcuts(all);
    const wxShortcuts& got = db.GetStyleShortcuts();
    EXPECT_FALSE(got.HasHashMap());
    ASSERT_EQ(got.GetCount(), 3u);
    EXPECT_TRUE(got.GetShortcuts()[0] == all.GetShortcuts()[0]);
    EXPECT_TRUE(got.GetShortcuts()[1] == all.GetShortcuts()[6]);
    EXPECT_TRUE(got.GetShortcuts()[2] == all.GetShortcuts()[2]);
}
