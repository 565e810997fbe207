// Covers components/src/dovet/dvprojmgr.cpp
#include "dvmgrtestsupport.h"

#include "testlog.h"

#include <wx/menu.h>

namespace {

using namespace dvmgr;
using dvcore::TestNote;

class DvProjectManager : public ManagerTest
{
protected:
    dvDocument* Folder(dvDocument* parent, const wxString& title)
    {
        auto* folder = new dvFolderDocument(title);
        if (parent)
            parent->AddChild(folder);
        return folder;
    }
};

TEST_F(DvProjectManager, InitializeAndCleanup)
{
    const wxString temporary = dir.File(wxS("scratch.tmp"));
    ASSERT_TRUE(WriteFileBytes(temporary, "x"));

    EXPECT_TRUE(manager->Initialize(dir.Path()));
    EXPECT_EQ(manager->GetAppDir(), dir.Path());
    ASSERT_NE(manager->GetGlobalTemplate(), nullptr);
    EXPECT_EQ(manager->GetGlobalTemplate()->GetDisplayName(0), wxS("Global"));
    ASSERT_NE(manager->GetRootNode(), nullptr);
    EXPECT_TRUE(manager->GetRootNode()->IsKindOf(wxCLASSINFO(dvRootDocument)));

    wxMenu* menu = manager->GetTabContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetMenuItemCount(), 6u);
    const struct
    {
        int id;
        const wxChar* label;
    } items[] = {{756, wxS("New &Tab")}, {760, wxS("&Sticky")}, {757, wxS("&Close Tab")},
                 {758, wxS("Close &Other Tabs")}, {759, wxS("Close &Document Only")}};
    for (const auto& item : items)
    {
        wxMenuItem* found = menu->FindItem(item.id);
        ASSERT_NE(found, nullptr) << item.id;
        EXPECT_EQ(found->GetItemLabel(), item.label);
    }
    EXPECT_TRUE(menu->FindItem(760)->IsCheckable());

    // A second start-up keeps what exists.
    dvProjectTemplate* global = manager->GetGlobalTemplate();
    dvDocument* root = manager->GetRootNode();
    EXPECT_TRUE(manager->Initialize(dir.Path()));
    EXPECT_EQ(manager->GetGlobalTemplate(), global);
    EXPECT_EQ(manager->GetRootNode(), root);

    EXPECT_EQ(manager->AddTemporaryFile(temporary), 0u);
    EXPECT_EQ(manager->AddTemporaryFile(temporary), 0u); // listed once
    EXPECT_EQ(manager->AddTemporaryFile(dir.File(wxS("other.tmp"))), 1u);
    EXPECT_TRUE(manager->Cleanup());
    EXPECT_EQ(manager->GetTabContextMenu(), nullptr);
    EXPECT_FALSE(wxFileExists(temporary));
    EXPECT_TRUE(manager->GetTemporaryFiles().IsEmpty());
    EXPECT_TRUE(dvProject::GetHandlers().IsEmpty());

    manager->AddTemporaryFile(dir.File(wxS("kept.tmp")));
    manager->ClearTemporaryFiles();
    EXPECT_TRUE(manager->GetTemporaryFiles().IsEmpty());
}

TEST_F(DvProjectManager, TemplateLookupOrder)
{
    manager->Initialize(dir.Path());
    // A second kind of project that knows "png"; global kinds for every project.
    auto* album = new dvProjectTemplate(wxCLASSINFO(dvProject), wxS("Album"), wxS("album"), wxS("album"), true,
                                        nullptr);
    auto* photo = new dvDocumentTemplate(wxCLASSINFO(TestNote), nullptr, wxS("Photo"), wxS("photo"), wxS("png"),
                                         true);
    album->AddTemplate(photo);
    manager->AddProjectTemplate(album);
    auto* shared = new dvDocumentTemplate(wxCLASSINFO(TestNote), nullptr, wxS("Shared"), wxS("shared"), wxS("htm"),
                                          true);
    manager->AddGlobalDocumentTemplate(shared);

    dvProject* bookProject = manager->CreateProject(dir.File(wxS("Story.book")));
    ASSERT_NE(bookProject, nullptr);
    dvDocumentTemplate* note = book->FindTemplateByType(wxS("test-note"));

    // With a project: its own kinds, then the global ones, and that is final.
    EXPECT_EQ(manager->FindTemplateByExtension(wxS("png"), bookProject), nullptr);
    EXPECT_EQ(manager->FindTemplateByType(wxS("shared"), bookProject), shared);
    EXPECT_EQ(manager->FindTemplateByType(wxS("test-note"), bookProject), note);
    // Without one: the global kinds first, then every project kind in order.
    EXPECT_EQ(manager->FindTemplateByExtension(wxS("png")), photo);
    EXPECT_EQ(manager->FindTemplateByInfo(wxCLASSINFO(TestNote)), shared);
    EXPECT_EQ(manager->FindTemplateByDisplayName(wxS("Photo")), photo);
    EXPECT_EQ(manager->FindTemplateByDisplayName(wxS("photo")), nullptr);

    EXPECT_EQ(manager->FindProjectTemplateByType(wxS("album")), album);
    EXPECT_EQ(manager->FindProjectTemplateByDisplayName(wxS("Album")), album);
    EXPECT_EQ(manager->FindProjectTemplateByInfo(wxCLASSINFO(dvProject)), book); // registration order
    EXPECT_EQ(manager->FindProjectTemplateByExtension(wxS("ALBUM")), album);

    // New document kinds go to the first project kind.
    auto* extra = new dvDocumentTemplate(wxCLASSINFO(TestNote), nullptr, wxS("Extra"), wxS("extra"), wxS("ext"), true);
    manager->AddTemplate(extra);
    EXPECT_EQ(book->FindTemplateByType(wxS("extra")), extra);
    delete bookProject;

    // Without any project kind nothing takes it, and that is an error.
    manager->ClearTemplates();
    EXPECT_EQ(manager->GetGlobalTemplate(), nullptr);
    kovel::test::CapturedLog log;
    dvDocumentTemplate orphan(wxCLASSINFO(TestNote), nullptr, wxS("Orphan"), wxS("orphan"), wxS("o"), true);
    manager->AddTemplate(&orphan);
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("You need to add at least one project template.")));
    EXPECT_EQ(manager->FindTemplateByType(wxS("orphan")), nullptr);
}

TEST_F(DvProjectManager, ProjectListLinksRootNodesAndAnswersSelection)
{
    manager->Initialize(dir.Path());
    dvProject* first = manager->CreateProject(dir.File(wxS("One.book")));
    dvProject* second = manager->CreateProject(dir.File(wxS("Two.book")));
    ASSERT_TRUE(first && second);
    first->SetFilename(dir.File(wxS("One.book")));
    second->SetFilename(dir.File(wxS("Two.book")));

    EXPECT_TRUE(manager->AddProject(first));
    EXPECT_FALSE(manager->AddProject(first)); // already listed
    EXPECT_EQ(first->GetProjectRootNode()->GetParent(), manager->GetRootNode());
    EXPECT_EQ(manager->GetRootNode()->GetChildren().GetCount(), 1u);
    EXPECT_EQ(manager->GetSelectedProject(), first); // the only one open
    EXPECT_EQ(manager->FindProjectByFilename(dir.File(wxS("One.book"))), first);
    EXPECT_TRUE(manager->IsProjectFilenameUsed(dir.File(wxS("One.book"))));
    EXPECT_FALSE(manager->IsProjectFilenameUsed(dir.File(wxS("one.book")))); // exact comparison

    EXPECT_TRUE(manager->AddProject(second));
    EXPECT_EQ(manager->GetSelectedProject(), nullptr); // two open, nothing chosen
    TestNote* note = new TestNote(wxS("Chapter"));
    note->SetProject(second);
    second->GetProjectRootNode()->AddChild(note);
    manager->SetContextDocument(note);
    EXPECT_EQ(manager->GetSelectedProject(), second);
    EXPECT_EQ(manager->GetContextOrSelectedDocument(first, 2), nullptr); // the context is another project's
    {
        dvActiveProject scope(first);
        EXPECT_EQ(manager->GetActiveProject(), first);
    }
    EXPECT_EQ(manager->GetActiveProject(), second);

    wxArrayPtrVoid all;
    EXPECT_EQ(manager->GetProjects(all), 2u);
    EXPECT_EQ(all[0], first);
    EXPECT_EQ(all[1], second);

    EXPECT_TRUE(manager->RemoveProject(first));
    EXPECT_FALSE(manager->RemoveProject(first));
    EXPECT_EQ(first->GetProjectRootNode()->GetParent(), nullptr);
    EXPECT_FALSE(manager->ProjectExists(first));
    delete first;
    delete second; // takes itself out, and the context document with it
    EXPECT_EQ(manager->GetContextDocument(), nullptr);
    EXPECT_TRUE(manager->GetRootNode()->GetChildren().IsEmpty());
}

TEST_F(DvProjectManager, DeletingTheManagerLeavesOpenProjectsTheirTrees)
{
    manager->Initialize(dir.Path());
    dvProject* project = manager->Open(GoodFile(wxS("Story.book")), false, false);
    ASSERT_NE(project, nullptr);
    auto* note = new TestNote(wxS("Chapter"));
    note->SetProject(project);
    project->GetProjectRootNode()->AddChild(note);

    delete manager;
    manager = nullptr;
    EXPECT_EQ(dvGetProjectManager(), nullptr);
    EXPECT_EQ(project->GetProjectRootNode()->GetParent(), nullptr);
    EXPECT_EQ(project->GetProjectRootNode()->GetChildren().GetCount(), 1u);
    delete project;
}

TEST_F(DvProjectManager, TreeOrder)
{
    // top: a (a1 (a1x), a2), b
    dvDocument* top = Folder(nullptr, wxS("top"));
    dvDocument* a = Folder(top, wxS("a"));
    dvDocument* a1 = Folder(a, wxS("a1"));
    dvDocument* a1x = Folder(a1, wxS("a1x"));
    dvDocument* a2 = Folder(a, wxS("a2"));
    dvDocument* b = Folder(top, wxS("b"));
    long id = 10;
    for (dvDocument* doc : {top, a, a1, a1x, a2, b})
        doc->SetId(id++);

    std::vector<dvDocument*> order;
    for (dvDocument* doc = top; doc; doc = manager->FindNextDocument(doc, top))
        order.push_back(doc);
    EXPECT_EQ(order, (std::vector<dvDocument*>{top, a, a1, a1x, a2, b}));
    std::vector<dvDocument*> walked;
    dvFindInTree(top, [&walked](dvDocument* doc) {
        walked.push_back(doc);
        return false;
    });
    EXPECT_EQ(walked, order);

    // Bounded by a: the walk never climbs past it, even to its next sibling.
    EXPECT_EQ(manager->FindNextDocument(a2, a), nullptr);
    EXPECT_EQ(manager->FindNextDocument(a1x, a1), nullptr);
    EXPECT_EQ(manager->FindNextDocument(a1x, top), a2);
    EXPECT_EQ(manager->FindPreviousDocument(b, top), a2);
    EXPECT_EQ(manager->FindPreviousDocument(a2, top), a1x);
    EXPECT_EQ(manager->FindPreviousDocument(a1, top), a);
    EXPECT_EQ(manager->FindPreviousDocument(a, top), nullptr); // first child of stop
    EXPECT_EQ(manager->FindLastChild(top), b);
    EXPECT_EQ(manager->FindLastChild(a), a2);
    EXPECT_EQ(manager->FindLastChild(a1x), a1x);
    EXPECT_EQ(manager->FindFirstChild(a1x), nullptr);

    EXPECT_EQ(manager->FindDocumentById(13, top), a1x);
    EXPECT_EQ(manager->FindDocumentById(15, a), nullptr);
    EXPECT_EQ(manager->FindDocumentById(99, top), nullptr);
    top->DeleteDocument(dvDELETE_DEFAULT);
}

TEST_F(DvProjectManager, ClipboardDocumentGoesWithItsProject)
{
    manager->Initialize(dir.Path());
    dvProject* project = manager->Open(GoodFile(wxS("Story.book")), false, false);
    ASSERT_NE(project, nullptr);
    auto* cut = new TestNote(wxS("Cut chapter"));
    cut->SetProject(project);
    cut->SetId(project->AllocateNewId());

    EXPECT_TRUE(manager->SetClipboard(cut));
    EXPECT_EQ(manager->GetTreeClipboard(), cut);
    EXPECT_EQ(manager->GetClipboardProject(), project);
    EXPECT_FALSE(manager->ClearClipboardIfFromProject(nullptr)); // another project's: kept

    // Closing the project must not leave the clipboard pointing into it.
    EXPECT_TRUE(manager->Close(false));
    EXPECT_EQ(manager->GetTreeClipboard(), nullptr);
    EXPECT_EQ(manager->GetClipboardProject(), nullptr);
    EXPECT_EQ(dvcore::LiveNotes(), 0);
}

TEST_F(DvProjectManager, SearchResultsForgetDeletedDocuments)
{
    TestNote kept(wxS("Kept"));
    auto* doomed = new TestNote(wxS("Doomed"));
    dvSearchDataList& results = manager->GetSearchResults();
    results.Append(new dvSearchData(wxS("Doomed"), wxS("??"), wxEmptyString, wxS("note"), doomed));
    results.Append(new dvSearchData(wxS("Kept"), wxS("??"), wxEmptyString, wxS("note"), &kept));
    results.Append(new dvSearchData(wxS("Doomed"), wxS("??"), wxEmptyString, wxS("note"), doomed));
    manager->SetSearchPosition(results.GetLast());
    EXPECT_TRUE(manager->CanSearchPrevious());

    doomed->DeleteDocument(dvDELETE_DEFAULT);
    ASSERT_EQ(results.GetCount(), 1u);
    EXPECT_EQ(results.GetFirst()->GetData()->GetObject(), &kept);
    EXPECT_FALSE(manager->GetSearchPosition()); // it pointed at a removed hit
    EXPECT_FALSE(manager->RemoveFromSearchResults(nullptr));

    // Without the search report list there is no search.
    EXPECT_FALSE(manager->Search(wxS("Kept")));
    EXPECT_FALSE(manager->AddSearchItem(dvSearchData(wxS("x"))));
    EXPECT_TRUE(manager->ClearSearchResults());
    EXPECT_TRUE(results.IsEmpty());
}

TEST_F(DvProjectManager, StandardTermsIconsAndTitles)
{
    const struct
    {
        int kind;
        const wxChar* plain;
        const wxChar* capitalised;
    } terms[] = {{5, wxS("projects"), wxS("Projects")},
                 {6, wxS("project"), wxS("Project")},
                 {7, wxS("documents"), wxS("Documents")},
                 {8, wxS("document"), wxS("Document")},
                 {4, wxS(""), wxS("")},
                 {9, wxS(""), wxS("")}};
    for (const auto& t : terms)
    {
        EXPECT_EQ(manager->GetStandardTerminology(t.kind, false), t.plain) << t.kind;
        EXPECT_EQ(manager->GetStandardTerminology(t.kind, true), t.capitalised) << t.kind;
    }

    const struct
    {
        const wxChar* art;
        const wxChar* file;
    } icons[] = {{wxS("ArtFolder"), wxS("folder.gif")},   {wxS("ArtImage"), wxS("image.gif")},
                 {wxS("ArtText"), wxS("text.gif")},       {wxS("ArtURL"), wxS("url.gif")},
                 {wxS("ArtProject"), wxS("project.gif")}, {wxS("ArtShortcut"), wxS("shortcut.gif")},
                 {wxS("artfolder"), wxS("none.gif")},     {wxS("ArtNone"), wxS("none.gif")}};
    for (const auto& icon : icons)
        EXPECT_EQ(manager->GetHTMLIconName(icon.art), icon.file) << icon.art;

    EXPECT_EQ(manager->GetNewProjectName(), wxS("project1"));
    EXPECT_EQ(manager->GetNewProjectName(), wxS("project2"));

    EXPECT_EQ(manager->GetStandardColour(3), wxColour(140, 172, 179));
    EXPECT_FALSE(manager->GetStandardColour(1).IsOk());

    // Frame titles: project name, its index mark, the application, and the
    // document with its own mark.
    EXPECT_EQ(manager->GetFrameTitle(nullptr), wxS("Kovel"));
    dvProject* project = manager->Open(GoodFile(wxS("Story.book")), false, false);
    ASSERT_NE(project, nullptr);
    auto* note = new TestNote(wxS("Chapter"));
    note->SetProject(project);
    project->GetProjectRootNode()->AddChild(note);
    EXPECT_EQ(manager->GetFrameTitle(note), wxS("Story - Kovel - [Chapter]"));
    project->SetIndexModified(true, false);
    note->InternalSetModified(true);
    EXPECT_EQ(manager->GetFrameTitle(note), wxS("Story * - Kovel - [Chapter *]"));
    EXPECT_EQ(manager->GetFrameTitle(project->GetProjectRootNode()), wxS("Story * - Kovel"));
    note->InternalSetModified(false);
    project->SetIndexModified(false, false);
}

TEST_F(DvProjectManager, ActiveProjectChangesAreAnnounced)
{
    RefusingModule* module = AddModule();
    dvProject* project = manager->Open(GoodFile(wxS("Story.book")), false, false);
    ASSERT_NE(project, nullptr);
    module->activeChanges.clear();

    EXPECT_TRUE(manager->CheckActiveProjectChange(project));
    EXPECT_FALSE(manager->CheckActiveProjectChange(project)); // no change, no news
    EXPECT_EQ(manager->GetLastActiveProject(), project);
    ASSERT_EQ(module->activeChanges.size(), 1u);
    EXPECT_EQ(module->activeChanges[0].first, nullptr);
    EXPECT_EQ(module->activeChanges[0].second, project);

    // A closed project is no longer remembered as the active one.
    EXPECT_TRUE(manager->Close(false));
    EXPECT_EQ(manager->GetLastActiveProject(), nullptr);
}

TEST_F(DvProjectManager, ModulesHearThatTheActiveProjectIsGoneWhileItExists)
{
    RefusingModule* module = AddModule();
    const wxString closedFile = GoodFile(wxS("Closed.book"));
    const wxString deletedFile = GoodFile(wxS("Deleted.book"));
    for (const bool closed : {true, false})
    {
        dvProject* project = manager->Open(closed ? closedFile : deletedFile, false, false);
        ASSERT_NE(project, nullptr);
        ASSERT_TRUE(manager->CheckActiveProjectChange(project));
        module->activeChanges.clear();
        module->previousFiles.clear();

        // Closed, or deleted as a failed open deletes it: either way the
        // modules are told once, and the project could still be read then.
        if (closed)
            EXPECT_TRUE(manager->Close(false));
        else
            delete project;
        ASSERT_EQ(module->activeChanges.size(), 1u) << closed;
        EXPECT_EQ(module->activeChanges[0].first, project);
        EXPECT_EQ(module->activeChanges[0].second, nullptr);
        EXPECT_EQ(module->previousFiles[0], closed ? closedFile : deletedFile);
        EXPECT_EQ(manager->GetLastActiveProject(), nullptr);
    }
}

TEST_F(DvProjectManager, QuietMessagesAreLoggedAndAnsweredCautiously)
{
    kovel::test::CapturedLog log;
    const bool wasQuiet = FileUtilities::SetQuietMode(true);
    EXPECT_EQ(manager->BaseMsgBox(wxS("Save changes?"), wxYES_NO | wxCANCEL | wxICON_QUESTION), wxCANCEL);
    EXPECT_EQ(manager->BaseMsgBox(wxS("Break the lock?"), wxYES_NO | wxICON_WARNING), wxNO);
    EXPECT_EQ(manager->BaseMsgBox(wxS("Sorry, no."), wxOK | wxICON_WARNING), wxOK);
    FileUtilities::SetQuietMode(wasQuiet);
    EXPECT_TRUE(log.Has(wxLOG_Warning, wxS("Save changes?")));
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("Break the lock?")));
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("Sorry, no.")));
}

} // namespace
