// Covers components/src/dovet/dvdocument.cpp
#include "dvcoretestsupport.h"

#include "dovet/dvsavedocumentdialog.h"
#include "testsupport.h"

#include <wx/dir.h>
#include <wx/ffile.h>

#include <wx/testing.h>

wxIMPLEMENT_DYNAMIC_CLASS(dvcore::TestNote, dvDocument);

namespace {

using namespace dvcore;

const wxVariant* Find(const dvVariantArray& attributes, const wxString& name)
{
    for (size_t i = 0; i < attributes.GetCount(); ++i)
        if (attributes[i].GetName() == name)
            return &attributes[i];
    return nullptr;
}

std::vector<wxString> Names(const dvVariantArray& attributes)
{
    std::vector<wxString> names;
    for (size_t i = 0; i < attributes.GetCount(); ++i)
        names.push_back(attributes[i].GetName());
    return names;
}

class DvDocumentTest : public CoreTest
{
};

TEST_F(DvDocumentTest, NewDocumentDefaultsAndItsAttributes)
{
    TestNote note(wxS("Chapter"));
    EXPECT_FALSE(note.IsModified());
    EXPECT_FALSE(note.IsLoaded());
    EXPECT_TRUE(note.GetOwnsFile());
    EXPECT_TRUE(note.IsViewable());
    EXPECT_EQ(note.GetUndockedWindowStatus(), 3);
    EXPECT_EQ(note.GetId(), 0);
    EXPECT_FALSE(note.GetCreationDate().IsValid());

    dvVariantArray attributes;
    note.dvDocument::EnumerateAttributes(attributes);
    EXPECT_EQ(Names(attributes), (std::vector<wxString>{wxS("title"), wxS("id"), wxS("type"), wxS("filename"),
                                                       wxS("icon-name"), wxS("owns-file"), wxS("title-mode"),
                                                       wxS("parent"), wxS("locked")}));
    EXPECT_EQ(Find(attributes, wxS("owns-file"))->GetType(), wxS("long"));

    note.SetStatusIconName(wxS("flag"));
    note.SetCreationDate(wxDateTime(7, wxDateTime::Mar, 2021, 15, 30));
    attributes.Clear();
    note.dvDocument::EnumerateAttributes(attributes);
    ASSERT_NE(Find(attributes, wxS("status-icon-name")), nullptr);
    EXPECT_EQ(Find(attributes, wxS("created"))->GetString(), wxS("7/3/2021"));
}

TEST_F(DvDocumentTest, RecognisesItsAttributesAndRefusesEmptyNames)
{
    TestNote note;
    note.SetTypeName(wxS("test-note"));
    note.SetIconName(wxS("page"));
    struct Case
    {
        wxVariant value;
        bool recognised;
    };
    const Case cases[] = {
        {wxVariant(wxString(), wxS("type")), false},
        {wxVariant(wxString(), wxS("icon-name")), false},
        {wxVariant(wxString(), wxS("status-icon-name")), false},
        {wxVariant(wxS("abc"), wxS("id")), false}, // not a number: ignored, not a crash
        {wxVariant(wxS("x"), wxS("unknown")), false},
        {wxVariant(42L, wxS("id")), true},
        {wxVariant(7L, wxS("parent")), true},
        {wxVariant(1L, wxS("locked")), true},
        {wxVariant(0L, wxS("owns-file")), true},
        {wxVariant(5L, wxS("title-mode")), true},
        {wxVariant(wxS("doc-5.txt"), wxS("filename")), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(note.RecogniseAttribute(c.value), c.recognised) << c.value.GetName();
    EXPECT_EQ(note.GetTypeName(), wxS("test-note"));
    EXPECT_EQ(note.GetIconName(), wxS("page"));
    EXPECT_EQ(note.GetId(), 42);
    EXPECT_EQ(note.GetParentId(), 7);
    EXPECT_TRUE(note.GetLocked());
    EXPECT_FALSE(note.GetOwnsFile());
    EXPECT_EQ(note.GetTitleMode(), 5);
    EXPECT_EQ(note.GetFilename(), wxS("doc-5.txt"));
}

TEST_F(DvDocumentTest, CreationDateReadsBackAndDamagedDatesStayUnset)
{
    TestNote note;
    ASSERT_TRUE(note.RecogniseAttribute(wxVariant(wxS("7/3/2021"), wxS("created"))));
    EXPECT_EQ(note.GetCreationDate(), wxDateTime(7, wxDateTime::Mar, 2021));
    dvVariantArray attributes;
    note.EnumerateAttributes(attributes);
    EXPECT_EQ(Find(attributes, wxS("created"))->GetString(), wxS("7/3/2021"));

    const wxString damagedDates[] = {wxS(""), wxS("31/2/2021"), wxS("0/13/2020"), wxS("x/y/z"), wxS("5/5")};
    for (const wxString& damaged : damagedDates)
    {
        TestNote other;
        EXPECT_TRUE(other.RecogniseAttribute(wxVariant(damaged, wxS("created"))));
        EXPECT_FALSE(other.GetCreationDate().IsValid()) << damaged;
    }
}

TEST_F(DvDocumentTest, TitlesLoseGroupSeparatorsAndRootsWriteParentZero)
{
    TestNote note(wxString::FromUTF8("A\x1D" "B"));
    EXPECT_EQ(note.GetName(), wxS("AB"));
    note.SetName(wxString::FromUTF8("C\x1D\x1D" "D"));
    EXPECT_EQ(note.GetName(), wxS("CD"));

    dvProject* project = NewProject();
    dvDocument* root = project->GetProjectRootNode();
    dvDocument* parent = AddNote(project, root, wxS("Parent"));
    dvDocument* child = AddNote(project, parent, wxS("Child"));
    dvRootDocument managerRoot; // the root node has a parent in memory
    managerRoot.AddChild(root);
    for (dvDocument* doc : {root, project->GetDataRootNode(), parent, child})
    {
        dvVariantArray attributes;
        doc->EnumerateAttributes(attributes);
        const long expected = (doc == root || doc == project->GetDataRootNode()) ? 0 : doc->GetParent()->GetId();
        EXPECT_EQ(Find(attributes, wxS("parent"))->GetLong(), expected) << doc->GetName();
    }
    managerRoot.RemoveChild(root);
}

TEST_F(DvDocumentTest, SaveDoesNothingWhenThereIsNothingToDo)
{
    dvProject* project = NewProject();
    TestNote* note = AddNote(project, project->GetProjectRootNode(), wxS("N"), wxS("text"));
    EXPECT_TRUE(note->Save(0)); // not modified
    EXPECT_TRUE(storage->saved.empty());

    // A read-only project reports success and writes nothing.
    note->SetModified(true);
    project->SetReadOnly(true);
    EXPECT_TRUE(note->Save(0));
    EXPECT_TRUE(storage->saved.empty());
    EXPECT_TRUE(note->IsModified());
    project->SetReadOnly(false);

    // A document that is never stored is just marked saved.
    dvFolderDocument folder(wxS("F"));
    folder.SetProject(project);
    folder.SetModified(true);
    EXPECT_TRUE(folder.Save(0));
    EXPECT_FALSE(folder.IsModified());
    EXPECT_TRUE(storage->saved.empty());
}

TEST_F(DvDocumentTest, SaveGoesThroughTheStorageAndReportsItsFailure)
{
    dvProject* project = NewProject();
    TestNote* a = AddNote(project, project->GetProjectRootNode(), wxS("A"), wxS("alpha"));
    TestNote* b = AddNote(project, project->GetProjectRootNode(), wxS("B"), wxS("beta"));
    a->SetModified(true);
    b->SetModified(true);
    EXPECT_TRUE(project->IsContentModified());

    // Bit 4: once the last modified document is saved, the project's content
    // flag is cleared.
    EXPECT_TRUE(a->Save(dvSAVE_NO_PROMPT | dvSAVE_CHECK_PROJECT));
    EXPECT_EQ(rows[a->GetId()], "alpha");
    EXPECT_TRUE(project->IsContentModified());
    EXPECT_TRUE(b->Save(dvSAVE_NO_PROMPT | dvSAVE_CHECK_PROJECT));
    EXPECT_FALSE(project->IsContentModified());
    EXPECT_TRUE(project->GetProjectFileWritten());

    storage->failSaves = true;
    a->SetModified(true);
    EXPECT_FALSE(a->Save(dvSAVE_NO_PROMPT));
    EXPECT_TRUE(a->IsModified());
}

TEST_F(DvDocumentTest, SavePromptsWhenTheKindAsksAndHonoursTheAnswers)
{
    dvProject* project = NewProject();
    TestNote* note = AddNote(project, project->GetProjectRootNode(), wxS("N"), wxS("text"));
    note->GetTemplate()->SetPromptToSave(true);
    EXPECT_TRUE(note->MustPromptToSave());

    note->SetModified(true);
    wxTEST_DIALOG(EXPECT_FALSE(note->Save(0)),
                  wxExpectDismissableModal<dvSaveDocumentDialog>(dvID_SAVE_DOCUMENT_CANCEL));
    EXPECT_TRUE(note->IsModified());
    EXPECT_TRUE(storage->saved.empty());

    wxTEST_DIALOG(EXPECT_TRUE(note->Save(0)),
                  wxExpectDismissableModal<dvSaveDocumentDialog>(dvID_SAVE_DOCUMENT_DISCARD));
    EXPECT_FALSE(note->IsModified());
    EXPECT_TRUE(storage->saved.empty());

    note->SetModified(true);
    wxTEST_DIALOG(EXPECT_TRUE(note->Save(0)), wxExpectDismissableModal<dvSaveDocumentDialog>(dvID_SAVE_DOCUMENT_SAVE));
    EXPECT_EQ(storage->saved.size(), 1u);

    // Bits 1 and 2 never ask.
    note->SetModified(true);
    EXPECT_TRUE(note->Save(dvSAVE_NO_PROMPT));
    note->SetModified(true);
    EXPECT_TRUE(note->Save(dvSAVE_ALWAYS));
    EXPECT_EQ(storage->saved.size(), 3u);

    // The default template setting saves without asking.
    note->GetTemplate()->SetPromptToSave(false);
    EXPECT_FALSE(note->MustPromptToSave());
    note->SetModified(true);
    EXPECT_TRUE(note->Save(0));
    EXPECT_EQ(storage->saved.size(), 4u);
}

TEST_F(DvDocumentTest, SaveRecursivelySavesChildrenEvenWhenTheParentFails)
{
    dvProject* project = NewProject();
    TestNote* parent = AddNote(project, project->GetProjectRootNode(), wxS("P"), wxS("p"));
    TestNote* child = AddNote(project, parent, wxS("C"), wxS("c"));
    parent->SetModified(true);
    child->SetModified(true);
    storage->failSaves = true;
    EXPECT_TRUE(parent->SaveRecursively(dvSAVE_NO_PROMPT));
    EXPECT_EQ(storage->saved, (std::vector<long>{parent->GetId(), child->GetId()}));
}

TEST_F(DvDocumentTest, LoadReadsThroughTheStorage)
{
    dvProject* project = NewProject();
    TestNote* note = AddNote(project, project->GetProjectRootNode(), wxS("N"));
    rows[note->GetId()] = "stored text";
    EXPECT_TRUE(note->Load());
    EXPECT_TRUE(note->IsLoaded());
    EXPECT_EQ(note->text, wxS("stored text"));

    TestNote* missing = AddNote(project, project->GetProjectRootNode(), wxS("M"));
    EXPECT_FALSE(missing->Load());
    EXPECT_FALSE(missing->IsLoaded());

    TestNote loose; // no project: nothing to read
    EXPECT_TRUE(loose.Load());
}

TEST_F(DvDocumentTest, DeepCloneCopiesTheTreeOrNothing)
{
    dvProject* project = NewProject();
    TestNote* top = AddNote(project, project->GetProjectRootNode(), wxS("Top"), wxS("t"));
    TestNote* middle = AddNote(project, top, wxS("Middle"), wxS("m"));
    TestNote* leaf = AddNote(project, middle, wxS("Leaf"), wxS("l"));
    top->SetCreationDate(wxDateTime(1, wxDateTime::Jan, 2020));
    top->SetModified(true);

    dvDocument* copy = top->DeepClone(project);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), wxS("Top"));
    EXPECT_EQ(copy->GetId(), 0);
    EXPECT_FALSE(copy->IsModified());
    EXPECT_EQ(copy->GetCreationDate(), top->GetCreationDate());
    EXPECT_EQ(copy->GetParent(), nullptr);
    ASSERT_EQ(ChildTitles(copy), std::vector<wxString>{wxS("Middle")});
    EXPECT_EQ(ChildTitles(copy->GetChildren().GetFirst()->GetData()), std::vector<wxString>{wxS("Leaf")});
    // The copy remembers where the original's file lies.
    EXPECT_EQ(copy->GetSourceFilePath(), top->GetFullPath());
    copy->DeleteDocument(dvDELETE_DEFAULT);

    const int live = LiveNotes();
    leaf->cloneable = false;
    EXPECT_EQ(top->DeepClone(project), nullptr);
    EXPECT_EQ(LiveNotes(), live); // the partial copy was freed
}

TEST_F(DvDocumentTest, MatchesTagsLoadsAndUnloadsOnlyWhatItLoaded)
{
    dvProject* project = NewProject();
    TestNote* note = AddNote(project, project->GetProjectRootNode(), wxS("N"));
    rows[note->GetId()] = "x";
    wxArrayString wanted;
    wanted.Add(wxS("red"));
    EXPECT_TRUE(note->MatchesTags(wanted, 0)); // no tags supported: always a match

    note->tagged = true;
    wxArrayString tags;
    tags.Add(wxS("blue"));
    note->SetTags(tags);
    EXPECT_FALSE(note->MatchesTags(wanted, 0));
    EXPECT_EQ(note->unloads, 1); // loaded for the test only, so unloaded again

    tags.Add(wxS("red"));
    note->SetTags(tags);
    EXPECT_TRUE(note->MatchesTags(wanted, 0));
    EXPECT_TRUE(note->IsLoaded()); // a match stays loaded
    EXPECT_EQ(note->unloads, 1);
}

TEST_F(DvDocumentTest, WriteHTMLFileWritesHeaderBodyAndFooter)
{
    kovel::test::TempDir dir;
    TestNote note(wxS("Tom & <Jerry>"));
    const wxString path = dir.File(wxS("page.html"));
    ASSERT_TRUE(note.WriteHTMLFile(path, nullptr));
    wxFFile file(path);
    wxString text;
    ASSERT_TRUE(file.ReadAll(&text, wxConvUTF8));
    EXPECT_EQ(text, wxS("<html><head>\n"
                        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
                        "<title>Tom &amp; &lt;Jerry&gt;</title></head>\n"
                        "<body>\n"
                        "<font face=\"Arial, Lucida Sans, Helvetica\">\n"
                        "<p>body</p>\n"
                        "</font></body></html>\n"));
    wxArrayString files;
    EXPECT_EQ(wxDir::GetAllFiles(dir.Path(), &files), 1u); // no temporary file left behind
}

TEST_F(DvDocumentTest, ModifiedFlagReachesTheProjectAndTitleChangesAreUndoable)
{
    dvProject* project = NewProject();
    TestNote* note = AddNote(project, project->GetProjectRootNode(), wxS("Old"));
    note->SetModified(true);
    EXPECT_TRUE(project->IsContentModified());
    EXPECT_NE(note->GetTimeLastModified(), 0);
    note->SetModified(false);
    EXPECT_EQ(note->GetTimeLastModified(), 0);

    project->SetAllModified(false, false);
    EXPECT_TRUE(note->OnChangeTitle(wxS("New")));
    EXPECT_EQ(note->GetName(), wxS("New"));
    EXPECT_TRUE(project->IsIndexModified());

    wxCommandProcessor processor;
    processor.Submit(new dvTitleChangeCommand(wxS("Title"), wxS("Newer"), note));
    EXPECT_EQ(note->GetName(), wxS("Newer"));
    processor.Undo();
    EXPECT_EQ(note->GetName(), wxS("New"));
    processor.Redo();
    EXPECT_EQ(note->GetName(), wxS("Newer"));
    EXPECT_TRUE(note->IsModified());
}

TEST_F(DvDocumentTest, LoaderUnloadsOnlyWhatItLoaded)
{
    dvProject* project = NewProject();
    TestNote* note = AddNote(project, project->GetProjectRootNode(), wxS("N"));
    rows[note->GetId()] = "x";
    {
        dvDocumentLoader loader(note);
        EXPECT_TRUE(note->IsLoaded());
    }
    EXPECT_EQ(note->unloads, 1);
    {
        dvDocumentLoader loader(note, true); // keep loaded
    }
    EXPECT_TRUE(note->IsLoaded());
    {
        dvDocumentLoader loader(note); // was loaded already
    }
    EXPECT_EQ(note->unloads, 1);
}

} // namespace
