// Helpers of the project manager's tests: a storage that keeps a project as
// one small file (its content says how opening it goes), a handler choosing
// it for ".book", a manager that records every message and answers from a
// script, a module that refuses chosen steps, and a fixture with one
// project kind in a fresh folder.
#pragma once

#include "dvcoretestsupport.h"

#include "fileutils/fileutils.h"

#include "testfiles.h"
#include "testsupport.h"

#include <string>
#include <vector>

namespace dvmgr {

using kovel::test::FolderEntries;
using kovel::test::ReadFileBytes;
using kovel::test::WriteFileBytes;

/// A project kept as one file. A new project writes "ok"; opening succeeds
/// for "ok", fails as written by a newer version for "newer", and fails with
/// no reason (damaged) for anything else or a missing file.
class FileStorage : public dvcore::TestStorage
{
public:
    bool IsFileBasedStorage() const override { return true; }
    bool NewProject(dvProjectManager* manager, dvProject* project, const wxString& file,
                    dvDocumentData* data) override
    {
        if (!WriteFileBytes(file, "ok"))
            return false;
        return TestStorage::NewProject(manager, project, file, data);
    }
    bool OpenProject(dvProjectManager*, dvProject*, const wxString& file,
                     dvProject::dvProjectFailureReason& reason) override
    {
        reason = dvProject::dvProjectFailureNone;
        const std::string content = ReadFileBytes(file);
        if (content == "newer")
            reason = dvProject::dvProjectFailureIndex;
        return content == "ok";
    }
};

class FileHandler : public dvProjectStorageHandler
{
public:
    FileHandler() : dvProjectStorageHandler(wxS("book")) {}

    dvProjectStorage* CreateProjectStorage(const wxString&, dvProject*) override { return new FileStorage; }
    bool CanRecoverProject(const wxString&) override { return false; }
    bool RecoverProject(dvProjectManager*, const dvAutoSaveItem&, dvAutoSaveRegistry&) override { return false; }
    bool RecoverRelocatedProject(dvProjectManager*, const dvAutoSaveItem&, dvAutoSaveRegistry&) override
    {
        return false;
    }
};

struct Message
{
    wxString text;
    wxString caption;
    long style;
};

/// Records every message; answers from the script, then No.
class RecordingManager : public dvProjectManager
{
public:
    std::vector<int> answers;
    std::vector<Message> asked;

    int MsgBox(const wxString& message, const wxString& caption, long style, wxWindow*, int, int) override
    {
        asked.push_back({message, caption, style});
        if (asked.size() <= answers.size())
            return answers[asked.size() - 1];
        return wxNO;
    }

    /// The framework's own message box, for the quiet-mode answers.
    int BaseMsgBox(const wxString& message, long style)
    {
        return dvProjectManager::MsgBox(message, wxEmptyString, style, nullptr, wxDefaultCoord, wxDefaultCoord);
    }

    using dvProjectManager::NewReplacingFile;
};

/// Refuses the steps for the file names it is given; counts the
/// configuration passes and active-project changes.
class RefusingModule : public dvModule
{
public:
    wxString refuseOpen, refuseNew, refuseClose;
    int configLoads = 0, configSaves = 0;
    std::vector<std::pair<dvProject*, dvProject*>> activeChanges;
    std::vector<wxString> previousFiles; ///< the previous project's file name, read during the call

    bool OnInit() override { return true; }
    bool OnInitUI() override { return true; }
    bool OnExit() override { return true; }
    bool OnProjectOpenPre(dvProject*, const wxString& file) override { return file != refuseOpen; }
    bool OnProjectNewPre(dvProject*, const wxString& file) override { return file != refuseNew; }
    bool OnProjectClosePre(dvProject* project) override { return project->GetFilename() != refuseClose; }
    bool LoadConfig(wxConfigBase&) override
    {
        ++configLoads;
        return true;
    }
    bool SaveConfig(wxConfigBase&) override
    {
        ++configSaves;
        return true;
    }
    bool OnChangeActiveProject(dvProject* previous, dvProject* active) override
    {
        activeChanges.emplace_back(previous, active);
        previousFiles.push_back(previous ? previous->GetFilename() : wxString());
        return true;
    }
};

/// One manager (title "Kovel") with the "Book" kind (extension "book",
/// documents "test-note" and "html-folder-document"), the file storage for
/// ".book" and a folder for the test's files. Projects left open are deleted
/// at the end; a test may delete the manager itself (set it to null).
class ManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dvcore::LiveNotes() = 0;
        manager = new RecordingManager;
        manager->SetAppTitle(wxS("Kovel"));
        book = new dvProjectTemplate(wxCLASSINFO(dvProject), wxS("Book"), wxS("book"), wxS("book"), true, nullptr);
        book->AddTemplate(new dvDocumentTemplate(wxCLASSINFO(dvcore::TestNote), nullptr, wxS("Note"),
                                                 wxS("test-note"), wxS("txt"), true));
        book->AddTemplate(new dvDocumentTemplate(wxCLASSINFO(dvFolderDocument), nullptr, wxS("Folder"),
                                                 wxS("html-folder-document"), wxEmptyString, true));
        manager->AddProjectTemplate(book);
        dvProject::AddHandler(new FileHandler);
    }

    void TearDown() override
    {
        if (manager)
        {
            while (!manager->GetProjects().IsEmpty())
                delete manager->GetProjects().GetFirst()->GetData();
            delete manager;
            manager = nullptr;
        }
        dvModule::CleanUpModules();
        dvProject::CleanUpHandlers();
        EXPECT_EQ(dvcore::LiveNotes(), 0) << "test documents outlived their project";
    }

    RefusingModule* AddModule()
    {
        auto* module = new RefusingModule;
        dvModule::RegisterModule(module);
        return module;
    }

    /// A project file that opens.
    wxString GoodFile(const wxString& name)
    {
        const wxString path = dir.File(name);
        EXPECT_TRUE(WriteFileBytes(path, "ok"));
        return path;
    }

    FileStorage* StorageOf(dvProject* project)
    {
        return dynamic_cast<FileStorage*>(project->GetProjectStorage());
    }

    kovel::test::TempDir dir;
    RecordingManager* manager = nullptr;
    dvProjectTemplate* book = nullptr;
};

} // namespace dvmgr
