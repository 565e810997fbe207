// Covers components/src/dovet/dvsqlsaveas.cpp (Save As, compaction, clean-up and the temporary editing location)
#include "dvsqlstoragetestsupport.h"
#include "testfiles.h"

#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/testing.h>

using namespace dvsqlfile;
using dvcore::TestNote;

namespace {

wxArrayString FilesIn(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES);
    for (wxString& file : files)
        file = wxFileNameFromPath(file);
    files.Sort();
    return files;
}

} // namespace

TEST_F(SQLProjectTest, SaveAsPutsTheUnsavedChangesIntoTheNewFileOnly)
{
    dvProject* project = Create(File());
    TestNote* a = AddNote(project, project->GetProjectRootNode(), wxS("A"), wxS("saved a"));
    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
    a->text = wxS("unsaved a");
    a->SetModified(true);
    AddNote(project, project->GetProjectRootNode(), wxS("New"), wxS("new"));

    const wxString copy = File(wxS("copy.kovel"));
    ASSERT_TRUE(Storage(project)->SaveProjectAs(manager, project, copy));
    EXPECT_EQ(project->GetFilename(), copy);
    EXPECT_FALSE(project->IsModified());

    // Later saves go to the new file.
    a->text = wxS("later a");
    a->SetModified(true);
    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
    Close(project);

    wxArrayString expected;
    expected.Add(wxS("book.kovel"));
    expected.Add(wxS("copy.kovel"));
    EXPECT_EQ(FilesIn(temp.Path()), expected); // no temporary copies left behind

    dvProject* old = Open(File());
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(Outline(old->GetProjectRootNode()), wxS("A;"));
    EXPECT_EQ(LoadedText(Find(old->GetProjectRootNode(), wxS("A"))), wxS("saved a"));
    dvProject* renamed = Open(copy);
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(Outline(renamed->GetProjectRootNode()), wxS("A;New;"));
    EXPECT_EQ(LoadedText(Find(renamed->GetProjectRootNode(), wxS("A"))), wxS("later a"));
}

TEST_F(SQLProjectTest, SaveAsToItsOwnFileIsRefused)
{
    dvProject* project = Create(File());
    EXPECT_FALSE(Storage(project)->SaveProjectAs(manager, project, File()));
    bool saved = true;
    wxTEST_DIALOG(saved = project->SaveAs(), wxExpectModal<wxFileDialog>(File(), wxID_CANCEL));
    EXPECT_FALSE(saved);
    EXPECT_TRUE(manager->Asked(wxS("Sorry, cannot save to the same location.")));
    EXPECT_EQ(project->GetFilename(), File());
}

TEST_F(SQLProjectTest, CompactingShrinksTheFileAndKeepsItsContent)
{
    dvProject* project = Create(File());
    dvDocument* root = project->GetProjectRootNode();
    TestNote* big = AddNote(project, root, wxS("Big"), wxString(wxS('x'), 400000));
    AddNote(project, root, wxS("Small"), wxS("small"));
    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
    ASSERT_TRUE(big->DeleteDocument(dvDELETE_REMOVE_FILE));
    project->SetIndexModified(true, false);
    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
    const wxULongLong before = wxFileName::GetSize(File());
    ASSERT_TRUE(Storage(project)->Compact(manager, project));
    EXPECT_LT(wxFileName::GetSize(File()), before / 4);
    EXPECT_EQ(LoadedText(Find(root, wxS("Small"))), wxS("small"));
}

TEST_F(SQLProjectTest, ProjectCompactionSavesFirstAndMeasuresTheFile)
{
    dvProject* project = Create(File());
    TestNote* draft = AddNote(project, project->GetProjectRootNode(), wxS("Draft"), wxString(wxS('x'), 400000));
    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
    const wxULongLong saved = wxFileName::GetSize(File());

    // The cut is not saved yet: compacting saves it, then shrinks the file.
    draft->text = wxS("cut down");
    draft->SetModified(true);
    ASSERT_TRUE(project->IsModified());
    wxULongLongNative before = 1, after = 1;
    ASSERT_TRUE(project->Compact(before, after));
    EXPECT_EQ(before, wxULongLongNative(saved.GetHi(), saved.GetLo()));
    const wxULongLong now = wxFileName::GetSize(File());
    EXPECT_EQ(after, wxULongLongNative(now.GetHi(), now.GetLo()));
    EXPECT_LT(after, before / 4);
    EXPECT_FALSE(project->IsModified());
    Close(project);

    project = Open(File());
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(LoadedText(Find(project->GetProjectRootNode(), wxS("Draft"))), wxS("cut down"));

    // Without a storage there is nothing to compact.
    project->SetProjectStorage(nullptr);
    before = after = 1;
    EXPECT_FALSE(project->Compact(before, after));
    EXPECT_EQ(after, wxULongLongNative(0));
}

TEST_F(SQLProjectTest, SaveAsTakesTheLockAlongButNeverAnotherProcesssLock)
{
    dvProject* project = Create(File());
    ASSERT_TRUE(manager->CreateLock(project, File()));
    const wxString session = project->GetFileLockInfo().GetSessionId();
    ASSERT_FALSE(session.empty());
    const wxString oldLock = wxFileLockInfo::GetLockFilename(File(), wxS("lock"));

    // Somebody else holds the lock of the chosen file: nothing is
    // overwritten, and the project stays where it is with its own lock.
    const wxString taken = File(wxS("taken.kovel"));
    const wxString takenLock = wxFileLockInfo::GetLockFilename(taken, wxS("lock"));
    wxFileLockInfo other;
    other.SetSessionId(wxFileLockInfo::GenerateSessionId());
    other.SetUserName(wxS("Somebody"));
    ASSERT_TRUE(other.SaveLock(takenLock));
    const std::string otherBytes = kovel::test::ReadFileBytes(takenLock);
    EXPECT_FALSE(Storage(project)->SaveProjectAs(manager, project, taken));
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("Could not create file lock.")));
    EXPECT_EQ(kovel::test::ReadFileBytes(takenLock), otherBytes);
    EXPECT_FALSE(wxFileExists(taken));
    EXPECT_EQ(project->GetFilename(), File());
    EXPECT_EQ(project->GetFileLockInfo().GetSessionId(), session);
    wxFileLockInfo inFile;
    ASSERT_TRUE(inFile.LoadLock(oldLock));
    EXPECT_EQ(inFile.GetSessionId(), session);

    // A free name: the lock moves with the project and the old one goes.
    const wxString copy = File(wxS("copy.kovel"));
    ASSERT_TRUE(Storage(project)->SaveProjectAs(manager, project, copy));
    EXPECT_FALSE(wxFileExists(oldLock));
    ASSERT_TRUE(inFile.LoadLockForFile(copy, wxS("lock")));
    EXPECT_EQ(inFile.GetSessionId(), session);
    ASSERT_TRUE(manager->CloseLock(project, copy));
    EXPECT_FALSE(wxFileLockInfo::HasLock(copy, wxS("lock")));
}

TEST_F(SQLProjectTest, TemporaryEditingCopyGoesBackToTheOriginalLocation)
{
    const wxString copy = File(wxS("editing.kovel"));
    dvProject* project = NewProjectObject();
    project->SetTempFilename(copy);
    ASSERT_TRUE(Storage(project)->NewProject(manager, project, File(), nullptr));
    EXPECT_FALSE(wxFileExists(File())); // the connection works on the copy
    EXPECT_TRUE(wxFileExists(copy));
    AddNote(project, project->GetProjectRootNode(), wxS("A"), wxS("a"));
    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
    EXPECT_FALSE(wxFileExists(File())); // not synchronised on save
    Close(project);
    EXPECT_TRUE(wxFileExists(File()));
    EXPECT_FALSE(wxFileExists(copy));

    // Opened through a copy again, synchronising on every save.
    manager->editingCopy = copy;
    manager->syncOnSave = true;
    project = Open(File());
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->GetTempFilename(), copy);
    TestNote* a = dynamic_cast<TestNote*>(Find(project->GetProjectRootNode(), wxS("A")));
    ASSERT_NE(a, nullptr);
    a->Load();
    a->text = wxS("synced a");
    a->SetModified(true);
    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
    {
        FileReader original(File());
        EXPECT_EQ(original.Cell(wxS("ProjectObjects"), wxS("Data"), wxString::Format(wxS("%ld"), a->GetId())).bytes,
                  "synced a");
    }
    Close(project);
    manager->editingCopy.clear();
    wxArrayString expected;
    expected.Add(wxS("book.kovel"));
    EXPECT_EQ(FilesIn(temp.Path()), expected);
    project = Open(File());
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(LoadedText(Find(project->GetProjectRootNode(), wxS("A"))), wxS("synced a"));
}
