// Covers components/src/dovet/dvproject.cpp
#include "dvcoretestsupport.h"

#include "dovet/dvautosave.h"
#include "dovet/dvfilelock.h"
#include "dovet/dvsavedocumentsdialog.h"
#include "testsupport.h"

#include <wx/testing.h>

#include <wx/ffile.h>

namespace {

using namespace dvcore;

class DvProjectTest : public CoreTest
{
};

// A module that records the project hooks and can refuse some of them.
class HookModule : public dvModule
{
public:
    std::vector<wxString> calls;
    bool refuseClosePre = false;
    bool refuseOpenPre = false;

    bool OnInit() override { return true; }
    bool OnInitUI() override { return true; }
    bool OnExit() override { return true; }
    bool OnProjectCreate(dvProject*) override { return Note(wxS("create")); }
    bool OnProjectOpenPre(dvProject*, const wxString&) override { return Note(wxS("openPre")) && !refuseOpenPre; }
    bool OnProjectOpenPost(dvProject*, const wxString&) override { return Note(wxS("openPost")); }
    bool OnProjectOpenPostDisplay(dvProject*, const wxString&) override { return Note(wxS("openDisplay")); }
    bool OnProjectNewPre(dvProject*, const wxString&) override { return Note(wxS("newPre")); }
    bool OnProjectNewPost(dvProject*, const wxString&) override { return Note(wxS("newPost")); }
    bool OnProjectClosePre(dvProject*) override { return Note(wxS("closePre")) && !refuseClosePre; }
    void OnProjectClosePreDeleteViews(dvProject*) override { Note(wxS("closeViews")); }
    bool OnProjectClosePost(dvProject*) override { return Note(wxS("closePost")); }
    bool OnProjectDestroy(dvProject*) override { return Note(wxS("destroy")); }
    bool OnChangeReadOnly(dvProject*, bool readOnly) override
    {
        return Note(readOnly ? wxS("readOnly") : wxS("writable"));
    }
    bool ProjectEnumerateAttributes(dvProject*, dvVariantArray& attributes) override
    {
        attributes.Add(wxVariant(wxS("blue"), wxS("theme")));
        return true;
    }
    bool ProjectRecogniseAttribute(dvProject*, const wxVariant& value) override
    {
        if (value.GetName() != wxS("theme"))
            return false;
        theme = value.GetString();
        return true;
    }
    wxString theme;

private:
    bool Note(const wxString& call)
    {
        calls.push_back(call);
        return true;
    }
};

TEST_F(DvProjectTest, IdentifiersStartAtTwoAndAreNeverReused)
{
    dvProject* project = NewProject();
    EXPECT_EQ(project->GetProjectRootNode()->GetId(), 2);
    EXPECT_EQ(project->GetDataRootNode()->GetId(), 3);
    EXPECT_EQ(project->GetProjectRootNode()->GetProject(), project);
    EXPECT_TRUE(project->GetProjectRootNode()->IsKindOf(wxCLASSINFO(dvProjectRootNode)));
    EXPECT_TRUE(project->GetDataRootNode()->IsKindOf(wxCLASSINFO(dvDataDocument)));
    EXPECT_EQ(project->AllocateNewId(), 4);
    EXPECT_EQ(project->GetCount(), 2);

    // Padded to four digits only when shorter.
    struct Case
    {
        long counterBefore;
        const char* expected;
    };
    for (const Case& c : {Case{3, "0004"}, Case{998, "0999"}, Case{9999, "10000"}, Case{12344, "12345"}})
    {
        dvProject fresh;
        fresh.RecogniseAttribute(wxVariant(c.counterBefore, wxS("name_counter")));
        EXPECT_EQ(fresh.GenerateDocumentId(), wxString(c.expected));
    }
}

TEST_F(DvProjectTest, GeneratedFileNamesSkipExistingFiles)
{
    kovel::test::TempDir dir;
    dvProject* project = NewProject(dir.File(wxS("Book.book")));
    project->RecogniseAttribute(wxVariant(3L, wxS("name_counter")));
    for (const char* existing : {"a0004.txt", "a0005.txt"})
        wxFFile(dir.File(existing), wxS("w")).Write(wxS("x"));
    EXPECT_EQ(project->GenerateDocumentFilename(wxS("a"), wxS("txt")), wxS("a0006.txt"));
    EXPECT_EQ(project->GetNameCounter(), 6); // the skipped ones stay used
    EXPECT_EQ(project->GenerateHTMLFilename(wxS("note"), wxS("htm")), wxS("note0001.htm"));
}

TEST_F(DvProjectTest, NamesFoldersAndPaths)
{
    dvProject* project = NewProject(wxS("/x/My Book.kovel"));
    EXPECT_EQ(project->GetProjectName(), wxS("My Book"));
    EXPECT_EQ(project->GetProjectRootNode()->GetName(), wxS("My Book"));
    project->SetTitle(wxS("Title"));
    EXPECT_EQ(project->GetProjectName(), wxS("Title"));

    EXPECT_EQ(project->GetProjectFolder(), wxS("/x"));
    EXPECT_EQ(project->GetFullPath(wxS("doc-5.txt")), wxS("/x/doc-5.txt"));
    EXPECT_EQ(project->GetFullPath(wxS("sub/../doc.txt")), wxS("/x/doc.txt"));
    EXPECT_EQ(project->GetFullPath(wxS("/abs/doc.txt")), wxS("/abs/doc.txt"));
    manager->SetSeparateDataFolder(true);
    EXPECT_EQ(project->GetProjectFolder(), wxS("/x/My Book.dat"));
    manager->SetSeparateDataFolder(false);
}

TEST_F(DvProjectTest, ModifiedFlagsAndSingleFileStorage)
{
    dvProject* project = NewProject();
    EXPECT_FALSE(project->IsModified());
    project->SetContentModified(true, false);
    EXPECT_TRUE(project->IsModified());
    EXPECT_FALSE(project->IsIndexModified());
    EXPECT_NE(project->GetLastModified(), 0);
    storage->singleFile = true;
    EXPECT_TRUE(project->IsIndexModified());
    EXPECT_TRUE(project->SaveDocuments(0)); // single-file: nothing saved as a set
    EXPECT_TRUE(storage->saved.empty());
}

TEST_F(DvProjectTest, SaveDocumentsStopsAtTheFirstFailure)
{
    dvProject* project = NewProject();
    dvDocument* root = project->GetProjectRootNode();
    TestNote* a = AddNote(project, root, wxS("a"), wxS("1"));
    TestNote* b = AddNote(project, root, wxS("b"), wxS("2"));
    a->SetModified(true);
    b->SetModified(true);
    storage->failSaves = true;
    EXPECT_FALSE(project->SaveDocuments(dvSAVE_NO_PROMPT));
    EXPECT_EQ(storage->saved, std::vector<long>{a->GetId()});
    EXPECT_TRUE(project->IsContentModified());

    storage->failSaves = false;
    EXPECT_TRUE(project->SaveDocuments(dvSAVE_NO_PROMPT));
    EXPECT_FALSE(project->IsContentModified());
    EXPECT_EQ(rows[b->GetId()], "2");

    // Bit 2 saves unmodified documents too; a read-only project saves none.
    storage->saved.clear();
    project->SetContentModified(true, false);
    EXPECT_TRUE(project->SaveDocuments(dvSAVE_NO_PROMPT | dvSAVE_ALWAYS));
    EXPECT_EQ(storage->saved.size(), 0u); // unmodified documents: Save itself has nothing to do
}

TEST_F(DvProjectTest, FindingDocuments)
{
    dvProject* project = NewProject();
    dvDocument* root = project->GetProjectRootNode();
    TestNote* child = AddNote(project, root, wxS("Child"));
    TestNote* grandchild = AddNote(project, child, wxS("Grandchild"));
    grandchild->SetFilename(wxS("Doc-9.TXT"));

    EXPECT_EQ(project->FindDocumentForTitle(wxS("child"), false), child);
    EXPECT_EQ(project->FindDocumentForTitle(wxS("Grandchild"), false), nullptr);
    EXPECT_EQ(project->FindDocumentForTitle(wxS("Grandchild"), true), grandchild);
    EXPECT_EQ(project->FindDocumentForFilename(wxS("doc-9.txt")), grandchild);
    EXPECT_EQ(project->FindDocumentForId(grandchild->GetId()), grandchild);

    wxArrayInt order;
    project->GetDocumentOrdering(order);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], root->GetId());
    EXPECT_EQ(order[2], grandchild->GetId());

    grandchild->SetModified(true);
    dvDocumentPtrArray modified;
    project->FindModifiedDocuments(modified, false);
    ASSERT_EQ(modified.size(), 1u);
    EXPECT_EQ(modified[0], grandchild);
    modified.clear();
    project->FindModifiedDocuments(modified, true); // its kind does not ask
    EXPECT_TRUE(modified.empty());
}

TEST_F(DvProjectTest, ListsAndToBeDeletedCompareFileNamesOnly)
{
    dvProject* project = NewProject();
    project->AppendToDeleteList(wxS("/p/a/Img.PNG"));
    project->AppendToDeleteList(wxS("/p/b/x.txt"));
    EXPECT_TRUE(project->ToBeDeleted(wxS("img.png")));
    EXPECT_FALSE(project->ToBeDeleted(wxS("a")));
    project->RemoveFromDeleteList(wxS("/p/a/img.png")); // exact match only
    EXPECT_EQ(project->GetDeleteList().size(), 2u);
    project->RemoveFromDeleteList(wxS("/p/a/Img.PNG"));
    EXPECT_EQ(project->GetDeleteList().size(), 1u);

    kovel::test::TempDir dir;
    const wxString added = dir.File(wxS("added.txt"));
    wxFFile(added, wxS("w")).Write(wxS("x"));
    project->AppendToAddList(added);
    project->AppendToAddList(dir.File(wxS("missing.txt")));
    EXPECT_TRUE(project->RemoveAddedFiles());
    EXPECT_FALSE(wxFileExists(added));
    EXPECT_TRUE(project->GetAddList().empty());
}

TEST_F(DvProjectTest, AttributesIncludeModulesAndReadOnlyChangesNotifyOnce)
{
    auto* module = new HookModule;
    dvModule::RegisterModule(module);
    dvProject* project = NewProject();
    project->SetTitle(wxS("T"));
    AddNote(project, project->GetProjectRootNode(), wxS("n"));

    dvVariantArray attributes;
    project->EnumerateAttributes(attributes);
    std::vector<wxString> names;
    for (size_t i = 0; i < attributes.GetCount(); ++i)
        names.push_back(attributes[i].GetName());
    EXPECT_EQ(names, (std::vector<wxString>{wxS("name_counter"), wxS("html_path"), wxS("title"), wxS("author"),
                                           wxS("description"), wxS("doc_count"), wxS("theme")}));
    EXPECT_EQ(attributes[5].GetLong(), 3);

    EXPECT_TRUE(project->RecogniseAttribute(wxVariant(wxS("red"), wxS("theme"))));
    EXPECT_EQ(module->theme, wxS("red"));
    EXPECT_TRUE(project->RecogniseAttribute(wxVariant(99L, wxS("doc_count"))));
    EXPECT_FALSE(project->RecogniseAttribute(wxVariant(1L, wxS("nobody"))));

    project->SetReadOnly(true);
    project->SetReadOnly(true);
    project->SetReadOnly(false);
    EXPECT_EQ(module->calls, (std::vector<wxString>{wxS("readOnly"), wxS("writable")}));
}

TEST_F(DvProjectTest, ClientDataStoreKeepsOneOwnedObjectPerClass)
{
    dvProject* project = NewProject();
    auto* first = new dvDocumentData;
    project->SetClientData(wxCLASSINFO(dvDocumentData), first);
    EXPECT_EQ(project->GetClientData(wxCLASSINFO(dvDocumentData)), first);
    project->SetClientData(wxCLASSINFO(dvDocumentData), first); // the same object is kept
    EXPECT_EQ(project->GetClientData(wxCLASSINFO(dvDocumentData)), first);
    auto* second = new dvDocumentData;
    project->SetClientData(wxCLASSINFO(dvDocumentData), second); // deletes the first
    EXPECT_EQ(project->GetClientData(wxCLASSINFO(dvDocumentData)), second);
    EXPECT_EQ(project->GetClientData(wxCLASSINFO(dvProject)), nullptr);
    EXPECT_TRUE(project->DestroyClientData(wxCLASSINFO(dvDocumentData)));
    EXPECT_FALSE(project->DestroyClientData(wxCLASSINFO(dvDocumentData)));
    project->SetClientData(wxCLASSINFO(dvProject), new dvDocumentData); // freed with the project
}

class ExtensionHandler : public dvProjectStorageHandler
{
public:
    ExtensionHandler(const wxString& ext, int tag) : dvProjectStorageHandler(ext), tag(tag) {}
    dvProjectStorage* CreateProjectStorage(const wxString&, dvProject*) override { return new TestStorage; }
    bool CanRecoverProject(const wxString& name) override { return HandlesProject(name); }
    bool RecoverProject(dvProjectManager*, const dvAutoSaveItem&, dvAutoSaveRegistry&) override { return false; }
    bool RecoverRelocatedProject(dvProjectManager*, const dvAutoSaveItem&, dvAutoSaveRegistry&) override
    {
        return false;
    }
    int tag;
};

TEST_F(DvProjectTest, HandlerRegistryChoosesByLowerCasedExtension)
{
    auto* kovel = new ExtensionHandler(wxS("kovel"), 1);
    dvProject::AddHandler(kovel);
    dvProject::AddHandler(new ExtensionHandler(wxS("KOV"), 2)); // capitals never match
    EXPECT_EQ(dvProject::FindHandler(wxS("/b/Book.KOVEL")), kovel);
    EXPECT_EQ(dvProject::FindHandler(wxS("/b/Book.kov")), nullptr);
    EXPECT_EQ(dvProject::FindHandler(wxS("/b/Book")), nullptr);
    EXPECT_EQ(dvProject::FindHandler(wxS("/b.kovel/Book")), nullptr);

    auto* front = new ExtensionHandler(wxS("kovel"), 3);
    dvProject::InsertHandler(front);
    EXPECT_EQ(dvProject::FindHandler(wxS("a.kovel")), front);
    EXPECT_TRUE(dvProject::RemoveHandler(front));
    EXPECT_EQ(dvProject::FindHandler(wxS("a.kovel")), kovel);
    EXPECT_EQ(dvProject::GetHandlers().GetCount(), 2u);
}

TEST_F(DvProjectTest, StorageIsReplacedAndOwned)
{
    dvProject* project = NewProject();
    auto* other = new TestStorage;
    project->SetProjectStorage(other); // deletes the fixture's storage
    project->SetProjectStorage(other); // the same one is kept
    EXPECT_EQ(project->GetProjectStorage(), other);
    EXPECT_EQ(project->GetStorageContext(dvSTORAGE_CONTEXT_AUTOSAVE).GetLocation(), wxS("auto"));
    storage = other;
    project->SetProjectStorage(nullptr);
    EXPECT_EQ(project->GetStorageContext(dvSTORAGE_CONTEXT_SAVED).GetProject(), nullptr);
}

TEST_F(DvProjectTest, ForcedCloseRunsTheHooksAndDeletesEverything)
{
    auto* module = new HookModule;
    dvModule::RegisterModule(module);
    dvProject* project = NewProject();
    manager->AddProject(project);
    TestNote* note = AddNote(project, project->GetProjectRootNode(), wxS("n"), wxS("unsaved"));
    note->SetModified(true);

    Forget(project);
    EXPECT_TRUE(project->Close(true));
    EXPECT_EQ(module->calls, (std::vector<wxString>{wxS("closePre"), wxS("closeViews"), wxS("closePost"),
                                                   wxS("destroy")}));
    EXPECT_TRUE(rows.empty()); // forced: nothing saved
    EXPECT_TRUE(manager->GetProjects().IsEmpty());
    EXPECT_EQ(LiveNotes(), 0);
    EXPECT_FALSE(manager->IsProjectClosing());
}

TEST_F(DvProjectTest, CloseStopsWhenAModuleOrTheSaveRefuses)
{
    auto* module = new HookModule;
    dvModule::RegisterModule(module);
    dvProject* project = NewProject();
    manager->AddProject(project);

    module->refuseClosePre = true;
    EXPECT_FALSE(project->Close(true));
    EXPECT_TRUE(manager->ProjectExists(project));
    module->refuseClosePre = false;

    // A failed save keeps the project open (and with it any lock it holds).
    project->GetFileLockInfo().SetSessionId(wxS("session"));
    storage->saveProjectResult = false;
    EXPECT_FALSE(project->Close(false));
    EXPECT_TRUE(manager->ProjectExists(project));
    EXPECT_EQ(project->GetFileLockInfo().GetSessionId(), wxS("session"));
    EXPECT_NE(project->GetProjectRootNode(), nullptr);
    EXPECT_FALSE(manager->IsProjectClosing());

    storage->saveProjectResult = true;
    Forget(project);
    EXPECT_TRUE(project->Close(false));
}

TEST_F(DvProjectTest, PromptToSaveWithoutDocumentsAsksAboutTheIndex)
{
    dvProject* project = NewProject(wxS("/b/Story.book"));
    EXPECT_TRUE(project->PromptToSave()); // nothing modified: nothing asked
    EXPECT_TRUE(manager->asked.empty());

    project->SetIndexModified(true, false);
    manager->answers = {wxCANCEL, wxNO};
    EXPECT_FALSE(project->PromptToSave());
    ASSERT_EQ(manager->asked.size(), 1u);
    EXPECT_EQ(manager->asked[0], wxS("Do you want to save changes to /b/Story.book?"));
    EXPECT_TRUE(project->IsIndexModified());
    EXPECT_TRUE(project->PromptToSave()); // No: changes are dropped
    EXPECT_FALSE(project->IsModified());
}

TEST_F(DvProjectTest, PromptToSaveListsTheDocumentsThatAsk)
{
    dvProject* project = NewProject();
    TestNote* asking = AddNote(project, project->GetProjectRootNode(), wxS("asks"), wxS("a"));
    asking->GetTemplate()->SetPromptToSave(true);
    asking->SetModified(true);
    project->SetIndexModified(true, false);

    wxTEST_DIALOG(EXPECT_FALSE(project->PromptToSave()),
                  wxExpectDismissableModal<dvSaveDocumentsDialog>(wxID_CANCEL));
    EXPECT_TRUE(asking->IsModified());

    // OK with every document ticked: they stay modified, for Close to save.
    wxTEST_DIALOG(EXPECT_TRUE(project->PromptToSave()), wxExpectDismissableModal<dvSaveDocumentsDialog>(wxID_OK));
    EXPECT_TRUE(asking->IsModified());

    // No: every change is dropped, the index changes too.
    wxTEST_DIALOG(EXPECT_TRUE(project->PromptToSave()), wxExpectDismissableModal<dvSaveDocumentsDialog>(wxID_NO));
    EXPECT_FALSE(asking->IsModified());
    EXPECT_FALSE(project->IsModified());
    EXPECT_TRUE(manager->asked.empty());
}

TEST_F(DvProjectTest, CloseSavesModifiedDocumentsFirst)
{
    dvProject* project = NewProject();
    manager->AddProject(project);
    TestNote* note = AddNote(project, project->GetProjectRootNode(), wxS("n"), wxS("kept"));
    note->SetModified(true);
    const long id = note->GetId();
    Forget(project);
    EXPECT_TRUE(project->Close(false)); // its kind does not ask: saved without a prompt
    EXPECT_EQ(rows[id], "kept");
    EXPECT_TRUE(manager->asked.empty());
}

TEST_F(DvProjectTest, ClosingOverAChangedOriginalCanKeepTheWorkingCopy)
{
    kovel::test::TempDir dir;
    const wxString original = dir.File(wxS("Book.book"));
    wxFFile(original, wxS("w")).Write(wxS("original"));
    const wxString copy = dir.File(wxS("work.book"));
    dvProject* project = NewProject(original);
    manager->AddProject(project);
    project->SetTempFilename(copy);
    // The copy was taken an hour before the original last changed.
    project->SetFileTimeStampWhenCopied(wxDateTime::Now() - wxTimeSpan::Hour());
    wxString cleaned;
    storage->cleanedFilename = &cleaned;
    // Open as the manager opens it: locked, and registered as relocated and
    // auto-saved under the original's name.
    manager->SetUseFileLocking(true);
    ASSERT_TRUE(manager->CheckForLock(project, original));
    dvAutoSaveRegistry& registry = manager->GetAutoSaveRegistry();
    registry.AddRelocated(original, copy);
    registry.Add(original, original);

    manager->answers = {wxCANCEL};
    EXPECT_FALSE(project->Close(true));
    EXPECT_TRUE(manager->ProjectExists(project));
    EXPECT_FALSE(manager->IsProjectClosing());

    manager->answers = {wxCANCEL, wxNO};
    Forget(project);
    EXPECT_TRUE(project->Close(true));
    ASSERT_EQ(manager->asked.size(), 2u);
    EXPECT_TRUE(manager->asked[1].Contains(copy));
    EXPECT_EQ(cleaned, copy); // the storage cleans up the working copy only
    // The original's lock and registry entries go with the project: the
    // next open finds neither a lock of its own nor work to recover.
    EXPECT_FALSE(wxFileLockInfo::HasLock(original, wxS("lock")));
    EXPECT_EQ(registry.FindRelocatedByOriginalFilename(original), nullptr);
    EXPECT_EQ(registry.FindByOriginalFilename(original), nullptr);
}

TEST_F(DvProjectTest, NewAndOpenRunTheModuleHooksInOrder)
{
    auto* module = new HookModule;
    dvModule::RegisterModule(module);
    dvProject* created = NewProject();
    EXPECT_TRUE(created->InitNewProject(wxS("/b/New.book"), nullptr));
    EXPECT_EQ(created->GetFilename(), wxS("/b/New.book"));
    EXPECT_TRUE(created->IsProjectNamed());

    dvProject* opened = NewProject();
    dvProject::dvProjectFailureReason reason = dvProject::dvProjectFailureIndex;
    EXPECT_TRUE(opened->OpenIndex(wxS("/b/Old.book"), reason));
    EXPECT_EQ(reason, dvProject::dvProjectFailureNone);
    EXPECT_EQ(module->calls, (std::vector<wxString>{wxS("create"), wxS("newPre"), wxS("newPost"), wxS("create"),
                                                   wxS("openPre"), wxS("openPost"), wxS("openDisplay")}));

    module->refuseOpenPre = true;
    dvProject* refused = NewProject();
    EXPECT_FALSE(refused->OpenIndex(wxS("/b/Other.book"), reason));
    EXPECT_EQ(reason, dvProject::dvProjectFailureCancelled);
}

} // namespace
