// Covers components/src/uiutils/osutilities.cpp and colourtable.cpp
#include "uiutils/colourtable.h"
#include "uiutils/osutilities.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>
#include <wx/platinfo.h>
#include <wx/utils.h>

#include <set>

TEST(OSUtilitiesTest, VersionIsTheSystemsAndCached)
{
    int major = -2, minor = -2;
    const int id = OSUtilities::GetOsVersion(&major, &minor);
    int realMajor = 0, realMinor = 0;
    EXPECT_EQ(wxGetOsVersion(&realMajor, &realMinor), id);
    EXPECT_EQ(realMajor, major);
    EXPECT_EQ(realMinor, minor);
    // Null pointers are allowed and the answer stays the same.
    EXPECT_EQ(id, OSUtilities::GetOsVersion(nullptr, nullptr));
#if defined(__x86_64__)
    EXPECT_EQ(wxS("Intel 64-bit"), OSUtilities::GetArchitecture());
#endif
}

TEST(OSUtilitiesTest, FontFilesAreNotEnumerated)
{
    wxArrayString files;
    wxArrayInt styles;
    EXPECT_FALSE(wxFontFileEnumerator::IsEnabled());
    EXPECT_FALSE(wxFontFileEnumerator::GetFontFiles(wxS("Sans"), files, styles));
    EXPECT_TRUE(files.empty());
}

TEST(ColourTableTest, MatchesTheToolkitDatabase)
{
    ASSERT_EQ(70, ColourTable::GetCount());

    const ColourTableEntry& first = ColourTable::GetColour(0);
    EXPECT_EQ(wxS("AQUAMARINE"), first.m_name);
    EXPECT_EQ(112, first.m_r);
    EXPECT_EQ(219, first.m_g);
    EXPECT_EQ(147, first.m_b);
    const ColourTableEntry& last = ColourTable::GetColour(69);
    EXPECT_EQ(wxS("YELLOW GREEN"), last.m_name);
    EXPECT_EQ(153, last.m_r);
    EXPECT_EQ(204, last.m_g);
    EXPECT_EQ(50, last.m_b);

    // The toolkit's order, which is not alphabetical.
    EXPECT_EQ(wxS("DARK GREY"), ColourTable::GetColour(9).m_name);
    EXPECT_EQ(wxS("DARK GREEN"), ColourTable::GetColour(10).m_name);

    std::set<wxString> names;
    for (int i = 0; i < ColourTable::GetCount(); i++)
    {
        const ColourTableEntry& entry = ColourTable::GetColour(i);
        const wxColour colour = wxTheColourDatabase->Find(entry.m_name);
        ASSERT_TRUE(colour.IsOk()) << entry.m_name;
        EXPECT_EQ(wxColour(entry.m_r, entry.m_g, entry.m_b), colour) << entry.m_name;
        EXPECT_TRUE(names.insert(entry.m_name).second) << entry.m_name;
    }
}
