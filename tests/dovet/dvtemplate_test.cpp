// Covers components/src/dovet/dvtemplate.cpp
#include "dvcoretestsupport.h"

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include <memory>

namespace {

using namespace dvcore;

// A kind derived from the primary kind: a different kind for the primary
// document search.
class DerivedNote : public TestNote
{
public:
    DerivedNote() = default;

private:
    wxDECLARE_DYNAMIC_CLASS(DerivedNote);
};

wxIMPLEMENT_DYNAMIC_CLASS(DerivedNote, TestNote);

std::unique_ptr<wxFileConfig> EmptyConfig()
{
    wxStringInputStream empty(wxEmptyString);
    return std::make_unique<wxFileConfig>(empty);
}

class DvTemplateTest : public CoreTest
{
};

TEST_F(DvTemplateTest, DisplayNamesGrowToTheHighestIndexSet)
{
    dvDocumentTemplate docTemplate(wxCLASSINFO(TestNote), nullptr, wxS("Note"), wxS("test-note"), wxS("txt"), true);
    dvProjectTemplate projectTemplate(wxCLASSINFO(dvProject), wxS("Book"), wxS("book"), wxS("book"), true, nullptr);

    EXPECT_EQ(docTemplate.GetDisplayNameCount(), 1);
    EXPECT_EQ(docTemplate.GetDisplayName(0), wxS("Note"));
    EXPECT_EQ(docTemplate.GetDisplayName(1), wxString());
    EXPECT_EQ(docTemplate.GetDisplayName(-1), wxString());
    docTemplate.SetDisplayName(wxS("Notes"), 3);
    EXPECT_EQ(docTemplate.GetDisplayNameCount(), 4);
    EXPECT_EQ(docTemplate.GetDisplayName(1), wxString());
    EXPECT_EQ(docTemplate.GetDisplayName(2), wxString());
    EXPECT_EQ(docTemplate.GetDisplayName(3), wxS("Notes"));
    docTemplate.SetDisplayName(wxS("Memo"), 1); // below the count: the count stays
    EXPECT_EQ(docTemplate.GetDisplayNameCount(), 4);

    EXPECT_EQ(projectTemplate.GetDisplayNameCount(), 1);
    EXPECT_EQ(projectTemplate.GetDisplayName(1), wxString());
    projectTemplate.SetDisplayName(wxS("Books"), 49);
    EXPECT_EQ(projectTemplate.GetDisplayNameCount(), 50);
    EXPECT_EQ(projectTemplate.GetDisplayName(49), wxS("Books"));
    EXPECT_EQ(projectTemplate.GetDisplayName(50), wxString());
}

TEST_F(DvTemplateTest, DocumentCreationByClassAndExtension)
{
    dvDocumentTemplate docTemplate(wxCLASSINFO(TestNote), nullptr, wxS("Note"), wxS("test-note"), wxS("txt"), true);

    std::unique_ptr<dvDocument> created(docTemplate.CreateDocument());
    ASSERT_TRUE(created);
    EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(TestNote)));
    EXPECT_EQ(created->GetTemplate(), &docTemplate);
    EXPECT_EQ(created->GetTypeName(), wxS("test-note"));

    // The extension ignores case; the type name is left as the class made it.
    std::unique_ptr<dvDocument> byExtension(docTemplate.CreateDocumentForExtension(wxS("TXT")));
    ASSERT_TRUE(byExtension);
    EXPECT_EQ(byExtension->GetTemplate(), &docTemplate);
    EXPECT_EQ(byExtension->GetTypeName(), wxString());
    EXPECT_EQ(docTemplate.CreateDocumentForExtension(wxS("doc")), nullptr);
    EXPECT_EQ(docTemplate.CreateDocumentForExtension(wxEmptyString), nullptr);

    // No view class: no view.
    EXPECT_EQ(docTemplate.CreateView(), nullptr);

    // A class that cannot create objects, and one that makes the wrong kind
    // of object (deleted again, not leaked).
    dvDocumentTemplate abstractKind(wxCLASSINFO(dvDocument), nullptr, wxS("A"), wxS("a"), wxS("a"), true);
    EXPECT_EQ(abstractKind.CreateDocument(), nullptr);
    EXPECT_EQ(abstractKind.CreateDocumentForExtension(wxS("a")), nullptr);
    dvDocumentTemplate wrongKind(wxCLASSINFO(dvDocumentData), wxCLASSINFO(dvDocumentData), wxS("W"), wxS("w"),
                                 wxS("w"), true);
    EXPECT_EQ(wrongKind.CreateDocument(), nullptr);
    EXPECT_EQ(wrongKind.CreateView(), nullptr);
    dvDocumentTemplate noClass(nullptr, nullptr, wxS("N"), wxS("n"), wxS("n"), true);
    EXPECT_EQ(noClass.CreateDocument(), nullptr);
    EXPECT_EQ(noClass.CreateDocumentForExtension(wxS("n")), nullptr);
}

TEST_F(DvTemplateTest, PromptToSaveCapabilityFollowsTheDocument)
{
    dvDocumentTemplate* noteTemplate = bookTemplate->FindTemplateByType(wxS("test-note"));
    ASSERT_NE(noteTemplate, nullptr);
    dvProject* project = NewProject();
    TestNote* note = AddNote(project, project->GetProjectRootNode(), wxS("Chapter"));
    dvFolderDocument folder;

    EXPECT_EQ(noteTemplate->GetPromptToSaveCapability(note), dvPROMPT_TO_SAVE_TEMPLATE);
    EXPECT_EQ(noteTemplate->GetPromptToSaveCapability(&folder), dvPROMPT_TO_SAVE_NEVER);
    EXPECT_EQ(noteTemplate->GetPromptToSaveCapability(nullptr), dvPROMPT_TO_SAVE_NEVER);
    // Capability 3 with the template's default (no prompting): saved without
    // asking; the template's setting turns the question on.
    EXPECT_FALSE(note->MustPromptToSave());
    noteTemplate->SetPromptToSave(true);
    EXPECT_TRUE(note->MustPromptToSave());
    noteTemplate->SetPromptToSave(false);
}

TEST_F(DvTemplateTest, ProjectTemplateExtensionsAndFilter)
{
    dvProjectTemplate projectTemplate(wxCLASSINFO(dvProject), wxS("project"), wxS("kovel-project"), wxS("kovel"),
                                      true, nullptr);
    ASSERT_EQ(projectTemplate.GetExtensions().GetCount(), 1u);
    EXPECT_EQ(projectTemplate.GetExtensions()[0], wxS("kovel"));

    // The asked extension is lower-cased; stored ones are compared unchanged.
    std::unique_ptr<dvProject> project(projectTemplate.CreateProjectForExtension(wxS("KOVEL")));
    EXPECT_TRUE(project);
    project.reset();
    EXPECT_EQ(projectTemplate.CreateProjectForExtension(wxS("kov")), nullptr);
    projectTemplate.GetExtensions().Add(wxS("KOV"));
    EXPECT_EQ(projectTemplate.CreateProjectForExtension(wxS("KOV")), nullptr);
    EXPECT_EQ(projectTemplate.CreateProjectForExtension(wxS("kov")), nullptr);

    projectTemplate.GetExtensions()[1] = wxS("kov");
    EXPECT_EQ(projectTemplate.GetFilter(), wxS("Project files (*.kovel;*.kov)|*.kovel;*.kov"));

    // Without a usable class nothing is created, whatever the extension.
    dvProjectTemplate wrongKind(wxCLASSINFO(dvDocumentData), wxS("x"), wxS("x"), wxS("x"), true, nullptr);
    EXPECT_EQ(wrongKind.CreateProject(), nullptr);
    EXPECT_EQ(wrongKind.CreateProjectForExtension(wxS("x")), nullptr);
    dvProjectTemplate empty;
    EXPECT_EQ(empty.CreateProject(), nullptr);
    EXPECT_FALSE(empty.IsVisible());
    EXPECT_EQ(empty.GetDisplayNameCount(), 1);
}

TEST_F(DvTemplateTest, DocumentTemplateLookupIsExactAndInOrder)
{
    auto* second = new dvDocumentTemplate(wxCLASSINFO(TestNote), nullptr, wxS("Second Note"), wxS("test-note"),
                                          wxS("txt"), true);
    bookTemplate->AddTemplate(second);
    dvDocumentTemplate* first = bookTemplate->FindTemplateByDisplayName(wxS("Note"));
    ASSERT_NE(first, nullptr);

    EXPECT_EQ(bookTemplate->FindTemplateByType(wxS("test-note")), first);
    EXPECT_EQ(bookTemplate->FindTemplateByInfo(wxCLASSINFO(TestNote)), first);
    EXPECT_EQ(bookTemplate->FindTemplateByExtension(wxS("txt")), first);
    EXPECT_EQ(bookTemplate->FindTemplateByDisplayName(wxS("Second Note")), second);
    EXPECT_EQ(bookTemplate->FindTemplateByExtension(wxS("TXT")), nullptr);
    EXPECT_EQ(bookTemplate->FindTemplateByType(wxS("Test-Note")), nullptr);
    EXPECT_EQ(bookTemplate->FindTemplateByDisplayName(wxS("note")), nullptr);
    EXPECT_EQ(bookTemplate->FindTemplateByInfo(wxCLASSINFO(DerivedNote)), nullptr);
}

TEST_F(DvTemplateTest, PrimaryDocumentIsTheFirstOfExactlyThePrimaryClass)
{
    dvDocumentTemplate* noteTemplate = bookTemplate->FindTemplateByType(wxS("test-note"));
    dvProjectTemplate withPrimary(wxCLASSINFO(dvProject), wxS("Book"), wxS("book"), wxS("book"), true, noteTemplate);
    dvProject* project = NewProject();
    dvDocument* root = project->GetProjectRootNode();

    EXPECT_EQ(withPrimary.FindPrimaryDocument(project), nullptr); // no document of the kind yet

    auto* derived = new DerivedNote;
    derived->SetProject(project);
    root->AddChild(derived);
    auto* folder = new dvFolderDocument(wxS("Part One"));
    folder->SetProject(project);
    root->AddChild(folder);
    TestNote* inFolder = AddNote(project, folder, wxS("In the folder"));
    AddNote(project, root, wxS("After the folder"));

    EXPECT_EQ(withPrimary.FindPrimaryDocument(project), inFolder);
    EXPECT_EQ(withPrimary.FindPrimaryDocument(nullptr), nullptr);

    // The primary kind is only referred to (the book kind owns it).
    withPrimary.ClearTemplates();
    EXPECT_EQ(withPrimary.GetDefaultDocumentTemplate(), nullptr);
    EXPECT_EQ(withPrimary.FindPrimaryDocument(project), nullptr);
}

TEST_F(DvTemplateTest, SettingsRoundTripUnderTheKindsGroup)
{
    dvDocumentTemplate* noteTemplate = bookTemplate->FindTemplateByType(wxS("test-note"));
    ASSERT_NE(noteTemplate, nullptr);
    noteTemplate->SetPromptToSave(true);
    noteTemplate->SetUniqueTab(false);
    noteTemplate->SetUndockedRect(wxRect(10, 20, 300, 400));
    noteTemplate->SetUndockedWindowStatus(1);

    std::unique_ptr<wxFileConfig> config = EmptyConfig();
    EXPECT_TRUE(bookTemplate->SaveConfig(*config));
    bool prompt = false;
    EXPECT_TRUE(config->Read(wxS("DocumentTemplateSettings/Book/Note/PromptToSave"), &prompt));
    EXPECT_TRUE(prompt);
    EXPECT_EQ(config->ReadLong(wxS("DocumentTemplateSettings/Book/Note/UndockedHeight"), 0), 400);

    // Loaded into a fresh kind of the same names.
    dvProjectTemplate again(wxCLASSINFO(dvProject), wxS("Book"), wxS("book"), wxS("book"), true, nullptr);
    auto* note = new dvDocumentTemplate(wxCLASSINFO(TestNote), nullptr, wxS("Note"), wxS("test-note"), wxS("txt"),
                                        true);
    again.AddTemplate(note);
    EXPECT_TRUE(again.LoadConfig(*config));
    EXPECT_TRUE(note->GetPromptToSave());
    EXPECT_FALSE(note->HasUniqueTab());
    EXPECT_EQ(note->GetUndockedRect(), wxRect(10, 20, 300, 400));
    EXPECT_EQ(note->GetUndockedWindowStatus(), 1);

    // Missing entries: the current flags stay, the window place is reset.
    note->SetUndockedRect(wxRect(1, 2, 3, 4));
    note->SetUndockedWindowStatus(0);
    std::unique_ptr<wxFileConfig> empty = EmptyConfig();
    EXPECT_TRUE(again.LoadConfig(*empty));
    EXPECT_TRUE(note->GetPromptToSave());
    EXPECT_FALSE(note->HasUniqueTab());
    EXPECT_EQ(note->GetUndockedRect(), wxRect(-1, -1, -1, -1));
    EXPECT_EQ(note->GetUndockedWindowStatus(), 3);
}

} // namespace
