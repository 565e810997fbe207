// Covers components/src/dovet/dvdoctree.cpp
#include "dvcoretestsupport.h"

namespace {

using namespace dvcore;

class DvDocTreeTest : public CoreTest
{
};

TEST_F(DvDocTreeTest, AddChildPlacesBeforeAChildOrFirst)
{
    dvProject* project = NewProject();
    dvDocument* root = project->GetProjectRootNode();
    TestNote* a = AddNote(project, root, wxS("a"));
    TestNote* c = AddNote(project, root, wxS("c"));
    auto* b = new TestNote(wxS("b"));
    root->AddChild(b, c);
    EXPECT_EQ(ChildTitles(root), (std::vector<wxString>{wxS("a"), wxS("b"), wxS("c")}));
    EXPECT_EQ(b->GetParent(), root);
    EXPECT_EQ(b->FindPreviousSibling(), a);
    EXPECT_EQ(b->FindNextSibling(), c);
    EXPECT_EQ(a->FindPreviousSibling(), nullptr);

    TestNote stranger(wxS("x"));
    auto* first = new TestNote(wxS("first"));
    root->AddChild(first, &stranger); // not a child: goes first
    EXPECT_EQ(ChildTitles(root).front(), wxS("first"));

    EXPECT_TRUE(first->Unlink());
    EXPECT_EQ(first->GetParent(), nullptr);
    EXPECT_FALSE(first->Unlink());
    delete first;
    EXPECT_EQ(ChildTitles(root).size(), 3u);

    // A document pointing at a parent that never listed it unlinks (and is
    // destroyed) without touching that parent's children.
    auto* stray = new TestNote(wxS("stray"));
    stray->SetParent(root);
    delete stray;
    EXPECT_EQ(ChildTitles(root).size(), 3u);
}

TEST_F(DvDocTreeTest, SortChildrenIsByCharacterCodeAndStable)
{
    dvProject* project = NewProject();
    dvDocument* root = project->GetProjectRootNode();
    for (const char* title : {"b", "B", "a"})
        AddNote(project, root, title);
    EXPECT_TRUE(root->SortChildren());
    EXPECT_EQ(ChildTitles(root), (std::vector<wxString>{wxS("B"), wxS("a"), wxS("b")}));

    dvDocument* folder = AddNote(project, root, wxS("folder"));
    TestNote* same1 = AddNote(project, folder, wxS("same"));
    AddNote(project, folder, wxS("a"));
    TestNote* same2 = AddNote(project, folder, wxS("same"));
    folder->SortChildren();
    EXPECT_EQ(ChildTitles(folder), (std::vector<wxString>{wxS("a"), wxS("same"), wxS("same")}));
    EXPECT_EQ(same1->FindNextSibling(), same2);
}

TEST_F(DvDocTreeTest, DescendantsViewableAncestorsAndParentPaths)
{
    dvProject* project = NewProject(wxS("/x/My Book.book"));
    dvDocument* root = project->GetProjectRootNode();
    dvRootDocument managerRoot;
    managerRoot.AddChild(root);
    TestNote* part = AddNote(project, root, wxS("Part"));
    TestNote* chapter = AddNote(project, part, wxS("Chapter"));

    EXPECT_TRUE(chapter->IsDescendant(chapter));
    EXPECT_TRUE(chapter->IsDescendant(part));
    EXPECT_TRUE(chapter->IsDescendant(root));
    EXPECT_FALSE(part->IsDescendant(chapter));
    EXPECT_FALSE(chapter->IsDescendant(nullptr));

    chapter->SetViewable(false);
    EXPECT_EQ(chapter->GetViewableDocument(), part);

    EXPECT_EQ(part->GetParentPath(), wxS("My Book"));
    EXPECT_EQ(chapter->GetParentPath(), wxS("My Book/Part"));
    EXPECT_EQ(root->GetParentPath(), wxString()); // the manager's root is left out
    managerRoot.RemoveChild(root);
}

TEST_F(DvDocTreeTest, AttachAssignsIdentifiersOnlyWhereMissing)
{
    dvProject* project = NewProject();
    dvDocument* root = project->GetProjectRootNode();
    auto* kept = new TestNote(wxS("kept"));
    kept->SetId(77);
    auto* fresh = new TestNote(wxS("fresh"));
    kept->AddChild(fresh);
    const long next = project->GetNameCounter() + 1;

    EXPECT_TRUE(kept->Attach(root, nullptr, project, 0));
    EXPECT_EQ(kept->GetId(), 77);
    EXPECT_EQ(fresh->GetId(), next);
    EXPECT_EQ(fresh->GetProject(), project);
    EXPECT_TRUE(project->IsIndexModified());
    EXPECT_EQ(storage->unscheduled, (std::vector<long>{77, next}));
}

TEST_F(DvDocTreeTest, DetachLoadsAndSchedulesTheSubtree)
{
    dvProject* project = NewProject();
    TestNote* part = AddNote(project, project->GetProjectRootNode(), wxS("Part"));
    TestNote* chapter = AddNote(project, part, wxS("Chapter"));
    rows[part->GetId()] = "part text";
    rows[chapter->GetId()] = "chapter text";
    chapter->SetModified(true);
    chapter->text = wxS("edited");

    EXPECT_TRUE(part->Detach(0));
    EXPECT_EQ(part->GetParent(), nullptr);
    EXPECT_EQ(part->GetProject(), nullptr);
    EXPECT_EQ(chapter->GetProject(), nullptr);
    EXPECT_EQ(part->text, wxS("part text"));    // loaded: its content travels with it
    EXPECT_EQ(rows[chapter->GetId()], "edited"); // the modified one was saved first
    EXPECT_EQ(storage->scheduled, (std::vector<long>{part->GetId(), chapter->GetId()}));
    part->DeleteDocument(dvDELETE_DEFAULT);
}

TEST_F(DvDocTreeTest, DeleteDocumentDeletesChildrenFirstAndCanScheduleFiles)
{
    dvProject* project = NewProject();
    dvDocument* root = project->GetProjectRootNode();
    TestNote* keep = AddNote(project, root, wxS("keep"));
    TestNote* part = AddNote(project, root, wxS("part"));
    for (int i = 0; i < 3; ++i)
        AddNote(project, AddNote(project, part, wxS("c")), wxS("g"));
    const long partId = part->GetId();
    EXPECT_EQ(LiveNotes(), 8);

    EXPECT_TRUE(part->DeleteDocument(dvDELETE_DEFAULT | dvDELETE_REMOVE_FILE));
    EXPECT_EQ(LiveNotes(), 1);
    EXPECT_EQ(ChildTitles(root), std::vector<wxString>{wxS("keep")});
    EXPECT_EQ(storage->scheduled.size(), 7u);
    EXPECT_EQ(storage->scheduled.front(), partId);

    keep->DeleteDocument(dvDELETE_DEFAULT); // without bit 2 nothing is scheduled
    EXPECT_EQ(storage->scheduled.size(), 7u);
    EXPECT_TRUE(root->GetChildren().IsEmpty());
}

TEST_F(DvDocTreeTest, FindChildByUniqueIdLooksAtDirectChildrenOnly)
{
    dvProject* project = NewProject();
    dvDocument* root = project->GetProjectRootNode();
    TestNote* child = AddNote(project, root, wxS("child"));
    TestNote* grandchild = AddNote(project, child, wxS("grandchild"));
    EXPECT_EQ(root->FindChildByUniqueId(wxString::Format(wxS("%ld"), child->GetId())), child);
    EXPECT_EQ(root->FindChildByUniqueId(wxString::Format(wxS("%ld"), grandchild->GetId())), nullptr);
    TestNote loose;
    EXPECT_EQ(loose.FindChildByUniqueId(wxS("1")), nullptr);
}

} // namespace
