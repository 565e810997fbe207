// Covers components/src/datautils/stringtable.cpp
#include "datautils/stringtable.h"

#include "testbytes.h"
#include "testfiles.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/mstream.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using kovel::test::ByteStringOf;
using kovel::test::ReadFileBytes;
using kovel::test::TempDir;
using kovel::test::WriteFileBytes;

using Entries = std::vector<std::pair<wxString, wxString>>;

wxStringTable MakeTable(const wxString& name, const Entries& entries)
{
    wxStringTable table(name);
    for (const auto& entry : entries)
        table.AddString(entry.first, entry.second);
    return table;
}

Entries EntriesOf(const wxStringTable& table)
{
    Entries entries;
    for (size_t i = 0; i < table.GetCount(); i++)
        entries.emplace_back(table.GetName(i), table.GetStringRaw(i));
    return entries;
}

// ----------------------------------------------------------------------------
// Entries
// ----------------------------------------------------------------------------

TEST(StringTable, LooksUpByNameAndIndexWithTheNameAsFallback)
{
    wxStringTable table = MakeTable(wxS("T"), {{wxS("Contents"), wxS("Inhalt")}, {wxS("Index"), wxS("")}});
    EXPECT_TRUE(table.GetSortable());
    EXPECT_EQ(table.GetTableName(), wxS("T"));

    EXPECT_EQ(table.GetString(wxS("Contents")), wxS("Inhalt"));
    EXPECT_EQ(table.GetString(wxS("Absent"), false), wxS("Absent"));
    EXPECT_EQ(table.GetString(wxS("Absent"), true), wxS("Absent"));
    EXPECT_EQ(table.GetString(wxS("Index"), false), wxS(""));
    EXPECT_EQ(table.GetString(wxS("Index"), true), wxS("Index"));
    EXPECT_EQ(table.GetString(wxS("index"), false), wxS("index")); // names are case-sensitive

    EXPECT_EQ(table.GetString(size_t(1), false), wxS(""));
    EXPECT_EQ(table.GetString(size_t(1), true), wxS("Index"));
    EXPECT_EQ(table.GetStringRaw(0), wxS("Inhalt"));
    EXPECT_EQ(table.FindString(wxS("Index")), 1);
    EXPECT_EQ(table.FindString(wxS("None")), wxNOT_FOUND);

    *table.GetStringPtr(1) = wxS("Register");
    EXPECT_EQ(table.GetString(wxS("Index")), wxS("Register"));
    EXPECT_EQ(table.GetStringPtr(2), nullptr);
}

TEST(StringTable, AddKeepsPositionsAndNeverSorts)
{
    wxStringTable table = MakeTable(wxS("T"), {{wxS("b"), wxS("1")}, {wxS("a"), wxS("2")}});
    table.AddString(wxS("b"), wxS("changed"));
    table.SetString(wxS("c"), wxS("3"));
    EXPECT_EQ(EntriesOf(table), (Entries{{wxS("b"), wxS("changed")}, {wxS("a"), wxS("2")}, {wxS("c"), wxS("3")}}));

    table.SetString(size_t(2), wxS("three"));
    table.SetName(1, wxS("A"));
    table.RemoveString(wxS("b"));
    table.RemoveString(wxS("absent"));
    EXPECT_EQ(EntriesOf(table), (Entries{{wxS("A"), wxS("2")}, {wxS("c"), wxS("three")}}));
    table.RemoveString(0);
    EXPECT_EQ(EntriesOf(table), (Entries{{wxS("c"), wxS("three")}}));

    table.ClearValues();
    EXPECT_EQ(EntriesOf(table), (Entries{{wxS("c"), wxS("")}}));
    table.SetSortable(false);
    table.Clear();
    EXPECT_EQ(table.GetCount(), 0u);
    EXPECT_EQ(table.GetTableName(), wxS("T"));
    EXPECT_FALSE(table.GetSortable());
}

TEST(StringTable, MergeAppendsNewNamesAndOverwritesOnlyWhenAsked)
{
    const wxStringTable other = MakeTable(wxS("Other"), {{wxS("z"), wxS("new z")}, {wxS("a"), wxS("new a")}, {wxS("y"), wxS("y")}});

    wxStringTable keep = MakeTable(wxS("Mine"), {{wxS("a"), wxS("old a")}, {wxS("b"), wxS("b")}});
    keep.SetSortable(false);
    EXPECT_TRUE(keep.Merge(other, false));
    EXPECT_EQ(EntriesOf(keep), (Entries{{wxS("a"), wxS("old a")}, {wxS("b"), wxS("b")}, {wxS("z"), wxS("new z")}, {wxS("y"), wxS("y")}}));
    EXPECT_EQ(keep.GetTableName(), wxS("Mine"));
    EXPECT_FALSE(keep.GetSortable());

    wxStringTable overwrite = MakeTable(wxS("Mine"), {{wxS("a"), wxS("old a")}});
    overwrite.Merge(other, true);
    EXPECT_EQ(EntriesOf(overwrite), (Entries{{wxS("a"), wxS("new a")}, {wxS("z"), wxS("new z")}, {wxS("y"), wxS("y")}}));
}

TEST(StringTable, SortsByCharacterCodeAndComparesEntriesOnly)
{
    wxStringTable table = MakeTable(wxS("T"), {{wxS("beta"), wxS("2")}, {wxS("Alpha"), wxS("0")}, {wxS("alpha"), wxS("1")}});
    EXPECT_TRUE(table.Sort());
    EXPECT_EQ(EntriesOf(table), (Entries{{wxS("Alpha"), wxS("0")}, {wxS("alpha"), wxS("1")}, {wxS("beta"), wxS("2")}}));

    wxStringTable same = MakeTable(wxS("Other name"), EntriesOf(table));
    same.SetSortable(false);
    EXPECT_TRUE(same == table);
    same.SetString(wxS("beta"), wxS("changed"));
    EXPECT_FALSE(same == table);
    EXPECT_FALSE(MakeTable(wxS("T"), {{wxS("alpha"), wxS("1")}, {wxS("Alpha"), wxS("0")}, {wxS("beta"), wxS("2")}}) == table);

    wxStringTable copy(table);
    EXPECT_EQ(copy.GetTableName(), wxS("T"));
    EXPECT_TRUE(copy == table);
}

// Every name ever used in the sequence below is looked up: a present one must
// give its first position (as a search from the start would), an absent one
// nothing.
void ExpectLookupsMatchTheEntries(const wxStringTable& table, const char* step)
{
    static const char* const names[] = {"a", "b", "c", "d", "e", "x", "y", "z", "A"};
    for (const char* name : names)
    {
        int first = wxNOT_FOUND;
        for (size_t i = 0; i < table.GetCount() && first == wxNOT_FOUND; i++)
            if (table.GetName(i) == name)
                first = static_cast<int>(i);
        EXPECT_EQ(table.FindString(name), first) << "name " << name << " after " << step;
    }
}

TEST(StringTable, LookupsFollowEveryChange)
{
    wxStringTable table = MakeTable(wxS("T"), {{wxS("d"), wxS("4")}, {wxS("b"), wxS("2")}, {wxS("c"), wxS("3")}});
    ExpectLookupsMatchTheEntries(table, "adding");
    table.RemoveString(wxS("d"));
    ExpectLookupsMatchTheEntries(table, "removing by name");
    table.AddString(wxS("a"), wxS("1"));
    table.RemoveString(0);
    ExpectLookupsMatchTheEntries(table, "removing by index");
    table.SetName(0, wxS("x"));
    ExpectLookupsMatchTheEntries(table, "renaming");
    table.SetName(0, wxS("a")); // a name used further on: callers refuse it, the table does not
    ExpectLookupsMatchTheEntries(table, "renaming to a name in use");
    table.SetName(0, wxS("y"));
    ExpectLookupsMatchTheEntries(table, "renaming one of two equal names");
    table.AddString(wxS("a"), wxS("replaced"));
    EXPECT_EQ(table.GetCount(), 2u);
    table.Sort();
    ExpectLookupsMatchTheEntries(table, "sorting");
    table.Merge(MakeTable(wxS("M"), {{wxS("z"), wxS("26")}, {wxS("a"), wxS("1")}, {wxS("x"), wxS("24")}}), true);
    ExpectLookupsMatchTheEntries(table, "merging");

    const wxStringTable copy = table;
    table.Clear();
    ExpectLookupsMatchTheEntries(table, "clearing");
    ExpectLookupsMatchTheEntries(copy, "copying");
    EXPECT_EQ(copy.GetString(wxS("z")), wxS("26"));

    wxStringTables tables;
    tables.Add(MakeTable(wxS("L"), {{wxS("e"), wxS("5")}, {wxS("A"), wxS("0")}, {wxS("b"), wxS("2")}}));
    wxMemoryOutputStream out;
    ASSERT_TRUE(tables.Save(out));
    wxMemoryInputStream in(out);
    ASSERT_TRUE(tables.Load(in));
    ExpectLookupsMatchTheEntries(*tables.GetTable(0), "loading");
    EXPECT_EQ(tables.GetTable(0)->GetString(wxS("e")), wxS("5"));
}

// ----------------------------------------------------------------------------
// ".stringtable" files
// ----------------------------------------------------------------------------

TEST(StringTableFile, SaveWritesTheIniFormAndLoadReadsItBack)
{
    TempDir dir;
    const wxString path = dir.File(wxS("book.stringtable"));
    ASSERT_TRUE(WriteFileBytes(path, "[Strings]\nString9_Name=stale\n"));

    const wxStringTable table = MakeTable(wxS("Headings"), {{wxS("Contents"), wxS("Table of Contents")}, {wxS("Index"), wxS("Index")}});
    ASSERT_TRUE(table.SaveFile(path));
    EXPECT_EQ(ReadFileBytes(path), "[Table]\n"
                               "TableName=Headings\n"
                               "[Strings]\n"
                               "String0_Name=Contents\n"
                               "String0_Value=Table of Contents\n"
                               "String1_Name=Index\n"
                               "String1_Value=Index\n");

    wxStringTable loaded;
    ASSERT_TRUE(loaded.LoadFile(path));
    EXPECT_EQ(loaded.GetTableName(), wxS("Headings"));
    EXPECT_EQ(EntriesOf(loaded), EntriesOf(table));
}

TEST(StringTableFile, AwkwardValuesSurviveTheRoundTrip)
{
    TempDir dir;
    const wxString path = dir.File(wxS("values.stringtable"));
    const Entries entries = {
        {wxS("lines"), wxS("one\ntwo\r\nthree")},
        {wxS("tab"), wxS("a\tb")},
        {wxS("backslash"), wxS("C:\\folder\\n")},
        {wxS("leading"), wxS("  spaced  ")},
        {wxS("quote"), wxS("\"quoted\" text")},
        {wxS("empty"), wxS("")},
        {wxString::FromUTF8("caf\xc3\xa9"), wxString::FromUTF8("\xe2\x82\xac 5 \xe6\x97\xa5")},
        // Before the fix "$HOME" came back as the reader's home folder.
        {wxS("dollar"), wxS("$HOME costs $5 and ${USER}")},
    };
    ASSERT_TRUE(MakeTable(wxS("T"), entries).SaveFile(path));
    wxStringTable loaded;
    ASSERT_TRUE(loaded.LoadFile(path));
    EXPECT_EQ(EntriesOf(loaded), entries);
}

TEST(StringTableFile, LoadStopsAtTheFirstMissingIndexAndKeepsExistingNames)
{
    TempDir dir;
    const wxString path = dir.File(wxS("gap.stringtable"));
    ASSERT_TRUE(WriteFileBytes(path, "[Table]\nTableName=Gap\n[Strings]\n"
                                 "String0_Name=b\nString0_Value=new b\n"
                                 "String1_Name=c\n"
                                 "String3_Name=d\nString3_Value=d\n"));

    wxStringTable table = MakeTable(wxS("Before"), {{wxS("a"), wxS("old a")}, {wxS("b"), wxS("old b")}});
    ASSERT_TRUE(table.LoadFile(path));
    EXPECT_EQ(table.GetTableName(), wxS("Gap"));
    EXPECT_EQ(EntriesOf(table), (Entries{{wxS("a"), wxS("")}, {wxS("b"), wxS("new b")}, {wxS("c"), wxS("")}}));

    // Missing file: false and nothing changes.
    EXPECT_FALSE(table.LoadFile(dir.File(wxS("absent.stringtable"))));
    EXPECT_EQ(table.GetCount(), 3u);
    EXPECT_EQ(table.GetString(wxS("b")), wxS("new b"));
}

TEST(StringTableFile, FailedSaveKeepsTheOldFile)
{
    TempDir dir;
    const wxString target = dir.File(wxS("folder.stringtable"));
    ASSERT_TRUE(wxMkdir(target));
    EXPECT_FALSE(MakeTable(wxS("T"), {{wxS("a"), wxS("1")}}).SaveFile(target));
    EXPECT_TRUE(wxDirExists(target));
    EXPECT_FALSE(MakeTable(wxS("T"), {{wxS("a"), wxS("1")}}).SaveFile(dir.File(wxS("no/such/x.stringtable"))));
}

// ----------------------------------------------------------------------------
// Delimited text
// ----------------------------------------------------------------------------

TEST(StringTableDelimited, ImportSplitsAtTheWholeSeparator)
{
    TempDir dir;
    const wxString path = dir.File(wxS("in.txt"));
    ASSERT_TRUE(WriteFileBytes(path, "Title = The Book\r\n"
                                 "no separator here\n"
                                 "  Author  =  A. Writer = Jr.  \n"
                                 "Empty = \n"));

    wxStringTable table = MakeTable(wxS("T"), {{wxS("Kept"), wxS("value")}});
    ASSERT_TRUE(table.ImportFile(path, wxS(" = "), wxS("UTF-8")));
    EXPECT_EQ(EntriesOf(table), (Entries{{wxS("Kept"), wxS("")},
                                         {wxS("Title"), wxS("The Book")},
                                         {wxS("Author"), wxS("A. Writer = Jr.")},
                                         {wxS("Empty"), wxS("")}}));
}

TEST(StringTableDelimited, LineFeedSeparatorPairsLines)
{
    TempDir dir;
    const wxString path = dir.File(wxS("pairs.txt"));
    ASSERT_TRUE(WriteFileBytes(path, "one\n 1 \ntwo\n2\norphan\n"));
    wxStringTable table;
    ASSERT_TRUE(table.ImportFile(path, wxS("\n"), wxS("UTF-8")));
    EXPECT_EQ(EntriesOf(table), (Entries{{wxS("one"), wxS("1")}, {wxS("two"), wxS("2")}}));
}

TEST(StringTableDelimited, ExportThenImportRestoresTheTable)
{
    TempDir dir;
    const wxStringTable table = MakeTable(wxS("T"), {{wxS("Contents"), wxS("Inhalt")},
                                                     {wxString::FromUTF8("Caf\xc3\xa9"), wxString::FromUTF8("na\xc3\xafve")},
                                                     {wxS("Blank"), wxS("")}});
    const char* encodings[] = {"UTF-8", "ISO-8859-1", "UTF-16LE"};
    for (const char* encoding : encodings)
    {
        for (const wxString& separator : {wxString(wxS("\t")), wxString(wxS(" = ")), wxString(wxS("\n"))})
        {
            const wxString path = dir.File(wxS("out.txt"));
            ASSERT_TRUE(table.ExportFile(path, separator, encoding)) << encoding;
            wxStringTable back;
            ASSERT_TRUE(back.ImportFile(path, separator, encoding)) << encoding;
            EXPECT_EQ(EntriesOf(back), EntriesOf(table)) << encoding;
        }
    }

    const wxString path = dir.File(wxS("exact.txt"));
    ASSERT_TRUE(table.ExportFile(path, wxS("|"), wxS("ISO-8859-1")));
    EXPECT_EQ(ReadFileBytes(path), "Contents|Inhalt\nCaf\xe9|na\xefve\nBlank|\n");
}

TEST(StringTableDelimited, BadEncodingsAndFilesAreFailures)
{
    TempDir dir;
    const wxString path = dir.File(wxS("x.txt"));
    const wxStringTable table = MakeTable(wxS("T"), {{wxS("Euro"), wxString::FromUTF8("\xe2\x82\xac")}});

    EXPECT_FALSE(table.ExportFile(path, wxS("="), wxS("no-such-charset")));
    EXPECT_FALSE(wxFileExists(path));
    // Before the fix the euro sign was dropped without a word.
    EXPECT_FALSE(table.ExportFile(path, wxS("="), wxS("ISO-8859-1")));
    EXPECT_FALSE(wxFileExists(path));
    EXPECT_FALSE(table.ExportFile(dir.File(wxS("no/such/x.txt")), wxS("="), wxS("UTF-8")));

    ASSERT_TRUE(WriteFileBytes(path, "a=1\n"));
    wxStringTable target = MakeTable(wxS("T"), {{wxS("keep"), wxS("me")}});
    EXPECT_FALSE(target.ImportFile(path, wxS("="), wxS("no-such-charset")));
    EXPECT_FALSE(target.ImportFile(dir.File(wxS("absent.txt")), wxS("="), wxS("UTF-8")));
    EXPECT_FALSE(target.ImportFile(path, wxEmptyString, wxS("UTF-8")));
    EXPECT_EQ(target.GetString(wxS("keep")), wxS("me"));
}

// ----------------------------------------------------------------------------
// Collections
// ----------------------------------------------------------------------------

wxStringTables MakeCollection()
{
    wxStringTables tables;
    tables.Add(MakeTable(wxS("Sorted"), {{wxS("b"), wxS("2")}, {wxS("a"), wxS("1")}}));
    wxStringTable unsorted = MakeTable(wxS("Unsorted"), {{wxS("z"), wxS("26")}, {wxS("y"), wxS("25")}});
    unsorted.SetSortable(false);
    tables.Add(unsorted);
    tables.Add(MakeTable(wxS("Empty"), {}));
    return tables;
}

std::string SaveToBytes(wxStringTables& tables)
{
    wxMemoryOutputStream out;
    EXPECT_TRUE(tables.Save(out));
    return ByteStringOf(out);
}

TEST(StringTables, SaveAndLoadKeepTablesInOrderAndSortSortableOnes)
{
    wxStringTables tables = MakeCollection();
    tables.SetModified(true);
    const std::string bytes = SaveToBytes(tables);
    EXPECT_FALSE(tables.IsModified());

    // An int32 table count, then the first table's "_name" string record.
    const std::string prefix("\x03\x00\x00\x00"
                             "\x06\x00\x00\x00string"
                             "\x05\x00\x00\x00_name"
                             "\x06\x00\x00\x00Sorted",
                             4 + 10 + 9 + 10);
    EXPECT_EQ(bytes.substr(0, prefix.size()), prefix);

    wxStringTables loaded;
    loaded.SetModified(true);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    ASSERT_TRUE(loaded.Load(in));
    EXPECT_FALSE(loaded.IsModified());
    ASSERT_EQ(loaded.GetCount(), 3u);
    EXPECT_EQ(loaded.GetTableNames(), tables.GetTableNames());
    EXPECT_EQ(EntriesOf(*loaded.GetTable(0)), (Entries{{wxS("a"), wxS("1")}, {wxS("b"), wxS("2")}}));
    EXPECT_EQ(EntriesOf(*loaded.GetTable(1)), (Entries{{wxS("z"), wxS("26")}, {wxS("y"), wxS("25")}}));
    EXPECT_FALSE(loaded.GetTable(1)->GetSortable());
    EXPECT_EQ(loaded.GetTable(2)->GetCount(), 0u);

    // Loading replaces what was there.
    wxMemoryInputStream again(bytes.data(), bytes.size());
    ASSERT_TRUE(loaded.Load(again));
    EXPECT_EQ(loaded.GetCount(), 3u);
}

TEST(StringTables, ReservedRecordNamesSetTheTableInstead)
{
    wxStringTables tables;
    wxStringTable table = MakeTable(wxS("Original"), {{wxS("_name"), wxS("Renamed")}, {wxS("_sortable"), wxS("0")}, {wxS("b"), wxS("2")}, {wxS("a"), wxS("1")}});
    tables.Add(table);
    const std::string bytes = SaveToBytes(tables);

    wxStringTables loaded;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    ASSERT_TRUE(loaded.Load(in));
    ASSERT_EQ(loaded.GetCount(), 1u);
    EXPECT_EQ(loaded.GetTable(0)->GetTableName(), wxS("Renamed"));
    EXPECT_FALSE(loaded.GetTable(0)->GetSortable());
    EXPECT_EQ(EntriesOf(*loaded.GetTable(0)), (Entries{{wxS("b"), wxS("2")}, {wxS("a"), wxS("1")}}));
}

TEST(StringTables, EmptyAndDamagedStreams)
{
    const std::string zero("\x00\x00\x00\x00", 4);
    wxStringTables tables = MakeCollection();
    wxMemoryInputStream zeroIn(zero.data(), zero.size());
    EXPECT_TRUE(tables.Load(zeroIn));
    EXPECT_EQ(tables.GetCount(), 0u);

    wxStringTables source = MakeCollection();
    const std::string good = SaveToBytes(source);

    struct Case
    {
        const char* what;
        std::string bytes;
    };
    std::string hugeCount = good;
    hugeCount.replace(0, 4, std::string("\xff\xff\xff\x7f", 4));
    std::string negative = good;
    negative.replace(0, 4, std::string("\xfe\xff\xff\xff", 4));
    std::string hugeString = good;
    hugeString.replace(4, 4, std::string("\xff\xff\xff\xff", 4));
    const Case cases[] = {
        {"empty stream", std::string()},
        {"cut inside the count", good.substr(0, 2)},
        {"cut inside the first table", good.substr(0, 30)},
        {"cut before the last end record", good.substr(0, good.size() - 3)},
        {"count beyond the tables present", hugeCount},
        {"negative count", negative},
        {"string longer than the stream", hugeString},
    };
    // Before the fix the tables read before the damage replaced the
    // collection, and the next save made the loss permanent.
    wxStringTables mine;
    mine.Add(MakeTable(wxS("Mine"), {{wxS("kept"), wxS("as it was")}}));
    for (const Case& c : cases)
    {
        wxStringTables loaded = mine;
        loaded.SetModified(true);
        wxMemoryInputStream in(c.bytes.data(), c.bytes.size());
        EXPECT_FALSE(loaded.Load(in)) << c.what;
        EXPECT_TRUE(loaded == mine) << c.what;
        EXPECT_TRUE(loaded.IsModified()) << c.what;
    }
}

TEST(StringTables, CollectionOperations)
{
    wxStringTables tables = MakeCollection();
    EXPECT_EQ(tables.FindTableIndex(wxS("Unsorted")), 1);
    EXPECT_EQ(tables.FindTable(wxS("unsorted")), nullptr);
    EXPECT_EQ(tables.FindTable(wxS("Empty")), tables.GetTable(2));

    // Add stores a copy.
    wxStringTable outside(wxS("Outside"));
    wxStringTable* stored = tables.Add(outside);
    outside.AddString(wxS("x"), wxS("y"));
    EXPECT_EQ(stored->GetCount(), 0u);

    // Assignment is a deep copy; equality ignores the modified flag.
    wxStringTables copy;
    copy = tables;
    EXPECT_TRUE(copy == tables);
    copy.GetTable(0)->SetString(wxS("a"), wxS("changed"));
    EXPECT_EQ(tables.GetTable(0)->GetString(wxS("a")), wxS("1"));
    EXPECT_FALSE(copy == tables);
    wxStringTables copied(tables);
    copied.SetModified(true);
    EXPECT_TRUE(copied == tables);

    EXPECT_TRUE(tables.Delete(99));
    EXPECT_EQ(tables.GetCount(), 4u);
    EXPECT_TRUE(tables.Delete(0));
    EXPECT_EQ(tables.GetTableNames().GetCount(), 3u);
    EXPECT_EQ(tables.GetTable(0)->GetTableName(), wxS("Unsorted"));
    EXPECT_EQ(tables.GetTable(9), nullptr);
}

TEST(StringTables, FileFormSavesSafelyAndLoads)
{
    TempDir dir;
    const wxString path = dir.File(wxS("kovel.strings"));
    wxStringTables tables = MakeCollection();
    ASSERT_TRUE(tables.Save(path));

    wxStringTables loaded;
    ASSERT_TRUE(loaded.Load(path));
    EXPECT_EQ(loaded.GetTableNames(), tables.GetTableNames());

    // A file that cannot be opened: false, and the collection stays.
    EXPECT_FALSE(loaded.Load(dir.File(wxS("absent.strings"))));
    EXPECT_EQ(loaded.GetCount(), 3u);

    // A file that cannot be written: false, the old content stays.
    const std::string before = ReadFileBytes(path);
    ASSERT_TRUE(wxMkdir(dir.File(wxS("folder.strings"))));
    EXPECT_FALSE(tables.Save(dir.File(wxS("folder.strings"))));
    EXPECT_EQ(ReadFileBytes(path), before);
}

} // namespace
