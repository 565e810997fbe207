// Covers components/src/richtextutils/richtextbulletsymbols.cpp
#include <gtest/gtest.h>

#include <wx/mstream.h>

#include "richtextutils/richtextbulletsymbols.h"

namespace
{
void SaveToString(const wxBulletInfo& info, wxMemoryOutputStream& out)
{
    EXPECT_TRUE(info.Save(out));
}
} // namespace

TEST(BulletInfoTest, DefaultTableAndRoundTrip)
{
    wxBulletInfo info;
    info.Init();
    EXPECT_EQ(info.FindBulletSymbolForName(wxS("standard/square")), wxString(wxUniChar(0x25AA)));
    EXPECT_TRUE(info.FindBulletSymbolForName(wxS("Standard/Square")).empty());
    EXPECT_EQ(info.GetBulletFont(), wxS("Times New Roman"));

    wxMemoryOutputStream out;
    SaveToString(info, out);
    wxMemoryInputStream in(out);
    wxBulletInfo loaded;
    loaded.AddBullet(wxS("old"), wxS("o"));
    ASSERT_TRUE(loaded.Load(in));
    EXPECT_TRUE(loaded == info);
    EXPECT_EQ(loaded.GetNames(), info.GetNames());

    // Equality compares fonts and symbols, not names; the other table must
    // hold at least as many symbols.
    wxBulletInfo renamed(info);
    renamed.AddBullet(wxS("extra"), wxS("+"));
    EXPECT_TRUE(info == renamed);
    EXPECT_FALSE(renamed == info);
}

TEST(BulletInfoTest, LoadsEmptyAndTruncatedStreams)
{
    wxBulletInfo fontOnly;
    fontOnly.SetBulletFont(wxS("Symbol"));
    wxMemoryOutputStream out;
    SaveToString(fontOnly, out);
    {
        wxMemoryInputStream in(out);
        wxBulletInfo loaded;
        loaded.Init();
        ASSERT_TRUE(loaded.Load(in));
        EXPECT_EQ(loaded.GetBulletFont(), wxS("Symbol"));
        EXPECT_TRUE(loaded.GetNames().IsEmpty());
    }

    wxBulletInfo full;
    full.Init();
    wxMemoryOutputStream fullOut;
    SaveToString(full, fullOut);
    const size_t size = size_t(fullOut.GetLength());
    std::vector<char> bytes(size);
    fullOut.CopyTo(bytes.data(), size);
    // Cut inside the third bullet's block: two whole bullets and part of one.
    for (size_t cut : {size / 2, size - 3, size_t(0)})
    {
        wxMemoryInputStream in(bytes.data(), cut);
        wxBulletInfo loaded;
        EXPECT_TRUE(loaded.Load(in));
        EXPECT_LE(loaded.GetNames().GetCount(), 5u);
        for (size_t i = 0; i + 1 < loaded.GetNames().GetCount(); i++)
            EXPECT_EQ(loaded.GetNames()[i], full.GetNames()[i]);
    }
}

TEST(BulletInfoTest, DamagedCountDoesNotInventBullets)
{
    wxBulletInfo one;
    one.AddBullet(wxS("a"), wxS("*"));
    wxMemoryOutputStream out;
    SaveToString(one, out);
    const size_t size = size_t(out.GetLength());
    std::vector<char> bytes(size);
    out.CopyTo(bytes.data(), size);
    // "symbol-count" is the first record: type "long", name, 8-byte value.
    const size_t valueAt = 4 + 4 + 4 + 12;
    ASSERT_GT(size, valueAt + 8);
    bytes[valueAt + 6] = 0x7F;
    wxMemoryInputStream in(bytes.data(), size);
    wxBulletInfo loaded;
    EXPECT_TRUE(loaded.Load(in));
    EXPECT_EQ(loaded.GetNames().GetCount(), 1u);
}
