// Covers components/src/dovet/dvstorage.cpp
#include "dvcoretestsupport.h"

namespace {

using namespace dvcore;

class DvStorageTest : public CoreTest
{
};

TEST_F(DvStorageTest, NewDocumentPromptAsksOnlyWithFlagFour)
{
    dvProjectFileStorage folderStorage;
    TestNote note(wxS("Untitled"));
    EXPECT_TRUE(folderStorage.NewDocumentPrompt(manager, nullptr, &note, nullptr, 0, nullptr));
    EXPECT_EQ(note.GetName(), wxS("Untitled"));
}

TEST_F(DvStorageTest, TheFolderFallbackWritesNothing)
{
    dvProject* project = NewProject();
    auto* fallback = new dvProjectFileStorage;
    project->SetProjectStorage(fallback);
    EXPECT_TRUE(fallback->IsFileBasedStorage());
    EXPECT_FALSE(fallback->IsSingleFileBasedStorage());
    dvProject::dvProjectFailureReason reason = dvProject::dvProjectFailureIndex;
    EXPECT_FALSE(fallback->OpenProject(manager, project, wxS("/b/x.book"), reason));
    EXPECT_EQ(reason, dvProject::dvProjectFailureNone);
    EXPECT_FALSE(project->Save(0));
    EXPECT_TRUE(project->SaveModified(false)); // nothing modified: nothing lost
    project->SetIndexModified(true, false);
    EXPECT_FALSE(project->SaveModified(false));
    EXPECT_TRUE(project->CancelProjectIndexChanges());
    EXPECT_FALSE(project->IsModified());
    TestNote* note = AddNote(project, project->GetProjectRootNode(), wxS("n"));
    note->SetFilename(wxS("doc-4.txt"));
    EXPECT_EQ(fallback->GetUniqueIdentifier(manager, project, note), wxS("doc-4.txt"));
    EXPECT_EQ(fallback->GetStorageContext(project, dvSTORAGE_CONTEXT_SAVED).GetProject(), nullptr);
    EXPECT_FALSE(fallback->CanAutoSaveProjects(manager));
}

} // namespace
