// Covers components/src/shortcuts/shortcuts.cpp
#include <gtest/gtest.h>

#include "shortcuts/shortcuts.h"

#include "shortcutstestsupport.h"

#include "datautils/datastreamhelper.h"

#include <wx/datstrm.h>
#include <wx/mstream.h>

#include <climits>
#include <string>
#include <vector>

using kovel::test::LoadBytes;
using kovel::test::MakeShortcut;
using kovel::test::MakeShortcuts;
using kovel::test::SavedBytes;

namespace {

// The names of the shortcuts in collection order, as "category|name".
std::vector<wxString> Keys(const wxShortcuts& shortcuts)
{
    std::vector<wxString> keys;
    for (const wxShortcut& s : shortcuts.GetShortcuts())
        keys.push_back(s.GetCategory() + wxS("|") + s.GetName());
    return keys;
}

std::vector<int> Ints(const wxArrayInt& array)
{
    return std::vector<int>(array.begin(), array.end());
}

// A count block announcing count, or without a count record for null.
std::string CountBlock(const long* count)
{
    wxMemoryOutputStream out;
    wxDataOutputStream data(out);
    wxDataStreamHelper helper(out, data);
    if (count)
        helper.Write(*count, wxS("shortcuts-count"));
    helper.WriteEnd();
    return kovel::test::ByteStringOf(out);
}

} // namespace

TEST(ShortcutsTest, RoundTripReplacesTheContent)
{
    wxShortcut symbol = MakeShortcut(wxS("Symbols"), wxS("Section"), 'S', 9);
    symbol.SetType(wxS("symbol"));
    symbol.SetStringValue(wxString::FromUTF8("\xC2\xA7"));
    symbol.SetFontName(wxS("DejaVu Serif"));
    symbol.GetSecondaryShortcut().SetShortcutKey(WXK_F2);
    const wxShortcuts saved = MakeShortcuts({MakeShortcut(wxS("Edit"), wxS("Copy"), 'C', 1), symbol,
                                             MakeShortcut(wxS("Styles/Paragraph Styles"), wxS("Body"))});

    wxShortcuts loaded = MakeShortcuts({MakeShortcut(wxS("Old"), wxS("Gone"))});
    loaded.CreateHashMap();
    const std::string bytes = SavedBytes(saved);
    LoadBytes(loaded, bytes);
    EXPECT_TRUE(loaded == saved);
    EXPECT_FALSE(loaded.HasHashMap());
    EXPECT_EQ(SavedBytes(loaded), bytes);

    // The count block, byte for byte: an 8-byte little-endian count.
    EXPECT_EQ(kovel::test::Hex(bytes.data(), 63),
              "04 00 00 00 6C 6F 6E 67 0F 00 00 00 73 68 6F 72 74 63 75 74 73 2D 63 6F 75 6E 74 "
              "03 00 00 00 00 00 00 00 06 00 00 00 73 74 72 69 6E 67 05 00 00 00 2A 45 4E 44 2A "
              "05 00 00 00 2A 45 4E 44 2A");
}

// The count comes from files that may be damaged: a negative count reads
// nothing, an honest stream cut short still gives the announced shortcuts,
// and a count beyond what the stream could hold stops at its end.
TEST(ShortcutsTest, HostileCountsStayWithinTheStream)
{
    const wxShortcut real = MakeShortcut(wxS("Edit"), wxS("Copy"), 'C', 1);
    const std::string block = SavedBytes(real);
    struct Case
    {
        long count;
        bool hasCount;
        int blocks;
        size_t expected;         // from a stream of known length
        size_t expectedUnsized;  // from a stream that cannot tell its length
    };
    const Case cases[] = {
        {0, false, 1, 0, 0},
        {-1, true, 1, 0, 0},
        {LONG_MIN, true, 1, 0, 0},
        {0, true, 1, 0, 0},
        {2, true, 2, 2, 2},
        {3, true, 1, 3, 1},        // cut short: the rest are defaults
        {1000, true, 1, 1, 1},     // more than the stream could hold
        {0x7fffffffL, true, 1, 1, 1},
        {1L << 40, true, 2, 2, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        std::string bytes = CountBlock(c.hasCount ? &c.count : nullptr);
        for (int i = 0; i < c.blocks; ++i)
            bytes += block;

        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxDataInputStream data(in);
        wxShortcuts loaded;
        EXPECT_TRUE(loaded.Load(in, data));
        ASSERT_EQ(loaded.GetCount(), c.expected);
        for (size_t i = 0; i < loaded.GetCount(); ++i)
            EXPECT_TRUE(loaded.GetShortcuts()[i] == (int(i) < c.blocks ? real : wxShortcut())) << i;
        // Fewer blocks than announced leave the stream failed.
        EXPECT_EQ(in.IsOk(), c.count <= c.blocks);

        kovel::test::UnsizedInputStream unsized(kovel::test::ByteVector(bytes.begin(), bytes.end()));
        wxDataInputStream unsizedData(unsized);
        wxShortcuts fromUnsized;
        fromUnsized.Load(unsized, unsizedData);
        EXPECT_EQ(fromUnsized.GetCount(), c.expectedUnsized);
    }

    // A block cut in the middle keeps the fields read before the cut.
    const long two = 2;
    const std::string cut = CountBlock(&two) + block + block.substr(0, block.size() / 2);
    wxShortcuts partial;
    LoadBytes(partial, cut);
    ASSERT_EQ(partial.GetCount(), 2u);
    EXPECT_EQ(partial.GetShortcuts()[1].GetName(), wxS("Copy"));
    EXPECT_FALSE(partial.GetShortcuts()[1].GetPrimaryShortcut().IsEnabled());
}

TEST(ShortcutsTest, LookupMapAgreesWithTheArray)
{
    wxShortcuts s = MakeShortcuts({MakeShortcut(wxS("Edit"), wxS("Copy"), 'C', 1),
                                   MakeShortcut(wxS("Edit"), wxS("Paste"), 'V', 2),
                                   MakeShortcut(wxS("Edit"), wxS("Copy"), 'K', 3)});
    EXPECT_EQ(s.FindByCategoryAndName(wxS("Edit"), wxS("Copy")), 0);
    s.CreateHashMap();
    EXPECT_EQ(s.FindByCategoryAndName(wxS("Edit"), wxS("Copy")), 2);
    EXPECT_EQ(s.FindByCategoryAndName(wxS("edit"), wxS("Copy")), -1);

    s.AddShortcut(MakeShortcut(wxS("View"), wxS("Zoom"), 'Z', 4));
    EXPECT_EQ(s.FindByCategoryAndName(wxS("View"), wxS("Zoom")), 3);

    const wxShortcuts copy(s);
    EXPECT_FALSE(copy.HasHashMap());
    EXPECT_TRUE(copy == s);

    s.Sort();
    ASSERT_TRUE(s.HasHashMap());
    EXPECT_EQ(Keys(s), (std::vector<wxString>{wxS("Edit|Copy"), wxS("Edit|Copy"), wxS("Edit|Paste"),
                                              wxS("View|Zoom")}));
    EXPECT_EQ(s.FindByCategoryAndName(wxS("Edit"), wxS("Paste")), 2);
    EXPECT_EQ(s.FindByCategoryAndName(wxS("View"), wxS("Zoom")), 3);

    // An index the array no longer holds is not returned.
    s.GetShortcuts().pop_back();
    EXPECT_EQ(s.FindByCategoryAndName(wxS("View"), wxS("Zoom")), -1);

    EXPECT_FALSE(s.DeleteByPartialCategory(wxS("Nothing")));
    EXPECT_TRUE(s.HasHashMap());
    EXPECT_FALSE(s.RemoveShortcut(3));
    EXPECT_TRUE(s.HasHashMap());
    EXPECT_TRUE(s.RemoveShortcut(0));
    EXPECT_FALSE(s.HasHashMap());
    EXPECT_EQ(s.GetCount(), 2u);

    wxShortcuts assigned;
    assigned.CreateHashMap();
    assigned = s;
    EXPECT_FALSE(assigned.HasHashMap());
    assigned.CreateHashMap();
    assigned.Clear();
    EXPECT_FALSE(assigned.HasHashMap());
}

TEST(ShortcutsTest, FindsByCommandNameSymbolAndKeys)
{
    wxShortcut disabled = MakeShortcut(wxS("Edit"), wxS("Cut"), 'X', 10);
    disabled.GetPrimaryShortcut().Enable(false);
    wxShortcut highBits = MakeShortcut(wxS("Edit"), wxS("Odd"), 'X', 11);
    highBits.GetPrimaryShortcut().SetInternalShortcutFlags(kShortcutCtrl | 16);
    wxShortcut secondary = MakeShortcut(wxS("View"), wxS("Next"), 0, 12);
    secondary.GetSecondaryShortcut().SetInternalShortcutFlags(kShortcutCtrl);
    secondary.GetSecondaryShortcut().SetShortcutKey('X');
    wxShortcut symbol = MakeShortcut(wxS("Symbols"), wxS("Dash"), 0, 13);
    symbol.SetStringValue(wxS("-"));
    const wxShortcuts s = MakeShortcuts({disabled, highBits, secondary, symbol,
                                         MakeShortcut(wxS("Edit"), wxS("Cut too"), 'X', 14)});

    // The enabled state is not consulted; the whole flag word is compared.
    EXPECT_EQ(s.FindByShortcut('X', kShortcutCtrl, true), 0);
    EXPECT_EQ(s.FindByShortcut('X', kShortcutCtrl | 16, true), 1);
    EXPECT_EQ(s.FindByShortcut('X', kShortcutCtrl, false), 2);
    EXPECT_EQ(s.FindByShortcut('Y', kShortcutCtrl, true), -1);
    EXPECT_EQ(Ints(s.FindIndexesByShortcut('X', kShortcutCtrl, true)), (std::vector<int>{0, 4}));
    EXPECT_EQ(Ints(s.FindCmdsByShortcut('X', kShortcutCtrl, true)), (std::vector<int>{10, 14}));

    EXPECT_EQ(s.FindByCmd(13), 3);
    EXPECT_EQ(s.FindByCmd(99), -1);
    EXPECT_EQ(s.FindByName(wxS("Next")), 2);
    EXPECT_EQ(s.FindBySymbol(wxS("-"), wxS("Symbols")), 3);
    EXPECT_EQ(s.FindBySymbol(wxS("-"), wxS("Edit")), -1);
}

TEST(ShortcutsTest, DeletesByCategoryPrefix)
{
    wxShortcut secondaryOnly = MakeShortcut(wxS("Styles/Character Styles"), wxS("Strong"));
    secondaryOnly.GetSecondaryShortcut().Enable(true);
    wxShortcut favourite = MakeShortcut(wxS("Styles/Paragraph Styles"), wxS("Quote"));
    favourite.SetFavourite(true);
    const wxShortcuts all = MakeShortcuts({
        MakeShortcut(wxS("Styles/Paragraph Styles"), wxS("Body"), 'B'),
        MakeShortcut(wxS("StylesExtra"), wxS("Plain"), 'P'),
        MakeShortcut(wxS("Objects/Styles"), wxS("Frame"), 'F'),
        MakeShortcut(wxS("styles"), wxS("Lower"), 'L'),
        MakeShortcut(wxS("Styles/Paragraph Styles"), wxS("Unused")),
        secondaryOnly,
        favourite,
    });

    wxShortcuts deleted = all;
    EXPECT_TRUE(deleted.DeleteByPartialCategory(wxS("Styles")));
    EXPECT_EQ(Keys(deleted), (std::vector<wxString>{wxS("Objects/Styles|Frame"), wxS("styles|Lower")}));
    EXPECT_FALSE(deleted.DeleteByPartialCategory(wxS("Styles")));

    wxShortcuts kept = all;
    EXPECT_TRUE(kept.DeleteExceptPartialCategoryWithShortcut(wxS("Styles")));
    EXPECT_EQ(Keys(kept), (std::vector<wxString>{wxS("Styles/Paragraph Styles|Body"), wxS("StylesExtra|Plain"),
                                                  wxS("Styles/Character Styles|Strong"),
                                                  wxS("Styles/Paragraph Styles|Quote")}));
    EXPECT_FALSE(kept.DeleteExceptPartialCategoryWithShortcut(wxS("Styles")));
}

TEST(ShortcutsTest, MergeTakesNewAndChangedShortcutsAndSorts)
{
    const wxShortcuts original = MakeShortcuts({MakeShortcut(wxS("Styles/Paragraph Styles"), wxS("Body"), 'B', 50),
                                                MakeShortcut(wxS("Edit"), wxS("Copy"), 'C', 51)});

    // Nothing to merge, itself, or only other commands: no change, no map loss.
    wxShortcuts unchanged = original;
    unchanged.CreateHashMap();
    EXPECT_FALSE(unchanged.Merge(wxShortcuts()));
    EXPECT_TRUE(unchanged.HasHashMap());
    EXPECT_FALSE(unchanged.Merge(unchanged));
    wxShortcuts otherCommands = original;
    otherCommands.GetShortcuts()[0].SetCmd(900);
    EXPECT_FALSE(unchanged.Merge(otherCommands));
    EXPECT_TRUE(unchanged == original);

    // A new shortcut given twice: appended once, then overwritten by the second.
    wxShortcut changedBody = MakeShortcut(wxS("Styles/Paragraph Styles"), wxS("Body"), 'Y', 60);
    wxShortcut newFirst = MakeShortcut(wxS("Styles/Character Styles"), wxS("Strong"), 'S', 61);
    wxShortcut newSecond = newFirst;
    newSecond.SetFavourite(true);
    wxShortcuts merged = original;
    merged.CreateHashMap();
    EXPECT_TRUE(merged.Merge(MakeShortcuts({changedBody, newFirst, newSecond})));
    EXPECT_FALSE(merged.HasHashMap());
    EXPECT_EQ(Keys(merged), (std::vector<wxString>{wxS("Edit|Copy"), wxS("Styles/Character Styles|Strong"),
                                                   wxS("Styles/Paragraph Styles|Body")}));
    const wxShortcutArray& got = merged.GetShortcuts();
    EXPECT_EQ(got[0].GetCmd(), 51);
    EXPECT_EQ(got[1].GetCmd(), 0);
    EXPECT_TRUE(got[1].IsFavourite());
    EXPECT_EQ(got[2].GetCmd(), 0);
    EXPECT_EQ(got[2].GetPrimaryShortcut().GetShortcutKey(), 'Y');
}

TEST(ShortcutsTest, SortOrdersByCategoryThenNameIgnoringCase)
{
    wxShortcuts s = MakeShortcuts({MakeShortcut(wxS("Edit/Find"), wxS("Next")), MakeShortcut(wxS("Edit"), wxS("Copy")),
                                   MakeShortcut(wxS("Edit"), wxS("B")), MakeShortcut(wxS("Edit"), wxS("a"))});
    s.Sort();
    EXPECT_EQ(Keys(s), (std::vector<wxString>{wxS("Edit|a"), wxS("Edit|B"), wxS("Edit|Copy"), wxS("Edit/Find|Next")}));
    EXPECT_FALSE(s.HasHashMap());
    EXPECT_EQ(wxShortcuts::CmpFunc(MakeShortcut(wxS("A"), wxS("b")), MakeShortcut(wxS("a"), wxS("B"))), 0);
}
