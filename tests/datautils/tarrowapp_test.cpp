// Covers components/src/datautils/tarrowapp.cpp
#include "datautils/tarrowapp.h"

#include "resourcezip.h"
#include "testfiles.h"
#include "testlog.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/helpbase.h>

#include <memory>

namespace {

using kovel::test::CapturedLog;
using kovel::test::MakePng;
using kovel::test::ReadFileBytes;
using kovel::test::TempDir;
using kovel::test::WriteFileBytes;
using kovel::test::WriteZip;

class TestTarrowApp : public TarrowApp
{
public:
    explicit TestTarrowApp(const wxString& archive) : m_archive(archive) {}
    wxString GetAppResourcesFilename() const override { return m_archive; }
    bool UsingTooltips() const override { return false; }
    bool LoadConfig() override { return true; }
    bool SaveConfig() override { return true; }

    using TarrowApp::SetAppDir;
    using TarrowApp::SetHelpController;

private:
    wxString m_archive;
};

// Constructing or destroying an application object makes it, or nothing,
// the running one; the test main's application must stay the running one.
class KeepRunningApp
{
public:
    KeepRunningApp() : m_running(wxAppConsole::GetInstance()) {}
    ~KeepRunningApp() { wxAppConsole::SetInstance(m_running); }

private:
    wxAppConsole* m_running;
};

// Records the sections asked for; answers as told.
class RecordingHelpController : public wxHelpControllerBase
{
public:
    RecordingHelpController(wxString* shown, bool* deleted) : m_shown(shown), m_deleted(deleted) {}
    ~RecordingHelpController() override { *m_deleted = true; }

    bool LoadFile(const wxString&) override { return true; }
    bool DisplayContents() override { return true; }
    bool DisplaySection(int) override { return true; }
    bool DisplaySection(const wxString& section) override
    {
        *m_shown = section;
        return section != wxS("unknown");
    }
    bool DisplayBlock(long) override { return true; }
    bool KeywordSearch(const wxString&, wxHelpSearchMode) override { return true; }
    bool Quit() override { return true; }

private:
    wxString* m_shown;
    bool* m_deleted;
};

class TarrowAppTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wxMkdir(m_dir.File(wxS("Resources"))));
        ASSERT_TRUE(WriteZip(m_dir.File(wxS("kovel.bin")),
                             {{wxS("Resources/pic.png"), MakePng(4, 3)},
                              {wxS("Resources/about.txt"), "About Kovel\n"},
                              {wxS("Resources/high.txt"), "caf\xc3\xa9"},
                              {wxS("Resources/binary.dat"), std::string("\x00\xfe\x01zz\x00", 6)}}));
        KeepRunningApp keep;
        m_app.reset(new TestTarrowApp(m_dir.File(wxS("kovel.bin"))));
        m_app->SetAppDir(m_dir.Path());
    }

    void TearDown() override
    {
        KeepRunningApp keep;
        m_app.reset();
    }

    TempDir m_dir;
    std::unique_ptr<TestTarrowApp> m_app;
};

TEST_F(TarrowAppTest, BasicAnswers)
{
    EXPECT_TRUE(m_app->OnInit());
    EXPECT_EQ(m_app->GetAppDir(), m_dir.Path());
    EXPECT_EQ(m_app->GetLocalisedResourceFile(wxEmptyString, wxS("kovel.bin")), wxS("kovel.bin"));
    EXPECT_EQ(m_app->GetLocalisedResourceFile(wxS("en_GB"), wxS("kovel.bin")), wxS("en_GB/kovel.bin"));

    wxString text = wxS("untouched");
    EXPECT_FALSE(m_app->GetMemoryTextResource(wxS("Resources/about.txt"), text));
    EXPECT_EQ(text, wxS("untouched"));

    // Asked once, then kept.
    const bool hiColour = m_app->GetHiColour();
    EXPECT_EQ(hiColour, wxDisplayDepth() > 15);
    EXPECT_EQ(m_app->GetHiColour(), hiColour);

    // The test main's application is not a TarrowApp.
    EXPECT_EQ(GetTarrowApp(), nullptr);
    {
        KeepRunningApp keep;
        wxAppConsole::SetInstance(m_app.get());
        EXPECT_EQ(GetTarrowApp(), m_app.get());
    }
    EXPECT_EQ(wxClassInfo::FindClass(wxS("TarrowApp"))->GetBaseClassName1(), wxString(wxS("wxApp")));
    EXPECT_FALSE(wxClassInfo::FindClass(wxS("TarrowApp"))->IsDynamic());
}

TEST_F(TarrowAppTest, FullAppPathJoinsAndNormalises)
{
    struct Case
    {
        const char* folder;
        const char* path;
        const char* full;
    };
    const Case cases[] = {
        {"/opt/kovel", "Resources/x.png", "/opt/kovel/Resources/x.png"},
        {"/opt/kovel/", "Resources/x.png", "/opt/kovel/Resources/x.png"},
        {"/opt/kovel", "/etc/abs", "/etc/abs"},
        {"/opt/kovel", "../shared/y", "/opt/shared/y"},
        {"/opt/kovel", "./a/./b", "/opt/kovel/a/b"},
    };
    for (const Case& c : cases)
    {
        m_app->SetAppDir(c.folder);
        EXPECT_EQ(m_app->GetFullAppPath(c.path), wxString(c.full)) << c.folder << " + " << c.path;
    }
}

TEST_F(TarrowAppTest, ResourcesComeFromTheArchiveThenLooseFilesAndNeverLog)
{
    ASSERT_TRUE(WriteFileBytes(m_dir.File(wxS("Resources/pic.png")), MakePng(7, 7)));
    ASSERT_TRUE(WriteFileBytes(m_dir.File(wxS("Resources/loose.png")), MakePng(2, 5)));
    ASSERT_TRUE(WriteFileBytes(m_dir.File(wxS("Resources/loose.txt")), "from the folder"));
    CapturedLog log;

    wxBitmap bitmap;
    EXPECT_TRUE(m_app->LoadBitmapResource(bitmap, wxS("Resources/pic.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(bitmap.GetSize(), wxSize(4, 3));
    EXPECT_TRUE(m_app->LoadBitmapResource(bitmap, wxS("Resources/loose.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(bitmap.GetSize(), wxSize(2, 5));
    EXPECT_FALSE(m_app->LoadBitmapResource(bitmap, wxS("Resources/none.png"), wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(bitmap.IsOk());

    wxImage image;
    EXPECT_TRUE(m_app->LoadImageResource(image, wxS("Resources/pic.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetSize(), wxSize(4, 3));
    EXPECT_TRUE(m_app->LoadImageResource(image, wxS("Resources/loose.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetSize(), wxSize(2, 5));
    EXPECT_FALSE(m_app->LoadImageResource(image, wxS("Resources/none.png"), wxBITMAP_TYPE_PNG));

    wxString text;
    EXPECT_TRUE(m_app->LoadTextResource(text, wxS("Resources/about.txt")));
    EXPECT_EQ(text, wxS("About Kovel\n"));
    EXPECT_TRUE(m_app->LoadTextResource(text, wxS("Resources/loose.txt")));
    EXPECT_EQ(text, wxS("from the folder"));
    // One character per byte, and no assertion on bytes above 127.
    EXPECT_TRUE(m_app->LoadTextResource(text, wxS("Resources/high.txt")));
    EXPECT_EQ(text, wxString::FromUTF8("caf\xc3\x83\xc2\xa9"));
    text = wxS("untouched");
    EXPECT_FALSE(m_app->LoadTextResource(text, wxS("Resources/none.txt")));
    EXPECT_EQ(text, wxS("untouched"));

    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TarrowAppTest, TextResourceCanGoToTheMemoryFileSystem)
{
    wxString text;
    ASSERT_TRUE(m_app->LoadTextResource(text, wxS("Resources/about.txt"), true));
    if (!wxFileSystem::HasHandlerForPath(wxS("memory:x")))
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> file(fs.OpenFile(wxS("memory:Resources/about.txt")));
    ASSERT_TRUE(file);
    char buffer[32] = {};
    file->GetStream()->Read(buffer, sizeof(buffer) - 1);
    EXPECT_EQ(std::string(buffer), "About Kovel\n");
}

TEST_F(TarrowAppTest, CopiesEntriesByteForByte)
{
    const wxString target = m_dir.File(wxS("copy.dat"));
    EXPECT_TRUE(m_app->CopyTextResourceToFile(wxS("Resources/binary.dat"), target));
    EXPECT_EQ(ReadFileBytes(target), std::string("\x00\xfe\x01zz\x00", 6));

    // Only the archive counts; a missing entry leaves the destination alone.
    ASSERT_TRUE(WriteFileBytes(m_dir.File(wxS("Resources/loose.txt")), "loose"));
    EXPECT_FALSE(m_app->CopyTextResourceToFile(wxS("Resources/loose.txt"), target));
    EXPECT_EQ(ReadFileBytes(target), std::string("\x00\xfe\x01zz\x00", 6));
}

TEST_F(TarrowAppTest, LogFileStartsEmptyAndGetsOneLinePerMessage)
{
    EXPECT_FALSE(m_app->Log(wxS("before logging started")));

    const wxString logFile = m_dir.File(wxS("kovel.log"));
    ASSERT_TRUE(WriteFileBytes(logFile, "old run\n"));
    EXPECT_TRUE(m_app->StartLogging(wxS("kovel.log"))); // relative to the application folder
    EXPECT_FALSE(wxFileExists(logFile));

    EXPECT_TRUE(m_app->Log(wxS("first")));
    EXPECT_TRUE(m_app->Log(wxString::FromUTF8("second \xc3\xa9\xe2\x82\xac")));
    EXPECT_EQ(ReadFileBytes(logFile), "first\nsecond \xc3\xa9\xe2\x82\xac\n");

    // A log file that cannot be opened loses the message; the next call tries again.
    ASSERT_TRUE(wxRemoveFile(logFile));
    ASSERT_TRUE(wxMkdir(logFile));
    EXPECT_FALSE(m_app->Log(wxS("lost")));
    ASSERT_TRUE(wxRmdir(logFile));
    EXPECT_TRUE(m_app->Log(wxS("back")));
    EXPECT_EQ(ReadFileBytes(logFile), "back\n");
}

TEST_F(TarrowAppTest, HelpGoesThroughTheHelpController)
{
    EXPECT_FALSE(m_app->ShowHelp(wxS("Introduction")));
    EXPECT_EQ(m_app->GetHelpController(), nullptr);

    wxString shown;
    bool deleted = false;
    auto* controller = new RecordingHelpController(&shown, &deleted);
    m_app->SetHelpController(controller);
    EXPECT_EQ(m_app->GetHelpController(), controller);
    EXPECT_TRUE(m_app->ShowHelp(wxS("Introduction"), nullptr));
    EXPECT_EQ(shown, wxS("Introduction"));
    EXPECT_FALSE(m_app->ShowHelp(wxS("unknown")));

    m_app->ClearHelpController();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(m_app->GetHelpController(), nullptr);
    m_app->ClearHelpController();
}

} // namespace
