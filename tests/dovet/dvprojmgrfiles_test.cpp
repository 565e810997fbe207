// Covers components/src/dovet/dvprojmgrfiles.cpp
#include "dvmgrtestsupport.h"

#include "dovet/dvfilelock.h"

#include <wx/filehistory.h>

namespace {

using namespace dvmgr;

class DvProjectManagerFiles : public ManagerTest
{
};

TEST_F(DvProjectManagerFiles, OpensAFileOnceAndRemembersIt)
{
    const wxString path = GoodFile(wxS("Story.book"));
    dvProject* project = manager->Open(path, false, false);
    ASSERT_NE(project, nullptr);
    EXPECT_TRUE(manager->ProjectExists(project));
    EXPECT_EQ(project->GetFilename(), path);
    EXPECT_EQ(project->GetTemplate(), book);
    EXPECT_NE(StorageOf(project), nullptr); // the handler's storage, not the folder fallback
    EXPECT_FALSE(project->IsReadOnly());
    EXPECT_TRUE(manager->asked.empty());
    ASSERT_EQ(manager->GetFileHistory()->GetCount(), 1u);
    EXPECT_EQ(manager->GetFileHistory()->GetHistoryFile(0), path);

    // The same file again: refused with a message, the open project untouched.
    EXPECT_EQ(manager->Open(path, false, false), nullptr);
    ASSERT_EQ(manager->asked.size(), 1u);
    EXPECT_EQ(manager->asked[0].text, wxS("Sorry, this project is already in use.\nPlease choose another project."));
    EXPECT_EQ(manager->asked[0].caption, wxS("Kovel"));
    EXPECT_EQ(manager->GetProjects().GetCount(), 1u);
    EXPECT_TRUE(manager->ProjectExists(project));

    dvProject* readOnly = manager->Open(GoodFile(wxS("Other.book")), false, true);
    ASSERT_NE(readOnly, nullptr);
    EXPECT_TRUE(readOnly->IsReadOnly());
}

TEST_F(DvProjectManagerFiles, FailedOpensSayWhyAndLeaveNothingOpen)
{
    RefusingModule* module = AddModule();
    module->refuseOpen = dir.File(wxS("refused.book"));
    const struct
    {
        const char* name;
        const char* content; // null: no file at all
        const wxChar* message; // null: no message
    } cases[] = {
        {"missing.book", nullptr, wxS("Sorry, unable to open project %s.\nIt may be corrupt.")},
        {"damaged.book", "garbage", wxS("Sorry, unable to open project %s.\nIt may be corrupt.")},
        {"newer.book", "newer",
         wxS("Sorry, unable to open project %s.\nIt may have been created by a newer version of the application.")},
        {"refused.book", "ok", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxString path = dir.File(c.name);
        if (c.content)
        {
            ASSERT_TRUE(WriteFileBytes(path, c.content));
        }
        manager->asked.clear();

        EXPECT_EQ(manager->Open(path, false, false), nullptr);
        EXPECT_TRUE(manager->GetProjects().IsEmpty());
        if (c.message)
        {
            ASSERT_EQ(manager->asked.size(), 1u);
            EXPECT_EQ(manager->asked[0].text, wxString::Format(c.message, path));
            EXPECT_TRUE(manager->asked[0].style & wxICON_WARNING);
        }
        else
            EXPECT_TRUE(manager->asked.empty());
        if (c.content)
        {
            EXPECT_EQ(ReadFileBytes(path), c.content); // a failed open changes nothing
        }
    }
}

TEST_F(DvProjectManagerFiles, UnknownExtensionIsNoProject)
{
    EXPECT_EQ(manager->Open(dir.File(wxS("notes.txt")), false, false), nullptr);
    ASSERT_EQ(manager->asked.size(), 1u);
    EXPECT_EQ(manager->asked[0].text, wxS("Sorry, this is an unrecognised project type."));
    EXPECT_EQ(manager->asked[0].caption, wxS("Message"));
    EXPECT_TRUE(manager->GetProjects().IsEmpty());

    // The extension is looked up in lower case.
    EXPECT_EQ(manager->FindProjectTemplateByExtension(wxS("BOOK")), book);
    // A project kind without a storage handler gets the folder storage.
    manager->AddProjectTemplate(new dvProjectTemplate(wxCLASSINFO(dvProject), wxS("Album"), wxS("album"),
                                                      wxS("album"), true, nullptr));
    dvProject* project = manager->CreateProject(dir.File(wxS("Pictures.album")));
    ASSERT_NE(project, nullptr);
    EXPECT_TRUE(project->GetProjectStorage()->IsKindOf(wxCLASSINFO(dvProjectFileStorage)));
    EXPECT_FALSE(manager->ProjectExists(project)); // not in the list yet
    delete project;
}

TEST_F(DvProjectManagerFiles, RefusedLockOpensNothingAndSaysNothingMore)
{
    manager->SetUseFileLocking(true);
    const wxString path = GoodFile(wxS("Shared.book"));
    wxFileLockInfo other;
    other.SetSessionId(wxS("another-session"));
    other.SetHostName(wxS("elsewhere"));
    ASSERT_TRUE(other.SaveLockForFile(path, wxS("lock")));

    manager->answers = {wxNO};
    EXPECT_EQ(manager->Open(path, false, false), nullptr);
    ASSERT_EQ(manager->asked.size(), 1u); // the lock question, nothing after it
    EXPECT_TRUE(manager->asked[0].text.StartsWith(wxS("This file is currently locked.")));
    EXPECT_TRUE(manager->GetProjects().IsEmpty());
    wxFileLockInfo stillThere;
    ASSERT_TRUE(stillThere.LoadLockForFile(path, wxS("lock")));
    EXPECT_EQ(stillThere.GetSessionId(), wxS("another-session"));

    // A free file is locked while open and released by closing.
    const wxString free = GoodFile(wxS("Free.book"));
    dvProject* project = manager->Open(free, false, false);
    ASSERT_NE(project, nullptr);
    EXPECT_TRUE(wxFileLockInfo::HasLock(free, wxS("lock")));
    EXPECT_TRUE(manager->Close(false));
    EXPECT_FALSE(wxFileLockInfo::HasLock(free, wxS("lock")));
}

TEST_F(DvProjectManagerFiles, NewNeverReplacesAnExistingFile)
{
    const wxString taken = dir.File(wxS("Taken.book"));
    ASSERT_TRUE(WriteFileBytes(taken, "precious"));
    EXPECT_EQ(manager->New(taken, false), nullptr);
    ASSERT_EQ(manager->asked.size(), 1u);
    EXPECT_EQ(manager->asked[0].text,
              wxString::Format(wxS("Sorry, could not create project %s.\n\nA file of that name already exists."),
                               taken));
    EXPECT_EQ(ReadFileBytes(taken), "precious");
    EXPECT_TRUE(manager->GetProjects().IsEmpty());

    const wxString fresh = dir.File(wxS("Fresh.book"));
    dvProject* project = manager->New(fresh, false);
    ASSERT_NE(project, nullptr);
    EXPECT_TRUE(manager->ProjectExists(project));
    EXPECT_TRUE(project->IsProjectNamed());
    EXPECT_EQ(ReadFileBytes(fresh), "ok");

    // Its own file is taken now too.
    manager->asked.clear();
    EXPECT_EQ(manager->New(fresh, false), nullptr);
    ASSERT_EQ(manager->asked.size(), 1u);
    EXPECT_EQ(manager->asked[0].text, wxS("Sorry, this project is already in use.\nPlease choose another project name."));
    EXPECT_EQ(manager->GetProjects().GetCount(), 1u);
}

TEST_F(DvProjectManagerFiles, FailedNewLeavesNoProjectAndNoFile)
{
    const wxString path = dir.File(wxS("Refused.book"));
    AddModule()->refuseNew = path;
    EXPECT_EQ(manager->New(path, false), nullptr);
    ASSERT_EQ(manager->asked.size(), 1u);
    EXPECT_EQ(manager->asked[0].text,
              wxString::Format(wxS("Sorry, could not create project %s.\n\nThe file may already be in use."), path));
    EXPECT_TRUE(manager->GetProjects().IsEmpty());
    // The half-made file would block the next try.
    EXPECT_FALSE(wxFileExists(path));
    EXPECT_EQ(FolderEntries(dir.Path()).size(), 0u);
}

TEST_F(DvProjectManagerFiles, ReplacingKeepsTheOldFileUntilTheNewProjectExists)
{
    const wxString path = dir.File(wxS("Draft.book"));
    ASSERT_TRUE(WriteFileBytes(path, "old draft"));
    RefusingModule* module = AddModule();
    module->refuseNew = path;

    EXPECT_EQ(manager->NewReplacingFile(path, false), nullptr);
    EXPECT_EQ(ReadFileBytes(path), "old draft");
    EXPECT_EQ(FolderEntries(dir.Path()).size(), 1u); // nothing left beside it

    module->refuseNew.clear();
    dvProject* project = manager->NewReplacingFile(path, false);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(ReadFileBytes(path), "ok");
    EXPECT_EQ(FolderEntries(dir.Path()).size(), 1u);
}

TEST_F(DvProjectManagerFiles, SaveAsksEveryWritableProjectAndStopsAtTheFirstFailure)
{
    dvProject* first = manager->Open(GoodFile(wxS("One.book")), false, false);
    dvProject* readOnly = manager->Open(GoodFile(wxS("Two.book")), false, true);
    dvProject* third = manager->Open(GoodFile(wxS("Three.book")), false, false);
    ASSERT_TRUE(first && readOnly && third);

    StorageOf(first)->saveProjectResult = false;
    EXPECT_FALSE(manager->Save(true));
    EXPECT_EQ(StorageOf(first)->saveProjectCalls, 1);
    EXPECT_EQ(StorageOf(third)->saveProjectCalls, 0);

    StorageOf(first)->saveProjectResult = true;
    EXPECT_TRUE(manager->SaveModifiedAll());
    EXPECT_EQ(StorageOf(first)->saveProjectCalls, 2);
    EXPECT_EQ(StorageOf(readOnly)->saveProjectCalls, 0);
    EXPECT_EQ(StorageOf(third)->saveProjectCalls, 1);
}

TEST_F(DvProjectManagerFiles, CloseStopsAtTheFirstProjectThatRefuses)
{
    RefusingModule* module = AddModule();
    dvProject* first = manager->Open(GoodFile(wxS("One.book")), false, false);
    dvProject* second = manager->Open(GoodFile(wxS("Two.book")), false, false);
    dvProject* third = manager->Open(GoodFile(wxS("Three.book")), false, false);
    ASSERT_TRUE(first && second && third);
    module->refuseClose = second->GetFilename();

    EXPECT_FALSE(manager->Close(false));
    EXPECT_FALSE(manager->ProjectExists(first));
    EXPECT_TRUE(manager->ProjectExists(second));
    EXPECT_TRUE(manager->ProjectExists(third));

    module->refuseClose.clear();
    EXPECT_TRUE(manager->Close(false));
    EXPECT_TRUE(manager->GetProjects().IsEmpty());

    // With one project open it is the selected one.
    ASSERT_NE(manager->Open(GoodFile(wxS("Four.book")), false, false), nullptr);
    EXPECT_TRUE(manager->CloseProject());
    EXPECT_TRUE(manager->GetProjects().IsEmpty());
    EXPECT_FALSE(manager->CloseProject());
    EXPECT_FALSE(manager->SaveAs());
}

TEST_F(DvProjectManagerFiles, ReopenListAndFileHistory)
{
    EXPECT_FALSE(manager->LoadProjects()); // empty list
    EXPECT_FALSE(manager->LoadLastProject()); // empty history

    const wxString one = GoodFile(wxS("One.book"));
    const wxString two = GoodFile(wxS("Two.book"));
    ASSERT_NE(manager->Open(one, false, false), nullptr);
    ASSERT_NE(manager->Open(two, false, false), nullptr);
    EXPECT_TRUE(manager->SaveProjects());
    ASSERT_EQ(manager->GetProjectFiles().GetCount(), 2u);
    EXPECT_EQ(manager->GetProjectFiles()[0], one);
    EXPECT_EQ(manager->GetProjectFiles()[1], two);
    EXPECT_TRUE(manager->Close(false));

    EXPECT_TRUE(manager->LoadProjects());
    EXPECT_EQ(manager->GetProjects().GetCount(), 2u);
    EXPECT_TRUE(manager->Close(false));

    // The last opened file comes first in the history and is reopened alone.
    EXPECT_TRUE(manager->LoadLastProject());
    ASSERT_EQ(manager->GetProjects().GetCount(), 1u);
    EXPECT_EQ(manager->GetProjects().GetFirst()->GetData()->GetFilename(), two);
    EXPECT_TRUE(manager->Close(false));

    // Files that are gone: the list had entries, nothing opens, nothing is said.
    wxRemoveFile(one);
    wxRemoveFile(two);
    EXPECT_TRUE(manager->LoadProjects());
    EXPECT_FALSE(manager->LoadLastProject());
    EXPECT_TRUE(manager->GetProjects().IsEmpty());
    EXPECT_TRUE(manager->asked.empty());

    manager->ClearFileHistory();
    EXPECT_EQ(manager->GetFileHistory()->GetCount(), 0u);
}

TEST_F(DvProjectManagerFiles, SaveFailureQuestionsMapTheAnswers)
{
    const struct
    {
        int answer;
        int code;
    } cases[] = {{wxYES, dvSAVE_FAILURE_RETURN}, {wxNO, dvSAVE_FAILURE_CONTINUE}, {wxCANCEL, dvSAVE_FAILURE_CANCEL}};
    for (const auto& c : cases)
    {
        manager->asked.clear();
        manager->answers = {c.answer, c.answer};
        EXPECT_EQ(manager->OnDocumentSaveFailure(nullptr, wxS("/b/Chapter")), c.code);
        EXPECT_EQ(manager->OnProjectSaveFailure(nullptr, wxS("/b/Story.book")), c.code);
        ASSERT_EQ(manager->asked.size(), 2u);
        EXPECT_EQ(manager->asked[1].text,
                  wxS("Could not save /b/Story.book.\nReturn (Yes), continue anyway (No), or cancel this operation "
                      "(Cancel)?"));
        EXPECT_EQ(manager->asked[1].caption, wxS("Saving Problem"));
        EXPECT_EQ(manager->asked[1].style & (wxYES_NO | wxCANCEL), wxYES_NO | wxCANCEL);
    }
}

TEST_F(DvProjectManagerFiles, InteractiveCommandsNeedSomebodyToAsk)
{
    // No visible project kind: nothing to offer, no dialog.
    dvProjectTemplate hidden(wxCLASSINFO(dvProject), wxS("Hidden"), wxS("hidden"), wxS("hid"), false, nullptr);
    manager->GetProjectTemplates().Clear();
    manager->AddProjectTemplate(&hidden);
    EXPECT_EQ(manager->Open(true), nullptr);
    EXPECT_FALSE(manager->New(true));
    manager->GetProjectTemplates().Clear();
    manager->AddProjectTemplate(book);

    // In quiet (batch) mode nobody can pick a file.
    const bool wasQuiet = FileUtilities::SetQuietMode(true);
    EXPECT_EQ(manager->Open(false), nullptr);
    EXPECT_FALSE(manager->New(false));
    FileUtilities::SetQuietMode(wasQuiet);
    EXPECT_TRUE(manager->asked.empty());
}

} // namespace
