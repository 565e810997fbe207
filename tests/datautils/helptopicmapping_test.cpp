// Covers components/src/datautils/helptopicmapping.cpp
#include "datautils/helptopicmapping.h"

#include "resourcezip.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

using kovel::test::TempDir;
using kovel::test::WriteZip;

TEST(HelpTopicMapping, ReadTopicParsesListLines)
{
    struct Case
    {
        const char* line;
        bool accepted;
        const char* name;
        int number;
    };
    const Case cases[] = {
        {"#define ID_TOPIC 1234", true, "ID_TOPIC", 1234},
        {"#define ID_TOPIC", false, "", -5},
        {"#define  ID_TOPIC   77abc", true, "ID_TOPIC", 77},
        {"  #define ID_X -3 trailing words", true, "ID_X", -3},
        // Not a number: the number is left as it was.
        {"#define ID_Y abc", true, "ID_Y", -5},
        // Tabs do not separate words.
        {"#define\tID_Z 5", false, "", -5},
        {"", false, "", -5},
    };
    wxHelpTopicMapping mapping;
    for (const Case& c : cases)
    {
        wxString name;
        int number = -5;
        EXPECT_EQ(mapping.ReadTopic(c.line, name, number), c.accepted) << c.line;
        if (c.accepted)
        {
            EXPECT_EQ(name, wxString(c.name)) << c.line;
        }
        EXPECT_EQ(number, c.number) << c.line;
    }
}

class HelpTopicMappingArchives : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteZip(m_dir.File(wxS("kovel.bin")),
                             {{wxS("Resources/kovel_ids.h"), "#define T1 10\n#define T2 20\n#define T1 11\n"},
                              {wxS("Resources/kb_ids.h"), "#define K1 500\nmalformed\n#define K2 junk\n"}}));
        ASSERT_TRUE(WriteZip(m_dir.File(wxS("local.bin")),
                             {{wxS("Resources/kovel_ids.h"), "#define T2 200\r\n#define T3 300\r\n"},
                              {wxS("Resources/empty_ids.h"), "\n\n"}}));
    }

    TempDir m_dir;
};

TEST_F(HelpTopicMappingArchives, SingleListRecordsNamesAndBooks)
{
    wxHelpTopicMapping mapping;
    ASSERT_TRUE(mapping.CreateMapping(m_dir.Path(), wxS("kovel.bin"), wxEmptyString,
                                      wxS("Resources/kovel_ids.h"), wxEmptyString, wxS("kovel.htb")));
    ASSERT_TRUE(mapping.CreateMapping(m_dir.Path(), wxS("kovel.bin"), wxEmptyString,
                                      wxS("Resources/kb_ids.h"), wxEmptyString, wxS("kb.htb")));

    EXPECT_FALSE(mapping.IsValid());
    EXPECT_EQ(mapping.MapTopic(20), 20);
    EXPECT_EQ(mapping.MapTopic(999), 999);
    // A later line of the same name overwrites.
    EXPECT_EQ(mapping.GetTopic(wxS("T1")), 11);
    EXPECT_EQ(mapping.GetTopic(wxS("T2")), 20);
    EXPECT_EQ(mapping.GetTopic(wxS("K2")), 0);
    EXPECT_EQ(mapping.GetTopic(wxS("t1")), -1);
    EXPECT_EQ(mapping.GetBookForTopic(20), wxS("kovel.htb"));
    EXPECT_EQ(mapping.GetBookForTopic(500), wxS("kb.htb"));
    EXPECT_EQ(mapping.GetBookForTopic(21), wxString());

    mapping.Clear();
    EXPECT_EQ(mapping.GetTopic(wxS("T2")), -1);
    EXPECT_EQ(mapping.GetBookForTopic(20), wxString());
}

TEST_F(HelpTopicMappingArchives, TwoListsMapReferenceNumbersToInstalledOnes)
{
    wxHelpTopicMapping mapping;
    ASSERT_TRUE(mapping.CreateMapping(m_dir.Path(), wxS("kovel.bin"), wxS("local.bin"),
                                      wxS("Resources/kovel_ids.h"), wxS("Resources/kovel_ids.h"),
                                      wxS("kovel.htb")));
    EXPECT_TRUE(mapping.IsValid());
    EXPECT_EQ(mapping.MapTopic(20), 200);
    EXPECT_EQ(mapping.MapTopic(10), -1);
    EXPECT_EQ(mapping.GetTopic(wxS("T3")), 300);
    // Only the installed list's names are recorded in this form.
    EXPECT_EQ(mapping.GetTopic(wxS("T1")), -1);
    EXPECT_EQ(mapping.GetBookForTopic(200), wxS("kovel.htb"));
    EXPECT_EQ(mapping.GetBookForTopic(20), wxString());

    // An earlier single-list call for the same book keeps its names.
    wxHelpTopicMapping accumulated;
    ASSERT_TRUE(accumulated.CreateMapping(m_dir.Path(), wxS("kovel.bin"), wxEmptyString,
                                          wxS("Resources/kovel_ids.h"), wxEmptyString, wxS("kovel.htb")));
    ASSERT_TRUE(accumulated.CreateMapping(m_dir.Path(), wxS("kovel.bin"), wxS("local.bin"),
                                          wxS("Resources/kovel_ids.h"), wxS("Resources/kovel_ids.h"),
                                          wxS("kovel.htb")));
    EXPECT_EQ(accumulated.GetTopic(wxS("T1")), 11);
    EXPECT_EQ(accumulated.GetTopic(wxS("T2")), 200);
}

TEST_F(HelpTopicMappingArchives, MissingOrEmptyInstalledListFallsBackToOneList)
{
    const char* installed[][2] = {
        {"local.bin", "Resources/empty_ids.h"},
        {"local.bin", "Resources/absent.h"},
        {"absent.bin", "Resources/kovel_ids.h"},
    };
    for (const auto& b : installed)
    {
        wxHelpTopicMapping mapping;
        ASSERT_TRUE(mapping.CreateMapping(m_dir.Path(), wxS("kovel.bin"), b[0], wxS("Resources/kovel_ids.h"),
                                          b[1], wxEmptyString))
            << b[0] << " " << b[1];
        EXPECT_FALSE(mapping.IsValid());
        EXPECT_EQ(mapping.GetTopic(wxS("T2")), 20);
        // No book name: no books recorded.
        EXPECT_EQ(mapping.GetBookForTopic(20), wxString());
    }
}

TEST_F(HelpTopicMappingArchives, MissingReferenceListFailsAndChangesNothing)
{
    wxHelpTopicMapping mapping;
    ASSERT_TRUE(mapping.CreateMapping(m_dir.Path(), wxS("kovel.bin"), wxEmptyString,
                                      wxS("Resources/kb_ids.h"), wxEmptyString, wxS("kb.htb")));
    EXPECT_FALSE(mapping.CreateMapping(m_dir.Path(), wxS("kovel.bin"), wxS("local.bin"),
                                       wxS("Resources/absent.h"), wxS("Resources/kovel_ids.h"), wxS("x")));
    EXPECT_FALSE(mapping.CreateMapping(m_dir.Path(), wxS("absent.bin"), wxEmptyString,
                                       wxS("Resources/kovel_ids.h"), wxEmptyString, wxS("x")));
    EXPECT_FALSE(mapping.IsValid());
    EXPECT_EQ(mapping.GetTopic(wxS("K1")), 500);
    EXPECT_EQ(mapping.GetTopic(wxS("T3")), -1);
    EXPECT_EQ(mapping.GetBookForTopic(500), wxS("kb.htb"));
}

} // namespace
