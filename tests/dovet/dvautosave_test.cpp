// Covers components/src/dovet/dvautosave.cpp
#include "dovet/dvautosave.h"

#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/ffile.h>

#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using kovel::test::TempDir;

void Touch(const wxString& path)
{
    wxFFile file(path, wxS("wb"));
    ASSERT_TRUE(file.IsOpened());
    file.Write("x", 1);
}

// A configuration store in a real file, as the application keeps it.
std::unique_ptr<wxFileConfig> OpenConfig(const wxString& path)
{
    return std::make_unique<wxFileConfig>(wxS("kovel-test"), wxEmptyString, path, wxEmptyString,
                                          wxCONFIG_USE_LOCAL_FILE);
}

std::vector<std::pair<wxString, wxString>> Items(const dvAutoSaveRegistry& registry, bool relocated)
{
    std::vector<std::pair<wxString, wxString>> items;
    const size_t count = relocated ? registry.GetRelocatedCount() : registry.GetCount();
    for (size_t i = 0; i < count; ++i)
    {
        const dvAutoSaveItem& item = relocated ? registry.GetRelocatedItem(i) : registry.GetItem(i);
        items.emplace_back(item.GetOriginalFilename(), item.GetAutoSaveFilename());
    }
    return items;
}

TEST(AutoSaveRegistry, AddingByNameKeepsOneItemPerExactOriginalName)
{
    dvAutoSaveRegistry registry;
    EXPECT_TRUE(registry.Add(wxS("/b/Book.kovel"), wxS("/b/first")));
    EXPECT_TRUE(registry.Add(wxS("/b/Book.kovel"), wxS("/b/second")));
    EXPECT_TRUE(registry.Add(wxS("/b/BOOK.kovel"), wxS("/b/upper")));
    using P = std::pair<wxString, wxString>;
    EXPECT_EQ(Items(registry, false),
              (std::vector<P>{{wxS("/b/Book.kovel"), wxS("/b/second")}, {wxS("/b/BOOK.kovel"), wxS("/b/upper")}}));
    ASSERT_NE(registry.FindByOriginalFilename(wxS("/b/BOOK.kovel")), nullptr);
    EXPECT_EQ(registry.FindByOriginalFilename(wxS("/b/book.kovel")), nullptr);

    // Whole items append without looking for duplicates.
    registry.Add(dvAutoSaveItem(wxS("/b/Book.kovel"), wxS("/b/third")));
    EXPECT_EQ(registry.GetCount(), 3u);
    EXPECT_EQ(registry.FindByOriginalFilename(wxS("/b/Book.kovel"))->GetAutoSaveFilename(), wxS("/b/second"));

    // The relocated array is separate and behaves alike.
    registry.AddRelocated(wxS("/b/Book.kovel"), wxS("/tmp/a"));
    registry.AddRelocated(wxS("/b/Book.kovel"), wxS("/tmp/b"));
    EXPECT_EQ(Items(registry, true), (std::vector<P>{{wxS("/b/Book.kovel"), wxS("/tmp/b")}}));
    EXPECT_EQ(registry.GetCount(), 3u);

    EXPECT_TRUE(registry.Remove(0));
    EXPECT_FALSE(registry.Remove(7)) << "an index past the end removes nothing";
    EXPECT_FALSE(registry.RemoveRelocated(1));
    EXPECT_TRUE(registry.RemoveRelocated(0));
    EXPECT_EQ(registry.GetCount(), 2u);
    EXPECT_EQ(registry.GetRelocatedCount(), 0u);
    registry.Clear();
    EXPECT_EQ(registry.GetCount(), 0u);
}

TEST(AutoSaveRegistry, RemovingWithDeleteNeverDeletesTheProjectFileItself)
{
    TempDir dir;
    const wxString project = dir.File(wxS("Book.kovel"));
    const wxString separate = dir.File(wxS("Book.kovel-autosave"));
    Touch(project);
    Touch(separate);

    dvAutoSaveRegistry registry;
    EXPECT_FALSE(registry.RemoveByOriginalFilename(project, true)) << "nothing registered";

    // A separate auto-save file goes with its entry when asked.
    registry.Add(project, separate);
    EXPECT_TRUE(registry.RemoveByOriginalFilename(project, true));
    EXPECT_FALSE(wxFileExists(separate));
    EXPECT_EQ(registry.GetCount(), 0u);

    // Kept when not asked.
    Touch(separate);
    registry.Add(project, separate);
    EXPECT_TRUE(registry.RemoveByOriginalFilename(project, false));
    EXPECT_TRUE(wxFileExists(separate));

    // The SQLite form records the project file as its own auto-save file,
    // under the same name or spelled another way.
    const std::vector<wxString> aliases = {project, dir.Path() + wxS("/./Book.kovel"),
                                           dir.Path() + wxS("/../") + dir.Path().AfterLast('/') + wxS("/Book.kovel")};
    ASSERT_EQ(::symlink(project.fn_str(), dir.File(wxS("link.kovel")).fn_str()), 0);
    std::vector<wxString> all = aliases;
    all.push_back(dir.File(wxS("link.kovel")));
    for (const wxString& alias : all)
    {
        registry.Add(project, alias);
        EXPECT_TRUE(registry.RemoveByOriginalFilename(project, true)) << alias;
        EXPECT_TRUE(wxFileExists(project)) << alias;
    }

    // Relocated entries follow the same rule.
    registry.AddRelocated(project, project);
    EXPECT_TRUE(registry.RemoveRelocatedByOriginalFilename(project, true));
    EXPECT_TRUE(wxFileExists(project));
}

TEST(AutoSaveRegistry, RoundTripsThroughAConfigurationFileOnDisk)
{
    TempDir dir;
    const wxString configPath = dir.File(wxS("kovel.ini"));
    std::vector<wxString> files;
    for (const char* name : {"A.kovel", "B.kovel", "auto-b", "Reloc.kovel", "copy.kovel"})
    {
        files.push_back(dir.File(wxString::FromUTF8(name)));
        Touch(files.back());
    }
    const wxString accented = dir.File(wxString::FromUTF8("R\xC3\xA9sum\xC3\xA9.kovel"));
    Touch(accented);

    dvAutoSaveRegistry saved;
    saved.Add(files[0], files[0]);
    saved.Add(files[1], files[2]);
    saved.Add(accented, accented);
    saved.AddRelocated(files[3], files[4]);
    {
        auto config = OpenConfig(configPath);
        config->SetPath(wxS("/Somewhere"));
        EXPECT_TRUE(saved.SaveRegistry(*config));
        EXPECT_EQ(config->GetPath(), wxS("/Somewhere")) << "the caller's group is left alone";
        // Flushed at once: another reader sees the entries without this
        // store being closed.
        auto other = OpenConfig(configPath);
        EXPECT_EQ(other->ReadLong(wxS("/AutoSave/AutoSaveCount"), -1), 3);
        EXPECT_EQ(other->Read(wxS("/AutoSave/AutoSaveFilename1")), files[2]);
        EXPECT_EQ(other->Read(wxS("/RelocatedFiles/RelocatedFilename0")), files[4]);
    }

    auto config = OpenConfig(configPath);
    dvAutoSaveRegistry loaded;
    EXPECT_TRUE(loaded.LoadRegistry(*config));
    EXPECT_EQ(Items(loaded, false), Items(saved, false));
    EXPECT_EQ(Items(loaded, true), Items(saved, true));

    // Loading appends to what is there.
    EXPECT_TRUE(loaded.LoadRegistry(*config));
    EXPECT_EQ(loaded.GetCount(), 6u);
    EXPECT_EQ(loaded.GetRelocatedCount(), 2u);

    // A copy is deep: changing it leaves the original alone.
    dvAutoSaveRegistry copy(saved);
    copy.GetItem(0).SetAutoSaveFilename(wxS("changed"));
    copy.ClearRelocated();
    EXPECT_EQ(saved.GetItem(0).GetAutoSaveFilename(), files[0]);
    EXPECT_EQ(saved.GetRelocatedCount(), 1u);
    dvAutoSaveRegistry assigned;
    assigned = saved;
    EXPECT_EQ(Items(assigned, false), Items(saved, false));
}

TEST(AutoSaveRegistry, AShorterRegistryLeavesOldKeysWhichReadingIgnores)
{
    TempDir dir;
    const wxString configPath = dir.File(wxS("kovel.ini"));
    std::vector<wxString> files;
    for (int i = 0; i < 3; ++i)
    {
        files.push_back(dir.File(wxString::Format(wxS("P%d.kovel"), i)));
        Touch(files.back());
    }
    auto config = OpenConfig(configPath);
    dvAutoSaveRegistry registry;
    for (const wxString& file : files)
        registry.Add(file, file);
    registry.SaveRegistry(*config);
    registry.Remove(2);
    registry.Remove(1);
    registry.SaveRegistry(*config);

    EXPECT_EQ(config->Read(wxS("/AutoSave/OriginalFilename2")), files[2]);
    dvAutoSaveRegistry loaded;
    EXPECT_TRUE(loaded.LoadRegistry(*config));
    ASSERT_EQ(loaded.GetCount(), 1u);
    EXPECT_EQ(loaded.GetItem(0).GetOriginalFilename(), files[0]);
}

TEST(AutoSaveRegistry, LoadingDropsEntriesWhoseFilesAreGone)
{
    TempDir dir;
    auto config = OpenConfig(dir.File(wxS("kovel.ini")));
    const wxString present = dir.File(wxS("present.kovel"));
    const wxString copy = dir.File(wxS("copy.kovel"));
    Touch(present);
    Touch(copy);
    const wxString gone = dir.File(wxS("gone.kovel"));

    dvAutoSaveRegistry registry;
    registry.Add(gone, present);        // original deleted since: dropped
    registry.Add(present, gone);        // auto-save data gone: dropped
    registry.Add(present, present);     // kept
    registry.Add(wxEmptyString, present); // no original name: dropped
    registry.AddRelocated(gone, copy);  // a relocated copy is enough
    registry.AddRelocated(present, gone);
    registry.SaveRegistry(*config);

    dvAutoSaveRegistry loaded;
    EXPECT_TRUE(loaded.LoadRegistry(*config));
    using P = std::pair<wxString, wxString>;
    EXPECT_EQ(Items(loaded, false), (std::vector<P>{{present, present}}));
    EXPECT_EQ(Items(loaded, true), (std::vector<P>{{gone, copy}}));
}

TEST(AutoSaveRegistry, DamagedCountsFailCleanly)
{
    TempDir dir;
    const wxString project = dir.File(wxS("Book.kovel"));
    Touch(project);
    const std::string good = "OriginalFilename0=" + std::string(project.utf8_str()) +
                             "\nAutoSaveFilename0=" + std::string(project.utf8_str()) + "\n";
    const std::string relocated = "[RelocatedFiles]\nRelocatedFilesCount=1\nOriginalFilename0=" +
                                  std::string(project.utf8_str()) +
                                  "\nRelocatedFilename0=" + std::string(project.utf8_str()) + "\n";
    struct Case
    {
        const char* count;
        bool ok;
        size_t items;
    };
    const std::vector<Case> cases = {
        {"1", true, 1},
        {"banana", false, 0},
        {"-3", false, 0},
        {"99999999999999999999999", false, 0},
        // A count far beyond the entries is read only as far as they go,
        // at once, not by trying two billion keys.
        {"2000000000", true, 1},
    };
    for (const Case& c : cases)
    {
        const wxString path = dir.File(wxString::Format(wxS("config-%s.ini"), c.count));
        {
            wxFFile file(path, wxS("wb"));
            ASSERT_TRUE(file.IsOpened());
            const std::string text = std::string("[AutoSave]\nAutoSaveCount=") + c.count + "\n" + good + relocated;
            file.Write(text.data(), text.size());
        }
        auto config = OpenConfig(path);
        dvAutoSaveRegistry loaded;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(loaded.LoadRegistry(*config), c.ok) << c.count;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.count;
        EXPECT_EQ(loaded.GetCount(), c.items) << c.count;
        // The other group is read all the same.
        EXPECT_EQ(loaded.GetRelocatedCount(), 1u) << c.count;
    }

    // An empty configuration is a valid, empty registry.
    auto empty = OpenConfig(dir.File(wxS("empty.ini")));
    dvAutoSaveRegistry none;
    EXPECT_TRUE(none.LoadRegistry(*empty));
    EXPECT_EQ(none.GetCount(), 0u);
}

TEST(AutoSaveRegistry, WithoutAProjectManagerThereIsNoStoreToUse)
{
    dvAutoSaveRegistry registry;
    registry.Add(wxS("/a"), wxS("/b"));
    EXPECT_FALSE(registry.SaveRegistry());
    EXPECT_FALSE(registry.LoadRegistry());
    EXPECT_EQ(registry.GetCount(), 1u);
}

} // namespace
